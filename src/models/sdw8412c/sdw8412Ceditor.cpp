/*
 * Sets up the SDW-8412C editor. It gives DeviceEditor a fixed, ordered list of settings tags,
 * creates the SDW8412CWidget page, and forwards each editor hook either to a DeviceEditor
 * model-page helper or directly to that page. Every hook uses m_widget, which only the constructor
 * sets.
 */
#include "models/sdw8412c/sdw8412Ceditor.h"

#include "core/debugqt.h"
#include "models/sdw8412c/sdw8412Cwidget.h"

namespace {

// Written as a set by "Write All" and "Write changes", in this order.
const QStringList &settingsTagNames()
{
    // Built once, on the first call, and returned by reference, so every caller shares one list.
    // Each relay has function, binding, setpoint, hysteresis and on and off delays. Each lamp has
    // function, binding and setpoint. Each current output has range, binding and minimum and
    // maximum. The temperature plots sit beside the channel plots, and no clock correction tag is
    // included.
    static const QStringList names = {
        "measure_mode", "signal_by_sound", "sensors_baudrate", "sensor_2", "sensor_cleaning_period",
        "sensor_cleaning_duration", "hold_time_after_cleaning", "plot_1_autoscaling", "plot_1_min_autoscaling",
        "plot_1_max_autoscaling", "plot_t1_autoscaling", "plot_t1_min_autoscaling", "plot_t1_max_autoscaling",
        "arch_plot_1_autoscaling", "arch_plot_1_min_autoscaling", "arch_plot_1_max_autoscaling",
        "arch_plot_t1_autoscaling", "arch_plot_t1_min_autoscaling", "arch_plot_t1_max_autoscaling",
        "arch_plot_solid_line", "arch_plot_dotted_line", "plot_2_autoscaling", "plot_2_min_autoscaling",
        "plot_2_max_autoscaling", "plot_t2_autoscaling", "plot_t2_min_autoscaling", "plot_t2_max_autoscaling",
        "arch_plot_2_autoscaling", "arch_plot_2_min_autoscaling", "arch_plot_2_max_autoscaling",
        "arch_plot_t2_autoscaling", "arch_plot_t2_min_autoscaling", "arch_plot_t2_max_autoscaling",
        "relay1_function", "relay1_binding", "relay1_setpoint", "relay1_hysteresis", "relay1_on_delay",
        "relay1_off_delay", "relay2_function", "relay2_binding", "relay2_setpoint", "relay2_hysteresis",
        "relay2_on_delay", "relay2_off_delay", "relay3_function", "relay3_binding", "relay3_setpoint",
        "relay3_hysteresis", "relay3_on_delay", "relay3_off_delay", "relay4_function", "relay4_binding",
        "relay4_setpoint", "relay4_hysteresis", "relay4_on_delay", "relay4_off_delay", "lightdiod1_function",
        "lightdiod1_binding", "lightdiod1_setpoint", "lightdiod2_function", "lightdiod2_binding",
        "lightdiod2_setpoint", "lightdiod3_function", "lightdiod3_binding", "lightdiod3_setpoint",
        "lightdiod4_function", "lightdiod4_binding", "lightdiod4_setpoint", "current_output1_diap",
        "current_output1_binding", "current_output1_min_ip", "current_output1_max_ip", "current_output2_diap",
        "current_output2_binding", "current_output2_min_ip", "current_output2_max_ip"};
    return names;
}

} // namespace

SDW8412CEditor::SDW8412CEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO << "";
    // The tag list is given before the page exists, and the page receives this editor as its
    // owner.
    setSettingsTags(settingsTagNames());
    m_widget = new SDW8412CWidget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

SDW8412CEditor::~SDW8412CEditor()
{
    LOG_INFO << "";
}

void SDW8412CEditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void SDW8412CEditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void SDW8412CEditor::showDeviceState()
{
    // The translated red notice is passed along with the page; the checked state is not tested
    // here.
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void SDW8412CEditor::showDeviceChannels(const QString &tag, QVariant value)
{
    // Live values reach the page directly rather than through a model-page helper.
    m_widget->showDeviceChannels(tag, value);
}

void SDW8412CEditor::initWidget()
{
    initModelPage(m_widget);
}

bool SDW8412CEditor::validateInput()
{
    // The result is whatever the page's own validation returns.
    return m_widget->validateInput();
}
