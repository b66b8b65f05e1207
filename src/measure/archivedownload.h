#pragma once

#include <QPointer>
#include <QThread>

#include <atomic>

class Device;

// What both archive download threads share: the pause and cancel flags the
// page writes, and the device they read, which they never outlive: the
// device's tagsDeleting() cancels the download and waits for its end.
class ArchiveDownload : public QThread
{
    Q_OBJECT
public:
    // The device while it exists (GUI thread).
    Device *device() const;

    void setPaused(bool on) { m_paused = on; }
    bool isPaused() const { return m_paused; }
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    // Cancels and waits until the thread has ended (GUI thread).
    void cancelAndWait();

protected:
    explicit ArchiveDownload(QObject *parent);
    void watchDevice(Device *device);
    // Clears the device's archive-reading mark.
    void unmarkDevice();
    // First thing in a derived destructor: destroying a running QThread
    // aborts the program, and its run() uses the derived members. A
    // download that ran no longer marks the device.
    void endBeforeDestruction();

    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_cancelled{false};
    Device *m_device = nullptr; // read by the download, not owned

private:
    QPointer<Device> m_deviceGuard;
};
