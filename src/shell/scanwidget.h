#pragma once

#include "shell/scanner.h"

#include <QMap>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <memory>

class QCheckBox;
class QTreeWidgetItem;
class Server;

namespace Ui {
class ScanWidget;
}

// The "Scanning" page: which serial ports, baud rates, line protocols,
// probes and slave addresses to scan; the scan itself; the devices found,
// grouped by the line settings they answered on, each with a check box.
// Its choices travel with the configuration as the "scan_settings" map.
class ScanWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScanWidget(QWidget *parent = nullptr);
    ~ScanWidget() override;

    // The tree whose open ports are closed before a scan.
    void setServer(Server *server);
    // Response time-out of every probe in ms; 0 keeps the Modbus library's default.
    void setResponseTimeout(int ms);
    int responseTimeout() const { return m_responseTimeout; }

    QVariantMap scanSettings() const;
    void setScanSettings(const QVariantMap &settings);

    // The ticked devices under the line settings that found them.
    ScanResult checkedDevices() const;
    void setResult(const ScanResult &result);

    // Ends a running scan at once, as its Cancel does.
    void cancelScan();

signals:
    void scanSettingsModified();
    void appendRequested();

public slots:
    void appendFoundedDevice(const SerialPortSettings &settings, const FoundedDevice &device);

private slots:
    void on_startButton_clicked();
    void on_startAddrSpin_valueChanged(int value);
    void on_endAddrSpin_valueChanged(int value);
    void updateStartButton();
    void on_appendButton_clicked();
    void setupPorts();

protected:
    void changeEvent(QEvent *event) override;

private:
    void checkPorts();
    void setupSpeeds();
    void setupProtocols();
    QCheckBox *addPortBox(const QString &name);
    void removePortBox(QCheckBox *box);
    void setHeaderTexts();
    QStringList selectedPorts() const;
    QList<int> selectedSpeeds() const;
    QList<SerialPortProtocol> selectedProtocols() const;
    ScannerSettings scannerSettings() const;
    void closeTreePorts();

    std::unique_ptr<Ui::ScanWidget> ui;
    QPointer<Server> m_server;
    QMap<QString, QCheckBox *> m_portBoxes;
    QMap<QString, QCheckBox *> m_speedBoxes;
    QMap<QString, QCheckBox *> m_protocolBoxes;
    QMap<SerialPortSettings, QTreeWidgetItem *> m_groupItems;
    int m_responseTimeout = 0;
    QPointer<Scanner> m_scanner; // while a scan runs
};
