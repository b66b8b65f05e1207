/*
 * Builds the BFJ6Y page and keeps its captions, unit labels and archive headers in step with the
 * tags the editor holds. Live values come in through showDeviceChannels, which draws each channel
 * tag on both of its LCDs from the stored reading. A value tag also sets its channel's caption
 * from that channel's input type, both on the form and in the archive column. showTagsInFields
 * binds the relay and output fields with the editor's signals blocked, then sets captions and
 * units. changeEvent sets the same texts again after retranslation.
 */
#include "models/bfj6y/bfj6ywidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/relayoutputfields.h"
#include "measure/archive64kwidget.h"

#include <QEvent>
#include <QSignalBlocker>

BFJ6YWidget::BFJ6YWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_units(editor, {QStringLiteral("input_type_1"), QStringLiteral("input_type_2")})
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &BFJ6YWidget::onUpdateButtons);

    // The third arguments 0 to 3 follow the archive's columns after the date: Channel 1, Temper 1,
    // Channel 2, Temper 2.
    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("Channel 1"), QStringLiteral("ch1_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper 1"), QStringLiteral("ch1_t_value"), 1, true),
        StandardPages::measureChannel(QT_TR_NOOP("Channel 2"), QStringLiteral("ch2_value"), 2, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper 2"), QStringLiteral("ch2_t_value"), 3, true),
    };
    PageFrame frame{tabMainWidget, stackedStartWidget, stackedCommentWidget, true, channels};
    frame.startStopInTwoRows = true; // a narrow column
    addStandardPages(frame, {StandardPage::StartStop, StandardPage::Comment, StandardPage::Archive64K,
                             StandardPage::Measure, StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    // Each channel keeps its own pair of archive columns (the page's default).
    m_archive = qobject_cast<Archive64KWidget *>(childPage(StandardPages::key(StandardPage::Archive64K)));
    addCommandButton(btnRefresh);

    // Each tag feeds two LCDs, one per view, so a single reading updates both.
    m_lcds = {{QStringLiteral("ch1_value"), lcd_Value_1},     {QStringLiteral("ch1_value"), lcd_Value_11},
              {QStringLiteral("ch1_t_value"), lcd_T_Value_1}, {QStringLiteral("ch1_t_value"), lcd_T_Value_11},
              {QStringLiteral("ch2_value"), lcd_Value_2},     {QStringLiteral("ch2_value"), lcd_Value_22},
              {QStringLiteral("ch2_t_value"), lcd_T_Value_2}, {QStringLiteral("ch2_t_value"), lcd_T_Value_22}};
}

BFJ6YWidget::~BFJ6YWidget() = default;

void BFJ6YWidget::initWidget()
{
    // Headers are set before the base class initialises the pages, so the archive starts with
    // readable column names.
    updateArchiveHeaderLabels();
    DeviceWidget::initWidget();
}

void BFJ6YWidget::updateArchiveHeaderLabels()
{
    if (m_archive)
        m_archive->setArchiveHeaderLabels({tr("Date"), tr("Channel 1"), tr("Temper 1"), tr("Channel 2"), tr("Temper 2")});
}

// ---- live values and device state -------------------------------------------------------

void BFJ6YWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // The display reads liveReading(tag), not value, so a call with an empty QVariant still shows
    // the last stored reading.
    if (tag.startsWith(QLatin1String("ch")))
        PageDisplay::showChannel(m_lcds, tag, liveReading(tag), 2);
    // Only the value tags refresh captions; the temperature tags ch1_t_value and ch2_t_value leave
    // them as they are.
    if (tag == QLatin1String("ch1_value"))
        updateChannel1Captions();
    else if (tag == QLatin1String("ch2_value"))
        updateChannel2Captions();
    DeviceWidget::showDeviceChannels(tag, value);
}

void BFJ6YWidget::showDeviceState()
{
    LOG_INFO;
    // Replays all four channel tags with an empty value, so the LCDs and captions show what is
    // stored without a new reading.
    for (const char *tag : {"ch1_value", "ch1_t_value", "ch2_value", "ch2_t_value"})
        showDeviceChannels(QLatin1String(tag), QVariant());
    // The mode as the instrument last gave it, or a dash before any reading.
    const LiveReading mode = liveReading(QStringLiteral("mode"));
    // Only 0 reads as Measurement; any other number, such as 1 or 2, reads as Programming.
    mode.show(lbMode, mode.value().toInt() == 0 ? tr("Measurement") : tr("Programming"));
    DeviceWidget::showDeviceState();
}

void BFJ6YWidget::updateChannel1Captions()
{
    // Column 1 is "Channel 1" in the archive header list set by updateArchiveHeaderLabels.
    showChannelCaption(QStringLiteral("input_type_1"), {lbIzmParam_1, lbIzmParam_11}, 1);
}

void BFJ6YWidget::updateChannel2Captions()
{
    // Column 3 is "Channel 2", two places after channel 1 because "Temper 1" sits between them.
    showChannelCaption(QStringLiteral("input_type_2"), {lbIzmParam_2, lbIzmParam_22}, 3);
}

void BFJ6YWidget::showChannelCaption(const QString &inputTypeTag, const QList<QLabel *> &captions, int archiveColumn)
{
    // The caption is the display text of the channel's input type, so it names the measured
    // quantity and not a raw number.
    const QString text = editor->tagValueText(inputTypeTag);
    for (QLabel *caption : captions)
        caption->setText(text);
    if (m_archive)
        m_archive->setArchiveHeaderLabel(archiveColumn, text);
}

// The input types and the mode are shown too: a refresh that could not read
// them is not a successful one.
void BFJ6YWidget::on_btnRefresh_clicked()
{
    refreshDeviceReading({QStringLiteral("input_type_1"), QStringLiteral("input_type_2"), QStringLiteral("mode")});
}

// ---- settings ------------------------------------------------------------------------------

void BFJ6YWidget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    const QList<QLabel *> relayUnits{lbRelay1_Unit, lbRelay2_Unit, lbRelay3_Unit, lbRelay4_Unit};
    const QList<QComboBox *> relayBindings{cmbRelay1_Param, cmbRelay2_Param, cmbRelay3_Param, cmbRelay4_Param};
    // Relay N's callback uses index N - 1, so relay 3 updates lbRelay3_Unit from cmbRelay3_Param.
    // The output callback acts only for output 1; updateParamUnitLabels below sets both outputs'
    // units anyway.
    RelayOutputFields::bind(
        editor, this, 4, 2,
        [&](int relay) { setUnitLabelBySelect(relayUnits.at(relay - 1), relayBindings.at(relay - 1)); },
        [this](int output) {
            if (output == 1)
                on_cmbIout1_Param_currentIndexChanged(cmbIout1_Param->currentIndex());
        });

    {
        // While this blocker lives, the editor's signals are held, so setting combo boxes here
        // does not reach the editor as an edit.
        const QSignalBlocker editorSignals(editor);
        // Set from the digit the slot compares with, so this never rewrites the variant.
        cmbVariant->setCurrentIndex(qMax(variantNumber(), 0));
        // The call returns at once, because the index now equals qMax(variantNumber(), 0); it only
        // keeps the slot's logging in step.
        on_cmbVariant_currentIndexChanged(cmbVariant->currentIndex());
        updateChannel1Captions();
        updateChannel2Captions();
        updateParamUnitLabels();
        // The base call runs last, still inside the block, after every caption and unit has been
        // set.
        DeviceWidget::showTagsInFields();
    }
}

void BFJ6YWidget::setUnitLabelBySelect(QLabel *label, QComboBox *param)
{
    const QString unit = m_units.showUnit(label, param);
    // An empty unit is not logged.
    if (!unit.isEmpty())
        LOG_INFO << "unit" << unit;
}

void BFJ6YWidget::updateParamUnitLabels()
{
    setUnitLabelBySelect(lbRelay1_Unit, cmbRelay1_Param);
    setUnitLabelBySelect(lbRelay2_Unit, cmbRelay2_Param);
    setUnitLabelBySelect(lbRelay3_Unit, cmbRelay3_Param);
    setUnitLabelBySelect(lbRelay4_Unit, cmbRelay4_Param);
    setUnitLabelBySelect(lbIout1_UnitMin, cmbIout1_Param);
    setUnitLabelBySelect(lbIout1_UnitMax, cmbIout1_Param);
    setUnitLabelBySelect(lbIout2_UnitMin, cmbIout2_Param);
    setUnitLabelBySelect(lbIout2_UnitMax, cmbIout2_Param);
}

int BFJ6YWidget::variantNumber() const
{
    bool ok = false;
    // Position 0, length 1 of the variant string; text that does not convert to an integer gives
    // -1.
    const int number = editor->deviceVariant(0, 1).toInt(&ok);
    return ok ? number : -1;
}

void BFJ6YWidget::on_cmbVariant_currentIndexChanged(int index)
{
    LOG_INFO << index;
    // A stored -1 compares as 0. Choosing index 0 then writes nothing, while choosing 2 writes "2"
    // into the variant's first place.
    if (index < 0 || index == qMax(variantNumber(), 0))
        return;
    editor->setDeviceVariant(0, QString::number(index));
}

void BFJ6YWidget::on_cmbRelay1_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbRelay1_Unit, cmbRelay1_Param);
}

void BFJ6YWidget::on_cmbRelay2_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbRelay2_Unit, cmbRelay2_Param);
}

void BFJ6YWidget::on_cmbRelay3_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbRelay3_Unit, cmbRelay3_Param);
}

void BFJ6YWidget::on_cmbRelay4_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbRelay4_Unit, cmbRelay4_Param);
}

void BFJ6YWidget::on_cmbIout1_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbIout1_UnitMin, cmbIout1_Param);
    setUnitLabelBySelect(lbIout1_UnitMax, cmbIout1_Param);
}

void BFJ6YWidget::on_cmbIout2_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbIout2_UnitMin, cmbIout2_Param);
    setUnitLabelBySelect(lbIout2_UnitMax, cmbIout2_Param);
}

// ---- frame -----------------------------------------------------------------------------------

bool BFJ6YWidget::validateInput()
{
    // This page has no cross-field checks, so saving is never refused here.
    return true;
}

void BFJ6YWidget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

void BFJ6YWidget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

// Retranslation puts the form's texts back: the captions, units and archive
// headers are set again, and the usage choice is kept without writing it.
void BFJ6YWidget::changeEvent(QEvent *event)
{
    // Other events return here without reaching DeviceWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi refills the combo boxes. Blocking signals stops on_cmbVariant from writing a
    // new variant while the index is saved and restored.
    const QSignalBlocker pageSignals(this);
    LOG_INFO << "******* LanguageChange";
    const QSignalBlocker variantSignals(cmbVariant);
    const int variant = cmbVariant->currentIndex();
    retranslateUi(this);
    cmbVariant->setCurrentIndex(variant);
    DeviceWidget::changeEvent(event);
    // retranslateUi puts back the form's default texts, so the dynamic headers, captions and units
    // are set again afterwards.
    updateArchiveHeaderLabels();
    updateChannel1Captions();
    updateChannel2Captions();
    updateParamUnitLabels();
}
