/*
 * Builds the SDW-8412A editor. It gives DeviceEditor the ordered list of settings tags, creates
 * the page widget, and then forwards each editor hook either to a model-page helper or straight to
 * that widget. Every hook works on m_widget, which only the constructor sets.
 */
#include "models/sdw8412a/sdw8412Aeditor.h"

#include "core/debugqt.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/outputfamilies.h"
#include "models/sdw8412a/sdw8412Awidget.h"

namespace {

// Written by "Write all" and "Write changes", in this order. The clock
// correction comes last, so the instrument gets the others as before.
QStringList settingsTagNames()
{
    // The fixed part follows the order in which the page binds its fields: common modes, then
    // channel 1's filter, limits and plots, then the archive lines and cleaning, then channel 2.
    // Each "_1" and "_2" tag here matches a "%1" entry in the widget's tables.
    QStringList names = {"measure_mode",
                         "signal_by_sound",
                         "small_signal_1_average_time",
                         "big_signal_1_average_time",
                         "big_signal_1_setpoint",
                         "min_input_1",
                         "max_input_1",
                         "min_indication_1",
                         "max_indication_1",
                         "plot_1_autoscaling",
                         "plot_1_min_autoscaling",
                         "plot_1_max_autoscaling",
                         "arch_plot_1_autoscaling",
                         "arch_plot_1_min_autoscaling",
                         "arch_plot_1_max_autoscaling",
                         "arch_plot_solid_line",
                         "arch_plot_dotted_line",
                         "sensor_cleaning_period",
                         "sensor_cleaning_duration",
                         "hold_time_after_cleaning",
                         "small_signal_2_average_time",
                         "big_signal_2_average_time",
                         "big_signal_2_setpoint",
                         "min_input_2",
                         "max_input_2",
                         "min_indication_2",
                         "max_indication_2",
                         "plot_2_autoscaling",
                         "plot_2_min_autoscaling",
                         "plot_2_max_autoscaling",
                         "arch_plot_2_autoscaling",
                         "arch_plot_2_min_autoscaling",
                         "arch_plot_2_max_autoscaling"};
    // The output tags come from the shared binding families. The ranges 1 to 4, 1 to 4 and 1 to 2
    // match the widget's four relays, four lamps and two current outputs. The list is built afresh
    // on every call.
    names += FieldTable::tagNames(OutputFamilies::relayBindings(), 1, 4);
    names += FieldTable::tagNames(OutputFamilies::lampBindings(), 1, 4);
    names += FieldTable::tagNames(OutputFamilies::currentOutputBindings(), 1, 2);
    names += QStringLiteral("realtimer_correction");
    return names;
}

} // namespace

SDW8412AEditor::SDW8412AEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO << "";
    setSettingsTags(settingsTagNames());
    m_widget = new SDW8412AWidget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

SDW8412AEditor::~SDW8412AEditor()
{
    LOG_INFO << "";
}

void SDW8412AEditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void SDW8412AEditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void SDW8412AEditor::showDeviceState()
{
    // The translated red rich-text notice is handed over with the page; this class does not test
    // the device's checked state itself.
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void SDW8412AEditor::showDeviceChannels(const QString &tag, QVariant value)
{
    // Live values bypass the model-page helpers and go straight to the page.
    m_widget->showDeviceChannels(tag, value);
}

void SDW8412AEditor::initWidget()
{
    initModelPage(m_widget);
}

bool SDW8412AEditor::validateInput()
{
    // The page accepts any input, so this always returns true.
    return m_widget->validateInput();
}
