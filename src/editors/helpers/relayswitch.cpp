/*
 * Switches one relay of a page on or off. Each tag pattern gets the relay's number and is enabled
 * or disabled through the editor, and the relay's two state labels are shown or hidden to match;
 * without an editor nothing changes.
 */
#include "editors/helpers/relayswitch.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"

void RelaySwitch::setRelayEnabled(DeviceEditor *editor, const QWidget *form, int relay, bool enabled,
                                  const QList<RelayTag> &tags)
{
    if (!editor)
        return;
    const QString number = QString::number(relay);
    for (const RelayTag &tag : tags)
        editor->setTagEnabled(QString(tag.pattern).replace(QLatin1String("%1"), number), enabled, tag.applyToField);
    for (const char *label : {"lbRele%1State", "lbRele%1StateN"}) {
        if (QWidget *widget = FieldTable::find(form, QString::fromLatin1(label).arg(relay)))
            widget->setVisible(enabled);
    }
}
