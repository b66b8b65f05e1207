#pragma once

#include "core/devicevalues.h"
#include "core/serialportsettings.h"
#include "core/serveritem.h"

#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QVariant>

#include <array>
#include <atomic>
#include <functional>

class Channel;
class Port;
class QTimer;

// Archive recording intervals: index 0 ("_1s") to 12 ("1d").
constexpr int ArchiveTypeCount = 13;
QString archiveTypeName(int index, bool code);
int archiveTypeFromName(const QString &name);

// The instrument's archive structure: record size, then one archive size per interval.
struct ArchiveStructure {
    quint32 recordSize = 0;
    std::array<quint32, ArchiveTypeCount> archiveSize{};
};

// What an exchange of the device needs, copied in one step.
struct DeviceExchangeSettings {
    int address = 0;
    int requestTimeout = 0;
    int responseTimeout = 0;
    int byteTimeout = 0;
    bool closePortIfError = false;
    QString modbusId;
};

// One instrument at one slave address on a port. Settings are dynamic
// properties for the editors and files; the typed getters read a copy under
// the device's settings lock so exchanges in other threads can use them.
class Device : public ServerItem
{
    Q_OBJECT
public:
    // Bits of tagState(), kept in snapshots under "device_tag_state".
    enum StateBit {
        StateFromFile = 0x01,
        StateChanged = 0x02,
        StateReadFromDevice = 0x04,
        StateWrittenToDevice = 0x08,
        StatePolled = 0x10,
        StateAdded = 0x20,
        StateReadingArchive = 0x40,
    };
    static constexpr int DefaultMessageLimit = 10000;

    explicit Device(Port *port);
    ~Device() override;

    QList<Tag *> tags() const override;
    QList<Tag *> activeTags() const override;
    QString path() const override;
    QIcon icon() const override;
    bool load(const QVariantMap &map) override;
    QVariantMap save() override;
    bool insertChildren(int pos, int count) override;
    bool removeChildren(int pos, int count) override;
    int type() const override { return DeviceKind; }
    ServerItem *newChild() override;

    Port *port() const;
    void setParentPort(Port *port);

    // Settings: getters thread-safe, setters in the GUI thread.
    int address() const;
    void setAddress(int address);
    // An address a Modbus slave may have (1 to 247); a device with another
    // one (0: a new device's) has none and is never asked.
    static bool isSlaveAddress(int address) { return address >= 1 && address <= 247; }
    int access() const;
    void setAccess(int access);
    int pollingPeriod() const;
    void setPollingPeriod(int ms);
    int priority() const;
    void setPriority(int priority);
    int requestTimeout() const;
    void setRequestTimeout(int ms);
    int responseTimeout() const;
    void setResponseTimeout(int ms);
    int byteTimeout() const;
    void setByteTimeout(int ms);
    bool closePortIfError() const;
    void setClosePortIfError(bool on);
    QString modbusId() const;
    void setModbusId(const QString &id);
    DeviceExchangeSettings exchangeSettings() const;

    // GUI thread.
    QString producer() const;
    void setProducer(const QString &producer);
    QString comment() const;
    void setComment(const QString &comment);
    QString variant() const;
    void setVariant(const QString &variant);
    QString templateName() const;
    void setTemplateName(const QString &name);
    QVariantMap measureInfo() const { return m_measureInfo; }
    void setMeasureInfo(const QVariantMap &info) { m_measureInfo = info; }
    QVariantMap editorProperties() const { return m_editorProperties; }
    void setEditorProperties(const QVariantMap &properties) { m_editorProperties = properties; }
    bool isLoading() const { return m_loading; }

    // Check result. Getters are thread-safe; the record*/reset* writers and
    // setPortSettings expect the caller to hold the check lock (or the
    // device to be no exchange's yet). A device is checked after a
    // successful check whatever identification byte it answered with, so
    // "checked" is a flag of its own beside the code.
    int deviceCode() const { return m_deviceCode.load(); }
    bool isChecked() const { return m_checked.load(); }
    QString checkReply() const;
    SerialPortSettings portSettings() const;
    void setPortSettings(const SerialPortSettings &settings);
    // The user set the port's line from former to line (GUI thread): a
    // device that remembers the former line's baud rate, data bits, parity
    // and stop bits takes the new ones; one found on another line keeps it.
    void followPortLine(const SerialPortSettings &former, const SerialPortSettings &line);
    void recordCheckResult(int deviceCode, const QString &reply);
    void resetCheckResult();
    int lastProcessingTime() const { return m_lastProcessingTime.load(); }
    void setLastProcessingTime(int ms) { m_lastProcessingTime.store(ms); }
    // How many reads and writes have received anything from the line: a
    // reply, an exception, a broken frame, or a late reply that was dropped.
    // One that received nothing at all leaves it as it was.
    quint64 answerCount() const { return m_answers.load(); }

    // The link to the instrument. A checked device whose instrument cannot
    // be connected to loses it, and its check with it; the check is kept
    // aside, and the next exchange the instrument answers over the same
    // connection brings both back, so polling through an outage records
    // again by itself. A device never checked is never checked this way;
    // an answered check, the scanner's result or a check-off replace what
    // was kept. Getters thread-safe; linkStateChanged() arrives in the
    // device's thread, never under the port lock.
    bool isLinkLost() const { return m_linkLost.load(); }
    QDateTime linkLostTime() const;

    // Tags and channels (GUI thread).
    Tag *tag(const QString &name) const;
    QStringList tagNames() const;
    Tag *createTag(const QString &name, int pos = -1);
    void removeTag(const QString &name);
    bool addTag(Tag *tag);
    QList<Tag *> errorTags() const;
    bool hasErrorTags() const;
    QList<Tag *> invalidValueTags() const;
    bool hasInvalidValues() const;
    void clearInvalidValues();
    bool addChannel(Tag *tag);
    void removeChannel(Tag *tag);
    Channel *channel(const QString &name) const;
    QStringList channelNames() const;
    QList<Channel *> channels() const;
    void queueChannelTag(const QString &name);
    void unqueueChannelTag(const QString &name);
    QStringList queuedChannels() const { return m_queuedChannels; }
    QList<Tag *> queuedChannelTags() const;
    bool hasTagsToRequest() const;

    // Traffic texts (thread-safe; at most messageLimit(), oldest dropped).
    void appendMessage(const QString &text);
    // Stores the line and emits modbusMessage() in the device's thread; the
    // lines of other threads are delivered there in batches.
    void postMessage(const QString &text);
    // Emits now what other threads posted (device's thread): who waited
    // for an exchange there lets its lines come before the ones it adds.
    void deliverMessages();
    QStringList messages() const;
    int messageLimit() const { return m_messageLimit; }

    // State bits (GUI thread). A change is announced with tagStateChanged().
    int tagState() const { return m_tagState; }
    void setTagState(int state);
    void addTagState(int bits) { setTagState(m_tagState | bits); }
    void removeTagState(int bits) { setTagState(m_tagState & ~bits); }
    // Periodic polling let go of the device (its tags went or were replaced):
    // bit 0x10 goes, and the change is announced and logged.
    void releasedFromPolling();
    QString stateMarks() const;
    QString tagStateText() const;

    // Device map.
    bool loadDeviceSettings(const QVariantMap &map);
    bool loadTemplate(const QVariantMap &map);

    // The tags' values with their origins, and the snapshots of both.
    DeviceValues &values() { return m_values; }
    const DeviceValues &values() const { return m_values; }

    // Settings snapshots, each value with its origin (see DeviceValues).
    void storeDeviceData() { m_values.storeDeviceData(); }
    void storeFileData() { m_values.storeFileData(); }
    void clearFileData() { m_values.clearFileData(); }
    void saveToBuffer() { m_values.saveToBuffer(); }
    void restoreFromBuffer() { m_values.restoreFromBuffer(); }
    void cancelRestore() { m_values.cancelRestore(); }
    void rollbackToDeviceData() { m_values.rollbackToDeviceData(); }
    void rollbackToFileData() { m_values.rollbackToFileData(); }
    bool loadAsChanged(const QVariantMap &map);
    bool hasDeviceData() const { return !m_values.deviceData().isEmpty(); }
    bool hasFileData() const { return !m_values.fileData().isEmpty(); }
    bool hasBufferData() const { return !m_values.bufferData().isEmpty(); }
    bool hasRecoveryData() const { return !m_values.recoveryData().isEmpty(); }
    QVariantMap deviceData() const { return m_values.deviceData().settings; }
    QVariantMap fileData() const { return m_values.fileData().settings; }
    QVariantMap bufferData() const { return m_values.bufferData().settings; }
    QVariantMap recoveryData() const { return m_values.recoveryData().settings; }
    void markChangedTags();
    // A read reached the tag: the snapshot from the instrument holds its value, as read.
    void setDeviceDataTagValue(const QString &name, const QVariant &value)
    {
        m_values.setDeviceDataTagValue(name, value);
    }
    QVariant deviceDataTagValue(const QString &name) const { return m_values.deviceDataTagValue(name); }

    // Check result from the bus scanner, or none; both take the check lock,
    // never the port's: the window does not wait for the line.
    void setCheckResult(int deviceCode, const SerialPortSettings &settings, const QString &reply);
    void clearCheckResult();
    QString portSettingsText(bool withPort) const;
    void updateInterfaceTags();
    bool trySetName(const QString &name, bool checkOnly);

    // Exchange with the instrument (any thread; take the port lock inside,
    // except openPort and applyTimeouts whose caller holds it).
    bool openPort(int baudIndex, int parityIndex);
    void applyTimeouts();
    int read(const QString &path, int address, int function, int size, QByteArray &data);
    int write(const QString &path, int address, int function, int size, const QByteArray &data);
    bool check(int baudrateIndex, int parityIndex);
    // check() on the port's thread while this one waits, running
    // whileWaiting every few milliseconds (false gives up). A check that
    // did not run, or was given up, fails with the reason as the device's
    // state.
    bool checkByThread(int baudrateIndex, int parityIndex, const std::function<bool()> &whileWaiting);

    // Archive requests (archive download threads).
    bool getArchiveStructure();
    QByteArray getArchiveBlock(quint32 address, quint8 size, bool byAddress);
    ArchiveStructure archiveStructure() const { return m_archiveStructure; }
    int archiveRecordSize() const { return m_archiveRecordSize; }
    int archiveValueCount() const { return m_archiveValueCount; }
    // Why the interval archive `index` (0 to 12) of the last structure read
    // cannot be downloaded block by block (a record size outside 8..250
    // bytes, an empty archive, one larger than the 1 s archive), as a text
    // for the user; empty when it can. The download asks before it starts.
    QString archiveDownloadProblem(int index) const;

    // Records of the current archive download. A download thread appends
    // while the GUI thread reads, trims and refills the list, so each call
    // takes the list's lock; readers work on the copies they get.
    void appendArchiveRecord(const QVariantMap &record);
    void appendArchiveRecords(const QList<QVariantMap> &records);
    QList<QVariantMap> archiveRecords() const;
    QList<QVariantMap> archiveRecords(int from, int count) const;
    int archiveRecordCount() const;
    void removeFirstArchiveRecords(int count);
    void setArchiveRecords(const QList<QVariantMap> &records);
    void clearArchiveRecords();

signals:
    void tagsDeleting();
    void appendChannelData(const QString &tagName, const QVariant &value);
    void channelReaded();
    void deviceTemplateChanged(const QString &name);
    void modbusMessage(int address, const QString &text);
    void modbusErrorMessage(int address, const QString &text);
    // The state bits changed (the tree marks and the start/stop page follow them).
    void tagStateChanged(int state);
    void linkStateChanged(bool lost);

protected:
    void syncProperty(const QByteArray &name) override;

private:
    void gatherMessages();

    struct Settings {
        int address = 0;
        int access = 0;
        int pollingPeriod = 1000;
        int priority = 0;
        int requestTimeout = 0;
        int responseTimeout = 0;
        int byteTimeout = 0;
        bool closePortIfError = false;
        QString modbusId;
        QString checkReply;
        SerialPortSettings portSettings;
    };
    template<typename T>
    T setting(T Settings::*member) const;
    template<typename T>
    void storeSetting(T Settings::*member, const T &value, const char *property = nullptr);
    friend class DeviceValues;
    QVariantMap snapshot();
    // The settings of a snapshot, its state bits but the polling bit.
    void loadSnapshot(const QVariantMap &settings);
    void forgetChannel(const QString &name);
    // Detaches from periodic polling and waits out queued requests of the tags.
    void releaseFromPolling();
    void storeCheckResult(int deviceCode, const QString &reply, bool checked);
    bool openFailed(Port *port);
    // Link bookkeeping; the caller holds the port lock (for loseLink the
    // check lock as well, linkAnswered takes it).
    void loseLink(const Port *port);
    void linkAnswered(const Port *port);
    void forgetKeptCheck();
    int exchange(bool write, const QString &path, int address, int function, int size, QByteArray &data);
    // Posts the unit's late replies that the port's exchanges dropped;
    // true when there were any.
    bool postDroppedReplies(Port *port, int unit);
    void setTemplateNameQuietly(const QString &name) { m_templateName = name; }

    std::atomic<int> m_lastProcessingTime{0};
    std::atomic<quint64> m_answers{0};
    QString m_templateName;
    bool m_loading = false;
    DeviceValues m_values{this};
    std::atomic<int> m_deviceCode{0};
    std::atomic<bool> m_checked{false};
    // Held (briefly, never over an exchange) by each change of the check
    // result and of the check kept through a lost link that must not
    // interleave with another: an exchange that finds the link lost or
    // restored, and the window that sets or clears the result.
    mutable QMutex m_checkLock;
    // Since when the link is lost, and the check it took, with the
    // connection it was made over; under the settings lock.
    struct LostLink {
        QDateTime since;
        bool checkKept = false;
        int deviceCode = 0;
        QString checkReply;
        QString connection;
    };
    LostLink m_lostLink;
    std::atomic<bool> m_linkLost{false};
    int m_messageLimit = DefaultMessageLimit;
    QStringList m_messages;
    mutable QMutex m_messageLock;
    // Lines posted by other threads, gathered for a few milliseconds and
    // delivered together.
    QList<QPair<int, QString>> m_undeliveredMessages;
    QTimer *m_messageGather = nullptr;
    int m_tagState = StateFromFile;
    QMap<QString, Channel *> m_channels;
    QStringList m_queuedChannels;
    ArchiveStructure m_archiveStructure;
    int m_archiveRecordSize = 0;
    int m_archiveValueCount = 0;
    QList<QVariantMap> m_archiveRecords;
    mutable QMutex m_archiveLock;
    QVariantMap m_editorProperties;
    QVariantMap m_measureInfo;

    mutable QReadWriteLock m_settingsLock;
    Settings m_settings;
};
