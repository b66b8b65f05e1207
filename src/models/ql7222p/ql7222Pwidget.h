#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/phanalyserpage.h"

#include "ui_ql7222Pwidget.h"

// The page of the QL-7222P: on "Main" the pH (or mV) value and temperature of
// both inputs, consumption, relays, lamps, currents, errors and the
// device-wide settings (mounting variant, relay block, sound, display); on
// "Input" both inputs' modes, electrode, very-clean-water and thermal
// compensation, sensor and plot settings; on "Outputs" relays, lamps and
// current outputs; then the measurement page, which records every value the
// page shows.
class QL7222PWidget : public DeviceWidget, private Ui::QL7222PWidget
{
    Q_OBJECT
public:
    explicit QL7222PWidget(DeviceEditor *editor);
    ~QL7222PWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void setMainUnitLabels1();
    void setMainUnitLabels2();
    void setPlotUnitLabels1();
    void setPlotUnitLabels2();
    void ControlFieldsByInputMode_1(int mode);
    void ControlFieldsByInputMode_2(int mode);
    void ControlFieldsByCompensationMode_1(int mode);
    void ControlFieldsByCompensationMode_2(int mode);
    void setUnitLabelByParam(QLabel *label, QComboBox *binding);
    void setUnitLabelsByParam();
    void setReleTagEnabled(int relay, bool enabled);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbVariant_currentIndexChanged(int index);
    void on_cmbHXN6_currentIndexChanged(int index);
    void on_cmbInputMode_1_currentIndexChanged(int index);
    void on_cmbInputMode_2_currentIndexChanged(int index);
    void on_cmbCompensationMode_1_currentIndexChanged(int index);
    void on_cmbCompensationMode_2_currentIndexChanged(int index);
    void on_cmbRelay1_Param_currentIndexChanged(int index);
    void on_cmbRelay2_Param_currentIndexChanged(int index);
    void on_cmbRelay3_Param_currentIndexChanged(int index);
    void on_cmbRelay4_Param_currentIndexChanged(int index);
    void on_cmbRelay5_Param_currentIndexChanged(int index);
    void on_cmbRelay6_Param_currentIndexChanged(int index);
    void on_cmbRelay7_Param_currentIndexChanged(int index);
    void on_cmbRelay8_Param_currentIndexChanged(int index);
    void on_cmbLD1_Param_currentIndexChanged(int index);
    void on_cmbLD2_Param_currentIndexChanged(int index);
    void on_cmbLD3_Param_currentIndexChanged(int index);
    void on_cmbLD4_Param_currentIndexChanged(int index);
    void on_cmbIout1_Param_currentIndexChanged(int index);
    void on_cmbIout2_Param_currentIndexChanged(int index);
    void on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index);
    void on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index);
    void on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index);
    void on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index);
    void on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index);
    void on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index);
    void on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index);
    void on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index);
    void on_cmbIout1_Diap_currentIndexChanged(int index);
    void on_cmbIout2_Diap_currentIndexChanged(int index);
    void on_tabWidgetChannel1_currentChanged(int index);
    void on_tabWidgetChannel2_currentChanged(int index);

private:
    // The page's shared rules over its form; made whenever needed.
    PhAnalyserPage analyser();
};
