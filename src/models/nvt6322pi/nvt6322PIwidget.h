#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/twochannelanalyser.h"

#include "ui_nvt6322PIwidget.h"

// The page of the NVT-6322PI: on "Main" both channels' conductivity or acid
// concentration with their temperatures, the flow, the output currents, the
// error bits and the states of the eight relays and four lamps; on "Input"
// each channel's measuring mode, sensor, thermal compensation and the
// instrument's own plot scales; on "Outputs" the relays, lamps and current
// outputs, whose fields follow what each is bound to. The mounting variant
// and the external relay block decide which relays exist.
class NVT6322PIWidget : public DeviceWidget, private Ui_NVT6322PIWidget
{
    Q_OBJECT
public:
    explicit NVT6322PIWidget(DeviceEditor *editor);
    ~NVT6322PIWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    // The settings the editor writes, in the order it writes them.
    QStringList settingsTagNames() const;

    void ControlFieldsByInputMode_1(int mode);
    void ControlFieldsByInputMode_2(int mode);
    void setThermCompFields1(int state);
    void setThermCompFields2(int state);
    QString unitByInputMode(int mode) const;
    void setPlotUnitLabels1();
    void setPlotUnitLabels2();
    void setMainUnitLabels1(int source);
    void setMainUnitLabels2(int source);
    void setUnitLabelByBinding(QLabel *label, QComboBox *binding);
    void setBindingUnitLabels();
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
    void on_cmbThermCompState_1_currentIndexChanged(int index);
    void on_cmbThermCompState_2_currentIndexChanged(int index);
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

private:
    void showChannelInput(int channel);
    void changeInputMode(int channel, int index);
    // The unit beside a value bound to each binding index.
    QStringList bindingUnits() const;
    QComboBox *inputMode(int channel) const;
    void showErrorList(const LiveReading &code);
    // The displays of the measured values; the combined view shows each
    // channel's conductivity or concentration by its measuring mode.
    QList<LcdChannel> liveDisplays() const;

    QList<LcdChannel> m_lcds;
    TwoChannelAnalyser m_analyser;
    FieldFamily m_compensation;
};
