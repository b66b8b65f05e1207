/*
 * Builds the BFJ-5R page: eight analogue channels, sixteen relays in two blocks of eight, and the
 * mask of channels the instrument shows. Field tables with "%1" for the channel or relay number
 * give both the tag names the editor reads and the bindings that fill the fields. The per-channel
 * widgets are found by name once and kept in m_channels, m_lcds and m_relayStates. Readings arrive
 * through showDeviceChannels, and the show mask drives both the indicate boxes and which channels
 * are polled. The two relay-block combo boxes store their choice in the device variant and switch
 * the relays and tabs of their block.
 */
#include "models/bfj5r/bfj5rwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"
#include "editors/helpers/limitscheck.h"
#include "editors/helpers/relayswitch.h"
#include "editors/helpers/sensorchannels.h"
#include "editors/helpers/statetexts.h"
#include "measure/measurewidget.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

const int kChannels = 8;
const int kRelays = 16;
// Relays and relay tabs are split evenly over the two blocks, and setRelayBlockEnabled takes its
// ranges from these constants.
const int kRelaysPerBlock = 8;
const int kTabsPerBlock = 4;
// Bit n-1 of this tag means channel n is shown on the instrument.
const QString kShowMask = QStringLiteral("channels_showmask");
const QString kOutputs = QStringLiteral("outputs");

// An analogue input ("%1" the channel), in the editor's writing order: the
// range choice first (it decides which of the limits mean something).
const QList<FieldBinding> kChannelFields = {
    {"cmbDiapInput_%1", "diap_input%1", ""},
    {"cmbDecimalPoint_%1", "decimal_point%1", ""},
    {"cmbFiltrAccel_%1", "filtr_accel%1", ""},
    {"spnFiltrSetpoint_%1", "filtr_setpoint%1", ""},
    {"spnAverageCount_%1", "average_count%1", ""},
    {"dspnInputMinForIndication_%1", "input%1_min_for_indication", ""},
    {"dspnInputMaxForIndication_%1", "input%1_max_for_indication", ""},
    {"dspnIndicationMin_%1", "indication%1_min", ""},
    {"dspnIndicationMax_%1", "indication%1_max", ""},
    {"cmbConvertFunction_%1", "convert_input%1", ""}};
// A relay ("%1" its number), in the editor's writing order.
const QList<FieldBinding> kRelayFields = {{"cmbRelay%1_Function", "relay%1_function", ""},
                                          {"cmbRelay%1_FunIfError", "relay%1_function_if_error", ""},
                                          {"dspnRelay%1_Setpoint", "relay%1_setpoint", ""},
                                          {"dspnRelay%1_Hysteresis", "relay%1_hysteresis", ""},
                                          {"spnRelay%1_Delay", "relay%1_delay", ""},
                                          {"cmbCompChannel%1", "relay%1_channel_number_for_compare", ""}};

// Range choices: 0 the instrument's own units (no limits), 1 a free
// conversion (input and indication limits with the conversion function),
// the current ranges (indication limits only).
const int kOwnUnits = 0;
const int kFreeConversion = 1;

QString channelTag(const char *pattern, int channel)
{
    // Replaces every %1 in the Latin-1 pattern, so channelTag("relay%1_setpoint", 12) gives
    // "relay12_setpoint".
    return QString::fromLatin1(pattern).arg(channel);
}

QString bits(int mask)
{
    // Gives at least eight binary digits, zero-padded and quoted, for the log; 5 gives "00000101".
    return QStringLiteral("\"%1\"").arg(mask, 8, 2, QLatin1Char('0'));
}

} // namespace

template<class T>
T *BFJ5RWidget::numbered(const char *pattern, int number) const
{
    // Looks up the child by its numbered object name and returns null when no child of that name
    // and type exists.
    return findChild<T *>(channelTag(pattern, number));
}

BFJ5RWidget::BFJ5RWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO;
    setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &BFJ5RWidget::onUpdateButtons);

    PageFrame frame;
    frame.tabs = tabMainWidget;
    frame.startStopStack = stackedStartWidget;
    frame.commentStack = stackedCommentWidget;
    frame.startStopInTwoRows = true; // a narrow column
    // One measure channel per input, with tags ch1_value to ch8_value and the zero-based index
    // channel - 1.
    for (int channel = 1; channel <= kChannels; ++channel) {
        frame.measureChannels.append(StandardPages::measureChannel(QT_TR_NOOP("Ch%1 Value"),
                                                                   channelTag("ch%1_value", channel), channel - 1,
                                                                   true, channel));
    }
    addStandardPages(frame, StandardPages::measuredModelPages());
    // qobject_cast yields null when the Measure page is missing or of another type, and
    // indicateChannel passes m_measure on as it is.
    m_measure = qobject_cast<MeasureWidget *>(childPage(StandardPages::key(StandardPage::Measure)));

    addCommandButton(btnRefresh);
    for (int channel = 1; channel <= kChannels; ++channel) {
        // m_channels is indexed by channel - 1 in every method below, so it must be filled in
        // channel order.
        ChannelWidgets widgets;
        widgets.code = numbered<QLabel>("lbErrorCode%1", channel);
        widgets.overviewCode = numbered<QLabel>("lbErrorCode%1_2", channel);
        widgets.text = numbered<QPlainTextEdit>("txtErrorText%1", channel);
        widgets.indicate = numbered<QCheckBox>("chkIndicate_%1", channel);
        widgets.limitsPage = numbered<QStackedWidget>("stackedWidget_%1", channel);
        widgets.filterSetpoint = numbered<QSpinBox>("spnFiltrSetpoint_%1", channel);
        m_channels.append(widgets);

        const QString tag = channelTag("ch%1_value", channel);
        // Two LCDs share each channel's tag, so one reading updates both through
        // PageDisplay::showChannel.
        m_lcds.append({tag, numbered<QLCDNumber>("lcdCh%1Value", channel)});
        m_lcds.append({tag, numbered<QLCDNumber>("lcdCh%1Value_2", channel)});
        // Nothing nests in a running read or write: the refresh buttons and
        // the indication (written at once) wait for it.
        addCommandButton(numbered<QPushButton>("btnRefresh%1", channel));
        // The extra condition ties each indicate box to isDeviceChecked, on top of the wait for a
        // running read or write.
        addCommandButton(widgets.indicate, [this] { return this->editor->isDeviceChecked(); });
    }
    // Kept in relay order, lbRele1State first, so the outputs reading is spread over the relays in
    // sequence.
    for (int relay = 1; relay <= kRelays; ++relay)
        m_relayStates.append(numbered<QLabel>("lbRele%1State", relay));
    // The marks follow the groups that the editor's write check uses.
    m_accessMarks = {{lbMetrologic, QStringLiteral("Metrologic")},
                     {lbDigitOut, QStringLiteral("DigitalOut")},
                     {lbAnalogInput, QStringLiteral("AnalogInput")},
                     {lbInterface, QStringLiteral("Interface")}};
}

BFJ5RWidget::~BFJ5RWidget() = default;

QStringList BFJ5RWidget::settingsTagNames() const
{
    // Channel tags come first, then relay tags, each expanded from its table over numbers 1 to
    // kChannels or 1 to kRelays.
    return FieldTable::tagNames(kChannelFields, 1, kChannels) + FieldTable::tagNames(kRelayFields, 1, kRelays);
}

// ---- lifecycle ------------------------------------------------------------------------

void BFJ5RWidget::initWidget()
{
    LOG_INFO;
    lcdCh1Value->setDigitCount(5);
    DeviceWidget::initWidget();
}

void BFJ5RWidget::changeEvent(QEvent *event)
{
    const bool languageChange = event->type() == QEvent::LanguageChange;
    LOG_INFO << (languageChange ? "true" : "false");
    // This page's own signals stay blocked for the rest of the call, including the base
    // changeEvent below.
    const QSignalBlocker blocker(this);
    if (!languageChange)
        return;
    // The relay blocks are kept, and their slots, which switch relay tags, stay quiet.
    const int block1 = cmbHXN6_1->currentIndex();
    const int block2 = cmbHXN6_2->currentIndex();
    const QSignalBlocker block1Blocker(cmbHXN6_1);
    const QSignalBlocker block2Blocker(cmbHXN6_2);
    // The saved indexes are put back after retranslateUi while the combo blockers still hold, so
    // neither relay-block slot runs and no device variant is written.
    retranslateUi(this);
    cmbHXN6_1->setCurrentIndex(block1);
    cmbHXN6_2->setCurrentIndex(block2);
    // Other event types returned above, so only language changes reach the base here.
    DeviceWidget::changeEvent(event);
}

void BFJ5RWidget::onUpdateButtons()
{
    LOG_INFO << (editor->isDeviceChecked() ? "true" : "false");
    // The indication boxes write to the instrument: usable once it answered.
    updateCommandButtons();
}

// ---- live values ------------------------------------------------------------------------

void BFJ5RWidget::showDeviceState()
{
    LOG_INFO;
    // Each channel value and error, and then the outputs, is re-shown with a null value.
    // showDeviceChannels shows what liveReading holds for the tag and passes nothing on to the
    // child pages.
    for (int channel = 1; channel <= kChannels; ++channel) {
        showDeviceChannels(channelTag("ch%1_value", channel), QVariant());
        showDeviceChannels(channelTag("error%1", channel), QVariant());
    }
    showDeviceChannels(kOutputs, QVariant());
    showAccessMarks(m_accessMarks);
    DeviceWidget::showDeviceState();
}

void BFJ5RWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // What is shown comes from liveReading(tag), not from value; value only decides whether the
    // child pages hear of it.
    const LiveReading shown = liveReading(tag);
    // Tags that showChannel does not take as LCD values fall through to the error and outputs
    // cases; any other tag shows nothing here.
    if (!PageDisplay::showChannel(m_lcds, tag, shown, 3)) {
        if (const int channel = errorChannel(tag))
            showError(channel, shown);
        else if (tag == kOutputs)
            PageDisplay::showBitStates(m_relayStates, shown, StateTexts::relayOn(), StateTexts::relayOff());
    }
    // A null value (the re-show of the state) is not a reading: the child pages get none.
    if (!value.isNull())
        DeviceWidget::showDeviceChannels(tag, value);
}

int BFJ5RWidget::errorChannel(const QString &tag)
{
    // Returns 1 to 8 for error1 to error8 and 0 for any other tag, so the caller can test the
    // result as a bool; "error9" gives 0.
    for (int channel = 1; channel <= kChannels; ++channel) {
        if (tag == channelTag("error%1", channel))
            return channel;
    }
    return 0;
}

void BFJ5RWidget::showError(int channel, const LiveReading &code)
{
    const ChannelWidgets &widgets = m_channels.at(channel - 1);
    // The error text is looked up only for a positive code; zero, a negative code or a non-number
    // (toInt gives 0) shows an empty text.
    const QString text = code.value().toInt() > 0 ? editor->tagValueText(channelTag("error%1", channel)) : QString();
    PageDisplay::showErrorCode(widgets.code, widgets.text, code, text);
    // The same code goes to the second label, which has no text field.
    PageDisplay::showErrorCode(widgets.overviewCode, nullptr, code, text);
}

// ---- refresh and indication ----------------------------------------------------------------

void BFJ5RWidget::refreshMeasurements(int channel)
{
    // A channel of 0 or less refreshes the whole device; 1 to 8 refreshes only that channel's
    // value, its error and, where the tag exists, the outputs.
    if (channel < 1) {
        refreshDevice([this] {
            // The instrument's mask decides which channels are measured; the
            // one the page holds may be a template's or a file's, so it is
            // read first. An instrument that shows no channel has none to
            // measure: its refresh succeeds when its reads do.
            const bool mask = editor->readTag(kShowMask);
            // The boxes and the polled channels follow the mask only when it was read; a failed
            // read leaves them as they were.
            if (mask)
                showIndicatedChannels();
            // The channels are read even when the mask read failed, but the refresh then reports
            // failure.
            const bool channels = editor->readChannels();
            return mask && channels;
        });
        return;
    }
    refreshDevice([this, channel] {
        // All three reads run before the results are combined, so one failure does not skip the
        // others.
        const bool value = editor->readChannel(channelTag("ch%1_value", channel));
        const bool error = editor->readChannel(channelTag("error%1", channel));
        // The relay states come with the channel where the instrument reports them.
        const bool outputs = !editor->hasTag(kOutputs) || editor->readChannel(kOutputs);
        return value && error && outputs;
    });
}

void BFJ5RWidget::on_btnRefresh_clicked()
{
    // 0 selects the whole-device refresh.
    refreshMeasurements(0);
}

void BFJ5RWidget::on_btnRefresh1_clicked()
{
    // Buttons 1 to 8 each refresh their own channel only.
    refreshMeasurements(1);
}

void BFJ5RWidget::on_btnRefresh2_clicked()
{
    refreshMeasurements(2);
}

void BFJ5RWidget::on_btnRefresh3_clicked()
{
    refreshMeasurements(3);
}

void BFJ5RWidget::on_btnRefresh4_clicked()
{
    refreshMeasurements(4);
}

void BFJ5RWidget::on_btnRefresh5_clicked()
{
    refreshMeasurements(5);
}

void BFJ5RWidget::on_btnRefresh6_clicked()
{
    refreshMeasurements(6);
}

void BFJ5RWidget::on_btnRefresh7_clicked()
{
    refreshMeasurements(7);
}

void BFJ5RWidget::on_btnRefresh8_clicked()
{
    refreshMeasurements(8);
}

// The boxes are the bits of the mask of channels the instrument shows; the
// instrument takes a new mask at once and needs at least one channel.
void BFJ5RWidget::indicateChannelStateChanged(int state)
{
    LOG_INFO;
    // The eight boxes share this slot, so the channel is found by comparing the sender with each
    // box. A call that is not from one of those boxes leaves channel at 0 and does nothing.
    auto *box = qobject_cast<QCheckBox *>(sender());
    int channel = 0;
    for (int n = 1; n <= kChannels && box; ++n) {
        if (m_channels.at(n - 1).indicate == box)
            channel = n;
    }
    if (!channel)
        return;
    // Channel 3 gives the bit 0b00000100.
    const int bit = 1 << (channel - 1);
    const bool on = state == Qt::Checked;
    LOG_INFO << bits(editor->tagValueToInt(kShowMask)) << bits(bit);

    // Puts the box back to its state before the click without re-entering this slot.
    const auto restoreBox = [box, on] {
        const QSignalBlocker blocker(box);
        box->setChecked(!on);
    };
    const auto showsAChannel = [this](int mask) {
        LOG_INFO << bits(mask);
        // (1 << 8) - 1 = 0xFF keeps only the eight channel bits, so a mask of 0x100 counts as
        // showing none.
        if (mask & ((1 << kChannels) - 1))
            return true;
        editor->showMessage(
            tr("<p style=\"color: red;\">At least one channel must be shown on the instrument.</p>"));
        return false;
    };
    if (editor->isDeviceChecked()) {
        // The instrument's own mask, read just before, gives the other
        // channels; the instrument kept its mask when nothing was written:
        // so do the box and the measured channels.
        if (!runBitCommand(kShowMask, bit, on, showsAChannel)) {
            restoreBox();
            return;
        }
        // The other boxes follow the instrument's mask as read.
        showIndicatedChannels();
        // Returning here skips indicateChannel below, because showIndicatedChannels has already
        // set the polling for every channel.
        return;
    } else {
        // Without a checked instrument only the stored mask changes: old mask 0b00000101 with
        // channel 3 turned off gives 0b00000001. Turning channel 1 off from 0b00000001 gives 0,
        // which is refused and the box is restored.
        const int oldMask = editor->tagValueToInt(kShowMask);
        const int mask = on ? oldMask | bit : oldMask & ~bit;
        if (!showsAChannel(mask)) {
            restoreBox();
            return;
        }
        editor->setTagValue(kShowMask, mask);
    }
    // Only the changed channel's polling is switched here.
    indicateChannel(channel, on);
}

void BFJ5RWidget::indicateChannel(int channel, bool on)
{
    SensorChannels::setPolled(editor, m_measure, {channelTag("ch%1_value", channel)}, on);
}

void BFJ5RWidget::on_chkIndicate_1_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_2_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_3_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_4_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_5_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_6_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_7_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

void BFJ5RWidget::on_chkIndicate_8_stateChanged(int state)
{
    indicateChannelStateChanged(state);
}

// ---- the settings -------------------------------------------------------------------------

void BFJ5RWidget::showTagsInFields()
{
    LOG_INFO;
    // Channels and then relays are bound before the blocks are set, so the relay-block slots below
    // act on fields that are already filled.
    for (int channel = 1; channel <= kChannels; ++channel)
        showChannelTagsInFields(channel);
    for (int relay = 1; relay <= kRelays; ++relay)
        showReleTagsInFields(relay);

    // Nothing of the fill leaves the editor as a change, and nothing of it
    // reaches the instrument.
    const QSignalBlocker editorBlocker(editor);
    // Both combos are set from the stored variant with their signals held, then their slots are
    // called directly, block 2 before block 1. That way block 1's handling, which can reset and
    // disable the second combo, comes last. Each index comes from storedBlock, so the slots find
    // it equal to the stored digit and write no variant.
    const QSignalBlocker block2Blocker(cmbHXN6_2);
    const QSignalBlocker block1Blocker(cmbHXN6_1);
    cmbHXN6_2->setCurrentIndex(storedBlock(2));
    cmbHXN6_1->setCurrentIndex(storedBlock(1));
    on_cmbHXN6_2_currentIndexChanged(cmbHXN6_2->currentIndex());
    on_cmbHXN6_1_currentIndexChanged(cmbHXN6_1->currentIndex());

    // The indicate boxes and the polling follow the stored mask, after the fields are filled.
    showIndicatedChannels();
    DeviceWidget::showTagsInFields();
}

void BFJ5RWidget::showIndicatedChannels()
{
    const int mask = editor->tagValueToInt(kShowMask);
    LOG_INFO << QStringLiteral("channels_showmask --> %1").arg(mask, 8, 2, QLatin1Char('0'));
    for (int channel = 1; channel <= kChannels; ++channel) {
        // Bit n-1 is channel n: a mask of 0b00000110 checks and polls channels 2 and 3 only.
        const bool shown = mask & (1 << (channel - 1));
        {
            // The box's signals are held so that setting it does not run the slot and write the
            // mask back.
            const QSignalBlocker boxBlocker(m_channels.at(channel - 1).indicate);
            m_channels.at(channel - 1).indicate->setChecked(shown);
        }
        indicateChannel(channel, shown);
    }
}

void BFJ5RWidget::showChannelTagsInFields(int channel)
{
    // The table's order is kept but split. The range (entry 0) is bound and applied first, then
    // the decimal point and accelerator (entries 1 and 2) with the accelerator's threshold state,
    // then entries 3 onward.
    const QList<FieldBinding> fields = FieldTable::member(kChannelFields, channel);
    FieldTable::bind(editor, this, fields.mid(0, 1));
    if (auto *range = numbered<QComboBox>("cmbDiapInput_%1", channel))
        applyDiapInput(channel, range->currentIndex());
    FieldTable::bind(editor, this, fields.mid(1, 2));
    if (auto *accelerator = numbered<QComboBox>("cmbFiltrAccel_%1", channel))
        applyFilterAccel(channel, accelerator->currentIndex());
    FieldTable::bind(editor, this, fields.mid(3));
}

void BFJ5RWidget::showReleTagsInFields(int relay)
{
    FieldTable::bind(editor, this, FieldTable::member(kRelayFields, relay));
}

bool BFJ5RWidget::validateInput()
{
    // Two pairs per channel, 16 in all, each with its own message; confirm gets them together with
    // one closing question.
    QList<LimitPair> pairs;
    for (int channel = 1; channel <= kChannels; ++channel) {
        pairs.append({numbered<QDoubleSpinBox>("dspnInputMinForIndication_%1", channel),
                      numbered<QDoubleSpinBox>("dspnInputMaxForIndication_%1", channel),
                      tr("The min and max values of input range\nfor channel %1 should not be equal\n").arg(channel)});
        pairs.append({numbered<QDoubleSpinBox>("dspnIndicationMin_%1", channel),
                      numbered<QDoubleSpinBox>("dspnIndicationMax_%1", channel),
                      tr("The min and max values of indication range\nfor channel %1 should not be equal\n")
                          .arg(channel)});
    }
    return LimitsCheck::confirm(editor, this, pairs, tr("\nDo you really want to continue?"));
}

// ---- input range and filter --------------------------------------------------------------------

void BFJ5RWidget::applyDiapInput(int channel, int index)
{
    // The channel's stacked widget shows page 1 for its own units and page 0 for every other
    // range.
    if (QStackedWidget *page = m_channels.at(channel - 1).limitsPage)
        page->setCurrentIndex(index == kOwnUnits ? 1 : 0);
    controlFieldsByDiapInput(channel, index);
}

void BFJ5RWidget::controlFieldsByDiapInput(int channel, int index)
{
    const auto field = [this, channel](const char *pattern) { return numbered<QWidget>(pattern, channel); };
    // Index 0 disables all five fields; index 1 enables all five; any other index (the current
    // ranges) enables only the indication min and max.
    const bool free = index == kFreeConversion;
    const bool indicated = index != kOwnUnits;
    editor->setFieldEnabled(field("dspnInputMinForIndication_%1"), free, field("lbMinForIndication_%1"));
    editor->setFieldEnabled(field("dspnInputMaxForIndication_%1"), free, field("lbMaxForIndication_%1"));
    editor->setFieldEnabled(field("dspnIndicationMin_%1"), indicated, nullptr);
    editor->setFieldEnabled(field("dspnIndicationMax_%1"), indicated, nullptr);
    editor->setFieldEnabled(field("cmbConvertFunction_%1"), free, field("lbConvertFunction_%1"));
}

// The threshold means something only while the accelerator is on; it stays
// in sight, greyed out.
void BFJ5RWidget::applyFilterAccel(int channel, int index)
{
    // Index 0 is the accelerator off.
    if (QSpinBox *threshold = m_channels.at(channel - 1).filterSetpoint)
        threshold->setEnabled(index != 0);
}

void BFJ5RWidget::on_cmbDiapInput_1_currentIndexChanged(int index)
{
    // Each range combo passes its own channel number, and showChannelTagsInFields uses the same
    // path during the fill.
    applyDiapInput(1, index);
}

void BFJ5RWidget::on_cmbDiapInput_2_currentIndexChanged(int index)
{
    applyDiapInput(2, index);
}

void BFJ5RWidget::on_cmbDiapInput_3_currentIndexChanged(int index)
{
    applyDiapInput(3, index);
}

void BFJ5RWidget::on_cmbDiapInput_4_currentIndexChanged(int index)
{
    applyDiapInput(4, index);
}

void BFJ5RWidget::on_cmbDiapInput_5_currentIndexChanged(int index)
{
    applyDiapInput(5, index);
}

void BFJ5RWidget::on_cmbDiapInput_6_currentIndexChanged(int index)
{
    applyDiapInput(6, index);
}

void BFJ5RWidget::on_cmbDiapInput_7_currentIndexChanged(int index)
{
    applyDiapInput(7, index);
}

void BFJ5RWidget::on_cmbDiapInput_8_currentIndexChanged(int index)
{
    applyDiapInput(8, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_1_currentIndexChanged(int index)
{
    // Each accelerator combo passes its own channel number, as the fill does.
    applyFilterAccel(1, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_2_currentIndexChanged(int index)
{
    applyFilterAccel(2, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_3_currentIndexChanged(int index)
{
    applyFilterAccel(3, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_4_currentIndexChanged(int index)
{
    applyFilterAccel(4, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_5_currentIndexChanged(int index)
{
    applyFilterAccel(5, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_6_currentIndexChanged(int index)
{
    applyFilterAccel(6, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_7_currentIndexChanged(int index)
{
    applyFilterAccel(7, index);
}

void BFJ5RWidget::on_cmbFiltrAccel_8_currentIndexChanged(int index)
{
    applyFilterAccel(8, index);
}

// ---- relays and relay blocks ----------------------------------------------------------------

int BFJ5RWidget::storedBlock(int block) const
{
    // The digit for block b sits at index b - 1 of the device variant, the index the slots below
    // write to. Anything that does not parse as a number counts as 0.
    bool ok = false;
    const int digit = editor->deviceVariant(block - 1, 1).toInt(&ok);
    return ok ? digit : 0;
}

void BFJ5RWidget::setReleTagEnabled(int relay, bool enabled)
{
    LOG_INFO << relay << (enabled ? "true" : "false");
    QList<RelayTag> tags;
    // Every relay field's tag is passed, each with the same true flag, and RelaySwitch switches
    // them for this one relay.
    for (const FieldBinding &field : kRelayFields)
        tags.append({field.tag, true});
    RelaySwitch::setRelayEnabled(editor, this, relay, enabled, tags);
}

void BFJ5RWidget::setRelayBlockEnabled(int block, bool connected, bool showFirstTab)
{
    const DeviceEditor::EnablingScope enabling(editor);
    // Switching the relays emits changed() per tag; the stored variant has
    // reported the choice already.
    const QSignalBlocker blocker(editor);
    // For block 2, firstRelay is 9, covering relays 9 to 16.
    const int firstRelay = (block - 1) * kRelaysPerBlock + 1;
    for (int relay = firstRelay; relay < firstRelay + kRelaysPerBlock; ++relay)
        setReleTagEnabled(relay, connected);
    // For block 2, firstTab is 4, covering tabs 4 to 7.
    const int firstTab = (block - 1) * kTabsPerBlock;
    for (int tab = firstTab; tab < firstTab + kTabsPerBlock; ++tab)
        tabWidgetRele->setTabEnabled(tab, connected);
    // Disabling the current tab makes Qt move on to a later one, itself
    // disabled when no block is connected: the first usable tab is shown,
    // and without any the page of outputs is not offered at all.
    int usable = -1;
    // Finds the lowest enabled tab, or leaves usable at -1 when none is enabled.
    for (int tab = 0; tab < tabWidgetRele->count() && usable < 0; ++tab) {
        if (tabWidgetRele->isTabEnabled(tab))
            usable = tab;
    }
    tabMainWidget->setTabEnabled(tabMainWidget->indexOf(tabOutputConfig), usable >= 0);
    // showFirstTab moves to the first usable tab even when the current tab is still enabled; with
    // no usable tab the index falls back to 0.
    if (showFirstTab || !tabWidgetRele->isTabEnabled(tabWidgetRele->currentIndex()))
        tabWidgetRele->setCurrentIndex(qMax(usable, 0));
}

// The second block can only be connected behind the first.
void BFJ5RWidget::on_cmbHXN6_1_currentIndexChanged(int index)
{
    // stored is read before any write, and an index of -1 (an empty combo) changes nothing.
    const int stored = storedBlock(1);
    LOG_INFO << index << stored;
    if (index < 0)
        return;
    if (index != stored)
        editor->setDeviceVariant(0, QString::number(index));
    // Without block 1 there is no block 2. Its combo is set to 0, which runs its slot unless its
    // signals are held, and it is enabled only while block 1 is connected (index 1).
    if (index == 0)
        cmbHXN6_2->setCurrentIndex(0);
    cmbHXN6_2->setEnabled(index == 1);
    // Only index 1 connects the block; any index other than 0 also brings the first usable tab
    // forward.
    setRelayBlockEnabled(1, index == 1, index != 0);
}

void BFJ5RWidget::on_cmbHXN6_2_currentIndexChanged(int index)
{
    const int stored = storedBlock(2);
    LOG_INFO << index << stored;
    if (index < 0)
        return;
    if (index != stored)
        editor->setDeviceVariant(1, QString::number(index));
    // Block 2 always brings the first usable tab forward.
    setRelayBlockEnabled(2, index == 1, true);
}
