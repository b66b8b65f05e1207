// The port pages: type, name and enabled; the TCP address and test; the
// serial device choice, line settings and test.

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/port/ipporteditor.h"
#include "editors/port/porteditor.h"
#include "editors/port/rtuporteditor.h"
#include "editors/serveritemeditor.h"
#include "polling/portthread.h"
#include "support/pagefixture.h"
#include "support/stallprobe.h"
#include "support/watchdog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>


using testsupport::PageFixture;

class PortEditorsTest : public QObject
{
    Q_OBJECT

private:
    template<class T>
    static T *child(const QWidget *page, const char *name)
    {
        auto *found = page->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

private slots:
    void tcpPort()
    {
        PageFixture fixture;
        PortEditor editor;
        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        editor.setItem(fixture.port());
        QCOMPARE(changed.count(), 0); // filling reports nothing
        QCOMPARE(child<QStackedWidget>(&editor, "stackedWidget")->currentWidget(), editor.ipPage());
        QVERIFY(!child<QLineEdit>(&editor, "nameEdit")->isReadOnly());
        QCOMPARE(child<QComboBox>(&editor, "typeComboBox")->currentData().toInt(), int(Port::ModbusTcp));
        QCOMPARE(child<QComboBox>(&editor, "typeComboBox")->currentText(), QStringLiteral("Modbus TCP"));
        QCOMPARE(fixture.port()->portType(), int(Port::ModbusTcp));
        auto *address = child<QLineEdit>(editor.ipPage(), "addrEdit");
        QCOMPARE(address->text(), fixture.port()->ipAddress());

        // The name typed: blanks become "_".
        auto *name = child<QLineEdit>(&editor, "nameEdit");
        name->setText(QStringLiteral("my port"));
        emit name->editingFinished();
        QCOMPARE(fixture.port()->name(), QStringLiteral("my_port"));
        QCOMPARE(changed.count(), 1);

        // The connection test opens and closes the port.
        auto *result = child<QLabel>(editor.ipPage(), "resultLabel");
        child<QPushButton>(editor.ipPage(), "openCloseButton")->click();
        QCOMPARE(result->text(), QStringLiteral("<p style=\"color: green;\">Success</p>"));
        QVERIFY(result->isVisibleTo(&editor));
        QVERIFY(!fixture.port()->isOpen());

        // An unreachable address fails with the reason.
        address->setText(QStringLiteral("127.0.0.1:1"));
        emit address->editingFinished();
        QCOMPARE(fixture.port()->ipAddress(), QStringLiteral("127.0.0.1:1"));
        QCOMPARE(changed.count(), 2);
        child<QPushButton>(editor.ipPage(), "openCloseButton")->click();
        QVERIFY(result->text().startsWith(QLatin1String("<p style=\"color: red;\">Failure: ")));
        QVERIFY(!fixture.port()->isOpen());
    }

    // A language switch names the types in the new language; the choice,
    // the page shown and the port stay as they were, and nothing is reported.
    void typeBoxFollowsTheLanguage()
    {
        PageFixture fixture;
        PortEditor editor;
        editor.setItem(fixture.port());
        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        auto *type = child<QComboBox>(&editor, "typeComboBox");
        const auto expectTexts = [&](const QString &serial, const QString &tcp) {
            QCOMPARE(type->count(), 2);
            QCOMPARE(type->itemText(type->findData(int(Port::ModbusRtu))), serial);
            QCOMPARE(type->itemText(type->findData(int(Port::ModbusTcp))), tcp);
            QCOMPARE(type->currentData().toInt(), int(Port::ModbusTcp));
            QCOMPARE(type->currentText(), tcp);
            QCOMPARE(child<QStackedWidget>(&editor, "stackedWidget")->currentWidget(), editor.ipPage());
            QCOMPARE(fixture.port()->portType(), int(Port::ModbusTcp));
            QCOMPARE(changed.count(), 0);
        };
        expectTexts(QStringLiteral("Serial"), QStringLiteral("Modbus TCP"));

        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&russian));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        expectTexts(QStringLiteral("Последовательный"), QStringLiteral("Сетевой (Modbus TCP)"));

        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        expectTexts(QStringLiteral("Serial"), QStringLiteral("Modbus TCP"));
    }

    // The type combo makes a serial port a TCP port and back: the port's
    // type, the page shown and the name field follow, and the change is
    // reported. The new type takes effect with the next connection.
    void typeChoiceMakesTheConnection()
    {
        PageFixture fixture(PageFixture::Rtu);
        fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        PortEditor editor;
        editor.setItem(fixture.port());
        auto *type = child<QComboBox>(&editor, "typeComboBox");
        auto *stack = child<QStackedWidget>(&editor, "stackedWidget");
        auto *name = child<QLineEdit>(&editor, "nameEdit");
        QCOMPARE(type->count(), 2);
        QCOMPARE(type->itemData(0).toInt(), int(Port::ModbusRtu));
        QCOMPARE(type->itemData(1).toInt(), int(Port::ModbusTcp));
        QSignalSpy changed(&editor, &IServerItemEditor::changed);

        type->setCurrentIndex(type->findData(Port::ModbusTcp));
        QCOMPARE(fixture.port()->portType(), int(Port::ModbusTcp));
        QCOMPARE(fixture.port()->save().value(QStringLiteral("port_type")).toString(), QStringLiteral("MODBUS_TCP"));
        QCOMPARE(stack->currentWidget(), editor.ipPage());
        QVERIFY(!name->isReadOnly());
        QCOMPARE(changed.count(), 1);

        // The port is described by the address typed on the TCP page.
        auto *address = child<QLineEdit>(editor.ipPage(), "addrEdit");
        address->setText(QStringLiteral("192.0.2.7:1502"));
        emit address->editingFinished();
        QCOMPARE(fixture.port()->settingsText(), QStringLiteral("192.0.2.7:1502"));

        // Selected again, the port shows its type.
        editor.setItem(fixture.port());
        QCOMPARE(type->currentText(), QStringLiteral("Modbus TCP"));

        type->setCurrentIndex(type->findData(Port::ModbusRtu));
        QCOMPARE(fixture.port()->portType(), int(Port::ModbusRtu));
        QCOMPARE(stack->currentWidget(), editor.rtuPage());
        QVERIFY(name->isReadOnly());
        QCOMPARE(changed.count(), 3);
    }

    void enabledCheckBox()
    {
        PageFixture fixture;
        PortEditor editor;
        editor.setItem(fixture.port());
        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        auto *enabled = child<QCheckBox>(&editor, "enabledCheckBox");
        QVERIFY(enabled->isChecked());
        enabled->setChecked(false);
        QVERIFY(!fixture.port()->isEnabled());
        QCOMPARE(changed.count(), 1);
        enabled->setChecked(true);
        QVERIFY(fixture.port()->isEnabled());
        QVERIFY(fixture.server()->isEnabled());
    }

    void removedPortIsNotActedOn()
    {
        PageFixture fixture;
        PortEditor editor;
        Port *port = fixture.server()->addPort(QStringLiteral("Gone"), -1);
        port->setPortType(Port::ModbusTcp);
        editor.setItem(port);
        fixture.server()->removePort(QStringLiteral("Gone"));
        QCOMPARE(editor.port(), nullptr);
        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        auto *result = child<QLabel>(editor.ipPage(), "resultLabel");
        const QString resultBefore = result->text();
        auto *name = child<QLineEdit>(&editor, "nameEdit");
        name->setText(QStringLiteral("x"));
        emit name->editingFinished();
        child<QPushButton>(editor.ipPage(), "openCloseButton")->click();
        child<QCheckBox>(&editor, "enabledCheckBox")->setChecked(false);
        // Nothing reported, tested or renamed; the remaining port is untouched.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(result->text(), resultBefore);
        QCOMPARE(fixture.server()->ports().size(), 1);
        QCOMPARE(fixture.port()->name(), QStringLiteral("Port1"));
        QVERIFY(fixture.port()->isEnabled());
    }

    void serialPortLine()
    {
        PageFixture fixture(PageFixture::Rtu);
        fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        PortEditor editor;
        editor.setItem(fixture.port());
        RTUPortEditor *page = editor.rtuPage();
        QCOMPARE(child<QStackedWidget>(&editor, "stackedWidget")->currentWidget(), page);
        QVERIFY(child<QLineEdit>(&editor, "nameEdit")->isReadOnly());
        QCOMPARE(child<QComboBox>(&editor, "typeComboBox")->currentText(), QStringLiteral("Serial"));
        QCOMPARE(child<QComboBox>(page, "baudrateComboBox")->currentData().toInt(), 115200);
        QCOMPARE(child<QComboBox>(page, "parityComboBox")->currentData().toChar(), QLatin1Char('N'));
        // The instrument's line is named by a link, which no list of the
        // system's serial ports holds: the port's own name stands for it.
        QCOMPARE(child<QComboBox>(page, "portChoiceComboBox")->currentText(), fixture.port()->serialName());
        QVERIFY(fixture.boxes().boxes.isEmpty());

        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        auto *baud = child<QComboBox>(page, "baudrateComboBox");
        baud->setCurrentIndex(baud->findData(9600));
        QCOMPARE(fixture.port()->baudrate(), 9600);
        auto *parity = child<QComboBox>(page, "parityComboBox");
        parity->setCurrentIndex(parity->findData(QChar(QLatin1Char('E'))));
        QCOMPARE(fixture.port()->parity(), QLatin1Char('E'));
        child<QComboBox>(page, "databitsComboBox")->setCurrentIndex(1);
        QCOMPARE(fixture.port()->dataBits(), 7);
        child<QComboBox>(page, "stopbitsComboBox")->setCurrentIndex(1);
        QCOMPARE(fixture.port()->stopBits(), 2);
        QCOMPARE(changed.count(), 4);

        // The queue flag is kept with the configuration: reported as a change.
        child<QCheckBox>(page, "chkClearQueueIfTimeOut")->setChecked(true);
        QVERIFY(fixture.port()->clearQueueIfTimeout());
        QCOMPARE(changed.count(), 5);

        // The test opens the line and closes it again.
        child<QPushButton>(page, "b_check")->click();
        QCOMPARE(child<QLabel>(page, "resultLabel")->text(), QStringLiteral("<p style=\"color: green;\">Success.</p>"));
        QVERIFY(!fixture.port()->isOpen());
    }

    void serialDeviceChoice()
    {
        PageFixture fixture(PageFixture::Rtu);
        Port *other = fixture.server()->addPort(QStringLiteral("ttyOTHER"), -1);
        QVERIFY(other->setSerialName(QStringLiteral("ttyOTHER")));
        Port *port = fixture.server()->addPort(QStringLiteral("Port7"), -1);
        PortEditor editor;
        editor.setItem(port);
        QVERIFY(fixture.boxes().boxes.isEmpty()); // a "Port…" device raises nothing
        RTUPortEditor *page = editor.rtuPage();
        auto *devices = child<QComboBox>(page, "portChoiceComboBox");
        devices->addItems({QStringLiteral("ttyFREE0"), QStringLiteral("ttyOTHER")});

        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        devices->setCurrentIndex(devices->findText(QStringLiteral("ttyFREE0")));
        QCOMPARE(port->serialName(), QStringLiteral("ttyFREE0"));
        QCOMPARE(port->name(), QStringLiteral("ttyFREE0"));
        QCOMPARE(child<QLineEdit>(&editor, "nameEdit")->text(), QStringLiteral("ttyFREE0"));
        QCOMPARE(changed.count(), 1);

        // Another port's device: refused, the list back on the port's own.
        devices->setCurrentIndex(devices->findText(QStringLiteral("ttyOTHER")));
        QCOMPARE(fixture.boxes().texts().last(), QStringLiteral("Serial port ttyOTHER already exists!"));
        QCOMPARE(port->serialName(), QStringLiteral("ttyFREE0"));
        QCOMPARE(devices->currentText(), QStringLiteral("ttyFREE0"));
        QCOMPARE(changed.count(), 1);
    }

    // The serial device box shows the port's own name while it stands for
    // a line, though the system lists its lines under their own names (a
    // link such as /dev/serial/by-id/... never); "not exists" only when the
    // name stands for nothing.
    void serialDeviceShownByTheNameThatStandsForIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("present");
        QTest::newRow("a link to the line") << "@link" << true;
        QTest::newRow("the line's device path") << "@terminal" << true;
        QTest::newRow("a link that points nowhere") << "@dangling" << false;
    }
    void serialDeviceShownByTheNameThatStandsForIt()
    {
        QFETCH(QString, name);
        QFETCH(bool, present);
        PageFixture fixture(PageFixture::Rtu);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString terminal = fixture.instrument().terminalPath();
        if (name == QLatin1String("@link")) {
            name = folder.filePath(QStringLiteral("usb-Adapter_3E1B-if00-port0"));
            QVERIFY(QFile::link(terminal, name));
        } else if (name == QLatin1String("@dangling")) {
            name = folder.filePath(QStringLiteral("usb-Adapter_0000-if00-port0"));
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("unplugged")), name));
        } else {
            name = terminal;
        }
        QVERIFY(fixture.port()->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line")));
        Port *port = fixture.server()->addPort(QStringLiteral("Other"), -1);
        QVERIFY(port->setSerialName(name));
        PortEditor editor;
        editor.setItem(port);
        auto *devices = child<QComboBox>(editor.rtuPage(), "portChoiceComboBox");
        if (present) {
            QCOMPARE(devices->currentText(), name);
            QVERIFY(fixture.boxes().boxes.isEmpty());
            QVERIFY(child<QPushButton>(editor.rtuPage(), "b_check")->isEnabled());
        } else {
            QCOMPARE(devices->currentIndex(), -1);
            QCOMPARE(fixture.boxes().texts(), QStringList{QStringLiteral("Serial port %1 not exists!").arg(name)});
        }
        QCOMPARE(port->serialName(), name);
    }

    // A line another port has under another name is refused, naming that
    // port and the name it gives the line.
    void anotherPortsLineIsRefusedNamingThePort()
    {
        PageFixture fixture(PageFixture::Rtu);
        Port *port = fixture.server()->addPort(QStringLiteral("Port7"), -1);
        PortEditor editor;
        editor.setItem(port);
        QVERIFY(fixture.boxes().boxes.isEmpty());
        auto *devices = child<QComboBox>(editor.rtuPage(), "portChoiceComboBox");
        // The fixture's port is on the line through the simulator's link.
        const QString terminal = fixture.instrument().terminalPath();
        devices->addItem(terminal);
        devices->setCurrentIndex(devices->findText(terminal));
        QCOMPARE(fixture.boxes().texts(),
                 QStringList{QStringLiteral("Serial port %1 is already used by port %2 as %3!")
                                 .arg(terminal, fixture.port()->name(), fixture.port()->serialName())});
        QVERIFY(port->serialName() != terminal);
        QCOMPARE(devices->currentIndex(), -1);
    }

    // A TCP port opens no serial line: the serial device it kept takes no
    // line from a serial port. Made a serial port again, it meets the check
    // of a device chosen on its page: refused with the same warning, it is
    // left without a device (and no warning that its device is gone).
    void aTcpPortsSerialDeviceTakesNoLine()
    {
        PageFixture fixture(PageFixture::Rtu);
        fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        Port *net = fixture.server()->addPort(QStringLiteral("Port7"), -1);
        PortEditor editor;
        editor.setItem(net);
        auto *devices = child<QComboBox>(editor.rtuPage(), "portChoiceComboBox");
        devices->addItem(QStringLiteral("ttyFREE0"));
        devices->setCurrentIndex(devices->findText(QStringLiteral("ttyFREE0")));
        QCOMPARE(net->serialName(), QStringLiteral("ttyFREE0"));
        auto *type = child<QComboBox>(&editor, "typeComboBox");
        type->setCurrentIndex(type->findData(Port::ModbusTcp));
        auto *name = child<QLineEdit>(&editor, "nameEdit");
        name->setText(QStringLiteral("Net"));
        emit name->editingFinished();
        QCOMPARE(net->name(), QStringLiteral("Net"));
        QCOMPARE(net->serialName(), QStringLiteral("ttyFREE0"));

        Port *serial = fixture.server()->addPort(QStringLiteral("Port8"), -1);
        QVERIFY(serial->isSerialNameFree(QStringLiteral("ttyFREE0")));
        PortEditor serialEditor;
        serialEditor.setItem(serial);
        auto *serialDevices = child<QComboBox>(serialEditor.rtuPage(), "portChoiceComboBox");
        serialDevices->addItem(QStringLiteral("ttyFREE0"));
        serialDevices->setCurrentIndex(serialDevices->findText(QStringLiteral("ttyFREE0")));
        QCOMPARE(serial->serialName(), QStringLiteral("ttyFREE0"));
        QVERIFY(fixture.boxes().boxes.isEmpty());

        QSignalSpy changed(&editor, &IServerItemEditor::changed);
        type->setCurrentIndex(type->findData(Port::ModbusRtu));
        QCOMPARE(net->portType(), int(Port::ModbusRtu));
        QCOMPARE(fixture.boxes().texts(), QStringList{QStringLiteral("Serial port ttyFREE0 already exists!")});
        QVERIFY(net->serialName().startsWith(QLatin1String("Port")));
        QVERIFY(!net->isSerialNameFree(QStringLiteral("ttyFREE0")));
        QCOMPARE(serial->serialName(), QStringLiteral("ttyFREE0"));
        QCOMPARE(devices->currentIndex(), -1);
        QVERIFY(!child<QPushButton>(editor.rtuPage(), "b_check")->isEnabled());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(net->save().value(QStringLiteral("serial_name")).toString(), net->serialName());
    }

    void serialTestTakesThePortLock()
    {
        PageFixture fixture(PageFixture::Rtu);
        RTUPortEditor page;
        page.setItem(fixture.port());
        // Another thread holds the port for an exchange.
        fixture.port()->acquireLock();
        child<QPushButton>(&page, "b_check")->click();
        fixture.port()->releaseLock();
        QCOMPARE(child<QLabel>(&page, "resultLabel")->text(),
                 QStringLiteral("<p style=\"color: red;\">Failure: the port is busy.</p>"));
        QVERIFY(!fixture.port()->isOpen());
    }

    // The test is a job of the port's thread: right after a check given up
    // on a silent instrument, whose request still holds the line for its
    // 3 s time-out, the window keeps turning while the test waits its turn.
    // Cancel (its button, Escape, or the window closing) ends the wait at
    // once, and the test given up never reaches the line.
    void testWaitsForTheLineWithTheWindowLive_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("result"); // empty: nothing shown
        QTest::addColumn<bool>("openAfter");
        // The serial test closes the line and tests it anew; the TCP test
        // leaves a port that is open alone.
        QTest::newRow("serial, its turn") << false << "none" << "<p style=\"color: green;\">Success.</p>" << false;
        QTest::newRow("tcp, its turn") << true << "none" << "" << true;
        const QString serialCancelled = QStringLiteral("<p style=\"color: red;\">Failure: cancelled.</p>");
        const QString tcpCancelled = QStringLiteral("<p style=\"color: red;\">Failure: cancelled</p>");
        for (const char *end : {"click", "escape", "window closes"}) {
            QTest::addRow("serial, %s", end) << false << end << serialCancelled << true;
            QTest::addRow("tcp, %s", end) << true << end << tcpCancelled << true;
        }
    }
    void testWaitsForTheLineWithTheWindowLive()
    {
        QFETCH(bool, tcp);
        QFETCH(QString, end);
        QFETCH(QString, result);
        QFETCH(bool, openAfter);
        PageFixture fixture(tcp ? PageFixture::Tcp : PageFixture::Rtu);
        fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        Port *port = fixture.port();
        Device *device = fixture.addDevice(testsupport::deviceMap(QStringLiteral("T-100"), {}));
        device->setResponseTimeout(3000);
        fixture.instrument().setSilent(true);

        // The page is shown before the check opens the port.
        std::unique_ptr<QWidget> page;
        QPushButton *check = nullptr;
        if (tcp) {
            auto *ip = new IPPortEditor;
            ip->setItem(port);
            check = child<QPushButton>(ip, "openCloseButton");
            page.reset(ip);
        } else {
            auto *rtu = new RTUPortEditor;
            rtu->setItem(port);
            check = child<QPushButton>(rtu, "b_check");
            page.reset(rtu);
        }
        page->show();
        QVERIFY(check->isEnabled());
        // Given up once its request is on the line.
        QVERIFY(!device->checkByThread(-1, -1, [&] { return fixture.instrument().requestCount() == 0; }));
        QCOMPARE(fixture.instrument().requestCount(), 1);
        QVERIFY(!port->tryAcquireLock());

        auto *cancel = child<QPushButton>(page.get(), "cancelButton");
        auto *label = child<QLabel>(page.get(), "resultLabel");
        QVERIFY(!cancel->isEnabled());

        bool busyWhileWaiting = false;
        bool checkLiveWhileWaiting = true;
        QElapsedTimer sinceCancel;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!cancel->isEnabled() || sinceCancel.isValid())
                return;
            busyWhileWaiting = ServerItemEditor::isAnyEditorBusy();
            checkLiveWhileWaiting = check->isEnabled();
            if (end == QLatin1String("none"))
                return;
            sinceCancel.start();
            if (end == QLatin1String("click"))
                QTest::mouseClick(cancel, Qt::LeftButton);
            else if (end == QLatin1String("escape"))
                QTest::keyClick(check, Qt::Key_Escape);
            else
                ServerItemEditor::cancelBusyEditors();
        });
        user.start(50);
        testsupport::StallProbe stalls;
        check->click();
        const qint64 afterCancel = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
        const double worstStall = stalls.worstMsUpToNow();
        user.stop();

        QVERIFY2(worstStall < 1000, qPrintable(QString::number(worstStall)));
        QVERIFY(busyWhileWaiting);
        QVERIFY(!checkLiveWhileWaiting); // Cancel is the one way out
        QVERIFY(!ServerItemEditor::isAnyEditorBusy());
        if (end != QLatin1String("none"))
            QVERIFY2(afterCancel >= 0 && afterCancel < 1000, qPrintable(QString::number(afterCancel)));
        QCOMPARE(label->isVisibleTo(page.get()), !result.isEmpty());
        if (!result.isEmpty())
            QCOMPARE(label->text(), result);
        QVERIFY(!cancel->isEnabled());
        QVERIFY(check->isEnabled());

        // Once the line is free, whatever the port's thread still had queued
        // has run: a test given up never opened or closed the port.
        QVERIFY(port->tryAcquireLock(10000));
        port->releaseLock();
        QCOMPARE(port->runOnPortThread(nullptr, [] { return true; }), int(Port::HandOverFinished));
        QCOMPARE(port->isOpen(), openAfter);
        QCOMPARE(fixture.instrument().requestCount(), 1);
    }

    // The serial page's Check beside polling that already fills the line:
    // it takes its turn and shows its result, not waiting behind every
    // polled read.
    void checkEndsBesidePollingThatFillsTheLine()
    {
        PageFixture fixture(PageFixture::Rtu);
        Port *port = fixture.port();
        QList<testsupport::TagDef> channels;
        for (int i = 0; i < 9; ++i) {
            testsupport::TagDef def;
            def.name = QStringLiteral("ch%1").arg(i);
            def.address = 0x60 + i;
            def.access = QStringLiteral("ReadOnly");
            def.configGroup = {QStringLiteral("channel"), QStringLiteral("Channels")};
            channels << def;
        }
        Device *device = fixture.addDevice(testsupport::deviceMap(QStringLiteral("T-100"), channels));
        for (const testsupport::TagDef &def : std::as_const(channels)) {
            Tag *tag = device->tag(def.name);
            tag->setPeriod(20);
            device->addChannel(tag);
            device->queueChannelTag(def.name);
        }
        fixture.instrument().setRegisters(0x60, {6060});
        // The page was shown before polling began (shown meanwhile, it is
        // read-only).
        RTUPortEditor page;
        page.setItem(port);
        page.show();
        // 20 ms answers: a cycle of nine reads every 20 ms is far more than
        // the line carries, and polling drops reads.
        fixture.instrument().setDelay(20);
        QVERIFY(port->attachDeviceToPeriodRequest(device));
        QTRY_COMPARE_WITH_TIMEOUT(device->tag(QStringLiteral("ch0"))->value().toInt(), 6060, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(port->portThread()->droppedCount() > 0, 10000);

        auto *label = child<QLabel>(&page, "resultLabel");
        {
            const testsupport::Watchdog watchdog(60);
            child<QPushButton>(&page, "b_check")->click();
        }
        QVERIFY(port->detachDeviceFromPeriodRequest(device));
        QCOMPARE(label->text(), QStringLiteral("<p style=\"color: green;\">Success.</p>"));
        QVERIFY(!ServerItemEditor::isAnyEditorBusy());
    }

    void portThatIsOpenIsNotTestedOverTcp()
    {
        PageFixture fixture;
        IPPortEditor page;
        page.setItem(fixture.port());
        {
            PortLocker locker(fixture.port());
            QVERIFY(fixture.port()->open());
        }
        auto *result = child<QLabel>(&page, "resultLabel");
        child<QPushButton>(&page, "openCloseButton")->click();
        QVERIFY(!result->isVisibleTo(&page));
        QVERIFY(fixture.port()->isOpen());
        PortLocker locker(fixture.port());
        fixture.port()->close();
    }
};

QTEST_MAIN(PortEditorsTest)
#include "tst_porteditors.moc"
