/*
 * Edits the device's name and comment through the editor and shows the identification text from
 * the last check. Both fields become read-only while the device is attached to periodic requests,
 * and a name the editor refuses is put back with a warning.
 */
#include "editors/pages/commentwidget.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/numbervalidator.h"

#include <QEvent>
#include <QMessageBox>

CommentWidget::CommentWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    ui.setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &CommentWidget::onUpdateButtons);
    connect(editor, &DeviceEditor::deviceLinkChanged, this, &CommentWidget::onUpdateButtons);
    ui.txtName->setValidator(new NumberValidator(editor, ui.txtName));
}

void CommentWidget::initWidget()
{
}

void CommentWidget::showDeviceState()
{
    ui.txtComment->setText(editor->deviceComment());
    ui.txtName->setText(editor->deviceName());
}

void CommentWidget::onUpdateButtons()
{
    // Only a checked device updates the label, so otherwise the last identification stays.
    if (editor->isDeviceChecked())
        ui.lbVersion->setText(editor->deviceIdText());
    const bool polling = editor->isAttachedToPeriodRequest();
    ui.txtName->setReadOnly(polling);
    ui.txtComment->setReadOnly(polling);
}

void CommentWidget::on_txtComment_editingFinished()
{
    // Writing only on a real change keeps a focus loss without an edit from touching the device
    // comment.
    if (ui.txtComment->text() != editor->deviceComment())
        editor->setDeviceComment(ui.txtComment->text());
}

void CommentWidget::on_txtName_editingFinished()
{
    const QString name = ui.txtName->text();
    if (name == editor->deviceName())
        return;
    // A false result means the name was not taken, so the field shows the stored name again and
    // the user is warned.
    if (editor->setDeviceName(name, false))
        return;
    ui.txtName->setText(editor->deviceName());
    QMessageBox::warning(this, QStringLiteral("fieldtune"),
                         tr("This name - \"%1\" - is invalid!\n Uniqueness of device name is corrupt. Try again.").arg(name),
                         QMessageBox::Cancel);
    ui.txtName->setFocus();
}

void CommentWidget::changeEvent(QEvent *event)
{
    DeviceWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The identification the instrument last gave stays through a lost link.
    const QString identification = ui.lbVersion->text();
    // Retranslating can overwrite the label with its form text, hence the copy taken first.
    ui.retranslateUi(this);
    ui.lbVersion->setText(editor->isDeviceChecked() ? editor->deviceIdText() : identification);
}
