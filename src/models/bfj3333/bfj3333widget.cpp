/*
 * Builds the BFJ-3333 page and keeps its fields in step with the device tags. A table of input
 * signal types, built once for the SignalTypeFields member, tells which input fields belong to
 * which type. showTagsInFields binds the groups of fields in order and applies that table to the
 * type just shown. The combo-box slots reapply the table whenever the user changes the type or the
 * range. Live readings go through the LiveDisplay member, whose widget list the constructor fills.
 * Validation checks the indication limits before a write.
 */
#include "models/bfj3333/bfj3333widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/acceleratorrule.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/converterfields.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/limitscheck.h"
#include "editors/helpers/statetexts.h"

namespace {

// Input signal types: 0 DC voltage, 1 DC current, 2 DC resistance,
// 3 resistance thermometer, 4 thermocouple, 5 cold-junction sensor.
SignalTypeFields::Table signalTypes()
{
    SignalTypeFields::Table table;
    // Each entry names a field, its label or null, and a mask read bitwise against the input type.
    // For example, 0b001100 has bits 2 and 3 set, which are DC resistance and the resistance
    // thermometer in the numbering above.
    table.fields = {
        {"cmbDiapInput", nullptr, 0b000111},
        {"cmbSensorType", nullptr, 0b011000},
        {"dspnResistanceTs_0C", "lbResistanceTs_0C", 0b001000},
        {"cmbConnectRsSchem", "lbConnectRsSchem", 0b001100},
        {"cmbFreeTailsCompensation", "lbFreeTailsCompensation", 0b010000},
        {"dspnMinForIndication", "lbMinForIndication", 0},
        {"dspnMaxForIndication", "lbMaxForIndication", 0},
        {"cmbConvertFunction", "lbConvertFunction", 0b000111},
        {"dspnIndicationForMin", "lbIndicationForMin", 0b000111},
        {"dspnIndicationForMax", "lbIndicationForMax", 0b000111},
    };
    // There is one entry per input type, six in all, in the same numbering as the masks above.
    table.types = {
        {0, "diap_input", "cmbDiapInput", "", true},    // voltage ranges
        {0, "diap_input", "cmbDiapInput", "10", true},  // current ranges
        {0, "diap_input", "cmbDiapInput", "20", true},  // resistance
        {1, "sensor", "cmbSensorType", "10", false},    // resistance thermometers
        {1, "sensor", "cmbSensorType", "", false},      // thermocouples
        {0, "diap_input", "cmbDiapInput", "20", false}, // nothing to choose
    };
    return table;
}

} // namespace

BFJ3333Widget::BFJ3333Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_display(editor)
    , m_signalType(editor, this, signalTypes())
{
    LOG_INFO;
    // setupUi creates the named child widgets, so everything below that names one of them must
    // come after it.
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &BFJ3333Widget::onUpdateButtons);

    // Two channels, the value and the current, are offered to the standard pages; QT_TR_NOOP only
    // marks their names for translation.
    const QList<QVariantMap> channels =
        ConverterFields::valueAndCurrentChannels(QT_TR_NOOP("Value"), QT_TR_NOOP("Current"), true);
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);

    // Each live tag is registered with its widget here, so showDeviceState and showDeviceChannels
    // can later route readings through m_display.
    m_display.addLcd("ch1_value", lcdCh1Value);
    m_display.addNumber("ch1_output_current", txtCh1OutputCurrent);
    m_display.addError("error", lbErrorCode, txtErrorText);
    m_display.addBits("outputs", {lbRele1State, lbRele2State}, StateTexts::on, StateTexts::off);
}

void BFJ3333Widget::changeEvent(QEvent *event)
{
    LOG_INFO << (event->type() == QEvent::LanguageChange);
    retranslatePage(event, [this] { retranslateUi(this); });
}

void BFJ3333Widget::initWidget()
{
    LOG_INFO;
    lcdCh1Value->setDigitCount(5);
    DeviceWidget::initWidget();
}

void BFJ3333Widget::showTagsInFields()
{
    editor->bindComboBox(QStringLiteral("decimal_point"), cmbDecimalPoint, QString());
    ConverterFields::bindFilter(editor, this);
    FieldTable::bind(editor, this, ConverterFields::signalInput());
    // The type is read only after the input group has been bound, so the fields follow the stored
    // type and not the combo box's earlier choice.
    const int type = cmbInputSignalType->currentIndex();
    LOG_INFO << "SignalType:" << type;
    ControlFieldsByInputSignalType(type);
    FieldTable::bind(editor, this, ConverterFields::currentOutput());
    FieldTable::bind(editor, this, ConverterFields::relay(), 1, 2);
    DeviceWidget::showTagsInFields();
}

void BFJ3333Widget::showDeviceState()
{
    LOG_INFO;
    m_display.showStored(this);
    showAccessMarks(AccessMarks::standard(this));
    DeviceWidget::showDeviceState();
}

void BFJ3333Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    m_display.showOnPage(this, tag, value);
}

bool BFJ3333Widget::validateInput()
{
    // Only the raw input limits and the indication limits are checked; the result is what the
    // editor's validateInput returns for this model.
    return LimitsCheck::confirmRanges(editor, this, dspnMinForIndication, dspnMaxForIndication, dspnIndicationForMin,
                                      dspnIndicationForMax);
}

void BFJ3333Widget::onUpdateButtons()
{
    // Only logs; the page has no buttons that depend on the device check.
    LOG_INFO << editor->isDeviceChecked();
}

void BFJ3333Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void BFJ3333Widget::on_cmbDiapInput_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // A range change reapplies the table for the current input type together with the new range
    // index.
    m_signalType.applyRange(cmbInputSignalType->currentIndex(), index);
}

void BFJ3333Widget::on_cmbInputSignalType_currentIndexChanged(int index)
{
    LOG_INFO;
    ControlFieldsByInputSignalType(index);
}

void BFJ3333Widget::on_cmbFiltrAccel_currentIndexChanged(int index)
{
    // The filter threshold follows the accelerator choice through the shared rule.
    AcceleratorRule::showThreshold(spnFiltrSetpoint, index);
}

void BFJ3333Widget::ControlFieldsByInputSignalType(int type)
{
    LOG_INFO;
    // Shared by the type combo's slot and by showTagsInFields, so both paths apply the same table.
    m_signalType.apply(type);
}
