/*
 * Sets up the converter's device editor. It declares which tags it reads as settings and as state,
 * creates the model page, and passes each lifecycle call to that page through the base class's
 * model-page helpers.
 */
#include "models/yoh4/yoh4editor.h"

#include "core/debugqt.h"
#include "models/yoh4/yoh4widget.h"

namespace {

QStringList modelSettingsTags()
{
    // Holds 13 general tags; the loops below add 45 relay tags and 60 linearisation tags, for 118
    // in all.
    QStringList names = {"decimal_point", "filtr_accel", "filtr_setpoint", "average_count", "indication_for_min",
                         "indication_for_max", "line_points", "mode", "fluid_density", "slop_correction_m0",
                         "diap_output_current", "indication_min_output_current", "indication_max_output_current"};
    // Covers relays 1 to 9, five tags each; relay 3, for example, gives "relay3_function" through
    // "relay3_delay".
    for (int relay = 1; relay < 10; ++relay) {
        for (const char *pattern : {"relay%1_function", "relay%1_function_if_error", "relay%1_setpoint",
                                    "relay%1_hysteresis", "relay%1_delay"})
            names.append(QString::fromLatin1(pattern).arg(relay));
    }
    // Covers points 1 to 30, each with an input tag and a view tag, which matches the page's 30
    // table rows.
    for (int point = 1; point < 31; ++point) {
        names.append(QStringLiteral("linepoint%1_input").arg(point));
        names.append(QStringLiteral("linepoint%1_view").arg(point));
    }
    return names;
}

} // namespace

YOH4Editor::YOH4Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    setSettingsTags(modelSettingsTags());
    setStateTags({"access"});
    // The page is kept in m_widget, and every override below forwards to it.
    m_widget = new YOH4Widget(this);
    setDeviceWidget(m_widget);
}

YOH4Editor::~YOH4Editor()
{
    LOG_INFO;
}

void YOH4Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void YOH4Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void YOH4Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void YOH4Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void YOH4Editor::initWidget()
{
    initModelPage(m_widget);
}

bool YOH4Editor::validateInput()
{
    return m_widget->validateInput();
}
