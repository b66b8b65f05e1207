// The register table model: rows, colours and fonts, and its following of
// the tags' signals (also late ones from tags that are gone).

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/pages/tagtablemodel.h"
#include "support/datafolder.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <limits>

// Qt Test case: each private slot below runs as a separate test and builds its own bench, so no
// state carries over between tests.
class TagTableModelTest : public QObject
{
    Q_OBJECT

private:
    // Builds a server with one port and one device holding four enabled, read-write UInt16 tags t0
    // to t3, then loads the device's tags into the model, one row per tag in list order.
    struct Bench {
        Bench()
        {
            port = server.addPort(QStringLiteral("P"), -1);
            device = port->addDevice(QStringLiteral("D"), -1);
            for (int i = 0; i < 4; ++i) {
                Tag *tag = device->createTag(QStringLiteral("t%1").arg(i));
                // Row 0 gets a hex-prefixed address and the others a suffixed one ("1h", "2h",
                // "3h"), so the cells test can check both forms come back unchanged.
                tag->setAddressText(i == 0 ? QStringLiteral("0x000A") : QStringLiteral("%1h").arg(i));
                tag->setDeviceType(TypeUInt16);
                tag->setAccess(AccessReadWrite);
                tag->setEnabled(true);
            }
            model.clear_tag_list();
            model.setTagList(device->tags());
        }
        // Reads the device's current list rather than the model, so after a row is dropped only
        // from the model, tag(3) still names the same tag.
        Tag *tag(int row) const { return device->tags().at(row); }
        QVariant data(int row, int column, int role) const { return model.data(model.index(row, column), role); }

        testsupport::DataFolder folder;
        Server server{nullptr};
        Port *port = nullptr;
        Device *device = nullptr;
        // Declared last, so it is destroyed first, before the server that owns the port, device
        // and tags it points to.
        TagTableModel model;
    };

private slots:
    void emptyModel()
    {
        TagTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        // A model with no tag list still reports five columns.
        QCOMPARE(model.columnCount(), 5);
        QStringList titles;
        for (int c = 0; c < 5; ++c)
            titles << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{QStringLiteral("Name"), QStringLiteral("Addr"), QStringLiteral("Value"),
                                      QStringLiteral("Value Text"), QStringLiteral("Comment")}));
        // The vertical header numbers rows from one: section 2 shows 3.
        QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
    }

    void modelUnderTheTester()
    {
        Bench b;
        QAbstractItemModelTester tester(&b.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        b.tag(1)->setValue(5);
        // Delivers the queued value notification while the tester is watching.
        QCoreApplication::processEvents();
        // Dropping one tag takes the row count from 4 to 3.
        b.model.tagDeleted(b.tag(1));
        QCOMPARE(b.model.rowCount(), 3);
        // The list shrinks on a refresh: the views are reset.
        b.model.clear_tag_list();
        QCOMPARE(b.model.rowCount(), 0);
        b.model.setTagList(b.device->tags());
        QCOMPARE(b.model.rowCount(), 4);
        // A new root element leaves the four loaded rows in place.
        b.model.rootElementChanged(b.port);
        QCOMPARE(b.model.rowCount(), 4);
    }

    void cells()
    {
        Bench b;
        b.tag(0)->setValue(12);
        // The value-text pair maps the stored value 12 to the text shown in column 3.
        b.tag(0)->setValueTexts({{QStringLiteral("12"), QStringLiteral("twelve")}});
        b.tag(0)->setComment(QStringLiteral("first"));
        QCOMPARE(b.data(0, 0, Qt::DisplayRole).toString(), QStringLiteral("t0"));
        QCOMPARE(b.data(0, 1, Qt::DisplayRole).toString(), QStringLiteral("0x000A"));
        QCOMPARE(b.data(1, 1, Qt::DisplayRole).toString(), QStringLiteral("1h"));
        QCOMPARE(b.data(0, 2, Qt::DisplayRole).toInt(), 12);
        QCOMPARE(b.data(0, 3, Qt::DisplayRole).toString(), QStringLiteral("twelve"));
        QCOMPARE(b.data(0, 4, Qt::DisplayRole).toString(), QStringLiteral("first"));
        // TagRole used as a column number lies outside the five columns, so data gives an invalid
        // QVariant.
        QCOMPARE(b.data(0, TagTableModel::TagRole, Qt::DisplayRole), QVariant());
        // Any cell of a row hands back its tag as a ServerItem pointer under TagRole.
        QCOMPARE(b.data(0, 0, TagTableModel::TagRole).value<ServerItem *>(), b.tag(0));
    }

    void colours()
    {
        Bench b;
        Tag *tag = b.tag(0);
        // Never requested: neither background nor text colour.
        QCOMPARE(b.data(0, 0, Qt::BackgroundRole), QVariant());
        QCOMPARE(b.data(0, 0, Qt::ForegroundRole), QVariant());
        // Modified, disabled, out of limits and failed at once: blue.
        tag->setModified(true);
        tag->setEnabled(false);
        tag->setLimits({0, 10});
        tag->setValue(20);
        tag->setState(ServerItem::TimeoutError);
        QCOMPARE(b.data(0, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        tag->setModified(false);
        QCOMPARE(b.data(0, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        tag->setEnabled(true);
        QCOMPARE(b.data(0, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::magenta));
        tag->setLimits({0, 10, 20}); // three limits never count
        // With the limits ignored, the timeout state alone leaves the text red.
        QCOMPARE(b.data(0, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        tag->setState(ServerItem::NoError);
        // Once the error is gone, the background is white.
        QCOMPARE(b.data(0, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        tag->setDeviceType(TypeFloat32);
        tag->setValue(std::numeric_limits<float>::infinity());
        // An infinite float value turns the background yellow.
        QCOMPARE(b.data(0, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    }

    void channelRowsAreBold()
    {
        Bench b;
        b.tag(2)->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Канал")});
        for (int c = 0; c < 5; ++c)
            QVERIFY(b.data(2, c, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(b.data(1, 0, Qt::FontRole), QVariant());
    }

    void valueSignalsRepaintTheirRow()
    {
        Bench b;
        QSignalSpy changed(&b.model, &QAbstractItemModel::dataChanged);
        b.tag(3)->setValue(9);
        // The model reacts only once the event loop runs, so nothing is emitted yet.
        QCOMPARE(changed.count(), 0); // queued
        // The whole row: the name and address cells take their colours anew,
        // the others everything.
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), b.model.index(3, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), b.model.index(3, 1));
        // The third signal argument is the role list; for the name and address cells it leaves out
        // the display text.
        QVERIFY(!changed.at(0).at(2).value<QList<int>>().contains(Qt::DisplayRole));
        QCOMPARE(changed.at(1).at(0).toModelIndex(), b.model.index(3, 2));
        QCOMPARE(changed.at(1).at(1).toModelIndex(), b.model.index(3, 4));

        // After a row in the middle goes, later rows repaint their own rows.
        b.model.tagDeleting(b.tag(1));
        changed.clear();
        b.tag(3)->setValue(10);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
    }

    void lateSignalOfARemovedTagChangesNothing()
    {
        Bench b;
        QSignalSpy changed(&b.model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&b.model, &QAbstractItemModel::modelReset);
        Tag *tag = b.tag(2);
        tag->setValue(1); // queued notification pending
        // The device takes its tags away: the model is emptied first.
        b.model.clear_tag_list();
        b.model.setTagList({});
        // Emptying and then loading the empty list each reset the model once.
        QCOMPARE(reset.count(), 2);
        b.device->removeTag(tag->name());
        // Any pending deferred deletions run before processEvents delivers the value notification
        // queued above, so that notification arrives after the tag has been removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(b.model.rowCount(), 0);
    }

    void selectionThroughAProxy()
    {
        Bench b;
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&b.model);
        // Sorting names in descending order puts t3 first in the proxy.
        proxy.sort(0, Qt::DescendingOrder);
        QSignalSpy selected(&b.model, &TagTableModel::tagSelected);
        // The slot is called through the meta-object by name; a proxy index at row 0 must be
        // mapped back to the model row of t3.
        QMetaObject::invokeMethod(&b.model, "onItemActivated", Q_ARG(QModelIndex, proxy.index(0, 2)));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().value<Tag *>(), b.tag(3));
        // An invalid index selects nothing, so the count stays at one.
        QMetaObject::invokeMethod(&b.model, "onItemActivated", Q_ARG(QModelIndex, QModelIndex()));
        QCOMPARE(selected.count(), 1);
    }
};

// Creates the application object and runs every test slot; the moc include provides the
// meta-object for the class declared in this file.
QTEST_MAIN(TagTableModelTest)
#include "tst_tagtablemodel.moc"
