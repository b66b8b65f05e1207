/*
 * Unit tests, run by Qt Test, for tags and the free helpers they use. They cover the type and
 * access name tables, register address parsing, a new tag's defaults, and saving and loading its
 * settings map. They also cover bit-field clamping, the due and late polling checks, value texts
 * and limits, and the hand-over between a requesting and a finishing thread. Most tests build a
 * Tree and create the tag under its device, so the tag takes device settings and lives as long as
 * the tree. Clock-based tests place their stamps so the results do not depend on when they run,
 * and thread tests join their worker before the tree is destroyed.
 */
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A server with one port and one device, as the tests need it.
struct Tree {
    // port and device are set in the constructor body from this server's addPort and addDevice, so
    // they are only meaningful while the Tree lives.
    Server server;
    Port *port;
    Device *device;
    Tree()
    {
        port = server.addPort(QStringLiteral("COM1"));
        device = port->addDevice(QStringLiteral("Dev"));
    }
};

} // namespace

class TstTag : public QObject
{
    Q_OBJECT

private slots:
    // --- type and access tables ----------------------------------------

    void deviceTypeFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("serverType");
        // The two name tables differ at code 0: the device side knows bit and the server side
        // bool, so each of these names falls to the default 3 (int32) on the other side.
        QTest::newRow("bit") << "bit" << 0 << 3;
        QTest::newRow("bool") << "bool" << 3 << 0;
        QTest::newRow("int16") << "int16" << 1 << 1;
        // Lookup ignores case, as UINT16 and Float64 show.
        QTest::newRow("UINT16") << "UINT16" << 2 << 2;
        QTest::newRow("int32") << "int32" << 3 << 3;
        QTest::newRow("uint32") << "uint32" << 4 << 4;
        QTest::newRow("FLOAT32") << "FLOAT32" << 5 << 5;
        QTest::newRow("Float64") << "Float64" << 6 << 6;
        // Empty text and unknown names such as double map to 3 on both sides.
        QTest::newRow("empty") << "" << 3 << 3;
        QTest::newRow("double") << "double" << 3 << 3;
    }
    void deviceTypeFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, deviceType);
        QFETCH(int, serverType);
        QCOMPARE(::deviceTypeFromName(name), deviceType);
        QCOMPARE(::serverTypeFromName(name), serverType);
    }

    void typeNamesAndSizes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0 << "bit" << "bool" << 1;
        QTest::newRow("1") << 1 << "int16" << "int16" << 2;
        QTest::newRow("2") << 2 << "uint16" << "uint16" << 2;
        QTest::newRow("3") << 3 << "int32" << "int32" << 4;
        QTest::newRow("4") << 4 << "uint32" << "uint32" << 4;
        QTest::newRow("5") << 5 << "float32" << "float32" << 4;
        QTest::newRow("6") << 6 << "float64" << "float64" << 8;
        // Codes outside 0..6, above or below, give Invalid and size 0.
        QTest::newRow("7") << 7 << "Invalid" << "Invalid" << 0;
        QTest::newRow("-1") << -1 << "Invalid" << "Invalid" << 0;
    }
    void typeNamesAndSizes()
    {
        QFETCH(int, code);
        QFETCH(QString, deviceName);
        QFETCH(QString, serverName);
        QFETCH(int, size);
        QCOMPARE(::deviceTypeName(code), deviceName);
        QCOMPARE(::serverTypeName(code), serverName);
        QCOMPARE(::typeSize(code), size);
        // valueToBytes must yield exactly typeSize bytes, and none for an invalid code.
        QCOMPARE(::valueToBytes(code, 1).size(), size);
    }

    void access_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("ReadOnly") << "ReadOnly" << 0;
        QTest::newRow("writeonly") << "writeonly" << 1;
        QTest::newRow("readwrite") << "readwrite" << 2;
        // Full names match regardless of case; the short form R/W that accessName can produce is
        // not accepted and falls back to 0 (read only), as does empty text.
        QTest::newRow("short form") << "R/W" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void access()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(accessFromName(name), code);
    }

    void accessNames()
    {
        QCOMPARE(accessName(2), QStringLiteral("ReadWrite"));
        // The second argument selects the short form; an unknown code is Invalid in both forms.
        QCOMPARE(accessName(2, true), QStringLiteral("R/W"));
        QCOMPARE(accessName(0, true), QStringLiteral("R"));
        QCOMPARE(accessName(5), QStringLiteral("Invalid"));
        QCOMPARE(accessName(5, true), QStringLiteral("Invalid"));
        // Code 0 allows reading, 1 writing and 2 both, while 3 and -1 allow neither.
        QVERIFY(accessAllowsRead(0) && accessAllowsRead(2) && !accessAllowsRead(1) && !accessAllowsRead(3));
        QVERIFY(accessAllowsWrite(1) && accessAllowsWrite(2) && !accessAllowsWrite(0) && !accessAllowsWrite(-1));
    }

    void registerAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("address");
        // Three notations are accepted: a 0x prefix in either case and a trailing h or H both mean
        // hex, anything else is decimal; so 0F6h is 0xF6, which is 246.
        QTest::newRow("0x1A") << "0x1A" << 26u;
        QTest::newRow("1Ah") << "1Ah" << 26u;
        QTest::newRow("01AH") << "01AH" << 26u;
        QTest::newRow("100H") << "100H" << 256u;
        QTest::newRow("26") << "26" << 26u;
        // Hex digits without a marker are not read as hex, so 1A gives 0; both markers at once, as
        // in 0x1Ah, also give 0.
        QTest::newRow("1A") << "1A" << 0u;
        QTest::newRow("000h") << "000h" << 0u;
        QTest::newRow("0F6h") << "0F6h" << 246u;
        QTest::newRow("0Xff") << "0Xff" << 255u;
        QTest::newRow("0x1Ah") << "0x1Ah" << 0u;
        QTest::newRow("empty") << "" << 0u;
        // 4294967296 is 2^32, one past the quint32 range, so it gives 0, while 0xFFFFFFFF, the
        // largest value, is kept.
        QTest::newRow("too big") << "4294967296" << 0u;
        QTest::newRow("largest") << "0xFFFFFFFF" << 4294967295u;
    }
    void registerAddress()
    {
        QFETCH(QString, text);
        QFETCH(uint, address);
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setAddressText(text);
        QCOMPARE(tag->registerAddress(), quint32(address));
        // The address parsed from the text must also appear in the request parameters.
        QCOMPARE(tag->requestParams().address, quint32(address));
    }

    // --- the tag node ----------------------------------------------------

    void newTagDefaults()
    {
        Tree tree;
        // Priority and polling period set on the device before createTag become the new tag's
        // priority and period.
        tree.device->setPriority(10);
        tree.device->setPollingPeriod(1000);
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        QCOMPARE(tag->property("priority").toInt(), 10);
        QCOMPARE(tag->property("period").toInt(), 1000);
        QCOMPARE(tag->property("byteorder").toString(), QStringLiteral("0123"));
        QCOMPARE(tag->property("modified").toBool(), false);
        // A created tag starts as float32 on both sides, unlike loadingMissingKeys, where a
        // missing device_type gives int32.
        QCOMPARE(tag->deviceType(), int(TypeFloat32));
        QCOMPARE(tag->serverType(), int(TypeFloat32));
        QCOMPARE(tag->access(), int(AccessReadOnly));
        QCOMPARE(tag->addressText(), QStringLiteral("0"));
        QCOMPARE(tag->requestDelay(), 1);
        QVERIFY(!tag->value().isValid());
        QVERIFY(tag->time().isNull());
        QCOMPARE(tag->device(), tree.device);
        QCOMPARE(tag->type(), int(ServerItem::TagKind));
        // A tag is a leaf: newChild gives nullptr, and tags() lists only the tag itself.
        QCOMPARE(tag->newChild(), nullptr);
        QCOMPARE(tag->tags(), QList<Tag *>{tag});

        const QVariantMap map = tag->save();
        // save writes the value key even when there is no value yet, as an invalid QVariant.
        QVERIFY(map.contains("value"));
        QVERIFY(!map.value("value").isValid());
        QCOMPARE(map.value("enabled"), QVariant(false));
        QCOMPARE(map.value("byteorder_enabled"), QVariant(false));
        QCOMPARE(map.value("use_bit_extraction"), QVariant(false));
        QCOMPARE(map.value("polling_period"), QVariant(1000));
        QCOMPARE(map.value("access"), QVariant(QStringLiteral("ReadOnly")));
        QCOMPARE(map.value("device_type"), QVariant(QStringLiteral("float32")));
        // 24 keys, the same set the map in mapRoundTrip supplies.
        QCOMPARE(map.size(), 24);
    }

    void mapRoundTrip()
    {
        Tree a;
        Tag *tag = a.device->createTag(QStringLiteral("T"));
        // The map holds all 24 keys that save writes, so after load the saved map must equal it
        // key for key.
        QVariantMap m{
            {"name", "Level 2"},           {"enabled", true},
            {"polling_period", 2000},      {"address", "0F6h"},
            {"priority", 9},               {"server_type", "uint16"},
            {"device_type", "int16"},      {"read_func", 4},
            {"write_func", 6},             {"byteorder", "1032"},
            {"byteorder_enabled", true},   {"access", "ReadWrite"},
            {"comment", "level"},          {"request_delay", 3},
            {"response_timeout", 7},       {"byte_timeout", 8},
            {"use_bit_extraction", true},  {"extract_bit_from", 8},
            {"extract_bit_to", 11},        {"config_group", QStringList({"Channel", "Level"})},
            {"value", 12},                 {"limits", QVariantList({-1999, 9999})},
            {"values", QVariantMap({{"0", "off"}, {"1", "on"}})}, {"modified", true},
        };
        QVERIFY(tag->load(m));
        const QVariantMap saved = tag->save();
        // Only the name changes on the way through: Level 2 is normalized to Level_2.
        m.insert("name", "Level_2");
        QCOMPARE(saved, m);

        Tree b;
        Tag *other = b.device->createTag(QStringLiteral("X"));
        // Loading the saved map into a tag of a separate tree must give the same map back, so save
        // and load lose nothing between them.
        other->load(saved);
        QCOMPARE(other->save(), saved);
        QVERIFY(b.device->isEnabled()); // an enabled tag enables its device
        // The enabling reaches past the device to the port above it.
        QVERIFY(b.port->isEnabled());
    }

    void loadingMissingKeys()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setLimits({0, 1});
        tag->setValueTexts({{"0", "a"}});
        tag->setConfigGroup({"Service", "Svc"});
        QSignalSpy spy(tag, &Tag::valueChanged);
        // A map with only a name resets every other setting it leaves out: value 0 with a fresh
        // stamp and one valueChanged, no limits or value texts, int32, empty byte order and read
        // only.
        tag->load(QVariantMap{{"name", "T"}});
        QCOMPARE(tag->value(), QVariant(0));
        QCOMPARE(spy.count(), 1);
        QVERIFY(tag->time().isValid());
        QVERIFY(tag->limits().isEmpty());
        QVERIFY(tag->valueTexts().isEmpty());
        // config_group is the exception: when its key is missing, the group set before is kept.
        QCOMPARE(tag->configGroup(), QStringList({"Service", "Svc"}));
        QCOMPARE(tag->deviceType(), int(TypeInt32));
        QCOMPARE(tag->byteOrder(), QString());
        QCOMPARE(tag->access(), int(AccessReadOnly));
    }

    void bitFieldIsClampedToTheType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // int16 has 16 bits: from 20 and to 20 become 15 and 16, and a last bit of 40 is cut to
        // 16.
        QTest::newRow("both beyond") << "int16" << 20 << 20 << 15 << 16;
        QTest::newRow("last beyond") << "int16" << 3 << 40 << 3 << 16;
        // A reversed pair is not swapped: from takes the value of to, so 8..3 becomes 3..3.
        QTest::newRow("reversed") << "int16" << 8 << 3 << 3 << 3;
        QTest::newRow("inside") << "uint32" << 8 << 11 << 8 << 11;
        // Never beyond the bits a value can have, nor below bit 0.
        QTest::newRow("float64 width") << "float64" << 70 << 70 << 63 << 63;
        // Negative bits rise to 0, whether only from is negative or both are.
        QTest::newRow("negative first") << "uint16" << -5 << 5 << 0 << 5;
        QTest::newRow("both negative") << "uint16" << -5 << -3 << 0 << 0;
    }
    void bitFieldIsClampedToTheType()
    {
        QFETCH(QString, type);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, first);
        QFETCH(int, last);
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        // Setting the bits through load applies the clamping for the device_type loaded in the
        // same map.
        tag->load(QVariantMap{{"name", "T"}, {"device_type", type}, {"extract_bit_from", from}, {"extract_bit_to", to}});
        QCOMPARE(tag->extractBitFrom(), first);
        QCOMPARE(tag->extractBitTo(), last);
    }

    void isTimeToRequest_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<bool>("due");
        // A stamp exactly one period old is not yet due: 1000 ms needs 2 s and 2000 ms needs 3 s,
        // while 1500 ms is due at 2 s.
        QTest::newRow("1000 ms, 1 s") << 1000 << 1 << false;
        QTest::newRow("1000 ms, 2 s") << 1000 << 2 << true;
        QTest::newRow("2000 ms, 2 s") << 2000 << 2 << false;
        QTest::newRow("2000 ms, 3 s") << 2000 << 3 << true;
        QTest::newRow("1500 ms, 2 s") << 1500 << 2 << true;
        // Period 0 is never due, and neither is a stamp at or after now.
        QTest::newRow("period 0") << 0 << 100 << false;
        QTest::newRow("stamped now") << 1 << 0 << false;
        QTest::newRow("stamp in the future") << 1 << -5 << false;
    }
    void isTimeToRequest()
    {
        QFETCH(int, period);
        QFETCH(int, secondsAgo);
        QFETCH(bool, due);
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setPeriod(period);
        // Whole seconds: stamp in the middle of a second so the test does
        // not depend on when it runs.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QDateTime stamp = QDateTime::fromSecsSinceEpoch(now - secondsAgo);
        tag->setTime(stamp);
        // If the clock moved into the next second after now was read, every row's age would be one
        // second off, so the row is skipped instead of failing.
        if (QDateTime::currentSecsSinceEpoch() != now)
            QSKIP("the second changed while setting up");
        QCOMPARE(tag->isTimeToRequest(), due);
    }

    // Lateness is counted in milliseconds: a tag polled on time is not late
    // because its last value lies in the previous whole second.
    void isLate_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("msAgo");
        QTest::addColumn<bool>("late");
        // With a 100 ms period a value 300 ms old is not late but one 1.2 s old is; 1000 ms is
        // late at 2 s but not at 1 s, and 2000 ms is late at 3 s but not at 2.5 s.
        QTest::newRow("100 ms, value from the previous second") << 100 << 300 << false;
        QTest::newRow("500 ms, value from the previous second") << 500 << 700 << false;
        QTest::newRow("100 ms, 1.2 s") << 100 << 1200 << true;
        QTest::newRow("1000 ms, 1 s") << 1000 << 1000 << false;
        QTest::newRow("1000 ms, 2 s") << 1000 << 2000 << true;
        QTest::newRow("2000 ms, 2.5 s") << 2000 << 2500 << false;
        QTest::newRow("2000 ms, 3 s") << 2000 << 3000 << true;
        // Period 0 is never late, however old the value.
        QTest::newRow("period 0") << 0 << 100000 << false;
    }
    void isLate()
    {
        QFETCH(int, period);
        QFETCH(int, msAgo);
        QFETCH(bool, late);
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setPeriod(period);
        // Early in a second, so that a value a few hundred ms old lies in
        // the previous one.
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentMSecsSinceEpoch() % 1000 < 100, 5000);
        tag->setTime(QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() - msAgo));
        QCOMPARE(tag->isLate(), late);
    }

    void tagWithoutValueIsDueOncePeriodSet()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setPeriod(0);
        // The tag has no value and so no time stamp; period 0 still keeps it from being due.
        QVERIFY(!tag->isTimeToRequest());
        tag->setProperty("period", 1000); // as the device editor does
        // A period written through setProperty makes a tag with no time stamp due at once.
        QVERIFY(tag->isTimeToRequest());
    }

    void valueText_data()
    {
        QTest::addColumn<QVariantMap>("texts");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // Keys are text: value 0 finds the zero-padded key 00, while 1 finds 1.
        const QVariantMap zeroPadded{{"00", "a"}, {"1", "b"}};
        // With the prefix x, value 1 looks up x1 and not x01.
        const QVariantMap prefixed{{"x1", "p1"}, {"x01", "p01"}};
        const QVariantMap onOff{{"0", "off"}, {"1", "on"}};
        QTest::newRow("leading zero added") << zeroPadded << "" << QVariant(0) << "a";
        QTest::newRow("plain") << zeroPadded << "" << QVariant(1) << "b";
        // Negative and fractional values, and a map with no entries, give empty text.
        QTest::newRow("negative") << zeroPadded << "" << QVariant(-1) << "";
        QTest::newRow("prefix") << prefixed << "x" << QVariant(1) << "p1";
        QTest::newRow("fraction") << onOff << "" << QVariant(1.5) << "";
        // A tag set to an invalid value shows the text for key 0, here off.
        QTest::newRow("no value") << onOff << "" << QVariant() << "off";
        QTest::newRow("no texts") << QVariantMap() << "" << QVariant(1) << "";
    }
    void valueText()
    {
        QFETCH(QVariantMap, texts);
        QFETCH(QString, prefix);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setValueTexts(texts);
        if (!prefix.isEmpty())
            tag->setProperty("values_prefix", prefix);
        tag->setValue(value);
        QCOMPARE(tag->valueText(), expected);
    }

    void limitsAndInvalidValues_data()
    {
        QTest::addColumn<QVariantList>("limits");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("outOfLimits");
        QTest::addColumn<bool>("nanOrInf");
        const QVariantList zeroTen{0, 10};
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // Both bounds are inclusive: 10 is within 0..10, while 10.5 and -0.5 are not.
        QTest::newRow("upper bound") << zeroTen << QVariant(10) << false << false;
        QTest::newRow("above") << zeroTen << QVariant(10.5) << true << false;
        QTest::newRow("below") << zeroTen << QVariant(-0.5) << true << false;
        // NaN and both infinities count as out of limits and as NaN or Inf.
        QTest::newRow("nan") << zeroTen << QVariant::fromValue(nan) << true << true;
        QTest::newRow("inf") << zeroTen << QVariant::fromValue(inf) << true << true;
        QTest::newRow("-inf") << zeroTen << QVariant::fromValue(-inf) << true << true;
        // A text value is neither out of limits nor NaN or Inf.
        QTest::newRow("text") << zeroTen << QVariant(QStringLiteral("abc")) << false << false;
        // Limits apply only with exactly two entries; with one or three nothing is out of limits.
        QTest::newRow("one limit") << QVariantList{0} << QVariant(100) << false << false;
        QTest::newRow("three limits") << QVariantList{0, 1, 2} << QVariant(100) << false << false;
    }
    void limitsAndInvalidValues()
    {
        QFETCH(QVariantList, limits);
        QFETCH(QVariant, value);
        QFETCH(bool, outOfLimits);
        QFETCH(bool, nanOrInf);
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setLimits(limits);
        tag->setValue(value);
        QCOMPARE(tag->isOutOfLimits(), outOfLimits);
        QCOMPARE(tag->isNanOrInf(), nanOrInf);
    }

    void isChannel_data()
    {
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<bool>("channel");
        // A group is a channel when it has exactly two entries and the first is Channel in any
        // case.
        QTest::newRow("Channel") << QStringList({"Channel", "t"}) << true;
        QTest::newRow("CHANNEL") << QStringList({"CHANNEL", "t"}) << true;
        QTest::newRow("one entry") << QStringList({"Channel"}) << false;
        QTest::newRow("three entries") << QStringList({"Channel", "t", "u"}) << false;
        QTest::newRow("Plot") << QStringList({"Plot", "t"}) << false;
    }
    void isChannel()
    {
        QFETCH(QStringList, group);
        QFETCH(bool, channel);
        Tree tree;
        // The device is enabled first; activeTags on the tag must then hold it exactly when it is
        // a channel.
        tree.device->setEnabled(true);
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setConfigGroup(group);
        QCOMPARE(tag->isChannel(), channel);
        QCOMPARE(tag->activeTags().size(), channel ? 1 : 0);
        // configGroupId is the first entry of a two-entry group and empty text otherwise.
        QCOMPARE(tag->configGroupId(), group.size() == 2 ? group.first() : QString());
    }

    void setValueStampsAndSignals()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        QSignalSpy spy(tag, &Tag::valueChanged);
        const QDateTime before = QDateTime::currentDateTime();
        // setValue stamps the current time and emits valueChanged carrying the new value.
        tag->setValue(QVariant::fromValue(1.5f));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first(), QVariant::fromValue(1.5f));
        QVERIFY(tag->time() >= before);

        QSignalSpy writeSpy(tag, &Tag::writeRequest);
        const QDateTime stamp = tag->time();
        // requestWrite emits writeRequest and stores 7 as the value, but emits no valueChanged and
        // keeps the earlier time stamp.
        tag->requestWrite(7);
        QCOMPARE(writeSpy.count(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(tag->value(), QVariant(7));
        QCOMPARE(tag->time(), stamp);
    }

    void messageLinesAreBounded()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        for (int i = 0; i <= tag->messageLimit(); ++i)
            QMetaObject::invokeMethod(tag, "appendModbusMessage", Q_ARG(QString, QString::number(i)));
        const QStringList lines = tag->modbusMessages();
        QCOMPARE(lines.size(), Tag::DefaultMessageLimit);
        QCOMPARE(lines.first(), QStringLiteral("1"));
        QCOMPARE(lines.last(), QString::number(Tag::DefaultMessageLimit));
    }

    // --- hand-over -------------------------------------------------------

    void handOverEndsWhenTheOtherThreadFinishes()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        // tagRequesting hands out a ticket and marks the hand-over pending until tagRequested is
        // called with that ticket.
        const quint64 ticket = tag->tagRequesting();
        QVERIFY(tag->isHandOverPending());
        // The worker finishes the hand-over 20 ms later from its own thread while the test thread
        // blocks in waitTagRequested.
        std::unique_ptr<QThread> worker(QThread::create([tag, ticket] {
            QThread::msleep(20);
            tag->tagRequested(ticket);
        }));
        worker->start();
        // 10 s is only an upper bound; the wait must return true once the worker calls
        // tagRequested, and the pending mark must then be gone.
        QVERIFY(tag->waitTagRequested(QDeadlineTimer(10000)));
        QVERIFY(!tag->isHandOverPending());
        worker->wait();
    }

    void handOverFinishedBeforeTheWait()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->tagRequested(tag->tagRequesting(), false); // e.g. refused by a full queue
        // The hand-over already finished before anyone waited, so the wait succeeds at once, even
        // with a deadline of 0.
        QVERIFY(tag->waitTagRequested(QDeadlineTimer(0)));
    }

    void handOverWaitHonoursItsDeadline()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        const quint64 ticket = tag->tagRequesting();
        // With no one calling tagRequested, the wait gives up after 30 ms and returns false,
        // leaving the hand-over pending.
        QVERIFY(!tag->waitTagRequested(QDeadlineTimer(30)));
        QVERIFY(tag->isHandOverPending());
        // The ticket is still accepted after the wait timed out.
        QVERIFY(tag->tagRequested(ticket));
    }

    void valueIsSafeAcrossThreads()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        // The writer alternates an int and a string while the test thread reads value and time;
        // each value seen must be whole, meaning one of those two types or still invalid.
        std::unique_ptr<QThread> writer(QThread::create([tag] {
            for (int i = 0; i < 5000; ++i)
                tag->setValue(i % 2 ? QVariant(QStringLiteral("odd value text")) : QVariant(i));
        }));
        writer->start();
        while (!writer->isFinished()) {
            const QVariant v = tag->value();
            QVERIFY(!v.isValid() || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::QString);
            tag->time();
        }
        // Joined before the tree is destroyed, since the writer's lambda holds the raw tag
        // pointer.
        writer->wait();
        QCoreApplication::processEvents(); // drop the queued signals
    }

    void requestParamsFollowTheSetters()
    {
        Tree tree;
        Tag *tag = tree.device->createTag(QStringLiteral("T"));
        tag->setDeviceType(TypeUInt32);
        tag->setAccess(AccessWriteOnly);
        tag->setReadFunc(4);
        tag->setWriteFunc(16);
        tag->setUseBitExtraction(true);
        tag->setExtractBitFrom(4);
        tag->setExtractBitTo(7);
        tag->setRequestDelay(3);
        tag->setPriority(9);
        // Each setter must reach the request parameters, and where checked also the Qt property of
        // the same setting.
        const TagRequestParams p = tag->requestParams();
        QCOMPARE(p.deviceType, int(TypeUInt32));
        QCOMPARE(p.access, int(AccessWriteOnly));
        QCOMPARE(p.readFunc, 4);
        QCOMPARE(p.writeFunc, 16);
        QVERIFY(p.useBitExtraction);
        QCOMPARE(p.firstBit, 4);
        QCOMPARE(p.lastBit, 7);
        QCOMPARE(p.requestDelay, 3);
        QCOMPARE(p.priority, 9);
        QCOMPARE(tag->property("read_func").toInt(), 4);
        QCOMPARE(tag->property("priority").toInt(), 9);
    }
};

// Creates a QCoreApplication without GUI and runs each private slot, taking the rows from the
// matching _data slots; the .moc include supplies the meta-object code for TstTag.
QTEST_GUILESS_MAIN(TstTag)
#include "tst_tag.moc"
