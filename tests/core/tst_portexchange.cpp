// Port connection and request primitives against the simulated instrument,
// over RTU (pseudo-terminal) and TCP.

#include "core/exchangefixture.h"
#include "core/logcapture.h"
#include "core/modbuslogger.h"

#include "platform/modbusext.h"
#include "support/answersaftergivingup.h"
#include "support/portlockholder.h"
#include "support/watchdog.h"
#include "support/withoutadminrights.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

class TstPortExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rtu.startRtu());
        QVERIFY(m_tcp.startTcp());
    }

    void init()
    {
        // Every function drives the line: a hang fails at once.
        m_watchdog.emplace(120);
        for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
            sim->resetBehaviour();
            sim->setSlaveAddresses({1});
            sim->clearRecords();
        }
    }

    void cleanup() { m_watchdog.reset(); }

    void openAndClose_data() { addTransportColumn(); addTransports(); }
    void openAndClose()
    {
        QFETCH(bool, tcp);
        SimulatedLine line(sim(tcp), tcp);
        Port *port = line.port;
        port->setErrorText(QStringLiteral("old"));
        QSignalSpy spy(port, &ServerItem::stateChanged);

        QVERIFY(port->open());
        QVERIFY(port->isOpen());
        QCOMPARE(port->state(), 1);
        QVERIFY(port->errorText().isEmpty());
        QCOMPARE(spy.count(), 0); // opening sets the code quietly

        modbus_t *first = port->context();
        QVERIFY(!port->open());
        QCOMPARE(port->errorText(), QStringLiteral("port 'P' already opened"));
        QCOMPARE(port->context(), first);
        QByteArray data;
        QVERIFY(port->readRegisters(QStringLiteral("L"), 1, 0, 3, 2, data, nullptr, nullptr));

        port->close();
        QVERIFY(!port->isOpen());
        port->close(); // closing a closed port is harmless
        QVERIFY(port->open());
        QVERIFY(port->readRegisters(QStringLiteral("L"), 1, 0, 3, 2, data, nullptr, nullptr));
    }

    void openFailures()
    {
        {
            SimulatedLine line(m_rtu, false);
            Port *port = line.port;
            port->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line"));
            port->setState(5);
            QSignalSpy spy(port, &ServerItem::stateChanged);
            QVERIFY(!port->open());
            QVERIFY(!port->isOpen());
            QCOMPARE(port->state(), 5); // a failed connect leaves the code
            QCOMPARE(port->errorText(), QString::fromLocal8Bit(modbus_strerror(ENOENT)));
            QCOMPARE(spy.count(), 0);
        }
        {
            // No context at all: an impossible parity.
            SimulatedLine line(m_rtu, false);
            Port *port = line.port;
            port->setParity(QLatin1Char('X'));
            QSignalSpy spy(port, &ServerItem::stateChanged);
            const int errors = port->errorCount();
            QVERIFY(!port->open());
            QVERIFY(!port->isOpen());
            QCOMPARE(port->state(), 4);
            QCOMPARE(port->errorCount(), errors);
            QCOMPARE(port->errorText(), QStringLiteral("fail create port for '%1'").arg(m_rtu.portPath()));
            QCOMPARE(spy.count(), 0);
        }
    }

    void ipAddressForms_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QString>("refusedPort"); // a port text refused before connecting
        QTest::newRow("host:port") << QStringLiteral("127.0.0.1:%1") << true << QString();
        QTest::newRow("host:port:more") << QStringLiteral("127.0.0.1:%1:77") << true << QString();
        QTest::newRow("name:port") << QStringLiteral("localhost:%1") << true << QString();
        QTest::newRow("refused") << QStringLiteral("127.0.0.1:1") << false << QString();
        QTest::newRow("port not a number") << QStringLiteral("127.0.0.1:x%1") << false << QStringLiteral("x%1");
        QTest::newRow("empty port") << QStringLiteral("127.0.0.1:") << false << QStringLiteral("");
        QTest::newRow("port 0") << QStringLiteral("127.0.0.1:0") << false << QStringLiteral("0");
        QTest::newRow("port too large") << QStringLiteral("127.0.0.1:70000") << false << QStringLiteral("70000");
    }
    void ipAddressForms()
    {
        QFETCH(QString, address);
        QFETCH(bool, connects);
        QFETCH(QString, refusedPort);
        SimulatedLine line(m_tcp, true);
        const QString port = QString::number(m_tcp.tcpPort());
        address.replace(QLatin1String("%1"), port);
        refusedPort.replace(QLatin1String("%1"), port);
        line.port->setIpAddress(address);
        QCOMPARE(line.port->open(), connects);
        QCOMPARE(line.port->isOpen(), connects);
        if (!connects)
            QVERIFY(!line.port->errorText().isEmpty());
        if (!refusedPort.isNull()) {
            QCOMPARE(line.port->errorText(), QStringLiteral("invalid TCP port '%1' in '%2'").arg(refusedPort, address));
            QCOMPARE(line.port->state(), int(ServerItem::LinkError));
        }
    }

    void timeouts_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<uint>("microseconds");
        QTest::newRow("1500") << 1500 << 1u << 500000u;
        QTest::newRow("250") << 250 << 0u << 250000u;
        QTest::newRow("2000") << 2000 << 2u << 0u;
    }
    void timeouts()
    {
        QFETCH(int, ms);
        QFETCH(uint, seconds);
        QFETCH(uint, microseconds);
        SimulatedLine line(m_tcp, true);
        QVERIFY(line.port->open());
        modbus_t *ctx = line.port->context();
        uint32_t sec = 0;
        uint32_t usec = 0;

        line.port->setResponseTimeout(ms);
        modbus_get_response_timeout(ctx, &sec, &usec);
        QCOMPARE(sec, seconds);
        QCOMPARE(usec, microseconds);
        QCOMPARE(line.port->responseTimeout(), ms);

        line.port->setByteTimeout(ms);
        modbus_get_byte_timeout(ctx, &sec, &usec);
        QCOMPARE(sec, seconds);
        QCOMPARE(usec, microseconds);
        QCOMPARE(line.port->byteTimeout(), ms);
    }

    void readRegisters_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("byteCount");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("wireFunction");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s holding", t) << tcp << 3 << 4 << QByteArray::fromHex("78563412") << 3;
            QTest::addRow("%s input", t) << tcp << 4 << 4 << QByteArray::fromHex("0201cdab") << 4;
            QTest::addRow("%s other function", t) << tcp << 0 << 2 << QByteArray::fromHex("3412") << 3;
            QTest::addRow("%s four registers", t) << tcp << 3 << 8 << QByteArray::fromHex("0000efbe78563412") << 3;
        }
    }
    void readRegisters()
    {
        QFETCH(bool, tcp);
        QFETCH(int, function);
        QFETCH(int, byteCount);
        QFETCH(QByteArray, image);
        QFETCH(int, wireFunction);
        ModbusSimulator &s = sim(tcp);
        s.setRegisters(10, {0x1234, 0x5678, 0xbeef, 0x0000});
        s.setInputRegisters(10, {0xabcd, 0x0102});
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());

        QByteArray data("junk");
        QString rx;
        QString tx;
        QVERIFY(line.port->readRegisters(QStringLiteral("L"), 1, 10, function, byteCount, data, &rx, &tx));
        QCOMPARE(data, image);
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(requestFunction(s.requests().last(), tcp), wireFunction);
    }

    void writeRegisters_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("wireFunction");
        QTest::addColumn<QVector<quint16>>("registers");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s multiple", t) << tcp << 16 << QByteArray::fromHex("78563412") << 16
                                            << QVector<quint16>{0x1234, 0x5678};
            QTest::addRow("%s single", t) << tcp << 6 << QByteArray::fromHex("3412") << 6
                                          << QVector<quint16>{0x1234};
            // A wide value is never cut to its first register.
            QTest::addRow("%s single function, wide value", t)
                << tcp << 6 << QByteArray::fromHex("78563412") << 16 << QVector<quint16>{0x1234, 0x5678};
            QTest::addRow("%s other function", t) << tcp << 0 << QByteArray::fromHex("3412") << 16
                                                  << QVector<quint16>{0x1234};
            QTest::addRow("%s eight bytes", t) << tcp << 16 << QByteArray::fromHex("0807060504030201") << 16
                                               << QVector<quint16>{0x0102, 0x0304, 0x0506, 0x0708};
        }
    }
    void writeRegisters()
    {
        QFETCH(bool, tcp);
        QFETCH(int, function);
        QFETCH(QByteArray, image);
        QFETCH(int, wireFunction);
        QFETCH(QVector<quint16>, registers);
        ModbusSimulator &s = sim(tcp);
        s.setRegisters(20, {0, 0, 0, 0, 0});
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());

        QVERIFY(line.port->writeRegisters(QStringLiteral("L"), 1, 20, function, image, nullptr, nullptr));
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(s.requestCount(), 1);
        QCOMPARE(requestFunction(s.requests().last(), tcp), wireFunction);
        for (int i = 0; i < registers.size(); ++i)
            QCOMPARE(s.registerValue(20 + i), registers.at(i));
        QCOMPARE(s.registerValue(20 + int(registers.size())), quint16(0));
    }

    void readBits_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("wireFunction");
        QTest::addColumn<char>("value");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s coil", t) << tcp << 1 << 1 << '\1';
            QTest::addRow("%s discrete input", t) << tcp << 2 << 2 << '\0';
            QTest::addRow("%s other function", t) << tcp << 3 << 2 << '\0';
        }
    }
    void readBits()
    {
        QFETCH(bool, tcp);
        QFETCH(int, function);
        QFETCH(int, wireFunction);
        QFETCH(char, value);
        ModbusSimulator &s = sim(tcp);
        s.setCoil(5, true);
        s.setDiscreteInput(5, false);
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        QByteArray data;
        QVERIFY(line.port->readBits(QStringLiteral("L"), 1, 5, function, data, nullptr, nullptr));
        QCOMPARE(data, QByteArray(1, value));
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(requestFunction(s.requests().last(), tcp), wireFunction);
    }

    void writeBits_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("wireFunction");
        QTest::addColumn<bool>("on");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s single, 2", t) << tcp << 5 << QByteArray(1, '\2') << 5 << true;
            QTest::addRow("%s single, 0", t) << tcp << 5 << QByteArray(1, '\0') << 5 << false;
            QTest::addRow("%s multiple", t) << tcp << 15 << QByteArray(1, '\1') << 15 << true;
        }
    }
    void writeBits()
    {
        QFETCH(bool, tcp);
        QFETCH(int, function);
        QFETCH(QByteArray, data);
        QFETCH(int, wireFunction);
        QFETCH(bool, on);
        ModbusSimulator &s = sim(tcp);
        s.setCoil(7, !on);
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        QVERIFY(line.port->writeBits(QStringLiteral("L"), 1, 7, function, data, nullptr, nullptr));
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(requestFunction(s.requests().last(), tcp), wireFunction);
        QCOMPARE(s.coil(7), on);
    }

    void primitivesOnClosedPort()
    {
        SimulatedLine line(m_tcp, true);
        Port *port = line.port;
        port->setState(5);
        QSignalSpy spy(port, &ServerItem::stateChanged);
        QString rx = QStringLiteral("keep");
        QString tx = QStringLiteral("keep");
        QByteArray data("keep");
        const QString text = QStringLiteral("port 'P' is not opened");
        QVERIFY(!port->readBits(QStringLiteral("L"), 1, 0, 1, data, &rx, &tx));
        QCOMPARE(port->errorText(), text);
        port->setErrorText(QString());
        QVERIFY(!port->readRegisters(QStringLiteral("L"), 1, 0, 3, 2, data, &rx, &tx));
        QCOMPARE(port->errorText(), text);
        port->setErrorText(QString());
        QVERIFY(!port->writeBits(QStringLiteral("L"), 1, 0, 5, data, &rx, &tx));
        QCOMPARE(port->errorText(), text);
        port->setErrorText(QString());
        QVERIFY(!port->writeRegisters(QStringLiteral("L"), 1, 0, 6, QByteArray(2, 0), &rx, &tx));
        QCOMPARE(port->errorText(), text);
        QCOMPARE(port->state(), 5);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rx, QStringLiteral("keep"));
        QCOMPARE(tx, QStringLiteral("keep"));
        QCOMPARE(m_tcp.requestCount(), 0);
    }

    void outcomes_data()
    {
        addTransportColumn();
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s success", t) << tcp << "none" << 1 << "No error";
            QTest::addRow("%s time-out", t) << tcp << "silent" << 5 << "Timeout error";
            QTest::addRow("%s exception", t) << tcp << "exception" << 2 << errorText(MODBUS_ENOBASE + 2);
            // A frame cut short never completes: the reader runs out of time.
            QTest::addRow("%s cut reply", t) << tcp << "short" << 5 << "Timeout error";
        }
        QTest::newRow("rtu wrong slave") << false << "wrongSlave" << 2 << errorText(EMBBADSLAVE);
        QTest::newRow("tcp wrong unit") << true << "wrongSlave" << 2 << errorText(EMBBADSLAVE);
        QTest::newRow("rtu bad crc") << false << "crc" << 2 << errorText(EMBBADCRC);
        // A reply to another transaction is dropped; the right one never comes.
        QTest::newRow("tcp wrong transaction") << true << "transaction" << 5 << "Timeout error";
    }
    // Every exchange, a successful one too, records its outcome once.
    void outcomes()
    {
        QFETCH(bool, tcp);
        QFETCH(QString, behaviour);
        QFETCH(int, state);
        QFETCH(QString, text);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        applyBehaviour(s, behaviour);

        Port *port = line.port;
        QSignalSpy spy(port, &ServerItem::stateChanged);
        QByteArray data;
        QString rx;
        QString tx;
        QCOMPARE(port->readRegisters(QStringLiteral("L"), 1, 0, 3, 2, data, &rx, &tx), state == 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(port->state(), state);
        if (text.isEmpty())
            QVERIFY(port->errorText() != QLatin1String("No error") && !port->errorText().isEmpty());
        else
            QCOMPARE(port->errorText(), text);
        QCOMPARE(port->stateFlag(), state == 1 ? 2 : 3);
        QVERIFY(!tx.isEmpty());
        if (behaviour == QLatin1String("silent"))
            QVERIFY(rx.isEmpty()); // nothing came back
        if (behaviour == QLatin1String("short"))
            QVERIFY(!rx.isEmpty()); // what came is shown
        if (state != 1)
            QVERIFY(data.isEmpty());
        QVERIFY(port->isOpen()); // failures never close the port here
    }

    void trafficLinesShowTheFrames_data() { addTransportColumn(); addTransports(); }
    void trafficLinesShowTheFrames()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        s.setRegisters(3, {0x0102, 0x0304});
        s.setDelay(20);
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        QByteArray data;
        QString rx;
        QString tx;
        QVERIFY(line.port->readRegisters(QStringLiteral("L"), 1, 3, 3, 4, data, &rx, &tx));
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(trafficFrame(tx, QStringLiteral("TX")), to_hex(s.requests().last()));
        QCOMPARE(trafficFrame(rx, QStringLiteral("RX")), to_hex(s.replies().last()));
        const auto times = trafficTimes(rx);
        QVERIFY2(times.first >= 15 && times.first < 1000, qPrintable(rx));
        QVERIFY(times.second >= times.first);
        QCOMPARE(trafficTimes(tx), times);
    }

    // Response times are whole milliseconds, seconds included.
    void responseTimeIncludesSeconds()
    {
        m_tcp.setDelay(1050);
        SimulatedLine line(m_tcp, true);
        line.device->setResponseTimeout(1800);
        QVERIFY(line.open());
        QByteArray data;
        QString rx;
        QString tx;
        QVERIFY(line.port->readRegisters(QStringLiteral("L"), 1, 0, 3, 2, data, &rx, &tx));
        const auto times = trafficTimes(rx);
        QVERIFY2(times.first >= 1040 && times.first < 1800, qPrintable(rx));
        QVERIFY2(times.second >= times.first && times.second < 1800, qPrintable(rx));
    }

    void rawRequest_data() { addTransportColumn(); addTransports(); }
    void rawRequest()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        s.setArchiveStructure(ModbusSimulator::archiveStructure(48, {86400, 17280}));
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        QSignalSpy spy(line.port, &ServerItem::stateChanged);
        QString rx;
        QString tx;
        const QByteArray reply = line.port->sendRawRequest(QByteArray::fromHex("0142"), &rx, &tx, true);
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(reply, s.replies().last());
        QCOMPARE(reply.size(), tcp ? 65 : 61);
        QCOMPARE(line.port->state(), 1);
        QCOMPARE(line.port->errorText(), QStringLiteral("No error"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(trafficFrame(tx, QStringLiteral("TX")), to_hex(s.requests().last()));
        QCOMPARE(trafficFrame(rx, QStringLiteral("RX")), to_hex(reply));
        // The trace label of a raw request is the port's path.
        QCOMPARE(QByteArray(modbus_get_dbg_context(line.port->context())), QByteArray("P"));
    }

    void rawRequestSelectsTheSlave_data() { addTransportColumn(); addTransports(); }
    void rawRequestSelectsTheSlave()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        s.setSlaveAddresses({1, 2});
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        QByteArray data;
        QVERIFY(line.port->readRegisters(QStringLiteral("L"), 1, 0, 3, 2, data, nullptr, nullptr));
        const QByteArray reply = line.port->sendRawRequest(QByteArray::fromHex("0242"), nullptr, nullptr, false);
        QVERIFY(!reply.isEmpty());
        QCOMPARE(uchar(reply.at(tcp ? 6 : 0)), uchar(2));
        QCOMPARE(modbus_get_slave(line.port->context()), 2);
        QCOMPARE(line.port->state(), 1);
    }

    void rawRequestFailures_data()
    {
        addTransportColumn();
        QTest::addColumn<bool>("setError");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("state");
        for (bool tcp : {false, true}) {
            for (bool setError : {true, false}) {
                const char *t = tcp ? "tcp" : "rtu";
                const char *e = setError ? "setError" : "quiet";
                QTest::addRow("%s %s time-out", t, e) << tcp << setError << "silent" << (setError ? 5 : 2);
                QTest::addRow("%s %s wrong slave", t, e) << tcp << setError << "wrongSlave" << 2;
                QTest::addRow("%s %s cut reply", t, e) << tcp << setError << "short" << (setError ? 5 : 2);
            }
        }
        QTest::newRow("rtu setError bad crc") << false << true << "crc" << 2;
        QTest::newRow("rtu quiet bad crc") << false << false << "crc" << 2;
    }
    // Nothing valid received is never "No error" with an empty reply.
    void rawRequestFailures()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, setError);
        QFETCH(QString, behaviour);
        QFETCH(int, state);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        QVERIFY(line.open());
        applyBehaviour(s, behaviour);
        LogCapture log;
        QSignalSpy spy(line.port, &ServerItem::stateChanged);
        const int serverErrors = line.server.errorCount();

        const QByteArray reply = line.port->sendRawRequest(QByteArray::fromHex("0142"), nullptr, nullptr, setError);
        QVERIFY(reply.isEmpty());
        QCOMPARE(line.port->state(), state);
        QVERIFY(!line.port->errorText().isEmpty());
        QVERIFY(line.port->errorText() != QLatin1String("No error"));
        QCOMPARE(spy.count(), 1);
        if (behaviour == QLatin1String("wrongSlave"))
            QCOMPARE(line.port->errorText(), errorText(EMBBADSLAVE));
        // Only the quiet mode reports to the log and counts at the server.
        QCOMPARE(line.server.errorCount(), serverErrors + (setError ? 0 : 1));
        QCOMPARE(log.contains(QStringLiteral("error processing raw request 'P' - ")), !setError);
    }

    void rawRequestOnClosedPort()
    {
        SimulatedLine line(m_tcp, true);
        Port *port = line.port;
        QSignalSpy spy(port, &ServerItem::stateChanged);
        QVERIFY(port->sendRawRequest(QByteArray::fromHex("0142"), nullptr, nullptr, true).isEmpty());
        QCOMPARE(port->state(), 1);
        QCOMPARE(port->errorText(), QStringLiteral("port 'P' is not opened"));
        QCOMPARE(spy.count(), 0);

        QVERIFY(port->sendRawRequest(QByteArray::fromHex("0142"), nullptr, nullptr, false).isEmpty());
        QCOMPARE(port->state(), 4);
        QCOMPARE(port->errorText(), QStringLiteral("port 'P' is not opened"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(line.server.errorCount(), 1);
    }

    void checkDevice_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<QString>("modbusId");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text"); // %S stands for the port's settings text
        QTest::addColumn<int>("code");
        const QByteArray ql = QByteArray("\x01\xff", 2) + "QL7210 v2.1";
        QTest::newRow("expected model") << ql << "QL7210" << true << "No error" << 1;
        QTest::newRow("another model") << ql << "BFJ6Y" << false
                                       << "*** Not found BFJ6Y at address 1 via %S. It's was found QL7210 v2.1" << 0;
        QTest::newRow("two bytes with a blank") << QByteArray("  ") << "QL7210" << false
                                                << "*** Uncorrect reply17:    from address 1 via %S" << 0;
        QTest::newRow("no marker") << QByteArray("\x01\xff" "ABC", 5) << "ABC" << false
                                   << QStringLiteral("*** Uncorrect reply17: \x01\u00ff" "ABC from address 1 via %S")
                                   << 0;
        QTest::newRow("identifier without blank") << QByteArray("\x85\xff" "QL7231", 8) << "QL7231" << true
                                                  << "No error" << -123;
        QTest::newRow("status byte is a blank") << QByteArray("\x20\x00" "X", 3) << "X" << true << "No error" << 32;
        QTest::newRow("text starts with a blank") << QByteArray("\x01\xff v1", 5) << "" << true << "No error" << 1;
        QTest::newRow("zero ends the text") << QByteArray("\x02\xff" "QL7210\0junk v", 15) << "QL7210" << true
                                            << "No error" << 2;
        QTest::newRow("identification byte 0") << QByteArray("\x00\xff" "SIM 1", 7) << "SIM" << true << "No error"
                                               << 0;
    }
    void checkDevice()
    {
        QFETCH(QByteArray, identification);
        QFETCH(QString, modbusId);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        QFETCH(int, code);
        m_rtu.setIdentification(identification);
        SimulatedLine line(m_rtu, false);
        QVERIFY(line.open());
        QSignalSpy spy(line.port, &ServerItem::stateChanged);
        int deviceCode = 99;
        QString reply = QStringLiteral("untouched");
        QCOMPARE(line.port->checkDevice(modbusId, 1, &deviceCode, &reply), accepted);
        QCOMPARE(line.port->state(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(line.port->errorText(), QString(text).replace(QLatin1String("%S"), line.port->settingsText()));
        if (accepted) {
            QCOMPARE(deviceCode, code);
            const QByteArray rest = identification.mid(2);
            QCOMPARE(reply, QString::fromLatin1(rest.left(rest.indexOf('\0') < 0 ? rest.size() : rest.indexOf('\0'))));
        } else {
            QCOMPARE(deviceCode, 99);
            QCOMPARE(reply, QStringLiteral("untouched"));
        }
        QCOMPARE(QByteArray(modbus_get_dbg_context(line.port->context())), "check fun17 to " + modbusId.toLatin1());
    }

    void checkDeviceFailures_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("state");
        QTest::newRow("time-out") << "silent" << 5;
        QTest::newRow("exception") << "exception" << 2;
        QTest::newRow("closed port") << "closed" << 4;
    }
    void checkDeviceFailures()
    {
        QFETCH(QString, behaviour);
        QFETCH(int, state);
        SimulatedLine line(m_rtu, false);
        if (behaviour != QLatin1String("closed"))
            QVERIFY(line.open());
        applyBehaviour(m_rtu, behaviour);
        int deviceCode = 99;
        QString reply;
        QVERIFY(!line.port->checkDevice(QStringLiteral("SIMULATOR"), 1, &deviceCode, &reply));
        QCOMPARE(line.port->state(), state);
        QCOMPARE(deviceCode, 99);
        if (state == 5) {
            QCOMPARE(line.port->errorText(),
                     QStringLiteral("*** Not found SIMULATOR at address 1 via %1").arg(line.port->settingsText()));
        } else if (state == 4) {
            QCOMPARE(line.port->errorText(), QStringLiteral("port 'P' is not opened"));
        } else {
            QCOMPARE(line.port->errorText(), errorText(MODBUS_ENOBASE + 2));
        }
    }

    // An instrument whose TCP server goes away and comes back while the
    // port holds a connection to it: the next exchange connects afresh,
    // whether the server closed or reset the connection.
    void droppedTcpConnectionIsMadeAgain_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("check"); // a device check instead of a read
        QTest::newRow("closed, read") << false << false;
        QTest::newRow("reset, read") << true << false;
        QTest::newRow("closed, check") << false << true;
        QTest::newRow("reset, check") << true << true;
    }
    void droppedTcpConnectionIsMadeAgain()
    {
        QFETCH(bool, reset);
        QFETCH(bool, check);
        ModbusSimulator s;
        QVERIFY(s.startTcp());
        s.setRegister(20, 0x1111);
        SimulatedLine line(s, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("20"));
        QCOMPARE(tag->read().toInt(), 0x1111);
        QVERIFY(line.port->isOpen());

        reset ? s.stopWithReset() : s.stop();
        QVERIFY(s.startTcp(s.tcpPort()));
        s.setRegister(20, 0x2222);
        s.clearRecords();
        if (check) {
            QVERIFY(line.device->check(-1, -1));
        } else {
            QCOMPARE(tag->read().toInt(), 0x2222);
            QCOMPARE(tag->state(), int(ServerItem::NoError));
        }
        QVERIFY(line.port->isOpen());
        QCOMPARE(s.requestCount(), 1);
    }

    // While the server is down every exchange fails with the reason and
    // leaves the port closed; the first one after its return succeeds.
    void exchangesFailWhileTheServerIsDown_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("closed") << false;
        QTest::newRow("reset") << true;
    }
    void exchangesFailWhileTheServerIsDown()
    {
        QFETCH(bool, reset);
        ModbusSimulator s;
        QVERIFY(s.startTcp());
        s.setRegister(20, 0x1111);
        SimulatedLine line(s, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("20"));
        tag->read();
        QVERIFY(line.port->isOpen());

        reset ? s.stopWithReset() : s.stop();
        for (int i = 0; i < 2; ++i) {
            tag->read();
            QCOMPARE(tag->state(), int(ServerItem::LinkError));
            QCOMPARE(tag->errorText(), QString::fromLocal8Bit(modbus_strerror(ECONNREFUSED)));
            QVERIFY(!line.port->isOpen());
        }
        QVERIFY(s.startTcp(s.tcpPort()));
        s.setRegister(20, 0x3333);
        QCOMPARE(tag->read().toInt(), 0x3333);
        QCOMPARE(tag->state(), int(ServerItem::NoError));
    }

    // The line goes while a reply is awaited. The failed exchange closes the
    // port, without the "close port on error" setting: a TCP connection the
    // peer closed, a serial line that hung up.
    void lostInAnExchange_data()
    {
        addTransportColumn();
        addTransports();
    }
    void lostInAnExchange()
    {
        QFETCH(bool, tcp);
        ModbusSimulator s;
        QVERIFY(tcp ? s.startTcp() : s.startRtu());
        SimulatedLine line(s, tcp);
        line.device->setResponseTimeout(5000);
        QVERIFY(!line.device->closePortIfError());
        QVERIFY(line.open());
        s.setSilent(true);
        std::unique_ptr<QThread> stopper(QThread::create([&s] {
            if (s.waitForRequests(1, 5000))
                s.stop();
        }));
        stopper->start();
        QByteArray data;
        QCOMPARE(line.device->read(QStringLiteral("P/D/T"), 20, 3, 2, data), int(ServerItem::ModbusError));
        stopper->wait();
        QCOMPARE(line.device->errorText(), errorText(tcp ? ECONNRESET : EIO));
        QVERIFY(!line.port->isOpen());
    }

    // A serial line that vanishes and comes back under the same name (a USB
    // adapter unplugged and plugged in again): exchanges fail while it is
    // gone and the port is closed; once it is back, the next exchange opens
    // it again by itself. A line that merely times out stays open.
    void vanishedSerialLineIsOpenedAgain_data()
    {
        QTest::addColumn<bool>("duringExchange");
        QTest::newRow("between exchanges") << false;
        QTest::newRow("during an exchange") << true;
    }
    void vanishedSerialLineIsOpenedAgain()
    {
        QFETCH(bool, duringExchange);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.filePath(QStringLiteral("ttyUSB0"));
        ModbusSimulator s;
        QVERIFY(s.startRtu(link));
        s.setRegister(20, 0x1111);
        SimulatedLine line(s, false);
        QVERIFY(!line.device->closePortIfError());
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("20"));
        QCOMPARE(tag->read().toInt(), 0x1111);
        s.setSilent(true);
        tag->read();
        QCOMPARE(tag->state(), int(ServerItem::TimeoutError));
        QVERIFY(line.port->isOpen());
        s.setSilent(false);

        if (duringExchange) {
            line.device->setResponseTimeout(5000);
            line.port->setResponseTimeout(5000); // the port is open already
            s.setSilent(true);
            // The request goes once the line has been silent for the
            // longer time-out after the last one timed out.
            std::unique_ptr<QThread> unplug(QThread::create([&s] {
                if (s.waitForRequests(3, 20000))
                    s.stop();
            }));
            unplug->start();
            tag->read();
            unplug->wait();
            QCOMPARE(tag->state(), int(ServerItem::ModbusError));
            QCOMPARE(tag->errorText(), errorText(EIO));
            s.setSilent(false);
        } else {
            s.stop();
        }
        // Gone: every exchange tries to open the line and says why it cannot.
        for (int i = 0; i < 2; ++i) {
            tag->read();
            QCOMPARE(tag->state(), int(ServerItem::LinkError));
            QCOMPARE(tag->errorText(), QString::fromLocal8Bit(modbus_strerror(ENOENT)));
            QVERIFY(!line.port->isOpen());
        }

        QVERIFY(s.startRtu(link));
        s.setRegister(20, 0x2222);
        s.clearRecords();
        QCOMPARE(tag->read().toInt(), 0x2222);
        QCOMPARE(tag->state(), int(ServerItem::NoError));
        QVERIFY(line.port->isOpen());
        QCOMPARE(s.requestCount(), 1);
    }

    // A reply that comes after its request timed out is dropped before the
    // next request, counted, and shown in the traffic log as dropped; the
    // next tag gets its own value. Also when the device re-opens the port
    // after an error: the line is the same, and so is the late reply.
    void lateRtuReplyIsDroppedAndShown_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("port kept open") << false;
        QTest::newRow("port re-opened after the error") << true;
    }
    void lateRtuReplyIsDroppedAndShown()
    {
        QFETCH(bool, reopen);
        m_rtu.setRegister(900, 898);
        m_rtu.setRegister(6, 606);
        SimulatedLine line(m_rtu, false);
        // The late reply may come for a time-out after the time-out: a
        // second, which no busy machine uses up before the reply has come.
        line.device->setResponseTimeout(1000);
        line.device->setClosePortIfError(reopen);
        Tag *late = line.addTag(QStringLiteral("Late"), TypeUInt16, QStringLiteral("900"));
        Tag *next = line.addTag(QStringLiteral("Next"), TypeUInt16, QStringLiteral("6"));
        QSignalSpy lateValues(late, &Tag::valueChanged);
        // The late reply comes once the next read has begun (on the port
        // opened again, if it was closed), before its request goes.
        const testsupport::AnswersAfterGivingUp lateReplies(m_rtu, line.device,
                                                            testsupport::AnswersAfterGivingUp::atAddress(900, false),
                                                            QStringLiteral("reading P/D/Next "));

        late->read();
        QCOMPARE(late->state(), int(ServerItem::TimeoutError));
        QCOMPARE(next->read().toInt(), 606);
        QCOMPARE(next->state(), int(ServerItem::NoError));
        QCOMPARE(lateValues.count(), 0);
        QCOMPARE(line.port->droppedReplyCount(), quint64(1));
        QVERIFY(line.port->takeDroppedLines(1).isEmpty()); // posted already

        QVERIFY(m_rtu.waitForReplies(2, 2000));
        const QString lateReply = to_hex(m_rtu.replies().at(0));
        const QStringList messages = line.device->messages();
        const qsizetype reading = messages.indexOf(QStringLiteral("reading P/D/Next (0x06h)..."));
        QVERIFY(reading >= 0);
        QVERIFY2(messages.size() > reading + 2, qPrintable(messages.join(QLatin1Char('\n'))));
        const QString dropped = messages.at(reading + 1);
        QVERIFY2(dropped.endsWith(QStringLiteral(" RX dropped (no request awaits it): ") + lateReply),
                 qPrintable(dropped));
        QCOMPARE(trafficFrame(messages.at(reading + 2), QStringLiteral("TX")), to_hex(m_rtu.requests().at(1)));
    }

    // Two late replies dropped in one exchange count as two (over TCP, where
    // replies to earlier transactions may come at any time).
    void droppedRepliesAreCountedOneByOne()
    {
        m_tcp.setRegister(900, 898);
        m_tcp.setRegister(6, 606);
        // Held until the third request is on its way: both replies late,
        // and met by its exchange, however slow the machine.
        m_tcp.holdRepliesAt(900);
        SimulatedLine line(m_tcp, true);
        QVERIFY(line.open());
        line.port->setResponseTimeout(100);
        QByteArray data;
        for (int i = 0; i < 2; ++i)
            QVERIFY(!line.port->readRegisters(QStringLiteral("L"), 1, 900, 3, 2, data, nullptr, nullptr));
        QCOMPARE(line.port->droppedReplyCount(), quint64(0));

        QObject sending;
        connect(ModbusLogger::instance(), &ModbusLogger::txData, &sending, [this] { m_tcp.releaseHeld(); },
                Qt::DirectConnection);
        line.port->setResponseTimeout(5000);
        QVERIFY2(line.port->readRegisters(QStringLiteral("L"), 1, 6, 3, 2, data, nullptr, nullptr),
                 qPrintable(line.port->errorText()));
        QCOMPARE(data, QByteArray::fromHex("5e02")); // 606, the image reversed
        QCOMPARE(line.port->droppedReplyCount(), quint64(2));
        QVERIFY(m_tcp.waitForReplies(3, 2000));
        const QStringList dropped = line.port->takeDroppedLines(1);
        QCOMPARE(dropped.size(), 2); // one line a reply
        for (int i = 0; i < 2; ++i)
            QVERIFY2(dropped.at(i).endsWith(QStringLiteral(": ") + to_hex(m_tcp.replies().at(i))), qPrintable(dropped.at(i)));
    }

    // Each unit's late replies reach its own device's traffic log, one line
    // a reply in the order they came, whichever device's exchange met them:
    // while it waited for its answer, or left on the line after it (several
    // units' at once, on RTU and on a TCP gateway). A device whose only
    // answer was its late reply counts as answered; a Check posts them too.
    // A removed unit's replies, met after it went, reach no device added
    // later at its address. The port counts them all and the program's log
    // holds each.
    void eachUnitsDroppedRepliesReachItsDevice_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("afterTheAnswer");
        QTest::newRow("rtu, while an answer is awaited") << false << false;
        QTest::newRow("rtu, left on the line") << false << true;
        QTest::newRow("tcp gateway, while an answer is awaited") << true << false;
        QTest::newRow("tcp gateway, left on the line") << true << true;
    }
    void eachUnitsDroppedRepliesReachItsDevice()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, afterTheAnswer);
        constexpr int LateReg = 0x100; // its replies are held back...
        constexpr int CarryReg = 0x200; // ...and come with the answer to this one
        constexpr int PlainReg = 0x300;
        ModbusSimulator &s = sim(tcp);
        s.setSlaveAddresses({1, 2, 3, 4});
        s.setRegister(LateReg, 0x1111);
        s.setRegister(CarryReg, 0x2222);
        s.setRegister(PlainReg, 0x3333);
        s.setIdentification(1, QByteArray("\x01\xff", 2) + "SIMULATOR 1.0"); // for the Check
        HeldReplies held(tcp, LateReg, CarryReg, afterTheAnswer);
        s.setReplyFilter(held.filter());
        LogCapture log;

        SimulatedLine line(s, tcp);
        QList<Device *> devices{line.device};
        for (int unit = 2; unit <= 4; ++unit)
            devices << line.addDevice(QStringLiteral("D%1").arg(unit), unit);
        const auto addTags = [&](Device *device) {
            SimulatedLine::addTag(device, QStringLiteral("late"), TypeUInt16, QString::number(LateReg));
            SimulatedLine::addTag(device, QStringLiteral("carry"), TypeUInt16, QString::number(CarryReg));
            SimulatedLine::addTag(device, QStringLiteral("plain"), TypeUInt16, QString::number(PlainReg));
        };
        for (Device *device : devices)
            addTags(device);

        struct Step
        {
            int unit;
            const char *act; // a tag to read, "check", "remove" or "add"
            bool answered; // the read counts as the instrument's answer
        };
        // A late reply comes with the next answer, within a second of its
        // time-out (the carrier's time-out); never with its own unit's.
        const QList<Step> steps{
            {1, "late", false},  {3, "late", false}, {2, "carry", true},  {4, "late", false}, {1, "carry", true},
            {4, "remove", false}, {3, "late", true},  {2, "late", false},  {1, "carry", true}, {3, "plain", true},
            {1, "late", false},  {2, "carry", true}, {3, "plain", true},  {1, "check", true}, {4, "add", false},
            {1, "plain", true},  {2, "plain", true}, {3, "plain", true},  {4, "plain", true}, {1, "plain", true},
            {2, "plain", true},  {3, "plain", true}, {4, "plain", true},
        };
        for (const Step &step : steps) {
            Device *device = devices.at(step.unit - 1);
            const QString act = QLatin1String(step.act);
            const QString where = QStringLiteral("%1 of unit %2").arg(act).arg(step.unit);
            if (act == QLatin1String("remove")) {
                line.port->removeDevice(device->name());
                continue;
            }
            if (act == QLatin1String("add")) {
                devices[step.unit - 1] = line.addDevice(QStringLiteral("D%1 again").arg(step.unit), step.unit);
                addTags(devices.at(step.unit - 1));
                continue;
            }
            const auto droppedLines = [device] { return device->messages().filter(QStringLiteral(" RX dropped (")).size(); };
            if (act == QLatin1String("check")) {
                const qsizetype before = droppedLines();
                QVERIFY2(device->check(-1, -1), qPrintable(where));
                QVERIFY2(droppedLines() > before, qPrintable(where)); // the Check posted them
                continue;
            }
            const bool late = act == QLatin1String("late");
            device->setResponseTimeout(late ? 200 : 1000);
            const quint64 answers = device->answerCount();
            Tag *tag = device->tag(act);
            tag->read();
            QVERIFY2(tag->state() == (late ? int(ServerItem::TimeoutError) : int(ServerItem::NoError)),
                     qPrintable(where + QStringLiteral(": ") + tag->errorText()));
            QVERIFY2(device->answerCount() - answers == (step.answered ? 1u : 0u), qPrintable(where));
        }

        // Every late reply came, to be dropped.
        const QList<QByteArray> late = held.all();
        QCOMPARE(late.size(), 6);
        QCOMPARE(line.port->droppedReplyCount(), quint64(late.size()));
        const int unitAt = tcp ? 6 : 0;
        for (int unit = 1; unit <= 4; ++unit) {
            QStringList expected;
            for (const QByteArray &reply : late) {
                if (quint8(reply.at(unitAt)) == unit && unit != 4) // the removed unit's go to nobody
                    expected << to_hex(reply);
            }
            const QStringList messages = devices.at(unit - 1)->messages();
            QStringList dropped;
            for (const QString &message : messages) {
                if (message.contains(QLatin1String(" RX dropped (no request awaits it): ")))
                    dropped << message.section(QStringLiteral(": "), -1);
                // Its own answers are its unit's.
                const QString answer = trafficFrame(message, QStringLiteral("RX"));
                if (!answer.isEmpty())
                    QVERIFY2(answer.split(QLatin1Char(' ')).at(unitAt).toInt(nullptr, 16) == unit, qPrintable(message));
            }
            QVERIFY2(dropped == expected, qPrintable(QStringLiteral("unit %1:\n%2").arg(unit).arg(messages.join('\n'))));
        }
        for (const QByteArray &reply : late)
            QVERIFY2(log.contains(to_hex(reply)), qPrintable(to_hex(reply)));
    }

    // A unit's dropped replies wait for its device's next exchange, the
    // newest 32 of them: of 40 replies that came while its device did not
    // exchange, its next exchange posts the last 32. Noise among them is
    // nobody's line. The port counts all, and the program's log holds each.
    void aUnitKeepsItsNewestDroppedReplies_data() { addTransportColumn(); addTransports(); }
    void aUnitKeepsItsNewestDroppedReplies()
    {
        QFETCH(bool, tcp);
        constexpr int Batches = 4;
        constexpr int PerBatch = 10;
        ModbusSimulator &s = sim(tcp);
        s.setSlaveAddresses({1, 2});
        s.setRegister(6, 606);
        // After each answer to slave 2, ten replies of slave 1 of values of
        // their own, then noise.
        const QByteArray noise = QByteArray::fromHex("01ff13");
        auto sent = std::make_shared<QList<QByteArray>>();
        s.setReplyFilter([tcp, sent, noise](const QByteArray &request, const QByteArray &reply) {
            if (quint8(request.at(tcp ? 6 : 0)) != 2)
                return reply;
            QByteArray extra;
            for (int i = 0; i < PerBatch; ++i) {
                const int value = 0x5000 + int(sent->size());
                const QByteArray body = QByteArray::fromHex("010302") + QByteArray(1, char(value >> 8))
                    + QByteArray(1, char(value & 0xff));
                const QByteArray frame = tcp ? QByteArray::fromHex("7b000000") + QByteArray(1, 0)
                                                   + QByteArray(1, char(body.size())) + body
                                             : ModbusSimulator::withCrc(body);
                sent->append(frame);
                extra += frame;
            }
            return reply + extra + noise;
        });
        LogCapture log;
        SimulatedLine line(s, tcp);
        Device *other = line.addDevice(QStringLiteral("D2"), 2);
        Tag *own = line.addTag(QStringLiteral("own"), TypeUInt16, QStringLiteral("6"));
        Tag *carrier = SimulatedLine::addTag(other, QStringLiteral("carrier"), TypeUInt16, QStringLiteral("6"));
        QCOMPARE(own->read().toInt(), 606); // slave 1's device exchanges: its lines are kept
        for (int i = 0; i < Batches; ++i)
            QCOMPARE(carrier->read().toInt(), 606);
        const int lines = int(line.device->messages().size());
        QCOMPARE(own->read().toInt(), 606); // finds the last batch, posts the newest 32

        QVERIFY(s.waitForReplies(Batches + 2, 5000));
        const QList<QByteArray> frames = *sent;
        QCOMPARE(frames.size(), Batches * PerBatch);
        QCOMPARE(line.port->droppedReplyCount(), quint64(frames.size() + Batches));
        QVERIFY(log.contains(to_hex(noise)));
        QStringList expected;
        for (const QByteArray &frame : frames.mid(frames.size() - 32))
            expected << to_hex(frame);
        QStringList posted;
        for (const QString &message : line.device->messages().mid(lines)) {
            if (message.contains(QLatin1String(" RX dropped (no request awaits it): ")))
                posted << message.section(QStringLiteral(": "), -1);
        }
        QCOMPARE(posted, expected);
        QVERIFY(other->messages().filter(QStringLiteral("RX dropped")).isEmpty());
        for (const QByteArray &frame : frames)
            QVERIFY2(log.contains(to_hex(frame)), qPrintable(to_hex(frame)));
    }

    // Over TCP a frame whose MBAP header is no Modbus reply's (another
    // protocol id, a length that disagrees with the body of its function)
    // is noise, though it names unit 1, the unit the device asks: met in
    // place of a silent instrument's answer it is no answer of the device
    // (the read times out, the device counts no answer); found on the line
    // after an answer, it is no late answer either. Neither is a line of
    // the device's traffic log or kept for the unit; the port counts it, and
    // the program's log holds it as bytes that are no reply.
    void tcpFramesOfNoReplyAreNoUnitsAnswer_data()
    {
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("silent"); // the instrument sends the noise in place of its answer
        // Unit 1, function 3, a transaction id no request has.
        const QList<QPair<const char *, QByteArray>> frames{
            {"another protocol id", QByteArray::fromHex("fedc00010005" "0103020007")},
            {"a length beyond the body", QByteArray::fromHex("fedc00000006" "010302000700")},
            {"a length short of the body", QByteArray::fromHex("fedc00000005" "0103040007")},
        };
        for (const auto &[name, frame] : frames) {
            QTest::addRow("%s, in place of the answer", name) << frame << true;
            QTest::addRow("%s, after the answer", name) << frame << false;
        }
    }
    void tcpFramesOfNoReplyAreNoUnitsAnswer()
    {
        QFETCH(QByteArray, noise);
        QFETCH(bool, silent);
        m_tcp.setRegister(6, 606);
        m_tcp.setRegister(7, 707);
        m_tcp.setReplyFilter([noise, silent](const QByteArray &request, const QByteArray &reply) {
            if (frameBody(request, true).mid(2, 2) != QByteArray::fromHex("0006"))
                return reply;
            return silent ? noise : reply + noise;
        });
        LogCapture log;
        SimulatedLine line(m_tcp, true);
        Tag *first = line.addTag(QStringLiteral("first"), TypeUInt16, QStringLiteral("6"));
        Tag *next = line.addTag(QStringLiteral("next"), TypeUInt16, QStringLiteral("7"));

        first->read();
        QCOMPARE(first->state(), silent ? int(ServerItem::TimeoutError) : int(ServerItem::NoError));
        QCOMPARE(line.device->answerCount(), silent ? 0u : 1u);
        QCOMPARE(next->read().toInt(), 707); // finds the noise left on the line
        QCOMPARE(next->state(), int(ServerItem::NoError));
        if (!silent)
            QCOMPARE(first->value().toInt(), 606);
        QCOMPARE(line.device->answerCount(), silent ? 1u : 2u);

        QCOMPARE(line.port->droppedReplyCount(), quint64(1));
        QVERIFY(line.port->takeDroppedLines(1).isEmpty());
        const QStringList messages = line.device->messages();
        QVERIFY2(messages.filter(QStringLiteral("RX dropped")).isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(log.contains(QStringLiteral("bytes that are no reply dropped: ") + to_hex(noise)));
    }

    // One line, one talker: a port whose name comes to stand for a line
    // another port of the tree has open (a link made, or moved, after the
    // port was named) does not open it, and its device says which port has
    // it; the port with the line talks on. Once the line is free, the
    // other port opens it.
    void aLineOpenByAPortIsNoOtherPorts_data()
    {
        QTest::addColumn<bool>("linkMoved");
        QTest::newRow("a link made after the port was named") << false;
        QTest::newRow("a link moved onto the line") << true;
    }
    void aLineOpenByAPortIsNoOtherPorts()
    {
        QFETCH(bool, linkMoved);
        const testsupport::Watchdog watchdog(60);
        constexpr quint16 Value = 0x2b3c;
        ModbusSimulator other;
        QVERIFY(other.startRtu());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.filePath(QStringLiteral("usb-Adapter_51F0-if00-port0"));
        if (linkMoved)
            QVERIFY(QFile::link(other.terminalPath(), link));
        m_rtu.setRegister(40, Value);

        SimulatedLine line(m_rtu, false);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        Port *second = line.server.addPort(QStringLiteral("Second"));
        QVERIFY(second->setSerialName(link));
        Device *device = second->addDevice(QStringLiteral("E"));
        device->setAddress(1);
        device->setResponseTimeout(SimulatedLine::ResponseTimeoutMs);
        device->setRequestTimeout(0);
        Tag *secondTag = device->createTag(QStringLiteral("T"));
        secondTag->setDeviceType(TypeUInt16);
        secondTag->setAddressText(QStringLiteral("40"));
        secondTag->setAccess(AccessReadWrite);
        secondTag->setReadFunc(3);
        secondTag->setRequestDelay(0);
        QCOMPARE(line.port->processTagByThread(tag, false), int(Port::HandOverFinished));
        QCOMPARE(tag->value().toInt(), int(Value));
        QVERIFY(line.port->isOpen());

        // Now the link names the line the first port has open.
        if (linkMoved)
            QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(m_rtu.terminalPath(), link));
        const int requests = m_rtu.requestCount();
        QCOMPARE(second->processTagByThread(secondTag, false), int(Port::HandOverFinished));
        QCOMPARE(secondTag->state(), int(ServerItem::LinkError));
        QCOMPARE(device->errorText(), QStringLiteral("Serial port %1 is open by port P").arg(link));
        QVERIFY(!second->isOpen());
        QCOMPARE(m_rtu.requestCount(), requests);
        QCOMPARE(line.port->processTagByThread(tag, false), int(Port::HandOverFinished));
        QCOMPARE(tag->state(), int(ServerItem::NoError));
        QCOMPARE(m_rtu.requestCount(), requests + 1);

        line.port->closeOnPortThread();
        QCOMPARE(line.port->runOnPortThread(nullptr, [] { return true; }), int(Port::HandOverFinished));
        QVERIFY(!line.port->isOpen());
        QCOMPARE(second->processTagByThread(secondTag, false), int(Port::HandOverFinished));
        QCOMPARE(secondTag->state(), int(ServerItem::NoError));
        QCOMPARE(secondTag->value().toInt(), int(Value));
        QCOMPARE(m_rtu.requestCount(), requests + 2);
        QCOMPARE(m_rtu.garbledRequestCount(), 0);
        QCOMPARE(other.requestCount(), 0);
    }

    // Two serial ports of a file name one line, each as the file has it:
    // whichever opens the line first talks on it, the other's exchanges fail
    // naming it and reach nothing, until the line is closed.
    void aLineTwoPortsOfAFileNameIsTheFirstOpeners()
    {
        const testsupport::Watchdog watchdog(60);
        constexpr quint16 Value = 0x1d2e;
        m_rtu.setRegister(40, Value);
        const auto portMap = [](const QString &name, const QString &serial) {
            const QVariantMap device{{"name", "D"}};
            return QVariantMap{{"name", name}, {"serial_name", serial}, {"devices", QVariantList{device}}};
        };
        Server server;
        QVERIFY(server.load(QVariantMap{{"ports", QVariantList{portMap(QStringLiteral("Meters"), m_rtu.portPath()),
                                                                portMap(QStringLiteral("Pumps"), m_rtu.terminalPath())}}}));
        QCOMPARE(server.sharedLines().size(), 1);
        Port *meters = server.portByName(QStringLiteral("Meters"));
        Port *pumps = server.portByName(QStringLiteral("Pumps"));
        QCOMPARE(pumps->serialName(), m_rtu.terminalPath());
        Device *first = meters->deviceByName(QStringLiteral("D"));
        Device *second = pumps->deviceByName(QStringLiteral("D"));
        for (Device *device : {first, second}) {
            device->setAddress(1);
            device->setResponseTimeout(SimulatedLine::ResponseTimeoutMs);
            device->setRequestTimeout(0);
        }
        Tag *pumpsTag = SimulatedLine::addTag(second, QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        Tag *metersTag = SimulatedLine::addTag(first, QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));

        QCOMPARE(pumps->processTagByThread(pumpsTag, false), int(Port::HandOverFinished));
        QCOMPARE(pumpsTag->value().toInt(), int(Value));
        QCOMPARE(meters->processTagByThread(metersTag, false), int(Port::HandOverFinished));
        QCOMPARE(metersTag->state(), int(ServerItem::LinkError));
        QCOMPARE(first->errorText(), QStringLiteral("Serial port %1 is open by port Pumps").arg(m_rtu.portPath()));
        QCOMPARE(m_rtu.requestCount(), 1);

        pumps->closeOnPortThread();
        QCOMPARE(pumps->runOnPortThread(nullptr, [] { return true; }), int(Port::HandOverFinished));
        QCOMPARE(meters->processTagByThread(metersTag, false), int(Port::HandOverFinished));
        QCOMPARE(metersTag->state(), int(ServerItem::NoError));
        QCOMPARE(metersTag->value().toInt(), int(Value));
        QCOMPARE(m_rtu.requestCount(), 2);
        QCOMPARE(m_rtu.garbledRequestCount(), 0);
    }

    // A device that opens its port with line settings of its own (found by a
    // scan at another speed, say) opens it again on the line the port holds:
    // a link moved meanwhile changes nothing until the port is closed.
    void aReopenWithADevicesOwnSpeedKeepsTheLine()
    {
        const testsupport::Watchdog watchdog(60);
        constexpr quint16 Value = 0x5e6f;
        ModbusSimulator other;
        QVERIFY(other.startRtu());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.filePath(QStringLiteral("usb-Adapter_7C1D-if00-port0"));
        QVERIFY(QFile::link(m_rtu.terminalPath(), link));
        m_rtu.setSlaveAddresses({1, 2});
        m_rtu.setRegister(40, Value);
        other.setSlaveAddresses({1, 2});

        SimulatedLine line(m_rtu, false);
        QVERIFY(line.port->setSerialName(link));
        line.port->setBaudrate(115200);
        Device *slow = line.addDevice(QStringLiteral("Slow"), 2);
        SerialPortSettings own = line.port->lineSettings();
        own.baudRate = 9600;
        slow->setPortSettings(own);
        QByteArray data;
        QCOMPARE(line.device->read(QStringLiteral("P/D/T"), 40, 3, 2, data), int(ServerItem::NoError));
        QVERIFY(line.port->isOpen());

        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(other.terminalPath(), link));
        QCOMPARE(slow->read(QStringLiteral("P/Slow/T"), 40, 3, 2, data), int(ServerItem::NoError));
        QCOMPARE(data, QByteArray::fromHex("6f5e"));
        QCOMPARE(line.device->read(QStringLiteral("P/D/T"), 40, 3, 2, data), int(ServerItem::NoError));
        QCOMPARE(m_rtu.requestLineSpeeds(), (QList<int>{115200, 9600, 115200}));
        QCOMPARE(other.requestCount(), 0);
        QCOMPARE(m_rtu.garbledRequestCount(), 0);

        // Closed, the port opens what its name stands for now.
        line.port->close();
        QCOMPARE(line.device->read(QStringLiteral("P/D/T"), 40, 3, 2, data), int(ServerItem::NoError));
        QCOMPARE(other.requestCount(), 1);
        QCOMPARE(m_rtu.requestCount(), 3);
    }

    // A port given another serial device lets go of the line it had open
    // between two exchanges of its thread, not at its next exchange: another
    // port may take that line at once.
    void aPortGivenAnotherLineLetsGoOfItsOwn()
    {
        const testsupport::Watchdog watchdog(60);
        constexpr quint16 Value = 0x6a7b;
        ModbusSimulator other;
        QVERIFY(other.startRtu());
        m_rtu.setRegister(40, Value);
        SimulatedLine line(m_rtu, false);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        QCOMPARE(line.port->processTagByThread(tag, false), int(Port::HandOverFinished));
        QVERIFY(line.port->isOpen());

        QVERIFY(line.port->setSerialName(other.portPath()));
        QCOMPARE(line.port->runOnPortThread(nullptr, [] { return true; }), int(Port::HandOverFinished));
        Port *second = line.server.addPort(QStringLiteral("Second"));
        QVERIFY(second->setSerialName(m_rtu.portPath()));
        Device *device = second->addDevice(QStringLiteral("E"));
        device->setAddress(1);
        device->setResponseTimeout(SimulatedLine::ResponseTimeoutMs);
        device->setRequestTimeout(0);
        QByteArray data;
        QCOMPARE(device->read(QStringLiteral("Second/E/T"), 40, 3, 2, data), int(ServerItem::NoError));
        QCOMPARE(data, QByteArray::fromHex("7b6a"));
        QCOMPARE(m_rtu.requestCount(), 2);
        QCOMPARE(other.requestCount(), 0);
    }

    // A serial line a port lets go of is another port's at once: after a
    // connect that failed (another program had the line), and once a
    // setting given as a property (as a loaded file or an undo gives it),
    // or the port turned TCP, has closed the connection between the
    // exchanges of the port's thread. The other port opens the line on its
    // next exchange, the first port doing nothing more.
    void aLineLetGoOfIsAnotherPortsAtOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("failed connect") << "connect";
        QTest::newRow("baud rate as a property") << "baudrate";
        QTest::newRow("serial name as a property") << "serial_name";
        QTest::newRow("turned tcp") << "tcp";
    }
    void aLineLetGoOfIsAnotherPortsAtOnce()
    {
        QFETCH(QString, road);
        constexpr quint16 Value = 0x4d5e;
        ModbusSimulator other;
        QVERIFY(other.startRtu());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        m_rtu.setRegister(40, Value);
        // The instrument is the next test's too, whatever happens here.
        const auto letGo = qScopeGuard([this] { m_rtu.setTakenExclusively(false); });

        SimulatedLine line(m_rtu, false);
        Port *first = line.port;
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        // The other port names the line by a link made after it was named:
        // no port of the tree uses the name then.
        const QString link = folder.filePath(QStringLiteral("usb-Adapter_7C2D-if00-port0"));
        Port *second = line.server.addPort(QStringLiteral("Second"));
        QVERIFY(second->setSerialName(link));
        Device *device = SimulatedLine::addDevice(second, QStringLiteral("E"), 1);
        Tag *secondTag = SimulatedLine::addTag(device, QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));

        if (road == QLatin1String("connect")) {
            // Another program has the line for exclusive use.
            QVERIFY(m_rtu.setTakenExclusively(true));
            {
                const testsupport::WithoutAdminRights user;
                QVERIFY(!line.open());
            }
            QCOMPARE(first->errorText(), QString::fromLocal8Bit(modbus_strerror(EBUSY)));
            QVERIFY(m_rtu.setTakenExclusively(false));
            QCOMPARE(m_rtu.requestCount(), 0);
        } else {
            QCOMPARE(first->processTagByThread(tag, false), int(Port::HandOverFinished));
            QCOMPARE(tag->value().toInt(), int(Value));
            QVERIFY(first->isOpen());
            if (road == QLatin1String("tcp")) {
                first->setPortType(Port::ModbusTcp);
            } else {
                first->setProperty(road.toLatin1().constData(),
                                   road == QLatin1String("baudrate") ? QVariant(9600) : QVariant(other.portPath()));
            }
            // The close is a job of the port's thread: a job of the port's
            // own queued after it leaves after it.
            QCOMPARE(first->runOnPortThread(nullptr, [] { return true; }), int(Port::HandOverFinished));
        }
        QVERIFY(!first->isOpen());

        QVERIFY(QFile::link(m_rtu.terminalPath(), link));
        const int requests = m_rtu.requestCount();
        QCOMPARE(second->processTagByThread(secondTag, false), int(Port::HandOverFinished));
        QVERIFY2(secondTag->state() == int(ServerItem::NoError), qPrintable(device->errorText()));
        QCOMPARE(secondTag->value().toInt(), int(Value));
        QVERIFY(second->isOpen());
        QCOMPARE(m_rtu.requestCount(), requests + 1);
        QCOMPARE(m_rtu.garbledRequestCount(), 0);
        QCOMPARE(other.requestCount(), 0);
    }

    // What the window asks of an open line (a close after a download, a new
    // serial device) is done by the port's thread between its exchanges:
    // the caller never waits for the lock an exchange of another thread
    // holds. A new serial device closes the line there; the next exchange
    // opens the new one.
    void lineChangesNeverWaitForTheLock_data()
    {
        QTest::addColumn<bool>("newDevice");
        QTest::newRow("close") << false;
        QTest::newRow("new serial device") << true;
    }
    void lineChangesNeverWaitForTheLock()
    {
        QFETCH(bool, newDevice);
        ModbusSimulator other;
        QVERIFY(other.startRtu());
        SimulatedLine line(m_rtu, false);
        Port *port = line.port;
        QVERIFY(line.open());

        testsupport::PortLockHolder exchange(port);
        QElapsedTimer clock;
        clock.start();
        if (newDevice)
            QVERIFY(port->setSerialName(other.portPath()));
        else
            port->closeOnPortThread();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(port->isOpen()); // the exchange has the line yet
        QVERIFY(exchange.endedByLetGo());

        // A job of the port's own leaves after the ones queued before it.
        QCOMPARE(port->runOnPortThread(nullptr, [] { return true; }), int(Port::HandOverFinished));
        QVERIFY(!port->isOpen());
        if (!newDevice)
            return;
        // Opened again by the next exchange, on the new device.
        QByteArray data;
        QCOMPARE(line.device->read(QStringLiteral("P/D/L"), 0, 3, 2, data), int(ServerItem::NoError));
        QCOMPARE(other.requestCount(), 1);
        QCOMPARE(m_rtu.requestCount(), 0);
    }

private:
    ModbusSimulator &sim(bool tcp) { return tcp ? m_tcp : m_rtu; }

    // The instrument's replies to reads of one register held back, each to
    // come with the next answer to reads of another: before it, or after.
    class HeldReplies
    {
    public:
        HeldReplies(bool tcp, int lateRegister, int carryRegister, bool after)
            : m_state(std::make_shared<State>()), m_tcp(tcp), m_late(lateRegister), m_carry(carryRegister), m_after(after)
        {
        }
        ModbusSimulator::ReplyFilter filter() const
        {
            return [state = m_state, tcp = m_tcp, late = m_late, carry = m_carry, after = m_after](
                       const QByteArray &request, const QByteArray &reply) {
                const int at = tcp ? 8 : 2;
                const int reg = request.size() >= at + 2 ? (quint8(request.at(at)) << 8) | quint8(request.at(at + 1)) : -1;
                const QMutexLocker locker(&state->mutex);
                if (reg == late) {
                    state->waiting.append(reply);
                    state->all.append(reply);
                    return QByteArray();
                }
                if (reg != carry)
                    return reply;
                const QByteArray carried = state->waiting.join();
                state->waiting.clear();
                return after ? reply + carried : carried + reply;
            };
        }
        // Every reply held back, in order.
        QList<QByteArray> all() const
        {
            const QMutexLocker locker(&m_state->mutex);
            return m_state->all;
        }

    private:
        struct State
        {
            QMutex mutex;
            QList<QByteArray> waiting;
            QList<QByteArray> all;
        };
        std::shared_ptr<State> m_state;
        bool m_tcp;
        int m_late;
        int m_carry;
        bool m_after;
    };

    static void addTransports()
    {
        QTest::newRow("rtu") << false;
        QTest::newRow("tcp") << true;
    }

    static QString errorText(int errnum)
    {
        return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(modbus_strerror(errnum))).arg(errnum);
    }

    static void applyBehaviour(ModbusSimulator &s, const QString &behaviour)
    {
        if (behaviour == QLatin1String("silent"))
            s.setSilent(true);
        else if (behaviour == QLatin1String("exception"))
            s.setException(2);
        else if (behaviour == QLatin1String("short"))
            s.setShortReplies(1);
        else if (behaviour == QLatin1String("wrongSlave"))
            s.setWrongSlave(true);
        else if (behaviour == QLatin1String("crc"))
            s.setCorruptCrc(true);
        else if (behaviour == QLatin1String("transaction"))
            s.setWrongTransactionId(true);
    }

    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
    std::optional<testsupport::Watchdog> m_watchdog;
};

QTEST_GUILESS_MAIN(TstPortExchange)
#include "tst_portexchange.moc"
