/*
 * Shows and edits the two-channel SDW-8402 on one page. Per-channel binding tables with a %1
 * placeholder are expanded for channels 1 and 2. m_analyser holds the relays, lamps, current
 * outputs, plots and the instrument variant with its relay block. showTagsInFields() binds the
 * plain fields, then each channel's input and sensor fields, then the outputs, and applies the
 * stored variant last under signal blockers. showDeviceChannels() feeds the LCDs from
 * liveDisplays(), where two LCDs follow each channel's input mode, and sends the error code to the
 * variant helper; the input mode also chooses the plot unit labels and the first two binding
 * units.
 */
#include "models/sdw8402/sdw8402widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/measurechannels.h"
#include "editors/helpers/pagedisplay.h"

#include <QEvent>
#include <QSignalBlocker>

using OutputFamilies::Plot;

namespace {

// Shared by the variant callback and showDeviceChannels(), so both use the same live error tag.
const QString kError = QStringLiteral("error");

// The settings of the "Main" tab, then the pressure and the cleaning.
const QList<FieldBinding> kStateFields = {
    {"cmbSoundSignal", "signal_by_sound", ""}, {"cmbHXN6", "hxn_6", ""}, {"cmbVisualMode", "measure_mode", ""}};
const QList<FieldBinding> kPressureCleaningFields = {
    {"cmbPressMode", "press_mode", ""},
    {"dspnPressCorrection", "press_value_for_correction", ""},
    {"spnPressAverageTime", "press_average_time", ""},
    {"dspnHandSetPress", "hand_press", ""},
    {"spnCleaningPeriod", "sensor_cleaning_period", ""},
    {"spnCleaningDuration", "sensor_cleaning_duration", ""},
    {"spnHoldTime", "hold_time_after_cleaning", ""}};
// A channel's input ("%1" the channel), before and after the rules of its mode.
const QList<FieldBinding> kChannelInputFields = {
    {"cmbInputMode_%1", "input_mode_%1", ""},
    {"dspnSalinity_%1", "salinity_%1", ""},
    {"spnAvTimeSmallSignal_%1", "small_signal_%1_average_time", ""},
    {"spnAvTimeBigSignal_%1", "big_signal_%1_average_time", ""},
    {"dspnBigSignalSetpoint_%1", "big_signal_%1_setpoint", ""},
    {"cmbThermCompMode_%1", "compensation_mode_%1", ""}};
// Bound only after the channel's input mode and temperature source have been applied; for channel
// 2, "ts%1_resistance0" becomes ts2_resistance0.
const QList<FieldBinding> kChannelSensorFields = {
    {"dspnCoefficient_m%1", "compensation_ratio_m%1", ""},
    {"dspnCoefficient_b%1", "compensation_ratio_b%1", ""},
    {"dspnThermalReduction_%1", "t_reduction_%1", ""},
    {"dspnHandSetTemperature_%1", "hand_t_%1", ""},
    {"cmbResistorType_%1", "resistor_type_%1", ""},
    {"dspnResistanceTS0_%1", "ts%1_resistance0", ""},
    {"dspnThermalCorrection_%1", "t%1_value_for_correction", ""},
    // The template names the averaging time so (stored configurations too).
    {"spnTempAverageTime_%1", "t_%1_average_time", ""}};
// The archive plot's lines are settings of the instrument, shown on both
// channels' pages by twin combo boxes.
const QList<FieldBinding> kArchiveLineFields = {{"cmbSolidLine", "arch_plot_solid_line", ""},
                                                {"cmbSolidLine_2", "arch_plot_solid_line", ""},
                                                {"cmbDottedLine", "arch_plot_dotted_line", ""},
                                                {"cmbDottedLine_2", "arch_plot_dotted_line", ""}};

// Shown by showDeviceState(), in this order.
const QStringList kStateTags = {"ch1_value",      "ch1_T_value",         "ch1_C_value",
                                "ch2_value",      "ch2_T_value",         "ch2_C_value",
                                "ch_P_value",     "ch_consumption_value", "time_to_start_cleaning",
                                "cleaning_time",  "hold_time",           "ch_current_output1",
                                "ch_current_output2", "error",           "rele_outputs",
                                "lightdiods_outputs"};

} // namespace

// Wires m_analyser's callbacks before the page tables: units come from bindingUnits(), relay
// switching goes through setReleTagEnabled(), and showing a variant redraws the error list from
// the current live error reading.
SDW8402Widget::SDW8402Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_analyser(editor, this, TwoChannelAnalyser::Layout{7, 6, true})
{
    LOG_INFO << "";
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &SDW8402Widget::onUpdateButtons);

    m_analyser.setUnits([this] { return bindingUnits(); });
    m_analyser.variant().setRelaySwitch([this](int relay, bool enabled) { setReleTagEnabled(relay, enabled); });
    m_analyser.variant().setVariantShown([this] { showErrorList(liveReading(kError)); });

    m_state.timeToStartCleaning = lbTimeToStartCleaning;
    m_state.cleaningTime = lbCleaningTime;
    m_state.holdTime = lbHoldTime;
    // All eight relay labels are listed, although the variant decides which relays exist.
    m_state.relays = {lbRele1State, lbRele2State, lbRele3State, lbRele4State,
                      lbRele5State, lbRele6State, lbRele7State, lbRele8State};
    m_state.lamps = {lbLD1State, lbLD2State, lbLD3State, lbLD4State};
    // A tag may appear more than once: the channel temperatures and the pressure are each shown on
    // two LCDs. lcd_Value_11 and lcd_Value_22 are not listed here; liveDisplays() adds them on
    // each call.
    m_lcds = {{"ch1_value", lcd_Value_1},     {"ch1_T_value", lcd_T_Value_1},
              {"ch1_T_value", lcd_T_Value_11}, {"ch1_C_value", lcd_C_Value_1},
              {"ch2_value", lcd_Value_2},      {"ch2_T_value", lcd_T_Value_2},
              {"ch2_T_value", lcd_T_Value_22}, {"ch2_C_value", lcd_C_Value_2},
              {"ch_P_value", lcdPressValue},   {"ch_P_value", lcdPressValue_2},
              {"ch_consumption_value", lcdConsumptionValue}};

    // Six drawn channels, oxygen, concentration and temperature for each input; pressure and flow
    // are not among them.
    const auto channels = MeasureChannels::drawn({{QT_TR_NOOP("Oxygen 1"), QStringLiteral("ch1_value")},
                                                  {QT_TR_NOOP("Concentr 1"), QStringLiteral("ch1_C_value")},
                                                  {QT_TR_NOOP("Temper 1"), QStringLiteral("ch1_T_value")},
                                                  {QT_TR_NOOP("Oxygen 2"), QStringLiteral("ch2_value")},
                                                  {QT_TR_NOOP("Concentr 2"), QStringLiteral("ch2_C_value")},
                                                  {QT_TR_NOOP("Temper 2"), QStringLiteral("ch2_T_value")}});
    PageFrame frame{tabMainWidget, stackedStartWidget, stackedCommentWidget, true, channels};
    frame.startStopInTwoRows = true; // a narrow column
    addStandardPages(frame, StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);
    // The scroll area shows no horizontal bar: the start/stop row must fit.
    scrollArea->setMinimumWidth(scrollAreaWidgetContents->minimumSizeHint().width());
}

SDW8402Widget::~SDW8402Widget() = default;

// ---- lifecycle ------------------------------------------------------------------------

void SDW8402Widget::initWidget()
{
    // All oxygen and temperature LCDs, including the mode-following lcd_Value_11 and lcd_Value_22,
    // show six digits, and the concentration LCDs show seven.
    for (QLCDNumber *lcd : {lcd_Value_1, lcd_Value_2, lcd_Value_11, lcd_Value_22, lcd_T_Value_1, lcd_T_Value_2,
                            lcd_T_Value_11, lcd_T_Value_22})
        lcd->setDigitCount(6);
    lcd_C_Value_1->setDigitCount(7);
    lcd_C_Value_2->setDigitCount(7);
    DeviceWidget::initWidget();
    // The placeholder keeps the combo boxes' size in the form; it is no page.
    const int placeholder = tabWidgetInputConfig->indexOf(tab_13);
    if (placeholder >= 0)
        tabWidgetInputConfig->removeTab(placeholder);
}

bool SDW8402Widget::validateInput()
{
    return true;
}

void SDW8402Widget::disconnectWidget()
{
    LOG_INFO << "";
    DeviceWidget::disconnectWidget();
}

void SDW8402Widget::onUpdateButtons()
{
    // Only logs whether the editor reports the device as checked.
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void SDW8402Widget::changeEvent(QEvent *event)
{
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    m_analyser.variant().retranslateKeepingVariant([this] { retranslateUi(this); });
    DeviceWidget::changeEvent(event);
    // After retranslation, the mode captions and the binding and plot unit labels are rebuilt from
    // the tags and combo boxes.
    showInputModeName_1();
    showInputModeName_2();
    updateOutputUnitLabels();
    showPlotUnits_1();
    showPlotUnits_2();
}

void SDW8402Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

// ---- the settings -----------------------------------------------------------------------

void SDW8402Widget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    FieldTable::bind(editor, this, kStateFields);
    FieldTable::bind(editor, this, kPressureCleaningFields);
    // Each channel's input, sensor and plot fields are bound in turn, channel 1 first.
    for (int channel = 1; channel <= TwoChannelAnalyser::Channels; ++channel)
        showChannelInput(channel);

    // The output families are bound after both channels' input modes, which the first two binding
    // units depend on.
    m_analyser.bindOutputs();

    // The variant is applied last: it decides which relays and lamp
    // bindings exist. Nothing of it leaves the editor as a change.
    const QSignalBlocker editorBlocker(editor);
    // Both blockers last to the end of the function, so the unit label update and the base class's
    // showTagsInFields() also run with the editor's signals blocked.
    const QSignalBlocker variantBlocker(cmbVariant);
    cmbVariant->setCurrentIndex(m_analyser.variant().storedVariant());
    // cmbVariant's signal is blocked, so the slot is called by hand with the loaded index.
    on_cmbVariant_currentIndexChanged(cmbVariant->currentIndex());
    updateOutputUnitLabels();
    DeviceWidget::showTagsInFields();
}

void SDW8402Widget::showChannelInput(int channel)
{
    FieldTable::bind(editor, this, FieldTable::member(kChannelInputFields, channel));
    // Picks channel 1's combo boxes for channel 1; any other channel number uses channel 2's.
    const auto *mode = channel == 1 ? cmbInputMode_1 : cmbInputMode_2;
    const auto *source = channel == 1 ? cmbThermCompMode_1 : cmbThermCompMode_2;
    LOG_INFO << "InputMode:" << mode->currentIndex();
    LOG_INFO << "CompensationMode:" << source->currentIndex();
    // The hand temperature and the mode-dependent labels are applied from the just-bound combo
    // boxes, before the sensor fields are bound.
    m_analyser.showHandTemperature(channel, source->currentIndex());
    if (channel == 1)
        ControlFieldsByInputMode_1(mode->currentIndex());
    else
        ControlFieldsByInputMode_2(mode->currentIndex());
    FieldTable::bind(editor, this, FieldTable::member(kChannelSensorFields, channel));

    m_analyser.bindPlots(channel);
    // The archive line settings are instrument-wide, so they are bound once, with channel 1.
    if (channel == 1)
        FieldTable::bind(editor, this, kArchiveLineFields);
}

// ---- the live display -------------------------------------------------------------------

void SDW8402Widget::showDeviceState()
{
    LOG_INFO << "";
    // Null values keep these calls from being forwarded to the base class.
    for (const QString &tag : kStateTags)
        showDeviceChannels(tag, QVariant());
    DeviceWidget::showDeviceState();
}

void SDW8402Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    const LiveReading reading = liveReading(tag);
    if (tag.startsWith(QLatin1String("ch"))) {
        // Every "ch" tag goes to the LCD table from liveDisplays(), including the output currents,
        // which are also written to their text fields below.
        PageDisplay::showChannel(liveDisplays(), tag, reading, 2);
        // A new oxygen value also refreshes that channel's mode caption and plot units.
        if (tag == QLatin1String("ch1_value")) {
            showInputModeName_1();
            showPlotUnits_1();
        } else if (tag == QLatin1String("ch2_value")) {
            showInputModeName_2();
            showPlotUnits_2();
        } else if (tag == QLatin1String("ch_current_output1")) {
            reading.show(txtCh5OutputCurrent, 2);
        } else if (tag == QLatin1String("ch_current_output2")) {
            reading.show(txtCh6OutputCurrent, 2);
        }
    } else if (tag == kError) {
        showErrorList(reading);
    } else {
        m_state.show(tag, reading);
    }
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

QList<LcdChannel> SDW8402Widget::liveDisplays() const
{
    QList<LcdChannel> lcds = m_lcds;
    // Maps a channel's stored input_mode to the tag its extra LCD follows: 0 gives chN_C_value, 1
    // gives chN_value, and any other value gives an empty tag.
    const auto combined = [this](int channel) -> QString {
        switch (editor->tagValueToInt(QStringLiteral("input_mode_%1").arg(channel))) {
        case 0:
            return QStringLiteral("ch%1_C_value").arg(channel);
        case 1:
            return QStringLiteral("ch%1_value").arg(channel);
        default:
            return QString();
        }
    };
    // With input_mode_1 = 0, lcd_Value_11 is listed under ch1_C_value; the table is rebuilt on
    // each call, so it follows the current mode.
    lcds.append({combined(1), lcd_Value_11});
    lcds.append({combined(2), lcd_Value_22});
    return lcds;
}

void SDW8402Widget::showErrorList(const LiveReading &code)
{
    // The communication error text and the four channel texts are handed to the variant helper
    // together with the code.
    m_analyser.variant().showErrors(lbErrorCode, txtErrorText, code, tr("Communication error with HXN-6"),
                                    {tr("Internal error (channel 1)"), tr("Internal error (channel 2)"),
                                     tr("Temperature sensor malfunction (channel 1)"),
                                     tr("Temperature sensor malfunction (channel 2)")});
}

// ---- measuring mode and temperature source ----------------------------------------------------

void SDW8402Widget::on_cmbInputMode_1_currentIndexChanged(int index)
{
    // The mode is stored first, so the captions name the new mode at once.
    editor->setTagValue("input_mode_1", cmbInputMode_1->itemData(index));
    // Both oxygen readings of the channel are cleared after the labels switch to the new mode.
    ControlFieldsByInputMode_1(index);
    clearChannelValues({"ch1_value", "ch1_C_value"});
}

void SDW8402Widget::on_cmbInputMode_2_currentIndexChanged(int index)
{
    editor->setTagValue("input_mode_2", cmbInputMode_2->itemData(index));
    ControlFieldsByInputMode_2(index);
    clearChannelValues({"ch2_value", "ch2_C_value"});
}

void SDW8402Widget::ControlFieldsByInputMode_1(int mode)
{
    // mode is only logged; the called functions read the combo box and the stored tag themselves.
    // Binding units are refreshed because entries 0 and 1 of bindingUnits() depend on the input
    // modes.
    LOG_INFO << mode;
    updateOutputUnitLabels();
    showInputModeName_1();
    showPlotUnits_1();
}

void SDW8402Widget::ControlFieldsByInputMode_2(int mode)
{
    LOG_INFO << mode;
    updateOutputUnitLabels();
    showInputModeName_2();
    showPlotUnits_2();
}

QString SDW8402Widget::unitByInputMode(int mode) const
{
    // Mode 0 gives the concentration unit; every other index, including -1 for an empty combo box,
    // gives "% sat".
    return mode == 0 ? tr("mkg/dm3") : tr("% sat");
}

void SDW8402Widget::showInputModeName_1()
{
    // The caption comes from the stored tag's text, not from the combo box, which is why the mode
    // slots store the tag first.
    lbIzmParam_11->setText(editor->tagValueText("input_mode_1"));
}

void SDW8402Widget::showInputModeName_2()
{
    lbIzmParam_22->setText(editor->tagValueText("input_mode_2"));
}

void SDW8402Widget::showPlotUnits_1()
{
    // All four live and archive plot limit labels of channel 1 take the unit of the combo box's
    // current mode.
    const QString unit = unitByInputMode(cmbInputMode_1->currentIndex());
    for (QLabel *label : {lbPlotUnitMin_1, lbPlotUnitMax_1, lbArchPlotUnitMin_1, lbArchPlotUnitMax_1})
        label->setText(unit);
}

void SDW8402Widget::showPlotUnits_2()
{
    const QString unit = unitByInputMode(cmbInputMode_2->currentIndex());
    for (QLabel *label : {lbPlotUnitMin_2, lbPlotUnitMax_2, lbArchPlotUnitMin_2, lbArchPlotUnitMax_2})
        label->setText(unit);
}

void SDW8402Widget::on_cmbThermCompMode_1_currentIndexChanged(int index)
{
    // Passes channel 1 and the new compensation index to m_analyser, the same call
    // showChannelInput() makes after binding.
    m_analyser.showHandTemperature(1, index);
}

void SDW8402Widget::on_cmbThermCompMode_2_currentIndexChanged(int index)
{
    m_analyser.showHandTemperature(2, index);
}

void SDW8402Widget::on_tabWidgetChannel1_currentChanged(int index)
{
    // Keeps both channel tab widgets on the same tab; the echo back to tabWidgetChannel1 stops
    // because QTabWidget emits currentChanged only when the index changes.
    tabWidgetChannel2->setCurrentIndex(index);
}

void SDW8402Widget::on_tabWidgetChannel2_currentChanged(int index)
{
    tabWidgetChannel1->setCurrentIndex(index);
}

// ---- outputs ---------------------------------------------------------------------------------

QStringList SDW8402Widget::bindingUnits() const
{
    // The index order is the binding order: 0 and 1 are channels 1 and 2 by their input mode, 2
    // and 3 are °C, 4 is mmHg and 5 is l/h. With modes 0 and 1 the list starts "mkg/dm3", "% sat".
    const QString celsius = QStringLiteral("\u00B0C");
    return {unitByInputMode(cmbInputMode_1->currentIndex()), unitByInputMode(cmbInputMode_2->currentIndex()),
            celsius, celsius, tr("mmHg"), tr("l/h")};
}

void SDW8402Widget::setUnitLabelByParam(QLabel *label, QComboBox *binding)
{
    // Delegates to m_analyser, whose unit list comes from bindingUnits() through setUnits().
    m_analyser.setUnitLabel(label, binding);
}

void SDW8402Widget::updateOutputUnitLabels()
{
    m_analyser.showBindingUnits();
}

void SDW8402Widget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Relay numbers run from 1 to 8, matching relay1 to relay8 in the settings tags.
    m_analyser.relayBindingChanged(1, index);
}

void SDW8402Widget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(2, index);
}

void SDW8402Widget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(3, index);
}

void SDW8402Widget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(4, index);
}

void SDW8402Widget::on_cmbRelay5_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(5, index);
}

void SDW8402Widget::on_cmbRelay6_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(6, index);
}

void SDW8402Widget::on_cmbRelay7_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(7, index);
}

void SDW8402Widget::on_cmbRelay8_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(8, index);
}

void SDW8402Widget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(1, index);
}

void SDW8402Widget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(2, index);
}

void SDW8402Widget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(3, index);
}

void SDW8402Widget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(4, index);
}

void SDW8402Widget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    m_analyser.outputBindingChanged(1, index);
}

void SDW8402Widget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_analyser.outputBindingChanged(2, index);
}

void SDW8402Widget::on_cmbIout1_Diap_currentIndexChanged(int index)
{
    // A range change takes a separate call from a binding change of the same output.
    m_analyser.outputRangeChanged(1, index);
}

void SDW8402Widget::on_cmbIout2_Diap_currentIndexChanged(int index)
{
    m_analyser.outputRangeChanged(2, index);
}

void SDW8402Widget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Passes the plot kind, the channel and the new autoscaling index; the IP combo boxes map to
    // Plot::Live and Plot::Archive.
    m_analyser.plotScalingChanged(Plot::Live, 1, index);
}

void SDW8402Widget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Archive, 1, index);
}

void SDW8402Widget::on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::LiveTemperature, 1, index);
}

void SDW8402Widget::on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::ArchiveTemperature, 1, index);
}

void SDW8402Widget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Live, 2, index);
}

void SDW8402Widget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Archive, 2, index);
}

void SDW8402Widget::on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::LiveTemperature, 2, index);
}

void SDW8402Widget::on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::ArchiveTemperature, 2, index);
}

// ---- variant and relay block --------------------------------------------------------------------

void SDW8402Widget::on_cmbVariant_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // Called by the combo box and also by showTagsInFields(), which passes the stored variant
    // while the combo box's signal is blocked.
    m_analyser.variant().applyVariant(index);
}

void SDW8402Widget::on_cmbHXN6_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // cmbHXN6 is bound to the hxn_6 tag through kStateFields, and its index selects the relay
    // block.
    m_analyser.variant().applyRelayBlock(index);
}

void SDW8402Widget::setReleTagEnabled(int relay, bool enabled)
{
    LOG_INFO << relay << (enabled ? "true" : "false");
    // Reached through the relay switch callback that the constructor installs on the variant
    // helper.
    m_analyser.variant().setRelayEnabled(relay, enabled);
}
