// The default page of a device whose template no model page claims, against
// the simulated instrument: its make-up, Refresh on checked and unchecked
// devices, the error code and text, the identification text and the comment.

#include "editors/pages/commonpages.h"

#include "core/device.h"
#include "core/port.h"
#include "editors/device/defaulteditor.h"
#include "editors/device/defaultwidget.h"
#include "editors/pages/logwidget.h"
#include "editors/pages/startstopwidget.h"

#include <QCoreApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::PageFixture;

namespace {

// Builds one scene per test: commonpages::seed gets the error code, the common device map is added
// and its editor opened, then the page's widgets are looked up by object name. If the editor is
// not a DefaultEditor, every widget pointer stays null; only unknownTemplateGetsTheDefaultPage
// checks editor before using them.
struct Bench {
    explicit Bench(quint16 errorCode = 0)
    {
        commonpages::seed(fixture.instrument(), errorCode);
        device = fixture.addDevice(commonpages::deviceMap());
        editor = qobject_cast<DefaultEditor *>(fixture.openEditor());
        if (editor) {
            page = editor->widget();
            lcd = page->findChild<QLCDNumber *>(QStringLiteral("lcdCh1Value"));
            lbErrorCode = page->findChild<QLabel *>(QStringLiteral("lbErrorCode"));
            txtErrorText = page->findChild<QPlainTextEdit *>(QStringLiteral("txtErrorText"));
            lbVersion = page->findChild<QLabel *>(QStringLiteral("lbVersion"));
            btnRefresh = page->findChild<QPushButton *>(QStringLiteral("btnRefresh"));
            txtComment = page->findChild<QLineEdit *>(QStringLiteral("txtComment"));
        }
    }
    // The status text is HTML with one coloured paragraph, so tests compare it whole.
    QString status() const { return editor->statusText(); }

    PageFixture fixture;
    Device *device = nullptr;
    DefaultEditor *editor = nullptr;
    DefaultWidget *page = nullptr;
    QLCDNumber *lcd = nullptr;
    QLabel *lbErrorCode = nullptr;
    QPlainTextEdit *txtErrorText = nullptr;
    QLabel *lbVersion = nullptr;
    QPushButton *btnRefresh = nullptr;
    QLineEdit *txtComment = nullptr;
};

QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    // Titles are kept in tab order, so a comparison also checks the order.
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

class TestDefaultWidget : public QObject
{
    Q_OBJECT

private slots:
    void unknownTemplateGetsTheDefaultPage();
    void tabsReadInRussianAfterALanguageChange();
    void refreshOnADeviceThatFailsTheCheck();
    void refreshShowsTheValuesAndTheErrorCode_data();
    void refreshShowsTheValuesAndTheErrorCode();
    void refreshWithAFailedReadIsRed();
    void channelValuesLeaveTheDisplayAlone();
    void leavingTheCommentMarksTheDeviceModified();
    void trafficReachesTheLogTab();
};

void TestDefaultWidget::unknownTemplateGetsTheDefaultPage()
{
    Bench bench;
    QVERIFY(bench.fixture.isValid());
    QVERIFY(bench.editor);
    auto *tabs = bench.page->findChild<QTabWidget *>(QStringLiteral("tabMainWidget"));
    // The first title is Russian without any translator; the other three are the English source
    // texts.
    QCOMPARE(tabTitles(tabs), QStringList({"Текущее состояние", "Net", "Modbus Log", "Register Map"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(qobject_cast<StartStopWidget *>(bench.page->childPage(QStringLiteral("StartStop"))));
    QVERIFY(qobject_cast<LogWidget *>(bench.page->childPage(QStringLiteral("ModbusLog"))));
    QVERIFY(bench.page->childPage(QStringLiteral("Net")));
    QVERIFY(bench.page->childPage(QStringLiteral("Tags")));
    QVERIFY(!bench.page->childPage(QStringLiteral("Comment")));
    // There are exactly four child pages: StartStop, ModbusLog, Net and Tags, with no Comment
    // page.
    QCOMPARE(bench.page->childPageList().size(), 4);
    auto *stack = bench.page->findChild<QStackedWidget *>(QStringLiteral("stackedStartWidget"));
    QCOMPARE(stack->currentWidget(), bench.page->childPage(QStringLiteral("StartStop")));
    // The stack holds three pages, and the StartStop page is the one shown.
    QCOMPARE(stack->count(), 3);
    // Not checked yet: the notice, a zero display, a blank code.
    QCOMPARE(bench.status(), QStringLiteral("<p style=\"color: red;\">Device is NOT checked</p>"));
    QCOMPARE(bench.lcd->value(), 0.0);
    QCOMPARE(bench.lcd->digitCount(), 5);
    // With no code, the label shows a single space rather than an empty text.
    QCOMPARE(bench.lbErrorCode->text(), QStringLiteral(" "));
    // The comment field starts from the device's own comment.
    QCOMPARE(bench.txtComment->text(), bench.device->comment());
}

void TestDefaultWidget::tabsReadInRussianAfterALanguageChange()
{
    Bench bench;
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    // Installing a translator posts LanguageChange events; processing them retranslates the tabs
    // and the start button before they are read.
    QCoreApplication::processEvents();
    auto *tabs = bench.page->findChild<QTabWidget *>(QStringLiteral("tabMainWidget"));
    const QStringList titles = tabTitles(tabs);
    auto *start = bench.page->findChild<QPushButton *>(QStringLiteral("btnStartStop"));
    const QString startText = start->text();
    // The translator is removed before any QCOMPARE, since a failing comparison returns from the
    // slot and would leave Russian installed for the tests after it.
    QCoreApplication::removeTranslator(&russian);
    QCoreApplication::processEvents();
    QCOMPARE(titles, QStringList({"Текущее состояние", "Сеть", "Журнал сети", "Карта регистров"}));
    QCOMPARE(startText, QStringLiteral("Старт"));
    // After removal and another event pass, the English titles return.
    QCOMPARE(tabTitles(tabs), QStringList({"Текущее состояние", "Net", "Modbus Log", "Register Map"}));
}

void TestDefaultWidget::refreshOnADeviceThatFailsTheCheck()
{
    Bench bench;
    // A silent instrument gives no answers, so the check that Refresh runs fails.
    bench.fixture.instrument().setSilent(true);
    bench.btnRefresh->click();
    QVERIFY(!bench.editor->isDeviceChecked());
    QCOMPARE(bench.status(),
             QStringLiteral("<p style=\"color: red;\">Device %1 checking error.</p>").arg(bench.device->name()));
    QCOMPARE(bench.lcd->value(), 0.0);
    QCOMPARE(bench.lbErrorCode->text(), QStringLiteral(" "));
    QCOMPARE(bench.txtErrorText->toPlainText(), QString());
    QCOMPARE(bench.lbVersion->text(), QString());
    // The check was asked of the instrument (function 17), nothing was read.
    bool checked = false;
    for (const testsupport::ModbusRequest &r : bench.fixture.requests()) {
        // Modbus function 3 reads holding registers and 17 asks for the server's identification;
        // after a failed check, no read may be sent.
        QVERIFY2(r.function != 3, qPrintable(r.toString()));
        checked = checked || r.function == 17;
    }
    QVERIFY(checked);
}

void TestDefaultWidget::refreshShowsTheValuesAndTheErrorCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("errorText");
    // Code 0 shows as a single space with no text; code 2 shows its number with an empty text, as
    // it has no text of its own.
    QTest::newRow("no error") << 0 << " " << "";
    QTest::newRow("code 3") << 3 << "3" << "temperature sensor open";
    QTest::newRow("code without a text") << 2 << "2" << "";
}

void TestDefaultWidget::refreshShowsTheValuesAndTheErrorCode()
{
    QFETCH(int, code);
    QFETCH(QString, codeText);
    QFETCH(QString, errorText);
    // The code is passed to commonpages::seed before the device is added and the editor opened.
    Bench bench{quint16(code)};
    bench.btnRefresh->click();
    QVERIFY(bench.editor->isDeviceChecked());
    QCOMPARE(bench.status(),
             QStringLiteral("<p style=\"color: green;\">Update of measurement results completed successfully</p>"));
    QCOMPARE(bench.lcd->value(), 12.5);
    QCOMPARE(bench.lbErrorCode->text(), codeText);
    QCOMPARE(bench.txtErrorText->toPlainText(), errorText);
    QVERIFY(bench.txtErrorText->isEnabled());
    // The identification text of the check.
    QCOMPARE(bench.lbVersion->text(), bench.editor->deviceIdText());
    QVERIFY(!bench.lbVersion->text().isEmpty());
    // The channels and the error code were read; the setting was not.
    QSet<int> read;
    for (const testsupport::ModbusRequest &r : bench.fixture.requests()) {
        if (r.function == 3)
            read.insert(r.address);
    }
    // Function 3 requests went only to the error address and the two channel addresses; the set
    // ignores repeats, so a register read twice still passes.
    QCOMPARE(read, QSet<int>({commonpages::ErrorAddress, commonpages::Channel1Address, commonpages::Channel2Address}));
}

void TestDefaultWidget::refreshWithAFailedReadIsRed()
{
    Bench bench(3);
    // The device is checked first so that Refresh reaches the reads; the instrument then answers
    // with Modbus exception 2, the status turns red and the display stays at 0.
    QVERIFY(bench.editor->checkDevice(-1, -1));
    bench.fixture.instrument().setException(2);
    bench.btnRefresh->click();
    QCOMPARE(bench.status(),
             QStringLiteral("<p style=\"color: red;\">Update of measurement results completed with errors</p>"));
    QCOMPARE(bench.lcd->value(), 0.0);
}

void TestDefaultWidget::channelValuesLeaveTheDisplayAlone()
{
    Bench bench;
    bench.btnRefresh->click();
    QCOMPARE(bench.lcd->value(), 12.5);
    // A value pushed through appendChannelData leaves the display at the refreshed 12.5, even
    // after its events are processed.
    emit bench.device->appendChannelData(QStringLiteral("ch1_value"), 99.0);
    QCoreApplication::processEvents();
    QCOMPARE(bench.lcd->value(), 12.5);
    // The next state display shows the instrument's reading, not a value
    // the program put into the tag.
    bench.editor->setTagValue(QStringLiteral("ch1_value"), 7.25f);
    bench.editor->showDeviceState();
    QCOMPARE(bench.lcd->value(), 12.5);
}

void TestDefaultWidget::leavingTheCommentMarksTheDeviceModified()
{
    Bench bench;
    QSignalSpy modified(bench.editor, &DeviceEditor::modified);
    // Return on an unchanged comment already emits modified once; the edited text then emits it a
    // second time and reaches the device.
    QTest::keyClick(bench.txtComment, Qt::Key_Return);
    QCOMPARE(modified.count(), 1);
    bench.txtComment->selectAll();
    QTest::keyClicks(bench.txtComment, QStringLiteral("boiler 2"));
    QTest::keyClick(bench.txtComment, Qt::Key_Return);
    QCOMPARE(bench.device->comment(), QStringLiteral("boiler 2"));
    QCOMPARE(modified.count(), 2);
}

void TestDefaultWidget::trafficReachesTheLogTab()
{
    Bench bench;
    bench.btnRefresh->click();
    auto *log = qobject_cast<LogWidget *>(bench.page->childPage(QStringLiteral("ModbusLog")));
    // The log widget holds lines back; flushing makes the view complete before it is compared.
    log->flushPendingLines();
    auto *view = log->findChild<QPlainTextEdit *>(QStringLiteral("modbusLogTextEdit"));
    QVERIFY(view->document()->blockCount() >= 2);
    // The view holds exactly the device's messages, one per line, and has at least two after a
    // refresh.
    QCOMPARE(view->toPlainText(), bench.device->messages().join(QLatin1Char('\n')));
}

// QTEST_MAIN creates the full application object, which the page's widgets need.
QTEST_MAIN(TestDefaultWidget)
#include "tst_defaultwidget.moc"
