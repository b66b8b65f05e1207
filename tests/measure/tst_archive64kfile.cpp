// 64 KiB archive file lines under TZ=UTC: interval texts, header and record
// lines, reading them back, safe file names.

#include "measure/archive64kfile.h"

#include <QTest>

#include <ctime>

using namespace archive64k;

namespace {

// Builds a record as the reader returns one: the seconds under "date" and each named value stored
// as a float QVariant, so a written map and a parsed one can be compared whole.
QVariantMap record(quint32 date, QList<QPair<QString, float>> values)
{
    QVariantMap r{{QStringLiteral("date"), date}};
    for (const auto &value : values)
        r.insert(value.first, QVariant::fromValue(value.second));
    return r;
}

} // namespace

class TstArchive64KFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Setting TZ to UTC and calling tzset makes local time equal UTC for the C library, so
        // 1741356309 prints as 2025-03-07 14:05:09 in every expected line below.
        qputenv("TZ", "UTC");
        tzset();
    }
    void cleanup()
    {
        // clockChanges switches TZ to Europe/Berlin; setting UTC again after every test keeps the
        // later ones from depending on the order the tests run in.
        qputenv("TZ", "UTC");
        tzset();
    }

    void intervals()
    {
        // A code is found even inside a longer text: "x_5my" gives 7, the code whose text is
        // "_5m"; "20s" matches no known text and gives -1.
        QCOMPARE(intervalFromString(QStringLiteral("_1s")), 0);
        QCOMPARE(intervalFromString(QStringLiteral("x_5my")), 7);
        QCOMPARE(intervalFromString(QStringLiteral("20s")), -1);
        QCOMPARE(intervalToString(5), QStringLiteral("30s"));
        // Codes outside 0..7 give an empty text, so the loop below round-trips exactly the eight
        // codes that have one.
        QCOMPARE(intervalToString(8), QString());
        QCOMPARE(intervalToString(-1), QString());
        for (int code = 0; code < 8; ++code)
            QCOMPARE(intervalFromString(intervalToString(code)), code);
    }

    void recordLines_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("twoChannels");
        QTest::addColumn<QString>("line");
        const quint32 t = 1741356309;
        // kosn values print with two decimals and kdop values with one: 12.345 becomes 12.35 and
        // 21.26 becomes 21.3, and each value is followed by "; ".
        QTest::newRow("rounding") << record(t, {{"kosn_0", 12.345f}, {"kdop_0", 21.26f}}) << true
                                  << "2025-03-07 14:05:09; 12.35; 21.3; ";
        // On a two-channel page a lone channel 2 pair keeps its place, so channel 1's place is
        // filled with 0.00 and 0.0 before it.
        QTest::newRow("channel 2 on the two-channel page") << record(t, {{"kosn_1", 1.f}, {"kdop_1", 2.f}}) << true
                                                           << "2025-03-07 14:05:09; 0.00; 0.0; 1.00; 2.0; ";
        // On the one-channel page the same pair is written alone as the first pair;
        // onePairOfChannel2 checks that it still reads back as channel 2's.
        QTest::newRow("channel 2 on the one-channel page") << record(t, {{"kosn_1", 1.f}, {"kdop_1", 2.f}}) << false
                                                           << "2025-03-07 14:05:09; 1.00; 2.0; ";
        // Both pairs are written, channel 1 first, even when twoChannels is false.
        QTest::newRow("both") << record(t, {{"kosn_0", 1.f}, {"kdop_0", 2.f}, {"kosn_1", 3.f}, {"kdop_1", 4.f}}) << false
                              << "2025-03-07 14:05:09; 1.00; 2.0; 3.00; 4.0; ";
    }
    void recordLines()
    {
        QFETCH(QVariantMap, record);
        QFETCH(bool, twoChannels);
        QFETCH(QString, line);
        QCOMPARE(recordLine(record, twoChannels), line);
    }

    void headers()
    {
        FileHeader header;
        header.deviceId = QStringLiteral("BFJ6Y 1.0");
        header.deviceName = QStringLiteral("BFJ6Y");
        // The ";" separators in the port settings are dropped on writing, leaving "COM3  9600
        // 8N1", so they cannot split the header's fields; the empty part after the name is the
        // comment, which is not set.
        header.portSettings = QStringLiteral("COM3 ; 9600 ; 8N1");
        header.address = 5;
        header.channels = 0;
        // Interval code 3 is written as "10s".
        header.interval = 3;
        header.firstTime = QDateTime::fromSecsSinceEpoch(1741356309);
        header.lastTime = QDateTime::fromSecsSinceEpoch(1741356329);
        header.rows = 3;
        const QString line = headerLine(header);
        QCOMPARE(line, QStringLiteral("BFJ6Y 1.0; BFJ6Y; ; COM3  9600  8N1; 5; 0; 10s; 2025-03-07 14:05:09; "
                                      "2025-03-07 14:05:29; 3; "));
        const ParsedHeader parsed = parseHeader(line);
        QVERIFY(parsed.complete());
        QCOMPARE(parsed.deviceId, QStringLiteral("BFJ6Y 1.0"));
        QCOMPARE(parsed.channels, 0);
        QCOMPARE(parsed.interval, 3);
        QCOMPARE(parsed.count, 3);
        // No last time: a header of ten parts, still read.
        header.lastTime = QDateTime();
        // With both times the line splits into eleven parts, the last one empty after the closing
        // "; "; without the last time it splits into ten.
        QCOMPARE(headerLine(header).split(QLatin1Char(';')).size(), 10);
        QVERIFY(parseHeader(headerLine(header)).complete());
        QCOMPARE(parseHeader(headerLine(header)).count, 3);
    }

    // The fields of fixed form are found from the end of the line: in
    // headers with escaped free texts, in older ones whose free texts hold
    // a ";", and without the times. A header without them is not read.
    void headerFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("regular");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("count");
        FileHeader header;
        // The ";" in the device id and in the comment would split fields; the "written now" row
        // shows that parseHeader gets the id back whole from headerLine and that complete() holds.
        header.deviceId = QStringLiteral("QL;7210 1.0");
        header.deviceName = QStringLiteral("Котёл");
        header.comment = QStringLiteral("Котёл 2; северный зал");
        header.portSettings = QStringLiteral("COM3 ; 9600 ; 8N1");
        header.channels = 1;
        header.interval = 7;
        header.firstTime = QDateTime::fromSecsSinceEpoch(1741356309);
        header.lastTime = QDateTime::fromSecsSinceEpoch(1741356329);
        header.rows = 3;
        QTest::newRow("written now") << headerLine(header) << true << true << "QL;7210 1.0" << 1 << 7 << 3;
        // An unescaped ";" in the comment gives one part too many: the fixed fields are still
        // found from the end, so id, channels, interval and count are right, but complete() is
        // false.
        QTest::newRow("older, \";\" in the comment")
            << "QL 1; QL; Boiler 2; north hall; COM3  9600  8N1; 5; 0; 10s; 2025-03-07 14:05:09; 2025-03-07 14:05:29; 3; "
            << true << false << "QL 1" << 0 << 3 << 3;
        // Without the last time the count follows the first time directly, and "_5m" is read as
        // interval code 7.
        QTest::newRow("older, one row") << "QL 1; QL; ; COM3; 5; 1; _5m; 2025-03-07 14:05:09; 1; " << true << true << "QL 1"
                                        << 1 << 7 << 1;
        // Channels -1 and an empty interval, which reads as -1, with a count of 0, still make a
        // complete header.
        QTest::newRow("no rows") << "QL 1; QL; ; COM3; 5; -1; ; 0; " << true << true << "QL 1" << -1 << -1 << 0;
        // A count that is no number means no fixed fields are found, so the rest of the row is not
        // compared.
        QTest::newRow("no count") << "QL 1; QL; ; COM3; 5; 0; 10s; 2025-03-07 14:05:09; x; " << false << false << ""
                                  << 0 << -1 << 0;
        // Too few parts to hold all the fixed fields: nothing is found.
        QTest::newRow("no channels") << "QL 1; 10s; 2025-03-07 14:05:09; 3; " << false << false << "" << 0 << -1 << 3;
        QTest::newRow("one field") << "QL 1" << false << false << "" << 0 << -1 << 0;
    }
    void headerFields()
    {
        QFETCH(QString, line);
        QFETCH(bool, found);
        QFETCH(bool, regular);
        QFETCH(QString, deviceId);
        QFETCH(int, channels);
        QFETCH(int, interval);
        QFETCH(int, count);
        const ParsedHeader parsed = parseHeader(line);
        QCOMPARE(parsed.found, found);
        QCOMPARE(parsed.complete(), regular);
        // The row's remaining values are placeholders when nothing was found.
        if (!found)
            return;
        QCOMPARE(parsed.deviceId, deviceId);
        QCOMPARE(parsed.channels, channels);
        QCOMPARE(parsed.interval, interval);
        QCOMPARE(parsed.count, count);
    }

    // A record of channel 2 alone, written by the single-channel page as
    // the first pair, reads back as channel 2's.
    void onePairOfChannel2()
    {
        const QVariantMap written = record(1741356309, {{"kosn_1", 6.76f}, {"kdop_1", 25.6f}});
        QVariantMap read;
        // With the third argument true the single pair reads back under channel 2's keys, so the
        // parsed map equals the written one exactly.
        QCOMPARE(parseRecordLine(recordLine(written, false), &read, true), RecordFileReader::Line::Record);
        QCOMPARE(read, written);
        // Two pairs are always channel 1 and channel 2.
        QCOMPARE(parseRecordLine(QStringLiteral("2025-03-07 14:05:09; 0.00; 0.0; 6.76; 25.6; "), &read, true), RecordFileReader::Line::Record);
        QCOMPARE(read.value("kosn_0").toFloat(), 0.f);
        QCOMPARE(read.value("kosn_1").toFloat(), 6.76f);
    }

    // In Berlin: the hour shown twice in autumn carries its offset and
    // reads back to the second; other lines are unchanged local time, and
    // lines written before read as they did.
    void clockChanges()
    {
        // Only this test needs Berlin, for its repeated autumn hour and skipped spring hour;
        // cleanup sets UTC again.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const auto utc = [](int month, int day, int hour, int minute) {
            return quint32(QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch());
        };
        // 00:30 and 01:30 UTC on 26 October both show as 02:30 local, first at +02:00 and then at
        // +01:00, so only these two lines carry their offset as a last field; 23:30 UTC the day
        // before is 01:30 summer time and 02:30 UTC is 03:30 winter time, both shown once and left
        // bare.
        const QList<QPair<quint32, QString>> cases{
            {utc(10, 25, 23, 30), QStringLiteral("2025-10-26 01:30:00; 6.76; 25.6; ")},
            {utc(10, 26, 0, 30), QStringLiteral("2025-10-26 02:30:00; 6.76; 25.6; +02:00")},
            {utc(10, 26, 1, 30), QStringLiteral("2025-10-26 02:30:00; 6.76; 25.6; +01:00")},
            {utc(10, 26, 2, 30), QStringLiteral("2025-10-26 03:30:00; 6.76; 25.6; ")},
            {utc(3, 30, 1, 30), QStringLiteral("2025-03-30 03:30:00; 6.76; 25.6; ")},
        };
        for (const auto &[date, line] : cases) {
            const QVariantMap written = record(date, {{"kosn_0", 6.76f}, {"kdop_0", 25.6f}});
            QCOMPARE(recordLine(written, false), line);
            QVariantMap read;
            QCOMPARE(parseRecordLine(line, &read), RecordFileReader::Line::Record);
            // Each line parses back to exactly the seconds written, the lines with an offset
            // included.
            QCOMPARE(read, written);
        }
        // One pair of channel 2 with its offset.
        const QVariantMap second = record(utc(10, 26, 1, 30), {{"kosn_1", 1.f}, {"kdop_1", 2.f}});
        QVariantMap read;
        // The offset does not stop a single pair from reading back as channel 2's with its exact
        // date.
        QCOMPARE(parseRecordLine(recordLine(second, false), &read, true), RecordFileReader::Line::Record);
        QCOMPARE(read, second);
        // Written before: local time as it always read.
        QCOMPARE(parseRecordLine(QStringLiteral("2025-10-26 02:30:00; 6.76; 25.6; "), &read), RecordFileReader::Line::Record);
        // A bare 02:30 inside the repeated hour gives whichever instant QDateTime picks for local
        // 02:30.
        QCOMPARE(read.value("date").toLongLong(), QDateTime(QDate(2025, 10, 26), QTime(2, 30)).toSecsSinceEpoch());
        // A time the clock skips, as an instrument's clock shows it.
        QCOMPARE(parseRecordLine(QStringLiteral("2025-03-30 02:30:00; 6.76; 25.6; "), &read), RecordFileReader::Line::Record);
        // 02:30 on 30 March does not exist in Berlin; it reads as 01:30 UTC, the +01:00 offset
        // that held before the jump.
        QCOMPARE(read.value("date").toUInt(), utc(3, 30, 1, 30));
    }

    // A line is a record, a blank line, or a line that cannot be read (a
    // time that is empty or does not parse, a value that is no number),
    // which gives no record at all.
    void readLines()
    {
        using Line = RecordFileReader::Line;
        QVariantMap r;
        // An empty line and one of spaces only are both Blank.
        QCOMPARE(parseRecordLine(QString(), &r), Line::Blank);
        QCOMPARE(parseRecordLine(QStringLiteral("  "), &r), Line::Blank);
        QCOMPARE(parseRecordLine(QStringLiteral("2025-03-07 14:05:09; 6.76; 25.6; 1.00; 2.0; 9; "), &r), Line::Record);
        QCOMPARE(r.value("date").toUInt(), 1741356309u);
        QCOMPARE(r.value("kosn_0").toFloat(), 6.76f);
        QCOMPARE(r.value("kdop_1").toFloat(), 2.f);
        // Five values give five entries: the date and the two pairs, so the fifth value, 9, adds
        // no key.
        QCOMPARE(r.size(), 5);
        // A time with no values is still a record, holding only "date".
        QCOMPARE(parseRecordLine(QStringLiteral("2025-03-07 14:05:09"), &r), Line::Record);
        QCOMPARE(r.keys(), QStringList{"date"});

        const QVariantMap untouched{{"untouched", true}};
        // Every unreadable line below must leave the map exactly as it was.
        r = untouched;
        QCOMPARE(parseRecordLine(QStringLiteral(" ; 1; "), &r), Line::Unreadable);
        QCOMPARE(parseRecordLine(QStringLiteral("not a time; x; "), &r), Line::Unreadable);
        QCOMPARE(parseRecordLine(QStringLiteral("2025-03-07 14:05:09; x; 25.6; "), &r), Line::Unreadable);
        QCOMPARE(parseRecordLine(QString::fromLatin1("\x01\xfe;;\x7f"), &r), Line::Unreadable);
        // After all four failures the map still holds only the marker set before them.
        QCOMPARE(r, untouched);
    }

    // Free text cannot lead the proposed file out of its folder.
    void fileNames()
    {
        const QDateTime first = QDateTime::fromSecsSinceEpoch(1741356309);
        const QDateTime last = QDateTime::fromSecsSinceEpoch(1741356329);
        // Arguments are name, channels, interval code and the two times; the times appear as
        // yyMMddTHHmmss joined by "-".
        QCOMPARE(fileName(QStringLiteral("QL7210_COM3-5"), 0, 3, first, last),
                 QStringLiteral("QL7210_COM3-5_0_10s_250307T140509-250307T140529.csv"));
        // Each "/" becomes "_", so "../../etc/x" stays one file name inside the folder; interval
        // code 0 is "_1s", which gives the double underscore after the channels 2.
        QCOMPARE(fileName(QStringLiteral("../../etc/x"), 2, 0, first, last),
                 QStringLiteral(".._.._etc_x_2__1s_250307T140509-250307T140529.csv"));
    }
};

QTEST_GUILESS_MAIN(TstArchive64KFile)
#include "tst_archive64kfile.moc"
