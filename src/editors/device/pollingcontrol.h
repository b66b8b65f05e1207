#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class Channel;
class DeviceEditor;
class Port;
class Tag;

// The periodic polling of the editor's device: starting and stopping it on
// the device's port, the status line's account of it every two seconds
// (and at once when the link is lost or back), the polled values shown on
// the page, the device's channels and which of them are polled, and the
// editor's buttons following when any device of the port starts or stops.
// Owned by DeviceEditor (a child QObject).
class PollingControl : public QObject
{
    Q_OBJECT
public:
    explicit PollingControl(DeviceEditor *editor);

    void start(int period);
    void stop();
    void updatePeriodInfo();
    void linkChanged(bool lost);
    void showChannelData(const QString &tag, const QVariant &value);

    // The port's polling starting or stopping: the buttons follow.
    void followPort(Port *port);
    void unfollowPort();
    bool isPortThreadRunning() const;
    bool isAttachedToPeriodRequest() const;
    int period() const;
    void setPeriod(int ms);

    bool addChannel(Tag *tag);
    void removeChannel(Tag *tag);
    QStringList channelNames() const;
    QList<Channel *> channels() const;
    void setChannelTagQueued(const QString &name, bool queued);
    void setChannelNumberQueued(int channel, bool queued);

private:
    DeviceEditor *const m_editor;
    QTimer m_periodTimer;
    QMetaObject::Connection m_portPolling;
};
