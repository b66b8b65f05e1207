/*
 * Creates the HXN-6 page and passes the editor's fill, state, live-value and init calls on to it.
 * The editor has no settings tags and one state tag, outputs.
 */
#include "models/hxn61/hxn61editor.h"

#include "core/debugqt.h"
#include "models/hxn61/hxn61widget.h"

HXN61Editor::HXN61Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // No settings tags: the relay words are written only by the page's buttons.
    setSettingsTags({});
    // Refresh reads the present state of the outputs.
    setStateTags({"outputs"});
    m_widget = new HXN61Widget(this);
    setDeviceWidget(m_widget);
}

HXN61Editor::~HXN61Editor()
{
    LOG_INFO;
}

void HXN61Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void HXN61Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void HXN61Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void HXN61Editor::initWidget()
{
    initModelPage(m_widget);
}

bool HXN61Editor::validateInput()
{
    // Always true, since with no settings there are no fields to check.
    return true;
}
