#pragma once

#include "core/handover.h"
#include "core/serveritem.h"

#include <QByteArray>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutex>
#include <QStringList>
#include <QVariant>

class Device;

// Value types (keys "device_type" and "server_type") and access codes.
enum TagType { TypeBit = 0, TypeInt16, TypeUInt16, TypeInt32, TypeUInt32, TypeFloat32, TypeFloat64 };
enum TagAccess { AccessReadOnly = 0, AccessWriteOnly = 1, AccessReadWrite = 2 };

QString deviceTypeName(int type);
int deviceTypeFromName(const QString &name);
// Whether `name` is one of the device type names (without regard to case).
bool isDeviceTypeName(const QString &name);
QString serverTypeName(int type);
int serverTypeFromName(const QString &name);
QString accessName(int access, bool shortForm = false);
int accessFromName(const QString &name);
int typeSize(int type);
bool accessAllowsRead(int access);
bool accessAllowsWrite(int access);

// Value image <-> value: the image is least significant byte first; missing
// bytes read as 0. valueToBytes yields exactly typeSize(type) bytes.
QVariant valueFromBytes(int type, const QByteArray &image);
QByteArray valueToBytes(int type, const QVariant &value);

// Everything a read or write of the tag needs, copied in one step under the
// tag's settings lock.
struct TagRequestParams {
    quint32 address = 0;
    int deviceType = TypeFloat32;
    bool deviceTypeKnown = true;
    int access = AccessReadOnly;
    int readFunc = 0;
    int writeFunc = 0;
    bool byteOrderEnabled = false;
    QString byteOrder;
    bool useBitExtraction = false;
    int firstBit = 0;
    int lastBit = 0;
    int requestDelay = 1;
    int priority = 0;
    int period = 0;
    bool enabled = false;
};

// A leaf of the tree: one value of an instrument with its register mapping.
// The value and its time have their own locks; the mapping and the polling
// properties are copied under the settings lock so that the worker thread
// reads them through the typed getters.
class Tag : public ServerItem
{
    Q_OBJECT
public:
    static constexpr int DefaultMessageLimit = 10000;

    explicit Tag(Device *parent);
    ~Tag() override;

    QList<Tag *> tags() const override;
    QList<Tag *> activeTags() const override;
    QString path() const override;
    QIcon icon() const override;
    bool load(const QVariantMap &map) override;
    QVariantMap save() override;
    int type() const override { return TagKind; }
    ServerItem *newChild() override { return nullptr; }

    Device *device() const;
    void setDevice(Device *device);
    int deviceProcessingTime() const;

    // Value and time (thread-safe). A tag whose value nobody gave holds
    // none: value() is invalid (a null value is stored as none).
    QVariant value() const;
    bool hasValue() const;
    void setValue(const QVariant &value);
    QDateTime time() const;
    // The time of the value in milliseconds since 1970 UTC; 0 without one.
    qint64 timeMSecs() const;
    void setTime(const QDateTime &time);
    void requestWrite(const QVariant &value);
    bool isTimeToRequest() const;
    // The last value is older than the period and a second more, counted
    // in milliseconds: a tag polled on time is never late, whatever its
    // phase against the whole seconds that isTimeToRequest() counts.
    bool isLate() const;
    QString valueText() const;
    bool isNanOrInf() const;
    bool isOutOfLimits() const;

    // Register mapping (getters thread-safe).
    int deviceType() const;
    // Also makes a device type loaded as unknown known.
    void setDeviceType(int type);
    // The "device_type" value of the file when it names no type: the tag is
    // then neither read nor written, and saves that value back. Invalid
    // when the type is known.
    QVariant unknownDeviceType() const;
    int serverType() const;
    void setServerType(int type);
    int access() const;
    void setAccess(int access);
    QString addressText() const;
    void setAddressText(const QString &text);
    quint32 registerAddress() const;
    int requestDelay() const;
    void setRequestDelay(int ms);
    int responseTimeout() const;
    void setResponseTimeout(int ms);
    int byteTimeout() const;
    void setByteTimeout(int ms);
    bool useBitExtraction() const;
    void setUseBitExtraction(bool on);
    int extractBitFrom() const;
    int extractBitTo() const;
    void setExtractBitFrom(int bit);
    void setExtractBitTo(int bit);

    // Dynamic properties mirrored for other threads.
    int priority() const;
    void setPriority(int priority);
    int period() const;
    void setPeriod(int ms);
    QString byteOrder() const;
    void setByteOrder(const QString &pattern);
    bool byteOrderEnabled() const;
    void setByteOrderEnabled(bool on);
    int readFunc() const;
    void setReadFunc(int function);
    int writeFunc() const;
    void setWriteFunc(int function);
    TagRequestParams requestParams() const;

    // Presentation (GUI thread).
    bool isModified() const;
    void setModified(bool modified);
    QString comment() const;
    void setComment(const QString &comment);
    QVariantList limits() const;
    void setLimits(const QVariantList &limits);
    QVariantMap valueTexts() const;
    void setValueTexts(const QVariantMap &texts);
    QStringList configGroup() const;
    void setConfigGroup(const QStringList &group);
    QString configGroupId() const;
    QString configGroupTitle() const;
    bool isChannel() const;

    // Exchange with the instrument; any thread, one at a time per tag.
    QVariant read();
    bool write(const QVariant &value);

    // Hand-over of a GUI request to the polling thread. tagRequesting opens
    // a hand-over and returns its ticket, which the queued request carries.
    quint64 tagRequesting();
    // Waits until tagRequested(); false when the deadline passed first.
    bool waitTagRequested(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Ends the hand-over of this ticket; false (and nothing changes) when it
    // is no longer the pending one: finished, or abandoned by its waiter.
    // An unprocessed request (refused by a full queue, dropped by a
    // clearing of it) ends the hand-over too, without an exchange.
    bool tagRequested(quint64 ticket, bool processed = true);
    // Whether the last hand-over that ended was processed.
    bool wasHandOverProcessed() const;
    bool isHandOverPending() const;
    // Whether a GUI thread still waits for the hand-over of this ticket.
    bool isHandOverAwaited(quint64 ticket) const;
    // The waiter gives up: the hand-over ends unfinished and its request is
    // not processed any more. False when it finished first.
    bool abandonHandOver(quint64 ticket);

    QStringList modbusMessages() const;
    int messageLimit() const { return m_messageLimit; }

    // Every value with its time, for followers of valueDelivered().
    struct ValuePoint {
        QVariant value;
        qint64 msecs = 0;
    };
    // The last value the instrument gave this tag, with its time in ms since
    // 1970 UTC; a null value before any read (the value itself may since
    // have come from a file, a template or the program). Thread-safe.
    ValuePoint lastReading() const;
    // The reading is no longer what the tag means (its unit changed).
    void forgetReading();

signals:
    void valueChanged(const QVariant &value);
    // Every value set, in order, in the tag's own thread: at once for values
    // set there, batched for values set by other threads; no value is no
    // point of a series and is not delivered. Connected only in the tag's
    // thread (Channel does).
    void valueDelivered(const QVariant &value, qint64 msecs);
    void writeRequest();
    void deleting(QObject *object);

private slots:
    void appendModbusMessage(const QString &text);
    void deliverValues();

protected:
    void syncProperty(const QByteArray &name) override;

private:
    struct Settings {
        int deviceType = TypeFloat32;
        QVariant unknownDeviceType;
        int serverType = TypeFloat32;
        int access = AccessReadOnly;
        QString addressText = QStringLiteral("0");
        quint32 address = 0; // addressText parsed once
        int requestDelay = 1;
        int responseTimeout = 0;
        int byteTimeout = 0;
        bool useBitExtraction = false;
        int firstBit = 0;
        int lastBit = 0;
        QVariantList limits;
        QVariantMap valueTexts;
        QStringList configGroup;
        // mirrors of dynamic properties
        int priority = 0;
        int period = 0;
        QString byteOrder = QStringLiteral("0123");
        bool byteOrderEnabled = false;
        int readFunc = 0;
        int writeFunc = 0;
    };
    template<typename T>
    T setting(T Settings::*member) const;
    template<typename T>
    void storeSetting(T Settings::*member, const T &value, const char *property = nullptr);
    int bitWidth(int deviceType) const;

    mutable QReadWriteLock m_valueLock;
    QVariant m_value;
    QVariant m_reading;      // under m_valueLock, set by read()
    qint64 m_readingMSecs = 0;
    mutable QReadWriteLock m_timeLock;
    QDateTime m_time;    // set through setTime()
    qint64 m_timeMSecs = 0; // m_time in ms since 1970 UTC, 0 when invalid
    qint64 m_stamp = -1; // set by setValue(): the local time is built on demand

    // Values of other threads waiting for valueDelivered(); one queued
    // delivery per batch rather than one event per value.
    QMutex m_deliveryMutex;
    QList<ValuePoint> m_undelivered;

    mutable QReadWriteLock m_settingsLock;
    Settings m_settings;

    QStringList m_messages;
    int m_messageLimit = DefaultMessageLimit;

    HandOver m_handOver;
};
