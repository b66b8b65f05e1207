/*
 * Fills and updates the form of a two-channel pH analyser page, finding every widget by object
 * name with "%1" standing for the input number. Static tables pair widget names with device tags.
 * settingsTags() turns those tables into the editor's settings list, and the bind methods hand
 * them to FieldTable. The apply methods enable fields and switch stacked pages as an input's
 * measurement and compensation modes require, going through the page's Rules, while showValue()
 * routes each live reading to its LCDs, labels, text inputs or error box.
 */
#include "editors/helpers/phanalyserpage.h"

#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/statetexts.h"
#include "editors/helpers/unibaseinput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// The compensation mode index that takes the temperature from the sensor; compensationFor() forces
// it in the millivolt modes, and applyCompensationMode() may show it the way it shows mode 0.
const int kSensorCompensation = 2;
// Bound only where the device has this tag (see bindGeneral()), and listed among the device-wide
// settings at the end of settingsTags().
const QString kClockCorrection = QStringLiteral("realtimer_correction");

const QList<FieldBinding> kGeneralFields = {{"cmbSoundSignal", "signal_by_sound", ""},
                                            {"cmbHXN6", "hxn_6", ""},
                                            {"cmbVisualMode", "measure_mode", ""}};
// The archive plot's lines are settings of the instrument, shown on both
// inputs' pages by twin combo boxes.
const QList<FieldBinding> kArchiveLineFields = {{"cmbSolidLine", "arch_plot_solid_line", ""},
                                                {"cmbSolidLine_2", "arch_plot_solid_line", ""},
                                                {"cmbDottedLine", "arch_plot_dotted_line", ""},
                                                {"cmbDottedLine_2", "arch_plot_dotted_line", ""}};
// Device-wide tags, appended after both inputs and the outputs in settingsTags().
const QStringList kDeviceSettings = {"hxn_6", "measure_mode", "signal_by_sound", kClockCorrection};
// The sensor's own fields of an input, which applyCompensationMode() enables and disables
// together.
const QStringList kSensorFields = {"cmbResistorType_%1", "dspnResistanceTS0celsius_%1", "dspnThermalCorrection_%1",
                                   "spnAverageTime_%1"};

// Replaces every "%1", not only the first: "lbIzmParam_%1%1" with 2 becomes "lbIzmParam_22".
QString numbered(const QString &pattern, int number)
{
    return QString(pattern).replace(QLatin1String("%1"), QString::number(number));
}

// Does nothing when the widget is missing, is not a QStackedWidget, or the page index is out of
// range, so a form without that stack is left as it is.
void showPage(QWidget *stack, int page)
{
    auto *widget = qobject_cast<QStackedWidget *>(stack);
    if (widget && page >= 0 && page < widget->count())
        widget->setCurrentIndex(page);
}

} // namespace

PhAnalyserPage::PhAnalyserPage(DeviceEditor *editor, QWidget *form, const Rules &rules,
                               RelayBlockVariant::RelaySwitch relaySwitch)
    : TwoChannelAnalyser(editor, form, Layout{6, 5, true})
    , m_rules(rules)
{
    // The five unit texts are built inside a function, so tr() runs each time that function is
    // called rather than once here.
    setUnits([] {
        const QString ph = tr("pH (mV)");
        const QString celsius = QStringLiteral("\u00B0C");
        return QStringList{ph, ph, celsius, celsius, tr("l/h")};
    });
    // An empty switch is not handed on, which leaves the variant's own default in place.
    if (relaySwitch)
        variant().setRelaySwitch(std::move(relaySwitch));
}

QWidget *PhAnalyserPage::find(const QString &pattern, int number) const
{
    // Number 0 uses the pattern unchanged, with no "%1" filled in.
    return FieldTable::find(m_form, number ? numbered(pattern, number) : pattern);
}

QComboBox *PhAnalyserPage::combo(const QString &pattern, int number) const
{
    return qobject_cast<QComboBox *>(find(pattern, number));
}

// ---- binding tables and the settings list -------------------------------------------------------------

QList<FieldBinding> PhAnalyserPage::inputFields(const QList<FieldBinding> &extras)
{
    return QList<FieldBinding>{{"cmbInputMode_%1", "input_mode_%1", ""},
                               {"dspnEi_%1", "ei_%1_isopotential_point", ""},
                               {"dspnS_%1", "steepness_%1", ""},
                               {"dspnpHi_%1", "phi_%1_isopotential_point", ""},
                               {"spnAvTimeSmallSignal_%1", "small_signal_%1_average_time", ""},
                               {"spnAvTimeBigSignal_%1", "big_signal_%1_average_time", ""},
                               {"dspnBigSignalSetpoint_%1", "big_signal_%1_setpoint", ""},
                               {"cmbCompensationMode_%1", "thermal_compensation_mode_%1", ""}}
        + extras;
}

QList<FieldBinding> PhAnalyserPage::temperatureFields()
{
    return {{"dspnHandSetTemperature_%1", "izm_t_%1_value_if_sensor_out", ""},
            {"cmbResistorType_%1", "izm_t_%1_resistor_type", ""},
            {"dspnResistanceTS0celsius_%1", "izm_t_%1_resistance_ts_0celsius", ""},
            {"dspnThermalCorrection_%1", "izm_t_%1_value_for_correction", ""},
            {"spnAverageTime_%1", "izm_t_%1_average_time", ""}};
}

QList<FieldBinding> PhAnalyserPage::veryCleanWaterFields()
{
    return {{"cmbVeryCleanWater_%1", "very_clean_water_%1_compensation", ""}};
}

QStringList PhAnalyserPage::settingsTags(const QList<FieldBinding> &inputExtras)
{
    QStringList names;
    // For each input: its input and temperature rows, then its plot tags; the archive line tags
    // come right after input 1's plots.
    for (int channel = 1; channel <= Channels; ++channel) {
        names += FieldTable::tagNames(inputFields(inputExtras) + temperatureFields(), channel);
        names += plotTags(channel);
        if (channel == 1)
            names += FieldTable::tagNames(kArchiveLineFields);
    }
    names += outputTags();
    names += kDeviceSettings;
    // Each archive line has a combo box on both inputs' pages.
    names.removeDuplicates();
    // removeDuplicates() keeps the first occurrence, so each archive tag stays in input 1's place
    // even though kArchiveLineFields names it twice.
    return names;
}

// ---- filling the form ------------------------------------------------------------------------------

void PhAnalyserPage::bindGeneral()
{
    FieldTable::bind(m_editor, m_form, kGeneralFields);
    // The field is looked up even when the tag is absent, so that it and its caption can be
    // disabled and its unit label hidden.
    auto *field = qobject_cast<QSpinBox *>(find(QStringLiteral("spnTimerCorrection")));
    const bool present = m_editor->hasTag(kClockCorrection);
    if (present)
        m_editor->bindSpinBox(kClockCorrection, field);
    m_editor->setFieldEnabled(field, present, find(QStringLiteral("lbTimerCorrection")));
    if (QWidget *unit = find(QStringLiteral("lbUnitTimerCorrection")))
        unit->setVisible(present);
}

void PhAnalyserPage::bindInput(int channel)
{
    // Only this input's rows, with the model's extra rows after the compensation combo box;
    // temperature and plots are bound separately by bindTemperatureAndPlots().
    FieldTable::bind(m_editor, m_form, FieldTable::member(inputFields(m_rules.inputExtras), channel));
}

int PhAnalyserPage::inputMode(int channel) const
{
    // -1 when the form has no such combo box, the same as an empty combo; callers pass this
    // straight to the Rules predicates.
    const QComboBox *box = combo(QStringLiteral("cmbInputMode_%1"), channel);
    return box ? box->currentIndex() : -1;
}

int PhAnalyserPage::compensationMode(int channel) const
{
    const QComboBox *box = combo(QStringLiteral("cmbCompensationMode_%1"), channel);
    return box ? box->currentIndex() : -1;
}

void PhAnalyserPage::bindTemperatureAndPlots(int channel)
{
    FieldTable::bind(m_editor, m_form, FieldTable::member(temperatureFields(), channel));
    bindPlots(channel);
    // The archive lines are bound once, with input 1, although each also has a twin on input 2's
    // page.
    if (channel == 1)
        FieldTable::bind(m_editor, m_form, kArchiveLineFields);
}

// ---- modes of an input ----------------------------------------------------------------------------

void PhAnalyserPage::applyInputMode(int channel, int mode)
{
    const bool ph = m_rules.isPh(mode);
    // With thermalGroupFollowsPh, page 0 of the thermal stack is shown in the pH modes and page 1
    // otherwise.
    if (m_rules.thermalGroupFollowsPh)
        showPage(find(QStringLiteral("stackedWidgetUseTerm_%1"), channel), ph ? 0 : 1);
    for (const QString &pattern : m_rules.phOnlyFields)
        m_editor->setFieldEnabled(find(pattern, channel), ph, nullptr);
    // The compensation combo also follows the pH modes, together with its caption when the rules
    // name one.
    m_editor->setFieldEnabled(find(QStringLiteral("cmbCompensationMode_%1"), channel), ph,
                              m_rules.compensationCaption.isEmpty() ? nullptr
                                                                    : find(m_rules.compensationCaption, channel));
    // Page 0 of the pH stack in the pH modes, page 1 otherwise.
    showPage(find(QStringLiteral("stackedWidgetPH_%1"), channel), ph ? 0 : 1);
    // Taken out of use and back: a mode change always sends the
    // isopotential point and the slope along.
    for (const char *pattern : {"dspnEi_%1", "dspnS_%1"}) {
        QWidget *field = find(QLatin1String(pattern), channel);
        m_editor->setFieldEnabled(field, false, nullptr);
        m_editor->setFieldEnabled(field, true, nullptr);
    }
    // Unlike Ei and S, which end up enabled in every mode, the pH isopotential point is usable
    // only in the pH modes.
    m_editor->setFieldEnabled(find(QStringLiteral("dspnpHi_%1"), channel), ph, nullptr);
    // The caption comes from the stored tag value, while the plot units come from the combo's
    // index.
    showValueCaption(channel);
    showPlotUnits(channel);
}

int PhAnalyserPage::compensationFor(int channel, int mode) const
{
    // Example: in a millivolt mode the result is 2 whatever the combo shows; otherwise it is the
    // combo's index, or -1 when there is no combo.
    return m_rules.isMillivolt(mode) ? kSensorCompensation : compensationMode(channel);
}

void PhAnalyserPage::applyCompensationMode(int channel, int mode)
{
    // Example: mode 2 with compensation2ShowsSensor shows page 0 and enables the sensor fields;
    // without it, page 2 is shown and both the sensor fields and the hand-set temperature are
    // disabled. Mode 1 enables only the hand-set temperature.
    const bool asSensor = mode == kSensorCompensation && m_rules.compensation2ShowsSensor;
    showPage(find(QStringLiteral("stackedWidgetTermParam_%1"), channel), asSensor ? 0 : mode);
    m_editor->setFieldEnabled(find(QStringLiteral("dspnHandSetTemperature_%1"), channel), mode == 1, nullptr);
    for (const QString &pattern : kSensorFields)
        m_editor->setFieldEnabled(find(pattern, channel), mode == 0 || asSensor, nullptr);
}

// ---- captions and units -------------------------------------------------------------------------------

void PhAnalyserPage::showValueCaption(int channel)
{
    // Reads the stored input mode, not the combo box; the caption is the tag's value text followed
    // by the unit in parentheses.
    const QString tag = numbered(QStringLiteral("input_mode_%1"), channel);
    const QString unit = m_rules.isMillivolt(m_editor->tagValueToInt(tag)) ? tr("mV") : QStringLiteral("pH");
    const QString text = QStringLiteral("%1 (%2)").arg(m_editor->tagValueText(tag), unit);
    // The second name repeats the number, so input 1 fills lbIzmParam_1 and lbIzmParam_11.
    for (const char *pattern : {"lbIzmParam_%1", "lbIzmParam_%1%1"}) {
        if (auto *label = qobject_cast<QLabel *>(find(QLatin1String(pattern), channel)))
            label->setText(text);
    }
}

void PhAnalyserPage::showPlotUnits(int channel)
{
    // Goes by the combo box's current index rather than the stored tag, so it can differ from
    // showValueCaption() while the two disagree.
    const QString unit = m_rules.isMillivolt(inputMode(channel)) ? tr("mV") : QStringLiteral("pH");
    for (const char *pattern : {"lbPlotUnitMin_%1", "lbPlotUnitMax_%1", "lbArchPlotUnitMin_%1", "lbArchPlotUnitMax_%1"}) {
        if (auto *label = qobject_cast<QLabel *>(find(QLatin1String(pattern), channel)))
            label->setText(unit);
    }
}

void PhAnalyserPage::showSettingTexts()
{
    showValueCaption(1);
    showValueCaption(2);
    showBindingUnits();
    showPlotUnits(1);
    showPlotUnits(2);
}

// ---- live values --------------------------------------------------------------------------------------

const QStringList &PhAnalyserPage::stateTags()
{
    // Built once. The first five are shown on LCDs through lcdsOf(), the current outputs in text
    // inputs, and the last three as the error and the bit states in showValue().
    static const QStringList tags = {"ch1_pH_value",       "ch1_t_value",        "ch2_pH_value", "ch2_t_value",
                                     "ch_consumption_value", "ch_current_output1", "ch_current_output2",
                                     "error",              "rele_outputs",       "lightdiods_outputs"};
    return tags;
}

// The displays of a value: a tag may be shown on several.
QList<LcdChannel> PhAnalyserPage::lcdsOf(const QString &tag) const
{
    // Each input value appears on two LCDs (for example lcd_pH_Value_1 and lcd_pH_Value_11), the
    // consumption on one; a tag with no entry gets an empty list.
    static const QList<QPair<QString, QString>> displays = {
        {"ch1_pH_value", "lcd_pH_Value_1"}, {"ch1_pH_value", "lcd_pH_Value_11"}, {"ch1_t_value", "lcd_T_Value_1"},
        {"ch1_t_value", "lcd_T_Value_11"},  {"ch2_pH_value", "lcd_pH_Value_2"},  {"ch2_pH_value", "lcd_pH_Value_22"},
        {"ch2_t_value", "lcd_T_Value_2"},   {"ch2_t_value", "lcd_T_Value_22"},
        {"ch_consumption_value", "lcdConsumptionValue"}};
    QList<LcdChannel> lcds;
    for (const auto &display : displays) {
        if (display.first == tag)
            lcds.append({tag, qobject_cast<QLCDNumber *>(find(display.second))});
    }
    return lcds;
}

QList<QLabel *> PhAnalyserPage::labels(const QString &pattern, int count) const
{
    QList<QLabel *> found;
    // Missing labels stay as null entries, so the list keeps one place for each number from 1 to
    // count.
    for (int number = 1; number <= count; ++number)
        found.append(qobject_cast<QLabel *>(find(pattern, number)));
    return found;
}

void PhAnalyserPage::showValue(const QString &tag, const LiveReading &reading)
{
    const QVariant shown = reading.value();
    // Every channel tag starts with "ch", including the current outputs, which get an empty LCD
    // list here.
    if (tag.startsWith(QLatin1String("ch"))) {
        PageDisplay::showChannel(lcdsOf(tag), tag, reading, 2);
        // A pH reading also refreshes its input's caption and plot units.
        if (tag == QLatin1String("ch1_pH_value") || tag == QLatin1String("ch2_pH_value")) {
            // The digit after "ch" is the input: "ch2_pH_value" gives 2.
            const int channel = tag.at(2).digitValue();
            showValueCaption(channel);
            showPlotUnits(channel);
        } else if (tag == QLatin1String("ch_current_output1") || tag == QLatin1String("ch_current_output2")) {
            // Output 1 goes to txtCh5OutputCurrent and output 2 to txtCh6OutputCurrent, each with
            // two decimals.
            const auto *name = tag.endsWith(QLatin1Char('1')) ? "txtCh5OutputCurrent" : "txtCh6OutputCurrent";
            reading.show(qobject_cast<UniBaseInput *>(find(QLatin1String(name))), 2);
        }
    } else if (tag == QLatin1String("error")) {
        const int code = shown.toInt();
        // One text per error bit, with texts[0] for bit 0; they are given to PageDisplay::bitTexts
        // together with the code.
        const QStringList texts = {tr("Communication error with HXN-6"), tr("Internal error (channel 1)"),
                                   tr("Internal error (channel 2)"),
                                   tr("Temperature sensor of the channel 1 is failed"),
                                   tr("Temperature sensor of the channel 2 is failed")};
        PageDisplay::showErrorCode(qobject_cast<QLabel *>(find(QStringLiteral("lbErrorCode"))),
                                   qobject_cast<QPlainTextEdit *>(find(QStringLiteral("txtErrorText"))), reading,
                                   PageDisplay::bitTexts(code, texts));
    } else if (tag == QLatin1String("rele_outputs")) {
        PageDisplay::showBitStates(labels(QStringLiteral("lbRele%1State"), Relays), reading, StateTexts::relayOn(), StateTexts::relayOff());
    } else if (tag == QLatin1String("lightdiods_outputs")) {
        // The lamps' off text is the model's own from Rules, while the relays use the shared on
        // and off texts.
        PageDisplay::showBitStates(labels(QStringLiteral("lbLD%1State"), Lamps), reading, StateTexts::lampOn(), m_rules.lampOff);
    }
}
