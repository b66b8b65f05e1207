/*
 * Builds and drives the page of the two-channel NVT-6322P. Much of the work goes to m_analyser and
 * its variant object: output bindings, plots, hand temperature, relay switching and error listing.
 * showTagsInFields binds the form in a fixed order: device fields, channel 1, the shared archive
 * lines, channel 2, then the outputs. It then shows the variant and execution code under signal
 * blockers. The input mode and the execution code decide the units that the captions, plot labels
 * and binding labels carry. showDeviceChannels routes each live tag to an LCD, the error list or
 * the variant's output states.
 */
#include "models/nvt6322p/nvt6322Pwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "measure/archivewidget.h"

#include <QEvent>
#include <QSignalBlocker>

using OutputFamilies::Plot;

namespace {

// Compared in showDeviceChannels and read again by the variant callback set in the constructor.
const QString kError = QStringLiteral("error");

// Execution code (position 1 of the variant string, "cmbIspCode"): the
// conductivity unit, and "K" has no units at all.
const int kCodeMicro = 0;
const int kCodeMilli = 1;
// With code K the conductivity and concentration captions get no unit, while resistance keeps MOm.
const int kCodeK = 2;

// Both the tag input_mode_N and the index of cmbInputMode_N are compared with these numbers. The
// combo box's item data is therefore taken to equal its index.
enum InputMode { Conductivity = 0, Resistance = 1, Concentration = 2 };

// Each binding pairs an object name with a tag. The third member is empty in every table of this
// file.
const QList<FieldBinding> kDeviceFields = {{"cmbSoundSignal", "signal_by_sound", ""},
                                           {"cmbHXN6", "hxn_6", ""},
                                           {"cmbVisualMode", "measure_mode", ""}};
// A channel's input ("%1" the channel), in binding order. The averaging and
// the compensation coefficients come in one of two layouts by template.
const QList<FieldBinding> kInputHead = {{"cmbInputMode_%1", "input_mode_%1", ""},
                                        {"dspnSensorConst_%1", "sensor_%1_constant", ""},
                                        {"cmbDecimalPoint_%1", "decimal_point_%1", ""}};
// Bound when the template has both the small- and big-signal averaging tags; otherwise
// kAverageSingle is bound.
const QList<FieldBinding> kAveragePair = {{"spnAvTimeSmallSignal_%1", "small_signal_%1_average_time", ""},
                                          {"spnAvTimeBigSignal_%1", "big_signal_%1_average_time", ""},
                                          {"dspnBigSignalSetpoint_%1", "big_signal_%1_setpoint", ""}};
const QList<FieldBinding> kAverageSingle = {{"spnAverageTime_%1", "average_time_%1", ""}};
const QList<FieldBinding> kCompensation = {{"cmbThermCompState_%1", "compensation_state_%1", ""},
                                           {"cmbThermCompMode_%1", "compensation_mode_%1", ""}};
// Bound when both alfa and beta tags exist; otherwise kRatioAndType is bound. See
// showChannelInput.
const QList<FieldBinding> kCoefficients = {{"dspnAlfa_%1", "alfa_const_%1", ""},
                                           {"dspnBeta_%1", "beta_const_%1", ""}};
const QList<FieldBinding> kRatioAndType = {{"dspnCompRatio_%1", "compensation_ratio_%1", ""},
                                           {"cmbCompType_%1", "compensation_type_%1", ""}};
// The placeholder may sit inside a name, so ts%1_resistance0 becomes ts2_resistance0 for channel
// 2. These fields are bound last for each channel.
const QList<FieldBinding> kInputTail = {{"dspnThermalReduction_%1", "t_reduction_%1", ""},
                                        {"dspnHandSetTemperature_%1", "hand_t_%1", ""},
                                        {"cmbResistorType_%1", "resistor_type_%1", ""},
                                        {"dspnResistanceTS0_%1", "ts%1_resistance0", ""},
                                        {"dspnThermalCorrection_%1", "t%1_value_for_correction", ""},
                                        {"spnTempAverageTime_%1", "average_time_t_%1", ""}};
// The archive plot's lines are instrument settings shown on both channel
// pages: the second combo box of a tag is the first one's twin.
const QList<FieldBinding> kArchiveLines = {{"cmbSolidLine_1", "arch_plot_solid_line", ""},
                                           {"cmbSolidLine_2", "arch_plot_solid_line", ""},
                                           {"cmbDottedLine_1", "arch_plot_dotted_line", ""},
                                           {"cmbDottedLine_2", "arch_plot_dotted_line", ""}};

// A channel's settings in the order the editor writes them.
const QStringList kChannelSettings = {"input_mode_%1",       "sensor_%1_constant",    "decimal_point_%1",
                                      "small_signal_%1_average_time", "big_signal_%1_average_time",
                                      "big_signal_%1_setpoint", "average_time_%1",   "compensation_state_%1",
                                      "compensation_mode_%1", "compensation_type_%1", "alfa_const_%1",
                                      "beta_const_%1",       "t_reduction_%1",        "compensation_ratio_%1",
                                      "hand_t_%1",           "resistor_type_%1",      "ts%1_resistance0",
                                      "t%1_value_for_correction", "average_time_t_%1"};

// Shown by showDeviceState(), in this order.
const QStringList kStateTags = {"ch1_value",  "ch1_T_value", "ch1_C_value",          "ch1_R_value",
                                "ch2_value",  "ch2_T_value", "ch2_C_value",          "ch2_R_value",
                                "ch_consumption_value",      "ch_current_output1",   "ch_current_output2",
                                "error",      "rele_outputs", "lightdiods_outputs"};

// Fills the one placeholder of a Latin-1 pattern. For example, ("ch%1_value", 2) gives
// "ch2_value".
QString numbered(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

// An empty unit drops the brackets. ("Conductivity", "") stays "Conductivity", and
// ("Conductivity", "mg/l") becomes "Conductivity (mg/l)".
QString captionWithUnit(const QString &name, const QString &unit)
{
    return unit.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, unit);
}

} // namespace

NVT6322PWidget::NVT6322PWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_analyser(editor, this, TwoChannelAnalyser::Layout{6, 5, true})
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &NVT6322PWidget::onUpdateButtons);

    // The units depend on this page's combo boxes, so the analyser gets them through a callback
    // into the page and not as a fixed list.
    m_analyser.setUnits([this] { return bindingUnits(); });
    // The variant's relay switch comes back here and is handed to the variant's setRelayEnabled
    // through setReleTagEnabled.
    m_analyser.variant().setRelaySwitch([this](int relay, bool enabled) { setReleTagEnabled(relay, enabled); });
    // The error bits are laid out by the variant: whenever the variant is
    // set, the stored code is listed again in its layout.
    m_analyser.variant().setVariantShown([this] { showErrorList(liveReading(kError)); });

    // channelChoice and the two-row start/stop layout are set for this model; the stacks and tab
    // widget come from the form.
    PageFrame frame;
    frame.tabs = tabMainWidget;
    frame.startStopStack = stackedStartWidget;
    frame.commentStack = stackedCommentWidget;
    frame.channelChoice = true;
    frame.startStopInTwoRows = true; // a narrow column
    // Six traces ordered 0 to 5: the value, concentration and temperature of channel 1, then the
    // same three for channel 2. Resistance has no trace.
    frame.measureChannels = {StandardPages::measureChannel(QT_TR_NOOP("UEP 1"), "ch1_value", 0, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Concentr 1"), "ch1_C_value", 1, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Temper 1"), "ch1_T_value", 2, true),
                             StandardPages::measureChannel(QT_TR_NOOP("UEP 2"), "ch2_value", 3, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Concentr 2"), "ch2_C_value", 4, true),
                             StandardPages::measureChannel(QT_TR_NOOP("Temper 2"), "ch2_T_value", 5, true)};
    // Seven standard pages are added. initWidget may remove the archive again.
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Comment, StandardPage::Archive,
                             StandardPage::Measure, StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    // Null if the archive page is missing. initWidget also clears it when it removes that page,
    // and changeEvent checks it before use.
    m_archiveWidget = qobject_cast<ArchiveWidget *>(childPage(StandardPages::key(StandardPage::Archive)));
    addCommandButton(btnRefresh);
}

NVT6322PWidget::~NVT6322PWidget() = default;

// Builds the list that the editor passes to setSettingsTags. Each channel adds its nineteen
// kChannelSettings entries, then its plot tags; the two archive-line tags follow channel 1 only,
// as both channels share them. The output tags and the three device tags come last. Tags of both
// template generations are listed together.
QStringList NVT6322PWidget::settingsTagNames()
{
    QStringList names;
    // TwoChannelAnalyser::Channels bounds the loop. For channel 2, "input_mode_%1" becomes
    // "input_mode_2".
    for (int channel = 1; channel <= TwoChannelAnalyser::Channels; ++channel) {
        for (const QString &pattern : kChannelSettings)
            names << pattern.arg(channel);
        names += TwoChannelAnalyser::plotTags(channel);
        if (channel == 1)
            names << QStringLiteral("arch_plot_solid_line") << QStringLiteral("arch_plot_dotted_line");
    }
    names += TwoChannelAnalyser::outputTags();
    names << QStringLiteral("hxn_6") << QStringLiteral("measure_mode") << QStringLiteral("signal_by_sound");
    return names;
}

// ---- lifecycle ------------------------------------------------------------------------

void NVT6322PWidget::initWidget()
{
    // Nine LCDs get six digits. The temperature LCDs keep what the form gives them.
    for (QLCDNumber *lcd : {lcd_Value_1, lcd_Value_2, lcd_Value_11, lcd_Value_22, lcd_C_Value_1, lcd_R_Value_1,
                            lcd_C_Value_2, lcd_R_Value_2, lcdConsumptionValue})
        lcd->setDigitCount(6);
    // Only the generation with the alpha/beta compensation keeps an archive.
    if (!editor->hasTag(QStringLiteral("alfa_const_1")) && !editor->hasTag(QStringLiteral("beta_const_1"))) {
        removeChildWidgetFromTab(StandardPages::key(StandardPage::Archive));
        // Cleared so that changeEvent no longer touches the removed page.
        m_archiveWidget = nullptr;
    }
    DeviceWidget::initWidget();
    // The placeholder keeps the combo boxes' size in the form; it is no page.
    const int placeholder = tabWidgetInputConfig->indexOf(tab_3);
    // indexOf gives -1 once the tab is gone, for example on a second initWidget call, and
    // removeTab is then skipped.
    if (placeholder >= 0)
        tabWidgetInputConfig->removeTab(placeholder);
}

bool NVT6322PWidget::validateInput()
{
    return true;
}

void NVT6322PWidget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

// Connected in the constructor but does nothing. This page registers btnRefresh without an
// enabling condition.
void NVT6322PWidget::onUpdateButtons()
{
}

void NVT6322PWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void NVT6322PWidget::changeEvent(QEvent *event)
{
    // The blocker is created before the type test. This widget's signals are therefore blocked for
    // every event passing through, including during retranslation, and released on return.
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    // The unit captions and archive headers are composed in code from translated words. They are
    // rebuilt after retranslateUi, all inside the variant's retranslateKeepingVariant.
    m_analyser.variant().retranslateKeepingVariant([this, event] {
        retranslateUi(this);
        DeviceWidget::changeEvent(event);
        if (m_archiveWidget) {
            m_archiveWidget->setArchiveHeaderLabels(
                {tr("Date"), tr("UEP 1"), tr("UEP 2"), tr("Temperature 1"), tr("Temperature 2")});
        }
        setMainUnitLabels1();
        setMainUnitLabels2();
        setBindingUnitLabels();
        setPlotUnitLabels1();
        setPlotUnitLabels2();
    });
}

// ---- the settings -----------------------------------------------------------------------

void NVT6322PWidget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    // Bind order: device fields, channel 1, the archive lines shared by both channel pages, then
    // channel 2.
    FieldTable::bind(editor, this, kDeviceFields);
    showChannelInput(1);
    FieldTable::bind(editor, this, kArchiveLines);
    showChannelInput(2);

    // Relays, lamps and current outputs are bound by the analyser once both channels are shown.
    m_analyser.bindOutputs();

    // Variant and execution code come from the device's variant string;
    // showing them is no change of the configuration.
    const QSignalBlocker editorBlocker(editor);
    {
        const QSignalBlocker variantBlocker(cmbVariant);
        // Setting the index with the combo box's signals blocked calls no slot, so the slot is
        // called by hand right after.
        cmbVariant->setCurrentIndex(m_analyser.variant().storedVariant());
        on_cmbVariant_currentIndexChanged(cmbVariant->currentIndex());
        const QSignalBlocker codeBlocker(cmbIspCode);
        // The stored execution code becomes the combo index. The slot then finds it equal to the
        // stored code and writes nothing back.
        cmbIspCode->setCurrentIndex(editor->deviceVariant(1, 1).toInt());
        on_cmbIspCode_currentIndexChanged(cmbIspCode->currentIndex());
        setBindingUnitLabels();
        // The base call also runs under the editor blocker.
        DeviceWidget::showTagsInFields();
    }
}

// True only when the template has both tags. The code tells the two generations apart by such
// pairs.
bool NVT6322PWidget::hasTagPair(const QString &first, const QString &second) const
{
    return editor->hasTag(first) && editor->hasTag(second);
}

// Finds a form widget by its numbered object name, for example ("cmbInputMode_%1", 2) gives
// "cmbInputMode_2". The callers cast and dereference the result unchecked, so each name passed
// must exist in the form.
QWidget *NVT6322PWidget::channelField(const char *pattern, int channel) const
{
    return FieldTable::find(this, numbered(pattern, channel));
}

void NVT6322PWidget::showChannelInput(int channel)
{
    // Input mode, sensor constant and decimal point are bound first, so the mode read below is the
    // bound one.
    FieldTable::bind(editor, this, FieldTable::member(kInputHead, channel));
    auto *average = static_cast<QStackedWidget *>(channelField("stackedWidgetAverage_%1", channel));
    // Stack page 0 holds the small/big-signal averaging and page 1 the single averaging time. Only
    // the shown page's fields are bound.
    if (hasTagPair(numbered("small_signal_%1_average_time", channel), numbered("big_signal_%1_average_time", channel))) {
        average->setCurrentIndex(0);
        FieldTable::bind(editor, this, FieldTable::member(kAveragePair, channel));
    } else {
        average->setCurrentIndex(1);
        FieldTable::bind(editor, this, FieldTable::member(kAverageSingle, channel));
    }
    FieldTable::bind(editor, this, FieldTable::member(kCompensation, channel));

    // Read back after binding, so the combo indexes now hold the device's input mode and
    // compensation state.
    const int mode = static_cast<QComboBox *>(channelField("cmbInputMode_%1", channel))->currentIndex();
    const int state = static_cast<QComboBox *>(channelField("cmbThermCompState_%1", channel))->currentIndex();
    LOG_INFO << "InputMode:" << mode;
    LOG_INFO << "CompensationMode:" << state;
    // Applied by hand with the bound indexes, as a change of either combo box would do.
    setCompensationFields(channel, state);
    if (channel == 1)
        ControlFieldsByInputMode_1(mode);
    else
        ControlFieldsByInputMode_2(mode);

    // Here page 1 is alpha/beta and page 0 the ratio and type, the reverse of the averaging
    // stack's order.
    auto *coefficients = static_cast<QStackedWidget *>(channelField("stackedWidgetTermParam_%1", channel));
    if (hasTagPair(numbered("alfa_const_%1", channel), numbered("beta_const_%1", channel))) {
        coefficients->setCurrentIndex(1);
        FieldTable::bind(editor, this, FieldTable::member(kCoefficients, channel));
    } else {
        coefficients->setCurrentIndex(0);
        FieldTable::bind(editor, this, FieldTable::member(kRatioAndType, channel));
    }
    FieldTable::bind(editor, this, FieldTable::member(kInputTail, channel));
    // The channel's plot fields come last.
    m_analyser.bindPlots(channel);
}

// ---- the live display -------------------------------------------------------------------

void NVT6322PWidget::showDeviceState()
{
    LOG_INFO;
    // Fourteen state tags are re-shown in list order with a null value. Child pages therefore get
    // nothing; see showDeviceChannels.
    for (const QString &tag : kStateTags)
        showDeviceChannels(tag, QVariant());
    DeviceWidget::showDeviceState();
}

void NVT6322PWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    const LiveReading reading = liveReading(tag);
    // Every tag beginning with "ch" is a channel value or a current output. error goes to the
    // error list, and any other tag, such as rele_outputs or lightdiods_outputs, goes to the
    // variant's output states.
    if (tag.startsWith(QLatin1String("ch"))) {
        // The modes come from the tags, not the combo boxes. Each LCD's visibility changes only
        // when its own tag arrives: for example, ch1_C_value with input_mode_1 equal to 2 shows
        // lcd_C_Value_1.
        const int mode1 = editor->tagValueToInt(QStringLiteral("input_mode_1"));
        const int mode2 = editor->tagValueToInt(QStringLiteral("input_mode_2"));
        if (tag == QLatin1String("ch1_C_value"))
            lcd_C_Value_1->setVisible(mode1 == Concentration);
        else if (tag == QLatin1String("ch1_R_value"))
            lcd_R_Value_1->setVisible(mode1 == Resistance);
        else if (tag == QLatin1String("ch2_C_value"))
            lcd_C_Value_2->setVisible(mode2 == Concentration);
        else if (tag == QLatin1String("ch2_R_value"))
            lcd_R_Value_2->setVisible(mode2 == Resistance);
        // Shown with 2 decimals. The list from liveDisplays also routes the selected main value to
        // lcd_Value_11 or lcd_Value_22.
        PageDisplay::showChannel(liveDisplays(), tag, reading, 2);
        if (tag == QLatin1String("ch1_value")) {
            setMainUnitLabels1();
            setPlotUnitLabels1();
        } else if (tag == QLatin1String("ch2_value")) {
            setMainUnitLabels2();
            setPlotUnitLabels2();
        } else if (tag == QLatin1String("ch_current_output1")) {
            // The two current outputs are shown as text with 2 decimals.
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

QList<LcdChannel> NVT6322PWidget::liveDisplays() const
{
    // Picks the tag that feeds a channel's main LCD. For example, input_mode_2 equal to 1
    // (Resistance) gives "ch2_R_value" for lcd_Value_22.
    const auto selected = [this](int channel) {
        switch (editor->tagValueToInt(numbered("input_mode_%1", channel))) {
        case Conductivity:
            return numbered("ch%1_value", channel);
        case Resistance:
            return numbered("ch%1_R_value", channel);
        case Concentration:
            return numbered("ch%1_C_value", channel);
        default:
            return QString(); // another mode keeps the last number
        }
    };
    // ch1_T_value and ch2_T_value each feed two LCDs, and a main LCD repeats one of its channel's
    // tags, so a tag can appear several times in the list.
    return {{"ch1_value", lcd_Value_1},       {"ch1_T_value", lcd_T_Value_1},  {"ch1_T_value", lcd_T_Value_11},
            {"ch1_C_value", lcd_C_Value_1},   {"ch1_R_value", lcd_R_Value_1},  {"ch2_value", lcd_Value_2},
            {"ch2_T_value", lcd_T_Value_2},   {"ch2_T_value", lcd_T_Value_22}, {"ch2_C_value", lcd_C_Value_2},
            {"ch2_R_value", lcd_R_Value_2},   {"ch_consumption_value", lcdConsumptionValue},
            {selected(1), lcd_Value_11},      {selected(2), lcd_Value_22}};
}

// The HXN-6 text and the six channel texts are passed in this fixed order. The variant lays out
// which bit each one stands for; see the constructor's note.
void NVT6322PWidget::showErrorList(const LiveReading &code)
{
    m_analyser.variant().showErrors(lbErrorCode, txtErrorText, code, tr("Communication error with HXN-6"),
                                    {tr("Internal error (channel 1)"), tr("Internal error (channel 2)"),
                                     tr("Temperature sensor short circuit (channel 1)"),
                                     tr("Break of temperature sensor (channel 1)"),
                                     tr("Temperature sensor short circuit (channel 2)"),
                                     tr("Break of temperature sensor (channel 2)")});
}

// ---- units ----------------------------------------------------------------------------------

QString NVT6322PWidget::unitTextByInputMode(int inputMode) const
{
    // Uses the execution code's combo index. Conductivity gives mkSm/sm for code 0, mSm/sm for
    // code 1, and no unit for K or -1. Resistance is MOm for any code. Concentration and any other
    // mode give mg/l unless the code is K.
    const int code = cmbIspCode->currentIndex();
    switch (inputMode) {
    case Conductivity:
        if (code == kCodeMicro)
            return tr("mkSm/sm");
        return code == kCodeMilli ? tr("mSm/sm") : QString();
    case Resistance:
        return tr("MOm");
    default:
        return code == kCodeK ? QString() : tr("mg/l");
    }
}

void NVT6322PWidget::setMainUnitLabels1()
{
    setMainUnitLabels(1);
}

void NVT6322PWidget::setMainUnitLabels2()
{
    setMainUnitLabels(2);
}

// The concentration and resistance labels are emptied unless their mode is active. lbIzmParam_11
// or lbIzmParam_22 always shows the title, and lbIzmParam_1 or lbIzmParam_2 shows the conductivity
// caption.
void NVT6322PWidget::setMainUnitLabels(int channel)
{
    const QString modeTag = numbered("input_mode_%1", channel);
    const int mode = editor->tagValueToInt(modeTag);
    // The caption is the tag's text, so the title follows the device value. For example,
    // Concentration with code 0 reads "<mode text> (mg/l)".
    const QString title = captionWithUnit(editor->tagValueText(modeTag), unitTextByInputMode(mode));
    const bool first = channel == 1;
    (first ? lbConcentration_1 : lbConcentration_2)->setText(mode == Concentration ? title : QString());
    (first ? lbResistance_1 : lbResistance_2)->setText(mode == Resistance ? title : QString());
    (first ? lbIzmParam_11 : lbIzmParam_22)->setText(title);
    // The first item of the mode combo is taken as the conductivity mode's name.
    const QComboBox *modes = first ? cmbInputMode_1 : cmbInputMode_2;
    (first ? lbIzmParam_1 : lbIzmParam_2)
        ->setText(captionWithUnit(modes->itemText(0), unitTextByInputMode(Conductivity)));
}

void NVT6322PWidget::setPlotUnitLabels1()
{
    setPlotUnitLabels(1);
}

void NVT6322PWidget::setPlotUnitLabels2()
{
    setPlotUnitLabels(2);
}

void NVT6322PWidget::setPlotUnitLabels(int channel)
{
    const bool first = channel == 1;
    // Unlike the main labels, the plot unit comes from the combo index, not from the tag's value.
    const QString unit = unitTextByInputMode((first ? cmbInputMode_1 : cmbInputMode_2)->currentIndex());
    const QList<QLabel *> labels = first ? QList<QLabel *>{lbPlotUnitMin_1, lbPlotUnitMax_1, lbArchPlotUnitMin_1,
                                                           lbArchPlotUnitMax_1}
                                         : QList<QLabel *>{lbPlotUnitMin_2, lbPlotUnitMax_2, lbArchPlotUnitMin_2,
                                                           lbArchPlotUnitMax_2};
    for (QLabel *label : labels)
        label->setText(unit);
}

// A relay, lamp or output bound to a channel's main value takes that
// channel's unit; the temperatures and the flow have their own.
QStringList NVT6322PWidget::bindingUnits() const
{
    // Five units in the order the analyser receives them: channel 1, channel 2, two temperatures,
    // flow.
    return {unitTextByInputMode(cmbInputMode_1->currentIndex()), unitTextByInputMode(cmbInputMode_2->currentIndex()),
            QStringLiteral("\u00B0C"), QStringLiteral("\u00B0C"), tr("l/h")};
}

void NVT6322PWidget::setUnitLabelByBinding(QLabel *label, QComboBox *binding)
{
    m_analyser.setUnitLabel(label, binding);
}

void NVT6322PWidget::setBindingUnitLabels()
{
    m_analyser.showBindingUnits();
}

// ---- measuring mode, execution code, thermal compensation ----------------------------------------

void NVT6322PWidget::on_cmbInputMode_1_currentIndexChanged(int index)
{
    changeInputMode(1, index);
}

void NVT6322PWidget::on_cmbInputMode_2_currentIndexChanged(int index)
{
    changeInputMode(2, index);
}

// The mode is stored first so that the captions follow at once. The values
// measured in the old mode mean nothing in the new one: they are cleared on
// the page, but no zero is handed on as a reading.
void NVT6322PWidget::changeInputMode(int channel, int index)
{
    // The item data at index, not the index itself, is stored in input_mode_N.
    const QComboBox *modes = channel == 1 ? cmbInputMode_1 : cmbInputMode_2;
    editor->setTagValue(numbered("input_mode_%1", channel), modes->itemData(index));
    if (channel == 1)
        ControlFieldsByInputMode_1(index);
    else
        ControlFieldsByInputMode_2(index);
    // All four values of the channel are cleared, temperature included.
    clearChannelValues({numbered("ch%1_value", channel), numbered("ch%1_T_value", channel),
                        numbered("ch%1_C_value", channel), numbered("ch%1_R_value", channel)});
}

void NVT6322PWidget::ControlFieldsByInputMode_1(int mode)
{
    LOG_INFO << mode;
    setMainUnitLabels1();
    setBindingUnitLabels();
    setPlotUnitLabels1();
    // Here mode is the combo index. The decimal point is enabled for any mode above 0, that is
    // Resistance or Concentration; Conductivity or -1 disables it.
    editor->setFieldEnabled(cmbDecimalPoint_1, mode > 0, lbDecimalPoint_1);
}

void NVT6322PWidget::ControlFieldsByInputMode_2(int mode)
{
    LOG_INFO << mode;
    setMainUnitLabels2();
    setBindingUnitLabels();
    setPlotUnitLabels2();
    editor->setFieldEnabled(cmbDecimalPoint_2, mode > 0, lbDecimalPoint_2);
}

void NVT6322PWidget::on_cmbIspCode_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // A value of -1 (no item) or an unchanged code writes nothing, so showing the stored code does
    // not write it back. Otherwise position 1 of the variant string becomes the index as text, for
    // example "2" for K.
    if (index != -1 && index != editor->deviceVariant(1, 1).toInt())
        editor->setDeviceVariant(1, QString::number(index));
    // Every caption depends on the code, so all of them are refreshed.
    setMainUnitLabels1();
    setMainUnitLabels2();
    setPlotUnitLabels1();
    setPlotUnitLabels2();
    setBindingUnitLabels();
}

void NVT6322PWidget::on_cmbThermCompState_1_currentIndexChanged(int index)
{
    setCompensationFields(1, index);
}

void NVT6322PWidget::on_cmbThermCompState_2_currentIndexChanged(int index)
{
    setCompensationFields(2, index);
}

// Compensation switched on shows its mode, its reduction temperature and
// the coefficients of the instrument's generation (alpha and beta, or the
// ratio and its kind); the others sit on the page not shown.
void NVT6322PWidget::setCompensationFields(int channel, int state)
{
    // Only state 1 counts as on. A state of 0 or -1 turns the fields off.
    const bool on = state == 1;
    editor->setFieldEnabled(channelField("cmbThermCompMode_%1", channel), on,
                            channelField("lbThermCompMode_%1", channel));
    editor->setFieldEnabled(channelField("dspnThermalReduction_%1", channel), on,
                            channelField("lbThermalReduction_%1", channel));
    // The generation decides which coefficient fields are touched. The other set keeps its state.
    if (hasTagPair(numbered("alfa_const_%1", channel), numbered("beta_const_%1", channel))) {
        editor->setFieldEnabled(channelField("dspnAlfa_%1", channel), on, channelField("lbAlfa_%1", channel));
        editor->setFieldEnabled(channelField("dspnBeta_%1", channel), on, channelField("lbBeta_%1", channel));
        channelField("lbAlfaUnit_%1", channel)->setVisible(on);
        channelField("lbBetaUnit_%1", channel)->setVisible(on);
    } else {
        editor->setFieldEnabled(channelField("dspnCompRatio_%1", channel), on,
                                channelField("lbCompRatio_%1", channel));
        editor->setFieldEnabled(channelField("cmbCompType_%1", channel), on, channelField("lbCompType_%1", channel));
        channelField("lbCompRatioUnit_%1", channel)->setVisible(on);
    }
    const auto *mode = static_cast<QComboBox *>(channelField("cmbThermCompMode_%1", channel));
    // -1 is passed while compensation is off; otherwise the current mode index is passed.
    m_analyser.showHandTemperature(channel, on ? mode->currentIndex() : -1);
}

void NVT6322PWidget::on_cmbThermCompMode_1_currentIndexChanged(int index)
{
    // Passes the new mode index alone. setCompensationFields is the path that may pass -1.
    m_analyser.showHandTemperature(1, index);
}

void NVT6322PWidget::on_cmbThermCompMode_2_currentIndexChanged(int index)
{
    m_analyser.showHandTemperature(2, index);
}

// ---- plots --------------------------------------------------------------------------------

void NVT6322PWidget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Each of the eight autoscaling combos names its plot kind and channel for the analyser.
    m_analyser.plotScalingChanged(Plot::Live, 1, index);
}

void NVT6322PWidget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Archive, 1, index);
}

void NVT6322PWidget::on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::LiveTemperature, 1, index);
}

void NVT6322PWidget::on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::ArchiveTemperature, 1, index);
}

void NVT6322PWidget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Live, 2, index);
}

void NVT6322PWidget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::Archive, 2, index);
}

void NVT6322PWidget::on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::LiveTemperature, 2, index);
}

void NVT6322PWidget::on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    m_analyser.plotScalingChanged(Plot::ArchiveTemperature, 2, index);
}

void NVT6322PWidget::on_tabWidgetChannel_1_currentChanged(int index)
{
    // The two channel tab widgets mirror each other. Setting the index they already hold emits no
    // currentChanged, so the pair stops after one step.
    tabWidgetChannel_2->setCurrentIndex(index);
}

void NVT6322PWidget::on_tabWidgetChannel_2_currentChanged(int index)
{
    tabWidgetChannel_1->setCurrentIndex(index);
}

// ---- outputs ---------------------------------------------------------------------------------

void NVT6322PWidget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Relays 1 to 8 each pass their number and new binding index to the analyser.
    m_analyser.relayBindingChanged(1, index);
}

void NVT6322PWidget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(2, index);
}

void NVT6322PWidget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(3, index);
}

void NVT6322PWidget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(4, index);
}

void NVT6322PWidget::on_cmbRelay5_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(5, index);
}

void NVT6322PWidget::on_cmbRelay6_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(6, index);
}

void NVT6322PWidget::on_cmbRelay7_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(7, index);
}

void NVT6322PWidget::on_cmbRelay8_Param_currentIndexChanged(int index)
{
    m_analyser.relayBindingChanged(8, index);
}

void NVT6322PWidget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    // cmbLD1 to cmbLD4 go to lampBindingChanged by their number.
    m_analyser.lampBindingChanged(1, index);
}

void NVT6322PWidget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(2, index);
}

void NVT6322PWidget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(3, index);
}

void NVT6322PWidget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    m_analyser.lampBindingChanged(4, index);
}

void NVT6322PWidget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    // Each current output has a binding combo and a range combo, both handed on by number.
    m_analyser.outputBindingChanged(1, index);
}

void NVT6322PWidget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    m_analyser.outputBindingChanged(2, index);
}

void NVT6322PWidget::on_cmbIout1_Diap_currentIndexChanged(int index)
{
    m_analyser.outputRangeChanged(1, index);
}

void NVT6322PWidget::on_cmbIout2_Diap_currentIndexChanged(int index)
{
    m_analyser.outputRangeChanged(2, index);
}

// ---- variant and relay block --------------------------------------------------------------------

void NVT6322PWidget::on_cmbVariant_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // showTagsInFields calls this by hand with signals blocked; a change made on the form comes
    // through the slot.
    m_analyser.variant().applyVariant(index);
}

void NVT6322PWidget::on_cmbHXN6_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // cmbHXN6 is bound to hxn_6 in kDeviceFields. Its index goes to the variant's relay-block
    // handling.
    m_analyser.variant().applyRelayBlock(index);
}

void NVT6322PWidget::setReleTagEnabled(int relay, bool enabled)
{
    LOG_INFO << relay << " " << (enabled ? "true" : "false");
    // Reached from the variant's relay switch callback set in the constructor, and handed back to
    // the variant after the log line.
    m_analyser.variant().setRelayEnabled(relay, enabled);
}
