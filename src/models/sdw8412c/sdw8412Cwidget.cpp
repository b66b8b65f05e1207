/*
 * Runs the live display and settings page of a two-channel oxygen analyser that also reports flow,
 * relays, lamps, current outputs and cleaning counters. The constructor hands the form's widgets
 * to helper objects: m_outputs for relay, lamp and current-output bindings, m_plots for the plot
 * scale groups, m_state for state labels, and m_lcds for LCD screens keyed by tag. Live values
 * enter through showDeviceChannels, which sends each tag to the LCDs, the error fields or m_state.
 * Each channel's display unit is read from one character of the device's variant string. That unit
 * drives the labels, the spin box suffixes, the combined LCDs and the output unit labels.
 * showTagsInFields fills the settings with signal blockers in place, so filling the form never
 * counts as an edit.
 */
#include "models/sdw8412c/sdw8412Cwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/measurechannels.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/sensorchannels.h"

#include <QEvent>
#include <QSignalBlocker>

using OutputFamilies::Plot;

namespace {

// These counts are handed to m_outputs and match the four relay, four lamp and two current-output
// slots below.
const int kRelays = 4;
const int kLamps = 4;
const int kOutputs = 2;
// Relays and lamps bound to an index from here on follow an event, not a
// value: function, setpoint and hysteresis mean nothing then.
const int kFirstEventBinding = 5;
// m_plots is bound and applied per channel, numbered 1 and 2.
const int kChannels = 2;

// Polling of these tags follows the second-sensor selector (see setSensor2Enabled).
const QStringList kSensor2Tags = {"ch2_value", "ch2_ppm_value", "ch2_T_value"};

// Shown by showDeviceState(), in this order.
const QStringList kStateTags = {"ch1_value",          "ch1_ppm_value",      "ch1_T_value",
                                "ch2_value",          "ch2_ppm_value",      "ch2_T_value",
                                "ch_consumption_value", "ch_current_output1", "ch_current_output2",
                                "time_to_start_cleaning", "cleaning_time",    "hold_time",
                                "error",              "rele_outputs",       "lightdiods_outputs"};

} // namespace

SDW8412CWidget::SDW8412CWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_outputs(editor, this, kRelays, kLamps, kOutputs, kFirstEventBinding)
    , m_plots(editor, this, kChannels)
{
    LOG_INFO << "";
    // Must run before the assignments below, because the lb*, lcd* and txt* members the form
    // declares are only set by setupUi.
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &SDW8412CWidget::onUpdateButtons);

    // The lambda is called by the helper whenever it needs units, so a unit chosen later shows on
    // the next updateUnitLabels without registering again.
    m_outputs.setUnits([this] { return bindingUnits(); });

    m_state.timeToStartCleaning = lbTimeToStartCleaning;
    m_state.cleaningTime = lbCleaningTime;
    m_state.holdTime = lbHoldTime;
    m_state.relays = {lbRele1State, lbRele2State, lbRele3State, lbRele4State};
    m_state.lamps = {lbLD1State, lbLD2State, lbLD3State, lbLD4State};
    // A tag may map to several screens: each temperature tag feeds two LCDs. The combined LCDs
    // lcd_Value_11 and lcd_Value_22 are left out, because their tag depends on the unit and
    // liveDisplays adds them.
    m_lcds = {{"ch1_value", lcd_Value_1},         {"ch1_ppm_value", lcd_ppm_Value_1},
              {"ch1_T_value", lcd_T_Value_1},     {"ch1_T_value", lcd_T_Value_11},
              {"ch2_value", lcd_Value_2},         {"ch2_ppm_value", lcd_ppm_Value_2},
              {"ch2_T_value", lcd_T_Value_2},     {"ch2_T_value", lcd_T_Value_22},
              {"ch_consumption_value", lcdConsumptionValue}};

    // QT_TR_NOOP only marks the names for translation; they are translated where they are shown.
    const auto channels = MeasureChannels::drawn({{QT_TR_NOOP("Oxygen 1"), QStringLiteral("ch1_value")},
                                                  {QT_TR_NOOP("Concentr 1"), QStringLiteral("ch1_ppm_value")},
                                                  {QT_TR_NOOP("Temper 1"), QStringLiteral("ch1_T_value")},
                                                  {QT_TR_NOOP("Oxygen 2"), QStringLiteral("ch2_value")},
                                                  {QT_TR_NOOP("Concentr 2"), QStringLiteral("ch2_ppm_value")},
                                                  {QT_TR_NOOP("Temper 2"), QStringLiteral("ch2_T_value")}});
    PageFrame frame{tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels};
    frame.startStopInTwoRows = true; // a narrow column
    addStandardPages(frame, StandardPages::measuredModelPages());
    // Looked up after addStandardPages has created the pages; setSensor2Enabled passes it on to
    // setPolled.
    m_measureWidget = childPage(StandardPages::key(StandardPage::Measure));
    addCommandButton(btnRefresh);
    // The scroll area shows no horizontal bar: the start/stop row must fit.
    scrollArea->setMinimumWidth(scrollAreaWidgetContents->minimumSizeHint().width());
}

SDW8412CWidget::~SDW8412CWidget() = default;

// ---- lifecycle ------------------------------------------------------------------------

void SDW8412CWidget::initWidget()
{
    // Set before the base initialisation runs.
    lcdConsumptionValue->setDigitCount(7);
    DeviceWidget::initWidget();
}

bool SDW8412CWidget::validateInput()
{
    // This model has no cross-field check, so every input is accepted.
    return true;
}

void SDW8412CWidget::disconnectWidget()
{
    LOG_INFO << "";
    DeviceWidget::disconnectWidget();
}

void SDW8412CWidget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void SDW8412CWidget::changeEvent(QEvent *event)
{
    // Blocks this widget's own signals for the whole handler, including the early return taken by
    // every event other than a language change.
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    retranslateUi(this);
    DeviceWidget::changeEvent(event);
    // The form puts back its own texts; the units are the channels' own.
    showUnitsLabel_1();
    showUnitsLabel_2();
    showUnitsSuffix_1();
    showUnitsSuffix_2();
    // The output labels are set again as well, because bindingUnits includes the translated "l/h".
    updateOutputUnitLabels();
}

void SDW8412CWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

// ---- the live display -------------------------------------------------------------------

void SDW8412CWidget::showDeviceState()
{
    LOG_INFO << "";
    // Each tag is passed with a null value, so showDeviceChannels only redraws from the stored
    // live reading and never reaches the base class's handling.
    for (const QString &tag : kStateTags)
        showDeviceChannels(tag, QVariant());
    showUnitsLabel_1();
    showUnitsSuffix_1();
    showUnitsLabel_2();
    showUnitsSuffix_2();
    DeviceWidget::showDeviceState();
}

void SDW8412CWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The screens are always drawn from the stored live reading; the value argument only decides
    // whether the base class is told.
    const LiveReading reading = liveReading(tag);
    // Every tag beginning with "ch" goes to the LCD list with three decimals, including flow and
    // both output currents. The two current tags are also written to their text fields.
    if (tag.startsWith(QLatin1String("ch"))) {
        PageDisplay::showChannel(liveDisplays(), tag, reading, 3);
        if (tag == QLatin1String("ch_current_output1"))
            reading.show(txtCh5OutputCurrent, 3);
        else if (tag == QLatin1String("ch_current_output2"))
            reading.show(txtCh6OutputCurrent, 3);
    } else if (tag == QLatin1String("error")) {
        // The texts are built with tr() on each call, so they follow the current language.
        const QStringList texts = {tr("sensor short circuit"),
                                   tr("error (absence) of communication with the sensor #1"),
                                   tr("error (absence) of communication with the sensor #2")};
        PageDisplay::showErrorCode(lbErrorCode, txtErrorText, reading,
                                   PageDisplay::bitTexts(reading.value().toInt(), texts));
    } else {
        // All remaining tags go here: the cleaning counters, hold time, rele_outputs and
        // lightdiods_outputs, whose labels were handed over in the constructor.
        m_state.show(tag, reading);
    }
    // Only a real value reaches the base class; the null values sent by showDeviceState redraw the
    // screens and stop here.
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

// The combined view shows each channel's oxygen in its chosen unit.
QList<LcdChannel> SDW8412CWidget::liveDisplays() const
{
    QList<LcdChannel> lcds = m_lcds;
    // With channel 1 in "%" (units 1), lcd_Value_11 shows ch1_value; in ppm (units 0) it shows
    // ch1_ppm_value. The same holds for channel 2.
    lcds.append({units(1) ? QStringLiteral("ch1_value") : QStringLiteral("ch1_ppm_value"), lcd_Value_11});
    lcds.append({units(2) ? QStringLiteral("ch2_value") : QStringLiteral("ch2_ppm_value"), lcd_Value_22});
    return lcds;
}

// ---- units --------------------------------------------------------------------------------

int SDW8412CWidget::units(int channel) const
{
    // Channel 1 reads variant position 0 and channel 2 reads position 1. A digit such as "2" is
    // non-zero and maps to 1 ("%"). An empty or non-numeric string gives toInt() 0, which maps to
    // ppm.
    return editor->deviceVariant(channel - 1, 1).toInt() != 0 ? 1 : 0;
}

QString SDW8412CWidget::unitText(int units) const
{
    // Only 0 gives "ppm"; every other value gives "%".
    return units == 0 ? QStringLiteral("ppm") : QStringLiteral("%");
}

void SDW8412CWidget::showUnitsLabel_1()
{
    // The result reads, for example, "Oxygen (ppm)", with the word translated.
    lbIzmParam_11->setText(QStringLiteral("%1 (%2)").arg(tr("Oxygen"), unitText(units(1))));
}

void SDW8412CWidget::showUnitsLabel_2()
{
    lbIzmParam_22->setText(QStringLiteral("%1 (%2)").arg(tr("Oxygen"), unitText(units(2))));
}

void SDW8412CWidget::showUnitsSuffix_1()
{
    // The leading space keeps the unit apart from the number, as in "12.5 %". The same suffix goes
    // on the live and archive minimum and maximum fields.
    const QString suffix = QLatin1Char(' ') + unitText(units(1));
    for (QDoubleSpinBox *field : {dspnPlotIP_Min_1, dspnPlotIP_Max_1, dspnArchPlotIP_Min_1, dspnArchPlotIP_Max_1})
        field->setSuffix(suffix);
}

void SDW8412CWidget::showUnitsSuffix_2()
{
    const QString suffix = QLatin1Char(' ') + unitText(units(2));
    for (QDoubleSpinBox *field : {dspnPlotIP_Min_2, dspnPlotIP_Max_2, dspnArchPlotIP_Min_2, dspnArchPlotIP_Max_2})
        field->setSuffix(suffix);
}

// The unit is compared, not the stored digit: a digit written elsewhere
// that also means "%" is neither rewritten nor questioned.
void SDW8412CWidget::chooseUnits(int channel, int index)
{
    // The variant position is channel - 1. The helper receives the current unit so that it can
    // compare it with the choice.
    SensorChannels::storeUnitChoice(editor, this, channel - 1, index, units(channel),
                                    tr("This parameter must be changed in device via the dashboard"));
    // The whole state is redrawn because the tag shown on the combined LCD changes with the unit.
    showDeviceState();
    // The first two binding units are the channel units, so the output labels are refreshed as
    // well.
    updateOutputUnitLabels();
}

void SDW8412CWidget::on_cmbUnits_1_currentIndexChanged(int index)
{
    LOG_INFO << index;
    chooseUnits(1, index);
}

void SDW8412CWidget::on_cmbUnits_2_currentIndexChanged(int index)
{
    LOG_INFO << index;
    chooseUnits(2, index);
}

// ---- sensors --------------------------------------------------------------------------------

QString SDW8412CWidget::showSensorName(int sensor)
{
    // Two name parts are read and logged as two-digit hexadecimal before they are decoded.
    const quint32 first = SensorChannels::namePart(editor, sensor, 1);
    const quint32 second = SensorChannels::namePart(editor, sensor, 2);
    LOG_INFO << QStringLiteral("\"%1\"").arg(first, 2, 16, QLatin1Char('0'))
             << QStringLiteral("\"%1\"").arg(second, 2, 16, QLatin1Char('0'));
    const QString name = SensorChannels::decodeName(first, second);
    LOG_INFO << "SENSOR NAME:" << QStringLiteral("\"%1\"").arg(name);
    return name;
}

void SDW8412CWidget::setSensor2Enabled(bool on)
{
    SensorChannels::setPolled(editor, m_measureWidget, kSensor2Tags, on);
}

void SDW8412CWidget::on_cmbSensor_2_currentIndexChanged(int index)
{
    // Only index 1 puts the second sensor's tags into polling; any other index takes them out.
    setSensor2Enabled(index == 1);
}

// ---- the settings -----------------------------------------------------------------------

void SDW8412CWidget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    // Nothing the fill does is an edit of the device: the second sensor's
    // curves leaving the plot list, a unit stored.
    const QSignalBlocker sensor2Blocker(cmbSensor_2);
    const QSignalBlocker editorBlocker(editor);
    FieldTable::bind(editor, this,
                     {{"cmbSoundSignal", "signal_by_sound"},
                      {"cmbVisualMode", "measure_mode"},
                      {"cmbSensorsBaudrate", "sensors_baudrate"}});
    // cmbSensor_2 is blocked here, so binding it does not call its slot. The next line applies its
    // index directly.
    editor->bindComboBox("sensor_2", cmbSensor_2, QString());
    setSensor2Enabled(cmbSensor_2->currentIndex() == 1);
    FieldTable::bind(editor, this,
                     {{"spnCleaningPeriod", "sensor_cleaning_period"},
                      {"spnCleaningDuration", "sensor_cleaning_duration"},
                      {"spnHoldTime", "hold_time_after_cleaning"}});

    // Each units blocker lasts until the function returns. showChannelSettings sets the index
    // quietly and then calls the slot once itself.
    const QSignalBlocker units1Blocker(cmbUnits_1);
    showChannelSettings(1);
    FieldTable::bind(editor, this,
                     {{"cmbSolidLine", "arch_plot_solid_line"}, {"cmbDottedLine", "arch_plot_dotted_line"}});
    const QSignalBlocker units2Blocker(cmbUnits_2);
    showChannelSettings(2);

    // Outputs are bound after both channel units are shown, so that the unit labels refreshed next
    // match them.
    m_outputs.bind();
    updateOutputUnitLabels();
    DeviceWidget::showTagsInFields();
}

// The channel's unit as the variant string holds it, its sensor's name and
// its four plot scale groups.
void SDW8412CWidget::showChannelSettings(int channel)
{
    QComboBox *unitsBox = channel == 1 ? cmbUnits_1 : cmbUnits_2;
    // Setting the same index emits no signal, so the explicit slot call below makes chooseUnits
    // run on every fill.
    unitsBox->setCurrentIndex(units(channel));
    if (channel == 1)
        on_cmbUnits_1_currentIndexChanged(unitsBox->currentIndex());
    else
        on_cmbUnits_2_currentIndexChanged(unitsBox->currentIndex());
    (channel == 1 ? txtSensorName_1 : txtSensorName_2)->setText(showSensorName(channel));

    // After the plot groups are bound, channel 2's suffixes are set again, in the same way as its
    // IP autoscaling slots do.
    m_plots.bind(channel);
    if (channel == 2)
        showUnitsSuffix_2();
}

// ---- outputs ---------------------------------------------------------------------------------

QStringList SDW8412CWidget::bindingUnits() const
{
    const QString celsius = QStringLiteral("\u00B0C");
    // The list is indexed by binding: 0 and 1 are the channel units, 2 and 3 are temperatures, and
    // 4 is flow. With channel 1 in ppm and channel 2 in "%" it reads {"ppm", "%", "°C", "°C",
    // "l/h"}.
    return {unitText(units(1)), unitText(units(2)), celsius, celsius, tr("l/h")};
}

void SDW8412CWidget::setUnitLabelByParam(QLabel *label, QComboBox *binding)
{
    m_outputs.setUnitLabel(label, binding);
}

void SDW8412CWidget::updateOutputUnitLabels()
{
    m_outputs.updateUnitLabels();
}

void SDW8412CWidget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Each output slot passes the one-based number of its relay, lamp or current output and the
    // chosen binding index to that output family.
    m_outputs.relays().apply(1, index);
}

void SDW8412CWidget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(2, index);
}

void SDW8412CWidget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(3, index);
}

void SDW8412CWidget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(4, index);
}

void SDW8412CWidget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(1, index);
}

void SDW8412CWidget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(2, index);
}

void SDW8412CWidget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(3, index);
}

void SDW8412CWidget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(4, index);
}

void SDW8412CWidget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(1, index);
}

void SDW8412CWidget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(2, index);
}

void SDW8412CWidget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Autoscaling slots name the plot kind and the one-based channel; the live, archive and
    // temperature plots of each channel have slots of their own.
    m_plots.apply(Plot::Live, 1, index);
}

void SDW8412CWidget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    m_plots.apply(Plot::Archive, 1, index);
}

void SDW8412CWidget::on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_plots.apply(Plot::LiveTemperature, 1, index);
}

void SDW8412CWidget::on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_plots.apply(Plot::ArchiveTemperature, 1, index);
}

void SDW8412CWidget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_plots.apply(Plot::Live, 2, index);
    // Channel 2's suffixes are set again after the scale group is applied.
    showUnitsSuffix_2();
}

void SDW8412CWidget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_plots.apply(Plot::Archive, 2, index);
    showUnitsSuffix_2();
}

void SDW8412CWidget::on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_plots.apply(Plot::LiveTemperature, 2, index);
}

void SDW8412CWidget::on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_plots.apply(Plot::ArchiveTemperature, 2, index);
}
