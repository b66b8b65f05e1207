/*
 * Editor of the SDW-8402 that owns one SDW8402Widget and forwards its page operations to it. The
 * constructor registers the settings tag list first, then creates the widget and installs it as
 * the device widget. Each override either hands m_widget to a DeviceEditor model page helper or
 * calls the widget directly.
 */
#include "models/sdw8402/sdw8402editor.h"

#include "core/debugqt.h"
#include "models/sdw8402/sdw8402widget.h"

namespace {

// Written as a set by "Write All" and "Write changes", in this order. The
// temperature averaging times are the template's "t_N_average_time".
const QStringList &settingsTagNames()
{
    // Built once on the first call and kept for the program's life, so setSettingsTags() always
    // gets the same list. Each relay from 1 to 8 contributes six tags, each lamp three and each
    // current output five. The two channels' input, sensor and plot tags repeat the same pattern
    // with 1 and 2.
    static const QStringList names = {
        "hxn_6", "measure_mode", "signal_by_sound", "press_mode", "press_value_for_correction",
        "press_average_time", "hand_press", "sensor_cleaning_period", "sensor_cleaning_duration",
        "hold_time_after_cleaning",
        "input_mode_1", "salinity_1", "small_signal_1_average_time", "big_signal_1_average_time",
        "big_signal_1_setpoint", "compensation_mode_1", "compensation_ratio_m1", "compensation_ratio_b1",
        "t_reduction_1", "hand_t_1", "resistor_type_1", "ts1_resistance0", "t1_value_for_correction",
        "t_1_average_time", "plot_1_autoscaling", "plot_1_min_autoscaling", "plot_1_max_autoscaling",
        "plot_t1_autoscaling", "plot_t1_min_autoscaling", "plot_t1_max_autoscaling",
        "arch_plot_1_autoscaling", "arch_plot_1_min_autoscaling", "arch_plot_1_max_autoscaling",
        "arch_plot_t1_autoscaling", "arch_plot_t1_min_autoscaling", "arch_plot_t1_max_autoscaling",
        "arch_plot_solid_line", "arch_plot_dotted_line",
        "input_mode_2", "salinity_2", "small_signal_2_average_time", "big_signal_2_average_time",
        "big_signal_2_setpoint", "compensation_mode_2", "compensation_ratio_m2", "compensation_ratio_b2",
        "t_reduction_2", "hand_t_2", "resistor_type_2", "ts2_resistance0", "t2_value_for_correction",
        "t_2_average_time", "plot_2_autoscaling", "plot_2_min_autoscaling", "plot_2_max_autoscaling",
        "plot_t2_autoscaling", "plot_t2_min_autoscaling", "plot_t2_max_autoscaling",
        "arch_plot_2_autoscaling", "arch_plot_2_min_autoscaling", "arch_plot_2_max_autoscaling",
        "arch_plot_t2_autoscaling", "arch_plot_t2_min_autoscaling", "arch_plot_t2_max_autoscaling",
        "relay1_function", "relay1_binding", "relay1_setpoint", "relay1_hysteresis", "relay1_on_delay",
        "relay1_off_delay", "relay2_function", "relay2_binding", "relay2_setpoint", "relay2_hysteresis",
        "relay2_on_delay", "relay2_off_delay", "relay3_function", "relay3_binding", "relay3_setpoint",
        "relay3_hysteresis", "relay3_on_delay", "relay3_off_delay", "relay4_function", "relay4_binding",
        "relay4_setpoint", "relay4_hysteresis", "relay4_on_delay", "relay4_off_delay", "relay5_function",
        "relay5_binding", "relay5_setpoint", "relay5_hysteresis", "relay5_on_delay", "relay5_off_delay",
        "relay6_function", "relay6_binding", "relay6_setpoint", "relay6_hysteresis", "relay6_on_delay",
        "relay6_off_delay", "relay7_function", "relay7_binding", "relay7_setpoint", "relay7_hysteresis",
        "relay7_on_delay", "relay7_off_delay", "relay8_function", "relay8_binding", "relay8_setpoint",
        "relay8_hysteresis", "relay8_on_delay", "relay8_off_delay",
        "lightdiod1_function", "lightdiod1_binding", "lightdiod1_setpoint", "lightdiod2_function",
        "lightdiod2_binding", "lightdiod2_setpoint", "lightdiod3_function", "lightdiod3_binding",
        "lightdiod3_setpoint", "lightdiod4_function", "lightdiod4_binding", "lightdiod4_setpoint",
        "current_output1_diap", "current_output1_binding", "current_output1_min_ip", "current_output1_max_ip",
        "current_output1_biline_ip", "current_output2_diap", "current_output2_binding",
        "current_output2_min_ip", "current_output2_max_ip", "current_output2_biline_ip"};
    return names;
}

} // namespace

SDW8402Editor::SDW8402Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO << "";
    setSettingsTags(settingsTagNames());
    m_widget = new SDW8402Widget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

SDW8402Editor::~SDW8402Editor()
{
    LOG_INFO << "";
}

void SDW8402Editor::disconnectEditor()
{
    // Disconnecting, filling, showing state and initialising all go through DeviceEditor helpers
    // that take the widget, not through the widget directly.
    disconnectModelPage(m_widget);
}

void SDW8402Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void SDW8402Editor::showDeviceState()
{
    // The red HTML text is handed to the helper, which decides when it is shown.
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void SDW8402Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    // Live channel updates bypass the helpers and go straight to the widget.
    m_widget->showDeviceChannels(tag, value);
}

void SDW8402Editor::initWidget()
{
    initModelPage(m_widget);
}

bool SDW8402Editor::validateInput()
{
    // The widget accepts every input, so this returns true.
    return m_widget->validateInput();
}
