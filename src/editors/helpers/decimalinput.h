#pragma once

class QDoubleSpinBox;

// Spin boxes for fractions read "." and "," alike as the decimal separator,
// typed or pasted, whatever their locale says; the locale still decides how
// values are shown. The forms use the Russian locale (","), while users and
// the help type a full stop.
namespace DecimalInput {

// Gives the box's line edit a validator that turns either separator into the
// box's own decimal point before the box validates the text. Once per box.
void acceptBothSeparators(QDoubleSpinBox *box);

// Does the same for every double spin box of the application when it is
// polished, that is before it is first shown (including those made later,
// such as table cells). Installs itself once; later calls do nothing.
void install();

} // namespace DecimalInput
