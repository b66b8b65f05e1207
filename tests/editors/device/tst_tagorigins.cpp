// Where values came from, kept with the values: what the first read of a
// session makes unknown, and what each snapshot of a device brings back,
// values and origins together.

#include "core/device.h"
#include "core/devicevalues.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QtTest>

namespace {

QVariantMap tagMap(const QString &name, int value)
{
    return {{"name", name}, {"value", value}, {"device_type", "uint16"}, {"access", "ReadWrite"}};
}

// A device with four tags, and what the editor does with them.
struct Bench {
    Server server;
    Device *device = nullptr;

    Bench()
    {
        Port *port = server.addPort(QStringLiteral("COM1"));
        device = port->addDevice(QStringLiteral("Dev"));
        QVariantList tags;
        for (const char *name : {"read", "typed", "later", "never"})
            tags << tagMap(QLatin1String(name), 1);
        device->load({{"name", "Dev"}, {"template", "QL-7201"}, {"tags", tags}});
    }
    DeviceValues &values() { return device->values(); }
    TagOrigins::Origin origin(const char *tag) { return values().origin(QLatin1String(tag)); }
    int value(const char *tag) { return device->tag(QLatin1String(tag))->value().toInt(); }
    void set(const char *tag, int value, TagOrigins::Origin origin)
    {
        device->tag(QLatin1String(tag))->setValue(value);
        values().setOrigin(QLatin1String(tag), origin);
    }
};

} // namespace

class TagOriginsTest : public QObject
{
    Q_OBJECT

private slots:
    // Before any read every value may be sent; the first read makes the
    // file's values unknown and leaves the user's the user's.
    void theFirstReadMakesTheFilesValuesUnknown()
    {
        Bench b;
        b.set("typed", 5, TagOrigins::User);
        QVERIFY(b.values().maySend(QStringLiteral("read")));
        b.values().beginSession();
        QVERIFY(b.values().isUnknown(QStringLiteral("read")));
        QCOMPARE(b.origin("typed"), TagOrigins::User);
        b.set("read", 7, TagOrigins::Read);
        QVERIFY(b.values().maySend(QStringLiteral("read")));
    }

    // The snapshot from the instrument holds only what was read; a later
    // read that brings a tag into use adds it, value and origin at once.
    void toDataFromDeviceBringsBackWhatWasRead()
    {
        Bench b;
        QCOMPARE(b.values().deviceDataOrigin(QStringLiteral("read")), TagOrigins::Given);
        b.values().beginSession();
        QCOMPARE(b.values().deviceDataOrigin(QStringLiteral("read")), TagOrigins::Unknown);
        b.set("read", 7, TagOrigins::Read);
        b.set("typed", 5, TagOrigins::User);
        b.device->storeDeviceData();
        QCOMPARE(b.values().deviceDataOrigin(QStringLiteral("later")), TagOrigins::Unknown);
        b.set("later", 8, TagOrigins::Read);
        b.device->setDeviceDataTagValue(QStringLiteral("later"), 8);
        b.set("read", 9, TagOrigins::User);
        b.device->rollbackToDeviceData();
        QCOMPARE(b.origin("read"), TagOrigins::Read);
        QCOMPARE(b.value("read"), 7);
        QCOMPARE(b.origin("later"), TagOrigins::Read);
        QCOMPARE(b.value("later"), 8);
        QCOMPARE(b.origin("typed"), TagOrigins::Unknown);
        QCOMPARE(b.origin("never"), TagOrigins::Unknown);
    }

    // "To data from device" keeps what it replaced with its origins:
    // cancelling brings back the user's values as the user's.
    void aRollbackKeepsWhatItReplaced()
    {
        Bench b;
        b.values().beginSession();
        b.set("read", 7, TagOrigins::Read);
        b.device->storeDeviceData();
        b.set("typed", 5, TagOrigins::User);
        b.device->rollbackToDeviceData();
        QCOMPARE(b.origin("typed"), TagOrigins::Unknown);
        b.device->cancelRestore();
        QCOMPARE(b.value("typed"), 5);
        QCOMPARE(b.origin("typed"), TagOrigins::User);
    }

    // What was unknown when the buffer was saved is unknown when it is
    // restored; a buffer saved before any read is the user's once
    // restored after it; cancelling the restore brings back the origins
    // before it, and an edit made meanwhile comes back with the next restore.
    void theBufferKeepsItsOrigins()
    {
        Bench before;
        before.device->saveToBuffer();
        before.values().beginSession();
        before.device->restoreFromBuffer();
        QCOMPARE(before.origin("never"), TagOrigins::User);

        Bench b;
        b.values().beginSession();
        b.set("read", 7, TagOrigins::Read);
        b.device->saveToBuffer();
        b.set("typed", 5, TagOrigins::User);
        b.device->restoreFromBuffer();
        QCOMPARE(b.origin("read"), TagOrigins::Read);
        QVERIFY(b.values().isUnknown(QStringLiteral("typed")));
        b.set("later", 6, TagOrigins::User);
        b.device->cancelRestore();
        QCOMPARE(b.value("typed"), 5);
        QCOMPARE(b.origin("typed"), TagOrigins::User);
        QVERIFY(b.values().isUnknown(QStringLiteral("later")));
        b.device->restoreFromBuffer();
        QCOMPARE(b.value("later"), 6);
        QCOMPARE(b.origin("later"), TagOrigins::User);
        QVERIFY(b.values().isUnknown(QStringLiteral("typed")));
    }

    // Pasted settings and the file's restored on purpose are the user's
    // once the device has been read; a value unknown when the file's
    // snapshot was taken stays unknown.
    void pasteAndTheFileAreTheUsers()
    {
        Bench b;
        b.device->storeFileData();
        b.values().beginSession();
        b.values().loadInBulk(b.device->fileData());
        QCOMPARE(b.origin("never"), TagOrigins::User);
        b.values().setOrigin(QStringLiteral("never"), TagOrigins::Unknown);
        b.device->rollbackToFileData();
        QCOMPARE(b.origin("never"), TagOrigins::User);

        b.set("read", 7, TagOrigins::Read);
        b.values().setOrigin(QStringLiteral("typed"), TagOrigins::Unknown);
        b.device->clearFileData();
        b.device->storeFileData();
        b.set("typed", 3, TagOrigins::User);
        b.device->rollbackToFileData();
        QCOMPARE(b.origin("read"), TagOrigins::Read);
        QVERIFY(b.values().isUnknown(QStringLiteral("typed")));
    }

    // Going back to a snapshot that was never taken changes nothing: the
    // device keeps its tags, their values and where they came from.
    void anEmptySnapshotChangesNothing()
    {
        Bench b;
        b.values().beginSession();
        b.set("read", 7, TagOrigins::Read);
        b.set("typed", 5, TagOrigins::User);
        b.device->cancelRestore();
        b.device->restoreFromBuffer();
        b.device->rollbackToDeviceData();
        b.device->rollbackToFileData();
        QCOMPARE(b.device->tags().size(), 4);
        QCOMPARE(b.value("read"), 7);
        QCOMPARE(b.origin("read"), TagOrigins::Read);
        QCOMPARE(b.value("typed"), 5);
        QCOMPARE(b.origin("typed"), TagOrigins::User);
    }

    // A new buffer ends what the restore of the old one kept: cancelling
    // after it changes nothing.
    void aNewBufferDropsTheOldRecoveryCopy()
    {
        Bench b;
        b.values().beginSession();
        b.set("read", 7, TagOrigins::Read);
        b.device->saveToBuffer();
        b.set("typed", 5, TagOrigins::User);
        b.device->restoreFromBuffer();
        QVERIFY(b.device->hasRecoveryData());
        QVERIFY(b.values().isUnknown(QStringLiteral("typed")));
        b.device->saveToBuffer();
        QVERIFY(!b.device->hasRecoveryData());
        b.device->cancelRestore();
        QVERIFY(b.values().isUnknown(QStringLiteral("typed")));
        QVERIFY(!b.device->tag(QStringLiteral("typed"))->value().isValid());
        QCOMPARE(b.value("read"), 7);
    }

    // Before the first read a paste or the file restored gives the file's
    // values: the first read makes unknown what it does not reach; only
    // what the user set one by one stays the user's.
    void beforeTheFirstReadABulkLoadIsTheFiles()
    {
        Bench b;
        b.device->storeFileData();
        b.set("typed", 5, TagOrigins::User);
        b.device->rollbackToFileData();
        QCOMPARE(b.origin("typed"), TagOrigins::Given);
        b.set("typed", 5, TagOrigins::User);
        b.device->cancelRestore();
        b.device->saveToBuffer();
        b.device->restoreFromBuffer();
        QCOMPARE(b.origin("typed"), TagOrigins::User);
        QCOMPARE(b.origin("read"), TagOrigins::Given);
        b.values().beginSession();
        QCOMPARE(b.origin("typed"), TagOrigins::User);
        QCOMPARE(b.origin("read"), TagOrigins::Unknown);

        Bench pasted;
        pasted.values().loadInBulk(pasted.device->save());
        pasted.values().beginSession();
        QVERIFY(pasted.values().isUnknown(QStringLiteral("read")));
    }
};

QTEST_GUILESS_MAIN(TagOriginsTest)
#include "tst_tagorigins.moc"
