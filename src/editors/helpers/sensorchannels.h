#pragma once

#include <QString>
#include <QStringList>

class DeviceEditor;
class DeviceWidget;
class QWidget;

// What the two-channel analysers with digital sensors share: the sensors'
// symbolic names, the channels of the second sensor that can be taken out
// of polling, and the display unit of a channel that the page keeps in the
// device's variant string.
namespace SensorChannels {

// The 32-bit part (1 or 2) of a sensor's name: tag "sensor_name_<sensor><part>".
quint32 namePart(const DeviceEditor *editor, int sensor, int part);
// Up to eight KOI8-R characters, most significant byte first; zero bytes
// stand for no character wherever they are. No byte gives a null string.
QString decodeName(quint32 first, quint32 second);

// Takes the sensor's channel tags in or out of polling: the measurement
// page's queue and plot (when the page has one) and the device's channels.
// A tag taken out keeps the value last read; nothing is written to the
// instrument.
void setPolled(DeviceEditor *editor, DeviceWidget *measurePage, const QStringList &tags, bool polled);

// The user chose the unit `index` for the channel whose unit the variant
// string keeps at `position`, where `stored` is what it holds: a different
// choice is stored (the instrument is not written) and the user is told to
// change the instrument on its front panel (`notice`, in a warning box). An
// empty choice (-1) stores nothing. True when the choice was stored.
bool storeUnitChoice(DeviceEditor *editor, QWidget *parent, int position, int index, int stored,
                     const QString &notice);

} // namespace SensorChannels
