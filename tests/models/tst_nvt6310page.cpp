// The NVT-6310 page against the simulated instrument: the refresh and the
// title of the main display, the decimal point rule, the sensor-constant
// command with its question, and "Write All" under the access marks, which
// follow the groups of this model's access table.

#include "support/pagebench.h"
#include "support/pagefixture.h"

#include "core/tag.h"
#include "editors/device/deviceeditor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
namespace page = testsupport::page;

namespace {

// Every setting inside its field's range; recalculation, accelerators and
// access as given.
void seed(PageFixture &f, int recalc, int accelerators, int access)
{
    // The access word at 0x0006 is a bit mask; writeAllFollowsTheAccessMarks feeds 2, 4, 8, 16 or
    // their sum 14 here, and each bit lights one of the page's marks.
    f.setRegisters(0x0006, {quint16(access)});
    f.setRegisters(0x0007, {0});                                    // indication_mode
    // Six words from 0x00C4: the accelerator switches land at 0x00C6 and 0x00C8, each followed by
    // its threshold of 10 at 0x00C7 and 0x00C9, which Write All must send when the accelerators
    // are on.
    f.setRegisters(0x00C4, {5, 5, quint16(accelerators), 10, quint16(accelerators), 10});
    f.setRegisters(0x00D0, {1, 2});                                 // diap_conductivity, decimal_point
    f.setRegisters(0x00D4, {0x3F80, 0x0000});                       // sensor_const_ratio 1
    f.setRegisters(0x00D6, {0x447A, 0x0000});                       // conduct_for_sensor_const 1000
    // The recalculation word sits at 0x00D9; 1 shows the concentration caption and the decimal
    // point field, 0 the conductivity caption and hides the decimal point at 0x00D1.
    f.setRegisters(0x00D8, {1, quint16(recalc)});                   // conduct_t_comp, conduct_recalc
    f.setRegisters(0x00DA, {0x3CA3, 0xD70A, 0x3C23, 0xD70A});       // alfa 0.02, beta 0.01
    f.setRegisters(0x00DE, {0x41C8, 0x0000});                       // reduction_t 25
}

// Defaults to TCP so that only the refresh test also runs over RTU.
struct Bench : page::PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("NVT-6310"), transport)
    {
    }
};

} // namespace

class NVT6310PageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs the refresh test once per transport, so both framings must read the same values.
    void refreshShowsTheParameterOfTheRecalculation_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }

    // Reads all first so the page knows the recalculation and the error text table, then clears
    // the log so only the refresh's own requests are inspected.
    void refreshShowsTheParameterOfTheRecalculation()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        // Recalculation on (1), accelerators off, only the analog input access bit (4).
        seed(b.fixture, 1, 0, 4);
        b.fixture.setRegisters(0x00F8, {0x44AC, 0x9000}); // ch1_value 1380.5
        b.fixture.setRegisters(0x00F7, {2});              // error
        page::readAll(b.editor);
        b.fixture.clearRequests();
        page::refresh(b.editor);

        // The main channel (read function 0 in the template) is read with function 3.
        bool mainChannelRead = false;
        // The loop only asserts on requests at 0x00F8; the flag catches the case where refresh
        // never reads the main channel at all.
        for (const ModbusRequest &r : b.fixture.requests()) {
            if (r.address == 0x00F8) {
                QCOMPARE(r.function, 3);
                // Two registers because the value is a 32-bit float, high word first, as in the
                // seed.
                QCOMPARE(r.count, 2);
                mainChannelRead = true;
            }
        }
        QVERIFY(mainChannelRead);
        QCOMPARE(b.find<QLCDNumber>("lcdConductValue")->value(), 1380.5);
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Concentration (%)"));
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("2"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(),
                 QStringLiteral("входной сигнал за пределами индикации"));

        // Turning recalculation off only at the instrument: the caption changes only after the
        // setting is read again and the display refreshed.
        b.fixture.setRegisters(0x00D9, {0});
        page::readAll(b.editor);
        page::refresh(b.editor);
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Conductivity (mkSm/sm)"));
    }

    void decimalPointFollowsTheRecalculation()
    {
        Bench b;
        // Recalculation off, so the decimal point starts hidden and unmarked.
        seed(b.fixture, 0, 0, 4);
        page::readAll(b.editor);
        auto *recalc = b.find<QComboBox>("cmbConductRecalc");
        auto *point = b.find<QComboBox>("cmbDecimalPoint");
        QVERIFY(point->isHidden());
        QVERIFY(b.find<QLabel>("lbDecimalPoint")->isHidden());
        QVERIFY(!b.isModified("decimal_point"));

        // Showing the field marks its tag for writing, and hiding it again drops the mark, so a
        // hidden decimal point is never written.
        recalc->setCurrentIndex(1);
        QVERIFY(!point->isHidden());
        QVERIFY(b.isModified("decimal_point"));
        recalc->setCurrentIndex(0);
        QVERIFY(point->isHidden());
        QVERIFY(!b.isModified("decimal_point"));
    }

    void sensorConstantCommandAsksThenWrites()
    {
        Bench b;
        // Access 0 proves the button does not depend on the access marks.
        seed(b.fixture, 0, 0, 0); // no access at all: the command is not a setting
        b.fixture.setRegisters(0x00F8, {0x44AC, 0x9000}); // 1380.5
        QAbstractButton *command = page::button(b.editor, "btnSetConductForRecalc");
        // Disabled until a read has given the page a measurement to show in the question.
        QVERIFY(!command->isEnabled());
        page::readAll(b.editor);
        QVERIFY(command->isEnabled());
        b.find<QDoubleSpinBox>("dspnConductForSensorConst")->setValue(1413);
        QVERIFY(b.isModified("conduct_for_sensor_const"));

        // Cancel (also the default button, so Enter cancels): nothing is written.
        b.fixture.clearRequests();
        // The fixture answers message boxes from a queue and records each box shown; clearing it
        // keeps earlier boxes out of the count.
        b.fixture.boxes().clear();
        b.fixture.boxes().queue(QMessageBox::Cancel);
        command->click();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        const auto box = b.fixture.boxes().boxes.first();
        QCOMPARE(box.title, QStringLiteral("fieldtune"));
        // The question quotes the last reading at 0x00F8 and the value typed into the spin box.
        QCOMPARE(box.text, QStringLiteral("Current measurement result: 1380.5\n"
                                          "Do you really want to set the conductivity value\n"
                                          "for calculating the sensor constant to 1413?"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        // Cancel leaves the edit marked, so the Yes click below still has something to write.
        QVERIFY(b.fixture.writes().isEmpty());

        // No new clearRequests: the write log is still empty after Cancel, so exactly one write
        // here comes from the Yes click.
        b.fixture.boxes().queue(QMessageBox::Yes);
        command->click();
        QCOMPARE(b.fixture.writes().size(), 1);
        const ModbusRequest write = b.fixture.writes().first();
        QCOMPARE(write.function, 16);
        QCOMPARE(write.address, 0x00D6);
        // Function 16 writes both float words; 0x44B0A000 is 1413.0 as an IEEE 754 single, high
        // word first.
        QCOMPARE(write.words, (QVector<quint16>{0x44B0, 0xA000}));
        // A sent command value is no longer pending, unlike an ordinary setting.
        QVERIFY(!b.isModified("conduct_for_sensor_const"));
    }

    // The marks name the groups of this model's access table, so a mark shows
    // "+" exactly when the settings of its group can be written.
    void writeAllFollowsTheAccessMarks_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("metrologic");
        QTest::addColumn<QString>("analogInput");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<int>("writes");
        // 14 is 2|4|8: the AnalogInput and Interface marks both show "+", yet the write count
        // equals the AnalogInput row, so on this page only bit 4 yields writes; Metrologic (16)
        // lights its mark but still writes nothing.
        QTest::newRow("AnalogInput") << 4 << "-" << "+" << "-" << 14;
        QTest::newRow("AnalogOut") << 2 << "-" << "-" << "-" << 0;
        QTest::newRow("Metrologic") << 16 << "+" << "-" << "-" << 0;
        QTest::newRow("Interface") << 8 << "-" << "-" << "+" << 0;
        QTest::newRow("three") << 14 << "-" << "+" << "+" << 14;
    }

    void writeAllFollowsTheAccessMarks()
    {
        QFETCH(int, access);
        QFETCH(QString, metrologic);
        QFETCH(QString, analogInput);
        QFETCH(QString, interface);
        QFETCH(int, writes);
        Bench b;
        // Accelerators on (1) so their thresholds are among the writes checked below.
        seed(b.fixture, 0, 1, access);
        page::readAll(b.editor);
        QCOMPARE(b.text("lbMetrologic"), metrologic);
        QCOMPARE(b.text("lbAnalogInput"), analogInput);
        QCOMPARE(b.text("lbInterface"), interface);

        b.fixture.clearRequests();
        // Write All goes through the fixture rather than the editor, and only settings whose group
        // the access word opens are sent.
        page::writeAll(b.fixture);
        QCOMPARE(b.fixture.writes().size(), writes);
        const QList<int> addresses = page::writtenAddresses(b.fixture);
        QVERIFY(!addresses.contains(0x00D1)); // the decimal point is hidden without recalculation
        QVERIFY(!addresses.contains(0x00D6)); // the command's value is no setting
        if (writes > 0) {
            QVERIFY(addresses.contains(0x00C7)); // thresholds of accelerators that are on
            QVERIFY(addresses.contains(0x00C9));
        }
    }

    // Reads first so the caption holds a value before the language changes.
    void russianTitle()
    {
        Bench b;
        seed(b.fixture, 0, 0, 4);
        page::readAll(b.editor);
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        // installTranslator posts a LanguageChange event; processEvents delivers it so the page
        // retranslates before the check.
        QCoreApplication::installTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Проводимость (мкСм/см)"));
        // Removing the translator posts another LanguageChange, which must restore the English
        // caption; the translator outlives both calls because it lives to the end of the function.
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("Conductivity (mkSm/sm)"));
    }
};

// QTEST_MAIN builds an application object able to show the widgets; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(NVT6310PageTest)
#include "tst_nvt6310page.moc"
