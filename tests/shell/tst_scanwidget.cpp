/*
 * Tests the scan page of the shell: its default choices, when the start button is enabled, how it
 * follows the system port list, how it loads and clamps settings, and how it fills and reads back
 * the result tree. Each test gets a new page from init(), inside a host window whose port list is
 * a test field, and cleanup() undoes both. Later tests run real scans against Modbus simulators on
 * pseudo-terminals and a TCP port. They check the tree those scans build and that the window keeps
 * responding while a port's lock is held.
 */
#include "core/port.h"
#include "core/server.h"
#include "platform/serialports.h"
#include "shell/scanwidget.h"
#include "support/modbussimulator.h"
#include "support/portlockholder.h"
#include "support/stallprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Looks a child up by object name and stops the whole run with qFatal if it is missing, so a
// renamed widget fails loudly instead of crashing on a null pointer later.
template<class T>
T *child(const QWidget &parent, const QString &name)
{
    T *widget = parent.findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", qPrintable(name));
    return widget;
}

// Returns the first check box with exactly this text that is not hidden, or null; hidden boxes are
// skipped so a box being removed cannot be picked instead of a live one.
QCheckBox *box(const QWidget &page, const QString &text)
{
    const auto boxes = page.findChildren<QCheckBox *>();
    for (QCheckBox *candidate : boxes) {
        if (candidate->text() == text && !candidate->isHidden())
            return candidate;
    }
    return nullptr;
}

// Reads the port boxes in layout order, which is the order shown on screen, and counts only
// widgets still placed in the layout.
QStringList visiblePortBoxes(const ScanWidget &page)
{
    QStringList names;
    auto *layout = child<QWidget>(page, QStringLiteral("scrollAreaWidgetContents"))
                       ->findChild<QLayout *>(QStringLiteral("portItemsLayout"));
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *widget = qobject_cast<QCheckBox *>(layout->itemAt(i)->widget()))
            names.append(widget->text());
    }
    return names;
}

// Builds a reply of two fixed leading bytes followed by the given text, in the form the tests use
// for function 17 answers.
QByteArray identification(const char *text)
{
    return QByteArray("\x01\xff", 2) + text;
}

// Copies the line settings of s into a device record, so each expected device matches the line it
// was found on.
FoundedDevice found(const SerialPortSettings &s, int address, int function, const QByteArray &reply = {},
                    quint16 value = 0)
{
    FoundedDevice device;
    device.portName = s.portName;
    device.baudRate = s.baudRate;
    device.dataBits = s.dataBits;
    device.parity = s.parity;
    device.stopBits = s.stopBits;
    device.address = address;
    device.function = function;
    device.reply = reply;
    device.value = value;
    return device;
}

} // namespace

class TestScanWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void startButtonNeedsCompleteSelection_data();
    void startButtonNeedsCompleteSelection();
    void followsPortList();
    void settingsRoundTrip();
    void settingsClamped_data();
    void settingsClamped();
    void emptySettingsChangeNothing();
    void resultRows();
    void checkedDevices();
    void scanFillsTree();
    void treePortsCloseBesideTheWindow();
    void appendButton();

private:
    // Port names the provider hands to the page; a test may reassign it midway to simulate ports
    // appearing or vanishing.
    QStringList m_ports;
    std::unique_ptr<QWidget> m_host; // the page's window, as the main window is
    ScanWidget *m_page = nullptr;
};

void TestScanWidget::init()
{
    m_ports = {QStringLiteral("ttyS1"), QStringLiteral("ttyS0")};
    // The lambda reads m_ports on each call rather than a copy, so later assignments are seen by
    // the page.
    platform::setSerialPortProvider([this] { return m_ports; });
    m_host = std::make_unique<QWidget>();
    // Created after the provider is installed, so its first port boxes come from m_ports.
    m_page = new ScanWidget(m_host.get());
}

void TestScanWidget::cleanup()
{
    // Destroying the host also destroys the page, its child.
    m_host.reset();
    m_page = nullptr;
    // Cleared so that no provider capturing this outlives the test object.
    platform::setSerialPortProvider({});
}

void TestScanWidget::defaults()
{
    const ScanWidget &page = *m_page;
    QVERIFY(!child<QPushButton>(page, "startButton")->isEnabled());
    QCOMPARE(child<QSpinBox>(page, "startAddrSpin")->value(), 1);
    QCOMPARE(child<QSpinBox>(page, "endAddrSpin")->value(), 10);
    QVERIFY(!child<QSpinBox>(page, "func3AddressSpin")->isEnabled());
    QCOMPARE(visiblePortBoxes(page), (QStringList{"ttyS1", "ttyS0"}));

    const QVariantMap settings = page.scanSettings();
    // No port is ticked by default, although both are shown.
    QCOMPARE(settings.value("ports").toStringList(), QStringList());
    QCOMPARE(settings.value("speeds").toStringList(), QStringList{"115200"});
    QCOMPARE(settings.value("protocols").toStringList(), QStringList{"8N2"});
    QCOMPARE(settings.value("use_17_func").toBool(), true);
    QCOMPARE(settings.value("use_3_func").toBool(), false);

    // The protocol grid: parity and stop bits by row, data bits by column.
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("protocolSelectionLayout"));
    // Three probes check that the grid places each protocol by its parity, stop bits and data
    // bits, and that a box carries its protocol as a property.
    QCOMPARE(grid->count(), 18);
    const auto textAt = [grid](int row, int column) {
        return qobject_cast<QCheckBox *>(grid->itemAtPosition(row, column)->widget())->text();
    };
    QCOMPARE(textAt(0, 0), QStringLiteral("5N1"));
    QCOMPARE(textAt(1, 2), QStringLiteral("8N2"));
    QCOMPARE(textAt(5, 1), QStringLiteral("7O2"));
    QCOMPARE(box(page, "7O2")->property("protocol").value<SerialPortProtocol>().text(), QStringLiteral("7O2"));

    const QTreeWidget *tree = child<QTreeWidget>(page, "treeWidget");
    QCOMPARE(tree->headerItem()->text(4), QStringLiteral("Reply 17"));
}

// A row ticks and unticks boxes by text starting from the defaults, in which 115200, 8N2 and
// function 17 are ticked.
void TestScanWidget::startButtonNeedsCompleteSelection_data()
{
    QTest::addColumn<QStringList>("check");
    QTest::addColumn<QStringList>("uncheck");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no port") << QStringList{} << QStringList{} << false;
    QTest::newRow("port") << QStringList{"ttyS0"} << QStringList{} << true;
    QTest::newRow("no speed") << QStringList{"ttyS0"} << QStringList{"115200"} << false;
    QTest::newRow("no protocol") << QStringList{"ttyS0"} << QStringList{"8N2"} << false;
    QTest::newRow("no probe") << QStringList{"ttyS0"} << QStringList{"Use function 17"} << false;
    // Function 3 alone is a valid probe, so dropping function 17 still leaves the button enabled.
    QTest::newRow("function 3 only") << QStringList{"ttyS0", "Use function 3"} << QStringList{"Use function 17"}
                                     << true;
}

void TestScanWidget::startButtonNeedsCompleteSelection()
{
    QFETCH(QStringList, check);
    QFETCH(QStringList, uncheck);
    QSignalSpy modified(m_page, &ScanWidget::scanSettingsModified);
    for (const QString &text : check)
        box(*m_page, text)->setChecked(true);
    for (const QString &text : uncheck)
        box(*m_page, text)->setChecked(false);
    QTEST(child<QPushButton>(*m_page, "startButton")->isEnabled(), "enabled");
    // Each toggle emits the modified signal exactly once, the unticking of a default box included;
    // the "no port" row toggles nothing and expects no signal.
    QCOMPARE(modified.size(), int(check.size() + uncheck.size()));
    // The register spin box is enabled only while function 3 is ticked.
    QCOMPARE(child<QSpinBox>(*m_page, "func3AddressSpin")->isEnabled(), check.contains("Use function 3"));
}

void TestScanWidget::followsPortList()
{
    QCheckBox *vanishing = box(*m_page, "ttyS1");
    vanishing->setChecked(true);
    QVERIFY(child<QPushButton>(*m_page, "startButton")->isEnabled());

    // The next toggle, even that of the vanished port's own box, brings the
    // boxes in line with the system.
    m_ports = {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
    QPointer<QCheckBox> guard(vanishing);
    // Toggling the vanished port's own box triggers the refresh.
    vanishing->setChecked(false);
    QCOMPARE(visiblePortBoxes(*m_page), (QStringList{"ttyS0", "ttyUSB0"}));
    QVERIFY(!child<QPushButton>(*m_page, "startButton")->isEnabled());
    // The vanished box leaves the layout at once but is destroyed only later, so a QPointer
    // watches it and QTRY_VERIFY lets the event loop run until it goes.
    QTRY_VERIFY(!guard);
    // A newly appeared port starts unticked.
    QVERIFY(!box(*m_page, "ttyUSB0")->isChecked());
}

void TestScanWidget::settingsRoundTrip()
{
    const QVariantMap settings{
        {"ports", QStringList{"ttyS0", "ttyS1"}},
        {"speeds", QStringList{"115200", "1200", "9600"}},
        {"protocols", QStringList{"7E1", "8N1"}},
        {"use_17_func", false},
        {"use_3_func", true},
        {"func_3_addr", 42},
        {"address_from", 5},
        {"address_to", 200},
    };
    QSignalSpy modified(m_page, &ScanWidget::scanSettingsModified);
    m_page->setScanSettings(settings);
    // Every key read back equals what was set, so loading and saving are exact inverses for values
    // within range.
    QCOMPARE(m_page->scanSettings(), settings);
    // Loading settings from code emits no modified signal; only user toggles do.
    QCOMPARE(modified.size(), 0);
    QVERIFY(child<QSpinBox>(*m_page, "func3AddressSpin")->isEnabled());
    QVERIFY(child<QPushButton>(*m_page, "startButton")->isEnabled());
}

void TestScanWidget::settingsClamped_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("func3Addr");
    QTest::addColumn<QStringList>("ports");

    // A start above the end is lowered to the end: 20 to 15 gives 15 to 15, so the range never
    // becomes empty.
    QTest::newRow("range kept non-empty") << QVariantMap{{"address_from", 20}, {"address_to", 15}} << 15 << 15 << 0
                                          << QStringList{};
    // A register address of 300 is capped at 99; the address range keeps its defaults of 1 to 10
    // because those keys are missing.
    QTest::newRow("register address") << QVariantMap{{"func_3_addr", 300}} << 1 << 10 << 99 << QStringList{};
    // Both ends above 247 are capped at 247.
    QTest::newRow("beyond 247") << QVariantMap{{"address_from", 300}, {"address_to", 400}} << 247 << 247 << 0
                                << QStringList{};
    // Only names the provider offers survive: COM9 is unknown, and TTYS1 differs from ttyS1 in
    // case, so only ttyS0 is kept.
    QTest::newRow("unknown port dropped") << QVariantMap{{"ports", QStringList{"COM9", "ttyS0", "TTYS1"}}} << 1 << 10
                                          << 0 << QStringList{"ttyS0"};
}

void TestScanWidget::settingsClamped()
{
    QFETCH(QVariantMap, settings);
    m_page->setScanSettings(settings);
    const QVariantMap result = m_page->scanSettings();
    QTEST(result.value("address_from").toInt(), "from");
    QTEST(result.value("address_to").toInt(), "to");
    QTEST(result.value("func_3_addr").toInt(), "func3Addr");
    QTEST(result.value("ports").toStringList(), "ports");
    // Keys that are missing clear their boxes.
    QCOMPARE(result.value("speeds").toStringList(), QStringList());
    QCOMPARE(result.value("use_17_func").toBool(), false);
}

void TestScanWidget::emptySettingsChangeNothing()
{
    // Unlike a map missing some keys, which clears those boxes, an entirely empty map is ignored
    // and leaves every setting as it was.
    const QVariantMap before = m_page->scanSettings();
    m_page->setScanSettings({});
    QCOMPARE(m_page->scanSettings(), before);
}

void TestScanWidget::resultRows()
{
    const SerialPortSettings line{"ttyS0", 9600, 8, 'N', 1};
    // Three devices on one line: a function 17 reply with text, a function 3 register value, and a
    // function 17 reply with no text after the two leading bytes.
    m_page->appendFoundedDevice(line, found(line, 7, 17, identification("AB")));
    m_page->appendFoundedDevice(line, found(line, 3, 3, {}, 0xBEEF));
    m_page->appendFoundedDevice(line, found(line, 9, 17, QByteArray("\x01\xff", 2)));

    const QTreeWidget *tree = child<QTreeWidget>(*m_page, "treeWidget");
    // All rows on the same line share a single group, named after the port and expanded.
    QCOMPARE(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem *group = tree->topLevelItem(0);
    QCOMPARE(group->text(0), QStringLiteral("ttyS0"));
    QVERIFY(group->isExpanded());
    QCOMPARE(group->childCount(), 3);

    QStringList rows;
    for (int i = 0; i < group->childCount(); ++i) {
        const QTreeWidgetItem *row = group->child(i);
        // New rows start ticked in column 1.
        QCOMPARE(row->checkState(1), Qt::Checked);
        rows.append(QStringList{row->text(1), row->text(2), row->text(3), row->text(4)}.join('|'));
    }
    rows.sort();
    // Rows are sorted because the tree's order is not under test; 0xBEEF shows as 48879 in the
    // value column, and the reply column holds the text, a slash, then the whole reply in hex.
    QCOMPARE(rows, (QStringList{"3|9600|48879|", "7|9600||AB/01 ff 41 42", "9|9600||/01 ff"}));
}

void TestScanWidget::checkedDevices()
{
    const SerialPortSettings slow{"ttyS0", 9600, 8, 'N', 1};
    const SerialPortSettings fast{"ttyS0", 115200, 8, 'N', 1};
    ScanResult result;
    result[slow][2] = found(slow, 2, 17, identification("X"));
    result[slow][5] = found(slow, 5, 3, {}, 7);
    result[fast][2] = found(fast, 2, 17, identification("X"));
    m_page->setResult(result);

    const QTreeWidget *tree = child<QTreeWidget>(*m_page, "treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 2);
    ScanResult checked = m_page->checkedDevices();
    // The expected key order puts the 9600-baud line before the 115200-baud one, matching the
    // order of the tree's two groups.
    QCOMPARE(checked.keys(), (QList<SerialPortSettings>{slow, fast}));
    QCOMPARE(checked.value(slow).keys(), (QList<int>{2, 5}));
    QCOMPARE(checked.value(slow).value(5).value, quint16(7));
    QCOMPARE(checked.value(fast).value(2).reply, identification("X"));

    // Unticked rows stay out; a group without ticks disappears.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = tree->topLevelItem(i);
        const auto settings = group->data(0, Qt::UserRole).value<SerialPortSettings>();
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem *row = group->child(j);
            if (settings == fast || row->text(1) == "2")
                row->setCheckState(1, Qt::Unchecked);
        }
    }
    checked = m_page->checkedDevices();
    QCOMPARE(checked.keys(), QList<SerialPortSettings>{slow});
    QCOMPARE(checked.value(slow).keys(), QList<int>{5});
}

void TestScanWidget::scanFillsTree()
{
    ModbusSimulator first;
    ModbusSimulator second;
    QVERIFY(first.startRtu());
    QVERIFY(second.startRtu());
    first.setSlaveAddresses({8, 10});
    // The first simulator identifies both its slaves 8 and 10 through function 17.
    first.setIdentification(8, identification("AB"));
    first.setIdentification(10, identification("CD"));
    second.setSlaveAddresses({9});
    second.setRegister(5, 0x1234);
    // Drops every function 17 reply from the second simulator, so its slave 9 can be found only
    // through function 3, reading register 5.
    second.setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
        return quint8(request.at(1)) == 17 ? QByteArray() : reply;
    });

    // Pseudo-terminals offered as ports, one named below /dev.
    const QString secondName = second.terminalPath().mid(int(qstrlen("/dev/")));
    m_ports = {first.portPath(), secondName};
    // An answer comes in time on a busy machine.
    m_page->setResponseTimeout(250);
    m_page->setScanSettings({
        {"ports", m_ports},
        {"speeds", QStringList{"115200"}},
        {"protocols", QStringList{"8N2"}},
        {"use_17_func", true},
        {"use_3_func", true},
        {"func_3_addr", 5},
        {"address_from", 8}, // the shortest range: each silent probe costs the time-out
        {"address_to", 10},
    });
    QPushButton *start = child<QPushButton>(*m_page, "startButton");
    QVERIFY(start->isEnabled());

    // Runs the scan twice; click() returns only after the scan finishes, so the results are read
    // at once.
    for (int run = 0; run < 2; ++run) {
        start->click();
        const ScanResult result = m_page->checkedDevices();
        const SerialPortSettings a{first.portPath(), 115200, 8, 'N', 2};
        const SerialPortSettings b{secondName, 115200, 8, 'N', 2};
        QCOMPARE(result.keys(), (QList<SerialPortSettings>{a, b}));
        // Address 9 is silent on the first line, so only 8 and 10 are found there.
        QCOMPARE(result.value(a).keys(), (QList<int>{8, 10}));
        QCOMPARE(result.value(a).value(10).reply, identification("CD"));
        QCOMPARE(result.value(b).keys(), QList<int>{9});
        QCOMPARE(result.value(b).value(9).function, 3);
        QCOMPARE(result.value(b).value(9).value, quint16(0x1234));
        // A second scan starts from an empty tree.
        QCOMPARE(child<QTreeWidget>(*m_page, "treeWidget")->topLevelItemCount(), 2);
    }
    // No progress dialog is left in the host window after the scans.
    QVERIFY(!m_host->findChild<QProgressDialog *>());
}

// Before a scan every open port of the tree is closed, each between the
// exchanges of its own thread: a port whose lock an exchange holds keeps the
// window waiting neither for it nor for the scan.
void TestScanWidget::treePortsCloseBesideTheWindow()
{
    ModbusSimulator meters;
    ModbusSimulator line;
    QVERIFY(meters.startTcp());
    QVERIFY(line.startRtu());
    line.setSlaveAddresses({8});
    Server server;
    Port *port = server.addPort(QStringLiteral("Meters"));
    port->setPortType(Port::ModbusTcp);
    port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(meters.tcpPort()));
    {
        // Opening the port under its lock; the lock is released at the end of this block.
        const PortLocker locker(port);
        QVERIFY(port->open());
    }
    m_page->setServer(&server);

    // Holds the port's lock as an exchange in progress would, while the scan tries to close the
    // port.
    testsupport::PortLockHolder exchange(port);
    m_ports = {line.portPath()};
    m_page->setResponseTimeout(250);
    m_page->setScanSettings({
        {"ports", m_ports},
        {"speeds", QStringList{"115200"}},
        {"protocols", QStringList{"8N1"}},
        {"use_17_func", true},
        {"address_from", 8},
        {"address_to", 8},
    });
    testsupport::StallProbe stalls;
    child<QPushButton>(*m_page, "startButton")->click();
    const double worstStall = stalls.worstMsUpToNow();
    // StallProbe measures how long the event loop was blocked; a wait on the held lock would push
    // this past 500 ms.
    QVERIFY2(worstStall < 500, qPrintable(QString::number(worstStall)));
    // The scan itself still finds slave 8 on the serial line.
    QCOMPARE(m_page->checkedDevices().value({line.portPath(), 115200, 8, 'N', 1}).keys(), QList<int>{8});
    QVERIFY(port->isOpen()); // the exchange has the line yet

    // Once the holder lets go of the lock, the port's own thread closes it, which QTRY_VERIFY
    // waits for.
    QVERIFY(exchange.endedByLetGo());
    QTRY_VERIFY(!port->isOpen());
}

void TestScanWidget::appendButton()
{
    QSignalSpy requested(m_page, &ScanWidget::appendRequested);
    child<QPushButton>(*m_page, "appendButton")->click();
    // One click emits exactly one append request.
    QCOMPARE(requested.size(), 1);
}

QTEST_MAIN(TestScanWidget)
#include "tst_scanwidget.moc"
