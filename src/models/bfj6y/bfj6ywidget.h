#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/channelunits.h"
#include "editors/helpers/pagedisplay.h"

#include "ui_bfj6ywidget.h"

class Archive64KWidget;
class QComboBox;
class QLabel;

// The page of the BFJ6Y two-channel converter: on "Main" each channel's
// measured value and temperature under a caption naming its parameter, the
// operating mode and the usage choice (kept in the device's variant string,
// not in the instrument); on "Outputs" the four relays and two current
// outputs, whose unit labels follow the quantity each output is bound to.
class BFJ6YWidget : public DeviceWidget, private Ui::BFJ6YWidget
{
    Q_OBJECT
public:
    explicit BFJ6YWidget(DeviceEditor *editor);
    ~BFJ6YWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;
    void disconnectWidget() override;

    void updateArchiveHeaderLabels();
    void updateChannel1Captions();
    void updateChannel2Captions();
    void setUnitLabelBySelect(QLabel *label, QComboBox *param);
    void updateParamUnitLabels();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbVariant_currentIndexChanged(int index);
    void on_cmbRelay1_Param_currentIndexChanged(int index);
    void on_cmbRelay2_Param_currentIndexChanged(int index);
    void on_cmbRelay3_Param_currentIndexChanged(int index);
    void on_cmbRelay4_Param_currentIndexChanged(int index);
    void on_cmbIout1_Param_currentIndexChanged(int index);
    void on_cmbIout2_Param_currentIndexChanged(int index);

private:
    // The usage number stored at the start of the variant string (-1: none).
    int variantNumber() const;
    void showChannelCaption(const QString &inputTypeTag, const QList<QLabel *> &captions, int archiveColumn);

    Archive64KWidget *m_archive = nullptr;
    ChannelUnits m_units;
    QList<LcdChannel> m_lcds;
};
