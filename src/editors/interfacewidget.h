#pragma once

#include "editors/devicewidget.h"
#include "editors/tagorigins.h"

#include "ui_interfacewidget.h"

#include <QPointer>

class Device;

// The "Net" page of every device page: the port, the device's Modbus address
// and interface settings (baud rate, parity, protocol, delimiter) and its
// request pacing. It checks the device at the address, baud rate and parity
// chosen here (also for every other page's connecting()) and writes a new
// address, baud rate and parity into the instrument, the port following.
// A blank address field gives no address: the device keeps its own.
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
    bool isTcpPort() const;
    // The address the field holds: read, loaded or typed, and one a slave
    // may have; 0 when the field is blank.
    int fieldAddress() const;
    // A blank address field stands below the range, so any address typed
    // into it, 1 included, is the user's.
    void showAddressState();
    // Whether "Change in device" has a value of the line setting to write;
    // the status line says why not where it is the port's.
    bool mayWriteLine(const QComboBox *box, const QString &name) const;
    // The line codes the tags hold unedited: read, loaded or written.
    void rememberLine();
    // A refused write: the tag and its field go back to the code the
    // instrument holds, unmarked.
    void restoreTag(const QString &name, int code);

    // The instrument's baud rate and parity codes as last read, loaded or
    // written (-1: not known). An edit in the combo boxes goes into the tags
    // at once, so these are what a refused write puts back.
    int m_baudrateCode = -1;
    int m_parityCode = -1;
    QPointer<Device> m_lineDevice;
};
