/*
 * Hosts a QL7210Widget in the editor. The constructor names the settings tags of two relays and
 * two current outputs, installs the page and sets skipAccessCheck. Every override then passes the
 * call on to that page, mostly through the editor's model-page helpers.
 */
#include "models/ql7210/ql7210editor.h"

#include "core/debugqt.h"
#include "editors/helpers/relayoutputfields.h"
#include "models/ql7210/ql7210widget.h"

QL7210Editor::QL7210Editor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    setSettingsTags(RelayOutputFields::tagNames(2, 2));
    m_widget = new QL7210Widget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

QL7210Editor::~QL7210Editor()
{
    LOG_INFO;
}

void QL7210Editor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void QL7210Editor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void QL7210Editor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void QL7210Editor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void QL7210Editor::initWidget()
{
    initModelPage(m_widget);
}

bool QL7210Editor::validateInput()
{
    return m_widget->validateInput();
}
