// 64 KiB ring archive download, start search and decoding against the
// simulated instrument's ring, under TZ=UTC.

#include "core/exchangefixture.h"
#include "measure/archive64kthread.h"

#include <QCoreApplication>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

// Size in bytes of the ring image the simulator serves; withLabels brings every image to exactly
// this size.
constexpr int kRing = 65536;
// One format label, eight bytes long; an image made only of labels is what the "erased" row of
// formatted uses.
const QByteArray kLabel = QByteArray::fromHex("4000000000000000");
// 2025-03-07 14:05:09 UTC
constexpr quint32 kFixtureTime = 1741356309;

// Format labels from `from` to the end (the last one may be cut short).
QByteArray withLabels(QByteArray frames)
{
    // Whole labels are appended until the image reaches kRing, then it is cut: with 20 bytes of
    // frames 65516 bytes remain, not a multiple of eight, so the last label keeps only four bytes.
    while (frames.size() < kRing)
        frames += kLabel;
    return frames.left(kRing);
}

// Builds a TIME frame from t's date and time fields as they read in t's own time spec; the tests
// pass Qt::UTC times, so the frame holds those clock fields whatever TZ is.
QByteArray time(bool flag, int channels, int interval, const QDateTime &t)
{
    return ModbusSimulator::ringTimeFrame(flag, channels, interval, t.date().year(), t.date().month(), t.date().day(),
                                          t.time().hour(), t.time().minute(), t.time().second());
}

// The default raw values 0x180 and 1700 decode to kdop 25.6 and kosn 6.76, as fixture expects; the
// rows of values fit kdop = (raw - 128) / 10 and kosn = (raw - 1024) / 100.
QByteArray word(bool flag, quint32 kdopRaw = 0x180, quint32 kosnRaw = 1700)
{
    return ModbusSimulator::ringDataWord(flag, kdopRaw, kosnRaw);
}

QDateTime utc(quint32 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// One download with what the GUI thread receives.
struct Download {
    // context lives in the test's thread and receives both signals, so the lambdas run there as
    // queued calls, only when posted events are delivered.
    QObject context;
    // Declared after context, so it is destroyed before context.
    std::unique_ptr<Archive64KThread> thread;
    QList<int> steps;
    QList<QVariantMap> records;

    // No parent is given, so the unique_ptr alone owns the thread.
    explicit Download(Device *device) : thread(std::make_unique<Archive64KThread>(nullptr, device))
    {
        QObject::connect(thread.get(), &Archive64KThread::downloadStep, &context, [this](int step) { steps.append(step); });
        QObject::connect(thread.get(), &Archive64KThread::appendArchiveData, &context,
                         [this](const QVariantMap &record) { records.append(record); });
    }
    bool run(int timeoutMs = 30000)
    {
        thread->start();
        // wait blocks without an event loop, so the queued signals pile up; sendPostedEvents then
        // delivers them in order before the test reads steps and records. A timeout makes run
        // return false.
        const bool ended = thread->wait(timeoutMs);
        QCoreApplication::sendPostedEvents();
        return ended;
    }
    QList<QVariantMap> data() const
    {
        QList<QVariantMap> result;
        for (const QVariantMap &record : records) {
            // Status records such as searching, parsing and completed carry no date, so toUInt
            // gives 0 for them; data() keeps only the decoded measurements.
            if (record.value("date").toUInt() != 0)
                result.append(record);
        }
        return result;
    }
    QList<quint32> dates() const
    {
        QList<quint32> result;
        for (const QVariantMap &record : data())
            result.append(record.value("date").toUInt());
        return result;
    }
};

} // namespace

class TstArchive64KThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        // Both simulators run for the whole test case, and tests pick one by transport.
        QVERIFY(m_rtu.startRtu());
        QVERIFY(m_tcp.startTcp());
    }

    void init()
    {
        // Every test starts from reset behaviour and cleared records on both simulators, so a
        // reply filter or delay does not carry over and request counts such as fixture's 512 start
        // from zero.
        for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
            sim->resetBehaviour();
            sim->clearRecords();
        }
    }

    // The ring of format labels with one TIME frame (channel 1, 10 s) and
    // three DATA words at its start.
    void fixture_data()
    {
        // Adds the bool column "tcp" that fixture fetches to choose the simulator.
        addTransportColumn();
        QTest::newRow("rtu") << false;
        QTest::newRow("tcp") << true;
    }
    void fixture()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = tcp ? m_tcp : m_rtu;
        const QByteArray dataWord = QByteArray::fromHex("0C01A900");
        // The TIME frame and three data words fill the first 20 bytes; labels fill the rest.
        s.setRingImage(withLabels(QByteArray::fromHex("431A03070E050900") + dataWord + dataWord + dataWord));
        SimulatedLine line(s, tcp);
        Download download(line.device);
        QVERIFY(download.run());

        // One request per block and one step per block, numbered 0 to 511.
        QCOMPARE(s.requestCount(), 512);
        // The two bytes after the fixed prefix are i * 64 in big-endian order: block 1 gives 00 40
        // and block 511 gives 7F C0, so consecutive requests differ by 64.
        for (int i : {0, 1, 511})
            QCOMPARE(frameBody(s.requests().at(i), tcp), QByteArray::fromHex("011407060000") + QByteArray(1, char(i >> 2))
                                                             + QByteArray(1, char((i * 64) & 0xff)) + QByteArray::fromHex("0040"));
        QList<int> steps;
        for (int i = 0; i < 512; ++i)
            steps.append(i);
        QCOMPARE(download.steps, steps);

        // Six records: searching, parsing, the three measurements and completed.
        QCOMPARE(download.records.size(), 6);
        const QVariantMap searching = download.records.at(0);
        QCOMPARE(searching.value("search_start"), QVariant(true));
        QCOMPARE(searching.value("text"), QVariant("Searching start label..."));
        const QVariantMap parsing = download.records.at(1);
        QCOMPARE(parsing.value("channels").toUInt(), 0u);
        QCOMPARE(parsing.value("interval").toUInt(), 3u);
        // 1 TIME frame + 3 words + 8190 labels, counting the last label that is cut short, makes
        // 8194 frames.
        QCOMPARE(parsing.value("frame_count").toInt(), 4 + (kRing - 16) / 8);
        QCOMPARE(parsing.value("text").toString(), QStringLiteral("Parsing %1 frames...").arg(4 + (kRing - 16) / 8));

        // Interval code 3 is 10 s, so the three words are dated 10 s apart, starting at the
        // frame's time.
        QCOMPARE(download.dates(), (QList<quint32>{kFixtureTime, kFixtureTime + 10, kFixtureTime + 20}));
        for (const QVariantMap &record : download.data()) {
            // QVariantMap keys come sorted; a one-channel record holds channels, date and the _0
            // pair.
            QCOMPARE(record.keys(), (QStringList{"channels", "date", "kdop_0", "kosn_0"}));
            QCOMPARE(record.value("kdop_0").typeId(), int(QMetaType::Float));
            QCOMPARE(record.value("kdop_0").toFloat(), 25.6f);
            QCOMPARE(record.value("kosn_0").toFloat(), 6.76f);
            QCOMPARE(record.value("channels").toUInt(), 0u);
        }
        const QVariantMap completed = download.records.last();
        QCOMPARE(completed.value("text"), QVariant("Completed"));
        QCOMPARE(completed.value("data_count"), QVariant(3));
        // Data was found, so the end record has no formatted flag.
        QVERIFY(!completed.contains("formatted"));
        // The device keeps exactly the decoded records that were sent to the GUI thread.
        QCOMPARE(line.device->archiveRecords(), download.data());
    }

    // flag-1 frames from 0, then flag-0 words of the older pass, then its
    // flag-0 TIME frame: the start moves back to the first of those words,
    // dated one interval earlier per word.
    void wrappedRing()
    {
        const QDateTime older(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC);
        const QDateTime newer(QDate(2025, 3, 7), QTime(15, 0), Qt::UTC);
        QByteArray ring = time(true, 0, 3, newer) + word(true) + word(true) + word(true) + word(true); // 0..23
        ring += word(false) + word(false) + word(false);                                               // 24..35
        ring += time(false, 0, 3, older) + word(false) + word(false) + word(false);                    // 36..55
        m_tcp.setRingImage(withLabels(ring));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        const quint32 t0 = quint32(older.toSecsSinceEpoch());
        const quint32 t1 = quint32(newer.toSecsSinceEpoch());
        // The three words at 24..35 come before the older frame, so they are dated t0 - 30, t0 -
        // 20 and t0 - 10 at 10 s apart; the list runs oldest first, then the newer pass from t1,
        // ten records in all.
        QCOMPARE(download.dates(), (QList<quint32>{t0 - 30, t0 - 20, t0 - 10, t0, t0 + 10, t0 + 20, t1, t1 + 10,
                                                   t1 + 20, t1 + 30}));
        QCOMPARE(download.records.last().value("data_count"), QVariant(10));
    }

    // A switch TIME frame after a TIME frame needs no roll-back.
    void switchAfterTimeFrame()
    {
        const QDateTime older(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC);
        const QDateTime newer(QDate(2025, 3, 7), QTime(15, 0), Qt::UTC);
        QByteArray ring = time(true, 0, 0, newer) + word(true) + word(true) + time(true, 0, 0, newer.addSecs(60));
        ring += time(false, 0, 0, older) + word(false) + word(false); // 24..39
        m_tcp.setRingImage(withLabels(ring));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        const quint32 t0 = quint32(older.toSecsSinceEpoch());
        const quint32 t1 = quint32(newer.toSecsSinceEpoch());
        // With interval code 0 each pair is one second apart; the flag-0 frame at 24 directly
        // follows a TIME frame, so no word is dated before t0, and the frame at newer + 60, having
        // no words, adds no date.
        QCOMPARE(download.dates(), (QList<quint32>{t0, t0 + 1, t1, t1 + 1}));
    }

    // Two words per frame with channel code 2; the roll-back steps a whole
    // frame and stops at the start of the image instead of reading before it.
    void twoChannelRollBackStopsAtTheStart()
    {
        const QDateTime t(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC);
        QByteArray ring = word(true, 0x200, 0x500) + word(false, 0x181, 1800) + word(false, 0x182, 1900); // 0..11
        ring += time(false, 2, 3, t) + word(false, 0x183, 2000) + word(false, 0x184, 2100);             // 12..27
        m_tcp.setRingImage(withLabels(ring));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        const quint32 t0 = quint32(t.toSecsSinceEpoch());
        // Stepping back one whole 8-byte frame from the TIME frame at 12 reaches the words at
        // 4..11, dated t0 - 10; one more step would start at -4, before the image, so the flag-1
        // word at 0 is never decoded.
        QCOMPARE(download.dates(), (QList<quint32>{t0 - 10, t0}));
        const QVariantMap first = download.data().first();
        QCOMPARE(first.keys(), (QStringList{"channels", "date", "kdop_0", "kdop_1", "kosn_0", "kosn_1"}));
        // 0x181 and 1800 give 25.7 and 7.76 for channel 1, and 0x182 and 1900 give 25.8 and 8.76
        // for channel 2.
        QCOMPARE(first.value("kdop_0").toFloat(), 25.7f);
        QCOMPARE(first.value("kosn_0").toFloat(), 7.76f);
        QCOMPARE(first.value("kdop_1").toFloat(), 25.8f);
        QCOMPARE(first.value("kosn_1").toFloat(), 8.76f);
        // The last record's second word, raw 2100, gives 10.76.
        QCOMPARE(download.data().last().value("kosn_1").toFloat(), 10.76f);
    }

    void channelsAndIntervals_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("step");
        const QStringList one{"channels", "date", "kdop_0", "kosn_0"};
        // Channel code 1 keys the single pair as _1 and code 3 as _3; interval codes 0, 2, 4 and 7
        // step 1, 5, 15 and 300 s.
        QTest::newRow("channel 2 only, 1 s") << 1 << 0 << QStringList{"channels", "date", "kdop_1", "kosn_1"} << 1;
        QTest::newRow("channel code 3") << 3 << 2 << QStringList{"channels", "date", "kdop_3", "kosn_3"} << 5;
        QTest::newRow("15 s") << 0 << 4 << one << 15;
        QTest::newRow("5 min") << 0 << 7 << one << 300;
        // Interval codes 8..15 have no step, so all four records carry the frame's own time.
        for (int code = 8; code < 16; ++code)
            QTest::addRow("interval code %d", code) << 0 << code << one << 0;
    }
    void channelsAndIntervals()
    {
        QFETCH(int, channels);
        QFETCH(int, interval);
        QFETCH(QStringList, keys);
        QFETCH(int, step);
        const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
        m_tcp.setRingImage(withLabels(time(false, channels, interval, t) + word(false) + word(false) + word(false)
                                      + word(false)));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        const quint32 t0 = quint32(t.toSecsSinceEpoch());
        const quint32 s = quint32(step);
        // Four words give four dates, each one step after the one before.
        QCOMPARE(download.dates(), (QList<quint32>{t0, t0 + s, t0 + 2 * s, t0 + 3 * s}));
        QCOMPARE(download.data().first().keys(), keys);
        QCOMPARE(download.data().first().value("channels").toUInt(), quint32(channels));
    }

    void values_data()
    {
        QTest::addColumn<quint32>("kdopRaw");
        QTest::addColumn<quint32>("kosnRaw");
        QTest::addColumn<float>("kdop");
        QTest::addColumn<float>("kosn");
        QTest::newRow("all zero") << 0u << 0u << -12.8f << -10.24f;
        // All-ones raw values, 2047 and 8191, give 191.9 and 71.67.
        QTest::newRow("all ones") << 0x7ffu << 0x1fffu << 191.9f << 71.67f;
        QTest::newRow("offsets") << 128u << 1024u << 0.f << 0.f;
    }
    void values()
    {
        QFETCH(quint32, kdopRaw);
        QFETCH(quint32, kosnRaw);
        QFETCH(float, kdop);
        QFETCH(float, kosn);
        // One frame and one word: exactly one record is expected.
        m_tcp.setRingImage(withLabels(time(false, 0, 3, utc(kFixtureTime)) + word(false, kdopRaw, kosnRaw)));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        QCOMPARE(download.data().size(), 1);
        QCOMPARE(download.data().first().value("kdop_0").toFloat(), kdop);
        QCOMPARE(download.data().first().value("kosn_0").toFloat(), kosn);
    }

    // Words before the first TIME frame, after a label or after a date out
    // of range are skipped until a TIME frame with a valid date.
    void skippedWords()
    {
        const QDateTime t(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC);
        QByteArray ring = word(false) + word(false);                                   // no date yet
        QByteArray bad = time(false, 0, 3, t);
        bad[2] = 13;                                                                    // month 13
        ring += time(false, 0, 3, t) + word(false) + bad + word(false) + word(false);
        ring += time(false, 0, 3, t.addSecs(3600)) + word(false);
        // byte 1 of the image must not be 0, or the archive reads as formatted
        ring[1] = 1;
        m_tcp.setRingImage(withLabels(ring));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        const quint32 t0 = quint32(t.toSecsSinceEpoch());
        // Only the word after the first good frame and the one after the frame an hour later are
        // dated; the two words before any frame and the two after the month-13 frame are dropped.
        QCOMPARE(download.dates(), (QList<quint32>{t0, t0 + 3600}));
    }

    void formatted_data()
    {
        QTest::addColumn<QByteArray>("ring");
        QTest::addColumn<QStringList>("texts");
        // An image of nothing but labels gives the searching text and then the formatted end, with
        // no parsing or completed step.
        QTest::newRow("erased") << withLabels(QByteArray())
                                << QStringList{"Searching start label...", "Archive formatted!"};
        // A TIME frame with no words still parses 8192 frames, 1 frame + 8191 labels, and
        // completes before reporting the archive as formatted.
        QTest::newRow("no data") << withLabels(time(false, 0, 3, utc(kFixtureTime)))
                                 << QStringList{"Searching start label...", "Parsing 8192 frames...", "Completed",
                                                "Archive formatted!"};
    }
    void formatted()
    {
        QFETCH(QByteArray, ring);
        QFETCH(QStringList, texts);
        m_tcp.setRingImage(ring);
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        QStringList received;
        for (const QVariantMap &record : download.records)
            received.append(record.value("text").toString());
        QCOMPARE(received, texts);
        // Both cases end with formatted true and leave the device with no records.
        QCOMPARE(download.records.last().value("formatted"), QVariant(true));
        QVERIFY(line.device->archiveRecords().isEmpty());
    }

    // A block reply of the wrong length ends the download: step -1, no record.
    void wrongReplyLength()
    {
        // Shared between copies of the filter and atomic, so the count of replies survives every
        // call.
        auto count = std::make_shared<std::atomic<int>>(0);
        m_tcp.setReplyFilter([count](const QByteArray &, const QByteArray &reply) {
            // Only the fifth reply, the one for block 4, is changed.
            if (++*count != 5)
                return reply;
            // Two bytes are cut and byte 5 lowered by two, so the Modbus TCP length field still
            // matches and the frame arrives whole, only too short for a block.
            QByteArray cut = reply.left(reply.size() - 2);
            cut[5] = char(uchar(cut.at(5)) - 2);
            return cut;
        });
        m_tcp.setRingImage(withLabels(QByteArray::fromHex("431A03070E050900") + word(false)));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        QVERIFY(download.run());
        // Steps 0..3 for the good blocks, then -1 when block 4's reply is rejected; no record at
        // all is sent, not even the searching text.
        QCOMPARE(download.steps, (QList<int>{0, 1, 2, 3, -1}));
        QVERIFY(download.records.isEmpty());
        QVERIFY(line.device->archiveRecords().isEmpty());
    }

    // Cancel while paused: the blocks read so far (none) are decoded, and
    // the download ends as cancelled, not as completed nor as formatted.
    void cancelWhilePaused()
    {
        m_tcp.setRingImage(withLabels(QByteArray::fromHex("431A03070E050900") + word(false)));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        // Paused before start, so no block is requested.
        download.thread->setPaused(true);
        download.thread->start();
        // Gives the thread time to start and wait in its pause; it must still be running.
        QTest::qWait(100);
        QVERIFY(download.thread->isRunning());
        download.thread->cancel();
        QVERIFY(download.thread->wait(1000));
        QCoreApplication::sendPostedEvents();
        // Nothing was read, so there is no step, and the only record is the cancelled end.
        QVERIFY(download.steps.isEmpty());
        QCOMPARE(download.records.size(), 1);
        const QVariantMap end = download.records.last();
        QCOMPARE(end.value("text"), QVariant("Canceled."));
        QCOMPARE(end.value("canceled"), QVariant(true));
        QCOMPARE(end.value("data_count"), QVariant(0));
        QVERIFY(!end.contains("formatted"));
    }

    // Cancelled after some blocks: what they hold is decoded, and the end
    // says cancelled with the number of records.
    void cancelAfterSomeBlocks()
    {
        m_tcp.setRingImage(withLabels(time(false, 0, 3, utc(kFixtureTime)) + word(false) + word(false)));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        // In the download's thread, as soon as block 3 is stored.
        QObject::connect(
            download.thread.get(), &Archive64KThread::downloadStep, &download.context,
            [&download](int step) {
                // Cancelling after block 3 leaves blocks 0..3; the frame and both words lie in the
                // first 16 bytes, so both records are still decoded.
                if (step == 3)
                    download.thread->cancel();
            },
            Qt::DirectConnection);
        QVERIFY(download.run());
        QVERIFY(m_tcp.requestCount() < 512);
        QCOMPARE(download.dates(), (QList<quint32>{kFixtureTime, kFixtureTime + 10}));
        const QVariantMap end = download.records.last();
        QCOMPARE(end.value("text"), QVariant("Canceled."));
        QCOMPARE(end.value("canceled"), QVariant(true));
        QCOMPARE(end.value("data_count"), QVariant(2));
    }

    // In Berlin: a TIME frame in the hour the clock skips is a time (the
    // instrument's clock was not put forward), and records in the hour
    // shown twice follow one another by the interval.
    void clockChanges_data()
    {
        QTest::addColumn<QDateTime>("frame");
        QTest::addColumn<int>("interval");
        QTest::addColumn<qint64>("first");
        // 02:30 on 30 March does not exist in Berlin; the first record is 01:30 UTC, the frame
        // read at +01:00.
        QTest::newRow("spring gap") << QDateTime(QDate(2025, 3, 30), QTime(2, 30), Qt::UTC) << 3
                                    << QDateTime(QDate(2025, 3, 30), QTime(1, 30), Qt::UTC).toSecsSinceEpoch();
        // 01:30 local on 26 October is 23:30 UTC the day before; 30 words 5 min apart run to 01:55
        // UTC, through both passes of 02:00 to 03:00 local.
        QTest::newRow("autumn hour") << QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC) << 7
                                     << QDateTime(QDate(2025, 10, 25), QTime(23, 30), Qt::UTC).toSecsSinceEpoch();
    }
    void clockChanges()
    {
        QFETCH(QDateTime, frame);
        QFETCH(int, interval);
        QFETCH(qint64, first);
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QByteArray ring = time(false, 0, interval, frame);
        for (int i = 0; i < 30; ++i)
            ring += word(false);
        m_tcp.setRingImage(withLabels(ring));
        SimulatedLine line(m_tcp, true);
        Download download(line.device);
        const bool ran = download.run();
        // TZ is set back before QVERIFY, since a failing check returns at once and this test case
        // has no cleanup to restore it.
        qputenv("TZ", "UTC");
        tzset();
        QVERIFY(ran);
        const QList<quint32> dates = download.dates();
        QCOMPARE(dates.size(), 30);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(qint64(dates.at(i)), first + i * Archive64KThread::intervalSeconds(quint32(interval)));
    }

    // The editor or the device going during a download: the thread is
    // cancelled and waited for first (no abort, no use after free).
    void deviceRemovedDuringDownload()
    {
        // A 10 ms delay per reply keeps the download running when the device is removed.
        m_tcp.setDelay(10);
        m_tcp.setRingImage(withLabels(QByteArray::fromHex("431A03070E050900") + word(false)));
        auto line = std::make_unique<SimulatedLine>(m_tcp, true);
        Download download(line->device);
        download.thread->start();
        QVERIFY(m_tcp.waitForRequests(3, 2000));
        // Removing the device and delivering the DeferredDelete events must first cancel the
        // thread and wait for it, so it has finished by the next check.
        line->port->removeDevice(line->device->name());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(download.thread->isFinished());
        // Fewer than 512 steps shows the download was stopped early, not run to its end.
        QVERIFY(download.steps.size() < 512);
    }

    void ownerDeletedDuringDownload()
    {
        m_tcp.setDelay(10);
        SimulatedLine line(m_tcp, true);
        auto owner = std::make_unique<QObject>();
        // The thread is a child of owner, so deleting owner deletes it, and the QPointer turns
        // null.
        QPointer<Archive64KThread> thread = new Archive64KThread(owner.get(), line.device);
        thread->start();
        QVERIFY(m_tcp.waitForRequests(3, 2000));
        owner.reset();
        QVERIFY(thread.isNull());
        // The download stopped before all 512 blocks were requested.
        QVERIFY(m_tcp.requestCount() < 512);
    }

private:
    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
};

QTEST_GUILESS_MAIN(TstArchive64KThread)
#include "tst_archive64kthread.moc"
