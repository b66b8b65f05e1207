/*
 * Unit tests, run by Qt Test, for the tree of Server, Port, Device and Tag nodes. They cover name
 * normalization, automatic numbered names, _nN suffixes on clashing names and the parent's name
 * index. They also cover inserting, removing and moving children, paths, enabling that spreads
 * upward, and the per-node state record with its error count. Each test builds its own Server on
 * the stack, so every child made through addPort, addDevice, createTag, or newChild plus
 * insertChild lives only as long as that server. One test runs a writer QThread against snapshots
 * read on the test thread, to check that the state code and its text are always seen together.
 */
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Each private slot is a test function; a slot named X_data supplies the rows that QFETCH reads in
// slot X.
class TstServerItem : public QObject
{
    Q_OBJECT

private:
    // newChild builds a node that is not yet in the tree (see
    // setNameOnUnindexedNodeChangesOnlyTheNode), so insertChild is needed before the server's name
    // index holds it; the cast assumes a Server's newChild yields a Port.
    static Port *newPort(Server *server)
    {
        auto *port = static_cast<Port *>(server->newChild());
        server->insertChild(-1, port);
        return port;
    }

private slots:
    void normalizeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The C++ literal holds a blank, a tab and a blank between a and b, then two backslashes
        // before c; the expected a_b_c shows each run becomes one underscore, not one per
        // character.
        QTest::newRow("blanks, tab and backslashes") << QStringLiteral("a \t b\\\\c") << QStringLiteral("a_b_c");
        QTest::newRow("ports and devices") << QStringLiteral("Ports & Devices") << QStringLiteral("Ports_&_Devices");
        QTest::newRow("nothing to do") << QStringLiteral("Tag_3") << QStringLiteral("Tag_3");
        // Blanks at the ends are replaced, not trimmed.
        QTest::newRow("leading and trailing") << QStringLiteral(" x ") << QStringLiteral("_x_");
    }
    void normalizeName()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::normalizeName(text), expected);
    }

    void automaticNamesNeverComeBack()
    {
        Server server;
        Port *p0 = newPort(&server);
        Port *p1 = newPort(&server);
        QCOMPARE(p0->name(), QStringLiteral("Port0"));
        QCOMPARE(p1->name(), QStringLiteral("Port1"));
        // Automatic numbers are not handed out again: after Port0 is removed, the next new port is
        // Port2.
        server.removePort(QStringLiteral("Port0"));
        QCOMPARE(newPort(&server)->name(), QStringLiteral("Port2"));
    }

    void automaticNamesSkipTakenNames()
    {
        Server server;
        Port *p0 = newPort(&server);
        p0->setName(QStringLiteral("Port1")); // as a name read from a file
        // Port1 is already held by p0 under its loaded name, so that number is skipped and the new
        // port becomes Port2, the one after it Port3.
        QCOMPARE(newPort(&server)->name(), QStringLiteral("Port2"));
        QCOMPARE(newPort(&server)->name(), QStringLiteral("Port3"));
    }

    void clashingNamesGetCountedSuffix()
    {
        Server server;
        Device *device = server.addPort(QStringLiteral("COM1"))->addDevice(QStringLiteral("Dev"));
        device->createTag(QStringLiteral("Tag_3"));
        Tag *a = device->createTag(QStringLiteral("x"));
        Tag *b = device->createTag(QStringLiteral("y"));
        // Tag 3 normalizes to Tag_3, which the first createTag already holds, so each rename takes
        // the next counted suffix: n0 for a, then n1 for b.
        a->setName(QStringLiteral("Tag 3"));
        b->setName(QStringLiteral("Tag 3"));
        QCOMPARE(a->name(), QStringLiteral("Tag_3_n0"));
        QCOMPARE(b->name(), QStringLiteral("Tag_3_n1"));
        QCOMPARE(device->tag(QStringLiteral("Tag_3_n1")), b);
        // The rename also drops the old key y from the device's name index, so the stale name no
        // longer finds b.
        QVERIFY(!device->childIndex().contains(QStringLiteral("y")));
    }

    void renamingToTheSameTextKeepsTheSuffixedName()
    {
        // Loading a map into a node just added under that map's name must
        // not burn a second number.
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        port->addDevice(QStringLiteral("Dev"));
        Device *second = port->addDevice(QStringLiteral("Dev"));
        QCOMPARE(second->name(), QStringLiteral("Dev_n0"));
        second->setName(QStringLiteral("Dev"));
        QCOMPARE(second->name(), QStringLiteral("Dev_n0"));
        second->setName(QStringLiteral("Other"));
        QCOMPARE(second->name(), QStringLiteral("Other"));
        // A plain rename rekeys the index too, so deviceByName finds the node under its new name.
        QCOMPARE(port->deviceByName(QStringLiteral("Other")), second);
    }

    void setNameOnUnindexedNodeChangesOnlyTheNode()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        auto *device = static_cast<Device *>(port->newChild()); // not inserted
        const auto index = port->childIndex();
        // The node from newChild is not among the port's children, so setName still normalizes the
        // text but must leave the port's index as it was captured.
        device->setName(QStringLiteral("Loose one"));
        QCOMPARE(device->name(), QStringLiteral("Loose_one"));
        QCOMPARE(port->childIndex(), index);
        delete device;
    }

    void uniqueNameWithoutParentIsThePattern()
    {
        Server server;
        // With no parent there is nothing to clash with, and the %1 placeholder comes back
        // unfilled.
        QCOMPARE(server.uniqueName(QStringLiteral("Port%1")), QStringLiteral("Port%1"));
    }

    void insertChildrenPutsEachNewChildFirst()
    {
        Server server;
        Device *device = server.addPort(QStringLiteral("COM1"))->addDevice(QStringLiteral("Dev"));
        // The ServerItem:: qualifier calls the base class insertChildren directly rather than any
        // override in Device; each of the three tags goes in at row 0, so the first one made,
        // Tag0, ends up last.
        QVERIFY(device->ServerItem::insertChildren(0, 3));
        QStringList names;
        for (Tag *tag : device->tags())
            names << tag->name();
        QCOMPARE(names, QStringList({"Tag2", "Tag1", "Tag0"}));
        // Row 5 lies past the three children and row -1 before the first, so both calls fail and
        // the count stays at 3.
        QVERIFY(!device->ServerItem::insertChildren(5, 1));
        QVERIFY(!device->ServerItem::insertChildren(-1, 1));
        QCOMPARE(device->childCount(), 3);
    }

    void removeChildrenChecksTheRange()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        port->addDevice(QStringLiteral("A"));
        port->addDevice(QStringLiteral("B"));
        // The arguments are a row and a count: row 1 with count 2 needs rows 1 and 2, but only
        // rows 0 and 1 exist, so nothing is removed.
        QVERIFY(!port->removeChildren(1, 2));
        QCOMPARE(port->childCount(), 2);
        // A count of 0 succeeds and removes nothing, which is why row 1 still holds B for the next
        // call.
        QVERIFY(port->removeChildren(0, 0));
        QVERIFY(port->removeChildren(1, 1));
        QCOMPARE(port->deviceNames(), QStringList{QStringLiteral("A")});
        // removeAllChildren must empty the name index as well as the child list.
        QVERIFY(port->removeAllChildren());
        QCOMPARE(port->childCount(), 0);
        QVERIFY(port->childIndex().isEmpty());
    }

    void childAccessAndMoves()
    {
        Server server;
        Port *a = server.addPort(QStringLiteral("A"));
        Port *b = server.addPort(QStringLiteral("B"));
        // Out-of-range rows give nullptr rather than failing, and the root server, having no
        // parent, reports row -1.
        QCOMPARE(server.child(1), b);
        QCOMPARE(server.child(2), nullptr);
        QCOMPARE(server.child(-1), nullptr);
        QCOMPARE(b->row(), 1);
        QCOMPARE(server.row(), -1);
        // a is first, so it cannot move up but can move down.
        QVERIFY(!server.canMoveUp(a));
        QVERIFY(server.canMoveDown(a));
        server.moveDown(a);
        QCOMPARE(server.ports(), (QList<Port *>{b, a}));
        server.moveDown(a); // already last
        // The second moveDown left the order b, a unchanged, so one moveUp restores A, B.
        server.moveUp(a);
        QCOMPARE(server.ports(), (QList<Port *>{a, b}));
        QCOMPARE(server.portNames(), QStringList({"A", "B"}));
    }

    void paths()
    {
        Server server;
        server.setName(QStringLiteral("Ports & Devices"));
        Port *port = newPort(&server);
        Device *device = port->addDevice(QStringLiteral("Device1"));
        Tag *tag = device->createTag(QStringLiteral("Temp"));
        // The root's path is its own normalized name, but descendants leave the root out: the
        // port's path starts at Port0, and each level adds its name after a slash.
        QCOMPARE(server.path(), QStringLiteral("Ports_&_Devices"));
        QCOMPARE(port->path(), QStringLiteral("Port0"));
        QCOMPARE(device->path(), QStringLiteral("Port0/Device1"));
        QCOMPARE(tag->path(), QStringLiteral("Port0/Device1/Temp"));
    }

    void enablingPropagatesUpwardRootFirst()
    {
        Server root;
        // A second Server under the root makes the upward walk pass two servers, both with the
        // default name Server as the expected order shows.
        auto *visible = new Server(&root);
        root.insertChild(0, visible);
        Port *port = visible->addPort(QStringLiteral("COM1"));
        Device *device = port->addDevice(QStringLiteral("Dev"));
        Tag *tag = device->createTag(QStringLiteral("T"));

        QStringList order;
        const QList<ServerItem *> chain{&root, visible, port, device, tag};
        for (ServerItem *item : chain)
            connect(item, &ServerItem::stateChanged, this, [&order, item] { order << item->name(); });

        // Enabling the tag enables each ancestor, and the recorded order shows stateChanged fires
        // from the root down to the tag.
        tag->setEnabled(true);
        QCOMPARE(order, QStringList({"Server", "Server", "COM1", "Dev", "T"}));
        for (ServerItem *item : chain) {
            QVERIFY(item->isEnabled());
            // The Qt property enabled must agree with isEnabled on every node.
            QCOMPARE(item->property("enabled").toBool(), true);
        }

        order.clear();
        // Disabling does not spread upward: only the tag emits, and its device stays enabled.
        tag->setEnabled(false);
        QCOMPARE(order, QStringList{QStringLiteral("T")});
        QVERIFY(!tag->isEnabled());
        QVERIFY(device->isEnabled());
    }

    void stateRecord()
    {
        Server server;
        QSignalSpy spy(&server, &ServerItem::stateChanged);
        QCOMPARE(server.stateFlag(), int(ServerItem::StateNone));
        server.setState(5);
        server.setState(5);
        server.setState(1);
        // setState emits on each call even when the code does not change, so three calls give
        // three signals.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(server.state(), 1);
        QCOMPARE(server.stateFlag(), int(ServerItem::StateOk));
        // Both calls with code 5 count as errors and the call with 1 does not, giving 2; the 1
        // also sets the flag to StateOk.
        QCOMPARE(server.errorCount(), 2);
        server.setState(2, QStringLiteral("boom"));
        // Code 2 sets StateFailed, stores the given text and counts as the third error.
        QCOMPARE(server.stateFlag(), int(ServerItem::StateFailed));
        QCOMPARE(server.errorText(), QStringLiteral("boom"));

        server.setStateCode(4); // silent, uncounted
        QCOMPARE(spy.count(), 4);
        QCOMPARE(server.state(), 4);
        // The count of 3 is the one reached after setState(2).
        QCOMPARE(server.errorCount(), 3);
    }

    void clearStateWalksTheSubtree()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        Tag *tag = port->addDevice(QStringLiteral("Dev"))->createTag(QStringLiteral("T"));
        tag->setState(5, QStringLiteral("Timeout error"));
        port->setState(2);
        QSignalSpy tagSpy(tag, &ServerItem::stateChanged);
        // clearState on the server reaches the tag two levels down, which emits once; every
        // checked node ends with code 1, flag StateNone, no errors and the text No error, whatever
        // state it had before.
        server.clearState();
        QCOMPARE(tagSpy.count(), 1);
        for (ServerItem *item : QList<ServerItem *>{&server, port, tag}) {
            const ServerItem::ItemState s = item->stateSnapshot();
            QCOMPARE(s.code, 1);
            QCOMPARE(s.flag, int(ServerItem::StateNone));
            QCOMPARE(s.errorCount, 0);
            QCOMPARE(s.errorText, QStringLiteral("No error"));
        }
    }

    void errorString_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << QStringLiteral("No error");
        QTest::newRow("3") << 3 << QStringLiteral("Config error(invalid access type)");
        QTest::newRow("4") << 4 << QStringLiteral("Port/Link error");
        QTest::newRow("5") << 5 << QStringLiteral("Timeout error");
        // Codes with no text of their own, such as 7, fall back to the text for code 1.
        QTest::newRow("7") << 7 << QStringLiteral("No error");
    }
    void errorString()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        Server server;
        // A second argument of 0 gives the plain text for the code.
        QCOMPARE(server.errorString(code, 0), expected);
    }

    void errorStringOfALibraryError()
    {
        Server server;
        // With a non-zero second argument the number is appended in parentheses; that suffix is 8
        // characters, so a size above 8 shows some text comes before it.
        const QString text = server.errorString(2, 10060);
        QVERIFY(text.endsWith(QStringLiteral(" (10060)")));
        QVERIFY(text.size() > 8);
    }

    void stateRecordStaysConsistentAcrossThreads()
    {
        // Worker threads write code and text together; a GUI reader must
        // never see one without the other.
        Server server;
        // Atomic so the writer thread sees the stop set by the test thread.
        std::atomic<bool> stop{false};
        // The writer alternates two matching code and text pairs; a snapshot pairing code 1 with
        // the timeout text, or code 5 with No error, would mean code and text were read from
        // different writes.
        std::unique_ptr<QThread> writer(QThread::create([&] {
            while (!stop.load()) {
                server.setState(1, QStringLiteral("No error"));
                server.setState(5, QStringLiteral("Timeout error"));
            }
        }));
        writer->start();
        int mismatches = 0;
        for (int i = 0; i < 20000; ++i) {
            // Each snapshot takes code and text in one call, which is what the mismatch check
            // relies on.
            const ServerItem::ItemState s = server.stateSnapshot();
            if (s.code == 1 && s.errorText == QLatin1String("Timeout error"))
                ++mismatches;
            if (s.code == 5 && s.errorText == QLatin1String("No error"))
                ++mismatches;
        }
        stop.store(true);
        // The writer must be stopped and joined before server, which its lambda captures by
        // reference, goes out of scope.
        writer->wait();
        QCOMPARE(mismatches, 0);
    }

    void directPropertyWritesReachTheThreadSafeGetters()
    {
        Server server;
        Port *port = server.addPort(QStringLiteral("COM1"));
        Device *device = port->addDevice(QStringLiteral("Dev"));
        Tag *tag = device->createTag(QStringLiteral("T"));

        // These writes go through the Qt property system by name rather than the setters, and the
        // getters below must still see every one of them.
        tag->setProperty("period", 2500);
        tag->setProperty("byteorder", QStringLiteral("3210"));
        tag->setProperty("byteorder_enabled", true);
        tag->setProperty("enabled", true);
        device->setProperty("responce_timeout", 700);
        device->setProperty("address", 17);
        port->setProperty("baudrate", 9600);
        port->setProperty("parity", QChar(QLatin1Char('O')));

        // The property writes must show up in the TagRequestParams that requestParams returns, and
        // in the device and port getters.
        const TagRequestParams p = tag->requestParams();
        QCOMPARE(p.period, 2500);
        QCOMPARE(p.byteOrder, QStringLiteral("3210"));
        QVERIFY(p.byteOrderEnabled);
        QVERIFY(p.enabled);
        QCOMPARE(device->responseTimeout(), 700);
        QCOMPARE(device->exchangeSettings().address, 17);
        QCOMPARE(port->baudrate(), 9600);
        QCOMPARE(port->parity(), QChar(QLatin1Char('O')));
    }
};

// Creates a QCoreApplication without GUI and runs each private slot; the .moc include supplies the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TstServerItem)
#include "tst_serveritem.moc"
