/*
 * Names the ES-2FR settings and its single state tag "access", then builds the page. Every other
 * override hands off to that page or to the editor's model-page helpers.
 */
#include "models/es2fr/es2freditor.h"

#include "core/debugqt.h"
#include "models/es2fr/es2frwidget.h"

ES2FREditor::ES2FREditor(QWidget *parent)
    : DeviceEditor(parent)
{
    LOG_INFO;
    // Eight settings; the widget's kFields binds seven of them, while measure_unit is bound by its
    // units helper.
    setSettingsTags({"decimal_point", "average_count", "measure_unit", "min_for_indication", "max_for_indication",
                     "indication_for_min", "indication_for_max", "convert_input"});
    setStateTags({"access"});
    m_widget = new ES2FRWidget(this);
    setDeviceWidget(m_widget);
}

ES2FREditor::~ES2FREditor()
{
    LOG_INFO;
}

void ES2FREditor::disconnectEditor()
{
    disconnectModelPage(m_widget);
}

void ES2FREditor::showTagsInFields()
{
    fillModelPage(m_widget);
}

void ES2FREditor::showDeviceState()
{
    showModelPageState(m_widget, tr("<p style=\"color: red;\">Device is NOT checked</p>"));
}

void ES2FREditor::showDeviceChannels(const QString &tag, QVariant value)
{
    m_widget->showDeviceChannels(tag, value);
}

void ES2FREditor::initWidget()
{
    initModelPage(m_widget);
}

bool ES2FREditor::validateInput()
{
    return m_widget->validateInput();
}
