#pragma once

#include "core/devicevalues.h"
#include "editors/iserveritemeditor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class Archive64KThread;
class ArchiveThread;
class Channel;
class Device;
class DeviceWidget;
class Port;
class QAction;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class Tag;
class TagTableModel;
class ArchiveDownloads;
class EditorBusyState;
class EditorButtons;
class EditorStatusLine;
class PollingControl;
class AccessRules;
class DeviceReads;
class WriteGate;
class WriteLoop;

namespace Ui {
class DeviceEditor;
}

// The abstract editor of one device and the single way of every device page
// to its device: the device check, reads and writes of tags, the binding of
// form fields to tags with their marks and colours, the buffer and the
// rollbacks, periodic polling, channels, the variant string and the archive
// downloads. Below the model page it shows the status line and the buttons
// that read the instrument, keep the buffer, roll back and write.
//
// A model editor derives from it, creates its page (a DeviceWidget) in its
// constructor and places it with setDeviceWidget(); it implements the five
// pure virtual operations by forwarding to that page.
class DeviceEditor : public IServerItemEditor
{
    Q_OBJECT
public:
    explicit DeviceEditor(QWidget *parent = nullptr);
    ~DeviceEditor() override;

    // ---- binding, protocol with the model page ----------------------------------
    void setItem(ServerItem *item) override;
    void disconnectEditor() override;

public slots:
    // Logs a failure text in the device's traffic log and shows it.
    virtual void appendModbusErrorMessage(int address, const QString &text);

public:
    virtual void showTagsInFields() = 0;
    virtual void showDeviceState() = 0;
    virtual void showDeviceChannels(const QString &tag, QVariant value) = 0;
    virtual void initWidget() = 0;
    virtual bool validateInput() = 0;

    void setDeviceWidget(QWidget *widget);
    void setSettingsTags(const QStringList &names);
    void setStateTags(const QStringList &names);
    QStringList settingsTagList() const { return settingsTags; }
    QStringList stateTagList() const { return stateTags; }
    void updateButtons();
    TagTableModel *tagTableModel() const { return tagModel; }

    // ---- status line and traffic log ---------------------------------------------
    // Replaces the status line (an HTML paragraph shows as rich text),
    // repaints at once and lets pending events run.
    void showMessage(const QString &text);
    // Appends a traffic line to the device's log and emits appendModbusMessage().
    void logModbusMessage(int address, const QString &text);
    QString statusText() const;
    // A notice shown below every status message until it is cleared with an
    // empty text: a fault that lasts, such as a measurement file that can
    // no longer be written, is not hidden by the next message.
    void setStatusNotice(const QString &html);
    QString statusNotice() const;

    // ---- the device and its settings ---------------------------------------------
    Device *device() const;
    QString deviceName() const;
    int deviceAddress() const;
    void setDeviceAddress(int address);
    // An address a Modbus slave may have (1 to 247); a device with another
    // one (0: a new device's) has none and is never asked.
    static bool isSlaveAddress(int address);
    Port *devicePort() const;
    QString deviceTemplateName() const;
    QString deviceIdText() const;
    bool isDeviceChecked() const;
    QString deviceComment() const;
    void setDeviceComment(const QString &comment);
    bool setDeviceName(const QString &name, bool checkOnly);
    int deviceRequestTimeout() const;
    void setDeviceRequestTimeout(int ms);
    int deviceResponceTimeout() const;
    void setDeviceResponceTimeout(int ms);
    int deviceByteTimeout() const;
    void setDeviceByteTimeout(int ms);
    bool deviceClosePortIfError() const;
    void setDeviceClosePortIfError(bool on);
    QStringList deviceMessages() const;

    QVariantMap editorProperties() const;
    void setEditorProperty(const QString &key, const QVariant &value);
    QVariant measureInfo(const QString &key) const;
    bool hasMeasureInfo(const QString &key) const;
    void setMeasureInfo(const QString &key, const QVariant &value);
    QStringList plotTagsList() const;
    void setPlotTagsList(const QStringList &list);

    // ---- tags ----------------------------------------------------------------------
    bool hasTag(const QString &name) const;
    // The tag's current value; invalid without such a tag, and when the tag
    // holds none (an unknown value is no number).
    QVariant tagValue(const QString &name) const;
    // The display text of the tag's value from its value table; the second
    // argument is accepted and not used.
    QString tagValueText(const QString &name, const QString &second = QString()) const;
    QDateTime tagTime(const QString &name) const;
    int tagValueToInt(const QString &name) const;
    float tagValueToFloat(const QString &name) const;
    // Stores a value in the tag (no modified mark, no modified()), keeping
    // its origin. A tag that holds no value keeps none (false): a number the
    // program computed never stands in for a value nobody gave. An invalid
    // value leaves the tag without one.
    bool setTagValue(const QString &name, const QVariant &value);
    // The tag holds no value any more (a measurement of another mode): its
    // field and register-map cell show none, and nothing sends it.
    void forgetTagValue(const QString &name);
    bool isTagError(const QString &name) const;
    bool isTagModified(const QString &name) const;

    // ---- device check, reading and writing ---------------------------------------
    bool checkDevice(int baudIndex, int parityIndex);
    void checkOffDevice();
    bool readTag(const QString &name);
    bool readTag(const QString &name, int &value);
    bool readTag(const QString &name, float &value);
    bool readChannel(const QString &name);
    bool readChannels();
    bool readTagsFromDeviceByList(const QStringList &names);
    bool readStateTags();
    bool readTagsFromDevice();
    void updateDeviceAccess(const QString &name);
    bool checkTagAccessByInterface(const QString &name);
    // Whether the device's access mask lets the named configuration group
    // be written (the bit is looked up by its name in the access table).
    bool checkGroupAccessByInterface(const QString &group) const;
    bool checkWriteAccess(const QString &name, bool force);
    // The device has an access word (updateDeviceAccess) whose value nobody
    // gave: it grants no group, and the status line says to read it.
    bool isAccessWordUnknown() const;
    // The gate every write of every page passes (writeTag, the forced
    // writes, commands, the register map, the network page): no value is
    // never sent, nor the tag's own value when it is unknown (not read, not
    // given by the user) unless the user gave this one. Refused, the status
    // line and the traffic log say so.
    bool mayWrite(const QString &name, const QVariant &value, bool usersValue);
    bool writeTag(const QString &name, const QVariant &value, bool force);
    bool forceWriteTag(const QString &name, const QVariant &value, bool modified);
    // The same for a value the user gave for this one write (a command's
    // value, a value typed into the register map): it goes out whatever the
    // tag's value was, and is the tag's value, the user's, once written.
    bool forceWriteUserValue(const QString &name, const QVariant &value, bool modified);
    void writeFieldsInEnumTagsAndDevice(bool changesOnly);

    // ---- field binding, buffers and rollbacks ---------------------------------------
    void bindComboBox(const QString &tagName, QComboBox *box, const QString &prefix);
    void bindSpinBox(const QString &tagName, QSpinBox *box);
    void bindDoubleSpinBox(const QString &tagName, QDoubleSpinBox *box);
    void loadComboBox(Tag *tag, QComboBox *box, const QString &prefix);
    QWidget *fieldByTag(const QString &tagName) const;
    Tag *tagByField(QWidget *field) const;
    bool isFieldEnabled(QWidget *field) const;
    void setFieldEnabled(QWidget *field, bool enabled, QWidget *label);
    bool setTagEnabled(const QString &tagName, bool enabled, bool applyToField);
    void setTagModified(const QString &tagName, bool modified, bool force);
    void setFieldModified(QWidget *field, bool modified, bool force);
    void updateFieldColor(const QString &tagName);
    bool modifyTagValue(const QString &tagName, const QVariant &value);
    void setTagLimits(const QString &tagName, const QVariant &min, const QVariant &max);
    void clearHiddenFieldsModified();
    void markChangedFields();
    void writeFieldsInTags();
    void reloadFileBuffer();
    void paste(const QVariantMap &settings);
    void setTagListForTagModel();
    bool hasDeviceData() const;
    QVariant deviceDataTagValue(const QString &tagName) const;
    void setDeviceDataTagValue(const QString &tagName, const QVariant &value);
    // A bound spin box shows a rounded or clamped value, not its tag's: it
    // is not written until the user edits it.
    bool isFieldValueApproximate(QWidget *field) const;
    // The value a field shows, for a command that sends it: invalid when it
    // shows none (its tag's value is unknown, a combo box without an entry).
    QVariant shownValue(QWidget *field) const;
    // The field bound to the tag shows the tag's value again; no mark, no modified().
    void showTagInField(const QString &tagName);
    // The tag goes back to a value it held, with that value's origin (an
    // unknown one shows none), unmarked, and its field shows it: a refused
    // write left the instrument as it was.
    void restoreTagValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin);
    // Where the tag's value came from. An unknown value (the device was
    // read, but no read reached the tag) shows blank in its field and is
    // not written until the user sets it.
    // The device keeps it with the value (DeviceValues).
    TagOrigins::Origin tagOrigin(const QString &tagName) const;
    bool isTagValueUnknown(const QString &tagName) const;
    // Whether the register map shows the tag's value: a known one, and for
    // a measurement or read-only register only what a read of this session gave.
    bool isTagValueShown(const Tag *tag) const;
    bool isTagValueShown(const QString &tagName) const;
    // The snapshot from the instrument holds no read value for the tag.
    bool isDeviceDataValueUnknown(const QString &tagName) const;

    // ---- periodic polling, channels, variant, archives -------------------------------
    void StartReadChannels(int period);
    void StopReadChannels();
    bool isPortThreadRunning() const;
    bool isAttachedToPeriodRequest() const;
    int devicePollingPeriod() const;
    void setDevicePollingPeriod(int ms);
    bool addChannel(const QString &tagName);
    void removeChannel(const QString &tagName);
    QStringList channelNames() const;
    QList<Channel *> channels() const;
    void setChannelTagQueued(const QString &name, bool queued);
    void setChannelNumberQueued(int channel, bool queued);
    QString deviceVariant() const;
    QString deviceVariant(int position, int n) const;
    void setDeviceVariant(const QString &variant);
    void setDeviceVariant(int position, const QString &part);
    ArchiveThread *getArchiveThreadToStart(const QDateTime &begin, const QDateTime &end, int archiveIndex);
    ArchiveThread *archiveThread() const;
    Archive64KThread *getArchive64KThreadToStart();
    // The device's downloaded archive records (a copy; the device guards its list).
    QList<QVariantMap> deviceArchiveRecords() const;
    void setDeviceArchiveRecords(const QList<QVariantMap> &records);
    void clearDeviceArchiveRecords();

    // ---- busy editors -----------------------------------------------------------------
    // An operation of this editor runs and lets events run meanwhile.
    bool isBusy() const;
    // Some device editor of the program is busy; device commands wait.
    static bool isAnyEditorBusy();
    // Ends the operation of every busy editor as its "Cancel" would.
    static void cancelAll();
    // Marks the editor busy for a scope: buttons of every editor and page
    // that start device operations are disabled, the abort button enabled.
    // Scopes nest; the outermost one clears the busy state again.
    class BusyScope
    {
    public:
        explicit BusyScope(DeviceEditor *editor);
        ~BusyScope();
        // The user aborted, or the device went away, since the scope began.
        bool isCancelled() const;

    private:
        Q_DISABLE_COPY(BusyScope)
        QPointer<DeviceEditor> m_editor;
    };

    // The program sets fields for a scope (the page filled, a language
    // switch, a value shown again): a field it changes there does not count
    // as the user's, and a field of an unknown value keeps showing none.
    // Everything the user does happens outside such a scope.
    class ProgramUpdate
    {
    public:
        explicit ProgramUpdate(DeviceEditor *editor);
        ~ProgramUpdate();

    private:
        Q_DISABLE_COPY(ProgramUpdate)
        QPointer<DeviceEditor> m_editor;
    };
    bool isProgramUpdating() const;

    // A rule enables a group of tags (a variant, a relay block, more
    // points): the reads before enabling them share one outcome. After a
    // lost link the rest are not tried (each would wait for its time-out),
    // and the status line names together what could not be read.
    class EnablingScope
    {
    public:
        explicit EnablingScope(DeviceEditor *editor);
        ~EnablingScope();

    private:
        Q_DISABLE_COPY(EnablingScope)
        QPointer<DeviceEditor> m_editor;
    };

signals:
    void connecting();
    void modified();
    void appendModbusMessage(int address, const QString &text);
    void updateWidgetButtons();
    void deviceTagsDeleting();
    void checkPortSettings();
    void channelTagQueued(const QString &tag, bool queued);
    void startPeriod();
    void stopPeriod();
    // The link to the instrument was lost or is back (values read before an
    // outage and after it do not belong together).
    void deviceLinkChanged(bool lost);
    // The device was checked, or checked off: readings shown are current
    // only while it is checked.
    void deviceCheckChanged(bool checked);
    // This editor's busy state changed.
    void busyChanged(bool busy);

private slots:
    void onComboBoxIndexChanged(int index);
    void onSpinBoxValueChanged(int value);
    void onDoubleSpinBoxValueChanged(double value);

protected slots:
    void onModified();
    void on_btnModBusCancel_clicked();
    void onSaveAllInDevice();
    void onSaveChangesInDevice();
    void on_btnRestoreTags_clicked();
    void on_btnCancelRestore_clicked();
    void onRollbackToDeviceData();
    void onRollbackToFileData();
    void on_btnGetTagsFromDevice_clicked();
    void on_btnSaveTags_clicked();
    void onAppendChannelData(const QString &tag, QVariant value);
    void onDeviceTagsDeleting();
    void updatePeriodInfo();
    void onDeviceLinkChanged(bool lost);
    void archive64ThreadFinished();

public slots:
    void removeArchiveThread();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Fields are found by kind with qobject_cast, so subclassed fields count.
    // The value a field would write, invalid when it writes none (disabled,
    // another kind, a combo box without a current entry, a value it could
    // not show); why is logged with the tag name.
    QVariant fieldValue(const QString &tagName, QWidget *field) const;
    void applyButtonStates();

    // The model protocol as every model editor runs it with its page: fill
    // the page from the tags (the device state first, then the buttons, the
    // fields with `filling` set), show the device state (with the notice
    // while the device is not checked), prepare the page for a newly bound
    // device (the status line cleared), and detach the page before the device.
    void fillModelPage(DeviceWidget *page);
    void showModelPageState(DeviceWidget *page, const QString &notCheckedNotice);
    void initModelPage(DeviceWidget *page);
    void disconnectModelPage(DeviceWidget *page);

    bool skipAccessCheck = false;
    bool filling = false;
    bool busy = false;

    Ui::DeviceEditor *ui;
    QPointer<Device> m_device;
    QStringList settingsTags;
    QStringList stateTags;
    TagTableModel *tagModel = nullptr;
    QAction *actionWriteChanges = nullptr;
    QAction *actionWriteAll = nullptr;
    QAction *actionToDeviceData = nullptr;
    QAction *actionToFileData = nullptr;

private:
    friend class BusyScope;
    QList<Tag *> deviceTags() const;
    // Once the device has been read, a tag of unknown value that a rule
    // enables or shows is read first; without that read its field shows
    // no value.
    bool needsFetch(const QString &tagName) const;
    void fetchBeforeEnabling(Tag *tag);
    // The end of the reads before enabling: what could not be read is named.
    void finishFetches();
    // The device's values, the field and the register map follow a value's new origin.
    void setOrigin(const QString &tagName, TagOrigins::Origin origin);
    // The tag takes the value with its origin, the field and the map follow.
    void giveValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin);
    // A value became known or unknown: its fields and register-map row show
    // it (`show`: the field shows the value) or none.
    void followValue(const QString &tagName, bool wasUnknown, bool show);
    void showUnknownValuesAgain();
    // The page shows the tags again, as the program's update.
    void refillFields();

    void letEventsRun();


    // ---- parts: the form (field binding, buffers and rollbacks) ----
    friend class BoundFields;
    // The fields bound to tags, their marks and what they write.
    class BoundFields *m_fields = nullptr;
    // The buffer, the file and device snapshots, paste and rollbacks.
    class EditorBuffers *m_buffers = nullptr;

    // ---- parts: the exchanges (check, reads, access, writes) ----
    friend class AccessRules;
    friend class DeviceReads;
    friend class WriteGate;
    friend class WriteLoop;
    // For the busy state: an operation begins with the instrument not
    // silent; the reads before enabling end with the outermost scope.
    void resetSilence();
    bool isEnablingTags() const;
    std::unique_ptr<DeviceReads> m_reads;
    std::unique_ptr<AccessRules> m_access;
    std::unique_ptr<WriteGate> m_writeGate;
    std::unique_ptr<WriteLoop> m_writeLoop;

    // ---- parts: busy state, status line, polling, archives ----
    friend class EditorBusyState;
    friend class EditorButtons;
    friend class PollingControl;
    std::unique_ptr<EditorBusyState> m_busyState;
    std::unique_ptr<EditorButtons> m_buttons;
    std::unique_ptr<EditorStatusLine> m_status;
    // Child QObjects of the editor.
    PollingControl *m_polling = nullptr;
    ArchiveDownloads *m_archives = nullptr;

};
