/*
 * Binds the BFJ-3333 model into the generic device editor. The constructor names the settings tags
 * and the one state tag, then creates the page and hands it to the base. Every override after that
 * forwards to the page, either through a base helper that takes the page or by calling the page
 * directly.
 */
#include "models/bfj3333/bfj3333editor.h"

#include "core/debugqt.h"
#include "models/bfj3333/bfj3333widget.h"

BFJ3333Editor::BFJ3333Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    setSettingsTags({"decimal_point", "filtr_accel", "filtr_setpoint", "average_count", "mode", "diap_input",
                     "min_for_indication", "max_for_indication", "indication_for_min", "indication_for_max",
                     "convert_input", "sensor", "resistance_ts_0celsius", "free_tails_compensation", "connect_ts",
                     "relay1_function", "relay1_function_if_error", "relay1_delay", "relay1_setpoint",
                     "relay1_hysteresis", "relay2_function", "relay2_function_if_error", "relay2_delay",
                     "relay2_setpoint", "relay2_hysteresis", "diap_output_current", "indication_min_output_current",
                     "indication_max_output_current"});
    setStateTags({"access"});
    // The page is created after both tag lists are set and is given to the base at once, so each
    // forwarding method below finds m_widget set.
    m_widget = new BFJ3333Widget(this);
    setDeviceWidget(m_widget);
}

BFJ3333Editor::~BFJ3333Editor()
{
    LOG_INFO;
}

void BFJ3333Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void BFJ3333Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void BFJ3333Editor::showDeviceState()
{
    // The text passed here is what the base helper is given for a device that has not been
    // checked; it is translated on each call.
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void BFJ3333Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void BFJ3333Editor::initWidget()
{
    initModelPage(m_widget);
}

bool BFJ3333Editor::validateInput()
{
    return m_widget->validateInput();
}
