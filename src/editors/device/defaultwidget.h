/*
 * Declares the default editor's page: a DeviceWidget built from a Designer form that overrides the
 * page's init, fill and display calls and keeps its identification label across language changes.
 */
#pragma once

#include "editors/device/devicewidget.h"

namespace Ui {
class DefaultWidget;
}

// The page of the default editor: the common pages of every device.
class DefaultWidget : public DeviceWidget
{
    Q_OBJECT
public:
    explicit DefaultWidget(DeviceEditor *editor);
    ~DefaultWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_txtComment_editingFinished();

private:
    Ui::DefaultWidget *ui;
};
