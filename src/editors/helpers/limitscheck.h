#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class DeviceEditor;
class QDoubleSpinBox;
class QWidget;

// Two fields that must not hold the same value (a range's minimum and
// maximum) and the line that says so.
struct LimitPair {
    QDoubleSpinBox *min = nullptr;
    QDoubleSpinBox *max = nullptr;
    QString message; // e.g. tr("The min and max values should not be equal\n")
};

// The check of the model pages before their settings are written.
class LimitsCheck
{
    Q_DECLARE_TR_FUNCTIONS(LimitsCheck)

public:
    // The messages of the pairs in use (either field bound and enabled)
    // whose two values are equal, in table order; a blank field (its value
    // unknown) is no value.
    static QString equalLimits(const DeviceEditor *editor, const QList<LimitPair> &pairs);
    // True when no pair is equal; otherwise asks with a warning box titled
    // "fieldtune" (the messages, then `question`; Yes, and Cancel as the
    // default and escape button) and is true for Yes.
    static bool confirm(const DeviceEditor *editor, QWidget *parent, const QList<LimitPair> &pairs,
                        const QString &question);
    // The converter pages' check: the input range (either field may be
    // null: a form without one) and the indication range, with the texts
    // "The min and max values should not be equal\n", "The min and max
    // values for indication should not be equal\n" and "\nDo you really
    // want to continue?".
    static bool confirmRanges(const DeviceEditor *editor, QWidget *page, QDoubleSpinBox *inputMin,
                              QDoubleSpinBox *inputMax, QDoubleSpinBox *indicationMin,
                              QDoubleSpinBox *indicationMax);
};
