#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"

#include "ui_nvt6330widget.h"

class MeasureWidget;

// The page of the NVT-6330 conductivity analyser: on "Main" the conductivity
// (or, recalculated, the concentration) and the temperature, the error and
// the marks of the groups the interface may write; on "Input" the measuring
// configuration, the thermometer and the command that sends the reference
// conductivity for the sensor constant.
class NVT6330Widget : public DeviceWidget, private Ui::NVT6330Widget
{
    Q_OBJECT
public:
    explicit NVT6330Widget(DeviceEditor *editor);
    ~NVT6330Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;

    void updateMeasuredParamLabel();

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
    LiveDisplay m_display;
};
