/*
 * Runs the page of a current converter with one measured value, nine relays and a 30-point
 * linearisation table. The constructor registers live displays in m_display, and
 * showDeviceChannels sends every live tag there. showTagsInFields binds the settings, builds the
 * table on the first fill and rebinds it afterwards, then shows as many rows as line_points says.
 * The relay-block selector (cmbHXN6) takes its value from the first character of the variant
 * string and writes it back when it changes. It switches the tags of relays 3 to 9 and the later
 * relay tabs on or off. Visible table rows likewise switch their point tags on or off.
 */
#include "models/yoh4/yoh4widget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/acceleratorrule.h"
#include "editors/helpers/accessmarks.h"
#include "editors/helpers/converterfields.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/limitscheck.h"
#include "editors/helpers/statetexts.h"
#include "models/yoh4/tabledoublespinbox.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Matches the 30 linepoint tag pairs the editor declares.
constexpr int kPoints = 30;
constexpr int kRelays = 9;
constexpr int kFirstBlockRelay = 3; // relays 3 to 9 sit on the relay block

const QList<FieldBinding> kInputFields = {
    {"dspnFluidDensity", "fluid_density", {}},
    {"dspnIndicationForMin", "indication_for_min", {}},
    {"dspnIndicationForMax", "indication_for_max", {}},
    {"dspnSlopCurrent", "slop_correction_m0", {}},
    {"dspnSlopFactor", "slop_correction_m1", {}},
};

// These are the same five per-relay patterns the editor declares; %1 is the relay number.
const char *const kRelayTags[] = {"relay%1_function", "relay%1_function_if_error", "relay%1_setpoint",
                                  "relay%1_hysteresis", "relay%1_delay"};

QString inputTag(int point)
{
    // For example, point 7 gives "linepoint7_input".
    return QStringLiteral("linepoint%1_input").arg(point);
}

QString viewTag(int point)
{
    return QStringLiteral("linepoint%1_view").arg(point);
}

} // namespace

YOH4Widget::YOH4Widget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , m_display(editor)
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &YOH4Widget::onUpdateButtons);

    const QList<QVariantMap> channels =
        ConverterFields::valueAndCurrentChannels(QT_TR_NOOP("Value"), QT_TR_NOOP("Current"), true);
    addStandardPages({tabMainWidget, stackedStartWidget, stackedCommentWidget, false, channels},
                     StandardPages::measuredModelPages());
    addCommandButton(btnRefresh);
    addCheckedCommandButtons({btnZeroCorrect, btnSetSlopFactor});

    m_display.addLcd("ch1_value", lcdCh1Value);
    m_display.addNumber("ch1_pure_value", txtPureValue);
    m_display.addNumber("ch1_output_current", txtCh1OutputCurrent);
    m_display.addError("error", lbErrorCode, txtErrorText);
    QList<QLabel *> relays;
    // Labels are looked up as lbRele1State through lbRele9State; a name not found in the form
    // yields a null entry.
    for (int n = 1; n <= kRelays; ++n)
        relays.append(findChild<QLabel *>(QStringLiteral("lbRele%1State").arg(n)));
    m_display.addBits("outputs", relays, StateTexts::relayOn, StateTexts::relayOff);
    // The table is built on the first fill, and this flag then switches later fills to rebinding.
    pointsFieldsCreated = false;
}

void YOH4Widget::keyPressEvent(QKeyEvent *event)
{
    LOG_INFO << QStringLiteral("######### keyPressEvent %1 #########").arg(event->key(), 0, 16);
    // Every key that reaches the page is accepted here and goes no further up. Table cells ignore
    // Up, Down and Return after moving focus, so those keys end here.
    event->accept();
}

void YOH4Widget::showEvent(QShowEvent *event)
{
    LOG_INFO << "######### SHOW EVENT #########";
    QWidget::showEvent(event);
}

void YOH4Widget::changeEvent(QEvent *event)
{
    const bool languageChange = event->type() == QEvent::LanguageChange;
    LOG_INFO << languageChange;
    // The page's signals stay blocked for every event, including those that return at once.
    const QSignalBlocker pageBlocker(this);
    if (!languageChange)
        return;
    // The texts are set again with the selector quiet, so a language change
    // never runs the relay-block rule nor touches the variant.
    const int relayBlock = cmbHXN6->currentIndex();
    const QSignalBlocker selectorBlocker(cmbHXN6);
    retranslateUi(this);
    // The index saved before retranslateUi is put back, so the selection stays the same after the
    // texts are set again.
    cmbHXN6->setCurrentIndex(relayBlock);
    DeviceWidget::changeEvent(event);
}

void YOH4Widget::initWidget()
{
    LOG_INFO;
    // Set before the base initialisation runs.
    lcdCh1Value->setDigitCount(5);
    DeviceWidget::initWidget();
}

void YOH4Widget::showTagsInFields()
{
    LOG_INFO;
    editor->bindComboBox(QStringLiteral("decimal_point"), cmbDecimalPoint, QString());
    ConverterFields::bindFilter(editor, this);
    FieldTable::bind(editor, this, kInputFields);
    // Creating the table also binds its cells; later fills only rebind the cells that already
    // exist.
    if (!pointsFieldsCreated)
        createPointsInputFields();
    else
        bindPointsInputFields();
    // line_points is bound before its value is read on the next line to show that many rows.
    editor->bindSpinBox(QStringLiteral("line_points"), spnLinePoints);
    showPointsInputFields(spnLinePoints->value());
    editor->bindComboBox(QStringLiteral("mode"), cmbMode, QString());
    // Binding may leave the index unchanged and emit nothing, so the slot is called directly to
    // show the matching page.
    on_cmbMode_currentIndexChanged(cmbMode->currentIndex());
    FieldTable::bind(editor, this, ConverterFields::currentOutput());
    // Binds relays 1 through 9.
    FieldTable::bind(editor, this, ConverterFields::relay(), 1, kRelays);

    // The relay block follows the variant; switching its relays' tags on and
    // off sends no change notices.
    const QSignalBlocker blocker(editor);
    // setCurrentIndex emits only when the index changes, so the direct call makes the relay-block
    // rule run on every fill.
    cmbHXN6->setCurrentIndex(storedRelayBlock());
    on_cmbHXN6_currentIndexChanged(cmbHXN6->currentIndex());
    DeviceWidget::showTagsInFields();
}

void YOH4Widget::showDeviceState()
{
    LOG_INFO;
    // The four live tags are shown again with no new value.
    for (const char *tag : {"ch1_value", "ch1_output_current", "error", "outputs"})
        showDeviceChannels(QLatin1String(tag), QVariant());
    showAccessMarks(AccessMarks::standard(this));
    DeviceWidget::showDeviceState();
}

void YOH4Widget::showDeviceChannels(const QString &tag, QVariant value)
{
    m_display.showOnPage(this, tag, value);
}

bool YOH4Widget::validateInput()
{
    // Only the minimum and maximum indication pair is checked here.
    return LimitsCheck::confirmRanges(editor, this, nullptr, nullptr, dspnIndicationForMin, dspnIndicationForMax);
}

void YOH4Widget::onUpdateButtons()
{
    LOG_INFO << editor->isDeviceChecked();
}

void YOH4Widget::on_btnRefresh_clicked()
{
    refreshDevice();
}

void YOH4Widget::on_cmbMode_currentIndexChanged(int index)
{
    // The hidden page's fields stay bound and are written as usual.
    stackedWidget->setCurrentWidget(index == 1 ? pagePoints : pageCurrent);
}

int YOH4Widget::storedRelayBlock() const
{
    const QString first = editor->deviceVariant(0, 1);
    // Only a leading digit counts: a variant beginning "1" gives 1, and an empty string or a
    // non-digit first character gives 0.
    return !first.isEmpty() && first.at(0).isDigit() ? first.at(0).digitValue() : 0;
}

void YOH4Widget::on_cmbHXN6_currentIndexChanged(int index)
{
    // The stored block is read before anything is written, so it can be compared with the
    // selection.
    const int stored = storedRelayBlock();
    LOG_INFO << index << stored;
    // An index of -1, meaning no current item, changes nothing.
    if (index < 0)
        return;
    // The variant is written only when the selection differs, so refilling with the stored block
    // leaves it untouched.
    if (index != stored)
        editor->setDeviceVariant(0, QString::number(index));
    const DeviceEditor::EnablingScope enabling(editor);
    const QSignalBlocker blocker(editor);
    // Only block 1 enables relays 3 to 9; for 0 or 2 they are all switched off.
    const bool connected = index == 1;
    for (int relay = kFirstBlockRelay; relay <= kRelays; ++relay)
        setReleTagEnabled(relay, connected);
    // Tabs are counted from 1, so the first relay tab stays enabled whichever block is chosen.
    for (int page = 1; page < tabWidgetRele->count(); ++page)
        tabWidgetRele->setTabEnabled(page, connected);
}

void YOH4Widget::on_cmbFiltrAccel_currentIndexChanged(int index)
{
    AcceleratorRule::showThreshold(spnFiltrSetpoint, index);
}

void YOH4Widget::on_btnZeroCorrect_clicked()
{
    runCommand({QStringLiteral("zero_correction"), 0, tr("Do you really want to perform a zero adjustment?"), false,
                true});
}

// The factor is the one typed into the form; it is shown beside a fresh
// measurement before it is written.
void YOH4Widget::on_btnSetSlopFactor_clicked()
{
    // A fresh measurement is requested first, so the question below quotes a current reading.
    on_btnRefresh_clicked();
    const QVariant factor = editor->shownValue(dspnSlopFactor);
    // Values pass through float and are then printed with QString::number's six significant
    // digits; for example, 1.23456789 shows as "1.23457".
    const auto number = [](double value) { return QString::number(double(float(value))); };
    const QString question =
        tr("Current measurement result: %1\n").arg(currentReadingText(QStringLiteral("ch1_value"), number))
        + tr("Do you really want to set the slop factor to %2?").arg(number(factor.toDouble()));
    // The factor from the form is sent as the command's value.
    runCommand({QStringLiteral("slop_correction_m1"), factor, question, false, false});
}

void YOH4Widget::on_spnLinePoints_valueChanged(int value)
{
    showPointsInputFields(value);
}

void YOH4Widget::setReleTagEnabled(int relay, bool enabled)
{
    LOG_INFO << relay << enabled;
    // All five of the relay's tags follow the flag.
    for (const char *pattern : kRelayTags)
        editor->setTagEnabled(QString::fromLatin1(pattern).arg(relay), enabled, true);
    // Relays 1 and 2 keep their state labels visible.
    if (relay < kFirstBlockRelay)
        return;
    // For relay 3 these are lbRele3StateN and lbRele3State; a label not found is skipped.
    for (const QString &name : {QStringLiteral("lbRele%1StateN"), QStringLiteral("lbRele%1State")}) {
        if (QWidget *label = findChild<QLabel *>(name.arg(relay)))
            label->setVisible(enabled);
    }
}

// The table is built once; its cells are made row by row, input signal
// before display value, which is the order the keys move through them.
void YOH4Widget::createPointsInputFields()
{
    // The editor is quiet while the cells are created and bound, so the build sends no change
    // notices.
    const QSignalBlocker blocker(editor);
    // The container is parented to the page until setWidget below hands it to the scroll area.
    auto *container = new QWidget(this);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(10);
    grid->addWidget(new QLabel(tr("Input signal:"), container), 0, 1);
    grid->addWidget(new QLabel(tr("Display value:"), container), 0, 2);
    for (int n = 1; n <= kPoints; ++n) {
        auto *label = new QLabel(tr("%1: ").arg(n), container);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, n, 0);

        // Each cell records its row and the last row, which Up, Down and Return use to move
        // through the table; only the input cell keeps the row label.
        auto *input = new TableDoubleSpinBox(container);
        input->row = n;
        input->lastRow = kPoints;
        input->column = false;
        input->rowLabel = label;
        input->setRange(0, 22);
        grid->addWidget(input, n, 1);

        auto *view = new TableDoubleSpinBox(container);
        view->row = n;
        view->lastRow = kPoints;
        view->column = true;
        view->setRange(-1999, 9999);
        grid->addWidget(view, n, 2);

        // Both cells of a row are bound as soon as they exist, which also lets fieldByTag find
        // them later.
        editor->bindDoubleSpinBox(inputTag(n), input);
        editor->bindDoubleSpinBox(viewTag(n), view);
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    // Column 3 and row kPoints + 1 hold no widgets; their stretch takes the spare space, so the
    // cells keep their width and the rows stay at the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(kPoints + 1, 4);
    scrollAreaPoints->setWidget(container);
    // Set after the table is built, so the next fill calls bindPointsInputFields instead.
    pointsFieldsCreated = true;
}

void YOH4Widget::bindPointsInputFields()
{
    for (int n = 1; n <= kPoints; ++n) {
        // Cells are found through the tags they were bound to; a row whose cells are not found is
        // skipped.
        auto *input = qobject_cast<QDoubleSpinBox *>(editor->fieldByTag(inputTag(n)));
        auto *view = qobject_cast<QDoubleSpinBox *>(editor->fieldByTag(viewTag(n)));
        if (!input || !view)
            continue;
        editor->bindDoubleSpinBox(inputTag(n), input);
        editor->bindDoubleSpinBox(viewTag(n), view);
    }
}

// Rows beyond the number of points are hidden and their tags switched off,
// so they are neither read nor written; outside the form's filling a row
// that appears is marked for writing and one that goes loses its mark.
void YOH4Widget::showPointsInputFields(int count)
{
    LOG_INFO << count;
    const DeviceEditor::EnablingScope enabling(editor);
    const QSignalBlocker blocker(editor);
    // The loop stops at row 2, so row 1 is never switched off. With count 5, rows 2 to 5 are
    // enabled, rows 6 to 30 are disabled, and rows 2 to 30 all get lastRow 5.
    for (int n = kPoints; n >= 2; --n) {
        // dynamic_cast is used because the cell class declares no Q_OBJECT, so qobject_cast could
        // not tell it apart from a plain QDoubleSpinBox.
        auto *input = dynamic_cast<TableDoubleSpinBox *>(editor->fieldByTag(inputTag(n)));
        auto *view = dynamic_cast<TableDoubleSpinBox *>(editor->fieldByTag(viewTag(n)));
        if (!input || !view)
            continue;
        input->lastRow = count;
        view->lastRow = count;
        const bool enabled = n <= count;
        editor->setFieldEnabled(input, enabled, input->rowLabel);
        editor->setFieldEnabled(view, enabled, nullptr);
        editor->setTagEnabled(inputTag(n), enabled, true);
        editor->setTagEnabled(viewTag(n), enabled, true);
    }
}
