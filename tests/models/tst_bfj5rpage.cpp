// The BFJ-5R page against the simulated instrument: the factory, the eight
// channels' values and errors, the channels the instrument shows (written at
// once), the access marks, the two relay blocks, the input ranges, the
// equal-limits question and the faults the page mends.

#include "support/pagebench.h"
#include "support/pageactions.h"
#include "support/pageinspect.h"
#include "support/registerseeds.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/pages/tagtablemodel.h"
#include "measure/measurewidget.h"
#include "models/bfj5r/bfj5reditor.h"
#include "models/bfj5r/bfj5rwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using namespace testsupport::page;

namespace {

// Template name the page is opened from; factoryPicksThePageByName expects the BFJ5REditor for
// this name and also for a name that only begins with it.
const QString kTemplate = QStringLiteral("BFJ-5R");

// Registers of the built-in template.
enum Register {
    // Access word read on every refresh. The tests expect value 4 to mark only lbAnalogInput and 8
    // to mark only lbInterface; 15 is used wherever the tests need writes to go through.
    AccessReg = 0x00D,
    // Mask of the channels the instrument shows, one bit per channel starting at bit 0. 5 (binary
    // 101) means channels 1 and 3, 4 means channel 3 alone, and 0x80 means channel 8.
    ShowMaskReg = 0x00E,
    // First word of relay 1's settings: function, then function on error, delay and comparison
    // channel. The setpoint float sits 4 words on and the hysteresis float 6 words on.
    Relay1FunctionReg = 0x010,
    // First register of channel 1's input block. filterAcceleratorGreysTheThreshold puts each
    // channel's block 0x10 further on, so channel 3's block starts at 0x0D0.
    AverageCount1Reg = 0x0B0,
    // Error code of channel 3, one word below its value. Channel n's value starts at 0x171 +
    // 3·(n−1), which gives 0x177 for channel 3.
    Error3Reg = 0x176,
    Ch3ValueReg = 0x177,
};

// Fills the single %1 of a Latin-1 pattern, so numbered("ch%1_value", 3) gives "ch3_value". It
// builds the per-channel and per-relay names of tags and widgets.
QString numbered(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

} // namespace

// Each slot builds its own Bench, so no fixture state carries from one test to the next. The
// Russian translator is the only thing shared between them.
class BFJ5RPageTest : public QObject
{
    Q_OBJECT

private:
    // Opens the BFJ-5R page on a simulated instrument and adds lookups for the page's own widgets.
    struct Bench : testsupport::page::PageBench {
        // The hook handed to PageBench sets the device's variant, which decides which relay blocks
        // are connected. An empty variant connects none of them.
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp,
                       const QString &variant = QString())
            : PageBench(kTemplate, transport,
                        [variant](PageFixture &, Device *device) { device->setVariant(variant); })
        {
            // Bench(false) leaves the device unchecked. Those tests see the page before any check:
            // disabled channel boxes, blank displays, and a first Refresh that does the check
            // itself.
            if (checked)
                check();
        }
        BFJ5RWidget *page() const { return editor->findChild<BFJ5RWidget *>(); }
        // Assumes the page has a child page named "Measure". Callers such as factoryOpensThePage
        // verify it with QVERIFY before relying on it.
        MeasureWidget *measure() const { return qobject_cast<MeasureWidget *>(page()->childPage("Measure")); }
        // One tick box per channel, 1 to 8. Ticking or unticking it writes the show mask at once,
        // with no "Write changes" step.
        QCheckBox *indicate(int channel) const { return find<QCheckBox>(qPrintable(numbered("chkIndicate_%1", channel))); }
        // Returns the ticked channels in ascending order, so the tests can compare it with a list
        // literal such as {1, 3}.
        QList<int> indicated() const
        {
            QList<int> channels;
            for (int channel = 1; channel <= 8; ++channel) {
                if (indicate(channel)->isChecked())
                    channels << channel;
            }
            return channels;
        }
        // A channel counts as measured when its value tag is among the editor's channel names,
        // which is the set the measurement page polls.
        bool measured(const char *tag) const { return editor->channelNames().contains(QLatin1String(tag)); }
    };

    // Installed for the whole run, so every expected text is Russian. Tests that switch to English
    // reinstall it before they end, keeping later tests in Russian.
    QTranslator m_russian;

private slots:
    // Fails the whole run when the Russian catalogue cannot be loaded, because most expected texts
    // depend on it.
    void initTestCase()
    {
        QVERIFY(installRussian(m_russian));
    }

    // Covers an exact name, a name with a suffix, a lower-case name that falls back to
    // DefaultEditor, and a name where BFJ-3333 comes first and wins.
    void factoryPicksThePageByName()
    {
        // wrongEditorClasses is expected to report nothing, so each listed name must map to its
        // paired editor class.
        QCOMPARE(wrongEditorClasses({{kTemplate, "BFJ5REditor"},
                                        {"BFJ-5R line 2", "BFJ5REditor"},
                                        {"bfj-5r", "DefaultEditor"},
                                        {"BFJ-3333 BFJ-5R", "BFJ3333Editor"}}),
                 QStringList());
    }

    // Uses an unchecked bench because only the construction of the page and its children is
    // examined here.
    void factoryOpensThePage()
    {
        Bench b(false);
        QVERIFY(qobject_cast<BFJ5REditor *>(b.editor));
        QVERIFY(b.page());
        QVERIFY(b.measure());
        auto *channels = b.find<QTabWidget>("tabWidget_2");
        // The last tab of the channel tabs is the combined one; its Russian caption proves the
        // translator is active.
        QCOMPARE(channels->tabText(channels->count() - 1), QStringLiteral("Все"));
    }

    // The order the instrument takes the settings in: the eight inputs, then
    // the sixteen relays.
    void settingsList()
    {
        // The list covers 8 inputs × 10 settings plus 16 relays × 6 settings, which is 80 + 96 =
        // 176 names.
        Bench b(false);
        QStringList expected;
        for (int channel = 1; channel <= 8; ++channel) {
            for (const char *pattern : {"diap_input%1", "decimal_point%1", "filtr_accel%1", "filtr_setpoint%1",
                                        "average_count%1", "input%1_min_for_indication", "input%1_max_for_indication",
                                        "indication%1_min", "indication%1_max", "convert_input%1"})
                expected << numbered(pattern, channel);
        }
        for (int relay = 1; relay <= 16; ++relay) {
            for (const char *pattern : {"relay%1_function", "relay%1_function_if_error", "relay%1_setpoint",
                                        "relay%1_hysteresis", "relay%1_delay", "relay%1_channel_number_for_compare"})
                expected << numbered(pattern, relay);
        }
        // Guards the expected list itself, so a slip in the patterns above fails here rather than
        // in the comparison with the editor.
        QCOMPARE(expected.size(), 176);
        QCOMPARE(b.editor->settingsTagList(), expected);
    }

    void indicationIsWrittenAtOnce()
    {
        Bench b;
        // Mask 5 is binary 101, so after the read boxes 1 and 3 are ticked and only ch1 and ch3
        // are polled.
        b.fixture.setRegisters(ShowMaskReg, {5});
        // The fill logs the mask it shows, bit by bit.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("channels_showmask --> 00000101")));
        // The fill logs the mask as eight binary digits. Registering the message first keeps the
        // test from failing on unexpected debug output.
        readAll(b.editor);
        QCOMPARE(b.indicated(), (QList<int>{1, 3}));
        QVERIFY(b.measured("ch1_value"));
        QVERIFY(!b.measured("ch2_value"));
        QVERIFY(b.measured("ch3_value"));

        b.fixture.clearRequests();
        // Ticking channel 2 adds bit 1: 5 | 2 = 7. That value is written with function 16 to
        // register 0x000e in one request.
        b.indicate(2)->setChecked(true);
        QCOMPARE(testsupport::requestLines(b.fixture.writes()), QStringList{"16 000e 7"});
        QVERIFY(b.measured("ch2_value"));

        // Puts ch1 on the plot first, so unticking channel 1 can be shown to drop it from the plot
        // tags while the plot keeps the others.
        QVERIFY(b.measure()->addPlotTag(QStringLiteral("ch1_value")));
        b.fixture.clearRequests();
        // Clearing bit 0 of 7 gives 6, and the tag is left holding 6 as well.
        b.indicate(1)->setChecked(false);
        QCOMPARE(testsupport::requestLines(b.fixture.writes()), QStringList{"16 000e 6"});
        QVERIFY(!b.measured("ch1_value"));
        QVERIFY(!b.editor->plotTagsList().isEmpty());
        QVERIFY(!b.editor->plotTagsList().contains("ch1_value"));
        QCOMPARE(b.tag("channels_showmask")->value().toInt(), 6);
    }

    // Fault: unticking the last box wrote 0, outside the register's limits.
    void lastIndicatedChannelStays()
    {
        Bench b;
        // Mask 4 shows only channel 3, so unticking it would leave no channel shown.
        b.fixture.setRegisters(ShowMaskReg, {4});
        readAll(b.editor);
        b.fixture.clearRequests();
        // The page reads the instrument's current mask (function 3 at 0x000e) before deciding
        // anything. Since clearing the last bit would give 0, it writes nothing and ticks the box
        // again.
        b.indicate(3)->setChecked(false);
        QVERIFY(b.indicate(3)->isChecked());
        // The instrument's word is read first; nothing is written.
        QCOMPARE(testsupport::requestLines(b.fixture.requests()), QStringList{"3 000e 1"});
        QCOMPARE(b.tag("channels_showmask")->value().toInt(), 4);
        QVERIFY(b.measured("ch3_value"));
        // The status tells the user that at least one channel must stay shown.
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("хотя бы один канал")), qPrintable(b.editor->statusText()));
    }

    // Fault: a refused write left the box and the measured channels changed.
    void refusedIndicationIsUndone()
    {
        Bench b;
        b.fixture.setRegisters(ShowMaskReg, {5});
        readAll(b.editor);
        // Every write to the mask register is refused, so the tick on channel 2 has to be rolled
        // back.
        b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(ShowMaskReg, true));
        b.indicate(2)->setChecked(true);
        // After the refusal the box, the tag (still 5) and the polled channels all return to their
        // state before the click, and the status turns red.
        QVERIFY(!b.indicate(2)->isChecked());
        QCOMPARE(b.tag("channels_showmask")->value().toInt(), 5);
        QVERIFY(!b.measured("ch2_value"));
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("red")), qPrintable(b.editor->statusText()));
    }

    // Fault: filling the form ran the boxes' slot, which wrote the mask.
    void fillingTheBoxesWritesNothing()
    {
        Bench b;
        // Stores mask 3 (channels 1 and 2) as the file's data while the instrument holds 5
        // (channels 1 and 3). The two fills below then tick different boxes.
        b.tag("channels_showmask")->setValue(3);
        b.fixture.device()->storeFileData();
        b.fixture.setRegisters(ShowMaskReg, {5});
        b.fixture.clearRequests();
        readAll(b.editor);
        QCOMPARE(b.indicated(), (QList<int>{1, 3}));
        // Rolling back to the file's data fills the boxes from mask 3, moving the polled channels
        // from {1, 3} to {1, 2}. Filling must not fire the write slot, so the write count stays 0.
        QVERIFY(QMetaObject::invokeMethod(b.editor, "onRollbackToFileData"));
        QCOMPARE(b.indicated(), (QList<int>{1, 2}));
        QVERIFY(b.measured("ch2_value"));
        QVERIFY(!b.measured("ch3_value"));
        QCOMPARE(b.fixture.writes().size(), 0);
    }

    // Fault: the fill took each channel the instrument does not show off
    // polling and wrote 0 into its value, which the displays (after a
    // language switch), the register map and a saved file then carried.
    void channelsTakenOffPollingKeepTheirValues()
    {
        Bench b;
        // Distinct values per channel make it detectable if any channel's value is zeroed or
        // shuffled.
        const QList<float> values{3, 5, 7, 2, 4, 6, 1, 3};
        // Channel n's float occupies the two words starting at 0x171 + 3·(n−1), which is 0x171,
        // 0x174, … up to 0x186 for channel 8.
        for (int channel = 1; channel <= 8; ++channel)
            b.fixture.setRegisters(0x171 + 3 * (channel - 1), testsupport::floatWords(values.at(channel - 1)));
        // Mask 2 shows only channel 2, so channels 1 and 3 to 8 are off polling but must keep the
        // values just read.
        b.fixture.setRegisters(ShowMaskReg, {2});
        readAll(b.editor);
        QCOMPARE(b.indicated(), QList<int>{2});
        QVERIFY(!b.measured("ch1_value"));
        QVERIFY(b.measured("ch2_value"));

        // Checks four places for every channel: the tag, its main display, the register map row,
        // and the tag's entry in the saved device data. Each failure message is prefixed with the
        // phase given in when.
        const auto expectValues = [&](const char *when) {
            const QVariantList saved = b.fixture.device()->save().value(QStringLiteral("tags")).toList();
            const TagTableModel *map = b.editor->tagTableModel();
            for (int channel = 1; channel <= 8; ++channel) {
                const QString name = numbered("ch%1_value", channel);
                const double expected = values.at(channel - 1);
                const QString where = QStringLiteral("%1 %2").arg(QLatin1String(when), name);
                QVERIFY2(qFuzzyCompare(b.tag(name)->value().toDouble(), expected), qPrintable(where));
                QCOMPARE(b.find<QLCDNumber>(numbered("lcdCh%1Value", channel))->value(), expected);
                // The register map must contain the channel's row; inMap catches a missing row,
                // which the inner check alone would skip silently.
                bool inMap = false;
                for (int row = 0; row < map->rowCount(); ++row) {
                    if (map->tagAt(row)->name() != name)
                        continue;
                    inMap = true;
                    const QVariant shown = map->data(map->index(row, TagTableModel::ValueColumn));
                    QVERIFY2(qFuzzyCompare(shown.toDouble(), expected), qPrintable(where + " in the register map"));
                }
                QVERIFY2(inMap, qPrintable(where));
                bool inFile = false;
                for (const QVariant &entry : saved) {
                    const QVariantMap tag = entry.toMap();
                    if (tag.value(QStringLiteral("name")).toString() != name)
                        continue;
                    inFile = true;
                    QVERIFY2(qFuzzyCompare(tag.value(QStringLiteral("value")).toDouble(), expected),
                             qPrintable(where + " in the saved file"));
                }
                QVERIFY2(inFile, qPrintable(where));
            }
        };
        // Checked three times: after the read, after switching to English, and after switching
        // back. Each language change redraws the page from its tags, so a zero written by a fill
        // would show up there.
        expectValues("after the read:");
        // A switch of language shows the page again from its tags.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        expectValues("in English:");
        QCoreApplication::installTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        expectValues("back in Russian:");
    }

    void uncheckedDeviceShowsZeros()
    {
        // Without a check every channel box is disabled; checkDevice below enables them.
        Bench b(false);
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(!b.indicate(channel)->isEnabled());
        auto *table = b.measure()->findChild<QTableWidget *>();
        QVERIFY(table);
        // The row count before showDeviceState; it must not grow, because nothing is polled yet.
        const int rows = table->rowCount();
        for (int channel = 1; channel <= 8; ++channel)
            b.tag(numbered("ch%1_value", channel))->setValue(2.5);
        b.tag("error3")->setValue(3);
        // Tag values and error 3 are set, but the unchecked page still shows zero values, blank
        // error codes and an empty error text.
        b.editor->showDeviceState();
        // Nothing measured: the measurement page records no row.
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(b.find<QLCDNumber>("lcdCh3Value")->value(), 0.0);
        QCOMPARE(b.find<QLCDNumber>("lcdCh3Value_2")->value(), 0.0);
        QCOMPARE(b.text("lbErrorCode3"), QStringLiteral(" "));
        QCOMPARE(b.text("lbErrorCode3_2"), QStringLiteral(" "));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText3")->toPlainText(), QString());
        // Once checked, the boxes can be used.
        QVERIFY(b.editor->checkDevice(-1, -1));
        QVERIFY(b.indicate(1)->isEnabled());
    }

    void channelValueAndError()
    {
        Bench b;
        // Mask 4 makes channel 3 the only shown channel, so the refresh below reads its value and
        // error.
        b.fixture.setRegisters(ShowMaskReg, {4});
        readAll(b.editor);
        b.fixture.setRegisters(Ch3ValueReg, {0x4000, 0x09D5}); // 2.0006
        b.fixture.setRegisters(Error3Reg, {3});
        refresh(b.editor);
        // 2.0006 is shown as 2.001: the displays round to three decimals, and the main and _2
        // displays agree.
        QCOMPARE(b.find<QLCDNumber>("lcdCh3Value")->value(), 2.001);
        QCOMPARE(b.find<QLCDNumber>("lcdCh3Value_2")->value(), 2.001);
        QCOMPARE(b.text("lbErrorCode3"), QStringLiteral("3"));
        QCOMPARE(b.text("lbErrorCode3_2"), QStringLiteral("3"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText3")->toPlainText(),
                 QStringLiteral("перегрузка источника питания группы входов 1... 4"));
    }

    // Fault: a channel's refresh read the relay states the template lacks
    // and so always ended with errors.
    void oneChannelRefreshReadsItsChannel()
    {
        // Shows only channel 3 so that its own Refresh button has a single channel to read.
        Bench b;
        b.fixture.setRegisters(ShowMaskReg, {4});
        readAll(b.editor);
        b.fixture.clearRequests();
        b.find<QPushButton>("btnRefresh3")->click();
        QStringList reads;
        for (const ModbusRequest &r : b.fixture.requests())
            reads << QString::number(r.address, 16);
        // The exact read sequence is channel 3's value (0x177), its error (0x176), the access word
        // (0xd) and the mask (0xe). Addresses print in hex without leading zeros.
        QCOMPARE(reads, (QStringList{"177", "176", "d", "e"}));
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("успешно")), qPrintable(b.editor->statusText()));
    }

    // Fault: the first Refresh of a new device read no channel (the page
    // held the template's mask, 0) and still said it succeeded. It reads the
    // instrument's mask first and measures the channels it shows. It
    // succeeds when its reads do, also where the instrument shows no
    // channel; a refused mask ends it red.
    void firstRefreshMeasuresTheChannelsTheInstrumentShows_data()
    {
        QTest::addColumn<int>("mask");     // the instrument's; -1: it refuses the mask
        QTest::addColumn<QList<int>>("measured");
        QTest::addColumn<bool>("success");
        // Mask 5 measures channels 1 and 3. The read list is built in request order, so the
        // expected channels are ascending.
        QTest::newRow("channels 1 and 3") << 0x05 << QList<int>{1, 3} << true;
        QTest::newRow("channel 8") << 0x80 << QList<int>{8} << true;
        // Mask 0 reads no channel yet still counts as success, because every read made succeeded.
        QTest::newRow("no channel shown") << 0 << QList<int>{} << true;
        // The register holds 0 (qMax clamps −1), but reads of it are refused, so no channel is
        // read and the status is red.
        QTest::newRow("mask refused") << -1 << QList<int>{} << false;
    }

    void firstRefreshMeasuresTheChannelsTheInstrumentShows()
    {
        QFETCH(int, mask);
        QFETCH(QList<int>, measured);
        QFETCH(bool, success);
        Bench b(false);
        const QList<float> values{3.25f, 5.5f, 7.75f, 2.5f, 4.25f, 6.5f, 1.75f, 8.5f};
        for (int channel = 1; channel <= 8; ++channel)
            b.fixture.setRegisters(0x171 + 3 * (channel - 1), testsupport::floatWords(values.at(channel - 1)));
        // The mask register is seeded for every row; for the refused row the reply filter below
        // stops its value from being read.
        b.fixture.setRegisters(ShowMaskReg, {quint16(qMax(mask, 0))});
        if (mask < 0)
            b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(ShowMaskReg, true, testsupport::Refused::Reads));
        b.fixture.clearRequests();
        b.find<QPushButton>("btnRefresh")->click();
        QVERIFY(b.editor->isDeviceChecked());

        // Collects the channels whose value address was read, matching each read's address against
        // 0x171 + 3·(n−1).
        QList<int> read;
        for (const ModbusRequest &r : b.fixture.requests()) {
            for (int channel = 1; channel <= 8; ++channel) {
                if (r.isRead() && r.address == 0x171 + 3 * (channel - 1))
                    read << channel;
            }
        }
        QCOMPARE(read, measured);
        for (int channel = 1; channel <= 8; ++channel) {
            const QString where = numbered("channel %1", channel);
            auto *lcd = b.find<QLCDNumber>(numbered("lcdCh%1Value", channel));
            if (measured.contains(channel)) {
                QCOMPARE(lcd->value(), double(values.at(channel - 1)));
                QVERIFY2(b.indicate(channel)->isChecked(), qPrintable(where));
            } else {
                // Unmeasured channels must stay blank instead of showing the value held in their
                // registers.
                testsupport::bringIntoView(lcd);
                QVERIFY2(lcdIsBlank(lcd), qPrintable(where));
            }
        }
        const QString status = b.editor->statusText();
        if (!success) {
            QVERIFY2(status.contains(QStringLiteral("red")) && status.contains(QStringLiteral("с ошибками")),
                     qPrintable(status));
        } else {
            QVERIFY2(status.contains(QStringLiteral("green")) && status.contains(QStringLiteral("успешно")),
                     qPrintable(status));
        }
        // A first Refresh only reads; it must not write the mask it learnt back to the instrument.
        QCOMPARE(b.fixture.writes().size(), 0);
    }

    void refreshOverRtu()
    {
        // The same channel read over RTU, checking that the transport does not change the shown
        // value.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch3ValueReg, {0x4000, 0x09D5});
        b.fixture.setRegisters(ShowMaskReg, {4});
        readAll(b.editor);
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.find<QLCDNumber>("lcdCh3Value")->value(), 2.001);
    }

    void accessMarksFollowTheWriteCheck_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("written");
        // Access 4 gives analogue-input rights only, so average_count1 is written.
        QTest::newRow("analogue input") << 4 << "lbAnalogInput" << true;
        // Access 8 gives interface rights only. The write of average_count1 is withheld and a
        // message names the tag.
        QTest::newRow("interface") << 8 << "lbInterface" << false;
    }

    void accessMarksFollowTheWriteCheck()
    {
        QFETCH(int, access);
        QFETCH(QString, mark);
        QFETCH(bool, written);
        Bench b;
        // The access word is seeded before readAll so the following refresh shows its marks.
        b.fixture.setRegisters(AccessReg, {quint16(access)});
        readAll(b.editor);
        refresh(b.editor);
        // Exactly one of the four marks shows "+" and the other three show "-".
        for (const char *label : {"lbMetrologic", "lbDigitOut", "lbAnalogInput", "lbInterface"})
            QCOMPARE(b.text(label), mark == QLatin1String(label) ? QStringLiteral("+") : QStringLiteral("-"));
        auto *average = b.find<QSpinBox>("spnAverageCount_1");
        // Switching between 5 and 6 guarantees a change whatever value was read, so writeChanges
        // has something to send.
        average->setValue(average->value() == 5 ? 6 : 5);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // Whether AverageCount1Reg appears among the written addresses must match the row's
        // written flag.
        QCOMPARE(writtenAddresses(b.fixture).contains(AverageCount1Reg), written);
        if (!written)
            QVERIFY(b.editor->deviceMessages().contains(
                QStringLiteral("Нет доступа на запись тега 'average_count1' через интерфейс")));
    }

    void relayBlocksFollowTheVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("secondChoice");
        // An empty variant connects no block, so all relay tags are disabled and the second
        // block's choice is off.
        QTest::newRow("none") << QString() << false << false << false;
        QTest::newRow("first") << "1" << true << false << true;
        QTest::newRow("both") << "11" << true << true << true;
        // "01" asks for the second block without the first. The second block's relays come up, but
        // its choice stays disabled because the first block is not connected.
        QTest::newRow("second alone") << "01" << false << true << false;
    }

    void relayBlocksFollowTheVariant()
    {
        QFETCH(QString, variant);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, secondChoice);
        Bench b(true, PageFixture::Tcp, variant);
        auto *tabs = b.find<QTabWidget>("tabWidgetRele");
        for (int relay = 1; relay <= 16; ++relay) {
            // Relays 1 to 8 belong to the first block and 9 to 16 to the second. Each relay's
            // tags, state label and delay box follow its block.
            const bool on = relay <= 8 ? first : second;
            for (const char *pattern : {"relay%1_function", "relay%1_delay", "relay%1_channel_number_for_compare"})
                QVERIFY2(b.tag(numbered(pattern, relay))->isEnabled() == on, qPrintable(numbered(pattern, relay)));
            QVERIFY(b.widget(numbered("lbRele%1State", relay))->isHidden() == !on);
            QVERIFY(b.widget(numbered("spnRelay%1_Delay", relay))->isHidden() == !on);
        }
        // Of the eight relay tabs, tabs 0 to 3 follow the first block and tabs 4 to 7 the second.
        for (int tab = 0; tab < 8; ++tab)
            QCOMPARE(tabs->isTabEnabled(tab), tab < 4 ? first : second);
        QCOMPARE(b.find<QComboBox>("cmbHXN6_2")->isEnabled(), secondChoice);
        QCOMPARE(b.fixture.device()->variant(), variant);
    }

    // The relays of a block connected after "From device" are read as they
    // come into use: marked as the choice marks them, they show and write
    // what the instrument holds, never the template's zeros.
    void connectingTheFirstBlockMarksItsRelays()
    {
        // A checked bench with no variant, so both relay blocks start unconnected.
        Bench b;
        // Access 15 is set so that the later "Write changes" is allowed to write the relay
        // registers.
        b.fixture.setRegisters(AccessReg, {15});
        // Relay 1: function 2, function on error 1, delay 30, channel 4, setpoint 12.5, hysteresis 1.5.
        b.fixture.setRegisters(Relay1FunctionReg, {2, 1, 30, 3});
        b.fixture.setRegisters(Relay1FunctionReg + 4, testsupport::floatWords(12.5f));
        b.fixture.setRegisters(Relay1FunctionReg + 6, testsupport::floatWords(1.5f));
        readAll(b.editor);
        QVERIFY(!b.tag("relay1_delay")->isEnabled());
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // Connecting the first block sets the variant to "1", marks relay 1's tags modified, and
        // fills its widgets from the values already read rather than from template zeros.
        b.find<QComboBox>("cmbHXN6_1")->setCurrentIndex(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QVERIFY(modified.count() >= 1);
        QVERIFY(b.isModified("relay1_delay"));
        QCOMPARE(b.find<QComboBox>("cmbRelay1_Function")->currentData().toInt(), 2);
        QCOMPARE(b.find<QComboBox>("cmbRelay1_FunIfError")->currentData().toInt(), 1);
        QCOMPARE(b.find<QSpinBox>("spnRelay1_Delay")->value(), 30);
        // The register holds 3 and the combo shows "4", so the comparison channel's text is one
        // above the stored word.
        QCOMPARE(b.find<QComboBox>("cmbCompChannel1")->currentText(), QStringLiteral("4"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnRelay1_Setpoint")->value(), 12.5);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnRelay1_Hysteresis")->value(), 1.5);
        QVERIFY(b.find<QComboBox>("cmbHXN6_2")->isEnabled());
        b.find<QComboBox>("cmbHXN6_2")->setCurrentIndex(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("11"));
        // The first block off takes the second with it.
        b.find<QComboBox>("cmbHXN6_1")->setCurrentIndex(0);
        // Disconnecting the first block also turns off the second, giving variant "00". The relay
        // tags are disabled and lose their modified marks.
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("00"));
        QVERIFY(!b.tag("relay16_delay")->isEnabled());
        QVERIFY(!b.isModified("relay1_delay"));
        for (int tab = 0; tab < 8; ++tab)
            QVERIFY(!b.find<QTabWidget>("tabWidgetRele")->isTabEnabled(tab));

        // Connected again: "Write changes" sends the relays as the
        // instrument holds them.
        b.find<QComboBox>("cmbHXN6_1")->setCurrentIndex(1);
        QVERIFY(b.isModified("relay1_delay"));
        // Snapshot of registers 0 to 0xFF before the write, so the words sent can be compared with
        // what the instrument held.
        const testsupport::RegisterImage held(b.fixture, 0, 0x100);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1FunctionReg), QVector<quint16>{2});
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1FunctionReg + 2), QVector<quint16>{30});
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1FunctionReg + 4), testsupport::floatWords(12.5f));
        // No written word may differ from the snapshot: reconnecting must send the relays exactly
        // as the instrument holds them.
        QCOMPARE(held.foreignWords(b.fixture.writes()), QStringList());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("green")), qPrintable(b.editor->statusText()));
    }

    // A relay combo filled while its block was off keeps the tag's value.
    void reconnectedBlockWritesTheInstrumentsValues()
    {
        // Starts with the first block connected, disconnects it, and reads again. That fill runs
        // while the relay combos belong to an unconnected block.
        Bench b(true, PageFixture::Tcp, QStringLiteral("1"));
        b.fixture.setRegisters(AccessReg, {15});
        b.fixture.setRegisters(Relay1FunctionReg, {2});
        readAll(b.editor);
        b.find<QComboBox>("cmbHXN6_1")->setCurrentIndex(0);
        readAll(b.editor);
        b.find<QComboBox>("cmbHXN6_1")->setCurrentIndex(1);
        // After reconnecting, the function combo still shows the read value 2, not an index reset
        // while the block was off. The write sends that 2.
        QCOMPARE(b.find<QComboBox>("cmbRelay1_Function")->currentIndex(), 2);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1FunctionReg), QVector<quint16>{2});
    }

    void rangeDecidesTheLimits()
    {
        Bench b;
        readAll(b.editor);
        auto *range = b.find<QComboBox>("cmbDiapInput_1");
        const QStringList conversion = {"dspnInputMinForIndication_1", "dspnInputMaxForIndication_1",
                                        "cmbConvertFunction_1"};
        const QStringList indication = {"dspnIndicationMin_1", "dspnIndicationMax_1"};
        // Range index 1 shows all five conversion and indication fields and their labels, and
        // marks their tags modified.
        range->setCurrentIndex(1);
        for (const QString &name : conversion + indication)
            QVERIFY2(!b.widget(name)->isHidden(), qPrintable(name));
        for (const char *label : {"lbMinForIndication_1", "lbMaxForIndication_1", "lbConvertFunction_1"})
            QVERIFY2(!b.widget(QLatin1String(label))->isHidden(), label);
        for (const char *tag : {"input1_min_for_indication", "input1_max_for_indication", "indication1_min",
                                "indication1_max", "convert_input1"})
            QVERIFY2(b.isModified(tag), tag);

        // Range index 3 hides the three conversion fields and clears their marks. The indication
        // limits stay visible, and indication1_min keeps its mark.
        range->setCurrentIndex(3);
        for (const QString &name : conversion)
            QVERIFY2(b.widget(name)->isHidden(), qPrintable(name));
        for (const QString &name : indication)
            QVERIFY2(!b.widget(name)->isHidden(), qPrintable(name));
        for (const char *tag : {"input1_min_for_indication", "input1_max_for_indication", "convert_input1"})
            QVERIFY2(!b.isModified(tag), tag);
        QVERIFY(b.isModified("indication1_min"));
    }

    // The accelerator off greys its threshold out without hiding it; the
    // threshold keeps its value and its mark.
    void filterAcceleratorGreysTheThreshold_data()
    {
        QTest::addColumn<int>("channel");
        for (int channel = 1; channel <= 8; ++channel)
            QTest::addRow("channel %d", channel) << channel;
    }

    void filterAcceleratorGreysTheThreshold()
    {
        QFETCH(int, channel);
        Bench b;
        // Each channel's accelerator word sits at offset 1 of its 0x10-wide input block: 0x0B1 for
        // channel 1 and 0x121 for channel 8. Its threshold follows one word later.
        const int accelReg = 0x0B1 + 0x10 * (channel - 1);
        b.fixture.setRegisters(accelReg, {1});
        b.fixture.setRegisters(accelReg + 1, {40});
        readAll(b.editor);
        auto *accelerator = b.find<QComboBox>(numbered("cmbFiltrAccel_%1", channel));
        auto *threshold = b.find<QSpinBox>(numbered("spnFiltrSetpoint_%1", channel));
        const QString tag = numbered("filtr_setpoint%1", channel);
        QCOMPARE(accelerator->currentIndex(), 1);
        QVERIFY(threshold->isEnabled());
        QCOMPARE(threshold->value(), 40);
        // The threshold is changed while the accelerator is on, so the test can show that turning
        // it off keeps both the value (55) and the modified mark.
        threshold->setValue(55);
        QVERIFY(b.isModified(tag));

        // Index 0 (accelerator off) only disables the threshold box. It stays visible and its tag
        // keeps 55.
        accelerator->setCurrentIndex(0);
        QVERIFY(!threshold->isEnabled());
        QVERIFY(!threshold->isHidden());
        QVERIFY(b.isModified(tag));
        QCOMPARE(b.tag(tag)->value().toInt(), 55);
        accelerator->setCurrentIndex(1);
        QVERIFY(threshold->isEnabled());

        // The fill greys it out as well.
        b.fixture.setRegisters(accelReg, {0});
        readAll(b.editor);
        QVERIFY(!threshold->isEnabled());
        QVERIFY(!threshold->isHidden());
    }

    // An input limit with more decimals than its field shows is not written back.
    void roundedInputLimitIsNotWritten()
    {
        // Access 15 and free conversion keep channel 1's input limits visible and writable.
        Bench b;
        b.fixture.setRegisters(AccessReg, {15});
        b.fixture.setRegisters(0x0B4, {1});                // free conversion
        b.fixture.setRegisters(0x0B8, {0x4084, 0x0000});   // 4.125
        b.fixture.setRegisters(0x0BA, {0x41A0, 0x0000});   // 20
        b.fixture.setRegisters(0x0BE, {0x42C8, 0x0000});   // indication up to 100
        readAll(b.editor);
        // 4.125 appears as 4.13 because the field shows two decimals.
        QCOMPARE(b.find<QDoubleSpinBox>("dspnInputMinForIndication_1")->value(), 4.13);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        // The 20 at 0x0BA fits the field and is written. The rounded 4.13 would change the
        // instrument's 4.125, so 0x0B8 is left out.
        QVERIFY(writtenAddresses(b.fixture).contains(0x0BA));
        QVERIFY(!writtenAddresses(b.fixture).contains(0x0B8));
    }

    void equalLimitsAreQuestioned()
    {
        Bench b;
        b.fixture.setRegisters(AccessReg, {15});
        readAll(b.editor);
        // Channel 3 gets equal input limits (4 and 4) and channel 5 equal indication limits (0 and
        // 0). Both cases are reported in one question.
        b.find<QComboBox>("cmbDiapInput_3")->setCurrentIndex(1);
        b.find<QDoubleSpinBox>("dspnInputMinForIndication_3")->setValue(4);
        b.find<QDoubleSpinBox>("dspnInputMaxForIndication_3")->setValue(4);
        b.find<QDoubleSpinBox>("dspnIndicationMin_3")->setValue(0);
        b.find<QDoubleSpinBox>("dspnIndicationMax_3")->setValue(100);
        b.find<QComboBox>("cmbDiapInput_5")->setCurrentIndex(2);
        b.find<QDoubleSpinBox>("dspnIndicationMin_5")->setValue(0);
        b.find<QDoubleSpinBox>("dspnIndicationMax_5")->setValue(0);
        auto *writeAllAction = b.editor->findChild<QAction *>(QStringLiteral("actionWriteAll"));
        QVERIFY(writeAllAction);

        // Clears the queued answers and the recorded boxes, so the count and text below describe
        // only this trigger.
        b.fixture.boxes().clear();
        b.fixture.clearRequests();
        // The queued Cancel answers the question, so nothing is written.
        b.fixture.boxes().queue(QMessageBox::Cancel);
        writeAllAction->trigger();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QCOMPARE(b.fixture.boxes().boxes.first().text,
                 QStringLiteral("МИН и МАКС значения диапазона входного сигнала\nдля канала 3 не должны быть равны "
                                "МИН и МАКС значения диапазона индикации\nдля канала 5 не должны быть равны"
                                "Вы хотите продолжить?"));
        QCOMPARE(b.fixture.boxes().boxes.first().title, QStringLiteral("fieldtune"));
        // Cancel is also the default button, so pressing Enter does not write equal limits.
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.fixture.writes().size(), 0);

        b.fixture.boxes().clear();
        // Two Yes answers are queued before the second trigger.
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.fixture.boxes().queue(QMessageBox::Yes);
        writeAllAction->trigger();
        // Channel 3's input minimum lies 0x20 above channel 1's 0x0B8, at 0x0D8. The words written
        // there are those of the 4 set above.
        QCOMPARE(wordsWrittenAt(b.fixture, 0x0D8), (QVector<quint16>{0x4080, 0x0000}));
    }

    // Both blocks connected: the form follows the language, keeps both
    // choices and runs neither block's slot.
    void languageChangeKeepsTheRelayBlocks()
    {
        // Starts with both blocks connected ("11"), so the second block's choice is enabled and
        // shows index 1.
        Bench b(true, PageFixture::Tcp, QStringLiteral("11"));
        auto *tabs = b.find<QTabWidget>("tabMainWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Главная"));
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        // Removing the translator and delivering the posted LanguageChange events switches the
        // form to English immediately.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Main"));
        QCOMPARE(b.find<QComboBox>("cmbHXN6_2")->currentIndex(), 1);
        QCoreApplication::installTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Главная"));
        QCOMPARE(b.find<QComboBox>("cmbHXN6_1")->currentIndex(), 1);
        QCOMPARE(b.find<QComboBox>("cmbHXN6_2")->currentIndex(), 1);
        QVERIFY(b.find<QComboBox>("cmbHXN6_2")->isEnabled());
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("11"));
        QVERIFY(b.tag("relay16_delay")->isEnabled());
        // Neither language switch may emit changed or modified or send any request; retranslating
        // must not run the block slots.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(b.fixture.requestCount(), 0);
    }

    // Refilling the form from its tags must leave everything untouched.
    void fillMarksNothing()
    {
        Bench b(true, PageFixture::Tcp, QStringLiteral("1"));
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        // A fill with the first block connected emits no signal, marks no tag, sends nothing, and
        // keeps variant "1".
        b.editor->showTagsInFields();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
    }
};

// Creates the application Qt Test needs for widgets and runs every private slot in declaration
// order. Tests that switch language rely on that order to restore Russian.
QTEST_MAIN(BFJ5RPageTest)
#include "tst_bfj5rpage.moc"
