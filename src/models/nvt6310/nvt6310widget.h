#pragma once

#include "editors/device/devicewidget.h"

#include "ui_nvt6310widget.h"

class MeasureWidget;

// The page of the NVT-6310: on "Main" the conductivity (or, recalculated,
// the concentration) and the temperature, the error state and the access
// marks; on "Input" the measuring configuration and the command that sends
// the reference conductivity for the sensor constant.
class NVT6310Widget : public DeviceWidget, private Ui_NVT6310Widget
{
    Q_OBJECT
public:
    explicit NVT6310Widget(DeviceEditor *editor);
    ~NVT6310Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;

    void setMainUnitLabel();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_btnSetConductForRecalc_clicked();
    void on_cmbConductRecalc_currentIndexChanged(int index);
    void on_cmbFiltrTempAccel_currentIndexChanged(int index);
    void on_cmbFiltrConductAccel_currentIndexChanged(int index);

private:
    MeasureWidget *m_measureWidget = nullptr;
};
