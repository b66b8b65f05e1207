/*
 * Shows and edits a two-input measuring page whose field logic lives in PhAnalyserPage. analyser()
 * builds a fresh helper from the editor, this page, the shared pageRules() and a callback for
 * enabling relays. Nearly every slot hands its combo-box index, together with the input, relay,
 * lamp, output or plot number, to one helper call. showTagsInFields binds the general fields, then
 * each input with its compensation and input mode, then the outputs, and sets the variant last.
 * Live values go through showValue from the stored reading, then on to the base page.
 */
#include "models/ql7222p/ql7222Pwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"

#include <QEvent>
#include <QSignalBlocker>

using OutputFamilies::Plot;

namespace {

// Mode 0 measures pH, mode 1 the redox potential in millivolts, which needs
// no thermal compensation: the whole group leaves, the very-clean-water
// correction with it. Compensation mode 2 (input 2 only) takes input 1's
// temperature: no temperature field of input 2 applies then.
const PhAnalyserPage::Rules &pageRules()
{
    // Built once, on the first call, and shared by every instance of the page.
    static const PhAnalyserPage::Rules rules = [] {
        PhAnalyserPage::Rules r;
        // A mode other than 0 or 1 counts as neither pH nor millivolts.
        r.isPh = [](int mode) { return mode == 0; };
        r.isMillivolt = [](int mode) { return mode == 1; };
        r.phOnlyFields = {QStringLiteral("cmbVeryCleanWater_%1")};
        r.thermalGroupFollowsPh = true;
        r.inputExtras = PhAnalyserPage::veryCleanWaterFields();
        return r;
    }();
    return rules;
}

} // namespace

QL7222PWidget::QL7222PWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &QL7222PWidget::onUpdateButtons);

    // The frame asks for a channel choice and a start/stop block in two rows.
    PageFrame frame;
    frame.tabs = tabMainWidget;
    frame.startStopStack = stackedStartWidget;
    frame.commentStack = stackedCommentWidget;
    frame.channelChoice = true;
    frame.startStopInTwoRows = true; // a narrow column
    // Five channels numbered 0 to 4: the value and temperature of each input, then consumption.
    frame.measureChannels = {
        StandardPages::measureChannel(QT_TR_NOOP("pH(OBP) 1"), QStringLiteral("ch1_pH_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper 1"), QStringLiteral("ch1_t_value"), 1, true),
        StandardPages::measureChannel(QT_TR_NOOP("pH(OBP) 2"), QStringLiteral("ch2_pH_value"), 2, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper 2"), QStringLiteral("ch2_t_value"), 3, true),
        StandardPages::measureChannel(QT_TR_NOOP("Consumption"), QStringLiteral("ch_consumption_value"), 4, false)};
    // No Archive64K page is added for this page.
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Comment, StandardPage::Measure,
                             StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    addCommandButton(btnRefresh);
}

QL7222PWidget::~QL7222PWidget() = default;

PhAnalyserPage QL7222PWidget::analyser()
{
    // A new helper is built on every call; methods that need it several times keep one local copy.
    // Its relay callback comes back here through setReleTagEnabled.
    return PhAnalyserPage(editor, this, pageRules(), [this](int relay, bool enabled) {
        setReleTagEnabled(relay, enabled);
    });
}

// ---- lifecycle ----------------------------------------------------------------------------------------

void QL7222PWidget::initWidget()
{
    // The consumption LCD gets six digits.
    lcdConsumptionValue->setDigitCount(6);
    DeviceWidget::initWidget();
}

bool QL7222PWidget::validateInput()
{
    return true;
}

void QL7222PWidget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

void QL7222PWidget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void QL7222PWidget::changeEvent(QEvent *event)
{
    // The blocker is taken before the type test, so this page's signals are blocked for every
    // change event until the handler returns. Only a language change goes further.
    const QSignalBlocker blocker(this);
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "******* LanguageChange";
    PhAnalyserPage page = analyser();
    // retranslateUi runs as a callback of the variant helper, then the base handler runs, then
    // showSettingTexts. The settings texts built from tags therefore replace the form's texts.
    page.variant().retranslateKeepingVariant([this] { retranslateUi(this); });
    DeviceWidget::changeEvent(event);
    page.showSettingTexts();
}

// ---- the settings ---------------------------------------------------------------------------------------

void QL7222PWidget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    PhAnalyserPage page = analyser();
    page.bindGeneral();
    // Covers inputs 1 to PhAnalyserPage::Channels. Each input is bound before its modes are read,
    // so the modes come from the state that binding left.
    for (int channel = 1; channel <= PhAnalyserPage::Channels; ++channel) {
        page.bindInput(channel);
        const int mode = page.inputMode(channel);
        const int compensation = page.compensationMode(channel);
        LOG_INFO << "InputMode:" << mode;
        LOG_INFO << "CompensationMode:" << compensation;
        if (channel == 1) {
            // Compensation is applied first, then the input mode. The input mode re-applies the
            // compensation that compensationFor gives, so the input mode has the last word.
            ControlFieldsByCompensationMode_1(compensation);
            ControlFieldsByInputMode_1(mode);
        } else {
            ControlFieldsByCompensationMode_2(compensation);
            ControlFieldsByInputMode_2(mode);
        }
        // Temperature and plot fields are bound only after both modes are applied.
        page.bindTemperatureAndPlots(channel);
    }
    // The outputs are bound once, after both inputs.
    page.bindOutputs();

    // The variant comes last: it decides which relays and lamp bindings
    // exist. Nothing of it leaves the editor as a change; the combo box
    // itself is not held back, so its slot may run twice.
    const QSignalBlocker editorBlocker(editor);
    cmbVariant->setCurrentIndex(page.variant().storedVariant());
    // Called directly because setCurrentIndex emits currentIndexChanged only when the index
    // actually changes.
    on_cmbVariant_currentIndexChanged(cmbVariant->currentIndex());
    setUnitLabelsByParam();
    DeviceWidget::showTagsInFields();
}

// ---- the live display -----------------------------------------------------------------------------------

void QL7222PWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void QL7222PWidget::showDeviceState()
{
    LOG_INFO;
    // Each state tag is replayed with a null value; showDeviceChannels shows the stored
    // liveReading, not the value passed in.
    for (const QString &tag : PhAnalyserPage::stateTags())
        showDeviceChannels(tag, QVariant());
    DeviceWidget::showDeviceState();
}

// Every value goes on to the child pages, the measurement page among them;
// it records readings only (no null, nothing while the device is not checked).
void QL7222PWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    analyser().showValue(tag, liveReading(tag));
    DeviceWidget::showDeviceChannels(tag, value);
}

void QL7222PWidget::setMainUnitLabels1()
{
    analyser().showValueCaption(1);
}

void QL7222PWidget::setMainUnitLabels2()
{
    analyser().showValueCaption(2);
}

void QL7222PWidget::setPlotUnitLabels1()
{
    analyser().showPlotUnits(1);
}

void QL7222PWidget::setPlotUnitLabels2()
{
    analyser().showPlotUnits(2);
}

// ---- modes of the inputs -------------------------------------------------------------------------------

void QL7222PWidget::ControlFieldsByInputMode_1(int mode)
{
    LOG_INFO << mode;
    // One helper serves both the input mode and the compensation that follows it.
    PhAnalyserPage page = analyser();
    page.applyInputMode(1, mode);
    LOG_INFO << "CompensationMode:" << cmbCompensationMode_1->currentIndex();
    // The logged index is the combo box's own. The one applied is compensationFor's answer for
    // this input and mode, and the two may differ.
    ControlFieldsByCompensationMode_1(page.compensationFor(1, mode));
}

void QL7222PWidget::ControlFieldsByInputMode_2(int mode)
{
    LOG_INFO << mode;
    PhAnalyserPage page = analyser();
    page.applyInputMode(2, mode);
    LOG_INFO << "CompensationMode:" << cmbCompensationMode_2->currentIndex();
    ControlFieldsByCompensationMode_2(page.compensationFor(2, mode));
}

void QL7222PWidget::ControlFieldsByCompensationMode_1(int mode)
{
    analyser().applyCompensationMode(1, mode);
}

void QL7222PWidget::ControlFieldsByCompensationMode_2(int mode)
{
    analyser().applyCompensationMode(2, mode);
}

// A value measured in the old unit means nothing in the new one: it is
// cleared on the page, and no zero reaches the measurement page as a reading.
void QL7222PWidget::on_cmbInputMode_1_currentIndexChanged(int index)
{
    ControlFieldsByInputMode_1(index);
    // The value is cleared after the new mode's fields are applied.
    clearChannelValues({QStringLiteral("ch1_pH_value")});
}

void QL7222PWidget::on_cmbInputMode_2_currentIndexChanged(int index)
{
    ControlFieldsByInputMode_2(index);
    clearChannelValues({QStringLiteral("ch2_pH_value")});
}

void QL7222PWidget::on_cmbCompensationMode_1_currentIndexChanged(int index)
{
    ControlFieldsByCompensationMode_1(index);
}

void QL7222PWidget::on_cmbCompensationMode_2_currentIndexChanged(int index)
{
    ControlFieldsByCompensationMode_2(index);
}

void QL7222PWidget::on_tabWidgetChannel1_currentChanged(int index)
{
    // The two tab widgets mirror each other. setCurrentIndex emits currentChanged only on a real
    // change, so the echo stops after one round.
    tabWidgetChannel2->setCurrentIndex(index);
}

void QL7222PWidget::on_tabWidgetChannel2_currentChanged(int index)
{
    tabWidgetChannel1->setCurrentIndex(index);
}

// ---- outputs --------------------------------------------------------------------------------------------

void QL7222PWidget::setUnitLabelByParam(QLabel *label, QComboBox *binding)
{
    analyser().setUnitLabel(label, binding);
}

void QL7222PWidget::setUnitLabelsByParam()
{
    analyser().showBindingUnits();
}

void QL7222PWidget::on_cmbRelay1_Param_currentIndexChanged(int index)
{
    // Relays are numbered 1 to 8, lamps 1 to 4 and current outputs 1 to 2; each slot passes the
    // new index to the matching helper call.
    analyser().relayBindingChanged(1, index);
}

void QL7222PWidget::on_cmbRelay2_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(2, index);
}

void QL7222PWidget::on_cmbRelay3_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(3, index);
}

void QL7222PWidget::on_cmbRelay4_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(4, index);
}

void QL7222PWidget::on_cmbRelay5_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(5, index);
}

void QL7222PWidget::on_cmbRelay6_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(6, index);
}

void QL7222PWidget::on_cmbRelay7_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(7, index);
}

void QL7222PWidget::on_cmbRelay8_Param_currentIndexChanged(int index)
{
    analyser().relayBindingChanged(8, index);
}

void QL7222PWidget::on_cmbLD1_Param_currentIndexChanged(int index)
{
    analyser().lampBindingChanged(1, index);
}

void QL7222PWidget::on_cmbLD2_Param_currentIndexChanged(int index)
{
    analyser().lampBindingChanged(2, index);
}

void QL7222PWidget::on_cmbLD3_Param_currentIndexChanged(int index)
{
    analyser().lampBindingChanged(3, index);
}

void QL7222PWidget::on_cmbLD4_Param_currentIndexChanged(int index)
{
    analyser().lampBindingChanged(4, index);
}

void QL7222PWidget::on_cmbIout1_Param_currentIndexChanged(int index)
{
    analyser().outputBindingChanged(1, index);
}

void QL7222PWidget::on_cmbIout2_Param_currentIndexChanged(int index)
{
    analyser().outputBindingChanged(2, index);
}

void QL7222PWidget::on_cmbIout1_Diap_currentIndexChanged(int index)
{
    // A range change goes to the helper separately from the output's binding.
    analyser().outputRangeChanged(1, index);
}

void QL7222PWidget::on_cmbIout2_Diap_currentIndexChanged(int index)
{
    analyser().outputRangeChanged(2, index);
}

void QL7222PWidget::on_cmbPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    // Each input has four plot kinds: live values, archive values, live temperature and archive
    // temperature.
    analyser().plotScalingChanged(Plot::Live, 1, index);
}

void QL7222PWidget::on_cmbArchPlotIP_Autoscaling_1_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::Archive, 1, index);
}

void QL7222PWidget::on_cmbPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::LiveTemperature, 1, index);
}

void QL7222PWidget::on_cmbArchPlotT_Autoscaling_1_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::ArchiveTemperature, 1, index);
}

void QL7222PWidget::on_cmbPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::Live, 2, index);
}

void QL7222PWidget::on_cmbArchPlotIP_Autoscaling_2_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::Archive, 2, index);
}

void QL7222PWidget::on_cmbPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::LiveTemperature, 2, index);
}

void QL7222PWidget::on_cmbArchPlotT_Autoscaling_2_currentIndexChanged(int index)
{
    analyser().plotScalingChanged(Plot::ArchiveTemperature, 2, index);
}

// ---- variant and relay block ----------------------------------------------------------------------------

void QL7222PWidget::on_cmbVariant_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // The variant and relay-block slots each reach the variant helper of a freshly built
    // PhAnalyserPage.
    analyser().variant().applyVariant(index);
}

void QL7222PWidget::on_cmbHXN6_currentIndexChanged(int index)
{
    LOG_INFO << index;
    analyser().variant().applyRelayBlock(index);
}

void QL7222PWidget::setReleTagEnabled(int relay, bool enabled)
{
    LOG_INFO << relay << (enabled ? "true" : "false");
    // Reached through the callback given in analyser(), so each call builds one more helper before
    // it reaches the variant.
    analyser().variant().setRelayEnabled(relay, enabled);
}
