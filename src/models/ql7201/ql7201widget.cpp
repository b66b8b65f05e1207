/*
 * Shows one instrument's live readings and settings on a tabbed page, and keeps the settings
 * fields consistent with the chosen modes. Live values come in tag by tag through
 * showDeviceChannels, which puts each value on its LCD, keeps the main-value caption and the error
 * display current, and then hands the value to the base page. showTagsInFields binds the settings
 * widgets to their tags in two groups and applies the input-mode rules between the two groups. The
 * combo-box slots rerun the same rules on every change. ControlFieldsByInputMode always finishes
 * through ControlFieldsByCompensationMode, so the thermometer fields follow both combo boxes.
 */
#include "models/ql7201/ql7201widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/acceleratorrule.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/pagedisplay.h"
#include "measure/measurewidget.h"

#include <QEvent>

QL7201Widget::QL7201Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO;
    setupUi(this);
    // onUpdateButtons only logs the checked state; no button is touched here.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &QL7201Widget::onUpdateButtons);

    // These tags must match the ones showDeviceChannels maps to its LCDs, or a value reaches one
    // list and not the other; the third argument numbers the channels 0 to 3.
    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Value"), QStringLiteral("ch1_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temperature"), QStringLiteral("ch_t_value"), 1, true),
        StandardPages::measureChannel(QT_TR_NOOP("Voltage"), QStringLiteral("ch_u_value"), 2, true),
        StandardPages::measureChannel(QT_TR_NOOP("R"), QStringLiteral("ch_r_value"), 3, false),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    // qobject_cast gives nullptr when that page is missing or is of another type, so
    // m_measureWidget must be checked before any use.
    m_measureWidget = qobject_cast<MeasureWidget *>(childPage(StandardPages::key(StandardPage::Measure)));
    addCommandButton(btnRefresh);
}

QL7201Widget::~QL7201Widget() = default;

void QL7201Widget::initWidget()
{
    // Six digits for pH, temperature and resistance, and seven for the voltage.
    // ControlFieldsByInputMode later sets the pH display to seven digits whenever the input mode
    // is not 0.
    lcd_pH_Value->setDigitCount(6);
    lcd_T_Value->setDigitCount(6);
    lcd_R_Value->setDigitCount(6);
    lcd_U_Value->setDigitCount(7);
    DeviceWidget::initWidget();
}

// ---- live values and device state -------------------------------------------------------

void QL7201Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    // Read once, so the LCD and the error display show the same stored reading. The value passed
    // in is only handed on to the base page.
    const LiveReading shown = liveReading(tag);
    const QList<LcdChannel> lcds{{QStringLiteral("ch1_value"), lcd_pH_Value},
                                {QStringLiteral("ch_t_value"), lcd_T_Value},
                                {QStringLiteral("ch_r_value"), lcd_R_Value},
                                {QStringLiteral("ch_u_value"), lcd_U_Value}};
    PageDisplay::showChannel(lcds, tag, shown, 2);
    // The caption is built from the input_mode tag and is refreshed each time the main value
    // arrives.
    if (tag == QLatin1String("ch1_value"))
        setMainUnitLabel();
    else if (tag == QLatin1String("error"))
        PageDisplay::showErrorCode(lbErrorCode, txtErrorText, shown, editor->tagValueText(tag));
    DeviceWidget::showDeviceChannels(tag, value);
}

void QL7201Widget::showDeviceState()
{
    // Each tag is replayed with a null value. showDeviceChannels takes what it shows from
    // liveReading, so the LCDs and the error fields show the latest stored readings.
    for (const char *tag : {"ch1_value", "ch_t_value", "ch_u_value", "ch_r_value", "error"})
        showDeviceChannels(QLatin1String(tag), QVariant());
    showAccessMarks(AccessMarks::standard(this), tr("+"), tr("-"));
    DeviceWidget::showDeviceState();
}

void QL7201Widget::setMainUnitLabel()
{
    const QString input = QStringLiteral("input_mode");
    // Input mode 1 gives "mV" and every other value gives "pH". For mode 1 the label reads as the
    // mode's own text followed by "(mV)".
    const QString unit = editor->tagValueToInt(input) == 1 ? tr("mV") : QStringLiteral("pH");
    lbIzmParam->setText(QStringLiteral("%1 (%2)").arg(editor->tagValueText(input), unit));
}

// ---- settings ------------------------------------------------------------------------------

void QL7201Widget::showTagsInFields()
{
    FieldTable::bind(editor, this,
                     {{QStringLiteral("cmbInputMode"), QStringLiteral("input_mode")},
                      {QStringLiteral("cmbVisualMode"), QStringLiteral("indication_mode")},
                      {QStringLiteral("dspnEi"), QStringLiteral("ei_isopotential_point")},
                      {QStringLiteral("dspnS"), QStringLiteral("steepness")},
                      {QStringLiteral("dspnpHi"), QStringLiteral("phi_isopotential_point")},
                      {QStringLiteral("cmbCompensationMode"), QStringLiteral("thermal_compensation_mode")},
                      {QStringLiteral("cmbVeryCleanWater"), QStringLiteral("very_clean_water")}});
    // The combo box is read after the first binding, so the rules below act on the index that
    // binding left in it. An empty combo box gives -1.
    const int inputMode = cmbInputMode->currentIndex();
    LOG_INFO << "InputMode:" << inputMode;
    LOG_INFO << "CompensationMode:" << cmbCompensationMode->currentIndex();
    // Runs before the second group is bound; that group holds the temperature and decimal-point
    // fields these rules enable or disable.
    ControlFieldsByInputMode(inputMode);

    FieldTable::bind(editor, this,
                     {{QStringLiteral("dspnHandSetTemperature"), QStringLiteral("t_value_hand_correction")},
                      {QStringLiteral("cmbResistorType"), QStringLiteral("resistor_type")},
                      {QStringLiteral("dspnResistanceTS0"), QStringLiteral("resistance_ts_0celsius")},
                      {QStringLiteral("dspnThermalCorrection"), QStringLiteral("t_for_correction")},
                      {QStringLiteral("cmbDecimalPoint"), QStringLiteral("decimal_point")},
                      {QStringLiteral("dspnIndicationMin"), QStringLiteral("min_indication")},
                      {QStringLiteral("dspnIndicationMax"), QStringLiteral("max_indication")}});
    // Each filter ties an accelerator combo box to its setpoint and its averaging count. The
    // accelerator slots below apply the same rule when the user changes the combo box.
    AcceleratorRule::bindFilter(editor, this, {QStringLiteral("cmbFiltrUAccel"), QStringLiteral("filtr_accel_u")},
                                {QStringLiteral("spnFiltrUSetpoint"), QStringLiteral("filtr_setpoint_u")},
                                {QStringLiteral("spnAverageCountU"), QStringLiteral("average_count_u")});
    AcceleratorRule::bindFilter(editor, this, {QStringLiteral("cmbFiltrRAccel"), QStringLiteral("filtr_accel_r")},
                                {QStringLiteral("spnFiltrRSetpoint"), QStringLiteral("filtr_setpoint_r")},
                                {QStringLiteral("spnAverageCountR"), QStringLiteral("average_count_r")});
    DeviceWidget::showTagsInFields();
}

// Input mode 0 measures pH, 1 redox potential in millivolts; any other index
// (an empty combo box among them) keeps only the fields common to both.
void QL7201Widget::ControlFieldsByInputMode(int mode)
{
    LOG_INFO << mode;
    // Mode 1 and any unknown mode show seven digits; pH shows six.
    lcd_pH_Value->setDigitCount(mode == 0 ? 6 : 7);
    editor->setFieldEnabled(cmbVeryCleanWater, mode == 0, lbVeryCleanWater);
    editor->setFieldEnabled(cmbCompensationMode, mode == 0, lbCompensationMode);
    stackedWidgetPH->setCurrentIndex(mode); // an index without a page leaves the page
    // Off and on again: a change of the mode marks the electrode's Ei and S for writing.
    for (QWidget *field : {static_cast<QWidget *>(dspnEi), static_cast<QWidget *>(dspnS)}) {
        editor->setFieldEnabled(field, false, nullptr);
        editor->setFieldEnabled(field, true, nullptr);
    }
    // pHi applies only to pH and the decimal point only to mV, so with an index of -1 both stay
    // disabled.
    editor->setFieldEnabled(dspnpHi, mode == 0, nullptr);
    editor->setFieldEnabled(cmbDecimalPoint, mode == 1, lbDecimalPoint);
    // Read in every mode but used only for mode 0.
    const int compensation = cmbCompensationMode->currentIndex();
    LOG_INFO << "CompensationMode:" << compensation;
    // Outside pH measurement the thermometer always compensates.
    ControlFieldsByCompensationMode(mode == 0 ? compensation : 2);
}

// 0: a temperature set by hand; 1 (and 2, given outside pH measurement): the
// resistance thermometer; any other index: neither.
void QL7201Widget::ControlFieldsByCompensationMode(int mode)
{
    // Examples: 0 shows page 1 of the stack and enables only the hand-set temperature. 1 or 2
    // shows page 0 and enables the three thermometer fields. -1 shows page 1 with all four fields
    // disabled.
    const bool manual = mode == 0;
    const bool thermometer = mode == 1 || mode == 2;
    stackedWidgetTermParam->setCurrentIndex(thermometer ? 0 : 1);
    editor->setFieldEnabled(dspnHandSetTemperature, manual, nullptr);
    for (QWidget *field : {static_cast<QWidget *>(cmbResistorType), static_cast<QWidget *>(dspnResistanceTS0),
                           static_cast<QWidget *>(dspnThermalCorrection)})
        editor->setFieldEnabled(field, thermometer, nullptr);
}

// setupUi connects these on_<name>_<signal> slots by name, so they also run when a binding sets
// the combo box, not only when the user changes it.
void QL7201Widget::on_cmbInputMode_currentIndexChanged(int index)
{
    ControlFieldsByInputMode(index);
}

void QL7201Widget::on_cmbCompensationMode_currentIndexChanged(int index)
{
    ControlFieldsByCompensationMode(index);
}

void QL7201Widget::on_cmbFiltrUAccel_currentIndexChanged(int index)
{
    AcceleratorRule::apply(editor, spnFiltrUSetpoint, index);
}

void QL7201Widget::on_cmbFiltrRAccel_currentIndexChanged(int index)
{
    AcceleratorRule::apply(editor, spnFiltrRSetpoint, index);
}

// ---- frame -----------------------------------------------------------------------------------

bool QL7201Widget::validateInput()
{
    return true;
}

void QL7201Widget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

void QL7201Widget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

void QL7201Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void QL7201Widget::changeEvent(QEvent *event)
{
    // Only a language change is handled. Every other change event returns here without reaching
    // DeviceWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    LOG_INFO << "LanguageChange";
    // retranslateUi restores the form's texts, so the caption is rebuilt from the tag afterwards.
    retranslateUi(this);
    setMainUnitLabel();
    DeviceWidget::changeEvent(event);
}
