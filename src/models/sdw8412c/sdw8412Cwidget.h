#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/analyserstatedisplay.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/pagedisplay.h"
#include "ui_sdw8412Cwidget.h"

// The page of the SDW-8412C: oxygen in % and ppm and the temperature of two
// channels, flow, four relays and four lamps, two current outputs, the
// cleaning counters and the error; the display, sensor, cleaning, plot and
// output settings; each channel's display unit (kept in the device's
// variant string) and the second sensor taken in or out of polling.
class SDW8412CWidget : public DeviceWidget, private Ui_SDW8412CWidget
{
    Q_OBJECT
public:
    explicit SDW8412CWidget(DeviceEditor *editor);
    ~SDW8412CWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    QString showSensorName(int sensor);
    QString unitText(int units) const;
    void showUnitsLabel_1();
    void showUnitsLabel_2();
    void showUnitsSuffix_1();
    void showUnitsSuffix_2();
    void setSensor2Enabled(bool on);
    void setUnitLabelByParam(QLabel *label, QComboBox *binding);
    void updateOutputUnitLabels();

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
    // The channel's unit: 0 "ppm", 1 "%" (any other digit in the variant
    // string, written elsewhere, reads as "%").
    int units(int channel) const;
    void chooseUnits(int channel, int index);
    void showChannelSettings(int channel);
    // The unit beside a value bound to each binding index.
    QStringList bindingUnits() const;
    QList<LcdChannel> liveDisplays() const;

    DeviceWidget *m_measureWidget = nullptr;
    QList<LcdChannel> m_lcds;
    AnalyserStateDisplay m_state;
    OutputFamilies::BoundOutputs m_outputs;
    OutputFamilies::PlotScaleGroups m_plots;
};
