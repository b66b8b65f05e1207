/*
 * Checks ArchiveModel as a flat table with a Date column and four parameter columns, filled by
 * appendRecord with maps from the blockarchive helpers. Most tests attach a
 * QAbstractItemModelTester, which checks the model's structure and signals after every change it
 * sees. Data records show their date and parameters, while gap markers and records at second 0
 * show the no-data text. setData replaces a row's whole record through any column of that row for
 * the edit and display roles. insertRows adds rows that read as no data.
 */
#include "measure/archivemodel.h"
#include "measure/blockarchive.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TstArchiveModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModel()
    {
        ArchiveModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 5);
        const QStringList headers{"Date", "Param1", "Param2", "Param3", "Param4"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(model.headerData(i, Qt::Horizontal).toString(), headers.at(i));
        // The header one past the last column is an invalid QVariant, not an empty string.
        QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
        // The root reports children even with zero rows.
        QVERIFY(model.hasChildren());
    }

    void records()
    {
        ArchiveModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // 5097600 s is 59 days × 86400 into 2015, which is not a leap year, so the row's date is 1
        // March: "01.03.15 00:00:00".
        model.appendRecord(blockarchive::dataRecord(2015, 5097600, {7.25f, -0.5f, 1000.f}));
        model.appendRecord(blockarchive::gapMarker());
        model.appendRecord(blockarchive::dataRecord(2015, 0, {1.f}));
        QCOMPARE(inserted.size(), 3);
        // rowsInserted carries (parent, first, last), so the third append inserting at row 2 shows
        // that each append adds one row at the end.
        QCOMPARE(inserted.last().at(1).toInt(), 2);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0, 0)).toString(), "01.03.15 00:00:00");
        QCOMPARE(model.data(model.index(0, 1)).toString(), "7.250000");
        QCOMPARE(model.data(model.index(0, 2)).toString(), "-0.500000");
        QCOMPARE(model.data(model.index(0, 3)).toString(), "1000.000000");
        // The record has only three parameters, so the fourth column is an empty string.
        QCOMPARE(model.data(model.index(0, 4)).toString(), QString());
        // Values answer the display role only; EditRole gives an invalid QVariant.
        QVERIFY(!model.data(model.index(0, 1), Qt::EditRole).isValid());
        QCOMPARE(model.data(model.index(1, 0)).toString(), "Not data found");
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString());
        // Seconds 0 read as no data here.
        QCOMPARE(model.data(model.index(2, 0)).toString(), "Not data found");
        // Rows have no children, so the model stays flat.
        QVERIFY(!model.hasChildren(model.index(0, 0)));
    }

    void setData_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("edit") << int(Qt::EditRole) << true;
        QTest::newRow("display") << int(Qt::DisplayRole) << true;
        QTest::newRow("tool tip") << int(Qt::ToolTipRole) << false;
    }
    void setData()
    {
        QFETCH(int, role);
        QFETCH(bool, accepted);
        ArchiveModel model;
        model.appendRecord(blockarchive::gapMarker());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QVariantMap record = blockarchive::dataRecord(2015, 60, {2.f});
        // Writing through column 2 replaces the whole row's record, so the new first parameter
        // appears in column 1. A tool tip write is refused and emits no dataChanged.
        QCOMPARE(model.setData(model.index(0, 2), record, role), accepted);
        QCOMPARE(changed.size(), accepted ? 1 : 0);
        QCOMPARE(model.data(model.index(0, 1)).toString(), accepted ? "2.000000" : "");
        // An invalid index is refused even for the edit role.
        QVERIFY(!model.setData(QModelIndex(), record, Qt::EditRole));
    }

    void insertRows()
    {
        ArchiveModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRecord(blockarchive::dataRecord(2015, 60, {2.f}));
        // Row 1 equals the row count here, so this appends. The next call puts two rows in front,
        // moving the data row from 0 to 2.
        QVERIFY(model.insertRows(1, 1));
        QVERIFY(model.insertRows(0, 2));
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(2, 1)).toString(), "2.000000");
        QCOMPARE(model.data(model.index(3, 0)).toString(), "Not data found");
        // A start row past the row count is refused.
        QVERIFY(!model.insertRows(9, 1));
    }
};

QTEST_GUILESS_MAIN(TstArchiveModel)
#include "tst_archivemodel.moc"
