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
#include "editors/device/accessrules.h"
#include "editors/device/devicereads.h"
#include "editors/device/findtag.h"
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
constexpr int kPeriodCheckMs = 2000;
constexpr int kStatusPaintMs = 50;
constexpr int kEventPassMs = 10;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool isDigitsOnly(const QString &key)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]*")));
    return digits.match(key).hasMatch();
}

QList<DeviceEditor *> &allEditors()
{
    static QList<DeviceEditor *> editors;
    return editors;
}

} // namespace

int DeviceEditor::s_busyEditors = 0;

DeviceEditor::DeviceEditor(QWidget *parent)
    : IServerItemEditor(parent)
    , ui(new Ui::DeviceEditor)
{
    ui->setupUi(this);
    tagModel = new TagTableModel(this);
    tagModel->setValueUnknown([this](const Tag *tag) { return !isTagValueShown(tag); });
    connect(this, &DeviceEditor::modified, this, &DeviceEditor::onModified);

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
    actionToDeviceData->setEnabled(false);
    actionToFileData->setEnabled(false);

    // ---- parts: the form ----


    // ---- parts: the exchanges ----
    m_reads = std::make_unique<DeviceReads>(this);
    m_access = std::make_unique<AccessRules>(this);
    m_writeGate = std::make_unique<WriteGate>(this, m_reads.get());
    m_writeLoop = std::make_unique<WriteLoop>(this, m_writeGate.get(), m_access.get());

    // ---- parts: busy state, status line, polling, archives ----


    QEvent languageChange(QEvent::LanguageChange);
    changeEvent(&languageChange);
    connect(&periodTimer, &QTimer::timeout, this, &DeviceEditor::updatePeriodInfo);
    allEditors().append(this);
}

DeviceEditor::~DeviceEditor()
{
    allEditors().removeAll(this);
    if (m_busyDepth > 0)
        --s_busyEditors;
    delete ui;
}

bool DeviceEditor::event(QEvent *event)
{
    // The pages' forms are retranslated with the editor (a form may put its
    // own special text back into a blank field): fields of unknown values
    // are blanked again after all of them.
    if (event->type() != QEvent::LanguageChange)
        return IServerItemEditor::event(event);
    const ProgramUpdate update(this);
    const bool handled = IServerItemEditor::event(event);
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
    m_statusText = TranslationMemory::retranslate(m_statusText);
    ui->lbModbusError->setText(m_statusText + m_statusNotice);
    actionWriteChanges->setText(tr("Write changes"));
    actionWriteAll->setText(tr("Write All"));
    actionToDeviceData->setText(tr("To data from device"));
    actionToFileData->setText(tr("To data from file"));
}

// ---- binding ----------------------------------------------------------------------

void DeviceEditor::setItem(ServerItem *item)
{
    LOG_INFO;
    if (!item || item->type() != ServerItem::DeviceKind)
        return;
    auto *newDevice = static_cast<Device *>(item);
    if (m_device) {
        if (m_device == newDevice) {
            emit checkPortSettings();
            return;
        }
        busy = false;
        disconnectEditor();
    }
    m_device = newDevice;
    initWidget();
    connect(newDevice, &Device::modbusErrorMessage, this, &DeviceEditor::appendModbusErrorMessage);
    connect(newDevice, &Device::modbusMessage, this, &DeviceEditor::appendModbusMessage);
    connect(newDevice, &Device::appendChannelData, this, &DeviceEditor::onAppendChannelData);
    connect(newDevice, &Device::tagsDeleting, this, &DeviceEditor::onDeviceTagsDeleting);
    connect(newDevice, &Device::linkStateChanged, this, &DeviceEditor::onDeviceLinkChanged);
    // Polling of any device on the port disables the check on all of them.
    if (Port *port = newDevice->port()) {
        m_portPolling = connect(port, &Port::pollingChanged, this, [this] {
            applyButtonStates();
            emit updateWidgetButtons();
        });
    }
    reloadFileBuffer();
    refillFields();
    ui->btnCancelRestore->hide();
}

void DeviceEditor::disconnectEditor()
{
    LOG_INFO;
    if (Device *d = m_device.data()) {
        disconnect(d, &Device::modbusErrorMessage, this, &DeviceEditor::appendModbusErrorMessage);
        disconnect(d, &Device::modbusMessage, this, &DeviceEditor::appendModbusMessage);
        disconnect(d, &Device::appendChannelData, this, &DeviceEditor::onAppendChannelData);
        disconnect(d, &Device::tagsDeleting, this, &DeviceEditor::onDeviceTagsDeleting);
        disconnect(d, &Device::linkStateChanged, this, &DeviceEditor::onDeviceLinkChanged);
    }
    disconnect(m_portPolling);
    tagModel->clear_tag_list();
}

void DeviceEditor::onDeviceTagsDeleting()
{
    LOG_INFO;
    tagModel->clear_tag_list();
    tagModel->setTagList({});
    emit deviceTagsDeleting();
}

void DeviceEditor::setDeviceWidget(QWidget *widget)
{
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
    filling = true;
    page->showTagsInFields();
    filling = false;
}

void DeviceEditor::showModelPageState(DeviceWidget *page, const QString &notCheckedNotice)
{
    if (!isDeviceChecked())
        showMessage(notCheckedNotice);
    const ProgramUpdate update(this);
    page->showDeviceState();
}

void DeviceEditor::initModelPage(DeviceWidget *page)
{
    page->initWidget();
    showMessage(QString());
}

void DeviceEditor::disconnectModelPage(DeviceWidget *page)
{
    page->disconnectWidget();
    DeviceEditor::disconnectEditor();
}

void DeviceEditor::setSettingsTags(const QStringList &names)
{
    settingsTags = names;
}

void DeviceEditor::setStateTags(const QStringList &names)
{
    stateTags = names;
}

// ---- buttons and busy state ---------------------------------------------------------

void DeviceEditor::applyButtonStates()
{
    Device *d = m_device.data();
    if (!d)
        return;
    // Nothing starts while some editor's operation lets events run.
    const bool blocked = isAnyEditorBusy();
    const bool attached = isAttachedToPeriodRequest();
    const int state = d->tagState();
    ui->btnGetTagsFromDevice->setEnabled(!blocked);
    ui->btnSaveInDevice->setEnabled(!blocked && !attached && !settingsTags.isEmpty());
    ui->btnSaveTags->setEnabled(!blocked);
    ui->btnCancelRestore->hide();
    ui->btnRestoreTags->show();
    ui->btnRestoreTags->setEnabled(d->hasBufferData() && !attached && !blocked);
    ui->btnRollBackTags->setEnabled((d->hasFileData() || d->hasDeviceData()) && !attached && !blocked
                                    && (state & (Device::StateChanged | Device::StateReadFromDevice)));
    actionToDeviceData->setEnabled(d->hasDeviceData() && (state & Device::StateChanged));
    actionToFileData->setEnabled(d->hasFileData());
    actionWriteChanges->setEnabled(state & Device::StateChanged);
    ui->btnModBusCancel->setEnabled(busy && m_busyDepth > 0);
}

void DeviceEditor::updateButtons()
{
    if (!m_device)
        return;
    applyButtonStates();
    // The page's buttons too before the repaint: a busy page never shows a
    // live command button beside an enabled Cancel.
    emit updateWidgetButtons();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

bool DeviceEditor::isAnyEditorBusy()
{
    return s_busyEditors > 0;
}

void DeviceEditor::cancelAll()
{
    const QList<DeviceEditor *> editors = allEditors();
    for (DeviceEditor *editor : editors) {
        if (editor->m_busyDepth == 0)
            continue;
        // The click the user would make: it ends the wait too.
        editor->ui->btnModBusCancel->setEnabled(true);
        editor->ui->btnModBusCancel->click();
    }
}

void DeviceEditor::beginBusy()
{
    if (m_busyDepth++ > 0)
        return;
    // Before the buttons go grey: the window's input waits with the operation.
    WaitInput::of(ui->btnModBusCancel)->hold();
    busy = true;
    resetSilence();
    ++s_busyEditors;
    emit busyChanged(true);
    for (DeviceEditor *editor : allEditors()) {
        if (editor != this && editor->m_device) {
            editor->applyButtonStates();
            emit editor->updateWidgetButtons();
        }
    }
    updateButtons();
}

void DeviceEditor::endBusy()
{
    if (m_busyDepth == 0 || --m_busyDepth > 0)
        return;
    busy = false;
    --s_busyEditors;
    if (!isEnablingTags())
        finishFetches();
    if (m_statusPending)
        drawStatus();
    emit busyChanged(false);
    for (DeviceEditor *editor : allEditors()) {
        if (editor->m_device) {
            editor->applyButtonStates();
            emit editor->updateWidgetButtons();
        }
    }
    WaitInput::of(ui->btnModBusCancel)->release();
}

DeviceEditor::BusyScope::BusyScope(DeviceEditor *editor)
    : m_editor(editor)
{
    if (editor)
        editor->beginBusy();
}

DeviceEditor::BusyScope::~BusyScope()
{
    if (m_editor)
        m_editor->endBusy();
}

bool DeviceEditor::BusyScope::isCancelled() const
{
    return !m_editor || !m_editor->busy || !m_editor->m_device;
}

DeviceEditor::EnablingScope::EnablingScope(DeviceEditor *editor)
    : m_editor(editor)
{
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
    busy = false;
    ui->btnModBusCancel->setEnabled(false);
}

// ---- status line and traffic -----------------------------------------------------------

void DeviceEditor::showMessage(const QString &text)
{
    m_statusText = text;
    // Inside an operation over many tags the line is drawn at most every
    // kStatusPaintMs: laying out a rich-text paragraph per tag would take
    // longer than the exchange, and the eye sees no more. The last message
    // is drawn when the operation ends.
    // The operation lets events run after each tag anyway.
    if (m_busyDepth > 0 && m_statusShown.isValid() && m_statusShown.elapsed() < kStatusPaintMs) {
        m_statusPending = true;
        return;
    }
    drawStatus();
    QCoreApplication::processEvents();
}

void DeviceEditor::letEventsRun()
{
    // Between two tags of a loop: often enough for the abort button, the
    // polling threads' values and the timers, rarely enough that the
    // event passes do not outweigh the exchanges.
    if (m_eventPass.isValid() && m_eventPass.elapsed() < kEventPassMs)
        return;
    QCoreApplication::processEvents();
    m_eventPass.start();
}

void DeviceEditor::setStatusNotice(const QString &html)
{
    if (html == m_statusNotice)
        return;
    m_statusNotice = html;
    drawStatus();
}

void DeviceEditor::drawStatus()
{
    ui->lbModbusError->setText(m_statusText + m_statusNotice);
    ui->lbModbusError->repaint();
    m_statusShown.start();
    m_statusPending = false;
}

QString DeviceEditor::statusText() const
{
    return m_statusText;
}

void DeviceEditor::appendModbusErrorMessage(int address, const QString &text)
{
    logModbusMessage(address, text);
    showMessage(text);
}

void DeviceEditor::logModbusMessage(int address, const QString &text)
{
    if (Device *d = m_device.data())
        d->appendMessage(text);
    emit appendModbusMessage(address, text);
}

// ---- simple accessors ------------------------------------------------------------------

Device *DeviceEditor::device() const
{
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
    QVariantMap info = m_device->measureInfo();
    info.insert(key, value);
    m_device->setMeasureInfo(info);
    emit changed();
}

QStringList DeviceEditor::plotTagsList() const
{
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
    const bool wasUnknown = isTagValueUnknown(name);
    if (!m_device->values().update(name, value)) {
        LOG_INFO << quoted(name) << "holds no value; the program gives it none";
        return false;
    }
    followValue(name, wasUnknown, false);
    return true;
}

void DeviceEditor::forgetTagValue(const QString &name)
{
    setOrigin(name, TagOrigins::Unknown);
}

bool DeviceEditor::isTagError(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
    return !tag || tag->state() != ServerItem::NoError;
}

bool DeviceEditor::isTagModified(const QString &name) const
{
    const Tag *tag = findTag(m_device, name);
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
    if (!field)
        return QVariant();
    const Tag *tag = tagByField(field);
    if ((tag && isTagValueUnknown(tag->name())) || UnknownValueDisplay::isBlank(field))
        return QVariant();
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->currentData();
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
        return box->value();
    if (auto *box = qobject_cast<QSpinBox *>(field))
        return box->value();
    return QVariant();
}

QVariant DeviceEditor::fieldValue(const QString &tagName, QWidget *field) const
{
    if (!field || !field->isEnabled())
        return QVariant();
    if (isTagValueUnknown(tagName) || UnknownValueDisplay::isBlank(field)) {
        LOG_INFO << quoted(tagName) << "shows no value; not written";
        return QVariant();
    }
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        if (box->currentIndex() < 0) {
            LOG_INFO << quoted(tagName) << "has no entry for its value; not written";
            return QVariant();
        }
        return box->currentData();
    }
    if (m_approximateFields.contains(field)) {
        LOG_INFO << quoted(tagName) << "shows no exact value; not written";
        return QVariant();
    }
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
        return box->value();
    if (auto *box = qobject_cast<QSpinBox *>(field))
        return box->value();
    return QVariant();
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
    if (!tag || !box)
        return;
    box->clear();
    const QVariantMap texts = tag->valueTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &key = it.key();
        if (!isDigitsOnly(key)) {
            LOG_INFO << "key " << quoted(key) << " is not digit";
            continue;
        }
        if (key.size() <= 2 && prefix.isEmpty()) {
            box->addItem(it.value().toString(), key.toInt());
            tag->setProperty("values_prefix", prefix);
        } else if (key.size() == 3 && !prefix.isEmpty() && key.left(2) == prefix) {
            box->addItem(it.value().toString(), key.mid(2, 1).toInt());
            tag->setProperty("values_prefix", prefix);
        }
    }
    box->setCurrentIndex(box->findData(tag->value().toInt()));
}

void DeviceEditor::bindComboBox(const QString &tagName, QComboBox *box, const QString &prefix)
{
    if (!box)
        return;
    box->blockSignals(true);
    Tag *tag = findTag(m_device, tagName);
    if (!tag) {
        box->blockSignals(false);
        return;
    }
    // A value the list lacks leaves the box without a current entry: it is
    // never replaced by the first entry, in the file or in the instrument.
    loadComboBox(tag, box, prefix);
    QWidget *first = fieldsByTag.value(tag->name());
    if (first && first != box)
        twinFields.insert(first, box);
    else if (!first)
        fieldsByTag.insert(tag->name(), box);
    connect(box, &QComboBox::currentIndexChanged, this, &DeviceEditor::onComboBoxIndexChanged, Qt::UniqueConnection);
    if (isTagValueUnknown(tag->name()))
        UnknownValueDisplay::show(box);
    setTagModified(tagName, true, false);
    box->blockSignals(false);
}

void DeviceEditor::bindSpinBox(const QString &tagName, QSpinBox *box)
{
    if (!box)
        return;
    box->blockSignals(true);
    if (Tag *tag = findTag(m_device, tagName)) {
        const QVariant value = tag->value();
        box->setValue(value.toInt());
        QWidget *first = fieldsByTag.value(tag->name());
        if (!first || first == box) {
            // The box keeps a note when it cannot show the tag's value.
            const double wanted = value.toDouble();
            if (std::isfinite(wanted) && double(box->value()) == wanted)
                m_approximateFields.remove(box);
            else
                m_approximateFields.insert(box);
        }
        if (!first) {
            connect(box, &QSpinBox::valueChanged, this, &DeviceEditor::onSpinBoxValueChanged, Qt::UniqueConnection);
            fieldsByTag.insert(tag->name(), box);
        }
        if (isTagValueUnknown(tag->name()))
            UnknownValueDisplay::show(box);
        else
            UnknownValueDisplay::clear(box);
        updateFieldColor(tagName);
    }
    box->blockSignals(false);
}

void DeviceEditor::bindDoubleSpinBox(const QString &tagName, QDoubleSpinBox *box)
{
    if (!box)
        return;
    box->blockSignals(true);
    if (Tag *tag = findTag(m_device, tagName)) {
        const QVariant value = tag->value();
        const int type = tag->deviceType();
        const double wanted = type == TypeFloat32 ? double(value.toFloat()) : value.toDouble();
        box->setValue(std::isfinite(wanted) ? wanted : 0.0);
        QWidget *first = fieldsByTag.value(tag->name());
        if (!first || first == box) {
            // Exact when writing what the box shows sends the words the
            // register holds: one unit in the last place of a float is
            // another value there (and its second word may be another
            // tag's register).
            if (std::isfinite(wanted) && WrittenWords::same(type, box->value(), value))
                m_approximateFields.remove(box);
            else
                m_approximateFields.insert(box);
        }
        if (!first) {
            connect(box, &QDoubleSpinBox::valueChanged, this, &DeviceEditor::onDoubleSpinBoxValueChanged,
                    Qt::UniqueConnection);
            fieldsByTag.insert(tag->name(), box);
        }
        if (isTagValueUnknown(tag->name()))
            UnknownValueDisplay::show(box);
        else
            UnknownValueDisplay::clear(box);
        updateFieldColor(tagName);
    }
    box->blockSignals(false);
}

bool DeviceEditor::isFieldValueApproximate(QWidget *field) const
{
    return m_approximateFields.contains(field);
}

// After a refused write, or a register read back.
void DeviceEditor::showTagInField(const QString &tagName)
{
    QWidget *field = fieldsByTag.value(tagName);
    if (!field)
        return;
    const ProgramUpdate update(this);
    const bool wasFilling = filling;
    filling = true;
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        Tag *tag = findTag(m_device, tagName);
        if (tag) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(isTagValueUnknown(tagName) ? -1 : box->findData(tag->value().toInt()));
            if (QComboBox *twin = qobject_cast<QComboBox *>(twinFields.value(box))) {
                const QSignalBlocker twinBlocker(twin);
                twin->setCurrentIndex(box->currentIndex());
            }
        }
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        bindDoubleSpinBox(tagName, box);
    } else if (auto *box = qobject_cast<QSpinBox *>(field)) {
        bindSpinBox(tagName, box);
    }
    filling = wasFilling;
}

void DeviceEditor::restoreTagValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin)
{
    if (!findTag(m_device, tagName))
        return;
    giveValue(tagName, value, origin);
    setTagModified(tagName, false, true);
    showTagInField(tagName);
}

void DeviceEditor::onComboBoxIndexChanged(int index)
{
    LOG_INFO << index;
    auto *box = qobject_cast<QComboBox *>(sender());
    if (!box) {
        LOG_INFO << index;
        emit modified();
        return;
    }
    if (QWidget *twin = twinFields.value(box)) {
        if (auto *twinBox = qobject_cast<QComboBox *>(twin)) {
            const QSignalBlocker blocker(twinBox);
            twinBox->setCurrentIndex(index);
        }
    } else {
        const QWidget *first = twinFields.key(box, nullptr);
        if (auto *firstBox = qobject_cast<QComboBox *>(const_cast<QWidget *>(first))) {
            // The first box stores the value, once.
            firstBox->setCurrentIndex(index);
            return;
        }
    }
    if (Tag *tag = tagByField(box)) {
        if (keepsUnknownValue(box, tag))
            return;
        if (box->isEnabled() && box->currentIndex() >= 0)
            takeFieldValue(tag->name(), box->currentData());
    }
    setFieldModified(box, true, false);
    emit modified();
}

void DeviceEditor::onSpinBoxValueChanged(int value)
{
    LOG_INFO << value;
    auto *box = qobject_cast<QWidget *>(sender());
    if (Tag *tag = tagByField(box)) {
        if (keepsUnknownValue(box, tag))
            return;
        m_approximateFields.remove(box);
        takeFieldValue(tag->name(), value);
        setFieldModified(box, true, false);
    }
    emit modified();
}

void DeviceEditor::onDoubleSpinBoxValueChanged(double value)
{
    LOG_INFO << value;
    auto *box = qobject_cast<QWidget *>(sender());
    if (Tag *tag = tagByField(box)) {
        if (keepsUnknownValue(box, tag))
            return;
        m_approximateFields.remove(box);
        takeFieldValue(tag->name(), value);
        setFieldModified(box, true, false);
    }
    emit modified();
}

void DeviceEditor::takeFieldValue(const QString &tagName, const QVariant &value)
{
    // The user's hand makes the value the user's; the program's keeps the
    // value's origin.
    if (isProgramUpdating())
        setTagValue(tagName, value);
    else
        giveValue(tagName, value, TagOrigins::User);
}

bool DeviceEditor::keepsUnknownValue(QWidget *field, const Tag *tag)
{
    if (!isProgramUpdating() || !isTagValueUnknown(tag->name()))
        return false;
    UnknownValueDisplay::show(field);
    UnknownValueDisplay::show(twinFields.value(field));
    return true;
}

void DeviceEditor::refillFields()
{
    const ProgramUpdate update(this);
    showTagsInFields();
}

DeviceEditor::ProgramUpdate::ProgramUpdate(DeviceEditor *editor)
    : m_editor(editor)
{
    if (m_editor)
        ++m_editor->m_programUpdates;
}

DeviceEditor::ProgramUpdate::~ProgramUpdate()
{
    if (m_editor)
        --m_editor->m_programUpdates;
}

void DeviceEditor::onModified()
{
    LOG_INFO << (sender() ? sender()->metaObject()->className() : "");
    if (m_device) {
        m_device->addTagState(Device::StateChanged);
        m_device->removeTagState(Device::StateWrittenToDevice);
    }
    showMessage(tr("<p style=\"color: blue;\">Settings in input form have been changed</p>"));
    updateButtons();
    emit changed();
}

QWidget *DeviceEditor::fieldByTag(const QString &tagName) const
{
    return fieldsByTag.value(tagName);
}

Tag *DeviceEditor::tagByField(QWidget *field) const
{
    if (!field)
        return nullptr;
    for (auto it = fieldsByTag.cbegin(); it != fieldsByTag.cend(); ++it) {
        if (it.value() == field)
            return findTag(m_device, it.key());
    }
    return nullptr;
}

bool DeviceEditor::isFieldEnabled(QWidget *field) const
{
    return tagByField(field) && field->isEnabled();
}

void DeviceEditor::setFieldEnabled(QWidget *field, bool enabled, QWidget *label)
{
    // The field's own state: one on a disabled page still takes the change,
    // so it is as asked once its page is enabled.
    if (!field)
        return;
    // The caption follows even when the field is already as asked: a field
    // hidden while its group was out of use left its caption shown.
    if (label) {
        label->setEnabled(enabled);
        label->setVisible(enabled);
    }
    if (!field->testAttribute(Qt::WA_ForceDisabled) == enabled)
        return;
    // A rule shows a field of a tag in use whose value no read reached:
    // the tag is read first.
    if (enabled) {
        Tag *tag = tagByField(field);
        if (tag && tag->isEnabled() && needsFetch(tag->name())) {
            QPointer<QWidget> guard(field);
            fetchBeforeEnabling(tag);
            if (!guard || !m_device)
                return;
        }
    }
    field->setEnabled(enabled);
    field->setVisible(enabled);
    if (!filling)
        setFieldModified(field, enabled, false);
}

bool DeviceEditor::setTagEnabled(const QString &tagName, bool enabled, bool applyToField)
{
    Tag *tag = findTag(m_device, tagName);
    if (!tag)
        return false;
    // The read before enabling and the field's own share one outcome.
    const EnablingScope enabling(this);
    const bool wasEnabled = tag->isEnabled();
    tag->setEnabled(enabled);
    if (enabled && !wasEnabled && needsFetch(tagName)) {
        QPointer<Tag> guard(tag);
        fetchBeforeEnabling(tag);
        if (!guard || !m_device)
            return false;
    }
    if (applyToField) {
        if (QWidget *field = fieldsByTag.value(tagName))
            setFieldEnabled(field, enabled, nullptr);
    }
    emit changed();
    return true;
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
    if (!m_device)
        return;
    const bool wasUnknown = isTagValueUnknown(tagName);
    m_device->values().setOrigin(tagName, origin);
    followValue(tagName, wasUnknown, origin == TagOrigins::Read);
}

void DeviceEditor::giveValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin)
{
    if (!m_device)
        return;
    const bool wasUnknown = isTagValueUnknown(tagName);
    m_device->values().give(tagName, value, origin);
    followValue(tagName, wasUnknown, false);
}

void DeviceEditor::followValue(const QString &tagName, bool wasUnknown, bool show)
{
    if (!m_device)
        return;
    const bool unknown = isTagValueUnknown(tagName);
    if (wasUnknown == unknown)
        return;
    QWidget *field = fieldsByTag.value(tagName);
    for (QWidget *box : {field, twinFields.value(field)}) {
        if (unknown)
            UnknownValueDisplay::show(box);
        else
            UnknownValueDisplay::clear(box);
    }
    // A value read now is shown; the user's is in the field already.
    if (show)
        showTagInField(tagName);
    if (const Tag *tag = findTag(m_device, tagName))
        tagModel->repaintTag(tag);
}

void DeviceEditor::showUnknownValuesAgain()
{
    for (auto it = fieldsByTag.cbegin(); it != fieldsByTag.cend(); ++it) {
        if (!isTagValueUnknown(it.key()))
            continue;
        UnknownValueDisplay::show(it.value());
        UnknownValueDisplay::show(twinFields.value(it.value()));
    }
}

void DeviceEditor::setTagModified(const QString &tagName, bool modifiedMark, bool force)
{
    Tag *tag = findTag(m_device, tagName);
    if (!tag)
        return;
    if (!filling || force)
        tag->setModified(modifiedMark);
    updateFieldColor(tagName);
}

void DeviceEditor::setFieldModified(QWidget *field, bool modifiedMark, bool force)
{
    for (auto it = fieldsByTag.cbegin(); it != fieldsByTag.cend(); ++it) {
        if (it.value() == field) {
            setTagModified(it.key(), modifiedMark, force);
            return;
        }
    }
}

void DeviceEditor::updateFieldColor(const QString &tagName)
{
    const Tag *tag = findTag(m_device, tagName);
    QWidget *field = fieldsByTag.value(tagName);
    if (!tag || !field)
        return;
    QColor color;
    if (tag->isNanOrInf() || tag->isOutOfLimits())
        color = Qt::magenta;
    else if (tag->isModified())
        color = Qt::blue;
    else if (tag->state() == ServerItem::NoError)
        color = tag->access() == AccessReadOnly ? Qt::gray : Qt::black;
    else
        color = Qt::red;
    QPalette palette = field->palette();
    palette.setColor(QPalette::All, QPalette::Text, color);
    field->setPalette(palette);
    if (QWidget *twin = twinFields.value(field))
        twin->setPalette(palette);
}

bool DeviceEditor::modifyTagValue(const QString &tagName, const QVariant &value)
{
    const bool ok = setTagValue(tagName, value);
    if (!ok)
        return false;
    if (m_device)
        m_device->addTagState(Device::StateChanged);
    setTagModified(tagName, true, false);
    emit changed();
    return ok;
}

void DeviceEditor::setTagLimits(const QString &tagName, const QVariant &min, const QVariant &max)
{
    Tag *tag = findTag(m_device, tagName);
    if (!tag)
        return;
    QVariantList limits = tag->limits();
    while (limits.size() < 2)
        limits.append(QVariant());
    limits[0] = min;
    limits[1] = max;
    tag->setLimits(limits);
}

void DeviceEditor::clearHiddenFieldsModified()
{
    // Hidden or disabled by the form's rules, not merely out of sight on
    // another tab or in an editor that is not shown.
    for (auto it = fieldsByTag.cbegin(); it != fieldsByTag.cend(); ++it) {
        QWidget *field = it.value();
        if (field->isHidden() || !field->isEnabled())
            setFieldModified(field, false, true);
    }
}

void DeviceEditor::markChangedFields()
{
    if (!m_device)
        return;
    m_device->markChangedTags();
    for (auto it = fieldsByTag.cbegin(); it != fieldsByTag.cend(); ++it) {
        if (const Tag *tag = findTag(m_device, it.key()))
            setFieldModified(it.value(), tag->isModified(), false);
    }
}

void DeviceEditor::writeFieldsInTags()
{
    LOG_INFO;
    if (!m_device)
        return;
    for (auto it = fieldsByTag.cbegin(); it != fieldsByTag.cend(); ++it) {
        Tag *tag = findTag(m_device, it.key());
        if (!tag)
            continue;
        // A blank field has no value to keep.
        if (isTagValueUnknown(it.key()))
            continue;
        const QVariant value = fieldValue(it.key(), it.value());
        if (!value.isValid())
            continue;
        // An edit stays marked: "Write changes" still sends it.
        tag->setValue(value);
    }
}

void DeviceEditor::reloadFileBuffer()
{
    if (!m_device)
        return;
    if (!(m_device->tagState() & (Device::StateChanged | Device::StateReadFromDevice)) && !m_device->hasFileData()) {
        m_device->storeFileData();
        ui->btnRollBackTags->setEnabled(true);
        actionToFileData->setEnabled(true);
    }
}

void DeviceEditor::paste(const QVariantMap &settings)
{
    if (!m_device)
        return;
    // The values are the user's once the device has been read, to be
    // written as they are; before that they are the file's. A blank in the
    // copy is a blank here.
    m_device->values().loadInBulk(settings);
    m_device->setComment(m_device->comment() + tr("{copy}"));
    m_device->setTagState(Device::StateChanged | (m_device->tagState() & Device::StateReadingArchive));
    refillFields();
    showMessage(tr("<p style=\"color: blue;\">Settings from clipboard were loaded in input form</p>"));
    emit changed();
}

void DeviceEditor::on_btnSaveTags_clicked()
{
    LOG_INFO;
    if (!m_device)
        return;
    m_device->saveToBuffer();
    showMessage(tr("<p style=\"color: blue;\">Settings from the input form were saved in a buffer</p>"));
    updateButtons();
    emit changed();
}

void DeviceEditor::on_btnRestoreTags_clicked()
{
    if (!m_device || isAnyEditorBusy())
        return;
    m_device->restoreFromBuffer();
    m_device->addTagState(Device::StateChanged);
    refillFields();
    showMessage(tr("<p style=\"color: blue;\">Settings from the buffer was restored to the input form</p>"));
    ui->btnCancelRestore->show();
    ui->btnRestoreTags->hide();
    emit changed();
}

void DeviceEditor::on_btnCancelRestore_clicked()
{
    if (!m_device || isAnyEditorBusy())
        return;
    m_device->cancelRestore();
    refillFields();
    showMessage(tr("<p style=\"color: blue;\">Settings recovery from the buffer to the input form was canceled</p>"));
    ui->btnCancelRestore->hide();
    ui->btnRestoreTags->show();
    emit changed();
}

// The values come back with the origins they had: what the read did not
// reach is unknown again, and a rule that brings it into use reads it.
void DeviceEditor::rollbackToDeviceData()
{
    m_device->rollbackToDeviceData();
    refillFields();
}

// The file's values are the user's, restored on purpose: written as they are.
void DeviceEditor::rollbackToFileData()
{
    m_device->rollbackToFileData();
    refillFields();
}

void DeviceEditor::onRollbackToDeviceData()
{
    if (!m_device || isAnyEditorBusy())
        return;
    if (m_device->tagState() & Device::StateWrittenToDevice) {
        const auto answer = QMessageBox::warning(
            this, kProgramName,
            tr("Setting from input form were previously written in the device!\nDo you really want to go back to the "
               "pre-read settings from the device?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes || !m_device)
            return;
        rollbackToDeviceData();
        markChangedFields();
        updateButtons();
    } else {
        rollbackToDeviceData();
    }
    showMessage(tr("<p style=\"color: blue;\">Pre-read settings from device was restored to the input form</p>"));
    emit changed();
}

void DeviceEditor::onRollbackToFileData()
{
    if (!m_device || isAnyEditorBusy())
        return;
    if (m_device->tagState() & Device::StateWrittenToDevice) {
        const auto answer = QMessageBox::warning(
            this, kProgramName,
            tr("Setting from input form were previously written in the device!\nDo you really want to go back to the "
               "pre-read settings from the file?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes || !m_device)
            return;
        rollbackToFileData();
        markChangedFields();
        updateButtons();
    } else {
        rollbackToFileData();
    }
    showMessage(tr("<p style=\"color: blue;\">Settings from file was restored to the input form</p>"));
    emit changed();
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
    tagModel->clear_tag_list();
    tagModel->setTagList(tags);
}

bool DeviceEditor::hasDeviceData() const
{
    return m_device && m_device->hasDeviceData();
}

QVariant DeviceEditor::deviceDataTagValue(const QString &tagName) const
{
    return m_device ? m_device->deviceDataTagValue(tagName) : QVariant();
}

void DeviceEditor::setDeviceDataTagValue(const QString &tagName, const QVariant &value)
{
    if (!m_device)
        return;
    // The register map sets the value it has just read.
    m_device->setDeviceDataTagValue(tagName, value);
}

TagOrigins::Origin DeviceEditor::tagOrigin(const QString &tagName) const
{
    return m_device ? m_device->values().origin(tagName) : TagOrigins::Given;
}

bool DeviceEditor::isTagValueUnknown(const QString &tagName) const
{
    return m_device && m_device->values().isUnknown(tagName);
}

bool DeviceEditor::isTagValueShown(const Tag *tag) const
{
    if (!tag || isTagValueUnknown(tag->name()))
        return false;
    // A measurement is shown once read in this session, never as a file
    // or a template has it.
    return !DeviceValues::isInstrumentsOnly(tag) || tagOrigin(tag->name()) == TagOrigins::Read
        || !tag->lastReading().value.isNull();
}

bool DeviceEditor::isTagValueShown(const QString &tagName) const
{
    return isTagValueShown(findTag(m_device, tagName));
}

bool DeviceEditor::isDeviceDataValueUnknown(const QString &tagName) const
{
    return hasDeviceData() && m_device->values().deviceDataOrigin(tagName) == TagOrigins::Unknown;
}

// ---- periodic polling and channels ------------------------------------------------------------

void DeviceEditor::StartReadChannels(int period)
{
    LOG_INFO << period;
    Device *d = m_device.data();
    Port *port = devicePort();
    if (!d || !port)
        return;
    d->clearState();
    d->setPollingPeriod(period);
    const QDateTime now = QDateTime::currentDateTime();
    for (Tag *tag : d->queuedChannelTags()) {
        tag->setPeriod(period);
        tag->setTime(now);
    }
    if (!port->attachDeviceToPeriodRequest(d))
        return;
    d->addTagState(Device::StatePolled);
    showMessage(tr("<p style=\"color: green;\">Periodic update of measurement results starting...</p>"));
    emit changed();
    periodTimer.setInterval(kPeriodCheckMs);
    periodTimer.start();
    applyButtonStates();
    emit updateWidgetButtons();
    emit startPeriod();
}

void DeviceEditor::StopReadChannels()
{
    LOG_INFO;
    periodTimer.stop();
    Device *d = m_device.data();
    if (!d)
        return;
    if (Port *port = devicePort())
        port->detachDeviceFromPeriodRequest(d);
    d->removeTagState(Device::StatePolled);
    showMessage(tr("<p style=\"color: green;\">Periodic update of measurement results stopped.</p>"));
    emit changed();
    applyButtonStates();
    emit updateWidgetButtons();
    emit stopPeriod();
}

void DeviceEditor::updatePeriodInfo()
{
    if (!m_device)
        return;
    // An outage is told as one, not as errors of single channels.
    if (m_device->isLinkLost()) {
        const QString since = m_device->linkLostTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        showMessage(tr("<p style=\"color: red;\">Periodic update of measurement: no link to the device since %1.</p>")
                        .arg(since));
        return;
    }
    for (const Tag *tag : m_device->queuedChannelTags()) {
        if (tag->state() != ServerItem::NoError) {
            showMessage(tr("<p style=\"color: red;\">Periodic update of measurement occurs with errors.</p>"));
            return;
        }
        if (tag->isLate()) {
            showMessage(tr("<p style=\"color: red;\">Timeout of periodic update  of measurement.</p>"));
            return;
        }
    }
    showMessage(tr("<p style=\"color: green;\">Periodic update of measurement is successful.</p>"));
}

void DeviceEditor::onDeviceLinkChanged(bool lost)
{
    LOG_INFO << lost;
    if (periodTimer.isActive())
        updatePeriodInfo();
    emit deviceLinkChanged(lost);
}

void DeviceEditor::onAppendChannelData(const QString &tag, QVariant value)
{
    LOG_INFO << tag;
    // A polled value on the page is no choice of the user's.
    const ProgramUpdate update(this);
    showDeviceChannels(tag, value);
}

bool DeviceEditor::isPortThreadRunning() const
{
    const Port *port = devicePort();
    return port && port->isThreadRunning();
}

bool DeviceEditor::isAttachedToPeriodRequest() const
{
    const Port *port = devicePort();
    return port && m_device && port->isAttachedToPeriodRequest(m_device);
}

int DeviceEditor::devicePollingPeriod() const
{
    return m_device ? m_device->pollingPeriod() : 0;
}

void DeviceEditor::setDevicePollingPeriod(int ms)
{
    if (!m_device)
        return;
    m_device->setPollingPeriod(ms);
    emit modified();
}

bool DeviceEditor::addChannel(const QString &tagName)
{
    Tag *tag = findTag(m_device, tagName);
    return tag && m_device->addChannel(tag);
}

void DeviceEditor::removeChannel(const QString &tagName)
{
    if (Tag *tag = findTag(m_device, tagName))
        m_device->removeChannel(tag);
}

QStringList DeviceEditor::channelNames() const
{
    return m_device ? m_device->channelNames() : QStringList();
}

QList<Channel *> DeviceEditor::channels() const
{
    return m_device ? m_device->channels() : QList<Channel *>();
}

void DeviceEditor::setChannelTagQueued(const QString &name, bool queued)
{
    if (!m_device)
        return;
    if (queued)
        m_device->queueChannelTag(name);
    else
        m_device->unqueueChannelTag(name);
    emit channelTagQueued(name, queued);
}

void DeviceEditor::setChannelNumberQueued(int channel, bool queued)
{
    if (!m_device)
        return;
    const QString prefix = QStringLiteral("ch%1_").arg(channel);
    for (const QString &name : m_device->channelNames()) {
        if (name.startsWith(prefix))
            setChannelTagQueued(name, queued);
    }
}

// ---- the variant string ---------------------------------------------------------------------------

QString DeviceEditor::deviceVariant() const
{
    return m_device ? m_device->variant() : QString();
}

QString DeviceEditor::deviceVariant(int position, int n) const
{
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
    QString v = m_device->variant();
    if (position < v.size())
        v.remove(position, part.size());
    else
        v = v.leftJustified(position, QLatin1Char(' '));
    v.insert(position, part);
    m_device->setVariant(v);
    emit modified();
}

// ---- archives ------------------------------------------------------------------------------------

QList<QVariantMap> DeviceEditor::deviceArchiveRecords() const
{
    return m_device ? m_device->archiveRecords() : QList<QVariantMap>();
}

void DeviceEditor::setDeviceArchiveRecords(const QList<QVariantMap> &records)
{
    if (!m_device)
        return;
    m_device->clearArchiveRecords();
    for (const QVariantMap &record : records)
        m_device->appendArchiveRecord(record);
}

void DeviceEditor::clearDeviceArchiveRecords()
{
    if (m_device)
        m_device->clearArchiveRecords();
}

ArchiveThread *DeviceEditor::archiveThread() const
{
    return m_device ? archiveThreads.value(m_device.data(), nullptr) : nullptr;
}

namespace {

// The rough duration of a download for the question before it: a number
// and its unit.
QPair<qint64, QString> downloadEstimate(qint64 bytes, int baudrate)
{
    const qint64 rate = qMax(1, baudrate / 8);
    const qint64 t = bytes / rate;
    const qint64 a = 2000 * t / 700 + 1;
    SLOG_INFO << a << (bytes / 240 * 30) / 1000;
    qint64 duration = 2 * t + a / 10 + 1;
    QString unit = QStringLiteral("sec");
    if (duration > 60) {
        duration = duration / 60 + 1;
        unit = QStringLiteral("min");
        if (duration > 60) {
            duration = duration / 60 + 1;
            unit = QStringLiteral("hour");
        }
    }
    return {duration, unit};
}

} // namespace

ArchiveThread *DeviceEditor::getArchiveThreadToStart(const QDateTime &begin, const QDateTime &end, int archiveIndex)
{
    if (!m_device)
        return nullptr;
    // The editor's child, so that an editor that goes ends a running download first.
    auto *thread = new ArchiveThread(this);
    const int records = thread->setDevice(m_device, begin, end, archiveIndex);
    if (records < 0) {
        QMessageBox::warning(nullptr, QStringLiteral("fieldtune"), thread->refusal(), QMessageBox::Cancel);
        delete thread;
        return nullptr;
    }
    const qint64 bytes = qint64(m_device->archiveRecordSize() + 1) * records;
    const Port *port = m_device->port();
    const auto estimate = downloadEstimate(bytes, port ? port->baudrate() : 0);
    const QString question = tr("Do you want download  %1 records of device archive (%2 bytes ~ %3 %4)?")
                                 .arg(records)
                                 .arg(bytes)
                                 .arg(estimate.first)
                                 .arg(estimate.second);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("fieldtune"), question, QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes || !m_device) {
        delete thread;
        return nullptr;
    }

    m_device->clearArchiveRecords();
    archiveThreads.insert(m_device.data(), thread);
    connect(thread, &QThread::finished, this, &DeviceEditor::removeArchiveThread);
    // The page keeps its other settings in the same map.
    setEditorProperty(QStringLiteral("archive_type"), archiveTypeName(archiveIndex, true));
    setEditorProperty(QStringLiteral("archive_index"), archiveIndex);
    setEditorProperty(QStringLiteral("begin_date"), begin);
    setEditorProperty(QStringLiteral("end_date"), end);
    m_device->addTagState(Device::StateReadingArchive);
    emit changed();
    return thread;
}

void DeviceEditor::removeArchiveThread()
{
    // The thread that ended (it may belong to a device the editor no longer
    // shows), or the bound device's when the page calls directly.
    Device *key = nullptr;
    auto *ended = qobject_cast<ArchiveThread *>(sender());
    if (ended)
        key = archiveThreads.key(ended, nullptr);
    if (!key && m_device && archiveThreads.contains(m_device.data()))
        key = m_device.data();
    if (!key)
        return;
    LOG_INFO << "removeArchiveThread";
    ArchiveThread *thread = archiveThreads.take(key);
    // A QThread is deleted only after it has ended.
    thread->cancelAndWait();
    thread->deleteLater();
    // The device may be gone already; the thread knows.
    Device *device = thread->device();
    if (!device)
        return;
    device->removeTagState(Device::StateReadingArchive);
    emit changed();
    if (Port *port = device->port())
        port->closeOnPortThread();
}

Archive64KThread *DeviceEditor::getArchive64KThreadToStart()
{
    if (!m_device || archive64KThread)
        return archive64KThread;
    // The editor's child: an editor that goes ends a running download first.
    archive64KThread = new Archive64KThread(this, m_device);
    connect(archive64KThread, &QThread::finished, this, &DeviceEditor::archive64ThreadFinished);
    m_device->clearArchiveRecords();
    m_device->addTagState(Device::StateReadingArchive);
    emit changed();
    return archive64KThread;
}

void DeviceEditor::archive64ThreadFinished()
{
    Archive64KThread *thread = archive64KThread;
    if (!thread)
        return;
    archive64KThread = nullptr;
    thread->cancelAndWait();
    thread->deleteLater();
    // The device the download read, which need not be the one shown now.
    if (Device *device = thread->device())
        device->removeTagState(Device::StateReadingArchive);
    emit changed();
}
