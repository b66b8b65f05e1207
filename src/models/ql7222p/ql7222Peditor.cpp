/*
 * Hosts a QL7222PWidget in the editor. The constructor takes the settings tags from
 * PhAnalyserPage, the very-clean-water fields included, installs the page and sets
 * skipAccessCheck. Every override then forwards the call to that page, mostly through the editor's
 * model-page helpers.
 */
#include "models/ql7222p/ql7222Peditor.h"

#include "core/debugqt.h"
#include "editors/helpers/phanalyserpage.h"
#include "models/ql7222p/ql7222Pwidget.h"

QL7222PEditor::QL7222PEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    setSettingsTags(PhAnalyserPage::settingsTags(PhAnalyserPage::veryCleanWaterFields()));
    m_widget = new QL7222PWidget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

QL7222PEditor::~QL7222PEditor()
{
    LOG_INFO;
}

void QL7222PEditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void QL7222PEditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void QL7222PEditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void QL7222PEditor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void QL7222PEditor::initWidget()
{
    initModelPage(m_widget);
}

bool QL7222PEditor::validateInput()
{
    return m_widget->validateInput();
}
