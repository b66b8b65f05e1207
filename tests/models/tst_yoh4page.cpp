// The YOH-4 page against the simulated instrument: displays, the relay
// block selector and the variant, the linearisation table and its keys,
// the zero and slope commands, and the relay registers that overlap.

#include "support/pageactions.h"
#include "support/pageinspect.h"

#include "core/device.h"
#include "core/logcapture.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"
#include "editors/device/livedisplay.h"
#include "settings/devicetemplatecatalog.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

using namespace testsupport;

namespace {

// Register addresses on the simulated instrument, read from and written to through the fixture;
// two-word floats start at the address given.
constexpr int kAccess = 0x06;
constexpr int kRelay7Function = 0x30;
constexpr int kSlopFactor = 0x78;
constexpr int kLinePoints = 0x81;
constexpr int kIndicationForMax = 0x102;
constexpr int kError = 0x12B;
constexpr int kValue = 0x12C;
constexpr int kOutputs = 0x132;

// The exact HTML each relay state label must hold; the comparisons are string-exact, so style or
// case changes in the page break them.
const QString kOn = QStringLiteral("<p style=\"color: red;\">ON</p>");
const QString kOff = QStringLiteral("<p style=\"color: grey;\">OFF</p>");

// The five tag names that belong to one relay, e.g. relay 3 gives relay3_function through
// relay3_delay; the relay block tests build relays 3 to 9 from it.
QStringList relayTags(int relay)
{
    QStringList tags;
    for (const char *pattern : {"relay%1_function", "relay%1_function_if_error", "relay%1_setpoint",
                                "relay%1_hysteresis", "relay%1_delay"})
        tags << QString::fromLatin1(pattern).arg(relay);
    return tags;
}

// A page bench for YOH-4 whose simulated registers are set before the page opens, so the first
// fill already reads them; tests change registers after construction to override these values.
struct Bench : PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp, const QString &variant = QString())
        : PageBench(QStringLiteral("YOH-4"), transport)
    {
        // Starting values shared by every test; numberOfPointsByHand relies on five line points,
        // and rows beyond the fifth start hidden.
        fixture.setRegisters(kAccess, {63});
        fixture.setRegisters(kLinePoints, {5});
        // Indication limits unlike each other, so a write asks no limits question.
        fixture.setRegisters(kIndicationForMax, floatWords(100.0f));
        // The variant is set on the device before any page exists, so the page's first fill sees
        // it; an empty variant leaves the relay block selector at its off entry.
        fixture.device()->setVariant(variant);
    }
    // Looks up a table cell by tag; qFatal aborts at once when the tag has no field or the field
    // is not a QDoubleSpinBox, instead of returning null to the test.
    QDoubleSpinBox *cell(const QString &tag) const
    {
        auto *cell = qobject_cast<QDoubleSpinBox *>(fixture.editor()->fieldByTag(tag));
        if (!cell)
            qFatal("no cell %s", qPrintable(tag));
        return cell;
    }
    QDoubleSpinBox *input(int row) const { return cell(QStringLiteral("linepoint%1_input").arg(row)); }
    QDoubleSpinBox *view(int row) const { return cell(QStringLiteral("linepoint%1_view").arg(row)); }
    // Reads the tag's own enabled state from the device, which can differ from whether its widget
    // is shown.
    bool tagEnabled(const QString &tag) const { return fixture.tag(tag)->isEnabled(); }
};

} // namespace

class YOH4PageTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks both the class name the factory reports for the template and the class of the editor
    // it actually builds.
    void factoryPicksThePage()
    {
        QCOMPARE(DeviceEditorFactory::editorClassName(QStringLiteral("YOH-4")), QStringLiteral("YOH4Editor"));
        Bench b;
        QCOMPARE(b.open()->metaObject()->className(), "YOH4Editor");
    }

    // Opened without a device check: even with a measured value in the registers, every display
    // stays blank and both command buttons stay disabled.
    void neverCheckedShowsNoReading()
    {
        Bench b;
        // 12.5 is placed in the value register so a blank LCD proves the page ignores the reading
        // rather than that nothing was there.
        b.fixture.setRegisters(kValue, floatWords(12.5f));
        DeviceEditor *editor = b.open();
        QVERIFY(editor->statusText().contains(QLatin1String("Device is NOT checked")));
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>(QStringLiteral("lcdCh1Value"))));
        QCOMPARE(b.find<QLineEdit>(QStringLiteral("txtCh1OutputCurrent"))->text(), QString());
        QCOMPARE(b.text(QStringLiteral("lbErrorCode")), QStringLiteral(" "));
        for (int relay = 1; relay <= 9; ++relay)
            QCOMPARE(b.text(QStringLiteral("lbRele%1State").arg(relay)), LiveReading::noneText());
        QVERIFY(!b.find<QWidget>(QStringLiteral("btnZeroCorrect"))->isEnabled());
        QVERIFY(!b.find<QWidget>(QStringLiteral("btnSetSlopFactor"))->isEnabled());
    }

    // Each row gives the outputs register and the relays expected on; bit n-1 drives relay n, so 5
    // (bits 0 and 2) lights relays 1 and 3, 256 (bit 8) lights relay 9, and 512 (bit 9) lies past
    // the nine relays and lights none.
    void relayStates_data()
    {
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QList<int>>("on");
        QTest::newRow("5") << 5 << QList<int>{1, 3};
        QTest::newRow("256") << 256 << QList<int>{9};
        QTest::newRow("512") << 512 << QList<int>{};
    }
    void relayStates()
    {
        QFETCH(int, outputs);
        QFETCH(QList<int>, on);
        Bench b;
        // Set before the checked open, so the refresh that follows reads it.
        b.fixture.setRegisters(kOutputs, {quint16(outputs)});
        b.openChecked();
        refresh(b.fixture);
        for (int relay = 1; relay <= 9; ++relay)
            QCOMPARE(b.text(QStringLiteral("lbRele%1State").arg(relay)), on.contains(relay) ? kOn : kOff);
    }

    // Error code 2 must appear as the number and as its error text; access value 33 must mark
    // exactly lbMetrologic and lbInterface with "+" and the other four with "-".
    void errorAndAccess()
    {
        Bench b;
        b.fixture.setRegisters(kError, {2});
        b.fixture.setRegisters(kAccess, {33});
        b.openChecked();
        refresh(b.fixture);
        QCOMPARE(b.text(QStringLiteral("lbErrorCode")), QStringLiteral("2"));
        QCOMPARE(b.find<QPlainTextEdit>(QStringLiteral("txtErrorText"))->toPlainText(),
                 QStringLiteral("перегрузка источника +22 В, питающего измерительный преобразователь"));
        for (const char *mark : {"lbMetrologic", "lbService", "lbDigitOut", "lbAnalogOut", "lbAnalogInput", "lbInterface"}) {
            const bool plus = QLatin1String(mark) == QLatin1String("lbMetrologic")
                || QLatin1String(mark) == QLatin1String("lbInterface");
            QCOMPARE(b.text(QLatin1String(mark)), plus ? QStringLiteral("+") : QStringLiteral("-"));
        }
    }

    // With no variant, the first fill shows the relay block as off: relays 3 to 9 have disabled
    // tags, hidden fields and hidden state labels, only the first relay tab is enabled, nothing is
    // marked modified, and the variant stays empty.
    void relayBlockOffOnTheFirstFill()
    {
        Bench b;
        DeviceEditor *editor = b.open();
        QCOMPARE(b.find<QComboBox>(QStringLiteral("cmbHXN6"))->currentText(), QStringLiteral("отключен"));
        for (int relay = 3; relay <= 9; ++relay) {
            for (const QString &tag : relayTags(relay)) {
                QVERIFY2(!b.tagEnabled(tag), qPrintable(tag));
                QVERIFY2(editor->fieldByTag(tag)->isHidden(), qPrintable(tag));
            }
            QVERIFY(b.find<QWidget>(QStringLiteral("lbRele%1State").arg(relay))->isHidden());
            QVERIFY(b.find<QWidget>(QStringLiteral("lbRele%1StateN").arg(relay))->isHidden());
        }
        auto *pages = b.find<QTabWidget>(QStringLiteral("tabWidgetRele"));
        QVERIFY(pages->isTabEnabled(0));
        for (int page = 1; page < 5; ++page)
            QVERIFY(!pages->isTabEnabled(page));
        QVERIFY(b.markedTags().isEmpty());
        QCOMPARE(b.fixture.device()->variant(), QString());
    }

    // Switching the relay block on must change only the variant's first character, mark exactly
    // the relay 3 to 9 tags, and write exactly registers 0x15 to 0x44.
    void connectingTheRelayBlock()
    {
        Bench b(PageFixture::Tcp, QStringLiteral("0ab"));
        DeviceEditor *editor = b.openRead();
        QSignalSpy modified(editor, &DeviceEditor::modified);
        auto *selector = b.find<QComboBox>(QStringLiteral("cmbHXN6"));
        selector->setCurrentIndex(1);
        // "0ab" becomes "1ab": the rest of the variant is kept.
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1ab"));
        // One modified signal for the one selector change.
        QCOMPARE(modified.count(), 1);
        QStringList blockTags;
        for (int relay = 3; relay <= 9; ++relay)
            blockTags << relayTags(relay);
        QStringList marked = b.markedTags();
        marked.sort();
        blockTags.sort();
        QCOMPARE(marked, blockTags);
        for (const QString &tag : blockTags)
            QVERIFY(b.tagEnabled(tag) && !editor->fieldByTag(tag)->isHidden());

        b.fixture.clearRequests();
        // Each write request covers count registers from its address; the union of all of them
        // must be the relay block's range with no gaps and nothing outside it.
        writeChanges(b.fixture);
        QSet<int> registers;
        for (const ModbusRequest &r : b.fixture.writes()) {
            for (int i = 0; i < r.count; ++i)
                registers.insert(r.address + i);
        }
        QSet<int> expected;
        for (int reg = 0x15; reg <= 0x44; ++reg)
            expected.insert(reg);
        QCOMPARE(registers, expected);

        // Switching back restores "0ab"; an on-then-off round trip must leave no tag marked, so
        // the marks of the switch-on are undone rather than kept.
        selector->setCurrentIndex(0);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("0ab"));
        selector->setCurrentIndex(1);
        selector->setCurrentIndex(0);
        QVERIFY(b.markedTags().isEmpty());
    }

    // With the relay block off and the default five line points, "Write All" must still send
    // something, yet no request may touch either register range.
    void writeAllLeavesOutWhatIsSwitchedOff()
    {
        Bench b;
        b.openRead();
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        for (const ModbusRequest &r : b.fixture.writes()) {
            const int last = r.address + r.count - 1;
            // A request spans address to address + count - 1; it is outside the relay block's 0x15
            // to 0x44 range only if it ends before it or starts after it.
            QVERIFY2(last < 0x15 || r.address > 0x44, qPrintable(r.toString()));
            QVERIFY2(last < 0x96 || r.address > 0xF9, qPrintable(r.toString()));
        }
    }

    // Changing the point count by hand shows rows 6 to 8, enables their tags and marks them
    // modified while row 5 stays unmarked; going back to 5 hides, disables and unmarks them again.
    void numberOfPointsByHand()
    {
        Bench b;
        DeviceEditor *editor = b.openRead();
        auto *points = b.find<QSpinBox>(QStringLiteral("spnLinePoints"));
        QCOMPARE(points->value(), 5);
        QVERIFY(b.input(6)->isHidden());

        points->setValue(8);
        for (int row = 6; row <= 8; ++row) {
            QVERIFY(!b.input(row)->isHidden() && !b.view(row)->isHidden());
            for (const QString &tag : {QStringLiteral("linepoint%1_input").arg(row), QStringLiteral("linepoint%1_view").arg(row)}) {
                QVERIFY(b.tagEnabled(tag));
                QVERIFY(editor->isTagModified(tag));
            }
        }
        QVERIFY(!editor->isTagModified(QStringLiteral("linepoint5_view")));

        points->setValue(5);
        for (int row = 6; row <= 8; ++row) {
            QVERIFY(b.input(row)->isHidden() && b.view(row)->isHidden());
            for (const QString &tag : {QStringLiteral("linepoint%1_input").arg(row), QStringLiteral("linepoint%1_view").arg(row)}) {
                QVERIFY(!b.tagEnabled(tag));
                QVERIFY(!editor->isTagModified(tag));
            }
        }
    }

    // The same growth to eight points, when it comes from a read of the instrument, shows and
    // enables the rows but marks nothing, unlike a change by hand.
    void fillFindingMorePointsMarksNothing()
    {
        Bench b;
        b.openRead();
        b.fixture.setRegisters(kLinePoints, {8});
        readAll(b.fixture);
        QVERIFY(!b.input(8)->isHidden());
        QVERIFY(b.tagEnabled(QStringLiteral("linepoint8_view")));
        QVERIFY(b.markedTags().isEmpty());
    }

    // Eight points give a full table; the window must be active, or key clicks reach no focused
    // widget and the focus checks fail.
    void keysMoveThroughTheTable()
    {
        Bench b;
        b.fixture.setRegisters(kLinePoints, {8});
        b.fixture.setRegisters(0x104, {1}); // the table's page
        b.openRead();
        b.find<QTabWidget>(QStringLiteral("tabMainWidget"))->setCurrentIndex(1);
        QWidget *window = b.input(1)->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Focuses the cell, sends one key and returns where focus ended up, so each comparison
        // states where the key moves.
        const auto press = [](QWidget *cell, Qt::Key key) {
            cell->setFocus();
            QTest::keyClick(cell, key);
            return QApplication::focusWidget();
        };
        // Up in the first row and Down in the last row leave focus where it is; Up and Down
        // elsewhere move within the same column.
        QCOMPARE(press(b.input(1), Qt::Key_Up), b.input(1));
        QCOMPARE(press(b.view(8), Qt::Key_Down), b.view(8));
        QCOMPARE(press(b.view(3), Qt::Key_Down), b.view(4));
        QCOMPARE(press(b.view(4), Qt::Key_Up), b.view(3));
        // Return moves from an input cell to the view cell of its row, and from a view cell to the
        // next row's input cell.
        QCOMPARE(press(b.input(8), Qt::Key_Return), b.view(8));
        QCOMPARE(press(b.view(2), Qt::Key_Return), b.input(3));

        LogCapture log;
        // Return on the last row's view cell has nowhere to go: focus stays, and the page logs the
        // key with Qt::Key_Return's value 0x01000004 printed in hex.
        QCOMPARE(press(b.view(8), Qt::Key_Return), b.view(8));
        QVERIFY(log.contains(QStringLiteral("keyPressEvent 1000004")));
    }

    // Up, Down and a mouse wheel notch over a table cell must not step its value, so the table
    // keys only navigate.
    void navigationNeverChangesValues()
    {
        Bench b;
        b.fixture.setRegisters(0x104, {1});
        b.openRead();
        QDoubleSpinBox *cell = b.view(3);
        cell->setValue(7.0);
        QTest::keyClick(cell, Qt::Key_Up);
        QTest::keyClick(cell, Qt::Key_Down);
        // An angle delta of 120 is one wheel notch upward, sent straight to the cell.
        QWheelEvent wheel(QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cell, &wheel);
        QCOMPARE(cell->value(), 7.0);
    }

    // The confirmation shows the current reading and the new factor, defaults to Cancel, and
    // answered with Cancel sends no write.
    void slopeFactorQuestion()
    {
        Bench b;
        b.fixture.setRegisters(kValue, floatWords(12.5f));
        b.openRead();
        b.find<QDoubleSpinBox>(QStringLiteral("dspnSlopFactor"))->setValue(1.234);
        // Clearing the boxes first makes texts() hold only this click's question.
        b.fixture.boxes().clear();
        b.fixture.boxes().queue(QMessageBox::Cancel);
        b.fixture.clearRequests();
        clickButton(b.fixture, QStringLiteral("btnSetSlopFactor"));
        QCOMPARE(b.fixture.boxes().texts(),
                 QStringList{"Current measurement result: 12.5\nDo you really want to set the slop factor to 1.234?"});
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QVERIFY(b.fixture.writes().isEmpty());
    }

    // Answered Yes, the factor goes out at once as one function 16 write of the float's two words,
    // high word first, so the register at 0x78 holds 0x3F9D; the slope tag is not left marked
    // modified.
    void slopeFactorWritten()
    {
        Bench b;
        DeviceEditor *editor = b.openRead();
        b.find<QDoubleSpinBox>(QStringLiteral("dspnSlopFactor"))->setValue(1.234);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        clickButton(b.fixture, QStringLiteral("btnSetSlopFactor"));
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 0078 3f9d f3b6"});
        QCOMPARE(b.fixture.registerValue(kSlopFactor), quint16(0x3F9D));
        QVERIFY(!editor->isTagModified(QStringLiteral("slop_correction_m1")));
    }

    // With no answer queued, the first click asks its question, defaulting to Cancel, and sends
    // nothing; the second click, answered Yes, writes two zero words at 0x76 and leaves
    // zero_correction marked modified.
    void zeroAdjustment()
    {
        Bench b;
        DeviceEditor *editor = b.openRead();
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        clickButton(b.fixture, QStringLiteral("btnZeroCorrect"));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{"Do you really want to perform a zero adjustment?"});
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.fixture.requestCount(), 0);
        QVERIFY(!editor->isTagModified(QStringLiteral("zero_correction")));

        b.fixture.boxes().queue(QMessageBox::Yes);
        clickButton(b.fixture, QStringLiteral("btnZeroCorrect"));
        // The count of 2 covers both clicks' questions, since the boxes are not cleared in
        // between.
        QCOMPARE(b.fixture.boxes().boxes.size(), 2);
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 0076 0 0"});
        QVERIFY(editor->isTagModified(QStringLiteral("zero_correction")));
    }

    // The device is loaded from a copy of the YOH-4 template without the zero_correction tag, so
    // the button must report the missing tag in the status and change nothing: no request, no
    // changed signal, the same tag state.
    void zeroAdjustmentWithoutItsRegister()
    {
        Bench b;
        // The template's "device" map is taken and its tag list rebuilt without the one tag, then
        // loaded before the page opens.
        QVariantMap map = DeviceTemplateCatalog::instance()->templateData(QStringLiteral("YOH-4")).value(QStringLiteral("device")).toMap();
        QVariantList tags;
        for (const QVariant &tag : map.value(QStringLiteral("tags")).toList()) {
            if (tag.toMap().value(QStringLiteral("name")) != QLatin1String("zero_correction"))
                tags << tag;
        }
        map.insert(QStringLiteral("tags"), tags);
        b.fixture.device()->load(map);
        DeviceEditor *editor = b.openChecked();
        QSignalSpy changed(editor, &DeviceEditor::changed);
        const int state = b.fixture.device()->tagState();
        b.fixture.clearRequests();
        clickButton(b.fixture, QStringLiteral("btnZeroCorrect"));
        QCOMPARE(editor->statusText(), QStringLiteral("<p style=\"color: red;\">Tag 'zero_correction' not found.</p>"));
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(b.fixture.device()->tagState(), state);
    }

    // A language change sent to the page and two full reads afterwards must keep the selector's
    // index, keep the variant "1x" unchanged, mark nothing and keep relay 9's fields shown.
    void languageChangeAndRefillKeepTheSelection()
    {
        Bench b(PageFixture::Tcp, QStringLiteral("1x"));
        DeviceEditor *editor = b.openRead();
        auto *selector = b.find<QComboBox>(QStringLiteral("cmbHXN6"));
        QCOMPARE(selector->currentIndex(), 1);
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(b.find<QWidget>(QStringLiteral("YOH4Widget")), &languageChange);
        readAll(b.fixture);
        readAll(b.fixture);
        QCOMPARE(selector->currentIndex(), 1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1x"));
        QVERIFY(b.markedTags().isEmpty());
        QVERIFY(!editor->fieldByTag(QStringLiteral("relay9_delay"))->isHidden());
    }

    // Relay 6's hysteresis (002Fh-0030h) writes over relay 7's function
    // (0030h): that field then shows what the instrument holds.
    void sharedRelayRegisterIsReadBack()
    {
        // Variant "1" switches the relay block on, so relays 6 and 7 are both on the page and
        // their overlapping register is in play.
        Bench b(PageFixture::Tcp, QStringLiteral("1"));
        b.fixture.setRegisters(kRelay7Function, {2});
        DeviceEditor *editor = b.openRead();
        auto *relay7 = b.find<QComboBox>(QStringLiteral("cmbRelay7_Function"));
        QCOMPARE(relay7->currentData().toInt(), 2);
        b.find<QDoubleSpinBox>(QStringLiteral("dspnRelay6_Hysteresis"))->setValue(2.5);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // A function 16 write of 2.5 as 0x4020 0x0000 at 0x2F, followed by a function 3 read of
        // one register at 0x30; the read must come after the write.
        QCOMPARE(requestLines(b.fixture.requests()), QStringList({"16 002f 4020 0", "3 0030 1"}));
        // The read-back value, the zero second word of 2.5, replaces relay 7's function of 2 in
        // the tag and in its combo box, and a device message names both tags and register 48.
        QCOMPARE(editor->tagValueToInt(QStringLiteral("relay7_function")), 0);
        QCOMPARE(relay7->currentData().toInt(), 0);
        QVERIFY(editor->deviceMessages().contains(
            QStringLiteral("'relay6_hysteresis' shares register 48 with 'relay7_function'; 'relay7_function' read again")));
    }

    // Fault: a float one unit in the last place from what its field shows
    // (45DA 0001 = 6976.0005, shown 6976.00) counted as shown exactly, so
    // "Write All" sent 45DA 0000, whose second word is relay 7's function:
    // a function nobody touched went from 1 to 0. The field is not written
    // until the user edits it.
    void aFloatItsFieldRoundsIsNotWrittenOverASharedRegister()
    {
        constexpr int kRelay6Hysteresis = 0x2F;
        Bench b(PageFixture::Tcp, QStringLiteral("1"));
        // The two words of a float slightly above 6976.0, which the two-decimal field shows as
        // 6976.00.
        b.fixture.setRegisters(kRelay6Hysteresis, {0x45da, 0x0001});
        DeviceEditor *editor = b.openRead();
        auto *hysteresis = b.find<QDoubleSpinBox>(QStringLiteral("dspnRelay6_Hysteresis"));
        QCOMPARE(hysteresis->value(), 6976.0);
        QCOMPARE(editor->tagValueToInt(QStringLiteral("relay7_function")), 1);
        // The page must know the shown value is only approximate; that flag is what keeps the
        // field out of "Write All".
        QVERIFY(editor->isFieldValueApproximate(hysteresis));
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY2(testsupport::page::wordsWrittenAt(b.fixture, kRelay6Hysteresis).isEmpty(),
                 qPrintable(requestLines(b.fixture.writes()).join(QLatin1Char('\n'))));
        // Relay 7's function still goes out, as the single word 1 at its own register, and both
        // registers keep what the instrument held.
        QCOMPARE(testsupport::page::wordsWrittenAt(b.fixture, kRelay7Function), QVector<quint16>{1});
        QCOMPARE(b.fixture.registerValue(kRelay6Hysteresis), quint16(0x45da));
        QCOMPARE(b.fixture.registerValue(kRelay7Function), quint16(1));

        // Edited, it goes out as the user typed it.
        hysteresis->setValue(6976.5);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(testsupport::page::wordsWrittenAt(b.fixture, kRelay6Hysteresis), floatWords(6976.5f));
    }

    // The same refresh over an RTU transport; outputs value 3 lights relays 1 and 2, and relay 2's
    // label is checked.
    void refreshOverRtu()
    {
        Bench b(PageFixture::Rtu);
        // An RTU fixture may fail to start; the check stops here rather than in the first
        // exchange.
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(kOutputs, {3});
        DeviceEditor *editor = b.openChecked();
        refresh(b.fixture);
        QVERIFY(editor->statusText().contains(QLatin1String("successfully")));
        QCOMPARE(b.text(QStringLiteral("lbRele2State")), kOn);
    }
};

// QTEST_MAIN creates the QApplication the widgets need before any test runs.
QTEST_MAIN(YOH4PageTest)
#include "tst_yoh4page.moc"
