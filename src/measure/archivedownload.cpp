#include "measure/archivedownload.h"

#include "core/device.h"

ArchiveDownload::ArchiveDownload(QObject *parent) : QThread(parent)
{
}

Device *ArchiveDownload::device() const
{
    return m_deviceGuard.data();
}

void ArchiveDownload::cancelAndWait()
{
    cancel();
    if (QThread::currentThread() != this)
        wait();
}

void ArchiveDownload::watchDevice(Device *device)
{
    if (m_deviceGuard)
        disconnect(m_deviceGuard, nullptr, this, nullptr);
    m_device = device;
    m_deviceGuard = device;
    if (device)
        connect(device, &Device::tagsDeleting, this, &ArchiveDownload::cancelAndWait, Qt::DirectConnection);
}

void ArchiveDownload::unmarkDevice()
{
    if (Device *d = m_deviceGuard.data())
        d->removeTagState(Device::StateReadingArchive);
}

void ArchiveDownload::endBeforeDestruction()
{
    // The editor unmarks the device when it releases a download; a thread
    // that goes with its owner instead does it here.
    const bool ran = isRunning() || isFinished();
    cancelAndWait();
    if (ran)
        unmarkDevice();
}
