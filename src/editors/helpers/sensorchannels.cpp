/*
 * Reads and decodes the sensors' names from the editor's tags, moves channel tags into and out of
 * the measurement page's queue and the editor's channels, and stores a unit choice in the device's
 * variant string while warning the user.
 */
#include "editors/helpers/sensorchannels.h"

#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "measure/measurewidget.h"

#include <QMessageBox>
#include <QTextCodec>

namespace SensorChannels {

quint32 namePart(const DeviceEditor *editor, int sensor, int part)
{
    // The two arg() calls run the numbers together, so sensor 2, part 1 reads tag
    // "sensor_name_21". Without an editor the part is 0.
    return editor ? quint32(editor->tagValue(QStringLiteral("sensor_name_%1%2").arg(sensor).arg(part)).toLongLong())
                  : 0;
}

QString decodeName(quint32 first, quint32 second)
{
    QByteArray bytes;
    // Bytes are taken from bit 24 down to bit 0 of the first part, then of the second part; a zero
    // byte is dropped wherever it sits and does not end the name.
    for (quint32 part : {first, second}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            if (const char byte = char((part >> shift) & 0xff))
                bytes.append(byte);
        }
    }
    // When all eight bytes are zero, the result is a null string and the codec is never asked.
    if (bytes.isEmpty())
        return QString();
    return QTextCodec::codecForName("KOI8-R")->toUnicode(bytes);
}

void setPolled(DeviceEditor *editor, DeviceWidget *measurePage, const QStringList &tags, bool polled)
{
    if (!editor)
        return;
    auto *measure = qobject_cast<MeasureWidget *>(measurePage);
    for (const QString &tag : tags) {
        if (polled) {
            if (measure)
                measure->addQueuedTag(tag);
            editor->addChannel(tag);
        } else {
            if (measure) {
                measure->removeQueuedTag(tag);
                measure->removePlotTag(tag);
            }
            editor->removeChannel(tag);
        }
    }
}

bool storeUnitChoice(DeviceEditor *editor, QWidget *parent, int position, int index, int stored,
                     const QString &notice)
{
    // An index of -1 or the unit already stored returns false, with no write to the variant and no
    // warning.
    if (!editor || index < 0 || index == stored)
        return false;
    // The variant string receives the index as decimal text, so index 2 is stored as "2" at that
    // position.
    editor->setDeviceVariant(position, QString::number(index));
    QMessageBox::warning(parent, QStringLiteral("fieldtune"), notice);
    return true;
}

} // namespace SensorChannels
