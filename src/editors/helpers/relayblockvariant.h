#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DeviceEditor;
class LiveReading;
class QLabel;
class QPlainTextEdit;
class QWidget;

// The mounting variant and the external relay block of the two-channel
// analysers with eight relays. The variant ("Щитовое" 0, "Настенное" 1) is
// kept as the first digit of the device's variant string and chosen in the
// form's "cmbVariant"; the relay block is the instrument setting "hxn_6"
// chosen in "cmbHXN6" (wall variant only). Together they decide which relays
// exist (their six "relay%1_..." tags, their fields, "gbxRele2", the pages of
// "tabWidgetRele" and the state labels "lbRele%1State"/"lbRele%1StateN") and
// which bindings the four lamps offer ("lightdiod%1_binding" in "cmbLD%1_Param":
// the keys 0.. in the panel variant, the keys "10x" in the wall variant).
// In the wall variant the instrument reports the relay block's link in error
// bit 0 and every other error one bit higher.
class RelayBlockVariant
{
public:
    struct Layout {
        int panelLampMax = 7; // highest lamp binding of the panel variant
        int wallLampMax = 6;  // highest lamp binding of the wall variant
        int shownBelow = 5;   // a relay shows function, setpoint and hysteresis
                              // for a binding index below this (-1 included)
    };
    // One relay made usable or not; the page's own operation, which calls
    // setRelayEnabled() (default: setRelayEnabled() itself).
    using RelaySwitch = std::function<void(int relay, bool enabled)>;

    RelayBlockVariant(DeviceEditor *editor, QWidget *form, const Layout &layout);

    void setRelaySwitch(RelaySwitch relaySwitch) { m_relaySwitch = std::move(relaySwitch); }
    // Run after a choice of variant or relay block showed bindings anew:
    // the lamp lists loaded again, relays come into use with their bindings
    // as read from the instrument. Their unit labels follow.
    void setBindingsShown(std::function<void()> shown) { m_bindingsShown = std::move(shown); }
    // Run whenever the variant combo's index has been applied (the error
    // list is read in the layout of the variant shown).
    void setVariantShown(std::function<void()> shown) { m_variantShown = std::move(shown); }

    // The variant stored in the device (its first digit; 0 when missing).
    int storedVariant() const;
    // The wall variant is chosen in the form.
    bool isWall() const;

    // The choice of a variant: the relay block combo, the stored digit, the
    // lamp lists, the relays. -1 (an emptied combo) changes nothing.
    void applyVariant(int index);
    // The choice of the relay block: relays 2 to 8 with their box and pages,
    // with the editor's changed() held back.
    void applyRelayBlock(int index);
    // A relay's six tags and fields, and its state label with caption.
    void setRelayEnabled(int relay, bool enabled);

    // The error code and one line per set bit in the layout of the variant
    // shown: texts[0] is bit 0 of the panel variant; the wall variant puts
    // blockText at bit 0 and the others one bit higher.
    void showErrors(QLabel *codeLabel, QPlainTextEdit *textBox, const LiveReading &code, const QString &blockText,
                    const QStringList &texts) const;
    // The state word of "rele_outputs" (bit 0 relay 1, in "lbRele%1State")
    // or "lightdiods_outputs" (bit 0 lamp 1, in "lbLD%1State"); false for
    // any other tag.
    bool showOutputStates(const QString &tag, const LiveReading &bits) const;
    // A language change of the form: the retranslation refills "cmbVariant",
    // which keeps the variant shown and whose slot stays quiet.
    void retranslateKeepingVariant(const std::function<void()> &retranslate) const;

private:
    QWidget *find(const QString &name, int number = 0) const;
    void switchRelay(int relay, bool enabled);
    void showRelayPages(bool second, bool rest);

    DeviceEditor *m_editor;
    QWidget *m_form;
    Layout m_layout;
    RelaySwitch m_relaySwitch;
    std::function<void()> m_bindingsShown;
    std::function<void()> m_variantShown;
};
