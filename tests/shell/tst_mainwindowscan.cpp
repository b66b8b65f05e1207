/*
 * Checks how the main window turns a bus scan's result into ports and devices, and how
 * DeviceIdentity derives a device's name, template and code from a function-17 reply. Each scan
 * test writes a configuration into a fresh DataFolder through startWith and builds a MainWindow.
 * It then passes a ScanResult to the window's ScanWidget and emits appendRequested. ModalAnswerer
 * answers and records every message box that appending shows. The final test runs a real scan
 * against a ModbusSimulator while polling runs and a held read occupies the line, and counts the
 * requests the instrument received.
 */
#include "tst_mainwindowfixture.h"

#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "platform/serialports.h"
#include "shell/configfile.h"
#include "shell/deviceidentity.h"
#include "shell/scanwidget.h"
#include "support/modbussimulator.h"
#include "support/pagefixture.h"
#include "support/watchdog.h"

#include <QProgressDialog>

using namespace fixture;

namespace {

// The line most cases scan: port "ttyUSB9" at 9600 baud, 8 data bits, even parity and 1 stop bit,
// as appendCreatesPort reads back from the created port.
const SerialPortSettings kLine{QStringLiteral("ttyUSB9"), 9600, 8, 'E', 1};

// A function-17 reply: server id byte, run indicator, identification text.
QByteArray reply17(char code, const QByteArray &text)
{
    // For example, reply17(5, "QL7210") gives the bytes 0x05, 0xFF, then "QL7210". The code is
    // stored as a plain char, so 0xF0 comes back as -16 in the "signed code" row.
    return QByteArray(1, code) + char(0xFF) + text;
}

// Builds what the scanner would report for one address on a line, copying every serial setting
// from that line.
FoundedDevice found(const SerialPortSettings &line, int address, const QByteArray &reply)
{
    FoundedDevice device;
    device.portName = line.portName;
    device.baudRate = line.baudRate;
    device.dataBits = line.dataBits;
    device.parity = line.parity;
    device.stopBits = line.stopBits;
    device.address = address;
    // An empty reply marks a device found by a function-3 probe, which has no identification text;
    // any other reply counts as function 17.
    device.function = reply.isEmpty() ? 3 : 17;
    device.reply = reply;
    return device;
}

} // namespace

// Appending the devices of a bus scan: ports found by their serial device,
// names and templates from the identification text, address collisions and
// the summary.
class TestMainWindowScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void templateForDate_data();
    void templateForDate();
    void identity_data();
    void identity();

    void appendCreatesPort();
    void appendFindsPortBySerialDevice();
    void appendAvoidsSameNamedPortOfAnotherLine();
    void appendFindsThePortThatHasTheLineOpen();
    void addressCollision_data();
    void addressCollision();
    void threeDevicesOneBackup();
    void function3FindHasNoTemplate();
    void nothingTicked();
    void closingTheWindowEndsTheScanBeforeTheClick();

private:
    // The configuration file inside this test's data folder; startWith writes it before the window
    // reads it.
    QString config() const { return m_folder->path(QStringLiteral("cfg/fldtune.cfg")); }
    void startWith(const QVariantMap &srv);
    // Shows the result on the scan page, ticked, and asks the window to append it.
    void append(const ScanResult &result);

    // Made anew in init for each test, so no configuration carries over between cases.
    std::unique_ptr<DataFolder> m_folder;
    // Created by startWith, or directly by the last test, and destroyed in cleanup before the
    // folder.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowScan::initTestCase()
{
    Application::loadTranslations(QStringLiteral(":/lang"));
}

void TestMainWindowScan::init()
{
    m_folder = std::make_unique<DataFolder>();
    QVERIFY(m_folder->isValid());
}

void TestMainWindowScan::cleanup()
{
    // The window goes first, then the queued deleteLater objects, so that everything the window
    // owned is gone while the data folder still exists.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
}

void TestMainWindowScan::startWith(const QVariantMap &srv)
{
    // Resets the settings to their defaults so every window starts from the same state, whatever
    // an earlier case changed.
    AppSettings::initDefaults();
    writeConfig(config(), srv);
    m_window = makeWindow();
}

void TestMainWindowScan::append(const ScanResult &result)
{
    // The window holds the scan page as a child, so it is found by type and not by name.
    auto *page = m_window->findChild<ScanWidget *>();
    QVERIFY(page);
    page->setResult(result);
    // The window handles the emitted signal exactly as it handles the page's own append request,
    // so no button click is needed.
    emit page->appendRequested();
}

void TestMainWindowScan::templateForDate_data()
{
    // Each model's cut-over shows as a pair of rows: the day before gives the plain model and the
    // listed day already gives "v2". For example, QL-7231 on 2018-03-19 gives "QL-7231" and on
    // 2018-03-20 gives "QL-7231v2".
    QTest::addColumn<QString>("model");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("templateName");

    QTest::newRow("QL-7231 before") << "QL-7231" << QDate(2018, 3, 19) << "QL-7231";
    QTest::newRow("QL-7231 on the day") << "QL-7231" << QDate(2018, 3, 20) << "QL-7231v2";
    QTest::newRow("QL-7210 before") << "QL-7210" << QDate(2018, 8, 20) << "QL-7210";
    QTest::newRow("QL-7210 on the day") << "QL-7210" << QDate(2018, 8, 21) << "QL-7210v2";
    QTest::newRow("QL-7222P before") << "QL-7222P" << QDate(2018, 8, 27) << "QL-7222P";
    QTest::newRow("QL-7222P after") << "QL-7222P" << QDate(2019, 1, 1) << "QL-7222Pv2";
    QTest::newRow("NVT-6322P before") << "NVT-6322P" << QDate(2018, 6, 17) << "NVT-6322P";
    QTest::newRow("NVT-6322P on the day") << "NVT-6322P" << QDate(2018, 6, 18) << "NVT-6322Pv2";
    // The model is matched whole: "NVT-6322PI" does not take the NVT-6322P rule even after that
    // model's cut-over date.
    QTest::newRow("NVT-6322PI is not NVT-6322P") << "NVT-6322PI" << QDate(2019, 1, 1) << "NVT-6322PI";
    // Both SDW-8412 rows ignore the date: "SDW-8412.420" always maps to "SDW-8412A" and "SDW-8412"
    // to "SDW-8412C".
    QTest::newRow("SDW-8412.420") << "SDW-8412.420" << QDate(2010, 1, 1) << "SDW-8412A";
    QTest::newRow("SDW-8412") << "SDW-8412" << QDate(2030, 1, 1) << "SDW-8412C";
    QTest::newRow("other model") << "BFJ-3333" << QDate(2018, 3, 20) << "BFJ-3333";
}

void TestMainWindowScan::templateForDate()
{
    QFETCH(QString, model);
    QFETCH(QDate, date);
    // QTEST compares the result with the current row's "templateName" column.
    QTEST(DeviceIdentity::templateForDate(model, date), "templateName");
}

void TestMainWindowScan::identity_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("replyText");

    // The date is written dd:MM:yyyy, so 05:04:2018 is 5 April, after the 20 March cut-over, which
    // gives "v2". The name is always the model plus "_adr" plus the address.
    QTest::newRow("three words, new version") << reply17(5, "QL-7231 pH 05:04:2018") << 7 << "QL-7231_adr7"
                                              << "QL-7231v2" << 5 << "QL-7231 pH 05:04:2018";
    QTest::newRow("three words, old version") << reply17(5, "QL-7231 pH 19:03:2018") << 7 << "QL-7231_adr7"
                                              << "QL-7231" << 5 << "QL-7231 pH 19:03:2018";
    // A date that does not parse, here day 32 of month 13, leaves the plain model as the template.
    QTest::newRow("invalid date") << reply17(5, "QL-7231 pH 32:13:2018") << 2 << "QL-7231_adr2" << "QL-7231" << 5
                                  << "QL-7231 pH 32:13:2018";
    // With only two words there is no date, so the model itself is the template.
    QTest::newRow("two words keep the model") << reply17(3, "SDW-8412 oxy") << 4 << "SDW-8412_adr4" << "SDW-8412"
                                              << 3 << "SDW-8412 oxy";
    QTest::newRow("SDW-8412 with a date") << reply17(3, "SDW-8412 oxy 01:01:2017") << 4 << "SDW-8412_adr4"
                                          << "SDW-8412C" << 3 << "SDW-8412 oxy 01:01:2017";
    QTest::newRow("model without blank") << reply17(1, "QL7210") << 1 << "QL7210_adr1" << "QL7210" << 1
                                         << "QL7210";
    // The length argument keeps the embedded zero byte in the reply. The identification text stops
    // at that zero, so "junk" appears in neither the name nor the reply text.
    QTest::newRow("text ends at zero") << reply17(2, QByteArray("BFJ-3333 a\0junk", 15)) << 3 << "BFJ-3333_adr3"
                                       << "BFJ-3333" << 2 << "BFJ-3333 a";
    QTest::newRow("signed code") << reply17(char(0xF0), "BFJ-3333 a") << 3 << "BFJ-3333_adr3" << "BFJ-3333"
                                 << -16 << "BFJ-3333 a";
    // "%1" in the model comes through literally in both the name and the template.
    QTest::newRow("percent in the model") << reply17(2, "QL%1 pH") << 3 << "QL%1_adr3" << "QL%1" << 2 << "QL%1 pH";
    // Text that yields no identification falls back to the name "device_<address>", an empty
    // template and code 0, but the raw text is still kept as the reply text.
    QTest::newRow("no identification") << reply17(5, "XY") << 6 << "device_6" << "" << 0 << "XY";
    // A function-3 find gets the same fallback, with an empty reply text.
    QTest::newRow("function 3") << QByteArray() << 9 << "device_9" << "" << 0 << "";
}

void TestMainWindowScan::identity()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, address);

    // Every row scans kLine; only the address and the reply vary.
    const DeviceIdentity id = DeviceIdentity::fromFound(found(kLine, address, reply));
    QTEST(id.deviceName, "deviceName");
    QTEST(id.templateName, "templateName");
    QTEST(id.deviceCode, "code");
    QTEST(id.replyText, "replyText");
}

void TestMainWindowScan::appendCreatesPort()
{
    // The configuration has only COM1, so the scanned line ttyUSB9 matches no port and a new port
    // is made, named after the line.
    startWith(treeMap({{"COM1", {}}}));
    // Answers every box with Ok and records each box's title and text.
    ModalAnswerer answerer(QMessageBox::Ok);
    // One line, mapping address 7 to the device found there.
    append({{kLine, {{7, found(kLine, 7, reply17(5, "QL-7231 pH 05:04:2018"))}}}});

    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, QStringLiteral("Information"));
    QCOMPARE(answerer.boxes.first().text, QStringLiteral("1 device(s) appended"));

    Port *port = m_window->port(QStringLiteral("ttyUSB9"));
    QVERIFY(port);
    QCOMPARE(port->serialName(), QStringLiteral("ttyUSB9"));
    QCOMPARE(port->baudrate(), 9600);
    QCOMPARE(port->dataBits(), 8);
    QCOMPARE(port->parity(), QChar('E'));
    QCOMPARE(port->stopBits(), 1);
    QCOMPARE(port->deviceCount(), 1);

    Device *device = port->devices().first();
    // The expected name comes from the template's "device"/"name" entry, not from the
    // "QL-7231_adr7" name that DeviceIdentity gives.
    const QVariantMap data = DeviceTemplateCatalog::instance()->templateData(QStringLiteral("QL-7231v2"));
    QCOMPARE(device->templateName(), QStringLiteral("QL-7231v2"));
    QCOMPARE(device->name(), data.value("device").toMap().value("name").toString());
    QCOMPARE(device->address(), 7);
    QCOMPARE(device->deviceCode(), 5);
    QVERIFY(device->isChecked());
    QCOMPARE(device->checkReply(), QStringLiteral("QL-7231 pH 05:04:2018"));
    QCOMPARE(device->portSettings(), kLine);
    // An appended device is marked as added: its tree item starts with "+", is bold, and the
    // window counts as modified.
    QCOMPARE(device->tagState(), int(Device::StateAdded));
    QTreeWidgetItem *item = itemOf(*m_window, device);
    QVERIFY(item->text(0).startsWith(QLatin1Char('+') + device->name()));
    QVERIFY(item->font(0).bold());
    QVERIFY(m_window->isWindowModified());
}

void TestMainWindowScan::appendFindsPortBySerialDevice()
{
    Server server;
    Port *line = server.addPort(QStringLiteral("Line1"), -1);
    // Line1 is named differently from the scanned "ttyUSB0" but opens "/dev/ttyUSB0", so the scan
    // result belongs to it.
    QVERIFY(line->setSerialName(QStringLiteral("/dev/ttyUSB0")));
    line->setBaudrate(19200);
    startWith(server.save());

    const SerialPortSettings scanned{QStringLiteral("ttyUSB0"), 9600, 8, 'N', 1};
    ModalAnswerer answerer(QMessageBox::Ok);
    append({{scanned, {{3, found(scanned, 3, reply17(1, "BFJ-3333 x"))}}}});

    QCOMPARE(m_window->server()->portNames(), QStringList{"Line1"});
    Port *port = m_window->port(QStringLiteral("Line1"));
    QCOMPARE(port->deviceCount(), 1);
    // The matched port keeps its own 19200 baud and full device path; the scanned 9600 is not
    // copied onto it.
    QCOMPARE(port->baudrate(), 19200);
    QCOMPARE(port->serialName(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(answerer.texts(), QStringList{"1 device(s) appended"});
}

void TestMainWindowScan::appendAvoidsSameNamedPortOfAnotherLine()
{
    Server server;
    // This port shares the scanned name but opens another serial device, so it must not take the
    // found device.
    Port *other = server.addPort(QStringLiteral("ttyUSB1"), -1);
    QVERIFY(other->setSerialName(QStringLiteral("/dev/ttyS5")));
    startWith(server.save());

    const SerialPortSettings scanned{QStringLiteral("ttyUSB1"), 9600, 8, 'N', 1};
    ModalAnswerer answerer(QMessageBox::Ok);
    append({{scanned, {{3, found(scanned, 3, reply17(1, "BFJ-3333 x"))}}}});

    Port *existing = m_window->port(QStringLiteral("ttyUSB1"));
    QCOMPARE(existing->serialName(), QStringLiteral("/dev/ttyS5"));
    QCOMPARE(existing->deviceCount(), 0);
    QCOMPARE(m_window->server()->portCount(), 2);
    Port *created = m_window->server()->ports().last();
    // The new port cannot reuse the taken name "ttyUSB1", so it gets the suffix "_n0"; its serial
    // name is still the scanned line.
    QCOMPARE(created->name(), QStringLiteral("ttyUSB1_n0"));
    QCOMPARE(created->serialName(), QStringLiteral("ttyUSB1"));
    QCOMPARE(created->deviceCount(), 1);
    QCOMPARE(itemOf(*m_window, created)->text(0), QStringLiteral("ttyUSB1_n0"));
}

// A port is on the line it has open, though its link now points elsewhere:
// the devices found on that line are its own.
void TestMainWindowScan::appendFindsThePortThatHasTheLineOpen()
{
    ModbusSimulator instrument;
    QVERIFY(instrument.startRtu());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("usb-Adapter_C4D5-if00-port0"));
    // Line1 reaches the simulator's terminal only through this symbolic link.
    QVERIFY(QFile::link(instrument.terminalPath(), link));
    Server server;
    QVERIFY(server.addPort(QStringLiteral("Line1"), -1)->setSerialName(link));
    startWith(server.save());
    Port *line = m_window->port(QStringLiteral("Line1"));
    {
        // The locker is held only while opening; the block releases it before the scan result
        // arrives.
        const PortLocker locker(line);
        QVERIFY(line->open());
    }
    QVERIFY(QFile::remove(link));
    // After this, the link resolves to a path that does not exist, so only the port's open handle
    // still ties it to the terminal.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("unplugged")), link));

    const SerialPortSettings scanned{instrument.terminalPath(), 9600, 8, 'N', 1};
    ModalAnswerer answerer(QMessageBox::Ok);
    append({{scanned, {{3, found(scanned, 3, reply17(1, "BFJ-3333 x"))}}}});
    QCOMPARE(answerer.texts(), QStringList{"1 device(s) appended"});
    QCOMPARE(m_window->server()->portNames(), QStringList{"Line1"});
    QCOMPARE(line->deviceCount(), 1);
    // The port keeps the link as its serial name; the scanned terminal path is not written onto
    // it.
    QCOMPARE(line->serialName(), link);
    const PortLocker locker(line);
    line->close();
}

void TestMainWindowScan::addressCollision_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("devices");
    QTest::addColumn<QString>("summary");
    // Cancel on the collision question skips the device, leaving only "Old" and a "nothing
    // appended" summary. Yes appends it next to "Old".
    QTest::newRow("cancel skips") << QMessageBox::Cancel << 1 << "No devices were appended";
    QTest::newRow("yes appends") << QMessageBox::Yes << 2 << "1 device(s) appended";
}

void TestMainWindowScan::addressCollision()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, devices);
    QFETCH(QString, summary);

    Server server;
    Port *port = server.addPort(kLine.portName, -1);
    QVERIFY(port->setSerialName(kLine.portName));
    port->addDevice(QStringLiteral("Old"), -1)->setAddress(7);
    startWith(server.save());
    // The tree takes a device's address from its "address" tag; this one has none.
    m_window->port(kLine.portName)->devices().first()->setAddress(7);

    ModalAnswerer answerer(QMessageBox::Ok);
    // The queued answer goes to the collision question; the summary after it gets the default Ok.
    answerer.queue(answer);
    append({{kLine, {{7, found(kLine, 7, reply17(1, "BFJ-3333 x"))}}}});
    QCOMPARE(answerer.texts(),
             (QStringList{"device with address 7 already exists on port ttyUSB9. To add device?", summary}));
    QCOMPARE(m_window->port(kLine.portName)->deviceCount(), devices);
}

void TestMainWindowScan::threeDevicesOneBackup()
{
    startWith(treeMap({{"COM1", {}}}));
    // The configuration as loaded, read before appending, to compare with the backup afterwards.
    const QByteArray loaded = readFile(config());
    // A second line with its own speed and 2 stop bits, which must create a second port with those
    // settings.
    const SerialPortSettings second{QStringLiteral("ttyUSB8"), 19200, 8, 'N', 2};

    ModalAnswerer answerer(QMessageBox::Ok);
    append({{kLine,
             {{1, found(kLine, 1, reply17(1, "BFJ-3333 a"))}, {2, found(kLine, 2, reply17(2, "HXN-6 b"))}}},
            {second, {{5, found(second, 5, reply17(3, "EZ-2922 c 01:01:2020"))}}}});
    QCOMPARE(answerer.texts(), QStringList{"3 device(s) appended"});
    QCOMPARE(m_window->server()->deviceCount(), 3);
    QCOMPARE(m_window->port(QStringLiteral("ttyUSB8"))->stopBits(), 2);
    // Appending three devices over two lines leaves one backup, holding the configuration as it
    // was before the append.
    QCOMPARE(readFile(ConfigFile::backupFileName(config())), loaded);
}

void TestMainWindowScan::function3FindHasNoTemplate()
{
    startWith(treeMap({{"COM1", {}}}));
    ModalAnswerer answerer(QMessageBox::Ok);
    append({{kLine, {{4, found(kLine, 4, QByteArray())}}}});
    // The first box reports the missing template; the misspelling and double space are the exact
    // text the window shows.
    QCOMPARE(answerer.texts(), (QStringList{"Not found temlate  for device", "1 device(s) appended"}));

    Device *device = m_window->port(kLine.portName)->devices().first();
    QCOMPARE(device->name(), QStringLiteral("device_4"));
    QCOMPARE(device->deviceCode(), 0);
    // Without a template the device gets no tags, only its fallback name and code 0.
    QVERIFY(device->tags().isEmpty());
}

void TestMainWindowScan::nothingTicked()
{
    startWith(treeMap({{"COM1", {}}}));
    ModalAnswerer answerer(QMessageBox::Ok);
    // An empty result shows a single Warning box and leaves the window unmodified.
    append({});
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, QStringLiteral("Warning"));
    QCOMPARE(answerer.boxes.first().text, QStringLiteral("No devices were appended"));
    QVERIFY(!m_window->isWindowModified());
}

// A scan beside polling waits for the line behind a click's read that the
// instrument holds back; the user stops polling and closes the window. The
// scan ends first: once the click's read lets go of the line, no probe goes
// out.
void TestMainWindowScan::closingTheWindowEndsTheScanBeforeTheClick()
{
    const testsupport::Watchdog watchdog(120);
    constexpr int Polled = 0x100;
    constexpr int Held = 0x120;
    // Supplies the data folder, the server configuration and an RTU simulator behind one line.
    testsupport::PageFixture line(testsupport::PageFixture::Rtu);
    QVERIFY(line.isValid());
    ModbusSimulator &instrument = line.instrument();
    instrument.setRegister(Polled, 0x2b67);
    instrument.setRegister(Held, 0x0d15);
    using testsupport::TagDef;
    TagDef level;
    level.name = QStringLiteral("level");
    level.address = Polled;
    level.configGroup = {QStringLiteral("channel"), QStringLiteral("Channels")};
    TagDef setpoint;
    setpoint.name = QStringLiteral("setpoint");
    setpoint.address = Held;
    // "level" is in the channel group, so polling reads it; "setpoint" is read only when the
    // editor button is clicked.
    Device *made = line.addDevice(testsupport::deviceMap(QStringLiteral("Meter"), {level, setpoint}));
    QVERIFY(made);
    // The held read keeps the line until the test lets the answer go.
    made->setResponseTimeout(60000);
    // The fixture's data folder is the program's now.
    m_window = makeWindowAtFirstStartSize(line.server()->save());

    Port *port = m_window->server()->ports().constFirst();
    Device *device = port->devices().constFirst();
    // The tree takes a device's address from its "address" tag; this one has none.
    device->setAddress(testsupport::PageFixture::Slave);
    // Polling starts here; waiting for the first request makes sure the line is in use before the
    // scan begins.
    QVERIFY(port->attachDeviceToPeriodRequest(device));
    QVERIFY(instrument.waitForRequests(1, 10000));

    const QString scanned = instrument.portPath();
    // The scan sees only the simulator's port. The guard restores the default provider when the
    // test returns, including on a failed check.
    platform::setSerialPortProvider([scanned] { return QStringList{scanned}; });
    const auto restoreProvider = qScopeGuard([] { platform::setSerialPortProvider({}); });
    auto *page = m_window->findChild<ScanWidget *>();
    QVERIFY(page);
    // One port, one speed, one framing and function 17 over addresses 2 to 11, so any function-17
    // request to slave 2 or above can only come from the scan.
    page->setScanSettings({
        {"ports", QStringList{scanned}},
        {"speeds", QStringList{"115200"}},
        {"protocols", QStringList{"8N1"}},
        {"use_17_func", true},
        {"address_from", 2}, // the device's own address is asked by nobody but the scan
        {"address_to", 11},
    });
    auto *startScan = page->findChild<QPushButton *>(QStringLiteral("startButton"));
    QVERIFY(startScan && startScan->isEnabled());

    // Selecting the device makes the window create that device's editor, which holds the button
    // that reads tags from the device.
    select(*m_window, device);
    QCoreApplication::processEvents();
    DeviceEditor *editor = m_window->editorStack()->deviceEditor(device);
    QVERIFY(editor);
    auto *fromDevice = editor->findChild<QAbstractButton *>(QStringLiteral("btnGetTagsFromDevice"));
    QVERIFY(fromDevice);

    // True once a read of the held register has reached the instrument, meaning the click's read
    // now occupies the line.
    const auto heldReadCame = [&instrument] {
        for (const testsupport::ModbusRequest &request : testsupport::decodeRequests(instrument.requests(), false)) {
            if (request.isRead() && request.address == Held)
                return true;
        }
        return false;
    };
    // The instrument withholds replies for that register until releaseHeld is called.
    instrument.holdRepliesAt(Held);
    // Any box the fixture answers gets No, so the click's read or the scan cannot stop on a
    // question.
    line.boxes().setDefaultAnswer(QMessageBox::No);
    // Each step from a timer of its own, as the click and the scan wait in
    // event loops of their own.
    bool clicked = false;
    bool scanning = false;
    bool closed = false;
    QTimer click;
    QTimer scan;
    QTimer close;
    // Each timer stops itself after acting once, so every step runs exactly once.
    connect(&click, &QTimer::timeout, this, [&] {
        click.stop();
        clicked = true;
        fromDevice->click();
    });
    connect(&scan, &QTimer::timeout, this, [&] {
        if (!heldReadCame())
            return;
        scan.stop();
        scanning = true;
        startScan->click();
    });
    connect(&close, &QTimer::timeout, this, [&] {
        // The scan's progress dialog is there while it runs.
        if (!scanning || !m_window->findChild<QProgressDialog *>())
            return;
        close.stop();
        QVERIFY(port->detachDeviceFromPeriodRequest(device));
        QVERIFY(m_window->close());
        closed = true;
        // The click's read lets go of the line.
        instrument.releaseHeld();
    });
    // Runs click, scan and close in that order. The scan waits until the held read arrives, and
    // the close waits until the scan's dialog exists.
    for (QTimer *timer : {&click, &scan, &close})
        timer->start(5);
    // Each wait has ended once the test gets here again.
    QTRY_VERIFY_WITH_TIMEOUT(closed, 30000);
    QVERIFY(clicked);
    // The editor's read and the scan have both finished: the editor is not busy and the progress
    // dialog is gone.
    QVERIFY(!editor->isBusy());
    QVERIFY(!page->findChild<QProgressDialog *>());
    // Destroyed here rather than in cleanup, so that the instrument's traffic is complete before
    // it is counted.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(instrument.waitUntilQuiet(1000, 30000));
    int probes = 0;
    int polled = 0;
    for (const testsupport::ModbusRequest &request : testsupport::decodeRequests(instrument.requests(), false)) {
        // Counts function-17 requests to slave 2 or above, which only the scan sends, and reads of
        // the polled register, which show that polling did run.
        probes += request.function == 17 && request.slave >= 2 ? 1 : 0;
        polled += request.isRead() && request.address == Polled ? 1 : 0;
    }
    QVERIFY(polled > 0);
    // No probe was sent: the scan had ended by the time the line came free.
    QCOMPARE(probes, 0);
}

QTEST_MAIN(TestMainWindowScan)
#include "tst_mainwindowscan.moc"
