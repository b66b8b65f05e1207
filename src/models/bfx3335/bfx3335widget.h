#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/inputunitsfields.h"

#include "ui_bfx3335widget.h"

// The page of a BFX-3335 pressure converter: the measured value with its
// unit, the output current, two relays, the error and the access marks on
// "Main"; the input settings, the linearisation points and the zero and
// gain adjustments on "Input"; relays and the current output on "Outputs".
class BFX3335Widget : public DeviceWidget, private Ui::BFX3335Widget
{
    Q_OBJECT
public:
    explicit BFX3335Widget(DeviceEditor *editor);

protected:
    void changeEvent(QEvent *event) override;

public:
    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbInputUnits_currentIndexChanged(int index);
    void on_cmbFiltrAccel_currentIndexChanged(int index);
    void on_btnZeroCorrect_clicked();
    void on_btnGainCorrect_clicked();

private:
    void showLinePoints();

    LiveDisplay m_display;
    InputUnitsFields m_units;
};
