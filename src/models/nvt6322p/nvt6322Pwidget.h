#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/twochannelanalyser.h"

#include "ui_nvt6322Pwidget.h"

#include <QPointer>

class ArchiveWidget;

// The page of the NVT-6322P (both template generations): on "Main" both
// channels' conductivity, resistance, concentration and temperature, the
// flow, the output currents, the error bits and the relay and lamp states;
// on "Input" each channel's measuring mode, sensor, averaging, thermal
// compensation and plot scales; on "Outputs" the relays, lamps and current
// outputs. The mounting variant, the execution code (the conductivity
// unit) and the external relay block are kept in the device's variant
// string and in "hxn_6". The generation with archive access differs only
// by its tags, so the page chooses its panels and its archive tab by them.
class NVT6322PWidget : public DeviceWidget, private Ui::NVT6322PWidget
{
    Q_OBJECT
public:
    explicit NVT6322PWidget(DeviceEditor *editor);
    ~NVT6322PWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    // The settings the editor writes, in the order it writes them (the
    // union of both templates; fields of missing tags stay unbound).
    static QStringList settingsTagNames();

    QString unitTextByInputMode(int inputMode) const;
    void setMainUnitLabels1();
    void setMainUnitLabels2();
    void setPlotUnitLabels1();
    void setPlotUnitLabels2();
    void setUnitLabelByBinding(QLabel *label, QComboBox *binding);
    void setBindingUnitLabels();
    void ControlFieldsByInputMode_1(int mode);
    void ControlFieldsByInputMode_2(int mode);
    void setReleTagEnabled(int relay, bool enabled);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbIspCode_currentIndexChanged(int index);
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
    void on_tabWidgetChannel_1_currentChanged(int index);
    void on_tabWidgetChannel_2_currentChanged(int index);
    void on_cmbIout1_Diap_currentIndexChanged(int index);
    void on_cmbIout2_Diap_currentIndexChanged(int index);

private:
    QWidget *channelField(const char *pattern, int channel) const;
    bool hasTagPair(const QString &first, const QString &second) const;
    void showChannelInput(int channel);
    void changeInputMode(int channel, int index);
    void setCompensationFields(int channel, int state);
    void setMainUnitLabels(int channel);
    void setPlotUnitLabels(int channel);
    // The units of the binding indexes: a channel's main value, the
    // temperatures, the flow.
    QStringList bindingUnits() const;
    void showErrorList(const LiveReading &code);
    // The displays of the measured values; the view of both channels shows
    // each channel's quantity of its measuring mode.
    QList<LcdChannel> liveDisplays() const;

    QPointer<ArchiveWidget> m_archiveWidget;
    TwoChannelAnalyser m_analyser;
};
