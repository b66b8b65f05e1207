/*
 * Implements the device editor as a facade: nearly every public method forwards to one of the
 * parts built in the constructor (bound fields, buffers, reads, access rules, write gate and loop,
 * busy state, buttons, status line, polling, archive downloads). The editor itself keeps the bound
 * device, the tag table model and the menus of the save and rollback buttons. setItem binds a
 * device, connects its signals and refills the page; disconnectEditor undoes those connections
 * before another device is bound. The device is held in a QPointer, so each getter returns a
 * neutral value once the device is gone. The device setters emit modified(), except the editor
 * properties (no signal) and the measurement info (changed()).
 */
#include "editors/device/deviceeditor.h"
#include "ui_deviceeditor.h"

#include "core/channel.h"
#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/cancellablewait.h"
#include "editors/device/devicewidget.h"
#include "editors/device/unknownvaluedisplay.h"
#include "editors/device/writtenwords.h"
#include "editors/pages/tagtablemodel.h"
#include "measure/archive64kthread.h"
#include "measure/archivethread.h"
#include "shell/translationmemory.h"
#include "editors/device/editorbuffers.h"
#include "editors/device/boundfields.h"
#include "editors/device/taglookup.h"
#include "editors/device/archivedownloads.h"
#include "editors/device/editorbusystate.h"
#include "editors/device/editorbuttons.h"
#include "editors/device/editorstatusline.h"
#include "editors/device/pollingcontrol.h"
#include "editors/device/accessrules.h"
#include "editors/device/devicereads.h"
#include "editors/device/writegate.h"
#include "editors/device/writeloop.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>
#include <limits>

namespace {

const QString kProgramName = QStringLiteral("fieldtune");

// Wraps text in double quotes for log lines, so leading or trailing spaces in a name or variant
// stay visible in the log.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

DeviceEditor::DeviceEditor(QWidget *parent)
    : IServerItemEditor(parent)
    , ui(new Ui::DeviceEditor)
{
    // setupUi must run first: the menus below attach to its buttons, and EditorBuffers and the
    // status line take pointers into ui.
    ui->setupUi(this);
    tagModel = new TagTableModel(this);
    // The table model asks the editor, tag by tag, whether to show a value; a tag the register map
    // does not show is reported as unknown, so the model and the fields follow the same rule.
    tagModel->setValueUnknown([this](const Tag *tag) { return !isTagValueShown(tag); });
    // Every modified() this editor emits, for example from the device setters, reaches onModified,
    // which hands the sender on to the bound fields.
    connect(this, &DeviceEditor::modified, this, &DeviceEditor::onModified);

    // The save button gets a drop-down with two writes, changes only or all fields; the actions
    // start without text and get it in changeEvent.
    auto *saveMenu = new QMenu(ui->btnSaveInDevice);
    actionWriteChanges = saveMenu->addAction(QString(), this, &DeviceEditor::onSaveChangesInDevice);
    actionWriteAll = saveMenu->addAction(QString(), this, &DeviceEditor::onSaveAllInDevice);
    ui->btnSaveInDevice->setMenu(saveMenu);

    auto *rollbackMenu = new QMenu(ui->btnRollBackTags);
    actionToDeviceData = rollbackMenu->addAction(QString(), this, &DeviceEditor::onRollbackToDeviceData);
    actionToFileData = rollbackMenu->addAction(QString(), this, &DeviceEditor::onRollbackToFileData);
    ui->btnRollBackTags->setMenu(rollbackMenu);
    actionWriteChanges->setObjectName(QStringLiteral("actionWriteChanges"));
    actionWriteAll->setObjectName(QStringLiteral("actionWriteAll"));
    actionToDeviceData->setObjectName(QStringLiteral("actionToDeviceData"));
    actionToFileData->setObjectName(QStringLiteral("actionToFileData"));
    // Both rollbacks start disabled; actionToFileData is handed to EditorBuffers below.
    actionToDeviceData->setEnabled(false);
    actionToFileData->setEnabled(false);

    // ---- parts: the form ----
    m_fields = new BoundFields(this);
    // Built after BoundFields because it takes the fields pointer.
    m_buffers = new EditorBuffers(this, ui, actionToFileData, m_fields);

    // ---- parts: the exchanges ----
    m_reads = std::make_unique<DeviceReads>(this);
    m_access = std::make_unique<AccessRules>(this);
    // The write gate reads through m_reads, and the write loop writes through the gate and checks
    // access, so these are created in this order. unique_ptr members are destroyed in reverse
    // declaration order, so the loop goes before the gate and the gate before the reads.
    m_writeGate = std::make_unique<WriteGate>(this, m_reads.get());
    m_writeLoop = std::make_unique<WriteLoop>(this, m_writeGate.get(), m_access.get());

    // ---- parts: busy state, status line, polling, archives ----
    m_busyState = std::make_unique<EditorBusyState>(this);
    m_buttons = std::make_unique<EditorButtons>(this);
    m_status = std::make_unique<EditorStatusLine>(this, ui->lbModbusError);
    m_polling = new PollingControl(this);
    m_archives = new ArchiveDownloads(this);

    // Sends a LanguageChange through the same path a later language switch takes, so the action
    // texts and the status line get their first texts. changeEvent is called directly here, so
    // event()'s ProgramUpdate scope and the reblanking do not run.
    QEvent languageChange(QEvent::LanguageChange);
    changeEvent(&languageChange);
}

DeviceEditor::~DeviceEditor()
{
    // Only ui is deleted by hand; the other parts are unique_ptr members or child QObjects.
    delete ui;
}

bool DeviceEditor::event(QEvent *event)
{
    // The pages' forms are retranslated with the editor (a form may put its
    // own special text back into a blank field): fields of unknown values
    // are blanked again after all of them.
    if (event->type() != QEvent::LanguageChange)
        return IServerItemEditor::event(event);
    // Everything done while the base class dispatches the event counts as the program's update,
    // not the user's; this covers changeEvent here and in the page forms.
    const ProgramUpdate update(this);
    const bool handled = IServerItemEditor::event(event);
    // Runs after the base dispatch while the scope is still alive, so the blanking itself also
    // counts as a program update.
    showUnknownValuesAgain();
    return handled;
}

void DeviceEditor::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's retranslation blanks the status line: the last message is
    // shown again, in the new language, with the standing notice.
    m_status->retranslate();
    // These four texts are set only here; the constructor created the actions with empty text.
    actionWriteChanges->setText(tr("Write changes"));
    actionWriteAll->setText(tr("Write All"));
    actionToDeviceData->setText(tr("To data from device"));
    actionToFileData->setText(tr("To data from file"));
}

// ---- binding ----------------------------------------------------------------------

void DeviceEditor::setItem(ServerItem *item)
{
    LOG_INFO;
    // Items of any other kind are ignored, which is what makes the static_cast below match the
    // object's type.
    if (!item || item->type() != ServerItem::DeviceKind)
        return;
    auto *newDevice = static_cast<Device *>(item);
    if (m_device) {
        // Rebinding the same device keeps all connections and only asks for a port-settings check.
        if (m_device == newDevice) {
            emit checkPortSettings();
            return;
        }
        // Clearing busy before the switch makes a BusyScope still open for the old device report
        // isCancelled().
        busy = false;
        // Must run while m_device is still the old device, because disconnectEditor works on
        // m_device.
        disconnectEditor();
    }
    m_device = newDevice;
    // The page's initWidget runs with the new device already set, before its signals are
    // connected.
    initWidget();
    connect(newDevice, &Device::modbusErrorMessage, this, &DeviceEditor::appendModbusErrorMessage);
    // A signal-to-signal connection: the device's traffic messages are re-emitted as this editor's
    // appendModbusMessage.
    connect(newDevice, &Device::modbusMessage, this, &DeviceEditor::appendModbusMessage);
    connect(newDevice, &Device::appendChannelData, this, &DeviceEditor::onAppendChannelData);
    connect(newDevice, &Device::tagsDeleting, this, &DeviceEditor::onDeviceTagsDeleting);
    connect(newDevice, &Device::linkStateChanged, this, &DeviceEditor::onDeviceLinkChanged);
    // Polling follows the new device's port; disconnectEditor calls unfollowPort for the old one.
    m_polling->followPort(newDevice->port());
    // The file buffer is reloaded before the fields are refilled from the tags.
    reloadFileBuffer();
    refillFields();
    // Hidden on each new binding.
    ui->btnCancelRestore->hide();
}

void DeviceEditor::disconnectEditor()
{
    LOG_INFO;
    // m_device is null here if the device was already deleted; then only polling and the tag model
    // are reset.
    if (Device *d = m_device.data()) {
        disconnect(d, &Device::modbusErrorMessage, this, &DeviceEditor::appendModbusErrorMessage);
        disconnect(d, &Device::modbusMessage, this, &DeviceEditor::appendModbusMessage);
        disconnect(d, &Device::appendChannelData, this, &DeviceEditor::onAppendChannelData);
        disconnect(d, &Device::tagsDeleting, this, &DeviceEditor::onDeviceTagsDeleting);
        disconnect(d, &Device::linkStateChanged, this, &DeviceEditor::onDeviceLinkChanged);
    }
    m_polling->unfollowPort();
    tagModel->clear_tag_list();
}

void DeviceEditor::onDeviceTagsDeleting()
{
    LOG_INFO;
    // The model lets go of its tags while the device is about to delete them, then ends with an
    // empty list before the pages are told through deviceTagsDeleting.
    tagModel->clear_tag_list();
    tagModel->setTagList({});
    emit deviceTagsDeleting();
}

void DeviceEditor::setDeviceWidget(QWidget *widget)
{
    // Only the first page is accepted: null widgets and later calls are ignored, so the stack
    // holds exactly one page.
    if (!widget || ui->stackedWidget->count() > 0)
        return;
    ui->stackedWidget->addWidget(widget);
    ui->stackedWidget->setCurrentWidget(widget);
}

void DeviceEditor::fillModelPage(DeviceWidget *page)
{
    const ProgramUpdate update(this);
    showDeviceState();
    updateButtons();
    // `filling` is set only around the page's showTagsInFields, while the ProgramUpdate scope
    // spans the state and buttons as well, so field handlers can tell the fill itself apart.
    filling = true;
    page->showTagsInFields();
    filling = false;
}

void DeviceEditor::showModelPageState(DeviceWidget *page, const QString &notCheckedNotice)
{
    // The notice is shown before the scope begins; only the page's showDeviceState runs inside it.
    if (!isDeviceChecked())
        showMessage(notCheckedNotice);
    const ProgramUpdate update(this);
    page->showDeviceState();
}

void DeviceEditor::initModelPage(DeviceWidget *page)
{
    page->initWidget();
    // An empty text clears the status line for the newly bound device.
    showMessage(QString());
}

void DeviceEditor::disconnectModelPage(DeviceWidget *page)
{
    page->disconnectWidget();
    // The qualified call runs the base disconnectEditor even when a model editor overrides it, so
    // an override that calls disconnectModelPage does not call itself again.
    DeviceEditor::disconnectEditor();
}

void DeviceEditor::setSettingsTags(const QStringList &names)
{
    settingsTags = names;
}

void DeviceEditor::setStateTags(const QStringList &names)
{
    // readStateTags passes exactly this list to readTagsFromDeviceByList.
    stateTags = names;
}

// ---- buttons and busy state ---------------------------------------------------------

void DeviceEditor::applyButtonStates()
{
    m_buttons->apply();
}

void DeviceEditor::updateButtons()
{
    m_buttons->update();
}

bool DeviceEditor::isBusy() const
{
    return m_busyState->isBusy();
}

bool DeviceEditor::isAnyEditorBusy()
{
    // Static: the answer covers every device editor of the program, not only this one.
    return EditorBusyState::isAnyEditorBusy();
}

void DeviceEditor::cancelAll()
{
    EditorBusyState::cancelAll();
}

DeviceEditor::BusyScope::BusyScope(DeviceEditor *editor)
    : m_editor(editor)
{
    // A null editor makes the scope inert: neither begin nor end is called.
    if (editor)
        editor->m_busyState->begin();
}

DeviceEditor::BusyScope::~BusyScope()
{
    // m_editor is a QPointer, so an editor destroyed during the scope is not touched on exit.
    if (m_editor)
        m_editor->m_busyState->end();
}

bool DeviceEditor::BusyScope::isCancelled() const
{
    // Cancelled once the editor is gone, its busy flag is false (setItem clears it when it
    // switches devices), or the device was deleted.
    return !m_editor || !m_editor->busy || !m_editor->m_device;
}

DeviceEditor::EnablingScope::EnablingScope(DeviceEditor *editor)
    : m_editor(editor)
{
    // Reads before enabling are grouped between beginEnabling and endEnabling; as with BusyScope,
    // a null or destroyed editor is skipped.
    if (editor)
        editor->m_reads->beginEnabling();
}

DeviceEditor::EnablingScope::~EnablingScope()
{
    if (m_editor)
        m_editor->m_reads->endEnabling();
}

void DeviceEditor::finishFetches()
{
    m_reads->finishFetches();
}

void DeviceEditor::on_btnModBusCancel_clicked()
{
    m_busyState->cancel();
}

// ---- status line and traffic -----------------------------------------------------------

void DeviceEditor::showMessage(const QString &text)
{
    m_status->show(text);
}

void DeviceEditor::letEventsRun()
{
    m_status->letEventsRun();
}

void DeviceEditor::setStatusNotice(const QString &html)
{
    m_status->setNotice(html);
}

QString DeviceEditor::statusNotice() const
{
    return m_status->notice();
}

QString DeviceEditor::statusText() const
{
    return m_status->text();
}

// Failures go to the status line with the slave address; ordinary traffic goes through
// logModbusMessage instead.
void DeviceEditor::appendModbusErrorMessage(int address, const QString &text)
{
    m_status->showFailure(address, text);
}

void DeviceEditor::logModbusMessage(int address, const QString &text)
{
    m_status->log(address, text);
}

// ---- simple accessors ------------------------------------------------------------------

Device *DeviceEditor::device() const
{
    // Null once the device has been deleted, since m_device is a QPointer.
    return m_device.data();
}

QString DeviceEditor::deviceName() const
{
    return m_device ? m_device->name() : QString();
}

int DeviceEditor::deviceAddress() const
{
    return m_device ? m_device->address() : 0;
}

bool DeviceEditor::isSlaveAddress(int address)
{
    return Device::isSlaveAddress(address);
}

void DeviceEditor::setDeviceAddress(int address)
{
    LOG_INFO << address;
    // The setters share this pattern: without a device the call is dropped and no modified() is
    // emitted.
    if (!m_device)
        return;
    m_device->setAddress(address);
    emit modified();
}

Port *DeviceEditor::devicePort() const
{
    return m_device ? m_device->port() : nullptr;
}

QString DeviceEditor::deviceTemplateName() const
{
    return m_device ? m_device->templateName() : QString();
}

QString DeviceEditor::deviceIdText() const
{
    return m_device ? m_device->checkReply() : QString();
}

bool DeviceEditor::isDeviceChecked() const
{
    return m_device && m_device->isChecked();
}

QString DeviceEditor::deviceComment() const
{
    return m_device ? m_device->comment() : QString();
}

void DeviceEditor::setDeviceComment(const QString &comment)
{
    if (!m_device)
        return;
    m_device->setComment(comment);
    emit modified();
}

bool DeviceEditor::setDeviceName(const QString &name, bool checkOnly)
{
    // trySetName is called twice, first as a test whose false result rejects the name, then with
    // false to apply it. A check-only call therefore never renames the device and never emits
    // modified().
    if (!m_device || !m_device->trySetName(name, true))
        return false;
    if (!checkOnly) {
        m_device->trySetName(name, false);
        emit modified();
    }
    return true;
}

int DeviceEditor::deviceRequestTimeout() const
{
    return m_device ? m_device->requestTimeout() : 0;
}

void DeviceEditor::setDeviceRequestTimeout(int ms)
{
    if (!m_device)
        return;
    m_device->setRequestTimeout(ms);
    emit modified();
}

int DeviceEditor::deviceResponceTimeout() const
{
    return m_device ? m_device->responseTimeout() : 0;
}

void DeviceEditor::setDeviceResponceTimeout(int ms)
{
    if (!m_device)
        return;
    m_device->setResponseTimeout(ms);
    emit modified();
}

int DeviceEditor::deviceByteTimeout() const
{
    return m_device ? m_device->byteTimeout() : 0;
}

void DeviceEditor::setDeviceByteTimeout(int ms)
{
    if (!m_device)
        return;
    m_device->setByteTimeout(ms);
    emit modified();
}

bool DeviceEditor::deviceClosePortIfError() const
{
    return m_device && m_device->closePortIfError();
}

void DeviceEditor::setDeviceClosePortIfError(bool on)
{
    if (!m_device)
        return;
    m_device->setClosePortIfError(on);
    emit modified();
}

QStringList DeviceEditor::deviceMessages() const
{
    return m_device ? m_device->messages() : QStringList();
}

QVariantMap DeviceEditor::editorProperties() const
{
    return m_device ? m_device->editorProperties() : QVariantMap();
}

void DeviceEditor::setEditorProperty(const QString &key, const QVariant &value)
{
    if (!m_device)
        return;
    // The device's property map is copied, changed and stored back whole; no modified() follows,
    // unlike the device settings.
    QVariantMap properties = m_device->editorProperties();
    properties.insert(key, value);
    m_device->setEditorProperties(properties);
}

QVariant DeviceEditor::measureInfo(const QString &key) const
{
    return m_device ? m_device->measureInfo().value(key) : QVariant();
}

bool DeviceEditor::hasMeasureInfo(const QString &key) const
{
    return m_device && m_device->measureInfo().contains(key);
}

void DeviceEditor::setMeasureInfo(const QString &key, const QVariant &value)
{
    if (!m_device)
        return;
    // The same copy-and-store as the editor properties, but it emits changed() rather than
    // modified().
    QVariantMap info = m_device->measureInfo();
    info.insert(key, value);
    m_device->setMeasureInfo(info);
    emit changed();
}

QStringList DeviceEditor::plotTagsList() const
{
    // A stored "empty" marker comes back as a one-element list, not an empty one; a missing key
    // gives an empty list, because an invalid QVariant converts to none.
    return measureInfo(QStringLiteral("plot_tags_list")).toStringList();
}

void DeviceEditor::setPlotTagsList(const QStringList &list)
{
    // An empty choice is kept as "empty", so it differs from no choice at all.
    setMeasureInfo(QStringLiteral("plot_tags_list"), list.isEmpty() ? QStringList{QStringLiteral("empty")} : list);
}

// ---- tags ----------------------------------------------------------------------------------

QList<Tag *> DeviceEditor::deviceTags() const
{
    // A copy of the device's tag list; empty without a device.
    return m_device ? m_device->tags() : QList<Tag *>();
}

bool DeviceEditor::hasTag(const QString &name) const
{
    return findTag(m_device, name);
}

QVariant DeviceEditor::tagValue(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    return tag ? tag->value() : QVariant();
}

QString DeviceEditor::tagValueText(const QString &name, const QString &) const
{
    const Tag *tag = findTag(m_device, name);
    return tag ? tag->valueText() : QString();
}

QDateTime DeviceEditor::tagTime(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    return tag ? tag->time() : QDateTime();
}

int DeviceEditor::tagValueToInt(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    // A missing tag gives 0, the same as a stored 0; hasTag tells the two apart.
    return tag ? tag->value().toInt() : 0;
}

float DeviceEditor::tagValueToFloat(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    return tag ? tag->value().toFloat() : 0.0f;
}

bool DeviceEditor::setTagValue(const QString &name, const QVariant &value)
{
    if (!findTag(m_device, name))
        return false;
    // The origin is taken before the update, which may make an unknown value known; followValue
    // compares against it.
    const bool wasUnknown = isTagValueUnknown(name);
    // update refuses a tag that holds no value; then nothing is followed and the call returns
    // false.
    if (!m_device->values().update(name, value)) {
        LOG_INFO << quoted(name) << "holds no value; the program gives it none";
        return false;
    }
    // show is false: the fields follow the known/unknown change without being set to the new
    // value.
    followValue(name, wasUnknown, false);
    return true;
}

void DeviceEditor::forgetTagValue(const QString &name)
{
    // Only the origin changes, to Unknown; setOrigin makes the values, the field and the register
    // map follow.
    setOrigin(name, TagOrigins::Unknown);
}

bool DeviceEditor::isTagError(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    // A missing tag counts as an error, so callers need no separate existence check.
    return !tag || tag->state() != ServerItem::NoError;
}

bool DeviceEditor::isTagModified(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    // A missing tag counts as unmodified.
    return tag && tag->isModified();
}

// ---- device check, reading ------------------------------------------------------------------

bool DeviceEditor::checkDevice(int baudIndex, int parityIndex)
{
    return m_reads->checkDevice(baudIndex, parityIndex);
}

void DeviceEditor::checkOffDevice()
{
    m_reads->checkOffDevice();
}

bool DeviceEditor::readTag(const QString &name)
{
    return m_reads->readTag(name);
}

bool DeviceEditor::readTag(const QString &name, int &value)
{
    // The int and float overloads convert only after a successful read; on failure `value` is left
    // as it was.
    if (!readTag(name))
        return false;
    value = tagValueToInt(name);
    return true;
}

bool DeviceEditor::readTag(const QString &name, float &value)
{
    if (!readTag(name))
        return false;
    value = tagValueToFloat(name);
    return true;
}

bool DeviceEditor::readChannel(const QString &name)
{
    return m_reads->readChannel(name);
}

bool DeviceEditor::readChannels()
{
    return m_reads->readChannels();
}

bool DeviceEditor::readTagsFromDeviceByList(const QStringList &names)
{
    return m_reads->readTagsFromDeviceByList(names);
}

bool DeviceEditor::readStateTags()
{
    return readTagsFromDeviceByList(stateTags);
}

bool DeviceEditor::readTagsFromDevice()
{
    return m_reads->readTagsFromDevice();
}

void DeviceEditor::on_btnGetTagsFromDevice_clicked()
{
    m_reads->readAllFromDevice();
}

void DeviceEditor::resetSilence()
{
    m_reads->resetSilence();
}

bool DeviceEditor::isEnablingTags() const
{
    return m_reads->isEnabling();
}

// ---- access --------------------------------------------------------------------------------

void DeviceEditor::updateDeviceAccess(const QString &name)
{
    m_access->updateDeviceAccess(name);
}

bool DeviceEditor::checkTagAccessByInterface(const QString &name)
{
    return m_access->checkTagAccessByInterface(name);
}

bool DeviceEditor::checkGroupAccessByInterface(const QString &group) const
{
    return m_access->checkGroupAccessByInterface(group);
}

bool DeviceEditor::isAccessWordUnknown() const
{
    return m_access->isAccessWordUnknown();
}

bool DeviceEditor::checkWriteAccess(const QString &name, bool force)
{
    return m_access->checkWriteAccess(name, force);
}

// ---- writing -----------------------------------------------------------------------------------

bool DeviceEditor::writeTag(const QString &name, const QVariant &value, bool force)
{
    return m_writeGate->writeTag(name, value, force);
}

bool DeviceEditor::mayWrite(const QString &name, const QVariant &value, bool usersValue)
{
    return m_writeGate->mayWrite(name, value, usersValue);
}

bool DeviceEditor::forceWriteTag(const QString &name, const QVariant &value, bool modifiedMark)
{
    return m_writeGate->forceWriteTag(name, value, modifiedMark);
}

bool DeviceEditor::forceWriteUserValue(const QString &name, const QVariant &value, bool modifiedMark)
{
    return m_writeGate->forceWriteUserValue(name, value, modifiedMark);
}

QVariant DeviceEditor::shownValue(QWidget *field) const
{
    return m_fields->shownValue(field);
}

QVariant DeviceEditor::fieldValue(const QString &tagName, QWidget *field) const
{
    return m_fields->fieldValue(tagName, field);
}

void DeviceEditor::writeFieldsInEnumTagsAndDevice(bool changesOnly)
{
    m_writeLoop->writeFieldsInEnumTagsAndDevice(changesOnly);
}

void DeviceEditor::onSaveAllInDevice()
{
    m_writeLoop->writeAll();
}

void DeviceEditor::onSaveChangesInDevice()
{
    m_writeLoop->writeChanges();
}

// ---- field binding ---------------------------------------------------------------------------

void DeviceEditor::loadComboBox(Tag *tag, QComboBox *box, const QString &prefix)
{
    m_fields->loadComboBox(tag, box, prefix);
}

void DeviceEditor::bindComboBox(const QString &tagName, QComboBox *box, const QString &prefix)
{
    m_fields->bindComboBox(tagName, box, prefix);
}

void DeviceEditor::bindSpinBox(const QString &tagName, QSpinBox *box)
{
    m_fields->bindSpinBox(tagName, box);
}

void DeviceEditor::bindDoubleSpinBox(const QString &tagName, QDoubleSpinBox *box)
{
    m_fields->bindDoubleSpinBox(tagName, box);
}

bool DeviceEditor::isFieldValueApproximate(QWidget *field) const
{
    return m_fields->isFieldValueApproximate(field);
}

void DeviceEditor::showTagInField(const QString &tagName)
{
    m_fields->showTagInField(tagName);
}

void DeviceEditor::restoreTagValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin)
{
    m_fields->restoreTagValue(tagName, value, origin);
}

void DeviceEditor::onComboBoxIndexChanged(int index)
{
    // sender() is the field that emitted the change, so these slots must be reached through a
    // signal connection; a direct call gives a null sender.
    m_fields->onComboBoxIndexChanged(sender(), index);
}

void DeviceEditor::onSpinBoxValueChanged(int value)
{
    m_fields->onSpinBoxValueChanged(sender(), value);
}

void DeviceEditor::onDoubleSpinBoxValueChanged(double value)
{
    m_fields->onDoubleSpinBoxValueChanged(sender(), value);
}

void DeviceEditor::refillFields()
{
    m_fields->refillFields();
}

DeviceEditor::ProgramUpdate::ProgramUpdate(DeviceEditor *editor)
    : m_editor(editor)
{
    // A null editor makes the scope inert, and the QPointer skips endProgramUpdate if the editor
    // was destroyed meanwhile.
    if (m_editor)
        m_editor->m_fields->beginProgramUpdate();
}

DeviceEditor::ProgramUpdate::~ProgramUpdate()
{
    if (m_editor)
        m_editor->m_fields->endProgramUpdate();
}

bool DeviceEditor::isProgramUpdating() const
{
    return m_fields->isProgramUpdating();
}

void DeviceEditor::onModified()
{
    // When modified() comes from this editor itself, through the constructor's connection, the
    // sender is the editor, not a field.
    m_fields->onModified(sender());
}

QWidget *DeviceEditor::fieldByTag(const QString &tagName) const
{
    return m_fields->fieldByTag(tagName);
}

Tag *DeviceEditor::tagByField(QWidget *field) const
{
    return m_fields->tagByField(field);
}

bool DeviceEditor::isFieldEnabled(QWidget *field) const
{
    return m_fields->isFieldEnabled(field);
}

void DeviceEditor::setFieldEnabled(QWidget *field, bool enabled, QWidget *label)
{
    m_fields->setFieldEnabled(field, enabled, label);
}

bool DeviceEditor::setTagEnabled(const QString &tagName, bool enabled, bool applyToField)
{
    return m_fields->setTagEnabled(tagName, enabled, applyToField);
}


bool DeviceEditor::needsFetch(const QString &tagName) const
{
    return m_reads->needsFetch(tagName);
}

void DeviceEditor::fetchBeforeEnabling(Tag *tag)
{
    m_reads->fetchBeforeEnabling(tag);
}

void DeviceEditor::setOrigin(const QString &tagName, TagOrigins::Origin origin)
{
    m_fields->setOrigin(tagName, origin);
}

void DeviceEditor::giveValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin)
{
    m_fields->giveValue(tagName, value, origin);
}

void DeviceEditor::followValue(const QString &tagName, bool wasUnknown, bool show)
{
    m_fields->followValue(tagName, wasUnknown, show);
}

void DeviceEditor::showUnknownValuesAgain()
{
    m_fields->showUnknownValuesAgain();
}

void DeviceEditor::setTagModified(const QString &tagName, bool modifiedMark, bool force)
{
    m_fields->setTagModified(tagName, modifiedMark, force);
}

void DeviceEditor::setFieldModified(QWidget *field, bool modifiedMark, bool force)
{
    m_fields->setFieldModified(field, modifiedMark, force);
}

void DeviceEditor::updateFieldColor(const QString &tagName)
{
    m_fields->updateFieldColor(tagName);
}

bool DeviceEditor::modifyTagValue(const QString &tagName, const QVariant &value)
{
    return m_fields->modifyTagValue(tagName, value);
}

void DeviceEditor::setTagLimits(const QString &tagName, const QVariant &min, const QVariant &max)
{
    m_fields->setTagLimits(tagName, min, max);
}

void DeviceEditor::clearHiddenFieldsModified()
{
    m_fields->clearHiddenFieldsModified();
}

void DeviceEditor::markChangedFields()
{
    m_fields->markChangedFields();
}

void DeviceEditor::writeFieldsInTags()
{
    m_fields->writeFieldsInTags();
}

void DeviceEditor::reloadFileBuffer()
{
    m_buffers->reloadFileBuffer();
}

void DeviceEditor::paste(const QVariantMap &settings)
{
    m_buffers->paste(settings);
}

void DeviceEditor::on_btnSaveTags_clicked()
{
    m_buffers->saveToBuffer();
}

void DeviceEditor::on_btnRestoreTags_clicked()
{
    m_buffers->restoreFromBuffer();
}

void DeviceEditor::on_btnCancelRestore_clicked()
{
    m_buffers->cancelRestore();
}

void DeviceEditor::onRollbackToDeviceData()
{
    m_buffers->onRollbackToDeviceData();
}

void DeviceEditor::onRollbackToFileData()
{
    m_buffers->onRollbackToFileData();
}


void DeviceEditor::setTagListForTagModel()
{
    LOG_INFO;
    const QList<Tag *> tags = deviceTags();
    // The same tags again (a refresh of the form): the views are reset and
    // the tags' connections kept.
    if (tagModel->tagList() == tags && !tags.isEmpty()) {
        tagModel->resetViews();
        return;
    }
    // A different list: the old tags' connections are cleared before the new ones are set. An
    // empty list always takes this path, so emptying the model is never taken for a refresh.
    tagModel->clear_tag_list();
    tagModel->setTagList(tags);
}

bool DeviceEditor::hasDeviceData() const
{
    return m_buffers->hasDeviceData();
}

QVariant DeviceEditor::deviceDataTagValue(const QString &tagName) const
{
    return m_buffers->deviceDataTagValue(tagName);
}

void DeviceEditor::setDeviceDataTagValue(const QString &tagName, const QVariant &value)
{
    m_buffers->setDeviceDataTagValue(tagName, value);
}

TagOrigins::Origin DeviceEditor::tagOrigin(const QString &tagName) const
{
    return m_fields->tagOrigin(tagName);
}

bool DeviceEditor::isTagValueUnknown(const QString &tagName) const
{
    return m_fields->isTagValueUnknown(tagName);
}

bool DeviceEditor::isTagValueShown(const Tag *tag) const
{
    return m_fields->isTagValueShown(tag);
}

bool DeviceEditor::isTagValueShown(const QString &tagName) const
{
    return m_fields->isTagValueShown(tagName);
}

bool DeviceEditor::isDeviceDataValueUnknown(const QString &tagName) const
{
    return m_buffers->isDeviceDataValueUnknown(tagName);
}


// ---- periodic polling and channels ------------------------------------------------------------

void DeviceEditor::StartReadChannels(int period)
{
    m_polling->start(period);
}

void DeviceEditor::StopReadChannels()
{
    m_polling->stop();
}

void DeviceEditor::updatePeriodInfo()
{
    m_polling->updatePeriodInfo();
}

void DeviceEditor::onDeviceLinkChanged(bool lost)
{
    m_polling->linkChanged(lost);
}

void DeviceEditor::onAppendChannelData(const QString &tag, QVariant value)
{
    m_polling->showChannelData(tag, value);
}

bool DeviceEditor::isPortThreadRunning() const
{
    return m_polling->isPortThreadRunning();
}

bool DeviceEditor::isAttachedToPeriodRequest() const
{
    return m_polling->isAttachedToPeriodRequest();
}

int DeviceEditor::devicePollingPeriod() const
{
    return m_polling->period();
}

void DeviceEditor::setDevicePollingPeriod(int ms)
{
    m_polling->setPeriod(ms);
}

bool DeviceEditor::addChannel(const QString &tagName)
{
    return m_polling->addChannel(findTag(m_device, tagName));
}

void DeviceEditor::removeChannel(const QString &tagName)
{
    m_polling->removeChannel(findTag(m_device, tagName));
}

QStringList DeviceEditor::channelNames() const
{
    return m_polling->channelNames();
}

QList<Channel *> DeviceEditor::channels() const
{
    return m_polling->channels();
}

void DeviceEditor::setChannelTagQueued(const QString &name, bool queued)
{
    m_polling->setChannelTagQueued(name, queued);
}

void DeviceEditor::setChannelNumberQueued(int channel, bool queued)
{
    m_polling->setChannelNumberQueued(channel, queued);
}

// ---- the variant string ---------------------------------------------------------------------------

QString DeviceEditor::deviceVariant() const
{
    return m_device ? m_device->variant() : QString();
}

QString DeviceEditor::deviceVariant(int position, int n) const
{
    // A negative position gives an empty string; QString::mid clips the rest, so a variant of "AB"
    // with position 1 and n 5 gives "B", and a position past the end gives an empty string.
    return m_device && position >= 0 ? m_device->variant().mid(position, n) : QString();
}

void DeviceEditor::setDeviceVariant(const QString &variant)
{
    LOG_INFO << quoted(variant);
    if (!m_device)
        return;
    m_device->setVariant(variant);
    emit modified();
}

void DeviceEditor::setDeviceVariant(int position, const QString &part)
{
    LOG_INFO << quoted(part);
    if (!m_device || position < 0)
        return;
    // The part overwrites as many characters as it has, padding the variant with spaces first when
    // the position lies at or past its end.
    QString v = m_device->variant();
    // Example: variant "ABCDE", position 1, part "xy": remove(1, 2) gives "ADE", and the insert
    // gives "AxyDE". A part longer than the rest replaces all of it: "AB", position 1, part "xyz"
    // gives "Axyz".
    if (position < v.size())
        v.remove(position, part.size());
    else
        v = v.leftJustified(position, QLatin1Char(' '));
    // Past the end: "AB", position 4, part "Z" is padded to "AB  " and becomes "AB  Z"; at
    // position 2 the part is simply appended.
    v.insert(position, part);
    m_device->setVariant(v);
    emit modified();
}

// ---- archives ------------------------------------------------------------------------------------

QList<QVariantMap> DeviceEditor::deviceArchiveRecords() const
{
    return m_archives->records();
}

void DeviceEditor::setDeviceArchiveRecords(const QList<QVariantMap> &records)
{
    m_archives->setRecords(records);
}

void DeviceEditor::clearDeviceArchiveRecords()
{
    m_archives->clearRecords();
}

ArchiveThread *DeviceEditor::archiveThread() const
{
    return m_archives->thread();
}

ArchiveThread *DeviceEditor::getArchiveThreadToStart(const QDateTime &begin, const QDateTime &end, int archiveIndex)
{
    return m_archives->threadToStart(begin, end, archiveIndex);
}

void DeviceEditor::removeArchiveThread()
{
    // sender() is meant to be the finished archive thread; qobject_cast gives null for any other
    // sender or a direct call, and that null is passed on as it is.
    m_archives->removeThread(qobject_cast<ArchiveThread *>(sender()));
}

Archive64KThread *DeviceEditor::getArchive64KThreadToStart()
{
    return m_archives->thread64KToStart();
}

void DeviceEditor::archive64ThreadFinished()
{
    m_archives->thread64KFinished();
}
