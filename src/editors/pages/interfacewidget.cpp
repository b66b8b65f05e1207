#include "editors/pages/interfacewidget.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/unknownvaluedisplay.h"

#include <QRegularExpression>

namespace {

const QString kAddressTag = QStringLiteral("address");
const QString kBaudrateTag = QStringLiteral("baudrate");
const QString kParityTag = QStringLiteral("parity");
const QString kDelimiterTag = QStringLiteral("delimiter");

} // namespace

InterfaceWidget::InterfaceWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &InterfaceWidget::onUpdateButtons);
    connect(this, &DeviceWidget::connecting, this, &InterfaceWidget::onConnecting);
    connect(editor, &DeviceEditor::connecting, this, &InterfaceWidget::onConnecting);
    connect(editor, &DeviceEditor::checkPortSettings, this, &InterfaceWidget::onCheckPortSettings);
}

InterfaceWidget::~InterfaceWidget() = default;

void InterfaceWidget::initWidget()
{
}

void InterfaceWidget::showTagsInFields()
{
    LOG_INFO;
    rememberHeld();
    const int baudIndex = cmbBaudrate->currentIndex();
    const int parityIndex = cmbParity->currentIndex();
    {
        // Bound within its own range: a stored 0 is no address, not the minimum.
        const QSignalBlocker blocker(spnAddress);
        spnAddress->setMinimum(1);
    }
    editor->bindSpinBox(kAddressTag, spnAddress);
    editor->bindComboBox(kBaudrateTag, cmbBaudrate, QString());
    editor->bindComboBox(kParityTag, cmbParity, QString());
    editor->bindComboBox(QStringLiteral("protocol"), cmbProtocol, QString());
    {
        // Showing the line the device uses again is no choice of the user's.
        const DeviceEditor::ProgramUpdate update(editor);
        const QSignalBlocker editorBlocker(editor);
        const int own = editor->deviceAddress();
        if (!editor->hasTag(kAddressTag)) {
            // The field alone holds where the device is: its own address, or none.
            spnAddress->setMinimum(0);
            spnAddress->setValue(DeviceEditor::isSlaveAddress(own) ? own : 0);
        } else if (editor->isTagError(kAddressTag) && DeviceEditor::isSlaveAddress(own)) {
            spnAddress->setValue(own);
        }
        if (editor->isTagError(kBaudrateTag))
            cmbBaudrate->setCurrentIndex(baudIndex);
        if (editor->isTagError(kParityTag))
            cmbParity->setCurrentIndex(parityIndex);
    }
    showAddressState();
    txtSepCharASCII->setBase(16);
    // A delimiter nobody gave shows none, not 0.
    if (editor->isTagValueUnknown(kDelimiterTag))
        txtSepCharASCII->clear();
    else
        txtSepCharASCII->setValue(editor->tagValueToInt(kDelimiterTag));
    onCheckPortSettings();
}

// Showing stores nothing: a time-out beyond a field's range is shown
// clamped while the device keeps its own.
void InterfaceWidget::showDeviceState()
{
    const QSignalBlocker requestBlocker(spnRequestTimeout);
    const QSignalBlocker responseBlocker(spnResponceTimeout);
    const QSignalBlocker byteBlocker(spnByteTimeout);
    const QSignalBlocker closeBlocker(chkClosePortIfError);
    spnRequestTimeout->setValue(editor->deviceRequestTimeout());
    spnResponceTimeout->setValue(editor->deviceResponceTimeout());
    spnByteTimeout->setValue(editor->deviceByteTimeout());
    chkClosePortIfError->setChecked(editor->deviceClosePortIfError());
}

void InterfaceWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi(this);
    updateCheckButtonText();
}

void InterfaceWidget::updateCheckButtonText()
{
    btnCheck->setText(btnCheck->isChecked() ? tr("Check OK") : tr("Check"));
}

void InterfaceWidget::onUpdateButtons()
{
    const bool checked = editor->isDeviceChecked();
    LOG_INFO << (checked ? "true" : "false");
    const bool free = !DeviceEditor::isAnyEditorBusy();
    btnCheck->setEnabled(!editor->isPortThreadRunning() && free);
    btnCheck->setChecked(checked);
    updateCheckButtonText();
    btnSaveInterfaceCfg->setEnabled(checked && !editor->isAttachedToPeriodRequest() && free);
}

void InterfaceWidget::on_cmbBaudrate_currentIndexChanged(int index)
{
    LOG_INFO << index;
}

void InterfaceWidget::on_spnAddress_valueChanged(int value)
{
    LOG_INFO << value;
    // An address typed into a blank field is shown as a number from now on.
    if (!editor->isProgramUpdating() && DeviceEditor::isSlaveAddress(value)) {
        const QSignalBlocker blocker(spnAddress);
        spnAddress->setMinimum(1);
        UnknownValueDisplay::clear(spnAddress);
    }
}

void InterfaceWidget::on_spnRequestTimeout_valueChanged(int value)
{
    editor->setDeviceRequestTimeout(value);
}

void InterfaceWidget::on_spnResponceTimeout_valueChanged(int value)
{
    editor->setDeviceResponceTimeout(value);
}

void InterfaceWidget::on_spnByteTimeout_valueChanged(int value)
{
    editor->setDeviceByteTimeout(value);
}

void InterfaceWidget::on_chkClosePortIfError_toggled(bool checked)
{
    editor->setDeviceClosePortIfError(checked);
}

void InterfaceWidget::onConnecting()
{
    on_btnCheck_clicked();
}

void InterfaceWidget::on_btnCheck_clicked()
{
    const int address = fieldAddress();
    const Port *port = editor->devicePort();
    LOG_INFO << "addr " << editor->deviceAddress() << " / " << address << "badrate "
             << (port ? port->baudrate() : 0);
    if (!editor->device())
        return;
    if (editor->isDeviceChecked()) {
        editor->checkOffDevice();
        return;
    }
    // A blank field gives no address: the device keeps its own, and one
    // without an address is not asked at all.
    if (address > 0) {
        editor->setDeviceAddress(address);
        editor->setTagValue(kAddressTag, address);
    }
    // The instrument answered on the line chosen here: it uses that line.
    // A TCP port's line is a placeholder and says nothing of the instrument's.
    if (editor->checkDevice(cmbBaudrate->currentIndex(), cmbParity->currentIndex()) && !isTcpPort()) {
        if (cmbBaudrate->currentIndex() >= 0)
            editor->setTagValue(kBaudrateTag, cmbBaudrate->currentData());
        if (cmbParity->currentIndex() >= 0)
            editor->setTagValue(kParityTag, cmbParity->currentData());
    }
    onCheckPortSettings();
    onUpdateButtons();
}

bool InterfaceWidget::isTcpPort() const
{
    const Port *port = editor->devicePort();
    return port && port->portType() == Port::ModbusTcp;
}

int InterfaceWidget::fieldAddress() const
{
    const int address = spnAddress->value();
    if (!DeviceEditor::isSlaveAddress(address))
        return 0;
    // Bound to the tag, the field holds no address while the tag's value is
    // unknown or one the field could not show (a new device's 0).
    if (editor->hasTag(kAddressTag)
        && (editor->isTagValueUnknown(kAddressTag) || editor->isFieldValueApproximate(spnAddress)))
        return 0;
    return address;
}

void InterfaceWidget::showAddressState()
{
    const QSignalBlocker blocker(spnAddress);
    if (fieldAddress() > 0) {
        spnAddress->setMinimum(1);
        UnknownValueDisplay::clear(spnAddress);
        return;
    }
    spnAddress->setMinimum(0);
    UnknownValueDisplay::show(spnAddress);
}

bool InterfaceWidget::mayWriteLine(const QComboBox *box, const QString &name) const
{
    if (box->currentIndex() >= 0) {
        if (!isTcpPort())
            return true;
        const TagOrigins::Origin origin = editor->tagOrigin(name);
        if (origin == TagOrigins::Read || origin == TagOrigins::User)
            return true;
    } else if (!editor->isTagValueUnknown(name)) {
        // A value the table has no entry for: nothing to write.
        return false;
    }
    const QString msg = tr("'%1' was not read from the device and not chosen by you: not written.").arg(name);
    editor->logModbusMessage(editor->deviceAddress(), msg);
    editor->showMessage(QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(msg.toHtmlEscaped()));
    return false;
}

void InterfaceWidget::rememberHeld()
{
    if (editor->device() != m_heldDevice) {
        m_heldDevice = editor->device();
        m_held.clear();
    }
    for (const QString &name : {kAddressTag, kBaudrateTag, kParityTag}) {
        // An edit not yet written is the user's wish, not what the instrument holds.
        if (editor->isTagModified(name) && editor->tagOrigin(name) == TagOrigins::User)
            continue;
        rememberHeld(name);
    }
}

void InterfaceWidget::rememberHeld(const QString &name)
{
    if (editor->hasTag(name))
        m_held.insert(name, {editor->tagValue(name), editor->tagOrigin(name)});
}

void InterfaceWidget::restoreTag(const QString &name)
{
    // Nothing known from before the edit: the tag keeps the user's value.
    const auto held = m_held.constFind(name);
    if (held == m_held.cend() || !editor->hasTag(name))
        return;
    if (name == kAddressTag) {
        const QSignalBlocker blocker(spnAddress);
        spnAddress->setMinimum(1);
    }
    // The file's value held from before this session's first read is no
    // longer what the instrument holds: nothing known is.
    const bool stale = held->origin == TagOrigins::Given && editor->device()->values().inSession();
    if (stale)
        editor->restoreTagValue(name, QVariant(), TagOrigins::Unknown);
    else
        editor->restoreTagValue(name, held->value, held->origin);
    if (name == kAddressTag)
        showAddressState();
}

void InterfaceWidget::on_btnSaveInterfaceCfg_clicked()
{
    LOG_INFO;
    if (!editor->device() || DeviceEditor::isAnyEditorBusy())
        return;
    // The fields have put the user's choices into the tags already; what
    // the instrument holds is what they held before, as far as known.
    rememberHeld();
    DeviceEditor::BusyScope scope(editor);

    // Address first: the following requests go to the instrument's new
    // address. A blank field has none to write; the device keeps its own.
    if (const int address = fieldAddress()) {
        if (!editor->writeTag(kAddressTag, address, true)) {
            restoreTag(kAddressTag);
            restoreTag(kBaudrateTag);
            restoreTag(kParityTag);
            return;
        }
        editor->setDeviceAddress(address);
        rememberHeld(kAddressTag);
    }

    // A failed write ends the road, as the instrument did not follow.
    if (mayWriteLine(cmbBaudrate, kBaudrateTag)) {
        if (!editor->writeTag(kBaudrateTag, cmbBaudrate->currentData().toInt(), true)) {
            restoreTag(kBaudrateTag);
            restoreTag(kParityTag);
            return;
        }
        rememberHeld(kBaudrateTag);
        changePortBaudrateByCurrentSelection();
    }
    if (editor->device() && mayWriteLine(cmbParity, kParityTag)) {
        if (!editor->writeTag(kParityTag, cmbParity->currentData().toInt(), true)) {
            restoreTag(kParityTag);
            return;
        }
        rememberHeld(kParityTag);
        changePortParityByCurrentSelection();
    }
}

void InterfaceWidget::changePortBaudrateByCurrentSelection()
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d+)"));
    const int rate = leadingNumber.match(cmbBaudrate->currentText()).captured(1).toInt();
    LOG_INFO << "Baudrate" << rate;
    if (Port *port = editor->devicePort())
        port->setBaudrateIndex(cmbBaudrate->currentIndex());
    editor->checkOffDevice();
    on_btnCheck_clicked();
}

void InterfaceWidget::changePortParityByCurrentSelection()
{
    Port *port = editor->devicePort();
    LOG_INFO << "Parity" << (port ? port->parityIndex() : 0) << cmbParity->currentIndex();
    if (port)
        port->setParityIndex(cmbParity->currentIndex());
    editor->checkOffDevice();
    on_btnCheck_clicked();
}

void InterfaceWidget::onCheckPortSettings()
{
    if (const Port *port = editor->devicePort())
        txtPortName->setText(port->settingsText());
}
