/*
 * Warns before settings are written when a range's minimum equals its maximum. equalLimits()
 * collects the messages of equal pairs in table order. confirm() turns a non-empty collection into
 * a Yes/Cancel warning. confirmRanges() hands confirm() the two fixed pairs of the converter pages
 * with their texts.
 */
#include "editors/helpers/limitscheck.h"

#include "editors/device/deviceeditor.h"

#include <QDoubleSpinBox>
#include <QMessageBox>

QString LimitsCheck::equalLimits(const DeviceEditor *editor, const QList<LimitPair> &pairs)
{
    QString text;
    if (!editor)
        return text;
    for (const LimitPair &pair : pairs) {
        // A pair missing a field, such as a form without an input minimum, is not checked.
        if (!pair.min || !pair.max)
            continue;
        // A blank field (a value no read reached) has no value to compare.
        if (!editor->shownValue(pair.min).isValid() || !editor->shownValue(pair.max).isValid())
            continue;
        // One enabled field is enough; a pair with both fields disabled is ignored.
        const bool inUse = editor->isFieldEnabled(pair.min) || editor->isFieldEnabled(pair.max);
        // Exact comparison of the two doubles; 0 and 0 append the message, and the messages join
        // without separators because each ends in its own newline.
        if (inUse && pair.min->value() == pair.max->value())
            text += pair.message;
    }
    return text;
}

bool LimitsCheck::confirm(const DeviceEditor *editor, QWidget *parent, const QList<LimitPair> &pairs,
                          const QString &question)
{
    const QString text = equalLimits(editor, pairs);
    // Nothing equal: no dialog, and the caller goes on.
    if (text.isEmpty())
        return true;
    // Cancel is the default button, so Enter or Escape gives false.
    const auto answer = QMessageBox::warning(parent, QStringLiteral("fieldtune"), text + question,
                                             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Yes;
}

bool LimitsCheck::confirmRanges(const DeviceEditor *editor, QWidget *page, QDoubleSpinBox *inputMin,
                                QDoubleSpinBox *inputMax, QDoubleSpinBox *indicationMin,
                                QDoubleSpinBox *indicationMax)
{
    return confirm(editor, page,
                   {{inputMin, inputMax, tr("The min and max values should not be equal\n")},
                    {indicationMin, indicationMax, tr("The min and max values for indication should not be equal\n")}},
                   tr("\nDo you really want to continue?"));
}
