#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/signaltypefields.h"

#include "ui_ow2frwidget.h"

// The page of an OW-2FR measuring converter: the measured value, the error
// and the access marks on "Main"; the input settings, which follow the
// input signal type, on "Input".
class OW2FRWidget : public DeviceWidget, private Ui::OW2FRWidget
{
    Q_OBJECT
public:
    explicit OW2FRWidget(DeviceEditor *editor);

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

private:
    void ControlFieldsByInputSignalType(int type);

    LiveDisplay m_display;
    SignalTypeFields m_signalType;
};
