/*
 * Binds device tags to form fields. Each tag name maps to the first widget bound to it, and a
 * later combo box for the same tag becomes that widget's twin. Spin boxes that cannot show their
 * tag's value exactly are kept in an approximate set. The change slots turn a user's edit into a
 * value with the user origin, mark the tag modified and recolour its field, while changes made
 * during a program update keep the origin and leave unknown values unknown. Unknown values are
 * shown blank, and fieldValue never hands back a blank, approximate or disabled field.
 */
#include "editors/device/boundfields.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/taglookup.h"
#include "editors/device/unknownvaluedisplay.h"
#include "editors/device/writtenwords.h"
#include "editors/pages/tagtablemodel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QSpinBox>

#include <cmath>

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

BoundFields::BoundFields(DeviceEditor *editor)
    : QObject(editor)
    , m_editor(editor)
{
}

Device *BoundFields::device() const
{
    return m_editor->device();
}

// The value on screen, not the one to write: unlike fieldValue, it reads disabled and approximate
// fields. An unknown or blank value still gives an invalid QVariant.
QVariant BoundFields::shownValue(QWidget *field) const
{
    if (!field)
        return QVariant();
    const Tag *tag = tagByField(field);
    if ((tag && isTagValueUnknown(tag->name())) || UnknownValueDisplay::isBlank(field))
        return QVariant();
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->currentData();
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
        return box->value();
    if (auto *box = qobject_cast<QSpinBox *>(field))
        return box->value();
    return QVariant();
}

// An invalid QVariant means the field must not be written: it is missing, disabled, unknown or
// blank, a combo box without a current entry, or a spin box whose shown number only approximates
// its tag's value.
QVariant BoundFields::fieldValue(const QString &tagName, QWidget *field) const
{
    if (!field || !field->isEnabled())
        return QVariant();
    if (isTagValueUnknown(tagName) || UnknownValueDisplay::isBlank(field)) {
        LOG_INFO << quoted(tagName) << "shows no value; not written";
        return QVariant();
    }
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        if (box->currentIndex() < 0) {
            LOG_INFO << quoted(tagName) << "has no entry for its value; not written";
            return QVariant();
        }
        return box->currentData();
    }
    if (m_approximateFields.contains(field)) {
        LOG_INFO << quoted(tagName) << "shows no exact value; not written";
        return QVariant();
    }
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
        return box->value();
    if (auto *box = qobject_cast<QSpinBox *>(field))
        return box->value();
    return QVariant();
}


// Fills the box from the tag's value texts. With no prefix, keys of one or two digits become the
// item values. With a prefix, three-digit keys starting with it give their third digit, so prefix
// "12" turns key "125" into value 5. The current entry is then the one holding the tag's value, or
// none (-1).
void BoundFields::loadComboBox(Tag *tag, QComboBox *box, const QString &prefix)
{
    if (!tag || !box)
        return;
    box->clear();
    const QVariantMap texts = tag->valueTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &key = it.key();
        if (!isDigitsOnly(key)) {
            LOG_INFO << "key " << quoted(key) << " is not digit";
            continue;
        }
        if (key.size() <= 2 && prefix.isEmpty()) {
            box->addItem(it.value().toString(), key.toInt());
            // Set only when an entry is added, so a tag with no matching key keeps whatever
            // values_prefix it had.
            tag->setProperty("values_prefix", prefix);
        } else if (key.size() == 3 && !prefix.isEmpty() && key.left(2) == prefix) {
            box->addItem(it.value().toString(), key.mid(2, 1).toInt());
            tag->setProperty("values_prefix", prefix);
        }
    }
    box->setCurrentIndex(box->findData(tag->value().toInt()));
}

void BoundFields::bindComboBox(const QString &tagName, QComboBox *box, const QString &prefix)
{
    if (!box)
        return;
    // Blocked so that clear() and setCurrentIndex() while the list is rebuilt do not reach the
    // change slot as edits.
    box->blockSignals(true);
    Tag *tag = findTag(device(), tagName);
    if (!tag) {
        box->blockSignals(false);
        return;
    }
    // A value the list lacks leaves the box without a current entry: it is
    // never replaced by the first entry, in the file or in the instrument.
    loadComboBox(tag, box, prefix);
    // The first box bound to a tag owns the mapping; a later, different box becomes its twin. The
    // twin is connected below as well, and the slot routes its changes through the first box.
    QWidget *first = m_fieldsByTag.value(tag->name());
    if (first && first != box)
        m_twinFields.insert(first, box);
    else if (!first)
        m_fieldsByTag.insert(tag->name(), box);
    connect(box, &QComboBox::currentIndexChanged, m_editor, &DeviceEditor::onComboBoxIndexChanged,
            Qt::UniqueConnection);
    if (isTagValueUnknown(tag->name()))
        UnknownValueDisplay::show(box);
    // With force false the tag is marked only outside filling; the field is recoloured either way.
    setTagModified(tagName, true, false);
    box->blockSignals(false);
}

void BoundFields::bindSpinBox(const QString &tagName, QSpinBox *box)
{
    if (!box)
        return;
    box->blockSignals(true);
    if (Tag *tag = findTag(device(), tagName)) {
        const QVariant value = tag->value();
        // setValue clamps to the box's range: a tag of 150 in a box whose maximum is 100 shows
        // 100. The check below then marks the box approximate.
        box->setValue(value.toInt());
        QWidget *first = m_fieldsByTag.value(tag->name());
        // Only the tag's first box keeps a note. A second spin box for the same tag is filled, but
        // it is neither connected nor mapped.
        if (!first || first == box) {
            // The box keeps a note when it cannot show the tag's value.
            const double wanted = value.toDouble();
            // A NaN or infinite value never compares equal, so it leaves the box approximate and
            // unwritable.
            if (std::isfinite(wanted) && double(box->value()) == wanted)
                m_approximateFields.remove(box);
            else
                m_approximateFields.insert(box);
        }
        if (!first) {
            connect(box, &QSpinBox::valueChanged, m_editor, &DeviceEditor::onSpinBoxValueChanged, Qt::UniqueConnection);
            m_fieldsByTag.insert(tag->name(), box);
        }
        if (isTagValueUnknown(tag->name()))
            UnknownValueDisplay::show(box);
        else
            UnknownValueDisplay::clear(box);
        updateFieldColor(tagName);
    }
    box->blockSignals(false);
}

void BoundFields::bindDoubleSpinBox(const QString &tagName, QDoubleSpinBox *box)
{
    if (!box)
        return;
    box->blockSignals(true);
    if (Tag *tag = findTag(device(), tagName)) {
        const QVariant value = tag->value();
        const int type = tag->deviceType();
        // A Float32 tag is first narrowed to float, the precision its register keeps; other types
        // pass as double.
        const double wanted = type == TypeFloat32 ? double(value.toFloat()) : value.toDouble();
        // A non-finite value shows as 0, and the check below keeps such a box approximate.
        box->setValue(std::isfinite(wanted) ? wanted : 0.0);
        QWidget *first = m_fieldsByTag.value(tag->name());
        if (!first || first == box) {
            // Exact when writing what the box shows sends the words the
            // register holds: one unit in the last place of a float is
            // another value there (and its second word may be another
            // tag's register).
            if (std::isfinite(wanted) && WrittenWords::same(type, box->value(), value))
                m_approximateFields.remove(box);
            else
                m_approximateFields.insert(box);
        }
        if (!first) {
            connect(box, &QDoubleSpinBox::valueChanged, m_editor, &DeviceEditor::onDoubleSpinBoxValueChanged,
                    Qt::UniqueConnection);
            m_fieldsByTag.insert(tag->name(), box);
        }
        if (isTagValueUnknown(tag->name()))
            UnknownValueDisplay::show(box);
        else
            UnknownValueDisplay::clear(box);
        updateFieldColor(tagName);
    }
    box->blockSignals(false);
}

bool BoundFields::isFieldValueApproximate(QWidget *field) const
{
    return m_approximateFields.contains(field);
}

// After a refused write, or a register read back.
void BoundFields::showTagInField(const QString &tagName)
{
    QWidget *field = m_fieldsByTag.value(tagName);
    if (!field)
        return;
    // Filling is raised for the refresh and restored to its previous value afterwards, so a call
    // made inside an outer fill leaves that fill's flag raised.
    const DeviceEditor::ProgramUpdate update(m_editor);
    const bool wasFilling = m_editor->filling;
    m_editor->filling = true;
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        Tag *tag = findTag(device(), tagName);
        if (tag) {
            const QSignalBlocker blocker(box);
            // An unknown value shows as no current entry, and so does a value the list lacks,
            // through findData's -1; the twin copies the index with its signals blocked.
            box->setCurrentIndex(isTagValueUnknown(tagName) ? -1 : box->findData(tag->value().toInt()));
            if (QComboBox *twin = qobject_cast<QComboBox *>(m_twinFields.value(box))) {
                const QSignalBlocker twinBlocker(twin);
                twin->setCurrentIndex(box->currentIndex());
            }
        }
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        // Rebinding refreshes the shown value, the approximate note, the blank display and the
        // colour.
        bindDoubleSpinBox(tagName, box);
    } else if (auto *box = qobject_cast<QSpinBox *>(field)) {
        bindSpinBox(tagName, box);
    }
    m_editor->filling = wasFilling;
}

// The value goes back with its origin, and the modified mark is cleared by force, even while
// filling.
void BoundFields::restoreTagValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin)
{
    if (!findTag(device(), tagName))
        return;
    giveValue(tagName, value, origin);
    setTagModified(tagName, false, true);
    showTagInField(tagName);
}

// A twin's change is handed to its first box. The first box's own change then copies the index
// back to the twin with signals blocked and does the single store. A sender that is no combo box
// only emits modified.
void BoundFields::onComboBoxIndexChanged(QObject *sender, int index)
{
    LOG_INFO << index;
    auto *box = qobject_cast<QComboBox *>(sender);
    if (!box) {
        LOG_INFO << index;
        emit m_editor->modified();
        return;
    }
    if (QWidget *twin = m_twinFields.value(box)) {
        if (auto *twinBox = qobject_cast<QComboBox *>(twin)) {
            const QSignalBlocker blocker(twinBox);
            twinBox->setCurrentIndex(index);
        }
    } else {
        const QWidget *first = m_twinFields.key(box, nullptr);
        if (auto *firstBox = qobject_cast<QComboBox *>(const_cast<QWidget *>(first))) {
            // The first box stores the value, once.
            firstBox->setCurrentIndex(index);
            return;
        }
    }
    if (Tag *tag = tagByField(box)) {
        // During a program update an unknown value stays unknown: the field is blanked again
        // instead of storing what the refill put there.
        if (keepsUnknownValue(box, tag))
            return;
        // A disabled box, or one with no entry, stores nothing, yet it is still marked and
        // modified is still emitted.
        if (box->isEnabled() && box->currentIndex() >= 0)
            takeFieldValue(tag->name(), box->currentData());
    }
    setFieldModified(box, true, false);
    emit m_editor->modified();
}

void BoundFields::onSpinBoxValueChanged(QObject *sender, int value)
{
    LOG_INFO << value;
    takeSpinBoxValue(sender, value);
}

void BoundFields::onDoubleSpinBoxValueChanged(QObject *sender, double value)
{
    LOG_INFO << value;
    takeSpinBoxValue(sender, value);
}

// Shared by both spin box slots. A widget the field map does not hold stores nothing, but modified
// is emitted regardless.
void BoundFields::takeSpinBoxValue(QObject *sender, const QVariant &value)
{
    auto *box = qobject_cast<QWidget *>(sender);
    if (Tag *tag = tagByField(box)) {
        if (keepsUnknownValue(box, tag))
            return;
        // What the box shows now is what it holds.
        m_approximateFields.remove(box);
        takeFieldValue(tag->name(), value);
        setFieldModified(box, true, false);
    }
    emit m_editor->modified();
}

void BoundFields::takeFieldValue(const QString &tagName, const QVariant &value)
{
    // The user's hand makes the value the user's; the program's keeps the
    // value's origin.
    if (isProgramUpdating())
        m_editor->setTagValue(tagName, value);
    else
        giveValue(tagName, value, TagOrigins::User);
}

// True only during a program update of a tag whose value is unknown. The field and its twin are
// then blanked again, and the caller stores nothing.
bool BoundFields::keepsUnknownValue(QWidget *field, const Tag *tag)
{
    if (!isProgramUpdating() || !isTagValueUnknown(tag->name()))
        return false;
    UnknownValueDisplay::show(field);
    UnknownValueDisplay::show(m_twinFields.value(field));
    return true;
}

// Runs the editor's refill with a ProgramUpdate held for its whole duration.
void BoundFields::refillFields()
{
    const DeviceEditor::ProgramUpdate update(m_editor);
    m_editor->showTagsInFields();
}

// Any edit marks the device changed and no longer written to it, tells the user and refreshes the
// buttons.
void BoundFields::onModified(QObject *sender)
{
    LOG_INFO << (sender ? sender->metaObject()->className() : "");
    if (device()) {
        device()->addTagState(Device::StateChanged);
        device()->removeTagState(Device::StateWrittenToDevice);
    }
    m_editor->showMessage(DeviceEditor::tr("<p style=\"color: blue;\">Settings in input form have been changed</p>"));
    m_editor->updateButtons();
    emit m_editor->changed();
}

QWidget *BoundFields::fieldByTag(const QString &tagName) const
{
    return m_fieldsByTag.value(tagName);
}

// A linear search over the first-bound fields, so a twin or a second spin box maps to no tag. The
// tag is looked up anew each time and is null once the device lacks it.
Tag *BoundFields::tagByField(QWidget *field) const
{
    if (!field)
        return nullptr;
    for (auto it = m_fieldsByTag.cbegin(); it != m_fieldsByTag.cend(); ++it) {
        if (it.value() == field)
            return findTag(device(), it.key());
    }
    return nullptr;
}

bool BoundFields::isFieldEnabled(QWidget *field) const
{
    return tagByField(field) && field->isEnabled();
}

void BoundFields::setFieldEnabled(QWidget *field, bool enabled, QWidget *label)
{
    // The field's own state: one on a disabled page still takes the change,
    // so it is as asked once its page is enabled.
    if (!field)
        return;
    // The caption follows even when the field is already as asked: a field
    // hidden while its group was out of use left its caption shown.
    if (label) {
        label->setEnabled(enabled);
        label->setVisible(enabled);
    }
    // WA_ForceDisabled is set only by an explicit setEnabled(false), so this compares the field's
    // own state, not one inherited from a disabled page.
    if (!field->testAttribute(Qt::WA_ForceDisabled) == enabled)
        return;
    // A rule shows a field of a tag in use whose value no read reached:
    // the tag is read first.
    if (enabled) {
        Tag *tag = tagByField(field);
        if (tag && tag->isEnabled() && m_editor->needsFetch(tag->name())) {
            // The fetch may delete the field or drop the device, so both are checked before use.
            QPointer<QWidget> guard(field);
            m_editor->fetchBeforeEnabling(tag);
            if (!guard || !device())
                return;
        }
    }
    field->setEnabled(enabled);
    field->setVisible(enabled);
    // Outside a fill, enabling marks the field modified and disabling clears the mark.
    if (!m_editor->filling)
        setFieldModified(field, enabled, false);
}

// The fetch runs only when the tag turns from disabled to enabled and still needs a value. The
// result is false when the tag is missing, or when the tag or the device did not survive the
// fetch.
bool BoundFields::setTagEnabled(const QString &tagName, bool enabled, bool applyToField)
{
    Tag *tag = findTag(device(), tagName);
    if (!tag)
        return false;
    // The read before enabling and the field's own share one outcome.
    const DeviceEditor::EnablingScope enabling(m_editor);
    const bool wasEnabled = tag->isEnabled();
    tag->setEnabled(enabled);
    if (enabled && !wasEnabled && m_editor->needsFetch(tagName)) {
        QPointer<Tag> guard(tag);
        m_editor->fetchBeforeEnabling(tag);
        if (!guard || !device())
            return false;
    }
    if (applyToField) {
        if (QWidget *field = m_fieldsByTag.value(tagName))
            setFieldEnabled(field, enabled, nullptr);
    }
    emit m_editor->changed();
    return true;
}

// Setting Read reshows the value in its field, but only when this turns it from unknown to known
// or back.
void BoundFields::setOrigin(const QString &tagName, TagOrigins::Origin origin)
{
    if (!device())
        return;
    const bool wasUnknown = isTagValueUnknown(tagName);
    device()->values().setOrigin(tagName, origin);
    followValue(tagName, wasUnknown, origin == TagOrigins::Read);
}

// Stores the value with its origin. The blank display changes only if the value went from unknown
// to known or back, and the field itself is not refilled.
void BoundFields::giveValue(const QString &tagName, const QVariant &value, TagOrigins::Origin origin)
{
    if (!device())
        return;
    const bool wasUnknown = isTagValueUnknown(tagName);
    device()->values().give(tagName, value, origin);
    followValue(tagName, wasUnknown, false);
}

// Nothing happens unless the unknown state flipped. Then the first field and its twin are blanked
// or cleared, and the tag's row in the tag table is repainted.
void BoundFields::followValue(const QString &tagName, bool wasUnknown, bool show)
{
    if (!device())
        return;
    const bool unknown = isTagValueUnknown(tagName);
    if (wasUnknown == unknown)
        return;
    QWidget *field = m_fieldsByTag.value(tagName);
    for (QWidget *box : {field, m_twinFields.value(field)}) {
        if (unknown)
            UnknownValueDisplay::show(box);
        else
            UnknownValueDisplay::clear(box);
    }
    // A value read now is shown; the user's is in the field already.
    if (show)
        showTagInField(tagName);
    if (const Tag *tag = findTag(device(), tagName))
        m_editor->tagTableModel()->repaintTag(tag);
}

// Blanks again every bound field, and its twin, whose tag value is unknown; fields with known
// values are left as they are.
void BoundFields::showUnknownValuesAgain()
{
    for (auto it = m_fieldsByTag.cbegin(); it != m_fieldsByTag.cend(); ++it) {
        if (!isTagValueUnknown(it.key()))
            continue;
        UnknownValueDisplay::show(it.value());
        UnknownValueDisplay::show(m_twinFields.value(it.value()));
    }
}

// Force lets a caller change the mark even while filling. Only a first-bound field reaches this
// through setFieldModified; a twin finds no tag.
void BoundFields::setTagModified(const QString &tagName, bool modifiedMark, bool force)
{
    Tag *tag = findTag(device(), tagName);
    if (!tag)
        return;
    if (!m_editor->filling || force)
        tag->setModified(modifiedMark);
    updateFieldColor(tagName);
}

void BoundFields::setFieldModified(QWidget *field, bool modifiedMark, bool force)
{
    for (auto it = m_fieldsByTag.cbegin(); it != m_fieldsByTag.cend(); ++it) {
        if (it.value() == field) {
            setTagModified(it.key(), modifiedMark, force);
            return;
        }
    }
}

void BoundFields::updateFieldColor(const QString &tagName)
{
    const Tag *tag = findTag(device(), tagName);
    QWidget *field = m_fieldsByTag.value(tagName);
    if (!tag || !field)
        return;
    // Magenta for NaN, infinite or out-of-limits values, then blue for modified ones, then black
    // (grey when read-only) for a tag without error, otherwise red. The twin takes the same
    // palette.
    QColor color;
    if (tag->isNanOrInf() || tag->isOutOfLimits())
        color = Qt::magenta;
    else if (tag->isModified())
        color = Qt::blue;
    else if (tag->state() == ServerItem::NoError)
        color = tag->access() == AccessReadOnly ? Qt::gray : Qt::black;
    else
        color = Qt::red;
    QPalette palette = field->palette();
    palette.setColor(QPalette::All, QPalette::Text, color);
    field->setPalette(palette);
    if (QWidget *twin = m_twinFields.value(field))
        twin->setPalette(palette);
}

// A program change that counts as an edit: once setTagValue accepts it, the device is marked
// changed, the tag is marked outside filling, and changed is emitted. A refused value changes
// nothing.
bool BoundFields::modifyTagValue(const QString &tagName, const QVariant &value)
{
    const bool ok = m_editor->setTagValue(tagName, value);
    if (!ok)
        return false;
    if (device())
        device()->addTagState(Device::StateChanged);
    setTagModified(tagName, true, false);
    emit m_editor->changed();
    return ok;
}

// The list is padded with invalid entries to at least two, then its first two are replaced; any
// entries after them are kept.
void BoundFields::setTagLimits(const QString &tagName, const QVariant &min, const QVariant &max)
{
    Tag *tag = findTag(device(), tagName);
    if (!tag)
        return;
    QVariantList limits = tag->limits();
    while (limits.size() < 2)
        limits.append(QVariant());
    limits[0] = min;
    limits[1] = max;
    tag->setLimits(limits);
}

void BoundFields::clearHiddenFieldsModified()
{
    // Hidden or disabled by the form's rules, not merely out of sight on
    // another tab or in an editor that is not shown.
    for (auto it = m_fieldsByTag.cbegin(); it != m_fieldsByTag.cend(); ++it) {
        QWidget *field = it.value();
        // Forced, so the mark is cleared even during a fill.
        if (field->isHidden() || !field->isEnabled())
            setFieldModified(field, false, true);
    }
}

// The device decides which tags changed, then each bound field takes its tag's mark, but only
// outside filling.
void BoundFields::markChangedFields()
{
    if (!device())
        return;
    device()->markChangedTags();
    for (auto it = m_fieldsByTag.cbegin(); it != m_fieldsByTag.cend(); ++it) {
        if (const Tag *tag = findTag(device(), it.key()))
            setFieldModified(it.value(), tag->isModified(), false);
    }
}

// Copies each bound field's writable value into its tag, skipping unknown tags and every field
// that fieldValue refuses.
void BoundFields::writeFieldsInTags()
{
    LOG_INFO;
    if (!device())
        return;
    for (auto it = m_fieldsByTag.cbegin(); it != m_fieldsByTag.cend(); ++it) {
        Tag *tag = findTag(device(), it.key());
        if (!tag)
            continue;
        // A blank field has no value to keep.
        if (isTagValueUnknown(it.key()))
            continue;
        const QVariant value = fieldValue(it.key(), it.value());
        if (!value.isValid())
            continue;
        // An edit stays marked: "Write changes" still sends it.
        tag->setValue(value);
    }
}
TagOrigins::Origin BoundFields::tagOrigin(const QString &tagName) const
{
    return device() ? device()->values().origin(tagName) : TagOrigins::Given;
}

bool BoundFields::isTagValueUnknown(const QString &tagName) const
{
    return device() && device()->values().isUnknown(tagName);
}

bool BoundFields::isTagValueShown(const Tag *tag) const
{
    if (!tag || isTagValueUnknown(tag->name()))
        return false;
    // A measurement is shown once read in this session, never as a file
    // or a template has it.
    return !DeviceValues::isInstrumentsOnly(tag) || tagOrigin(tag->name()) == TagOrigins::Read
        || !tag->lastReading().value.isNull();
}

bool BoundFields::isTagValueShown(const QString &tagName) const
{
    return isTagValueShown(findTag(device(), tagName));
}

