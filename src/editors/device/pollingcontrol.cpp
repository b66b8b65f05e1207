/*
 * Drives the editor's periodic polling. start puts the device on its port's period request, gives
 * each queued channel tag the period and one start time, flags the device as polled and starts a
 * two-second timer whose ticks report the poll's health in the status line. stop halts the timer,
 * detaches the device and clears the flag. Most methods reach the device and port through the
 * editor and return quietly when either is absent. Queuing of channels, by name or by channel
 * number, goes through the device and is announced by the editor's channelTagQueued signal.
 */
#include "editors/device/pollingcontrol.h"

#include "core/channel.h"
#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"

#include <QDateTime>

namespace {

// Interval of the status check while polling runs; start arms the timer with it.
constexpr int kPeriodCheckMs = 2000;

} // namespace

PollingControl::PollingControl(DeviceEditor *editor)
    : QObject(editor)
    , m_editor(editor)
{
    // Each tick re-evaluates the poll's status; the timer runs only from a successful start until
    // stop.
    connect(&m_periodTimer, &QTimer::timeout, this, &PollingControl::updatePeriodInfo);
}

void PollingControl::start(int period)
{
    FT_LOG_RECORD(4, ftlog::className(m_editor)) << period;
    Device *d = m_editor->device();
    Port *port = m_editor->devicePort();
    if (!d || !port)
        return;
    // The state is cleared before anything is set, so the flag added below lands on a cleared
    // device.
    d->clearState();
    d->setPollingPeriod(period);
    const QDateTime now = QDateTime::currentDateTime();
    // Every queued tag gets the period and the same start time before the port takes the device.
    for (Tag *tag : d->queuedChannelTags()) {
        tag->setPeriod(period);
        tag->setTime(now);
    }
    // If the port refuses the device, nothing further runs: no polled flag, no message, no timer,
    // though the period and tag times set above remain.
    if (!port->attachDeviceToPeriodRequest(d))
        return;
    d->addTagState(Device::StatePolled);
    m_editor->showMessage(
        DeviceEditor::tr("<p style=\"color: green;\">Periodic update of measurement results starting...</p>"));
    emit m_editor->changed();
    // The first status check comes two seconds after start, not at once.
    m_periodTimer.setInterval(kPeriodCheckMs);
    m_periodTimer.start();
    m_editor->applyButtonStates();
    emit m_editor->updateWidgetButtons();
    emit m_editor->startPeriod();
}

void PollingControl::stop()
{
    FT_LOG_RECORD(4, ftlog::className(m_editor));
    // The timer stops before the device check, so no later tick overwrites the stopped message
    // even when the device is gone.
    m_periodTimer.stop();
    Device *d = m_editor->device();
    if (!d)
        return;
    // With no port the device is still unflagged and the editor told, so the page leaves the
    // polled state.
    if (Port *port = m_editor->devicePort())
        port->detachDeviceFromPeriodRequest(d);
    d->removeTagState(Device::StatePolled);
    m_editor->showMessage(
        DeviceEditor::tr("<p style=\"color: green;\">Periodic update of measurement results stopped.</p>"));
    emit m_editor->changed();
    m_editor->applyButtonStates();
    emit m_editor->updateWidgetButtons();
    emit m_editor->stopPeriod();
}

void PollingControl::updatePeriodInfo()
{
    const Device *device = m_editor->device();
    if (!device)
        return;
    // An outage is told as one, not as errors of single channels.
    if (device->isLinkLost()) {
        const QString since = device->linkLostTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: red;\">Periodic update of measurement: no link to the device since %1.</p>")
                .arg(since));
        return;
    }
    // The first failing tag decides the message: for that tag an error state wins over lateness,
    // and the tags after it are not looked at.
    for (const Tag *tag : device->queuedChannelTags()) {
        if (tag->state() != ServerItem::NoError) {
            m_editor->showMessage(
                DeviceEditor::tr("<p style=\"color: red;\">Periodic update of measurement occurs with errors.</p>"));
            return;
        }
        if (tag->isLate()) {
            m_editor->showMessage(
                DeviceEditor::tr("<p style=\"color: red;\">Timeout of periodic update  of measurement.</p>"));
            return;
        }
    }
    // Reached only when no queued tag has an error or is late, which includes the case of no
    // queued tag at all.
    m_editor->showMessage(DeviceEditor::tr("<p style=\"color: green;\">Periodic update of measurement is successful.</p>"));
}

void PollingControl::linkChanged(bool lost)
{
    FT_LOG_RECORD(4, ftlog::className(m_editor)) << lost;
    // A link change refreshes the status line at once instead of at the next tick, but only while
    // polling runs.
    if (m_periodTimer.isActive())
        updatePeriodInfo();
    emit m_editor->deviceLinkChanged(lost);
}

void PollingControl::showChannelData(const QString &tag, const QVariant &value)
{
    FT_LOG_RECORD(4, ftlog::className(m_editor)) << tag;
    // A polled value on the page is no choice of the user's.
    const DeviceEditor::ProgramUpdate update(m_editor);
    m_editor->showDeviceChannels(tag, value);
}

void PollingControl::followPort(Port *port)
{
    // Polling of any device on the port disables the check on all of them.
    if (port) {
        // The connection is kept so unfollowPort can cut it, and the editor as context also ends
        // it with the editor. A null port leaves m_portPolling as it was.
        m_portPolling = connect(port, &Port::pollingChanged, m_editor, [editor = m_editor] {
            editor->applyButtonStates();
            emit editor->updateWidgetButtons();
        });
    }
}

void PollingControl::unfollowPort()
{
    // With no connection held, this only returns false.
    disconnect(m_portPolling);
}

bool PollingControl::isPortThreadRunning() const
{
    const Port *port = m_editor->devicePort();
    return port && port->isThreadRunning();
}

bool PollingControl::isAttachedToPeriodRequest() const
{
    const Port *port = m_editor->devicePort();
    Device *device = m_editor->device();
    return port && device && port->isAttachedToPeriodRequest(device);
}

int PollingControl::period() const
{
    const Device *device = m_editor->device();
    // Zero stands for no device.
    return device ? device->pollingPeriod() : 0;
}

void PollingControl::setPeriod(int ms)
{
    Device *device = m_editor->device();
    if (!device)
        return;
    device->setPollingPeriod(ms);
    // Reports modified, where start reports changed.
    emit m_editor->modified();
}

bool PollingControl::addChannel(Tag *tag)
{
    // A null tag is refused with false before the device is reached.
    return tag && m_editor->device()->addChannel(tag);
}

void PollingControl::removeChannel(Tag *tag)
{
    if (tag)
        m_editor->device()->removeChannel(tag);
}

QStringList PollingControl::channelNames() const
{
    const Device *device = m_editor->device();
    return device ? device->channelNames() : QStringList();
}

QList<Channel *> PollingControl::channels() const
{
    const Device *device = m_editor->device();
    return device ? device->channels() : QList<Channel *>();
}

void PollingControl::setChannelTagQueued(const QString &name, bool queued)
{
    Device *device = m_editor->device();
    if (!device)
        return;
    if (queued)
        device->queueChannelTag(name);
    else
        device->unqueueChannelTag(name);
    // Emitted after every call that has a device, whatever queueChannelTag or unqueueChannelTag
    // did.
    emit m_editor->channelTagQueued(name, queued);
}

void PollingControl::setChannelNumberQueued(int channel, bool queued)
{
    const Device *device = m_editor->device();
    if (!device)
        return;
    // Channel 3 gives "ch3_", which matches "ch3_value" but not "ch30_value", since the underscore
    // ends the number.
    const QString prefix = QStringLiteral("ch%1_").arg(channel);
    for (const QString &name : device->channelNames()) {
        if (name.startsWith(prefix))
            m_editor->setChannelTagQueued(name, queued);
    }
}
