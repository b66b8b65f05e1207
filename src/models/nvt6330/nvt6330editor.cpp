/*
 * Builds the NVT-6330 editor: the constructor registers the setting tags and the state tag
 * "access", then creates the page and hands it to the base editor. Each override after that
 * forwards to the page, either through the base class's model-page helpers or by calling the page
 * directly.
 */
#include "models/nvt6330/nvt6330editor.h"

#include "core/debugqt.h"
#include "models/nvt6330/nvt6330widget.h"

NVT6330Editor::NVT6330Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // The list leaves out conduct_for_sensor_const; the page binds that field but sends it only
    // through its sensor-constant command.
    setSettingsTags({QStringLiteral("indication_mode"), QStringLiteral("diap_conductivity"), QStringLiteral("decimal_point"),
                     QStringLiteral("conduct_t_comp"), QStringLiteral("conduct_recalc"), QStringLiteral("sensor_const_ratio"),
                     QStringLiteral("alfa_const"), QStringLiteral("beta_const"), QStringLiteral("reduction_t"),
                     QStringLiteral("resistor_type"), QStringLiteral("resistance_ts0"), QStringLiteral("t_for_correction"),
                     QStringLiteral("connect_ts"), QStringLiteral("reservoir_factor"), QStringLiteral("filtr_accel_t"),
                     QStringLiteral("filtr_setpoint_t"), QStringLiteral("average_count_t"), QStringLiteral("filtr_accel_cond"),
                     QStringLiteral("filtr_setpoint_cond"), QStringLiteral("average_count_cond")});
    setStateTags({QStringLiteral("access")});
    // m_widget is assigned only here, so every forward below reaches this page.
    m_widget = new NVT6330Widget(this);
    setDeviceWidget(m_widget);
}

NVT6330Editor::~NVT6330Editor()
{
    LOG_INFO;
}

void NVT6330Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void NVT6330Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void NVT6330Editor::showDeviceState()
{
    // The red notice is the text handed to the base helper for a device that has not been checked.
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void NVT6330Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void NVT6330Editor::initWidget()
{
    initModelPage(m_widget);
}

bool NVT6330Editor::validateInput()
{
    // The page decides; NVT6330Widget::validateInput accepts every input.
    return m_widget->validateInput();
}
