#pragma once

#include "editors/devicewidget.h"

#include "ui_interfacewidget.h"

// The "Net" page of every device page: the port, the device's Modbus address
// and interface settings (baud rate, parity, protocol, delimiter) and its
// request pacing. It checks the device at the address, baud rate and parity
// chosen here (also for every other page's connecting()) and writes a new
// address, baud rate and parity into the instrument, the port following.
class InterfaceWidget : public DeviceWidget, private Ui_InterfaceWidget
{
    Q_OBJECT
public:
    explicit InterfaceWidget(DeviceEditor *editor);
    ~InterfaceWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;

public slots:
    void onConnecting();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_cmbBaudrate_currentIndexChanged(int index);
    void on_btnCheck_clicked();
    void on_btnSaveInterfaceCfg_clicked();
    void on_spnAddress_valueChanged(int value);
    void on_spnRequestTimeout_valueChanged(int value);
    void on_spnResponceTimeout_valueChanged(int value);
    void on_spnByteTimeout_valueChanged(int value);
    void on_chkClosePortIfError_toggled(bool checked);
    void onCheckPortSettings();

private:
    void changePortBaudrateByCurrentSelection();
    void changePortParityByCurrentSelection();
    void updateCheckButtonText();
    void restoreCombos(int baudrate, int parity);
};
