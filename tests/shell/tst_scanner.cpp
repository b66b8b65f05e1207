#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "polling/pollingtree.h"
#include "polling/portthread.h"
#include "polling/worker.h"
#include "shell/scanner.h"
#include "shell/scanthread.h"
#include "support/crowdedprocessor.h"
#include "support/modbussimulator.h"
#include "support/portlockholder.h"
#include "support/stallprobe.h"
#include "support/watchdog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <utility>

namespace {

// Long enough that an answer is never late on a busy machine; a silent
// address costs it once per probe.
constexpr int TimeoutMs = 300;
const QString kMissingPort = QStringLiteral("/dev/fieldtune-no-such-port");

// Answers the question boxes of a scan and can press the progress dialog's
// Cancel; polls the modal widget from a timer, as a user would react.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Yes)
        : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start(5);
    }

    // Press Cancel once the progress value reaches this (-1: never).
    int cancelAtValue = -1;
    QStringList questions;
    QStringList titles;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box == m_lastBox)
                return;
            m_lastBox = box;
            questions.append(box->text());
            titles.append(box->windowTitle());
            box->button(m_answer)->click();
        } else if (auto *dialog = qobject_cast<QProgressDialog *>(modal)) {
            if (cancelAtValue >= 0 && dialog->value() >= cancelAtValue && !dialog->wasCanceled())
                dialog->findChild<QPushButton *>()->click();
        }
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_lastBox;
};

QByteArray identification(const char *text)
{
    return QByteArray("\x05\xff", 2) + text;
}

int requestsOf(const ModbusSimulator &sim, int slave, int function)
{
    int count = 0;
    for (const QByteArray &request : sim.requests()) {
        if (quint8(request.at(0)) == slave && quint8(request.at(1)) == function)
            ++count;
    }
    return count;
}

struct Find
{
    SerialPortSettings settings;
    FoundedDevice device;
};

// Polled reads that take longer than the scan's look for an idle tree; the
// pause their device keeps after each of them, longer too; and the short
// pause before each of them, while the tree is idle.
constexpr int SlowReadMs = 30;
constexpr int PauseMs = 25;
constexpr int TagPauseMs = 5;

// A device of the tree at this address, polling channels at the registers
// from first on every periodMs; the instrument answers each read SlowReadMs
// late, never too late for the device however busy the machine.
Device *addSlowPolledDevice(ModbusSimulator &sim, Port *port, int address, int channels, int first, int periodMs)
{
    Device *device = port->addDevice(QStringLiteral("D%1").arg(address));
    device->setAddress(address);
    device->setResponseTimeout(3 * TimeoutMs);
    device->setRequestTimeout(PauseMs);
    device->setEnabled(true);
    for (int i = 0; i < channels; ++i) {
        sim.setRegister(first + i, quint16(0x4100 + i));
        sim.setRegisterDelay(first + i, SlowReadMs);
        PollingTree::addChannel(device, QStringLiteral("A%1").arg(i), first + i, 10, periodMs)->setRequestDelay(TagPauseMs);
    }
    return device;
}

// A port "Line" of server on serialName polling the slow device 1 from
// register 200 on, the first register holding value: its first channel, or
// null when the port or the polling was refused.
Tag *addPolledLinePort(ModbusSimulator &sim, Server &server, const QString &serialName, int channels, quint16 value)
{
    Port *port = server.addPort(QStringLiteral("Line"));
    if (!port->setSerialName(serialName))
        return nullptr;
    Device *device = addSlowPolledDevice(sim, port, 1, channels, 200, 20);
    sim.setRegister(200, value);
    auto *first = static_cast<Tag *>(device->childIndex().value(QStringLiteral("A0")));
    if (!first || !port->attachDeviceToPeriodRequest(device))
        return nullptr;
    return first;
}

bool isProbe(const QByteArray &request)
{
    return quint8(request.at(1)) == 17;
}

// The register a read of function 3 starts at, -1 for any other request.
int readRegister(const QByteArray &request)
{
    if (request.size() < 8 || quint8(request.at(1)) != 3)
        return -1;
    return (quint8(request.at(2)) << 8) | quint8(request.at(3));
}

} // namespace

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsOrder_data();
    void settingsOrder();
    void progressMaximum_data();
    void progressMaximum();

    void findsAnsweringAddresses_data();
    void findsAnsweringAddresses();
    void reportsEveryCombination();
    void progressDialog();
    void unopenablePortAsks_data();
    void unopenablePortAsks();
    void cancelEndsScan();
    void probesOffSendNothing();
    void closesTreePortOnScannedLine();
    void scansBesidePolling_data();
    void scansBesidePolling();
    void aTreePortOnAnotherNameOfTheLineIsOne();
    void aPortKeepsTheLineItOpenedWhenItsLinkMoves();
    void aTcpPortNamingTheLineIsLeftAlone();
    void aPortGivenTheScannedLineMidScanStaysOff();
    void probesGoOutWithTheScansLineSettings();
    void anotherOpenerBetweenProbesLeavesTheScansSpeed();
    void aLateProbeReplyIsNoPolledValue();
    void aScanCancelledWhileItWaitsForTheLine_data();
    void aScanCancelledWhileItWaitsForTheLine();
    void theFirstProbeFindsTheLineLeftToTheTree_data();
    void theFirstProbeFindsTheLineLeftToTheTree();
    void pollingKeepsItsPeriodBesideSilentProbes();
    void aPolledReadGoesBetweenEveryTwoAnsweredProbes();
    void aScanBesideAnIdleTreePortTakesAboutItsTimeAlone();
    void silentProbesLeaveTheWindowLive_data();
    void silentProbesLeaveTheWindowLive();
    void aCancelFromASlotReachesTheScanAtOnce_data();
    void aCancelFromASlotReachesTheScanAtOnce();

private:
    ScannerSettings baseSettings() const;
    // The base settings for the addresses from..to.
    ScannerSettings settingsFor(int from, int to) const;
    // A port of the tree on the simulator's line.
    Port *addLinePort(Server &server) const;
    // The tree's ports on the scanned line, as the scanner finds them.
    static ScanThread::TreePorts treePortsOf(const Server &server, const ScannerSettings &settings);
    // A scan of slave 2 finds it: no scan before holds the line.
    bool lineIsFree();
    QList<Find> scan(Scanner &scanner, std::function<void(const Find &)> onFind = {});
    // A scan with these settings beside the tree of server.
    QList<Find> scan(const ScannerSettings &settings, Server *server, std::function<void(const Find &)> onFind = {});
    static QList<int> addressesOf(const QList<Find> &finds);

    ModbusSimulator m_sim;
};

void TestScanner::init()
{
    m_sim.resetBehaviour();
    m_sim.clearRecords();
    QVERIFY(m_sim.startRtu());
    // Slave 3 knows no function 17: it is found only by reading a register.
    m_sim.setSlaveAddresses({2, 3, 4});
    m_sim.setIdentification(2, identification("QL-7231 first 05:04:2018"));
    m_sim.setIdentification(4, identification("SDW-8412"));
    m_sim.setRegister(7, 0x1234);
    m_sim.setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
        return quint8(request.at(0)) == 3 && quint8(request.at(1)) == 17 ? QByteArray() : reply;
    });
}

void TestScanner::cleanup()
{
    m_sim.stop();
}

ScannerSettings TestScanner::baseSettings() const
{
    ScannerSettings settings;
    settings.ports = {m_sim.terminalPath()};
    settings.speeds = {115200};
    settings.protocols = {SerialPortProtocol{8, 'N', 2}};
    settings.use17Func = true;
    settings.func3Addr = 7;
    settings.addressFrom = 1;
    settings.addressTo = 5;
    settings.responseTimeout = TimeoutMs;
    return settings;
}

ScannerSettings TestScanner::settingsFor(int from, int to) const
{
    ScannerSettings settings = baseSettings();
    settings.addressFrom = from;
    settings.addressTo = to;
    return settings;
}

Port *TestScanner::addLinePort(Server &server) const
{
    Port *port = server.addPort(QStringLiteral("Line"));
    if (!port->setSerialName(m_sim.portPath()))
        qFatal("the simulator's line is taken");
    return port;
}

ScanThread::TreePorts TestScanner::treePortsOf(const Server &server, const ScannerSettings &settings)
{
    const QString scanned = settings.ports.constFirst();
    return {{scanned, SerialLine(scanned).usersIn(&server)}};
}

bool TestScanner::lineIsFree()
{
    ScannerSettings settings = baseSettings();
    settings.addressFrom = 2;
    settings.addressTo = 2;
    Scanner scanner;
    scanner.setSettings(settings);
    return scan(scanner).size() == 1;
}

QList<Find> TestScanner::scan(Scanner &scanner, std::function<void(const Find &)> onFind)
{
    QList<Find> finds;
    connect(&scanner, &Scanner::deviceFounded, this,
            [&](const SerialPortSettings &settings, const FoundedDevice &device) {
                finds.append({settings, device});
                if (onFind)
                    onFind(finds.last());
            });
    scanner.start();
    return finds;
}

QList<Find> TestScanner::scan(const ScannerSettings &settings, Server *server, std::function<void(const Find &)> onFind)
{
    Scanner scanner;
    scanner.setSettings(settings);
    scanner.setServer(server);
    return scan(scanner, std::move(onFind));
}

QList<int> TestScanner::addressesOf(const QList<Find> &finds)
{
    QList<int> addresses;
    for (const Find &find : finds)
        addresses.append(find.device.address);
    return addresses;
}

void TestScanner::settingsOrder_data()
{
    QTest::addColumn<SerialPortSettings>("a");
    QTest::addColumn<SerialPortSettings>("b");
    QTest::addColumn<bool>("aBeforeB");
    QTest::addColumn<bool>("bBeforeA");

    const auto s = [](const char *port, int baud, int data, char parity, int stop) {
        return SerialPortSettings{QString::fromLatin1(port), baud, data, parity, stop};
    };
    QTest::newRow("port name decides first") << s("COM1", 115200, 8, 'N', 1) << s("COM2", 1200, 8, 'N', 1) << true
                                             << false;
    QTest::newRow("by character code") << s("COM10", 9600, 8, 'N', 1) << s("COM2", 9600, 8, 'N', 1) << true << false;
    QTest::newRow("case-sensitive") << s("COM1", 9600, 8, 'N', 1) << s("com1", 9600, 8, 'N', 1) << true << false;
    QTest::newRow("baud rate as number") << s("COM1", 9600, 8, 'N', 1) << s("COM1", 19200, 8, 'N', 1) << true
                                         << false;
    QTest::newRow("protocol text") << s("COM1", 9600, 8, 'E', 1) << s("COM1", 9600, 8, 'N', 1) << true << false;
    QTest::newRow("stop bits in text") << s("COM1", 9600, 8, 'N', 1) << s("COM1", 9600, 8, 'N', 2) << true << false;
    QTest::newRow("equal") << s("COM1", 9600, 8, 'N', 1) << s("COM1", 9600, 8, 'N', 1) << false << false;
}

void TestScanner::settingsOrder()
{
    QFETCH(SerialPortSettings, a);
    QFETCH(SerialPortSettings, b);
    QFETCH(bool, aBeforeB);
    QFETCH(bool, bBeforeA);
    QCOMPARE(a < b, aBeforeB);
    QCOMPARE(b < a, bBeforeA);
}

void TestScanner::progressMaximum_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("speeds");
    QTest::addColumn<int>("protocols");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("use3");
    QTest::addColumn<bool>("use17");
    QTest::addColumn<int>("maximum");

    QTest::newRow("one of each") << 1 << 1 << 1 << 1 << 10 << false << true << 9;
    QTest::newRow("product") << 2 << 3 << 4 << 5 << 14 << true << false << 239;
    QTest::newRow("no probe") << 2 << 3 << 4 << 5 << 14 << false << false << -1;
    QTest::newRow("empty range") << 1 << 1 << 1 << 11 << 10 << true << true << -1;
    QTest::newRow("no port") << 0 << 1 << 1 << 1 << 10 << true << true << -1;
}

void TestScanner::progressMaximum()
{
    QFETCH(int, ports);
    QFETCH(int, speeds);
    QFETCH(int, protocols);
    ScannerSettings settings;
    for (int i = 0; i < ports; ++i)
        settings.ports.append(QStringLiteral("COM%1").arg(i + 1));
    for (int i = 0; i < speeds; ++i)
        settings.speeds.insert(1200 << i);
    for (int i = 0; i < protocols; ++i)
        settings.protocols.append(SerialPortProtocol{8, 'N', 1 + i});
    QFETCH(int, from);
    QFETCH(int, to);
    settings.addressFrom = from;
    settings.addressTo = to;
    QFETCH(bool, use3);
    QFETCH(bool, use17);
    settings.use3Func = use3;
    settings.use17Func = use17;
    QTEST(Scanner::progressMaximum(settings), "maximum");
}

void TestScanner::findsAnsweringAddresses_data()
{
    QTest::addColumn<bool>("use17");
    QTest::addColumn<bool>("use3");
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<QList<int>>("functions");

    QTest::newRow("function 17") << true << false << QList<int>{2, 4} << QList<int>{17, 17};
    QTest::newRow("function 3") << false << true << QList<int>{2, 3, 4} << QList<int>{3, 3, 3};
    QTest::newRow("17 before 3") << true << true << QList<int>{2, 3, 4} << QList<int>{17, 3, 17};
}

void TestScanner::findsAnsweringAddresses()
{
    QFETCH(bool, use17);
    QFETCH(bool, use3);
    QFETCH(QList<int>, addresses);
    QFETCH(QList<int>, functions);

    ScannerSettings settings = baseSettings();
    settings.use17Func = use17;
    settings.use3Func = use3;
    Scanner scanner;
    scanner.setSettings(settings);
    const QList<Find> finds = scan(scanner);

    const SerialPortSettings line{m_sim.terminalPath(), 115200, 8, 'N', 2};
    QList<int> foundAddresses;
    QList<int> foundFunctions;
    for (const Find &find : finds) {
        QCOMPARE(find.settings, line);
        QCOMPARE(find.device.settings(), line);
        foundAddresses.append(find.device.address);
        foundFunctions.append(find.device.function);
        if (find.device.function == 17) {
            QCOMPARE(find.device.value, quint16(0));
            QCOMPARE(find.device.reply, identification(find.device.address == 2 ? "QL-7231 first 05:04:2018"
                                                                                 : "SDW-8412"));
        } else {
            QCOMPARE(find.device.value, quint16(0x1234));
            QVERIFY(find.device.reply.isEmpty());
        }
    }
    QCOMPARE(foundAddresses, addresses);
    QCOMPARE(foundFunctions, functions);

    // The result keeps the same records; a function-17 find is never asked
    // with function 3.
    const ScanResult result = scanner.foundedDevices();
    QCOMPARE(result.keys(), QList<SerialPortSettings>{line});
    QCOMPARE(result.value(line).keys(), addresses);
    QCOMPARE(result.value(line).value(addresses.first()).function, functions.first());
    if (use17 && use3)
        QCOMPARE(requestsOf(m_sim, 2, 3), 0);
    QCOMPARE(requestsOf(m_sim, 1, 17) + requestsOf(m_sim, 1, 3), int(use17) + int(use3));
}

void TestScanner::reportsEveryCombination()
{
    ScannerSettings settings = baseSettings();
    settings.speeds = {9600, 115200};
    settings.protocols = {SerialPortProtocol{8, 'N', 1}, SerialPortProtocol{8, 'E', 1}};
    settings.addressFrom = 2;
    settings.addressTo = 2;
    Scanner scanner;
    scanner.setSettings(settings);
    const QList<Find> finds = scan(scanner);

    // The pseudo-terminal answers at any speed: one find per combination,
    // baud rates in ascending order, protocols in list order.
    QStringList seen;
    for (const Find &find : finds) {
        const QString protocol = SerialPortProtocol::of(find.settings).text();
        seen.append(QStringLiteral("%1/%2").arg(find.settings.baudRate).arg(protocol));
    }
    QCOMPARE(seen, (QStringList{"9600/8N1", "9600/8E1", "115200/8N1", "115200/8E1"}));
    QCOMPARE(scanner.foundedDevices().size(), 4);
}

void TestScanner::progressDialog()
{
    QWidget host;
    QFont font = host.font();
    font.setPointSize(font.pointSize() + 3);
    host.setFont(font);

    ScannerSettings settings = baseSettings();
    settings.speeds = {9600, 19200};
    settings.addressFrom = 1;
    settings.addressTo = 4; // slave 4 answers at the last probe
    Scanner scanner;
    scanner.setSettings(settings);
    scanner.setParentWidget(&host);

    QStringList states;
    scan(scanner, [&](const Find &find) {
        auto *dialog = host.findChild<QProgressDialog *>();
        QVERIFY(dialog);
        states.append(QStringLiteral("%1 %2/%3 %4 %5 %6")
                          .arg(find.device.address)
                          .arg(dialog->value())
                          .arg(dialog->maximum())
                          .arg(dialog->windowTitle())
                          .arg(dialog->windowModality() == Qt::WindowModal ? "modal" : "modeless")
                          .arg(dialog->font() == font ? "font" : "no font"));
        QCOMPARE(dialog->labelText(), QStringLiteral("scanning port: %1, speed: %2, slave: %3, total founded: %4")
                                          .arg(m_sim.terminalPath())
                                          .arg(find.settings.baudRate)
                                          .arg(find.device.address)
                                          .arg(states.size()));
    });
    QCOMPARE(states, (QStringList{"2 1/7 Scanning.. modal font", "4 3/7 Scanning.. modal font",
                                  "2 5/7 Scanning.. modal font", "4 7/7 Scanning.. modal font"}));
    QVERIFY(!host.findChild<QProgressDialog *>());
}

void TestScanner::unopenablePortAsks_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("questions");

    // Two baud rates x three protocols: No gives up the rest of a baud rate.
    QTest::newRow("yes") << QMessageBox::Yes << 6;
    QTest::newRow("no") << QMessageBox::No << 2;
}

void TestScanner::unopenablePortAsks()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, questions);

    ScannerSettings settings = baseSettings();
    settings.ports = {kMissingPort, m_sim.terminalPath()};
    settings.speeds = {9600, 19200};
    settings.protocols = {SerialPortProtocol{8, 'N', 1}, SerialPortProtocol{8, 'E', 1},
                          SerialPortProtocol{8, 'O', 1}};
    settings.addressFrom = 2;
    settings.addressTo = 2;
    Scanner scanner;
    scanner.setSettings(settings);
    ModalAnswerer answerer(answer);
    const QList<Find> finds = scan(scanner);

    QCOMPARE(answerer.questions.size(), questions);
    QVERIFY2(answerer.questions.first().startsWith(
                 QStringLiteral("Error opening port '%1' (").arg(kMissingPort)),
             qPrintable(answerer.questions.first()));
    QVERIFY(answerer.questions.first().endsWith(QStringLiteral("), continue?")));
    QCOMPARE(answerer.titles.first(), QStringLiteral("Confirmation required"));
    // The next port is scanned all the same.
    QCOMPARE(finds.size(), 6);
    for (const Find &find : finds)
        QCOMPARE(find.settings.portName, m_sim.terminalPath());
}

void TestScanner::cancelEndsScan()
{
    m_sim.setSlaveAddresses({1, 2, 3, 4});
    ScannerSettings settings = baseSettings();
    settings.addressFrom = 1;
    settings.addressTo = 30;
    Scanner scanner;
    scanner.setSettings(settings);
    ModalAnswerer answerer;
    answerer.cancelAtValue = 2;
    const QList<Find> finds = scan(scanner);

    // Ended before the end of the range; what was found stays found.
    QVERIFY(!finds.isEmpty());
    QCOMPARE(finds.first().device.address, 1);
    int lastProbed = 0;
    for (const QByteArray &request : m_sim.requests())
        lastProbed = qMax(lastProbed, int(quint8(request.at(0))));
    QVERIFY2(lastProbed < 30, qPrintable(QString::number(lastProbed)));
    QCOMPARE(scanner.foundedDevices().value(finds.first().settings).size(), finds.size());

    QVERIFY(lineIsFree());
}

void TestScanner::probesOffSendNothing()
{
    ScannerSettings settings = baseSettings();
    settings.use17Func = false;
    settings.use3Func = false;
    Scanner scanner;
    scanner.setSettings(settings);
    QVERIFY(scan(scanner).isEmpty());
    QCOMPARE(m_sim.requestCount(), 0);
}

// The tree's port on the scanned line is closed under its lock, which an
// exchange of another thread holds: the scan waits for it, the window does
// not.
void TestScanner::closesTreePortOnScannedLine()
{
    ModbusSimulator other;
    QVERIFY(other.startRtu());
    Server server;
    // Found by the line it uses, whatever the tree calls it.
    Port *onLine = server.addPort(QStringLiteral("Meters"));
    QVERIFY(onLine->setSerialName(m_sim.terminalPath().mid(int(qstrlen("/dev/")))));
    Port *elsewhere = server.addPort(m_sim.terminalPath());
    QVERIFY(elsewhere->setSerialName(other.portPath()));
    if (!onLine->open() || !elsewhere->open())
        QSKIP("the tree's ports cannot open a line in this build");

    testsupport::PortLockHolder exchange(onLine);
    // The window lets the exchange end once it has turned for a while with
    // the scan's dialog up.
    int turns = 0;
    QTimer window;
    connect(&window, &QTimer::timeout, this, [&] {
        if (qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()) && ++turns == 20)
            exchange.letGo();
    });
    window.start(10);

    ScannerSettings settings = baseSettings();
    settings.addressFrom = 2;
    settings.addressTo = 2;
    testsupport::StallProbe stalls;
    QCOMPARE(scan(settings, &server).size(), 1);
    const double worstStall = stalls.worstMsUpToNow();
    window.stop();
    QVERIFY(exchange.endedByLetGo());
    QVERIFY2(worstStall < 500, qPrintable(QString::number(worstStall)));
    QVERIFY(!onLine->isOpen());
    QVERIFY(elsewhere->isOpen());
    // The lock was given back.
    QVERIFY(onLine->tryAcquireLock());
    onLine->releaseLock();
    elsewhere->close();
}

// A device of the tree polls the scanned line throughout: the two never
// talk on it at once, so each scan finds both units, the instrument never
// receives a garbled frame, and the polling neither fails nor stops. Also
// when the tree's port or the scan names the line through a link. After a
// silent probe the polled reads that fell due meanwhile go first, all of
// them: the tree has the line as long as the probe had it, also when each
// read is slower than the scan's look for an idle tree and the device
// pauses between two of them.
void TestScanner::scansBesidePolling_data()
{
    QTest::addColumn<bool>("treeThroughLink");
    QTest::addColumn<bool>("scanThroughLink");
    QTest::newRow("one name") << false << false;
    QTest::newRow("tree port through a link") << true << false;
    QTest::newRow("scan through a link") << false << true;
}

void TestScanner::scansBesidePolling()
{
    QFETCH(bool, treeThroughLink);
    QFETCH(bool, scanThroughLink);
    constexpr int Runs = 3;
    constexpr int Channels = 4;
    constexpr quint16 Polled = 0x5a3c;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    m_sim.stop();
    QVERIFY(m_sim.startRtu(folder.filePath(QStringLiteral("ttyUSB0"))));
    m_sim.setSlaveAddresses({1, 2});
    m_sim.setIdentification(1, identification("QL-7201"));

    Server server;
    Tag *polled = addPolledLinePort(m_sim, server, treeThroughLink ? m_sim.portPath() : m_sim.terminalPath(),
                                    Channels, Polled);
    QVERIFY(polled);
    Device *d1 = polled->device();
    Port *port = d1->port();
    QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), int(Polled), 10000);
    Worker *worker = port->portThread()->worker();

    ScannerSettings settings = baseSettings();
    settings.ports = {scanThroughLink ? m_sim.portPath() : m_sim.terminalPath()};
    settings.use3Func = false;
    settings.addressFrom = 1;
    settings.addressTo = 5;
    for (int run = 0; run < Runs; ++run) {
        QCOMPARE(addressesOf(scan(settings, &server)), (QList<int>{1, 2}));
    }
    QCOMPARE(requestsOf(m_sim, 3, 17), Runs);
    QCOMPARE(m_sim.garbledRequestCount(), 0);
    QCOMPARE(worker->failedCount(), qint64(0));
    // Polling was not stopped for the scans: after each silent probe (held
    // up a time-out, a dozen polling periods) polled reads went before the
    // next probe, in each run once at least a read of every channel. It
    // goes on after the scans.
    QList<int> readsAfter; // polled reads after each silent probe
    QList<int> mostInRun;
    for (const QByteArray &request : m_sim.requests()) {
        const int slave = quint8(request.at(0));
        if (quint8(request.at(1)) == 17) {
            if (slave == 1)
                mostInRun.append(0);
            if (!readsAfter.isEmpty())
                QVERIFY2(readsAfter.last() > 0, "no polled read between a silent probe and the next one");
            if (slave > 2)
                readsAfter.append(0);
            else
                readsAfter.clear();
        } else if (!readsAfter.isEmpty() && !mostInRun.isEmpty()) {
            ++readsAfter.last();
            mostInRun.last() = qMax(mostInRun.last(), readsAfter.last());
        }
    }
    QCOMPARE(mostInRun.size(), Runs);
    for (int most : std::as_const(mostInRun))
        QVERIFY2(most >= Channels, qPrintable(QString::number(most)));
    m_sim.setRegister(200, Polled + 1);
    QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), int(Polled) + 1, 10000);
    QCOMPARE(worker->failedCount(), qint64(0));
}

// A line named through a link is the line it names: no second port of the
// tree takes it under another name.
void TestScanner::aTreePortOnAnotherNameOfTheLineIsOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("by-id-adapter"));
    QVERIFY(QFile::link(m_sim.terminalPath(), link));
    Server server;
    Port *first = server.addPort(QStringLiteral("First"));
    QVERIFY(first->setSerialName(link));
    Port *second = server.addPort(QStringLiteral("Second"));
    for (const QString &name : {m_sim.terminalPath(), m_sim.terminalPath().mid(int(qstrlen("/dev/"))), m_sim.portPath()}) {
        QVERIFY2(!second->isSerialNameFree(name), qPrintable(name));
        QVERIFY2(!second->setSerialName(name), qPrintable(name));
    }
    // The port itself may name its line another way.
    QVERIFY(first->setSerialName(m_sim.terminalPath()));
    QVERIFY(!second->setSerialName(link));
}

// A port keeps the line it opened: once its link points to another line,
// the scan of the line it has open still holds it (it closes the port for
// each probe), and no other port takes that line, while polling goes on.
// Closed by the scan, the port opens what its name stands for now.
void TestScanner::aPortKeepsTheLineItOpenedWhenItsLinkMoves()
{
    const testsupport::Watchdog watchdog(120);
    constexpr int Channels = 4;
    constexpr quint16 Polled = 0x5a3c;
    constexpr quint16 Elsewhere = 0x0f1e;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("usb-Adapter_9C2D-if00-port0"));
    QVERIFY(QFile::link(m_sim.terminalPath(), link));
    ModbusSimulator other;
    QVERIFY(other.startRtu());
    other.setRegister(200, Elsewhere);
    m_sim.setSlaveAddresses({1, 2});
    m_sim.setIdentification(1, identification("QL-7201"));

    Server server;
    Tag *polled = addPolledLinePort(m_sim, server, link, Channels, Polled);
    QVERIFY(polled);
    Device *d1 = polled->device();
    Port *port = d1->port();
    QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), int(Polled), 10000);

    // The adapter's link is moved to another line; the port's connection
    // stays on the one it opened.
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(other.terminalPath(), link));
    QVERIFY(port->isOpen());
    const QList<SerialLine::User> users = SerialLine(m_sim.terminalPath()).usersIn(&server);
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.constFirst().portName, port->name());
    Port *second = server.addPort(QStringLiteral("Second"));
    QVERIFY(!second->isSerialNameFree(m_sim.terminalPath()));
    QVERIFY(!second->setSerialName(m_sim.terminalPath()));

    ScannerSettings settings = baseSettings();
    settings.use3Func = false;
    settings.addressFrom = 1;
    settings.addressTo = 3;
    QCOMPARE(addressesOf(scan(settings, &server)), (QList<int>{1, 2}));
    QCOMPARE(m_sim.garbledRequestCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), int(Elsewhere), 10000);
    QVERIFY(port->detachDeviceFromPeriodRequest(d1));
    QCOMPARE(other.garbledRequestCount(), 0);
}

// A TCP port opens no serial line: one whose serial name is the scanned
// line is no user of it, and the scan leaves its connection alone.
void TestScanner::aTcpPortNamingTheLineIsLeftAlone()
{
    const testsupport::Watchdog watchdog(120);
    constexpr quint16 Remote = 0x4d2e;
    ModbusSimulator tcp;
    QVERIFY(tcp.startTcp());
    tcp.setRegister(40, Remote);
    Server server;
    Port *port = server.addPort(QStringLiteral("Net"));
    QVERIFY(port->setSerialName(m_sim.terminalPath()));
    port->setPortType(Port::ModbusTcp);
    port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(tcp.tcpPort()));
    Device *device = port->addDevice(QStringLiteral("D"));
    device->setAddress(1);
    device->setResponseTimeout(TimeoutMs);
    device->setRequestTimeout(0);
    Tag *tag = PollingTree::addRegister(device, QStringLiteral("R"), 40);
    QCOMPARE(port->processTagByThread(tag, false), int(Port::HandOverFinished));
    QCOMPARE(tag->value().toInt(), int(Remote));
    QVERIFY(port->isOpen());
    QVERIFY(SerialLine(m_sim.terminalPath()).usersIn(&server).isEmpty());

    ScannerSettings settings = baseSettings();
    settings.addressFrom = 2;
    settings.addressTo = 2;
    QCOMPARE(scan(settings, &server).size(), 1);
    QVERIFY(port->isOpen());
    QCOMPARE(tcp.requestCount(), 1);
}

// The scan holds its line for its whole run, not only against the ports
// that used it when it started: a polling port whose link is moved onto the
// scanned line mid-scan does not open it while the scan runs (its
// exchanges fail, naming the scan), so nothing of it meets the probes and
// the scan finds every unit. Once the scan is over, the port opens the line
// its name stands for.
void TestScanner::aPortGivenTheScannedLineMidScanStaysOff()
{
    const testsupport::Watchdog watchdog(120);
    constexpr quint16 Elsewhere = 0x0f1e;
    constexpr quint16 Here = 0x3c4d;
    constexpr int Register = 300;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("usb-Adapter_A1B2-if00-port0"));
    ModbusSimulator other;
    QVERIFY(other.startRtu());
    QVERIFY(QFile::link(other.terminalPath(), link));
    other.setRegister(Register, Elsewhere);
    m_sim.setRegister(Register, Here);
    m_sim.setSlaveAddresses({1, 2});
    m_sim.setIdentification(1, identification("QL-7201"));

    Server server;
    Port *adapter = server.addPort(QStringLiteral("Adapter"));
    QVERIFY(adapter->setSerialName(link));
    Device *device = adapter->addDevice(QStringLiteral("D"));
    device->setAddress(1);
    device->setResponseTimeout(TimeoutMs);
    device->setRequestTimeout(0);
    device->setEnabled(true);
    Tag *tag = PollingTree::addChannel(device, QStringLiteral("A"), Register, 10, 20);
    QVERIFY(adapter->attachDeviceToPeriodRequest(device));
    QTRY_COMPARE_WITH_TIMEOUT(tag->value().toInt(), int(Elsewhere), 10000);

    ScannerSettings settings = baseSettings();
    settings.ports = {m_sim.terminalPath()};
    settings.use3Func = false;
    settings.addressFrom = 1;
    settings.addressTo = 6;
    QString refusal;
    bool moved = false;
    const QList<Find> finds = scan(settings, &server, [&](const Find &) {
        if (std::exchange(moved, true))
            return;
        // The link is moved onto the scanned line, and the port lets go of
        // the line it had: its next exchange opens what the link names now.
        QFile::remove(link);
        QFile::link(m_sim.terminalPath(), link);
        adapter->closeOnPortThread();
        QTRY_VERIFY_WITH_TIMEOUT(tag->state() == ServerItem::LinkError, 10000);
        refusal = device->errorText();
    });
    QVERIFY(moved);
    QCOMPARE(refusal, QStringLiteral("Serial port %1 is being scanned").arg(link));
    QCOMPARE(addressesOf(finds), (QList<int>{1, 2}));
    QCOMPARE(m_sim.garbledRequestCount(), 0);
    // The probes were alone on the line: no polled read came before the last.
    const QList<QByteArray> requests = m_sim.requests();
    const auto lastProbe = std::find_if(requests.crbegin(), requests.crend(), isProbe);
    QVERIFY(lastProbe != requests.crend());
    QCOMPARE(int(quint8(lastProbe->at(0))), 6);
    for (auto it = lastProbe; it != requests.crend(); ++it)
        QVERIFY2(readRegister(*it) != Register, "the port polled the line during the scan");

    // After the scan the line is the port's.
    QTRY_COMPARE_WITH_TIMEOUT(tag->value().toInt(), int(Here), 10000);
    QCOMPARE(tag->state(), int(ServerItem::NoError));
    QVERIFY(adapter->detachDeviceFromPeriodRequest(device));
    QCOMPARE(m_sim.garbledRequestCount(), 0);
}

// Every opener of a serial line sets its settings on the one terminal. A
// tree port that opens the line between two probes leaves its own settings
// on it; the probes go out with the scan's all the same, and the polled
// reads after the scan with their port's.
void TestScanner::probesGoOutWithTheScansLineSettings()
{
    m_sim.setSlaveAddresses({1, 2});
    Server server;
    Port *polling = server.addPort(QStringLiteral("Polling"));
    QVERIFY(polling->setSerialName(m_sim.terminalPath()));
    polling->setBaudrate(9600);
    polling->setParity(QLatin1Char('E'));
    Device *d1 = polling->addDevice(QStringLiteral("D1"));
    d1->setAddress(1);
    d1->setResponseTimeout(TimeoutMs);
    d1->setRequestTimeout(0);
    d1->setEnabled(true);
    PollingTree::addChannel(d1, QStringLiteral("A"), 200, 10, 20);
    QVERIFY(polling->attachDeviceToPeriodRequest(d1));
    QVERIFY(m_sim.waitForRequests(1, 10000));

    ScannerSettings settings = baseSettings();
    settings.addressFrom = 1;
    settings.addressTo = 8;
    // Between two probes, with silent addresses still to probe, the tree
    // port opens the line with its settings.
    bool opened = false;
    int openedAt = 0;
    const QList<Find> finds = scan(settings, &server, [&](const Find &find) {
        if (find.device.address != 1)
            return;
        const PortLocker locker(polling);
        opened = polling->isOpen() || polling->open();
        openedAt = m_sim.requestCount();
    });
    QVERIFY(opened);
    QCOMPARE(finds.size(), 2);

    const int scanned = m_sim.requestCount();
    QVERIFY(m_sim.waitForRequests(scanned + 3, 10000));
    const QList<QByteArray> requests = m_sim.requests();
    const QList<int> speeds = m_sim.requestLineSpeeds();
    QCOMPARE(speeds.size(), requests.size());
    int probes = 0;
    for (int i = 0; i < requests.size(); ++i) {
        if (quint8(requests.at(i).at(1)) == 17) {
            QCOMPARE(speeds.at(i), 115200);
            ++probes;
        } else if (i >= scanned) {
            // The scan let go of the line with the polled port's settings on it.
            QCOMPARE(speeds.at(i), 9600);
        }
    }
    QCOMPARE(probes, 8);
    // The last probe went out after the tree port had opened the line.
    QVERIFY(requests.indexOf(ModbusSimulator::withCrc(QByteArray("\x08\x11", 2))) >= openedAt);
}

// With no port of the tree on the line, another opener (a terminal
// program, say) that sets another speed between two probes changes none of
// the probes that follow.
void TestScanner::anotherOpenerBetweenProbesLeavesTheScansSpeed()
{
    m_sim.setSlaveAddresses({1});
    ScannerSettings settings = baseSettings();
    settings.addressFrom = 1;
    settings.addressTo = 4;
    ScanThread thread(settings, {});
    std::atomic<bool> changed{false};
    // On the scan's thread between two probes, before the third.
    connect(&thread, &ScanThread::probing, &thread, [&](const QString &, int probes) {
        if (probes == 2)
            changed = m_sim.setLineSpeed(9600);
    }, Qt::DirectConnection);
    thread.start();
    QVERIFY(thread.wait(20000));
    QVERIFY(changed);
    QCOMPARE(m_sim.requestLineSpeeds(), QList<int>(4, 115200));
}

// An instrument that answers later than the scan waits: the late answer to
// a probe of register 0 is never taken for a polled read of another
// register of that unit, whichever connection of the line asks next.
void TestScanner::aLateProbeReplyIsNoPolledValue()
{
    constexpr int Runs = 5;
    constexpr quint16 Polled = 0x5a3c;
    constexpr quint16 Probed = 100;
    m_sim.setSlaveAddresses({1});
    m_sim.setReplyFilter({});
    m_sim.setRegister(0, Probed);
    m_sim.setRegister(200, Polled);

    Server server;
    Port *port = server.addPort(QStringLiteral("Line"));
    QVERIFY(port->setSerialName(m_sim.portPath()));
    Device *d1 = port->addDevice(QStringLiteral("D1"));
    d1->setAddress(1);
    d1->setResponseTimeout(1000);
    d1->setRequestTimeout(0);
    d1->setEnabled(true);
    Tag *polled = PollingTree::addChannel(d1, QStringLiteral("A"), 200, 10, 20);
    QList<int> values;
    connect(polled, &Tag::valueChanged, this, [&] { values.append(polled->value().toInt()); });
    QVERIFY(port->attachDeviceToPeriodRequest(d1));
    QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), int(Polled), 10000);
    Worker *worker = port->portThread()->worker();

    ScannerSettings settings = baseSettings();
    settings.use17Func = false;
    settings.use3Func = true;
    settings.func3Addr = 0;
    settings.addressFrom = 1;
    settings.addressTo = 1;
    settings.responseTimeout = 50;
    for (int run = 0; run < Runs; ++run) {
        // The probe's answer is held until the scan has given up on it.
        m_sim.holdRepliesAt(0);
        QVERIFY(scan(settings, &server).isEmpty());
        m_sim.releaseHeld();
        // A polled read after each late answer.
        const int replies = m_sim.replyCount();
        QVERIFY(m_sim.waitForReplies(replies + 2, 10000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(worker->processedCount() > Runs, 10000);
    QVERIFY(port->detachDeviceFromPeriodRequest(d1));
    QCoreApplication::processEvents();
    QVERIFY(!values.isEmpty());
    QCOMPARE(values, QList<int>(values.size(), int(Polled)));
    QCOMPARE(polled->value().toInt(), int(Polled));
    QCOMPARE(worker->failedCount(), qint64(0));
}

void TestScanner::aScanCancelledWhileItWaitsForTheLine_data()
{
    QTest::addColumn<bool>("exchangeKeepsTheLine");
    QTest::newRow("the exchange lets go at once") << false;
    QTest::newRow("the exchange keeps the line") << true;
}

// A scan cancelled while it waits for a tree port's lock sends nothing
// once it gets the lock, however soon after the Cancel that is. It ends at
// once, not once the exchange lets go of the line: a scan after it (with
// no tree port on the line it needs no lock) probes meanwhile.
void TestScanner::aScanCancelledWhileItWaitsForTheLine()
{
    QFETCH(bool, exchangeKeepsTheLine);
    const testsupport::Watchdog watchdog(120);
    m_sim.setSlaveAddresses({1});
    Server server;
    Port *port = addLinePort(server);
    const ScannerSettings settings = settingsFor(1, 1);
    const ScanThread::TreePorts treePorts = treePortsOf(server, settings);
    QCOMPARE(treePorts.value(settings.ports.constFirst()).size(), 1);
    for (int round = 0; round < 5; ++round) {
        ScanThread thread(settings, treePorts);
        QSemaphore probing;
        QSemaphore go;
        // On the scan's thread, before the probe takes the line.
        connect(&thread, &ScanThread::probing, &thread, [&] {
            probing.release();
            go.acquire();
        }, Qt::DirectConnection);
        thread.start();
        QVERIFY(probing.tryAcquire(1, 10000));
        testsupport::PortLockHolder exchange(port);
        go.release();
        thread.cancel();
        if (exchangeKeepsTheLine) {
            Scanner next;
            next.setSettings(settings);
            QCOMPARE(scan(next).size(), 1);
            QVERIFY(thread.wait(20000));
        }
        // Let go by the test, not after its time.
        QVERIFY(exchange.endedByLetGo());
        QVERIFY(thread.wait(10000));
        QCOMPARE(m_sim.requestCount(), exchangeKeepsTheLine ? round + 1 : 0);
    }
    m_sim.setSlaveAddresses({2});
    QVERIFY(lineIsFree());
}

void TestScanner::theFirstProbeFindsTheLineLeftToTheTree_data()
{
    QTest::addColumn<bool>("treePort");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a tree port on the line") << true << false;
    QTest::newRow("no tree port") << false << true;
}

// The scan's first connection tries the line and lets go of it again when
// tree ports use it: the tree opens it between that and the first probe
// (an exclusive open keeps a user who is not root out), as between two
// probes. With no tree port on the line the scan keeps it.
void TestScanner::theFirstProbeFindsTheLineLeftToTheTree()
{
    QFETCH(bool, treePort);
    QFETCH(bool, taken);
    m_sim.setSlaveAddresses({1});
    Server server;
    addLinePort(server);
    const ScannerSettings settings = settingsFor(1, 2);
    ScanThread thread(settings, treePort ? treePortsOf(server, settings) : ScanThread::TreePorts());
    QList<bool> takenBeforeProbe;
    // On the scan's thread, before each probe takes the line.
    connect(&thread, &ScanThread::probing, &thread, [&] {
        takenBeforeProbe.append(m_sim.isTakenExclusively());
    }, Qt::DirectConnection);
    thread.start();
    QVERIFY(thread.wait(20000));
    QCOMPARE(takenBeforeProbe, (QList<bool>{taken, taken}));
    QCOMPARE(requestsOf(m_sim, 1, 17), 1);
}

// Beside silent probes a polled device keeps its period: each of its
// channels is read at least once in two periods, though each read is
// slower than the scan's look for an idle tree and the device pauses after
// each of them.
void TestScanner::pollingKeepsItsPeriodBesideSilentProbes()
{
    const testsupport::Watchdog watchdog(120);
    constexpr int Channels = 8;
    constexpr int PeriodMs = 1500;
    constexpr int First = 300;
    m_sim.setSlaveAddresses({1});
    Server server;
    Port *port = addLinePort(server);
    Device *d1 = addSlowPolledDevice(m_sim, port, 1, Channels, First, PeriodMs);
    QVERIFY(port->attachDeviceToPeriodRequest(d1));
    for (Tag *tag : d1->tags())
        QTRY_VERIFY_WITH_TIMEOUT(tag->value().isValid(), 10000);
    Worker *worker = port->portThread()->worker();

    ScannerSettings settings = settingsFor(10, 19); // no instrument answers there
    settings.responseTimeout = 500;
    QVERIFY(scan(settings, &server).isEmpty());
    QCOMPARE(requestsOf(m_sim, 19, 17), 1);

    qint64 firstProbe = -1;
    qint64 lastProbe = -1;
    QHash<int, QList<qint64>> reads; // the times of each channel's reads
    const auto takeRecords = [&] {
        const QList<QByteArray> requests = m_sim.requests();
        const QList<qint64> times = m_sim.requestTimes();
        reads.clear();
        for (int i = 0; i < qMin(requests.size(), times.size()); ++i) {
            if (isProbe(requests.at(i))) {
                firstProbe = firstProbe < 0 ? times.at(i) : firstProbe;
                lastProbe = times.at(i);
            } else if (const int reg = readRegister(requests.at(i)); reg >= First) {
                reads[reg].append(times.at(i));
            }
        }
    };
    // Every channel is read once more after the scan.
    const auto readAfterTheScan = [&] {
        takeRecords();
        for (int reg = First; reg < First + Channels; ++reg) {
            if (reads.value(reg).isEmpty() || reads.value(reg).constLast() < lastProbe)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(readAfterTheScan(), 20000);
    QCOMPARE(worker->failedCount(), qint64(0));
    QVERIFY(port->detachDeviceFromPeriodRequest(d1));

    qint64 worstGapUs = 0;
    for (int reg = First; reg < First + Channels; ++reg) {
        const QList<qint64> &at = reads[reg];
        QVERIFY2(at.constFirst() < firstProbe, qPrintable(QString::number(reg)));
        for (int i = 1; i < at.size(); ++i) {
            if (at.at(i) > firstProbe && at.at(i - 1) < lastProbe)
                worstGapUs = qMax(worstGapUs, at.at(i) - at.at(i - 1));
        }
    }
    QVERIFY2(worstGapUs <= 2 * PeriodMs * 1000, qPrintable(QStringLiteral("%1 ms").arg(worstGapUs / 1000)));
}

// After each short, answered probe a polled read that waits for the line
// goes first, before the next probe: the scan never takes the line back
// before the exchange it kept waiting has had it.
void TestScanner::aPolledReadGoesBetweenEveryTwoAnsweredProbes()
{
    const testsupport::Watchdog watchdog(120);
    constexpr int Units = 8;
    constexpr int Runs = 2;
    QSet<int> units;
    for (int unit = 1; unit <= Units; ++unit)
        units.insert(unit);
    m_sim.setSlaveAddresses(units);
    Server server;
    Port *port = addLinePort(server);
    Device *d1 = addSlowPolledDevice(m_sim, port, 1, 2, 400, 20);
    d1->setRequestTimeout(0);
    for (Tag *tag : d1->tags())
        tag->setRequestDelay(0);
    // Each probe is answered once a polled read waits for the line, however
    // slow the machine (within half the probes' time-out).
    constexpr int ProbeTimeoutMs = 2000;
    std::atomic<int> unwaited{0};
    m_sim.setReplyFilter([link = port->link(), &unwaited](const QByteArray &request, const QByteArray &reply) {
        const QDeadlineTimer enough(ProbeTimeoutMs / 2);
        while (isProbe(request) && link->waiting.load() == 0 && !enough.hasExpired())
            QThread::msleep(1);
        if (isProbe(request) && link->waiting.load() == 0)
            ++unwaited;
        return reply;
    });
    QVERIFY(port->attachDeviceToPeriodRequest(d1));
    QVERIFY(m_sim.waitForRequests(1, 10000));
    // The port's exchange thread gets a processor only once another has
    // had its turn, as on a busy machine: woken when a probe lets go of the
    // line, it is slower than a short probe's own turn.
    const testsupport::CrowdedProcessor crowded;
    QSemaphore crowdedIn;
    port->postToPortThread([&] {
        crowded.join();
        crowdedIn.release();
        return true;
    });
    QVERIFY(crowdedIn.tryAcquire(1, 10000));

    ScannerSettings settings = settingsFor(1, Units);
    settings.responseTimeout = ProbeTimeoutMs;
    for (int run = 0; run < Runs; ++run) {
        QCOMPARE(scan(settings, &server).size(), Units);
    }
    QVERIFY(port->detachDeviceFromPeriodRequest(d1));

    int probes = 0;
    int readsSinceProbe = -1; // before the first probe
    QStringList gapsWithoutRead;
    for (const QByteArray &request : m_sim.requests()) {
        if (isProbe(request)) {
            if (readsSinceProbe == 0)
                gapsWithoutRead.append(QString::number(quint8(request.at(0))));
            readsSinceProbe = 0;
            ++probes;
        } else if (readsSinceProbe >= 0) {
            ++readsSinceProbe;
        }
    }
    QCOMPARE(probes, Runs * Units);
    QCOMPARE(unwaited.load(), 0);
    QVERIFY2(gapsWithoutRead.isEmpty(), qPrintable(QStringLiteral("no polled read before the probes of ") + gapsWithoutRead.join(QLatin1Char(' '))));
}

// Beside a tree port that has nothing to do a scan takes about its time
// alone: the tree's turn after each probe ends as soon as the tree stays
// idle.
void TestScanner::aScanBesideAnIdleTreePortTakesAboutItsTimeAlone()
{
    const testsupport::Watchdog watchdog(120);
    Server server;
    addLinePort(server); // nothing polled, no click
    ScannerSettings settings = settingsFor(10, 15); // no instrument answers there
    settings.responseTimeout = 200;
    const auto timed = [&](Server *tree) {
        QElapsedTimer clock;
        clock.start();
        scan(settings, tree);
        return clock.elapsed();
    };
    // The shorter of two of each, side by side: the machine's load varies.
    qint64 alone = std::numeric_limits<qint64>::max();
    qint64 beside = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 2; ++round) {
        alone = qMin(alone, timed(nullptr));
        beside = qMin(beside, timed(&server));
    }
    QCOMPARE(requestsOf(m_sim, 15, 17), 4);
    QVERIFY2(beside < alone * 3 / 2, qPrintable(QStringLiteral("%1 ms beside, %2 ms alone").arg(beside).arg(alone)));
}

void TestScanner::silentProbesLeaveTheWindowLive_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("runs to its end") << "none";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
}

// The probes run beside the window: through the time-outs of silent
// addresses the window keeps turning, and Cancel or Escape end the scan at
// once, not after the probe on the line. A scan given up sends nothing more,
// and the next one finds the line free.
void TestScanner::silentProbesLeaveTheWindowLive()
{
    QFETCH(QString, end);
    constexpr int SilenceMs = 1000;
    ScannerSettings settings = baseSettings();
    settings.addressFrom = 10; // no instrument answers there
    settings.addressTo = 13;
    settings.responseTimeout = SilenceMs;
    Scanner scanner;
    scanner.setSettings(settings);

    int shownSlave = -1;
    QElapsedTimer sinceCancel;
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (end == QLatin1String("none") || !dialog || dialog->value() < 1 || sinceCancel.isValid())
            return;
        shownSlave = dialog->labelText().section(QStringLiteral("slave: "), 1).section(QLatin1Char(','), 0, 0).toInt();
        sinceCancel.start();
        if (end == QLatin1String("cancel"))
            dialog->findChild<QPushButton *>()->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    user.start(5);
    testsupport::StallProbe stalls;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(scan(scanner).isEmpty());
    const qint64 elapsed = clock.elapsed();
    const qint64 afterCancel = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    const double worstStall = stalls.worstMsUpToNow();
    user.stop();

    QVERIFY2(worstStall < 500, qPrintable(QString::number(worstStall)));
    if (end == QLatin1String("none")) {
        // Each silent address cost its time-out.
        QVERIFY2(elapsed >= 4 * (SilenceMs - 50), qPrintable(QString::number(elapsed)));
        QCOMPARE(requestsOf(m_sim, 13, 17), 1);
        return;
    }
    QVERIFY2(shownSlave >= 11 && shownSlave < 13, qPrintable(QString::number(shownSlave)));
    QVERIFY2(afterCancel >= 0 && afterCancel < 500, qPrintable(QString::number(afterCancel)));

    // The next scan opens the line once the one given up has let go of it.
    QVERIFY(lineIsFree());
    QCOMPARE(requestsOf(m_sim, 2, 17), 1);
    // Nothing was probed after the probe on the line when the scan was
    // given up: the one shown, or on a slow machine the one after it.
    int lastProbed = 0;
    for (int slave = 10; slave <= 13; ++slave) {
        QVERIFY(requestsOf(m_sim, slave, 17) <= 1);
        if (requestsOf(m_sim, slave, 17) == 1)
            lastProbed = slave;
    }
    QVERIFY2(lastProbed >= shownSlave && lastProbed <= shownSlave + 1, qPrintable(QString::number(lastProbed)));
}

void TestScanner::aCancelFromASlotReachesTheScanAtOnce_data()
{
    QTest::addColumn<bool>("slotGoesOn");
    QTest::newRow("the slot returns") << false;
    QTest::newRow("the slot goes on") << true;
}

// Scanner::cancel() called from a slot while the instrument holds the probe
// on the line ends the scan at once. start() returns as soon as the slot
// has, the probe still held. And the cancel itself stops the scan's thread,
// not the return of the scan's event loop: while the slot goes on and the
// held probe ends, no further probe goes out, and a next scan of the line
// (which waits for the one before to let go of it) probes within the slot.
void TestScanner::aCancelFromASlotReachesTheScanAtOnce()
{
    QFETCH(bool, slotGoesOn);
    const testsupport::Watchdog watchdog(120);
    m_sim.setSlaveAddresses({1, 2, 3, 4});
    m_sim.holdRepliesAt(7);
    ScannerSettings settings = settingsFor(1, 4);
    settings.use17Func = false;
    settings.use3Func = true;
    settings.responseTimeout = 20000; // the held probe ends when the test lets it
    Scanner scanner;
    scanner.setSettings(settings);

    // A start() that waits for the probe after the cancel gets it once it
    // is let go after this; one that returns at once never meets it.
    QTimer letGo;
    letGo.setSingleShot(true);
    connect(&letGo, &QTimer::timeout, this, [this] { m_sim.releaseHeld(); });
    bool cancelled = false;
    bool nextProbedInTheSlot = false;
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
        if (cancelled || m_sim.requestCount() < 1)
            return;
        cancelled = true;
        scanner.cancel();
        if (!slotGoesOn) {
            letGo.start(3000);
            return;
        }
        m_sim.releaseHeld();
        ScanThread next(settingsFor(2, 2), {});
        next.start();
        nextProbedInTheSlot = next.wait(20000) && requestsOf(m_sim, 2, 17) == 1;
    });
    user.start(5);
    QVERIFY(scan(scanner).isEmpty());
    user.stop();
    letGo.stop();
    QVERIFY(cancelled);
    if (slotGoesOn) {
        QVERIFY(nextProbedInTheSlot);
    } else {
        QCOMPARE(m_sim.replyCount(), 0); // the probe is still held
        m_sim.releaseHeld();
        QVERIFY(lineIsFree());
    }
    // The probe on the line when the scan was cancelled, and no other.
    QCOMPARE(requestsOf(m_sim, 1, 3), 1);
    for (int slave = 2; slave <= 4; ++slave)
        QCOMPARE(requestsOf(m_sim, slave, 3), 0);
    QCOMPARE(requestsOf(m_sim, 2, 17), 1); // the next scan's
}

QTEST_MAIN(TestScanner)
#include "tst_scanner.moc"
