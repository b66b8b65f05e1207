// The QL-7201 page against the simulated instrument: the factory's choice,
// the refresh road with live values, error text and access marks, the input
// mode rules on a fill and on the user's change, what "Write changes" and
// "Write All" send, and combo boxes that keep the instrument's value.

#include "support/answersaftergivingup.h"
#include "support/pagefixture.h"
#include "support/pagebench.h"
#include "support/stallprobe.h"
#include "support/watchdog.h"

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "models/ql7201/ql7201editor.h"
#include "polling/portthread.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
namespace page = testsupport::page;

namespace {

// Input mode, compensation and access as the instrument holds them; every
// other setting inside its field's range (S and R0 100, Ei 0).
void seed(PageFixture &f, int inputMode, int compensation, int access)
{
    f.setRegisters(0x0005, {0});                 // decimal_point
    f.setRegisters(0x0006, {quint16(access)});   // access
    f.setRegisters(0x0007, {0});                 // indication_mode
    f.setRegisters(0x007F, {0});                 // resistor_type
    f.setRegisters(0x0080, {0x42C8, 0x0000});    // resistance_ts_0celsius 100
    f.setRegisters(0x0082, {0x0000, 0x0000});    // t_for_correction 0
    f.setRegisters(0x0084, {0x40E0, 0x0000});    // phi_isopotential_point 7
    f.setRegisters(0x0086, {0x0000, 0x0000});    // ei_isopotential_point 0
    f.setRegisters(0x0088, {0x42C8, 0x0000});    // steepness 100
    f.setRegisters(0x008A, {0x41C8, 0x0000});    // t_value_hand_correction 25
    f.setRegisters(0x0091, {0});                 // very_clean_water
    f.setRegisters(0x0092, {quint16(compensation)});
    f.setRegisters(0x0094, {0xC4F9, 0xE000});    // min_indication -1999
    f.setRegisters(0x0096, {0x461C, 0x3C00});    // max_indication 9999
    f.setRegisters(0x00AB, {quint16(inputMode)});
    f.setRegisters(0x00AC, {5, 5, 0, 10, 0, 10}); // averages, accelerators off, thresholds 10
}

// The register addresses of the read requests (functions 1 to 4), in order.
QList<int> readAddresses(const PageFixture &f)
{
    QList<int> result;
    for (const ModbusRequest &r : f.requests()) {
        if (r.isRead())
            result.append(r.address);
    }
    return result;
}

struct Bench : page::PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("QL-7201"), transport)
    {
    }
};

} // namespace

class QL7201PageTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryChoosesThePage_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("editorClass");
        QTest::newRow("QL-7201") << "QL-7201" << "QL7201Editor";
        QTest::newRow("NVT-6310") << "NVT-6310" << "NVT6310Editor";
    }

    void factoryChoosesThePage()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, editorClass);
        PageFixture f;
        f.addDeviceFromTemplate(templateName);
        DeviceEditor *editor = f.openEditor();
        QVERIFY(editor);
        QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
        auto *tabs = f.find<QTabWidget>(QStringLiteral("tabMainWidget"));
        QVERIFY(tabs);
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles.mid(0, 2), (QStringList{"Main", "Input"}));
        QVERIFY(titles.contains(QStringLiteral("Net")));
        QVERIFY(titles.contains(QStringLiteral("Register Map")));
    }

    void refreshReadsChannelsThenAccess_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }

    void refreshReadsChannelsThenAccess()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(0x00C8, {0x40EB, 0x126F}); // ch1_value 7.346
        b.fixture.setRegisters(0x00C7, {3});              // error
        b.fixture.setRegisters(0x0006, {10});             // access: Metrologic and AnalogInput
        b.fixture.clearRequests();

        page::refresh(b.editor);

        QList<int> reads;
        for (const ModbusRequest &r : b.fixture.requests()) {
            if (r.function == 3)
                reads << r.address;
        }
        QCOMPARE(reads, (QList<int>{0x00C8, 0x00CE, 0x00CA, 0x00CC, 0x00C7, 0x0006}));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value")->value(), 7.35);
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("3"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(),
                 QStringLiteral("обрыв датчика температуры, или темпертура выше 150 °С"));
        QCOMPARE(b.text("lbMetrologic"), QStringLiteral("+"));
        QCOMPARE(b.text("lbAnalogInput"), QStringLiteral("+"));
        QCOMPARE(b.text("lbInterface"), QStringLiteral("-"));
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("pH-метр (pH)"));
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: green;")));
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
    }

    void refreshWithAFailedAccessReadReportsErrors()
    {
        Bench b;
        b.fixture.instrument().setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
            // The access register (6) gets no answer; everything else does.
            const QByteArray pdu = request.mid(7);
            const bool access = pdu.size() >= 3 && quint8(pdu.at(0)) == 3 && pdu.at(1) == 0 && pdu.at(2) == 6;
            return access ? QByteArray() : reply;
        });
        page::refresh(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed with errors")));
    }

    void refreshOfASilentInstrumentShowsTheCheckingError()
    {
        Bench b;
        b.fixture.instrument().setSilent(true);
        page::refresh(b.editor);
        QCOMPARE(b.editor->statusText(),
                 QStringLiteral("<p style=\"color: red;\">Device QL-7201 checking error.</p>"));
        for (const char *lcd : {"lcd_pH_Value", "lcd_T_Value", "lcd_U_Value", "lcd_R_Value"})
            QCOMPARE(b.find<QLCDNumber>(lcd)->value(), 0.0);
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
    }

    // The line lost while polled (the peer gone, the adapter pulled out):
    // Stop asks nothing of the instrument, so it stops at once and says so,
    // nothing is polled once the line is back, and the window has no
    // polling left that would refuse to close. A Start still checks the
    // device first.
    void stopWithTheLineGoneStops_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }
    void stopWithTheLineGoneStops()
    {
        QFETCH(int, transport);
        const testsupport::Watchdog watchdog(90);
        Bench b{PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        ModbusSimulator &instrument = b.fixture.instrument();
        const QString line = instrument.portPath();
        QAbstractButton *startStop = page::startPolling(b, 200);
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY(b.editor->isAttachedToPeriodRequest());
        QVERIFY(instrument.waitForReplies(instrument.replyCount() + 2, 10000));

        instrument.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!b.editor->isDeviceChecked(), 10000);
        QVERIFY(b.fixture.server()->isAnyThreadRunning());
        startStop->click();
        QCOMPARE(b.editor->statusText(),
                 QStringLiteral("<p style=\"color: green;\">Periodic update of measurement results stopped.</p>"));
        QVERIFY(!b.editor->isAttachedToPeriodRequest());
        QVERIFY(!b.fixture.port()->isThreadRunning());
        QVERIFY(!b.fixture.server()->isAnyThreadRunning());
        QVERIFY(!(b.fixture.device()->tagState() & Device::StatePolled));
        QVERIFY(!startStop->isChecked());
        QCOMPARE(startStop->text(), QStringLiteral("Start"));

        instrument.clearRecords();
        QVERIFY(b.fixture.isTcp() ? instrument.startTcp(instrument.tcpPort()) : instrument.startRtu(line));
        QVERIFY(instrument.waitUntilQuiet(1000, 10000));
        QCOMPARE(instrument.requestCount(), 0);

        // The check before a Start stays: the identification is asked first.
        startStop->click();
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY(b.editor->isAttachedToPeriodRequest());
        QVERIFY(instrument.waitForRequests(2, 10000));
        QCOMPARE(b.fixture.requests().constFirst().function, 17);
        startStop->click();
        QVERIFY(!b.fixture.server()->isAnyThreadRunning());
    }

    // Polled every 100 ms, four channels of 150 ms time-outs each: once the
    // instrument falls silent, the port cannot keep up. Refresh still ends,
    // each read after what was queued before it, and the window's events
    // run while the page waits for the polling thread. Should it hang, the
    // instrument answers again after 25 s and the bound of 20 s shows it.
    void refreshOfAPolledInstrumentThatFellSilentEnds()
    {
        Bench b;
        QVERIFY(b.fixture.isValid());
        QVERIFY(b.check());
        QVERIFY(!b.fixture.device()->queuedChannelTags().isEmpty());
        b.editor->StartReadChannels(100);
        QVERIFY(b.fixture.port()->isThreadRunning());
        QVERIFY(b.fixture.instrument().waitForReplies(8, 5000));
        b.fixture.instrument().setSilent(true);
        QTest::qWait(1000);

        QSemaphore answered;
        std::unique_ptr<QThread> rescue(QThread::create([&] {
            if (!answered.tryAcquire(1, 25000))
                b.fixture.instrument().setSilent(false);
        }));
        rescue->start();
        // Ticks of the window's timers that come while the click waits for
        // the silent instrument.
        int ticksWhileWaiting = 0;
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (b.editor->isBusy() && b.fixture.instrument().requestCount() > 0)
                ++ticksWhileWaiting;
        });
        probe.start();
        b.fixture.clearRequests();

        QElapsedTimer clock;
        clock.start();
        page::refresh(b.editor);
        const qint64 elapsed = clock.elapsed();
        probe.stop();
        answered.release();
        rescue->wait();

        QVERIFY2(elapsed < 20000, qPrintable(QStringLiteral("Refresh took %1 ms").arg(elapsed)));
        QVERIFY(ticksWhileWaiting > 0);
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed with errors")));
        // The refresh's last read (access, polled by nobody) never went out:
        // the second time-out in a row ended the click.
        int accessReads = 0;
        for (const ModbusRequest &r : b.fixture.requests())
            accessReads += r.function == 3 && r.address == 0x0006 ? 1 : 0;
        QCOMPARE(accessReads, 0);
        b.editor->StopReadChannels();
        QVERIFY(!b.fixture.port()->isThreadRunning());
    }

    // A click on a polled instrument that fell silent ends once two of its
    // requests in a row have timed out: the rest of the click is not sent,
    // and its requests leave before the polled reads queued meanwhile.
    void aClickOnASilentPolledInstrumentEndsAtItsSecondTimeOut_data()
    {
        QTest::addColumn<bool>("fromDevice");
        QTest::newRow("Refresh") << false;
        QTest::newRow("From device") << true;
    }
    void aClickOnASilentPolledInstrumentEndsAtItsSecondTimeOut()
    {
        QFETCH(bool, fromDevice);
        Bench b;
        QVERIFY(b.check());
        b.editor->StartReadChannels(100);
        QVERIFY(b.fixture.port()->isThreadRunning());
        QVERIFY(b.fixture.instrument().waitForReplies(8, 5000));
        b.fixture.instrument().setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(b.fixture.port()->portThread()->failedCount() >= 8, 10000);
        b.fixture.clearRequests();

        QElapsedTimer clock;
        clock.start();
        if (fromDevice)
            page::readAll(b.editor);
        else
            page::refresh(b.editor);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("the click took %1 ms").arg(elapsed)));
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
        // Of the registers nobody polls, two reads went out at most.
        const QList<Tag *> polled = b.fixture.device()->queuedChannelTags();
        int clickReads = 0;
        for (const ModbusRequest &r : b.fixture.requests()) {
            const bool ofAChannel = std::any_of(polled.cbegin(), polled.cend(), [&r](const Tag *tag) {
                return int(tag->registerAddress()) == r.address;
            });
            clickReads += ofAChannel ? 0 : 1;
        }
        QVERIFY2(clickReads <= 2, qPrintable(QString::number(clickReads)));
        b.editor->StopReadChannels();
        QVERIFY(!b.fixture.port()->isThreadRunning());
    }

    // "Write All" to an instrument that fell silent sends two writes: the
    // second time-out in a row ends the click.
    void writeAllToASilentInstrumentStopsAtTheSecondTimeOut()
    {
        Bench b;
        seed(b.fixture, 0, 0, 0xFFFF);
        QVERIFY(b.check());
        page::readAll(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("successfully")));
        b.fixture.instrument().setSilent(true);
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QCOMPARE(b.fixture.writes().size(), 2);
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
    }

    // One register that answers late (past the time-out) or refuses (an
    // exception), or an instrument that leaves every other request
    // unanswered, stops nothing: "From device" asks for every tag and
    // "Write All" sends every setting, as when all answer. Only two
    // exchanges in a row that received nothing end a click.
    void oneSlowOrRefusedRegisterStopsNothing_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("fault");
        for (bool write : {false, true}) {
            const char *click = write ? "Write All" : "From device";
            for (const char *fault : {"late", "refused", "every other silent"})
                QTest::addRow("%s, %s", click, fault) << write << QString::fromLatin1(fault);
        }
    }
    void oneSlowOrRefusedRegisterStopsNothing()
    {
        QFETCH(bool, write);
        QFETCH(QString, fault);
        Bench b;
        seed(b.fixture, 0, 0, 0xFFFF);
        QVERIFY(b.check());
        page::readAll(b.editor);
        QVERIFY(b.editor->statusText().contains(QLatin1String("successfully")));
        const auto click = [&] {
            b.fixture.clearRequests();
            if (write)
                page::writeAll(b.fixture);
            else
                page::readAll(b.editor);
            return write ? page::writtenAddresses(b.fixture) : readAddresses(b.fixture);
        };
        const QList<int> all = click();
        QVERIFY(all.size() >= 5);

        ModbusSimulator &sim = b.fixture.instrument();
        const int odd = all.at(1);
        std::optional<testsupport::AnswersAfterGivingUp> late;
        if (fault == QLatin1String("late")) {
            // Its answer comes once the click has given up on it.
            late.emplace(sim, b.fixture.device(), testsupport::AnswersAfterGivingUp::atAddress(odd, sim.isTcp()),
                         write ? QStringLiteral(" writing '") : QStringLiteral(" reading '"));
        } else if (fault == QLatin1String("refused")) {
            sim.setReplyFilter([odd](const QByteArray &request, const QByteArray &reply) {
                // TCP: the MBAP header, the unit id, the function, the address.
                if (((quint8(request.at(8)) << 8) | quint8(request.at(9))) != odd)
                    return reply;
                QByteArray refusal = reply.left(4) + QByteArray::fromHex("0003");
                refusal.append(reply.at(6)).append(char(quint8(reply.at(7)) | 0x80)).append('\x02');
                return refusal;
            });
        } else {
            auto count = std::make_shared<std::atomic<int>>(0);
            sim.setReplyFilter([count](const QByteArray &, const QByteArray &reply) {
                return (*count)++ % 2 == 0 ? QByteArray() : reply;
            });
        }
        QCOMPARE(click(), all);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->errorText().startsWith(QLatin1String("Not requested")), qPrintable(tag->name()));
        sim.setReplyFilter({});
    }

    // "Cancel" stays enabled while a click waits for a silent instrument
    // (3 s time-out) and ends the wait at once; the click fails.
    void cancelEndsTheWaitForASilentInstrument_data()
    {
        QTest::addColumn<bool>("polled");
        QTest::addColumn<bool>("singleRead");
        QTest::newRow("Refresh, polled") << true << false;
        QTest::newRow("Refresh, not polled") << false << false;
        QTest::newRow("a page's single read") << false << true;
    }
    void cancelEndsTheWaitForASilentInstrument()
    {
        QFETCH(bool, polled);
        QFETCH(bool, singleRead);
        Bench b;
        b.fixture.device()->setResponseTimeout(3000);
        QVERIFY(b.check());
        if (polled) {
            b.editor->StartReadChannels(1000);
            QVERIFY(b.fixture.instrument().waitForReplies(2, 5000));
        }
        b.fixture.instrument().setSilent(true);
        const int asked = b.fixture.instrument().requestCount();
        auto *cancel = page::button(b.editor, "btnModBusCancel");
        bool enabledWhileWaiting = false;
        QElapsedTimer sinceCancel;
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (sinceCancel.isValid())
                return;
            // The click waits once the instrument was asked.
            if (!b.editor->isBusy() || b.fixture.instrument().requestCount() <= asked)
                return;
            enabledWhileWaiting = cancel->isEnabled();
            sinceCancel.start();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        probe.start();
        if (singleRead)
            QVERIFY(!b.editor->readTag(QStringLiteral("access")));
        else
            page::refresh(b.editor);
        const qint64 afterCancel = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
        probe.stop();
        QVERIFY(enabledWhileWaiting);
        QVERIFY2(afterCancel >= 0 && afterCancel < 1000, qPrintable(QString::number(afterCancel)));
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
        QVERIFY(!cancel->isEnabled());
        if (polled)
            b.editor->StopReadChannels();
    }

    // No exchange runs on the window's thread: through a silent
    // instrument's 3 s time-out the window repaints, for the device check
    // and for a click's read alike.
    void aSilentInstrumentNeverHoldsTheWindow_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("check") << false;
        QTest::newRow("refresh") << true;
    }
    void aSilentInstrumentNeverHoldsTheWindow()
    {
        QFETCH(bool, checked);
        Bench b;
        b.fixture.device()->setResponseTimeout(3000);
        if (checked)
            QVERIFY(b.check());
        b.fixture.instrument().setSilent(true);
        testsupport::StallProbe stalls;
        QElapsedTimer clock;
        clock.start();
        if (checked)
            page::refresh(b.editor);
        else
            QVERIFY(!b.check());
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 2900, qPrintable(QString::number(elapsed)));
        QVERIFY2(stalls.worstMs() < 1000, qPrintable(QString::number(stalls.worstMs())));
        QVERIFY(b.editor->statusText().contains(QLatin1String("color: red;")));
    }

    void redoxFillShowsTheRedoxFields()
    {
        Bench b;
        seed(b.fixture, 1, 1, 2);
        page::readAll(b.editor);

        QCOMPARE(b.find<QComboBox>("cmbInputMode")->currentText(), QStringLiteral("ОВП-метр"));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value")->digitCount(), 7);
        QVERIFY(!b.find<QComboBox>("cmbDecimalPoint")->isHidden());
        QVERIFY(!b.find<QLabel>("lbDecimalPoint")->isHidden());
        for (const char *hidden : {"cmbVeryCleanWater", "lbVeryCleanWater", "cmbCompensationMode",
                                   "lbCompensationMode", "dspnpHi"})
            QVERIFY2(b.find<QWidget>(hidden)->isHidden(), hidden);
        QCOMPARE(b.find<QWidget>("stackedWidgetPH")->property("currentIndex").toInt(), 1);
        QCOMPARE(b.find<QWidget>("stackedWidgetTermParam")->property("currentIndex").toInt(), 0);
        for (const char *on : {"cmbResistorType", "dspnResistanceTS0", "dspnThermalCorrection"})
            QVERIFY2(b.find<QWidget>(on)->isEnabled(), on);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
    }

    void switchingToRedoxWritesTheFieldsItShows()
    {
        Bench b;
        seed(b.fixture, 0, 0, 2);
        page::readAll(b.editor);
        b.fixture.clearRequests();

        b.find<QComboBox>("cmbInputMode")->setCurrentIndex(1);
        page::writeChanges(b.fixture);

        for (const ModbusRequest &r : b.fixture.writes())
            QCOMPARE(r.function, 16);
        QCOMPARE(page::writtenAddresses(b.fixture), (QList<int>{0x00AB, 0x0086, 0x0088, 0x007F, 0x0080, 0x0082, 0x0005}));
        QCOMPARE(b.fixture.writes().first().words, (QVector<quint16>{1}));
    }

    void writeChangesWithoutAccessSendsNothing()
    {
        Bench b;
        seed(b.fixture, 0, 0, 8); // Metrologic only
        page::readAll(b.editor);
        b.fixture.clearRequests();

        b.find<QComboBox>("cmbInputMode")->setCurrentIndex(1);
        page::writeChanges(b.fixture);

        QVERIFY(b.fixture.writes().isEmpty());
        QVERIFY(b.editor->statusText().contains(QLatin1String("No access for writing these registers.")));
    }

    void combosHiddenByTheLastFillKeepTheInstrumentsValue()
    {
        Bench b;
        seed(b.fixture, 1, 0, 2);
        page::readAll(b.editor);
        // The instrument is switched to pH with both pH-only settings on.
        b.fixture.setRegisters(0x00AB, {0});
        b.fixture.setRegisters(0x0091, {1});
        b.fixture.setRegisters(0x0092, {1});
        page::readAll(b.editor);

        QCOMPARE(b.find<QComboBox>("cmbVeryCleanWater")->currentText(), QStringLiteral("включена"));
        QCOMPARE(b.find<QComboBox>("cmbCompensationMode")->currentText(), QStringLiteral("автоматическая"));
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x0091), (QVector<quint16>{1}));
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x0092), (QVector<quint16>{1}));
    }

    void compensationRuleAndAccelerators()
    {
        Bench b;
        seed(b.fixture, 0, 1, 2);
        page::readAll(b.editor);

        // Manual temperature: its field is shown and marked, the thermometer's go.
        b.find<QComboBox>("cmbCompensationMode")->setCurrentIndex(0);
        QCOMPARE(b.find<QWidget>("stackedWidgetTermParam")->property("currentIndex").toInt(), 1);
        QVERIFY(b.find<QWidget>("dspnHandSetTemperature")->isEnabled());
        QVERIFY(b.isModified("t_value_hand_correction"));
        QVERIFY(b.find<QWidget>("cmbResistorType")->isHidden());
        QVERIFY(!b.isModified("resistor_type"));

        // An accelerator switched on marks its threshold; off disables it, still visible.
        auto *accel = b.find<QComboBox>("cmbFiltrUAccel");
        auto *threshold = b.find<QSpinBox>("spnFiltrUSetpoint");
        QVERIFY(!threshold->isEnabled());
        accel->setCurrentIndex(1);
        QVERIFY(threshold->isEnabled());
        QVERIFY(b.isModified("filtr_setpoint_u"));
        accel->setCurrentIndex(0);
        QVERIFY(!threshold->isEnabled());
        QVERIFY(!threshold->isHidden());
        QVERIFY(!b.isModified("filtr_setpoint_u"));
    }

    void russianLabels()
    {
        Bench b;
        seed(b.fixture, 1, 1, 2);
        page::readAll(b.editor);
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("ОВП-метр (mV)"));
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("ОВП-метр (мВ)"));
        auto *tabs = b.find<QTabWidget>("tabMainWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Главная"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Вход"));
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(tabs->tabText(0), QStringLiteral("Main"));
    }
};

QTEST_MAIN(QL7201PageTest)
#include "tst_ql7201page.moc"
