/*
 * Drives the QL-7231V2/QL-7210v2 page. It binds form fields to device tags, enables or shows
 * dependent fields according to the input mode, the thermal compensation mode and each output's
 * binding, and shows live readings on the Main tab. Relays, lamps and current outputs are handled
 * by a BoundOutputs helper, and current ranges and the four plot-scale groups by FieldFamily
 * objects, all built in the constructor. showTagsInFields binds fields in a fixed order so that
 * each rule runs after the tags it reads are shown, and the combo-box slots rerun the same rules
 * when the user changes a choice. Whether the editor has the ch_Ri_value tag decides whether the
 * Ri display is hidden and whether binding indices are shifted.
 */
#include "models/ql7231v2/ql7231v2widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/outputfamilies.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/statetexts.h"
#include "measure/archivewidget.h"

#include <QEvent>

namespace {

// These counts size the output helpers and match the numbered slots below.
const int kRelays = 3;
const int kLamps = 4;
const int kOutputs = 2;
// A relay or LED binding below this follows a measured value (with function
// and setpoint); from it on it follows a state (error, power, cleaning, relay).
const int kFirstStateBinding = 5;
// Index of "Сопротивление Rи" in the QL-7231v2's binding lists.
const int kRiBinding = 3;
// This tag is present on the QL-7231v2 and absent on the QL-7210v2.
const QString kRiTag = QStringLiteral("ch_Ri_value");

// Device-wide fields; they are bound first in showTagsInFields.
const QList<FieldBinding> kStateFields = {{"spnTimerCorrection", "realtimer_correction", ""},
                                          {"cmbSoundSignal", "signal_by_sound", ""}};
// The mode combo boxes are in this group, so their indices can be read right after it is bound.
const QList<FieldBinding> kInputFields = {{"cmbInputMode", "input_mode", ""},
                                          {"cmbVisualMode", "measure_mode", ""},
                                          {"dspnEi", "ei_isopotential_point", ""},
                                          {"dspnS", "steepness", ""},
                                          {"dspnpHi", "phi_isopotential_point", ""},
                                          {"spnAvTimeSmallSignal", "small_signal_average_time", ""},
                                          {"spnAvTimeBigSignal", "big_signal_average_time", ""},
                                          {"dspnBigSignalSetpoint", "big_signal_setpoint", ""},
                                          {"cmbCompensationMode", "thermal_compensation_mode", ""}};
// Bound after the compensation rules, so the sensor fields are already shown or hidden.
const QList<FieldBinding> kTemperatureCleaningFields = {
    {"dspnHandSetTemperature", "izm_t_value_if_sensor_out", ""},
    {"cmbResistorType", "izm_t_resistor_type", ""},
    {"dspnResistanceTS0celsius", "izm_t_resistance_ts_0celsius", ""},
    {"dspnThermalCorrection", "izm_t_value_for_correction", ""},
    {"spnAverageTime", "izm_t_average_time", ""},
    {"spnCleaningPeriod", "sensor_cleaning_period", ""},
    {"spnCleaningDuration", "sensor_cleaning_duration", ""},
    {"spnHoldTime", "hold_time_after_cleaning", ""}};

// The four plot scale groups: object part, stacked widget, tag part.
struct PlotGroup {
    const char *objects;
    const char *stack;
    const char *tags;
};
// Feeds both plotMembers (form objects) and plotBindings (tags); for example "PlotT" with "plot_t"
// yields cmbPlotT_Autoscaling bound to plot_t_autoscaling.
const PlotGroup kPlots[] = {{"PlotIP", "stackedWidgetPlot", "plot"},
                            {"PlotT", "stackedWidgetPlotT", "plot_t"},
                            {"ArchPlotIP", "stackedWidgetArchPlot", "arch_plot"},
                            {"ArchPlotT", "stackedWidgetArchPlotT", "arch_plot_t"}};

// The members are the autoscaling combo box, an empty second part, the min and max spin boxes, and
// the stacked widget; for "PlotIP" these are cmbPlotIP_Autoscaling, dspnPlotIP_Min, dspnPlotIP_Max
// and stackedWidgetPlot.
FieldFamily::Members plotMembers(const PlotGroup &plot)
{
    const QString objects = QString::fromLatin1(plot.objects);
    return {QStringLiteral("cmb%1_Autoscaling").arg(objects),
            {},
            {{QStringLiteral("dspn%1_Min").arg(objects), QString()},
             {QStringLiteral("dspn%1_Max").arg(objects), QString()}},
            QString::fromLatin1(plot.stack)};
}

// Three bindings per group; "ArchPlotIP" with "arch_plot" binds cmbArchPlotIP_Autoscaling to
// arch_plot_autoscaling, dspnArchPlotIP_Min to arch_plot_min_autoscaling and dspnArchPlotIP_Max to
// arch_plot_max_autoscaling.
QList<FieldBinding> plotBindings(const PlotGroup &plot)
{
    const QString objects = QString::fromLatin1(plot.objects);
    const QString tags = QString::fromLatin1(plot.tags);
    return {{QStringLiteral("cmb%1_Autoscaling").arg(objects), tags + "_autoscaling", QString()},
            {QStringLiteral("dspn%1_Min").arg(objects), tags + "_min_autoscaling", QString()},
            {QStringLiteral("dspn%1_Max").arg(objects), tags + "_max_autoscaling", QString()}};
}

} // namespace

QL7231V2Widget::QL7231V2Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_outputs(editor, this, kRelays, kLamps, kOutputs, kFirstStateBinding)
    , m_ranges(OutputFamilies::rangeFamily(editor, this, kOutputs))
{
    LOG_INFO << "";
    setupUi(this);
    // The slot only logs whether the device is checked.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &QL7231V2Widget::onUpdateButtons);

    // Unit labels on the outputs tab come from bindingUnits, so they follow the device's own list.
    m_outputs.setUnits([this] { return bindingUnits(); });
    // A relay or lamp binding follows a measured value when its index, mapped into the QL-7231v2's
    // list, is below 5; on a QL-7210v2, index 4 maps to 5 and therefore counts as a state.
    const auto followsValue = [this](int index) { return boundParameter(index) < kFirstStateBinding; };
    m_outputs.relays().setRule(followsValue);
    m_outputs.lamps().setRule(followsValue);
    // One family per group in kPlots order, so m_plots[0..3] are live, live temperature, archive
    // and archive temperature; the plot slots below rely on this order.
    for (const PlotGroup &plot : kPlots)
        m_plots.append(OutputFamilies::make(editor, this, plotMembers(plot), 1, FieldFamily::indexIs(0)));

    PageFrame frame;
    frame.tabs = tabMainWidget;
    frame.startStopStack = stackedStartWidget;
    frame.commentStack = stackedCommentWidget;
    frame.channelChoice = true;
    frame.startStopInTwoRows = true; // a narrow column
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Comment, StandardPage::Archive,
                             StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    // The archive page is looked up by its key; the cast gives null if it is not an ArchiveWidget,
    // which setArchiveLabels checks.
    archivePage = qobject_cast<ArchiveWidget *>(childPage(StandardPages::key(StandardPage::Archive)));
    setArchiveLabels();
    addCommandButton(btnRefresh);
}

QL7231V2Widget::~QL7231V2Widget() = default;

// ---- lifecycle ------------------------------------------------------------------------

void QL7231V2Widget::initWidget()
{
    for (QLCDNumber *lcd : {lcd_pH_Value, lcd_T_Value, lcdConsumValue})
        lcd->setDigitCount(6);
    // The QL-7210v2 has no measuring electrode resistance.
    if (!editor->hasTag(kRiTag)) {
        lbRi->hide();
        lbRiUnits->hide();
        lcd_Ri_Value->hide();
    }
    DeviceWidget::initWidget();
}

void QL7231V2Widget::showEvent(QShowEvent *event)
{
    DeviceWidget::showEvent(event);
    // The scroll area shows no scroll bars: the comment and start/stop pages
    // must fit, and their sizes are known once they are shown.
    scrollArea->setMinimumSize(scrollAreaWidgetContents->minimumSizeHint());
}

bool QL7231V2Widget::validateInput()
{
    // No field is checked here; the page always accepts its input.
    return true;
}

void QL7231V2Widget::disconnectWidget()
{
    LOG_INFO << "";
    DeviceWidget::disconnectWidget();
}

void QL7231V2Widget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void QL7231V2Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void QL7231V2Widget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        DeviceWidget::changeEvent(event);
        return;
    }
    LOG_INFO << "LanguageChange";
    // retranslateUi runs before the labels set in code are restored, since it would reset them to
    // the form's texts.
    retranslateUi(this);
    DeviceWidget::changeEvent(event);
    setArchiveLabels();
    // The form's texts are back; the labels that follow the settings follow them again.
    setMainUnitLabel();
    setParamUnitLabels();
    setPlotUnitLabels();
}

void QL7231V2Widget::setArchiveLabels()
{
    // There is nothing to label when no archive page was found.
    if (archivePage)
        archivePage->setArchiveHeaderLabels(
            {tr("Date"), tr("pH (OVD) "), tr("Temperature"), tr("R cp"), tr("Consumption")});
}

// ---- the settings -----------------------------------------------------------------------

void QL7231V2Widget::showTagsInFields()
{
    // Order matters: the mode fields are bound first so their indices are current, the
    // compensation rule runs before the input-mode rule (which overrides it outside pH), and the
    // temperature and cleaning fields are bound only after both.
    FieldTable::bind(editor, this, kStateFields);
    FieldTable::bind(editor, this, kInputFields);
    const int inputMode = cmbInputMode->currentIndex();
    const int compensation = cmbCompensationMode->currentIndex();
    LOG_INFO << "InputMode:" << inputMode;
    LOG_INFO << "CompensationMode:" << compensation;
    ControlFieldsByCompensationMode(compensation);
    ControlFieldsByInputMode(inputMode);
    FieldTable::bind(editor, this, kTemperatureCleaningFields);

    // Each plot's three fields are bound, then its family rules are applied to the autoscaling
    // choice just shown.
    for (int plot = 0; plot < m_plots.size(); ++plot) {
        FieldTable::bind(editor, this, plotBindings(kPlots[plot]));
        m_plots[plot].applyAll();
    }
    // Outputs are bound first, then current ranges are applied and unit labels refreshed from the
    // new bindings.
    m_outputs.bind();
    m_ranges.applyAll();
    setParamUnitLabels();
    DeviceWidget::showTagsInFields();
    LOG_INFO << "****** " << (cmbRelay1_Function->isEnabled() ? "true" : "false");
}

// Input modes 0 and 1 measure pH, 2 and 3 millivolts (an empty combo box,
// -1, counts as pH).
void QL7231V2Widget::ControlFieldsByInputMode(int mode)
{
    LOG_INFO << mode;
    // For example, mode 2 gives pH false: the compensation combo box is disabled, page 1 of
    // stackedWidgetPH is shown, pHi is disabled, and compensation is forced to 0 so the sensor
    // fields show.
    const bool pH = mode <= 1;
    editor->setFieldEnabled(cmbCompensationMode, pH, lbCompensationMode);
    stackedWidgetPH->setCurrentIndex(pH ? 0 : 1);
    // Off and on again: a change of the mode marks the electrode's Ei and S for writing.
    for (QWidget *field : {static_cast<QWidget *>(dspnEi), static_cast<QWidget *>(dspnS)}) {
        editor->setFieldEnabled(field, false, nullptr);
        editor->setFieldEnabled(field, true, nullptr);
    }
    editor->setFieldEnabled(dspnpHi, pH, nullptr);
    setPlotUnitLabels();
    const int compensation = cmbCompensationMode->currentIndex();
    LOG_INFO << "CompensationMode:" << compensation;
    // Outside pH the temperature sensor is shown, whatever the compensation says.
    ControlFieldsByCompensationMode(pH ? compensation : 0);
}

// 0: the temperature sensor; 1: a temperature set by hand; any other index: neither.
void QL7231V2Widget::ControlFieldsByCompensationMode(int mode)
{
    // An index outside the stack, such as -1 from an empty combo box, leaves the page unchanged,
    // but the enabling below still runs and disables all five fields.
    if (mode >= 0 && mode < stackedWidgetTermParam->count())
        stackedWidgetTermParam->setCurrentIndex(mode);
    editor->setFieldEnabled(dspnHandSetTemperature, mode == 1, nullptr);
    for (QWidget *field : {static_cast<QWidget *>(cmbResistorType), static_cast<QWidget *>(dspnResistanceTS0celsius),
                           static_cast<QWidget *>(dspnThermalCorrection), static_cast<QWidget *>(spnAverageTime)})
        editor->setFieldEnabled(field, mode == 0, nullptr);
}

QString QL7231V2Widget::inputModeUnit(int mode) const
{
    // Only modes 2 and 3 give mV; every other index, including -1, gives pH.
    return mode == 2 || mode == 3 ? tr("mV") : QStringLiteral("pH");
}

void QL7231V2Widget::setMainUnitLabel()
{
    const QString input = QStringLiteral("input_mode");
    // Uses the device's stored input_mode rather than the combo box; the label pairs the tag's
    // text with the unit, as "<text> (mV)" for mode 2.
    const QString unit = inputModeUnit(editor->tagValueToInt(input));
    lbIzmParam->setText(QStringLiteral("%1 (%2)").arg(editor->tagValueText(input), unit));
    // Here the plot unit labels follow the device's value, while setPlotUnitLabels follows the
    // combo box.
    showPlotUnit(unit);
}

void QL7231V2Widget::setPlotUnitLabels()
{
    showPlotUnit(inputModeUnit(cmbInputMode->currentIndex()));
}

void QL7231V2Widget::showPlotUnit(const QString &unit)
{
    for (QLabel *label : {lbPlotUnitMin, lbPlotUnitMax, lbArchPlotUnitMin, lbArchPlotUnitMax})
        label->setText(unit);
}

// ---- outputs ---------------------------------------------------------------------------------

int QL7231V2Widget::boundParameter(int index) const
{
    // On a QL-7210v2, indices 0 to 2 stay, 3 becomes 4 and 4 becomes 5; on a QL-7231v2 every index
    // stays.
    return index >= kRiBinding && !editor->hasTag(kRiTag) ? index + 1 : index;
}

// The units by binding index, in the device's own list (the QL-7210v2's lacks Rи).
QStringList QL7231V2Widget::bindingUnits() const
{
    // Five units, one per measured binding in the QL-7231v2's list; removing index 3 ("MOm")
    // leaves four for the QL-7210v2.
    QStringList units = {tr("pH (mV)"), QStringLiteral("\u00B0C"), tr("kOm"), tr("MOm"), tr("l/h")};
    if (!editor->hasTag(kRiTag))
        units.removeAt(kRiBinding);
    return units;
}

void QL7231V2Widget::setParamUnitLabel(QLabel *label, QComboBox *binding)
{
    m_outputs.setUnitLabel(label, binding);
}

void QL7231V2Widget::setParamUnitLabels()
{
    m_outputs.updateUnitLabels();
}

void QL7231V2Widget::on_cmbInputMode_currentIndexChanged(int index)
{
    ControlFieldsByInputMode(index);
}

void QL7231V2Widget::on_cmbCompensationMode_currentIndexChanged(int index)
{
    ControlFieldsByCompensationMode(index);
}

void QL7231V2Widget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Each slot passes its 1-based slot number and the new index to its family.
    m_outputs.relays().apply(1, index);
}

void QL7231V2Widget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(2, index);
}

void QL7231V2Widget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(3, index);
}

void QL7231V2Widget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(1, index);
}

void QL7231V2Widget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(2, index);
}

void QL7231V2Widget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(3, index);
}

void QL7231V2Widget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(4, index);
}

void QL7231V2Widget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(1, index);
}

void QL7231V2Widget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(2, index);
}

void QL7231V2Widget::on_cmbIout1_Diap_currentIndexChanged(int index)
{
    m_ranges.apply(1, index);
}

void QL7231V2Widget::on_cmbIout2_Diap_currentIndexChanged(int index)
{
    m_ranges.apply(2, index);
}

void QL7231V2Widget::on_cmbPlotIP_Autoscaling_currentIndexChanged(int index)
{
    // Indices follow the kPlots order: 0 live, 1 live temperature, 2 archive, 3 archive
    // temperature.
    m_plots[0].apply(1, index);
}

void QL7231V2Widget::on_cmbPlotT_Autoscaling_currentIndexChanged(int index)
{
    m_plots[1].apply(1, index);
}

void QL7231V2Widget::on_cmbArchPlotIP_Autoscaling_currentIndexChanged(int index)
{
    m_plots[2].apply(1, index);
}

void QL7231V2Widget::on_cmbArchPlotT_Autoscaling_currentIndexChanged(int index)
{
    m_plots[3].apply(1, index);
}

// ---- the live display -------------------------------------------------------------------

void QL7231V2Widget::showDeviceState()
{
    // Each tag is redisplayed from its latest reading, so passing an empty QVariant is enough;
    // ch_Ri_value is skipped on a device without it, leaving its hidden display untouched.
    for (const char *tag : {"ch_pH_value", "ch_t_value", "ch_Rcp_value", "ch_Ri_value", "ch_consumption_value",
                            "ch_current_output1", "ch_current_output2", "time_to_start_cleaning",
                            "cleaning_time", "hold_time", "error", "rele_outputs", "lightdiods_outputs"}) {
        const QString name = QLatin1String(tag);
        if (name != kRiTag || editor->hasTag(kRiTag))
            showDeviceChannels(name, QVariant());
    }
    DeviceWidget::showDeviceState();
}

// Nothing is handed on: the child pages show no channel values.
void QL7231V2Widget::showDeviceChannels(const QString &tag, QVariant)
{
    // The passed value is ignored; the reading is looked up by tag.
    const LiveReading reading = liveReading(tag);
    const QVariant shown = reading.value();
    // Tags starting with "ch" are measured values: pH, temperature and consumption go to LCDs with
    // 2 decimals, resistances with 1, and output currents as text with 2; a pH reading also
    // refreshes the main and plot unit labels.
    if (tag.startsWith(QLatin1String("ch"))) {
        PageDisplay::showChannel({{QStringLiteral("ch_pH_value"), lcd_pH_Value},
                                  {QStringLiteral("ch_t_value"), lcd_T_Value},
                                  {QStringLiteral("ch_consumption_value"), lcdConsumValue}},
                                 tag, reading, 2);
        if (tag == QLatin1String("ch_pH_value"))
            setMainUnitLabel();
        else if (tag == QLatin1String("ch_Rcp_value"))
            reading.showFixed(lcd_Rcp_Value, 1);
        else if (tag == kRiTag)
            reading.showFixed(lcd_Ri_Value, 1);
        else if (tag == QLatin1String("ch_current_output1"))
            reading.show(txtCh5OutputCurrent, 2);
        else if (tag == QLatin1String("ch_current_output2"))
            reading.show(txtCh6OutputCurrent, 2);
        return;
    }
    // The other tags are states read as integers; only time_to_start_cleaning is read as a 64-bit
    // value.
    const int n = shown.toInt();
    if (tag == QLatin1String("time_to_start_cleaning"))
        reading.show(lbTimeToStartCleaning, StateTexts::duration(shown.toLongLong()));
    else if (tag == QLatin1String("cleaning_time"))
        reading.show(lbCleaningTime, StateTexts::tenths(n));
    else if (tag == QLatin1String("hold_time"))
        reading.show(lbHoldTime, QString::number(n));
    else if (tag == QLatin1String("error"))
        PageDisplay::showErrorCode(lbErrorCode, txtErrorText, reading,
                                   PageDisplay::bitTexts(n, {tr("Internal error"), tr("Temperature sensor is failed")}));
    else if (tag == QLatin1String("rele_outputs"))
        PageDisplay::showBitStates({lbRele1State, lbRele2State, lbRele3State}, reading, StateTexts::relayOn(),
                                   StateTexts::relayOff());
    else if (tag == QLatin1String("lightdiods_outputs"))
        PageDisplay::showBitStates({lbLD1State, lbLD2State, lbLD3State, lbLD4State}, reading, StateTexts::lampOn(),
                                   QString());
}
