/*
 * Drives the EZ-2922 page. The constructor builds field families for the relays, lamps, current
 * outputs and the four plot kinds, maps live tags to LCDs, and adds the standard pages.
 * showDeviceChannels routes each live tag to its label, LCD or bit display. showTagsInFields binds
 * the settings widgets to their tags with the editor's signals blocked, then re-applies each
 * family. Each turbidity channel's unit comes from the editor's device variant through unitCode,
 * and changeUnit redraws every place that shows it. The unit beside a relay, lamp or output
 * follows its binding combo through bindingUnitText.
 */
#include "models/ez2922/ez2922widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/sensorchannels.h"
#include "editors/helpers/statetexts.h"
#include "measure/measurewidget.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTextCodec>

namespace {

// The live tags of sensor 2 that setSensor2ChannelsEnabled switches together; channel 1 and
// consumption tags are never switched off here.
const QStringList kChannel2Tags{QStringLiteral("ch2_value"), QStringLiteral("ch2_ctrl_value"),
                                QStringLiteral("ch2_T_value")};

// Relay, lamp and output bindings: 0 and 1 the turbidity of channel 1 and 2,
// 2 and 3 their temperatures, 4 the flow, higher indices events without a value.
constexpr int kFirstEventBinding = 5;

// %1 is left for the family to fill with the relay number. The family keys on cmbRelay%1_Param and
// lists the unit label, plus the function, setpoint and hysteresis fields with their labels. The
// two delay spins are not listed, so a relay's binding never touches them.
FieldFamily::Members relayMembers()
{
    return {QStringLiteral("cmbRelay%1_Param"),
            {QStringLiteral("lbRelay%1_Unit")},
            {{QStringLiteral("cmbRelay%1_Function"), QStringLiteral("lbRelay%1_Function")},
             {QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("lbRelay%1_Setpoint")},
             {QStringLiteral("dspnRelay%1_Hysteresis"), QStringLiteral("lbRelay%1_Hysteresis")}},
            {}};
}

// The same shape as the relays' members without hysteresis; lamps have no delay fields.
FieldFamily::Members lampMembers()
{
    return {QStringLiteral("cmbLD%1_Param"),
            {QStringLiteral("lbLD%1_Unit")},
            {{QStringLiteral("cmbLD%1_Function"), QStringLiteral("lbLD%1_Function")},
             {QStringLiteral("dspnLD%1_Setpoint"), QStringLiteral("lbLD%1_Setpoint")}},
            {}};
}

// An output lists only its min and max unit labels, so its binding changes their text alone; the
// range combo and the limit spins are not part of the family.
FieldFamily::Members outputMembers()
{
    return {QStringLiteral("cmbIout%1_Param"),
            {QStringLiteral("lbIout%1_UnitMin"), QStringLiteral("lbIout%1_UnitMax")},
            {},
            {}};
}

// A plot's scale limits, editable while its autoscaling is off.
FieldFamily::Members plotMembers(const QString &plot)
{
    // Fills in the plot kind and keeps %1 for the channel: plotMembers("PlotIP") gives
    // cmbPlotIP_Autoscaling_%1, the pair dspnPlotIP_Min_%1 / lbPlotIP_Min_%1, and the matching Max
    // pair.
    return {QStringLiteral("cmb%1_Autoscaling_%2").arg(plot, QStringLiteral("%1")),
            {},
            {{QStringLiteral("dspn%1_Min_%2").arg(plot, QStringLiteral("%1")),
              QStringLiteral("lb%1_Min_%2").arg(plot, QStringLiteral("%1"))},
             {QStringLiteral("dspn%1_Max_%2").arg(plot, QStringLiteral("%1")),
              QStringLiteral("lb%1_Max_%2").arg(plot, QStringLiteral("%1"))}},
            {}};
}

// Pairs each widget name with its tag name, %1 being the channel; bindChannelPlots binds these one
// channel at a time.
const QList<FieldBinding> kPlotFields{
    {QStringLiteral("cmbPlotIP_Autoscaling_%1"), QStringLiteral("plot_%1_autoscaling")},
    {QStringLiteral("dspnPlotIP_Min_%1"), QStringLiteral("plot_%1_min_autoscaling")},
    {QStringLiteral("dspnPlotIP_Max_%1"), QStringLiteral("plot_%1_max_autoscaling")},
    {QStringLiteral("cmbPlotT_Autoscaling_%1"), QStringLiteral("plot_t%1_autoscaling")},
    {QStringLiteral("dspnPlotT_Min_%1"), QStringLiteral("plot_t%1_min_autoscaling")},
    {QStringLiteral("dspnPlotT_Max_%1"), QStringLiteral("plot_t%1_max_autoscaling")},
    {QStringLiteral("cmbArchPlotIP_Autoscaling_%1"), QStringLiteral("arch_plot_%1_autoscaling")},
    {QStringLiteral("dspnArchPlotIP_Min_%1"), QStringLiteral("arch_plot_%1_min_autoscaling")},
    {QStringLiteral("dspnArchPlotIP_Max_%1"), QStringLiteral("arch_plot_%1_max_autoscaling")},
    {QStringLiteral("cmbArchPlotT_Autoscaling_%1"), QStringLiteral("arch_plot_t%1_autoscaling")},
    {QStringLiteral("dspnArchPlotT_Min_%1"), QStringLiteral("arch_plot_t%1_min_autoscaling")},
    {QStringLiteral("dspnArchPlotT_Max_%1"), QStringLiteral("arch_plot_t%1_max_autoscaling")},
};

// Pairs the relay widgets with their tags, %1 being the relay number; bound for relays 1 to 4.
const QList<FieldBinding> kRelayFields{
    {QStringLiteral("cmbRelay%1_Function"), QStringLiteral("relay%1_function")},
    {QStringLiteral("cmbRelay%1_Param"), QStringLiteral("relay%1_binding")},
    {QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("relay%1_setpoint")},
    {QStringLiteral("dspnRelay%1_Hysteresis"), QStringLiteral("relay%1_hysteresis")},
    {QStringLiteral("spnRelay%1_DelayOn"), QStringLiteral("relay%1_on_delay")},
    {QStringLiteral("spnRelay%1_DelayOff"), QStringLiteral("relay%1_off_delay")},
};

// Pairs the lamp widgets with their tags; bound for lamps 1 to 4.
const QList<FieldBinding> kLampFields{
    {QStringLiteral("cmbLD%1_Function"), QStringLiteral("lightdiod%1_function")},
    {QStringLiteral("cmbLD%1_Param"), QStringLiteral("lightdiod%1_binding")},
    {QStringLiteral("dspnLD%1_Setpoint"), QStringLiteral("lightdiod%1_setpoint")},
};

// Pairs the output widgets with their tags; bound for outputs 1 and 2.
const QList<FieldBinding> kOutputFields{
    {QStringLiteral("cmbIout%1_Diap"), QStringLiteral("current_output%1_diap")},
    {QStringLiteral("cmbIout%1_Param"), QStringLiteral("current_output%1_binding")},
    {QStringLiteral("dspnIout%1_MinIP"), QStringLiteral("current_output%1_min_ip")},
    {QStringLiteral("dspnIout%1_MaxIP"), QStringLiteral("current_output%1_max_ip")},
};

} // namespace

// The ranges given to the families match the editor's tag counts: relays and lamps 1 to 4, outputs
// and each plot kind 1 to 2.
EZ2922Widget::EZ2922Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_relays(editor, this, relayMembers(), 1, 4)
    , m_lamps(editor, this, lampMembers(), 1, 4)
    , m_outputs(editor, this, outputMembers(), 1, 2)
    , m_plotIP(editor, this, plotMembers(QStringLiteral("PlotIP")), 1, 2)
    , m_plotT(editor, this, plotMembers(QStringLiteral("PlotT")), 1, 2)
    , m_archPlotIP(editor, this, plotMembers(QStringLiteral("ArchPlotIP")), 1, 2)
    , m_archPlotT(editor, this, plotMembers(QStringLiteral("ArchPlotT")), 1, 2)
{
    LOG_INFO;
    setupUi(this);
    // onUpdateButtons only logs the checked state.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &EZ2922Widget::onUpdateButtons);

    const auto unitText = [this](int index) { return bindingUnitText(index); };
    for (FieldFamily *family : {&m_relays, &m_lamps}) {
        // The rule holds for binding indices 0 to 4, the quantities that have a value, and fails
        // from 5 on.
        family->setRule(FieldFamily::indexBelow(kFirstEventBinding));
        family->setUnitText(unitText);
    }
    // Outputs get unit text but no rule.
    m_outputs.setUnitText(unitText);
    // A plot's rule holds only while its autoscaling combo is at index 0.
    for (FieldFamily *plot : {&m_plotIP, &m_plotT, &m_archPlotIP, &m_archPlotT})
        plot->setRule(FieldFamily::indexIs(0));

    // Some tags feed two LCDs: one ch1_value reading updates both lcd_Value_1 and lcd_Value_11.
    // The control values and consumption have one LCD each.
    m_lcds = {{QStringLiteral("ch1_value"), lcd_Value_1},
              {QStringLiteral("ch1_value"), lcd_Value_11},
              {QStringLiteral("ch1_ctrl_value"), lcd_Ctrl_Value_1},
              {QStringLiteral("ch1_T_value"), lcd_T_Value_1},
              {QStringLiteral("ch1_T_value"), lcd_T_Value_11},
              {QStringLiteral("ch2_value"), lcd_Value_2},
              {QStringLiteral("ch2_value"), lcd_Value_22},
              {QStringLiteral("ch2_ctrl_value"), lcd_Ctrl_Value_2},
              {QStringLiteral("ch2_T_value"), lcd_T_Value_2},
              {QStringLiteral("ch2_T_value"), lcd_T_Value_22},
              {QStringLiteral("ch_consumption_value"), lcdConsumptionValue}};

    // The measure page gets four channels numbered 0 to 3: both turbidities and both temperatures.
    // Control values and consumption are not among them.
    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Turbidity 1"), QStringLiteral("ch1_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper 1"), QStringLiteral("ch1_T_value"), 1, true),
        StandardPages::measureChannel(QT_TR_NOOP("Turbidity 2"), QStringLiteral("ch2_value"), 2, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper 2"), QStringLiteral("ch2_T_value"), 3, true),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    // qobject_cast gives null if the Measure page is missing or of another type;
    // setSensor2ChannelsEnabled passes this pointer on as it is.
    m_measureWidget = qobject_cast<MeasureWidget *>(childPage(StandardPages::key(StandardPage::Measure)));
    addCommandButton(btnRefresh);
}

EZ2922Widget::~EZ2922Widget() = default;

void EZ2922Widget::initWidget()
{
    // The digit count is set before the base init runs.
    lcdConsumptionValue->setDigitCount(7);
    DeviceWidget::initWidget();
}

// ---- live values -------------------------------------------------------------------------------

void EZ2922Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The reading is built from the tag alone; the value argument only decides, at the end,
    // whether the child pages get it.
    const LiveReading reading = liveReading(tag);
    const QVariant shown = reading.value();
    if (tag == QLatin1String("ch_current_output1")) {
        reading.show(txtCh5OutputCurrent, 3);
    } else if (tag == QLatin1String("ch_current_output2")) {
        reading.show(txtCh6OutputCurrent, 3);
    } else if (tag == QLatin1String("time_to_start_cleaning")) {
        // time_to_start_cleaning is formatted as a duration from a 64-bit count, cleaning_time as
        // tenths, and hold_time as a plain integer.
        reading.show(lbTimeToStartCleaning, StateTexts::duration(shown.toLongLong()));
    } else if (tag == QLatin1String("cleaning_time")) {
        reading.show(lbCleaningTime, StateTexts::tenths(shown.toInt()));
    } else if (tag == QLatin1String("hold_time")) {
        reading.show(lbHoldTime, QString::number(shown.toInt()));
    } else if (tag == QLatin1String("error")) {
        // Built on each call, so after a language change the next error reading shows the new
        // texts.
        const QStringList bitTexts{tr("sensor short circuit"),
                                   tr("error (absence) of communication with the sensor #1"),
                                   tr("error (absence) of communication with the sensor #2"),
                                   tr("Dirty lens error"), tr("Dry cell error"), tr("Outside illumination error")};
        const int code = shown.toInt();
        PageDisplay::showErrorCode(lbErrorCode, txtErrorText, reading, PageDisplay::bitTexts(code, bitTexts));
    } else if (tag == QLatin1String("rele_outputs")) {
        PageDisplay::showBitStates({lbRele1State, lbRele2State, lbRele3State, lbRele4State}, reading,
                                   StateTexts::relayOn(), StateTexts::relayOff());
    } else if (tag == QLatin1String("lightdiods_outputs")) {
        // A lamp that is off shows empty text, where a relay shows its off text.
        PageDisplay::showBitStates({lbLD1State, lbLD2State, lbLD3State, lbLD4State}, reading,
                                   StateTexts::lampOn(), QString());
    } else {
        // Every other tag, including any unknown one, goes to the LCD table, where one tag can
        // drive several LCDs.
        PageDisplay::showChannel(m_lcds, tag, reading, 3);
    }
    // A null value (the re-show of the state) is not a reading: the child pages get none.
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

// Codes 0 to 3 map to fixed names; any other code, 4 and negatives included, gives mg/l. Only EMF
// and mg/l are translated.
QString EZ2922Widget::turbidityUnitName(int code) const
{
    switch (code) {
    case 0:
        return QStringLiteral("FTU");
    case 1:
        return QStringLiteral("NTU");
    case 2:
        return tr("EMF");
    case 3:
        return QStringLiteral("ppm");
    default:
        return tr("mg/l");
    }
}

// ---- device state, units and sensor names ----------------------------------------------------

void EZ2922Widget::showDeviceState()
{
    LOG_INFO;
    // Re-shows every live tag with a null value: each display takes the reading the editor already
    // holds, and no child page is fed.
    for (const char *tag : {"ch1_value", "ch1_ctrl_value", "ch1_T_value", "ch2_value", "ch2_ctrl_value",
                            "ch2_T_value", "ch_consumption_value", "ch_current_output1", "ch_current_output2",
                            "time_to_start_cleaning", "cleaning_time", "hold_time", "error", "rele_outputs",
                            "lightdiods_outputs"})
        showDeviceChannels(QLatin1String(tag), QVariant());
    // The unit labels and plot suffixes are redrawn for both channels from the variant as it
    // stands now.
    setMainUnitLabels1();
    setPlotUnitSuffixes1();
    setMainUnitLabels2();
    setPlotUnitSuffixes2();
    DeviceWidget::showDeviceState();
}

int EZ2922Widget::unitCode(int channel) const
{
    bool ok = false;
    // Channel 1 reads deviceVariant(0, 1) and channel 2 reads deviceVariant(1, 1). A value that
    // does not convert gives 0, the first unit.
    const int code = editor->deviceVariant(channel - 1, 1).toInt(&ok);
    return ok ? code : 0;
}

// Channel 2 offers "%" where channel 1 offers mg/l, so its code 4 reads "%".
QString EZ2922Widget::channelUnitName(int channel) const
{
    const int code = unitCode(channel);
    return channel == 2 && code == 4 ? QStringLiteral("%") : turbidityUnitName(code);
}

// Index -1 (no selection, or no combo passed to setUnitLabelByBinding) and any index from 5 give
// an empty text.
QString EZ2922Widget::bindingUnitText(int index) const
{
    switch (index) {
    case 0:
        return channelUnitName(1);
    case 1:
        return channelUnitName(2);
    case 2:
    case 3:
        return QStringLiteral("\u00b0C");
    case 4:
        return tr("l/h");
    default:
        return QString();
    }
}

void EZ2922Widget::setMainUnitLabels1()
{
    // Both channel 1 labels get the same title, for example "Turbidity (NTU)" for code 1.
    const QString title = QStringLiteral("%1 (%2)").arg(tr("Turbidity"), channelUnitName(1));
    lbIzmParam_1->setText(title);
    lbIzmParam_11->setText(title);
}

void EZ2922Widget::setMainUnitLabels2()
{
    const QString title = QStringLiteral("%1 (%2)").arg(tr("Turbidity"), channelUnitName(2));
    lbIzmParam_2->setText(title);
    lbIzmParam_22->setText(title);
}

void EZ2922Widget::setPlotUnitSuffixes1()
{
    // The leading space makes a value read "12.5 NTU". Only the turbidity plot spins get this
    // suffix; the temperature plot spins are not touched.
    const QString suffix = QLatin1Char(' ') + channelUnitName(1);
    for (QDoubleSpinBox *field : {dspnPlotIP_Min_1, dspnPlotIP_Max_1, dspnArchPlotIP_Min_1, dspnArchPlotIP_Max_1})
        field->setSuffix(suffix);
}

void EZ2922Widget::setPlotUnitSuffixes2()
{
    const QString suffix = QLatin1Char(' ') + channelUnitName(2);
    for (QDoubleSpinBox *field : {dspnPlotIP_Min_2, dspnPlotIP_Max_2, dspnArchPlotIP_Min_2, dspnArchPlotIP_Max_2})
        field->setSuffix(suffix);
}

// The name is two 32-bit registers of up to four KOI8-R characters each, the
// most significant byte first; zero bytes stand for no character.
QString EZ2922Widget::showSensorName(int n)
{
    const auto part = [this, n](int i) {
        // For sensor 1 this reads sensor_name_11 and sensor_name_12. Each value is read as 64 bits
        // and cut to its low 32.
        return quint32(editor->tagValue(QStringLiteral("sensor_name_%1%2").arg(n).arg(i)).toLongLong());
    };
    const quint32 parts[] = {part(1), part(2)};
    // Logs both registers in hex.
    LOG_INFO << QStringLiteral("%1").arg(parts[0], 2, 16, QLatin1Char('0'))
             << QStringLiteral("%1").arg(parts[1], 2, 16, QLatin1Char('0'));
    QByteArray bytes;
    for (quint32 value : parts) {
        // Bytes are taken from bit 24 down to bit 0 and zero bytes are dropped wherever they fall.
        // For example, the parts 0x00C1C2C3 and 0 give the three bytes C1 C2 C3.
        for (int shift = 24; shift >= 0; shift -= 8) {
            if (const char byte = char((value >> shift) & 0xff))
                bytes.append(byte);
        }
    }
    // An all-zero pair gives an empty name without looking up the codec.
    const QString name = bytes.isEmpty() ? QString() : QTextCodec::codecForName("KOI8-R")->toUnicode(bytes);
    LOG_INFO << "SENSOR NAME:" << name;
    return name;
}

// ---- settings ------------------------------------------------------------------------------

void EZ2922Widget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    FieldTable::bind(editor, this,
                     {{QStringLiteral("cmbSoundSignal"), QStringLiteral("signal_by_sound")},
                      {QStringLiteral("cmbVisualMode"), QStringLiteral("measure_mode")},
                      {QStringLiteral("cmbSensorsBaudrate"), QStringLiteral("sensors_baudrate")},
                      {QStringLiteral("cmbSensor_2"), QStringLiteral("sensor_2")}});
    // Runs just after cmbSensor_2 is bound, so polling follows the value just filled in: index 1
    // turns sensor 2's channels on, any other index turns them off.
    setSensor2ChannelsEnabled(cmbSensor_2->currentIndex() == 1);
    FieldTable::bind(editor, this,
                     {{QStringLiteral("spnCleaningPeriod"), QStringLiteral("sensor_cleaning_period")},
                      {QStringLiteral("spnCleaningDuration"), QStringLiteral("sensor_cleaning_duration")},
                      {QStringLiteral("spnHoldTime"), QStringLiteral("hold_time_after_cleaning")}});
    {
        // Nothing the fill does counts as an edit of the device.
        const QSignalBlocker editorBlocker(editor);
        // changeUnit runs in here, storing the unit choice and calling showDeviceState; with the
        // editor blocked, none of the editor's signals from that reach listeners.
        showUnitOfChannel(1, cmbUnits_1, txtSensorName_1);
        bindChannelPlots(1);
        FieldTable::bind(editor, this,
                         {{QStringLiteral("cmbSolidLine"), QStringLiteral("arch_plot_solid_line")},
                          {QStringLiteral("cmbDottedLine"), QStringLiteral("arch_plot_dotted_line")}});
        showUnitOfChannel(2, cmbUnits_2, txtSensorName_2);
        bindChannelPlots(2);
        // A function combo hidden by the last fill is bound while disabled;
        // it still shows the instrument's value.
        FieldTable::bind(editor, this, kRelayFields, 1, 4);
        // applyAll follows each bind, so every family acts on the binding combos as just filled.
        m_relays.applyAll();
        FieldTable::bind(editor, this, kLampFields, 1, 4);
        m_lamps.applyAll();
        FieldTable::bind(editor, this, kOutputFields, 1, 2);
        m_outputs.applyAll();
        // Runs once all three families are applied, so each unit label matches its final binding.
        updateBindingUnitLabels();
        // The base fill also runs inside the blocker.
        DeviceWidget::showTagsInFields();
    }
}

// Selects the channel's unit as the variant holds it; a code the list does
// not offer leaves the combo box without an entry.
void EZ2922Widget::showUnitOfChannel(int channel, QComboBox *units, QLineEdit *sensorName)
{
    {
        // The blocker keeps setCurrentIndex from firing the cmbUnits slot, so changeUnit runs
        // once, below, with the index the combo actually took.
        const QSignalBlocker blocker(units);
        units->setCurrentIndex(unitCode(channel));
    }
    changeUnit(channel, units->currentIndex());
    // The sensor name is read from its two registers on every fill.
    sensorName->setText(showSensorName(channel));
}

void EZ2922Widget::bindChannelPlots(int channel)
{
    // Binds the twelve plot fields of this channel only (first = channel, count 1).
    FieldTable::bind(editor, this, kPlotFields, channel, 1);
    for (FieldFamily *plot : {&m_plotIP, &m_plotT, &m_archPlotIP, &m_archPlotT})
        plot->apply(channel, plot->selector(channel) ? plot->selector(channel)->currentIndex() : -1);
}

void EZ2922Widget::setUnitLabelByBinding(QLabel *label, QComboBox *binding)
{
    // A null label is skipped; a null binding combo gives -1 and so an empty text.
    if (label)
        label->setText(bindingUnitText(binding ? binding->currentIndex() : -1));
}

void EZ2922Widget::updateBindingUnitLabels()
{
    m_relays.updateUnitLabels();
    m_lamps.updateUnitLabels();
    m_outputs.updateUnitLabels();
}

// Sensor 2 switched off: its channels are neither polled, recorded nor
// plotted, and read 0.
void EZ2922Widget::setSensor2ChannelsEnabled(bool enabled)
{
    // The Measure page pointer from the constructor is passed so its channels follow the switch
    // too.
    SensorChannels::setPolled(editor, m_measureWidget, kChannel2Tags, enabled);
}

// The unit is the page's own (kept in the variant); the instrument's unit is
// set on its front panel, which the user is reminded of.
void EZ2922Widget::changeUnit(int channel, int index)
{
    LOG_INFO << index;
    // unitCode(channel) is read before the choice is stored, so the helper gets the old code
    // alongside the new index.
    SensorChannels::storeUnitChoice(editor, this, channel - 1, index, unitCode(channel),
                                    tr("This parameter must be changed in device via the dashboard"));
    // Redraws the LCDs, unit titles and plot suffixes from the variant as just stored.
    showDeviceState();
    // showDeviceState does not refresh the binding unit labels, so they are updated here.
    updateBindingUnitLabels();
}

// Reached when the user picks a unit. The fill reaches changeUnit through showUnitOfChannel
// instead, with this combo's signals blocked.
void EZ2922Widget::on_cmbUnits_1_currentIndexChanged(int index)
{
    changeUnit(1, index);
}

void EZ2922Widget::on_cmbUnits_2_currentIndexChanged(int index)
{
    changeUnit(2, index);
}

void EZ2922Widget::on_cmbSensor_2_currentIndexChanged(int index)
{
    // Index 1 turns sensor 2's channels on; any other index turns them off.
    setSensor2ChannelsEnabled(index == 1);
}

void EZ2922Widget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Each binding combo re-applies only its own relay, with the index just chosen.
    m_relays.apply(1, index);
}

void EZ2922Widget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_relays.apply(2, index);
}

void EZ2922Widget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_relays.apply(3, index);
}

void EZ2922Widget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    m_relays.apply(4, index);
}

void EZ2922Widget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    // The lamp slots work like the relay slots, one lamp each.
    m_lamps.apply(1, index);
}

void EZ2922Widget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_lamps.apply(2, index);
}

void EZ2922Widget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_lamps.apply(3, index);
}

void EZ2922Widget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_lamps.apply(4, index);
}

void EZ2922Widget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    // For an output, apply can only affect its two unit labels, the only members it lists.
    m_outputs.apply(1, index);
}

void EZ2922Widget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_outputs.apply(2, index);
}

void EZ2922Widget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Each autoscaling combo re-applies its own plot kind for its own channel; indexIs(0) then
    // decides whether the rule holds.
    m_plotIP.apply(1, index);
}

void EZ2922Widget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    m_archPlotIP.apply(1, index);
}

void EZ2922Widget::on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_plotT.apply(1, index);
}

void EZ2922Widget::on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_archPlotT.apply(1, index);
}

void EZ2922Widget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_plotIP.apply(2, index);
}

void EZ2922Widget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_archPlotIP.apply(2, index);
}

void EZ2922Widget::on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_plotT.apply(2, index);
}

void EZ2922Widget::on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_archPlotT.apply(2, index);
}

// ---- frame -----------------------------------------------------------------------------------

bool EZ2922Widget::validateInput()
{
    // No field is checked, and EZ2922Editor::validateInput returns this result.
    return true;
}

void EZ2922Widget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

void EZ2922Widget::onUpdateButtons()
{
    // Only logs whether the editor reports the device as checked.
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void EZ2922Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void EZ2922Widget::changeEvent(QEvent *event)
{
    // Blocks only this widget's own signals, for every change event, and unblocks them at the end;
    // child widgets keep emitting theirs.
    blockSignals(true);
    if (event->type() == QEvent::LanguageChange) {
        LOG_INFO << "******* LanguageChange";
        // retranslateUi restores the form's texts. The unit titles, binding labels and plot
        // suffixes set in code are rebuilt after it and after the base handler.
        retranslateUi(this);
        DeviceWidget::changeEvent(event);
        setMainUnitLabels1();
        setMainUnitLabels2();
        updateBindingUnitLabels();
        setPlotUnitSuffixes1();
        setPlotUnitSuffixes2();
    }
    blockSignals(false);
}
