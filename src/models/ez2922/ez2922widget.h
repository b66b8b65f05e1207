#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/pagedisplay.h"

#include "ui_ez2922widget.h"

class MeasureWidget;

// The page of the EZ-2922: on "Main" both turbidity channels with their
// temperatures and control signals, the flow, the output currents, the
// cleaning counters, the error bits and the states of the relays and lamps;
// on "Input" the sensors, their units and the instrument's plot settings; on
// "Outputs" the relays, lamps and current outputs, whose fields follow what
// each is bound to. Each channel's turbidity unit is kept in the device's
// variant string (one digit a channel), not in the instrument.
class EZ2922Widget : public DeviceWidget, private Ui_EZ2922Widget
{
    Q_OBJECT
public:
    explicit EZ2922Widget(DeviceEditor *editor);
    ~EZ2922Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    QString turbidityUnitName(int code) const;
    void setMainUnitLabels1();
    void setMainUnitLabels2();
    void setPlotUnitSuffixes1();
    void setPlotUnitSuffixes2();
    QString showSensorName(int n);
    void setUnitLabelByBinding(QLabel *label, QComboBox *binding);
    void updateBindingUnitLabels();
    void setSensor2ChannelsEnabled(bool enabled);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbUnits_1_currentIndexChanged(int index);
    void on_cmbUnits_2_currentIndexChanged(int index);
    void on_cmbSensor_2_currentIndexChanged(int index);
    void on_cmbRelay1_Param_currentIndexChanged(int index);
    void on_cmbRelay2_Param_currentIndexChanged(int index);
    void on_cmbRelay3_Param_currentIndexChanged(int index);
    void on_cmbRelay4_Param_currentIndexChanged(int index);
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

private:
    // The unit code of a turbidity channel (1 or 2) as the variant holds it.
    int unitCode(int channel) const;
    // The unit a channel's labels show.
    QString channelUnitName(int channel) const;
    // The unit beside a value bound to the quantity of a binding index.
    QString bindingUnitText(int index) const;
    void changeUnit(int channel, int index);
    void showUnitOfChannel(int channel, QComboBox *units, QLineEdit *sensorName);
    void bindChannelPlots(int channel);

    MeasureWidget *m_measureWidget = nullptr;
    QList<LcdChannel> m_lcds;
    FieldFamily m_relays;
    FieldFamily m_lamps;
    FieldFamily m_outputs;
    FieldFamily m_plotIP;
    FieldFamily m_plotT;
    FieldFamily m_archPlotIP;
    FieldFamily m_archPlotT;
};
