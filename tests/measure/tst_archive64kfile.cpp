// 64 KiB archive file lines under TZ=UTC: interval texts, header and record
// lines, reading them back, safe file names.

#include "measure/archive64kfile.h"

#include <QTest>

#include <ctime>

using namespace archive64k;

namespace {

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
        qputenv("TZ", "UTC");
        tzset();
    }

    void intervals()
    {
        QCOMPARE(intervalFromString(QStringLiteral("_1s")), 0);
        QCOMPARE(intervalFromString(QStringLiteral("x_5my")), 7);
        QCOMPARE(intervalFromString(QStringLiteral("20s")), -1);
        QCOMPARE(intervalToString(5), QStringLiteral("30s"));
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
        QTest::newRow("rounding") << record(t, {{"kosn_0", 12.345f}, {"kdop_0", 21.26f}}) << true
                                  << "2025-03-07 14:05:09; 12.35; 21.3; ";
        QTest::newRow("channel 2 on the two-channel page") << record(t, {{"kosn_1", 1.f}, {"kdop_1", 2.f}}) << true
                                                           << "2025-03-07 14:05:09; 0.00; 0.0; 1.00; 2.0; ";
        QTest::newRow("channel 2 on the one-channel page") << record(t, {{"kosn_1", 1.f}, {"kdop_1", 2.f}}) << false
                                                           << "2025-03-07 14:05:09; 1.00; 2.0; ";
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
        header.portSettings = QStringLiteral("COM3 ; 9600 ; 8N1");
        header.address = 5;
        header.channels = 0;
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
        // One row: no last time, a header of ten parts.
        header.lastTime = QDateTime();
        QCOMPARE(headerLine(header).split(QLatin1Char(';')).size(), 10);
    }

    void readLines()
    {
        QVariantMap r;
        QVERIFY(!parseRecordLine(QString(), &r));
        QVERIFY(!parseRecordLine(QStringLiteral(" ; 1; "), &r));
        QVERIFY(parseRecordLine(QStringLiteral("2025-03-07 14:05:09; 6.76; 25.6; 1.00; 2.0; 9; "), &r));
        QCOMPARE(r.value("date").toUInt(), 1741356309u);
        QCOMPARE(r.value("kosn_0").toFloat(), 6.76f);
        QCOMPARE(r.value("kdop_1").toFloat(), 2.f);
        QCOMPARE(r.size(), 5);
        QVERIFY(parseRecordLine(QStringLiteral("2025-03-07 14:05:09"), &r));
        QCOMPARE(r.keys(), QStringList{"date"});
        QVERIFY(parseRecordLine(QStringLiteral("not a time; x; "), &r));
        QCOMPARE(r.value("date").toUInt(), 0xffffffffu);
        QCOMPARE(r.value("kosn_0").toFloat(), 0.f);
    }

    // Free text cannot lead the proposed file out of its folder.
    void fileNames()
    {
        const QDateTime first = QDateTime::fromSecsSinceEpoch(1741356309);
        const QDateTime last = QDateTime::fromSecsSinceEpoch(1741356329);
        QCOMPARE(fileName(QStringLiteral("QL7210_COM3-5"), 0, 3, first, last),
                 QStringLiteral("QL7210_COM3-5_0_10s_250307T140509-250307T140529.csv"));
        QCOMPARE(fileName(QStringLiteral("../../etc/x"), 2, 0, first, last),
                 QStringLiteral(".._.._etc_x_2__1s_250307T140509-250307T140529.csv"));
    }
};

QTEST_GUILESS_MAIN(TstArchive64KFile)
#include "tst_archive64kfile.moc"
