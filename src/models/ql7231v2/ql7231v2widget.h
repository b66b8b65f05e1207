#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/outputfamilies.h"

#include "ui_ql7231v2widget.h"

class ArchiveWidget;

// The page of the QL-7231V2 (and QL-7210v2): on "Main" the measured value
// (pH or redox potential), temperature, flow, electrode resistances, relay
// and LED states, output currents, cleaning counters and errors; on "Input"
// the measuring configuration, whose fields follow the input and thermal
// compensation modes, the plot scales and the cleaning; on "Outputs" the
// relays, LEDs and current outputs, whose fields and units follow what each
// is bound to. The instrument's block archive is a tab; there is no
// measurement page.
class QL7231V2Widget : public DeviceWidget, private Ui::QL7231V2Widget
{
    Q_OBJECT
public:
    explicit QL7231V2Widget(DeviceEditor *editor);
    ~QL7231V2Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void ControlFieldsByInputMode(int mode);
    void ControlFieldsByCompensationMode(int mode);
    void setMainUnitLabel();
    void setPlotUnitLabels();
    void setParamUnitLabel(QLabel *label, QComboBox *binding);
    void setParamUnitLabels();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbInputMode_currentIndexChanged(int index);
    void on_cmbCompensationMode_currentIndexChanged(int index);
    void on_cmbRelay1_Param_currentIndexChanged(int index);
    void on_cmbRelay2_Param_currentIndexChanged(int index);
    void on_cmbRelay3_Param_currentIndexChanged(int index);
    void on_cmbLD1_Param_currentIndexChanged(int index);
    void on_cmbLD2_Param_currentIndexChanged(int index);
    void on_cmbLD3_Param_currentIndexChanged(int index);
    void on_cmbLD4_Param_currentIndexChanged(int index);
    void on_cmbIout1_Param_currentIndexChanged(int index);
    void on_cmbIout2_Param_currentIndexChanged(int index);
    void on_cmbPlotIP_Autoscaling_currentIndexChanged(int index);
    void on_cmbArchPlotIP_Autoscaling_currentIndexChanged(int index);
    void on_cmbPlotT_Autoscaling_currentIndexChanged(int index);
    void on_cmbArchPlotT_Autoscaling_currentIndexChanged(int index);
    void on_cmbIout1_Diap_currentIndexChanged(int index);
    void on_cmbIout2_Diap_currentIndexChanged(int index);

private:
    // What a binding index means on this device: the QL-7210v2's lists lack
    // the measuring electrode's resistance (3), so its later entries stand
    // one place higher in the QL-7231v2's lists, which the rules are read in.
    int boundParameter(int index) const;
    QStringList bindingUnits() const;
    QString inputModeUnit(int mode) const;
    void showPlotUnit(const QString &unit);
    void setArchiveLabels();

    ArchiveWidget *archivePage = nullptr;
    OutputFamilies::BoundOutputs m_outputs;
    FieldFamily m_ranges;
    QList<FieldFamily> m_plots; // live, live temperature, archive, archive temperature
};
