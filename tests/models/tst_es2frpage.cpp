// The ES-2FR page against the simulated instrument: the units label, the
// zero and gain adjustments and the register the gain command writes over.

#include "support/pageactions.h"

#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"

#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace testsupport;

namespace {

// Runs the ES-2FR editor against the simulated instrument through PageBench. Each test presets
// registers, opens the page, clicks or reads widgets and compares the captured Modbus requests,
// message boxes and editor state. kMeasureUnit feeds the unit label, and kAverageCount is the
// register that the gain command's two-word write overlaps. Requests and boxes are cleared before
// each action, so the comparisons see only that action.
constexpr int kMeasureUnit = 0x9C;
constexpr int kAverageCount = 0x9F;

// Adds only the model name; TCP unless RTU is asked for.
struct Bench : PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("ES-2FR"), transport)
    {
    }
};

} // namespace

class ES2FRPageTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryPicksThePage()
    {
        QCOMPARE(DeviceEditorFactory::editorClassName(QStringLiteral("ES-2FR")), QStringLiteral("ES2FREditor"));
        Bench b;
        QCOMPARE(b.fixture.openEditor()->metaObject()->className(), "ES2FREditor");
    }

    // The form's linearisation tab is not this model's: the "Input" tab's
    // own tab widget (the measurement page has one of the same name) keeps
    // "Конфигурация" alone, also after a second initialisation.
    void linearisationTabRemoved()
    {
        Bench b;
        DeviceEditor *editor = b.fixture.openEditor();
        // Walks up the parents from cmbInputUnits to the nearest QTabWidget, so the check reaches
        // the Input tab's own widget rather than another one that shares its object name.
        const auto innerTabs = [&b] {
            QWidget *w = b.find<QWidget>(QStringLiteral("cmbInputUnits"));
            while (w && !qobject_cast<QTabWidget *>(w))
                w = w->parentWidget();
            return qobject_cast<QTabWidget *>(w);
        };
        // The second pass runs after initWidget, so re-initialising must neither bring back the
        // linearisation tab nor drop "Конфигурация".
        for (int pass = 0; pass < 2; ++pass) {
            QTabWidget *tabs = innerTabs();
            QVERIFY(tabs);
            QCOMPARE(tabs->objectName(), QStringLiteral("tabWidget"));
            QCOMPARE(tabs->count(), 1);
            QCOMPARE(tabs->tabText(0), QStringLiteral("Конфигурация"));
            editor->initWidget();
        }
    }

    void commandButtonsWaitForTheCheck()
    {
        Bench b;
        DeviceEditor *editor = b.fixture.openEditor();
        for (const char *name : {"btnZeroCorrect", "btnGainCorrect"})
            QVERIFY2(!b.find<QWidget>(name)->isEnabled(), name);
        QVERIFY(editor->checkDevice(-1, -1));
        for (const char *name : {"btnZeroCorrect", "btnGainCorrect"})
            QVERIFY2(b.find<QWidget>(name)->isEnabled(), name);
    }

    void unitBesideTheValue()
    {
        Bench b;
        // Measure unit 5 must give this label text beside the value.
        b.fixture.setRegisters(kMeasureUnit, {5});
        b.openRead();
        QCOMPARE(b.find<QLabel>("lbUnit")->text(), QStringLiteral("кгс/см2 (kgs)"));
    }

    void zeroAdjustment()
    {
        Bench b;
        b.openRead();
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        clickButton(b.fixture, QStringLiteral("btnZeroCorrect"));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{"Do you really want to perform a zero adjustment?"});
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.fixture.requestCount(), 0);

        b.fixture.boxes().queue(QMessageBox::Yes);
        clickButton(b.fixture, QStringLiteral("btnZeroCorrect"));
        // Function 16 writes two zero words starting at 9Dh.
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 009d 0 0"});
    }

    // "corr_gain_factor" (9Eh-9Fh) writes over "average_count" (9Fh): the
    // form shows what the instrument holds afterwards, and says why.
    void gainAdjustmentReadsTheSharedRegisterBack()
    {
        Bench b;
        // Average count starts at 10 so that the overwrite to 1 is visible afterwards.
        b.fixture.setRegisters(kAverageCount, {10});
        DeviceEditor *editor = b.openRead();
        QCOMPARE(b.find<QSpinBox>("spnAverageCount")->value(), 10);
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        clickButton(b.fixture, QStringLiteral("btnGainCorrect"));
        QCOMPARE(b.fixture.boxes().texts(),
                 QStringList{"Do you really want to perform a amplification factor adjustment?"});
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.fixture.requestCount(), 0);

        b.fixture.boxes().queue(QMessageBox::Yes);
        clickButton(b.fixture, QStringLiteral("btnGainCorrect"));
        const QList<ModbusRequest> requests = b.fixture.requests();
        // The two words 0 and 1 go to 9Eh and 9Fh, so the 1 lands in average_count.
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 009e 0 1"});
        QCOMPARE(requests.first().function, 16);
        bool readBack = false;
        // A read after the write counts when its range [address, address + count) covers 9Fh. For
        // example, a read at 9Ch of 4 registers covers 9Ch to 9Fh.
        for (const ModbusRequest &r : requests.mid(1))
            readBack = readBack || (r.isRead() && r.address <= kAverageCount && r.address + r.count > kAverageCount);
        QVERIFY(readBack);
        // Both the tag and its spin box must hold the 1 read back, not the 10 shown before.
        QCOMPARE(editor->tagValueToInt(QStringLiteral("average_count")), 1);
        QCOMPARE(b.find<QSpinBox>("spnAverageCount")->value(), 1);
        // The status text must name both overlapping tags.
        QVERIFY(editor->statusText().contains(QLatin1String("corr_gain_factor")));
        QVERIFY(editor->statusText().contains(QLatin1String("average_count")));
    }

    void refreshOverRtu()
    {
        Bench b(PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        DeviceEditor *editor = b.fixture.openEditor();
        QVERIFY(editor->checkDevice(-1, -1));
        b.fixture.clearRequests();
        refresh(b.fixture);
        // A refresh over RTU makes exactly three reads in this order: 2 registers at B0h, then 1
        // at AFh, then 1 at 0006h.
        QCOMPARE(requestLines(b.fixture.requests()), QStringList({"3 00b0 2", "3 00af 1", "3 0006 1"}));
        QVERIFY(editor->statusText().contains(QLatin1String("successfully")));
    }
};

QTEST_MAIN(ES2FRPageTest)
#include "tst_es2frpage.moc"
