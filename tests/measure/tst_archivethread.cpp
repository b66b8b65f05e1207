// Block archive download against the simulated instrument's archive bank.

#include "core/exchangefixture.h"
#include "measure/archivethread.h"
#include "measure/blockarchive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

// Record counts of the thirteen archives, index 0 first. Read as counts per day, they match the
// periods the tests expect: 86400 / 17280 = 5 s for index 1, and 86400 / 1 = one day for index 12.
const QVector<quint32> kSizes{86400, 17280, 8640, 2880, 1440, 288, 144, 48, 24, 8, 4, 2, 1};
constexpr int kRecordSize = 16;
// 86400 × 16 = 1382400 = 0x151800, the byte address where archive 1 begins in the bank.
constexpr quint32 kArchive1 = 86400u * kRecordSize; // the 5 s archive starts after the 1 s one

QDateTime at(int year, int month, int day, int seconds)
{
    // addSecs lets a seconds count run past midnight. 86399 is the last second of the given day.
    return QDateTime(QDate(year, month, day), QTime(0, 0)).addSecs(seconds);
}

// One download with its records as the GUI thread receives them.
struct Download {
    // Receiver for the connection below. It lives in the test's thread, so records emitted from
    // the download thread arrive as posted events.
    QObject context;
    std::unique_ptr<ArchiveThread> thread = std::make_unique<ArchiveThread>();
    QList<QVariantMap> records;

    Download()
    {
        QObject::connect(thread.get(), &ArchiveThread::appendArchiveData, &context,
                         [this](const QVariantMap &record) { records.append(record); });
    }
    // Waits for the thread to end, then delivers the queued records so that records is complete.
    // Returns false on timeout.
    bool run(int timeoutMs = 10000)
    {
        thread->start();
        const bool ended = thread->wait(timeoutMs);
        QCoreApplication::sendPostedEvents();
        return ended;
    }
};

QVariantMap data(quint32 year, quint32 seconds, float a, float b)
{
    // Parameters are wrapped as float QVariants so that comparisons with emitted records also
    // match the value type.
    return blockarchive::dataRecord(year, seconds, {QVariant::fromValue(a), QVariant::fromValue(b)});
}

// The 0x41 address and length of a recorded request.
QPair<quint32, int> blockRequest(const QByteArray &request, bool tcp)
{
    // After the transport framing is stripped, byte 1 is the function, bytes 2 to 5 are the
    // big-endian address and byte 7 is the low byte of the length. Lengths of at most 250 fit in
    // that byte.
    const QByteArray body = frameBody(request, tcp);
    const auto *b = reinterpret_cast<const uchar *>(body.constData());
    return {(quint32(b[2]) << 24) | (quint32(b[3]) << 16) | (quint32(b[4]) << 8) | b[5], b[7]};
}

// A TCP reply to 0x41 with one data byte less, its counts adjusted.
QByteArray oneByteShort(const QByteArray &reply)
{
    QByteArray cut = reply.left(reply.size() - 1);
    // In a TCP frame, byte 5 is the low byte of the length header and byte 8 is the reply's own
    // byte count. Both must shrink with the dropped byte so that the frame stays well formed and
    // only the data is short.
    cut[5] = char(uchar(cut.at(5)) - 1);
    cut[8] = char(uchar(cut.at(8)) - 1);
    return cut;
}

} // namespace

class TstArchiveThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both simulators are started once and shared by all tests.
        QVERIFY(m_rtu.startRtu());
        QVERIFY(m_tcp.startTcp());
    }

    void init()
    {
        // Before each test, both simulators get default behaviour, an empty bank, the standard
        // structure and no recorded requests. An empty bank reads back as erased slots, as
        // blockSizes shows.
        for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
            sim->resetBehaviour();
            sim->setArchive(QByteArray());
            sim->setArchiveStructure(ModbusSimulator::archiveStructure(kRecordSize, kSizes));
            sim->clearRecords();
        }
    }

    void secondsInYear_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<int>("seconds");
        QTest::newRow("new year") << at(2026, 1, 1, 0) << 0;
        // 2024 is a leap year, so 1 March is 60 days × 86400 = 5184000 s in.
        QTest::newRow("1 March, leap") << at(2024, 3, 1, 0) << 5184000;
        QTest::newRow("1 March") << at(2025, 3, 1, 0) << 5097600;
        // 366 × 86400 − 1 = 31622399, the last second of a leap year.
        QTest::newRow("year end, leap") << at(2024, 12, 31, 86399) << 31622399;
        QTest::newRow("year end") << at(2025, 12, 31, 86399) << 31535999;
        // The expected value is again 60 days' worth, the same as for 2024.
        QTest::newRow("1 March 2100 counts 29 February") << at(2100, 3, 1, 0) << 5184000;
    }
    void secondsInYear()
    {
        QFETCH(QDateTime, time);
        QFETCH(int, seconds);
        QCOMPARE(::secondsInYear(time), seconds);
    }

    // Archive 1 (5 s), 00:00:12 to 00:00:22 on 1 January: slots 10 and 15.
    void addressArithmetic_data()
    {
        // Each case runs over both RTU and TCP framing.
        addTransportColumn();
        QTest::newRow("rtu") << false;
        QTest::newRow("tcp") << true;
    }
    void addressArithmetic()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        // With 16-byte records, slot n of archive 1 sits at kArchive1 + 16n. Slots 2 and 3 hold
        // seconds 10 and 15.
        s.setArchiveBytes(kArchive1 + 2 * kRecordSize, ModbusSimulator::archiveRecord(2026, 10, {7.25f, -0.5f}, kRecordSize)
                                                        + ModbusSimulator::archiveRecord(2026, 15, {1000.f, 2.f}, kRecordSize));
        SimulatedLine line(s, tcp);
        Download download;
        // 12 s falls in slot 12 / 5 = 2, and (22 − 12) / 5 = 2 records follow. So the start is
        // 0x151800 + 2 × 16 = 0x151820 and the end is 0x151820 + 2 × 16 = 0x151840.
        QCOMPARE(download.thread->setDevice(line.device, at(2026, 1, 1, 12), at(2026, 1, 1, 22), 1), 2);
        QCOMPARE(download.thread->period(), 5u);
        QCOMPARE(download.thread->startAddress(), 0x151820u);
        QCOMPARE(download.thread->endAddress(), 0x151840u);
        // setDevice has already read the structure. Clearing here leaves only the block requests
        // of the download itself to count.
        s.clearRecords();

        QVERIFY(download.run());
        QCOMPARE(s.requestCount(), 1);
        // A single request covers both records: length 0x20 = 32 bytes = 2 × 16.
        QCOMPARE(frameBody(s.requests().first(), tcp), QByteArray::fromHex("0141001518200020"));
        const QList<QVariantMap> expected{data(2026, 10, 7.25f, -0.5f), data(2026, 15, 1000.f, 2.f)};
        QCOMPARE(download.records, expected);
        // The device keeps the same records that were emitted to the GUI thread.
        QCOMPARE(line.device->archiveRecords(), expected);
        QCOMPARE(download.thread->emittedCount(), 2u);
        // Floats stay floats.
        QCOMPARE(download.records.first().value("params").toList().first().typeId(), int(QMetaType::Float));
    }

    void recordCount_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("count");
        // The expected counts fit ceil((end − begin) / period). For the 5 s archive, 7 s gives 2,
        // 10 s gives 2 and 11 s gives 3.
        QTest::newRow("begin = end") << 1 << 100 << 100 << 0;
        QTest::newRow("5 s archive, 7 s") << 1 << 100 << 107 << 2;
        QTest::newRow("5 s archive, 10 s") << 1 << 100 << 110 << 2;
        QTest::newRow("5 s archive, 11 s") << 1 << 100 << 111 << 3;
        QTest::newRow("1 s archive, 1 h") << 0 << 0 << 3600 << 3600;
        // Index 12 holds one record per day, so 31535999 s rounds up to 365 records.
        QTest::newRow("day archive, whole year") << 12 << 0 << 31535999 << 365;
    }
    void recordCount()
    {
        QFETCH(int, index);
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, count);
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, begin), at(2025, 1, 1, end), index), count);
        // Only the empty range is also downloaded: the thread then sends no block request and
        // emits nothing.
        if (count == 0) {
            m_tcp.clearRecords();
            QVERIFY(download.run());
            QCOMPARE(m_tcp.requestCount(), 0);
            QVERIFY(download.records.isEmpty());
        }
    }

    // In Berlin, a range in the hour the clock skips in spring is the
    // instrument's calendar time (which has no clock change): its records
    // are asked for, not refused.
    void rangeInTheSpringGap()
    {
        // TZ is saved and restored around setDevice, before any check can return early, so that
        // the Berlin zone never leaks into later tests. tzset makes the C library reread TZ.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // 02:00 on 30 March 2025 does not exist in Berlin local time.
        const QDateTime begin(QDate(2025, 3, 30), QTime(2, 0));
        const QDateTime end(QDate(2025, 3, 30), QTime(2, 0, 10));
        SimulatedLine line(m_tcp, true);
        Download download;
        const int count = download.thread->setDevice(line.device, begin, end, 0);
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
        // Ten seconds in the 1 s archive give ten records. On failure, the refusal text is
        // printed.
        QVERIFY2(count == 10, qPrintable(download.thread->refusal()));
        // The start address comes from the date and time fields, not from an instant in the local
        // zone.
        QCOMPARE(download.thread->startAddress(), blockarchive::secondsInYear(begin.date(), begin.time()) * kRecordSize);
    }

    // Whole records of at most 250 bytes per request; the last block is shorter.
    void blockSizes_data()
    {
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<QList<int>>("lengths");
        // 250 / 16 = 15 whole records, or 240 bytes per block, and 40 × 16 = 640 bytes gives 240,
        // 240, 160. For 28-byte records, 8 fit (224 bytes), so 40 records take five blocks. For
        // 250-byte records, each request carries one record.
        QTest::newRow("16") << 16 << QList<int>{240, 240, 160};
        QTest::newRow("28") << 28 << QList<int>(5, 224);
        QTest::newRow("250") << 250 << QList<int>(40, 250);
    }
    void blockSizes()
    {
        QFETCH(int, recordSize);
        QFETCH(QList<int>, lengths);
        // Replaces the structure set in init for this row only.
        m_tcp.setArchiveStructure(ModbusSimulator::archiveStructure(quint32(recordSize), kSizes));
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, 0), at(2025, 1, 1, 40), 0), 40);
        m_tcp.clearRecords();
        QVERIFY(download.run());
        QList<int> sent;
        quint32 next = 0;
        for (const QByteArray &request : m_tcp.requests()) {
            const auto block = blockRequest(request, true);
            // Each block must start where the previous one ended, with no gap and no overlap.
            QCOMPARE(block.first, next);
            next += quint32(block.second);
            sent.append(block.second);
        }
        QCOMPARE(sent, lengths);
        // Erased memory: every slot a gap, one list entry for the run.
        QCOMPARE(download.records.size(), 40);
        // Forty gaps are emitted, but the device's list holds a single entry for the whole run.
        QCOMPARE(line.device->archiveRecordCount(), 1);
    }

    // Erased slots (0xff), a record of another year and one of another time
    // are gaps: every gap is emitted, one list entry per run.
    void gapsAndData()
    {
        const QByteArray erased(kRecordSize, char(0xff));
        QByteArray bank;
        bank += erased + erased + erased;                                              // slots 0-2
        bank += ModbusSimulator::archiveRecord(2025, 3, {1.f, 2.f}, kRecordSize);     // 3
        bank += ModbusSimulator::archiveRecord(2024, 4, {1.f, 2.f}, kRecordSize);     // 4: last year
        // Slot 5 of the 1 s archive should hold second 5, so a stamp of 99 makes it a gap.
        bank += ModbusSimulator::archiveRecord(2025, 99, {1.f, 2.f}, kRecordSize);    // 5: wrong time
        bank += ModbusSimulator::archiveRecord(2025, 6, {3.f, 4.f}, kRecordSize);     // 6
        m_rtu.setArchiveBytes(0, bank);
        SimulatedLine line(m_rtu, false);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, 0), at(2025, 1, 1, 7), 0), 7);
        QVERIFY(download.run());
        const QVariantMap gap = blockarchive::gapMarker();
        QCOMPARE(download.records, (QList<QVariantMap>{gap, gap, gap, data(2025, 3, 1.f, 2.f), gap, gap,
                                                       data(2025, 6, 3.f, 4.f)}));
        // The runs are slots 0 to 2, slot 3, slots 4 and 5, and slot 6. Each gap run is one empty
        // map, which gives four entries.
        QCOMPARE(line.device->archiveRecords(), (QList<QVariantMap>{QVariantMap(), data(2025, 3, 1.f, 2.f),
                                                                    QVariantMap(), data(2025, 6, 3.f, 4.f)}));
        // emittedCount counts every emitted record, including each gap.
        QCOMPARE(download.thread->emittedCount(), 7u);
    }

    // Cancelling while paused ends the wait and the download with the cancel
    // marker, emitted and appended.
    void cancelWhilePaused()
    {
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, 0), at(2025, 1, 1, 100), 0), 100);
        // Paused before start, so the thread sends no block request before the cancel.
        download.thread->setPaused(true);
        download.thread->start();
        QTest::qWait(100);
        QVERIFY(download.thread->isRunning());
        QElapsedTimer timer;
        timer.start();
        download.thread->cancel();
        QVERIFY(download.thread->wait(2000));
        // The cancel must end the pause promptly, not after some longer wait.
        QVERIFY(timer.elapsed() < 1000);
        QCoreApplication::sendPostedEvents();
        // The only request is the structure read made by setDevice.
        QCOMPARE(m_tcp.requestCount(), 1); // the structure only
        QCOMPARE(download.records, QList<QVariantMap>{blockarchive::cancelMarker()});
        QCOMPARE(line.device->archiveRecords(), QList<QVariantMap>{blockarchive::cancelMarker()});
    }

    // A pause moves the start of the elapsed time by its length.
    void pauseMovesStartTime()
    {
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, 0), at(2025, 1, 1, 10), 0), 10);
        const QDateTime before = QDateTime::currentDateTime();
        download.thread->setPaused(true);
        download.thread->start();
        // About 400 ms of pause. The check below allows 50 ms of slack for timer granularity.
        QTest::qWait(400);
        download.thread->setPaused(false);
        QVERIFY(download.thread->wait(5000));
        QVERIFY(before.msecsTo(download.thread->startTime()) >= 350);
        QVERIFY(download.thread->pauseTime() >= before);
    }

    // Replies one byte short are retried 100 ms apart; the seventh in a row
    // ends the download with the failure marker; a good reply resets the count.
    void retries_data()
    {
        QTest::addColumn<int>("shortReplies");
        QTest::addColumn<bool>("fails");
        QTest::newRow("six, then good") << 6 << false;
        QTest::newRow("seven") << 7 << true;
    }
    void retries()
    {
        QFETCH(int, shortReplies);
        QFETCH(bool, fails);
        m_tcp.setArchiveBytes(0, ModbusSimulator::archiveRecord(2025, 0, {1.f, 2.f}, kRecordSize));
        // The first `shortReplies` block replies lack their last byte.
        auto left = std::make_shared<std::atomic<int>>(shortReplies);
        m_tcp.setReplyFilter([left](const QByteArray &, const QByteArray &reply) {
            // Byte 7 of a TCP frame is the function code, so only archive block replies are cut.
            if (uchar(reply.at(7)) != 0x41 || *left <= 0)
                return reply;
            --*left;
            return oneByteShort(reply);
        });
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, 0), at(2025, 1, 1, 1), 0), 1);
        m_tcp.clearRecords();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(download.run());
        // Six short replies then a good one mean six 100 ms waits. Seven short replies fail at the
        // seventh without waiting again, which also gives 600 ms.
        QVERIFY(timer.elapsed() >= 100 * (shortReplies - (fails ? 1 : 0)));
        if (fails) {
            // Both rows send seven requests: six short replies and one good one, or seven short
            // ones.
            QCOMPARE(m_tcp.requestCount(), 7);
            QCOMPARE(download.records, QList<QVariantMap>{blockarchive::failureMarker()});
            QCOMPARE(line.device->archiveRecords(), QList<QVariantMap>{blockarchive::failureMarker()});
        } else {
            QCOMPARE(m_tcp.requestCount(), 7);
            QCOMPARE(download.records, QList<QVariantMap>{data(2025, 0, 1.f, 2.f)});
        }
    }

    // Three short replies, a good block, three more: the count starts again.
    void goodBlockResetsRetries()
    {
        auto count = std::make_shared<std::atomic<int>>(0);
        m_tcp.setReplyFilter([count](const QByteArray &, const QByteArray &reply) {
            if (uchar(reply.at(7)) != 0x41)
                return reply;
            const int n = ++*count;
            // Thirty 16-byte records take two blocks (240 + 240 bytes). Replies 1 to 4 are short
            // and reply 5 is good. Replies 6 to 10 are short and reply 11 is good. The nine short
            // replies in total exceed the limit of seven, so the download only succeeds because
            // the count starts again after reply 5.
            return (n == 5 || n > 10) ? reply : oneByteShort(reply);
        });
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, at(2025, 1, 1, 0), at(2025, 1, 1, 30), 0), 30);
        QVERIFY(download.run());
        QCOMPARE(*count, 11);
        QCOMPARE(download.records.size(), 30);
        // The bank is empty after init, so every record, the last included, is a gap.
        QCOMPARE(blockarchive::recordKind(download.records.last()), blockarchive::RecordKind::Gap);
    }

    // Structures and ranges the download cannot use are refused with a reason.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("structure");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("reason"); // "range", "unreadable" or "structure"
        QTest::addColumn<int>("requests");
        const QByteArray good = ModbusSimulator::archiveStructure(kRecordSize, kSizes);
        QVector<quint32> zero = kSizes;
        // Index 1 gets zero records.
        zero[1] = 0;
        QVector<quint32> larger = kSizes;
        // Index 1 claims more records than the 1 s archive.
        larger[1] = 2 * 86400;
        QVector<quint32> empty = kSizes;
        // Index 0, the 1 s archive, is empty, and the row asks for index 3.
        empty[0] = 0;
        // Range refusals send no request, because the range is checked before the structure is
        // read. Structure refusals cost exactly the one structure read.
        QTest::newRow("across New Year") << good << at(2025, 12, 31, 86390) << at(2026, 1, 1, 10) << 0 << "range" << 0;
        QTest::newRow("end before begin") << good << at(2025, 6, 1, 10) << at(2025, 6, 1, 0) << 0 << "range" << 0;
        QTest::newRow("no date") << good << QDateTime() << at(2025, 6, 1, 0) << 0 << "range" << 0;
        QTest::newRow("record size 0") << ModbusSimulator::archiveStructure(0, kSizes) << at(2025, 1, 1, 0)
                                       << at(2025, 1, 1, 10) << 0 << "structure" << 1;
        // 251 bytes is more than the 250 a single request may carry.
        QTest::newRow("record size 251") << ModbusSimulator::archiveStructure(251, kSizes) << at(2025, 1, 1, 0)
                                         << at(2025, 1, 1, 10) << 0 << "structure" << 1;
        QTest::newRow("archive size 0") << ModbusSimulator::archiveStructure(kRecordSize, zero) << at(2025, 1, 1, 0)
                                        << at(2025, 1, 1, 10) << 1 << "structure" << 1;
        QTest::newRow("larger than the 1 s archive") << ModbusSimulator::archiveStructure(kRecordSize, larger)
                                                      << at(2025, 1, 1, 0) << at(2025, 1, 1, 10) << 1 << "structure" << 1;
        QTest::newRow("1 s archive empty") << ModbusSimulator::archiveStructure(kRecordSize, empty)
                                           << at(2025, 1, 1, 0) << at(2025, 1, 1, 10) << 3 << "structure" << 1;
        // Ten zero bytes stand in for a structure reply that cannot be parsed.
        QTest::newRow("no structure") << QByteArray(10, '\0') << at(2025, 1, 1, 0) << at(2025, 1, 1, 10) << 0
                                      << "unreadable" << 1;
    }
    void refusals()
    {
        QFETCH(QByteArray, structure);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, index);
        QFETCH(QString, reason);
        QFETCH(int, requests);
        m_tcp.setArchiveStructure(structure);
        SimulatedLine line(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line.device, begin, end, index), -1);
        const QString refusal = download.thread->refusal();
        if (reason == QLatin1String("range"))
            QVERIFY2(refusal.startsWith(QLatin1String("The archive range must lie within one calendar year")), qPrintable(refusal));
        else if (reason == QLatin1String("unreadable"))
            QCOMPARE(refusal, QStringLiteral("Information about the archive structure is invalid!"));
        else
            QCOMPARE(refusal, line.device->archiveDownloadProblem(index));
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(m_tcp.requestCount(), requests);
    }

    // A device removed during a download: the thread is cancelled and waited
    // for before the device goes (no use after free under the sanitizer).
    void deviceRemovedDuringDownload()
    {
        // A 20 ms reply delay keeps the 3000-record download (200 blocks) running when the device
        // is removed.
        m_tcp.setDelay(20);
        auto line = std::make_unique<SimulatedLine>(m_tcp, true);
        Download download;
        QCOMPARE(download.thread->setDevice(line->device, at(2025, 1, 1, 0), at(2025, 1, 1, 3000), 0), 3000);
        download.thread->start();
        QVERIFY(m_tcp.waitForRequests(3, 2000));
        line->port->removeDevice(line->device->name());
        // Running the deferred deletions destroys the device. The thread is already finished when
        // this returns, with no wait from the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(download.thread->isFinished());
        QCOMPARE(download.thread->device(), nullptr);
        QCoreApplication::sendPostedEvents();
        // The download ended through cancellation, so the last record is the cancel marker.
        QCOMPARE(download.records.last(), blockarchive::cancelMarker());
        // The line is released only after the thread has ended and the queued records have been
        // delivered.
        line.reset();
    }

private:
    ModbusSimulator &sim(bool tcp) { return tcp ? m_tcp : m_rtu; }

    // One simulator per transport, shared by all tests and reset in init.
    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
};

QTEST_GUILESS_MAIN(TstArchiveThread)
#include "tst_archivethread.moc"
