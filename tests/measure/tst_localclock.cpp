// Local times of instruments and files under TZ=Europe/Berlin: the hour the
// clock skips in spring, the hour it shows twice in autumn, offsets.

#include "measure/localclock.h"

#include <QDateTime>
#include <QTest>

#include <ctime>

namespace {

// Seconds since the epoch of a UTC wall time in 2025, so each expected value below reads as the
// UTC moment it stands for.
qint64 utc(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

} // namespace

// Every case relies on the Berlin zone set in initTestCase, so the offset of each date is known:
// +01:00 in winter and +02:00 in summer.
class TstLocalClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Null when TZ was unset, which lets cleanupTestCase tell an unset variable from an empty
        // one.
        m_zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library read the new TZ; without it the old zone could stay in use.
        tzset();
    }
    void cleanupTestCase()
    {
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    void seconds_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<qint64>("seconds");
        // 01:30 at +01:00 gives 00:30 UTC.
        QTest::newRow("winter") << QTime(1, 30) << 30 << 3 << utc(3, 30, 0, 30);
        // The instrument's clock was not put forward: still the winter offset.
        QTest::newRow("spring gap") << QTime(2, 0) << 30 << 3 << utc(3, 30, 1, 0);
        QTest::newRow("spring gap, late") << QTime(2, 59) << 30 << 3 << utc(3, 30, 1, 59);
        // 03:00 at +02:00 is also 01:00 UTC, the same instant as the 02:00 of the gap row.
        QTest::newRow("summer") << QTime(3, 0) << 30 << 3 << utc(3, 30, 1, 0);
        // 01:59 on 26 October is still summer time: minus two hours gives 23:59 UTC the day
        // before.
        QTest::newRow("autumn, before") << QTime(1, 59) << 26 << 10 << utc(10, 25, 23, 59);
        // After the change, 03:00 at +01:00 is 02:00 UTC.
        QTest::newRow("autumn, after") << QTime(3, 0) << 26 << 10 << utc(10, 26, 2, 0);
    }
    void seconds()
    {
        QFETCH(QTime, time);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(qint64, seconds);
        QCOMPARE(localclock::toSecsSinceEpoch(QDate(2025, month, day), time), seconds);
    }

    void repeated_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<QString>("offset");
        QTest::newRow("01:59 summer time") << utc(10, 25, 23, 59) << false << "+02:00";
        // UTC 00:00 to 01:59 on 26 October shows local 02:00 to 02:59 twice, first at +02:00 and
        // then at +01:00; 03:00 winter time no longer repeats.
        QTest::newRow("02:00 summer time") << utc(10, 26, 0, 0) << true << "+02:00";
        QTest::newRow("02:59 summer time") << utc(10, 26, 0, 59) << true << "+02:00";
        QTest::newRow("02:00 winter time") << utc(10, 26, 1, 0) << true << "+01:00";
        QTest::newRow("02:59 winter time") << utc(10, 26, 1, 59) << true << "+01:00";
        QTest::newRow("03:00 winter time") << utc(10, 26, 2, 0) << false << "+01:00";
        QTest::newRow("spring, 03:30") << utc(3, 30, 1, 30) << false << "+02:00";
        QTest::newRow("a day in July") << utc(7, 1, 12, 0) << false << "+02:00";
    }
    void repeated()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, repeated);
        QFETCH(QString, offset);
        QCOMPARE(localclock::isRepeated(seconds), repeated);
        QCOMPARE(localclock::offsetText(seconds), offset);
        int parsed = 0;
        // A leading blank is accepted, as when the offset follows other fields; the parsed seconds
        // must match the offset Qt reports.
        QVERIFY(localclock::parseOffset(QLatin1Char(' ') + offset, &parsed));
        QCOMPARE(qint64(parsed), QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc());
    }

    void offsetsAndFields()
    {
        int offset = 0;
        QVERIFY(localclock::parseOffset(QStringLiteral("-05:30"), &offset));
        QCOMPARE(offset, -(5 * 3600 + 30 * 60));
        // Offsets are accepted only with a sign, two-digit hours and minutes, a colon between them
        // and minutes below 60.
        for (const char *text : {"", " ", "+0100", "01:00", "+1:00", "+01:60", "+ab:cd", "2025-10-26 02:00:00"})
            QVERIFY2(!localclock::parseOffset(QLatin1String(text), &offset), text);

        QDate date;
        QTime time;
        QVERIFY(localclock::parseFields(QStringLiteral(" 2025-03-30 02:30:00"), &date, &time));
        QCOMPARE(date, QDate(2025, 3, 30));
        QCOMPARE(time, QTime(2, 30));
        // Date and time must be split by a blank and form a valid date, so the ISO "T" form and
        // month 13 fail.
        QVERIFY(!localclock::parseFields(QStringLiteral("2025-03-30T02:30:00"), &date, &time));
        QVERIFY(!localclock::parseFields(QStringLiteral("2025-13-30 02:30:00"), &date, &time));
        QVERIFY(!localclock::parseFields(QStringLiteral("x"), &date, &time));
    }

private:
    QByteArray m_zone;
};

QTEST_GUILESS_MAIN(TstLocalClock)
#include "tst_localclock.moc"
