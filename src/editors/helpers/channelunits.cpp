#include "editors/helpers/channelunits.h"

#include "editors/device/deviceeditor.h"

#include <QComboBox>
#include <QLabel>

ChannelUnits::ChannelUnits(DeviceEditor *editor, const QStringList &inputTypeTags)
    : m_editor(editor)
    , m_inputTypeTags(inputTypeTags)
{
}

QString ChannelUnits::unitInParentheses(const QString &text)
{
    if (!text.contains(QLatin1Char('(')) || !text.contains(QLatin1Char(')')))
        return QString();
    // Example: "УЭП (мСм/см)": the part after the first "(" is "мСм/см)", and the part before its
    // first ")" is "мСм/см".
    return text.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
}

QString ChannelUnits::showUnit(QLabel *label, const QComboBox *binding) const
{
    if (!label)
        return QString();
    const int index = binding ? binding->currentIndex() : -1;
    // With n tags, the valid indexes are 0 to 2n-1. With 3 tags, index 6, or -1 for no selection
    // or no combo box, clears the label.
    if (index < 0 || index >= 2 * m_inputTypeTags.size()) {
        label->clear();
        return QString();
    }
    // Odd indexes are temperatures. Even index 4 reads the tag at position 2, which is channel 3's
    // parameter.
    if (index % 2 == 1) {
        label->setText(QStringLiteral("°C"));
        return QString();
    }
    const QString unit = unitInParentheses(m_editor->tagValueText(m_inputTypeTags.at(index / 2)));
    // A text without parentheses leaves the label unchanged and returns an empty text.
    if (unit.isNull())
        return QString();
    label->setText(unit);
    return unit;
}
