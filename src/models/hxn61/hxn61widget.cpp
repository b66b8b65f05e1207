/*
 * Shows three eight-bit words of the relay block as rows of eight toggle buttons and writes each
 * click back to the matching tag. showRow turns a word into button states, with bit n-1 for relay
 * n. showDeviceChannels draws the state row from live readings, and showTagsInFields draws the
 * break and power rows from the stored tags. A click goes through onReleButtonToggled, which finds
 * the relay from the sending button and then either runs a bit command or edits the stored word.
 * In both cases it redraws the row from the tag.
 */
#include "models/hxn61/hxn61widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/statetexts.h"

#include <QPushButton>

namespace {

constexpr int kRelays = 8;

const QString kStatePrefix = QStringLiteral("btnReleState");
const QString kBreakPrefix = QStringLiteral("btnReleBreakState");
const QString kPowerPrefix = QStringLiteral("btnRelePowerState");
const QString kStateTag = QStringLiteral("outputs");
const QString kBreakTag = QStringLiteral("outputs_break");
const QString kPowerTag = QStringLiteral("outputs_power");

// Formats the low eight bits as binary padded to eight digits: 5 gives "00000101". Used only in
// log lines.
QString bits(int value)
{
    return QStringLiteral("%1").arg(value & 0xff, 8, 2, QLatin1Char('0'));
}

} // namespace

HXN61Widget::HXN61Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &HXN61Widget::onUpdateButtons);

    // A relay block measures nothing: no measurement page.
    PageFrame frame{tabMainWidget, stackedStartWidget, stackedCommentWidget, false, {}};
    frame.startStopInTwoRows = true; // a narrow column
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Comment, StandardPage::Net,
                             StandardPage::ModbusLog, StandardPage::Tags});
    addCommandButton(btnRefresh);

    // Each of the 24 relay buttons is registered with this predicate, which asks the editor each
    // time whether the device is checked.
    const auto checked = [editor] { return editor->isDeviceChecked(); };
    for (int n = 1; n <= kRelays; ++n) {
        QPushButton *state = releButton(kStatePrefix, n);
        QPushButton *onBreak = releButton(kBreakPrefix, n);
        QPushButton *onPower = releButton(kPowerPrefix, n);
        connect(state, &QPushButton::toggled, this, &HXN61Widget::onReleStateToggled);
        connect(onBreak, &QPushButton::toggled, this, &HXN61Widget::onReleBreakStateToggled);
        connect(onPower, &QPushButton::toggled, this, &HXN61Widget::onRelePowerStateToggled);
        for (QPushButton *button : {state, onBreak, onPower})
            addCommandButton(button, checked);
    }
}

QPushButton *HXN61Widget::releButton(const QString &buttonPrefix, int relay) const
{
    // Buttons are found by name: prefix btnReleState and relay 3 give btnReleState_3.
    return findChild<QPushButton *>(QStringLiteral("%1_%2").arg(buttonPrefix).arg(relay));
}

void HXN61Widget::showRow(const QString &buttonPrefix, int word)
{
    for (int n = 1; n <= kRelays; ++n) {
        QPushButton *button = releButton(buttonPrefix, n);
        if (!button)
            continue;
        // Bit n-1 is relay n: word 5 (binary 101) turns relays 1 and 3 on and the rest off.
        const bool on = (word >> (n - 1)) & 1;
        // Blocked so that setting the check does not fire the toggle slot and send a command back.
        const QSignalBlocker blocker(button);
        button->setChecked(on);
        button->setText(on ? StateTexts::on() : StateTexts::off());
    }
}

void HXN61Widget::changeEvent(QEvent *event)
{
    // Other change events return here without reaching the base handler.
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi(this);
    for (const QString &prefix : {kStatePrefix, kBreakPrefix, kPowerPrefix}) {
        for (int n = 1; n <= kRelays; ++n) {
            // After retranslation, each button's On/Off text is taken again from its check state.
            if (QPushButton *button = releButton(prefix, n))
                button->setText(button->isChecked() ? StateTexts::on() : StateTexts::off());
        }
    }
    DeviceWidget::changeEvent(event);
}

void HXN61Widget::initWidget()
{
    LOG_INFO;
    DeviceWidget::initWidget();
}

void HXN61Widget::showTagsInFields()
{
    // The break and power rows come from the stored tags; the state row is drawn by
    // showDeviceChannels.
    const int onBreak = editor->tagValueToInt(kBreakTag);
    const int onPower = editor->tagValueToInt(kPowerTag);
    LOG_INFO << onBreak << onPower;
    showRow(kBreakPrefix, onBreak);
    showRow(kPowerPrefix, onPower);
    DeviceWidget::showTagsInFields();
}

void HXN61Widget::showDeviceState()
{
    LOG_INFO;
    // A null value makes showDeviceChannels draw the state row from the stored outputs tag.
    showDeviceChannels(kStateTag, QVariant());
    DeviceWidget::showDeviceState();
}

void HXN61Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    LOG_INFO << value;
    // A live value is drawn as it comes; a null one falls back to the stored word.
    if (tag == kStateTag)
        showRow(kStatePrefix, value.isNull() ? editor->tagValueToInt(kStateTag) : value.toInt());
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

void HXN61Widget::onUpdateButtons()
{
    LOG_INFO << editor->isDeviceChecked();
}

void HXN61Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void HXN61Widget::onReleStateToggled(bool checked)
{
    onReleButtonToggled(kStatePrefix, kStateTag, checked);
}

void HXN61Widget::onReleBreakStateToggled(bool checked)
{
    onReleButtonToggled(kBreakPrefix, kBreakTag, checked);
}

void HXN61Widget::onRelePowerStateToggled(bool checked)
{
    onReleButtonToggled(kPowerPrefix, kPowerTag, checked);
}

void HXN61Widget::onReleButtonToggled(const QString &buttonPrefix, const QString &tagName, bool checked)
{
    // relay stays 0 unless the sender is one of this row's eight buttons, and then the slot does
    // nothing.
    auto *sender = qobject_cast<QPushButton *>(this->sender());
    int relay = 0;
    for (int n = 1; n <= kRelays && !relay; ++n) {
        if (sender && releButton(buttonPrefix, n) == sender)
            relay = n;
    }
    if (!relay)
        return;
    // Relay 3 gives mask 4 (binary 100).
    const int mask = 1 << (relay - 1);
    sender->setText(checked ? StateTexts::on() : StateTexts::off());
    if (editor->isDeviceChecked()) {
        // The instrument's own word, read just before, gives the other relays.
        runBitCommand(tagName, mask, checked);
        LOG_INFO << QStringLiteral("\"%1\" \"%2\"").arg(bits(editor->tagValueToInt(tagName)), bits(mask));
    } else {
        // Offline the stored word holds every earlier click.
        const int stored = editor->tagValueToInt(tagName);
        LOG_INFO << QStringLiteral("\"%1\" \"%2\"").arg(bits(stored), bits(mask));
        // Sets or clears just this relay's bit: a stored 5 with relay 2 switched on gives 7.
        editor->modifyTagValue(tagName, checked ? stored | mask : stored & ~mask);
    }
    // The row shows the word the tag holds: what the instrument took, or
    // what it holds when it took nothing.
    showRow(buttonPrefix, editor->tagValueToInt(tagName));
}
