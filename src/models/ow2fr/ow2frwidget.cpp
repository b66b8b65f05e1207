/*
 * Drives the OW-2FR page. The constructor builds the standard pages with one measuring channel and
 * gives a table of signal types to a SignalTypeFields helper, which the type and range combo boxes
 * then drive. Binding the settings runs the type rule once with the stored type, so the dependent
 * fields match it before the user changes anything. Live values go to a display that writes onto
 * the page, and validation checks the indication limits together.
 */
#include "models/ow2fr/ow2frwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/converterfields.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/limitscheck.h"

namespace {

// Input signal types: 0 DC voltage, 1 DC resistance, 2 resistance
// thermometer, 3 thermocouple, 4 cold-junction sensor.
SignalTypeFields::Table signalTypes()
{
    SignalTypeFields::Table table;
    // Each row names a field, its label (null when there is none) and a mask with bit n for signal
    // type n. For example, 0b00110 marks the connection scheme for DC resistance (1) and
    // resistance thermometers (2).
    table.fields = {
        {"cmbDiapInput", "lbDiapInput", 0b00011},
        {"cmbSensorType", nullptr, 0b01100},
        {"dspnResistanceTs_0C", "lbResistanceTs_0C", 0b00100},
        {"cmbConnectRsSchem", "lbConnectRsSchem", 0b00110},
        {"cmbFreeTailsCompensation", "lbFreeTailsCompensation", 0b01000},
        {"dspnMinForIndication", "lbMinForIndication", 0},
        {"dspnMaxForIndication", "lbMaxForIndication", 0},
        {"cmbConvertFunction", "lbConvertFunction", 0b00011},
        {"dspnIndicationForMin", "lbIndicationForMin", 0b00011},
        {"dspnIndicationForMax", "lbIndicationForMax", 0b00011},
    };
    // One row per signal type, in index order: types 0, 1 and 4 take their choice from diap_input
    // in cmbDiapInput, and types 2 and 3 from sensor in cmbSensorType.
    table.types = {
        {0, "diap_input", "cmbDiapInput", "", true},    // voltage ranges
        {0, "diap_input", "cmbDiapInput", "10", true},  // resistance ranges
        {1, "sensor", "cmbSensorType", "10", false},    // resistance thermometers
        {1, "sensor", "cmbSensorType", "", false},      // thermocouples
        {0, "diap_input", "cmbDiapInput", "10", false}, // nothing to choose
    };
    return table;
}

} // namespace

OW2FRWidget::OW2FRWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_display(editor)
    , m_signalType(editor, this, signalTypes())
{
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &OW2FRWidget::onUpdateButtons);

    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Value"), QStringLiteral("ch1_value"), 0, true),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);

    // These tags are the ones showDeviceChannels later hands to the display.
    m_display.addLcd("ch1_value", lcdCh1Value);
    m_display.addError("error", lbErrorCode, txtErrorText);
}

void OW2FRWidget::changeEvent(QEvent *event)
{
    // Logs whether the event is a language change; retranslatePage receives every event.
    LOG_INFO << (event->type() == QEvent::LanguageChange);
    retranslatePage(event, [this] { retranslateUi(this); });
}

void OW2FRWidget::initWidget()
{
    lcdCh1Value->setDigitCount(5);
    DeviceWidget::initWidget();
}

void OW2FRWidget::showTagsInFields()
{
    // decimal_point and average_count are bound directly; the signal input comes from the shared
    // converter field table.
    editor->bindComboBox(QStringLiteral("decimal_point"), cmbDecimalPoint, QString());
    editor->bindSpinBox(QStringLiteral("average_count"), spnAverageCount);
    FieldTable::bind(editor, this, ConverterFields::signalInput());
    // Read after binding, so this is the stored type. A stored 3 selects the rows whose mask has
    // bit 3 set: cmbSensorType and cmbFreeTailsCompensation.
    const int type = cmbInputSignalType->currentIndex();
    LOG_INFO << "SignalType:" << type;
    ControlFieldsByInputSignalType(type);
    DeviceWidget::showTagsInFields();
}

void OW2FRWidget::showDeviceState()
{
    LOG_INFO;
    // Redraws the stored live values, then the access marks with no mark texts given.
    m_display.showStored(this);
    showAccessMarks(AccessMarks::standard(this));
    DeviceWidget::showDeviceState();
}

void OW2FRWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // Live values go only to the display, not on to DeviceWidget::showDeviceChannels.
    m_display.showOnPage(this, tag, value);
}

bool OW2FRWidget::validateInput()
{
    // The two indication limits and their two indication values are checked together; the result
    // decides whether input is accepted.
    return LimitsCheck::confirmRanges(editor, this, dspnMinForIndication, dspnMaxForIndication, dspnIndicationForMin,
                                      dspnIndicationForMax);
}

void OW2FRWidget::onUpdateButtons()
{
    // Only logs whether the device is checked.
    LOG_INFO << editor->isDeviceChecked();
}

void OW2FRWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void OW2FRWidget::on_cmbDiapInput_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // The range is applied against the selected signal type, because types 0 (voltage) and 1
    // (resistance) both use cmbDiapInput with different table rows.
    m_signalType.applyRange(cmbInputSignalType->currentIndex(), index);
}

void OW2FRWidget::on_cmbInputSignalType_currentIndexChanged(int index)
{
    LOG_INFO;
    // The same path showTagsInFields takes after binding.
    ControlFieldsByInputSignalType(index);
}

void OW2FRWidget::ControlFieldsByInputSignalType(int type)
{
    LOG_INFO;
    m_signalType.apply(type);
}
