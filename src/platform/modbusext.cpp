#include "platform/modbusext.h"

#include "core/debugqt.h"
#include "platform/modbusframe.h"
#include "platform/serialports.h"
#include "platform/system.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int TcpHeader = ModbusFrame::TcpHeaderLength;

int64_t nowUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

modbus_time_t toTime(int64_t us)
{
    return {int32_t(us / 1000000), int32_t(us % 1000000)};
}

uint8_t highByte(int value)
{
    return uint8_t((value >> 8) & 0xFF);
}

uint8_t lowByte(int value)
{
    return uint8_t(value & 0xFF);
}

// Saves errno across calls into foreign code (callbacks, logging).
class ErrnoKeeper
{
public:
    ErrnoKeeper() : m_saved(errno) {}
    ~ErrnoKeeper() { errno = m_saved; }

private:
    int m_saved;
};

// RTU: what a serial line may still bring after an exchange failed: the
// rest of a broken reply (the next request waits until the line is silent,
// at least until quietUntilUs), and the replies of requests that timed out
// with nothing received. It belongs to the line, not to the connection that
// sent the request: every connection of the line (the tree's port, a scan)
// honours it, under the line's mutex.
struct LineState
{
    struct LateRequest
    {
        uint8_t slave;
        uint8_t function;
        bool holdsLine; // its reply can only be framed by its own request
        int64_t timedOutAtUs;
        int64_t timeoutUs; // its sender's response time-out

        // Its reply may come up to a response time-out after it timed out:
        // its sender's, or the asker's when that is longer.
        int64_t until(int64_t askerTimeoutUs) const { return timedOutAtUs + std::max(timeoutUs, askerTimeoutUs); }
    };

    QMutex mutex;
    bool settling = false;
    int64_t quietUntilUs = 0;
    std::vector<LateRequest> late;
};

// Bytes that answered no request: a whole frame met while a reply was
// awaited, or a run of bytes found on the line between two exchanges, cut
// into its frames (and the noise between them) when asked.
struct DroppedPiece
{
    int offset;
    bool framed;
};

// A dropped reply, or noise: where its bytes are and the unit it names.
struct DroppedSpan
{
    int offset;
    int length;
    int unit; // ModbusDroppedNoise: no whole frame
};

// What our layer keeps beside a libmodbus context.
struct ContextState
{
    ContextState(bool isTcp, int lineBaud, std::string serialDevice)
        : tcp(isTcp), baud(lineBaud), device(std::move(serialDevice))
    {
    }

    void resetExchange()
    {
        tx.length = 0;
        rx.length = 0;
        firstByteUs = 0;
        lastByteUs = 0;
        requestLength = 0;
    }

    void resetDropped()
    {
        dropped.length = 0;
        droppedPieces.clear();
        droppedSpans.clear();
        droppedSpansKnown = true;
        runBeforeRequest = false;
    }

    const bool tcp;
    const int baud; // RTU: for the inter-frame gap
    const std::string device; // RTU: the serial device as named
    bool hasLabel = false;
    std::string label;
    modbus_dbg_handler_t rxHandler = nullptr;
    modbus_dbg_handler_t txHandler = nullptr;

    // The last exchange.
    modbus_msg_t tx{};
    modbus_msg_t rx{};
    int64_t sentAtUs = 0;
    int64_t firstByteUs = 0;
    int64_t lastByteUs = 0;
    uint8_t request[MODBUS_MAX_PDU_LENGTH + 1] = {}; // slave and PDU; length 0 = nothing to answer
    int requestLength = 0;
    uint16_t transactionId = 0; // of the request in flight (TCP)
    uint16_t lastTransactionId = 0;

    // Bytes of the current exchange that answered no request, piece by
    // piece; what was found before the request is one run, however many
    // reads it took. The spans are the pieces cut up, once asked for.
    modbus_msg_t dropped{};
    std::vector<DroppedPiece> droppedPieces;
    std::vector<DroppedSpan> droppedSpans;
    bool droppedSpansKnown = true;
    bool runBeforeRequest = false;
    bool sent = false; // a request went out since the buffers were last cleared

    // RTU, while connected: the line's state, shared with its other connections.
    std::shared_ptr<LineState> line;
    // RTU: the line settings as connecting left them.
    termios lineSettings{};
    bool lineSettingsKnown = false;
};

class ContextRegistry
{
public:
    static ContextRegistry &instance()
    {
        // Never destroyed: an exchange abandoned on the line may end (and
        // free its context) while the program's statics go.
        static auto *registry = new ContextRegistry;
        return *registry;
    }

    void add(modbus_t *ctx, bool tcp, int baud, const std::string &line)
    {
        QMutexLocker locker(&m_mutex);
        m_states[ctx] = std::make_unique<ContextState>(tcp, baud, line);
    }

    void remove(modbus_t *ctx)
    {
        QMutexLocker locker(&m_mutex);
        m_states.erase(ctx);
    }

    // The state stays valid until the context is freed, which only its
    // (single) user thread does.
    ContextState *find(modbus_t *ctx)
    {
        QMutexLocker locker(&m_mutex);
        const auto it = m_states.find(ctx);
        return it == m_states.end() ? nullptr : it->second.get();
    }

    // The state of the serial line a device name stands for, whatever
    // name it is given and whichever connection opened it: one per line
    // for as long as the program runs.
    std::shared_ptr<LineState> line(const std::string &device)
    {
        const std::string name
            = platform::canonicalSerialPath(QString::fromLocal8Bit(device.c_str())).toLocal8Bit().toStdString();
        QMutexLocker locker(&m_mutex);
        std::shared_ptr<LineState> &line = m_lines[name];
        if (!line)
            line = std::make_shared<LineState>();
        return line;
    }

private:
    QMutex m_mutex;
    std::unordered_map<modbus_t *, std::unique_ptr<ContextState>> m_states;
    std::unordered_map<std::string, std::shared_ptr<LineState>> m_lines;
};

ContextState *stateOf(modbus_t *ctx)
{
    ContextState *state = ctx ? ContextRegistry::instance().find(ctx) : nullptr;
    if (!state)
        errno = EINVAL;
    return state;
}

modbus_t *registered(modbus_t *ctx, bool tcp, int baud = 0, const std::string &line = std::string())
{
    if (ctx)
        ContextRegistry::instance().add(ctx, tcp, baud, line);
    return ctx;
}

void copyBytes(const uint8_t *bytes, int length, modbus_msg_t *to)
{
    std::memcpy(to->data, bytes, size_t(length));
    std::memset(to->data + length, 0, size_t(ModbusMsgCapacity - length));
    to->length = length;
}

void copyMsg(const modbus_msg_t &from, modbus_msg_t *to)
{
    copyBytes(from.data, from.length, to);
}

int64_t timeoutUs(int (*getter)(modbus_t *, uint32_t *, uint32_t *), modbus_t *ctx)
{
    uint32_t sec = 0;
    uint32_t usec = 0;
    getter(ctx, &sec, &usec);
    return int64_t(sec) * 1000000 + usec;
}

enum class Dropped
{
    Frame, // a whole frame
    Run, // bytes found on the line, the start of a run
    MoreOfRun, // bytes found on the line right after the last ones
};

// Keeps bytes that answer no request for the exchange's record.
void keepDropped(ContextState &state, const uint8_t *bytes, int length, Dropped kind)
{
    const int n = std::min(length, ModbusMsgCapacity - int(state.dropped.length));
    if (n <= 0)
        return;
    if (kind != Dropped::MoreOfRun || state.droppedPieces.empty())
        state.droppedPieces.push_back({state.dropped.length, kind == Dropped::Frame});
    std::memcpy(state.dropped.data + state.dropped.length, bytes, size_t(n));
    state.dropped.length += n;
    state.droppedSpansKnown = false;
}

// The unit a whole dropped frame names, or noise when it is none.
int unitOfFrame(bool tcp, const uint8_t *bytes, int length)
{
    const int frame = tcp ? ModbusFrame::tcpFrameLength(bytes, length) : ModbusFrame::rtuFrameLength(bytes, length);
    if (frame != length)
        return ModbusDroppedNoise;
    return bytes[tcp ? TcpHeader : 0];
}

// Cuts a run of bytes found on the line into the whole frames it holds,
// each naming its unit, and the noise around them. A serial line finds
// the next frame after noise byte by byte; a TCP stream that lost its
// headers has nothing more to tell.
void cutRun(bool tcp, const uint8_t *bytes, int begin, int end, std::vector<DroppedSpan> &spans)
{
    int noiseFrom = -1;
    const auto endNoise = [&](int at) {
        if (noiseFrom >= 0)
            spans.push_back({noiseFrom, at - noiseFrom, ModbusDroppedNoise});
        noiseFrom = -1;
    };
    int at = begin;
    while (at < end) {
        const int length = tcp ? ModbusFrame::tcpFrameLength(bytes + at, end - at)
                               : ModbusFrame::rtuFrameLength(bytes + at, end - at);
        if (length > 0) {
            endNoise(at);
            spans.push_back({at, length, bytes[at + (tcp ? TcpHeader : 0)]});
            at += length;
            continue;
        }
        if (noiseFrom < 0)
            noiseFrom = at;
        at = tcp ? end : at + 1;
    }
    endNoise(end);
}

// The dropped bytes of the last exchange as replies and noise, in the order
// they came.
const std::vector<DroppedSpan> &droppedSpansOf(ContextState &state)
{
    if (state.droppedSpansKnown)
        return state.droppedSpans;
    std::vector<DroppedSpan> &spans = state.droppedSpans;
    spans.clear();
    const auto &pieces = state.droppedPieces;
    const uint8_t *bytes = state.dropped.data;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int begin = pieces[i].offset;
        const int end = i + 1 < pieces.size() ? pieces[i + 1].offset : int(state.dropped.length);
        if (pieces[i].framed)
            spans.push_back({begin, end - begin, unitOfFrame(state.tcp, bytes + begin, end - begin)});
        else
            cutRun(state.tcp, bytes, begin, end, spans);
    }
    state.droppedSpansKnown = true;
    return spans;
}

// A hung-up tty (unplugged adapter, closed pseudo-terminal master) says so
// unasked; a healthy one says nothing.
bool isHungUp(int fd)
{
    pollfd pfd{fd, 0, 0};
    return poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Reads what waits on the line, without waiting, into the dropped bytes
// (the run found before the request): the count read. gone: the line hung
// up or failed.
int drainLine(int fd, ContextState &state, bool &gone)
{
    uint8_t sink[512];
    int total = 0;
    for (;;) {
        const ssize_t n = state.tcp ? recv(fd, sink, sizeof sink, MSG_DONTWAIT) : read(fd, sink, sizeof sink);
        if (n > 0) {
            keepDropped(state, sink, int(n), state.runBeforeRequest ? Dropped::MoreOfRun : Dropped::Run);
            state.runBeforeRequest = true;
            total += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            gone = errno != EAGAIN && errno != EWOULDBLOCK;
        else
            gone = state.tcp || isHungUp(fd); // a raw tty reads 0 when nothing waits
        return total;
    }
}

// How long a serial line must stay without a byte to count as silent: the
// inter-frame gap of 3.5 characters (at least 1.75 ms), but as long as a
// pause inside one burst of a USB adapter may be, within the byte time-out.
int64_t quietGapUs(modbus_t *ctx, const ContextState &state)
{
    const int64_t frameGap = state.baud > 0 ? std::max<int64_t>(1750, 38500000 / state.baud) : 1750;
    const int64_t adapterPause = std::min<int64_t>(timeoutUs(modbus_get_byte_timeout, ctx), 20000);
    return std::max(frameGap, adapterPause);
}

// A request that timed out on a serial line with nothing received: its
// reply may still come.
void rememberLateRequest(modbus_t *ctx, ContextState &state)
{
    const uint8_t slave = state.request[0];
    const uint8_t function = state.request[1];
    if (slave == MODBUS_BROADCAST_ADDRESS || !state.line)
        return; // nothing answers a broadcast
    // An archive reply may come in its short "not ready" form, which only
    // the exchange of that very request can tell from a complete one.
    const bool holdsLine = ModbusFrame::archiveBodyLength(state.request, state.requestLength) > 0;
    const int64_t timedOutAt = nowUs();
    const int64_t timeout = timeoutUs(modbus_get_response_timeout, ctx);
    const QMutexLocker locker(&state.line->mutex);
    auto &late = state.line->late;
    late.erase(std::remove_if(late.begin(), late.end(),
                              [&](const auto &r) { return r.slave == slave && r.function == function; }),
               late.end());
    late.push_back({slave, function, holdsLine, timedOutAt, timeout});
}

// Until when the line must stay silent before this request goes, because a
// late reply could pass for its answer: one of the same slave and function
// (or one only its own request could frame), whichever connection of the
// line sent it. Those late requests are forgotten: the wait covers them. 0
// when the request may go at once; a reply of any other late request is
// told apart and dropped on receipt.
int64_t takeLateWindow(modbus_t *ctx, ContextState &state, const uint8_t *request)
{
    if (!state.line)
        return 0;
    const int64_t now = nowUs();
    const int64_t ownTimeout = timeoutUs(modbus_get_response_timeout, ctx);
    int64_t until = 0;
    const QMutexLocker locker(&state.line->mutex);
    auto &late = state.line->late;
    late.erase(std::remove_if(late.begin(), late.end(),
                              [&](const auto &r) {
                                  const int64_t lateUntil = r.until(ownTimeout);
                                  if (lateUntil <= now)
                                      return true;
                                  if (!r.holdsLine && (r.slave != request[0] || r.function != request[1]))
                                      return false;
                                  until = std::max(until, lateUntil);
                                  return true;
                              }),
               late.end());
    return until;
}

// A complete RTU frame that is not the answer to the request in flight but
// the (late) reply to a request that timed out: it answers nothing now.
// The late request is forgotten: its reply came.
bool takeLateReply(ContextState &state, const uint8_t *frame, int length)
{
    const uint8_t function = frame[1] & 0x7F;
    if (!state.line || (frame[0] == state.request[0] && function == state.request[1]))
        return false;
    const QMutexLocker locker(&state.line->mutex);
    auto &late = state.line->late;
    const auto it = std::find_if(late.begin(), late.end(),
                                 [&](const auto &r) { return r.slave == frame[0] && r.function == function; });
    if (it == late.end() || !ModbusFrame::hasValidCrc(frame, length))
        return false;
    late.erase(it);
    return true;
}

// Bytes came on the line that may have a rest: the next request lets them
// come first, until no byte has come for the gap after quietUntilUs.
void noteUnsettled(ContextState &state, int64_t quietUntilUs)
{
    if (!state.line)
        return;
    const QMutexLocker locker(&state.line->mutex);
    state.line->settling = true;
    state.line->quietUntilUs = std::max(state.line->quietUntilUs, quietUntilUs);
}

// The time until which the line must be silent before the next request,
// 0 when there is none; the line no longer needs settling afterwards.
int64_t takeUnsettled(ContextState &state)
{
    if (!state.line)
        return 0;
    const QMutexLocker locker(&state.line->mutex);
    const int64_t until = state.line->settling ? state.line->quietUntilUs : 0;
    state.line->settling = false;
    state.line->quietUntilUs = 0;
    return until;
}

void logLateReply(const ContextState &state, const uint8_t *frame)
{
    ErrnoKeeper keep;
    if (state.tcp) {
        SLOG_INFO << "late reply dropped: transaction" << ((frame[0] << 8) | frame[1]) << "awaiting"
                  << state.transactionId;
    } else {
        SLOG_INFO << "late reply dropped: slave" << int(frame[0]) << "function" << int(frame[1]) << "awaiting slave"
                  << int(state.request[0]);
    }
}

// Before a request on a serial line whose reply could be taken from what
// comes late: a reply to an earlier request, or the rest of a broken one.
// Waits until no byte has come for the inter-frame gap and, while nothing
// has come at all, until quietUntilUs; what comes meanwhile answers no
// request and is dropped. A line that never falls silent is given up on
// after one more response time-out.
void settleLine(modbus_t *ctx, ContextState &state, int fd, int64_t quietUntilUs)
{
    ErrnoKeeper keep;
    const int64_t gap = quietGapUs(ctx, state);
    const int64_t giveUpAt = std::max(quietUntilUs, nowUs()) + timeoutUs(modbus_get_response_timeout, ctx);
    int64_t quietUntil = quietUntilUs;
    for (;;) {
        bool gone = false;
        if (drainLine(fd, state, gone) > 0)
            quietUntil = nowUs() + gap;
        if (gone)
            return; // the request will find out
        const int64_t until = std::min(quietUntil, giveUpAt);
        const int64_t remaining = until - nowUs();
        if (remaining <= 0)
            break;
        pollfd pfd{fd, POLLIN, 0};
        const timespec wait{time_t(remaining / 1000000), long(remaining % 1000000) * 1000};
        if (ppoll(&pfd, 1, &wait, nullptr) < 0 && errno != EINTR)
            return;
    }
    tcflush(fd, TCIFLUSH);
}

// Writes the whole frame on the socket within the response time-out; the
// bytes written, or -1 and errno.
int sendTcpFrame(modbus_t *ctx, const uint8_t *frame, int length)
{
    const int fd = modbus_get_socket(ctx);
    if (fd < 0) {
        errno = EBADF;
        return -1;
    }
    const int64_t deadline = nowUs() + timeoutUs(modbus_get_response_timeout, ctx);
    int sent = 0;
    while (sent < length) {
        const ssize_t n = send(fd, frame + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int64_t remaining = deadline - nowUs();
            if (remaining <= 0) {
                errno = ETIMEDOUT;
                return -1;
            }
            pollfd pfd{fd, POLLOUT, 0};
            const timespec wait{time_t(remaining / 1000000), long(remaining % 1000000) * 1000};
            if (ppoll(&pfd, 1, &wait, nullptr) < 0 && errno != EINTR)
                return -1;
            continue;
        }
        return -1;
    }
    return sent;
}

int sendRequest(modbus_t *ctx, ContextState &state, const uint8_t *request, int length)
{
    state.resetExchange();
    if (state.sent)
        state.resetDropped(); // a new exchange without a clearing of the buffers
    if (!request || length < 2 || length > MODBUS_MAX_PDU_LENGTH + 1) {
        errno = EINVAL;
        return -1;
    }
    std::memcpy(state.request, request, size_t(length));
    if (!state.tcp) {
        const int64_t lateUntil = takeLateWindow(ctx, state, request);
        const int64_t quietUntil = std::max(takeUnsettled(state), lateUntil);
        if (const int fd = modbus_get_socket(ctx); fd >= 0 && quietUntil > 0)
            settleLine(ctx, state, fd, quietUntil);
    }

    // The frame as it goes on the wire.
    uint8_t *frame = state.tx.data;
    int frameLength = 0;
    if (state.tcp) {
        // libmodbus sends every raw request with transaction id 0, so a late
        // reply could pass for the answer to the next one: each request gets
        // a number of its own, and the frame is sent here.
        state.transactionId = ++state.lastTransactionId;
        frame[0] = highByte(state.transactionId);
        frame[1] = lowByte(state.transactionId);
        frame[2] = 0;
        frame[3] = 0;
        frame[4] = highByte(length);
        frame[5] = lowByte(length);
        std::memcpy(frame + TcpHeader, request, size_t(length));
        frameLength = TcpHeader + length;
    } else {
        std::memcpy(frame, request, size_t(length));
        const uint16_t crc = ModbusFrame::crc16(request, length);
        frame[length] = lowByte(crc);
        frame[length + 1] = highByte(crc);
        frameLength = length + ModbusFrame::CrcLength;
    }

    // Timed from before the write: the peer, woken by it, may answer before
    // this thread runs again, and a response time must not come out shorter
    // than the device took.
    const int64_t sendingAtUs = nowUs();
    const int rc = state.tcp ? sendTcpFrame(ctx, frame, frameLength) : modbus_send_raw_request(ctx, request, length);
    state.sent = true;
    if (rc < 1)
        return rc;
    state.sentAtUs = sendingAtUs;
    state.requestLength = length;
    state.tx.length = frameLength;
    if (rc != frameLength) {
        ErrnoKeeper keep;
        SLOG_WARN << "sent" << rc << "bytes, expected" << frameLength;
    }
    if (state.txHandler) {
        ErrnoKeeper keep;
        state.txHandler(ctx, state.tx.data, frameLength);
    }
    return rc;
}

// 0 when the complete frame answers the stored request, else the errno.
int replyError(const ContextState &state, const uint8_t *frame, int length)
{
    const uint8_t *body = frame + (state.tcp ? TcpHeader : 0);
    if (state.tcp) {
        if (frame[2] != 0 || frame[3] != 0)
            return EMBBADDATA;
        const int bodyLength = length - TcpHeader;
        const int full = ModbusFrame::replyBodyLength(state.request, state.requestLength, body, bodyLength);
        const bool notReady = bodyLength == ModbusFrame::NotReadyBodyLength
            && ModbusFrame::archiveBodyLength(state.request, state.requestLength) > 0;
        if (full != bodyLength && !notReady)
            return EMBBADDATA;
    } else if (!ModbusFrame::hasValidCrc(frame, length)) {
        return EMBBADCRC;
    }
    // The unit id of a TCP reply as the slave address of an RTU one.
    const uint8_t slave = state.request[0];
    if (slave != MODBUS_BROADCAST_ADDRESS && body[0] != slave)
        return EMBBADSLAVE;
    const uint8_t function = state.request[1];
    if (body[1] == function || body[1] == (function | 0x80))
        return 0;
    return (body[1] & 0x80) ? EMBBADEXC : EMBBADDATA;
}

// Bytes the reply to the stored request needs once `available` are known.
int neededLength(const ContextState &state, const uint8_t *frame, int available)
{
    if (state.tcp)
        return ModbusFrame::tcpReplyLength(frame, available);
    return ModbusFrame::rtuReplyLength(state.request, state.requestLength, frame, available);
}

// An RTU archive reply of five bytes with a valid CRC is the instrument's
// "not ready yet", unless more bytes follow at once.
bool isNotReadyRtuReply(const ContextState &state, const uint8_t *frame, int received)
{
    return !state.tcp && received == ModbusFrame::NotReadyBodyLength + ModbusFrame::CrcLength
        && ModbusFrame::archiveBodyLength(state.request, state.requestLength) > 0 && frame[1] == state.request[1]
        && ModbusFrame::hasValidCrc(frame, received);
}

// How long a five-byte archive reply waits for more bytes before it counts as
// "not ready yet": longer than a serial adapter's latency, short against
// the ten attempts of a block request.
constexpr int64_t NotReadyQuietUs = 50000;

// Receives the reply to the stored request into frame (MODBUS_MAX_ADU_LENGTH
// bytes): its length, or -1 and errno. A reply to an earlier request (on TCP
// one with another transaction id, on RTU the late reply of a request that
// timed out, told by slave and function) is dropped and the wait goes on
// within the response time-out. After a failure on RTU the next request that
// a late reply could answer lets the line fall silent first (settleLine).
int receiveReply(modbus_t *ctx, ContextState &state, uint8_t *frame)
{
    state.rx.length = 0;
    state.firstByteUs = 0;
    state.lastByteUs = 0;
    if (state.requestLength == 0) {
        errno = EINVAL;
        return -1;
    }
    const int fd = modbus_get_socket(ctx);
    if (fd < 0) {
        errno = EBADF;
        return -1;
    }

    const int64_t byteTimeout = timeoutUs(modbus_get_byte_timeout, ctx);
    const int64_t responseDeadline = state.sentAtUs + timeoutUs(modbus_get_response_timeout, ctx);
    int64_t deadline = responseDeadline;
    int received = 0;
    int error = 0;
    bool dataExpected = false; // right after a chunk more bytes are usually waiting

    for (;;) {
        const int needed = neededLength(state, frame, received);
        if (needed == ModbusFrame::Invalid || needed < received) {
            error = EMBBADDATA;
            break;
        }
        if (received >= needed) {
            const bool late = state.tcp
                ? frame[0] != highByte(state.transactionId) || frame[1] != lowByte(state.transactionId)
                : takeLateReply(state, frame, needed);
            if (late) {
                logLateReply(state, frame);
                keepDropped(state, frame, needed, Dropped::Frame);
                received -= needed;
                std::memmove(frame, frame + needed, size_t(received));
                state.firstByteUs = received > 0 ? state.lastByteUs : 0;
                deadline = responseDeadline;
                dataExpected = received > 0;
                continue;
            }
            break;
        }

        if (!dataExpected) {
            // Once the time is up the line is still looked at: on a loaded
            // machine the thread may get here only then, with the reply
            // that came in time waiting.
            const int64_t remaining = std::max<int64_t>(0, deadline - nowUs());
            pollfd pfd{fd, POLLIN, 0};
            const timespec wait{time_t(remaining / 1000000), long(remaining % 1000000) * 1000};
            const int rc = ppoll(&pfd, 1, &wait, nullptr);
            if (rc == 0) {
                error = ETIMEDOUT;
                break;
            }
            if (rc < 0) {
                if (errno == EINTR)
                    continue;
                error = errno;
                break;
            }
            if (pfd.revents & POLLNVAL) {
                error = EBADF;
                break;
            }
        }
        // No further than the frame: what follows is found on the line by
        // the next exchange, whole, however many frames it holds.
        const ssize_t n = read(fd, frame + received, size_t(needed - received));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                dataExpected = false;
                continue;
            }
            error = errno;
            break;
        }
        if (n == 0 && dataExpected && !state.tcp) {
            dataExpected = false; // a raw tty reads 0 when nothing is waiting
            continue;
        }
        if (n == 0) {
            error = state.tcp ? ECONNRESET : EIO; // peer closed, or the line hung up
            break;
        }
        const int64_t now = nowUs();
        if (received == 0)
            state.firstByteUs = now - state.sentAtUs;
        state.lastByteUs = now - state.sentAtUs;
        received += int(n);
        if (byteTimeout > 0)
            deadline = now + byteTimeout;
        if (isNotReadyRtuReply(state, frame, received))
            deadline = std::min(deadline, now + NotReadyQuietUs);
        dataExpected = true;
    }

    if (error == ETIMEDOUT && isNotReadyRtuReply(state, frame, received))
        error = 0;
    if (error == 0)
        error = replyError(state, frame, received);
    if (error != 0 && !state.tcp) {
        if (received == 0) {
            // The reply may still come: only a request it could answer waits for it.
            rememberLateRequest(ctx, state);
        } else {
            // Bytes came: the rest of them may follow, within the gap.
            noteUnsettled(state, state.sentAtUs + state.lastByteUs + quietGapUs(ctx, state));
        }
    }

    std::memcpy(state.rx.data, frame, size_t(received));
    state.rx.length = received;
    if (received > 0 && state.rxHandler) {
        ErrnoKeeper keep;
        state.rxHandler(ctx, state.rx.data, received);
    }

    if (error != 0) {
        errno = error;
        return -1;
    }
    return received;
}

struct Reply
{
    uint8_t frame[MODBUS_MAX_ADU_LENGTH];
    const uint8_t *body = nullptr; // slave and PDU
};

// One request and its reply; a Modbus exception becomes its errno.
int transact(modbus_t *ctx, const uint8_t *request, int length, Reply &reply)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    if (sendRequest(ctx, *state, request, length) < 1)
        return -1;
    if (receiveReply(ctx, *state, reply.frame) < 0)
        return -1;
    reply.body = reply.frame + (state->tcp ? TcpHeader : 0);
    if (reply.body[1] & 0x80) {
        const int code = reply.body[2];
        errno = (code > 0 && code < MODBUS_EXCEPTION_MAX) ? MODBUS_ENOBASE + code : EMBBADEXC;
        return -1;
    }
    return 0;
}

// The context's slave, or -1 (EINVAL) when none is selected.
int slaveOf(modbus_t *ctx)
{
    const int slave = ctx ? modbus_get_slave(ctx) : -1;
    if (slave < 0 || slave > 255) {
        errno = EINVAL;
        return -1;
    }
    return slave;
}

bool isAddress(int addr)
{
    return addr >= 0 && addr <= 0xFFFF;
}

// Sends a read of nb items (at most maxCount) and checks that the reply
// carries byteCount data bytes; the data start at reply.body + 3.
int readItems(modbus_t *ctx, int function, int addr, int nb, int maxCount, int byteCount, const void *dest,
              Reply &reply)
{
    if (nb > maxCount) {
        errno = EMBMDATA;
        return -1;
    }
    if (!dest || nb < 1 || !isAddress(addr)) {
        errno = EINVAL;
        return -1;
    }
    const int slave = slaveOf(ctx);
    if (slave < 0)
        return -1;
    const uint8_t request[] = {uint8_t(slave), uint8_t(function), highByte(addr), lowByte(addr),
                               highByte(nb), lowByte(nb)};
    if (transact(ctx, request, int(sizeof request), reply) < 0)
        return -1;
    if (reply.body[2] != byteCount) {
        errno = EMBBADDATA;
        return -1;
    }
    return 0;
}

int readBits(modbus_t *ctx, int function, int addr, int nb, uint8_t *dest)
{
    Reply reply;
    if (readItems(ctx, function, addr, nb, MODBUS_MAX_READ_BITS, (nb + 7) / 8, dest, reply) < 0)
        return -1;
    const uint8_t *bits = reply.body + 3;
    for (int i = 0; i < nb; ++i)
        dest[i] = uint8_t((bits[i / 8] >> (i % 8)) & 1);
    return nb;
}

int readRegisters(modbus_t *ctx, int function, int addr, int nb, uint16_t *dest)
{
    Reply reply;
    if (readItems(ctx, function, addr, nb, MODBUS_MAX_READ_REGISTERS, 2 * nb, dest, reply) < 0)
        return -1;
    const uint8_t *words = reply.body + 3;
    for (int i = 0; i < nb; ++i)
        dest[i] = uint16_t((words[2 * i] << 8) | words[2 * i + 1]);
    return nb;
}

// Functions 5 and 6 echo the request; 15 and 16 echo address and count.
int writeEchoed(modbus_t *ctx, const uint8_t *request, int length, int result)
{
    Reply reply;
    if (transact(ctx, request, length, reply) < 0)
        return -1;
    if (std::memcmp(reply.body + 2, request + 2, 4) != 0) {
        errno = EMBBADDATA;
        return -1;
    }
    return result;
}

int writeSingle(modbus_t *ctx, int function, int addr, int value)
{
    if (!isAddress(addr)) {
        errno = EINVAL;
        return -1;
    }
    const int slave = slaveOf(ctx);
    if (slave < 0)
        return -1;
    const uint8_t request[] = {uint8_t(slave), uint8_t(function), highByte(addr), lowByte(addr),
                               highByte(value), lowByte(value)};
    return writeEchoed(ctx, request, int(sizeof request), 1);
}

} // namespace

modbus_t *ftmodbus_new_rtu(const char *device, int baud, char parity, int data_bit, int stop_bit)
{
#ifdef __linux__
    if (device && device[0] != '\0' && device[0] != '/') {
        const std::string path = std::string("/dev/") + device;
        return registered(modbus_new_rtu(path.c_str(), baud, parity, data_bit, stop_bit), false, baud, path);
    }
#endif
    return registered(modbus_new_rtu(device, baud, parity, data_bit, stop_bit), false, baud,
                      device ? std::string(device) : std::string());
}

modbus_t *ftmodbus_new_tcp(const char *host, int port)
{
    const std::string service = std::to_string(port);
    return registered(modbus_new_tcp_pi(host, service.c_str()), true);
}

int ftmodbus_connect(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    const int rc = modbus_connect(ctx);
    if (rc == -1)
        return rc;
    state->resetExchange();
    state->resetDropped();
    state->sent = false;
    // What is still due on the line is the line's, whoever opened it before.
    if (!state->tcp)
        state->line = ContextRegistry::instance().line(state->device);
    const int fd = modbus_get_socket(ctx);
    ErrnoKeeper keep;
    if (!state->tcp && ioctl(fd, TIOCEXCL) == -1) {
        SLOG_WARN << "serial line not taken for exclusive use:" << std::strerror(errno);
    }
    state->lineSettingsKnown = !state->tcp && tcgetattr(fd, &state->lineSettings) == 0;
    // The reader polls before it blocks; libmodbus opens both kinds non-blocking
    // already, this only makes sure.
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1 && !(flags & O_NONBLOCK))
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    return rc;
}

void ftmodbus_close(modbus_t *ctx)
{
    if (!ctx)
        return;
    ContextState *state = ContextRegistry::instance().find(ctx);
    const int fd = modbus_get_socket(ctx);
    if (state && !state->tcp && fd >= 0)
        ioctl(fd, TIOCNXCL);
    if (state)
        state->line.reset();
    modbus_close(ctx);
}

int ftmodbus_line_settings_kept(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    const int fd = modbus_get_socket(ctx);
    if (!state || state->tcp || fd < 0)
        return 1;
    termios now{};
    if (!state->lineSettingsKnown || tcgetattr(fd, &now) == -1)
        return 0;
    const termios &kept = state->lineSettings;
    return now.c_cflag == kept.c_cflag && now.c_iflag == kept.c_iflag && now.c_oflag == kept.c_oflag
        && now.c_lflag == kept.c_lflag && cfgetispeed(&now) == cfgetispeed(&kept)
        && cfgetospeed(&now) == cfgetospeed(&kept);
}

void ftmodbus_free(modbus_t *ctx)
{
    if (!ctx)
        return;
    if (modbus_get_socket(ctx) >= 0)
        ftmodbus_close(ctx);
    ContextRegistry::instance().remove(ctx);
    modbus_free(ctx);
}

int ftmodbus_read_bits(modbus_t *ctx, int addr, int nb, uint8_t *dest)
{
    return readBits(ctx, MODBUS_FC_READ_COILS, addr, nb, dest);
}

int ftmodbus_read_input_bits(modbus_t *ctx, int addr, int nb, uint8_t *dest)
{
    return readBits(ctx, MODBUS_FC_READ_DISCRETE_INPUTS, addr, nb, dest);
}

int ftmodbus_read_registers(modbus_t *ctx, int addr, int nb, uint16_t *dest)
{
    return readRegisters(ctx, MODBUS_FC_READ_HOLDING_REGISTERS, addr, nb, dest);
}

int ftmodbus_read_input_registers(modbus_t *ctx, int addr, int nb, uint16_t *dest)
{
    return readRegisters(ctx, MODBUS_FC_READ_INPUT_REGISTERS, addr, nb, dest);
}

int ftmodbus_write_bit(modbus_t *ctx, int addr, int status)
{
    return writeSingle(ctx, MODBUS_FC_WRITE_SINGLE_COIL, addr, status ? 0xFF00 : 0);
}

int ftmodbus_write_register(modbus_t *ctx, int addr, uint16_t value)
{
    return writeSingle(ctx, MODBUS_FC_WRITE_SINGLE_REGISTER, addr, value);
}

int ftmodbus_write_bits(modbus_t *ctx, int addr, int nb, const uint8_t *src)
{
    if (nb > MODBUS_MAX_WRITE_BITS) {
        errno = EMBMDATA;
        return -1;
    }
    if (!src || nb < 1 || !isAddress(addr)) {
        errno = EINVAL;
        return -1;
    }
    const int slave = slaveOf(ctx);
    if (slave < 0)
        return -1;
    uint8_t request[MODBUS_MAX_PDU_LENGTH + 1] = {uint8_t(slave), MODBUS_FC_WRITE_MULTIPLE_COILS, highByte(addr),
                                                  lowByte(addr), highByte(nb), lowByte(nb), uint8_t((nb + 7) / 8)};
    for (int i = 0; i < nb; ++i) {
        if (src[i])
            request[7 + i / 8] |= uint8_t(1 << (i % 8));
    }
    return writeEchoed(ctx, request, 7 + (nb + 7) / 8, nb);
}

int ftmodbus_write_registers(modbus_t *ctx, int addr, int nb, const uint16_t *src)
{
    if (nb > MODBUS_MAX_WRITE_REGISTERS) {
        errno = EMBMDATA;
        return -1;
    }
    if (!src || nb < 1 || !isAddress(addr)) {
        errno = EINVAL;
        return -1;
    }
    const int slave = slaveOf(ctx);
    if (slave < 0)
        return -1;
    uint8_t request[MODBUS_MAX_PDU_LENGTH + 1] = {uint8_t(slave), MODBUS_FC_WRITE_MULTIPLE_REGISTERS,
                                                  highByte(addr), lowByte(addr), highByte(nb), lowByte(nb),
                                                  uint8_t(2 * nb)};
    for (int i = 0; i < nb; ++i) {
        request[7 + 2 * i] = highByte(src[i]);
        request[8 + 2 * i] = lowByte(src[i]);
    }
    return writeEchoed(ctx, request, 7 + 2 * nb, nb);
}

int ftmodbus_report_slave_id(modbus_t *ctx, int max_dest, uint8_t *dest)
{
    if (!dest || max_dest <= 0) {
        errno = EINVAL;
        return -1;
    }
    const int slave = slaveOf(ctx);
    if (slave < 0)
        return -1;
    const uint8_t request[] = {uint8_t(slave), MODBUS_FC_REPORT_SLAVE_ID};
    Reply reply;
    if (transact(ctx, request, int(sizeof request), reply) < 0)
        return -1;
    const int count = reply.body[2];
    std::memcpy(dest, reply.body + 3, size_t(count < max_dest ? count : max_dest));
    return count;
}

int ftmodbus_send_raw_request(modbus_t *ctx, const uint8_t *raw_req, int raw_req_length)
{
    ContextState *state = stateOf(ctx);
    return state ? sendRequest(ctx, *state, raw_req, raw_req_length) : -1;
}

int ftmodbus_is_tcp(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    return state->tcp ? 1 : 0;
}

int ftmodbus_peer_closed(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    const int fd = modbus_get_socket(ctx);
    if (fd < 0)
        return 0;
    ErrnoKeeper keep;
    if (!state->tcp)
        return isHungUp(fd) ? 1 : 0;
    for (;;) {
        uint8_t byte = 0;
        const ssize_t n = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n > 0)
            return 0;
        if (n == 0)
            return 1; // end of file: the peer closed
        if (errno == EINTR)
            continue;
        // Nothing waiting is a live connection; any other error a dead one.
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : 1;
    }
}

int ftmodbus_link_lost(modbus_t *ctx, int error)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    const bool lost = state->tcp ? platform::isConnectionLost(error) : platform::isSerialLineGone(error);
    return lost ? 1 : 0;
}

int ftmodbus_get_dropped_msg(modbus_t *ctx, modbus_msg_t *msg)
{
    if (msg)
        msg->length = 0;
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    if (msg)
        copyMsg(state->dropped, msg);
    // Nearly always nothing: then nothing is cut.
    return state->dropped.length > 0 ? int(droppedSpansOf(*state).size()) : 0;
}

int ftmodbus_get_dropped_reply(modbus_t *ctx, int index, modbus_msg_t *msg)
{
    if (msg)
        msg->length = 0;
    ContextState *state = stateOf(ctx);
    if (!state || !msg || index < 0) {
        errno = EINVAL;
        return -1;
    }
    const auto &spans = droppedSpansOf(*state);
    if (size_t(index) >= spans.size())
        return -1;
    const DroppedSpan &span = spans[size_t(index)];
    copyBytes(state->dropped.data + span.offset, span.length, msg);
    return span.unit;
}

int ftmodbus_receive_confirmation(modbus_t *ctx, uint8_t *rsp)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    if (!rsp) {
        errno = EINVAL;
        return -1;
    }
    return receiveReply(ctx, *state, rsp);
}

int modbus_clear_txrx_bufs(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    state->resetExchange();
    state->resetDropped();
    state->sent = false;
    const int fd = modbus_get_socket(ctx);
    if (fd < 0)
        return 0;
    bool gone = false;
    // A reply came with nothing asking for it: its rest, if any, is let come
    // and dropped before the next request.
    if (drainLine(fd, *state, gone) > 0 && !state->tcp)
        noteUnsettled(*state, nowUs() + quietGapUs(ctx, *state));
    return state->tcp ? 0 : tcflush(fd, TCIOFLUSH);
}

int modbus_set_dbg_context(modbus_t *ctx, const char *label)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    state->hasLabel = label != nullptr;
    if (label)
        state->label.assign(label);
    else
        state->label.clear();
    return 0;
}

const char *modbus_get_dbg_context(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    return state && state->hasLabel ? state->label.c_str() : nullptr;
}

int modbus_set_rx_dbg_handler(modbus_t *ctx, modbus_dbg_handler_t handler)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    state->rxHandler = handler;
    return 0;
}

int modbus_set_tx_dbg_handler(modbus_t *ctx, modbus_dbg_handler_t handler)
{
    ContextState *state = stateOf(ctx);
    if (!state)
        return -1;
    state->txHandler = handler;
    return 0;
}

int modbus_get_rx_msg(modbus_t *ctx, modbus_msg_t *msg)
{
    ContextState *state = stateOf(ctx);
    if (!state || !msg) {
        errno = EINVAL;
        return -1;
    }
    copyMsg(state->rx, msg);
    return msg->length;
}

int modbus_get_tx_msg(modbus_t *ctx, modbus_msg_t *msg)
{
    ContextState *state = stateOf(ctx);
    if (!state || !msg) {
        errno = EINVAL;
        return -1;
    }
    copyMsg(state->tx, msg);
    return msg->length;
}

int modbus_get_response_time1(modbus_t *ctx, modbus_time_t *time)
{
    ContextState *state = stateOf(ctx);
    if (!state || !time) {
        errno = EINVAL;
        return -1;
    }
    *time = toTime(state->firstByteUs);
    return 0;
}

int modbus_get_response_time2(modbus_t *ctx, modbus_time_t *time)
{
    ContextState *state = stateOf(ctx);
    if (!state || !time) {
        errno = EINVAL;
        return -1;
    }
    *time = toTime(state->lastByteUs);
    return 0;
}

int64_t ftmodbus_get_reply_end_us(modbus_t *ctx)
{
    ContextState *state = stateOf(ctx);
    if (!state) {
        errno = EINVAL;
        return -1;
    }
    return state->lastByteUs > 0 ? state->sentAtUs + state->lastByteUs : 0;
}
