#pragma once

#include <QList>
#include <QString>

class DeviceEditor;
class QWidget;

// One tag of a relay, "%1" standing for the relay's number. A tag whose
// field follows another choice (a binding that hides it) is switched with
// its field left as it is.
struct RelayTag {
    QString pattern;
    bool applyToField = true;
};

// Makes one relay of a page usable or not, as a relay block connected or
// not, or a mounting variant, decides: the relay's tags are enabled or
// disabled (a disabled tag is neither read nor written) with the fields
// bound to them, and its state label and caption on the state tab
// ("lbRele%1State", "lbRele%1StateN") are shown or hidden.
class RelaySwitch
{
public:
    static void setRelayEnabled(DeviceEditor *editor, const QWidget *form, int relay, bool enabled,
                                const QList<RelayTag> &tags);
};
