#include "editors/device/archivedownloads.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "measure/archive64kthread.h"
#include "measure/archivethread.h"

#include <QMessageBox>

namespace {

// The rough duration of a download for the question before it: a number
// and its unit.
QPair<qint64, QString> downloadEstimate(qint64 bytes, int baudrate)
{
    const qint64 rate = qMax(1, baudrate / 8);
    const qint64 t = bytes / rate;
    const qint64 a = 2000 * t / 700 + 1;
    SLOG_INFO << a << (bytes / 240 * 30) / 1000;
    qint64 duration = 2 * t + a / 10 + 1;
    QString unit = QStringLiteral("sec");
    if (duration > 60) {
        duration = duration / 60 + 1;
        unit = QStringLiteral("min");
        if (duration > 60) {
            duration = duration / 60 + 1;
            unit = QStringLiteral("hour");
        }
    }
    return {duration, unit};
}

} // namespace

ArchiveDownloads::ArchiveDownloads(DeviceEditor *editor)
    : QObject(editor)
    , m_editor(editor)
{
}

QList<QVariantMap> ArchiveDownloads::records() const
{
    const Device *device = m_editor->device();
    return device ? device->archiveRecords() : QList<QVariantMap>();
}

void ArchiveDownloads::setRecords(const QList<QVariantMap> &records)
{
    Device *device = m_editor->device();
    if (!device)
        return;
    device->clearArchiveRecords();
    for (const QVariantMap &record : records)
        device->appendArchiveRecord(record);
}

void ArchiveDownloads::clearRecords()
{
    if (Device *device = m_editor->device())
        device->clearArchiveRecords();
}

ArchiveThread *ArchiveDownloads::thread() const
{
    Device *device = m_editor->device();
    return device ? m_threads.value(device, nullptr) : nullptr;
}

ArchiveThread *ArchiveDownloads::threadToStart(const QDateTime &begin, const QDateTime &end, int archiveIndex)
{
    if (!m_editor->device())
        return nullptr;
    // The editor's child, so that an editor that goes ends a running download first.
    auto *thread = new ArchiveThread(m_editor);
    const int records = thread->setDevice(m_editor->device(), begin, end, archiveIndex);
    if (records < 0) {
        QMessageBox::warning(nullptr, QStringLiteral("fieldtune"), thread->refusal(), QMessageBox::Cancel);
        delete thread;
        return nullptr;
    }
    const qint64 bytes = qint64(m_editor->device()->archiveRecordSize() + 1) * records;
    const Port *port = m_editor->device()->port();
    const auto estimate = downloadEstimate(bytes, port ? port->baudrate() : 0);
    const QString question = DeviceEditor::tr("Do you want download  %1 records of device archive (%2 bytes ~ %3 %4)?")
                                 .arg(records)
                                 .arg(bytes)
                                 .arg(estimate.first)
                                 .arg(estimate.second);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("fieldtune"), question, QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes || !m_editor->device()) {
        delete thread;
        return nullptr;
    }

    Device *device = m_editor->device();
    device->clearArchiveRecords();
    m_threads.insert(device, thread);
    connect(thread, &QThread::finished, this, &ArchiveDownloads::onThreadFinished);
    // The page keeps its other settings in the same map.
    m_editor->setEditorProperty(QStringLiteral("archive_type"), archiveTypeName(archiveIndex, true));
    m_editor->setEditorProperty(QStringLiteral("archive_index"), archiveIndex);
    m_editor->setEditorProperty(QStringLiteral("begin_date"), begin);
    m_editor->setEditorProperty(QStringLiteral("end_date"), end);
    device->addTagState(Device::StateReadingArchive);
    emit m_editor->changed();
    return thread;
}

void ArchiveDownloads::onThreadFinished()
{
    removeThread(qobject_cast<ArchiveThread *>(sender()));
}

void ArchiveDownloads::removeThread(ArchiveThread *ended)
{
    // The thread that ended (it may belong to a device the editor no longer
    // shows), or the bound device's when the page calls directly.
    Device *key = nullptr;
    if (ended)
        key = m_threads.key(ended, nullptr);
    Device *shown = m_editor->device();
    if (!key && shown && m_threads.contains(shown))
        key = shown;
    if (!key)
        return;
    FT_LOG_RECORD(4, ftlog::className(m_editor)) << "removeArchiveThread";
    ArchiveThread *thread = m_threads.take(key);
    // A QThread is deleted only after it has ended.
    thread->cancelAndWait();
    thread->deleteLater();
    // The device may be gone already; the thread knows.
    Device *device = thread->device();
    if (!device)
        return;
    device->removeTagState(Device::StateReadingArchive);
    emit m_editor->changed();
    if (Port *port = device->port())
        port->closeOnPortThread();
}

Archive64KThread *ArchiveDownloads::thread64KToStart()
{
    Device *device = m_editor->device();
    if (!device || m_thread64K)
        return m_thread64K;
    // The editor's child: an editor that goes ends a running download first.
    m_thread64K = new Archive64KThread(m_editor, device);
    connect(m_thread64K, &QThread::finished, this, &ArchiveDownloads::thread64KFinished);
    device->clearArchiveRecords();
    device->addTagState(Device::StateReadingArchive);
    emit m_editor->changed();
    return m_thread64K;
}

void ArchiveDownloads::thread64KFinished()
{
    Archive64KThread *thread = m_thread64K;
    if (!thread)
        return;
    m_thread64K = nullptr;
    thread->cancelAndWait();
    thread->deleteLater();
    // The device the download read, which need not be the one shown now.
    if (Device *device = thread->device())
        device->removeTagState(Device::StateReadingArchive);
    emit m_editor->changed();
}
