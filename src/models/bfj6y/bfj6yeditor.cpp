/*
 * Connects a BFJ6Y page to the device editor. The constructor names the settings, builds the page
 * and sets skipAccessCheck after the page exists. Every other override hands its work to the page
 * or to the editor's model-page helpers.
 */
#include "models/bfj6y/bfj6yeditor.h"

#include "core/debugqt.h"
#include "editors/helpers/relayoutputfields.h"
#include "models/bfj6y/bfj6ywidget.h"

BFJ6YEditor::BFJ6YEditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // The counts 4 and 2 must match the RelayOutputFields::bind call in
    // BFJ6YWidget::showTagsInFields, which binds the same four relays and two outputs.
    setSettingsTags(RelayOutputFields::tagNames(4, 2));
    m_widget = new BFJ6YWidget(this);
    setDeviceWidget(m_widget);
    skipAccessCheck = true;
}

BFJ6YEditor::~BFJ6YEditor()
{
    LOG_INFO;
}

void BFJ6YEditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void BFJ6YEditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void BFJ6YEditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void BFJ6YEditor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void BFJ6YEditor::initWidget()
{
    initModelPage(m_widget);
}

bool BFJ6YEditor::validateInput()
{
    return m_widget->validateInput();
}
