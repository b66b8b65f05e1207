#include "editors/pages/startstopwidget.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "editors/device/deviceeditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

enum UnitIndex { Milliseconds = 0, Seconds = 1, Minutes = 2 };

struct UnitRange {
    int minimum;
    int maximum;
};

UnitRange unitRange(int unitIndex)
{
    switch (unitIndex) {
    case Milliseconds:
        return {10, 999};
    case Seconds:
        return {1, 999};
    default:
        return {1, 99};
    }
}

// Which channel numbers each entry of the channel box polls.
struct ChannelQueueing {
    bool channel1;
    bool channel2;
};
constexpr ChannelQueueing kChannelQueueing[] = {{true, true}, {true, false}, {false, true}};

} // namespace

StartStopWidget::StartStopWidget(DeviceEditor *editor, bool channelChoice, bool twoRows)
    : DeviceWidget(editor)
{
    LOG_INFO << "";
    setupUi(this);
    if (twoRows) {
        auto *second = new QHBoxLayout;
        horizontalLayout_2->removeWidget(cmbChannels);
        horizontalLayout_2->removeWidget(btnStartStop);
        second->addWidget(cmbChannels);
        second->addStretch();
        second->addWidget(btnStartStop);
        rowsLayout->addLayout(second);
    }
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &StartStopWidget::onUpdateButtons);
    // Nothing starts or stops while some editor's operation runs.
    addCommandButton(btnStartStop);
    if (!channelChoice) {
        cmbChannels->setEnabled(false);
        cmbChannels->setVisible(false);
    }
}

int StartStopWidget::unitFactor(int unitIndex)
{
    switch (unitIndex) {
    case Milliseconds:
        return 1;
    case Seconds:
        return 1000;
    default:
        return 60000;
    }
}

void StartStopWidget::setUnitRange(int unitIndex)
{
    const UnitRange range = unitRange(unitIndex);
    // Setting even the same range makes the whole page lay itself out again.
    if (spnPeriod->minimum() != range.minimum || spnPeriod->maximum() != range.maximum)
        spnPeriod->setRange(range.minimum, range.maximum);
}

void StartStopWidget::initWidget()
{
    LOG_INFO << "";
    const QSignalBlocker blocker(chkPeriod);
    chkPeriod->setChecked(false);
    followDevice();
}

void StartStopWidget::followDevice()
{
    Device *device = editor->device();
    if (device == followedDevice)
        return;
    if (followedDevice)
        disconnect(followedDevice, &Device::tagStateChanged, this, &StartStopWidget::onUpdateButtons);
    followedDevice = device;
    if (device)
        connect(device, &Device::tagStateChanged, this, &StartStopWidget::onUpdateButtons);
}

int StartStopWidget::storedChannelChoice() const
{
    bool ok = false;
    const int choice = editor->deviceVariant(ChannelChoicePosition, 1).toInt(&ok);
    return ok ? choice : 0;
}

void StartStopWidget::showDeviceState()
{
    {
        const QSignalBlocker blocker(cmbChannels);
        cmbChannels->setCurrentIndex(storedChannelChoice());
    }
    on_cmbChannels_currentIndexChanged(cmbChannels->currentIndex());

    chkPeriod->setChecked(editor->isAttachedToPeriodRequest());

    const int period = editor->devicePollingPeriod();
    LOG_INFO << "polling period" << period;
    showPeriod(period);
}

// Shows a period without storing it: showing the device state must not
// change the configuration. The unit is the largest one that holds the
// period exactly; a period no unit holds is shown in the largest unit that
// gives at least 1, rounded down and clamped, and stays as it is until the
// user changes the period or starts polling with the shown one.
void StartStopWidget::showPeriod(int ms)
{
    int unit = -1;
    for (int candidate : {Minutes, Seconds, Milliseconds}) {
        const int factor = unitFactor(candidate);
        const UnitRange range = unitRange(candidate);
        if (ms % factor == 0 && ms / factor >= range.minimum && ms / factor <= range.maximum) {
            unit = candidate;
            break;
        }
    }
    if (unit < 0)
        unit = ms >= unitFactor(Minutes) ? Minutes : ms >= unitFactor(Seconds) ? Seconds : Milliseconds;

    const QSignalBlocker timesBlocker(cmbTimes);
    const QSignalBlocker periodBlocker(spnPeriod);
    cmbTimes->setCurrentIndex(unit);
    setUnitRange(unit);
    if (spnPeriod->value() != ms / unitFactor(unit))
        spnPeriod->setValue(ms / unitFactor(unit));
}

void StartStopWidget::onUpdateButtons()
{
    const bool polling = editor->isAttachedToPeriodRequest();
    btnStartStop->setChecked(polling);
    btnStartStop->setText(polling ? tr("Stop") : tr("Start"));
    chkPeriod->setEnabled(!polling);
    spnPeriod->setEnabled(!polling);
    cmbTimes->setEnabled(!polling);
    cmbChannels->setEnabled(!polling && !cmbChannels->isHidden());
}

void StartStopWidget::on_cmbTimes_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    {
        // The clamped value is stored once, below, in the new unit.
        const QSignalBlocker blocker(spnPeriod);
        setUnitRange(index);
    }
    on_spnPeriod_valueChanged(spnPeriod->value());
}

void StartStopWidget::on_spnPeriod_valueChanged(int value)
{
    LOG_INFO << value;
    if (value < 0)
        return;
    editor->setDevicePollingPeriod(value * unitFactor(cmbTimes->currentIndex()));
}

void StartStopWidget::on_cmbChannels_currentIndexChanged(int index)
{
    LOG_INFO << index;
    if (index < 0)
        return;
    if (storedChannelChoice() != index)
        editor->setDeviceVariant(ChannelChoicePosition, QString::number(index));
    if (index < int(std::size(kChannelQueueing))) {
        editor->setChannelNumberQueued(1, kChannelQueueing[index].channel1);
        editor->setChannelNumberQueued(2, kChannelQueueing[index].channel2);
    }
}

void StartStopWidget::on_btnStartStop_clicked()
{
    if (!canRunCommand()) {
        btnStartStop->setChecked(editor->isAttachedToPeriodRequest());
        return;
    }
    // Stopping asks nothing of the instrument: it goes also while the line
    // is gone, whatever the switch and the period show.
    if (editor->isAttachedToPeriodRequest()) {
        editor->StopReadChannels();
        editor->updateButtons();
        return;
    }
    if (!editor->isDeviceChecked())
        emit connecting();
    if (!editor->isDeviceChecked()) {
        editor->showMessage(tr("<p style=\"color: red;\">Device %1 checking error.</p>").arg(editor->deviceName()));
        btnStartStop->setChecked(false);
        return;
    }
    if (chkPeriod->isChecked() && spnPeriod->value() != 0) {
        startPolling(spnPeriod->value() * unitFactor(cmbTimes->currentIndex()));
        editor->updateButtons();
        return;
    }
    btnStartStop->setChecked(false);
}

// A start that cannot poll anything says why, and the buttons stay as they
// were (the caller's button update follows the polling state).
void StartStopWidget::startPolling(int period)
{
    const Device *device = editor->device();
    if (!device->isEnabled()) {
        editor->showMessage(tr("<p style=\"color: red;\">Periodic update was not started: device %1 is not enabled.</p>")
                                .arg(editor->deviceName()));
        return;
    }
    if (device->queuedChannelTags().isEmpty()) {
        editor->showMessage(
            tr("<p style=\"color: red;\">Periodic update was not started: no channel of device %1 is chosen for it.</p>")
                .arg(editor->deviceName()));
        return;
    }
    editor->StartReadChannels(period);
    if (!(device->tagState() & Device::StatePolled)) {
        // The port took the device but could not start polling it.
        if (editor->isAttachedToPeriodRequest())
            editor->StopReadChannels();
        editor->showMessage(
            tr("<p style=\"color: red;\">Periodic update was not started: the port of device %1 cannot poll it.</p>")
                .arg(editor->deviceName()));
    }
}

void StartStopWidget::changeEvent(QEvent *event)
{
    DeviceWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "**** LanguageChange";
    const int unit = cmbTimes->currentIndex();
    const int channels = cmbChannels->currentIndex();
    const QSignalBlocker timesBlocker(cmbTimes);
    const QSignalBlocker channelsBlocker(cmbChannels);
    retranslateUi(this);
    cmbTimes->setCurrentIndex(unit);
    cmbChannels->setCurrentIndex(channels);
    btnStartStop->setText(btnStartStop->isChecked() ? tr("Stop") : tr("Start"));
}
