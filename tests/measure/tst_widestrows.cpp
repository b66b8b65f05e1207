// The rows whose texts may be the widest of their columns, found from the
// values and text lengths the rows show.

#include "measure/widestrows.h"

#include <QTest>

#include <cmath>
#include <limits>

class TstWidestRows : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QList<float>>("values"); // one per row, all in column 1
        QTest::addColumn<QList<int>>("expected");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("none") << QList<float>{} << QList<int>{};
        QTest::newRow("largest unsigned") << QList<float>{1, 250, 3} << QList<int>{1};
        QTest::newRow("largest of each sign") << QList<float>{1, -20, 300, -4} << QList<int>{1, 2};
        // "-5.000000" may be as wide as "30.000000".
        QTest::newRow("a small negative") << QList<float>{30, -5} << QList<int>{0, 1};
        QTest::newRow("first of equals") << QList<float>{7, 7, -7, -7} << QList<int>{0, 2};
        QTest::newRow("nan and inf are short") << QList<float>{nan, 2, inf, -inf} << QList<int>{1};
    }
    void rows()
    {
        QFETCH(QList<float>, values);
        QFETCH(QList<int>, expected);
        WidestRows widest(3);
        for (int row = 0; row < values.size(); ++row)
            widest.addValue(row, 1, values.at(row));
        QCOMPARE(widest.rows(), expected);
    }

    // Columns are kept apart, a row found twice is named once, texts count
    // by length, and clear() forgets everything.
    void columnsAndTexts()
    {
        WidestRows widest(3);
        widest.addValue(4, 1, 100);
        widest.addValue(2, 2, 5);
        widest.addValue(4, 2, 1);
        widest.addText(9, 0, 14);
        widest.addText(8, 0, 22);
        widest.addText(7, 0, 22);
        widest.addValue(1, 3, 1e9f); // no such column
        widest.addText(1, -1, 50);
        QCOMPARE(widest.rows(), (QList<int>{2, 4, 8}));
        widest.clear();
        QVERIFY(widest.rows().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstWidestRows)
#include "tst_widestrows.moc"
