/*
 * Sets up the NVT-6322P editor. The settings tags come from the page's static list, then the page
 * is created and installed, and the access check is switched off. All other overrides forward to
 * the page.
 */
#include "models/nvt6322p/nvt6322Peditor.h"

#include "core/debugqt.h"
#include "models/nvt6322p/nvt6322Pwidget.h"

NVT6322PEditor::NVT6322PEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    setSettingsTags(NVT6322PWidget::settingsTagNames());
    m_widget = new NVT6322PWidget(this);
    setDeviceWidget(m_widget);
    // Set after the page is installed. The class's own note says that every tag may then be
    // written whatever the access register holds.
    skipAccessCheck = true;
}

NVT6322PEditor::~NVT6322PEditor()
{
    LOG_INFO;
}

void NVT6322PEditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void NVT6322PEditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void NVT6322PEditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void NVT6322PEditor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void NVT6322PEditor::initWidget()
{
    initModelPage(m_widget);
}

bool NVT6322PEditor::validateInput()
{
    return m_widget->validateInput();
}
