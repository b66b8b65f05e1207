#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/analyserstatedisplay.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/twochannelanalyser.h"
#include "ui_sdw8402widget.h"

// The page of the SDW-8402: oxygen saturation, concentration and temperature
// of two channels with pressure, flow, eight relays and four lamps; the
// settings of both inputs, the pressure, the cleaning, the plots and the
// outputs; the mounting variant and the external relay block.
class SDW8402Widget : public DeviceWidget, private Ui::SDW8402Widget
{
    Q_OBJECT
public:
    explicit SDW8402Widget(DeviceEditor *editor);
    ~SDW8402Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void ControlFieldsByInputMode_1(int mode);
    void ControlFieldsByInputMode_2(int mode);
    QString unitByInputMode(int mode) const;
    void showInputModeName_1();
    void showInputModeName_2();
    void showPlotUnits_1();
    void showPlotUnits_2();
    void setUnitLabelByParam(QLabel *label, QComboBox *binding);
    void updateOutputUnitLabels();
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
    void on_cmbThermCompMode_1_currentIndexChanged(int index);
    void on_cmbThermCompMode_2_currentIndexChanged(int index);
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
    void on_tabWidgetChannel1_currentChanged(int index);
    void on_tabWidgetChannel2_currentChanged(int index);
    void on_cmbIout1_Diap_currentIndexChanged(int index);
    void on_cmbIout2_Diap_currentIndexChanged(int index);

private:
    // The unit of what an output is bound to, by the binding's index.
    QStringList bindingUnits() const;
    void showChannelInput(int channel);
    void showErrorList(const LiveReading &code);
    // The displays of the measured values; the combined view shows the
    // quantity of each channel's measuring mode.
    QList<LcdChannel> liveDisplays() const;

    QList<LcdChannel> m_lcds;
    AnalyserStateDisplay m_state;
    TwoChannelAnalyser m_analyser;
};
