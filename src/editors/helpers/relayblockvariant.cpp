/*
 * Applies an eight-relay analyser form's mounting variant and relay block choices to a
 * DeviceEditor. The variant decides the lamp binding lists and whether the relay block combo is
 * usable; the variant and the block together decide which relays are in use. Each relay goes
 * through switchRelay(), which calls the page's RelaySwitch when one was set and setRelayEnabled()
 * otherwise. The bindingsShown and variantShown callbacks run after the relays so the page can
 * refresh what depends on them. With a null editor, applyVariant(), applyRelayBlock() and
 * setRelayEnabled() return at once.
 */
#include "editors/helpers/relayblockvariant.h"

#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/statetexts.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

const int kLamps = 4;
const int kRelays = 8;
// The six tags of a relay: its binding and five more; the function,
// setpoint and hysteresis fields mean something only while the relay is
// bound to a measured quantity.
const char *const kBindingTag = "relay%1_binding";
struct RelayTag {
    const char *pattern;
    bool followsBinding;
};
// followsBinding marks the three tags whose fields setRelayEnabled() leaves to the binding rule;
// the two delays are always applied to their fields.
const RelayTag kRelayTags[] = {{"relay%1_function", true},  {"relay%1_setpoint", true},
                               {"relay%1_hysteresis", true}, {"relay%1_on_delay", false},
                               {"relay%1_off_delay", false}};
const QString kBlockTag = QStringLiteral("hxn_6");
// The prefix given to bindComboBox for the lamp combos in the wall variant.
const QString kWallLampPrefix = QStringLiteral("10");

QString numbered(const char *pattern, int number)
{
    // Fills the "%1" of a Latin-1 pattern: ("relay%1_binding", 3) gives "relay3_binding".
    return QString::fromLatin1(pattern).arg(number);
}

} // namespace

RelayBlockVariant::RelayBlockVariant(DeviceEditor *editor, QWidget *form, const Layout &layout)
    : m_editor(editor)
    , m_form(form)
    , m_layout(layout)
{
}

QWidget *RelayBlockVariant::find(const QString &name, int number) const
{
    return FieldTable::find(m_form, number ? name.arg(number) : name);
}

int RelayBlockVariant::storedVariant() const
{
    // Without an editor the result is 0, the panel variant.
    return m_editor ? m_editor->deviceVariant(0, 1).toInt() : 0;
}

bool RelayBlockVariant::isWall() const
{
    const auto *variant = qobject_cast<QComboBox *>(find(QStringLiteral("cmbVariant")));
    // False when the combo is missing; only index 1 counts as the wall variant.
    return variant && variant->currentIndex() == 1;
}

void RelayBlockVariant::switchRelay(int relay, bool enabled)
{
    if (m_relaySwitch)
        m_relaySwitch(relay, enabled);
    else
        setRelayEnabled(relay, enabled);
}

void RelayBlockVariant::showRelayPages(bool second, bool rest)
{
    if (QWidget *box = find(QStringLiteral("gbxRele2")))
        box->setVisible(second);
    if (auto *pages = qobject_cast<QTabWidget *>(find(QStringLiteral("tabWidgetRele")))) {
        // Tab 0 is never touched; tab 1 follows second, and tabs 2 and 3 follow rest.
        pages->setTabEnabled(1, second);
        pages->setTabEnabled(2, rest);
        pages->setTabEnabled(3, rest);
    }
}

void RelayBlockVariant::applyVariant(int index)
{
    if (!m_editor)
        return;
    const DeviceEditor::EnablingScope enabling(m_editor);
    // An index of -1 skips everything except the variantShown callback.
    if (index >= 0) {
        const bool wall = index == 1;
        m_editor->setFieldEnabled(find(QStringLiteral("cmbHXN6")), wall, find(QStringLiteral("lbHXN6")));
        if (storedVariant() != index)
            m_editor->setDeviceVariant(0, QString::number(index));

        // With the default Layout, the panel variant allows lamp bindings 0..7 and the wall
        // variant 0..6.
        const int lampMax = wall ? m_layout.wallLampMax : m_layout.panelLampMax;
        for (int lamp = 1; lamp <= kLamps; ++lamp)
            m_editor->setTagLimits(numbered("lightdiod%1_binding", lamp), 0, lampMax);
        for (int lamp = 1; lamp <= kLamps; ++lamp) {
            m_editor->bindComboBox(numbered("lightdiod%1_binding", lamp),
                                   qobject_cast<QComboBox *>(find(QStringLiteral("cmbLD%1_Param"), lamp)),
                                   wall ? kWallLampPrefix : QString());
        }
        bool block = false;
        if (wall) {
            m_editor->setTagEnabled(kBlockTag, true, true);
            m_editor->bindComboBox(kBlockTag, qobject_cast<QComboBox *>(find(QStringLiteral("cmbHXN6"))), QString());
            // Enabling read the block's setting from the instrument; one
            // that could not be read connects nothing.
            block = !m_editor->isTagValueUnknown(kBlockTag) && m_editor->tagValueToInt(kBlockTag) == 1;
            for (int relay = 2; relay <= 4; ++relay)
                switchRelay(relay, block);
        } else {
            m_editor->setTagEnabled(kBlockTag, false, true);
            for (int relay = 2; relay <= 4; ++relay)
                switchRelay(relay, true);
        }
        // In the panel variant block stays false, so relays 5 to 8 go out of use there.
        for (int relay = 5; relay <= kRelays; ++relay)
            switchRelay(relay, block);
        // Panel: the box and tab 1 are shown while tabs 2 and 3 are disabled. Wall without the
        // block: all are hidden or disabled. Wall with the block: everything is shown.
        showRelayPages(!wall || block, block);
        if (m_bindingsShown)
            m_bindingsShown();
    }
    if (m_variantShown)
        m_variantShown();
}

void RelayBlockVariant::applyRelayBlock(int index)
{
    if (!m_editor)
        return;
    const DeviceEditor::EnablingScope enabling(m_editor);
    // Switching the relays emits changed() per tag; the combo's own binding
    // reports the change once it has stored the value.
    const QSignalBlocker blocker(m_editor);
    const bool block = index == 1;
    // Relay 1 is never switched here; relays 2 to 8 all follow the block.
    for (int relay = 2; relay <= kRelays; ++relay)
        switchRelay(relay, block);
    showRelayPages(block, block);
    if (m_bindingsShown)
        m_bindingsShown();
}

void RelayBlockVariant::setRelayEnabled(int relay, bool enabled)
{
    if (!m_editor)
        return;
    // The binding first: enabling it may read it from the instrument, and
    // the fields that follow it go by the binding it then holds.
    const QString bindingTag = numbered(kBindingTag, relay);
    m_editor->setTagEnabled(bindingTag, enabled, true);
    const auto *binding = qobject_cast<QComboBox *>(m_editor->fieldByTag(bindingTag));
    const int index = binding ? binding->currentIndex() : -1;
    // Going out of use, a relay bound to a quantity without setpoint keeps
    // those fields as they are (hidden).
    const bool fieldsFollow = !binding || index < m_layout.shownBelow;
    for (const RelayTag &tag : kRelayTags) {
        // Example with shownBelow 5: disabling a relay whose binding index is 6 disables its three
        // followsBinding tags without touching their fields. Enabling applies only the delay tags
        // to their fields and leaves the other three to the FieldFamily rule below.
        const bool applyToField = !tag.followsBinding || (!enabled && fieldsFollow);
        m_editor->setTagEnabled(numbered(tag.pattern, relay), enabled, applyToField);
    }
    if (enabled) {
        // Coming into use: function, setpoint and hysteresis with their
        // captions as the relay's binding rule shows them.
        FieldFamily rule(m_editor, m_form, OutputFamilies::relays(), relay, 1);
        rule.setRule(FieldFamily::indexBelow(m_layout.shownBelow));
        rule.apply(relay, index);
    }
    // Relay 1's state label and caption keep their visibility whatever it is switched to.
    if (relay >= 2 && relay <= kRelays) {
        if (QWidget *state = find(QStringLiteral("lbRele%1State"), relay))
            state->setVisible(enabled);
        if (QWidget *caption = find(QStringLiteral("lbRele%1StateN"), relay))
            caption->setVisible(enabled);
    }
}

void RelayBlockVariant::showErrors(QLabel *codeLabel, QPlainTextEdit *textBox, const LiveReading &code, const QString &blockText,
                                   const QStringList &texts) const
{
    // Example: with code 2 (bit 1), the wall variant shows texts[0], while the panel variant shows
    // texts[1].
    const QStringList bits = isWall() ? QStringList(blockText) + texts : texts;
    PageDisplay::showErrorCode(codeLabel, textBox, code, PageDisplay::bitTexts(code.value().toInt(), bits));
}

bool RelayBlockVariant::showOutputStates(const QString &tag, const LiveReading &bits) const
{
    const auto labels = [this](const char *pattern, int count) {
        QList<QLabel *> found;
        for (int number = 1; number <= count; ++number)
            found << qobject_cast<QLabel *>(find(QString::fromLatin1(pattern), number));
        // Missing labels are dropped, so the labels after a gap move up one place in the list.
        found.removeAll(nullptr);
        return found;
    };
    if (tag == QLatin1String("rele_outputs"))
        PageDisplay::showBitStates(labels("lbRele%1State", kRelays), bits, StateTexts::relayOn(), StateTexts::relayOff());
    else if (tag == QLatin1String("lightdiods_outputs"))
        PageDisplay::showBitStates(labels("lbLD%1State", kLamps), bits, StateTexts::lampOn(), QString());
    else
        return false;
    return true;
}

void RelayBlockVariant::retranslateKeepingVariant(const std::function<void()> &retranslate) const
{
    auto *variant = qobject_cast<QComboBox *>(find(QStringLiteral("cmbVariant")));
    const int index = variant ? variant->currentIndex() : -1;
    // Signals stay blocked until the index is restored, so neither the refill nor the restore
    // reaches the combo's slots.
    const QSignalBlocker blocker(variant);
    retranslate();
    if (variant)
        variant->setCurrentIndex(index);
}
