// Archive structure (0x42) and archive blocks (0x41, function 20) against
// the simulated instrument.

#include "core/exchangefixture.h"

#include "platform/modbusext.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Thirteen record counts, one per archive index; structure() compares the first ArchiveTypeCount
// of them with what the device parsed. The expected problem texts below treat index 0 as the
// archive the others' counts are measured against (86400), and name index 2 and index 5 by their
// intervals.
const QVector<quint32> kSizes{86400, 17280, 8640, 2880, 1440, 288, 144, 48, 24, 8, 4, 2, 1};

// Image of the instrument's archive memory in which byte i is (i*7+3) & 0xff, so the pattern
// repeats every 256 bytes. For example, offset 0x1234 (4660) gives 32623 & 0xff = 0x6f. Returned
// blocks are compared against slices of this image.
QByteArray archiveBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xff);
    return bytes;
}

// A failure line carries its time.
bool isFailureLine(const QString &line, const QString &what)
{
    // After stampedText, the line must read as "error", one digit, the object read, a dash and a
    // reason, then the elapsed milliseconds in parentheses, e.g. "error 2 reading archive block -
    // no reply (1003ms)".
    return QRegularExpression(QStringLiteral("^error \\d reading archive %1 - .+ \\(\\d+ms\\)$").arg(what))
        .match(stampedText(line))
        .hasMatch();
}

} // namespace

class TstDeviceArchive : public QObject
{
    Q_OBJECT

private slots:
    // Both simulators start once for the whole case; init() prepares them again before every row.
    void initTestCase()
    {
        QVERIFY(m_rtu.startRtu());
        QVERIFY(m_tcp.startTcp());
    }

    // Each row starts from resetBehaviour(), answers only slave 1, reports 48-byte records with
    // kSizes and holds a 0x20000-byte (131072) archive image. clearRecords() empties the logs that
    // requestCount, requests() and replies() read.
    void init()
    {
        for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
            sim->resetBehaviour();
            sim->setSlaveAddresses({1});
            sim->setArchiveStructure(ModbusSimulator::archiveStructure(48, kSizes));
            sim->setArchive(archiveBytes(0x20000));
            sim->clearRecords();
        }
    }

    void structure_data() { addTransportColumn(); addTransports(); }
    void structure()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        Device *device = line.device;
        QVERIFY(device->getArchiveStructure());
        QCOMPARE(device->archiveRecordSize(), 48);
        // A 48-byte record gives 10 values; with the rows of structureAsReported (252 gives 61, 4
        // gives 0) this fits (recordSize - 8) / 4, never below 0.
        QCOMPARE(device->archiveValueCount(), 10);
        const ArchiveStructure structure = device->archiveStructure();
        QCOMPARE(structure.recordSize, 48u);
        for (int i = 0; i < ArchiveTypeCount; ++i)
            QCOMPARE(structure.archiveSize[size_t(i)], kSizes.at(i));
        // State 1 ends every successful exchange in these tests; the failures below end in 2, 4 or
        // 5.
        QCOMPARE(device->state(), 1);

        // Waits until the simulator has logged the reply, so requests() and replies() hold this
        // exchange before they are compared.
        QVERIFY(s.waitForReplies(1, 2000));
        // The request body is only slave 1 and function 0x42, with no data.
        QCOMPARE(frameBody(s.requests().last(), tcp), QByteArray::fromHex("0142"));
        const QStringList texts = device->messages();
        // The four lines are the time-stamped start line, the TX and RX traffic lines carrying the
        // frames the simulator logged, and the success line.
        QCOMPARE(texts.size(), 4);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} reading archive structure\\.\\.\\.$"))
                    .match(texts.at(0))
                    .hasMatch());
        QCOMPARE(trafficFrame(texts.at(1), QStringLiteral("TX")), to_hex(s.requests().last()));
        QCOMPARE(trafficFrame(texts.at(2), QStringLiteral("RX")), to_hex(s.replies().last()));
        QVERIFY(texts.at(3).startsWith(QLatin1String("Success (processing time: ")));
        // After the read the port stays open and its lock is free, so the exchange released it.
        QVERIFY(line.port->isOpen());
        QVERIFY(line.port->tryAcquireLock());
        line.port->releaseLock();
    }

    // Whatever sizes the instrument reports are taken as they are; whether
    // an interval archive can be downloaded is told when it is picked.
    void structureAsReported_data()
    {
        QTest::addColumn<QByteArray>("structure");
        QTest::addColumn<int>("valueCount");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("problem");
        // index is the archive asked about, and an empty problem means it can be downloaded.
        // Records of 4 or 252 bytes fall outside 8..250 and are reported at index 1. A size of 0
        // or 90000 concerns only its own index, as the index 6 row shows when index 5 is empty. A
        // count of 7 at index 3 is no problem.
        QTest::newRow("usable") << ModbusSimulator::archiveStructure(48, kSizes) << 10 << 5 << QString();
        QTest::newRow("record too small") << ModbusSimulator::archiveStructure(4, kSizes) << 0 << 1
                                          << "The archive records of the device are 4 bytes long; only records of 8 "
                                             "to 250 bytes can be downloaded.";
        QTest::newRow("record too large") << ModbusSimulator::archiveStructure(252, kSizes) << 61 << 1
                                          << "The archive records of the device are 252 bytes long; only records of "
                                             "8 to 250 bytes can be downloaded.";
        QVector<quint32> zero = kSizes;
        zero[5] = 0;
        QTest::newRow("empty interval archive") << ModbusSimulator::archiveStructure(48, zero) << 10 << 5
                                                << QStringLiteral("The 5 мин archive of the device is empty (size 0).");
        QTest::newRow("other archives of it") << ModbusSimulator::archiveStructure(48, zero) << 10 << 6 << QString();
        QVector<quint32> uneven = kSizes;
        uneven[3] = 7;
        QTest::newRow("uneven interval archive") << ModbusSimulator::archiveStructure(48, uneven) << 10 << 3
                                                 << QString();
        QVector<quint32> larger = kSizes;
        larger[2] = 90000;
        QTest::newRow("larger than the 1 s archive")
            << ModbusSimulator::archiveStructure(48, larger) << 10 << 2
            << QStringLiteral("The 10 сек archive of the device holds more records (90000) than the 1 сек archive "
                              "(86400); its interval cannot be told.");
    }
    void structureAsReported()
    {
        QFETCH(QByteArray, structure);
        QFETCH(int, valueCount);
        QFETCH(int, index);
        QFETCH(QString, problem);
        // Only the TCP simulator is used, and the row's structure replaces the one init() set.
        m_tcp.setArchiveStructure(structure);
        SimulatedLine line(m_tcp, true);
        Device *device = line.device;
        // Even an unusable structure reads successfully; its problems appear only through
        // archiveDownloadProblem.
        QVERIFY(device->getArchiveStructure());
        QCOMPARE(device->state(), 1);
        QVERIFY(device->messages().last().startsWith(QLatin1String("Success (processing time: ")));
        QCOMPARE(device->archiveValueCount(), valueCount);
        // recordSize and archiveRecordSize agree, also for records of 4 and 252 bytes.
        QCOMPARE(device->archiveStructure().recordSize, quint32(device->archiveRecordSize()));
        QCOMPARE(device->archiveDownloadProblem(index), problem);
    }

    void unusableStructure_data()
    {
        QTest::addColumn<QByteArray>("structure");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("state");
        // A structure cut to 40 bytes ends like an exception reply (state 2), while no reply at
        // all gives state 5.
        QTest::newRow("short structure") << ModbusSimulator::archiveStructure(48, kSizes).left(40) << "" << 2;
        QTest::newRow("exception") << QByteArray() << "exception" << 2;
        QTest::newRow("time-out") << QByteArray() << "silent" << 5;
    }
    // A reply that is no structure is refused, reported as a failure, and
    // the previous structure stays.
    void unusableStructure()
    {
        QFETCH(QByteArray, structure);
        QFETCH(QString, behaviour);
        QFETCH(int, state);
        SimulatedLine line(m_tcp, true);
        Device *device = line.device;
        // A first, good read sets the 48-byte structure that the failing read must leave in place.
        QVERIFY(device->getArchiveStructure());

        // Rows with an empty structure keep init()'s structure and fail through their behaviour
        // instead.
        if (!structure.isEmpty())
            m_tcp.setArchiveStructure(structure);
        if (behaviour == QLatin1String("exception"))
            m_tcp.setException(1);
        else if (behaviour == QLatin1String("silent"))
            m_tcp.setSilent(true);
        QVERIFY(!device->getArchiveStructure());
        QCOMPARE(device->state(), state);
        QVERIFY(isFailureLine(device->messages().last(), QStringLiteral("structure")));
        // The earlier values, down to index 5's 288 records, survive the failed read.
        QCOMPARE(device->archiveRecordSize(), 48);
        QCOMPARE(device->archiveValueCount(), 10);
        QCOMPARE(device->archiveStructure().archiveSize[5], 288u);
    }

    void structureWhenThePortCannotOpen()
    {
        // The RTU line is pointed at a serial path that does not exist, so opening fails before
        // any request.
        SimulatedLine line(m_rtu, false);
        line.port->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line"));
        QVERIFY(!line.device->getArchiveStructure());
        // Opening fails with state 4, and the sizes are 0 because this device never read a
        // structure.
        QCOMPARE(line.device->state(), 4);
        QCOMPARE(line.device->archiveRecordSize(), 0);
        QCOMPARE(line.device->archiveValueCount(), 0);
        QVERIFY(isFailureLine(line.device->messages().last(), QStringLiteral("structure")));
    }

    void blockByAddress_data() { addTransportColumn(); addTransports(); }
    void blockByAddress()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        // The third argument picks the request: true reads by address with function 0x41, false
        // reads by file record with function 20.
        const QByteArray block = line.device->getArchiveBlock(0x1234, 32, true);
        QVERIFY(s.waitForReplies(1, 2000));
        // After slave 1 and function 0x41 come a 4-byte address 0x00001234 and a 2-byte size
        // 0x0020 = 32 bytes.
        QCOMPARE(frameBody(s.requests().last(), tcp), QByteArray::fromHex("0141000012340020"));
        // Slave address to CRC on both transports.
        QCOMPARE(block.size(), 32 + 5);
        QCOMPARE(block, ModbusSimulator::withCrc(frameBody(s.replies().last(), tcp)));
        // The data start at offset 3 and equal the archive image at 0x1234.
        QCOMPARE(block.mid(3, 32), archiveBytes(0x20000).mid(0x1234, 32));
        QCOMPARE(line.device->state(), 1);
        const QStringList texts = line.device->messages();
        QCOMPARE(texts.size(), 2);
        // The address is logged in decimal: 0x1234 is 4660.
        QVERIFY(texts.at(0).endsWith(QLatin1String(" reading archive block - addr: 4660 size: 32...")));
        QVERIFY(texts.at(1).startsWith(QLatin1String("Success (processing time: ")));
    }

    void blockByFileRecord_data() { addTransportColumn(); addTransports(); }
    void blockByFileRecord()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        // Only the low 16 bits of the address are a record number.
        const QByteArray block = line.device->getArchiveBlock(0x12345, 64, false);
        QVERIFY(s.waitForReplies(1, 2000));
        // After slave 1 and function 0x14 (20) come byte count 7, reference type 6, file 0, record
        // 0x2345 and length 0x40 = 64 registers.
        QCOMPARE(frameBody(s.requests().last(), tcp), QByteArray::fromHex("01140706000023450040"));
        // 135 = 5 header bytes (slave, function, response length, sub-response length, reference
        // type) + 64 registers * 2 = 128 data bytes + 2 CRC bytes.
        QCOMPARE(block.size(), 135);
        // Doubling the ring image lets a 128-byte slice starting at record 0x2345 * 2 be taken
        // even where it runs past the end of one copy.
        QCOMPARE(block.mid(5, 128), (s.ringImage() + s.ringImage()).mid(2 * 0x2345, 128));
        QCOMPARE(line.device->state(), 1);
    }

    void oneByteBlockComesAtOnce()
    {
        SimulatedLine line(m_tcp, true);
        // 1 data byte + 5 framing bytes = 6, fetched with a single request.
        QCOMPARE(line.device->getArchiveBlock(0, 1, true).size(), 6);
        QCOMPARE(m_tcp.requestCount(), 1);
    }

    void notReadyRepliesAreRetried_data() { addTransportColumn(); addTransports(); }
    void notReadyRepliesAreRetried()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        // The first two replies are "not ready" ones, and the third carries the data.
        s.setEmptyReplies(2);
        SimulatedLine line(s, tcp);
        QElapsedTimer timer;
        timer.start();
        const QByteArray block = line.device->getArchiveBlock(0, 16, true);
        // Each not-ready reply is followed by a 100 ms pause, so two of them take at least 200 ms.
        QVERIFY(timer.elapsed() >= 200);
        // 21 = 16 data bytes + 5 framing bytes.
        QCOMPARE(block.size(), 21);
        QCOMPARE(s.requestCount(), 3);
        QCOMPARE(line.device->state(), 1);
        const QStringList texts = line.device->messages();
        // The lines are the start line, one line per not-ready reply and the success line.
        QCOMPARE(texts.size(), 4);
        QVERIFY(s.waitForReplies(3, 2000));
        // A not-ready reply is a 5-byte block frame with no data.
        const QByteArray notReady = ModbusSimulator::withCrc(frameBody(s.replies().first(), tcp));
        QCOMPARE(notReady.size(), 5);
        QCOMPARE(texts.at(1), QStringLiteral("device resp - %1\nwait 100 ms and try again...").arg(to_hex(notReady)));
        QCOMPARE(texts.at(2), texts.at(1));
        QVERIFY(texts.at(3).startsWith(QLatin1String("Success")));
    }

    // Ten "not ready" replies: no block, and a failure, not a success.
    void tenNotReadyReplies()
    {
        // More not-ready replies are queued than the device will try; it stops after ten requests.
        m_tcp.setEmptyReplies(20);
        SimulatedLine line(m_tcp, true);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(line.device->getArchiveBlock(0, 16, true).isEmpty());
        // The ten attempts with their 100 ms pauses take at least 1000 ms.
        QVERIFY(timer.elapsed() >= 1000);
        QCOMPARE(m_tcp.requestCount(), 10);
        QVERIFY(line.device->state() != 1);
        const QStringList texts = line.device->messages();
        // 12 = the start line, ten not-ready lines and the failure line.
        QCOMPARE(texts.size(), 12);
        QVERIFY(isFailureLine(texts.last(), QStringLiteral("block")));
    }

    // Others may use the port while a block request pauses.
    void lockIsReleasedBetweenAttempts()
    {
        m_tcp.setEmptyReplies(2);
        SimulatedLine line(m_tcp, true);
        QByteArray block;
        std::unique_ptr<QThread> download(
            QThread::create([&line, &block] { block = line.device->getArchiveBlock(0, 16, true); }));
        download->start();
        // Once the first not-ready reply is in, the download is in its 100 ms pause.
        QVERIFY(m_tcp.waitForReplies(1, 2000));
        // The lock is won within 80 ms, inside that pause, while the download is still running.
        QVERIFY(line.port->tryAcquireLock(80));
        QVERIFY(!download->isFinished());
        // An exchange of its own in the pause.
        QVERIFY(line.port->writeRegisters(QStringLiteral("other"), 1, 0, 6, QByteArray(2, '\1'), nullptr, nullptr));
        line.port->releaseLock();
        // Releasing the lock lets the download go on to its third request and a 21-byte block.
        QVERIFY(download->wait(5000));
        QCOMPARE(block.size(), 21);
        QVERIFY(line.port->tryAcquireLock());
        line.port->releaseLock();
    }

    void unusableBlocks_data()
    {
        addTransportColumn();
        QTest::addColumn<bool>("byAddress");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("requests");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            // Each failure row expects one request, since unlike a not-ready reply none of these
            // is retried. The file-record rows read by record (byAddress false) because their
            // filter alters only function 20 replies.
            QTest::addRow("%s wrong slave", t) << tcp << true << "wrongSlave" << 1;
            QTest::addRow("%s exception", t) << tcp << true << "exception" << 1;
            QTest::addRow("%s time-out", t) << tcp << true << "silent" << 1;
            QTest::addRow("%s record of another length", t) << tcp << false << "recordLength" << 1;
            QTest::addRow("%s record of another type", t) << tcp << false << "referenceType" << 1;
        }
    }
    void unusableBlocks()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, byAddress);
        QFETCH(QString, behaviour);
        QFETCH(int, requests);
        ModbusSimulator &s = sim(tcp);
        if (behaviour == QLatin1String("wrongSlave"))
            s.setWrongSlave(true);
        else if (behaviour == QLatin1String("exception"))
            s.setException(3);
        else if (behaviour == QLatin1String("silent"))
            s.setSilent(true);
        else
            s.setReplyFilter(fileRecordFilter(tcp, behaviour == QLatin1String("recordLength")));
        SimulatedLine line(s, tcp);
        QVERIFY(line.device->getArchiveBlock(64, 64, byAddress).isEmpty());
        QVERIFY(line.device->state() != 1);
        // Besides the state, each failure leaves an error text.
        QVERIFY(!line.device->errorText().isEmpty());
        QCOMPARE(s.requestCount(), requests);
        QVERIFY(isFailureLine(line.device->messages().last(), QStringLiteral("block")));
    }

    void blockWhenThePortCannotOpen()
    {
        SimulatedLine line(m_rtu, false);
        line.port->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line"));
        QVERIFY(line.device->getArchiveBlock(0, 16, true).isEmpty());
        // The line that cannot be opened gives state 4, as it does for the structure read.
        QCOMPARE(line.device->state(), 4);
        QVERIFY(isFailureLine(line.device->messages().last(), QStringLiteral("block")));
    }

private:
    ModbusSimulator &sim(bool tcp) { return tcp ? m_tcp : m_rtu; }

    static void addTransports()
    {
        // These are the rows for the tcp column that addTransportColumn adds: false for RTU, true
        // for TCP.
        QTest::newRow("rtu") << false;
        QTest::newRow("tcp") << true;
    }

    // Replies to function 20 with a record of 63 registers, or of reference type 5.
    static ModbusSimulator::ReplyFilter fileRecordFilter(bool tcp, bool recordLength)
    {
        // The filter works on the reply's body, and replies to other functions pass through
        // unchanged.
        return [tcp, recordLength](const QByteArray &, const QByteArray &reply) {
            QByteArray body = frameBody(reply, tcp);
            // body[0] is the slave address and body[1] the function code.
            if (uchar(body.at(1)) != 20)
                return reply;
            if (recordLength) {
                // Drops the last register and lowers the response length byte and the sub-response
                // length byte by 2 each, so the reply holds 63 registers.
                body.chop(2);
                body[2] = char(uchar(body.at(2)) - 2);
                body[3] = char(uchar(body.at(3)) - 2);
            } else {
                // The reference type byte becomes 5, while the request asked for 6.
                body[4] = 5;
            }
            // An RTU frame needs a new CRC over the changed body.
            if (!tcp)
                return ModbusSimulator::withCrc(body);
            // For TCP the first four header bytes are kept, and the 2-byte big-endian length is
            // rewritten as the new body size, which counts the slave byte the body starts with.
            QByteArray frame = reply.left(4);
            frame.append(char(body.size() >> 8));
            frame.append(char(body.size() & 0xff));
            return frame + body;
        };
    }

    // There is one simulator per transport, and each row picks one through sim().
    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
};

QTEST_GUILESS_MAIN(TstDeviceArchive)
#include "tst_devicearchive.moc"
