/*
 * Builds the OW-2FR editor: the constructor registers thirteen setting tags and the state tags
 * "access" and "error", then creates the page. The overrides forward to that page; disconnecting
 * also clears the message before the base editor disconnects.
 */
#include "models/ow2fr/ow2freditor.h"

#include "core/debugqt.h"
#include "models/ow2fr/ow2frwidget.h"

OW2FREditor::OW2FREditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    setSettingsTags({"decimal_point", "average_count", "mode", "diap_input", "min_for_indication",
                     "max_for_indication", "indication_for_min", "indication_for_max", "convert_input", "sensor",
                     "resistance_ts_0celsius", "free_tails_compensation", "connect_ts"});
    setStateTags({"access", "error"});
    m_widget = new OW2FRWidget(this);
    setDeviceWidget(m_widget);
}

OW2FREditor::~OW2FREditor()
{
    LOG_INFO;
}

void OW2FREditor::disconnectEditor()
{
    // Order: the page disconnects first, then the message is cleared with an empty string, then
    // the base editor disconnects.
    m_widget->disconnectWidget();
    showMessage(QString());
    DeviceEditor::disconnectEditor();
}

void OW2FREditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void OW2FREditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void OW2FREditor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void OW2FREditor::initWidget()
{
    initModelPage(m_widget);
}

bool OW2FREditor::validateInput()
{
    // Valid only if the page's indication-limit check passes.
    return m_widget->validateInput();
}
