#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/channelunits.h"

#include "ui_ql7210widget.h"

class Archive64KWidget;
class QComboBox;
class QLabel;

// The page of the QL-7210 (and QL-7231) pH analyser: on the current-state tab
// the measured value (pH or redox potential) and the temperature under a
// caption naming the input type, and the operating mode; on "Выходы" the two
// relays and two current outputs, whose unit labels follow the quantity
// each output is bound to.
class QL7210Widget : public DeviceWidget, private Ui::QL7210Widget
{
    Q_OBJECT
public:
    explicit QL7210Widget(DeviceEditor *editor);
    ~QL7210Widget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void updateChannel1Captions();
    void setUnitLabelBySelect(QLabel *label, QComboBox *binding);
    void updateParamUnitLabels();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbRelay1_Param_currentIndexChanged(int index);
    void on_cmbRelay2_Param_currentIndexChanged(int index);
    void on_cmbIout1_Param_currentIndexChanged(int index);
    void on_cmbIout2_Param_currentIndexChanged(int index);

private:
    Archive64KWidget *m_archive = nullptr;
    ChannelUnits m_units;
};
