/*
 * Sets up the NVT-6310 editor. The constructor names the model's settings tags and its one state
 * tag, then creates the model page and installs it. Every other override hands the call to that
 * page, either directly or through the DeviceEditor helpers that take the page as their argument.
 */
#include "models/nvt6310/nvt6310editor.h"

#include "core/debugqt.h"
#include "models/nvt6310/nvt6310widget.h"

NVT6310Editor::NVT6310Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // conduct_for_sensor_const is not in this list: the page binds a field to it, but only its
    // command writes it. Each filter group is named as accelerator, setpoint and averaging count,
    // for temperature and then for conductivity.
    setSettingsTags({QStringLiteral("indication_mode"), QStringLiteral("diap_conductivity"),
                     QStringLiteral("decimal_point"), QStringLiteral("conduct_t_comp"),
                     QStringLiteral("conduct_recalc"), QStringLiteral("sensor_const_ratio"),
                     QStringLiteral("alfa_const"), QStringLiteral("beta_const"), QStringLiteral("reduction_t"),
                     QStringLiteral("filtr_accel_t"), QStringLiteral("filtr_setpoint_t"),
                     QStringLiteral("average_count_t"), QStringLiteral("filtr_accel_cond"),
                     QStringLiteral("filtr_setpoint_cond"), QStringLiteral("average_count_cond")});
    setStateTags({QStringLiteral("access")});
    // Every override below dereferences m_widget, so the page is built here, after the tag lists
    // are set, and before any of those overrides can run.
    m_widget = new NVT6310Widget(this);
    setDeviceWidget(m_widget);
}

NVT6310Editor::~NVT6310Editor()
{
    LOG_INFO;
}

void NVT6310Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void NVT6310Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void NVT6310Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void NVT6310Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void NVT6310Editor::initWidget()
{
    initModelPage(m_widget);
}

bool NVT6310Editor::validateInput()
{
    return m_widget->validateInput();
}
