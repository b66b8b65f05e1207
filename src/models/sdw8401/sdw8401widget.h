#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/analyserstatedisplay.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/pagedisplay.h"
#include "ui_sdw8401widget.h"

// The page of the SDW-8401: oxygen in % and µg/l, temperature, pressure,
// flow, output currents, cleaning counters, errors, relay and lamp states;
// the settings of the input, the pressure, the cleaning, the instrument's
// plots and the relays, lamps and current outputs.
class SDW8401Widget : public DeviceWidget, private Ui::SDW8401Widget
{
    Q_OBJECT
public:
    explicit SDW8401Widget(DeviceEditor *editor);
    ~SDW8401Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void setUnitLabelByParam(QLabel *label, QComboBox *binding);
    void updateParamUnitLabels();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbTemperSource_currentIndexChanged(int index);
    void on_cmbPressSource_currentIndexChanged(int index);
    void on_cmbRelay1_Param_currentIndexChanged(int index);
    void on_cmbRelay2_Param_currentIndexChanged(int index);
    void on_cmbRelay3_Param_currentIndexChanged(int index);
    void on_cmbLD1_Param_currentIndexChanged(int index);
    void on_cmbLD2_Param_currentIndexChanged(int index);
    void on_cmbLD3_Param_currentIndexChanged(int index);
    void on_cmbLD4_Param_currentIndexChanged(int index);
    void on_cmbPlotO_Autoscaling_currentIndexChanged(int index);
    void on_cmbArchPlotO_Autoscaling_currentIndexChanged(int index);
    void on_cmbPlotOp_Autoscaling_currentIndexChanged(int index);
    void on_cmbArchPlotOp_Autoscaling_currentIndexChanged(int index);
    void on_cmbPlotT_Autoscaling_currentIndexChanged(int index);
    void on_cmbArchPlotT_Autoscaling_currentIndexChanged(int index);
    void on_cmbPlotP_Autoscaling_currentIndexChanged(int index);
    void on_cmbArchPlotP_Autoscaling_currentIndexChanged(int index);
    void on_cmbIout1_Param_currentIndexChanged(int index);
    void on_cmbIout2_Param_currentIndexChanged(int index);

private:
    // The instrument's eight plots, in the order of their settings.
    enum Plot { PlotO, PlotOp, PlotT, PlotP, ArchPlotO, ArchPlotOp, ArchPlotT, ArchPlotP };

    // The unit of what an output is bound to, by the binding's index.
    QStringList bindingUnits() const;
    void applyTemperatureSource(int index);
    void applyPressureSource(int index);
    void bindPlot(Plot plot);

    QList<LcdChannel> m_lcds;
    AnalyserStateDisplay m_state;
    OutputFamilies::BoundOutputs m_outputs;
    QList<FieldFamily> m_plots;
};
