/*
 * Builds the NVT-6322PI editor around one page and passes each editor call on to that page, either
 * through the editor's model-page helpers or by calling the page directly.
 */
#include "models/nvt6322pi/nvt6322PIeditor.h"

#include "core/debugqt.h"
#include "models/nvt6322pi/nvt6322PIwidget.h"

NVT6322PIEditor::NVT6322PIEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    widget = new NVT6322PIWidget(this);
    // The tag list comes from the page, so the page has to be created before this line.
    setSettingsTags(widget->settingsTagNames());
    setDeviceWidget(widget);
    // Writes from this editor skip the access test.
    skipAccessCheck = true;
}

NVT6322PIEditor::~NVT6322PIEditor()
{
    LOG_INFO;
}

void NVT6322PIEditor::disconnectEditor()
{
    disconnectModelPage(widget);
}

void NVT6322PIEditor::showTagsInFields()
{
    fillModelPage(widget);
}

void NVT6322PIEditor::showDeviceState()
{
    showModelPageState(widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void NVT6322PIEditor::showDeviceChannels(const QString &tag, QVariant value)
{
    widget->showDeviceChannels(tag, value);
}

void NVT6322PIEditor::initWidget()
{
    initModelPage(widget);
}

bool NVT6322PIEditor::validateInput()
{
    return widget->validateInput();
}
