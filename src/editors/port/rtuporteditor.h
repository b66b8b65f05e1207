#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class Port;
class ServerItem;
struct SerialPortSettings;

namespace Ui {
class RTUPortEditor;
}

// The connection page of a Modbus RTU port: the serial device (which also
// names the port), the line settings, the clearing of the polling queue
// after a time-out, and a connection test.
class RTUPortEditor : public QWidget
{
    Q_OBJECT
public:
    explicit RTUPortEditor(QWidget *parent = nullptr);
    ~RTUPortEditor() override;

    void setItem(ServerItem *item);
    Port *port() const;
    // The port became a serial one: the device it kept from before meets
    // the check of a device chosen here. One another port uses is refused
    // with the same warning, and the port is left without a device.
    void takeKeptDevice();

signals:
    void changed();

public slots:
    void update_serials(const QStringList &serials = QStringList());

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_portChoiceComboBox_currentIndexChanged(int index);
    void on_baudrateComboBox_currentIndexChanged(int index);
    void on_databitsComboBox_currentIndexChanged(int index);
    void on_parityComboBox_currentIndexChanged(int index);
    void on_stopbitsComboBox_currentIndexChanged(int index);
    void on_b_check_toggled(bool checked);
    void on_b_check_clicked();
    void on_chkClearQueueIfTimeOut_toggled(bool checked);

private:
    void choosePortDevice(const QString &text);
    // Why the port cannot take the serial port name.
    QString refusalText(const Port *port, const QString &name) const;
    bool canEdit() const;
    // A line setting the user changed (choose edits the port's line as it
    // is): the port and its devices on its line.
    void changeLine(const std::function<void(SerialPortSettings &)> &choose);
    void setAttrNames();

    Ui::RTUPortEditor *ui;
    // A removed port is no longer acted on.
    QPointer<Port> m_port;
    bool m_filling = false;
};
