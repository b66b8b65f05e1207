#pragma once

#include <QString>
#include <QStringList>

class DeviceEditor;
class QComboBox;
class QLabel;

// The units beside the values that an output follows, on the pages of
// instruments that report each channel's measured parameter as a value text
// with its unit in parentheses ("УЭП (мСм/см)"). An output's binding index
// 2k is channel k+1's parameter, 2k+1 that channel's temperature.
class ChannelUnits
{
public:
    // One input-type tag per channel, channel 1 first.
    ChannelUnits(DeviceEditor *editor, const QStringList &inputTypeTags);

    // The unit in the first parentheses of a text ("pH (pH)" -> "pH"); null
    // when the text lacks "(" or ")".
    static QString unitInParentheses(const QString &text);

    // The label beside a value bound to the combo box's choice: the
    // parameter's unit (a text without one leaves the label as it is), "°C"
    // for a temperature, nothing for any other index. Returns the
    // parameter's unit when it set one, else an empty text.
    QString showUnit(QLabel *label, const QComboBox *binding) const;

private:
    DeviceEditor *m_editor;
    QStringList m_inputTypeTags;
};
