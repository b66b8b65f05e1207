/*
 * Gathers the output, range, plot and mounting-variant helpers of a two-channel analyser page and
 * forwards the page's slot calls to them. Filling the form binds the outputs, then applies the
 * ranges, and binds each channel's plots. Each later choice by the user reaches the matching
 * family with the member's number and the combo index. The variant calls back into this object so
 * that the unit labels are redrawn after it shows the bindings.
 */
#include "editors/helpers/twochannelanalyser.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"

using OutputFamilies::Plot;

TwoChannelAnalyser::TwoChannelAnalyser(DeviceEditor *editor, QWidget *form, const Layout &layout)
    : m_editor(editor)
    , m_form(form)
    , m_outputs(editor, form, Relays, Lamps, CurrentOutputs, FirstEventBinding)
    // A page without the range rule has no ranges to follow.
    , m_ranges(OutputFamilies::rangeFamily(editor, form, layout.rangeRule ? CurrentOutputs : 0))
    , m_plots(editor, form, Channels)
    , m_variant(editor, form, RelayBlockVariant::Layout{layout.panelLampMax, layout.wallLampMax, FirstEventBinding})
{
    // After each redisplay of the bindings by the variant, every unit label is redrawn from the
    // unit table currently set.
    m_variant.setBindingsShown([this] { showBindingUnits(); });
}

void TwoChannelAnalyser::setUnits(OutputFamilies::BoundOutputs::Units units)
{
    m_outputs.setUnits(std::move(units));
}

QStringList TwoChannelAnalyser::outputTags(const QWidget *form)
{
    // Lists the relays' tags, then the lamps', then the current outputs', each family numbered
    // from 1. A form, when given, keeps only the tags whose field it has.
    return FieldTable::tagNames(OutputFamilies::relayBindings(), 1, Relays, form)
        + FieldTable::tagNames(OutputFamilies::lampBindings(), 1, Lamps, form)
        + FieldTable::tagNames(OutputFamilies::currentOutputBindings(), 1, CurrentOutputs, form);
}

QStringList TwoChannelAnalyser::plotTags(int channel)
{
    QStringList names;
    // Collects the tags of each plot scale group for this one channel, appended group by group in
    // the order that plots() returns.
    for (Plot plot : OutputFamilies::plots())
        names += FieldTable::tagNames(OutputFamilies::plotBindings(plot), channel);
    return names;
}

// ---- filling the form ------------------------------------------------------------------------------

void TwoChannelAnalyser::bindOutputs()
{
    m_outputs.bind();
    // Ranges are applied only after all outputs are bound. They cover no outputs when the page was
    // built without the range rule.
    m_ranges.applyAll();
}

void TwoChannelAnalyser::bindPlots(int channel)
{
    m_plots.bind(channel);
}

// ---- the user's choices ------------------------------------------------------------------------------

void TwoChannelAnalyser::relayBindingChanged(int relay, int index)
{
    m_outputs.relays().apply(relay, index);
}

void TwoChannelAnalyser::lampBindingChanged(int lamp, int index)
{
    m_outputs.lamps().apply(lamp, index);
}

void TwoChannelAnalyser::outputBindingChanged(int output, int index)
{
    m_outputs.outputs().apply(output, index);
}

void TwoChannelAnalyser::outputRangeChanged(int output, int index)
{
    m_ranges.apply(output, index);
}

void TwoChannelAnalyser::plotScalingChanged(Plot plot, int channel, int index)
{
    m_plots.apply(plot, channel, index);
}

void TwoChannelAnalyser::showHandTemperature(int channel, int compensationMode)
{
    const QString number = QString::number(channel);
    // Channel 2 with mode 1 enables "dspnHandSetTemperature_2" together with
    // "lbHandSetTemperature_2"; any other mode disables both.
    m_editor->setFieldEnabled(FieldTable::find(m_form, QStringLiteral("dspnHandSetTemperature_") + number),
                              compensationMode == 1,
                              FieldTable::find(m_form, QStringLiteral("lbHandSetTemperature_") + number));
}

// ---- units ---------------------------------------------------------------------------------------------

QString TwoChannelAnalyser::bindingUnit(int index) const
{
    return m_outputs.unit(index);
}

void TwoChannelAnalyser::setUnitLabel(QLabel *label, const QComboBox *binding) const
{
    m_outputs.setUnitLabel(label, binding);
}

void TwoChannelAnalyser::showBindingUnits()
{
    // Also runs from the variant's callback that the constructor sets.
    m_outputs.updateUnitLabels();
}
