// The ledger of where values came from: what the first read of a session
// makes unknown, and the origins that the snapshots bring back.

#include "editors/tagorigins.h"

#include <QtTest>

class TagOriginsTest : public QObject
{
    Q_OBJECT

private slots:
    // Before any read every value may be sent; the first read makes the
    // file's values unknown and leaves the user's the user's.
    void theFirstReadMakesTheFilesValuesUnknown()
    {
        TagOrigins origins;
        origins.set(QStringLiteral("typed"), TagOrigins::User);
        QVERIFY(origins.maySend(QStringLiteral("file")));
        origins.beginSession();
        QVERIFY(origins.isUnknown(QStringLiteral("file")));
        QCOMPARE(origins.origin(QStringLiteral("typed")), TagOrigins::User);
        origins.set(QStringLiteral("file"), TagOrigins::Read);
        QVERIFY(origins.maySend(QStringLiteral("file")));
    }

    // The snapshot from the instrument holds only what was read; a later
    // read that brings a tag into use adds it.
    void toDataFromDeviceBringsBackWhatWasRead()
    {
        TagOrigins origins;
        origins.beginSession();
        origins.set(QStringLiteral("read"), TagOrigins::Read);
        origins.set(QStringLiteral("typed"), TagOrigins::User);
        origins.storeDeviceData();
        origins.set(QStringLiteral("later"), TagOrigins::Read);
        origins.deviceDataRead(QStringLiteral("later"));
        origins.set(QStringLiteral("read"), TagOrigins::User);
        origins.rollbackToDeviceData();
        QCOMPARE(origins.origin(QStringLiteral("read")), TagOrigins::Read);
        QCOMPARE(origins.origin(QStringLiteral("later")), TagOrigins::Read);
        QCOMPARE(origins.origin(QStringLiteral("typed")), TagOrigins::Unknown);
        QCOMPARE(origins.origin(QStringLiteral("never")), TagOrigins::Unknown);
    }

    // What was unknown when the buffer was saved is unknown when it is
    // restored; a buffer saved before any read is the user's; cancelling
    // the restore brings back the origins before it.
    void theBufferKeepsItsOrigins()
    {
        TagOrigins before;
        before.saveToBuffer();
        before.beginSession();
        before.restoreFromBuffer();
        QCOMPARE(before.origin(QStringLiteral("file")), TagOrigins::User);

        TagOrigins origins;
        origins.beginSession();
        origins.set(QStringLiteral("read"), TagOrigins::Read);
        origins.saveToBuffer();
        origins.set(QStringLiteral("unknown"), TagOrigins::User);
        origins.restoreFromBuffer();
        QCOMPARE(origins.origin(QStringLiteral("read")), TagOrigins::Read);
        QVERIFY(origins.isUnknown(QStringLiteral("unknown")));
        origins.cancelRestore();
        QCOMPARE(origins.origin(QStringLiteral("unknown")), TagOrigins::User);
    }

    // Pasted settings and the file's restored on purpose are the user's.
    void pasteAndTheFileAreTheUsers()
    {
        TagOrigins origins;
        origins.beginSession();
        origins.giveAllToUser();
        QCOMPARE(origins.origin(QStringLiteral("any")), TagOrigins::User);
        origins.set(QStringLiteral("any"), TagOrigins::Unknown);
        origins.rollbackToFileData();
        QCOMPARE(origins.origin(QStringLiteral("any")), TagOrigins::User);
    }
};

QTEST_GUILESS_MAIN(TagOriginsTest)
#include "tst_tagorigins.moc"
