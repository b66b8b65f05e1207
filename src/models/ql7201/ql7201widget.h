#pragma once

#include "editors/device/devicewidget.h"

#include "ui_ql7201widget.h"

class MeasureWidget;

// The page of the QL-7201: on "Main" the main value (pH or redox potential),
// temperature, electrode voltage and thermometer resistance, the error state
// and the access marks; on "Input" the measuring configuration, whose fields
// follow the input mode, the thermal compensation mode and the two filter
// accelerators.
class QL7201Widget : public DeviceWidget, private Ui_QL7201Widget
{
    Q_OBJECT
public:
    explicit QL7201Widget(DeviceEditor *editor);
    ~QL7201Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void ControlFieldsByInputMode(int mode);
    void ControlFieldsByCompensationMode(int mode);
    void setMainUnitLabel();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbInputMode_currentIndexChanged(int index);
    void on_cmbCompensationMode_currentIndexChanged(int index);
    void on_cmbFiltrUAccel_currentIndexChanged(int index);
    void on_cmbFiltrRAccel_currentIndexChanged(int index);

private:
    MeasureWidget *m_measureWidget = nullptr;
};
