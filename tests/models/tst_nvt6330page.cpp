// The NVT-6330 page against the simulated instrument: the tabs, "Write all"
// under the instrument's access value (the marks name the groups of its
// access table), the error display, the decimal point and accelerator rules,
// the sensor-constant command, and settings beyond the form's old ranges.

#include "support/pageactions.h"
#include "support/pagebench.h"
#include "support/pageinspect.h"

#include "editors/device/deviceeditor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using testsupport::floatWords;
namespace page = testsupport::page;

namespace {

constexpr int kAccess = 0x06;
constexpr int kResistanceTs0 = 0xCC;
constexpr int kThermalCorrection = 0xCE;
constexpr int kConductForSensorConst = 0xD6;
constexpr int kRecalc = 0xD9;
constexpr int kError = 0xF7;
constexpr int kCh1Value = 0xF8;

// The settings in the editor's list order, by register.
const QList<int> kSettingsRegisters = {0x07, 0xD0, 0xD1, 0xD8, 0xD9, 0xD4, 0xDA, 0xDC, 0xDE, 0xCB,
                                       0xCC, 0xCE, 0xCA, 0xD2, 0xC6, 0xC7, 0xC4, 0xC8, 0xC9, 0xC5};

// Every setting inside its tag's limits; recalculation, accelerators and access as given.
void seed(PageFixture &f, int recalc, int accelerators, int access)
{
    // The access value decides which tags "Write all" may send: writeAllFollowsTheAccessValue
    // seeds 4 to allow every setting and 8 to refuse every one.
    f.setRegisters(kAccess, {quint16(access)});
    f.setRegisters(0x07, {1});
    // Eight words from 0xC4 on, so the accelerator value lands at 0xC6 and 0xC8, the third and
    // fifth words; the other words stay fixed inside their limits.
    f.setRegisters(0xC4, {5, 6, quint16(accelerators), 10, quint16(accelerators), 11, 1, 2});
    f.setRegisters(kResistanceTs0, floatWords(20.0f)); // below the form's old minimum of 50
    f.setRegisters(kThermalCorrection, floatWords(-10.0f));
    f.setRegisters(0xD0, {1, 2});
    f.setRegisters(0xD2, floatWords(1.5f));
    f.setRegisters(0xD4, floatWords(1.0f));
    f.setRegisters(kConductForSensorConst, floatWords(1000.0f));
    // Two words from 0xD8, so the recalculation value lands at kRecalc (0xD9), the register that
    // russianCaption later rewrites alone.
    f.setRegisters(0xD8, {1, quint16(recalc)});
    // Two floats of two words each, filling 0xDA and 0xDC; both addresses are in
    // kSettingsRegisters.
    f.setRegisters(0xDA, floatWords(0.02f) + floatWords(0.01f));
    f.setRegisters(0xDE, floatWords(25.0f));
}

// PageBench opened on the "NVT-6330" template, over TCP unless a test asks for RTU.
struct Bench : page::PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("NVT-6330"), transport)
    {
    }
};

} // namespace

class NVT6330PageTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks that the factory built the model's own editor class and that all six tabs appear in
    // this order.
    void pageHasItsTabsInOrder()
    {
        Bench b;
        QCOMPARE(QString::fromLatin1(b.editor->metaObject()->className()), QStringLiteral("NVT6330Editor"));
        QCOMPARE(page::tabTitles(b.editor),
                 (QStringList{"Main", "Input", "Measure", "Net", "Modbus Log", "Register Map"}));
    }

    // With the analog input's bit (4) every setting goes out in list order,
    // each with the words the instrument held; with another bit alone each
    // is refused and nothing is sent.
    void writeAllFollowsTheAccessValue()
    {
        {
            // Access 4: every setting may be written.
            Bench b;
            seed(b.fixture, 1, 1, 4);
            // The read comes first so that each setting written holds the words the instrument
            // had.
            page::readAll(b.editor);
            // Drops the read's requests so that only what "Write all" sends is compared.
            b.fixture.clearRequests();
            page::writeAll(b.fixture);
            // Exactly these twenty addresses, in the editor's list order, with no extra writes and
            // none missing.
            QCOMPARE(page::writtenAddresses(b.fixture), kSettingsRegisters);
            // 20 is below the form's old minimum and still goes out unchanged, so the field does
            // not clamp it.
            QCOMPARE(page::wordsWrittenAt(b.fixture, kResistanceTs0), floatWords(20.0f));
            QCOMPARE(page::wordsWrittenAt(b.fixture, kThermalCorrection), floatWords(-10.0f));
        }
        {
            Bench b;
            // Access 8 alone refuses every setting.
            seed(b.fixture, 1, 1, 8);
            page::readAll(b.editor);
            b.fixture.clearRequests();
            page::writeAll(b.fixture);
            QVERIFY(b.fixture.writes().isEmpty());
            // The messages are joined into one text so that each tag's refusal can be found by
            // substring, whatever order they came in.
            const QString log = b.editor->deviceMessages().join(QLatin1Char('\n'));
            for (const QString &tag : b.editor->settingsTagList())
                QVERIFY2(log.contains(QStringLiteral("No access for writing a tag '%1' by interface").arg(tag)),
                         qPrintable(tag));
        }
    }

    void accessMarksNameTheGroupsOfTheAccessTable_data()
    {
        QTest::addColumn<int>("transport");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("metrologic");
        QTest::addColumn<QString>("analogInput");
        QTest::addColumn<QString>("interface");
        // 14 sets bits 2, 4 and 8 and leaves bit 1 clear; 17 sets only bits 1 and 16. The RTU row
        // repeats the 17 case over the serial line.
        QTest::newRow("14") << int(PageFixture::Tcp) << 14 << "-" << "+" << "+";
        QTest::newRow("17") << int(PageFixture::Tcp) << 17 << "+" << "-" << "-";
        QTest::newRow("17 rtu") << int(PageFixture::Rtu) << 17 << "+" << "-" << "-";
    }

    void accessMarksNameTheGroupsOfTheAccessTable()
    {
        // The transport column is an int, so it is cast back to PageFixture::Transport when the
        // bench is built.
        QFETCH(int, transport);
        QFETCH(int, access);
        QFETCH(QString, metrologic);
        QFETCH(QString, analogInput);
        QFETCH(QString, interface);
        Bench b{PageFixture::Transport(transport)};
        // Verifies that the fixture came up, for RTU as well as TCP, before any exchange is
        // attempted.
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(kAccess, {quint16(access)});
        page::refresh(b.editor);
        // The marks are checked only after a refresh that succeeded, so they come from the access
        // value just read.
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
        QCOMPARE(b.text("lbMetrologic"), metrologic);
        QCOMPARE(b.text("lbAnalogInput"), analogInput);
        QCOMPARE(b.text("lbInterface"), interface);
    }

    void errorShowsItsCodeAndText()
    {
        Bench b;
        b.fixture.setRegisters(kError, {3}); // bit 0 only: code 1
        b.fixture.setRegisters(kCh1Value, floatWords(12.5f));
        page::refresh(b.editor);
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("1"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(),
                 QStringLiteral("внутренняя ошибка связи цифровой и аналоговой частей прибора"));
        // The LCD shows the float read at kCh1Value as it was read.
        QCOMPARE(b.find<QLCDNumber>("lcdConductValue")->value(), 12.5);
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Conductivity (mSm/sm)"));
    }

    void decimalPointFollowsTheRecalculation()
    {
        Bench b;
        // Recalculation 0 hides both the decimal point field and its label after the fill.
        seed(b.fixture, 0, 0, 4);
        page::readAll(b.editor);
        auto *recalc = b.find<QComboBox>("cmbConductRecalc");
        auto *point = b.find<QComboBox>("cmbDecimalPoint");
        QVERIFY(point->isHidden());
        QVERIFY(b.find<QLabel>("lbDecimalPoint")->isHidden());

        // The items are picked by their text, so the test does not depend on their index in the
        // combo.
        recalc->setCurrentIndex(recalc->findText(QStringLiteral("ВКЛючен")));
        QVERIFY(!point->isHidden() && point->isEnabled());
        // Showing the field marks decimal_point for writing, and hiding it again clears that mark.
        QVERIFY(b.isModified("decimal_point"));
        recalc->setCurrentIndex(recalc->findText(QStringLiteral("отключен")));
        QVERIFY(point->isHidden());
        QVERIFY(!b.isModified("decimal_point"));
    }

    void acceleratorEnablesItsSetpoint()
    {
        Bench b;
        // With the accelerators seeded at 0, the setpoint stays visible but disabled.
        seed(b.fixture, 0, 0, 4);
        page::readAll(b.editor);
        auto *setpoint = b.find<QSpinBox>("spnFiltrConductSetpoint");
        QVERIFY(!setpoint->isEnabled());
        QVERIFY(!setpoint->isHidden());
        b.find<QComboBox>("cmbFiltrConductAccel")->setCurrentIndex(1);
        QVERIFY(setpoint->isEnabled());
        // Only the conductivity setpoint is marked; the temperature setpoint keeps its state.
        QVERIFY(b.isModified("filtr_setpoint_cond"));
        QVERIFY(!b.isModified("filtr_setpoint_t"));
    }

    void sensorConstantCommandAsksThenWrites()
    {
        Bench b;
        // Access 0 still lets the command write, because its register is not in the settings list.
        seed(b.fixture, 0, 0, 0); // no access: the command is no setting
        b.fixture.setRegisters(kCh1Value, floatWords(12.5f));
        QAbstractButton *command = page::button(b.editor, "btnSetConductForRecalc");
        // The command stays disabled until a read has filled the page.
        QVERIFY(!command->isEnabled());
        page::readAll(b.editor);
        QVERIFY(command->isEnabled());
        b.find<QDoubleSpinBox>("dspnConductForSensorConst")->setValue(1413);

        b.fixture.clearRequests();
        // Drops any box recorded during the read, so the count below covers this click alone.
        b.fixture.boxes().clear();
        // The queued answer is given to the next box the page opens.
        b.fixture.boxes().queue(QMessageBox::Cancel);
        command->click();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        const auto box = b.fixture.boxes().boxes.first();
        QCOMPARE(box.title, QStringLiteral("fieldtune"));
        QCOMPARE(box.text, QStringLiteral("Current measurement result: 12.5\n"
                                          "Do you really want to set the conductivity value\n"
                                          "for calculating the sensor constant to 1413?"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // Enter answers Cancel (so does Esc: the box's Cancel is its escape).
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        // Cancel sends nothing.
        QVERIFY(b.fixture.writes().isEmpty());

        b.fixture.boxes().queue(QMessageBox::Yes);
        command->click();
        // Yes sends a single write: function 16 to kConductForSensorConst, with 1413 as a float's
        // two words.
        QCOMPARE(b.fixture.writes().size(), 1);
        const ModbusRequest write = b.fixture.writes().first();
        QCOMPARE(write.function, 16);
        QCOMPARE(write.address, kConductForSensorConst);
        QCOMPARE(write.words, floatWords(1413.0f));
    }

    void russianCaption()
    {
        Bench b;
        // Recalculation 1 gives the concentration caption; recalculation 0 after a new read gives
        // conductivity.
        seed(b.fixture, 1, 0, 4);
        page::readAll(b.editor);
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Concentration (%)"));
        b.fixture.setRegisters(kRecalc, {0});
        page::readAll(b.editor);
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        // Lets the language change reach the page before its labels are compared.
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Проводимость (мСм/см)"));
        QCOMPARE(page::tabTitles(b.editor).mid(0, 2), (QStringList{"Главная", "Вход"}));
        // Removing the translator before it goes out of scope puts the English texts back for the
        // slots that follow.
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::processEvents();
    }
};

// Creates the application and runs each private slot in turn; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(NVT6330PageTest)
#include "tst_nvt6330page.moc"
