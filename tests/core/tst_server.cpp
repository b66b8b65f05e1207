/*
 * Qt Test cases for how Server loads and saves a nested port, device and tag variant tree, and for
 * how it manages its ports. Helpers in the anonymous namespace build input maps (portMap, treeOf)
 * and a populated sample tree (buildSample), and describe where two trees first differ
 * (firstDifference). Each slot builds its own Server, so no state is shared between tests.
 * LogCapture checks logged messages and QSignalSpy counts the loaded signal. Round-trip tests save
 * one server, load the result into another and compare the saved maps, either directly or after a
 * pass through QJsonDocument.
 */
#include "core/logcapture.h"

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Builds one port entry for a load tree; the "devices" key is left out entirely when the list is
// empty, so such entries carry only a name.
QVariantMap portMap(const QString &name, const QVariantList &devices = {})
{
    QVariantMap map{{QStringLiteral("name"), name}};
    if (!devices.isEmpty())
        map.insert(QStringLiteral("devices"), devices);
    return map;
}

// Wraps the port list under the single "ports" key, the same shape that
// emptyServerSavesAnEmptyList expects save to produce.
QVariantMap treeOf(const QVariantList &ports)
{
    return QVariantMap{{QStringLiteral("ports"), ports}};
}

// Keeps the list order, so comparisons on its result also check port order, unlike portNames,
// which the tests show sorted.
QStringList namesOf(const QList<Port *> &ports)
{
    QStringList names;
    for (Port *port : ports)
        names << port->name();
    return names;
}

// A tree with two ports, devices and tags of various kinds.
void buildSample(Server &server)
{
    // The spaced names "Analyser 1" and "Plant LAN" are later looked up as "Analyser_1" and
    // "Plant_LAN", so the sample also exercises name normalisation.
    Port *com = server.addPort(QStringLiteral("COM3"));
    com->setBaudrate(9600);
    com->setParity(QLatin1Char('E'));
    com->setStopBits(2);
    com->setClearQueueIfTimeout(true);
    Device *dev = com->addDevice(QStringLiteral("Analyser 1"));
    dev->setAddress(5);
    dev->setTemplateName(QStringLiteral("QL-7201"));
    dev->setModbusId(QStringLiteral("QL7201"));
    dev->setComment(QStringLiteral("bench"));
    dev->setRequestTimeout(20);
    dev->setResponseTimeout(500);
    dev->setVariant(QStringLiteral("v2"));
    dev->setMeasureInfo({{QStringLiteral("max_rows"), 100}});
    // Only pH is passed to addChannel; counts expects exactly one active tag, which is this
    // channel.
    Tag *ch = dev->createTag(QStringLiteral("pH"));
    ch->setConfigGroup({QStringLiteral("Channel"), QStringLiteral("Measured pH")});
    ch->setDeviceType(TypeFloat32);
    ch->setAccess(AccessReadWrite);
    // Read back as registerAddress 26 in treeRoundTripThroughJson, since hex 1A is 26.
    ch->setAddressText(QStringLiteral("01Ah"));
    ch->setLimits({0, 14});
    ch->setValue(QVariant::fromValue(7.25f));
    ch->setEnabled(true);
    dev->addChannel(ch);
    Tag *mode = dev->createTag(QStringLiteral("mode"));
    mode->setDeviceType(TypeUInt16);
    mode->setServerType(TypeUInt16);
    mode->setValueTexts({{QStringLiteral("0"), QStringLiteral("off")}, {QStringLiteral("1"), QStringLiteral("on")}});
    mode->setUseBitExtraction(true);
    mode->setExtractBitFrom(8);
    mode->setExtractBitTo(11);
    mode->setByteOrder(QString());
    mode->setValue(1);

    Port *tcp = server.addPort(QStringLiteral("Plant LAN"));
    tcp->setPortType(Port::ModbusTcp);
    tcp->setIpAddress(QStringLiteral("10.0.0.7:1502"));
    // This Relay tag is the last item dumpTree prints, as dumpTreeListsNamesInOrder checks.
    tcp->addDevice(QStringLiteral("Relay"))->createTag(QStringLiteral("coil"))->setDeviceType(TypeBit);
}

// The first place where two variant trees differ, for failure messages.
QString firstDifference(const QVariant &a, const QVariant &b, const QString &path = QStringLiteral("/"))
{
    // Recurses through maps and lists and builds a path such as "/ports/0/devices/" to the first
    // mismatch; it returns an empty string when the trees match. Map key lists are compared before
    // any values.
    if (a.typeId() == QMetaType::QVariantMap && b.typeId() == QMetaType::QVariantMap) {
        const QVariantMap ma = a.toMap();
        const QVariantMap mb = b.toMap();
        if (ma.keys() != mb.keys())
            return path + QStringLiteral(": keys ") + ma.keys().join(',') + QStringLiteral(" vs ") + mb.keys().join(',');
        for (auto it = ma.cbegin(); it != ma.cend(); ++it) {
            const QString d = firstDifference(it.value(), mb.value(it.key()), path + it.key() + QLatin1Char('/'));
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    if (a.typeId() == QMetaType::QVariantList && b.typeId() == QMetaType::QVariantList) {
        const QVariantList la = a.toList();
        const QVariantList lb = b.toList();
        if (la.size() != lb.size())
            return path + QStringLiteral(": sizes differ");
        for (int i = 0; i < la.size(); ++i) {
            const QString d = firstDifference(la.at(i), lb.at(i), path + QString::number(i) + QLatin1Char('/'));
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    // Leaves must match in both value and type, so a pair that QVariant's comparison accepts still
    // counts as a difference when the types differ.
    if (a != b || a.typeId() != b.typeId())
        return path + QStringLiteral(": ") + a.toString() + QStringLiteral(" (") + QString::fromLatin1(a.typeName())
            + QStringLiteral(") vs ") + b.toString() + QStringLiteral(" (") + QString::fromLatin1(b.typeName())
            + QLatin1Char(')');
    return QString();
}

} // namespace

class TstServer : public QObject
{
    Q_OBJECT

private slots:
    // Loading an empty port list must fail, log the message, keep the existing COM1 port and not
    // emit loaded.
    void emptyPortListIsRefused()
    {
        Server server;
        server.addPort(QStringLiteral("COM1"));
        QSignalSpy spy(&server, &Server::loaded);
        LogCapture log;
        QVERIFY(!server.load(treeOf({})));
        QVERIFY(log.contains(QStringLiteral("ports.count() = 0  ---> Invalid or empty configuration")));
        QCOMPARE(server.portNames(), QStringList{QStringLiteral("COM1")});
        QCOMPARE(spy.count(), 0);
    }

    // A map with no "ports" key is also refused, but without the empty-configuration log line.
    void mapWithoutPortsIsRefusedQuietly()
    {
        Server server;
        server.addPort(QStringLiteral("COM1"));
        QSignalSpy spy(&server, &Server::loaded);
        LogCapture log;
        QVERIFY(!server.load(QVariantMap{{QStringLiteral("app"), 1}}));
        QVERIFY(!log.contains(QStringLiteral("Invalid or empty configuration")));
        QCOMPARE(server.portCount(), 1);
        QCOMPARE(spy.count(), 0);
    }

    // A successful load drops the existing "Old" port and emits loaded exactly once.
    void loadReplacesPortsAndEmitsLoaded()
    {
        Server server;
        server.addPort(QStringLiteral("Old"));
        QSignalSpy spy(&server, &Server::loaded);
        QVERIFY(server.load(treeOf({portMap("COM1"), portMap("COM2")})));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(namesOf(server.ports()), QStringList({"COM1", "COM2"}));
        // The counter for automatic names survives a load.
        std::unique_ptr<ServerItem> extra(server.newChild());
        QCOMPARE(extra->name(), QStringLiteral("Port3"));
    }

    // The nameless entry (baudrate 1200) is dropped, and the later COM1 entry wins, so the single
    // COM1 ends up with baudrate 2400.
    void duplicateAndNamelessEntries()
    {
        Server server;
        QVariantMap second = portMap("COM1");
        second.insert(QStringLiteral("baudrate"), 2400);
        QVERIFY(server.load(treeOf({portMap("COM1"), QVariantMap{{QStringLiteral("baudrate"), 1200}}, second})));
        QCOMPARE(namesOf(server.ports()), QStringList{QStringLiteral("COM1")});
        QCOMPARE(server.portByName(QStringLiteral("COM1"))->baudrate(), 2400);
    }

    // "COM 1" normalises to "COM_1". If the clean name comes first, the clashing entry gets an
    // "_n0" suffix. If the blank name comes first, only one port results.
    void normalisedNameClashes_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("clean name first") << QStringList({"COM_1", "COM 1"}) << QStringList({"COM_1", "COM_1_n0"});
        QTest::newRow("blank name first") << QStringList({"COM 1", "COM_1"}) << QStringList({"COM_1"});
    }
    void normalisedNameClashes()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        QVariantList list;
        for (const QString &name : entries)
            list << portMap(name);
        Server server;
        QVERIFY(server.load(treeOf(list)));
        QCOMPARE(namesOf(server.ports()), expected);
    }

    // Injects "modified": true into every saved tag map; loading must still yield unmodified tags.
    void loadClearsModifiedMarks()
    {
        Server source;
        buildSample(source);
        QVariantMap tree = source.save();
        // Mark every tag map as modified.
        QVariantList ports = tree.value("ports").toList();
        // Each level is a copy inside a QVariant, so every edited map and list must be written
        // back (t, d, p, then tree) or the change is lost.
        for (QVariant &p : ports) {
            QVariantMap pm = p.toMap();
            QVariantList devices = pm.value("devices").toList();
            for (QVariant &d : devices) {
                QVariantMap dm = d.toMap();
                QVariantList tags = dm.value("tags").toList();
                for (QVariant &t : tags) {
                    QVariantMap tm = t.toMap();
                    tm.insert("modified", true);
                    t = tm;
                }
                dm.insert("tags", tags);
                d = dm;
            }
            pm.insert("devices", devices);
            p = pm;
        }
        tree.insert("ports", ports);

        Server server;
        QVERIFY(server.load(tree));
        // Guards against an empty tag list, which would let the loop below pass without checking
        // anything.
        QVERIFY(server.tagCount() > 0);
        for (Tag *tag : server.tags())
            QVERIFY(!tag->isModified());
    }

    // Marks one tag as modified and expects save to clear the mark on every tag.
    void saveClearsModifiedMarks()
    {
        Server server;
        buildSample(server);
        server.tags().first()->setModified(true);
        server.save();
        for (Tag *tag : server.tags())
            QVERIFY(!tag->isModified());
    }

    // An empty server saves a "ports" key holding an empty list, not an empty map.
    void emptyServerSavesAnEmptyList()
    {
        Server server;
        QCOMPARE(server.save(), treeOf({}));
    }

    void treeRoundTrip()
    {
        Server first;
        buildSample(first);
        const QVariantMap saved = first.save();
        QCOMPARE(saved.keys(), QStringList{QStringLiteral("ports")});

        Server second;
        QVERIFY(second.load(saved));
        QCOMPARE(namesOf(second.ports()), namesOf(first.ports()));
        // The address is not read back; the main window takes it from the
        // device's "address" tag after loading.
        Device *dev = second.portByName(QStringLiteral("COM3"))->deviceByName(QStringLiteral("Analyser_1"));
        QCOMPARE(dev->address(), 0);
        // Restores the address buildSample set, so the second save can match the first.
        dev->setAddress(5);
        const QVariantMap again = second.save();
        // On failure, the message names the path of the first differing value.
        QVERIFY2(again == saved, qPrintable(firstDifference(again, saved)));
    }

    void treeRoundTripThroughJson()
    {
        Server first;
        buildSample(first);
        // Passing through QJsonDocument hands load JSON value types rather than the ones save
        // produced, so load must accept them.
        const QVariant json = QJsonDocument::fromVariant(first.save()).toVariant();

        Server second;
        QVERIFY(second.load(json.toMap()));
        Port *com = second.portByName(QStringLiteral("COM3"));
        QVERIFY(com);
        QCOMPARE(com->parity(), QChar(QLatin1Char('E')));
        QCOMPARE(com->stopBits(), 2);
        QVERIFY(com->clearQueueIfTimeout());
        QCOMPARE(second.portByName(QStringLiteral("Plant_LAN"))->portType(), int(Port::ModbusTcp));
        Device *dev = com->deviceByName(QStringLiteral("Analyser_1"));
        QVERIFY(dev);
        QCOMPARE(dev->modbusId(), QStringLiteral("QL7201"));
        // The device reads as enabled after load, even though buildSample never enables it.
        QVERIFY(dev->isEnabled());
        QCOMPARE(dev->channelNames(), QStringList{QStringLiteral("pH")});
        QCOMPARE(dev->tag(QStringLiteral("mode"))->extractBitTo(), 11);
        QCOMPARE(dev->tag(QStringLiteral("pH"))->registerAddress(), 26u);

        // What came back from JSON saves and loads unchanged from then on.
        const QVariantMap again = second.save();
        Server third;
        QVERIFY(third.load(QJsonDocument::fromVariant(again).toVariant().toMap()));
        // The comparison is made in JSON form, so both sides carry the same JSON value types.
        QCOMPARE(QJsonDocument::fromVariant(third.save()), QJsonDocument::fromVariant(again));
    }

    // addPort returns the existing port for an exact name, returns nullptr for an empty name, and
    // inserts "Port 0" at index 0 as "Port_0".
    void addPort()
    {
        Server server;
        Port *com = server.addPort(QStringLiteral("COM1"));
        QCOMPARE(server.addPort(QStringLiteral("COM1")), com);
        QCOMPARE(server.portCount(), 1);
        QCOMPARE(server.addPort(QString()), nullptr);
        Port *first = server.addPort(QStringLiteral("Port 0"), 0);
        QCOMPARE(first->name(), QStringLiteral("Port_0"));
        QCOMPARE(server.ports().first(), first);
        // A name that only matches after normalisation is not found.
        QVERIFY(server.addPort(QStringLiteral("Port 0")) != first);
    }

    // portNames sorts as strings, so "COM10" comes before "COM2" because '1' is less than '2';
    // ports() keeps insertion order.
    void portNamesAreSortedPortsKeepTheirOrder()
    {
        Server server;
        server.addPort(QStringLiteral("COM2"));
        server.addPort(QStringLiteral("COM10"));
        server.addPort(QStringLiteral("Port_0"));
        QCOMPARE(server.portNames(), QStringList({"COM10", "COM2", "Port_0"}));
        QCOMPARE(namesOf(server.ports()), QStringList({"COM2", "COM10", "Port_0"}));
    }

    // Removing an unknown name changes nothing; removeAllPorts also clears lookups by name.
    void removePort()
    {
        Server server;
        server.addPort(QStringLiteral("A"));
        server.addPort(QStringLiteral("B"));
        server.removePort(QStringLiteral("nope"));
        QCOMPARE(server.portCount(), 2);
        server.removePort(QStringLiteral("A"));
        QCOMPARE(server.portNames(), QStringList{QStringLiteral("B")});
        server.removeAllPorts();
        QCOMPARE(server.portCount(), 0);
        QCOMPARE(server.portByName(QStringLiteral("B")), nullptr);
    }

    // The sample has 2 ports, 2 devices (Analyser_1 and Relay) and 3 tags (pH, mode and coil).
    void counts()
    {
        Server server;
        buildSample(server);
        QCOMPARE(server.portCount(), 2);
        QCOMPARE(server.deviceCount(), 2);
        QCOMPARE(server.tagCount(), 3);
        QCOMPARE(server.activeTags().size(), 1); // the enabled device's channel
        QVERIFY(!server.isAnyThreadRunning());
    }

    // A reading-archive state set on a single device's tag state is enough for the server to
    // report that it is reading an archive.
    void readingArchive()
    {
        Server server;
        buildSample(server);
        QVERIFY(!server.isReadingArchive());
        server.portByName(QStringLiteral("Plant_LAN"))->devices().first()->addTagState(Device::StateReadingArchive);
        QVERIFY(server.isReadingArchive());
    }

    // clearModified walks the tags in order and stops after the tag holding NaN: a and b are
    // cleared and c keeps its mark. A true result signals the early stop; once b is valid, the
    // call returns false and c is cleared too.
    void clearModifiedStopsAtAnInvalidValue()
    {
        Server server;
        Device *dev = server.addPort(QStringLiteral("COM1"))->addDevice(QStringLiteral("D"));
        Tag *a = dev->createTag(QStringLiteral("a"));
        Tag *b = dev->createTag(QStringLiteral("b"));
        Tag *c = dev->createTag(QStringLiteral("c"));
        for (Tag *t : {a, b, c})
            t->setModified(true);
        b->setValue(QVariant::fromValue(std::numeric_limits<float>::quiet_NaN()));
        QVERIFY(server.clearModified());
        QVERIFY(!a->isModified());
        QVERIFY(!b->isModified());
        QVERIFY(c->isModified());
        b->setValue(1);
        QVERIFY(!server.clearModified());
        QVERIFY(!c->isModified());
    }

    // Expects one log line per item, indented by tabs to its depth and printed in tree order, from
    // COM3 first to coil last.
    void dumpTreeListsNamesInOrder()
    {
        Server server;
        buildSample(server);
        LogCapture log;
        server.dumpTree();
        const QStringList lines = log.messages();
        QCOMPARE(lines.first(), QStringLiteral("port :  \"COM3\" "));
        QVERIFY(lines.contains(QStringLiteral("\tdevice:  \"Analyser_1\" ")));
        QVERIFY(lines.contains(QStringLiteral("\t\ttag:  \"mode\" ")));
        QCOMPARE(lines.last(), QStringLiteral("\t\ttag:  \"coil\" "));
    }
};

// Runs the tests without a GUI application; the moc include is needed because TstServer declares
// Q_OBJECT inside this file.
QTEST_GUILESS_MAIN(TstServer)
#include "tst_server.moc"
