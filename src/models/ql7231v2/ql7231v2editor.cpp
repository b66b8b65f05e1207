/*
 * Builds the QL-7231V2 editor. It assembles the ordered list of settings tags, creates the model's
 * page and installs it in DeviceEditor, then passes each editor call on to that page. Lifecycle
 * calls (init, fill, state, disconnect) go through the base class's model-page helpers. Channel
 * values and validation go straight to the widget.
 */
#include "models/ql7231v2/ql7231v2editor.h"

#include "core/debugqt.h"
#include "editors/helpers/outputfamilies.h"
#include "models/ql7231v2/ql7231v2widget.h"

namespace {

// Written as a set by "Write All" and "Write changes", in this order.
QStringList settingsTagNames()
{
    // Input, temperature, cleaning and plot-scale tags come first; the output tags are appended
    // below from the shared binding tables.
    QStringList names = {"input_mode", "measure_mode", "ei_isopotential_point", "steepness",
                         "phi_isopotential_point", "small_signal_average_time", "big_signal_average_time",
                         "big_signal_setpoint", "thermal_compensation_mode",
                         "izm_t_value_if_sensor_out", "izm_t_resistor_type", "izm_t_resistance_ts_0celsius",
                         "izm_t_value_for_correction", "izm_t_average_time",
                         "sensor_cleaning_period", "sensor_cleaning_duration", "hold_time_after_cleaning",
                         "plot_autoscaling", "plot_min_autoscaling", "plot_max_autoscaling",
                         "plot_t_autoscaling", "plot_t_min_autoscaling", "plot_t_max_autoscaling",
                         "arch_plot_autoscaling", "arch_plot_min_autoscaling", "arch_plot_max_autoscaling",
                         "arch_plot_t_autoscaling", "arch_plot_t_min_autoscaling", "arch_plot_t_max_autoscaling"};
    // The trailing numbers match the widget's three relays, four lamps and two current outputs.
    names += FieldTable::tagNames(OutputFamilies::relayBindings(), 1, 3);
    names += FieldTable::tagNames(OutputFamilies::lampBindings(), 1, 4);
    names += FieldTable::tagNames(OutputFamilies::currentOutputBindings(), 1, 2);
    // The device-wide clock correction and sound signal close the list.
    names += QStringList{"realtimer_correction", "signal_by_sound"};
    return names;
}

} // namespace

QL7231V2Editor::QL7231V2Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO << "";
    setSettingsTags(settingsTagNames());
    // The page is given this editor, and its bindings, field rules and unit labels read tag values
    // through it.
    m_widget = new QL7231V2Widget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

QL7231V2Editor::~QL7231V2Editor()
{
    LOG_INFO << "";
}

void QL7231V2Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void QL7231V2Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void QL7231V2Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void QL7231V2Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void QL7231V2Editor::initWidget()
{
    initModelPage(m_widget);
}

bool QL7231V2Editor::validateInput()
{
    return m_widget->validateInput();
}
