/*
 * Unit tests for Port as a child of Server. They check its defaults, the baud rate and parity
 * index tables, unique serial names, save and load through maps and JSON, device handling, the
 * single-token port lock and line settings applied from another thread. Each test builds its own
 * Server and gets ports through newChild plus insertChild or through addPort, so tests share no
 * state. The data-driven rows trace which map values load rejects and what it falls back to. Every
 * worker thread is waited on before the test reads what it changed.
 */
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

class TstPort : public QObject
{
    Q_OBJECT

private slots:
    void newPortDefaults()
    {
        Server server;
        // newChild only creates the port; the name Port0 checked below appears once insertChild at
        // -1 has added it to the server.
        auto *port = static_cast<Port *>(server.newChild());
        server.insertChild(-1, port);
        QCOMPARE(port->name(), QStringLiteral("Port0"));
        // A fresh port uses its own name as its serial name, so the settings text starts with
        // Port0 and ends with 8N1 (data bits, parity letter, stop bits).
        QCOMPARE(port->serialName(), QStringLiteral("Port0"));
        QCOMPARE(port->baudrate(), 115200);
        QCOMPARE(port->parity(), QChar(QLatin1Char('N')));
        QCOMPARE(port->dataBits(), 8);
        QCOMPARE(port->stopBits(), 1);
        QCOMPARE(port->portType(), int(Port::ModbusRtu));
        QCOMPARE(port->pollingPeriod(), 1000);
        QCOMPARE(port->priority(), 10);
        // Only the default TCP port number is fixed here; the host part of the default address is
        // not asserted.
        QVERIFY(port->ipAddress().endsWith(QStringLiteral(":502")));
        QCOMPARE(port->settingsText(), QStringLiteral("Port0 ; 115200 ; 8N1"));
        QCOMPARE(port->property("parity").toChar(), QChar(QLatin1Char('N')));
        QCOMPARE(port->property("serial_name").toString(), QStringLiteral("Port0"));
        QVERIFY(!port->isOpen());
        QCOMPARE(port->server(), &server);
        QCOMPARE(port->state(), 1);
        // The port lock holds exactly one token.
        QVERIFY(port->tryAcquireLock());
        QVERIFY(!port->tryAcquireLock());
        port->releaseLock();
    }

    // Rates map to positions in a fixed table: 1200 is 0, 9600 is 3, 115200 is 7, and a rate
    // outside the table such as 300 gives -1.
    void baudrateIndex_data()
    {
        QTest::addColumn<int>("baudrate");
        QTest::addColumn<int>("index");
        QTest::newRow("1200") << 1200 << 0;
        QTest::newRow("9600") << 9600 << 3;
        QTest::newRow("115200") << 115200 << 7;
        QTest::newRow("300") << 300 << -1;
    }
    void baudrateIndex()
    {
        QFETCH(int, baudrate);
        QFETCH(int, index);
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        QCOMPARE(port->baudrateIndex(baudrate), index);
        // setBaudrate accepts 300 even though it is off the table, so the no-argument
        // baudrateIndex reports -1 for it.
        port->setBaudrate(baudrate);
        QCOMPARE(port->baudrateIndex(), index);
    }

    void setBaudrateIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("baudrate");
        QTest::newRow("0") << 0 << 1200;
        QTest::newRow("4") << 4 << 19200;
        // Index 9 is past the end of the table and -1 is before it; both fall back to 1200, the
        // rate at index 0.
        QTest::newRow("9") << 9 << 1200;
        QTest::newRow("-1") << -1 << 1200;
    }
    void setBaudrateIndex()
    {
        QFETCH(int, index);
        QFETCH(int, baudrate);
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        port->setBaudrateIndex(index);
        QCOMPARE(port->baudrate(), baudrate);
        // The setter must also update the Qt property, which is what property-based loading and
        // undo read.
        QCOMPARE(port->property("baudrate").toInt(), baudrate);
    }

    void parityIndex()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        // An unknown letter maps to 0, so valid parities start at 1.
        QCOMPARE(port->parityIndex(QLatin1Char('X')), 0);
        QCOMPARE(port->parityIndex(QLatin1Char('N')), 1);
        QCOMPARE(port->parityIndex(QLatin1Char('E')), 2);
        QCOMPARE(port->parityIndex(QLatin1Char('O')), 3);
        QCOMPARE(port->parityIndex(), 1);
        // Setting index 0, 1 or the out-of-range 7 all leave parity at 'N', so index 0 is not a
        // parity that can be set.
        for (int index : {0, 1, 7}) {
            port->setParityIndex(index);
            QCOMPARE(port->parity(), QChar(QLatin1Char('N')));
        }
        port->setParityIndex(3);
        QCOMPARE(port->parity(), QChar(QLatin1Char('O')));
        QCOMPARE(port->parityIndex(), 3);
    }

    void serialNamesAreUnique()
    {
        Server server;
        Port *a = server.addPort(QStringLiteral("A"));
        Port *b = server.addPort(QStringLiteral("B"));
        QVERIFY(a->setSerialName(QStringLiteral("COM3")));
        // The name is already held by another port of the same server, so the call fails and b
        // keeps its default Port1.
        QVERIFY(!b->setSerialName(QStringLiteral("COM3")));
        QCOMPARE(b->serialName(), QStringLiteral("Port1"));
        // Setting the name a port already has also returns false, so the result means "changed",
        // not "valid".
        QVERIFY(!a->setSerialName(QStringLiteral("COM3"))); // unchanged
        QVERIFY(!a->setSerialName(QString()));
        QVERIFY(!a->isSerialNameFree(QStringLiteral("COM3")));
        QVERIFY(a->isSerialNameFree(QStringLiteral("COM4")));
    }

    // Unlike setSerialName, loading keeps a duplicate serial name as the file has it; the clash is
    // reported instead of renamed.
    void loadingTwoPortsWithOneSerialName()
    {
        Server server;
        const QVariantList ports{
            QVariantMap{{"name", "A"}, {"serial_name", "COM5"}},
            QVariantMap{{"name", "B"}, {"serial_name", "COM5"}},
        };
        QVERIFY(server.load(QVariantMap{{"ports", ports}}));
        // Each keeps the file's name; the second is reported.
        QCOMPARE(server.portByName("A")->serialName(), QStringLiteral("COM5"));
        QCOMPARE(server.portByName("B")->serialName(), QStringLiteral("COM5"));
        const QList<Server::SharedLine> shared = server.sharedLines();
        QCOMPARE(shared.size(), 1);
        // In each reported clash, port is the later port and holder is the earlier port that
        // already had the name.
        QCOMPARE(shared.first().port, QStringLiteral("B"));
        QCOMPARE(shared.first().serialName, QStringLiteral("COM5"));
        QCOMPARE(shared.first().holder, QStringLiteral("A"));
        // Saving writes the duplicate name back unchanged, so a load then save does not alter the
        // file.
        QCOMPARE(server.save().value("ports").toList().at(1).toMap().value("serial_name").toString(),
                 QStringLiteral("COM5"));

        // The next load reports its own clashes only.
        QVERIFY(server.load(QVariantMap{{"ports", QVariantList{QVariantMap{{"name", "C"}, {"serial_name", "COM5"}}}}}));
        // C alone has COM5 in this load, so no clash is listed even though earlier ports used that
        // name.
        QVERIFY(server.sharedLines().isEmpty());
    }

    void mapRoundTrip()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM7"));
        port->setEnabled(true);
        port->setPriority(4);
        port->setPollingPeriod(250);
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(QStringLiteral("10.1.2.3:1502"));
        port->setSerialName(QStringLiteral("ttyUSB0"));
        port->setBaudrate(19200);
        port->setParity(QLatin1Char('E'));
        port->setDataBits(7);
        port->setStopBits(2);
        port->setClearQueueIfTimeout(true);
        port->addDevice(QStringLiteral("Dev"));
        const QVariantMap saved = port->save();
        // Parity is saved as its character code, here 69 for 'E', not as a one-letter string.
        QCOMPARE(saved.value("parity"), QVariant(69));
        QCOMPARE(saved.value("port_type"), QVariant(QStringLiteral("MODBUS_TCP")));

        Server other;
        Port *copy = other.addPort(QStringLiteral("X"));
        // Loading renames the port: it takes the name COM7 from the map and drops X.
        QVERIFY(copy->load(saved));
        // Comparing whole maps proves that every field set above, devices included, survives a
        // load and save.
        QCOMPARE(copy->save(), saved);
        QCOMPARE(copy->name(), QStringLiteral("COM7"));
        QCOMPARE(copy->property("parity").toChar(), QChar(QLatin1Char('E')));
    }

    void parityThroughJson()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        port->setParity(QLatin1Char('E'));
        const QByteArray json = QJsonDocument::fromVariant(port->save()).toJson();
        QVERIFY(json.contains("\"parity\": 69"));

        Server other;
        Port *copy = other.addPort(QStringLiteral("COM1"));
        // JSON numbers come back from QJsonDocument as doubles, so load must accept the parity
        // code 69.0 as well as the integer.
        copy->load(QJsonDocument::fromJson(json).toVariant().toMap());
        QCOMPARE(copy->parity(), QChar(QLatin1Char('E')));
    }

    void mapValuesThatFallBack_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<int>("portType");
        QTest::addColumn<int>("baudrate");
        QTest::addColumn<QString>("parity");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<int>("stopBits");
        // Zero baud rate, stop bits and data bits are rejected and replaced by the defaults
        // 115200, 1 and 8.
        QTest::newRow("zeros") << QVariantMap{{"name", "P"}, {"baudrate", 0}, {"stopbits", 0}, {"databits", 0}}
                               << 0 << 115200 << "N" << 8 << 1;
        QTest::newRow("300 baud") << QVariantMap{{"name", "P"}, {"baudrate", 300}} << 0 << 300 << "N" << 8 << 1;
        QTest::newRow("tcp") << QVariantMap{{"name", "P"}, {"port_type", "MODBUS_TCP"}} << 1 << 115200 << "N" << 8 << 1;
        // Type names are matched case-sensitively: the lower-case form falls back to type 0.
        QTest::newRow("lower-case tcp") << QVariantMap{{"name", "P"}, {"port_type", "modbus_tcp"}} << 0 << 115200
                                        << "N" << 8 << 1;
        // Parity as a letter string is rejected; only numeric codes, integer or double, are read.
        QTest::newRow("parity as text") << QVariantMap{{"name", "P"}, {"parity", "E"}} << 0 << 115200 << "N" << 8 << 1;
        QTest::newRow("parity code") << QVariantMap{{"name", "P"}, {"parity", 79}} << 0 << 115200 << "O" << 8 << 1;
        QTest::newRow("parity as double") << QVariantMap{{"name", "P"}, {"parity", 69.0}} << 0 << 115200 << "E" << 8
                                          << 1;
        QTest::newRow("unknown parity code") << QVariantMap{{"name", "P"}, {"parity", 88}} << 0 << 115200 << "N" << 8
                                             << 1;
        QTest::newRow("negative parity code") << QVariantMap{{"name", "P"}, {"parity", -5}} << 0 << 115200 << "N"
                                              << 8 << 1;
    }
    void mapValuesThatFallBack()
    {
        QFETCH(QVariantMap, map);
        QFETCH(int, portType);
        QFETCH(int, baudrate);
        QFETCH(QString, parity);
        QFETCH(int, dataBits);
        QFETCH(int, stopBits);
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        // The return value of load is not checked here; only the fields it leaves behind are.
        port->load(map);
        QCOMPARE(port->portType(), portType);
        QCOMPARE(port->baudrate(), baudrate);
        QCOMPARE(port->parity(), parity.at(0));
        QCOMPARE(port->dataBits(), dataBits);
        QCOMPARE(port->stopBits(), stopBits);
    }

    void unknownTypeSavesEmpty()
    {
        QCOMPARE(portTypeName(5), QString());
        QCOMPARE(portTypeFromName(QStringLiteral("MODBUS_TCP")), 1);
        // Any name it does not know maps to 0, the type the lower-case row above also loads as.
        QCOMPARE(portTypeFromName(QStringLiteral("anything")), 0);
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        // setPortType accepts a value with no name, and save then writes an empty type string.
        port->setPortType(5);
        QCOMPARE(port->save().value("port_type").toString(), QString());
    }

    void devices()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        Device *a = port->addDevice(QStringLiteral("Dev"));
        Device *b = port->addDevice(QStringLiteral("Dev"));
        // A duplicate device name gets the suffix _n0 instead of being refused.
        QCOMPARE(b->name(), QStringLiteral("Dev_n0"));
        QCOMPARE(port->devices().last(), b);
        QCOMPARE(port->addDevice(QString()), nullptr);
        // The second argument is an insert position; 0 puts the device first in devices().
        Device *first = port->addDevice(QStringLiteral("Front"), 0);
        QCOMPARE(port->devices().first(), first);
        // deviceNames does not follow list order: Front is first in devices() but last here.
        QCOMPARE(port->deviceNames(), QStringList({"Dev", "Dev_n0", "Front"}));
        QCOMPARE(port->deviceByName(QStringLiteral("Dev_n0")), b);
        QCOMPARE(port->deviceCount(), 3);

        a->setAddress(5);
        b->setAddress(5);
        // Both a and b use address 5; the lookup returns a, which comes before b in devices().
        QCOMPARE(port->deviceByAddress(5), a);
        QCOMPARE(port->deviceByAddress(6), nullptr);

        QVERIFY(!port->hasCheckedDevices());
        // Recording a check result is what makes b count as checked.
        b->setCheckResult(3, SerialPortSettings{}, QString());
        QCOMPARE(port->checkedDevices(), QList<Device *>{b});

        QPointer<Device> guard(a);
        port->removeDevice(QStringLiteral("Dev"));
        // An unknown name is ignored, which is why the count drops by one only.
        port->removeDevice(QStringLiteral("nope"));
        QCOMPARE(port->deviceCount(), 2);
        // The removed device is released through deferred deletion, so the guard only clears after
        // DeferredDelete events have been sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void devicesTakeThePortsPriority()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        port->setPriority(3);
        // A new device takes its priority from the port at the moment it is added.
        QCOMPARE(port->addDevice(QStringLiteral("D"))->priority(), 3);
    }

    void lineSettingsFromAnotherThread()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        port->setSerialName(QStringLiteral("ttyS1"));
        // The port name inside these settings is not applied; the port keeps its own serial name
        // ttyS1.
        const SerialPortSettings wanted{QStringLiteral("ignored"), 4800, 7, 'O', 2};
        std::unique_ptr<QThread> worker(QThread::create([port, wanted] { port->applyLineSettings(wanted); }));
        worker->start();
        worker->wait();
        // lineSettings already shows the new values right after the worker ends, but the Qt
        // properties only change once queued events run, hence QTRY_COMPARE below.
        const SerialPortSettings now = port->lineSettings();
        QCOMPARE(now.portName, QStringLiteral("ttyS1"));
        QCOMPARE(now.baudRate, 4800);
        QCOMPARE(now.dataBits, 7);
        QCOMPARE(now.parity, 'O');
        QCOMPARE(now.stopBits, 2);
        // The properties follow once the GUI thread runs its events.
        QTRY_COMPARE(port->property("baudrate").toInt(), 4800);
        QCOMPARE(port->property("parity").toChar(), QChar(QLatin1Char('O')));
        QCOMPARE(port->property("databits").toInt(), 7);
        QCOMPARE(port->property("stopbits").toInt(), 2);
        QCOMPARE(port->settingsText(), QStringLiteral("ttyS1 ; 4800 ; 7O2"));
    }

    // A line name is text: a "%" in it is no place-holder of the settings text.
    void settingsTextOfANameWithPercent()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        QVERIFY(port->setSerialName(QStringLiteral("tty%2 %1")));
        // The serial name is inserted as it stands, so its %2 and %1 are not replaced by the rate
        // or the 8N1 part.
        QCOMPARE(port->settingsText(), QStringLiteral("tty%2 %1 ; 115200 ; 8N1"));
    }

    // A TCP port is described by its host and port, never by serial settings.
    void tcpSettingsText_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("host and port") << "192.168.0.100:1502" << "192.168.0.100:1502";
        // With no port number given, the default 502 is added; a non-numeric port part is kept as
        // written.
        QTest::newRow("host only") << "plc.local" << "plc.local:502";
        QTest::newRow("no port number") << "10.0.0.1:http" << "10.0.0.1:http";
    }
    void tcpSettingsText()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(address);
        QCOMPARE(port->settingsText(), text);
        Device *device = port->addDevice(QStringLiteral("D"));
        // For a TCP port the device's text is the address whatever flag is passed.
        QCOMPARE(device->portSettingsText(true), text);
        QCOMPARE(device->portSettingsText(false), text);
    }

    void portLockerGivesTheTokenBack()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        {
            // The constructor takes the single token, unlock returns it, relock takes it again and
            // leaving the scope returns it.
            PortLocker locker(port);
            QVERIFY(locker.isLocked());
            QVERIFY(!port->tryAcquireLock());
            locker.unlock();
            QVERIFY(port->tryAcquireLock());
            port->releaseLock();
            locker.relock();
            QVERIFY(!port->tryAcquireLock());
        }
        QVERIFY(port->tryAcquireLock());
        port->releaseLock();
    }

    void portLockSerialisesThreads()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        int inside = 0;
        int maxInside = 0;
        // inside and maxInside are plain ints shared by both threads; only the port lock keeps
        // them apart, so if the lock ever let two threads in, maxInside would reach 2.
        auto work = [&] {
            for (int i = 0; i < 200; ++i) {
                PortLocker locker(port);
                maxInside = qMax(maxInside, ++inside);
                --inside;
            }
        };
        std::unique_ptr<QThread> a(QThread::create(work));
        std::unique_ptr<QThread> b(QThread::create(work));
        a->start();
        b->start();
        a->wait();
        b->wait();
        QCOMPARE(maxInside, 1);
    }

    void archiveAndDueQueries()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        Device *d = port->addDevice(QStringLiteral("D"));
        QVERIFY(!port->isReadingArchive());
        d->addTagState(Device::StateReadingArchive);
        // One device carrying the archive-reading state is enough for the port to report it.
        QVERIFY(port->isReadingArchive());
        // The device was added but never attached to periodic requests and no port thread was
        // started, so these queries stay empty.
        QVERIFY(!port->hasDevicesToRequest()); // nothing attached
        QVERIFY(!port->isAttachedToPeriodRequest(d));
        QCOMPARE(port->attachedDeviceCount(), 0);
        QVERIFY(!port->isThreadRunning());
    }

    void modifiedReachesTheRoot()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        Tag *tag = port->addDevice(QStringLiteral("D"))->createTag(QStringLiteral("T"));
        QSignalSpy spy(&server, &ServerItem::modified);
        // The signal must pass up through the device and port to the server and arrive there
        // exactly once.
        emit tag->modified();
        QCOMPARE(spy.count(), 1);
    }
};

// Runs without a GUI; the "GUI thread" named above is the test's main thread and its event loop.
QTEST_GUILESS_MAIN(TstPort)
#include "tst_port.moc"
