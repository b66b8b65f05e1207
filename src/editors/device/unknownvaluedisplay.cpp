/*
 * Blanks a combo box or spin box whose value is not known, tells whether a field is blanked that
 * way, and puts back a spin box's own special text. The first show on a spin box saves its
 * original special text in a dynamic property, and clear reads it back from there.
 */
#include "editors/device/unknownvaluedisplay.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const char *const kOwnSpecialText = "fieldtune_special_text";
// A single space, because an empty special value text would let the minimum's number show.
const QString kBlank = QStringLiteral(" ");

} // namespace

void UnknownValueDisplay::show(QWidget *field)
{
    if (!field)
        return;
    // Signals are blocked so the blanking reaches no slot as if the user had edited the field.
    const QSignalBlocker blocker(field);
    if (auto *combo = qobject_cast<QComboBox *>(field)) {
        combo->setCurrentIndex(-1);
        return;
    }
    auto *spin = qobject_cast<QAbstractSpinBox *>(field);
    if (!spin)
        return;
    // The blank special text shows at the minimum: no number at all.
    if (!spin->property(kOwnSpecialText).isValid())
        spin->setProperty(kOwnSpecialText, spin->specialValueText());
    spin->setSpecialValueText(kBlank);
    if (auto *ints = qobject_cast<QSpinBox *>(spin))
        ints->setValue(ints->minimum());
    else if (auto *doubles = qobject_cast<QDoubleSpinBox *>(spin))
        doubles->setValue(doubles->minimum());
}

bool UnknownValueDisplay::isBlank(const QWidget *field)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->currentIndex() < 0;
    const auto *spin = qobject_cast<const QAbstractSpinBox *>(field);
    // Only this blank counts: a box whose own special text shows at its minimum is not blank.
    if (!spin || spin->specialValueText() != kBlank)
        return false;
    if (const auto *ints = qobject_cast<const QSpinBox *>(spin))
        return ints->value() == ints->minimum();
    if (const auto *doubles = qobject_cast<const QDoubleSpinBox *>(spin))
        return doubles->value() == doubles->minimum();
    return false;
}

void UnknownValueDisplay::clear(QWidget *field)
{
    auto *spin = qobject_cast<QAbstractSpinBox *>(field);
    // A field that show never blanked has no saved text and is left alone.
    if (!spin || !spin->property(kOwnSpecialText).isValid())
        return;
    spin->setSpecialValueText(spin->property(kOwnSpecialText).toString());
}
