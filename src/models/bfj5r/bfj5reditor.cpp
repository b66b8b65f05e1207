/*
 * Hosts the BFJ-5R page in the generic device editor. Instead of a fixed list, the settings tags
 * are taken from the page, so the page is created first. The state tags are the access flags and
 * the channels' show mask. Each override forwards to the page.
 */
#include "models/bfj5r/bfj5reditor.h"

#include "core/debugqt.h"
#include "models/bfj5r/bfj5rwidget.h"

BFJ5REditor::BFJ5REditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    m_widget = new BFJ5RWidget(this);
    // The page must exist before this call, because its field tables supply the tag names.
    setSettingsTags(m_widget->settingsTagNames());
    setStateTags({QStringLiteral("access"), QStringLiteral("channels_showmask")});
    setDeviceWidget(m_widget);
}

BFJ5REditor::~BFJ5REditor()
{
    LOG_INFO;
}

void BFJ5REditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void BFJ5REditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void BFJ5REditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void BFJ5REditor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void BFJ5REditor::initWidget()
{
    initModelPage(m_widget);
}

bool BFJ5REditor::validateInput()
{
    return m_widget->validateInput();
}
