/*
 * Drives the NVT-6322PI page by binding tables of settings tags to the form's fields, channel by
 * channel, and by leaving plots, outputs, relays, lamps and the mounting variant to the shared
 * two-channel analyser. A field family shows or hides each channel's thermal-compensation fields
 * by its on/off combo box. showTagsInFields() binds the state fields, then channel 1's input,
 * plots and archive lines, then channel 2, then the outputs, and applies the variant last. Live
 * readings are routed by tag: "ch…" tags go to the LCDs and unit labels, the error tag goes to the
 * error list, and every other tag goes to the variant's relay and lamp states. A change of input
 * mode updates the units, writes the tag and clears the channel's shown values.
 */
#include "models/nvt6322pi/nvt6322PIwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/measurechannels.h"

#include <QEvent>
#include <QSignalBlocker>

using OutputFamilies::Plot;

namespace {

// The tag of the error bits. It is also read again from its live reading when the variant redraws
// the error list.
const QString kError = QStringLiteral("error");

// General settings bound straight to their combo boxes. The same three tags close
// settingsTagNames() through kGeneralSettings.
const QList<FieldBinding> kStateFields = {{"cmbSoundSignal", "signal_by_sound", ""},
                                          {"cmbHXN6", "hxn_6", ""},
                                          {"cmbVisualMode", "measure_mode", ""}};
// A channel's input ("%1" the channel): first what decides which fields are
// shown, then the fields that follow it.
const QList<FieldBinding> kInputChoiceFields = {{"cmbInputMode_%1", "input_mode_%1", ""},
                                                {"dspnSensorConst_%1", "sensor_%1_constant", ""},
                                                {"cmbDecimalPoint_%1", "decimal_point_%1", ""},
                                                {"spnAvTimeSmallSignal_%1", "small_signal_%1_average_time", ""},
                                                {"spnAvTimeBigSignal_%1", "big_signal_%1_average_time", ""},
                                                {"dspnBigSignalSetpoint_%1", "big_signal_%1_setpoint", ""},
                                                {"cmbThermCompState_%1", "thermal_compensation_%1", ""},
                                                {"cmbThermCompMode_%1", "thermal_compensation_mode_%1", ""}};
// These are bound only after showChannelInput() has applied the mode and the compensation state
// read from the choice fields.
const QList<FieldBinding> kInputValueFields = {{"dspnThermalReduction_%1", "t_reduction_%1", ""},
                                               {"dspnThermalRatio_%1", "thermal_compensation_ratio_%1", ""},
                                               {"dspnHandSetTemperature_%1", "hand_t_%1", ""},
                                               {"cmbResistorType_%1", "izm_t_%1_resistor_type", ""},
                                               {"dspnResistanceTS0_%1", "izm_t_%1_resistance_ts_0", ""},
                                               {"dspnThermalCorrection_%1", "izm_t_%1_value_for_correction", ""},
                                               {"spnAverageTime_%1", "izm_t_%1_average_time", ""}};
// The archive plot's lines are settings of the instrument, shown on both
// channels' pages by twin combo boxes.
const QList<FieldBinding> kArchiveLineFields = {{"cmbSolidLine", "arch_plot_solid_line", ""},
                                                {"cmbSolidLine_2", "arch_plot_solid_line", ""},
                                                {"cmbDottedLine", "arch_plot_dotted_line", ""},
                                                {"cmbDottedLine_2", "arch_plot_dotted_line", ""}};
// Appended last by settingsTagNames(). They repeat the tags of kStateFields, in a different order.
const QStringList kGeneralSettings = {"hxn_6", "measure_mode", "signal_by_sound"};

// Shown by showDeviceState(), in this order.
const QStringList kStateTags = {"ch1_value",          "ch1_T_value",        "ch1_C_value",
                                "ch2_value",          "ch2_T_value",        "ch2_C_value",
                                "ch_consumption_value", "ch_current_output1", "ch_current_output2",
                                "error",              "rele_outputs",       "lightdiods_outputs"};

// Thermal compensation switched on shows its mode and parameters.
FieldFamily::Members compensationMembers()
{
    // The selector comes first, then an empty member, then the dependent fields (the mode with its
    // label, and the reduction and ratio spin boxes), then the stacked widget of the parameters.
    // The constructor pairs this with indexIs(1), the same index that setThermCompFields1/2 test
    // as "on".
    return {QStringLiteral("cmbThermCompState_%1"),
            {},
            {{QStringLiteral("cmbThermCompMode_%1"), QStringLiteral("lbThermCompMode_%1")},
             {QStringLiteral("dspnThermalReduction_%1"), QString()},
             {QStringLiteral("dspnThermalRatio_%1"), QString()}},
            QStringLiteral("stackedWidgetTermParam_%1")};
}

// Fills "%1" with the channel number. For example, channelTag("ch%1_value", 2) gives "ch2_value".
// Patterns must be Latin-1 literals.
QString channelTag(const char *pattern, int channel)
{
    return QString::fromLatin1(pattern).arg(channel);
}

} // namespace

NVT6322PIWidget::NVT6322PIWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    // The form shows no switching point of a bilinear output range.
    , m_analyser(editor, this, TwoChannelAnalyser::Layout{6, 5, false})
    , m_compensation(OutputFamilies::make(editor, this, compensationMembers(), TwoChannelAnalyser::Channels,
                                          FieldFamily::indexIs(1)))
{
    LOG_INFO;
    // Creates the form's widgets; every line below uses them.
    setupUi(this);
    // onUpdateButtons() only logs whether the device is checked.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &NVT6322PIWidget::onUpdateButtons);

    // The analyser asks for the binding units each time it needs them, so they follow the current
    // input modes rather than those at construction.
    m_analyser.setUnits([this] { return bindingUnits(); });
    // Relay switches decided by the variant come back through setReleTagEnabled(), which hands
    // each one to the variant's setRelayEnabled().
    m_analyser.variant().setRelaySwitch([this](int relay, bool enabled) { setReleTagEnabled(relay, enabled); });
    // The error bits are laid out by the variant: show them again in its layout.
    m_analyser.variant().setVariantShown([this] { showErrorList(liveReading(kError)); });

    // Tags repeat here: each channel's temperature feeds two displays. lcd_Value_11 and
    // lcd_Value_22 are absent because liveDisplays() adds them according to the current input
    // mode.
    m_lcds = {{"ch1_value", lcd_Value_1},     {"ch1_T_value", lcd_T_Value_1},
              {"ch1_T_value", lcd_T_Value_11}, {"ch1_C_value", lcd_C_Value_1},
              {"ch2_value", lcd_Value_2},      {"ch2_T_value", lcd_T_Value_2},
              {"ch2_T_value", lcd_T_Value_22}, {"ch2_C_value", lcd_C_Value_2},
              {"ch_consumption_value", lcdConsumptionValue}};

    // The plotted quantities, three per channel. The names are only marked for translation here.
    const auto channels = MeasureChannels::drawn({{QT_TR_NOOP("UEP 1"), QStringLiteral("ch1_value")},
                                                  {QT_TR_NOOP("Concentr 1"), QStringLiteral("ch1_C_value")},
                                                  {QT_TR_NOOP("Temper 1"), QStringLiteral("ch1_T_value")},
                                                  {QT_TR_NOOP("UEP 2"), QStringLiteral("ch2_value")},
                                                  {QT_TR_NOOP("Concentr 2"), QStringLiteral("ch2_C_value")},
                                                  {QT_TR_NOOP("Temper 2"), QStringLiteral("ch2_T_value")}});
    PageFrame frame{tabMainWidget, stackedStartWidget, stackedCommentWidget, true, channels};
    frame.startStopInTwoRows = true; // a narrow column
    addStandardPages(frame, StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);
}

NVT6322PIWidget::~NVT6322PIWidget() = default;

// Per channel, this lists the input tags in binding order (choice fields, then value fields) and
// then the plot tags. The archive line tags appear once, after channel 1. The output tags and the
// general settings follow. For example, channel 1 yields "input_mode_1", "sensor_1_constant", …
// before channel 2's "input_mode_2". The editor calls this in its constructor.
QStringList NVT6322PIWidget::settingsTagNames() const
{
    QStringList names;
    for (int channel = 1; channel <= TwoChannelAnalyser::Channels; ++channel) {
        names += FieldTable::tagNames(kInputChoiceFields + kInputValueFields, channel);
        names += TwoChannelAnalyser::plotTags(channel);
        if (channel == 1)
            names += FieldTable::tagNames(kArchiveLineFields);
    }
    names += TwoChannelAnalyser::outputTags(this);
    names += kGeneralSettings;
    // Each archive line tag has a combo box on both channels' pages.
    names.removeDuplicates();
    // removeDuplicates() keeps the first of equal names, so the order of first appearance is the
    // order the editor receives.
    return names;
}

// ---- lifecycle ------------------------------------------------------------------------

void NVT6322PIWidget::initWidget()
{
    // The two main values get seven digits; every other display gets six. The counts are set
    // before the base class initialises the page.
    lcd_Value_1->setDigitCount(7);
    lcd_Value_2->setDigitCount(7);
    for (QLCDNumber *lcd : {lcd_Value_11, lcd_Value_22, lcd_T_Value_1, lcd_T_Value_2, lcd_T_Value_11, lcd_T_Value_22,
                            lcd_C_Value_1, lcd_C_Value_2, lcdConsumptionValue})
        lcd->setDigitCount(6);
    DeviceWidget::initWidget();
    // The placeholder keeps the combo boxes' size in the form; it is no page.
    const int placeholder = tabWidgetInputConfig->indexOf(tab_7);
    // indexOf() returns -1 once the tab has been removed, so a repeated initWidget() leaves the
    // tabs as they are.
    if (placeholder >= 0)
        tabWidgetInputConfig->removeTab(placeholder);
}

bool NVT6322PIWidget::validateInput()
{
    // No field is checked; every input passes.
    return true;
}

void NVT6322PIWidget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

void NVT6322PIWidget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void NVT6322PIWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void NVT6322PIWidget::changeEvent(QEvent *event)
{
    // Blocks this widget's own signals for the whole call, whatever the event type. The child
    // combo boxes are not blocked by it.
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    m_analyser.variant().retranslateKeepingVariant([this] { retranslateUi(this); });
    DeviceWidget::changeEvent(event);
    // retranslateUi() restores the form's default label texts, so the unit labels derived from the
    // modes are written again after it. The -1 is the source argument, which only channel 1 logs.
    setMainUnitLabels1(-1);
    setMainUnitLabels2(-1);
    setBindingUnitLabels();
    setPlotUnitLabels1();
    setPlotUnitLabels2();
}

// ---- the settings -----------------------------------------------------------------------

void NVT6322PIWidget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    FieldTable::bind(editor, this, kStateFields);
    // Channel 1 gets its input, plots and the shared archive lines. Channel 2 gets only its input
    // and plots, because the archive lines are bound once.
    showChannelInput(1);
    m_analyser.bindPlots(1);
    FieldTable::bind(editor, this, kArchiveLineFields);
    showChannelInput(2);
    m_analyser.bindPlots(2);

    m_analyser.bindOutputs();

    // The variant is applied last: it decides which relays and lamp
    // bindings exist. Nothing of it leaves the editor as a change.
    const QSignalBlocker editorBlocker(editor);
    // The editor's signals are blocked from here to the end, so the variant's index change is not
    // passed on as an edit.
    cmbVariant->setCurrentIndex(m_analyser.variant().storedVariant());
    // setCurrentIndex() emits nothing when the index is already the stored one, so the variant is
    // applied explicitly here. When the index did change, applyVariant() runs twice with the same
    // index.
    on_cmbVariant_currentIndexChanged(cmbVariant->currentIndex());
    setBindingUnitLabels();
    DeviceWidget::showTagsInFields();
}

void NVT6322PIWidget::showChannelInput(int channel)
{
    FieldTable::bind(editor, this, FieldTable::member(kInputChoiceFields, channel));
    const int mode = inputMode(channel)->currentIndex();
    const QComboBox *state = m_compensation.selector(channel);
    // A channel without a compensation selector passes -1. That hides the family's fields
    // according to the family, and -1 is not 1, so showHandTemperature() receives -1.
    const int compensation = state ? state->currentIndex() : -1;
    LOG_INFO << "InputMode:" << mode;
    LOG_INFO << "CompensationMode:" << compensation;
    if (channel == 1) {
        setThermCompFields1(compensation);
        ControlFieldsByInputMode_1(mode);
    } else {
        setThermCompFields2(compensation);
        ControlFieldsByInputMode_2(mode);
    }
    FieldTable::bind(editor, this, FieldTable::member(kInputValueFields, channel));
}

// ---- the live display -------------------------------------------------------------------

void NVT6322PIWidget::showDeviceState()
{
    LOG_INFO;
    // Each state tag is shown again from its last live reading. The value passed is null, so
    // nothing reaches the child pages.
    for (const QString &tag : kStateTags)
        showDeviceChannels(tag, QVariant());
    DeviceWidget::showDeviceState();
}

void NVT6322PIWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The displays use liveReading(tag) and not value. value is only tested for null at the end.
    const LiveReading reading = liveReading(tag);
    // Tags are routed here: "ch…" tags go to the displays, the error tag goes to the error list,
    // and every other tag goes to the variant's relay and lamp states.
    if (tag.startsWith(QLatin1String("ch"))) {
        // The concentration display is hidden while the channel's input mode is 0. For example,
        // input_mode_1 = 1 shows lcd_C_Value_1.
        if (tag == QLatin1String("ch1_C_value"))
            lcd_C_Value_1->setVisible(editor->tagValueToInt("input_mode_1") != 0);
        else if (tag == QLatin1String("ch2_C_value"))
            lcd_C_Value_2->setVisible(editor->tagValueToInt("input_mode_2") != 0);
        PageDisplay::showChannel(liveDisplays(), tag, reading, 2);
        // A new main value rebuilds the channel's title and plot units from the current input
        // mode.
        if (tag == QLatin1String("ch1_value")) {
            setMainUnitLabels1(-1);
            setPlotUnitLabels1();
        } else if (tag == QLatin1String("ch2_value")) {
            setMainUnitLabels2(-1);
            setPlotUnitLabels2();
        } else if (tag == QLatin1String("ch_current_output1")) {
            reading.show(txtCh5OutputCurrent, 2);
        } else if (tag == QLatin1String("ch_current_output2")) {
            reading.show(txtCh6OutputCurrent, 2);
        }
    } else if (tag == kError) {
        showErrorList(reading);
    } else {
        m_analyser.variant().showOutputStates(tag, reading);
    }
    // A null value (the re-show of the state) is not a reading: the child pages get none.
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

QList<LcdChannel> NVT6322PIWidget::liveDisplays() const
{
    // Starts from a copy of the fixed displays. The two combined-view displays are added here for
    // each call. For example, input_mode_1 = 0 routes ch1_value to lcd_Value_11, and input_mode_2
    // = 2 routes ch2_C_value to lcd_Value_22.
    QList<LcdChannel> lcds = m_lcds;
    const auto combined = [this](int channel) {
        return channelTag(editor->tagValueToInt(channelTag("input_mode_%1", channel)) == 0 ? "ch%1_value"
                                                                                            : "ch%1_C_value",
                          channel);
    };
    lcds.append({combined(1), lcd_Value_11});
    lcds.append({combined(2), lcd_Value_22});
    return lcds;
}

void NVT6322PIWidget::showErrorList(const LiveReading &code)
{
    // The six channel texts are handed to the variant helper in this order, together with a
    // separate text for the HXN-6 link. The helper decides which error bit each text is shown for.
    m_analyser.variant().showErrors(lbErrorCode, txtErrorText, code, tr("Communication error with HXN-6"),
                                    {tr("Internal error (channel 1)"), tr("Internal error (channel 2)"),
                                     tr("Temperature sensor short circuit (channel 1)"),
                                     tr("Break of temperature sensor (channel 1)"),
                                     tr("Temperature sensor short circuit (channel 2)"),
                                     tr("Break of temperature sensor (channel 2)")});
}

// ---- measuring mode, thermal compensation and units ---------------------------------------------

QComboBox *NVT6322PIWidget::inputMode(int channel) const
{
    // Any channel other than 1 gets channel 2's combo box.
    return channel == 1 ? cmbInputMode_1 : cmbInputMode_2;
}

void NVT6322PIWidget::on_cmbInputMode_1_currentIndexChanged(int index)
{
    changeInputMode(1, index);
}

void NVT6322PIWidget::on_cmbInputMode_2_currentIndexChanged(int index)
{
    changeInputMode(2, index);
}

// The values measured in the old mode mean nothing in the new one: they are
// cleared on the page, but no zero is handed on as a reading.
void NVT6322PIWidget::changeInputMode(int channel, int index)
{
    // The fields and units follow the new mode first. The tag is then written with the item's
    // data, which need not equal the index.
    if (channel == 1)
        ControlFieldsByInputMode_1(index);
    else
        ControlFieldsByInputMode_2(index);
    editor->setTagValue(channelTag("input_mode_%1", channel), inputMode(channel)->itemData(index));
    clearChannelValues({channelTag("ch%1_value", channel), channelTag("ch%1_T_value", channel),
                        channelTag("ch%1_C_value", channel)});
}

// The decimal point and its label are enabled only for modes above 0. Mode 0, whose unit is
// mSm/sm, disables both. The binding and plot units are refreshed as well.
void NVT6322PIWidget::ControlFieldsByInputMode_1(int mode)
{
    LOG_INFO << mode;
    setBindingUnitLabels();
    setPlotUnitLabels1();
    editor->setFieldEnabled(cmbDecimalPoint_1, mode > 0, lbDecimalPoint_1);
}

void NVT6322PIWidget::ControlFieldsByInputMode_2(int mode)
{
    LOG_INFO << mode;
    setBindingUnitLabels();
    setPlotUnitLabels2();
    editor->setFieldEnabled(cmbDecimalPoint_2, mode > 0, lbDecimalPoint_2);
}

void NVT6322PIWidget::setThermCompFields1(int state)
{
    // The family shows or hides the compensation fields according to the state. The hand
    // temperature follows the compensation mode only while the state is 1; otherwise -1 is passed.
    m_compensation.apply(1, state);
    m_analyser.showHandTemperature(1, state == 1 ? cmbThermCompMode_1->currentIndex() : -1);
}

void NVT6322PIWidget::setThermCompFields2(int state)
{
    m_compensation.apply(2, state);
    m_analyser.showHandTemperature(2, state == 1 ? cmbThermCompMode_2->currentIndex() : -1);
}

void NVT6322PIWidget::on_cmbThermCompState_1_currentIndexChanged(int index)
{
    setThermCompFields1(index);
}

void NVT6322PIWidget::on_cmbThermCompState_2_currentIndexChanged(int index)
{
    setThermCompFields2(index);
}

void NVT6322PIWidget::on_cmbThermCompMode_1_currentIndexChanged(int index)
{
    // A mode change goes straight to the hand temperature, without testing whether compensation is
    // on.
    m_analyser.showHandTemperature(1, index);
}

void NVT6322PIWidget::on_cmbThermCompMode_2_currentIndexChanged(int index)
{
    m_analyser.showHandTemperature(2, index);
}

QString NVT6322PIWidget::unitByInputMode(int mode) const
{
    // Mode 0 gives the conductivity unit and mode 1 gives g/l. Any other mode, for example 2,
    // gives an empty string, which the plot labels show as % and the titles show as no bracket.
    switch (mode) {
    case 0:
        return tr("mSm/sm");
    case 1:
        return tr("g/l");
    default:
        return QString(); // the concentrations in % carry their unit in the mode's name
    }
}

void NVT6322PIWidget::setPlotUnitLabels1()
{
    // Reads the combo box, not the tag. For example, mode 3 sets all four min/max labels to "%".
    const QString unit = unitByInputMode(cmbInputMode_1->currentIndex());
    for (QLabel *label : {lbPlotUnitMin_1, lbPlotUnitMax_1, lbArchPlotUnitMin_1, lbArchPlotUnitMax_1})
        label->setText(unit.isEmpty() ? QStringLiteral("%") : unit);
}

void NVT6322PIWidget::setPlotUnitLabels2()
{
    // Same as for channel 1, using channel 2's combo box and labels.
    const QString unit = unitByInputMode(cmbInputMode_2->currentIndex());
    for (QLabel *label : {lbPlotUnitMin_2, lbPlotUnitMax_2, lbArchPlotUnitMin_2, lbArchPlotUnitMax_2})
        label->setText(unit.isEmpty() ? QStringLiteral("%") : unit);
}

void NVT6322PIWidget::setMainUnitLabels1(int source)
{
    LOG_INFO << source;
    // Reads the mode from the editor's tag, not from the combo box. The title is the mode's text
    // plus the unit in brackets, for example "<mode text> (g/l)" for mode 1. The concentration
    // label stays empty in mode 0, while lbIzmParam_11 always gets the title. source is only
    // logged.
    const int mode = editor->tagValueToInt("input_mode_1");
    const QString unit = unitByInputMode(mode);
    const QString title = editor->tagValueText("input_mode_1") + (unit.isEmpty() ? QString() : " (" + unit + ")");
    lbConcentration_1->setText(mode != 0 ? title : QString());
    lbIzmParam_11->setText(title);
}

void NVT6322PIWidget::setMainUnitLabels2(int)
{
    // Same as for channel 1, except that the source is ignored.
    const int mode = editor->tagValueToInt("input_mode_2");
    const QString unit = unitByInputMode(mode);
    const QString title = editor->tagValueText("input_mode_2") + (unit.isEmpty() ? QString() : " (" + unit + ")");
    lbConcentration_2->setText(mode != 0 ? title : QString());
    lbIzmParam_22->setText(title);
}

// Conductivity is shown in g/l where its channel measures concentration; the
// acid concentrations in % have no unit of their own beside a setpoint.
QStringList NVT6322PIWidget::bindingUnits() const
{
    const auto conductivity = [this](int channel) {
        // Only mode 1 gives g/l. Every other mode, including 0 and the % modes, gives mSm/sm here,
        // unlike unitByInputMode().
        return inputMode(channel)->currentIndex() == 1 ? tr("g/l") : tr("mSm/sm");
    };
    const QString celsius = QStringLiteral("\u00B0C");
    // The order is channel 1, channel 2, two temperatures, then the flow. For example, with only
    // channel 2 in mode 1 the list is mSm/sm, g/l, °C, °C, l/h.
    return {conductivity(1), conductivity(2), celsius, celsius, tr("l/h")};
}

void NVT6322PIWidget::setUnitLabelByBinding(QLabel *label, QComboBox *binding)
{
    m_analyser.setUnitLabel(label, binding);
}

void NVT6322PIWidget::setBindingUnitLabels()
{
    m_analyser.showBindingUnits();
}

// ---- plots --------------------------------------------------------------------------------

void NVT6322PIWidget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Each scaling combo box passes its plot kind, its channel and the chosen index to the
    // analyser.
    m_analyser.plotScalingChanged(Plot::Live, 1, index);
}

void NVT6322PIWidget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Archive, 1, index);
}

void NVT6322PIWidget::on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::LiveTemperature, 1, index);
}

void NVT6322PIWidget::on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::ArchiveTemperature, 1, index);
}

void NVT6322PIWidget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Live, 2, index);
}

void NVT6322PIWidget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Archive, 2, index);
}

void NVT6322PIWidget::on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::LiveTemperature, 2, index);
}

void NVT6322PIWidget::on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::ArchiveTemperature, 2, index);
}

void NVT6322PIWidget::on_tabWidgetChannel1_currentChanged(int index)
{
    // Keeps both channels' tab widgets on the same tab. The echoed change finds the index already
    // set, so it emits no further signal and the pair does not loop.
    tabWidgetChannel2->setCurrentIndex(index);
}

void NVT6322PIWidget::on_tabWidgetChannel2_currentChanged(int index)
{
    tabWidgetChannel1->setCurrentIndex(index);
}

// ---- outputs ---------------------------------------------------------------------------------

void NVT6322PIWidget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Relays 1 to 8, lamps 1 to 4 and current outputs 1 and 2 each pass their number and chosen
    // binding index to the analyser.
    m_analyser.relayBindingChanged(1, index);
}

void NVT6322PIWidget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(2, index);
}

void NVT6322PIWidget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(3, index);
}

void NVT6322PIWidget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(4, index);
}

void NVT6322PIWidget::on_cmbRelay5_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(5, index);
}

void NVT6322PIWidget::on_cmbRelay6_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(6, index);
}

void NVT6322PIWidget::on_cmbRelay7_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(7, index);
}

void NVT6322PIWidget::on_cmbRelay8_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(8, index);
}

void NVT6322PIWidget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(1, index);
}

void NVT6322PIWidget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(2, index);
}

void NVT6322PIWidget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(3, index);
}

void NVT6322PIWidget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(4, index);
}

void NVT6322PIWidget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    m_analyser.outputBindingChanged(1, index);
}

void NVT6322PIWidget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_analyser.outputBindingChanged(2, index);
}

// ---- variant and relay block --------------------------------------------------------------------

void NVT6322PIWidget::on_cmbVariant_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // The variant helper applies the chosen mounting variant. It reaches this page only through
    // the relay-switch and error-list callbacks set in the constructor.
    m_analyser.variant().applyVariant(index);
}

void NVT6322PIWidget::on_cmbHXN6_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // cmbHXN6 is also bound to "hxn_6" through kStateFields. Its index goes to the variant helper
    // as the external relay block.
    m_analyser.variant().applyRelayBlock(index);
}

void NVT6322PIWidget::setReleTagEnabled(int relay, bool enabled)
{
    LOG_INFO << relay << " " << (enabled ? "true" : "false");
    // Logs and passes the relay's state on to the variant.
    m_analyser.variant().setRelayEnabled(relay, enabled);
}
