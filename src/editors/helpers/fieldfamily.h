#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceEditor;
class QComboBox;
class QObject;
class QWidget;

// A field and the caption that is shown and hidden with it (none: empty).
struct FamilyField {
    QString field;
    QString caption;
};

// A numbered family of settings that follow a selector combo box: relays and
// lamps (what they are bound to decides which fields mean something),
// current outputs (their units), plot scale groups (autoscaling hides the
// limits). Object names hold "%1" for the member's number. Showing and
// hiding go through DeviceEditor::setFieldEnabled, so outside the form's
// filling a field shown again is marked for writing and a hidden one is not.
class FieldFamily
{
public:
    struct Members {
        QString selector;         // the combo box whose index decides
        QStringList unitLabels;   // labels that show the unit of the selection
        QList<FamilyField> fields; // shown when the rule holds, hidden otherwise
        QString stack;            // optional stacked widget switched to the page
                                  // of the index (an index without a page leaves it)
    };
    using Rule = std::function<bool(int index)>;
    using UnitText = std::function<QString(int index)>;

    FieldFamily(DeviceEditor *editor, QWidget *form, const Members &members, int first, int count);

    // Fields are shown when the rule holds for the selector's index (default: always).
    void setRule(Rule rule) { m_rule = std::move(rule); }
    // The unit label text for an index (default: the labels are left alone).
    void setUnitText(UnitText text) { m_unitText = std::move(text); }
    // The page of the stacked widget for an index (default: the index itself).
    using StackPage = std::function<int(int index)>;
    void setStackPage(StackPage page) { m_stackPage = std::move(page); }

    // Applies the rule and the units for one member with the given index.
    void apply(int number, int index);
    // Each member with its selector's current index.
    void applyAll();
    // Only the unit labels of every member (after a language change).
    void updateUnitLabels();
    // The member whose selector is the object, 0 when none.
    int memberOf(const QObject *selector) const;
    QComboBox *selector(int number) const;
    int first() const { return m_first; }
    int count() const { return m_count; }

    // Common rules: the index is below the limit (signed, so an empty
    // selector, -1, counts as below); the index equals a value.
    static Rule indexBelow(int limit);
    static Rule indexIs(int value);

private:
    QString name(const QString &pattern, int number) const;

    DeviceEditor *m_editor;
    QWidget *m_form;
    Members m_members;
    int m_first;
    int m_count;
    Rule m_rule;
    UnitText m_unitText;
    StackPage m_stackPage;
};
