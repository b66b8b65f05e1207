/*
 * Holds the object and tag name tables of the analyser pages' relays, lamps, current outputs and
 * plot scale groups, and builds FieldFamily objects over them. Member tables go to FieldFamily
 * together with a rule on the selector index. Binding tables go to FieldTable::bind.
 * PlotScaleGroups keeps one family per Plot, found by the enum's integer value. BoundOutputs keeps
 * three families whose unit labels all ask one units callback. In both classes the tags are bound
 * before a family is applied.
 */
#include "editors/helpers/outputfamilies.h"

#include <QComboBox>
#include <QLabel>

namespace OutputFamilies {

FieldFamily::Members relays()
{
    return {QStringLiteral("cmbRelay%1_Param"),
            {QStringLiteral("lbRelay%1_Unit")},
            {{QStringLiteral("cmbRelay%1_Function"), QStringLiteral("lbRelay%1_Function")},
             {QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("lbRelay%1_Setpoint")},
             {QStringLiteral("dspnRelay%1_Hysteresis"), QStringLiteral("lbRelay%1_Hysteresis")}},
            QString()};
}

QList<FieldBinding> relayBindings()
{
    // The two delay fields are bound here but not listed in relays(), so the family's rule leaves
    // them alone.
    return {{QStringLiteral("cmbRelay%1_Function"), QStringLiteral("relay%1_function"), QString()},
            {QStringLiteral("cmbRelay%1_Param"), QStringLiteral("relay%1_binding"), QString()},
            {QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("relay%1_setpoint"), QString()},
            {QStringLiteral("dspnRelay%1_Hysteresis"), QStringLiteral("relay%1_hysteresis"), QString()},
            {QStringLiteral("spnRelay%1_DelayOn"), QStringLiteral("relay%1_on_delay"), QString()},
            {QStringLiteral("spnRelay%1_DelayOff"), QStringLiteral("relay%1_off_delay"), QString()}};
}

FieldFamily::Members lamps()
{
    return {QStringLiteral("cmbLD%1_Param"),
            {QStringLiteral("lbLD%1_Unit")},
            {{QStringLiteral("cmbLD%1_Function"), QStringLiteral("lbLD%1_Function")},
             {QStringLiteral("dspnLD%1_Setpoint"), QStringLiteral("lbLD%1_Setpoint")}},
            QString()};
}

QList<FieldBinding> lampBindings()
{
    return {{QStringLiteral("cmbLD%1_Function"), QStringLiteral("lightdiod%1_function"), QString()},
            {QStringLiteral("cmbLD%1_Param"), QStringLiteral("lightdiod%1_binding"), QString()},
            {QStringLiteral("dspnLD%1_Setpoint"), QStringLiteral("lightdiod%1_setpoint"), QString()}};
}

FieldFamily::Members currentOutputs()
{
    return {QStringLiteral("cmbIout%1_Param"),
            {QStringLiteral("lbIout%1_UnitMin"), QStringLiteral("lbIout%1_UnitMax"),
             QStringLiteral("lbIout%1_UnitBiLine")},
            {},
            QString()};
}

QList<FieldBinding> currentOutputBindings()
{
    // "cmbIout%1_Diap" is bound with the outputs, but its family comes from rangeFamily(), not
    // from currentOutputs().
    return {{QStringLiteral("cmbIout%1_Diap"), QStringLiteral("current_output%1_diap"), QString()},
            {QStringLiteral("cmbIout%1_Param"), QStringLiteral("current_output%1_binding"), QString()},
            {QStringLiteral("dspnIout%1_MinIP"), QStringLiteral("current_output%1_min_ip"), QString()},
            {QStringLiteral("dspnIout%1_MaxIP"), QStringLiteral("current_output%1_max_ip"), QString()},
            {QStringLiteral("dspnIout%1_BiLine"), QStringLiteral("current_output%1_biline_ip"), QString()}};
}

FieldFamily::Members currentRanges()
{
    // The range combo is the selector; the switching point has no caption, and each output has its
    // own stack page.
    return {QStringLiteral("cmbIout%1_Diap"), {}, {{QStringLiteral("dspnIout%1_BiLine"), QString()}},
            QStringLiteral("stackedWidgetBiLine%1")};
}

int bilinearRange()
{
    // rangeFamily() uses this index twice: the rule shows the switching point there, and the stack
    // turns to page 0.
    return 3;
}

const QList<Plot> &plots()
{
    // The order equals the enum values 0 to 3; PlotScaleGroups relies on it to find a family with
    // m_families[int(plot)].
    static const QList<Plot> all = {Plot::Live, Plot::LiveTemperature, Plot::Archive, Plot::ArchiveTemperature};
    return all;
}

namespace {

struct PlotNames {
    const char *objects; // "PlotIP" in cmbPlotIP_Autoscaling_%1, dspnPlotIP_Min_%1, ...
    const char *stack;
    const char *tags;    // "plot_%1" in plot_%1_autoscaling, plot_%1_min_autoscaling, ...
};

PlotNames names(Plot plot)
{
    switch (plot) {
    case Plot::Live:
        // The objects part gives names such as "dspnPlotIP_Min_%1"; the tags part gives tags such
        // as "plot_%1_min_autoscaling".
        return {"PlotIP", "stackedWidgetPlot_%1", "plot_%1"};
    case Plot::LiveTemperature:
        return {"PlotT", "stackedWidgetPlotT_%1", "plot_t%1"};
    case Plot::Archive:
        return {"ArchPlotIP", "stackedWidgetArchPlot_%1", "arch_plot_%1"};
    case Plot::ArchiveTemperature:
        return {"ArchPlotT", "stackedWidgetArchPlotT_%1", "arch_plot_t%1"};
    }
    // A value outside the enum gives empty name parts.
    return {"", "", ""};
}

} // namespace

FieldFamily::Members plotScale(Plot plot)
{
    const PlotNames n = names(plot);
    const QString objects = QString::fromLatin1(n.objects);
    // A single arg() pass puts the objects part in %1 and a literal "%1" in %2, so the member
    // number can still be filled in later: Live gives "cmbPlotIP_Autoscaling_%1".
    return {QStringLiteral("cmb%1_Autoscaling_%2").arg(objects, QStringLiteral("%1")),
            {},
            {{QStringLiteral("dspn%1_Min_%2").arg(objects, QStringLiteral("%1")),
              QStringLiteral("lb%1_Min_%2").arg(objects, QStringLiteral("%1"))},
             {QStringLiteral("dspn%1_Max_%2").arg(objects, QStringLiteral("%1")),
              QStringLiteral("lb%1_Max_%2").arg(objects, QStringLiteral("%1"))}},
            QString::fromLatin1(n.stack)};
}

QList<FieldBinding> plotBindings(Plot plot)
{
    const PlotNames n = names(plot);
    const QString objects = QString::fromLatin1(n.objects);
    const QString tags = QString::fromLatin1(n.tags);
    // The tags keep their own "%1": for channel 2, Live gives "plot_2_autoscaling" and
    // LiveTemperature gives "plot_t2_autoscaling".
    return {{QStringLiteral("cmb%1_Autoscaling_%2").arg(objects, QStringLiteral("%1")), tags + "_autoscaling", QString()},
            {QStringLiteral("dspn%1_Min_%2").arg(objects, QStringLiteral("%1")), tags + "_min_autoscaling", QString()},
            {QStringLiteral("dspn%1_Max_%2").arg(objects, QStringLiteral("%1")), tags + "_max_autoscaling", QString()}};
}

FieldFamily make(DeviceEditor *editor, QWidget *form, const FieldFamily::Members &members, int count,
                 FieldFamily::Rule rule)
{
    // Members are always numbered from 1, so a count of 4 covers members 1 to 4.
    FieldFamily family(editor, form, members, 1, count);
    family.setRule(std::move(rule));
    return family;
}

FieldFamily rangeFamily(DeviceEditor *editor, QWidget *form, int count)
{
    FieldFamily family = make(editor, form, currentRanges(), count, FieldFamily::indexIs(bilinearRange()));
    // Page 0 for the bilinear index; page 1 for any other index, -1 included.
    family.setStackPage([](int index) { return index == bilinearRange() ? 0 : 1; });
    return family;
}

PlotScaleGroups::PlotScaleGroups(DeviceEditor *editor, QWidget *form, int channels)
    : m_editor(editor)
    , m_form(form)
{
    // Appended in plots() order so that the family's position equals int(plot).
    for (Plot plot : plots())
        m_families.append(make(editor, form, plotScale(plot), channels, FieldFamily::indexIs(0)));
}

void PlotScaleGroups::bind(int channel)
{
    for (Plot plot : plots()) {
        FieldTable::bind(m_editor, m_form, FieldTable::member(plotBindings(plot), channel));
        FieldFamily &group = m_families[int(plot)];
        // A form without this channel's autoscaling combo gives null, and the rule is applied for
        // -1.
        const QComboBox *autoscaling = group.selector(channel);
        group.apply(channel, autoscaling ? autoscaling->currentIndex() : -1);
    }
}

void PlotScaleGroups::apply(Plot plot, int channel, int index)
{
    m_families[int(plot)].apply(channel, index);
}

// Relays and lamps show their fields only for a binding index below firstEvent; current outputs
// get the default rule and follow their binding only through the unit labels.
BoundOutputs::BoundOutputs(DeviceEditor *editor, QWidget *form, int relays, int lamps, int outputs, int firstEvent)
    : m_editor(editor)
    , m_form(form)
    , m_relays(make(editor, form, OutputFamilies::relays(), relays, FieldFamily::indexBelow(firstEvent)))
    , m_lamps(make(editor, form, OutputFamilies::lamps(), lamps, FieldFamily::indexBelow(firstEvent)))
    , m_outputs(make(editor, form, currentOutputs(), outputs))
{
    // Every family calls back into unit(), which reads m_units at each call, so units given later
    // by setUnits() reach all three.
    const auto unitOf = [this](int index) { return unit(index); };
    m_relays.setUnitText(unitOf);
    m_lamps.setUnitText(unitOf);
    m_outputs.setUnitText(unitOf);
}

QString BoundOutputs::unit(int index) const
{
    // The list is fetched anew each time; value() gives an empty string past its end, so index 5
    // of a four-entry list shows nothing.
    return m_units && index >= 0 ? m_units().value(index) : QString();
}

void BoundOutputs::setUnitLabel(QLabel *label, const QComboBox *binding) const
{
    // A null combo box counts as no index and clears the label.
    if (label)
        label->setText(unit(binding ? binding->currentIndex() : -1));
}

void BoundOutputs::bind()
{
    // Each family is applied right after its own tags are bound, so its rule sees the bound
    // values.
    FieldTable::bind(m_editor, m_form, relayBindings(), 1, m_relays.count());
    m_relays.applyAll();
    FieldTable::bind(m_editor, m_form, lampBindings(), 1, m_lamps.count());
    m_lamps.applyAll();
    FieldTable::bind(m_editor, m_form, currentOutputBindings(), 1, m_outputs.count());
    m_outputs.applyAll();
}

void BoundOutputs::updateUnitLabels()
{
    m_relays.updateUnitLabels();
    m_lamps.updateUnitLabels();
    m_outputs.updateUnitLabels();
}

} // namespace OutputFamilies
