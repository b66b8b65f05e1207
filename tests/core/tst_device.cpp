/*
 * Unit tests for Device, run by the Qt Test framework, each building a small server, port and
 * device tree and checking one behaviour. The areas covered are defaults, load and save, tag
 * naming and lookup, the channel queue, the message log across threads, archive type names, buffer
 * and rollback snapshots, state marks, the check result and renaming. Most tests fill the device
 * with load() through the tagMap and deviceMap helpers, then read back tags, channels or the saved
 * map. Tags and snapshots dropped by a load, a removal or a restore are deleted deferred, so tests
 * call flushDeferredDeletes before checking that those objects are gone.
 */
#include "core/logcapture.h"

#include "core/channel.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <QPointer>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Builds one tag entry as load() reads it: uint16, ReadWrite, value 0 by default. A non-empty
// group adds config_group as [group, name], and the Channel group is what makes a tag a channel.
QVariantMap tagMap(const QString &name, const QVariant &value = 0, const QString &group = QString())
{
    QVariantMap m{{"name", name}, {"value", value}, {"device_type", "uint16"}, {"access", "ReadWrite"}};
    if (!group.isEmpty())
        m.insert("config_group", QStringList({group, name}));
    return m;
}

// Builds a device entry named Dev with template QL-7201. Keys in extra are inserted last, so they
// replace these defaults; for example, name QL-7201 in extra replaces Dev.
QVariantMap deviceMap(const QVariantList &tags, const QVariantMap &extra = {})
{
    QVariantMap m{{"name", "Dev"}, {"template", "QL-7201"}, {"tags", tags}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// The Server owns the port and the port owns the device, so the two pointers stay valid for as
// long as the Tree exists. The server is declared first, so it is built before the constructor
// adds to it.
struct Tree {
    Server server;
    Port *port;
    Device *device;
    Tree()
    {
        port = server.addPort(QStringLiteral("COM1"));
        device = port->addDevice(QStringLiteral("Dev"));
    }
};

// Delivers pending deleteLater() events now; no event loop runs between test steps, so without
// this, objects dropped by the device would stay alive.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstDevice : public QObject
{
    Q_OBJECT

private slots:
    // Builds the tree the way an editor does, through newChild() and insertChild(-1), which
    // appends, and checks the first device's defaults and what save() writes for them.
    void newDeviceDefaults()
    {
        Server server;
        auto *port = static_cast<Port *>(server.newChild());
        server.insertChild(-1, port);
        Device *device = static_cast<Device *>(port->newChild());
        port->insertChild(-1, device);
        QCOMPARE(device->name(), QStringLiteral("Device0"));
        QCOMPARE(device->pollingPeriod(), 1000);
        QCOMPARE(device->property("priority").toInt(), 10);
        QCOMPARE(device->address(), 0);
        QVERIFY(!device->isEnabled());
        QVERIFY(device->templateName().isEmpty());
        QCOMPARE(device->tagState(), int(Device::StateFromFile));
        QCOMPARE(device->childCount(), 0);
        QVERIFY(device->queuedChannelTags().isEmpty());
        QVERIFY(device->portSettings().isEmpty());
        QCOMPARE(device->portSettings().parity, '\0');
        QCOMPARE(device->port(), port);

        const QVariantMap map = device->save();
        QCOMPARE(map.value("protocol"), QVariant(QStringLiteral("MODBUS_RTU")));
        QCOMPARE(map.value("enabled"), QVariant(false));
        QCOMPARE(map.value("address"), QVariant(0));
        QCOMPARE(map.value("template"), QVariant(QString()));
        QCOMPARE(map.value("modbus_id"), QVariant(QString()));
        QCOMPARE(map.value("tags"), QVariant(QVariantList()));
        QCOMPARE(map.value("response_timeout"), QVariant(0));
        QVERIFY(!map.contains("variant"));
        QVERIFY(!map.contains("measure_info"));
        QVERIFY(!map.contains("producer"));
    }

    // Port type 0 gives RTU and 1 gives TCP; any other type, such as 7, leaves the protocol empty.
    void protocolFollowsThePort_data()
    {
        QTest::addColumn<int>("portType");
        QTest::addColumn<QString>("protocol");
        QTest::newRow("rtu") << 0 << "MODBUS_RTU";
        QTest::newRow("tcp") << 1 << "MODBUS_TCP";
        QTest::newRow("other") << 7 << "";
    }
    void protocolFollowsThePort()
    {
        QFETCH(int, portType);
        QFETCH(QString, protocol);
        Tree tree;
        tree.port->setPortType(portType);
        QCOMPARE(tree.device->save().value("protocol").toString(), protocol);
    }

    // Without modbus_id, modbusId() takes the template name. An explicit modbus_id wins and leaves
    // templateName() untouched.
    void modbusIdFallsBackToTheTemplate()
    {
        Tree tree;
        tree.device->load(QVariantMap{{"name", "Dev"}, {"template", "X"}});
        QCOMPARE(tree.device->modbusId(), QStringLiteral("X"));
        tree.device->load(QVariantMap{{"name", "Dev"}, {"template", "X"}, {"modbus_id", "Y"}});
        QCOMPARE(tree.device->modbusId(), QStringLiteral("Y"));
        QCOMPARE(tree.device->templateName(), QStringLiteral("X"));
    }

    // address, enabled and priority in the map are ignored by load(); the values set before it (2,
    // disabled, 10) remain.
    void loadKeepsAddressEnabledAndPriority()
    {
        Tree tree;
        tree.device->setAddress(2);
        tree.device->setPriority(10);
        tree.device->load(deviceMap({}, {{"address", 5}, {"enabled", true}, {"priority", 3}}));
        QCOMPARE(tree.device->address(), 2);
        QVERIFY(!tree.device->isEnabled());
        QCOMPARE(tree.device->priority(), 10);
    }

    // After loading a map with only a name, measure info, producer, comment and variant keep their
    // earlier values, while request timeout, polling period and closePortIfError fall back to 0
    // and false. deviceTemplateChanged fires once even though the map has no template key.
    void loadKeepsOrResetsMissingKeys()
    {
        Tree tree;
        Device *d = tree.device;
        d->setMeasureInfo({{"max_rows", 5}});
        d->setProducer(QStringLiteral("maker"));
        d->setComment(QStringLiteral("note"));
        d->setVariant(QStringLiteral("v1"));
        d->setRequestTimeout(50);
        d->setClosePortIfError(true);
        QSignalSpy templateSpy(d, &Device::deviceTemplateChanged);
        d->load(QVariantMap{{"name", "Dev"}});
        QCOMPARE(d->measureInfo(), QVariantMap({{"max_rows", 5}}));
        QCOMPARE(d->producer(), QStringLiteral("maker"));
        QCOMPARE(d->comment(), QStringLiteral("note"));
        QCOMPARE(d->variant(), QStringLiteral("v1"));
        QCOMPARE(d->requestTimeout(), 0);
        QCOMPARE(d->pollingPeriod(), 0);
        QVERIFY(!d->closePortIfError());
        QCOMPARE(templateSpy.count(), 1);
    }

    void channelsFromTheMap()
    {
        Tree tree;
        Device *d = tree.device;
        // tagsDeleting fires once per load, even though the fresh device had no tags to drop.
        QSignalSpy deleting(d, &Device::tagsDeleting);
        d->load(deviceMap({tagMap("C2", 0, "Channel"), tagMap("Plain"), tagMap("C1", 0, "channel")}));
        QCOMPARE(deleting.count(), 1);
        // Group matching ignores case ("channel" counts too). channelNames() comes back sorted,
        // while queuedChannels() keeps load order C2, C1.
        QCOMPARE(d->channelNames(), QStringList({"C1", "C2"}));
        QCOMPARE(d->queuedChannels(), QStringList({"C2", "C1"}));
        QVERIFY(d->queuedChannelTags().isEmpty()); // not enabled
        d->setEnabled(true);
        QCOMPARE(d->queuedChannelTags(), (QList<Tag *>{d->tag("C2"), d->tag("C1")}));
        // Only the two channel tags are active; Plain is not.
        QCOMPARE(d->activeTags().size(), 2);
        QCOMPARE(d->channel("C1")->tag(), d->tag("C1"));

        // A second load replaces tags and channels.
        d->load(deviceMap({tagMap("C3", 0, "Channel")}));
        // The tags of the first load are deleted deferred, so they are flushed before the names
        // are checked.
        flushDeferredDeletes();
        QCOMPARE(d->channelNames(), QStringList{QStringLiteral("C3")});
        QCOMPARE(d->queuedChannels(), QStringList{QStringLiteral("C3")});
        QCOMPARE(d->tagNames(), QStringList{QStringLiteral("C3")});
    }

    // A single enabled tag in the map enables the device, and the device in turn enables its port.
    void enabledTagEnablesTheDevice()
    {
        Tree tree;
        QVariantMap t = tagMap("T");
        t.insert("enabled", true);
        tree.device->load(deviceMap({t}));
        QVERIFY(tree.device->isEnabled());
        QVERIFY(tree.port->isEnabled());
    }

    // Each entry goes into the tag made for it: a second entry of a name
    // gets the clash suffix and keeps its own settings; none is lost.
    void duplicateTagNamesInTheMap()
    {
        // The second "T" becomes "T_n0" and keeps value 2, so each entry's settings stay with its
        // own tag.
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("T", 1), tagMap("T", 2)}));
        const QList<Tag *> tags = d->tags();
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags.at(0)->name(), QStringLiteral("T"));
        QCOMPARE(tags.at(0)->value(), QVariant(1));
        QCOMPARE(tags.at(1)->name(), QStringLiteral("T_n0"));
        QCOMPARE(tags.at(1)->value(), QVariant(2));
    }

    // A name that is normalised on load ("Level 2" is kept as "Level_2")
    // keeps its entry's settings, and the next save writes them.
    void normalisedTagNameKeepsItsSettings()
    {
        // "Level 2" is stored as "Level_2"; address text, type, access, value and comment still
        // come from the same entry.
        Tree tree;
        Device *d = tree.device;
        const QVariantMap entry{{"name", "Level 2"}, {"address", "10h"}, {"device_type", "uint16"},
                                {"access", "ReadWrite"}, {"value", 42}, {"comment", "level"}};
        d->load(deviceMap({entry}));
        Tag *tag = d->tag(QStringLiteral("Level_2"));
        QVERIFY(tag);
        QCOMPARE(tag->addressText(), QStringLiteral("10h"));
        QCOMPARE(tag->deviceType(), int(TypeUInt16));
        QCOMPARE(tag->access(), int(AccessReadWrite));
        QCOMPARE(tag->value(), QVariant(42));

        const QVariantMap saved = d->save().value("tags").toList().first().toMap();
        QCOMPARE(saved.value("name"), QVariant(QStringLiteral("Level_2")));
        QCOMPARE(saved.value("address"), QVariant(QStringLiteral("10h")));
        QCOMPARE(saved.value("access"), QVariant(QStringLiteral("ReadWrite")));
        QCOMPARE(saved.value("value"), QVariant(42));
        QCOMPARE(saved.value("comment"), QVariant(QStringLiteral("level")));
    }

    // insertChildren(3, 1) on an empty device fails, because row 3 is past childCount 0, and the
    // template name stays. The successful insert at row 0 switches the template to "custom" and
    // emits that name once.
    void changingTheTagListMakesTheTemplateCustom()
    {
        Tree tree;
        Device *d = tree.device;
        d->setTemplateName(QStringLiteral("QL-7201"));
        QSignalSpy spy(d, &Device::deviceTemplateChanged);
        QVERIFY(!d->insertChildren(3, 1));
        QCOMPARE(d->templateName(), QStringLiteral("QL-7201"));
        QCOMPARE(spy.count(), 0);
        QVERIFY(d->insertChildren(0, 2));
        QCOMPARE(d->templateName(), QStringLiteral("custom"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("custom"));
    }

    // Removing row 0 (tag A) emits tagsDeleting once, drops A's channel and queue entry, and marks
    // the template "custom".
    void removingChildrenDropsTheirChannels()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 0, "Channel"), tagMap("B", 0, "Channel")}));
        QSignalSpy deleting(d, &Device::tagsDeleting);
        QVERIFY(d->removeChildren(0, 1));
        QCOMPARE(deleting.count(), 1);
        QCOMPARE(d->channelNames(), QStringList{QStringLiteral("B")});
        QCOMPARE(d->queuedChannels(), QStringList{QStringLiteral("B")});
        QCOMPARE(d->templateName(), QStringLiteral("custom"));
    }

    // A removed tag takes its channel along: nothing may hand out or poll
    // it once the tag is gone (run under the sanitizers too).
    void removeTagDropsItsChannel()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 0, "Channel"), tagMap("B", 0, "Channel")}));
        d->setEnabled(true);
        // A QPointer turns null once the channel is destroyed, which shows the channel is deleted
        // and not just unlisted.
        QPointer<Channel> gone = d->channel(QStringLiteral("A"));
        QVERIFY(gone);
        d->removeTag(QStringLiteral("A"));
        flushDeferredDeletes();
        QVERIFY(gone.isNull());
        QCOMPARE(d->channelNames(), QStringList{QStringLiteral("B")});
        QCOMPARE(d->queuedChannels(), QStringList{QStringLiteral("B")});
        QCOMPARE(d->queuedChannelTags(), QList<Tag *>{d->tag(QStringLiteral("B"))});
        QCOMPARE(d->channels().size(), 1);
        // B's time was set by the load, so it is not yet due for a request.
        QVERIFY(!d->hasTagsToRequest()); // B was just loaded
        QCOMPARE(d->activeTags(), QList<Tag *>{d->tag(QStringLiteral("B"))});
    }

    void tagLookup()
    {
        Tree tree;
        Device *d = tree.device;
        // The space in "x y" is stored as "x_y", and an empty name yields no tag.
        Tag *t = d->createTag(QStringLiteral("x y"));
        QCOMPARE(t->name(), QStringLiteral("x_y"));
        QCOMPARE(d->createTag(QString()), nullptr);
        // Asking for the taken name "x_y" at index 0 gives a generated name starting with "Tag",
        // and index 0 places it first.
        Tag *clash = d->createTag(QStringLiteral("x_y"), 0);
        QVERIFY(clash->name().startsWith(QStringLiteral("Tag")));
        QCOMPARE(d->tags().first(), clash);

        // The LogCapture collects log output from here on, so the failed lookup's "NOT FOUND" line
        // can be checked.
        LogCapture log;
        QCOMPARE(d->tag(QStringLiteral("missing")), nullptr);
        QVERIFY(log.contains(QStringLiteral("*** NOT FOUND *** :")));

        // removeTag() unlists the tag from childIndex and childCount right away, but the object
        // survives until deferred deletes run.
        d->removeTag(QStringLiteral("x_y"));
        QVERIFY(!d->childIndex().contains(QStringLiteral("x_y")));
        QCOMPARE(d->childCount(), 1);
        QPointer<Tag> guard(t);
        flushDeferredDeletes();
        QVERIFY(guard.isNull());
    }

    void addTagRefusesATakenName()
    {
        Tree tree;
        Device *d = tree.device;
        // newChild() returns a tag not yet in the device (childCount is still 0), which addTag()
        // then appends.
        auto *loose = static_cast<Tag *>(d->newChild());
        QVERIFY(d->addTag(loose));
        QCOMPARE(d->tags().last(), loose);
        LogCapture log;
        // Adding the same tag a second time is refused with a log line, and childCount stays 1.
        QVERIFY(!d->addTag(loose));
        QVERIFY(log.contains(QStringLiteral("already contains tag")));
        QCOMPARE(d->childCount(), 1);
    }

    void errorAndInvalidTags()
    {
        Tree tree;
        Device *d = tree.device;
        Tag *a = d->createTag(QStringLiteral("a"));
        Tag *b = d->createTag(QStringLiteral("b"));
        // A NaN float value makes a tag count as invalid, and state 5 on b makes it count as an
        // error tag; each list holds only its own tag.
        a->setValue(QVariant::fromValue(std::numeric_limits<float>::quiet_NaN()));
        b->setValue(1);
        b->setState(5);
        QCOMPARE(d->errorTags(), QList<Tag *>{b});
        QCOMPARE(d->invalidValueTags(), QList<Tag *>{a});
        QVERIFY(d->hasErrorTags());
        QVERIFY(d->hasInvalidValues());
        // clearInvalidValues() leaves a with no value at all (an invalid QVariant), not with a
        // default number.
        d->clearInvalidValues();
        QVERIFY(!a->value().isValid());
        QVERIFY(!d->hasInvalidValues());
    }

    void channelQueue()
    {
        Tree tree;
        Device *d = tree.device;
        Tag *t = d->createTag(QStringLiteral("C"));
        t->setConfigGroup({"Channel", "c"});
        Tag *plain = d->createTag(QStringLiteral("P"));
        // A tag outside the Channel group cannot become a channel. Adding an existing channel
        // again returns true without a second queue entry.
        QVERIFY(!d->addChannel(plain));
        QVERIFY(d->addChannel(t));
        QVERIFY(d->addChannel(t)); // no-op
        QCOMPARE(d->queuedChannels(), QStringList{QStringLiteral("C")});
        d->queueChannelTag(QStringLiteral("C"));
        QCOMPARE(d->queuedChannels().size(), 1);
        d->unqueueChannelTag(QStringLiteral("C"));
        QVERIFY(d->queuedChannels().isEmpty());
        d->queueChannelTag(QStringLiteral("C"));
        // Queueing accepts any name. queuedChannelTags() resolves only names that have a channel,
        // so "ghost" stays in the name queue but yields no tag.
        d->queueChannelTag(QStringLiteral("ghost"));
        d->setEnabled(true);
        QCOMPARE(d->queuedChannelTags(), QList<Tag *>{t}); // names without a channel are skipped

        // A tag without a channel leaves the queue alone.
        d->removeChannel(plain);
        QCOMPARE(d->queuedChannels(), QStringList({"C", "ghost"}));
        d->removeChannel(t);
        QCOMPARE(d->queuedChannels(), QStringList{QStringLiteral("ghost")});
        QVERIFY(d->channelNames().isEmpty());
    }

    void channelDataIsRelayed()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("C", 0, "Channel")}));
        // Setting the value of a channel tag emits appendChannelData once, with the tag name and
        // the new value.
        QSignalSpy spy(d, &Device::appendChannelData);
        d->tag("C")->setValue(42);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("C"));
        QCOMPARE(spy.first().at(1), QVariant(42));
    }

    void hasTagsToRequest()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("C", 0, "Channel")}));
        d->setEnabled(true);
        Tag *t = d->tag("C");
        // With a 1000 ms period, a time stamp 10 s old makes the tag due.
        t->setPeriod(1000);
        QVERIFY(!d->hasTagsToRequest()); // just loaded
        t->setTime(QDateTime::currentDateTime().addSecs(-10));
        QVERIFY(d->hasTagsToRequest());
    }

    void messagesAreBounded()
    {
        // Fills the log to its limit with "0" up to limit-1. One more postMessage drops the oldest
        // line, so "1" comes first and "last" comes last; the signal carries the device address 7.
        Tree tree;
        Device *d = tree.device;
        for (int i = 0; i < Device::DefaultMessageLimit; ++i)
            d->appendMessage(QString::number(i));
        QCOMPARE(d->messages().size(), Device::DefaultMessageLimit);
        QSignalSpy spy(d, &Device::modbusMessage);
        d->setAddress(7);
        d->postMessage(QStringLiteral("last"));
        const QStringList all = d->messages();
        QCOMPARE(all.size(), Device::DefaultMessageLimit);
        QCOMPARE(all.first(), QStringLiteral("1"));
        QCOMPARE(all.last(), QStringLiteral("last"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 7);
    }

    // Three threads post 2000 lines each. All 6000 remain at the end, so DefaultMessageLimit is at
    // least 6000 and no line is lost to concurrent writes.
    void messagesFromSeveralThreads()
    {
        Tree tree;
        Device *d = tree.device;
        const int perThread = 2000;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back(QThread::create([d, t] {
                for (int i = 0; i < perThread; ++i)
                    d->postMessage(QStringLiteral("%1:%2").arg(t).arg(i));
            }));
            threads.back()->start();
        }
        // Read at least once, however soon the writers are through.
        int reads = 0;
        // messages().size() >= 0 is always true, so reads counts how many loop passes read the log
        // while the writers may still be running; do-while guarantees at least one pass.
        do {
            reads += int(d->messages().size() >= 0);
            QThread::yieldCurrentThread();
        } while (std::any_of(threads.begin(), threads.end(), [](const auto &th) { return !th->isFinished(); }));
        for (auto &th : threads)
            th->wait();
        QCOMPARE(d->messages().size(), 3 * perThread);
        QVERIFY(reads > 0);
        // Delivers the signal batches queued by the writer threads while the tree still exists.
        QCoreApplication::processEvents();
    }

    void linesOfOtherThreadsArriveInOrderInTheDeviceThread()
    {
        Tree tree;
        Device *d = tree.device;
        d->setAddress(9);
        QStringList received;
        bool inDeviceThread = true;
        QObject receiver;
        // The receiver lives in the test thread, which is the device's thread. The lambda records
        // whether every call arrived there with address 9.
        connect(d, &Device::modbusMessage, &receiver, [&](int address, const QString &text) {
            inDeviceThread = inDeviceThread && QThread::currentThread() == d->thread() && address == 9;
            received.append(text);
        });
        std::unique_ptr<QThread> poller(QThread::create([d] {
            for (int i = 0; i < 500; ++i)
                d->postMessage(QStringLiteral("w%1").arg(i));
        }));
        poller->start();
        QVERIFY(poller->wait(10000));
        // A line of the device's own thread comes after those waiting.
        d->postMessage(QStringLiteral("gui"));
        QCOMPARE(received.size(), 501);
        QCOMPARE(received.first(), QStringLiteral("w0"));
        QCOMPARE(received.at(499), QStringLiteral("w499"));
        QCOMPARE(received.last(), QStringLiteral("gui"));
        QVERIFY(inDeviceThread);
        // The batch queued for them delivers nothing twice.
        QCoreApplication::processEvents();
        QCOMPARE(received.size(), 501);
        QCOMPARE(d->messages().mid(d->messages().size() - 501), received);
    }

    void linesOfOtherThreadsArriveByThemselves()
    {
        Tree tree;
        Device *d = tree.device;
        QStringList received;
        // Here the device thread never posts, so the worker's lines must reach the receiver
        // through the event loop alone.
        connect(d, &Device::modbusMessage, d, [&](int, const QString &text) { received.append(text); });
        std::unique_ptr<QThread> poller(QThread::create([d] {
            for (int i = 0; i < 10; ++i)
                d->postMessage(QString::number(i));
        }));
        poller->start();
        QVERIFY(poller->wait(10000));
        QCOMPARE(received.size(), 0); // they gather until the event loop runs
        // QTRY_COMPARE runs the event loop until all 10 lines have arrived, in order, ending with
        // "9".
        QTRY_COMPARE(received.size(), 10);
        QCOMPARE(received.last(), QStringLiteral("9"));
    }

    void archiveRecords()
    {
        Tree tree;
        Device *d = tree.device;
        // Records are appended from another thread, and wait() ensures all 100 are stored before
        // they are counted.
        std::unique_ptr<QThread> downloader(QThread::create([d] {
            for (int i = 0; i < 100; ++i)
                d->appendArchiveRecord({{"n", i}});
        }));
        downloader->start();
        downloader->wait();
        QCOMPARE(d->archiveRecords().size(), 100);
        d->clearArchiveRecords();
        QVERIFY(d->archiveRecords().isEmpty());
    }

    // Expected indexes for archive type names in mixed case, for example "_1H" gives 8 and "10S"
    // gives 2.
    void archiveTypeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("_1H") << "_1H" << 8;
        QTest::newRow("2h") << "2h" << 0;
        QTest::newRow("1d") << "1d" << 12;
        QTest::newRow("10S") << "10S" << 2;
    }
    void archiveTypeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(archiveTypeFromName(name), index);
    }

    // Indexes 13 and -1 give "Invalid". For index 8 with true the name is "_1h"; with false the
    // call returns the display text instead.
    void archiveTypeNameByIndex()
    {
        QCOMPARE(archiveTypeName(13, true), QStringLiteral("Invalid"));
        QCOMPARE(archiveTypeName(-1, false), QStringLiteral("Invalid"));
        QCOMPARE(archiveTypeName(8, true), QStringLiteral("_1h"));
        QCOMPARE(archiveTypeName(9, false), QStringLiteral("3 часа"));
    }

    // --- snapshots and marks --------------------------------------------

    void bufferKeepsTheStateBits()
    {
        // saveToBuffer() stores tagState under device_tag_state (0x06 reads back as 6), and
        // restoreFromBuffer() brings 6 back over 0x01.
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 1)}));
        d->setTagState(0x06);
        d->saveToBuffer();
        QCOMPARE(d->bufferData().value("device_tag_state").toInt(), 6);
        d->setTagState(0x01);
        d->restoreFromBuffer();
        QCOMPARE(d->tagState(), 6);
    }

    void restoreAndCancel()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 1)}));
        d->setTagState(0x01);
        // Saving to the buffer alone creates no recovery data.
        d->saveToBuffer();
        QVERIFY(!d->hasRecoveryData());

        d->tag("A")->setValue(2);
        d->setTagState(0x02);
        // The restore puts back A = 1 and state 1, and keeps the state from just before it (A = 2,
        // state 2) as recovery data.
        d->restoreFromBuffer();
        flushDeferredDeletes();
        QCOMPARE(d->tag("A")->value(), QVariant(1));
        QCOMPARE(d->tagState(), 1);
        QVERIFY(d->hasRecoveryData());

        // cancelRestore() swaps back: A = 2 and state 2 return. The buffer now holds what the
        // restore brought, so device_tag_state reads 1.
        d->cancelRestore();
        flushDeferredDeletes();
        QCOMPARE(d->tag("A")->value(), QVariant(2));
        QCOMPARE(d->tagState(), 2);
        // The buffer now holds what the restore had brought.
        QCOMPARE(d->bufferData().value("device_tag_state").toInt(), 1);
    }

    void rollbackToEmptySnapshotDoesNothing()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 1)}));
        d->setTagState(0x08);
        QSignalSpy deleting(d, &Device::tagsDeleting);
        // With no file or device snapshot stored, both rollbacks do nothing: no tags are deleted,
        // no recovery data is made and state 8 stays.
        d->rollbackToFileData();
        d->rollbackToDeviceData();
        QCOMPARE(deleting.count(), 0);
        QVERIFY(!d->hasRecoveryData());
        QCOMPARE(d->tagState(), 8);
    }

    void rollbackKeepsAddressEnabledAndPriority()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 1)}));
        // Snapshots A = 1. The address, enabled and priority changes made after it are not undone
        // by the rollback; only the tag value returns to 1.
        d->storeFileData();
        QVERIFY(d->hasFileData());
        d->setAddress(9);
        d->setEnabled(true);
        d->setPriority(3);
        d->tag("A")->setValue(5);
        d->rollbackToFileData();
        flushDeferredDeletes();
        QCOMPARE(d->tag("A")->value(), QVariant(1));
        QCOMPARE(d->address(), 9);
        QVERIFY(d->isEnabled());
        QCOMPARE(d->priority(), 3);
        d->clearFileData();
        QVERIFY(!d->hasFileData());
    }

    void markChangedTagsAfterARollback()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 1), tagMap("B", 1)}));
        // The snapshot of the instrument holds what a read gave.
        d->values().beginSession();
        d->values().give(QStringLiteral("A"), 1, TagOrigins::Read);
        d->values().give(QStringLiteral("B"), 1, TagOrigins::Read);
        d->storeDeviceData();
        d->tag("A")->setValue(2);
        d->setTagState(0x08);
        d->rollbackToDeviceData(); // recovery data holds A = 2, B = 1
        flushDeferredDeletes();
        d->setTagState(0x01);
        // Comparing the recovery data (A = 2, B = 1) with the snapshot (A = 1, B = 1) marks only A
        // as modified and sets StateChanged on the device.
        d->markChangedTags();
        QVERIFY(d->tag("A")->isModified());
        QVERIFY(!d->tag("B")->isModified());
        QVERIFY(d->tagState() & Device::StateChanged);
    }

    void loadAsChanged()
    {
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("A", 1)}));
        QSignalSpy spy(d, &ServerItem::modified);
        // Loading a map with A = 3 as a change returns true, fills the buffer, sets StateChanged
        // and emits modified once.
        QVERIFY(d->loadAsChanged(deviceMap({tagMap("A", 3)})));
        QVERIFY(d->hasBufferData());
        QVERIFY(d->tagState() & Device::StateChanged);
        QCOMPARE(spy.count(), 1);
    }

    void deviceDataTagValues()
    {
        Tree tree;
        Device *d = tree.device;
        // Before any snapshot exists, setting a device data value is ignored.
        d->setDeviceDataTagValue(QStringLiteral("A"), 5); // no snapshot: nothing
        QVERIFY(!d->hasDeviceData());
        d->load(deviceMap({tagMap("A", 1)}));
        // Before any read the file's value is no reading of the instrument.
        d->storeDeviceData();
        QVERIFY(!d->deviceDataTagValue(QStringLiteral("A")).isValid());
        d->values().beginSession();
        d->values().give(QStringLiteral("A"), 1, TagOrigins::Read);
        d->storeDeviceData();
        QCOMPARE(d->deviceDataTagValue(QStringLiteral("A")), QVariant(1));
        d->setDeviceDataTagValue(QStringLiteral("A"), 5);
        QCOMPARE(d->deviceDataTagValue(QStringLiteral("A")), QVariant(5));
        QVERIFY(!d->deviceDataTagValue(QStringLiteral("Z")).isValid());
        // Z is not in the snapshot, so setting it adds no entry; the tag list keeps its one entry,
        // A.
        d->setDeviceDataTagValue(QStringLiteral("Z"), 1);
        QCOMPARE(d->deviceData().value("tags").toList().size(), 1);
    }

    // From these rows: 0x04 gives ">", 0x02 "*", 0x08 "<", 0x40 "!", and 0x10 "#" when a channel
    // is due or "@" when none is. 0x01 and 0x20 give no marks, and marks follow a fixed order, not
    // bit order.
    void stateMarks_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("text");
        QTest::newRow("from file") << 0x01 << false << "" << "from file";
        QTest::newRow("added") << 0x20 << false << "" << "from file";
        QTest::newRow("polled, nothing due") << 0x10 << false << "[@]" << "from file / periodically requested";
        QTest::newRow("polled, due") << 0x10 << true << "[#]" << "from file / periodically requested";
        QTest::newRow("read, written, archive") << 0x4c << false << "[><!]" << "form device / saved in device";
        QTest::newRow("read, changed, written") << 0x0e << false << "[>*<]" << "form device / changed / saved in device";
        QTest::newRow("read, changed, polled") << 0x16 << true << "[>*#]"
                                               << "form device / changed / periodically requested";
    }
    void stateMarks()
    {
        QFETCH(int, state);
        QFETCH(bool, due);
        QFETCH(QString, marks);
        QFETCH(QString, text);
        Tree tree;
        Device *d = tree.device;
        d->load(deviceMap({tagMap("C", 0, "Channel")}));
        d->setEnabled(true);
        Tag *t = d->tag("C");
        t->setPeriod(1000);
        // The time stamp decides the due case: 10 s old against a 1000 ms period is due, while
        // "now" is not.
        t->setTime(due ? QDateTime::currentDateTime().addSecs(-10) : QDateTime::currentDateTime());
        d->setTagState(state);
        QCOMPARE(d->stateMarks(), marks);
        QCOMPARE(d->tagStateText(), text);
    }

    // --- check result, settings text, name ------------------------------

    void checkResult()
    {
        Tree tree;
        Device *d = tree.device;
        // Settings are port name, baud rate, data bits, parity and stop bits.
        SerialPortSettings s{QStringLiteral("COM3"), 19200, 8, 'E', 1};
        d->setCheckResult(17, s, QStringLiteral("QL7201 v1"));
        QCOMPARE(d->deviceCode(), 17);
        QVERIFY(d->isChecked());
        QCOMPARE(d->checkReply(), QStringLiteral("QL7201 v1"));
        QCOMPARE(d->portSettings(), s);
        // With the name, the text is "name ; baud ; 8E1"; without it, ";19200; 8E1".
        QCOMPARE(d->portSettingsText(true), QStringLiteral("COM3 ; 19200 ; 8E1"));
        QCOMPARE(d->portSettingsText(false), QStringLiteral(";19200; 8E1"));
        // Clearing drops the checked flag and the reply but keeps the port settings.
        d->clearCheckResult();
        QVERIFY(!d->isChecked());
        QVERIFY(d->checkReply().isEmpty());
        QCOMPARE(d->portSettings(), s);
        // The port lock was given back both times.
        QVERIFY(tree.port->tryAcquireLock());
        tree.port->releaseLock();
        // A line name is text: a "%" in it is no place-holder.
        d->setCheckResult(17, {QStringLiteral("tty%2 %1"), 9600, 7, 'O', 2}, QStringLiteral("QL7201 v1"));
        QCOMPARE(d->portSettingsText(true), QStringLiteral("tty%2 %1 ; 9600 ; 7O2"));
    }

    void updateInterfaceTags()
    {
        Tree tree;
        Device *d = tree.device;
        d->setAddress(12);
        // With no interface tags, the call creates none.
        d->updateInterfaceTags(); // no such tags: nothing happens
        QCOMPARE(d->childCount(), 0);

        d->load(deviceMap({tagMap("address"), tagMap("baudrate"), tagMap("parity")}));
        // The test expects baud rate 9600 to become 3 and parity 'E' to become 2 in the tags, with
        // the address copied as is.
        d->setCheckResult(1, SerialPortSettings{QStringLiteral("COM1"), 9600, 8, 'E', 1}, QString());
        d->updateInterfaceTags();
        QCOMPARE(d->tag("address")->value(), QVariant(12));
        QCOMPARE(d->tag("baudrate")->value(), QVariant(3));
        QCOMPARE(d->tag("parity")->value(), QVariant(2));

        // Behind a TCP port the line is the port's placeholder: the
        // instrument's own settings are not made up from it.
        tree.port->setPortType(Port::ModbusTcp);
        // The tag values are cleared first, so any value found afterwards would have come from the
        // TCP port's line.
        d->tag("baudrate")->setValue(QVariant());
        d->tag("parity")->setValue(QVariant());
        d->setAddress(14);
        d->updateInterfaceTags();
        QCOMPARE(d->tag("address")->value(), QVariant(14));
        QVERIFY(!d->tag("baudrate")->hasValue());
        QVERIFY(!d->tag("parity")->hasValue());
    }

    void trySetName()
    {
        Tree tree;
        Device *d = tree.device;
        tree.port->addDevice(QStringLiteral("Other"));
        // A name held by another device, or an empty name, is refused.
        QVERIFY(!d->trySetName(QStringLiteral("Other"), true));
        QVERIFY(!d->trySetName(QString(), false));
        QVERIFY(d->trySetName(QStringLiteral("Dev"), true));
        // With true the call reports acceptance but leaves the name as it was; with false it
        // renames, storing "New name" as "New_name".
        QVERIFY(d->trySetName(QStringLiteral("New name"), true));
        QCOMPARE(d->name(), QStringLiteral("Dev"));
        QVERIFY(d->trySetName(QStringLiteral("New name"), false));
        QCOMPARE(d->name(), QStringLiteral("New_name"));
    }

    void loadTemplateKeepsTheDevicesOwnSettings()
    {
        Tree tree;
        Device *d = tree.device;
        d->setAddress(4);
        d->setComment(QStringLiteral("mine"));
        d->setEnabled(true);
        // The template's name QL-7201 and its comment come through the extra keys of deviceMap.
        QVariantMap tpl = deviceMap({tagMap("A", 1)}, {{"name", "QL-7201"}, {"comment", "template"}});
        // The template supplies its tags and template name; the device keeps its own name,
        // address, comment and enabled flag.
        QVERIFY(d->loadTemplate(tpl));
        QCOMPARE(d->name(), QStringLiteral("Dev"));
        QCOMPARE(d->address(), 4);
        QCOMPARE(d->comment(), QStringLiteral("mine"));
        QVERIFY(d->isEnabled());
        QCOMPARE(d->templateName(), QStringLiteral("QL-7201"));
        QCOMPARE(d->tagNames(), QStringList{QStringLiteral("A")});
    }

    void exchangeSettingsAreOneCopy()
    {
        Tree tree;
        Device *d = tree.device;
        d->setAddress(3);
        d->setRequestTimeout(10);
        d->setResponseTimeout(1500);
        d->setByteTimeout(20);
        d->setClosePortIfError(true);
        // The settings are set one by one and then read back as a single DeviceExchangeSettings
        // value.
        d->setModbusId(QStringLiteral("BFJ6Y"));
        const DeviceExchangeSettings s = d->exchangeSettings();
        QCOMPARE(s.address, 3);
        QCOMPARE(s.requestTimeout, 10);
        QCOMPARE(s.responseTimeout, 1500);
        QCOMPARE(s.byteTimeout, 20);
        QVERIFY(s.closePortIfError);
        QCOMPARE(s.modbusId, QStringLiteral("BFJ6Y"));
        // The responce_timeout property and the saved response_timeout key both read the 1500 that
        // setResponseTimeout stored.
        QCOMPARE(d->property("responce_timeout").toInt(), 1500);
        QCOMPARE(d->save().value("response_timeout").toInt(), 1500);
    }
};

// Runs every private slot under a QCoreApplication with no GUI; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstDevice)
#include "tst_device.moc"
