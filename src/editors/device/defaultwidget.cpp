/*
 * The default editor's page is built from a Designer form. Its tab widget and start/stop stack
 * receive the standard pages, and Refresh is registered as a command button. Two channels are
 * shown: ch1_value on an LCD, and error as a code and a text. The editor's updateWidgetButtons
 * signal refreshes the identification label once the device is checked.
 */
#include "editors/device/defaultwidget.h"
#include "ui_defaultwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/pagedisplay.h"

DefaultWidget::DefaultWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , ui(new Ui::DefaultWidget)
{
    ui->setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &DefaultWidget::onUpdateButtons);
    // The frame tells addStandardPages where to put its four pages: the form's tabs and its
    // start/stop stack.
    PageFrame frame;
    frame.tabs = ui->tabMainWidget;
    frame.startStopStack = ui->stackedStartWidget;
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    addCommandButton(ui->btnRefresh);
}

DefaultWidget::~DefaultWidget()
{
    delete ui;
}

void DefaultWidget::initWidget()
{
    ui->lcdCh1Value->setDigitCount(5);
    DeviceWidget::initWidget();
}

void DefaultWidget::showTagsInFields()
{
    DeviceWidget::showTagsInFields();
}

void DefaultWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    Q_UNUSED(value)
    const LiveReading reading = liveReading(tag);
    // Only these two tags have a display here; any other tag is ignored.
    if (tag == QLatin1String("ch1_value"))
        reading.show(ui->lcdCh1Value, -1);
    else if (tag == QLatin1String("error"))
        PageDisplay::showErrorCode(ui->lbErrorCode, ui->txtErrorText, reading, editor->tagValueText(tag));
}

void DefaultWidget::showDeviceState()
{
    LOG_INFO;
    ui->txtComment->setText(editor->deviceComment());
    // The value argument is unused, so an empty QVariant suffices; the display reads the tag
    // through liveReading.
    showDeviceChannels(QStringLiteral("ch1_value"), QVariant());
    showDeviceChannels(QStringLiteral("error"), QVariant());
    editor->updateDeviceAccess(QStringLiteral("access"));
    DeviceWidget::showDeviceState();
}

void DefaultWidget::onUpdateButtons()
{
    if (editor->isDeviceChecked())
        ui->lbVersion->setText(editor->deviceIdText());
}

void DefaultWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void DefaultWidget::on_txtComment_editingFinished()
{
    editor->setDeviceComment(ui->txtComment->text());
}

void DefaultWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the label to the form's text, so the shown identification is saved
        // and put back.
        const QString identification = ui->lbVersion->text();
        ui->retranslateUi(this);
        ui->lbVersion->setText(identification);
    }
    DeviceWidget::changeEvent(event);
}
