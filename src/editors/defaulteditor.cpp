/*
 * Editor for a device with no tags of its own: it registers empty settings and state tag lists and
 * hands filling, state display, initialisation and validation to a DefaultWidget.
 */
#include "editors/defaulteditor.h"

#include "core/debugqt.h"
#include "editors/defaultwidget.h"

DefaultEditor::DefaultEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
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
    showDeviceState();
    updateButtons();
    // Raised while the widget fills its fields, so field changes made then do not mark tags
    // modified unless a caller forces it.
    filling = true;
    m_widget->showTagsInFields();
    filling = false;
}

void DefaultEditor::showDeviceState()
{
    if (!isDeviceChecked())
        showMessage(tr("<p style=\"color: red;\">Device is NOT checked</p>"));
    m_widget->showDeviceState();
}

void DefaultEditor::showDeviceChannels(const QString &, QVariant)
{
    // The page's display follows showDeviceState(), not every channel value.
}

void DefaultEditor::initWidget()
{
    m_widget->initWidget();
    showMessage(QString());
}

bool DefaultEditor::validateInput()
{
    return m_widget->validateInput();
}
