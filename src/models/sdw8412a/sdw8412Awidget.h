#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/analyserstatedisplay.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/pagedisplay.h"
#include "ui_sdw8412Awidget.h"

class ArchiveWidget;
class QComboBox;
class QLabel;

// The page of the SDW-8412A: oxygen and input current of two channels, flow,
// four relays and four lamps, two current outputs, the cleaning counters and
// the error; the channel, cleaning, plot and output settings; the block
// archive and the measurement tab.
class SDW8412AWidget : public DeviceWidget, private Ui::SDW8412AWidget
{
    Q_OBJECT
public:
    explicit SDW8412AWidget(DeviceEditor *editor);
    ~SDW8412AWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    // The unit of the quantity the binding combo box stands on.
    static void setParamUnitLabel(QLabel *label, QComboBox *binding);
    void setParamUnitLabels();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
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
    void on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index);
    void on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index);
    void on_cmbIout1_Diap_currentIndexChanged(int index);
    void on_cmbIout2_Diap_currentIndexChanged(int index);

private:
    static QStringList bindingUnits();
    void showChannelSettings(int channel);

    ArchiveWidget *archivePage = nullptr;
    QList<LcdChannel> m_lcds;
    AnalyserStateDisplay m_stateDisplay;
    OutputFamilies::BoundOutputs m_outputs;
    FieldFamily m_ranges;
    OutputFamilies::PlotScaleGroups m_plots;
};
