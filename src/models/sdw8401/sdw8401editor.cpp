/*
 * Builds the SDW-8401 editor. A fixed, ordered list of settings tags is registered with
 * DeviceEditor, the model page is created and installed, and each editor call is then passed on to
 * that page. The tag list is a function-local static, built on the first call and returned by
 * reference. Lifecycle calls go through the base class's model-page helpers, while channel values
 * and input validation go straight to the widget.
 */
#include "models/sdw8401/sdw8401editor.h"

#include "core/debugqt.h"
#include "models/sdw8401/sdw8401widget.h"

namespace {

// Written as a set by "Write All" and "Write changes", in this order.
const QStringList &settingsTagNames()
{
    // Spelled out in full: measuring, pressure, cleaning, averaging and temperature settings, then
    // the live and archive scales of four plots (O, Op, t, p), the archive line styles, and the
    // families for three relays, four lamps and two current outputs.
    static const QStringList names = {
        "measure_mode", "signal_by_sound", "press_source", "press_value_for_correction", "press_average_time",
        "hand_press", "sensor_cleaning_period", "sensor_cleaning_duration", "hold_time_after_cleaning", "salinity",
        "small_signal_average_time", "big_signal_average_time", "big_signal_setpoint", "t_source",
        "compensation_ratio_m", "compensation_ratio_b", "t_reduction", "hand_t", "resistor_type", "ts_resistance0",
        "t_value_for_correction", "t_average_time",
        "plot_O_autoscaling", "plot_O_min_autoscaling", "plot_O_max_autoscaling", "plot_Op_autoscaling",
        "plot_Op_min_autoscaling", "plot_Op_max_autoscaling", "plot_t_autoscaling", "plot_t_min_autoscaling",
        "plot_t_max_autoscaling", "plot_p_autoscaling", "plot_p_min_autoscaling", "plot_p_max_autoscaling",
        "arch_plot_O_autoscaling", "arch_plot_O_min_autoscaling", "arch_plot_O_max_autoscaling",
        "arch_plot_Op_autoscaling", "arch_plot_Op_min_autoscaling", "arch_plot_Op_max_autoscaling",
        "arch_plot_t_autoscaling", "arch_plot_t_min_autoscaling", "arch_plot_t_max_autoscaling",
        "arch_plot_p_autoscaling", "arch_plot_p_min_autoscaling", "arch_plot_p_max_autoscaling",
        "arch_plot_solid_line", "arch_plot_dotted_line",
        "relay1_function", "relay1_binding", "relay1_setpoint", "relay1_hysteresis", "relay1_on_delay",
        "relay1_off_delay", "relay2_function", "relay2_binding", "relay2_setpoint", "relay2_hysteresis",
        "relay2_on_delay", "relay2_off_delay", "relay3_function", "relay3_binding", "relay3_setpoint",
        "relay3_hysteresis", "relay3_on_delay", "relay3_off_delay",
        "lightdiod1_function", "lightdiod1_binding", "lightdiod1_setpoint", "lightdiod2_function",
        "lightdiod2_binding", "lightdiod2_setpoint", "lightdiod3_function", "lightdiod3_binding",
        "lightdiod3_setpoint", "lightdiod4_function", "lightdiod4_binding", "lightdiod4_setpoint",
        "current_output1_diap", "current_output1_binding", "current_output1_min_ip", "current_output1_max_ip",
        "current_output2_diap", "current_output2_binding", "current_output2_min_ip", "current_output2_max_ip"};
    // A reference to the static is returned, so every call shares the same list.
    return names;
}

} // namespace

SDW8401Editor::SDW8401Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO << "";
    setSettingsTags(settingsTagNames());
    // Made after the tag list is set; the editor keeps the pointer to pass calls on and exposes it
    // through widget().
    m_widget = new SDW8401Widget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

SDW8401Editor::~SDW8401Editor()
{
    LOG_INFO << "";
}

void SDW8401Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void SDW8401Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void SDW8401Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void SDW8401Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void SDW8401Editor::initWidget()
{
    initModelPage(m_widget);
}

bool SDW8401Editor::validateInput()
{
    return m_widget->validateInput();
}
