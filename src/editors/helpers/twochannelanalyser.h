#pragma once

#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/relayblockvariant.h"

#include <QString>
#include <QStringList>

class DeviceEditor;
class QComboBox;
class QLabel;
class QWidget;

// What the pages of the two-channel analysers with eight relays, four lamps
// and two current outputs share whatever they measure, by the object names
// of their forms: the relays, lamps and current outputs, whose fields follow
// what each is bound to (relays and lamps bound from FirstEventBinding on
// follow an event, not a value), the current outputs' ranges, the plot scale
// groups of both channels, the mounting variant with the external relay
// block, and the hand-set temperature that stands in for a channel's sensor.
// A page keeps its slots and forwards each to the operation here.
class TwoChannelAnalyser
{
public:
    static constexpr int Channels = 2;
    static constexpr int Relays = 8;
    static constexpr int Lamps = 4;
    static constexpr int CurrentOutputs = 2;
    static constexpr int FirstEventBinding = 5;

    struct Layout {
        int panelLampMax = 6; // highest lamp binding of the panel variant
        int wallLampMax = 5;  // highest lamp binding of the wall variant
        // The page shows the switching point of the range "(4..12..20) мА"
        // only for that range.
        bool rangeRule = true;
    };

    TwoChannelAnalyser(DeviceEditor *editor, QWidget *form, const Layout &layout);
    // The families' rules call back into this object.
    TwoChannelAnalyser(const TwoChannelAnalyser &) = delete;
    TwoChannelAnalyser &operator=(const TwoChannelAnalyser &) = delete;

    // One unit text per binding index, asked for at each use.
    void setUnits(OutputFamilies::BoundOutputs::Units units);

    // The tags of the relays, lamps and current outputs, member by member
    // (with a form, only those whose field it has).
    static QStringList outputTags(const QWidget *form = nullptr);
    // The tags of a channel's four plot scale groups.
    static QStringList plotTags(int channel);

    // ---- filling the form ----------------------------------------------------------------
    // Relays, lamps and current outputs, then the ranges, each with the
    // fields its bound value decides on.
    void bindOutputs();
    // A channel's plot scale groups.
    void bindPlots(int channel);

    // ---- the user's choices ----------------------------------------------------------------
    void relayBindingChanged(int relay, int index);
    void lampBindingChanged(int lamp, int index);
    void outputBindingChanged(int output, int index);
    void outputRangeChanged(int output, int index);
    void plotScalingChanged(OutputFamilies::Plot plot, int channel, int index);

    // The hand-set temperature of a channel ("dspnHandSetTemperature_%1" with
    // its caption) means something in manual compensation (mode 1) only.
    void showHandTemperature(int channel, int compensationMode);

    // ---- units ---------------------------------------------------------------------------
    QString bindingUnit(int index) const;
    void setUnitLabel(QLabel *label, const QComboBox *binding) const;
    // The units of every relay, lamp and current output; also whenever the
    // variant or the relay block has shown the bindings anew.
    void showBindingUnits();

    RelayBlockVariant &variant() { return m_variant; }
    const RelayBlockVariant &variant() const { return m_variant; }

protected:
    DeviceEditor *m_editor;
    QWidget *m_form;

private:
    OutputFamilies::BoundOutputs m_outputs;
    FieldFamily m_ranges;
    OutputFamilies::PlotScaleGroups m_plots;
    RelayBlockVariant m_variant;
};
