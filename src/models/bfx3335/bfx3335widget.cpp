/*
 * Builds the BFX-3335 page and moves its settings between the editor's tags and the form's fields.
 * The fields are mostly bound through shared helpers and the kInputFields table. Live tags reach
 * m_display, which draws the value, the output current, the error and the two relay states.
 * showDeviceState redraws the stored readings with the access marks and unit. validateInput checks
 * the input and indication ranges before writing. The zero and gain buttons each run a confirmed
 * one-shot command.
 */
#include "models/bfx3335/bfx3335widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/acceleratorrule.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/converterfields.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/limitscheck.h"
#include "editors/helpers/statetexts.h"

namespace {

// Maps object names on the form to tag names; FieldTable::bind looks each widget up by name.
const QList<FieldBinding> kInputFields = {
    {"dspnMinInput", "min_input", {}},
    {"dspnMaxInput", "max_input", {}},
    {"dspnIndicationForMin", "min_indication", {}},
    {"dspnIndicationForMax", "max_indication", {}},
    {"cmbConvertFunction", "convert_input", {}},
    {"cmbTempComp", "temper_compensation", {}},
    {"spnLinePoints", "line_points", {}},
};

} // namespace

BFX3335Widget::BFX3335Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_display(editor)
    , m_units(editor, this, QStringLiteral("indication_units"))
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &BFX3335Widget::onUpdateButtons);

    const QList<QVariantMap> channels =
        ConverterFields::valueAndCurrentChannels(QT_TR_NOOP("Value"), QT_TR_NOOP("Current"), false);
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);
    // Zero and gain adjustment are registered as checked command buttons, separate from the
    // refresh button.
    addCheckedCommandButtons({btnZeroCorrect, btnGainCorrect});

    m_display.addLcd("ch1_value", lcdCh1Value);
    m_display.addNumber("ch1_output_current", txtCh1OutputCurrent);
    m_display.addError("error", lbErrorCode, txtErrorText);
    // The "outputs" tag is split into the two relay-state labels, shown with the StateTexts::on
    // and StateTexts::off texts.
    m_display.addBits("outputs", {lbRele1State, lbRele2State}, StateTexts::on, StateTexts::off);
}

void BFX3335Widget::changeEvent(QEvent *event)
{
    LOG_INFO << (event->type() == QEvent::LanguageChange);
    retranslatePage(event, [this] { retranslateUi(this); });
}

void BFX3335Widget::initWidget()
{
    LOG_INFO;
    // Set before the base initialises the page.
    lcdCh1Value->setDigitCount(5);
    DeviceWidget::initWidget();
}

void BFX3335Widget::showTagsInFields()
{
    editor->bindComboBox(QStringLiteral("decimal_point"), cmbDecimalPoint, QString());
    ConverterFields::bindFilter(editor, this);
    FieldTable::bind(editor, this, kInputFields);
    // Runs after FieldTable::bind, because the row count comes from spnLinePoints, which that bind
    // has just filled.
    showLinePoints();
    m_units.bind(cmbInputUnits);
    // Applied by hand after binding, so the unit matches the stored choice even when binding
    // emitted no index change.
    on_cmbInputUnits_currentIndexChanged(cmbInputUnits->currentIndex());
    FieldTable::bind(editor, this, ConverterFields::currentOutput());
    FieldTable::bind(editor, this, ConverterFields::relay(), 1, 2);
    DeviceWidget::showTagsInFields();
}

// The instrument's linearisation points, shown only.
void BFX3335Widget::showLinePoints()
{
    tableWidgetPoints->clear();
    tableWidgetPoints->setColumnCount(2);
    // A negative count gives an empty table. With 3, rows 0 to 2 read "Point 1" to "Point 3" with
    // tags line_point_1 to line_point_3.
    const int count = qMax(0, spnLinePoints->value());
    tableWidgetPoints->setRowCount(count);
    tableWidgetPoints->setHorizontalHeaderLabels({tr("Points"), tr("Value")});
    for (int n = 1; n <= count; ++n) {
        auto *point = new QTableWidgetItem(tr("Point %1").arg(n));
        auto *value = new QTableWidgetItem;
        // A point nobody read in this session shows none.
        const QString tag = QStringLiteral("line_point_%1").arg(n);
        // An empty QVariant leaves the cell blank rather than showing 0.
        value->setData(Qt::DisplayRole,
                       editor->isTagValueShown(tag) ? QVariant(double(editor->tagValueToFloat(tag))) : QVariant());
        // Both cells are made read-only, so the table can never edit the points.
        for (QTableWidgetItem *item : {point, value})
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        tableWidgetPoints->setItem(n - 1, 0, point);
        tableWidgetPoints->setItem(n - 1, 1, value);
    }
}

void BFX3335Widget::showDeviceState()
{
    LOG_INFO;
    m_display.showStored(this);
    showAccessMarks(AccessMarks::standard(this));
    lbUnit->setText(m_units.unitText());
    DeviceWidget::showDeviceState();
}

void BFX3335Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    m_display.showOnPage(this, tag, value);
}

bool BFX3335Widget::validateInput()
{
    return LimitsCheck::confirmRanges(editor, this, dspnMinInput, dspnMaxInput, dspnIndicationForMin,
                                      dspnIndicationForMax);
}

void BFX3335Widget::onUpdateButtons()
{
    LOG_INFO << editor->isDeviceChecked();
}

void BFX3335Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void BFX3335Widget::on_cmbInputUnits_currentIndexChanged(int index)
{
    m_units.apply(index);
}

void BFX3335Widget::on_cmbFiltrAccel_currentIndexChanged(int index)
{
    // The threshold spin box follows the accelerator choice, through AcceleratorRule.
    AcceleratorRule::showThreshold(spnFiltrSetpoint, index);
}

void BFX3335Widget::on_btnZeroCorrect_clicked()
{
    runCommand({QStringLiteral("input_0_correction"), 0,
                tr("Do you really want to perform a zero adjustment?"), false, true});
}

void BFX3335Widget::on_btnGainCorrect_clicked()
{
    runCommand({QStringLiteral("gain_correction"), 1,
                tr("Do you really want to perform a amplification factor adjustment?"), false, true});
}
