// The usual step between rows: the median of the steps between consecutive
// times, over a series that grows at its end and loses its oldest times.

#include "measure/stepmedian.h"

#include <QTest>
#include <QVector>

#include <limits>

class TstStepMedian : public QObject
{
    Q_OBJECT

private slots:
    void median_data()
    {
        QTest::addColumn<QVector<double>>("times");
        QTest::addColumn<double>("step");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("none") << QVector<double>{} << 0.0;
        QTest::newRow("one time") << QVector<double>{5, 5, 5} << 0.0;
        QTest::newRow("steady with a gap") << QVector<double>{0, 2, 4, 6, 70, 72, 74} << 2.0;
        QTest::newRow("several rows a second") << QVector<double>{0, 0, 0, 1, 1, 1, 2, 2, 60, 60} << 1.0;
        // The middle, not the smallest or the widest step.
        QTest::newRow("mostly 10 s, a few 1 s") << QVector<double>{0, 1, 2, 12, 22, 32, 42} << 10.0;
        QTest::newRow("mostly 1 s, a few 10 s") << QVector<double>{0, 10, 20, 21, 22, 23, 24} << 1.0;
        // Of an even count the upper middle one.
        QTest::newRow("two steps") << QVector<double>{0, 1, 11} << 10.0;
        QTest::newRow("a clock set back") << QVector<double>{100, 101, 102, 50, 51} << 1.0;
        QTest::newRow("a time that is no number") << QVector<double>{0, 3, nan, 6, 9} << 3.0;
    }
    void median()
    {
        QFETCH(QVector<double>, times);
        QFETCH(double, step);
        StepMedian steps;
        for (const double time : times)
            steps.append(time);
        QCOMPARE(steps.median(), step);
        QCOMPARE(steps.size(), int(times.size()));
    }

    // Times that leave at the front take their steps with them; the median
    // follows the times kept, whichever way it moves.
    void followsTheTimesKept()
    {
        StepMedian steps;
        for (const double time : {0.0, 1.0, 2.0, 3.0, 4.0, 9.0, 14.0})
            steps.append(time);
        QCOMPARE(steps.median(), 1.0);
        steps.keepLast(4); // 3, 4, 9, 14
        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps.median(), 5.0);
        steps.append(15.0);
        steps.append(16.0);
        steps.append(17.0);
        steps.keepLast(5); // 9, 14, 15, 16, 17
        QCOMPARE(steps.median(), 1.0);
        steps.keepLast(1);
        QCOMPARE(steps.median(), 0.0);
        steps.append(27.0);
        QCOMPARE(steps.median(), 10.0);
        steps.clear();
        QCOMPARE(steps.size(), 0);
        QCOMPARE(steps.median(), 0.0);
        steps.append(5.0);
        steps.append(7.0);
        QCOMPARE(steps.median(), 2.0);
    }
};

QTEST_APPLESS_MAIN(TstStepMedian)
#include "tst_stepmedian.moc"
