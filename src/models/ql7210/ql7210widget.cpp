/*
 * Shows a single-channel measured value with its temperature, the operating mode, and the settings
 * of two relays and two current outputs. The constructor builds the standard pages, an Archive64K
 * page among them, and keeps that archive page for its column header. Live values reach the two
 * LCDs through showDeviceChannels. Each main value refreshes the caption from the input_type tag,
 * both on the page and in the archive. showTagsInFields binds the relay and output fields, then
 * sets every unit label from m_units according to the quantity each combo box selects. The
 * combo-box slots and changeEvent keep those labels current.
 */
#include "models/ql7210/ql7210widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/relayoutputfields.h"
#include "measure/archive64kwidget.h"

#include <QEvent>
#include <QSignalBlocker>

QL7210Widget::QL7210Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_units(editor, {QStringLiteral("input_type")})
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &QL7210Widget::onUpdateButtons);

    const QList<QVariantMap> channels = {
        StandardPages::measureChannel(QT_TR_NOOP("pH (OVP)"), QStringLiteral("ch1_value"), 0, true),
        StandardPages::measureChannel(QT_TR_NOOP("Temper"), QStringLiteral("ch1_t_value"), 1, true),
    };
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     {StandardPage::StartStop, StandardPage::Comment, StandardPage::Archive64K,
                      StandardPage::Measure, StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    // One channel: a record's values fill the archive columns from the first on.
    m_archive = qobject_cast<Archive64KWidget *>(childPage(StandardPages::key(StandardPage::Archive64K)));
    // The archive page may be absent or of another type, so every use of m_archive checks it for
    // null.
    if (m_archive)
        m_archive->twoChannelLayout = false;
    addCommandButton(btnRefresh);
}

QL7210Widget::~QL7210Widget() = default;

void QL7210Widget::initWidget()
{
    DeviceWidget::initWidget();
}

// ---- live values and device state -------------------------------------------------------

void QL7210Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    // Only tags starting with "ch" are looked up among the LCDs; tags such as mode and input_type
    // skip this step.
    if (tag.startsWith(QLatin1String("ch"))) {
        const QList<LcdChannel> lcds{{QStringLiteral("ch1_value"), lcd_Value_1},
                                    {QStringLiteral("ch1_t_value"), lcd_T_Value_1}};
        PageDisplay::showChannel(lcds, tag, liveReading(tag), 2);
    }
    if (tag == QLatin1String("ch1_value"))
        updateChannel1Captions();
    DeviceWidget::showDeviceChannels(tag, value);
}

void QL7210Widget::showDeviceState()
{
    LOG_INFO;
    showDeviceChannels(QStringLiteral("ch1_value"), QVariant());
    showDeviceChannels(QStringLiteral("ch1_t_value"), QVariant());
    // The mode as the instrument last gave it, or a dash before any reading.
    const LiveReading mode = liveReading(QStringLiteral("mode"));
    // Mode 0 is shown as Measurement, and any other value, e.g. 3, as Programming.
    mode.show(lbMode, mode.value().toInt() == 0 ? tr("Measurement") : tr("Programming"));
    DeviceWidget::showDeviceState();
}

void QL7210Widget::updateChannel1Captions()
{
    // One text serves both the page caption and the header of archive column 1.
    const QString text = editor->tagValueText(QStringLiteral("input_type"));
    lbIzmParam_1->setText(text);
    if (m_archive)
        m_archive->setArchiveHeaderLabel(1, text);
}

// The input type and the mode are shown too: a refresh that could not read
// them is not a successful one.
void QL7210Widget::on_btnRefresh_clicked()
{
    refreshDeviceReading({QStringLiteral("input_type"), QStringLiteral("mode")});
}

// ---- settings ------------------------------------------------------------------------------

void QL7210Widget::showTagsInFields()
{
    LOG_INFO << "********** START ******************";
    // The first callback runs per relay and the second per output. Only output 1 reacts in the
    // second callback; updateParamUnitLabels below covers output 2 and every other label.
    RelayOutputFields::bind(
        editor, this, 2, 2,
        [this](int relay) {
            if (relay == 1)
                setUnitLabelBySelect(lbRelay1_Unit, cmbRelay1_Param);
            else
                setUnitLabelBySelect(lbRelay2_Unit, cmbRelay2_Param);
        },
        [this](int output) {
            if (output == 1)
                on_cmbIout1_Param_currentIndexChanged(cmbIout1_Param->currentIndex());
        });
    updateChannel1Captions();
    updateParamUnitLabels();
    DeviceWidget::showTagsInFields();
}

void QL7210Widget::setUnitLabelBySelect(QLabel *label, QComboBox *binding)
{
    // Only a non-empty unit from m_units is logged.
    const QString unit = m_units.showUnit(label, binding);
    if (!unit.isEmpty())
        LOG_INFO << "unit" << unit;
}

void QL7210Widget::updateParamUnitLabels()
{
    setUnitLabelBySelect(lbRelay1_Unit, cmbRelay1_Param);
    setUnitLabelBySelect(lbRelay2_Unit, cmbRelay2_Param);
    // Each current output has a minimum and a maximum label, and both follow the same combo box.
    setUnitLabelBySelect(lbIout1_UnitMin, cmbIout1_Param);
    setUnitLabelBySelect(lbIout1_UnitMax, cmbIout1_Param);
    setUnitLabelBySelect(lbIout2_UnitMin, cmbIout2_Param);
    setUnitLabelBySelect(lbIout2_UnitMax, cmbIout2_Param);
}

// The index is ignored because setUnitLabelBySelect reads the combo box itself. setupUi connects
// these slots by name.
void QL7210Widget::on_cmbRelay1_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbRelay1_Unit, cmbRelay1_Param);
}

void QL7210Widget::on_cmbRelay2_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbRelay2_Unit, cmbRelay2_Param);
}

void QL7210Widget::on_cmbIout1_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbIout1_UnitMin, cmbIout1_Param);
    setUnitLabelBySelect(lbIout1_UnitMax, cmbIout1_Param);
}

void QL7210Widget::on_cmbIout2_Param_currentIndexChanged(int)
{
    setUnitLabelBySelect(lbIout2_UnitMin, cmbIout2_Param);
    setUnitLabelBySelect(lbIout2_UnitMax, cmbIout2_Param);
}

// ---- frame -----------------------------------------------------------------------------------

bool QL7210Widget::validateInput()
{
    return true;
}

void QL7210Widget::disconnectWidget()
{
    LOG_INFO;
    DeviceWidget::disconnectWidget();
}

void QL7210Widget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
}

// Retranslation puts the form's texts back: the caption and the unit labels
// are set again.
void QL7210Widget::changeEvent(QEvent *event)
{
    // Other change events return here without reaching DeviceWidget::changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    // Blocks only this page's own signals, not those of its child widgets, until the handler
    // returns.
    const QSignalBlocker pageSignals(this);
    LOG_INFO << "******* LanguageChange";
    retranslateUi(this);
    DeviceWidget::changeEvent(event);
    // Runs after retranslateUi and the base handler, so the tag-based caption and unit labels
    // replace the form's texts.
    updateChannel1Captions();
    updateParamUnitLabels();
}
