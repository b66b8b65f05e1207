// Block archive records and files: record time, value texts, the header and
// record lines, reading them back (also in a daylight-saving zone), safe
// file names and write failures.

#include "measure/archivetextfile.h"
#include "measure/blockarchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

using namespace blockarchive;

namespace {

// Sets TZ and then calls tzset so that later local-time conversions in this process use the named
// zone. Without tzset, the C library could keep the zone it read earlier.
void setZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Builds a data record through dataRecord. Each value is wrapped as a float QVariant, so the
// params list holds floats rather than doubles.
QVariantMap record(quint32 year, quint32 seconds, const QList<float> &values)
{
    QVariantList params;
    for (float v : values)
        params.append(QVariant::fromValue(v));
    return dataRecord(year, seconds, params);
}

} // namespace

class TstBlockArchiveFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and puts the zone back to UTC, so the tests that switch to
    // Europe/Berlin do not change the local time seen by later tests.
    void cleanup() { setZone("UTC"); }

    // The seconds are counted from 1 January 00:00 of the given year. For example, 5097600 is 59 ×
    // 86400. In 2015 that is past 31 January days and 28 February days, so it lands on 1 March. In
    // leap year 2024 it lands on 29 February.
    void recordTime_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("new year") << 2015 << qint64(0) << "2015-01-01 00:00:00";
        QTest::newRow("1 March") << 2015 << qint64(5097600) << "2015-03-01 00:00:00";
        QTest::newRow("29 February") << 2024 << qint64(5097600) << "2024-02-29 00:00:00";
        // 31622399 is 366 × 86400 − 1, the last second of leap year 2024.
        QTest::newRow("year end") << 2024 << qint64(31622399) << "2024-12-31 23:59:59";
        // The same day again, then the same day number of another year.
        QTest::newRow("year end, midnight") << 2024 << qint64(31536000) << "2024-12-31 00:00:00";
        // 31536000 is 365 × 86400. In 2024 that is still 31 December, but in 2023 it rolls over
        // into 2024-01-01.
        QTest::newRow("day 365 of 2023") << 2023 << qint64(31536000) << "2024-01-01 00:00:00";
        // Seconds past the year's length carry into the next year. Here 3661 seconds past 365 days
        // in 2025 gives 2026-01-01 01:01:01.
        QTest::newRow("into the next year") << 2025 << qint64(31536000 + 3661) << "2026-01-01 01:01:01";
    }
    // Besides the text, this checks that the time is UTC, that the table text shows the same
    // instant, and that secondsSinceYearStart gives back the input. The inverse counts from the
    // given year even when the date falls in the next year.
    void recordTime()
    {
        QFETCH(int, year);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const QDateTime t = blockarchive::recordTime(year, seconds);
        QCOMPARE(t.toString("yyyy-MM-dd hh:mm:ss"), text);
        QCOMPARE(t.timeSpec(), Qt::UTC);
        QCOMPARE(tableTimeText(year, seconds), t.toString("dd.MM.yy hh:mm:ss"));
        QCOMPARE(secondsSinceYearStart(year, t.date(), t.time()), quint32(seconds));
    }

    // Year 0 counts as a gap. Seconds 0xffffffff, or a signed −1, count as a failure. Numbers
    // given as text are accepted, and an extra key or a non-list params entry still yields a data
    // record.
    void kinds_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<int>("kind");
        QTest::newRow("data") << record(2015, 0, {1.f}) << int(RecordKind::Data);
        QTest::newRow("gap") << gapMarker() << int(RecordKind::Gap);
        QTest::newRow("empty map") << QVariantMap() << int(RecordKind::Gap);
        QTest::newRow("year 0") << record(0, 5, {1.f}) << int(RecordKind::Gap);
        QTest::newRow("cancel") << cancelMarker() << int(RecordKind::Cancel);
        QTest::newRow("failure") << failureMarker() << int(RecordKind::Failure);
        QTest::newRow("negative seconds") << record(2015, 0xffffffffu, {1.f}) << int(RecordKind::Failure);
        QTest::newRow("signed numbers") << QVariantMap{{"year", 2015}, {"seconds", -1}} << int(RecordKind::Failure);
        QTest::newRow("64-bit numbers") << QVariantMap{{"year", qint64(2015)}, {"seconds", qint64(0xffffffffu)}}
                                        << int(RecordKind::Failure);
        QTest::newRow("numbers as text") << QVariantMap{{"year", "2015"}, {"seconds", "7"}} << int(RecordKind::Data);
        QTest::newRow("other keys") << QVariantMap{{"year", 2015u}, {"seconds", 7u}, {"extra", 1}, {"params", 2}}
                                    << int(RecordKind::Data);
    }
    // The fields read in one pass are those read one by one.
    void kinds()
    {
        QFETCH(QVariantMap, record);
        QFETCH(int, kind);
        // Each single-field reader must agree with recordFields for every row, including gaps and
        // failures.
        QCOMPARE(int(recordKind(record)), kind);
        const RecordFields fields = recordFields(record);
        QCOMPARE(int(fields.kind()), kind);
        QCOMPARE(fields.year, recordYear(record));
        QCOMPARE(fields.seconds, recordSeconds(record));
        QCOMPARE(fields.params, recordParams(record));
    }

    // Values are printed with six fixed decimals. NaN and the infinities are printed as lowercase
    // words. 25.1f is not exact in binary, yet it still prints as 25.100000.
    void valueTexts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("7.25") << 7.25f << "7.250000";
        QTest::newRow("-0.5") << -0.5f << "-0.500000";
        QTest::newRow("1000") << 1000.f << "1000.000000";
        QTest::newRow("25.1") << 25.1f << "25.100000";
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "nan";
        QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "inf";
        QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << "-inf";
    }
    void valueTexts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(valueText(QVariant::fromValue(value)), text);
    }

    // The reference is QString::number(double(v), 'f', 6). The list has 14 fixed values plus 40000
    // generated ones.
    void valueTextsRoundAsQt()
    {
        // Ties at the sixth decimal (Qt rounds them away from zero), signed
        // zeros, the float range's ends, and a spread of values.
        QList<float> values{0.0f, -0.0f, 123456.789f, -123456.789f, 0.0078125f, -0.0078125f, 2.5e-7f, 1e-9f,
                            -1e-9f, 0.1234565f, 3.4e38f, -3.4e38f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min()};
        // A fixed seed makes the sequence the same on every run, so a failing value can be
        // reproduced.
        quint32 bits = 0x12345678;
        for (int i = 0; i < 20000; ++i) {
            // A linear congruential step on an unsigned value, wrapping modulo 2^32.
            bits = bits * 1664525u + 1013904223u;
            // This keeps the sign bit and the 23 mantissa bits and sets the exponent field to bits
            // % 0xfe, a number from 0 to 253. The exponent is never all ones, so no infinity or
            // NaN is produced. An exponent of 0 yields zeros and denormals.
            const quint32 finite = (bits & 0x807fffffu) | ((bits % 0xfe) << 23);
            float v;
            // memcpy reinterprets the bits as a float without breaking aliasing rules.
            std::memcpy(&v, &finite, sizeof v);
            values.append(v);
            // An integer between −1000000 and 1000000 divided by 1024 is an exact binary fraction.
            // Some of these end in 5 at the seventh decimal, for example 8/1024 = 0.0078125, which
            // exercises tie rounding.
            values.append(float(int(bits % 2000001) - 1000000) / 1024.0f);
        }
        for (float v : std::as_const(values))
            QCOMPARE(valueText(QVariant::fromValue(v)), QString::number(double(v), 'f', 6));
    }

    void lines()
    {
        // A record line is the time followed by each value, each ending in "; ".
        QCOMPARE(recordLine(record(2015, 5097600, {7.25f, 25.1f})), "2015-03-01 00:00:00; 7.250000; 25.100000; ");
        // Gap, cancel and failure markers all produce the same empty-field line.
        QCOMPARE(recordLine(gapMarker()), ";;;;");
        QCOMPARE(recordLine(cancelMarker()), ";;;;");
        QCOMPARE(recordLine(failureMarker()), ";;;;");
        // A data record with no values produces an empty string, which the writer in roundTrip
        // skips.
        QCOMPARE(recordLine(record(2015, 0, {})), QString());

        FileHeader header;
        header.deviceId = "QL 1.0";
        header.deviceName = "Boiler";
        header.comment = "north";
        // The ";" separators inside the port settings are dropped from the header, leaving "COM3
        // 9600  8N1".
        header.portSettings = "COM3 ; 9600 ; 8N1";
        header.address = 5;
        header.archiveType = "_5s";
        header.begin = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 12), Qt::UTC);
        header.end = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 22), Qt::UTC);
        const QString line = headerLine(header);
        // The number after each time is its Unix time. Midnight of 2026-01-01 UTC is 1767225600,
        // so 00:00:12 is 1767225612.
        QCOMPARE(line, "QL 1.0; Boiler; north; COM3  9600  8N1; 5; _5s; 2026-01-01 00:00:12; 1767225612; "
                       "2026-01-01 00:00:22; 1767225622; ");
        const ParsedHeader parsed = parseHeader(line);
        QVERIFY(parsed.complete());
        QCOMPARE(parsed.deviceId, "QL 1.0");
        // The interval comes back (the code after its separator's blank).
        QCOMPARE(parsed.archiveIndex, 1);
        QCOMPARE(parsed.begin, QDateTime(QDate(2026, 1, 1), QTime(0, 0, 12), Qt::UTC));
        QCOMPARE(parsed.end, QDateTime(QDate(2026, 1, 1), QTime(0, 0, 22), Qt::UTC));
        // Free texts with ";" are escaped: the header keeps its eleven parts.
        header.deviceName = "a;b";
        // Ten fields, each ending in ";", split into eleven parts with an empty tail. A raw ";"
        // inside the name would add a twelfth part.
        QCOMPARE(headerLine(header).split(';').size(), 11);
        QVERIFY(parseHeader(headerLine(header)).complete());
    }

    // The type and the range are found from the end of the line: in headers
    // with escaped free texts, in older ones whose free texts hold a ";",
    // and with a range in the hour Berlin's clock skips. A header without
    // a range is not read.
    void headerFields_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("regular");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<int>("archive");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        // Expected times are wall-clock values marked as UTC. The parser returns the clock
        // reading, not the instant.
        const auto fields = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::UTC);
        };
        FileHeader header;
        header.deviceId = "QL;1.0";
        header.deviceName = "Котёл";
        header.comment = "Котёл 2; северный зал";
        header.portSettings = "COM3 ; 9600 ; 8N1";
        header.archiveType = "_5s";
        header.begin = QDateTime(QDate(2025, 7, 1), QTime(12, 0));
        header.end = QDateTime(QDate(2025, 7, 1), QTime(12, 10));
        // The header's times have no time spec, so they are local. With TZ at UTC they come back
        // as 12:00 and 12:10, and the device id keeps its ";".
        QTest::newRow("written now") << QByteArray("UTC") << headerLine(header) << true << true << "QL;1.0" << 1
                                     << fields(7, 1, 12, 0) << fields(7, 1, 12, 10);
        // The raw ";" in the comment adds a part. The header is still found from its end, but
        // complete() is false.
        QTest::newRow("older, \";\" in the comment")
            << QByteArray("UTC")
            << "QL 1.0; Boiler; Boiler 2; north hall; COM3  9600  8N1; 5; _5s; 2025-07-01 12:00:00; 1751371200; "
               "2025-07-01 12:10:00; 1751371800; "
            << true << false << "QL 1.0" << 1 << fields(7, 1, 12, 0) << fields(7, 1, 12, 10);
        // 1751364000 is 10:00 UTC, which is 12:00 in Berlin's summer offset of +2 hours. The
        // number is read as local time and returned as the 12:00 wall clock. "_1m" gives index 4.
        QTest::newRow("older, no text of the times") << QByteArray("Europe/Berlin")
                                                     << "QL 1.0; a; ; p; 5; _1m; ; 1751364000; ; 1751364600; " << true
                                                     << true << "QL 1.0" << 4 << fields(7, 1, 12, 0) << fields(7, 1, 12, 10);
        // The last fields are not numbers, so no range is found.
        QTest::newRow("no range") << QByteArray("UTC") << "QL 1.0; a; ; p; 5; _5s; x; y; z; w; " << false << false << ""
                                  << 0 << QDateTime() << QDateTime();
        // Only two parts, too few to hold a type and a range.
        QTest::newRow("too short") << QByteArray("UTC") << "QL 1.0; 1751371200; " << false << false << "" << 0
                                   << QDateTime() << QDateTime();
    }
    void headerFields()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, line);
        QFETCH(bool, found);
        QFETCH(bool, regular);
        QFETCH(QString, deviceId);
        QFETCH(int, archive);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        // The zone is set before parsing because the Unix numbers are turned into local wall-clock
        // times.
        setZone(zone.constData());
        const ParsedHeader parsed = parseHeader(line);
        QCOMPARE(parsed.found, found);
        QCOMPARE(parsed.complete(), regular);
        if (!found)
            return;
        QCOMPARE(parsed.deviceId, deviceId);
        QCOMPARE(parsed.archiveIndex, archive);
        QCOMPARE(parsed.begin, begin);
        QCOMPARE(parsed.end, end);
    }

    // A range in the hour the local clock skips is the instrument's time:
    // written as it stands, with the seconds of the winter offset, and read
    // back as it stands; the proposed file name carries it too.
    void rangeInTheSpringGap()
    {
        // In Berlin, 02:00 to 03:00 on 2025-03-30 does not exist, because the clock jumps from
        // 02:00 to 03:00.
        setZone("Europe/Berlin");
        FileHeader header;
        header.deviceId = "QL 1.0";
        header.archiveType = "_1s";
        header.begin = QDateTime(QDate(2025, 3, 30), QTime(2, 0));
        header.end = QDateTime(QDate(2025, 3, 30), QTime(2, 30));
        const QString line = headerLine(header);
        // 1743296400 is 01:00 UTC, which is 02:00 under the winter offset of +1 hour. The end time
        // follows the same rule and is 1800 seconds later.
        QCOMPARE(line, "QL 1.0; ; ; ; 0; _1s; 2025-03-30 02:00:00; 1743296400; 2025-03-30 02:30:00; 1743298200; ");
        const ParsedHeader parsed = parseHeader(line);
        QVERIFY(parsed.complete());
        QCOMPARE(parsed.begin, QDateTime(QDate(2025, 3, 30), QTime(2, 0), Qt::UTC));
        QCOMPARE(parsed.end, QDateTime(QDate(2025, 3, 30), QTime(2, 30), Qt::UTC));
        // The name is the prefix, "_", the type, "_", then yyMMddThhmmss for begin and end joined
        // by "-", with ".csv" at the end.
        QCOMPARE(fileName("P", "_1s", header.begin, header.end), "P__1s_250330T020000-250330T023000.csv");
    }

    // An index past the table's end, here 13, gives 1 second, the same as index 0.
    void intervals()
    {
        QCOMPARE(intervalSeconds(0), 1);
        QCOMPARE(intervalSeconds(1), 5);
        QCOMPARE(intervalSeconds(12), 86400);
        QCOMPARE(intervalSeconds(13), 1);
    }

    // Written and read back: times exact, six decimals, markers as gaps,
    // in UTC and in a daylight-saving zone (summer, the spring-forward hour).
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, zone);
        setZone(zone.constData());
        const QDate spring(2025, 3, 30);
        // Seconds for 02:30 local on the spring-forward day, a time Berlin's clock never shows.
        // Record times are counted without a zone, so this time must survive the round trip
        // unchanged.
        const quint32 gapHour = secondsInYear(spring, QTime(2, 30));
        const QList<QVariantMap> written{
            record(2025, 0, {7.25f, -0.5f}),
            record(2025, gapHour, {1.f, 2.f}),                              // no such local time in Berlin
            record(2025, secondsInYear(QDate(2025, 7, 1), QTime(12, 0)), {3.141593f, 1e6f}), // summer time
            gapMarker(),
            cancelMarker(),
            record(2025, 31535999, {std::numeric_limits<float>::quiet_NaN(), 0.f}),
        };
        QTemporaryDir dir;
        const QString path = dir.filePath("a.csv");
        ArchiveTextFile file(path);
        QVERIFY(file.open(true));
        for (const QVariantMap &r : written) {
            const QString line = recordLine(r);
            // Records without values produce empty lines and are not written.
            if (!line.isEmpty())
                file.writeLine(line);
        }
        // close reports whether all writes reached the file.
        QVERIFY(file.close());

        QFile in(path);
        QTextStream stream;
        QVERIFY(openArchiveForReading(in, stream));
        QList<QVariantMap> read;
        while (!stream.atEnd()) {
            QVariantMap r;
            // Lines are parsed against year 2025, and only those returning Record are kept.
            if (parseRecordLine(stream.readLine(), 2025, &r) == RecordFileReader::Line::Record)
                read.append(r);
        }
        // The markers come back as records too, so all six written entries are read back.
        QCOMPARE(read.size(), written.size());
        for (int i = 0; i < read.size(); ++i) {
            const RecordKind kind = recordKind(written.at(i));
            // A cancel marker cannot be told apart from a gap once written, so it is read back as
            // Gap.
            QCOMPARE(recordKind(read.at(i)), kind == RecordKind::Data ? RecordKind::Data : RecordKind::Gap);
            if (kind != RecordKind::Data)
                continue;
            QCOMPARE(recordSeconds(read.at(i)), recordSeconds(written.at(i)));
            QCOMPARE(recordYear(read.at(i)), 2025);
            // Equal lines show that the six-decimal values and the time text survived.
            QCOMPARE(recordLine(read.at(i)), recordLine(written.at(i)));
        }
        // The last record, second 31535999 (the year's final second), carries NaN, which is parsed
        // back as NaN.
        QVERIFY(std::isnan(recordParams(read.last()).first().toFloat()));
    }

    // A line is a record, a blank line, or a line that cannot be read: one
    // whose time does not parse or lies before the header's year, or with a
    // value that is no number, gives no record at all.
    void readLines_data()
    {
        using Line = RecordFileReader::Line;
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("params");
        QTest::newRow("empty") << "" << int(Line::Blank) << 0 << 0;
        QTest::newRow("blanks") << " \t " << int(Line::Blank) << 0 << 0;
        QTest::newRow("marker") << ";;;;" << int(Line::Record) << 0 << -1;
        QTest::newRow("time only") << "2025-01-01 00:00:10" << int(Line::Record) << 10 << 0;
        QTest::newRow("next year") << "2026-01-01 00:00:00; 1; 2; " << int(Line::Record) << 31536000 << 2;
        QTest::newRow("nan and inf") << "2025-01-01 00:00:01; nan; -inf; " << int(Line::Record) << 1 << 2;
        QTest::newRow("not a time") << "garbage; 1; " << int(Line::Unreadable) << 0 << 0;
        QTest::newRow("before the year") << "2024-12-31 23:59:59; 1; " << int(Line::Unreadable) << 0 << 0;
        QTest::newRow("bad number") << "2025-01-01 00:00:00; x; " << int(Line::Unreadable) << 0 << 0;
        QTest::newRow("empty value") << "2025-01-01 00:00:00; ; 1; " << int(Line::Unreadable) << 0 << 0;
        QTest::newRow("marker with text") << "; x;;;" << int(Line::Unreadable) << 0 << 0;
        QTest::newRow("binary") << QString::fromLatin1("\x01\x7f\xfe;\x02") << int(Line::Unreadable) << 0 << 0;
    }
    void readLines()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QFETCH(int, seconds);
        QFETCH(int, params);
        // A sentinel map shows that Blank and Unreadable results leave the output untouched.
        const QVariantMap untouched{{"untouched", true}};
        QVariantMap r = untouched;
        QCOMPARE(int(parseRecordLine(line, 2025, &r)), kind);
        if (kind != int(RecordFileReader::Line::Record)) {
            QCOMPARE(r, untouched);
            return;
        }
        // A params value of −1 marks rows whose result must equal gapMarker exactly.
        if (params < 0) {
            QCOMPARE(r, gapMarker());
            return;
        }
        QCOMPARE(recordYear(r), 2025);
        QCOMPARE(recordSeconds(r), seconds);
        QCOMPARE(recordParams(r).size(), params);
    }

    // Free text cannot lead a file out of its folder.
    void safeNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::newRow("plain") << "T-100_COM3-5" << "T-100_COM3-5";
        QTest::newRow("cyrillic") << "Котёл_2" << "Котёл_2";
        // Slashes become "_". The dots remain, but with no separator left they cannot climb out of
        // the folder.
        QTest::newRow("slash") << "../../etc/x" << ".._.._etc_x";
        // A name that is only dots becomes underscores.
        QTest::newRow("dots") << ".." << "__";
        QTest::newRow("backslash and colon") << "a\\b:c" << "a_b_c";
        QTest::newRow("pts") << "Dev__pts/3-1" << "Dev__pts_3-1";
        QTest::newRow("control") << QString("a\nb") << "a_b";
    }
    void safeNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QCOMPARE(safeFileNamePart(text), part);
    }

    void fileNames()
    {
        // The times are local, and TZ is UTC here, so the name shows them as given.
        const QDateTime begin(QDate(2026, 1, 1), QTime(0, 0, 12), Qt::LocalTime);
        const QDateTime end(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::LocalTime);
        QCOMPARE(fileName("T-100_COM3-5", "_5s", begin, end), "T-100_COM3-5__5s_260101T000012-260203T040506.csv");
        // A "/" in the prefix must not reach the file name.
        QVERIFY(!fileName("../x", "_5s", begin, end).contains('/'));
    }

    // A full disk is a failure, not a success.
    void fullDisk()
    {
        // /dev/full opens normally, but every write to it fails because the device reports that it
        // is full.
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full here");
        ArchiveTextFile file("/dev/full");
        QVERIFY(file.open(true));
        // 100000 characters are written. Any failure may only show when the data is flushed, which
        // is why close() is checked.
        for (int i = 0; i < 1000; ++i)
            file.writeLine(QString(100, 'x'));
        QVERIFY(!file.close());
        // A failed close must also leave an error text.
        QVERIFY(!file.errorString().isEmpty());
    }

    void cannotOpen()
    {
        // The parent folder does not exist, so open must fail and set an error text.
        ArchiveTextFile file("/nonexistent-folder/a.csv");
        QVERIFY(!file.open(true));
        QVERIFY(!file.errorString().isEmpty());
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstBlockArchiveFile)
#include "tst_blockarchivefile.moc"
