#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Device;
class DeviceEditor;
class QVariant;
class Tag;

// The editor's reads from the instrument: the device check, tag reads (a
// list as one job of the port's thread), Read from device with the reads
// the form's rules then need, and the reads before a rule enables a tag of
// unknown value with what they could not read. It keeps whether the
// instrument fell silent in the running operation, so the rest is not sent.
// Owned by DeviceEditor through a std::unique_ptr.
class DeviceReads
{
public:
    struct ReadCount {
        int read = 0;
        int failed = 0;
        bool interrupted = false;
    };

    explicit DeviceReads(DeviceEditor *editor);
    Q_DISABLE_COPY_MOVE(DeviceReads)

    bool checkDevice(int baudIndex, int parityIndex);
    void checkOffDevice();
    bool readTag(const QString &name);
    bool readChannel(const QString &name);
    bool readChannels();
    bool readTagsFromDeviceByList(const QStringList &names);
    bool readTagsFromDevice();
    // "From device": every enabled tag, then those the form's rules bring into use.
    void readAllFromDevice();

    // Reads or writes the tag on the port's thread; the window repaints and
    // "Cancel" ends the wait. True when the instrument answered with no
    // error.
    bool exchangeTag(Tag *tag, bool write, const QVariant &value);

    // A new operation begins: the instrument has not fallen silent in it.
    void resetSilence();

    // Once the device has been read, a tag of unknown value that a rule
    // enables or shows is read first; without that read its field shows
    // no value.
    bool needsFetch(const QString &tagName) const;
    void fetchBeforeEnabling(Tag *tag);
    // The end of the reads before enabling: what could not be read is named.
    void finishFetches();
    // The bookkeeping of DeviceEditor::EnablingScope.
    void beginEnabling();
    void endEnabling();
    bool isEnabling() const { return m_enablingDepth > 0; }

    // Why the tag's last exchange failed: its own text (a request the
    // polling queue dropped never reached the device), else the device's.
    static QString failureText(const Tag *tag, const Device *device);

private:
    // Reads every enabled tag and clears the marks of the tags read.
    ReadCount readEnabledTags();
    // The enabled tags whose values are unknown, read now.
    ReadCount readEnabledUnknownTags();
    // Reads the tags in turn while the busy scope runs, as one job of the
    // port's thread; disabled ones are skipped unless disabledToo.
    ReadCount readTagList(const QList<Tag *> &tags, bool disabledToo = false);
    // A checked device of a port that has not fallen silent in this scope.
    bool canReadAsOneJob() const;
    QList<Tag *> tagsNamed(const QStringList &names) const;
    // The same, a hand-over per tag: without a port, or on an unchecked or
    // silent device, where each tag only reports why it is not read.
    ReadCount readTagsOneByOne(const QList<Tag *> &tags);
    // A value just read is the instrument's, and its field shows it.
    void takeReading(const QString &name, bool wasUnknown);
    // A tag of a list the port's thread has read: its origin, field and count.
    void finishListedRead(Tag *tag, bool wasUnknown, bool last, ReadCount &count);
    void showReadResult(const ReadCount &count);
    // The red paragraph that names the tags not read, once; empty when none.
    QString takeUnreadNotice();

    DeviceEditor *const m_editor;
    // Not readable while a rule enabled them, in the running busy scope.
    QStringList m_unreadInScope;
    // Tags whose read failed in the running busy scope: not tried again there.
    QSet<QString> m_failedInScope;
    int m_fetchFailures = 0;
    // A read before enabling lost the link: the scope tries no more of them.
    bool m_fetchLinkLost = false;
    // The instrument fell silent in the operation: the rest is not sent.
    bool m_silentInScope = false;
    // Exchanges in a row of the operation that received nothing at all.
    int m_silentExchanges = 0;
    int m_enablingDepth = 0;
};
