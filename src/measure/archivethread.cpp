#include "measure/archivethread.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/utils.h"
#include "measure/blockarchive.h"

#include <QMutexLocker>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

#include <cstring>

namespace {

// The request carries the length in one byte.
constexpr quint32 kMaxBlockBytes = 250;
constexpr quint32 kMinRecordSize = 8;
constexpr int kReplyOverhead = 5; // slave, function, one byte, CRC
constexpr int kMaxRetries = 7;
constexpr int kRetryPauseMs = 100;
constexpr int kPausePollMs = 20;
constexpr int kEndPauseMs = 100;

quint32 littleEndian32(const char *p)
{
    const auto *b = reinterpret_cast<const uchar *>(p);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

float littleEndianFloat(const char *p)
{
    const quint32 bits = littleEndian32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Decodes the blocks of a download in a thread of its own, in the order they
// came, so that the next request is on the wire while a block's records are
// built and handed on. finish() (or the destructor) waits until every block
// pushed so far is decoded.
class BlockPipeline
{
public:
    using Decode = std::function<void(quint32 address, const QByteArray &reply)>;

    explicit BlockPipeline(Decode decode) : m_decode(std::move(decode))
    {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start();
    }
    ~BlockPipeline() { finish(); }

    void push(quint32 address, const QByteArray &reply)
    {
        QMutexLocker locker(&m_lock);
        // A decoder that falls behind holds the download back rather than
        // letting the blocks pile up.
        while (m_blocks.size() >= kMaxQueued)
            m_drained.wait(&m_lock);
        m_blocks.push_back({address, reply});
        // Woken for many blocks at a time: a wake-up costs the download
        // about as much as decoding a block costs the decoder. Blocks that
        // come slowly (a serial line) wait at most kIdleMs.
        if (m_blocks.size() == kWakeBatch)
            m_ready.wakeOne();
    }

    void finish()
    {
        if (!m_thread)
            return;
        {
            QMutexLocker locker(&m_lock);
            m_closed = true;
            m_ready.wakeOne();
        }
        m_thread->wait();
        m_thread.reset();
    }

private:
    static constexpr size_t kMaxQueued = 256;
    static constexpr size_t kWakeBatch = 128;
    static constexpr unsigned long kIdleMs = 20;

    void run()
    {
        std::deque<std::pair<quint32, QByteArray>> taken;
        for (;;) {
            {
                // All waiting blocks at once: the download takes the lock
                // for every block, the decoder once per batch.
                QMutexLocker locker(&m_lock);
                while (m_blocks.empty() && !m_closed)
                    m_ready.wait(&m_lock, kIdleMs);
                if (m_blocks.empty())
                    return;
                taken.swap(m_blocks);
                m_drained.wakeOne();
            }
            for (const auto &block : taken)
                m_decode(block.first, block.second);
            taken.clear();
        }
    }

    Decode m_decode;
    QMutex m_lock;
    QWaitCondition m_ready;
    QWaitCondition m_drained;
    std::deque<std::pair<quint32, QByteArray>> m_blocks;
    bool m_closed = false;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

int secondsInYear(const QDateTime &t)
{
    return int(blockarchive::secondsInYear(t));
}

ArchiveThread::ArchiveThread(QObject *parent) : ArchiveDownload(parent)
{
    LOG_INFO << "ArchiveThread";
}

ArchiveThread::~ArchiveThread()
{
    LOG_INFO << "~ArchiveThread";
    endBeforeDestruction();
}

QDateTime ArchiveThread::startTime() const
{
    QMutexLocker locker(&m_timeLock);
    return m_startTime;
}

QDateTime ArchiveThread::pauseTime() const
{
    QMutexLocker locker(&m_timeLock);
    return m_pauseTime;
}

int ArchiveThread::refuse(const QString &why)
{
    m_refusal = why;
    LOG_INFO << why;
    return -1;
}

int ArchiveThread::setDevice(Device *device, const QDateTime &begin, const QDateTime &end, int archiveIndex)
{
    LOG_INFO << "setDevice" << begin << end << archiveIndex;
    watchDevice(device);
    m_beginTime = begin;
    m_endTime = end;
    m_archiveIndex = archiveIndex;
    m_emittedCount = 0;
    m_refusal.clear();
    if (!device)
        return refuse(tr("Information about the archive structure is invalid!"));

    // Slots are counted from 1 January: a range across New Year, or one that
    // ends before it begins, would wrap around to billions of records. The
    // range is the instrument's calendar time, which has no clock change:
    // a time in the hour the local clock skips is a valid end (its fields
    // are kept where Qt holds the local date-time invalid).
    if (!begin.date().isValid() || !begin.time().isValid() || !end.date().isValid() || !end.time().isValid()
        || begin.date().year() != end.date().year()
        || blockarchive::secondsInYear(end) < blockarchive::secondsInYear(begin)) {
        return refuse(tr("The archive range must lie within one calendar year and must not end before it begins."));
    }
    if (archiveIndex < 0 || archiveIndex >= ArchiveTypeCount)
        return refuse(tr("Information about the archive structure is invalid!"));

    if (!device->getArchiveStructure())
        return refuse(tr("Information about the archive structure is invalid!"));
    // A structure the download cannot use (no records, no interval, records
    // that do not fit a request) is explained, not divided by.
    const QString problem = device->archiveDownloadProblem(archiveIndex);
    if (!problem.isEmpty())
        return refuse(problem);
    const ArchiveStructure structure = device->archiveStructure();
    m_recordSize = structure.recordSize;
    LOG_INFO << "archive index:" << archiveIndex;
    const quint32 size0 = structure.archiveSize[0];
    const quint32 size = structure.archiveSize[size_t(archiveIndex)];
    m_valueCount = int((m_recordSize - kMinRecordSize) / 4);

    const quint32 beginSeconds = blockarchive::secondsInYear(begin);
    const quint32 endSeconds = blockarchive::secondsInYear(end);
    m_year = begin.date().year();
    m_period = size0 / size;
    const quint32 span = endSeconds - beginSeconds;
    m_recordCount = span / m_period + (span % m_period ? 1 : 0);

    if (archiveIndex == 0) {
        m_periodStart = beginSeconds;
        m_startAddress = beginSeconds * m_recordSize;
    } else {
        m_archiveOffset = 0;
        for (int i = 0; i < archiveIndex; ++i)
            m_archiveOffset += structure.archiveSize[size_t(i)] * m_recordSize;
        m_periodStart = (beginSeconds / m_period) * m_period;
        m_startAddress = m_archiveOffset + (beginSeconds / m_period) * m_recordSize;
        LOG_INFO << "startAdr for arch:" << m_archiveOffset << " archType: " << archiveIndex
                 << "startAdr in 1 sec:" << beginSeconds << " del " << m_period
                 << (beginSeconds / m_period) * m_recordSize;
    }
    LOG_INFO << "startAdr:" << m_startAddress;
    m_endAddress = m_startAddress + m_recordCount * m_recordSize;
    return int(m_recordCount);
}

void ArchiveThread::run()
{
    LOG_INFO << "run";
    onStarted();
}

void ArchiveThread::onStarted()
{
    LOG_INFO << "onStarted";
    {
        QMutexLocker locker(&m_timeLock);
        m_startTime = QDateTime::currentDateTime();
    }
    downloadArchiveData();
}

void ArchiveThread::onFinished()
{
    LOG_INFO << "onFinished";
    {
        QMutexLocker locker(&m_timeLock);
        m_pauseTime = QDateTime::currentDateTime();
    }
    unmarkDevice();
}

void ArchiveThread::endWith(const QVariantMap &marker)
{
    m_device->appendArchiveRecord(marker);
    emit appendArchiveData(marker);
    msleep(kEndPauseMs);
}

void ArchiveThread::downloadArchiveData()
{
    if (!m_device || m_recordSize < kMinRecordSize || m_recordSize > kMaxBlockBytes)
        return;
    const quint32 blockSize = (kMaxBlockBytes / m_recordSize) * m_recordSize;
    LOG_INFO << "block size:" << blockSize;
    quint32 address = m_startAddress;
    int retries = 0;
    bool gap = false; // the decoder's alone once it runs
    m_emittedCount = 0;
    BlockPipeline decoder([this, &gap](quint32 at, const QByteArray &reply) { decodeBlock(at, reply, gap); });

    for (;;) {
        if (m_paused) {
            const QDateTime pausedAt = QDateTime::currentDateTime();
            {
                QMutexLocker locker(&m_timeLock);
                m_pauseTime = pausedAt;
            }
            while (m_paused && !m_cancelled)
                msleep(kPausePollMs);
            QMutexLocker locker(&m_timeLock);
            m_startTime = m_startTime.addMSecs(pausedAt.msecsTo(QDateTime::currentDateTime()));
        }
        if (m_cancelled) {
            decoder.finish();
            endWith(blockarchive::cancelMarker());
            return;
        }
        if (address >= m_endAddress)
            return;

        const quint32 length = qMin(m_endAddress - address, blockSize);
        const QByteArray reply = m_device->getArchiveBlock(address, quint8(length), true);
        if (reply.size() != int(length) + kReplyOverhead) {
            LOG_INFO << " *** Invalid responce!!! Response size: " << reply.size() << "Request size:" << length
                     << "\n *** " << to_hex(reply) << "try again...";
            if (++retries >= kMaxRetries) {
                decoder.finish();
                endWith(blockarchive::failureMarker());
                return;
            }
            msleep(kRetryPauseMs);
            continue;
        }
        decoder.push(address, reply);
        address += length;
        retries = 0;
    }
}

void ArchiveThread::decodeBlock(quint32 address, const QByteArray &reply, bool &gap)
{
    static const QVariantMap kGapMarker = blockarchive::gapMarker();
    // The block's entries go to the device's list in one step, before its
    // records are emitted.
    const quint32 length = quint32(reply.size() - kReplyOverhead);
    const char *data = reply.constData() + 3;
    QList<QVariantMap> entries;
    QList<QVariantMap> records;
    entries.reserve(int(length / m_recordSize));
    records.reserve(int(length / m_recordSize));
    for (quint32 offset = 0; offset < length; offset += m_recordSize) {
        const char *record = data + offset;
        const quint32 year = littleEndian32(record);
        const quint32 seconds = littleEndian32(record + 4);
        const quint32 slot = (address + offset - m_startAddress) / m_recordSize;
        const quint32 expected = m_archiveIndex == 0 ? (address + offset) / m_recordSize : m_periodStart + slot * m_period;
        if (year == quint32(m_year) && seconds == expected) {
            QVariantList params;
            params.reserve(m_valueCount);
            for (int i = 0; i < m_valueCount; ++i)
                params.append(QVariant::fromValue(littleEndianFloat(record + 8 + 4 * i)));
            const QVariantMap map = blockarchive::dataRecord(year, seconds, params);
            entries.append(map);
            records.append(map);
            gap = false;
        } else {
            // One list entry per run of gaps; every gap is emitted.
            if (!gap)
                entries.append(QVariantMap());
            records.append(kGapMarker);
            gap = true;
        }
    }
    m_device->appendArchiveRecords(entries);
    for (const QVariantMap &map : std::as_const(records)) {
        emit appendArchiveData(map);
        ++m_emittedCount;
    }
}
