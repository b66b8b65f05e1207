// The QL-7210 page (which also serves the QL-7231) against the simulated
// instrument: the tabs and the one-channel archive, the caption of the input
// type and the unit labels, a write of a relay's function, a refresh whose
// read of the input type fails, and settings beyond the form's old ranges.

#include "support/pageactions.h"
#include "support/pagebench.h"
#include "support/pageinspect.h"

#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "measure/archive64kwidget.h"
#include "measure/measurewidget.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::PageFixture;
using testsupport::floatWords;
using testsupport::requestLines;
namespace page = testsupport::page;

namespace {

constexpr int kInputType = 0x05; // bits 0-3; the mode in bits 8-10
constexpr int kCh1Value = 0x06;
constexpr int kCh1TValue = 0x09;
constexpr int kRelay1 = 0x0B;    // binding bits 0-3, function bits 8-11
constexpr int kRelay2 = 0x10;
constexpr int kRelay2Step = 0x13;
constexpr int kOutput1 = 0x15;
constexpr int kOutput1Max = 0x18;

struct Bench : page::PageBench {
    explicit Bench(const QString &templateName = QStringLiteral("QL-7210"),
                   PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(templateName, transport)
    {
    }
};

} // namespace

class QL7210PageTest : public QObject
{
    Q_OBJECT

private slots:
    void bothTemplatesOpenThePage_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("QL-7210") << "QL-7210";
        QTest::newRow("QL-7231") << "QL-7231";
    }

    void bothTemplatesOpenThePage()
    {
        QFETCH(QString, templateName);
        Bench b{templateName};
        QCOMPARE(QString::fromLatin1(b.editor->metaObject()->className()), QStringLiteral("QL7210Editor"));
        QCOMPARE(page::tabTitles(b.editor), (QStringList{"Текущее состояние", "Выходы", "Archive", "Measure", "Net",
                                                         "Modbus Log", "Register Map"}));
        // One channel: the archive holds no columns free for a second one.
        QVERIFY(!b.editor->findChild<Archive64KWidget *>()->twoChannelLayout);
    }

    void captionAndUnitsFollowTheInputType_data()
    {
        QTest::addColumn<int>("transport");
        QTest::addColumn<int>("binding");
        QTest::addColumn<QString>("unit");
        QTest::newRow("tcp, parameter") << int(PageFixture::Tcp) << 0 << "мВ";
        QTest::newRow("tcp, temperature") << int(PageFixture::Tcp) << 1 << "°C";
        QTest::newRow("rtu, parameter") << int(PageFixture::Rtu) << 0 << "мВ";
    }

    void captionAndUnitsFollowTheInputType()
    {
        QFETCH(int, transport);
        QFETCH(int, binding);
        QFETCH(QString, unit);
        Bench b{QStringLiteral("QL-7210"), PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(kInputType, {1});
        b.fixture.setRegisters(kRelay1, {quint16(binding)});
        b.fixture.setRegisters(kOutput1, {quint16(binding)});
        b.fixture.setRegisters(kCh1Value, floatWords(-153.456f));
        page::readAll(b.editor);
        // The archive table keeps its own headers but the first value column's.
        QVERIFY(page::downloadOneArchiveRecord(b.fixture, b.editor));
        page::refresh(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("ОВП (мВ)"));
        QCOMPARE(page::archiveHeader(b.editor, 1), QStringLiteral("ОВП (мВ)"));
        QCOMPARE(b.text("lbRelay1_Unit"), unit);
        QCOMPARE(b.text("lbIout1_UnitMin"), unit);
        QCOMPARE(b.text("lbIout1_UnitMax"), unit);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), -153.46);
        QCOMPARE(b.text("lbMode"), QStringLiteral("Measurement"));
    }

    void aLanguageChangeSetsTheCaptionAndUnitsAgain()
    {
        Bench b;
        b.fixture.setRegisters(kInputType, {0});
        page::readAll(b.editor);
        QCOMPARE(b.text("lbRelay2_Unit"), QStringLiteral("pH"));
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("pH (pH)"));
        QCOMPARE(b.text("lbRelay2_Unit"), QStringLiteral("pH"));
        QCOMPARE(b.text("lbIout2_UnitMax"), QStringLiteral("pH"));
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::processEvents();
    }

    // The function shares its register with the binding: the register is
    // read, then written with only the function's bits changed.
    void aChangedFunctionWritesItsBits()
    {
        Bench b;
        b.fixture.setRegisters(kRelay2, {0x0001});
        page::readAll(b.editor);
        b.find<QComboBox>("cmbRelay2_Function")->setCurrentIndex(1);
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        // The binding shares the register: it is read back after the write.
        QCOMPARE(requestLines(b.fixture.requests()), (QStringList{"3 0010 1", "16 0010 101", "3 0010 1"}));
    }

    void refreshWithAFailedInputTypeReadReportsErrors()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(kInputType, b.fixture.isTcp()));
        b.fixture.clearRequests();
        page::refresh(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed with errors")));
        QList<int> read;
        for (const testsupport::ModbusRequest &r : b.fixture.requests())
            read << r.address;
        QVERIFY(read.contains(kCh1Value));
        QVERIFY(read.contains(kCh1TValue));
    }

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
    }

    // The instrument stops and starts again while its channels are polled
    // with recording on: the outage makes no rows; once the instrument
    // answers, rows reach the table and the file again with its values and
    // both displays show them, with no click of the user.
    void pollingThroughAnOutageRecordsAgain()
    {
        Bench b;
        ModbusSimulator &instrument = b.fixture.instrument();
        b.fixture.setRegisters(kCh1Value, floatWords(7.25f));
        b.fixture.setRegisters(kCh1TValue, floatWords(21.5f));
        auto *measure = b.editor->findChild<MeasureWidget *>();
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        measure->findChild<QCheckBox *>(QStringLiteral("chkAutoSaveFile"))->setChecked(true);
        measure->findChild<QSpinBox *>(QStringLiteral("spnWriteLineCount"))->setValue(1);
        auto *lcdValue = b.find<QLCDNumber>(QStringLiteral("lcd_Value_1"));
        auto *lcdTemperature = b.find<QLCDNumber>(QStringLiteral("lcd_T_Value_1"));
        b.find<QCheckBox>(QStringLiteral("chkPeriod"))->setChecked(true);
        b.find<QComboBox>(QStringLiteral("cmbTimes"))->setCurrentIndex(1); // seconds
        // One second: below it the 2 s watch may find the channels late at
        // every check (the whole second changed since their values came).
        b.find<QSpinBox>(QStringLiteral("spnPeriod"))->setValue(1);
        b.find<QPushButton>(QStringLiteral("btnStartStop"))->click();
        QVERIFY(b.fixture.port()->isThreadRunning());
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() >= 2, 10000);
        QCOMPARE(lcdValue->value(), 7.25);
        QCOMPARE(lcdTemperature->value(), 21.5);
        const QString file = measure->fileThread().fileName();
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::textFileLines(file).size() >= 2, 10000);

        instrument.stop();
        QTRY_VERIFY_WITH_TIMEOUT(b.fixture.device()->isLinkLost(), 10000);
        // The page has heard of the outage: the values read before it, sent
        // ahead of that news, are in.
        QTRY_VERIFY_WITH_TIMEOUT(b.editor->statusText().contains(QLatin1String("no link to the device")), 5000);
        QCoreApplication::sendPostedEvents();
        const int rows = table->rowCount();
        QTest::qWait(1000); // nothing is recorded while the instrument is away
        QCOMPARE(table->rowCount(), rows);
        QTRY_COMPARE(testsupport::textFileLines(file).size(), rows + 1); // the header and a line per row

        b.fixture.setRegisters(kCh1Value, floatWords(1.0f));
        b.fixture.setRegisters(kCh1TValue, floatWords(3.0f));
        QVERIFY(instrument.startTcp(instrument.tcpPort()));
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() >= rows + 2, 10000);
        QTRY_COMPARE(lcdValue->value(), 1.0);
        QTRY_COMPARE(lcdTemperature->value(), 3.0);
        // Every row since holds the values the instrument gives now.
        for (int row = rows; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 1)->text(), QStringLiteral("1"));
            QCOMPARE(table->item(row, 2)->text(), QStringLiteral("3"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::textFileLines(file).size() >= rows + 3, 10000);
        QVERIFY(testsupport::textFileLines(file).last().endsWith(QLatin1String(";1;3;")));
        QTRY_COMPARE_WITH_TIMEOUT(b.editor->statusText(),
                                  QStringLiteral("<p style=\"color: green;\">Periodic update of measurement is successful.</p>"),
                                  10000);
        b.find<QPushButton>(QStringLiteral("btnStartStop"))->click();
        QVERIFY(!b.fixture.port()->isThreadRunning());
    }

    // A lost link while polling: the displays keep what the instrument last
    // gave, greyed with the time of that reading; a language switch keeps
    // them and the identification; the link back makes them current again.
    void displaysKeepTheLastReadingThroughAnOutage()
    {
        Bench b;
        ModbusSimulator &instrument = b.fixture.instrument();
        b.fixture.setRegisters(kCh1Value, floatWords(7.25f));
        b.fixture.setRegisters(kCh1TValue, floatWords(21.5f));
        auto *lcdValue = b.find<QLCDNumber>(QStringLiteral("lcd_Value_1"));
        auto *lcdTemperature = b.find<QLCDNumber>(QStringLiteral("lcd_T_Value_1"));
        auto *identification = b.find<QLabel>(QStringLiteral("lbVersion"));
        // Before any reading nothing shows, no 0 and no template value.
        QVERIFY(page::lcdIsBlank(lcdValue));
        QVERIFY(page::lcdIsBlank(lcdTemperature));
        QAbstractButton *startStop = page::startPolling(b, 200);
        QTRY_COMPARE_WITH_TIMEOUT(lcdValue->value(), 7.25, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lcdTemperature->value(), 21.5, 5000);
        QVERIFY(!LiveReading::isMarkedOld(lcdValue));
        const QString id = identification->text();
        QVERIFY(!id.isEmpty());

        instrument.stop();
        QTRY_VERIFY_WITH_TIMEOUT(b.fixture.device()->isLinkLost(), 5000);
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(LiveReading::isMarkedOld(lcdValue));
        QVERIFY(LiveReading::isMarkedOld(lcdTemperature));
        QVERIFY2(lcdValue->toolTip().contains(QLatin1String("Last reading at")), qPrintable(lcdValue->toolTip()));
        QVERIFY(page::lcdLooksLike(lcdValue, QStringLiteral("7.25")));
        QCOMPARE(lcdTemperature->value(), 21.5);

        QTranslator russian;
        QVERIFY(page::installRussian(russian));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(lcdValue->value(), 7.25);
        QVERIFY(page::lcdLooksLike(lcdValue, QStringLiteral("7.25")));
        QVERIFY(page::lcdLooksLike(lcdTemperature, QStringLiteral("21.5")));
        QVERIFY(LiveReading::isMarkedOld(lcdValue));
        QCOMPARE(identification->text(), id);
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents();

        b.fixture.setRegisters(kCh1Value, floatWords(6.5f));
        QVERIFY(instrument.startTcp(instrument.tcpPort()));
        QTRY_COMPARE_WITH_TIMEOUT(lcdValue->value(), 6.5, 5000);
        QTRY_VERIFY(!LiveReading::isMarkedOld(lcdValue));
        QCOMPARE(identification->text(), id);
        startStop->click();
        QVERIFY(!b.fixture.port()->isThreadRunning());
    }

    // Fault: with the connection kept and every read timing out, the
    // displays looked live; they were marked again only when the link
    // changed. Now the first failed read greys them, with the time of the
    // last reading, through Stop, until a read succeeds again.
    void displaysTurnOldAsSoonAsAReadFails()
    {
        Bench b;
        ModbusSimulator &instrument = b.fixture.instrument();
        b.fixture.setRegisters(kCh1Value, floatWords(7.25f));
        b.fixture.setRegisters(kCh1TValue, floatWords(21.5f));
        auto *lcdValue = b.find<QLCDNumber>(QStringLiteral("lcd_Value_1"));
        auto *lcdTemperature = b.find<QLCDNumber>(QStringLiteral("lcd_T_Value_1"));
        QAbstractButton *startStop = page::startPolling(b, 200);
        QTRY_COMPARE_WITH_TIMEOUT(lcdValue->value(), 7.25, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lcdTemperature->value(), 21.5, 5000);
        QVERIFY(!LiveReading::isMarkedOld(lcdValue));
        QVERIFY(lcdValue->toolTip().isEmpty());

        instrument.setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(LiveReading::isMarkedOld(lcdValue), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(LiveReading::isMarkedOld(lcdTemperature), 10000);
        // The instrument is silent, not gone: the link holds.
        QVERIFY(!b.fixture.device()->isLinkLost());
        QVERIFY2(lcdValue->toolTip().contains(QLatin1String("Last reading at")), qPrintable(lcdValue->toolTip()));
        QVERIFY(page::lcdLooksLike(lcdValue, QStringLiteral("7.25")));
        QVERIFY(page::lcdLooksLike(lcdTemperature, QStringLiteral("21.5")));

        startStop->click();
        QVERIFY(!b.fixture.port()->isThreadRunning());
        QCoreApplication::sendPostedEvents();
        QVERIFY(LiveReading::isMarkedOld(lcdValue));
        QVERIFY(LiveReading::isMarkedOld(lcdTemperature));

        // The instrument answers again: a Refresh makes them current.
        instrument.setSilent(false);
        b.fixture.setRegisters(kCh1Value, floatWords(6.5f));
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(lcdValue->value(), 6.5);
        QVERIFY(!LiveReading::isMarkedOld(lcdValue));
        QVERIFY(!LiveReading::isMarkedOld(lcdTemperature));
        QVERIFY(lcdValue->toolTip().isEmpty());
    }

    // Fault: the tag told of a value before recording it as the last
    // reading, so a display that showed the last reading on that news could
    // show the one before (greyed by a later outage, it stayed so). Told at
    // once, in the window's thread, the display shows the value just read.
    void aDisplayShowsTheReadingItIsToldOf()
    {
        Bench b;
        b.fixture.setRegisters(kCh1Value, floatWords(6.901f));
        QVERIFY(b.check());
        QVERIFY(b.editor->channelNames().contains(QStringLiteral("ch1_value")));
        auto *lcdValue = b.find<QLCDNumber>(QStringLiteral("lcd_Value_1"));
        Tag *channel = b.tag(QStringLiteral("ch1_value"));
        channel->read();
        QCOMPARE(lcdValue->value(), 6.9);
        b.fixture.setRegisters(kCh1Value, floatWords(6.889f));
        channel->read();
        QCOMPARE(lcdValue->value(), 6.89);
        QVERIFY(!LiveReading::isMarkedOld(lcdValue));
    }

    // A Refresh with the instrument off shows no reading where none was
    // taken, and the last one, greyed, where one was.
    void aFailedRefreshShowsNoReadingNobodyTook()
    {
        Bench b;
        auto *lcdValue = b.find<QLCDNumber>(QStringLiteral("lcd_Value_1"));
        auto *lcdTemperature = b.find<QLCDNumber>(QStringLiteral("lcd_T_Value_1"));
        b.fixture.instrument().stop();
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(b.editor->statusText().contains(QLatin1String("color: red;")), qPrintable(b.editor->statusText()));
        QVERIFY(page::lcdIsBlank(lcdValue));
        QVERIFY(page::lcdIsBlank(lcdTemperature));
        QVERIFY(!page::lcdLooksLike(lcdValue, QStringLiteral("0")));
        // The template's mode is no reading either.
        QCOMPARE(b.text("lbMode"), LiveReading::noneText());

        b.fixture.setRegisters(kInputType, {0x0100}); // programming
        b.fixture.setRegisters(kCh1Value, floatWords(7.25f));
        b.fixture.setRegisters(kCh1TValue, floatWords(21.5f));
        QVERIFY(b.fixture.instrument().startTcp(b.fixture.instrument().tcpPort()));
        page::refresh(b.editor);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
        QCOMPARE(lcdValue->value(), 7.25);
        QVERIFY(!LiveReading::isMarkedOld(lcdValue));
        QCOMPARE(b.text("lbMode"), QStringLiteral("Programming"));

        b.fixture.instrument().stop();
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        QVERIFY(page::lcdLooksLike(lcdValue, QStringLiteral("7.25")));
        QVERIFY(page::lcdLooksLike(lcdTemperature, QStringLiteral("21.5")));
        QVERIFY(LiveReading::isMarkedOld(lcdValue));
        QCOMPARE(b.text("lbMode"), QStringLiteral("Programming"));
        QVERIFY(LiveReading::isMarkedOld(b.find<QLabel>(QStringLiteral("lbMode"))));
    }
};

QTEST_MAIN(QL7210PageTest)
#include "tst_ql7210page.moc"
