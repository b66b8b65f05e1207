/*
 * Runs the SDW-8412A page. The constructor wires the form's labels and displays into helper
 * objects: the output families, the current-range family, the plot scale groups, the state display
 * and the LCD list. It then adds the standard pages. Live values enter through showDeviceChannels,
 * which routes each tag by its name to the LCDs, the error fields or the state display. Settings
 * are bound in showTagsInFields. The combo-box slots pass each index change to the family that
 * owns that combo box.
 */
#include "models/sdw8412a/sdw8412Awidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/measurechannels.h"
#include "measure/archivewidget.h"

#include <QEvent>
#include <QSignalBlocker>

using OutputFamilies::Plot;

namespace {

// These counts size the relay, lamp and current-output families; kChannels sizes the plot groups.
const int kRelays = 4;
const int kLamps = 4;
const int kOutputs = 2;
const int kChannels = 2;

// A relay bound to the error or the power input has no threshold; a lamp
// bound to its relay's state neither.
const int kRelayThresholdBindings = 3;
const int kLampThresholdBindings = 4;

// The three tags shared by the whole page, bound first in showTagsInFields.
const QList<FieldBinding> kStateFields = {{"cmbSoundSignal", "signal_by_sound", ""},
                                          {"cmbVisualMode", "measure_mode", ""},
                                          {"spnTimerCorrection_2", "realtimer_correction", ""}};
// A channel's averaging filter ("%1" the channel): bound only as a whole.
const QList<FieldBinding> kChannelAveraging = {{"spnAvTimeSmallSignal_%1", "small_signal_%1_average_time", ""},
                                               {"spnAvTimeBigSignal_%1", "big_signal_%1_average_time", ""},
                                               {"dspnBigSignalSetpoint_%1", "big_signal_%1_setpoint", ""}};
// The channel number fills in "%1". For channel 2 this gives dspnMinInput_2 and min_input_2, which
// both appear in the editor's settings list.
const QList<FieldBinding> kChannelLimits = {{"dspnMinInput_%1", "min_input_%1", ""},
                                            {"dspnMaxInput_%1", "max_input_%1", ""},
                                            {"dspnMinIndication_%1", "min_indication_%1", ""},
                                            {"dspnMaxIndication_%1", "max_indication_%1", ""}};
// These are not per channel, so they are bound once, between the two channels.
const QList<FieldBinding> kLinesAndCleaning = {{"cmbSolidLine", "arch_plot_solid_line", ""},
                                               {"cmbDottedLine", "arch_plot_dotted_line", ""},
                                               {"spnCleaningPeriod", "sensor_cleaning_period", ""},
                                               {"spnCleaningDuration", "sensor_cleaning_duration", ""},
                                               {"spnHoldTime", "hold_time_after_cleaning", ""}};

// Shown by showDeviceState(), in this order.
const QStringList kStateTags = {"ch1_value",          "ch1_I_value",        "ch2_value",
                                "ch2_I_value",        "ch_consumption_value", "ch_current_output1",
                                "ch_current_output2", "time_to_start_cleaning", "cleaning_time",
                                "hold_time",          "error",              "rele_outputs",
                                "lightdiods_outputs"};

} // namespace

// The families get the editor and this widget before setupUi runs.
SDW8412AWidget::SDW8412AWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_outputs(editor, this, kRelays, kLamps, kOutputs, kRelayThresholdBindings)
    , m_ranges(OutputFamilies::rangeFamily(editor, this, kOutputs))
    , m_plots(editor, this, kChannels)
{
    LOG_INFO << "";
    // Must run before any form member is touched, because the label, LCD and tab pointers used
    // below are set by this call.
    setupUi(this);
    // The slot only logs whether the device is checked.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &SDW8412AWidget::onUpdateButtons);

    // Lamps get their own threshold rule from kLampThresholdBindings, while relays use the count
    // given to the constructor. The two kinds of output therefore differ in how many bindings keep
    // a threshold.
    m_outputs.lamps().setRule(FieldFamily::indexBelow(kLampThresholdBindings));
    m_outputs.setUnits(&SDW8412AWidget::bindingUnits);

    m_stateDisplay.timeToStartCleaning = lbTimeToStartCleaning;
    m_stateDisplay.cleaningTime = lbCleaningTime;
    m_stateDisplay.holdTime = lbHoldTime;
    // Listed in output order, relay 1 first.
    m_stateDisplay.relays = {lbRele1State, lbRele2State, lbRele3State, lbRele4State};
    m_stateDisplay.lamps = {lbLD1State, lbLD2State, lbLD3State, lbLD4State};
    // ch1_value and ch2_value each map to two displays, so one reading can drive both lcd_Value_1
    // and lcd_Value_11.
    m_lcds = {{"ch1_value", lcd_Value_1},     {"ch1_value", lcd_Value_11},  {"ch1_I_value", lcd_I_Value_1},
              {"ch2_value", lcd_Value_2},     {"ch2_value", lcd_Value_22},  {"ch2_I_value", lcd_I_Value_2},
              {"ch_consumption_value", lcdConsumptionValue}};

    PageFrame frame;
    frame.tabs = tabMainWidget;
    frame.startStopStack = stackedStartWidget;
    frame.commentStack = stackedCommentWidget;
    frame.channelChoice = true;
    frame.startStopInTwoRows = true; // a narrow column
    // QT_TR_NOOP only marks each name for translation; each name is paired with the tag it plots.
    frame.measureChannels = MeasureChannels::drawn({{QT_TR_NOOP("Oxygen 1"), QStringLiteral("ch1_value")},
                                                    {QT_TR_NOOP("Input 1"), QStringLiteral("ch1_I_value")},
                                                    {QT_TR_NOOP("Oxygen 2"), QStringLiteral("ch2_value")},
                                                    {QT_TR_NOOP("Input 2"), QStringLiteral("ch2_I_value")}});
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Comment, StandardPage::Archive,
                             StandardPage::Measure, StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    // Stays null if the page is missing or is not an ArchiveWidget; changeEvent checks for this
    // before use.
    archivePage = qobject_cast<ArchiveWidget *>(childPage(StandardPages::key(StandardPage::Archive)));
    addCommandButton(btnRefresh);
}

SDW8412AWidget::~SDW8412AWidget() = default;

// ---- lifecycle ------------------------------------------------------------------------

void SDW8412AWidget::initWidget()
{
    // Every oxygen and input display gets six digits and the flow display gets five. This is done
    // before the base initialisation runs.
    for (QLCDNumber *lcd : {lcd_Value_1, lcd_Value_2, lcd_Value_11, lcd_Value_22, lcd_I_Value_1, lcd_I_Value_2})
        lcd->setDigitCount(6);
    lcdConsumptionValue->setDigitCount(5);
    DeviceWidget::initWidget();
}

bool SDW8412AWidget::validateInput()
{
    // Accepts any input; the editor returns this result unchanged.
    return true;
}

void SDW8412AWidget::disconnectWidget()
{
    LOG_INFO << "";
    DeviceWidget::disconnectWidget();
}

void SDW8412AWidget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void SDW8412AWidget::changeEvent(QEvent *event)
{
    // Built before the type test, so it also covers the early return. It holds back signals from
    // this widget itself, not from its children, until the method returns.
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    // Resets every form text, including the unit labels, so the archive headers and unit labels
    // are set again afterwards.
    retranslateUi(this);
    DeviceWidget::changeEvent(event);
    if (archivePage)
        archivePage->setArchiveHeaderLabels({tr("Date"), tr("Oxygen 1"), tr("Oxygen 2"), tr("Consumption")});
    // The form has put its own unit back into every label.
    setParamUnitLabels();
}

void SDW8412AWidget::showEvent(QShowEvent *event)
{
    DeviceWidget::showEvent(event);
    // The hosted comment and start/stop pages have their size once shown;
    // the area has no scroll bars, so it takes them whole.
    scrollArea->setMinimumSize(scrollAreaWidgetContents->minimumSizeHint());
}

void SDW8412AWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

// ---- the live display -------------------------------------------------------------------

void SDW8412AWidget::showDeviceState()
{
    LOG_INFO << "";
    // Each state tag is replayed with a null value. The displays refresh from liveReading, and
    // nothing is forwarded to the base.
    for (const QString &tag : kStateTags)
        showDeviceChannels(tag, QVariant());
    DeviceWidget::showDeviceState();
}

void SDW8412AWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // What is shown comes from liveReading(tag), not from value; value only decides the forwarding
    // at the end.
    const LiveReading reading = liveReading(tag);
    const QVariant shown = reading.value();
    // The "ch" prefix also covers ch_consumption_value and both current outputs. Every such tag
    // goes through showChannel first, and the two output tags are also written to their text
    // fields.
    if (tag.startsWith(QLatin1String("ch"))) {
        PageDisplay::showChannel(m_lcds, tag, reading, 2);
        if (tag == QLatin1String("ch_current_output1"))
            reading.show(txtCh5OutputCurrent, 2);
        else if (tag == QLatin1String("ch_current_output2"))
            reading.show(txtCh6OutputCurrent, 2);
    } else {
        if (tag == QLatin1String("error")) {
            // QVariant::toInt gives 0 for a missing or non-numeric value. The two texts, channel 1
            // first, go to bitTexts together with the raw code.
            const int code = shown.toInt();
            const QStringList texts = {tr("Internal error (channel 1)"), tr("Internal error (channel 2)")};
            PageDisplay::showErrorCode(lbErrorCode, txtErrorText, reading, PageDisplay::bitTexts(code, texts));
        } else {
            // The cleaning counters and the relay and lamp states end up here.
            m_stateDisplay.show(tag, reading);
        }
    }
    // Only a real value reaches the base, so the null replays from showDeviceState stop here.
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

// ---- the settings -----------------------------------------------------------------------

void SDW8412AWidget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    // The order matches the editor's settings list: common fields, channel 1, archive lines and
    // cleaning, then channel 2.
    FieldTable::bind(editor, this, kStateFields);
    showChannelSettings(1);
    FieldTable::bind(editor, this, kLinesAndCleaning);
    showChannelSettings(2);

    m_outputs.bind();
    // Ranges are applied after the outputs are bound, and the base class runs last.
    m_ranges.applyAll();
    DeviceWidget::showTagsInFields();
}

// The averaging filter (when the device has both of its times), the limits
// and the plot scale groups of one channel.
void SDW8412AWidget::showChannelSettings(int channel)
{
    const QList<FieldBinding> averaging = FieldTable::member(kChannelAveraging, channel);
    // Only the two time tags are tested. If the device lacks either one, the setpoint stays
    // unbound as well; for channel 1 this checks small_signal_1_average_time and
    // big_signal_1_average_time.
    if (editor->hasTag(averaging.at(0).tag) && editor->hasTag(averaging.at(1).tag))
        FieldTable::bind(editor, this, averaging);
    FieldTable::bind(editor, this, FieldTable::member(kChannelLimits, channel));
    m_plots.bind(channel);
}

// ---- outputs ---------------------------------------------------------------------------------

// The binding lists of relays, lamps and outputs share their first entries:
// the two oxygen channels, then the flow.
QStringList SDW8412AWidget::bindingUnits()
{
    // Any binding index past these three has no unit.
    return {tr("mkg/dm3"), tr("mkg/dm3"), tr("l/h")};
}

void SDW8412AWidget::setParamUnitLabel(QLabel *label, QComboBox *binding)
{
    // A null label does nothing. A null combo box gives index -1, and QList::value turns any index
    // outside 0 to 2 into an empty text: index 2 shows "l/h", index 5 shows nothing.
    if (label)
        label->setText(bindingUnits().value(binding ? binding->currentIndex() : -1));
}

void SDW8412AWidget::setParamUnitLabels()
{
    // The families fill their labels through the bindingUnits function registered in the
    // constructor.
    m_outputs.updateUnitLabels();
}

void SDW8412AWidget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Each relay slot passes its 1-based relay number and the new binding index to the relay
    // family.
    m_outputs.relays().apply(1, index);
}

void SDW8412AWidget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(2, index);
}

void SDW8412AWidget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(3, index);
}

void SDW8412AWidget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(4, index);
}

void SDW8412AWidget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    // The lamp slots work the same way, through the lamp family and its own threshold rule.
    m_outputs.lamps().apply(1, index);
}

void SDW8412AWidget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(2, index);
}

void SDW8412AWidget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(3, index);
}

void SDW8412AWidget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(4, index);
}

void SDW8412AWidget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    // Current outputs 1 and 2 use the output family in the same way.
    m_outputs.outputs().apply(1, index);
}

void SDW8412AWidget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(2, index);
}

void SDW8412AWidget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Live and Archive pick which of a channel's two plot scale groups follows the autoscaling
    // choice.
    m_plots.apply(Plot::Live, 1, index);
}

void SDW8412AWidget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    m_plots.apply(Plot::Archive, 1, index);
}

void SDW8412AWidget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_plots.apply(Plot::Live, 2, index);
}

void SDW8412AWidget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_plots.apply(Plot::Archive, 2, index);
}

void SDW8412AWidget::on_cmbIout1_Diap_currentIndexChanged(int index)
{
    // The range family applies the chosen range to the current output with that number.
    m_ranges.apply(1, index);
}

void SDW8412AWidget::on_cmbIout2_Diap_currentIndexChanged(int index)
{
    m_ranges.apply(2, index);
}
