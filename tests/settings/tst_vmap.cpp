/*
 * Checks the vmap helpers, which treat a QVariantMap as a tree addressed by slash-separated paths.
 * vmap_value and vmap_get read along a path. vmap_put writes along one, creating or replacing maps
 * on the way. vmap_merge and vmap_merge_missing copy top-level keys from one map into another. The
 * data rows pin down edge cases: empty path parts, paths that run through a non-map value, and the
 * empty path, which put treats as a whole-map merge and refuses for any other value.
 */
#include "core/vmap.h"

#include <QRegularExpression>
#include <QtTest>

class tst_VMap : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void get();
    void put_data();
    void put();
    void putEmptyPathMergesMap();
    void putEmptyPathRefusesOtherValues();
    void merge_data();
    void merge();
};

namespace {
// Shared read-only fixture: a holds a map whose b is 1, so a/b reaches a leaf and a/b/c tries to
// step through a number.
const QVariantMap kNested{ { "a", QVariantMap{ { "b", 1 } } } };
}

void tst_VMap::value_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("a/b") << "a/b" << QVariant(1);
    QTest::newRow("a") << "a" << QVariant(QVariantMap{ { "b", 1 } });
    // Every failed step yields an invalid QVariant rather than an error. a//b and a/ fail here
    // only because kNested has no empty-string key; the put rows read such paths back
    // successfully.
    QTest::newRow("a/c") << "a/c" << QVariant();
    QTest::newRow("through a number") << "a/b/c" << QVariant();
    QTest::newRow("x/b") << "x/b" << QVariant();
    QTest::newRow("empty part") << "a//b" << QVariant();
    QTest::newRow("trailing slash") << "a/" << QVariant();
    QTest::newRow("empty path") << "" << QVariant();
}

void tst_VMap::value()
{
    QFETCH(QString, path);
    QFETCH(QVariant, expected);
    QCOMPARE(vmap_value(kNested, path), expected);
}

void tst_VMap::get()
{
    // The third argument is returned when the path yields nothing; without it the result is
    // invalid, as with vmap_value.
    QCOMPARE(vmap_get(kNested, "a/b", 7), QVariant(1));
    QCOMPARE(vmap_get(kNested, "a/c", 7), QVariant(7));
    QCOMPARE(vmap_get(kNested, "z", 7), QVariant(7));
    QVERIFY(!vmap_get(kNested, "z").isValid());
}

void tst_VMap::put_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariantMap>("expected");

    const QVariant v(QStringLiteral("v"));
    // Missing intermediate maps are created on the way down.
    QTest::newRow("into empty") << QVariantMap() << "a/b/c"
                                << QVariantMap{ { "a", QVariantMap{ { "b", QVariantMap{ { "c", v } } } } } };
    QTest::newRow("keeps siblings")
        << QVariantMap{ { "a", QVariantMap{ { "x", 1 } } }, { "k", 2 } } << "a/b/c"
        << QVariantMap{ { "a", QVariantMap{ { "x", 1 }, { "b", QVariantMap{ { "c", v } } } } }, { "k", 2 } };
    // A non-map value met on the way is replaced by a new map, and the 5 is lost.
    QTest::newRow("replaces a non-map") << QVariantMap{ { "a", 5 } } << "a/b/c"
                                        << QVariantMap{ { "a", QVariantMap{ { "b", QVariantMap{ { "c", v } } } } } };
    QTest::newRow("one part replaces any value") << QVariantMap{ { "a", QVariantMap{ { "x", 1 } } } } << "a"
                                                 << QVariantMap{ { "a", v } };
    // Empty parts are ordinary empty-string keys, so a// nests two maps under "" keys; put reads
    // the same path back successfully afterwards.
    QTest::newRow("empty parts are keys") << QVariantMap() << "a//"
                                          << QVariantMap{ { "a", QVariantMap{ { "", QVariantMap{ { "", v } } } } } };
}

void tst_VMap::put()
{
    QFETCH(QVariantMap, map);
    QFETCH(QString, path);
    QFETCH(QVariantMap, expected);
    vmap_put(map, path, QStringLiteral("v"));
    QCOMPARE(map, expected);
    // Every written path must read back the value just stored.
    QCOMPARE(vmap_value(map, path), QVariant(QStringLiteral("v")));
}

void tst_VMap::putEmptyPathMergesMap()
{
    QVariantMap map{ { "a", 1 }, { "b", 2 } };
    // With an empty path, a map value is merged into the target at the top level: existing keys
    // are overwritten (a becomes 9), others are kept (b) and new ones are added (c).
    vmap_put(map, QString(), QVariantMap{ { "a", 9 }, { "c", 3 } });
    QCOMPARE(map, (QVariantMap{ { "a", 9 }, { "b", 2 }, { "c", 3 } }));
}

void tst_VMap::putEmptyPathRefusesOtherValues()
{
    QVariantMap map{ { "a", 1 } };
    // A non-map value with an empty path leaves the map untouched and must log debug lines
    // containing each of these fragments; ignoreMessage fails the test if one is not printed.
    for (const char *text : { "dont understand", "path =", "map =", "value =", "segfault" })
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(text)));
    vmap_put(map, QString(), 5);
    QCOMPARE(map, (QVariantMap{ { "a", 1 } }));
}

void tst_VMap::merge_data()
{
    QTest::addColumn<QVariantMap>("to");
    QTest::addColumn<QVariantMap>("merged");
    QTest::addColumn<QVariantMap>("mergedMissing");
    // from is always {a: 1}. vmap_merge overwrites a, while vmap_merge_missing only adds keys the
    // target lacks; b, absent from from, stays in both results.
    QTest::newRow("overlap") << QVariantMap{ { "a", 2 }, { "b", 3 } } << QVariantMap{ { "a", 1 }, { "b", 3 } }
                             << QVariantMap{ { "a", 2 }, { "b", 3 } };
    QTest::newRow("empty target") << QVariantMap() << QVariantMap{ { "a", 1 } } << QVariantMap{ { "a", 1 } };
    // Merging is shallow: a nested map under a is replaced whole by 1 rather than merged into, and
    // merge_missing keeps it because a already exists.
    QTest::newRow("nested replaced whole")
        << QVariantMap{ { "a", QVariantMap{ { "x", 1 } } } } << QVariantMap{ { "a", 1 } }
        << QVariantMap{ { "a", QVariantMap{ { "x", 1 } } } };
}

void tst_VMap::merge()
{
    QFETCH(QVariantMap, to);
    QFETCH(QVariantMap, merged);
    QFETCH(QVariantMap, mergedMissing);
    const QVariantMap from{ { "a", 1 } };

    // Each helper gets a fresh copy of to, because both change their second argument in place.
    QVariantMap target = to;
    vmap_merge(from, target);
    QCOMPARE(target, merged);

    target = to;
    vmap_merge_missing(from, target);
    QCOMPARE(target, mergedMissing);
}

QTEST_GUILESS_MAIN(tst_VMap)
#include "tst_vmap.moc"
