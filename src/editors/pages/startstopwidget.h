#pragma once

#include "editors/device/devicewidget.h"
#include "ui_startstopwidget.h"

#include <QPointer>

class Device;

// The panel that starts and stops periodic polling of one device: a switch
// that arms it, the period as a number and a unit, the channels to poll
// (two-channel models only) and the start/stop button. The period lives in
// the device's "polling_period", the channel choice in position 4 of its
// "variant"; polling itself is the editor's.
class StartStopWidget : public DeviceWidget, private Ui_StartStopWidget
{
    Q_OBJECT
public:
    // Where the channel choice is kept in the device's "variant".
    static constexpr int ChannelChoicePosition = 4;

    // twoRows: the channels and the button go under the period, for a
    // page that holds the panel in a narrow column.
    StartStopWidget(DeviceEditor *editor, bool channelChoice, bool twoRows = false);

    void initWidget() override;
    void showDeviceState() override;

    // Milliseconds per step of the unit entry (0 ms, 1 sec, anything else min).
    static int unitFactor(int unitIndex);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_cmbTimes_currentIndexChanged(int index);
    void on_btnStartStop_clicked();
    void on_spnPeriod_valueChanged(int value);
    void on_cmbChannels_currentIndexChanged(int index);

private:
    void setUnitRange(int unitIndex);
    void showPeriod(int ms);
    int storedChannelChoice() const;
    void startPolling(int period);
    void followDevice();

    // The bound device, whose state bits the buttons follow: the polling
    // engine may let go of it (its tags are going) without the editor.
    QPointer<Device> followedDevice;
};
