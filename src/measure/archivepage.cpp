#include "measure/archivepage.h"

#include "core/port.h"
#include "editors/deviceeditor.h"
#include "measure/archivetextfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace archivepage {

QString portLabel(const Port *port)
{
    if (!port)
        return QString();
    if (port->portType() == Port::ModbusTcp)
        return port->ipAddress();
    QString name = port->serialName();
    return name.replace(QLatin1String("/dev/"), QLatin1String("_"));
}

QString portSettingsText(const Port *port)
{
    if (!port)
        return QString();
    return port->portType() == Port::ModbusTcp ? port->ipAddress() : port->settingsText();
}

QString defaultPrefix(const DeviceEditor *editor)
{
    const QString name = editor->deviceName();
    QString rest = name;
    rest.remove(editor->deviceTemplateName());
    const bool namedAfterTemplate = name == editor->deviceTemplateName() || (rest.size() <= 4 && rest != name);
    if (!namedAfterTemplate)
        return safeFileNamePart(name);
    return safeFileNamePart(QStringLiteral("%1_%2-%3")
                                .arg(name, portLabel(editor->devicePort()), QString::number(editor->deviceAddress())));
}

QString elapsedText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("hh:mm:ss"));
}

QString fileFilter()
{
    return QStringLiteral("Archives (*.csv);;All files (*.*)");
}

bool openInTextEditor(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QMessageBox::StandardButton warn(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("fieldtune"), text, buttons, parent);
    if (buttons & QMessageBox::Cancel) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return QMessageBox::StandardButton(box.exec());
}

void inform(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QStringLiteral("fieldtune"), text, QMessageBox::Ok);
}

EventPump::EventPump(int everyMs, int forMs) : m_everyMs(everyMs), m_forMs(forMs)
{
    m_timer.start();
}

void EventPump::pump()
{
    if (m_timer.elapsed() < m_everyMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, m_forMs);
    m_timer.restart();
}

} // namespace archivepage
