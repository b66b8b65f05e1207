/*
 * Builds and drives the NVT-6310 page. The constructor loads the form and joins the editor's
 * button-update signal. It then adds the standard pages with two measure channels, value and
 * temperature, and registers two command buttons; the recalculation button is enabled only while
 * the device is checked. showTagsInFields binds the form's fields to tags through FieldTable and
 * AcceleratorRule. showDeviceChannels routes each live tag to its LCD, the unit title or the error
 * labels, and showDeviceState re-shows those three tags with a null value before the access marks.
 * Each override ends by calling the DeviceWidget base.
 */
#include "models/nvt6310/nvt6310widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/acceleratorrule.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/pagedisplay.h"
#include "measure/measurewidget.h"

#include <QEvent>

NVT6310Widget::NVT6310Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &NVT6310Widget::onUpdateButtons);

    // Indices 0 and 1 order the two traces on the measure page. The names are only marked for
    // translation here with QT_TR_NOOP.
    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Value"), QStringLiteral("ch1_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temperature"), QStringLiteral("ch_t_value"), 1, true),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    // qobject_cast leaves the pointer null if the measure page is missing or is of another type.
    m_measureWidget = qobject_cast<MeasureWidget *>(childPage(StandardPages::key(StandardPage::Measure)));
    addCommandButton(btnRefresh);
    // The lambda is the button's enabling condition. btnRefresh is registered without one.
    addCommandButton(btnSetConductForRecalc, [editor] { return editor->isDeviceChecked(); });
}

NVT6310Widget::~NVT6310Widget() = default;

void NVT6310Widget::initWidget()
{
    // Five digits for each LCD, set before the base class's own initialisation runs.
    lcdConductValue->setDigitCount(5);
    lcdTempValue->setDigitCount(5);
    DeviceWidget::initWidget();
}

// ---- live values and device state -------------------------------------------------------

void NVT6310Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The reading is got from the tag alone; value is only handed on to the base class at the end,
    // so the null value sent by showDeviceState still shows a reading.
    const LiveReading shown = liveReading(tag);
    // The instrument's values are shown as they come, not rounded.
    const QList<LcdChannel> lcds{{QStringLiteral("ch1_value"), lcdConductValue},
                                {QStringLiteral("ch_t_value"), lcdTempValue}};
    PageDisplay::showChannel(lcds, tag, shown, -1);
    // A new main value also rebuilds the title, because the quantity shown depends on
    // conduct_recalc.
    if (tag == QLatin1String("ch1_value"))
        setMainUnitLabel();
    else if (tag == QLatin1String("error"))
        PageDisplay::showErrorCode(lbErrorCode, txtErrorText, shown, editor->tagValueText(tag));
    DeviceWidget::showDeviceChannels(tag, value);
}

void NVT6310Widget::showDeviceState()
{
    // The two values and the error are re-shown with a null value, so the page follows the tags
    // without waiting for a new reading.
    for (const char *tag : {"ch1_value", "ch_t_value", "error"})
        showDeviceChannels(QLatin1String(tag), QVariant());
    showAccessMarks(AccessMarks::standard(this), tr("+"), tr("-"));
    DeviceWidget::showDeviceState();
}

// The title follows the instrument's recalculation setting, not the combo box.
void NVT6310Widget::setMainUnitLabel()
{
    // A value of 0 means no recalculation and gives "Conductivity (mkSm/sm)". Any other value, for
    // example 1, gives "Concentration (%)".
    if (editor->tagValueToInt(QStringLiteral("conduct_recalc")) == 0)
        lbIzmParam->setText(QStringLiteral("%1 (%2)").arg(tr("Conductivity"), tr("mkSm/sm")));
    else
        lbIzmParam->setText(QStringLiteral("%1 (%2)").arg(tr("Concentration"), QStringLiteral("%")));
}

// ---- settings ------------------------------------------------------------------------------

void NVT6310Widget::showTagsInFields()
{
    FieldTable::bind(editor, this,
                     {{QStringLiteral("cmbVisualMode"), QStringLiteral("indication_mode")},
                      {QStringLiteral("cmbDiapInput"), QStringLiteral("diap_conductivity")},
                      {QStringLiteral("cmbDecimalPoint"), QStringLiteral("decimal_point")},
                      {QStringLiteral("cmbConductTempComp"), QStringLiteral("conduct_t_comp")},
                      {QStringLiteral("cmbConductRecalc"), QStringLiteral("conduct_recalc")}});
    // Called by hand after the binding, so the decimal-point field matches the bound value even if
    // the index did not change during binding.
    on_cmbConductRecalc_currentIndexChanged(cmbConductRecalc->currentIndex());
    // The command's value has a field but is not a setting: only the command writes it.
    FieldTable::bind(editor, this,
                     {{QStringLiteral("dspnSensorConstRatio"), QStringLiteral("sensor_const_ratio")},
                      {QStringLiteral("dspnConductForSensorConst"), QStringLiteral("conduct_for_sensor_const")},
                      {QStringLiteral("dspnAlfa"), QStringLiteral("alfa_const")},
                      {QStringLiteral("dspnBeta"), QStringLiteral("beta_const")},
                      {QStringLiteral("dspnReductionTemp"), QStringLiteral("reduction_t")}});
    AcceleratorRule::bindFilter(editor, this,
                                {QStringLiteral("cmbFiltrTempAccel"), QStringLiteral("filtr_accel_t")},
                                {QStringLiteral("spnFiltrTempSetpoint"), QStringLiteral("filtr_setpoint_t")},
                                {QStringLiteral("spnAverageCountTemp"), QStringLiteral("average_count_t")});
    AcceleratorRule::bindFilter(editor, this,
                                {QStringLiteral("cmbFiltrConductAccel"), QStringLiteral("filtr_accel_cond")},
                                {QStringLiteral("spnFiltrConductSetpoint"), QStringLiteral("filtr_setpoint_cond")},
                                {QStringLiteral("spnAverageCountConduct"), QStringLiteral("average_count_cond")});
    DeviceWidget::showTagsInFields();
}

// The decimal point means something only for a recalculated concentration.
void NVT6310Widget::on_cmbConductRecalc_currentIndexChanged(int index)
{
    // Only index 1 enables the field and its label. Index 0, -1 or any other index disables both.
    editor->setFieldEnabled(cmbDecimalPoint, index == 1, lbDecimalPoint);
}

void NVT6310Widget::on_cmbFiltrTempAccel_currentIndexChanged(int index)
{
    AcceleratorRule::apply(editor, spnFiltrTempSetpoint, index);
}

void NVT6310Widget::on_cmbFiltrConductAccel_currentIndexChanged(int index)
{
    AcceleratorRule::apply(editor, spnFiltrConductSetpoint, index);
}

// Sends the reference conductivity from which the instrument calculates its
// sensor constant, after showing what it measures now.
void NVT6310Widget::on_btnSetConductForRecalc_clicked()
{
    // The refresh comes first so that the question can quote the current reading of ch1_value.
    on_btnRefresh_clicked();
    const QVariant conductivity = editor->shownValue(dspnConductForSensorConst);
    // The numbers keep a decimal point whatever the language or the form's locale.
    const auto number = [](double value) { return QString::number(float(value), 'g', 6); };
    DeviceCommand command;
    command.tag = QStringLiteral("conduct_for_sensor_const");
    command.value = conductivity;
    // The second sentence holds only %2. arg replaces the lowest placeholder present, so the
    // number still lands there.
    command.question =
        tr("Current measurement result: %1\n").arg(currentReadingText(QStringLiteral("ch1_value"), number))
        + tr("Do you really want to set the conductivity value\nfor calculating the sensor constant to %2?")
              .arg(number(conductivity.toDouble()));
    // The command writes conduct_for_sensor_const, which the editor does not list among its
    // settings tags.
    runCommand(command);
}

// ---- frame -----------------------------------------------------------------------------------

bool NVT6310Widget::validateInput()
{
    // No cross-field check for this model, so any input is accepted.
    return true;
}

void NVT6310Widget::onUpdateButtons()
{
    updateCommandButtons();
}

void NVT6310Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void NVT6310Widget::changeEvent(QEvent *event)
{
    // Any other event returns before reaching the base handler, so only a language change gets to
    // DeviceWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "LanguageChange";
    retranslateUi(this);
    // The title is composed in code from conduct_recalc and translated words, so it is rebuilt
    // after retranslateUi.
    setMainUnitLabel();
    DeviceWidget::changeEvent(event);
}
