/*
 * Builds the QL-7201 editor: the constructor registers twenty setting tags and the state tag
 * "access", then creates the page and hands it to the base editor. Each later override forwards to
 * that page, either through the base class's helpers or by a direct call.
 */
#include "models/ql7201/ql7201editor.h"

#include "core/debugqt.h"
#include "models/ql7201/ql7201widget.h"

QL7201Editor::QL7201Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // The filter settings come as two triples, accelerator, setpoint and average count, one
    // suffixed _u and one _r.
    setSettingsTags({QStringLiteral("input_mode"), QStringLiteral("indication_mode"),
                     QStringLiteral("ei_isopotential_point"), QStringLiteral("steepness"),
                     QStringLiteral("phi_isopotential_point"), QStringLiteral("thermal_compensation_mode"),
                     QStringLiteral("very_clean_water"), QStringLiteral("t_value_hand_correction"),
                     QStringLiteral("resistor_type"), QStringLiteral("resistance_ts_0celsius"),
                     QStringLiteral("t_for_correction"), QStringLiteral("decimal_point"),
                     QStringLiteral("min_indication"), QStringLiteral("max_indication"),
                     QStringLiteral("filtr_accel_u"), QStringLiteral("filtr_setpoint_u"),
                     QStringLiteral("average_count_u"), QStringLiteral("filtr_accel_r"),
                     QStringLiteral("filtr_setpoint_r"), QStringLiteral("average_count_r")});
    setStateTags({QStringLiteral("access")});
    m_widget = new QL7201Widget(this);
    // m_widget is set only here, so every override below reaches this page.
    setDeviceWidget(m_widget);
}

QL7201Editor::~QL7201Editor()
{
    LOG_INFO;
}

void QL7201Editor::disconnectEditor()
{
    // Disconnecting is left entirely to the base helper, given the page.
    disconnectModelPage(m_widget);
}

void QL7201Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void QL7201Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void QL7201Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void QL7201Editor::initWidget()
{
    initModelPage(m_widget);
}

bool QL7201Editor::validateInput()
{
    // The page alone decides whether the input is valid.
    return m_widget->validateInput();
}
