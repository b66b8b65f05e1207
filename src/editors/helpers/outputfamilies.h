#pragma once

#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/fieldtable.h"

#include <functional>

class QComboBox;
class QLabel;

// The object and tag names that the analyser pages share for their relays,
// lamps, current outputs and plot scale groups; "%1" is the member's number
// (relay, lamp, output or channel). Objects a form lacks are skipped, so one
// table serves the forms with and without a stacked page or a caption.
namespace OutputFamilies {

// Relays: the binding decides whether function, setpoint and hysteresis mean
// anything and which unit the setpoint has.
FieldFamily::Members relays();
QList<FieldBinding> relayBindings();
// Lamps: the same for function and setpoint.
FieldFamily::Members lamps();
QList<FieldBinding> lampBindings();
// Current outputs: the binding gives the unit of the range limits.
FieldFamily::Members currentOutputs();
QList<FieldBinding> currentOutputBindings();
// The output range: the switching point of the range "(4..12..20) мА".
FieldFamily::Members currentRanges();
int bilinearRange();

// The four plot scale groups of a channel: autoscaling hides the limits.
enum class Plot { Live, LiveTemperature, Archive, ArchiveTemperature };
const QList<Plot> &plots();
FieldFamily::Members plotScale(Plot plot);
QList<FieldBinding> plotBindings(Plot plot);

// A family of members 1 .. count with its rule.
FieldFamily make(DeviceEditor *editor, QWidget *form, const FieldFamily::Members &members, int count,
                 FieldFamily::Rule rule = {});
// The ranges of current outputs 1 .. count: the switching point and its
// page of "stackedWidgetBiLine%1" are shown for the bilinear range only.
FieldFamily rangeFamily(DeviceEditor *editor, QWidget *form, int count);

// The plot scale groups of every channel of a page: the limits are hidden
// while a plot scales itself (autoscaling index 0 is "off").
class PlotScaleGroups
{
public:
    PlotScaleGroups(DeviceEditor *editor, QWidget *form, int channels);
    // Binds the channel's four groups and applies the rule to each.
    void bind(int channel);
    // The user changed a group's autoscaling.
    void apply(Plot plot, int channel, int index);

private:
    DeviceEditor *m_editor;
    QWidget *m_form;
    QList<FieldFamily> m_families;
};

// The relays, lamps and current outputs of an analyser page, each following
// what it is bound to: relays and lamps bound to an index from `firstEvent`
// on follow an event, so their function, setpoint and hysteresis are hidden.
// A unit label shows the unit of its binding index in the page's table.
class BoundOutputs
{
public:
    // One unit text per binding index, asked for at each use: the texts
    // follow the language and the channels' measuring modes.
    using Units = std::function<QStringList()>;

    BoundOutputs(DeviceEditor *editor, QWidget *form, int relays, int lamps, int outputs, int firstEvent);

    void setUnits(Units units) { m_units = std::move(units); }
    // The unit of a binding index; none past the table or for no index (-1).
    QString unit(int index) const;
    // The unit of a binding combo box's current index in the label.
    void setUnitLabel(QLabel *label, const QComboBox *binding) const;

    // Binds the relays', lamps' and outputs' tags, in this order, each
    // family applied with its bound values.
    void bind();
    // Every unit label again, from its binding combo box.
    void updateUnitLabels();

    FieldFamily &relays() { return m_relays; }
    FieldFamily &lamps() { return m_lamps; }
    FieldFamily &outputs() { return m_outputs; }

private:
    DeviceEditor *m_editor;
    QWidget *m_form;
    Units m_units;
    FieldFamily m_relays;
    FieldFamily m_lamps;
    FieldFamily m_outputs;
};

} // namespace OutputFamilies
