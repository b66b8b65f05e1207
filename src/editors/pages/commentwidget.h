#pragma once

#include "editors/device/devicewidget.h"
#include "ui_commentwidget.h"

// The device's name (its technological position) and comment, and the
// identification text the instrument gave at its last check.
class CommentWidget : public DeviceWidget
{
    Q_OBJECT
public:
    explicit CommentWidget(DeviceEditor *editor);

    void initWidget() override;
    void showDeviceState() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_txtComment_editingFinished();
    void on_txtName_editingFinished();

private:
    Ui_CommentWidget ui;
};
