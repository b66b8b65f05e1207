// Cells of the block archive table that write their texts when asked.

#include "measure/archivecell.h"

#include <QTableWidget>
#include <QTest>

#include <limits>
#include <memory>

class TstArchiveCell : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<bool>("isTime");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("time") << true << 0.f << "01.02.26 00:00:12";
        QTest::newRow("value") << false << 7.25f << "7.250000";
        QTest::newRow("negative") << false << -0.5f << "-0.500000";
        QTest::newRow("nan") << false << std::numeric_limits<float>::quiet_NaN() << "nan";
    }
    // The text is there for every reader: the item, the table's model (as
    // the view paints it), a copy of the item.
    void texts()
    {
        QFETCH(bool, isTime);
        QFETCH(float, value);
        QFETCH(QString, text);
        QTableWidget table(1, 1);
        table.setItem(0, 0, isTime ? ArchiveCell::time(2026, 31 * 86400 + 12) : ArchiveCell::value(value));
        QCOMPARE(table.item(0, 0)->text(), text);
        QCOMPARE(table.model()->data(table.model()->index(0, 0)).toString(), text);
        QCOMPARE(table.item(0, 0)->data(Qt::EditRole).toString(), text);
        const std::unique_ptr<QTableWidgetItem> copy(table.item(0, 0)->clone());
        QCOMPARE(copy->text(), text);
    }

    // A text set from outside replaces the written one and reaches the view;
    // other roles are kept as any item keeps them.
    void setText()
    {
        QTableWidget table(1, 1);
        table.setItem(0, 0, ArchiveCell::value(1.f));
        QTableWidgetItem *cell = table.item(0, 0);
        cell->setToolTip(QStringLiteral("tip"));
        QCOMPARE(cell->text(), QStringLiteral("1.000000"));
        cell->setText(QStringLiteral("set"));
        QCOMPARE(cell->text(), QStringLiteral("set"));
        QCOMPARE(table.model()->data(table.model()->index(0, 0)).toString(), QStringLiteral("set"));
        QCOMPARE(cell->toolTip(), QStringLiteral("tip"));
        const std::unique_ptr<QTableWidgetItem> copy(cell->clone());
        QCOMPARE(copy->text(), QStringLiteral("set"));
    }
};

QTEST_MAIN(TstArchiveCell)
#include "tst_archivecell.moc"
