/*
 * Builds the QL-7222Pv2 editor and passes each editor call on to its one model page: lifecycle
 * calls go through the DeviceEditor model-page helpers, while channel values and validation go
 * straight to the widget.
 */
#include "models/ql7222p2/ql7222P2editor.h"

#include "core/debugqt.h"
#include "editors/helpers/phanalyserpage.h"
#include "models/ql7222p2/ql7222P2widget.h"

QL7222P2Editor::QL7222P2Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // The settings list comes from the shared pH analyser page, called with an empty argument.
    setSettingsTags(PhAnalyserPage::settingsTags({}));
    m_widget = new QL7222P2Widget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

QL7222P2Editor::~QL7222P2Editor()
{
    LOG_INFO;
}

void QL7222P2Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void QL7222P2Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void QL7222P2Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void QL7222P2Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void QL7222P2Editor::initWidget()
{
    initModelPage(m_widget);
}

bool QL7222P2Editor::validateInput()
{
    return m_widget->validateInput();
}
