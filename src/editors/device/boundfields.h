#pragma once

#include "editors/device/tagorigins.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariant>

class Device;
class DeviceEditor;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class Tag;

// The form of a device editor: its fields bound to the device's tags, what
// they show (the tag's value, a blank for an unknown one, the modified
// marks and colours), what a field would write, and how a value's origin
// reaches its field and the register map. It owns the fields by tag (a
// combo box may have a twin showing the same value), the note of spin boxes
// that show no exact value and the count of the program's updates.
//
// A child QObject of its DeviceEditor, made in the editor's constructor; the
// editor's signals and the fields' slots stay the editor's.
class BoundFields : public QObject
{
    Q_OBJECT
public:
    explicit BoundFields(DeviceEditor *editor);

    void bindComboBox(const QString &tagName, QComboBox *box, const QString &prefix);
    void bindSpinBox(const QString &tagName, QSpinBox *box);
    void bindDoubleSpinBox(const QString &tagName, QDoubleSpinBox *box);
    void loadComboBox(Tag *tag, QComboBox *box, const QString &prefix);
    QWidget *fieldByTag(const QString &tagName) const;
    Tag *tagByField(QWidget *field) const;

    // A bound field changed (`sender` is the field): the user's value, or
    // the program's update.
    void onComboBoxIndexChanged(QObject *sender, int index);
    void onSpinBoxValueChanged(QObject *sender, int value);
    void onDoubleSpinBoxValueChanged(QObject *sender, double value);
    // The form was changed: the device's state, the status line, the buttons.
    void onModified(QObject *sender);

    bool isFieldEnabled(QWidget *field) const;
    void setFieldEnabled(QWidget *field, bool enabled, QWidget *label);
    bool setTagEnabled(const QString &tagName, bool enabled, bool applyToField);

    // Marks and colours.
    void setTagModified(const QString &tagName, bool modifiedMark, bool force);
    void setFieldModified(QWidget *field, bool modifiedMark, bool force);
    void updateFieldColor(const QString &tagName);
    bool modifyTagValue(const QString &tagName, const QVariant &value);
    void setTagLimits(const QString &tagName, const QVariant &min, const QVariant &max);
    void clearHiddenFieldsModified();
    void markChangedFields();

    // What the fields show and would write.
    void writeFieldsInTags();
    bool isFieldValueApproximate(QWidget *field) const;
    QVariant shownValue(QWidget *field) const;
    QVariant fieldValue(const QString &tagName, QWidget *field) const;
    void showTagInField(const QString &tagName);
    void restoreTagValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin);
    void refillFields();
    void showUnknownValuesAgain();

    // Values and their origins, as the fields and the register map show them.
    void setOrigin(const QString &tagName, TagOrigins::Origin origin);
    void giveValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin);
    void followValue(const QString &tagName, bool wasUnknown, bool show);
    TagOrigins::Origin tagOrigin(const QString &tagName) const;
    bool isTagValueUnknown(const QString &tagName) const;
    bool isTagValueShown(const Tag *tag) const;
    bool isTagValueShown(const QString &tagName) const;

    // The count behind DeviceEditor::ProgramUpdate.
    void beginProgramUpdate() { ++m_programUpdates; }
    void endProgramUpdate() { --m_programUpdates; }
    bool isProgramUpdating() const { return m_programUpdates > 0; }

private:
    Device *device() const;
    // A bound field changed: the user's value, or the program's update.
    void takeFieldValue(const QString &tagName, const QVariant &value);
    // A bound spin box of either kind changed.
    void takeSpinBoxValue(QObject *sender, const QVariant &value);
    // A field changed by the program, not by the user, for a tag whose
    // value is unknown: the tag keeps its value and the field shows none.
    bool keepsUnknownValue(QWidget *field, const Tag *tag);

    DeviceEditor *const m_editor;
    QMap<QString, QWidget *> m_fieldsByTag;
    // A second combo box of a tag, keyed by the first: it shows the same entry.
    QMap<QWidget *, QWidget *> m_twinFields;
    // Spin boxes whose shown value is not their tag's (rounded or clamped).
    QSet<QWidget *> m_approximateFields;
    int m_programUpdates = 0;
};
