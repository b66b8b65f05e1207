// The BFJ6Y page against the simulated instrument: the factory and the tabs,
// the channel captions and the mode, the unit labels that follow an output's
// binding, a write of a changed binding, a function the form cannot show,
// the usage choice kept in the variant, the live displays, a refresh whose
// read of the input types fails, and settings beyond the form's old ranges.

#include "support/pageactions.h"
#include "support/pagebench.h"
#include "support/pageinspect.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"
#include "editors/device/livedisplay.h"

#include <QComboBox>
#include <QLCDNumber>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using testsupport::PageFixture;
using testsupport::floatWords;
using testsupport::requestLines;
namespace page = testsupport::page;

namespace {

constexpr int kInputType1 = 0x05; // bits 0-3; the mode in bits 8-10
constexpr int kCh1Value = 0x06;
constexpr int kInputType2 = 0x0B;
constexpr int kRelay1 = 0x11;     // binding bits 0-3, function bits 8-11
constexpr int kRelay2Step = 0x19;
constexpr int kOutput1Max = 0x28;

struct Bench : page::PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp, const QString &variant = QString())
        : PageBench(QStringLiteral("BFJ6Y"), transport, [variant](PageFixture &, Device *device) {
            device->setVariant(variant);
        })
    {
    }
    QComboBox *combo(const char *name) const { return find<QComboBox>(name); }
};

} // namespace

class BFJ6YPageTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryPicksTheModelEditors_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("editorClass");
        QTest::newRow("BFJ6Y") << "BFJ6Y" << "BFJ6YEditor";
        QTest::newRow("QL-7210") << "QL-7210" << "QL7210Editor";
        QTest::newRow("QL-7231") << "QL-7231" << "QL7210Editor";
        QTest::newRow("NVT-6330 x") << "NVT-6330 x" << "NVT6330Editor";
        QTest::newRow("QL-7210v2") << "QL-7210v2" << "QL7231V2Editor";
    }

    void factoryPicksTheModelEditors()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, editorClass);
        QCOMPARE(DeviceEditorFactory::editorClassName(templateName), editorClass);
    }

    void pageHasItsTabsInOrder()
    {
        Bench b;
        QCOMPARE(QString::fromLatin1(b.editor->metaObject()->className()), QStringLiteral("BFJ6YEditor"));
        QCOMPARE(page::tabTitles(b.editor), (QStringList{"Main", "Outputs", "Archive", "Measure", "Net",
                                                         "Modbus Log", "Register Map"}));
    }

    void refreshShowsCaptionsAndMode_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }

    void refreshShowsCaptionsAndMode()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(kInputType1, {0x0102});
        b.fixture.setRegisters(kInputType2, {0x0000});
        page::refresh(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("УЭП (мСм/см)"));
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("УЭП (мСм/см)"));
        QCOMPARE(b.text("lbIzmParam_22"), QStringLiteral("pH (pH)"));
        QCOMPARE(b.text("lbMode"), QStringLiteral("Programming"));
        QVERIFY(page::downloadOneArchiveRecord(b.fixture, b.editor));
        QCOMPARE(page::archiveHeader(b.editor, 1), QStringLiteral("УЭП (мСм/см)"));
        QCOMPARE(page::archiveHeader(b.editor, 2), QStringLiteral("Temper 1"));
        QCOMPARE(page::archiveHeader(b.editor, 3), QStringLiteral("pH (pH)"));
    }

    // The unit beside the setpoint follows the binding; a changed binding
    // writes its own bits of the shared register, read first.
    void bindingSetsTheUnitAndWritesItsBits()
    {
        Bench b;
        b.fixture.setRegisters(kInputType1, {0x0102});
        b.fixture.setRegisters(kRelay1, {0x0200});
        page::readAll(b.editor);
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("мСм/см"));
        QCOMPARE(b.combo("cmbRelay1_Function")->currentText(), QStringLiteral("вкл, если ВЫШЕ уставки"));

        b.combo("cmbRelay1_Param")->setCurrentIndex(1); // "к1 - температура"
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("°C"));
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        // The function shares the register: it is read back after the write.
        QCOMPARE(requestLines(b.fixture.requests()), (QStringList{"3 0011 1", "16 0011 201", "3 0011 1"}));
    }

    // Function 3 has no text: the combo box shows nothing and no write
    // replaces it with item 0.
    void aFunctionWithoutTextIsKept()
    {
        Bench b;
        b.fixture.setRegisters(kRelay1, {0x0300});
        page::readAll(b.editor);
        QCOMPARE(b.combo("cmbRelay1_Function")->currentIndex(), -1);
        page::writeAll(b.fixture);
        QCOMPARE((b.fixture.registerValue(kRelay1) >> 8) & 0xF, 3);
    }

    void usageChoiceIsKeptInTheVariant()
    {
        Bench b;
        QComboBox *variant = b.combo("cmbVariant");
        QCOMPARE(variant->currentIndex(), 0);
        QCOMPARE(b.fixture.device()->variant(), QString());
        QSignalSpy modified(b.editor, &DeviceEditor::modified);

        variant->setCurrentIndex(1); // "НВТ-6322"
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QVERIFY(modified.count() > 0);
        variant->setCurrentIndex(0); // "QL-7222"
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("0"));

        // A language change keeps the choice and writes nothing.
        variant->setCurrentIndex(1);
        modified.clear();
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(variant->currentIndex(), 1);
        QCOMPARE(variant->itemText(1), QStringLiteral("НВТ-6322"));
        QCOMPARE(page::tabTitles(b.editor).mid(0, 2), (QStringList{"Главная", "Выходы"}));
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QCOMPARE(modified.count(), 0);
    }

    void aFillRestoresTheUsageWithoutWriting()
    {
        Bench b{PageFixture::Tcp, QStringLiteral("1")};
        QCOMPARE(b.combo("cmbVariant")->currentIndex(), 1);
        page::readAll(b.editor);
        QCOMPARE(b.combo("cmbVariant")->currentIndex(), 1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
    }

    void liveValuesAreRoundedOnTheDisplaysOnly()
    {
        Bench b;
        testsupport::PageProbe *probe = page::attachProbe(b.editor, "BFJ6YWidget");
        // Never checked: no reading, so the displays show none.
        b.editor->showDeviceChannels(QStringLiteral("ch1_value"), 7.5);
        QVERIFY(page::lcdIsBlank(b.find<QLCDNumber>("lcd_Value_1")));
        QVERIFY(page::lcdIsBlank(b.find<QLCDNumber>("lcd_Value_11")));

        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.setRegisters(kCh1Value, testsupport::floatWords(7.456f));
        b.fixture.setRegisters(0x0F, testsupport::floatWords(21.004f));
        QVERIFY(b.editor->readTag(QStringLiteral("ch1_value")));
        QVERIFY(b.editor->readTag(QStringLiteral("ch2_t_value")));
        b.editor->showDeviceChannels(QStringLiteral("ch1_value"), 7.456);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 7.46);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->value(), 7.46);
        QCOMPARE(probe->values.last().toDouble(), 7.456);
        b.editor->showDeviceChannels(QStringLiteral("ch2_t_value"), 21.004);
        QCOMPARE(b.find<QLCDNumber>("lcd_T_Value_22")->value(), 21.0);
    }

    // The input types and the mode count like the channels: a failed read of
    // them turns the result red, and the other reads are still made.
    void refreshWithAFailedInputTypeReadReportsErrors()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(kInputType1, b.fixture.isTcp()));
        b.fixture.clearRequests();
        page::refresh(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed with errors")));
        QList<int> read;
        for (const testsupport::ModbusRequest &r : b.fixture.requests())
            read << r.address;
        for (int address : {kInputType2, kCh1Value, 0x09, 0x0C, 0x0F})
            QVERIFY2(read.contains(address), qPrintable(QString::number(address, 16)));
    }

    // Values inside their tags' limits but beyond the form's old ranges are
    // written back as the instrument holds them.
    void writeAllKeepsValuesBeyondTheOldRanges()
    {
        Bench b;
        b.fixture.setRegisters(kOutput1Max, floatWords(5000.0f));
        b.fixture.setRegisters(kRelay2Step, floatWords(-5.0f));
        page::readAll(b.editor);
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, kOutput1Max), floatWords(5000.0f));
        QCOMPARE(page::wordsWrittenAt(b.fixture, kRelay2Step), floatWords(-5.0f));
        QCOMPARE(b.fixture.registerValue(kOutput1Max), floatWords(5000.0f).at(0));
    }
};

QTEST_MAIN(BFJ6YPageTest)
#include "tst_bfj6ypage.moc"
