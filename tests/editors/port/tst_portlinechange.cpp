// A line setting changed on a serial port's page is the line the port and
// its devices that used the line as it was exchange on from the next
// exchange on, also when an exchange of a device comes between the port's
// new setting and the devices' following it, and whenever in the polling
// cycle the change comes.

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/port/porteditor.h"
#include "editors/port/rtuporteditor.h"
#include "polling/pollingtree.h"
#include "support/modbussimulator.h"
#include "support/watchdog.h"

#include <QComboBox>
#include <QtTest>

#include <functional>

namespace {

constexpr int ResponseTimeoutMs = 400;
constexpr int FirstRegister = 0x0230;
constexpr quint16 Seed = 0x4c1d;

// A device of the port with short time-outs and count registers of its
// own, polled every periodMs (0: read on request only).
Device *addDevice(Port *port, int slave, int count, int periodMs)
{
    Device *device = port->addDevice(QStringLiteral("D%1").arg(slave));
    device->setAddress(slave);
    device->setResponseTimeout(ResponseTimeoutMs);
    device->setByteTimeout(50);
    device->setRequestTimeout(0);
    device->setEnabled(true);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("R%1").arg(i);
        if (periodMs > 0)
            PollingTree::addChannel(device, name, FirstRegister + i, 10, periodMs);
        else
            PollingTree::addRegister(device, name, FirstRegister + i);
    }
    return device;
}

QComboBox *lineBox(PortEditor &editor, const QString &name)
{
    return editor.rtuPage()->findChild<QComboBox *>(name);
}

// Runs once, from the port's change event of the property: the moment
// between the port's new setting and its devices' following it.
class BetweenStoreAndFollow : public QObject
{
public:
    BetweenStoreAndFollow(Port *port, const QByteArray &property, std::function<void()> act)
        : m_port(port)
        , m_property(property)
        , m_act(std::move(act))
    {
        port->installEventFilter(this);
    }
    ~BetweenStoreAndFollow() override { m_port->removeEventFilter(this); }
    bool hasRun() const { return m_done; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == m_property) {
            m_done = true;
            m_act();
        }
        return false;
    }

private:
    Port *m_port;
    QByteArray m_property;
    std::function<void()> m_act;
    bool m_done = false;
};

} // namespace

class TstPortLineChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError); }

    // The page stores the new setting in the port, then its devices that
    // used the line as it was follow it. A device's exchange that comes in
    // between (a polled read on a busy machine) takes the line the device
    // remembers, still the former one, and puts it into the port for its
    // opening: the port's page must not take that for the line the user
    // chose. The port was closed before (the close of an earlier change
    // has run), so that exchange opens it.
    void anExchangeBetweenTheStoreAndTheFollowKeepsNoFormerLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<int>("speed");     // what the instrument sees of the next request
        QTest::addColumn<QString>("format");
        QTest::newRow("baud rate") << "baudrateComboBox" << QByteArray("baudrate") << QVariant(9600) << 9600
                                   << "8N1";
        QTest::newRow("stop bits") << "stopbitsComboBox" << QByteArray("stopbits") << QVariant(2) << 115200
                                   << "8N2";
        // A pseudo-terminal keeps eight data bits and no parity: the port
        // and the device tell those.
        QTest::newRow("parity") << "parityComboBox" << QByteArray("parity") << QVariant(QChar(QLatin1Char('E')))
                                << 115200 << "8N1";
        QTest::newRow("data bits") << "databitsComboBox" << QByteArray("databits") << QVariant(7) << 115200
                                   << "8N1";
    }
    void anExchangeBetweenTheStoreAndTheFollowKeepsNoFormerLine()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, choice);
        QFETCH(int, speed);
        QFETCH(QString, format);
        const testsupport::Watchdog watchdog(60);
        ModbusSimulator sim;
        QVERIFY(sim.startRtu());
        sim.setRegister(FirstRegister, Seed);
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        QVERIFY(port->setSerialName(sim.portPath()));
        port->setBaudrate(115200);
        Device *device = addDevice(port, 1, 1, 0);
        Tag *tag = device->tags().constFirst();
        QCOMPARE(port->processTagByThread(tag, false), int(Port::HandOverFinished));
        QCOMPARE(tag->value().toInt(), int(Seed));
        const SerialPortSettings former = device->portSettings();
        QCOMPARE(former, port->lineSettings());
        port->closeOnPortThread();
        QTRY_VERIFY_WITH_TIMEOUT(!port->isOpen(), 5000);

        PortEditor editor;
        editor.setItem(port);
        QComboBox *combo = lineBox(editor, box);
        QVERIFY(combo);
        const int asked = sim.requestCount();
        BetweenStoreAndFollow between(port, property, [&] {
            port->requestDeviceTags(device);
            QVERIFY(sim.waitForRequests(asked + 1, 5000));
        });
        combo->setCurrentIndex(combo->findData(choice));
        QVERIFY(between.hasRun());
        // That exchange went with the device's line as it was.
        QCOMPARE(sim.requestLineSpeeds().at(asked), 115200);

        // The line chosen on the page from the next exchange on.
        SerialPortSettings chosen = former;
        if (property == "baudrate")
            chosen.baudRate = choice.toInt();
        else if (property == "stopbits")
            chosen.stopBits = choice.toInt();
        else if (property == "parity")
            chosen.parity = choice.toChar().toLatin1();
        else
            chosen.dataBits = choice.toInt();
        QCOMPARE(device->portSettings(), chosen);
        tag->setValue(1);
        QCOMPARE(port->processTagByThread(tag, false), int(Port::HandOverFinished));
        QCOMPARE(tag->value().toInt(), int(Seed));
        QCOMPARE(sim.requestCount(), asked + 2);
        QCOMPARE(sim.requestLineSpeeds().constLast(), speed);
        QCOMPARE(sim.requestLineFormats().constLast(), format);
        QCOMPARE(port->lineSettings(), chosen);
        QVERIFY(port->isOpenWith(chosen));
        QCOMPARE(combo->currentData(), choice);
    }

    // Polling as the device page runs it, two devices on the line that
    // remember it, and a new baud rate chosen on the port's page at points
    // of the cycle up to well after its first request: each device's reads
    // reach the line at the new rate within a few cycles, nothing goes at
    // the old rate after the first at the new one, and the port, its
    // devices and the page agree on the rate.
    void aRateChosenInTheCycleReachesTheLine_data()
    {
        QTest::addColumn<int>("offsetMs");
        for (int offset : {0, 3, 9, 15, 21, 27, 40, 60})
            QTest::addRow("+%d ms", offset) << offset;
    }
    void aRateChosenInTheCycleReachesTheLine()
    {
        QFETCH(int, offsetMs);
        constexpr int PollMs = 90;
        const testsupport::Watchdog watchdog(60);
        ModbusSimulator sim;
        QVERIFY(sim.startRtu());
        sim.setSlaveAddresses({1, 2});
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        QVERIFY(port->setSerialName(sim.portPath()));
        port->setBaudrate(115200);
        // Enough reads that the cycle is still on the line when the change comes.
        const QList<Device *> devices{addDevice(port, 1, 8, PollMs), addDevice(port, 2, 8, PollMs)};
        PortEditor editor;
        editor.setItem(port);
        QComboBox *rates = lineBox(editor, QStringLiteral("baudrateComboBox"));
        for (Device *device : devices)
            QVERIFY(port->attachDeviceToPeriodRequest(device));
        QTRY_VERIFY_WITH_TIMEOUT(devices.back()->tags().constLast()->hasValue(), 10000);
        for (Device *device : devices)
            QCOMPARE(device->portSettings().baudRate, 115200);

        // The cycle's first request after a pause.
        QVERIFY(sim.waitUntilQuiet(PollMs / 3, 10000));
        const int idle = sim.requestCount();
        QVERIFY(sim.waitForRequests(idle + 1, 5000));
        QTest::qWait(offsetMs);
        const int changedAt = sim.requestCount();
        rates->setCurrentIndex(rates->findData(9600));

        // Three reads of each device at the new rate.
        const auto newRateReads = [&](int slave) {
            const QList<QByteArray> requests = sim.requests();
            const QList<int> speeds = sim.requestLineSpeeds();
            int count = 0;
            for (int i = changedAt; i < requests.size(); ++i)
                count += speeds.at(i) == 9600 && uchar(requests.at(i).at(0)) == slave ? 1 : 0;
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(newRateReads(1) >= 3 && newRateReads(2) >= 3, 10000);
        for (Device *device : devices)
            QVERIFY(port->detachDeviceFromPeriodRequest(device));
        const QList<int> speeds = sim.requestLineSpeeds().mid(changedAt);
        const qsizetype first = speeds.indexOf(9600);
        QVERIFY(!speeds.mid(first).contains(115200));
        QCOMPARE(port->baudrate(), 9600);
        for (Device *device : devices)
            QCOMPARE(device->portSettings().baudRate, 9600);
        QCOMPARE(rates->currentData().toInt(), 9600);
        QCOMPARE(sim.garbledRequestCount(), 0);
    }
};

QTEST_MAIN(TstPortLineChange)
#include "tst_portlinechange.moc"
