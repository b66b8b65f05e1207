/*
 * Tests PlotSettings::adjustAxis, which widens a min/max pair outward to round bounds and sets a
 * tick count. It also tests adjust, which applies the same rounding to both axes, and scroll,
 * which shifts the range by whole tick steps. Table rows give raw bounds with the expected bounds
 * and tick count. Further slots check one-value, huge and non-finite inputs.
 */
#include "measure/plotsettings.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TstPlotSettings : public QObject
{
    Q_OBJECT
private slots:
    void adjustAxis_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("niceMin");
        QTest::addColumn<double>("niceMax");
        QTest::addColumn<int>("ticks");

        QTest::newRow("0..10 kept, step 2") << 0.0 << 10.0 << 0.0 << 10.0 << 5;
        // With a step of 10, 3 floors to 0 and 47 ceils to 50, giving (50 - 0) / 10 = 5 ticks.
        QTest::newRow("3..47 to 0..50") << 3.0 << 47.0 << 0.0 << 50.0 << 5;
        QTest::newRow("0..600 step 100") << 0.0 << 600.0 << 0.0 << 600.0 << 6;
        QTest::newRow("-1..1 step 0.2") << -1.0 << 1.0 << -1.0 << 1.0 << 10;
        // A 60 s span takes a step of 10, so 709 floors to 700 and 769 ceils to 770: (770 - 700) /
        // 10 = 7 ticks.
        QTest::newRow("time of day, 60 s") << 1781006709.0 << 1781006769.0 << 1781006700.0 << 1781006770.0 << 7;
        // Degenerate spans are widened by one unit on each side first.
        QTest::newRow("zero at zero") << 0.0 << 0.0 << -1.0 << 1.0 << 10;
        QTest::newRow("equal values") << 5.0 << 5.0 << 4.0 << 6.0 << 10;
        // Swapped bounds come back ordered.
        QTest::newRow("reversed") << 10.0 << 0.0 << 0.0 << 10.0 << 5;
    }
    void adjustAxis()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        int ticks = 5;
        PlotSettings::adjustAxis(min, max, ticks);
        QTEST(min, "niceMin");
        QTEST(max, "niceMax");
        QTEST(ticks, "ticks");
    }

    // One row, equal times or a huge value: the bounds stay finite, ordered
    // and hold the value, and the tick count is sane.
    void adjustAxisDegenerateStaysFinite_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("one time stamp") << 1781006709.0;
        QTest::newRow("tiny") << 1e-300;
        QTest::newRow("huge") << 1e300;
        QTest::newRow("negative huge") << -1e300;
    }
    void adjustAxisDegenerateStaysFinite()
    {
        QFETCH(double, value);
        double min = value;
        double max = value;
        int ticks = 5;
        PlotSettings::adjustAxis(min, max, ticks);
        QVERIFY(std::isfinite(min));
        QVERIFY(std::isfinite(max));
        QVERIFY(min < max);
        QVERIFY(min <= value && value <= max);
        // Only a range is required, because the exact rounding of extreme magnitudes is not fixed
        // by these tests.
        QVERIFY(ticks >= 4 && ticks <= 20);
    }

    void adjustAxisLeavesNonFiniteAlone()
    {
        double min = 0.0;
        double max = std::numeric_limits<double>::infinity();
        int ticks = 7;
        PlotSettings::adjustAxis(min, max, ticks);
        // An infinite bound makes adjustAxis return early, leaving both the tick count and the
        // finite bound unchanged.
        QCOMPARE(ticks, 7);
        QCOMPARE(min, 0.0);
        min = std::nan("");
        max = 1.0;
        PlotSettings::adjustAxis(min, max, ticks);
        QCOMPARE(ticks, 7);
        QCOMPARE(max, 1.0);
    }

    void adjustDoesBothAxes()
    {
        PlotSettings s;
        s.minX = 3;
        s.maxX = 47;
        s.minY = -1;
        s.maxY = 1;
        s.adjust();
        QCOMPARE(s.minX, 0.0);
        QCOMPARE(s.maxX, 50.0);
        QCOMPARE(s.numXTicks, 5);
        // Y from -1 to 1 uses a step of 0.2, giving 10 ticks.
        QCOMPARE(s.numYTicks, 10);
    }

    void scrollMovesWholeTicks()
    {
        PlotSettings s; // 0..10 in 5 ticks on both axes
        // One X step of 2 adds 2, and two Y steps subtract 4, while the tick counts stay the same.
        s.scroll(1, -2);
        QCOMPARE(s.minX, 2.0);
        QCOMPARE(s.maxX, 12.0);
        QCOMPARE(s.minY, -4.0);
        QCOMPARE(s.maxY, 6.0);
        QCOMPARE(s.numXTicks, 5);
        QCOMPARE(s.numYTicks, 5);
    }
};

// No application object is created because only plain values are tested.
QTEST_APPLESS_MAIN(TstPlotSettings)
#include "tst_plotsettings.moc"
