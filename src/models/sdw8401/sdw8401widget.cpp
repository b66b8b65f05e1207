/*
 * Binds the SDW-8401 page's form fields to the editor's tags and shows the instrument's live
 * readings on the page. showTagsInFields() loads the settings through FieldTable binding tables.
 * It then re-applies each dependent field state from the loaded combo boxes: the pressure and
 * temperature sources, the eight plot scale families in m_plots and the relay, lamp and
 * current-output families held in m_outputs. The combo-box slots repeat the same apply steps when
 * the user changes a choice. showDeviceState() walks kStateTags through showDeviceChannels(),
 * which sends each tag to the LCDs, the output current texts, the error texts or the cleaning,
 * relay and lamp state labels.
 */
#include "models/sdw8401/sdw8401widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/outputfamilies.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// Counts of relays, lamps and current outputs handed to m_outputs; they match the three
// cmbRelayN_Param, four cmbLDN_Param and two cmbIoutN_Param slots below.
const int kRelays = 3;
const int kLamps = 4;
const int kOutputs = 2;
// Relays and lamps bound to a measured value (index 0 .. 4) have a
// function, a setpoint and a hysteresis; the other bindings have none.
const int kMeasuredBindings = 5;

// Each entry pairs a form object name with a tag; showTagsInFields() passes these lists to
// FieldTable::bind() in a fixed order.
const QList<FieldBinding> kStateFields = {{"cmbSoundSignal", "signal_by_sound", ""},
                                          {"cmbVisualMode", "measure_mode", ""}};
const QList<FieldBinding> kPressureFields = {{"cmbPressSource", "press_source", ""},
                                             {"dspnPressCorrection", "press_value_for_correction", ""},
                                             {"spnPressAverageTime", "press_average_time", ""},
                                             {"dspnHandSetPress", "hand_press", ""}};
const QList<FieldBinding> kInputFields = {{"spnCleaningPeriod", "sensor_cleaning_period", ""},
                                          {"spnCleaningDuration", "sensor_cleaning_duration", ""},
                                          {"spnHoldTime", "hold_time_after_cleaning", ""},
                                          {"dspnSalinity", "salinity", ""},
                                          {"spnAvTimeSmallSignal", "small_signal_average_time", ""},
                                          {"spnAvTimeBigSignal", "big_signal_average_time", ""},
                                          {"dspnBigSignalSetpoint", "big_signal_setpoint", ""},
                                          {"cmbTemperSource", "t_source", ""}};
const QList<FieldBinding> kTemperatureFields = {{"dspnCoefficient_m", "compensation_ratio_m", ""},
                                                {"dspnCoefficient_b", "compensation_ratio_b", ""},
                                                {"dspnThermalReduction", "t_reduction", ""},
                                                {"dspnHandSetTemperature", "hand_t", ""},
                                                {"cmbResistorType", "resistor_type", ""},
                                                {"dspnResistanceTS0", "ts_resistance0", ""},
                                                {"dspnThermalCorrection", "t_value_for_correction", ""},
                                                {"spnTempAverageTime", "t_average_time", ""}};
const QList<FieldBinding> kArchiveLineFields = {{"cmbSolidLine", "arch_plot_solid_line", ""},
                                                {"cmbDottedLine", "arch_plot_dotted_line", ""}};

// A plot's object names ("PlotO" in cmbPlotO_Autoscaling, dspnPlotO_Min,
// lbPlotO_Min, ...) and tag names ("plot_O" in plot_O_autoscaling, ...).
struct PlotNames {
    // Infix of the cmb, dspn and lb object names.
    const char *objects;
    // Infix of the tag names; its case need not match the object infix, e.g. "PlotT" against
    // "plot_t".
    const char *tags;
};
// Indexed by the Plot enum and appended to m_plots in the same order, so kPlotNames[p] and
// m_plots[p] describe one plot; the enum and this table must keep the same order.
const PlotNames kPlotNames[] = {{"PlotO", "plot_O"},         {"PlotOp", "plot_Op"},
                                {"PlotT", "plot_t"},         {"PlotP", "plot_p"},
                                {"ArchPlotO", "arch_plot_O"}, {"ArchPlotOp", "arch_plot_Op"},
                                {"ArchPlotT", "arch_plot_t"}, {"ArchPlotP", "arch_plot_p"}};

// Describes one plot's scale family: the autoscaling combo box decides, and the Min and Max spin
// boxes with their labels are the fields it governs. For "PlotO" these are cmbPlotO_Autoscaling,
// dspnPlotO_Min with lbPlotO_Min and dspnPlotO_Max with lbPlotO_Max.
FieldFamily::Members plotScale(const PlotNames &plot)
{
    const QString o = QString::fromLatin1(plot.objects);
    return {QStringLiteral("cmb%1_Autoscaling").arg(o),
            {},
            {{QStringLiteral("dspn%1_Min").arg(o), QStringLiteral("lb%1_Min").arg(o)},
             {QStringLiteral("dspn%1_Max").arg(o), QStringLiteral("lb%1_Max").arg(o)}},
            QString()};
}

// Builds the three field-to-tag bindings of one plot. For {"ArchPlotT", "arch_plot_t"} they are
// cmbArchPlotT_Autoscaling to arch_plot_t_autoscaling, dspnArchPlotT_Min to
// arch_plot_t_min_autoscaling and dspnArchPlotT_Max to arch_plot_t_max_autoscaling.
QList<FieldBinding> plotBindings(const PlotNames &plot)
{
    const QString o = QString::fromLatin1(plot.objects);
    const QString t = QString::fromLatin1(plot.tags);
    return {{QStringLiteral("cmb%1_Autoscaling").arg(o), t + "_autoscaling", QString()},
            {QStringLiteral("dspn%1_Min").arg(o), t + "_min_autoscaling", QString()},
            {QStringLiteral("dspn%1_Max").arg(o), t + "_max_autoscaling", QString()}};
}

// Shown by showDeviceState(), in this order.
const QStringList kStateTags = {"ch1_value",          "ch_T_value",         "ch_C_value",
                                "ch_P_value",         "ch_consumption_value", "time_to_start_cleaning",
                                "cleaning_time",      "hold_time",          "ch_current_output1",
                                "ch_current_output2", "error",              "rele_outputs",
                                "lightdiods_outputs"};

} // namespace

// m_outputs is built before setupUi() creates the form's widgets; the state labels, LCD table and
// page frame use widget pointers and are filled only after setupUi().
SDW8401Widget::SDW8401Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_outputs(editor, this, kRelays, kLamps, kOutputs, kMeasuredBindings)
{
    LOG_INFO << "";
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &SDW8401Widget::onUpdateButtons);

    // The units come through a callback, so each call rebuilds bindingUnits() and its tr() texts
    // in the current language.
    m_outputs.setUnits([this] { return bindingUnits(); });
    // Autoscaling "off" (index 0) is when the limits mean something.
    for (const PlotNames &plot : kPlotNames)
        m_plots.append(OutputFamilies::make(editor, this, plotScale(plot), 1, FieldFamily::indexIs(0)));

    // Labels that m_state.show() fills for the tags that neither start with "ch" nor equal
    // "error".
    m_state.timeToStartCleaning = lbTimeToStartCleaning;
    m_state.cleaningTime = lbCleaningTime;
    m_state.holdTime = lbHoldTime;
    m_state.relays = {lbRele1State, lbRele2State, lbRele3State};
    m_state.lamps = {lbLD1State, lbLD2State, lbLD3State, lbLD4State};
    // Tag-to-LCD table passed to PageDisplay::showChannel() for every tag that starts with "ch".
    m_lcds = {{"ch1_value", lcd_Value},
              {"ch_C_value", lcd_C_Value},
              {"ch_T_value", lcd_T_Value},
              {"ch_P_value", lcdPressValue},
              {"ch_consumption_value", lcdConsumptionValue}};

    PageFrame frame;
    frame.tabs = tabMainWidget;
    frame.startStopStack = stackedStartWidget;
    frame.commentStack = stackedCommentWidget;
    frame.channelChoice = true;
    frame.startStopInTwoRows = true; // a narrow column
    frame.measureChannels = {StandardPages::measureChannel(QT_TR_NOOP("Oxygen %"), "ch1_value", 0, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Concentr"), "ch_C_value", 1, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Temper"), "ch_T_value", 2, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Pressure"), "ch_P_value", 3, false)};
    addStandardPages(frame, StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);
}

SDW8401Widget::~SDW8401Widget() = default;

// ---- lifecycle ------------------------------------------------------------------------

void SDW8401Widget::initWidget()
{
    // Digit counts are set before the base initialisation; the concentration LCD gets one digit
    // more than the oxygen and temperature LCDs.
    lcd_Value->setDigitCount(6);
    lcd_T_Value->setDigitCount(6);
    lcd_C_Value->setDigitCount(7);
    DeviceWidget::initWidget();
}

bool SDW8401Widget::validateInput()
{
    // No field is checked, so every input is accepted.
    return true;
}

void SDW8401Widget::disconnectWidget()
{
    LOG_INFO << "";
    DeviceWidget::disconnectWidget();
}

void SDW8401Widget::onUpdateButtons()
{
}

void SDW8401Widget::changeEvent(QEvent *event)
{
    // The widget's signals stay blocked for the whole handler, through retranslation and the unit
    // label update.
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    retranslateUi(this);
    DeviceWidget::changeEvent(event);
    // The form puts its own unit text back; the units are the bindings'.
    updateParamUnitLabels();
}

void SDW8401Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

// ---- the settings -----------------------------------------------------------------------

void SDW8401Widget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    FieldTable::bind(editor, this, kStateFields);
    FieldTable::bind(editor, this, kPressureFields);
    // The source is applied right after its combo box is bound, so the enabled fields follow the
    // loaded value rather than the form default.
    applyPressureSource(cmbPressSource->currentIndex());
    FieldTable::bind(editor, this, kInputFields);
    LOG_INFO << "TemperSource:" << cmbTemperSource->currentIndex();
    // cmbTemperSource was bound with kInputFields just above; the hand-set temperature field is
    // enabled from its loaded index before the temperature fields themselves are bound.
    applyTemperatureSource(cmbTemperSource->currentIndex());
    FieldTable::bind(editor, this, kTemperatureFields);
    // Walks all eight Plot values in enum order, from PlotO (0) to ArchPlotP (7).
    for (int plot = PlotO; plot <= ArchPlotP; ++plot)
        bindPlot(Plot(plot));
    FieldTable::bind(editor, this, kArchiveLineFields);

    // The relay, lamp and current-output families are bound after the plain fields.
    m_outputs.bind();

    // Unit labels are refreshed once every binding combo box holds its loaded index.
    updateParamUnitLabels();
    DeviceWidget::showTagsInFields();
}

void SDW8401Widget::bindPlot(Plot plot)
{
    // Binds the plot's combo box and spin boxes, then applies the family with the loaded
    // autoscaling index so that the Min and Max fields match it.
    FieldTable::bind(editor, this, plotBindings(kPlotNames[plot]));
    m_plots[plot].applyAll();
}

void SDW8401Widget::applyTemperatureSource(int index)
{
    // Only source index 1 enables the hand-set temperature and its label; every other index
    // disables both.
    editor->setFieldEnabled(dspnHandSetTemperature, index == 1, lbHandSetTemperature_1);
}

void SDW8401Widget::applyPressureSource(int index)
{
    // Index 0 enables the correction and the averaging time with their unit labels, index 1 only
    // the hand-set pressure; any other index, e.g. 2, disables and hides all three.
    const bool measured = index == 0;
    const bool handSet = index == 1;
    editor->setFieldEnabled(dspnPressCorrection, measured, lbPressCorrection);
    lbUnitPressCorrection->setVisible(measured);
    editor->setFieldEnabled(spnPressAverageTime, measured, lbPressAverageTime);
    lbUnitPressAverageTime->setVisible(measured);
    editor->setFieldEnabled(dspnHandSetPress, handSet, lbHandSetPress);
    lbUnitHandSetPress->setVisible(handSet);
}

void SDW8401Widget::on_cmbTemperSource_currentIndexChanged(int index)
{
    applyTemperatureSource(index);
}

void SDW8401Widget::on_cmbPressSource_currentIndexChanged(int index)
{
    applyPressureSource(index);
}

// ---- the live display -------------------------------------------------------------------

void SDW8401Widget::showDeviceState()
{
    LOG_INFO << "";
    // Each tag is passed with a null value, so showDeviceChannels() only refreshes the page and
    // does not forward to the base class.
    for (const QString &tag : kStateTags)
        showDeviceChannels(tag, QVariant());
    DeviceWidget::showDeviceState();
}

void SDW8401Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The reading is taken from the live data by tag; the value argument only decides the
    // forwarding at the end.
    const LiveReading reading = liveReading(tag);
    const QVariant shown = reading.value();
    // Every "ch" tag is offered to the LCD table; the two output current tags are also written to
    // their text fields.
    if (tag.startsWith(QLatin1String("ch"))) {
        PageDisplay::showChannel(m_lcds, tag, reading, 2);
        if (tag == QLatin1String("ch_current_output1"))
            reading.show(txtCh5OutputCurrent, 2);
        else if (tag == QLatin1String("ch_current_output2"))
            reading.show(txtCh6OutputCurrent, 2);
    } else if (tag == QLatin1String("error")) {
        // The code and the four texts are handed to PageDisplay::bitTexts(), which picks the texts
        // shown for this code.
        const int n = shown.toInt();
        const QStringList texts = {tr("Internal error"), tr("Temperature sensor short circuit"),
                                   tr("Break in temperature sensor"), tr("Pressure measurement error")};
        PageDisplay::showErrorCode(lbErrorCode, txtErrorText, reading, PageDisplay::bitTexts(n, texts));
    } else {
        // The remaining tags (cleaning times, hold time, relay and lamp outputs) go to the state
        // labels.
        m_state.show(tag, reading);
    }
    // Only calls with a real value, i.e. not those from showDeviceState(), reach the base class.
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

// ---- outputs ---------------------------------------------------------------------------------

QStringList SDW8401Widget::bindingUnits() const
{
    // Every binding list of the instrument starts with the same five values.
    return {tr("mkg/l"), QStringLiteral("%"), QStringLiteral("\u00B0C"), tr("mmHg"), tr("l/h")};
}

void SDW8401Widget::setUnitLabelByParam(QLabel *label, QComboBox *binding)
{
    // Delegates to m_outputs, whose unit list comes from bindingUnits() through setUnits().
    m_outputs.setUnitLabel(label, binding);
}

void SDW8401Widget::updateParamUnitLabels()
{
    m_outputs.updateUnitLabels();
}

void SDW8401Widget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Relay slots pass the 1-based relay number and the new binding index to the relay family.
    m_outputs.relays().apply(1, index);
}

void SDW8401Widget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(2, index);
}

void SDW8401Widget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_outputs.relays().apply(3, index);
}

void SDW8401Widget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(1, index);
}

void SDW8401Widget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(2, index);
}

void SDW8401Widget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(3, index);
}

void SDW8401Widget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_outputs.lamps().apply(4, index);
}

// Current output numbers are 1-based, like the relay and lamp numbers.
void SDW8401Widget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(1, index);
}

void SDW8401Widget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_outputs.outputs().apply(2, index);
}

void SDW8401Widget::on_cmbPlotO_Autoscaling_currentIndexChanged(int index)
{
    // Each plot family was made with a single member, so the member number is always 1; m_plots is
    // indexed by the Plot enum.
    m_plots[PlotO].apply(1, index);
}

void SDW8401Widget::on_cmbArchPlotO_Autoscaling_currentIndexChanged(int index)
{
    m_plots[ArchPlotO].apply(1, index);
}

void SDW8401Widget::on_cmbPlotOp_Autoscaling_currentIndexChanged(int index)
{
    m_plots[PlotOp].apply(1, index);
}

void SDW8401Widget::on_cmbArchPlotOp_Autoscaling_currentIndexChanged(int index)
{
    m_plots[ArchPlotOp].apply(1, index);
}

void SDW8401Widget::on_cmbPlotT_Autoscaling_currentIndexChanged(int index)
{
    m_plots[PlotT].apply(1, index);
}

void SDW8401Widget::on_cmbArchPlotT_Autoscaling_currentIndexChanged(int index)
{
    m_plots[ArchPlotT].apply(1, index);
}

void SDW8401Widget::on_cmbPlotP_Autoscaling_currentIndexChanged(int index)
{
    m_plots[PlotP].apply(1, index);
}

void SDW8401Widget::on_cmbArchPlotP_Autoscaling_currentIndexChanged(int index)
{
    m_plots[ArchPlotP].apply(1, index);
}
