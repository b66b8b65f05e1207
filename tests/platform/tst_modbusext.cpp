#include "platform/modbusext.h"
#include "platform/system.h"
#include "support/modbussimulator.h"
#include "support/watchdog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

namespace {

using Context = std::unique_ptr<modbus_t, decltype(&ftmodbus_free)>;

// What the trace callbacks saw.
struct Trace
{
    QMutex mutex;
    QList<QByteArray> rx;
    QList<QByteArray> tx;
    QList<QThread *> threads;
};

Trace &trace()
{
    static Trace instance;
    return instance;
}

void traceRx(modbus_t *, const uint8_t *frame, int length)
{
    QMutexLocker locker(&trace().mutex);
    trace().rx.append(QByteArray(reinterpret_cast<const char *>(frame), length));
    trace().threads.append(QThread::currentThread());
}

void traceTx(modbus_t *, const uint8_t *frame, int length)
{
    QMutexLocker locker(&trace().mutex);
    trace().tx.append(QByteArray(reinterpret_cast<const char *>(frame), length));
    trace().threads.append(QThread::currentThread());
}

// How many frames were sent, read while an exchange may still be sending.
qsizetype framesSent()
{
    QMutexLocker locker(&trace().mutex);
    return trace().tx.size();
}

void clearTrace()
{
    QMutexLocker locker(&trace().mutex);
    trace().rx.clear();
    trace().tx.clear();
    trace().threads.clear();
}

QByteArray rxFrame(modbus_t *ctx)
{
    modbus_msg_t msg;
    modbus_get_rx_msg(ctx, &msg);
    return QByteArray(reinterpret_cast<const char *>(msg.data), msg.length);
}

// The bytes the last exchange dropped, and how many replies they were.
QPair<QByteArray, int> droppedOf(modbus_t *ctx)
{
    modbus_msg_t msg;
    msg.length = -1;
    const int count = ftmodbus_get_dropped_msg(ctx, &msg);
    return {QByteArray(reinterpret_cast<const char *>(msg.data), msg.length), count};
}

QByteArray txFrame(modbus_t *ctx)
{
    modbus_msg_t msg;
    modbus_get_tx_msg(ctx, &msg);
    return QByteArray(reinterpret_cast<const char *>(msg.data), msg.length);
}

qint64 responseUs(modbus_t *ctx, int which)
{
    modbus_time_t time{-1, -1};
    if (which == 1)
        modbus_get_response_time1(ctx, &time);
    else
        modbus_get_response_time2(ctx, &time);
    return qint64(time.tv_sec) * 1000000 + time.tv_usec;
}

// The reply frame around a body, for the transport of the request.
QByteArray frameAround(bool tcp, const QByteArray &request, const QByteArray &body)
{
    if (!tcp)
        return ModbusSimulator::withCrc(body);
    QByteArray frame = request.left(2) + QByteArray(2, 0);
    frame.append(char(body.size() >> 8));
    frame.append(char(body.size() & 0xff));
    return frame + body;
}

QByteArray bodyOf(bool tcp, const QByteArray &frame)
{
    return tcp ? frame.mid(6) : frame.left(frame.size() - 2);
}

// A read of one register that gets no answer in time.
bool readTimesOut(modbus_t *ctx, int address)
{
    uint16_t value = 0;
    errno = 0;
    return ftmodbus_read_registers(ctx, address, 1, &value) == -1 && errno == ETIMEDOUT;
}

// A thread that goes away right after its request went: back once the
// instrument has answered and the response time-out has run out.
struct Away
{
    ModbusSimulator *sim = nullptr;
    int replies = 0; // the instrument's reply count to wait for
    int ms = 0;      // then away this long
};

Away &away()
{
    static Away instance;
    return instance;
}

void goAwayAfterSending(modbus_t *, const uint8_t *, int)
{
    away().sim->waitForReplies(away().replies, 5000);
    QThread::msleep(away().ms);
}

// Now on CLOCK_MONOTONIC in microseconds, the clock of the simulator's
// records and of ftmodbus_get_reply_end_us.
qint64 monotonicUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

int sendRaw(modbus_t *ctx, const QByteArray &request)
{
    return ftmodbus_send_raw_request(ctx, reinterpret_cast<const uint8_t *>(request.constData()), int(request.size()));
}

} // namespace

class TestModbusExt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void standardFunctions_data();
    void standardFunctions();
    void txRecordIsTheFrameOnTheWire_data();
    void txRecordIsTheFrameOnTheWire();
    void labelIsCopied();
    void callbacksRunInTheExchangeThread();
    void reportSlaveId_data();
    void reportSlaveId();
    void responseTimesCoverTheDelay_data();
    void responseTimesCoverTheDelay();
    void timeoutLeavesNoReceivedFrame_data();
    void timeoutLeavesNoReceivedFrame();
    void aReplyThatCameInTimeIsTakenWhenTheThreadLooksLate_data();
    void aReplyThatCameInTimeIsTakenWhenTheThreadLooksLate();
    void exceptions_data();
    void exceptions();
    void rawExceptionReplyIsDelivered_data();
    void rawExceptionReplyIsDelivered();
    void wrongSlaveIsAnError_data();
    void wrongSlaveIsAnError();
    void badCrcIsAnError();
    void repliesNotFittingTheRequest_data();
    void repliesNotFittingTheRequest();
    void foreignTransactionIdIsDropped();
    void lateTcpReplyDoesNotAnswerTheNextRequest();
    void tcpRequestsAreNumbered();
    void archiveRepliesArriveWhole_data();
    void archiveRepliesArriveWhole();
    void emptyArchiveReplyIsDelivered_data();
    void emptyArchiveReplyIsDelivered();
    void shortRepliesFail_data();
    void shortRepliesFail();
    void staleReplyIsDropped_data();
    void staleReplyIsDropped();
    void lateRtuReplyNeverAnswersTheNextRequest_data();
    void lateRtuReplyNeverAnswersTheNextRequest();
    void silenceAfterATimeoutLastsAResponseTimeout();
    void silentProbesCostOneTimeoutEach_data();
    void silentProbesCostOneTimeoutEach();
    void lateReplyDuringAnotherExchangeIsDropped_data();
    void lateReplyDuringAnotherExchangeIsDropped();
    void onlyTheLateSlaveWaitsForSilence();
    void lateWindowCountsFromTheTimeout_data();
    void lateWindowCountsFromTheTimeout();
    void aLateReplyThatCameIsWaitedForNoLonger();
    void aBroadcastLeavesNothingToWaitFor();
    void lateArchiveReplyHoldsTheLine_data();
    void lateArchiveReplyHoldsTheLine();
    void strayBytesFoundWhenClearingAreDroppedAndWaitedOut();
    void theRestOfACutReplyIsWaitedOut();
    void theRestOfACutReplyInsideTheGapIsWaitedOut();
    void droppedBytesAreCutIntoFrames_data();
    void droppedBytesAreCutIntoFrames();
    void tcpFramesOfNoReplyAreNoiseInAnExchange_data();
    void tcpFramesOfNoReplyAreNoiseInAnExchange();
    void lineGoneWhileSettlingEndsTheWait_data();
    void lineGoneWhileSettlingEndsTheWait();
    void hungUpSerialLineIsLost();
    void linkLossByTransport();
    void fuzzedRepliesNeverPass_data();
    void fuzzedRepliesNeverPass();
    void contextsInSeveralThreads();
    void serialNameBelowDev();
    void lineSettingsOfAnotherOpener_data();
    void lineSettingsOfAnotherOpener();
    void simulatorServesSeveralSlaves();
    void simulatorHoldsAReplyUntilReleased_data();
    void simulatorHoldsAReplyUntilReleased();
    void aStoppedSimulatorsLineIsNobodysUnderItsName();
    void refusesForeignAndClosedContexts();

private:
    ModbusSimulator &simulator(bool tcp) { return tcp ? m_tcp : m_rtu; }
    Context open(bool tcp, int responseMs = 1000, int byteMs = 200, int baud = 115200);
    static void addTransports();

    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
    std::optional<testsupport::Watchdog> m_watchdog;
};

void TestModbusExt::initTestCase()
{
    QVERIFY(m_rtu.startRtu());
    QVERIFY(m_tcp.startTcp());
}

void TestModbusExt::init()
{
    // Every function drives the line: a hang fails at once.
    m_watchdog.emplace(120);
    for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
        sim->resetBehaviour();
        sim->clearRecords();
    }
    clearTrace();
}

void TestModbusExt::cleanup()
{
    m_watchdog.reset();
}

Context TestModbusExt::open(bool tcp, int responseMs, int byteMs, int baud)
{
    modbus_t *ctx = tcp ? ftmodbus_new_tcp("127.0.0.1", m_tcp.tcpPort())
                        : ftmodbus_new_rtu(m_rtu.portPath().toLocal8Bit().constData(), baud, 'E', 8, 1);
    Context context(ctx, ftmodbus_free);
    if (!ctx || ftmodbus_connect(ctx) != 0)
        return Context(nullptr, ftmodbus_free);
    modbus_set_slave(ctx, 1);
    modbus_set_response_timeout(ctx, uint32_t(responseMs / 1000), uint32_t(responseMs % 1000) * 1000);
    modbus_set_byte_timeout(ctx, uint32_t(byteMs / 1000), uint32_t(byteMs % 1000) * 1000);
    modbus_set_rx_dbg_handler(ctx, traceRx);
    modbus_set_tx_dbg_handler(ctx, traceTx);
    modbus_clear_txrx_bufs(ctx);
    return context;
}

void TestModbusExt::addTransports()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("rtu") << false;
    QTest::newRow("tcp") << true;
}

void TestModbusExt::standardFunctions_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("function");
    for (bool tcp : {false, true}) {
        for (int function : {1, 2, 3, 4, 5, 6, 15, 16})
            QTest::addRow("%s fc%d", tcp ? "tcp" : "rtu", function) << tcp << function;
    }
}

void TestModbusExt::standardFunctions()
{
    QFETCH(bool, tcp);
    QFETCH(int, function);
    ModbusSimulator &sim = simulator(tcp);
    sim.setRegisters(100, {0x1234, 0x5678});
    sim.setInputRegisters(100, {0xabcd, 0x0102});
    for (int i = 0; i < 10; ++i) {
        sim.setCoil(100 + i, i % 3 == 0);
        sim.setDiscreteInput(100 + i, i % 2 == 1);
    }
    Context ctx = open(tcp);
    QVERIFY(ctx);

    errno = 0;
    switch (function) {
    case 1:
    case 2: {
        uint8_t bits[10] = {};
        const int rc = function == 1 ? ftmodbus_read_bits(ctx.get(), 100, 10, bits)
                                     : ftmodbus_read_input_bits(ctx.get(), 100, 10, bits);
        QCOMPARE(rc, 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bits[i], uint8_t(function == 1 ? i % 3 == 0 : i % 2 == 1));
        break;
    }
    case 3:
    case 4: {
        uint16_t registers[2] = {};
        const int rc = function == 3 ? ftmodbus_read_registers(ctx.get(), 100, 2, registers)
                                     : ftmodbus_read_input_registers(ctx.get(), 100, 2, registers);
        QCOMPARE(rc, 2);
        QCOMPARE(registers[0], uint16_t(function == 3 ? 0x1234 : 0xabcd));
        QCOMPARE(registers[1], uint16_t(function == 3 ? 0x5678 : 0x0102));
        break;
    }
    case 5:
        QCOMPARE(ftmodbus_write_bit(ctx.get(), 200, 2), 1);
        QVERIFY(sim.coil(200));
        break;
    case 6:
        QCOMPARE(ftmodbus_write_register(ctx.get(), 201, 0xbeef), 1);
        QCOMPARE(sim.registerValue(201), quint16(0xbeef));
        break;
    case 15: {
        const uint8_t bits[10] = {1, 0, 1, 1, 0, 0, 0, 0, 1, 1};
        QCOMPARE(ftmodbus_write_bits(ctx.get(), 210, 10, bits), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(sim.coil(210 + i), bits[i] != 0);
        break;
    }
    case 16: {
        const uint16_t registers[3] = {0x0001, 0xfffe, 0x8000};
        QCOMPARE(ftmodbus_write_registers(ctx.get(), 220, 3, registers), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sim.registerValue(220 + i), registers[i]);
        break;
    }
    }
    QCOMPARE(errno, 0);

    // The records and the trace hold the frames exactly as they crossed the line.
    QVERIFY(sim.waitForReplies(1, 2000));
    QCOMPARE(txFrame(ctx.get()), sim.requests().last());
    QCOMPARE(rxFrame(ctx.get()), sim.replies().last());
    QCOMPARE(trace().tx, QList<QByteArray>{txFrame(ctx.get())});
    QCOMPARE(trace().rx, QList<QByteArray>{rxFrame(ctx.get())});
    QVERIFY(responseUs(ctx.get(), 1) > 0);
    QVERIFY(responseUs(ctx.get(), 2) >= responseUs(ctx.get(), 1));
}

void TestModbusExt::txRecordIsTheFrameOnTheWire_data()
{
    addTransports();
}

// Several requests on one context: the frame we record must follow whatever
// libmodbus puts around the request (CRC, MBAP header and transaction id).
void TestModbusExt::txRecordIsTheFrameOnTheWire()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    Context ctx = open(tcp);
    QVERIFY(ctx);

    uint16_t registers[4];
    uint8_t buffer[1024];
    for (int i = 0; i < 6; ++i) {
        modbus_clear_txrx_bufs(ctx.get());
        if (i % 2) {
            QCOMPARE(ftmodbus_read_registers(ctx.get(), i, 4, registers), 4);
        } else {
            QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("0142")) > 0);
            QVERIFY(ftmodbus_receive_confirmation(ctx.get(), buffer) > 0);
        }
        QVERIFY(sim.waitForReplies(i + 1, 2000));
        QCOMPARE(txFrame(ctx.get()), sim.requests().at(i));
        QCOMPARE(rxFrame(ctx.get()), sim.replies().at(i));
    }
}

void TestModbusExt::labelIsCopied()
{
    Context ctx = open(false);
    QVERIFY(ctx);
    QVERIFY(modbus_get_dbg_context(ctx.get()) == nullptr);
    QByteArray label("Port0Device0Tag3");
    modbus_set_dbg_context(ctx.get(), label.constData());
    label.fill('x');
    QCOMPARE(QByteArray(modbus_get_dbg_context(ctx.get())), QByteArray("Port0Device0Tag3"));
    modbus_set_dbg_context(ctx.get(), nullptr);
    QVERIFY(modbus_get_dbg_context(ctx.get()) == nullptr);
}

void TestModbusExt::callbacksRunInTheExchangeThread()
{
    Context ctx = open(true);
    QVERIFY(ctx);
    int rc = 0;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        uint16_t value;
        rc = ftmodbus_read_registers(ctx.get(), 0, 1, &value);
    }));
    worker->start();
    QVERIFY(worker->wait(5000));
    QCOMPARE(rc, 1);
    QCOMPARE(trace().tx.size(), 1);
    QCOMPARE(trace().rx.size(), 1);
    QCOMPARE(trace().threads, (QList<QThread *>{worker.get(), worker.get()}));
}

void TestModbusExt::reportSlaveId_data()
{
    addTransports();
}

void TestModbusExt::reportSlaveId()
{
    QFETCH(bool, tcp);
    const QByteArray identification = QByteArray("\x01\xff", 2) + "QL7210 1.0";
    simulator(tcp).setIdentification(identification);
    Context ctx = open(tcp);
    QVERIFY(ctx);

    uint8_t dest[256] = {};
    QCOMPARE(ftmodbus_report_slave_id(ctx.get(), sizeof dest, dest), int(identification.size()));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest), int(identification.size())), identification);

    // A small buffer gets what fits; the count stays the reply's.
    uint8_t small[5] = {};
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_report_slave_id(ctx.get(), 4, small), int(identification.size()));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(small), 5), identification.left(4) + QByteArray(1, 0));
}

void TestModbusExt::responseTimesCoverTheDelay_data()
{
    addTransports();
}

void TestModbusExt::responseTimesCoverTheDelay()
{
    QFETCH(bool, tcp);
    simulator(tcp).setDelay(30);
    Context ctx = open(tcp);
    QVERIFY(ctx);
    uint16_t value;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    QVERIFY(responseUs(ctx.get(), 1) >= 30000);
    QVERIFY(responseUs(ctx.get(), 2) >= responseUs(ctx.get(), 1));
}

void TestModbusExt::timeoutLeavesNoReceivedFrame_data()
{
    addTransports();
}

void TestModbusExt::timeoutLeavesNoReceivedFrame()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    Context ctx = open(tcp);
    QVERIFY(ctx);
    uint16_t value;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    QVERIFY(rxFrame(ctx.get()).size() > 0);
    modbus_set_response_timeout(ctx.get(), 0, 60000);

    sim.setSilent(true);
    modbus_clear_txrx_bufs(ctx.get());
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);
    QVERIFY(platform::isTimeoutError(errno));
    QCOMPARE(rxFrame(ctx.get()), QByteArray());
    QVERIFY(sim.waitForRequests(2, 2000));
    QCOMPARE(txFrame(ctx.get()), sim.requests().last());
    QCOMPARE(responseUs(ctx.get(), 1), qint64(0));
    QCOMPARE(responseUs(ctx.get(), 2), qint64(0));
    QCOMPARE(trace().rx.size(), 1); // only the first exchange received a frame
}

void TestModbusExt::aReplyThatCameInTimeIsTakenWhenTheThreadLooksLate_data()
{
    addTransports();
}

// On a loaded machine the exchange's thread may get to look for the reply
// only after the response time-out has run out: a reply that came in time
// is the answer all the same, not a time-out (and later a dropped reply).
void TestModbusExt::aReplyThatCameInTimeIsTakenWhenTheThreadLooksLate()
{
    QFETCH(bool, tcp);
    constexpr int TimeoutMs = 100;
    ModbusSimulator &sim = simulator(tcp);
    sim.setRegister(7, 0x6c1e);
    Context ctx = open(tcp, TimeoutMs);
    QVERIFY(ctx);
    away() = {&sim, sim.replyCount() + 1, TimeoutMs + 50};
    modbus_set_tx_dbg_handler(ctx.get(), goAwayAfterSending);
    uint16_t value = 0;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 7, 1, &value), 1);
    QCOMPARE(value, quint16(0x6c1e));
    QCOMPARE(rxFrame(ctx.get()), sim.replies().constLast());
    QCOMPARE(droppedOf(ctx.get()).second, 0);
}

void TestModbusExt::exceptions_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("error");
    for (bool tcp : {false, true}) {
        const char *name = tcp ? "tcp" : "rtu";
        QTest::addRow("%s illegal function", name) << tcp << 1 << int(EMBXILFUN);
        QTest::addRow("%s illegal address", name) << tcp << 2 << int(EMBXILADD);
        QTest::addRow("%s illegal value", name) << tcp << 3 << int(EMBXILVAL);
        QTest::addRow("%s slave failure", name) << tcp << 4 << int(EMBXSFAIL);
        QTest::addRow("%s busy", name) << tcp << 6 << int(EMBXSBUSY);
        QTest::addRow("%s unknown code", name) << tcp << 0x30 << int(EMBBADEXC);
    }
}

void TestModbusExt::exceptions()
{
    QFETCH(bool, tcp);
    QFETCH(int, code);
    QFETCH(int, error);
    simulator(tcp).setException(code);
    Context ctx = open(tcp);
    QVERIFY(ctx);
    uint16_t value;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    QCOMPARE(errno, error);
    const QByteArray reply = bodyOf(tcp, rxFrame(ctx.get()));
    QCOMPARE(reply, QByteArray::fromHex("0183") + QByteArray(1, char(code)));
}

void TestModbusExt::rawExceptionReplyIsDelivered_data()
{
    addTransports();
}

// Raw replies are delivered as the instrument sent them, exceptions too: the
// archive requests read the short ones as "not ready yet".
void TestModbusExt::rawExceptionReplyIsDelivered()
{
    QFETCH(bool, tcp);
    simulator(tcp).setException(6);
    Context ctx = open(tcp);
    QVERIFY(ctx);
    QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("014100000000000a")) > 0);
    uint8_t reply[1024];
    const int length = ftmodbus_receive_confirmation(ctx.get(), reply);
    QCOMPARE(length, tcp ? 9 : 5);
    QCOMPARE(bodyOf(tcp, QByteArray(reinterpret_cast<char *>(reply), length)), QByteArray::fromHex("01c106"));
}

void TestModbusExt::wrongSlaveIsAnError_data()
{
    addTransports();
}

// A reply of another slave is refused; over TCP the unit id answers for the
// slave.
void TestModbusExt::wrongSlaveIsAnError()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    sim.setRegister(0, 4321);
    sim.setWrongSlave(true);
    Context ctx = open(tcp, 300);
    QVERIFY(ctx);
    uint16_t value = 0;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    QCOMPARE(errno, EMBBADSLAVE);
    QCOMPARE(value, uint16_t(0));
    QVERIFY(sim.waitForReplies(1, 2000));
    QCOMPARE(uchar(sim.replies().last().at(tcp ? 6 : 0)), uchar(2)); // the slave that answered

    modbus_clear_txrx_bufs(ctx.get());
    QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("0142")) > 0);
    uint8_t reply[1024];
    errno = 0;
    QCOMPARE(ftmodbus_receive_confirmation(ctx.get(), reply), -1);
    QCOMPARE(errno, EMBBADSLAVE);
    QCOMPARE(rxFrame(ctx.get()).size(), tcp ? 65 : 61); // what arrived stays visible in the trace

    sim.setWrongSlave(false);
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    QCOMPARE(value, uint16_t(4321));
}

void TestModbusExt::badCrcIsAnError()
{
    m_rtu.setCorruptCrc(true);
    Context ctx = open(false);
    QVERIFY(ctx);
    uint16_t value;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    QCOMPARE(errno, EMBBADCRC);

    modbus_clear_txrx_bufs(ctx.get());
    QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("0142")) > 0);
    uint8_t reply[1024];
    errno = 0;
    QCOMPARE(ftmodbus_receive_confirmation(ctx.get(), reply), -1);
    QCOMPARE(errno, EMBBADCRC);
}

enum Mismatch { EchoValue, EchoAddress, RegisterCount, BitCount, OtherFunction, OtherException, ProtocolId,
                LengthField };

void TestModbusExt::repliesNotFittingTheRequest_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("mismatch");
    QTest::addColumn<int>("error");
    for (bool tcp : {false, true}) {
        const char *name = tcp ? "tcp" : "rtu";
        QTest::addRow("%s echo value", name) << tcp << int(EchoValue) << int(EMBBADDATA);
        QTest::addRow("%s echo address", name) << tcp << int(EchoAddress) << int(EMBBADDATA);
        QTest::addRow("%s register count", name) << tcp << int(RegisterCount) << int(EMBBADDATA);
        QTest::addRow("%s bit count", name) << tcp << int(BitCount) << int(EMBBADDATA);
        QTest::addRow("%s other function", name) << tcp << int(OtherFunction) << int(EMBBADDATA);
        QTest::addRow("%s exception of another function", name) << tcp << int(OtherException) << int(EMBBADEXC);
    }
    QTest::newRow("tcp protocol id") << true << int(ProtocolId) << int(EMBBADDATA);
    QTest::newRow("tcp length field") << true << int(LengthField) << int(EMBBADDATA);
}

void TestModbusExt::repliesNotFittingTheRequest()
{
    QFETCH(bool, tcp);
    QFETCH(int, mismatch);
    QFETCH(int, error);
    simulator(tcp).setReplyFilter([tcp, mismatch](const QByteArray &request, const QByteArray &reply) {
        QByteArray body = bodyOf(tcp, reply);
        switch (mismatch) {
        case EchoValue:
            body[5] = char(body.at(5) ^ 1);
            break;
        case EchoAddress:
            body[3] = char(body.at(3) ^ 1);
            break;
        case RegisterCount:
            body = body.left(5);
            body[2] = 2;
            break;
        case BitCount:
            body.append(char(0));
            body[2] = char(body.at(2) + 1);
            break;
        case OtherFunction:
            body[1] = 4;
            break;
        case OtherException:
            body = QByteArray::fromHex("018402");
            break;
        case ProtocolId: {
            QByteArray frame = frameAround(tcp, request, body);
            frame[3] = 1;
            return frame;
        }
        case LengthField:
            body.append(char(0)); // a write echo one byte too long, the length field agreeing
            break;
        }
        return frameAround(tcp, request, body);
    });
    Context ctx = open(tcp);
    QVERIFY(ctx);
    errno = 0;
    int rc = 0;
    if (mismatch == EchoValue || mismatch == EchoAddress || mismatch == LengthField) {
        rc = ftmodbus_write_register(ctx.get(), 5, 7);
    } else if (mismatch == BitCount) {
        uint8_t bits[3];
        rc = ftmodbus_read_bits(ctx.get(), 0, 3, bits);
    } else {
        uint16_t registers[2];
        rc = ftmodbus_read_registers(ctx.get(), 0, 2, registers);
    }
    QCOMPARE(rc, -1);
    QCOMPARE(errno, error);
}

// A reply with another transaction id answers some other request: it is
// dropped, and without the right one the request times out.
void TestModbusExt::foreignTransactionIdIsDropped()
{
    m_tcp.setWrongTransactionId(true);
    Context ctx = open(true, 200);
    QVERIFY(ctx);
    uint16_t value;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);
    QVERIFY(rxFrame(ctx.get()).isEmpty());
}

// The instrument answers the first request after the next one went out: the
// late reply must not pass for the second request's answer.
void TestModbusExt::lateTcpReplyDoesNotAnswerTheNextRequest()
{
    m_tcp.setRegisters(10, {111, 222});
    std::atomic<bool> first{true};
    m_tcp.setReplyFilter([&first](const QByteArray &, const QByteArray &reply) {
        if (first.exchange(false))
            QThread::msleep(450);
        return reply;
    });
    Context ctx = open(true, 300);
    QVERIFY(ctx);
    uint16_t value = 0;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 10, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);

    modbus_clear_txrx_bufs(ctx.get()); // as before every request: the late reply is not there yet
    value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 11, 1, &value), 1);
    QCOMPARE(value, uint16_t(222));
    QVERIFY(m_tcp.waitForReplies(2, 2000));
    QCOMPARE(m_tcp.replies().first().mid(9), QByteArray::fromHex("006f")); // the late one did come
    QCOMPARE(rxFrame(ctx.get()), m_tcp.replies().at(1));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(m_tcp.replies().first(), 1));
}

void TestModbusExt::tcpRequestsAreNumbered()
{
    Context ctx = open(true);
    QVERIFY(ctx);
    uint16_t value;
    uint8_t buffer[1024];
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("0103000a0001")) > 0);
    QVERIFY(ftmodbus_receive_confirmation(ctx.get(), buffer) > 0);
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    const QList<QByteArray> requests = m_tcp.requests();
    QCOMPARE(requests.size(), 3);
    QSet<QByteArray> ids;
    for (const QByteArray &request : requests)
        ids.insert(request.left(2));
    QCOMPARE(ids.size(), 3);
}

void TestModbusExt::archiveRepliesArriveWhole_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("bodyLength");
    for (bool tcp : {false, true}) {
        const char *name = tcp ? "tcp" : "rtu";
        QTest::addRow("%s structure", name) << tcp << QByteArray::fromHex("0142") << 59;
        QTest::addRow("%s block by address", name) << tcp << QByteArray::fromHex("0141000000100020") << 35;
        QTest::addRow("%s largest block", name) << tcp << QByteArray::fromHex("01410000000000fb") << 254;
        QTest::addRow("%s file record", name) << tcp << QByteArray::fromHex("0114070600000c000040") << 133;
    }
}

void TestModbusExt::archiveRepliesArriveWhole()
{
    QFETCH(bool, tcp);
    QFETCH(QByteArray, request);
    QFETCH(int, bodyLength);
    ModbusSimulator &sim = simulator(tcp);
    QByteArray archive(1000, 0);
    for (int i = 0; i < archive.size(); ++i)
        archive[i] = char(i * 7);
    sim.setArchive(archive);
    sim.setArchiveStructure(ModbusSimulator::archiveStructure(48, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    Context ctx = open(tcp);
    QVERIFY(ctx);

    QVERIFY(sendRaw(ctx.get(), request) > 0);
    uint8_t buffer[1024] = {};
    const int length = ftmodbus_receive_confirmation(ctx.get(), buffer);
    QCOMPARE(length, bodyLength + (tcp ? 6 : 2));
    const QByteArray reply(reinterpret_cast<char *>(buffer), length);
    QVERIFY(sim.waitForReplies(1, 2000));
    QCOMPARE(reply, sim.replies().last());
    QCOMPARE(rxFrame(ctx.get()), reply);

    const QByteArray body = bodyOf(tcp, reply);
    switch (request.at(1)) {
    case 0x42:
        QCOMPARE(body.mid(3), ModbusSimulator::archiveStructure(48, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        break;
    case 0x41: {
        const int address = int(quint8(request.at(5)));
        QCOMPARE(body.mid(3), archive.mid(address, quint8(request.at(7))));
        break;
    }
    case 0x14:
        QCOMPARE(body.mid(5), sim.ringImage().mid(2 * 0x0c00, 128));
        break;
    }
}

void TestModbusExt::emptyArchiveReplyIsDelivered_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("bodyLength");
    for (bool tcp : {false, true}) {
        const char *name = tcp ? "tcp" : "rtu";
        QTest::addRow("%s block", name) << tcp << QByteArray::fromHex("0141000000000040") << 67;
        QTest::addRow("%s structure", name) << tcp << QByteArray::fromHex("0142") << 59;
    }
}

// Three bytes alone (five on RTU) are the instrument's "not ready yet"; the
// third byte is no count, so the reply is framed by the request.
void TestModbusExt::emptyArchiveReplyIsDelivered()
{
    QFETCH(bool, tcp);
    QFETCH(QByteArray, request);
    QFETCH(int, bodyLength);
    simulator(tcp).setEmptyReplies(1);
    Context ctx = open(tcp);
    QVERIFY(ctx);
    uint8_t buffer[1024];
    QVERIFY(sendRaw(ctx.get(), request) > 0);
    QCOMPARE(ftmodbus_receive_confirmation(ctx.get(), buffer), tcp ? 9 : 5);
    QVERIFY(uchar(buffer[tcp ? 8 : 2]) != 0); // whatever the third byte holds

    modbus_clear_txrx_bufs(ctx.get());
    QVERIFY(sendRaw(ctx.get(), request) > 0);
    QCOMPARE(ftmodbus_receive_confirmation(ctx.get(), buffer), bodyLength + (tcp ? 6 : 2));
}

void TestModbusExt::shortRepliesFail_data()
{
    addTransports();
}

void TestModbusExt::shortRepliesFail()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    sim.setShortReplies(2);
    Context ctx = open(tcp, 1000, 20);
    QVERIFY(ctx);
    uint16_t registers[2];
    for (int i = 0; i < 2; ++i) {
        modbus_clear_txrx_bufs(ctx.get());
        errno = 0;
        QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 2, registers), -1);
        QCOMPARE(errno, ETIMEDOUT);
        QVERIFY(sim.waitForReplies(i + 1, 2000));
        QCOMPARE(rxFrame(ctx.get()), sim.replies().last()); // the part that came
    }
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 2, registers), 2);
}

void TestModbusExt::staleReplyIsDropped_data()
{
    addTransports();
}

// A reply that comes after its request timed out must not answer the next one.
void TestModbusExt::staleReplyIsDropped()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    sim.setRegister(10, 111);
    // Held until the request timed out: late however slow the machine.
    sim.holdRepliesAt(10);
    Context ctx = open(tcp, 50);
    QVERIFY(ctx);
    uint16_t value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 10, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);
    sim.releaseHeld();
    QVERIFY(sim.waitForReplies(1, 2000));
    pollfd late{modbus_get_socket(ctx.get()), POLLIN, 0};
    QCOMPARE(poll(&late, 1, 5000), 1); // the late reply waits in the receive buffer

    sim.setRegister(10, 222);
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 10, 1, &value), 1);
    QCOMPARE(value, uint16_t(222));
}

void TestModbusExt::lateRtuReplyNeverAnswersTheNextRequest_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("buffers cleared first") << "clear"; // as every exchange of a port
    QTest::newRow("no clearing") << "nothing";          // as the bus scanner
    // The line closed and opened again is the same bus: the reply may still come.
    QTest::newRow("the context connected again") << "reconnect";
    QTest::newRow("another context") << "reopen"; // as a port re-opened after an error
}

// A reply that comes after its request timed out, but before the next request
// (same slave, function and length) goes: it must not pass for that one's
// answer. The line is let fall silent before the next request goes.
void TestModbusExt::lateRtuReplyNeverAnswersTheNextRequest()
{
    QFETCH(QString, between);
    m_rtu.setRegister(900, 898);
    m_rtu.setRegister(6, 606);
    // Held until the request timed out: late however slow the machine.
    m_rtu.holdRepliesAt(900);
    Context ctx = open(false, 400, 50);
    QVERIFY(ctx);
    uint16_t value = 0;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 900, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);

    // The next request's time-out is the longer: it lets the line fall
    // silent for that long after the time-out, a span no busy machine uses
    // up before the request goes.
    if (between == QLatin1String("reconnect")) {
        ftmodbus_close(ctx.get());
        QCOMPARE(ftmodbus_connect(ctx.get()), 0);
    } else if (between == QLatin1String("reopen")) {
        ctx.reset();
        ctx = open(false, 3000, 50);
        QVERIFY(ctx);
    }
    modbus_set_response_timeout(ctx.get(), 3, 0);
    if (between != QLatin1String("nothing"))
        modbus_clear_txrx_bufs(ctx.get());
    // The late reply waits on the line when the next request is to go.
    m_rtu.releaseHeld();
    QVERIFY(m_rtu.waitForReplies(1, 5000));
    pollfd late{modbus_get_socket(ctx.get()), POLLIN, 0};
    QCOMPARE(poll(&late, 1, 5000), 1);
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    QVERIFY(m_rtu.waitForReplies(2, 2000));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(1));
    const auto dropped = droppedOf(ctx.get());
    QCOMPARE(dropped.first, m_rtu.replies().at(0)); // the late one, kept as dropped
    QCOMPARE(dropped.second, 1);
    QCOMPARE(trace().rx.size(), 1); // only answers are traced as received

    // The next exchange starts with nothing dropped.
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(droppedOf(ctx.get()), qMakePair(QByteArray(), 0));
}

// Nothing came after a time-out: the next request still waits a response
// time-out from it, in case the reply is late.
void TestModbusExt::silenceAfterATimeoutLastsAResponseTimeout()
{
    m_rtu.setSilent(true);
    Context ctx = open(false, 200, 50);
    QVERIFY(ctx);
    QVERIFY(readTimesOut(ctx.get(), 0));
    uint16_t value = 0;
    QElapsedTimer sinceTimeout;
    sinceTimeout.start();
    m_rtu.setSilent(false);
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    QVERIFY2(sinceTimeout.elapsed() >= 190, qPrintable(QString::number(sinceTimeout.elapsed())));
    QCOMPARE(droppedOf(ctx.get()).second, 0);
}

void TestModbusExt::silentProbesCostOneTimeoutEach_data()
{
    QTest::addColumn<bool>("readToo");
    QTest::newRow("report slave id") << false;
    QTest::newRow("report slave id, then a register") << true; // as a scan with both functions
}

// A scan over silent addresses: each probe costs its response time-out once;
// a time-out holds up no probe that its late reply could not answer.
void TestModbusExt::silentProbesCostOneTimeoutEach()
{
    QFETCH(bool, readToo);
    constexpr int TimeoutMs = 200;
    constexpr int Probes = 10;
    Context ctx = open(false, TimeoutMs, 50);
    QVERIFY(ctx);
    QElapsedTimer clock;
    clock.start();
    for (int probe = 0; probe < Probes; ++probe) {
        const int slave = 10 + (readToo ? probe / 2 : probe);
        QCOMPARE(modbus_set_slave(ctx.get(), slave), 0);
        errno = 0;
        if (readToo && probe % 2 == 1) {
            uint16_t value = 0;
            QCOMPARE(ftmodbus_read_registers(ctx.get(), 7, 1, &value), -1);
        } else {
            uint8_t id[64];
            QCOMPARE(ftmodbus_report_slave_id(ctx.get(), int(sizeof id), id), -1);
        }
        QCOMPARE(errno, ETIMEDOUT);
    }
    const qint64 elapsed = clock.elapsed();
    QVERIFY(m_rtu.waitForRequests(Probes, 2000));
    QCOMPARE(m_rtu.requestCount(), Probes);
    // Twice the time-outs would be 4000 ms; the bound leaves room for a busy machine.
    const qint64 bound = Probes * TimeoutMs * 3 / 2 + 400;
    QVERIFY2(elapsed >= Probes * TimeoutMs - 50 && elapsed < bound,
             qPrintable(QStringLiteral("%1 ms for %2 probes").arg(elapsed).arg(Probes)));
}

void TestModbusExt::lateReplyDuringAnotherExchangeIsDropped_data()
{
    QTest::addColumn<int>("slave");
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("answers");
    QTest::newRow("another slave, silent") << 7 << 17 << false;
    QTest::newRow("another slave, answering") << 2 << 3 << true;
    QTest::newRow("the same slave, another function") << 1 << 17 << true;
}

// Slave 1's reply comes late, while a request that it cannot answer waits:
// it is dropped and counted, never taken for the other answer, and the other
// request went out without waiting for it.
void TestModbusExt::lateReplyDuringAnotherExchangeIsDropped()
{
    QFETCH(int, slave);
    QFETCH(int, function);
    QFETCH(bool, answers);
    m_rtu.setSlaveAddresses({1, 2});
    m_rtu.setRegister(900, 898);
    m_rtu.setRegister(6, 606);
    m_rtu.setIdentification(1, QByteArray("\x01\xff", 2) + "SLAVE ONE");
    // Held until the other request is on the line: late however slow the machine.
    m_rtu.holdRepliesAt(900);
    Context ctx = open(false, 200, 50);
    QVERIFY(ctx);
    QVERIFY(readTimesOut(ctx.get(), 900));
    uint16_t value = 0;

    // Its time-out is the longer: waiting for slave 1's reply, the other
    // request would go only 3 s after the time-out.
    QCOMPARE(modbus_set_slave(ctx.get(), slave), 0);
    modbus_set_response_timeout(ctx.get(), 3, 0);
    int rc = 0;
    int error = 0;
    uint8_t id[64] = {};
    std::thread other([&] {
        errno = 0;
        if (function == 17)
            rc = ftmodbus_report_slave_id(ctx.get(), int(sizeof id), id);
        else
            rc = ftmodbus_read_registers(ctx.get(), 6, 1, &value);
        error = errno;
    });
    const bool sentAtOnce = QTest::qWaitFor([] { return framesSent() == 2; }, 2000);
    const int repliesBefore = m_rtu.replyCount();
    m_rtu.releaseHeld();
    other.join();
    QVERIFY(sentAtOnce);
    QCOMPARE(repliesBefore, 0);
    QVERIFY(m_rtu.waitForReplies(answers ? 2 : 1, 2000));
    const QByteArray late = m_rtu.replies().at(0);
    QCOMPARE(droppedOf(ctx.get()), qMakePair(late, 1));
    if (!answers) {
        QCOMPARE(rc, -1);
        QCOMPARE(error, ETIMEDOUT);
        QCOMPARE(rxFrame(ctx.get()), QByteArray());
        return;
    }
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(1));
    if (function == 17) {
        QCOMPARE(rc, 11);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(id), 11), QByteArray("\x01\xff", 2) + "SLAVE ONE");
    } else {
        QCOMPARE(rc, 1);
        QCOMPARE(value, uint16_t(606));
    }
}

// After slave 1 timed out, a probe to another slave (one no other test
// asks, whose late requests would hold it up) goes at once, while slave
// 1's reply is still held back, and drops that reply when it comes;
// but slave 1's next request of the same function waits for the line to
// fall silent and gets its own answer.
void TestModbusExt::onlyTheLateSlaveWaitsForSilence()
{
    constexpr int TimeoutMs = 1000;
    const QByteArray identification = QByteArray("\x09\xff", 2) + "SLAVE NINE";
    m_rtu.setSlaveAddresses({1, 9});
    m_rtu.setRegister(900, 898);
    m_rtu.setRegister(6, 606);
    m_rtu.setIdentification(9, identification);
    m_rtu.holdRepliesAt(900);
    Context ctx = open(false, TimeoutMs, 50);
    QVERIFY(ctx);
    QVERIFY(readTimesOut(ctx.get(), 900));

    // Slave 9's time-out is the longer: waiting for slave 1's reply, its
    // probe would wait for 20 s.
    QCOMPARE(modbus_set_slave(ctx.get(), 9), 0);
    modbus_set_response_timeout(ctx.get(), 20, 0);
    int probed = 0;
    uint8_t id[64] = {};
    std::thread probe([&] { probed = ftmodbus_report_slave_id(ctx.get(), int(sizeof id), id); });
    const bool sentAtOnce = QTest::qWaitFor([] { return framesSent() == 2; }, 10000);
    const int repliesBefore = m_rtu.replyCount();
    m_rtu.releaseHeld();
    probe.join();
    QVERIFY(sentAtOnce);
    QCOMPARE(repliesBefore, 0);
    QCOMPARE(probed, int(identification.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(id), probed), identification);
    QVERIFY(m_rtu.waitForReplies(2, 2000));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(m_rtu.replies().at(0), 1));

    // Slave 1 asked again, its reply held back again and let go at once:
    // the next read of slave 1 lets it come first.
    m_rtu.holdRepliesAt(900);
    QCOMPARE(modbus_set_slave(ctx.get(), 1), 0);
    modbus_set_response_timeout(ctx.get(), 1, 0);
    QVERIFY(readTimesOut(ctx.get(), 900));
    m_rtu.releaseHeld();
    uint16_t value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    QVERIFY(m_rtu.waitForReplies(4, 2000));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(m_rtu.replies().at(2), 1));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(3));
}

void TestModbusExt::lateWindowCountsFromTheTimeout_data()
{
    QTest::addColumn<int>("senderMs");
    QTest::addColumn<int>("askerMs");
    QTest::addColumn<int>("lateMs"); // after the request went
    // The reply comes half a second inside the window and half a second
    // after the end of a window counted wrongly, and a second after the
    // sender's time-out: a busy machine may be that late with the sender's
    // look at the line, the reply or the asker's request.
    // Counted from the sending, the asker's window would end at 1500 ms.
    QTest::newRow("the asker's time-out the longer") << 1000 << 1500 << 2000;
    // With the asker's time-out alone it would end at about 2000 ms.
    QTest::newRow("the sender's time-out the longer") << 1500 << 500 << 2500;
}

// A probe on a connection of its own (as a scan's) times out and closes;
// its reply comes late, within a response time-out after the time-out (the
// longer of the two connections'). The next read of the same slave and
// function on the line never takes it for its own answer.
void TestModbusExt::lateWindowCountsFromTheTimeout()
{
    QFETCH(int, senderMs);
    QFETCH(int, askerMs);
    QFETCH(int, lateMs);
    m_rtu.setRegister(900, 898);
    m_rtu.setRegister(6, 606);
    m_rtu.setRegisterDelay(900, lateMs);
    {
        Context probe = open(false, senderMs, 50);
        QVERIFY(probe);
        QVERIFY(readTimesOut(probe.get(), 900));
    }
    Context ctx = open(false, askerMs, 50);
    QVERIFY(ctx);
    uint16_t value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    QVERIFY(m_rtu.waitForReplies(2, 2000));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(m_rtu.replies().at(0), 1));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(1));
}

// Slave 1's reply comes late, while slave 2 is asked, and is dropped: as it
// has come, slave 1's next request goes at once instead of waiting out the
// rest of the time the late reply had.
void TestModbusExt::aLateReplyThatCameIsWaitedForNoLonger()
{
    constexpr int TimeoutMs = 1000;
    m_rtu.setSlaveAddresses({1, 2});
    m_rtu.setRegister(6, 606);
    const QByteArray lateReply = ModbusSimulator::withCrc(QByteArray::fromHex("0103020382"));
    m_rtu.setReplyFilter([lateReply](const QByteArray &request, const QByteArray &reply) {
        if (quint8(request.at(0)) == 2)
            return lateReply + reply; // slave 1's late reply, then slave 2's
        return request.mid(2, 2) == QByteArray::fromHex("0384") ? QByteArray() : reply; // 900 unanswered
    });
    Context ctx = open(false, TimeoutMs, 50);
    QVERIFY(ctx);
    QVERIFY(readTimesOut(ctx.get(), 900));
    uint16_t value = 0;
    QCOMPARE(modbus_set_slave(ctx.get(), 2), 0);
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(lateReply, 1));

    QCOMPARE(modbus_set_slave(ctx.get(), 1), 0);
    modbus_clear_txrx_bufs(ctx.get());
    QElapsedTimer sending;
    sending.start();
    QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("010300060001")) > 0);
    // Waiting for the late reply again would take the rest of its second.
    QVERIFY2(sending.elapsed() < TimeoutMs / 2, qPrintable(QString::number(sending.elapsed())));
    uint8_t reply[MODBUS_MAX_ADU_LENGTH];
    QCOMPARE(ftmodbus_receive_confirmation(ctx.get(), reply), 7);
    QVERIFY(m_rtu.waitForReplies(2, 2000));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().last());
}

// Nothing answers a broadcast, so nothing of it can come late: a broadcast
// after one that ran into its time-out goes at once.
void TestModbusExt::aBroadcastLeavesNothingToWaitFor()
{
    constexpr int TimeoutMs = 1000;
    Context ctx = open(false, TimeoutMs, 50);
    QVERIFY(ctx);
    QCOMPARE(modbus_set_slave(ctx.get(), MODBUS_BROADCAST_ADDRESS), 0);
    errno = 0;
    QCOMPARE(ftmodbus_write_register(ctx.get(), 20, 7), -1);
    QCOMPARE(errno, ETIMEDOUT);
    QCOMPARE(m_rtu.registerValue(20), quint16(7));

    modbus_clear_txrx_bufs(ctx.get());
    QElapsedTimer sending;
    sending.start();
    QVERIFY(sendRaw(ctx.get(), QByteArray::fromHex("000600140008")) > 0);
    QVERIFY2(sending.elapsed() < TimeoutMs / 2, qPrintable(QString::number(sending.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(m_rtu.registerValue(20), quint16(8), 5000);
}

void TestModbusExt::lateArchiveReplyHoldsTheLine_data()
{
    QTest::addColumn<QByteArray>("archiveRequest");
    QTest::addColumn<bool>("notReady");
    QTest::newRow("block") << QByteArray::fromHex("0141000000100020") << false;
    QTest::newRow("block, not ready yet") << QByteArray::fromHex("0141000000100020") << true;
    QTest::newRow("structure") << QByteArray::fromHex("0142") << false;
}

// An archive reply that comes late can be framed only by its own request
// (its third byte is no count; the short "not ready" form looks like any
// exception): after an archive request timed out, even a request of
// another function waits for the line to fall silent, and gets its own
// answer.
void TestModbusExt::lateArchiveReplyHoldsTheLine()
{
    QFETCH(QByteArray, archiveRequest);
    QFETCH(bool, notReady);
    QByteArray archive(64, 0);
    for (int i = 0; i < archive.size(); ++i)
        archive[i] = char(0x30 + i);
    m_rtu.setArchive(archive);
    m_rtu.setRegister(6, 606);
    m_rtu.setEmptyReplies(notReady ? 1 : 0);
    // Held until the request timed out: late however slow the machine.
    m_rtu.holdAllReplies();
    Context ctx = open(false, 400, 50);
    QVERIFY(ctx);
    QVERIFY(sendRaw(ctx.get(), archiveRequest) > 0);
    uint8_t buffer[MODBUS_MAX_ADU_LENGTH];
    errno = 0;
    QCOMPARE(ftmodbus_receive_confirmation(ctx.get(), buffer), -1);
    QCOMPARE(errno, ETIMEDOUT);

    // The late reply waits on the line when the next request is to go; that
    // request's longer time-out keeps the line's silence waited for long
    // after the time-out, however slow the machine.
    modbus_set_response_timeout(ctx.get(), 3, 0);
    modbus_clear_txrx_bufs(ctx.get());
    m_rtu.releaseHeld();
    QVERIFY(m_rtu.waitForReplies(1, 5000));
    pollfd late{modbus_get_socket(ctx.get()), POLLIN, 0};
    QCOMPARE(poll(&late, 1, 5000), 1);
    uint16_t value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    QVERIFY(m_rtu.waitForReplies(2, 2000));
    QCOMPARE(droppedOf(ctx.get()).first, m_rtu.replies().at(0));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(1));
}

// Bytes already on the line when the buffers are cleared answer no request:
// they count as a dropped reply, and the next request lets the line fall
// silent (the inter-frame gap, 128 ms at 300 baud) in case more follow.
void TestModbusExt::strayBytesFoundWhenClearingAreDroppedAndWaitedOut()
{
    m_rtu.setSlaveAddresses({1, 2});
    m_rtu.setRegister(900, 898);
    m_rtu.setRegister(6, 606);
    m_rtu.holdRepliesAt(900);
    Context ctx = open(false, 50, 50, 300);
    QVERIFY(ctx);
    QVERIFY(readTimesOut(ctx.get(), 900));
    m_rtu.releaseHeld();
    uint16_t value = 0;
    QVERIFY(m_rtu.waitForReplies(1, 5000));
    pollfd late{modbus_get_socket(ctx.get()), POLLIN, 0};
    QCOMPARE(poll(&late, 1, 5000), 1);

    QElapsedTimer clock;
    clock.start();
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(modbus_set_slave(ctx.get(), 2), 0);
    modbus_set_response_timeout(ctx.get(), 1, 0);
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QVERIFY2(clock.elapsed() >= 120, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(value, uint16_t(606));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(m_rtu.replies().at(0), 1));
}

// A reply cut short fails its exchange; its rest, come meanwhile, is let
// come and dropped before the next request, which gets its own answer
// rather than the rest (at 110 baud the line counts as silent after 350 ms
// without a byte).
void TestModbusExt::theRestOfACutReplyIsWaitedOut()
{
    m_rtu.setRegister(5, 505);
    m_rtu.setRegister(6, 606);
    m_rtu.holdRepliesAt(5);
    m_rtu.setHeldReplyHead(3);
    Context ctx = open(false, 1000, 20, 110);
    QVERIFY(ctx);
    uint16_t value = 0;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 5, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);
    QCOMPARE(rxFrame(ctx.get()).size(), 3);

    m_rtu.releaseHeld();
    QVERIFY(m_rtu.waitForReplies(1, 5000)); // the rest is on the line
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    QVERIFY(m_rtu.waitForReplies(2, 5000));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(1));
    // The rest is no frame: noise, of nobody.
    const QByteArray rest = m_rtu.replies().at(0).mid(3);
    QCOMPARE(droppedOf(ctx.get()), qMakePair(rest, 1));
    modbus_msg_t msg;
    QCOMPARE(ftmodbus_get_dropped_reply(ctx.get(), 0, &msg), ModbusDroppedNoise);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(msg.data), msg.length), rest);
}

// The rest of a cut reply comes while the next request waits for the line,
// inside the inter-frame gap after the part that came (350 ms at 110 baud;
// the byte time-out, 20 ms, ends the exchange well before). The next request
// goes once the line has been silent for the gap after the rest, not at
// once, and no later than that needs: not a response time-out (5 s) later.
void TestModbusExt::theRestOfACutReplyInsideTheGapIsWaitedOut()
{
    constexpr qint64 GapUs = 350000;
    m_rtu.setRegister(5, 505);
    m_rtu.setRegister(6, 606);
    m_rtu.holdRepliesAt(5);
    m_rtu.setHeldReplyHead(3);
    Context ctx = open(false, 5000, 20, 110);
    QVERIFY(ctx);
    uint16_t value = 0;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 5, 1, &value), -1);
    QCOMPARE(errno, ETIMEDOUT);
    QCOMPARE(rxFrame(ctx.get()).size(), 3);
    const qint64 headEndUs = ftmodbus_get_reply_end_us(ctx.get());
    QVERIFY(headEndUs > 0);

    // The rest goes a quarter of the gap after the head, while the next
    // request waits.
    std::atomic<qint64> releasedUs{0};
    std::unique_ptr<QThread> releaser(QThread::create([this, headEndUs, &releasedUs] {
        const qint64 wait = headEndUs + GapUs / 4 - monotonicUs();
        if (wait > 0)
            QThread::usleep(quint64(wait));
        releasedUs = monotonicUs();
        m_rtu.releaseHeld();
    }));
    releaser->start();
    const int rc = ftmodbus_read_registers(ctx.get(), 6, 1, &value);
    QVERIFY(releaser->wait(10000));
    if (releasedUs - headEndUs >= GapUs / 2)
        QSKIP("the machine let the rest come only late in the gap");
    QCOMPARE(rc, 1);
    QCOMPARE(value, uint16_t(606));
    QVERIFY(m_rtu.waitForReplies(2, 5000));
    QCOMPARE(rxFrame(ctx.get()), m_rtu.replies().at(1));
    QCOMPARE(droppedOf(ctx.get()), qMakePair(m_rtu.replies().at(0).mid(3), 1));

    // The rest went after the release; the request came after the gap
    // that followed it, and within two seconds of that.
    const qint64 restUs = m_rtu.replyTimes().at(0);
    const qint64 requestUs = m_rtu.requestTimes().at(1);
    QVERIFY2(requestUs - releasedUs >= GapUs,
             qPrintable(QStringLiteral("the request came %1 us after the rest was let go").arg(requestUs - releasedUs)));
    QVERIFY2(requestUs - restUs < GapUs + 2000000,
             qPrintable(QStringLiteral("the request came %1 us after the rest").arg(requestUs - restUs)));
}

namespace {

// What one dropped piece is: the unit its frame names (ModbusDroppedNoise
// for bytes that are no frame) and its bytes.
struct DroppedPiece
{
    int unit;
    QByteArray bytes;
    bool operator==(const DroppedPiece &other) const { return unit == other.unit && bytes == other.bytes; }
};

char *toString(const DroppedPiece &piece)
{
    return qstrdup(QStringLiteral("%1: %2")
                       .arg(piece.unit)
                       .arg(QString::fromLatin1(piece.bytes.toHex(' ')))
                       .toLatin1()
                       .constData());
}

using DroppedPieces = QList<DroppedPiece>;

DroppedPieces droppedPiecesOf(modbus_t *ctx)
{
    DroppedPieces pieces;
    const int count = ftmodbus_get_dropped_msg(ctx, nullptr);
    for (int i = 0; i < count; ++i) {
        modbus_msg_t msg;
        const int unit = ftmodbus_get_dropped_reply(ctx, i, &msg);
        pieces.append({unit, QByteArray(reinterpret_cast<const char *>(msg.data), msg.length)});
    }
    modbus_msg_t past;
    if (ftmodbus_get_dropped_reply(ctx, count, &past) != -1 || past.length != 0)
        pieces.append({-100, QByteArray("a piece beyond the count")});
    return pieces;
}

// A TCP reply frame of a unit with a transaction id no request has.
QByteArray tcpFrame(const QByteArray &body, int protocol = 0)
{
    QByteArray frame = QByteArray::fromHex("7a01");
    frame.append(char(protocol >> 8)).append(char(protocol & 0xff));
    frame.append(char(body.size() >> 8)).append(char(body.size() & 0xff));
    return frame + body;
}

} // namespace

Q_DECLARE_METATYPE(DroppedPiece)

void TestModbusExt::droppedBytesAreCutIntoFrames_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QByteArray>("extra"); // sent right after an answer
    QTest::addColumn<bool>("inTwoReads"); // its first 3 bytes read before the rest has come
    QTest::addColumn<DroppedPieces>("pieces");
    constexpr int Noise = ModbusDroppedNoise;
    const QByteArray burst = QByteArray::fromHex("02ff13");
    const QByteArray two = ModbusSimulator::withCrc(QByteArray::fromHex("0203020007"));
    const QByteArray three = ModbusSimulator::withCrc(QByteArray::fromHex("0311030aff41"));
    QByteArray brokenTwo = two;
    brokenTwo[brokenTwo.size() - 1] = char(brokenTwo.at(brokenTwo.size() - 1) ^ 0x5a);
    const QByteArray exception = ModbusSimulator::withCrc(QByteArray::fromHex("028302"));
    const QByteArray notReady = ModbusSimulator::withCrc(QByteArray::fromHex("0241a5"));
    QTest::newRow("rtu, a noise burst") << false << burst << false << DroppedPieces{{Noise, burst}};
    QTest::newRow("rtu, a reply with a broken CRC") << false << brokenTwo << false << DroppedPieces{{Noise, brokenTwo}};
    QTest::newRow("rtu, replies of two slaves") << false << two + three << false << DroppedPieces{{2, two}, {3, three}};
    QTest::newRow("rtu, noise around a reply")
        << false << burst + three + burst << false << DroppedPieces{{Noise, burst}, {3, three}, {Noise, burst}};
    QTest::newRow("rtu, a broken reply, then a whole one")
        << false << brokenTwo + two << false << DroppedPieces{{Noise, brokenTwo}, {2, two}};
    QTest::newRow("rtu, an exception and a short archive reply")
        << false << exception + notReady << false << DroppedPieces{{2, exception}, {2, notReady}};
    QTest::newRow("rtu, a reply read in two reads") << false << two << true << DroppedPieces{{2, two}};
    QTest::newRow("rtu, two replies read in two reads")
        << false << two + three << true << DroppedPieces{{2, two}, {3, three}};

    const QByteArray tcpTwo = tcpFrame(QByteArray::fromHex("0203020007"));
    const QByteArray tcpThree = tcpFrame(QByteArray::fromHex("0311030aff41"));
    const QByteArray otherProtocol = tcpFrame(QByteArray::fromHex("0203020007"), 1);
    QTest::newRow("tcp, a noise burst") << true << burst << false << DroppedPieces{{Noise, burst}};
    QTest::newRow("tcp, replies of two units")
        << true << tcpTwo + tcpThree << false << DroppedPieces{{2, tcpTwo}, {3, tcpThree}};
    QTest::newRow("tcp, a reply, then noise")
        << true << tcpThree + burst << false << DroppedPieces{{3, tcpThree}, {Noise, burst}};
    QTest::newRow("tcp, a header of another protocol")
        << true << otherProtocol + tcpTwo << false << DroppedPieces{{Noise, otherProtocol + tcpTwo}};
    // The length counts one byte more than the body of function 3 has, or
    // two fewer than its byte count needs.
    const QByteArray lengthBeyond = tcpFrame(QByteArray::fromHex("020302000700"));
    const QByteArray lengthShort = tcpFrame(QByteArray::fromHex("0203040007"));
    QTest::newRow("tcp, a length beyond the body") << true << lengthBeyond << false << DroppedPieces{{Noise, lengthBeyond}};
    QTest::newRow("tcp, a length short of the body") << true << lengthShort << false << DroppedPieces{{Noise, lengthShort}};
}

// Bytes found on the line that answer no request are cut into the whole
// frames they hold, each naming its unit (a valid CRC on RTU, a proper
// MBAP header on TCP), and the noise between them, which names nobody;
// also when they took two reads.
void TestModbusExt::droppedBytesAreCutIntoFrames()
{
    QFETCH(bool, tcp);
    QFETCH(QByteArray, extra);
    QFETCH(bool, inTwoReads);
    QFETCH(DroppedPieces, pieces);
    ModbusSimulator &sim = simulator(tcp);
    sim.setRegister(77, 707);
    sim.setRegister(6, 606);
    sim.setReplyFilter([extra](const QByteArray &request, const QByteArray &reply) {
        const int at = request.size() == 12 ? 8 : 2; // the register of an RTU or TCP read
        return request.mid(at, 2) == QByteArray::fromHex("004d") ? reply + extra : reply;
    });
    const int answerLength = tcp ? 11 : 7;
    if (inTwoReads) {
        sim.holdRepliesAt(77);
        sim.setHeldReplyHead(answerLength + 3);
    }
    // At 110 baud the line counts as silent after 350 ms without a byte.
    Context ctx = open(tcp, 1000, 50, 110);
    QVERIFY(ctx);
    uint16_t value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 77, 1, &value), 1);
    QCOMPARE(value, uint16_t(707));
    DroppedPieces found = droppedPiecesOf(ctx.get()); // what came with the answer (TCP)

    modbus_clear_txrx_bufs(ctx.get()); // takes what has come so far
    if (inTwoReads)
        sim.releaseHeld(); // the rest comes while the next request waits for silence
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 6, 1, &value), 1);
    QCOMPARE(value, uint16_t(606));
    found += droppedPiecesOf(ctx.get());
    QCOMPARE(found, pieces);
    QCOMPARE(rxFrame(ctx.get()), sim.replies().last());
}

enum TcpMeeting { WhileAwaited, AsTheAnswer };

void TestModbusExt::tcpFramesOfNoReplyAreNoiseInAnExchange_data()
{
    QTest::addColumn<QByteArray>("noise"); // transaction id 7a01, unit 1
    QTest::addColumn<int>("meeting");
    const QList<QPair<const char *, QByteArray>> frames{
        {"another protocol id", tcpFrame(QByteArray::fromHex("0103020007"), 1)},
        {"a length beyond the body", tcpFrame(QByteArray::fromHex("010302000700"))},
        {"a length short of the body", tcpFrame(QByteArray::fromHex("0103040007"))},
    };
    for (const auto &[name, frame] : frames) {
        QTest::addRow("%s, another transaction's", name) << frame << int(WhileAwaited);
        QTest::addRow("%s, the request's transaction", name) << frame << int(AsTheAnswer);
    }
}

// A TCP frame of unit 1 whose MBAP header is no Modbus reply's is no
// answer, also with the request's own transaction id, and, met while the
// answer is awaited, it is noise that names no unit; the answer after it is
// taken.
void TestModbusExt::tcpFramesOfNoReplyAreNoiseInAnExchange()
{
    QFETCH(QByteArray, noise);
    QFETCH(int, meeting);
    m_tcp.setRegister(77, 707);
    m_tcp.setReplyFilter([noise, meeting](const QByteArray &request, const QByteArray &reply) {
        return meeting == WhileAwaited ? noise + reply : request.left(2) + noise.mid(2);
    });
    Context ctx = open(true);
    QVERIFY(ctx);
    uint16_t value = 0;
    errno = 0;
    const int rc = ftmodbus_read_registers(ctx.get(), 77, 1, &value);
    QVERIFY(m_tcp.waitForReplies(1, 2000));
    if (meeting == AsTheAnswer) {
        QCOMPARE(rc, -1);
        QCOMPARE(errno, EMBBADDATA);
        QCOMPARE(value, uint16_t(0));
        QCOMPARE(rxFrame(ctx.get()), m_tcp.replies().first());
        QCOMPARE(droppedPiecesOf(ctx.get()), DroppedPieces{});
        return;
    }
    QCOMPARE(rc, 1);
    QCOMPARE(value, uint16_t(707));
    QCOMPARE(rxFrame(ctx.get()), m_tcp.replies().first().mid(noise.size()));
    QCOMPARE(droppedPiecesOf(ctx.get()), (DroppedPieces{{ModbusDroppedNoise, noise}}));
}

void TestModbusExt::lineGoneWhileSettlingEndsTheWait_data()
{
    QTest::addColumn<bool>("hangUp");
    QTest::newRow("line hung up") << true;      // the terminal went away: it reads end of file
    QTest::newRow("line fails to read") << false; // its descriptor refuses every read
}

// The line fails while a request waits for the silence after a time-out:
// the wait ends at once and the request says the link is lost.
void TestModbusExt::lineGoneWhileSettlingEndsTheWait()
{
    QFETCH(bool, hangUp);
    constexpr int TimeoutMs = 1200;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("ttyFT1"));
    ModbusSimulator sim;
    QVERIFY(sim.startRtu(link));
    sim.setSilent(true);
    Context ctx(ftmodbus_new_rtu(link.toLocal8Bit().constData(), 115200, 'N', 8, 1), ftmodbus_free);
    QVERIFY(ctx);
    QCOMPARE(ftmodbus_connect(ctx.get()), 0);
    modbus_set_slave(ctx.get(), 1);
    modbus_set_response_timeout(ctx.get(), 1, (TimeoutMs - 1000) * 1000);
    QVERIFY(readTimesOut(ctx.get(), 0));
    uint16_t value = 0;

    if (hangUp) {
        sim.stop();
    } else {
        const int broken = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        QVERIFY(broken >= 0);
        QVERIFY(::dup2(broken, modbus_get_socket(ctx.get())) >= 0);
        ::close(broken);
    }
    QElapsedTimer clock;
    clock.start();
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    const int error = errno;
    QVERIFY2(ftmodbus_link_lost(ctx.get(), error) == 1, modbus_strerror(error));
    QVERIFY2(clock.elapsed() < TimeoutMs / 2, qPrintable(QString::number(clock.elapsed())));
}

// The serial line goes away under an open context (adapter unplugged): the
// context says so before and after an exchange, and the exchange fails with
// an error that means the link is lost.
void TestModbusExt::hungUpSerialLineIsLost()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("ttyFT0"));
    ModbusSimulator sim;
    QVERIFY(sim.startRtu(link));
    QCOMPARE(sim.portPath(), link);
    Context ctx(ftmodbus_new_rtu(link.toLocal8Bit().constData(), 115200, 'N', 8, 1), ftmodbus_free);
    QVERIFY(ctx);
    QCOMPARE(ftmodbus_connect(ctx.get()), 0);
    modbus_set_slave(ctx.get(), 1);
    uint16_t value = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);
    QCOMPARE(ftmodbus_peer_closed(ctx.get()), 0);

    sim.stop();
    QVERIFY(!QFileInfo::exists(link));
    QCOMPARE(ftmodbus_peer_closed(ctx.get()), 1);
    modbus_clear_txrx_bufs(ctx.get());
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    const int error = errno;
    QVERIFY2(ftmodbus_link_lost(ctx.get(), error) == 1, modbus_strerror(error));

    // Back under the same name: a new context reaches it, the old one never.
    QVERIFY(sim.startRtu(link));
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), -1);
    Context again(ftmodbus_new_rtu(link.toLocal8Bit().constData(), 115200, 'N', 8, 1), ftmodbus_free);
    QCOMPARE(ftmodbus_connect(again.get()), 0);
    modbus_set_slave(again.get(), 1);
    QCOMPARE(ftmodbus_read_registers(again.get(), 0, 1, &value), 1);
}

void TestModbusExt::linkLossByTransport()
{
    Context rtu = open(false);
    Context tcp = open(true);
    QVERIFY(rtu && tcp);
    for (int error : {int(EIO), int(ENXIO), int(ENODEV), int(EBADF)})
        QCOMPARE(ftmodbus_link_lost(rtu.get(), error), 1);
    for (int error : {int(ECONNRESET), int(EPIPE), int(ENOTCONN), int(EBADF)})
        QCOMPARE(ftmodbus_link_lost(tcp.get(), error), 1);
    // A line that merely times out or answers badly still serves.
    for (modbus_t *ctx : {rtu.get(), tcp.get()}) {
        for (int error : {int(ETIMEDOUT), int(EMBBADCRC), int(EMBBADSLAVE), int(EMBBADDATA), int(EMBXILADD)})
            QCOMPARE(ftmodbus_link_lost(ctx, error), 0);
    }
    QCOMPARE(ftmodbus_peer_closed(rtu.get()), 0);
    QCOMPARE(ftmodbus_peer_closed(tcp.get()), 0);
}

void TestModbusExt::fuzzedRepliesNeverPass_data()
{
    addTransports();
}

// Random, cut and damaged replies: the reader never crashes and delivers only
// well-formed frames, exactly as they were sent.
void TestModbusExt::fuzzedRepliesNeverPass()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    QRandomGenerator random(tcp ? 4711 : 815);
    QMutex sentMutex;
    QByteArray sent;
    std::atomic<int> mutation{0};
    sim.setReplyFilter([&](const QByteArray &, const QByteArray &reply) {
        QByteArray bytes = reply;
        switch (mutation) {
        case 0: // noise
            bytes.resize(1 + random.bounded(40));
            for (char &c : bytes)
                c = char(random.bounded(256));
            break;
        case 1: // noise behind a plausible head
            bytes.resize(2 + (tcp ? 6 : 0) + random.bounded(30));
            for (int i = tcp ? 6 : 2; i < bytes.size(); ++i)
                bytes[i] = char(random.bounded(256));
            break;
        case 2: // cut
            bytes.truncate(random.bounded(1, int(bytes.size())));
            break;
        case 3: { // one byte damaged
            const int at = random.bounded(int(bytes.size()));
            bytes[at] = char(bytes.at(at) ^ (1 + random.bounded(255)));
            break;
        }
        case 4: // trailing noise
            for (int i = 1 + random.bounded(10); i > 0; --i)
                bytes.append(char(random.bounded(256)));
            break;
        }
        QMutexLocker locker(&sentMutex);
        sent = bytes;
        return bytes;
    });
    Context ctx = open(tcp, 500, 5);
    QVERIFY(ctx);

    const QList<QByteArray> requests = {QByteArray::fromHex("010300000002"), QByteArray::fromHex("0141000000000008"),
                                        QByteArray::fromHex("0111"), QByteArray::fromHex("0106000a0003")};
    int delivered = 0;
    for (int round = 0; round < 200; ++round) {
        mutation = round % 5;
        modbus_clear_txrx_bufs(ctx.get());
        QVERIFY(sendRaw(ctx.get(), requests.at(round % requests.size())) > 0);
        uint8_t buffer[1024];
        errno = 0;
        const int length = ftmodbus_receive_confirmation(ctx.get(), buffer);
        if (length < 0) {
            QVERIFY2(errno != 0, qPrintable(QString::number(round)));
            continue;
        }
        QVERIFY(length > 0);
        const QByteArray reply(reinterpret_cast<char *>(buffer), length);
        QMutexLocker locker(&sentMutex);
        QVERIFY2(sent.startsWith(reply), qPrintable(QString::number(round)));
        QVERIFY2(ModbusSimulator::isWellFormedReply(txFrame(ctx.get()), reply, tcp),
                 qPrintable(QString::number(round)));
        ++delivered;
    }
    QVERIFY(delivered >= 20); // most intact replies behind trailing noise
    sim.setReplyFilter(nullptr);
}

void TestModbusExt::contextsInSeveralThreads()
{
    m_rtu.setRegister(0, 42);
    m_tcp.setRegister(0, 42);
    std::atomic<int> failures{0};
    QList<QThread *> threads;
    for (bool tcp : {false, true, true}) {
        threads.append(QThread::create([this, tcp, &failures] {
            Context ctx = open(tcp);
            if (!ctx) {
                ++failures;
                return;
            }
            for (int i = 0; i < 100; ++i) {
                uint16_t value = 0;
                modbus_set_dbg_context(ctx.get(), tcp ? "tcp" : "rtu");
                modbus_clear_txrx_bufs(ctx.get());
                if (ftmodbus_read_registers(ctx.get(), 0, 1, &value) != 1 || value != 42)
                    ++failures;
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(20000));
        delete thread;
    }
    QCOMPARE(failures.load(), 0);
}

void TestModbusExt::serialNameBelowDev()
{
    QVERIFY(m_rtu.terminalPath().startsWith("/dev/"));
    const QByteArray name = m_rtu.terminalPath().mid(5).toLocal8Bit(); // "pts/N"
    Context ctx(ftmodbus_new_rtu(name.constData(), 9600, 'N', 8, 1), ftmodbus_free);
    QVERIFY(ctx);
    QCOMPARE(ftmodbus_connect(ctx.get()), 0);
    modbus_set_slave(ctx.get(), 1);
    uint16_t value;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, 1, &value), 1);

    Context byName(ftmodbus_new_tcp("localhost", m_tcp.tcpPort()), ftmodbus_free);
    QVERIFY(byName);
    QCOMPARE(ftmodbus_connect(byName.get()), 0);
}

void TestModbusExt::lineSettingsOfAnotherOpener_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<char>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("kept");

    QTest::newRow("other speed") << 9600 << 'N' << 2 << 0;
    QTest::newRow("other parity") << 115200 << 'E' << 2 << 0;
    QTest::newRow("other stop bits") << 115200 << 'N' << 1 << 0;
    QTest::newRow("same settings") << 115200 << 'N' << 2 << 1;
}

// Two openers of one serial line share its settings: the first sees what
// the second's opening made of them, and that its closing (which restores
// what it found) gave them back.
void TestModbusExt::lineSettingsOfAnotherOpener()
{
    QFETCH(int, baud);
    QFETCH(char, parity);
    QFETCH(int, stopBits);
    const QByteArray path = m_rtu.portPath().toLocal8Bit();
    Context first(ftmodbus_new_rtu(path.constData(), 115200, 'N', 8, 2), ftmodbus_free);
    QCOMPARE(ftmodbus_line_settings_kept(first.get()), 1); // nothing to lose yet
    QCOMPARE(ftmodbus_connect(first.get()), 0);
    QCOMPARE(ftmodbus_line_settings_kept(first.get()), 1);

    Context second(ftmodbus_new_rtu(path.constData(), baud, parity, 8, stopBits), ftmodbus_free);
    if (ftmodbus_connect(second.get()) == -1 && errno == EBUSY)
        QSKIP("the line is its first opener's alone for this user");
    QTEST(ftmodbus_line_settings_kept(first.get()), "kept");
    QCOMPARE(ftmodbus_line_settings_kept(second.get()), 1);
    ftmodbus_close(second.get());
    QCOMPARE(ftmodbus_line_settings_kept(first.get()), 1);

    Context tcp(ftmodbus_new_tcp("127.0.0.1", m_tcp.tcpPort()), ftmodbus_free);
    QCOMPARE(ftmodbus_connect(tcp.get()), 0);
    QCOMPARE(ftmodbus_line_settings_kept(tcp.get()), 1);
}

void TestModbusExt::simulatorServesSeveralSlaves()
{
    m_rtu.setSlaveAddresses({3, 5});
    m_rtu.setIdentification(5, QByteArray("\x05\xff", 2) + "QL7221");
    Context ctx = open(false, 300);
    QVERIFY(ctx);
    uint8_t dest[256];
    for (int slave : {3, 4, 5}) {
        modbus_set_slave(ctx.get(), slave);
        modbus_clear_txrx_bufs(ctx.get());
        const int rc = ftmodbus_report_slave_id(ctx.get(), sizeof dest, dest);
        if (slave == 4) {
            QCOMPARE(rc, -1);
            QCOMPARE(errno, ETIMEDOUT);
        } else {
            QVERIFY(rc > 2);
            QCOMPARE(dest[0], uint8_t(slave == 5 ? 5 : 1));
        }
    }
    QCOMPARE(m_rtu.requestCount(), 3);
}

void TestModbusExt::simulatorHoldsAReplyUntilReleased_data()
{
    addTransports();
}

// A reply held at its register goes when the test releases it, not
// before, however long the product waited; the others are not held.
void TestModbusExt::simulatorHoldsAReplyUntilReleased()
{
    QFETCH(bool, tcp);
    ModbusSimulator &sim = simulator(tcp);
    sim.setRegisters(7, {0x0707, 0x0808});
    sim.holdRepliesAt(7);
    Context ctx = open(tcp, 300);
    QVERIFY(ctx);
    uint16_t value = 0;
    QVERIFY(readTimesOut(ctx.get(), 7));
    QCOMPARE(sim.requestCount(), 1);
    QCOMPARE(sim.replyCount(), 0);

    sim.releaseHeld();
    QVERIFY(sim.waitForReplies(1, 10000));
    modbus_clear_txrx_bufs(ctx.get());
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 8, 1, &value), 1);
    QCOMPARE(value, uint16_t(0x0808));
    // Released, the register is no longer held.
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 7, 1, &value), 1);
    QCOMPARE(value, uint16_t(0x0707));
}

// Stopped, the simulator's line is gone under the name the product opens,
// though the kernel gives its terminal's number to the next pair made.
void TestModbusExt::aStoppedSimulatorsLineIsNobodysUnderItsName()
{
    ModbusSimulator first;
    QVERIFY(first.startRtu());
    const QString name = first.portPath();
    QVERIFY(name != first.terminalPath());
    first.stop();
    ModbusSimulator next;
    QVERIFY(next.startRtu());
    QVERIFY(next.portPath() != name);
    QVERIFY(!QFileInfo::exists(name));
    Context ctx(ftmodbus_new_rtu(name.toLocal8Bit().constData(), 115200, 'N', 8, 1), ftmodbus_free);
    QVERIFY(ctx);
    QCOMPARE(ftmodbus_connect(ctx.get()), -1);
    // Started again, it is reached under a new name only.
    QVERIFY(first.startRtu());
    QVERIFY(first.portPath() != name);
    QVERIFY(!QFileInfo::exists(name));
}

void TestModbusExt::refusesForeignAndClosedContexts()
{
    modbus_t *foreign = modbus_new_tcp("127.0.0.1", m_tcp.tcpPort());
    QVERIFY(foreign);
    uint16_t value;
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(foreign, 0, 1, &value), -1);
    QCOMPARE(errno, EINVAL);
    QCOMPARE(modbus_clear_txrx_bufs(foreign), -1);
    QVERIFY(modbus_get_dbg_context(foreign) == nullptr);
    modbus_free(foreign);

    Context closed(ftmodbus_new_tcp("127.0.0.1", m_tcp.tcpPort()), ftmodbus_free);
    QVERIFY(closed);
    modbus_set_slave(closed.get(), 1);
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(closed.get(), 0, 1, &value), -1);
    QVERIFY(errno != 0);
    QCOMPARE(txFrame(closed.get()), QByteArray());

    Context ctx = open(false);
    QVERIFY(ctx);
    errno = 0;
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0, MODBUS_MAX_READ_REGISTERS + 1, &value), -1);
    QCOMPARE(errno, EMBMDATA);
    QCOMPARE(ftmodbus_read_registers(ctx.get(), 0x10000, 1, &value), -1);
    QCOMPARE(errno, EINVAL);
    QCOMPARE(m_rtu.requestCount(), 0);
}

QTEST_GUILESS_MAIN(TestModbusExt)
#include "tst_modbusext.moc"
