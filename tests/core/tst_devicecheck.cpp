// The device check (function 17) through Device::check against the simulated instrument.

#include "core/exchangefixture.h"

#include "platform/modbusext.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>

class TstDeviceCheck : public QObject
{
    Q_OBJECT

private slots:
    // Both simulators start once; init() prepares them again before each row.
    void initTestCase()
    {
        QVERIFY(m_rtu.startRtu());
        QVERIFY(m_tcp.startTcp());
    }

    void init()
    {
        for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
            sim->resetBehaviour();
            sim->setSlaveAddresses({1});
            // Each row starts with identification byte 0x07, a 0xff byte and a 13-character text,
            // 15 bytes in all.
            sim->setIdentification(QByteArray("\x07\xff" "SIMULATOR 1.0", 15));
            sim->clearRecords();
        }
    }

    void outcomes_data()
    {
        addTransportColumn();
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("posted"); // %S: the port's settings text
        QTest::addColumn<int>("code");
        // The explicit lengths keep every byte, including the leading zero byte of the
        // identification-byte-0 row.
        const QByteArray sim("\x07\xff" "SIMULATOR 1.0", 15);
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            // Every row calls check(7, 1). code is deviceCode afterwards: 7 when the reply's
            // identification byte is 7, 0 for the byte-0 row although it is still checked, and 0
            // whenever the check fails.
            QTest::addRow("%s expected model", t) << tcp << sim << "" << true << 1
                                                  << "Checked successfully - SIMULATOR 1.0!" << 7;
            // A model whose identification byte is 0 is checked all the same.
            QTest::addRow("%s identification byte 0", t) << tcp << QByteArray("\x00\xff" "SIMULATOR 2", 13) << ""
                                                         << true << 1 << "Checked successfully - SIMULATOR 2!" << 0;
            // With the same identification byte but other text, the exchange works (state 1) yet
            // the check fails and names what was found.
            QTest::addRow("%s another model", t)
                << tcp << QByteArray("\x07\xff" "QL7210 v1", 11) << "" << false << 1
                << "*** Not found SIMULATOR at address 1 via %S. It's was found QL7210 v1" << 0;
            // With only the two leading bytes and no text, the reply is reported as incorrect and
            // its bytes are shown.
            QTest::addRow("%s no identification", t) << tcp << QByteArray("\x07\xff", 2) << "" << false << 1
                                                     << QStringLiteral("*** Uncorrect reply17: \x07\u00ff from address 1 via %S")
                                                     << 0;
            QTest::addRow("%s time-out", t) << tcp << sim << "silent" << false << 5
                                            << "*** Not found SIMULATOR at address 1 via %S" << 0;
            // An exception reply gives state 2 and libmodbus's text for exception code 1, which
            // libmodbus numbers MODBUS_ENOBASE + 1.
            QTest::addRow("%s exception", t) << tcp << sim << "exception" << false << 2
                                             << QStringLiteral("%1 (%2)")
                                                    .arg(QString::fromLocal8Bit(modbus_strerror(MODBUS_ENOBASE + 1)))
                                                    .arg(MODBUS_ENOBASE + 1)
                                             << 0;
        }
    }
    void outcomes()
    {
        QFETCH(bool, tcp);
        QFETCH(QByteArray, identification);
        QFETCH(QString, behaviour);
        QFETCH(bool, checked);
        QFETCH(int, state);
        QFETCH(QString, posted);
        QFETCH(int, code);
        ModbusSimulator &s = sim(tcp);
        s.setIdentification(identification);
        if (behaviour == QLatin1String("silent"))
            s.setSilent(true);
        else if (behaviour == QLatin1String("exception"))
            s.setException(1);
        SimulatedLine line(s, tcp);
        Device *device = line.device;
        // Counts stateChanged signals; one check emits exactly one.
        QSignalSpy states(device, &ServerItem::stateChanged);

        QCOMPARE(device->check(7, 1), checked);
        QCOMPARE(device->isChecked(), checked);
        QCOMPARE(device->deviceCode(), code);
        QCOMPARE(device->state(), state);
        // The port's state follows the device's.
        QCOMPARE(line.port->state(), state);
        QCOMPARE(states.count(), 1);
        QVERIFY(line.port->isOpen()); // a check never closes the port it opened
        const QString settings = line.port->settingsText();
        const QStringList texts = device->messages();
        // The request that went and the answer that came, as a read's.
        const bool answered = behaviour != QLatin1String("silent");
        // The lines are the start line, TX, RX and the result; a silent instrument leaves out the
        // RX line.
        QCOMPARE(texts.size(), answered ? 4 : 3);
        QCOMPARE(texts.at(0), QStringLiteral("Try to check D at address 1 via %1 ...").arg(settings));
        QCOMPARE(s.requestCount(), 1);
        QVERIFY2(texts.at(1).contains(QLatin1String(" TX(")) && texts.at(1).endsWith(QStringLiteral("): ") + to_hex(s.requests().constFirst())),
                 qPrintable(texts.at(1)));
        if (answered) {
            QCOMPARE(s.replyCount(), 1);
            QVERIFY2(texts.at(2).contains(QLatin1String(" RX(")) && texts.at(2).endsWith(QStringLiteral("): ") + to_hex(s.replies().constFirst())),
                     qPrintable(texts.at(2)));
        }
        // A failure carries its time.
        QCOMPARE(checked ? texts.constLast() : stampedText(texts.constLast()),
                 QString(posted).replace(QLatin1String("%S"), settings));
        if (checked) {
            // checkReply is the identification without its two leading bytes.
            QCOMPARE(device->checkReply(), QString::fromLatin1(identification.mid(2)));
            QCOMPARE(device->portSettings(), line.port->lineSettings());
        } else {
            QVERIFY(device->checkReply().isEmpty());
        }
        // A time-out spends the whole response timeout, less 10 ms.
        if (state == 5)
            QVERIFY(device->lastProcessingTime() >= SimulatedLine::ResponseTimeoutMs - 10);
    }

    // The check opens the line with the settings chosen for it and the
    // device remembers them.
    void checkUsesTheChosenLine()
    {
        SimulatedLine line(m_rtu, false);
        // The port is opened first, yet the check still applies its own line settings.
        QVERIFY(line.port->open());
        QVERIFY(line.device->check(3, 2));
        // With arguments 3 and 2 the line ends at 9600 baud with parity E, and the settings the
        // device remembers match.
        QCOMPARE(line.port->baudrate(), 9600);
        QCOMPARE(line.port->parity(), QChar(QLatin1Char('E')));
        const SerialPortSettings remembered = line.device->portSettings();
        QCOMPARE(remembered.baudRate, 9600);
        QCOMPARE(remembered.parity, 'E');
        QCOMPARE(remembered.portName, m_rtu.portPath());
        QCOMPARE(line.device->messages().first(),
                 QStringLiteral("Try to check D at address 1 via %1 ; 9600 ; 8E1 ...").arg(m_rtu.portPath()));
    }

    // A refused check keeps an earlier result.
    void refusalKeepsTheEarlierResult()
    {
        SimulatedLine line(m_tcp, true);
        QVERIFY(line.device->check(7, 1));
        // A different identification makes the second check fail.
        m_tcp.setIdentification(QByteArray("\x09\xff" "OTHER 1", 9));
        QVERIFY(!line.device->check(7, 1));
        QVERIFY(line.device->isChecked());
        QCOMPARE(line.device->deviceCode(), 7);
        QCOMPARE(line.device->checkReply(), QStringLiteral("SIMULATOR 1.0"));
    }

    void portCannotBeOpened()
    {
        SimulatedLine line(m_rtu, false);
        line.port->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line"));
        // A result is recorded and then reset, so isChecked below starts from false.
        line.device->recordCheckResult(3, QStringLiteral("SIM"));
        line.device->resetCheckResult();
        QVERIFY(!line.device->check(7, 1));
        QCOMPARE(line.device->state(), 4);
        QVERIFY(!line.device->isChecked());
        // The only message is the ENOENT text from opening the missing serial path, with no start
        // line and no request.
        const QString text = QString::fromLocal8Bit(modbus_strerror(ENOENT));
        QCOMPARE(line.device->messages().size(), 1);
        QCOMPARE(stampedText(line.device->messages().first()), text);
        QCOMPARE(m_rtu.requestCount(), 0);
    }

    void checkHoldsThePortLock()
    {
        SimulatedLine line(m_tcp, true);
        QVERIFY(line.device->check(7, 1));
        // After a check the lock is free again.
        QVERIFY(line.port->tryAcquireLock());
        line.port->releaseLock();
    }

    // Setting or clearing a check result is no exchange: neither waits for
    // the port's lock, which a check given up on a silent instrument holds
    // until its time-out.
    void checkResultNeverWaitsForTheLine()
    {
        SimulatedLine line(m_tcp, true);
        // A second, already checked device on the same port is used to time clearing and setting
        // while the first device holds the lock.
        Device *other = line.port->addDevice(QStringLiteral("E"));
        other->setAddress(2);
        other->setCheckResult(9, SerialPortSettings{QStringLiteral("COM1"), 9600, 8, 'E', 1}, QStringLiteral("OTHER 1"));
        // With a 3000 ms response timeout and a silent instrument, the abandoned check keeps the
        // lock for up to 3 s.
        line.device->setResponseTimeout(3000);
        m_tcp.setSilent(true);
        QVERIFY(!line.device->checkByThread(7, 1, [this] { return m_tcp.requestCount() == 0; }));
        // The lock is still held by the abandoned exchange.
        QVERIFY(!line.port->tryAcquireLock());

        QElapsedTimer clock;
        clock.start();
        other->clearCheckResult();
        QVERIFY(!other->isChecked());
        QCOMPARE(other->deviceCode(), 0);
        QVERIFY(other->checkReply().isEmpty());
        QCOMPARE(other->portSettings().baudRate, 9600); // kept
        const SerialPortSettings found{QStringLiteral("COM2"), 19200, 8, 'O', 2};
        other->setCheckResult(5, found, QStringLiteral("FOUND 2"));
        QVERIFY(other->isChecked());
        QCOMPARE(other->deviceCode(), 5);
        QCOMPARE(other->portSettings(), found);
        // Clearing and setting finished in under 1000 ms, well before the 3000 ms timeout ends.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Still on the line: nothing above waited for it.
        QVERIFY(!line.port->tryAcquireLock());
        // Waits for the abandoned exchange to reach its time-out and release the lock.
        QVERIFY(line.port->tryAcquireLock(10000));
        line.port->releaseLock();
        // The check given up left the device as it was.
        QVERIFY(!line.device->isChecked());
    }

private:
    ModbusSimulator &sim(bool tcp) { return tcp ? m_tcp : m_rtu; }

    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
};

QTEST_GUILESS_MAIN(TstDeviceCheck)
#include "tst_devicecheck.moc"
