/*
 * Builds a DeviceEditor around one DefaultWidget page and passes the editor's model-page calls
 * (fill, state, init, validation) on to that page.
 */
#include "editors/device/defaulteditor.h"

#include "core/debugqt.h"
#include "editors/device/defaultwidget.h"

DefaultEditor::DefaultEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // Empty lists: this editor declares no settings or state tags of its own.
    setSettingsTags({});
    setStateTags({});
    m_widget = new DefaultWidget(this);
    setDeviceWidget(m_widget);
}

DefaultEditor::~DefaultEditor()
{
    LOG_INFO;
}

void DefaultEditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void DefaultEditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void DefaultEditor::showDeviceChannels(const QString &, QVariant)
{
    // The page's display follows showDeviceState(), not every channel value.
}

void DefaultEditor::initWidget()
{
    initModelPage(m_widget);
}

bool DefaultEditor::validateInput()
{
    return m_widget->validateInput();
}
