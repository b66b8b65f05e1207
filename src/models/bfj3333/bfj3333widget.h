#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/signaltypefields.h"

#include "ui_bfj3333widget.h"

// The page of a BFJ-3333 signal converter: the measured value, the output
// current, two relays, the error and the access marks on "Main"; the input
// settings, which follow the input signal type, on "Input"; relays and the
// current output on "Outputs".
class BFJ3333Widget : public DeviceWidget, private Ui::BFJ3333Widget
{
    Q_OBJECT
public:
    explicit BFJ3333Widget(DeviceEditor *editor);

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
    void on_cmbDiapInput_currentIndexChanged(int index);
    void on_cmbInputSignalType_currentIndexChanged(int index);
    void on_cmbFiltrAccel_currentIndexChanged(int index);

private:
    void ControlFieldsByInputSignalType(int type);

    LiveDisplay m_display;
    SignalTypeFields m_signalType;
};
