/*
 * Names the BFX-3335 settings and its single state tag "access", then builds the page. Every other
 * override hands off to that page or to the editor's model-page helpers.
 */
#include "models/bfx3335/bfx3335editor.h"

#include "core/debugqt.h"
#include "models/bfx3335/bfx3335widget.h"

BFX3335Editor::BFX3335Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // Twenty-four settings: display and filter, input scaling and conversion, five settings for
    // each of relays 1 and 2, and the current output's range and its two indication ends.
    setSettingsTags({"decimal_point", "filtr_accel", "filtr_setpoint", "average_count", "indication_units",
                     "min_input", "max_input", "min_indication", "max_indication", "convert_input",
                     "temper_compensation", "relay1_function", "relay1_function_if_error", "relay1_delay",
                     "relay1_setpoint", "relay1_hysteresis", "relay2_function", "relay2_function_if_error",
                     "relay2_delay", "relay2_setpoint", "relay2_hysteresis", "diap_output_current",
                     "indication_min_output_current", "indication_max_output_current"});
    // "access" is read as state, not as a setting.
    setStateTags({"access"});
    m_widget = new BFX3335Widget(this);
    setDeviceWidget(m_widget);
}

BFX3335Editor::~BFX3335Editor()
{
    LOG_INFO;
}

void BFX3335Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void BFX3335Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void BFX3335Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void BFX3335Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void BFX3335Editor::initWidget()
{
    initModelPage(m_widget);
}

bool BFX3335Editor::validateInput()
{
    return m_widget->validateInput();
}
