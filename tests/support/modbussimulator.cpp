/*
 * Simulates a Modbus instrument for the tests on a pseudo-terminal (RTU) or a loopback TCP port,
 * served by a thread of its own. That thread polls the line and frames the incoming bytes into
 * requests. respond() then records each request, builds its reply through answer() and execute()
 * against the register banks, the ring and the archive, and writes the reply after any filter,
 * hold or delay. The test thread sets data and behaviour and reads the records through the public
 * methods, and both sides share Private under one mutex. Start once with startRtu() or startTcp();
 * stop(), which the destructor also calls, ends the thread before it closes the descriptors the
 * thread polls.
 */
#include "support/modbussimulator.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Holds one entry per 16-bit address, so every address a request carries fits. The public setters
// wrap larger addresses modulo this size.
constexpr int BankSize = 65536;
constexpr int RingSize = 65536;
constexpr int StructureSize = 56;
// The 251 data bytes, plus slave, function, byte count and two CRC bytes, make 256 bytes, the
// longest RTU frame.
constexpr int MaxCount = 251; // data bytes that fit an RTU reply
// While an RTU buffer holds an incomplete frame, run() polls with this timeout. If nothing more
// comes within it, the bytes are recorded as one garbled request.
constexpr int StaleFragmentMs = 100;
// The MBAP header is the transaction id, protocol id and length, two bytes each. The unit id
// follows it and is counted in the length.
constexpr int TcpHeader = 6;
// The third byte of an archive reply (0x41, 0x42) is no byte count; the
// product must frame those replies by its request.
constexpr char ArchiveMarker = char(0xa5);

// The monotonic clock in microseconds, the clock of the product's own times.
qint64 monotonicUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

quint8 byteAt(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

int wordAt(const QByteArray &bytes, int i)
{
    return (byteAt(bytes, i) << 8) | byteAt(bytes, i + 1);
}

void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char((value >> 8) & 0xff));
    bytes.append(char(value & 0xff));
}

bool isArchiveFunction(quint8 function)
{
    return function == 0x41 || function == 0x42;
}

// These are replies whose third byte counts the data bytes after it. isWellFormedReply() and the
// empty-reply mode both rely on this.
bool isCountedReply(quint8 function)
{
    switch (function) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 17:
    case 20:
        return true;
    default:
        return false;
    }
}

// Functions whose request carries a start address after the function code.
bool isAddressed(quint8 function)
{
    return (function >= 1 && function <= 6) || function == 15 || function == 16;
}

// Bytes an RTU request needs: its length, 0 while unknown, -1 for a function
// the instrument cannot delimit.
int rtuRequestLength(const QByteArray &buffer)
{
    // The length cannot be known before the function code, the second byte, has arrived.
    if (buffer.size() < 2)
        return 0;
    switch (byteAt(buffer, 1)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        // Slave, function, address, value or count, and CRC make 8 bytes.
        return 8;
    case 15:
    case 16:
        // Slave, function, address, count and byte count take 7 bytes, then come the data and two
        // CRC bytes. Writing 10 registers gives 9 + 20 = 29 bytes.
        return buffer.size() < 7 ? 0 : 9 + byteAt(buffer, 6);
    case 17:
    case 0x42:
        // Only slave, function and CRC.
        return 4;
    case 0x41:
        // Slave, function, four address bytes, two more bytes (the last is the size) and CRC.
        return 10;
    case 20:
        // Slave, function, byte count, that many bytes, then CRC: 5 + count.
        return buffer.size() < 3 ? 0 : 5 + byteAt(buffer, 2);
    default:
        return -1;
    }
}

// Builds the body from slave, function with its top bit set, and the code. Function 3 with code 2
// gives slave, 0x83, 0x02. This works for RTU and TCP bodies alike, since both start with the
// slave or unit.
QByteArray exceptionBody(const QByteArray &body, int code)
{
    QByteArray reply;
    reply.append(body.at(0));
    reply.append(char(byteAt(body, 1) | 0x80));
    reply.append(char(code));
    return reply;
}

// Maps a termios speed back to its baud rate. A speed outside this list gives 0, and that 0 is
// what gets recorded for a request.
int baudOf(speed_t speed)
{
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

void setNonBlocking(int fd)
{
    // The master side must not block, so that a read after a spurious poll wake returns EAGAIN
    // instead of stalling the thread.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

struct ModbusSimulator::Private
{
    struct Connection
    {
        int fd = -1;
        QByteArray buffer;
    };

    void run();
    void readConnection(Connection &connection, bool &closed);
    void frameRtu(Connection &connection);
    void frameTcp(Connection &connection);
    void recordFragment(QByteArray &buffer);
    void respond(int fd, const QByteArray &request);
    QByteArray answer(const QByteArray &request);
    QByteArray execute(const QByteArray &body);
    bool pause(int ms);
    bool waitForRelease(int release);
    void writeAll(int fd, const QByteArray &data);

    // Line (set up before the thread starts, torn down after it ended).
    bool tcp = false;
    // run() reads requests from and writes replies to this master side. The product opens the
    // slave side's terminal through the link.
    int masterFd = -1;
    int slaveFd = -1; // kept open so the line does not hang up between the product's opens
    int listenFd = -1;
    int wakePipe[2] = {-1, -1};
    QString path;
    QString terminal;
    QString linkPath; // the link to the terminal the product opens
    std::unique_ptr<QTemporaryDir> linkFolder; // for links the simulator names itself
    int linksMade = 0;
    quint16 port = 0;
    std::unique_ptr<QThread> thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> resetOnStop{false};

    // Guards every field from here down. respond() holds it only briefly, so a delayed or held
    // reply does not block the test thread's setters and waits.
    mutable QMutex mutex;
    // Woken on each new request, fragment or reply. Waiters recheck their own count, because any
    // record wakes all of them.
    mutable QWaitCondition recorded;
    QVector<quint16> holding = QVector<quint16>(BankSize);
    QVector<quint16> input = QVector<quint16>(BankSize);
    QByteArray coils = QByteArray(BankSize, 0);
    QByteArray discrete = QByteArray(BankSize, 0);
    QByteArray identification = QByteArray("\x01\xff", 2) + "SIMULATOR 1.0";
    QHash<int, QByteArray> slaveIdentifications;
    QByteArray ring;
    QByteArray archive;
    QByteArray structure = QByteArray(StructureSize, 0);

    // Requests to addresses not in this set get no reply.
    QSet<int> slaves{1};
    // A slave listed here answers only when the line speed at the request equals its entry.
    QHash<int, int> slaveSpeeds;
    bool silent = false;
    int delayMs = 0;
    QHash<int, int> addressDelays;
    QSet<int> heldAddresses;
    bool holdAll = false;
    int heldHead = 0; // bytes of a held reply that go at once
    int releases = 0; // counts releaseHeld(): a held reply waits for the next one
    mutable QWaitCondition released;
    bool corruptCrc = false;
    bool wrongSlave = false;
    bool wrongTransactionId = false;
    // When nonzero, every answered request gets this exception code instead of being carried out.
    int exception = 0;
    // shortReplies and emptyReplies each count down by one per reply they alter.
    int shortReplies = 0;
    int emptyReplies = 0;
    ReplyFilter filter;

    // The line's speed and character format ("8N1") when the request
    // came; the settings of a pseudo-terminal are those its last opener
    // gave it.
    int lineSpeed() const;
    QString lineFormat() const;

    // The i-th entries of requests, requestSpeeds, requestFormats and requestTimes belong to one
    // request, fragments included. replies and replyTimes line up with each other but not with
    // requests, because silent or filtered requests add no reply.
    QList<QByteArray> requests;
    QList<int> requestSpeeds;
    QStringList requestFormats;
    QList<qint64> requestTimes;
    QList<qint64> replyTimes;
    QList<QByteArray> replies;
    // Counts fragments plus RTU frames whose CRC did not match.
    int garbled = 0;
};

int ModbusSimulator::Private::lineSpeed() const
{
    return tcp ? 0 : ModbusSimulator::lineSpeedOf(slaveFd);
}

// Reads the output speed of the terminal. It gives 0 when the descriptor is no terminal or the
// speed is not in baudOf()'s list.
int ModbusSimulator::lineSpeedOf(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) == -1)
        return 0;
    return baudOf(cfgetospeed(&settings));
}

QString ModbusSimulator::Private::lineFormat() const
{
    termios settings{};
    if (tcp || tcgetattr(slaveFd, &settings) == -1)
        return QString();
    // The default covers CS8.
    int bits = 8;
    switch (settings.c_cflag & CSIZE) {
    case CS5: bits = 5; break;
    case CS6: bits = 6; break;
    case CS7: bits = 7; break;
    default: break;
    }
    // CS7 with PARENB and CSTOPB, for example, gives "7E2".
    const char parity = !(settings.c_cflag & PARENB) ? 'N' : (settings.c_cflag & PARODD) ? 'O' : 'E';
    return QStringLiteral("%1%2%3").arg(bits).arg(QLatin1Char(parity)).arg(settings.c_cflag & CSTOPB ? 2 : 1);
}

void ModbusSimulator::Private::run()
{
    // RTU has one fixed connection, the master side. TCP connections are added on each accept and
    // dropped when their peer closes.
    std::vector<Connection> connections;
    if (!tcp)
        connections.push_back({masterFd, {}});

    while (!stopping) {
        std::vector<pollfd> fds;
        // The wake pipe is always fds[0] and, in TCP mode, the listening socket is fds[1]. So
        // connection i sits at fds[first + i].
        fds.push_back({wakePipe[0], POLLIN, 0});
        if (tcp)
            fds.push_back({listenFd, POLLIN, 0});
        for (const Connection &connection : connections)
            fds.push_back({connection.fd, POLLIN, 0});
        // An RTU fragment that never completes is dropped after a pause.
        const bool fragment = !tcp && !connections.front().buffer.isEmpty();
        // With no fragment pending, poll waits indefinitely; stop() wakes it through the pipe.
        const int rc = poll(fds.data(), nfds_t(fds.size()), fragment ? StaleFragmentMs : -1);
        if (rc < 0 && errno != EINTR)
            break;
        // Checked right after poll, because the wake byte from stop() is what makes poll return.
        if (stopping)
            break;
        // A zero result can only come from the timeout, which is set only while a fragment is
        // pending.
        if (rc == 0 && fragment) {
            recordFragment(connections.front().buffer);
            continue;
        }
        const size_t first = tcp ? 2 : 1;
        for (size_t i = 0; i < connections.size(); ++i) {
            if (!fds[first + i].revents)
                continue;
            bool closed = false;
            readConnection(connections[i], closed);
            // A closed TCP connection is marked with -1 and erased below. The RTU master side
            // stays open.
            if (closed && tcp) {
                ::close(connections[i].fd);
                connections[i].fd = -1;
            } else if (closed) {
                QThread::msleep(5); // no reader on the other side right now
            }
        }
        // The erase waits until the loop has ended, so the indexes into fds stay valid inside it.
        connections.erase(std::remove_if(connections.begin(), connections.end(),
                                         [](const Connection &c) { return c.fd < 0; }),
                          connections.end());
        // A new connection is accepted after the erase and joins the poll set on the next round.
        if (tcp && (fds[1].revents & POLLIN)) {
            const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0)
                connections.push_back({fd, {}});
        }
    }
    if (tcp) {
        for (const Connection &connection : connections) {
            // A zero linger makes close() reset the connection instead of ending it in order, so
            // the product sees a reset.
            if (resetOnStop) {
                const linger reset{1, 0};
                setsockopt(connection.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            }
            ::close(connection.fd);
        }
    }
}

void ModbusSimulator::Private::readConnection(Connection &connection, bool &closed)
{
    char chunk[512];
    // Reads at most 512 bytes per wake. Anything beyond that stays readable and wakes the next
    // poll round.
    const ssize_t n = ::read(connection.fd, chunk, sizeof chunk);
    // EAGAIN or EINTR means nothing was read; it is not a close.
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        closed = true;
        return;
    }
    connection.buffer.append(chunk, int(n));
    if (tcp)
        frameTcp(connection);
    else
        frameRtu(connection);
}

// Takes each complete request in the buffer in turn. An incomplete tail stays for the next read or
// for the stale-fragment timeout.
void ModbusSimulator::Private::frameRtu(Connection &connection)
{
    QByteArray &buffer = connection.buffer;
    while (!buffer.isEmpty()) {
        const int length = rtuRequestLength(buffer);
        if (length < 0) {
            // The end of a request with an unknown function cannot be found, so the whole buffer
            // is recorded as one fragment and dropped.
            recordFragment(buffer);
            return;
        }
        if (length == 0 || buffer.size() < length)
            return;
        const QByteArray request = buffer.left(length);
        buffer.remove(0, length);
        respond(connection.fd, request);
    }
}

// Frames TCP requests by the length word at bytes 4-5. A length of 6 gives a 12-byte request.
void ModbusSimulator::Private::frameTcp(Connection &connection)
{
    QByteArray &buffer = connection.buffer;
    while (buffer.size() >= TcpHeader) {
        const int length = wordAt(buffer, 4);
        // A length outside 2..254 is no frame, so the buffer is recorded as a fragment and
        // dropped.
        if (length < 2 || length > 254) {
            recordFragment(buffer);
            return;
        }
        if (buffer.size() < TcpHeader + length)
            return;
        const QByteArray request = buffer.left(TcpHeader + length);
        buffer.remove(0, TcpHeader + length);
        respond(connection.fd, request);
    }
}

// Records the bytes as a request with no reply and counts them as garbled. This lets request
// counts and waitUntilQuiet() see them. It then empties the buffer.
void ModbusSimulator::Private::recordFragment(QByteArray &buffer)
{
    QMutexLocker locker(&mutex);
    requests.append(buffer);
    requestSpeeds.append(lineSpeed());
    requestFormats.append(lineFormat());
    requestTimes.append(monotonicUs());
    ++garbled;
    recorded.wakeAll();
    buffer.clear();
}

// Works in three steps. Under the lock it builds the reply, picks the delay, hold and head, and
// copies the filter. The filter then runs without the lock, since it may block while the test
// thread keeps calling setters. Last come the writes.
void ModbusSimulator::Private::respond(int fd, const QByteArray &request)
{
    QByteArray reply;
    int delay = 0;
    int heldUntil = -1; // the release this reply waits for, -1: none
    int head = 0;
    ReplyFilter replyFilter;
    {
        QMutexLocker locker(&mutex);
        reply = answer(request);
        delay = delayMs;
        // The function code sits after the MBAP header and unit id in TCP (7) and after the slave
        // in RTU (1). The check needs the function plus two address bytes.
        const int pdu = tcp ? TcpHeader + 1 : 1;
        if (request.size() >= pdu + 3 && isAddressed(byteAt(request, pdu))) {
            const int address = wordAt(request, pdu + 1);
            // A per-address delay replaces the global one. After setDelay(50) and
            // setRegisterDelay(100, 200), a request starting at 100 waits 200 ms and all others
            // wait 50 ms.
            delay = addressDelays.value(address, delay);
            if (heldAddresses.contains(address)) {
                // Stores the current release count. waitForRelease() returns once releaseHeld() or
                // resetBehaviour() raises it, so a release made before this request does not free
                // it.
                heldUntil = releases;
                head = heldHead;
            }
        }
        if (holdAll) {
            heldUntil = releases;
            head = heldHead;
        }
        replyFilter = filter;
    }
    // The filter sees only non-empty replies. If it returns an empty reply, the instrument stays
    // silent for that request.
    if (replyFilter && !reply.isEmpty())
        reply = replyFilter(request, reply);
    if (reply.isEmpty())
        return;
    // A head larger than the reply sends the whole reply at once, leaving nothing for after the
    // release.
    head = qBound(0, head, int(reply.size()));
    if (head > 0) {
        QMutexLocker locker(&mutex);
        // The head goes out before the wait, so the product sees a reply begin and then stall.
        writeAll(fd, reply.left(head));
    }
    // If the simulator stops during the wait or the delay, the rest of the reply is neither sent
    // nor recorded.
    if (heldUntil >= 0 && !waitForRelease(heldUntil))
        return;
    if (delay > 0 && !pause(delay))
        return;
    // Written and recorded under one lock: a test that has read the reply
    // and clears the records never finds it recorded afterwards.
    QMutexLocker locker(&mutex);
    writeAll(fd, reply.mid(head));
    // The recorded reply is the whole frame, head included.
    replies.append(reply);
    replyTimes.append(monotonicUs());
    recorded.wakeAll();
}

// Under the mutex: records the request and builds the reply frame, empty when
// the instrument stays silent.
QByteArray ModbusSimulator::Private::answer(const QByteArray &request)
{
    // Every frame is recorded first, even one that gets no reply, with the line speed and format
    // at that moment.
    requests.append(request);
    requestSpeeds.append(lineSpeed());
    requestFormats.append(lineFormat());
    requestTimes.append(monotonicUs());
    recorded.wakeAll();
    // TCP has no CRC. An RTU frame must hold at least slave, function and CRC, and its CRC must
    // match; otherwise it is counted as garbled and left unanswered.
    const bool crcOk = tcp || (request.size() >= 4 && withCrc(request.left(request.size() - 2)) == request);
    if (!crcOk)
        ++garbled;
    if (silent || !crcOk)
        return {};

    const QByteArray body = tcp ? request.mid(TcpHeader) : request.left(request.size() - 2);
    const int slave = byteAt(body, 0);
    // Slave 0 on RTU is a broadcast. It is carried out, so writes take effect, but it gets no
    // reply.
    const bool broadcast = !tcp && slave == 0;
    if (!broadcast && !slaves.contains(slave))
        return {};
    const int heardSpeed = tcp || broadcast ? 0 : slaveSpeeds.value(slave, 0);
    // requestSpeeds.constLast() is this request's speed, appended above. A mismatch keeps the
    // slave silent, as a slave set to another speed hears nothing.
    if (heardSpeed != 0 && heardSpeed != requestSpeeds.constLast())
        return {};
    QByteArray replyBody = exception ? exceptionBody(body, exception) : execute(body);
    if (broadcast)
        return {};

    const quint8 function = byteAt(body, 1);
    // Only a normal reply to a counted or archive function is emptied. It becomes slave and
    // function plus a zero count, or plus the marker for archives, which isWellFormedReply()
    // accepts as "not ready yet".
    if (emptyReplies > 0 && (isCountedReply(function) || isArchiveFunction(function))
        && byteAt(replyBody, 1) == function) {
        replyBody = body.left(2) + QByteArray(1, isArchiveFunction(function) ? ArchiveMarker : char(0));
        --emptyReplies;
    }
    // Slave 1 becomes 2, and 247 or above becomes 1.
    if (wrongSlave)
        replyBody[0] = char(slave >= 247 ? 1 : slave + 1);

    QByteArray reply;
    if (tcp) {
        // Copies the transaction id, then adds protocol 0 and the body length. wrongTransactionId
        // adds one to the id, wrapping 0xffff to 0.
        int transactionId = wordAt(request, 0);
        if (wrongTransactionId)
            transactionId = (transactionId + 1) & 0xffff;
        appendWord(reply, transactionId);
        appendWord(reply, 0);
        appendWord(reply, replyBody.size());
        reply += replyBody;
    } else {
        reply = withCrc(replyBody);
        // XOR with a nonzero value always changes the last CRC byte.
        if (corruptCrc)
            reply[reply.size() - 1] = char(byteAt(reply, reply.size() - 1) ^ 0x5a);
    }
    if (shortReplies > 0) {
        // An 8-byte reply keeps 4 bytes; a 1-byte reply keeps its single byte.
        reply.truncate(qMax(1, reply.size() / 2));
        --shortReplies;
    }
    return reply;
}

// Under the mutex: carries out one request body, returns the reply body.
QByteArray ModbusSimulator::Private::execute(const QByteArray &body)
{
    // Every reply starts with slave and function. A body too short for its function gets exception
    // 3, a range past the bank gets 2, and an unknown function gets 1.
    const int slave = byteAt(body, 0);
    const quint8 function = byteAt(body, 1);
    QByteArray reply = body.left(2);
    switch (function) {
    case 1:
    case 2: {
        if (body.size() < 6)
            return exceptionBody(body, 3);
        const int address = wordAt(body, 2);
        const int count = wordAt(body, 4);
        if (count < 1 || count > 2000)
            return exceptionBody(body, 3);
        if (address + count > BankSize)
            return exceptionBody(body, 2);
        const QByteArray &bank = function == 1 ? coils : discrete;
        // Bits are packed least significant first: coil address+i goes to bit i%8 of byte i/8, so
        // 10 coils take 2 bytes.
        QByteArray bits((count + 7) / 8, 0);
        for (int i = 0; i < count; ++i) {
            if (bank.at(address + i))
                bits[i / 8] = char(byteAt(bits, i / 8) | (1 << (i % 8)));
        }
        reply.append(char(bits.size()));
        return reply + bits;
    }
    case 3:
    case 4: {
        if (body.size() < 6)
            return exceptionBody(body, 3);
        const int address = wordAt(body, 2);
        const int count = wordAt(body, 4);
        // 125 registers make 250 bytes, which fits MaxCount.
        if (count < 1 || count > 125)
            return exceptionBody(body, 3);
        if (address + count > BankSize)
            return exceptionBody(body, 2);
        const QVector<quint16> &bank = function == 3 ? holding : input;
        reply.append(char(2 * count));
        for (int i = 0; i < count; ++i)
            appendWord(reply, bank.at(address + i));
        return reply;
    }
    case 5: {
        if (body.size() < 6)
            return exceptionBody(body, 3);
        const int value = wordAt(body, 4);
        // Only 0xff00 (on) and 0 (off) are accepted.
        if (value != 0xff00 && value != 0)
            return exceptionBody(body, 3);
        // The address is a 16-bit word, so it always lies inside the bank.
        coils[wordAt(body, 2)] = char(value ? 1 : 0);
        return body.left(6);
    }
    case 6:
        if (body.size() < 6)
            return exceptionBody(body, 3);
        holding[wordAt(body, 2)] = quint16(wordAt(body, 4));
        return body.left(6);
    case 15:
    case 16: {
        if (body.size() < 7)
            return exceptionBody(body, 3);
        const int address = wordAt(body, 2);
        const int count = wordAt(body, 4);
        const int bytes = byteAt(body, 6);
        const bool isCoils = function == 15;
        // 1968 coils and 123 registers each take 246 bytes. The byte count must match exactly: 10
        // coils need 2 bytes, 3 registers need 6.
        const int maxCount = isCoils ? 1968 : 123;
        const int neededBytes = isCoils ? (count + 7) / 8 : 2 * count;
        if (count < 1 || count > maxCount || bytes != neededBytes || body.size() < 7 + bytes)
            return exceptionBody(body, 3);
        if (address + count > BankSize)
            return exceptionBody(body, 2);
        for (int i = 0; i < count; ++i) {
            if (isCoils)
                coils[address + i] = char((byteAt(body, 7 + i / 8) >> (i % 8)) & 1);
            else
                holding[address + i] = quint16(wordAt(body, 7 + 2 * i));
        }
        // A write is answered with an echo of slave, function, address and count.
        return body.left(6);
    }
    case 17: {
        // Uses the slave's own identification if one is set, else the shared one, cut so the reply
        // fits.
        const QByteArray id = slaveIdentifications.value(slave, identification).left(MaxCount);
        reply.append(char(id.size()));
        return reply + id;
    }
    case 20: {
        if (body.size() < 10)
            return exceptionBody(body, 3);
        // Byte 3 is the reference type and must be 6; bytes 4-5 are not read.
        if (byteAt(body, 3) != 6)
            return exceptionBody(body, 2);
        const int record = wordAt(body, 6);
        const int length = wordAt(body, 8);
        // The limit allows at most 124 words, since 2 + 2*124 = 250.
        if (length < 1 || 2 + 2 * length > MaxCount)
            return exceptionBody(body, 3);
        reply.append(char(2 + 2 * length));
        reply.append(char(1 + 2 * length));
        reply.append(char(6));
        for (int i = 0; i < 2 * length; ++i)
            reply.append(ring.at((2 * record + i) % RingSize));
        return reply;
    }
    case 0x41: {
        if (body.size() < 8)
            return exceptionBody(body, 3);
        // The address is a big-endian 32-bit value in bytes 2-5. Byte 6 is not read, and byte 7 is
        // the size.
        const quint32 address = (quint32(byteAt(body, 2)) << 24) | (quint32(byteAt(body, 3)) << 16)
                                | (quint32(byteAt(body, 4)) << 8) | byteAt(body, 5);
        const int size = byteAt(body, 7);
        if (size > MaxCount)
            return exceptionBody(body, 3);
        reply.append(ArchiveMarker);
        // Bytes past the end of the bank read as zeros.
        const qint64 stored = qBound(qint64(0), qint64(archive.size()) - qint64(address), qint64(size));
        if (stored > 0)
            reply.append(archive.constData() + address, stored);
        reply.append(size - stored, char(0));
        return reply;
    }
    case 0x42:
        reply.append(ArchiveMarker);
        // The structure is sent whole; by default it is 56 zero bytes.
        return reply + structure;
    default:
        return exceptionBody(body, 1);
    }
}

// Waits ms unless the simulator stops meanwhile.
bool ModbusSimulator::Private::pause(int ms)
{
    pollfd wake{wakePipe[0], POLLIN, 0};
    // The wake byte written by stop() is never read, so once the simulator is stopping every later
    // pause returns at once.
    poll(&wake, 1, ms);
    return !stopping;
}

// Waits until the test released the replies held at the given count of
// releases, unless the simulator stops meanwhile.
bool ModbusSimulator::Private::waitForRelease(int release)
{
    QMutexLocker locker(&mutex);
    // Loops because a wake can come from stop() or be spurious; only a change of releases ends the
    // wait without stopping.
    while (releases == release && !stopping)
        released.wait(&mutex);
    return !stopping;
}

void ModbusSimulator::Private::writeAll(int fd, const QByteArray &data)
{
    // Keeps writing partial chunks for up to 1 s and waits up to 10 ms for room on EAGAIN. Any
    // other error, or the deadline, ends the attempt with the rest unsent. MSG_NOSIGNAL turns a
    // closed peer into an error instead of SIGPIPE.
    int written = 0;
    QDeadlineTimer deadline(1000);
    while (written < data.size() && !deadline.hasExpired()) {
        const ssize_t n = tcp ? ::send(fd, data.constData() + written, size_t(data.size() - written), MSG_NOSIGNAL)
                              : ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n > 0) {
            written += int(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd out{fd, POLLOUT, 0};
            poll(&out, 1, 10);
        } else {
            return;
        }
    }
}

ModbusSimulator::ModbusSimulator() : d(std::make_unique<Private>())
{
    // Fills the ring with a pattern that depends on both bytes of the offset: offset 0x0102 holds
    // 0x03.
    d->ring.resize(RingSize);
    for (int i = 0; i < RingSize; ++i)
        d->ring[i] = char((i ^ (i >> 8)) & 0xff);
}

ModbusSimulator::~ModbusSimulator()
{
    stop();
}

bool ModbusSimulator::startRtu(const QString &linkPath)
{
    // A second start while the simulator is running is refused.
    if (d->thread)
        return false;
    if (openpty(&d->masterFd, &d->slaveFd, nullptr, nullptr, nullptr) != 0)
        return false;
    // Raw mode on both ends means no echo, line editing or translation of the bytes.
    for (int fd : {d->masterFd, d->slaveFd}) {
        termios tios{};
        tcgetattr(fd, &tios);
        cfmakeraw(&tios);
        tcsetattr(fd, TCSANOW, &tios);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    setNonBlocking(d->masterFd);
    // ttyname() gives the slave side's device path, which the link points to.
    const char *name = ttyname(d->slaveFd);
    if (!name) {
        // stop() closes whatever was opened so far; no thread exists yet.
        stop();
        return false;
    }
    d->terminal = QString::fromLocal8Bit(name);
    QString path = linkPath;
    if (path.isEmpty()) {
        if (!d->linkFolder)
            d->linkFolder = std::make_unique<QTemporaryDir>();
        if (!d->linkFolder->isValid()) {
            stop();
            return false;
        }
        // A new name at each start: the product never reaches a later line under an old one.
        path = d->linkFolder->filePath(QStringLiteral("tty%1").arg(++d->linksMade));
    }
    const QByteArray link = path.toLocal8Bit();
    ::unlink(link.constData());
    if (::symlink(name, link.constData()) != 0) {
        stop();
        return false;
    }
    d->linkPath = path;
    d->path = path;
    d->tcp = false;
    if (pipe2(d->wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        stop();
        return false;
    }
    // Resetting the flag lets a simulator that was stopped before start again.
    d->stopping = false;
    d->thread.reset(QThread::create([this] { d->run(); }));
    d->thread->start();
    return true;
}

bool ModbusSimulator::startTcp(quint16 port)
{
    if (d->thread)
        return false;
    d->listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (d->listenFd < 0)
        return false;
    const int on = 1;
    // SO_REUSEADDR lets the same port be bound again right after a stop.
    setsockopt(d->listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // Port 0 gets a free port from the kernel, read back through getsockname().
    if (bind(d->listenFd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(d->listenFd, 8) != 0
        || getsockname(d->listenFd, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || pipe2(d->wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        stop();
        return false;
    }
    d->port = ntohs(address.sin_port);
    d->tcp = true;
    d->stopping = false;
    d->thread.reset(QThread::create([this] { d->run(); }));
    d->thread->start();
    return true;
}

void ModbusSimulator::stopWithReset()
{
    // run() reads this flag after its loop ends; clearing it afterwards lets a later plain stop
    // close connections normally.
    d->resetOnStop = true;
    stop();
    d->resetOnStop = false;
}

void ModbusSimulator::stop()
{
    if (d->thread) {
        // Held replies are woken first and the poll second; then the thread is joined.
        d->stopping = true;
        {
            // Under the lock: a held reply that saw it still running is waiting by now.
            QMutexLocker locker(&d->mutex);
            d->released.wakeAll();
        }
        const char wake = 1;
        // Wakes run()'s poll and any running pause().
        [[maybe_unused]] const ssize_t n = ::write(d->wakePipe[1], &wake, 1);
        d->thread->wait();
        d->thread.reset();
    }
    if (!d->linkPath.isEmpty()) {
        ::unlink(d->linkPath.toLocal8Bit().constData());
        d->linkPath.clear();
    }
    // Closed only after the thread has ended, since the thread polls these descriptors. Setting
    // them to -1 stops a later stop(), such as the destructor's, from closing them twice.
    for (int *fd : {&d->masterFd, &d->slaveFd, &d->listenFd, &d->wakePipe[0], &d->wakePipe[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool ModbusSimulator::isTcp() const
{
    return d->tcp;
}

QString ModbusSimulator::portPath() const
{
    return d->path;
}

QString ModbusSimulator::terminalPath() const
{
    return d->terminal;
}

bool ModbusSimulator::setLineSpeed(int baud)
{
    // Accepts only these rates; any other rate, or TCP mode, returns false.
    static const QHash<int, speed_t> speeds{{1200, B1200},   {2400, B2400},   {4800, B4800},
                                            {9600, B9600},   {19200, B19200}, {38400, B38400},
                                            {57600, B57600}, {115200, B115200}};
    termios settings{};
    if (d->tcp || !speeds.contains(baud) || tcgetattr(d->slaveFd, &settings) == -1)
        return false;
    // Sets the slave side's speed. A product that opens the terminal later may set its own.
    cfsetispeed(&settings, speeds.value(baud));
    cfsetospeed(&settings, speeds.value(baud));
    return tcsetattr(d->slaveFd, TCSANOW, &settings) == 0;
}

bool ModbusSimulator::isTakenExclusively() const
{
    int exclusive = 0;
    return !d->tcp && d->slaveFd >= 0 && ioctl(d->slaveFd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

bool ModbusSimulator::setTakenExclusively(bool on)
{
    // The flag is the terminal's: set through the simulator's own opening
    // of it, it refuses every later open as the other program's would.
    return !d->tcp && d->slaveFd >= 0 && ioctl(d->slaveFd, on ? TIOCEXCL : TIOCNXCL) == 0;
}

quint16 ModbusSimulator::tcpPort() const
{
    return d->port;
}

void ModbusSimulator::setRegister(int address, quint16 value)
{
    setRegisters(address, {value});
}

void ModbusSimulator::setRegisters(int address, const QVector<quint16> &values)
{
    QMutexLocker locker(&d->mutex);
    // Writes wrap around the bank: address 65535 with two values writes 65535 and then 0.
    for (int i = 0; i < values.size(); ++i)
        d->holding[(address + i) % BankSize] = values.at(i);
}

quint16 ModbusSimulator::registerValue(int address) const
{
    QMutexLocker locker(&d->mutex);
    return d->holding.at(address % BankSize);
}

void ModbusSimulator::setInputRegister(int address, quint16 value)
{
    setInputRegisters(address, {value});
}

void ModbusSimulator::setInputRegisters(int address, const QVector<quint16> &values)
{
    QMutexLocker locker(&d->mutex);
    for (int i = 0; i < values.size(); ++i)
        d->input[(address + i) % BankSize] = values.at(i);
}

void ModbusSimulator::setCoil(int address, bool on)
{
    QMutexLocker locker(&d->mutex);
    d->coils[address % BankSize] = char(on ? 1 : 0);
}

bool ModbusSimulator::coil(int address) const
{
    QMutexLocker locker(&d->mutex);
    return d->coils.at(address % BankSize) != 0;
}

void ModbusSimulator::setDiscreteInput(int address, bool on)
{
    QMutexLocker locker(&d->mutex);
    d->discrete[address % BankSize] = char(on ? 1 : 0);
}

void ModbusSimulator::setIdentification(const QByteArray &bytes)
{
    QMutexLocker locker(&d->mutex);
    d->identification = bytes;
}

void ModbusSimulator::setIdentification(int slave, const QByteArray &bytes)
{
    QMutexLocker locker(&d->mutex);
    d->slaveIdentifications.insert(slave, bytes);
}

void ModbusSimulator::setRingImage(const QByteArray &image)
{
    QMutexLocker locker(&d->mutex);
    d->ring = image.left(RingSize);
    // Cut or zero-padded to exactly 64 KiB, so ring reads modulo RingSize stay inside it.
    d->ring.append(QByteArray(RingSize - d->ring.size(), 0));
}

QByteArray ModbusSimulator::ringImage() const
{
    QMutexLocker locker(&d->mutex);
    return d->ring;
}

void ModbusSimulator::setArchive(const QByteArray &bytes)
{
    QMutexLocker locker(&d->mutex);
    d->archive = bytes;
}

void ModbusSimulator::setArchiveStructure(const QByteArray &bytes)
{
    QMutexLocker locker(&d->mutex);
    // Capped so the 0x42 reply fits in an RTU frame.
    d->structure = bytes.left(MaxCount);
}

QByteArray ModbusSimulator::archiveStructure(quint32 recordSize, const QVector<quint32> &archiveSizes)
{
    QByteArray bytes;
    auto append32 = [&bytes](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    // Little-endian record size, then 13 archive sizes with missing ones as 0 and extra ones
    // ignored: 4 + 13*4 = 56 bytes, StructureSize.
    append32(recordSize);
    for (int i = 0; i < 13; ++i)
        append32(i < archiveSizes.size() ? archiveSizes.at(i) : 0);
    return bytes;
}

void ModbusSimulator::setSlaveAddresses(const QSet<int> &addresses)
{
    QMutexLocker locker(&d->mutex);
    d->slaves = addresses;
}

void ModbusSimulator::setSlaveLineSpeed(int slave, int baud)
{
    QMutexLocker locker(&d->mutex);
    // A baud of 0 or less removes the speed requirement.
    if (baud > 0)
        d->slaveSpeeds.insert(slave, baud);
    else
        d->slaveSpeeds.remove(slave);
}

void ModbusSimulator::setSilent(bool on)
{
    QMutexLocker locker(&d->mutex);
    d->silent = on;
}

void ModbusSimulator::setDelay(int ms)
{
    QMutexLocker locker(&d->mutex);
    d->delayMs = ms;
}

void ModbusSimulator::setRegisterDelay(int address, int ms)
{
    QMutexLocker locker(&d->mutex);
    if (ms > 0)
        d->addressDelays.insert(address, ms);
    else
        d->addressDelays.remove(address);
}

void ModbusSimulator::holdRepliesAt(int address)
{
    QMutexLocker locker(&d->mutex);
    d->heldAddresses.insert(address);
}

void ModbusSimulator::holdAllReplies()
{
    QMutexLocker locker(&d->mutex);
    d->holdAll = true;
}

void ModbusSimulator::setHeldReplyHead(int bytes)
{
    QMutexLocker locker(&d->mutex);
    d->heldHead = bytes;
}

void ModbusSimulator::releaseHeld()
{
    QMutexLocker locker(&d->mutex);
    d->heldAddresses.clear();
    d->holdAll = false;
    // Raising the count frees every reply waiting now. Clearing the hold settings keeps later
    // requests from being held.
    ++d->releases;
    d->released.wakeAll();
}

void ModbusSimulator::setCorruptCrc(bool on)
{
    QMutexLocker locker(&d->mutex);
    d->corruptCrc = on;
}

void ModbusSimulator::setWrongSlave(bool on)
{
    QMutexLocker locker(&d->mutex);
    d->wrongSlave = on;
}

void ModbusSimulator::setWrongTransactionId(bool on)
{
    QMutexLocker locker(&d->mutex);
    d->wrongTransactionId = on;
}

void ModbusSimulator::setException(int code)
{
    QMutexLocker locker(&d->mutex);
    d->exception = code;
}

void ModbusSimulator::setShortReplies(int count)
{
    QMutexLocker locker(&d->mutex);
    d->shortReplies = count;
}

void ModbusSimulator::setEmptyReplies(int count)
{
    QMutexLocker locker(&d->mutex);
    d->emptyReplies = count;
}

void ModbusSimulator::setReplyFilter(ReplyFilter filter)
{
    QMutexLocker locker(&d->mutex);
    d->filter = std::move(filter);
}

void ModbusSimulator::resetBehaviour()
{
    QMutexLocker locker(&d->mutex);
    d->slaves = {1};
    d->slaveSpeeds.clear();
    d->silent = false;
    d->delayMs = 0;
    d->addressDelays.clear();
    d->heldAddresses.clear();
    d->holdAll = false;
    d->heldHead = 0;
    // Also frees held replies. The banks, ring, archive, identifications and records stay as they
    // are.
    ++d->releases;
    d->released.wakeAll();
    d->corruptCrc = false;
    d->wrongSlave = false;
    d->wrongTransactionId = false;
    d->exception = 0;
    d->shortReplies = 0;
    d->emptyReplies = 0;
    d->filter = nullptr;
}

QList<QByteArray> ModbusSimulator::requests() const
{
    QMutexLocker locker(&d->mutex);
    return d->requests;
}

QList<QByteArray> ModbusSimulator::replies() const
{
    QMutexLocker locker(&d->mutex);
    return d->replies;
}

int ModbusSimulator::requestCount() const
{
    QMutexLocker locker(&d->mutex);
    return d->requests.size();
}

QList<int> ModbusSimulator::requestLineSpeeds() const
{
    QMutexLocker locker(&d->mutex);
    return d->requestSpeeds;
}

QStringList ModbusSimulator::requestLineFormats() const
{
    QMutexLocker locker(&d->mutex);
    return d->requestFormats;
}

QList<qint64> ModbusSimulator::requestTimes() const
{
    QMutexLocker locker(&d->mutex);
    return d->requestTimes;
}

QList<qint64> ModbusSimulator::replyTimes() const
{
    QMutexLocker locker(&d->mutex);
    return d->replyTimes;
}

int ModbusSimulator::garbledRequestCount() const
{
    QMutexLocker locker(&d->mutex);
    return d->garbled;
}

int ModbusSimulator::replyCount() const
{
    QMutexLocker locker(&d->mutex);
    return d->replies.size();
}

void ModbusSimulator::clearRecords()
{
    QMutexLocker locker(&d->mutex);
    d->requests.clear();
    d->requestSpeeds.clear();
    d->requestFormats.clear();
    d->requestTimes.clear();
    d->replyTimes.clear();
    d->replies.clear();
    d->garbled = 0;
}

bool ModbusSimulator::waitForRequests(int count, int timeoutMs) const
{
    // The deadline is fixed before the loop, so repeated wakes do not extend it. On timeout the
    // count is checked once more.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&d->mutex);
    while (d->requests.size() < count) {
        if (!d->recorded.wait(&d->mutex, deadline))
            return d->requests.size() >= count;
    }
    return true;
}

bool ModbusSimulator::waitForReplies(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&d->mutex);
    while (d->replies.size() < count) {
        if (!d->recorded.wait(&d->mutex, deadline))
            return d->replies.size() >= count;
    }
    return true;
}

bool ModbusSimulator::waitUntilQuiet(int quietMs, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&d->mutex);
    for (;;) {
        // Each round opens a fresh quiet window, and any new request, fragments included, starts
        // another one. The result is true once a window passes unbroken. The overall deadline is
        // checked only after a busy window, so the call can overrun it by up to quietMs.
        const qsizetype seen = d->requests.size();
        const QDeadlineTimer quiet(quietMs);
        while (d->requests.size() == seen && !quiet.hasExpired())
            d->recorded.wait(&d->mutex, quiet);
        if (d->requests.size() == seen)
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

// The Modbus CRC-16 starts at 0xffff and uses the reflected polynomial 0xa001.
quint16 ModbusSimulator::crc16(const QByteArray &data)
{
    // Bit by bit on purpose: the product uses a table.
    quint16 crc = 0xffff;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit) {
            const bool lsb = crc & 1;
            crc >>= 1;
            if (lsb)
                crc ^= 0xa001;
        }
    }
    return crc;
}

QByteArray ModbusSimulator::withCrc(const QByteArray &body)
{
    const quint16 crc = crc16(body);
    QByteArray frame = body;
    // The low byte goes first, as Modbus RTU sends it.
    frame.append(char(crc & 0xff));
    frame.append(char(crc >> 8));
    return frame;
}

// Checks a reply against its request as a master would frame it: the body size must equal what the
// function code implies.
bool ModbusSimulator::isWellFormedReply(const QByteArray &request, const QByteArray &reply, bool tcp)
{
    QByteArray body;
    QByteArray requestBody;
    if (tcp) {
        if (reply.size() < TcpHeader + 3 || request.size() < TcpHeader + 2)
            return false;
        // For TCP the transaction id must match, the protocol must be 0, and the length field must
        // equal the bytes after the header.
        if (reply.left(2) != request.left(2) || wordAt(reply, 2) != 0 || wordAt(reply, 4) != reply.size() - TcpHeader)
            return false;
        body = reply.mid(TcpHeader);
        requestBody = request.mid(TcpHeader);
    } else {
        if (reply.size() < 5 || request.size() < 4 || withCrc(reply.left(reply.size() - 2)) != reply)
            return false;
        body = reply.left(reply.size() - 2);
        requestBody = request.left(request.size() - 2);
        // An RTU reply must come from the addressed slave, unless the request was a broadcast.
        if (requestBody.at(0) != 0 && body.at(0) != requestBody.at(0))
            return false;
    }
    const quint8 function = byteAt(body, 1);
    const quint8 requested = byteAt(requestBody, 1);
    // An exception reply is exactly slave, function|0x80 and code.
    if (function == (requested | 0x80))
        return body.size() == 3;
    if (function != requested)
        return false;
    if (isCountedReply(function))
        return body.size() == 3 + byteAt(body, 2);
    if (isArchiveFunction(function)) {
        // Framed by the request; three bytes alone say "not ready yet".
        if (function == 0x41 && requestBody.size() < 8)
            return false;
        // A full 0x41 reply is 3 bytes plus the size in the request's byte 7; a full 0x42 reply is
        // 3 + 56.
        const int full = function == 0x42 ? 3 + StructureSize : 3 + byteAt(requestBody, 7);
        return body.size() == 3 || body.size() == full;
    }
    // A write is answered with a 6-byte echo.
    if (function == 5 || function == 6 || function == 15 || function == 16)
        return body.size() == 6;
    return false;
}

void ModbusSimulator::setArchiveBytes(quint32 address, const QByteArray &bytes)
{
    QMutexLocker locker(&d->mutex);
    // Grows the archive with zeros as needed: 32 bytes at address 160 in an empty archive give 192
    // bytes, the first 160 of them zero.
    const qsizetype end = qsizetype(address) + bytes.size();
    if (d->archive.size() < end)
        d->archive.append(QByteArray(end - d->archive.size(), 0));
    d->archive.replace(qsizetype(address), bytes.size(), bytes);
}

QByteArray ModbusSimulator::archiveRecord(quint32 year, quint32 seconds, const QVector<float> &values, int recordSize)
{
    QByteArray bytes;
    auto append32 = [&bytes](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    // Little-endian year, seconds and each float's IEEE bits. The resize pads with zeros or cuts,
    // so two values fill the 16 bytes exactly.
    append32(year);
    append32(seconds);
    for (const float value : values) {
        quint32 bits;
        static_assert(sizeof bits == sizeof value, "IEEE single precision");
        std::memcpy(&bits, &value, sizeof bits);
        append32(bits);
    }
    bytes.resize(recordSize, '\0');
    return bytes;
}

QByteArray ModbusSimulator::ringTimeFrame(bool ringFlag, int channels, int interval, int year, int month, int day,
                                          int hour, int minute, int second)
{
    QByteArray frame(8, '\0');
    // A ring flag with 2 channels and interval 5 gives 0x80|0x40|0x20|0x05 = 0xe5.
    frame[0] = char((ringFlag ? 0x80 : 0) | 0x40 | ((channels & 0x3) << 4) | (interval & 0xf));
    // A year of 2024 gives 25. Byte 7 stays 0.
    frame[1] = char(year > 0 ? year - 1999 : 0);
    frame[2] = char(month);
    frame[3] = char(day);
    frame[4] = char(hour);
    frame[5] = char(minute);
    frame[6] = char(second);
    return frame;
}

QByteArray ModbusSimulator::ringDataWord(bool ringFlag, quint32 kdopRaw, quint32 kosnRaw)
{
    // The flag goes in bit 31, kdopRaw in bits 19-29 and kosnRaw in bits 6-18, sent most
    // significant byte first. kdopRaw 1 and kosnRaw 1 without the flag give 00 08 00 40.
    const quint32 word = (ringFlag ? 0x80000000u : 0u) | ((kdopRaw & 0x7ff) << 19) | ((kosnRaw & 0x1fff) << 6);
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((word >> shift) & 0xff));
    return bytes;
}
