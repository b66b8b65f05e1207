/*
 * Builds the EZ-2922 editor's settings tag list from fixed names and numbered name patterns, then
 * creates the model's page and hands it to the base editor. Each editor call (fill, state, live
 * value, init, validation, disconnect) is passed on to that page, either through the base editor's
 * model-page helpers or directly on m_widget.
 */
#include "models/ez2922/ez2922editor.h"

#include "core/debugqt.h"
#include "models/ez2922/ez2922widget.h"

namespace {

// Expands every pattern's %1 for each number from first to first+count-1, grouped by number:
// numbered({"a%1", "b%1"}, 1, 2) gives a1, b1, a2, b2. A count of zero or less gives an empty
// list.
QStringList numbered(const QStringList &patterns, int first, int count)
{
    QStringList names;
    for (int n = first; n < first + count; ++n) {
        for (const QString &pattern : patterns)
            names.append(pattern.arg(n));
    }
    return names;
}

// Gives one channel's twelve autoscaling names, three per plot kind: for channel 1,
// plot_1_autoscaling, plot_1_min_autoscaling and plot_1_max_autoscaling come first, then the same
// three for plot_t1, arch_plot_1 and arch_plot_t1.
QStringList plotSettings(int channel)
{
    QStringList names;
    for (const char *plot : {"plot_%1", "plot_t%1", "arch_plot_%1", "arch_plot_t%1"}) {
        const QString base = QString::fromLatin1(plot).arg(channel);
        names << base + QStringLiteral("_autoscaling") << base + QStringLiteral("_min_autoscaling")
              << base + QStringLiteral("_max_autoscaling");
    }
    return names;
}

} // namespace

EZ2922Editor::EZ2922Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // Assembled in this order: 7 general settings, channel 1's 12 plot settings, the 2 archive
    // line settings, channel 2's 12 plot settings, then relays 1 to 4 with six names each (24),
    // lamps 1 to 4 with three each (12), and current outputs 1 and 2 with four each (8).
    setSettingsTags(QStringList{QStringLiteral("measure_mode"), QStringLiteral("signal_by_sound"),
                                QStringLiteral("sensors_baudrate"), QStringLiteral("sensor_2"),
                                QStringLiteral("sensor_cleaning_period"), QStringLiteral("sensor_cleaning_duration"),
                                QStringLiteral("hold_time_after_cleaning")}
                    + plotSettings(1)
                    + QStringList{QStringLiteral("arch_plot_solid_line"), QStringLiteral("arch_plot_dotted_line")}
                    + plotSettings(2)
                    + numbered({QStringLiteral("relay%1_function"), QStringLiteral("relay%1_binding"),
                                QStringLiteral("relay%1_setpoint"), QStringLiteral("relay%1_hysteresis"),
                                QStringLiteral("relay%1_on_delay"), QStringLiteral("relay%1_off_delay")},
                               1, 4)
                    + numbered({QStringLiteral("lightdiod%1_function"), QStringLiteral("lightdiod%1_binding"),
                                QStringLiteral("lightdiod%1_setpoint")},
                               1, 4)
                    + numbered({QStringLiteral("current_output%1_diap"), QStringLiteral("current_output%1_binding"),
                                QStringLiteral("current_output%1_min_ip"), QStringLiteral("current_output%1_max_ip")},
                               1, 2));
    // Every forwarding method below dereferences m_widget, so none of them may run before this
    // assignment.
    m_widget = new EZ2922Widget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

EZ2922Editor::~EZ2922Editor()
{
    LOG_INFO;
}

void EZ2922Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void EZ2922Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void EZ2922Editor::showDeviceState()
{
    // The red notice is handed to the base helper as the page's text for a device that is not
    // checked.
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void EZ2922Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    // Live values go straight to the page, with no base-editor helper in between.
    m_widget->showDeviceChannels(tag, value);
}

void EZ2922Editor::initWidget()
{
    initModelPage(m_widget);
}

bool EZ2922Editor::validateInput()
{
    // The page alone decides validity; the editor adds no checks of its own.
    return m_widget->validateInput();
}
