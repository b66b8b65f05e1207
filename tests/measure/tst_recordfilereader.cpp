// How much of a file the reader reads: a limit of records that ends the
// read as too large (0 included: no record at all is wanted), a count of
// lines, and a count of records stated by the file's header.

#include "measure/recordfilereader.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Lines that start with "r" are records, "x" cannot be read, "" is blank.
RecordFileReader::Line kindOf(const QString &line)
{
    // An empty line is tested first, so "" is always Blank and never falls through to Unreadable.
    if (line.isEmpty())
        return RecordFileReader::Line::Blank;
    // Only the leading "r" makes a record, so "x" and any other non-empty line is Unreadable and
    // takes no part in the record limit or the record count.
    return line.startsWith(QLatin1Char('r')) ? RecordFileReader::Line::Record : RecordFileReader::Line::Unreadable;
}

} // namespace

class TstRecordFileReader : public QObject
{
    Q_OBJECT

private slots:
    void howMuchIsRead_data()
    {
        QTest::addColumn<QByteArray>("lines"); // after the header
        // In the rows -1 leaves the records unlimited. From 0 up it is the number of records
        // allowed before the read ends as TooLarge.
        QTest::addColumn<int>("limit");
        QTest::addColumn<qint64>("maxLines");
        QTest::addColumn<qint64>("recordCount");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("taken");
        const QByteArray three = "r1\nr2\nr3\n";
        const int whole = int(RecordFileReader::Outcome::Whole);
        const int tooLarge = int(RecordFileReader::Outcome::TooLarge);
        // "one more than the limit" shows that the record crossing the limit is still handed to
        // the callback: with limit 2 all of r1, r2, r3 are seen. With limit 0 the very first
        // record r1 already ends the read, while a file with no records reads to its end as Whole.
        QTest::newRow("no limit") << three << -1 << qint64(-1) << qint64(-1) << whole
                                  << QStringList{"r1", "r2", "r3"};
        QTest::newRow("as many as the limit") << three << 3 << qint64(-1) << qint64(-1) << whole
                                              << QStringList{"r1", "r2", "r3"};
        QTest::newRow("one more than the limit") << three << 2 << qint64(-1) << qint64(-1) << tooLarge
                                                 << QStringList{"r1", "r2", "r3"};
        QTest::newRow("a limit of none") << three << 0 << qint64(-1) << qint64(-1) << tooLarge << QStringList{"r1"};
        QTest::newRow("a limit of none, no records") << QByteArray("x\n\n") << 0 << qint64(-1) << qint64(-1) << whole
                                                     << QStringList{"x", ""};
        // maxLines counts lines of every kind: the unreadable "x" uses one of the two, so only "x"
        // and "r1" are passed and the read is still Whole.
        QTest::newRow("two lines") << QByteArray("x\nr1\nr2\n") << -1 << qint64(2) << qint64(-1) << whole
                                   << QStringList{"x", "r1"};
        // The stated count of 2 stops the read just after r2. The blank and unreadable lines
        // before it are passed but not counted, and r3 and the last "x" are never seen.
        QTest::newRow("two records counted") << QByteArray("x\nr1\n\nr2\nr3\nx\n") << -1 << qint64(-1) << qint64(2)
                                             << whole << QStringList{"x", "r1", "", "r2"};
        QTest::newRow("none counted") << three << -1 << qint64(-1) << qint64(0) << whole << QStringList();
        QTest::newRow("more counted than there are") << three << -1 << qint64(-1) << qint64(10) << whole
                                                     << QStringList{"r1", "r2", "r3"};
    }
    void howMuchIsRead()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, limit);
        QFETCH(qint64, maxLines);
        QFETCH(qint64, recordCount);
        QFETCH(int, outcome);
        QFETCH(QStringList, taken);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("file.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header goes before every row's lines, so readHeader consumes it and readRecords
        // starts at the first data line.
        file.write("header\n" + lines);
        file.close();

        QWidget page;
        RecordFileReader reader(path, QStringConverter::Utf8);
        QVERIFY(reader.open());
        QString header;
        QVERIFY(reader.readHeader(&header));
        QCOMPARE(header, QStringLiteral("header"));
        // -1 in the rows gives no count; 0 makes readRecords pass no line at all.
        reader.setRecordCount(recordCount);
        QStringList seen;
        const auto read = reader.readRecords(&page, QStringLiteral("Read"), limit, maxLines,
                                             [&seen](const QString &line) {
                                                 seen << line;
                                                 return kindOf(line);
                                             });
        QCOMPARE(int(read), outcome);
        QCOMPARE(seen, taken);
    }
};

QTEST_MAIN(TstRecordFileReader)
#include "tst_recordfilereader.moc"
