/*
 * Drives the NVT-6330 page. The constructor builds the standard pages with two measuring channels,
 * registers the refresh and sensor-constant buttons and wires two LCDs and the error fields into a
 * live display. Live values pass through that display before the base class sees them, and each
 * ch1_value rebuilds the caption from the stored recalculation setting. Settings are bound from
 * one field table in slices, and the decimal-point and filter-threshold rules run between the
 * slices. The sensor-constant command requests a refresh and then asks for confirmation, quoting
 * the current reading and the new reference value.
 */
#include "models/nvt6330/nvt6330widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/acceleratorrule.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/fieldtable.h"
#include "measure/measurewidget.h"

#include <QEvent>

namespace {

// In binding order; the dependent-field rules run between the slices.
const QList<FieldBinding> kInputFields = {
    {QStringLiteral("cmbVisualMode"), QStringLiteral("indication_mode")},
    {QStringLiteral("cmbDiapInput"), QStringLiteral("diap_conductivity")},
    {QStringLiteral("cmbDecimalPoint"), QStringLiteral("decimal_point")},
    {QStringLiteral("cmbConductTempComp"), QStringLiteral("conduct_t_comp")},
    {QStringLiteral("cmbConductRecalc"), QStringLiteral("conduct_recalc")},
    {QStringLiteral("dspnSensorConstRatio"), QStringLiteral("sensor_const_ratio")},
    // Bound like a setting, written only by the sensor-constant command.
    {QStringLiteral("dspnConductForSensorConst"), QStringLiteral("conduct_for_sensor_const")},
    {QStringLiteral("dspnAlfa"), QStringLiteral("alfa_const")},
    {QStringLiteral("dspnBeta"), QStringLiteral("beta_const")},
    {QStringLiteral("dspnReductionTemp"), QStringLiteral("reduction_t")},
    {QStringLiteral("cmbResistorType"), QStringLiteral("resistor_type")},
    {QStringLiteral("dspnResistanceTS0"), QStringLiteral("resistance_ts0")},
    {QStringLiteral("dspnThermalCorrection"), QStringLiteral("t_for_correction")},
    {QStringLiteral("cmbConnectRsSchem"), QStringLiteral("connect_ts")},
    {QStringLiteral("dspnReservoirFactor"), QStringLiteral("reservoir_factor")},
    {QStringLiteral("cmbFiltrTempAccel"), QStringLiteral("filtr_accel_t")},
    {QStringLiteral("spnFiltrTempSetpoint"), QStringLiteral("filtr_setpoint_t")},
    {QStringLiteral("spnAverageCountTemp"), QStringLiteral("average_count_t")},
    {QStringLiteral("cmbFiltrConductAccel"), QStringLiteral("filtr_accel_cond")},
    {QStringLiteral("spnFiltrConductSetpoint"), QStringLiteral("filtr_setpoint_cond")},
    {QStringLiteral("spnAverageCountConduct"), QStringLiteral("average_count_cond")},
};

// printf's %g in the C locale: the question reads the same in every language.
QString plainNumber(float value)
{
    // %g drops trailing zeros and switches to exponent form for extreme values, e.g. 12.5 gives
    // "12.5" and 0.00001 gives "1e-05".
    return QString::asprintf("%g", double(value));
}

} // namespace

NVT6330Widget::NVT6330Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_display(editor)
{
    LOG_INFO;
    setupUi(this);
    // The editor's button-update signal reaches onUpdateButtons, which calls updateCommandButtons.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &NVT6330Widget::onUpdateButtons);

    // Channel 0 is the conductivity or concentration and channel 1 the temperature; the LCDs below
    // register the same two tags.
    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Value"), QStringLiteral("ch1_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temperature"), QStringLiteral("ch_t_value"), 1, true),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    // qobject_cast yields null if the measure page is missing or is not a MeasureWidget.
    m_measureWidget = qobject_cast<MeasureWidget *>(childPage(StandardPages::key(StandardPage::Measure)));
    addCommandButton(btnRefresh);
    // Only the sensor-constant button carries a condition: the device must be checked.
    addCommandButton(btnSetConductForRecalc, [editor] { return editor->isDeviceChecked(); });

    m_display.addLcd(QStringLiteral("ch1_value"), lcdConductValue);
    m_display.addLcd(QStringLiteral("ch_t_value"), lcdTempValue);
    // The single tag "error" feeds both the code label and the error text.
    m_display.addError(QStringLiteral("error"), lbErrorCode, txtErrorText);
}

NVT6330Widget::~NVT6330Widget() = default;

void NVT6330Widget::initWidget()
{
    for (QLCDNumber *lcd : {lcdConductValue, lcdTempValue})
        lcd->setDigitCount(5);
    DeviceWidget::initWidget();
}

// ---- live values and device state -------------------------------------------------------

void NVT6330Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The value returned by the display, not the raw one, is what DeviceWidget receives.
    value = m_display.show(tag, value);
    // Only the main value triggers a caption rebuild; the temperature does not.
    if (tag == QLatin1String("ch1_value"))
        updateMeasuredParamLabel();
    DeviceWidget::showDeviceChannels(tag, value);
}

void NVT6330Widget::showDeviceState()
{
    // Each tag the display holds is re-shown with an empty QVariant along the live-data path,
    // which also rebuilds the caption.
    for (const QString &tag : m_display.tags())
        showDeviceChannels(tag, QVariant());
    // Each mark's bit is looked up by its group in the access table, as the
    // write check does: "+" means the editor writes that group.
    showAccessMarks(AccessMarks::standard(this), tr("+"), tr("-"));
    DeviceWidget::showDeviceState();
}

// The caption follows the instrument's recalculation setting, not the combo box.
void NVT6330Widget::updateMeasuredParamLabel()
{
    // Any nonzero stored value counts as recalculated: 0 gives "Conductivity (mSm/sm)", 1 gives
    // "Concentration (%)".
    const bool concentration = editor->tagValueToInt(QStringLiteral("conduct_recalc")) != 0;
    const QString name = concentration ? tr("Concentration") : tr("Conductivity");
    const QString unit = concentration ? QStringLiteral("%") : tr("mSm/sm");
    lbIzmParam->setText(name + QStringLiteral(" (") + unit + QLatin1Char(')'));
}

void NVT6330Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

// ---- settings ------------------------------------------------------------------------------

void NVT6330Widget::showTagsInFields()
{
    // Slices by table index: 0–4 ends with cmbConductRecalc, 5–15 with cmbFiltrTempAccel, 16–18
    // with cmbFiltrConductAccel, then 19 onward. Each rule runs after its controlling combo box is
    // bound and before the field it governs.
    FieldTable::bind(editor, this, kInputFields.mid(0, 5));
    // cmbConductRecalc is already bound here, so its stored value decides the rule: index 1
    // enables the decimal point, and any other index disables the field and its label.
    editor->setFieldEnabled(cmbDecimalPoint, cmbConductRecalc->currentIndex() == 1, lbDecimalPoint);
    FieldTable::bind(editor, this, kInputFields.mid(5, 11));
    // The temperature setpoint (index 16) is bound only in the next slice, after its threshold is
    // shown.
    AcceleratorRule::showThreshold(spnFiltrTempSetpoint, cmbFiltrTempAccel->currentIndex());
    FieldTable::bind(editor, this, kInputFields.mid(16, 3));
    // Likewise, the conductivity setpoint (index 19) is bound after its threshold is shown.
    AcceleratorRule::showThreshold(spnFiltrConductSetpoint, cmbFiltrConductAccel->currentIndex());
    FieldTable::bind(editor, this, kInputFields.mid(19));
    DeviceWidget::showTagsInFields();
}

// The decimal point means something only for a recalculated concentration.
void NVT6330Widget::on_cmbConductRecalc_currentIndexChanged(int index)
{
    // The same rule as in showTagsInFields, applied as the user changes the combo box.
    editor->setFieldEnabled(cmbDecimalPoint, index == 1, lbDecimalPoint);
}

void NVT6330Widget::on_cmbFiltrTempAccel_currentIndexChanged(int index)
{
    // This slot goes through the editor on a user change, whereas showTagsInFields uses
    // AcceleratorRule::showThreshold while binding.
    AcceleratorRule::apply(editor, spnFiltrTempSetpoint, index);
}

void NVT6330Widget::on_cmbFiltrConductAccel_currentIndexChanged(int index)
{
    AcceleratorRule::apply(editor, spnFiltrConductSetpoint, index);
}

// Sends the reference conductivity from which the instrument calculates its
// sensor constant, after showing what it measures now.
void NVT6330Widget::on_btnSetConductForRecalc_clicked()
{
    // Requests a refresh before the current reading is read for the question.
    on_btnRefresh_clicked();
    // The reference value comes from the field on the page, not from the stored tag.
    const QVariant conductivity = editor->shownValue(dspnConductForSensorConst);
    // Both numbers are narrowed to float and printed with %g, so 1.4130000001 prints as "1.413".
    const auto number = [](double value) { return plainNumber(float(value)); };
    const QString question =
        tr("Current measurement result: %1\n").arg(currentReadingText(QStringLiteral("ch1_value"), number))
        + tr("Do you really want to set the conductivity value\nfor calculating the sensor constant to %2?")
              .arg(number(conductivity.toDouble()));
    // One command carries the tag conduct_for_sensor_const, the field's value and the confirmation
    // text.
    runCommand({QStringLiteral("conduct_for_sensor_const"), conductivity, question});
}

// ---- frame -----------------------------------------------------------------------------------

bool NVT6330Widget::validateInput()
{
    return true;
}

void NVT6330Widget::onUpdateButtons()
{
    updateCommandButtons();
}

void NVT6330Widget::changeEvent(QEvent *event)
{
    // Any other event returns here and never reaches DeviceWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "LanguageChange";
    retranslateUi(this);
    // Rebuilds the caption from conduct_recalc in the new language after retranslateUi.
    updateMeasuredParamLabel();
    DeviceWidget::changeEvent(event);
}
