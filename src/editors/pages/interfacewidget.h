#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/tagorigins.h"

#include "ui_interfacewidget.h"

#include <QHash>
#include <QPointer>
#include <QVariant>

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
    // What an interface tag held before the user's edit: its value with the
    // value's origin (an unknown one has none).
    struct Held {
        QVariant value;
        TagOrigins::Origin origin = TagOrigins::Unknown;
    };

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
    // the status line says why not where it is the port's or nobody's.
    bool mayWriteLine(const QComboBox *box, const QString &name) const;
    // The interface tags the user has not edited: what the instrument
    // holds as far as known (read, loaded, written, or unknown).
    void rememberHeld();
    void rememberHeld(const QString &name);
    // A refused write: the tag and its field go back to what it held
    // before the user's edit, unmarked.
    void restoreTag(const QString &name);

    QHash<QString, Held> m_held;
    QPointer<Device> m_heldDevice;
};
