/*
 * Builds the access table from the access tag's value texts, whose numeric keys are bit codes and
 * whose texts are group names, and sets the device's access word from that tag's value. A tag may
 * be written when its configuration group's code shares a bit with the word; a group with no code
 * gets 0 and never passes. checkWriteAccess skips the test when skipAccessCheck or force is set,
 * and otherwise reports a refusal on the page and in the Modbus error messages.
 */
#include "editors/device/accessrules.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/taglookup.h"

// Recorded under the editor's class, as its own records are.
#define LOG_EDITOR_INFO FT_LOG_RECORD(4, ftlog::className(m_editor))

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

AccessRules::AccessRules(DeviceEditor *editor)
    : m_editor(editor)
{
}

void AccessRules::updateDeviceAccess(const QString &name)
{
    Tag *tag = findTag(m_editor->m_device, name);
    if (!tag)
        return;
    m_accessTag = name;
    m_accessNames.clear();
    const QVariantMap texts = tag->valueTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // Keys that are not all digits are skipped: texts {"1": A, "2": B, "x": C} give {1: A, 2:
        // B}.
        if (isDigitsOnly(it.key()))
            m_accessNames.insert(it.key().toInt(), it.value().toString());
    }
    m_editor->m_device->setAccess(tag->value().toInt());
}

bool AccessRules::checkTagAccessByInterface(const QString &name)
{
    const Tag *tag = findTag(m_editor->m_device, name);
    if (!tag)
        return false;
    const QString group = tag->configGroupId();
    // QMap::key walks the codes in ascending order. So a group listed under codes 2 and 8 yields
    // 2, and a word holding only bit 8 is refused.
    const int code = m_accessNames.key(group, 0);
    const int access = m_editor->m_device->access();
    LOG_EDITOR_INFO << quoted(name) << quoted(group) << code << access;
    return (access & code) != 0;
}

bool AccessRules::checkGroupAccessByInterface(const QString &group) const
{
    if (!m_editor->m_device)
        return false;
    return (m_editor->m_device->access() & m_accessNames.key(group, 0)) != 0;
}

bool AccessRules::isAccessWordUnknown() const
{
    return !m_accessTag.isEmpty() && m_editor->hasTag(m_accessTag) && m_editor->isTagValueUnknown(m_accessTag);
}

bool AccessRules::checkWriteAccess(const QString &name, bool force)
{
    if (m_editor->skipAccessCheck || force || checkTagAccessByInterface(name))
        return true;
    // An access word nobody read grants nothing, as after a read that
    // could not reach it; the user is told what to read.
    const QString msg = isAccessWordUnknown()
        ? DeviceEditor::tr(
              "No access for writing a tag '%1' by interface: the access word '%2' was not read from the device. "
              "Read it first.")
              .arg(name, m_accessTag)
        : DeviceEditor::tr("No access for writing a tag '%1' by interface").arg(name);
    m_editor->showMessage(QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(msg));
    m_editor->appendModbusErrorMessage(m_editor->deviceAddress(), msg);
    return false;
}
