#include "editors/device/deviceeditor.h"
#include "ui_deviceeditor.h"

#include "core/channel.h"
#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/cancellablewait.h"
#include "editors/device/devicewidget.h"
#include "editors/device/taglistread.h"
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

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>

#include <cmath>
#include <limits>

namespace {

const QString kProgramName = QStringLiteral("fieldtune");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The register words (or coils) a tag occupies, for finding tags that share
// a register. Holding registers and coils are the spaces a write reaches.
struct RegisterSpan {
    bool coils = false;
    bool holding = false;
    quint32 first = 0;
    quint32 count = 0;
};

RegisterSpan spanOf(const Tag *tag)
{
    RegisterSpan span;
    const int type = tag->deviceType();
    const int read = tag->readFunc();
    const int write = tag->writeFunc();
    span.first = tag->registerAddress();
    if (type == TypeBit) {
        span.coils = read == 1 || write == 5 || write == 15;
        span.count = 1;
    } else {
        span.holding = read == 3 || write == 6 || write == 16;
        span.count = quint32(qMax(1, typeSize(type) / 2));
    }
    return span;
}

// The first register both spans hold, or -1 when they share none.
qint64 sharedRegister(const RegisterSpan &a, const RegisterSpan &b)
{
    if (!((a.coils && b.coils) || (a.holding && b.holding)))
        return -1;
    const quint32 first = qMax(a.first, b.first);
    const quint32 end = qMin(a.first + a.count, b.first + b.count);
    return first < end ? qint64(first) : -1;
}

} // namespace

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
    m_fields = new BoundFields(this);
    m_buffers = new EditorBuffers(this, ui, actionToFileData, m_fields);

    // ---- parts: the exchanges ----


    // ---- parts: busy state, status line, polling, archives ----
    m_busyState = std::make_unique<EditorBusyState>(this);
    m_buttons = std::make_unique<EditorButtons>(this);
    m_status = std::make_unique<EditorStatusLine>(this, ui->lbModbusError);
    m_polling = new PollingControl(this);
    m_archives = new ArchiveDownloads(this);

    QEvent languageChange(QEvent::LanguageChange);
    changeEvent(&languageChange);
}

DeviceEditor::~DeviceEditor()
{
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
    m_status->retranslate();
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
    m_polling->followPort(newDevice->port());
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
    m_polling->unfollowPort();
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
    return EditorBusyState::isAnyEditorBusy();
}

void DeviceEditor::cancelAll()
{
    EditorBusyState::cancelAll();
}

DeviceEditor::BusyScope::BusyScope(DeviceEditor *editor)
    : m_editor(editor)
{
    if (editor)
        editor->m_busyState->begin();
}

DeviceEditor::BusyScope::~BusyScope()
{
    if (m_editor)
        m_editor->m_busyState->end();
}

bool DeviceEditor::BusyScope::isCancelled() const
{
    return !m_editor || !m_editor->busy || !m_editor->m_device;
}

DeviceEditor::EnablingScope::EnablingScope(DeviceEditor *editor)
    : m_editor(editor)
{
    if (editor)
        ++editor->m_enablingDepth;
}

DeviceEditor::EnablingScope::~EnablingScope()
{
    if (m_editor && --m_editor->m_enablingDepth == 0 && !m_editor->isBusy()) {
        m_editor->finishFetches();
        m_editor->m_status->drawPending();
    }
}

void DeviceEditor::finishFetches()
{
    m_fetchLinkLost = false;
    m_failedInScope.clear();
    const QString notice = takeUnreadNotice();
    if (notice.isEmpty())
        return;
    m_status->setTextToDraw(notice);
    // The change that ran the rule may be reported after it (a bound combo
    // box reports once the page's own slot ran): the notice stays beside it.
    QMetaObject::invokeMethod(
        this,
        [this, notice] {
            if (!statusText().contains(notice))
                showMessage(statusText() + notice);
        },
        Qt::QueuedConnection);
}

QString DeviceEditor::takeUnreadNotice()
{
    if (m_unreadInScope.isEmpty())
        return QString();
    const QString text = tr("Not read from the device: %1. These fields show no value and are not written "
                            "until you set them.")
                             .arg(m_unreadInScope.join(QStringLiteral(", ")));
    m_unreadInScope.clear();
    logModbusMessage(deviceAddress(), text);
    return QStringLiteral("<p style=\"color: red;\">%1</p>").arg(text);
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

void DeviceEditor::drawStatus()
{
    m_status->draw();
}

QString DeviceEditor::statusText() const
{
    return m_status->text();
}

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

// Why the tag's last exchange failed: its own text (a request the polling
// queue dropped never reached the device), else the device's.
static QString failureText(const Tag *tag, const Device *device)
{
    const QString text = tag->errorText();
    return text.isEmpty() ? device->errorText() : text;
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
    if (!m_device)
        return false;
    // A device without an address is never asked: unit 0 is every
    // instrument on the line, and no other address stands in for it.
    if (!isSlaveAddress(deviceAddress())) {
        showMessage(tr("<p style=\"color: red;\">The address of device %1 is not known: enter it on the \"Net\" page.</p>")
                        .arg(deviceName().toHtmlEscaped()));
        updateButtons();
        return false;
    }
    if (isDeviceChecked()) {
        showMessage(tr("<p style=\"color: green;\">Device checked succeefully</p>"));
        updateButtons();
        emit changed();
        return true;
    }
    const Port *port = devicePort();
    if (port && port->portType() == Port::ModbusTcp) {
        showMessage(tr("<p style=\"color: black;\">Try to check the device at address %1 via %2...</p>")
                        .arg(deviceAddress())
                        .arg(port->settingsText().toHtmlEscaped()));
    } else {
        showMessage(tr("<p style=\"color: black;\">Try to check the device at address %1 on %2 bits/sec...</p>")
                        .arg(deviceAddress())
                        .arg(port ? port->baudrate() : 0));
    }
    QPointer<Device> guard = m_device;
    bool ok = false;
    {
        const BusyScope scope(this);
        CancellableWait wait(ui->btnModBusCancel);
        // Cancel may have been clicked while the scope let events run.
        ok = m_device->checkByThread(baudIndex, parityIndex, [this, &wait] { return busy && wait.step(); });
    }
    if (!guard)
        return false;
    if (!ok) {
        // The reason (no answer, another model, a refused connection) as the device has it.
        QString reason = m_device->errorText();
        if (reason.startsWith(QLatin1String("*** ")))
            reason.remove(0, 4);
        showMessage(reason.isEmpty()
                        ? tr("<p style=\"color: red;\">Error checking device</p>")
                        : tr("<p style=\"color: red;\">Error checking device: %1</p>").arg(reason.toHtmlEscaped()));
        updateButtons();
        return false;
    }
    showMessage(tr("<p style=\"color: green;\">Device checked succeefully</p>"));
    updateButtons();
    emit deviceCheckChanged(true);
    emit changed();
    return true;
}

void DeviceEditor::checkOffDevice()
{
    const bool wasChecked = isDeviceChecked();
    LOG_INFO << (wasChecked ? "true" : "false");
    if (wasChecked) {
        m_device->clearCheckResult();
        emit deviceCheckChanged(false);
        emit changed();
    }
    updateButtons();
}

bool DeviceEditor::readTag(const QString &name)
{
    if (!isDeviceChecked()) {
        showMessage(tr("Failure to read tag '%1': device %2 is not checked.").arg(name, deviceName()));
        return false;
    }
    Tag *tag = findTag(m_device, name);
    if (!tag)
        return false;
    QPointer<Tag> guard(tag);
    const bool wasUnknown = isTagValueUnknown(name);
    const bool exchanged = exchangeTag(tag, false, QVariant());
    if (!guard || !m_device)
        return false;
    const int address = deviceAddress();
    if (exchanged) {
        takeReading(name, wasUnknown);
        showMessage(tr("<p style=\"color: green;\">Successful reading of the tag '%1'.</p>").arg(name));
        logModbusMessage(address, QStringLiteral("v = %1").arg(tag->value().toString()));
        return true;
    }
    logModbusMessage(address, QStringLiteral(" "));
    showMessage(tr("<p style=\"color: red;\">Failure to read tag '%1': %2.</p>").arg(name, failureText(tag, m_device)));
    return false;
}

bool DeviceEditor::exchangeTag(Tag *tag, bool write, const QVariant &value)
{
    // Once the instrument is silent the rest of the operation is not sent,
    // each request would wait for its own time-out. Silent is a lost link,
    // or two exchanges in a row that received nothing at all; any answer (a
    // value, an exception, a late answer dropped) ends a silence, so one
    // slow or refused register stops nothing.
    if (m_silentInScope && isBusy()) {
        tag->setState(ServerItem::TimeoutError, tr("Not requested: the device did not answer"));
        return false;
    }
    QPointer<Tag> guard(tag);
    const quint64 answers = m_device ? m_device->answerCount() : 0;
    int result = Port::HandOverFinished;
    if (Port *port = devicePort()) {
        // Every wait is an operation: nothing else starts meanwhile.
        const BusyScope scope(this);
        CancellableWait wait(ui->btnModBusCancel);
        result = port->processTagByThread(tag, write, value, [this, &wait] { return busy && wait.step(); });
    } else if (write) {
        tag->write(value);
    } else {
        tag->read();
    }
    if (!guard)
        return false;
    const int code = tag->state();
    if (result == Port::HandOverCancelled || code == ServerItem::LinkError)
        m_silentInScope = true;
    else if (m_device && m_device->answerCount() != answers)
        m_silentExchanges = 0;
    else if (result != Port::HandOverFinished || code == ServerItem::TimeoutError)
        m_silentInScope = ++m_silentExchanges >= 2;
    return result == Port::HandOverFinished && code == ServerItem::NoError;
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
    LOG_INFO << name;
    if (!m_device || !m_device->channelNames().contains(name))
        return false;
    return readTag(name);
}

bool DeviceEditor::readChannels()
{
    LOG_INFO;
    if (!m_device)
        return false;
    if (canReadAsOneJob()) {
        const BusyScope scope(this);
        const ReadCount count = readTagList(tagsNamed(m_device->channelNames()), true);
        return m_device && !count.interrupted && count.failed == 0;
    }
    bool ok = true;
    for (const QString &name : m_device->channelNames()) {
        if (!readTag(name))
            ok = false;
        if (!m_device)
            return false;
    }
    return ok;
}

bool DeviceEditor::readTagsFromDeviceByList(const QStringList &names)
{
    LOG_INFO;
    if (!isDeviceChecked()) {
        showMessage(tr("<p style=\"color: red;\">Device %1 is not checked.</p>").arg(deviceName()));
        return false;
    }
    showMessage(QString());
    int failed = 0;
    if (canReadAsOneJob()) {
        const BusyScope scope(this);
        const ReadCount count = readTagList(tagsNamed(names), true);
        failed = count.failed + (count.interrupted ? 1 : 0);
    } else {
        BusyScope scope(this);
        for (const QString &name : names) {
            if (scope.isCancelled())
                break;
            if (!readTag(name))
                ++failed;
            letEventsRun();
        }
    }
    LOG_INFO << failed << " / " << names.size();
    updateButtons();
    return failed == 0;
}

bool DeviceEditor::readStateTags()
{
    return readTagsFromDeviceByList(stateTags);
}

bool DeviceEditor::readTagsFromDevice()
{
    LOG_INFO;
    if (!isDeviceChecked()) {
        showMessage(tr("<p style=\"color: red;\">Device %1 is not checked.</p>").arg(deviceName()));
        return false;
    }
    ReadCount count;
    {
        BusyScope scope(this);
        count = readEnabledTags();
        if (!m_device)
            return false;
        showReadResult(count);
    }
    updateButtons();
    return count.read == 0 || count.failed < count.read;
}

DeviceEditor::ReadCount DeviceEditor::readEnabledTags()
{
    m_device->values().beginSession();
    showMessage(QString());
    logModbusMessage(deviceAddress(), QString(66, QLatin1Char('-')));
    updateButtons();
    const ReadCount count = readTagList(deviceTags());
    if (!m_device)
        return count;
    LOG_INFO << count.failed << " / " << count.read;
    if (count.read > 0 && count.failed < count.read)
        emit changed();
    return count;
}

DeviceEditor::ReadCount DeviceEditor::readEnabledUnknownTags()
{
    QList<Tag *> unknown;
    for (Tag *tag : deviceTags()) {
        if (tag->isEnabled() && needsFetch(tag->name()))
            unknown.append(tag);
    }
    const ReadCount count = readTagList(unknown);
    // Those still not read show no value, and are named.
    for (Tag *tag : deviceTags()) {
        if (!unknown.contains(tag) || !isTagValueUnknown(tag->name()))
            continue;
        if (!m_unreadInScope.contains(tag->name()))
            m_unreadInScope.append(tag->name());
        showTagInField(tag->name());
    }
    return count;
}

bool DeviceEditor::canReadAsOneJob() const
{
    return devicePort() && isDeviceChecked() && !m_silentInScope;
}

QList<Tag *> DeviceEditor::tagsNamed(const QStringList &names) const
{
    QList<Tag *> tags;
    for (const QString &name : names) {
        if (Tag *tag = findTag(m_device, name))
            tags.append(tag);
    }
    return tags;
}

DeviceEditor::ReadCount DeviceEditor::readTagList(const QList<Tag *> &tags, bool disabledToo)
{
    Port *port = devicePort();
    if (!busy || !canReadAsOneJob())
        return readTagsOneByOne(tags);
    // One job on the port's thread reads them all; the window takes each
    // result as it comes and waits once, with Cancel at hand.
    QList<Tag *> asked;
    QList<bool> wasUnknown;
    for (Tag *tag : tags) {
        if (!tag->isEnabled() && !disabledToo) {
            tag->clearState();
            continue;
        }
        asked.append(tag);
        wasUnknown.append(isTagValueUnknown(tag->name()));
    }
    ReadCount count;
    if (asked.isEmpty())
        return count;
    // Followed through guarded pointers: a tag may go while events run.
    const QList<QPointer<Tag>> list(asked.cbegin(), asked.cend());
    auto read = std::make_shared<TagListRead>(m_device, asked, m_silentExchanges);
    int taken = 0;
    const auto takeFinished = [&] {
        const int finished = read->finished();
        for (; taken < finished && m_device; ++taken)
            finishListedRead(list.at(taken), wasUnknown.at(taken), taken + 1 == finished, count);
    };
    int result = Port::HandOverFinished;
    {
        const BusyScope scope(this);
        CancellableWait wait(ui->btnModBusCancel);
        result = port->runOnPortThread(
            m_device, [read] { return read->readNext(); },
            [&] {
                takeFinished();
                return busy && wait.step();
            },
            std::vector<const Tag *>(asked.cbegin(), asked.cend()));
    }
    if (!m_device) {
        count.interrupted = true;
        return count;
    }
    takeFinished();
    m_silentExchanges = read->silentExchanges();
    if (result == Port::HandOverFinished && !read->fellSilent())
        return count;
    // The tag on the line when the wait ended, then those never asked.
    m_silentInScope = true;
    bool onTheLine = !read->fellSilent();
    for (; taken < list.size(); ++taken) {
        Tag *tag = list.at(taken);
        if (!tag)
            continue;
        ++count.read;
        ++count.failed;
        m_failedInScope.insert(tag->name());
        if (onTheLine && result == Port::HandOverCancelled)
            tag->setState(ServerItem::TimeoutError, Port::tr("Request cancelled"));
        else if (onTheLine && result == Port::HandOverTimedOut)
            tag->setState(ServerItem::TimeoutError, tag->errorString(ServerItem::TimeoutError, 0));
        else
            tag->setState(ServerItem::TimeoutError, tr("Not requested: the device did not answer"));
        onTheLine = false;
        if (!busy) {
            count.interrupted = true;
            break;
        }
    }
    return count;
}

void DeviceEditor::takeReading(const QString &name, bool wasUnknown)
{
    m_device->values().setOrigin(name, TagOrigins::Read);
    followValue(name, wasUnknown, true);
}

void DeviceEditor::finishListedRead(Tag *tag, bool wasUnknown, bool last, ReadCount &count)
{
    if (!tag)
        return;
    ++count.read;
    const QString name = tag->name();
    if (tag->state() == ServerItem::NoError) {
        takeReading(name, wasUnknown);
        if (tag->isModified())
            tag->setModified(false);
        // The status follows the read without a layout per tag.
        if (last)
            showMessage(tr("<p style=\"color: green;\">Successful reading of the tag '%1'.</p>").arg(name));
        return;
    }
    ++count.failed;
    m_failedInScope.insert(name);
    if (last)
        showMessage(
            tr("<p style=\"color: red;\">Failure to read tag '%1': %2.</p>").arg(name, failureText(tag, m_device)));
}

DeviceEditor::ReadCount DeviceEditor::readTagsOneByOne(const QList<Tag *> &tags)
{
    ReadCount count;
    // The tags are followed through guarded pointers: events run between
    // two reads, and a tag may go meanwhile.
    QList<QPointer<Tag>> list;
    for (Tag *tag : tags)
        list.append(tag);
    for (const QPointer<Tag> &tag : std::as_const(list)) {
        if (!busy || !m_device) {
            count.interrupted = true;
            break;
        }
        if (!tag)
            continue;
        if (!tag->isEnabled()) {
            tag->clearState();
            continue;
        }
        ++count.read;
        // A tag that could not be read keeps the user's edit and its mark,
        // or stays unknown.
        const QString name = tag->name();
        if (readTag(name)) {
            if (tag && tag->isModified())
                tag->setModified(false);
        } else {
            ++count.failed;
            m_failedInScope.insert(name);
        }
        letEventsRun();
    }
    return count;
}

void DeviceEditor::showReadResult(const ReadCount &count)
{
    if (!count.interrupted) {
        const bool withErrors = count.failed > 0;
        showMessage(tr("<p style=\"color: %1;\">Read data from device is completed %2.</p>")
                        .arg(withErrors ? QStringLiteral("red") : QStringLiteral("green"),
                             withErrors ? tr("with errors") : tr("successfully")));
    } else {
        showMessage(tr("<p style=\"color: red;\">Read data from device is interrupted.</p>"));
    }
}

void DeviceEditor::on_btnGetTagsFromDevice_clicked()
{
    if (!m_device || isAnyEditorBusy())
        return;
    if (!isDeviceChecked()) {
        emit connecting();
        if (!isDeviceChecked())
            return;
    }
    reloadFileBuffer();
    ReadCount total;
    {
        BusyScope scope(this);
        total = readEnabledTags();
        if (!m_device)
            return;
        if (total.read > 0 && total.failed == total.read) {
            // The read reached nothing: every value is unknown now, and
            // the form shows none of them. The rules read nothing more.
            m_fetchLinkLost = true;
            refillFields();
            m_unreadInScope.clear();
            if (!m_device)
                return;
            showReadResult(total);
            return;
        }
        if (total.interrupted) {
            // What was read is shown, the rest shows none; the rules read
            // nothing more now, so what they bring into use stays unknown.
            refillFields();
        } else {
            // The form's rules may enable tags the read skipped (a variant,
            // a relay block, a point count): they are read as they are
            // enabled, and what is enabled at the end has been read before
            // the result.
            constexpr int kMaxFillPasses = 4;
            for (int pass = 0; pass < kMaxFillPasses && !total.interrupted; ++pass) {
                m_fetchFailures = 0;
                refillFields();
                if (!m_device)
                    return;
                total.failed += m_fetchFailures;
                const ReadCount more = readEnabledUnknownTags();
                total.read += more.read;
                total.failed += more.failed;
                total.interrupted = total.interrupted || more.interrupted || scope.isCancelled();
                if (more.read == 0)
                    break;
            }
        }
        if (!m_device)
            return;
        showReadResult(total);
        const QString notice = takeUnreadNotice();
        if (!notice.isEmpty())
            showMessage(statusText() + notice);
    }
    // Only a read of every tag is the instrument's settings; after an error
    // or an abort the tags that were read just keep their new values.
    if (!total.interrupted && total.failed == 0) {
        int state = Device::StateReadFromDevice | (m_device->tagState() & Device::StateReadingArchive);
        if (isAttachedToPeriodRequest())
            state |= Device::StatePolled;
        m_device->setTagState(state);
        m_device->storeDeviceData();
    }
    updateButtons();
    emit changed();
}

// ---- access --------------------------------------------------------------------------------

void DeviceEditor::updateDeviceAccess(const QString &name)
{
    Tag *tag = findTag(m_device, name);
    if (!tag)
        return;
    m_accessTag = name;
    accessNames.clear();
    const QVariantMap texts = tag->valueTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (isDigitsOnly(it.key()))
            accessNames.insert(it.key().toInt(), it.value().toString());
    }
    m_device->setAccess(tag->value().toInt());
}

bool DeviceEditor::checkTagAccessByInterface(const QString &name)
{
    const Tag *tag = findTag(m_device, name);
    if (!tag)
        return false;
    const QString group = tag->configGroupId();
    const int code = accessNames.key(group, 0);
    const int access = m_device->access();
    LOG_INFO << quoted(name) << quoted(group) << code << access;
    return (access & code) != 0;
}

bool DeviceEditor::checkGroupAccessByInterface(const QString &group) const
{
    if (!m_device)
        return false;
    return (m_device->access() & accessNames.key(group, 0)) != 0;
}

bool DeviceEditor::isAccessWordUnknown() const
{
    return !m_accessTag.isEmpty() && hasTag(m_accessTag) && isTagValueUnknown(m_accessTag);
}

bool DeviceEditor::checkWriteAccess(const QString &name, bool force)
{
    if (skipAccessCheck || force || checkTagAccessByInterface(name))
        return true;
    // An access word nobody read grants nothing, as after a read that
    // could not reach it; the user is told what to read.
    const QString msg = isAccessWordUnknown()
        ? tr("No access for writing a tag '%1' by interface: the access word '%2' was not read from the device. "
             "Read it first.")
              .arg(name, m_accessTag)
        : tr("No access for writing a tag '%1' by interface").arg(name);
    showMessage(QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(msg));
    appendModbusErrorMessage(deviceAddress(), msg);
    return false;
}

// ---- writing -----------------------------------------------------------------------------------

bool DeviceEditor::writeTag(const QString &name, const QVariant &value, bool force)
{
    const WriteResult result = sendTag(name, value, force, false);
    return result == WriteResult::Written || result == WriteResult::WrittenReadBackFailed;
}

DeviceEditor::WriteResult DeviceEditor::sendTag(const QString &name, const QVariant &value, bool force,
                                                bool usersValue)
{
    Tag *tag = findTag(m_device, name);
    if (!tag)
        return WriteResult::Failed;
    if (!mayWrite(name, value, usersValue))
        return WriteResult::NotKnown;
    if (!checkWriteAccess(name, force))
        return WriteResult::Refused;
    if (!tag->isEnabled()) {
        const QString msg = tr("Tag %1 is not enabled.").arg(name);
        showMessage(tr("<p style=\"color: magenta;\">%1</p>").arg(msg));
        appendModbusErrorMessage(deviceAddress(), QStringLiteral("\n *** %1\n").arg(msg));
        return WriteResult::Failed;
    }
    const QVariant oldValue = tag->value();
    const QDateTime oldTime = tag->time();
    QPointer<Tag> guard(tag);
    const bool ok = exchangeTag(tag, true, value);
    if (!guard || !m_device)
        return WriteResult::Failed;

    // The tag holds the written value only when the instrument took it:
    // a value the user gave, or the file's that the user sent, is the
    // user's; one that was read stays read.
    if (ok) {
        const TagOrigins::Origin origin = tagOrigin(name);
        giveValue(name, value,
                  usersValue || origin == TagOrigins::Given || origin == TagOrigins::Unknown ? TagOrigins::User
                                                                                              : origin);
    } else if (tag->value() != oldValue) {
        tag->setValue(oldValue);
        tag->setTime(oldTime);
    }
    if (!ok)
        showTagInField(name);
    updateFieldColor(name);
    const int address = deviceAddress();
    if (!ok) {
        logModbusMessage(address, QStringLiteral(" "));
        showMessage(tr("<p style=\"color: red;\">Failure to write tag '%1': %2.</p>").arg(name, failureText(tag, m_device)));
        return WriteResult::Failed;
    }
    showMessage(tr("<p style=\"color: green;\">Successful tag '%1' writing.</p>").arg(name));
    logModbusMessage(address, QStringLiteral("v = %1").arg(value.toString()));
    m_pendingWrites.remove(name);
    setTagModified(name, false, false);
    return readBackSharedRegisters(tag) ? WriteResult::Written : WriteResult::WrittenReadBackFailed;
}

// A write that covered another tag's register changed that tag in the
// instrument: it is read again so the form, the file and the register map
// show what the instrument now holds.
bool DeviceEditor::readBackSharedRegisters(Tag *written)
{
    if (!m_device || !written)
        return true;
    const RegisterSpan span = spanOf(written);
    const QString writtenName = written->name();
    QList<QPair<QPointer<Tag>, qint64>> shared;
    for (Tag *other : deviceTags()) {
        if (other == written || !other->isEnabled() || !accessAllowsRead(other->access()))
            continue;
        const qint64 reg = sharedRegister(span, spanOf(other));
        if (reg < 0)
            continue;
        // An edit still to be written is the user's: its own write goes out
        // later (a bit field into the word as the instrument then holds it),
        // and the read-back of this register follows that write.
        if (other->isModified())
            continue;
        // An unedited tag's older value must not undo this write: its own
        // write in the same loop is dropped, and it is read back instead.
        m_pendingWrites.remove(other->name());
        shared.append({other, reg});
    }
    bool allRead = true;
    for (const auto &entry : shared) {
        Tag *other = entry.first.data();
        if (!other || !m_device)
            continue;
        const QString otherName = other->name();
        if (readTag(otherName)) {
            showTagInField(otherName);
            const QString note = tr("'%1' shares register %2 with '%3'; '%3' read again")
                                     .arg(writtenName, QString::number(entry.second), otherName);
            logModbusMessage(deviceAddress(), note);
            showMessage(QStringLiteral("<p style=\"color: black;\">%1</p>").arg(note));
            continue;
        }
        if (!m_device)
            return false;
        // Its value is no longer the instrument's, and not known.
        allRead = false;
        setOrigin(otherName, TagOrigins::Unknown);
        const QString note = tr("'%1' shares register %2 with '%3'; '%3' could not be read again")
                                 .arg(writtenName, QString::number(entry.second), otherName);
        logModbusMessage(deviceAddress(), note);
        showMessage(QStringLiteral("<p style=\"color: red;\">%1</p>").arg(note));
    }
    return allRead;
}

bool DeviceEditor::mayWrite(const QString &name, const QVariant &value, bool usersValue)
{
    // Nothing the program did not read, and the user did not give, reaches
    // the instrument as if it had; no value is no number to send.
    const bool hasValue = value.isValid() && !value.isNull();
    if (hasValue && (usersValue || !isTagValueUnknown(name)))
        return true;
    const QString msg = tr("'%1' was not read from the device and not set by you: not written.").arg(name);
    logModbusMessage(deviceAddress(), msg);
    showMessage(QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(msg.toHtmlEscaped()));
    return false;
}

bool DeviceEditor::forceWriteTag(const QString &name, const QVariant &value, bool modifiedMark)
{
    return finishForcedWrite(name, modifiedMark, sendTag(name, value, true, false));
}

bool DeviceEditor::forceWriteUserValue(const QString &name, const QVariant &value, bool modifiedMark)
{
    return finishForcedWrite(name, modifiedMark, sendTag(name, value, true, true));
}

bool DeviceEditor::finishForcedWrite(const QString &name, bool modifiedMark, WriteResult result)
{
    // Nothing went out: nothing to mark.
    if (result == WriteResult::NotKnown)
        return false;
    const bool ok = result == WriteResult::Written || result == WriteResult::WrittenReadBackFailed;
    // The field follows what the instrument took, so no later save or
    // write puts the old value back.
    if (ok)
        showTagInField(name);
    if (m_device) {
        // A write the instrument refused is no write to it.
        m_device->addTagState(ok ? Device::StateChanged | Device::StateWrittenToDevice : Device::StateChanged);
    }
    setTagModified(name, modifiedMark, false);
    emit changed();
    return ok;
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
    LOG_INFO << changesOnly;
    if (!m_device)
        return;
    int attempts = 0;
    int failures = 0;
    int refused = 0;
    int written = 0;
    QStringList notKnown;
    bool interrupted = false;
    {
        BusyScope scope(this);
        logModbusMessage(deviceAddress(), QString(58, QLatin1Char('-')));
        showMessage(QString());
        updateButtons();
        // The values are the fields' as the user left them: a register read
        // back after one write never changes what a later write sends.
        struct Pending {
            QString name;
            QVariant value;
        };
        QList<Pending> writes;
        for (const QString &name : std::as_const(settingsTags)) {
            QWidget *field = fieldByTag(name);
            if (!field || (changesOnly && !isTagModified(name)))
                continue;
            // A blank field in use goes to the gate with no value, which
            // refuses it and says so.
            const bool blank = field->isEnabled() && isTagValueUnknown(name);
            const QVariant value = fieldValue(name, field);
            if (!value.isValid() && !blank)
                continue;
            writes.append({name, value});
            m_pendingWrites.insert(name);
        }
        for (const Pending &write : std::as_const(writes)) {
            if (scope.isCancelled())
                break;
            const QString &name = write.name;
            // An earlier write covered its register and read it back.
            if (!m_pendingWrites.contains(name))
                continue;
            m_pendingWrites.remove(name);
            const WriteResult result = sendTag(name, write.value, false, false);
            switch (result) {
            case WriteResult::Written:
                ++attempts;
                ++written;
                letEventsRun();
                continue;
            case WriteResult::WrittenReadBackFailed:
                // Written, but the field beside it is no longer the instrument's.
                ++attempts;
                ++written;
                ++failures;
                break;
            case WriteResult::Failed:
                ++attempts;
                ++failures;
                break;
            case WriteResult::Refused:
                ++refused;
                break;
            case WriteResult::NotKnown:
                notKnown.append(name);
                break;
            }
            if (QWidget *field = fieldByTag(name))
                LOG_INFO << name << " -" << field->metaObject()->className();
            letEventsRun();
        }
        m_pendingWrites.clear();
        interrupted = scope.isCancelled();
        if (!m_device)
            return;
        LOG_INFO << attempts << " / " << failures;
        // What was skipped is named; before any read, what to do first
        // comes before the list, which may be long.
        QString notWritten;
        if (!notKnown.isEmpty()) {
            QString text = tr("Not read from the device and not set by you, so not written: %1.")
                               .arg(notKnown.join(QStringLiteral(", ")));
            if (!m_device->values().inSession())
                text.prepend(tr("Nothing has been read from the device yet: read it first.") + QLatin1Char(' '));
            notWritten = QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(text);
        }
        // Refusals of an access word nobody read say what to read first.
        const QString accessNotice = refused > 0 && isAccessWordUnknown()
            ? QStringLiteral("<p style=\"color: magenta;\">%1</p>")
                  .arg(tr("The access word '%1' was not read from the device, so nothing it guards was written: "
                          "read it first.")
                           .arg(m_accessTag))
            : QString();
        if (!interrupted) {
            if (attempts == 0) {
                if (refused > 0 && changesOnly)
                    showMessage(tr("<p style=\"color: red;\">No access for writing these registers.</p>") + notWritten
                                + accessNotice);
                else if (!notWritten.isEmpty() || !accessNotice.isEmpty())
                    showMessage(notWritten + accessNotice);
                else if (changesOnly)
                    showMessage(tr("<p style=\"color: magenta;\">Changes not found. Nothing written.</p>"));
            } else {
                const bool failed = failures > 0;
                QString summary = tr("<p style=\"color: %1;\">Data writing to the device is completed %2. %3</p>")
                                      .arg(failed ? QStringLiteral("red") : QStringLiteral("green"),
                                           failed ? tr("with errors")
                                                  : (refused > 0 ? tr("with restrictions") : tr("successfully")),
                                           refused > 0 ? tr("No access for writing some registers") : QString());
                showMessage(summary + notWritten + accessNotice);
            }
        } else {
            showMessage(tr("<p style=\"color: red;\">Writing data to device was interrupted.</p>"));
        }
        if (written > 0) {
            m_device->addTagState(Device::StateWrittenToDevice);
            emit changed();
        }
    }
    updateButtons();
}

void DeviceEditor::onSaveAllInDevice()
{
    LOG_INFO;
    if (!m_device || isAnyEditorBusy() || !validateInput())
        return;
    if (!isDeviceChecked()) {
        emit connecting();
        if (!isDeviceChecked())
            return;
    }
    const QString prefix = (m_device->tagState() & Device::StateReadFromDevice)
        ? QString()
        : tr("You d'not have an early read settings from device!\n");
    const auto answer =
        QMessageBox::warning(this, kProgramName, tr("%1Do you really want to write ALL these settings to the device?").arg(prefix),
                             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer != QMessageBox::Cancel && m_device)
        writeFieldsInEnumTagsAndDevice(false);
}

void DeviceEditor::onSaveChangesInDevice()
{
    LOG_INFO;
    if (!m_device || isAnyEditorBusy() || !validateInput())
        return;
    if (!isDeviceChecked()) {
        emit connecting();
        if (!isDeviceChecked())
            return;
    }
    const QString prefix = (m_device->tagState() & Device::StateReadFromDevice)
        ? QString()
        : tr("You d'not have an early read settings from device!\n");
    const auto answer = QMessageBox::warning(
        this, kProgramName, tr("%1Do you really want to write CHANGES of these settings to the device?").arg(prefix),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer != QMessageBox::Cancel && m_device)
        writeFieldsInEnumTagsAndDevice(true);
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
    return m_device && m_device->values().inSession() && isTagValueUnknown(tagName)
        && !m_failedInScope.contains(tagName);
}

void DeviceEditor::fetchBeforeEnabling(Tag *tag)
{
    const QString name = tag->name();
    // A page may hold the editor's signals back while it switches a group:
    // the busy state, the device check and the traffic lines still go out.
    const bool wasBlocked = blockSignals(false);
    const auto reblock = qScopeGuard([this, wasBlocked] { blockSignals(wasBlocked); });
    BusyScope scope(this);
    bool read = false;
    if (!scope.isCancelled() && !m_fetchLinkLost) {
        if (!isDeviceChecked())
            emit connecting();
        read = isDeviceChecked() && readTag(name);
    }
    if (!m_device || !findTag(m_device, name))
        return;
    if (read) {
        // The read brings the tag into use: the snapshot from the
        // instrument holds its value from now on.
        m_device->setDeviceDataTagValue(name, tag->value());
        showTagInField(name);
        return;
    }
    // One lost link is enough: the other tags of the same choice are not
    // tried, each would wait for its own time-out.
    const int code = tag->state();
    if (code == ServerItem::LinkError || code == ServerItem::TimeoutError || !isDeviceChecked())
        m_fetchLinkLost = true;
    ++m_fetchFailures;
    m_failedInScope.insert(name);
    if (!m_unreadInScope.contains(name))
        m_unreadInScope.append(name);
    setOrigin(name, TagOrigins::Unknown);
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
