/*
 * Downloads the instrument's ring archive block by block into one byte image on this thread, then
 * decodes it into records. The image is a run of 8-byte TIME frames and 4-byte DATA words, one
 * word per channel per instant. The header byte of each frame holds the ring flag (bit 7), the
 * TIME bit, a channel code and an interval code. searchStart() finds where the ring flag changes
 * at a TIME frame, which is where the older pass begins. decode() then reads from there to the end
 * and from the start of the image back to that point. It dates each record from the last TIME
 * frame plus one interval per record. Control records, data and progress go out as signals.
 */
#include "measure/archive64kthread.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/utils.h"
#include "measure/localclock.h"

namespace {

// 135 = 1 slave byte + 1 function byte + 2 length bytes + 1 type byte + 128 data bytes + 2 CRC
// bytes, so the data starts at offset 5.
constexpr int kReplyLength = 135;  // slave, 20, lengths, type, 128 bytes, CRC
constexpr int kDataOffset = 5;
constexpr int kRegistersPerBlock = 64;
constexpr int kPausePollMs = 30;
constexpr int kTimeFrameBytes = 8;
constexpr int kWordBytes = 4;
constexpr quint8 kTimeBit = 0x40;
const char kLogTimeFormat[] = "dd.MM.yyyy hh:mm:ss";

// The bit alternates from one pass of the ring to the next, so a change in it marks where newer
// writing met older data.
quint32 ringFlag(quint8 header)
{
    return header >> 7;
}

bool isTimeFrame(quint8 header)
{
    return header & kTimeBit;
}

quint32 channelCode(quint8 header)
{
    return (header >> 4) & 0x3;
}

quint32 intervalCode(quint8 header)
{
    return header & 0xf;
}

// The local date-time of a TIME frame's fields; null when a field is out of
// range. The instrument's clock is not put forward, so a time in the hour
// the local clock skips is a time too.
QDateTime frameTime(const quint8 t[8])
{
    // Year bytes count from 1999 (25 gives 2024), so 0 is free to mark erased memory.
    const QDate date(t[1] + 1999, t[2], t[3]);
    const QTime time(t[4], t[5], t[6]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(localclock::toSecsSinceEpoch(date, time));
}

// At least two lower-case hexadecimal digits.
QString hexText(quint32 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

// What the start search hands to the decoding.
struct Archive64KThread::Search {
    int archiveEnd = 0;
    int startIndex = 0;
    int passes = 1;
    QDateTime dateTime;
    quint32 channels = 0;
    quint32 interval = 0;
    int frameCount = 0;
};

Archive64KThread::Archive64KThread(QObject *parent, Device *device) : ArchiveDownload(parent)
{
    LOG_INFO << "";
    watchDevice(device);
}

Archive64KThread::~Archive64KThread()
{
    LOG_INFO << "";
    endBeforeDestruction();
}

int Archive64KThread::intervalSeconds(quint32 code)
{
    static const int kSeconds[8] = {1, 2, 5, 10, 15, 30, 60, 300};
    // Interval codes 8 to 15 fit the header's four bits but give 0 seconds.
    return code < 8 ? kSeconds[code] : 0;
}

void Archive64KThread::run()
{
    LOG_INFO << "";
    onStarted();
}

void Archive64KThread::onStarted()
{
    LOG_INFO << "";
    downloadArchiveData();
}

void Archive64KThread::onFinished()
{
    LOG_INFO << " onFinished";
    unmarkDevice();
}

bool Archive64KThread::byteAt(int position, quint8 *byte) const
{
    // Every image read goes through this check, so the backward walks below stop at position 0
    // instead of reading before it.
    if (position < 0 || position >= m_buffer.size())
        return false;
    *byte = quint8(m_buffer.at(position));
    return true;
}

void Archive64KThread::emitControl(const QVariantMap &record)
{
    m_control = record;
    emit appendArchiveData(m_control);
}

void Archive64KThread::downloadArchiveData()
{
    if (!m_device)
        return;
    if (!downloadBlocks())
        return;
    LOG_INFO << "Archive size:" << m_buffer.size();
    // Cancelled: what was read is decoded, and the end says so.
    const bool whole = m_buffer.size() == BlockCount * BlockBytes;
    if (m_buffer.isEmpty()) {
        emitEnd(0, whole);
        return;
    }
    LOG_INFO << "parsing...";
    LOG_INFO << "### search start time frame ###";
    Search search;
    // A whole archive found formatted has already been reported by searchStart(); only a cancelled
    // one also gets its cancelled end.
    if (searchStart(search))
        decode(search, whole);
    else if (!whole)
        emitEnd(0, whole);
}

void Archive64KThread::emitEnd(int dataCount, bool whole)
{
    m_control.clear();
    if (whole) {
        emitControl({{QStringLiteral("date"), 0},
                     {QStringLiteral("text"), tr("Completed")},
                     {QStringLiteral("data_count"), dataCount}});
        return;
    }
    LOG_INFO << "canceled after" << m_buffer.size() << "bytes";
    emitControl({{QStringLiteral("date"), 0},
                 {QStringLiteral("text"), tr("Canceled.")},
                 {QStringLiteral("data_count"), dataCount},
                 {QStringLiteral("canceled"), true}});
}

// False when a block failed: nothing is decoded then.
bool Archive64KThread::downloadBlocks()
{
    m_buffer.clear();
    m_buffer.reserve(BlockCount * BlockBytes);
    for (int i = 0; i < BlockCount; ++i) {
        // A pause polls every 30 ms; a cancel during the pause ends the wait, and the check below
        // then stops the download.
        if (m_paused) {
            while (m_paused && !m_cancelled)
                msleep(kPausePollMs);
        }
        // A cancelled download decodes the blocks it has.
        if (m_cancelled)
            break;
        LOG_INFO << "$$$ request count:" << i;
        // Block i starts at register i * 64, and 64 registers fill one 128-byte reply.
        const QByteArray reply = m_device->getArchiveBlock(quint32(i * kRegistersPerBlock), kRegistersPerBlock, false);
        // A single failed block discards the whole image and reports step -1; no end record
        // follows.
        if (reply.size() != kReplyLength) {
            LOG_INFO << "!!! invalid block size:" << reply.size();
            emit downloadStep(-1);
            m_buffer.clear();
            return false;
        }
        m_buffer.append(reply.constData() + kDataOffset, BlockBytes);
        LOG_INFO << "$$$ block count:" << i << "size:" << quint8(reply.at(2));
        emit downloadStep(i);
    }
    return true;
}

// False when the archive turned out formatted at its first frame.
bool Archive64KThread::searchStart(Search &search)
{
    search.archiveEnd = int(m_buffer.size());
    emitControl({{QStringLiteral("date"), 0},
                 {QStringLiteral("search_start"), true},
                 {QStringLiteral("text"), tr("Searching start label...")}});

    quint8 first = 0;
    byteAt(0, &first);
    const quint32 firstFlag = ringFlag(first);
    LOG_INFO << "first frame ring=" << firstFlag;
    bool previousTime = isTimeFrame(first);
    search.channels = channelCode(first);
    search.interval = intervalCode(first);
    LOG_INFO << "channels" << search.channels << "interval:" << search.interval;
    quint8 year = 0;
    // A year byte of 0 in the first TIME frame means the archive holds nothing; a one-byte image
    // counts the same way.
    if (!byteAt(1, &year) || year == 0) {
        LOG_INFO << "FIRST time frame has ### format label ###, EXIT!";
        emitControl({{QStringLiteral("text"), tr("Archive formatted!")}, {QStringLiteral("formatted"), true}});
        return false;
    }

    bool found = false;
    int p = 0;
    int n = 0;
    for (;;) {
        quint8 header = 0;
        if (!byteAt(p, &header))
            break;
        const quint32 r = ringFlag(header);
        if (isTimeFrame(header)) {
            LOG_INFO << "* TIME " << n + 1 << p << "r=" << r;
            // Until the switch is found, TIME frames of the first pass are stepped over; after it
            // every frame is only counted until the end.
            if (found || r == firstFlag) {
                p += kTimeFrameBytes;
                if (!found)
                    previousTime = true;
            } else {
                // The ring switches here.
                const int frameNumber = n + 1;
                LOG_INFO << "found ring switching " << firstFlag << ">" << r << " in time frame";
                quint8 switchYear = 0;
                // A year byte of 0 at the switch means erased memory follows, not an older pass.
                if (!byteAt(p + 1, &switchYear) || switchYear == 0) {
                    formatLabelAtSwitch(search, p, r, frameNumber, previousTime);
                    break;
                }
                search.channels = channelCode(header);
                search.interval = intervalCode(header);
                LOG_INFO << "channels" << search.channels << "interval:" << search.interval;
                quint8 before = 0;
                // Right after another TIME frame, no DATA words of the older pass can lie before
                // this one.
                if (previousTime) {
                    LOG_INFO << "previos frame is TIME frame, stop found, count frames";
                    search.startIndex = p;
                    p += kTimeFrameBytes;
                    found = true;
                } else {
                    LOG_INFO << "previos frame is DATA frame, analyze...";
                    // The word just before holds a flag other than r, so it belongs to the newer
                    // pass and the older pass starts at this TIME frame.
                    if (!byteAt(p - kWordBytes, &before) || ringFlag(before) != r) {
                        LOG_INFO << "* - DATA " << frameNumber - 1 << p - kWordBytes << ringFlag(before);
                        LOG_INFO << "rollback is not needed, start TF index:" << p;
                        search.startIndex = p;
                        p += kTimeFrameBytes;
                        found = true;
                    } else {
                        // rollBack() returns f - 1, the zero-based index of the frame at the new
                        // start. continue skips ++n, so counting resumes from that frame.
                        n = rollBack(search, p, r, frameNumber);
                        p = search.startIndex;
                        found = true;
                        continue;
                    }
                }
            }
        } else {
            LOG_INFO << "* DATA " << n + 1 << p << "r=" << r;
            p += kWordBytes;
            previousTime = false;
        }
        // n is zero-based, so n + 1 is the number of frames walked to the end of the image.
        if (p >= search.archiveEnd) {
            search.frameCount = n + 1;
            break;
        }
        ++n;
    }

    LOG_INFO << "start search completed, index:" << search.startIndex;
    // Decoding runs from the older pass at startIndex to the end, then wraps from 0 back to
    // startIndex.
    if (search.archiveEnd > search.startIndex) {
        search.passes = 2;
    } else {
        LOG_INFO << "### ring switching not found, start from 0";
        search.startIndex = 0;
        search.passes = 1;
    }
    m_control.clear();
    emitControl({{QStringLiteral("date"), 0},
                 {QStringLiteral("channels"), search.channels},
                 {QStringLiteral("interval"), search.interval},
                 {QStringLiteral("text"), tr("Parsing %1 frames...").arg(search.frameCount)},
                 {QStringLiteral("frame_count"), search.frameCount}});
    return true;
}

// The DATA words just before the switching TIME frame belong to the older
// pass: the ring starts at the first of them, one interval earlier per
// word. Returns the frame number to go on with.
int Archive64KThread::rollBack(Search &search, int p, quint32 r, int frameNumber)
{
    LOG_INFO << "prev data frame r=" << r << "create dateTime...";
    quint8 t[8] = {};
    for (int i = 1; i < kTimeFrameBytes; ++i)
        byteAt(p + i, &t[i]);
    LOG_INFO << "TIME y=" << t[1] + 1999 << "m=" << t[2] << "d=" << t[3] << "h=" << t[4] << "min=" << t[5]
             << "sec=" << t[6] << "CRC" << t[7];
    search.dateTime = frameTime(t);
    LOG_INFO << "### -" << search.dateTime.toString(QLatin1String(kLogTimeFormat))
             << "beging rollback with dateTime decriment...";

    // With two channels each instant takes two words, so the walk steps 8 bytes and goes back one
    // interval per step.
    const int step = search.channels == 2 ? 2 * kWordBytes : kWordBytes;
    const int seconds = intervalSeconds(search.interval);
    int start = p;
    int f = frameNumber;
    for (;;) {
        const int candidate = start - step;
        quint8 header = 0;
        // Never before the start of the image.
        if (!byteAt(candidate, &header) || isTimeFrame(header))
            break;
        LOG_INFO << "* - DATA " << f - step / kWordBytes << candidate << ringFlag(header);
        // A word with another flag belongs to the newer pass, so the older run starts after it.
        if (ringFlag(header) != r)
            break;
        start = candidate;
        f -= step / kWordBytes;
        // Each step back is one interval earlier: with interval code 6 (60 s), three steps put the
        // start three minutes before the switching frame's time.
        if (search.dateTime.isValid())
            search.dateTime = QDateTime::fromSecsSinceEpoch(search.dateTime.toSecsSinceEpoch() - seconds);
        LOG_INFO << "### -" << search.dateTime.toString(QLatin1String(kLogTimeFormat));
    }
    LOG_INFO << "rollback complited, start date: " << search.dateTime.toString(QLatin1String(kLogTimeFormat));
    search.startIndex = start;
    // Returning f - 1 makes the caller's n the zero-based index of the frame at the new start.
    return f - 1;
}

// Erased memory follows the recorded data: the archive ends before the
// format label, or before the DATA words of its pass.
void Archive64KThread::formatLabelAtSwitch(Search &search, int p, quint32 r, int frameNumber, bool previousTime)
{
    LOG_INFO << "time frame has ### format label ###, start from 0";
    search.startIndex = 0;
    search.frameCount = frameNumber;
    // A TIME frame just before means the newer pass's data ends right at the label.
    if (previousTime) {
        LOG_INFO << "previos frame is TIME frame, stop found, start from 0";
        LOG_INFO << "archive size:" << p;
        search.archiveEnd = p;
        return;
    }
    LOG_INFO << "rollback to find not formatted data frame...";
    quint8 before = 0;
    byteAt(p - kWordBytes, &before);
    // The word before carries another flag, so no words of the label's pass come before the label.
    if (ringFlag(before) != r) {
        LOG_INFO << "search completed, archive size:" << p;
        search.archiveEnd = p;
        return;
    }
    LOG_INFO << "prev data frame r=" << r;
    quint8 first = 0;
    byteAt(0, &first);
    // The step follows the first frame's channel code, one or two words per instant.
    const int step = channelCode(first) == 2 ? 2 * kWordBytes : kWordBytes;
    int c = p;
    int f = frameNumber;
    int end = p;
    for (;;) {
        quint8 header = 0;
        if (!byteAt(c - step, &header)) {
            end = c;
            break;
        }
        c -= step;
        f -= step / kWordBytes;
        // TIME frames met on the way back do not stop the walk; only a word with another flag or
        // the start of the image does.
        if (!isTimeFrame(header)) {
            LOG_INFO << "* - DATA " << f << c << ringFlag(header);
            if (ringFlag(header) != r) {
                // The end is the first word of the run with flag r; f goes back to that word's
                // frame.
                end = c + step;
                f += step / kWordBytes;
                break;
            }
        }
        // Reaching the start of the image leaves no recorded data before the run.
        if (c <= 0) {
            end = c;
            break;
        }
    }
    LOG_INFO << "search completed, archive size:" << end;
    search.archiveEnd = end;
    search.frameCount = f;
}

void Archive64KThread::decode(const Search &search, bool whole)
{
    QDateTime dateTime = search.dateTime;
    quint32 channels = search.channels;
    quint32 interval = search.interval;
    bool label = false;
    int frameCount = 0;
    int dataCount = 0;

    for (int pass = 0; pass < search.passes; ++pass) {
        // With startIndex 1000 the first pass reads from 1000 to the end and the second from 0 to
        // 1000, oldest to newest.
        const int from = pass == 0 ? search.startIndex : 0;
        const int to = pass == 0 ? search.archiveEnd : search.startIndex;
        LOG_INFO << "Cycle" << pass << "startIndex:" << from << "stopIndex" << to;
        int p = from;
        bool inside = true;
        while (inside && p < to) {
            quint8 header = 0;
            if (!byteAt(p, &header))
                break;
            const quint32 r = ringFlag(header);
            if (isTimeFrame(header)) {
                ++frameCount;
                LOG_INFO << "TIME frame " << frameCount << " r=" << r;
                channels = channelCode(header);
                interval = intervalCode(header);
                LOG_INFO << "channels:" << channels << "interval:" << interval;
                // t[0] holds the header; the loop stops at the first byte past the image, and the
                // bytes it did not reach stay 0.
                quint8 t[8] = {header};
                for (int i = 1; i < kTimeFrameBytes && inside; ++i)
                    inside = byteAt(p + i, &t[i]);
                if (t[1] == 0) {
                    // Erased memory; also a frame cut short by the end of the image.
                    LOG_INFO << "### format label ###";
                    label = true;
                } else if (inside) {
                    LOG_INFO << "TIME y=" << t[1] + 1999 << "m=" << t[2] << "d=" << t[3] << "h=" << t[4]
                             << "min=" << t[5] << "sec=" << t[6] << "CRC" << t[7];
                    dateTime = frameTime(t);
                    label = false;
                }
                p += kTimeFrameBytes;
                continue;
            }
            // Without a usable time, words are stepped over one at a time and no record is made.
            if (label || dateTime.isNull() || !dateTime.isValid()) {
                ++frameCount;
                LOG_INFO << "* data frame " << frameCount << " r=" << r;
                LOG_INFO << "### format label OR date invalid ###";
                p += kWordBytes;
                continue;
            }

            LOG_INFO << "### " << dateTime.toString(QLatin1String(kLogTimeFormat));
            const qint64 seconds = dateTime.toSecsSinceEpoch();
            QVariantMap record{{QStringLiteral("date"), quint32(seconds)}, {QStringLiteral("channels"), channels}};
            // Channel code 2 fills pairs 0 and 1 from two words; code 0 or 1 fills only that pair
            // from one word, so code 1 gives kosn_1 and kdop_1.
            quint32 k = channels == 2 ? 0 : channels;
            do {
                ++frameCount;
                quint8 w[4] = {};
                for (int i = 0; i < kWordBytes && inside; ++i)
                    inside = byteAt(p + i, &w[i]);
                if (!inside)
                    break;
                LOG_INFO << "* data frame " << frameCount << " r=" << r;
                LOG_INFO << "* data bytes " << hexText(w[0]) << hexText(w[1]) << hexText(w[2]) << hexText(w[3]);
                // The word is big-endian: kdop is in bits 19 to 29 and kosn in bits 6 to 18.
                const quint32 word = (quint32(w[0]) << 24) | (quint32(w[1]) << 16) | (quint32(w[2]) << 8) | w[3];
                const quint32 kdopRaw = (word >> 19) & 0x7ff;
                const quint32 kosnRaw = (word >> 6) & 0x1fff;
                // Offsets and scales: a kdop raw value of 168 gives 4.0, and a kosn raw value of
                // 1200 gives 1.76.
                const float kdop = float((int(kdopRaw) - 128) / 10.0);
                const float kosn = float((int(kosnRaw) - 1024) / 100.0);
                LOG_INFO << "DATA " << k << "kdop=" << hexText(kdopRaw) << "kosn=" << hexText(kosnRaw);
                LOG_INFO << "DATA " << k << "kdop=" << kdop << "kosn=" << kosn;
                record.insert(QStringLiteral("kdop_%1").arg(k), QVariant::fromValue(kdop));
                record.insert(QStringLiteral("kosn_%1").arg(k), QVariant::fromValue(kosn));
                ++k;
                p += kWordBytes;
            } while (k < channels);
            // A frame cut short by the end of the image gives no record.
            if (!inside)
                break;
            m_device->appendArchiveRecord(record);
            emit appendArchiveData(record);
            ++dataCount;
            // The next instant is one interval later, so each record needs no TIME frame of its
            // own.
            dateTime = QDateTime::fromSecsSinceEpoch(seconds + intervalSeconds(interval));
        }
    }

    emitEnd(dataCount, whole);
    // Part of the ring tells nothing about the rest.
    if (whole && dataCount == 0 && frameCount > 0) {
        // m_control still holds the end record, so this second emission repeats its date and
        // data_count with the text replaced and formatted added.
        m_control.insert(QStringLiteral("text"), tr("Archive formatted!"));
        m_control.insert(QStringLiteral("formatted"), true);
        emit appendArchiveData(m_control);
    }
}
