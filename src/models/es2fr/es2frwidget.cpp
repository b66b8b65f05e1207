/*
 * Builds the ES-2FR page, a single-channel form. Settings move through the kFields table and the
 * units helper. m_display draws the live value and the error. validateInput checks the input and
 * indication ranges. The zero and gain buttons each run a confirmed one-shot command.
 */
#include "models/es2fr/es2frwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/limitscheck.h"

namespace {

// The form's min/max input fields carry the tags min_for_indication and max_for_indication, unlike
// the BFX-3335's min_input and max_input.
const QList<FieldBinding> kFields = {
    {"cmbDecimalPoint", "decimal_point", {}},
    {"spnAverageCount", "average_count", {}},
    {"dspnMinInput", "min_for_indication", {}},
    {"dspnMaxInput", "max_for_indication", {}},
    {"dspnIndicationForMin", "indication_for_min", {}},
    {"dspnIndicationForMax", "indication_for_max", {}},
    {"cmbConvertFunction", "convert_input", {}},
};

} // namespace

ES2FRWidget::ES2FRWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_display(editor)
    , m_units(editor, this, QStringLiteral("measure_unit"))
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &ES2FRWidget::onUpdateButtons);

    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Value"), QStringLiteral("ch1_value"), 0, true),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);
    addCheckedCommandButtons({btnZeroCorrect, btnGainCorrect});

    m_display.addLcd("ch1_value", lcdCh1Value);
    // Unlike the BFX-3335, there is no output-current or relay display.
    m_display.addError("error", lbErrorCode, txtErrorText);
}

void ES2FRWidget::changeEvent(QEvent *event)
{
    LOG_INFO << (event->type() == QEvent::LanguageChange);
    retranslatePage(event, [this] { retranslateUi(this); });
}

void ES2FRWidget::initWidget()
{
    LOG_INFO;
    lcdCh1Value->setDigitCount(5);
    // This model has no linearisation points.
    if (tabWidget->count() > 1)
        tabWidget->removeTab(1);
    DeviceWidget::initWidget();
}

void ES2FRWidget::showTagsInFields()
{
    FieldTable::bind(editor, this, kFields);
    m_units.bind(cmbInputUnits);
    // Applied by hand after binding, so the unit label matches the stored choice.
    on_cmbInputUnits_currentIndexChanged(cmbInputUnits->currentIndex());
    DeviceWidget::showTagsInFields();
}

void ES2FRWidget::showDeviceState()
{
    LOG_INFO;
    m_display.showStored(this);
    showAccessMarks(AccessMarks::standard(this));
    lbUnit->setText(m_units.unitText());
    DeviceWidget::showDeviceState();
}

void ES2FRWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    m_display.showOnPage(this, tag, value);
}

bool ES2FRWidget::validateInput()
{
    // Saving is refused unless the ranges pass the shared confirmation, which receives this page
    // and the four range fields.
    return LimitsCheck::confirmRanges(editor, this, dspnMinInput, dspnMaxInput, dspnIndicationForMin,
                                      dspnIndicationForMax);
}

void ES2FRWidget::onUpdateButtons()
{
    LOG_INFO << editor->isDeviceChecked();
}

void ES2FRWidget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void ES2FRWidget::on_cmbInputUnits_currentIndexChanged(int index)
{
    m_units.apply(index);
}

// "corr_zero" and "corr_gain_factor" are 32-bit commands over 9Dh-9Eh and
// 9Eh-9Fh; the editor reads back what a command wrote over ("average_count"
// at 9Fh), so the form shows what the instrument holds afterwards.
void ES2FRWidget::on_btnZeroCorrect_clicked()
{
    runCommand({QStringLiteral("corr_zero"), 0, tr("Do you really want to perform a zero adjustment?"), false, true});
}

void ES2FRWidget::on_btnGainCorrect_clicked()
{
    runCommand({QStringLiteral("corr_gain_factor"), 1,
                tr("Do you really want to perform a amplification factor adjustment?"), false, true});
}
