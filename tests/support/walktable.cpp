/*
 * Turns a question's translation context and source text into a pattern that recognises the
 * question in a box's text in the current language, and lists the questions the walk answers. It
 * also describes, for each built-in template and the sample page, the command buttons, the twin
 * combo boxes and the reading labels the walk cannot learn from the page itself. Question::text
 * translates through QCoreApplication with the installed translators, so the same Question matches
 * English or Russian boxes. The two tables are function-local statics, built once on first use and
 * returned by reference.
 */
#include "support/walktable.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace testsupport::walk {

QString Question::text() const
{
    // A null question has no text, which keeps translate from being called with a null source.
    return isNull() ? QString() : QCoreApplication::translate(context, source);
}

bool Question::isAskedBy(const QString &boxText) const
{
    if (isNull())
        return false;
    // Each place marker stands for any text; the rest is taken as it is.
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    // For example, "Do you really want to set the slop factor to %2?" becomes the escaped "Do you
    // really want to set the slop factor to " followed by ".*" and an escaped "?", which matches
    // "...factor to 1.5?".
    const QString translated = text();
    QString pattern;
    int from = 0;
    // The marker matches a single digit, so "%12" is read as the "%1" marker followed by a literal
    // "2".
    for (auto it = marker.globalMatch(translated); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(translated.mid(from, m.capturedStart() - from))
            + QStringLiteral(".*");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(translated.mid(from));
    // The pattern has no anchors, so the question may sit anywhere inside a longer box text.
    // DotMatchesEverything lets each ".*" span the line breaks those texts contain.
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(boxText).hasMatch();
}

namespace questions {
// The leading "%1" lets any text come before the question itself.
Question writeAll() { return {"DeviceEditor", "%1Do you really want to write ALL these settings to the device?"}; }
Question writeChanges()
{
    return {"DeviceEditor", "%1Do you really want to write CHANGES of these settings to the device?"};
}
// Only the closing line of the limits box is matched. The leading line break is part of the source
// text and is matched as it is.
Question equalLimits() { return {"LimitsCheck", "\nDo you really want to continue?"}; }
Question registerMapWrite()
{
    return {"TagModelWidget", "Do you really want to write this value '%1' in to register of device?"};
}
Question rollbackToDevice()
{
    return {"DeviceEditor", "Setting from input form were previously written in the device!\nDo you really want to go "
                            "back to the pre-read settings from the device?"};
}
Question rollbackToFile()
{
    return {"DeviceEditor", "Setting from input form were previously written in the device!\nDo you really want to go "
                            "back to the pre-read settings from the file?"};
}
Question saveConfiguration() { return {"MainWindow", "Do you want to save your configuration?"}; }
Question saveChanges() { return {"MainWindow", "Configuration has been modified.\nDo you want to save your changes?"}; }
Question notANumber()
{
    return {"MainWindow", "Device %1 has tags with Not-a-Number value!\nTo fix them to Null before saving config?"};
}
} // namespace questions

namespace {

// These texts are shared by several models' pages. Each page supplies its own translation context.
const char kZero[] = "Do you really want to perform a zero adjustment?";
const char kGain[] = "Do you really want to perform a amplification factor adjustment?";
const char kConductivity[] =
    "Do you really want to set the conductivity value\nfor calculating the sensor constant to %2?";

// The adjustments of the converters: a zero and a gain command, each a code.
QList<Command> adjustments(const char *context, const char *zeroTag, const QVariant &zero, const char *gainTag,
                           const QVariant &gain)
{
    // Both commands are Constant, with mask 0 and no measured tag. BFX-3335, for example, sends 0
    // to "input_0_correction" and 1 to "gain_correction".
    return {{QStringLiteral("btnZeroCorrect"), Command::Constant, QLatin1String(zeroTag), zero, 0, {context, kZero}, {}},
            {QStringLiteral("btnGainCorrect"), Command::Constant, QLatin1String(gainTag), gain, 0, {context, kGain}, {}}};
}

// The conductivity for the sensor constant, sent from its field after a
// measurement the question shows.
QList<Command> conductivityCommand(const char *context)
{
    // The value is left empty because a FromField command takes it from the field bound to its
    // tag. "ch1_value" is the reading the question may show through "%2".
    return {{QStringLiteral("btnSetConductForRecalc"), Command::FromField, QStringLiteral("conduct_for_sensor_const"),
             {}, 0, {context, kConductivity}, QStringLiteral("ch1_value")}};
}

// HXN-6: a button per relay in each of its three rows, each one bit of the row's word.
QList<Command> relayRows()
{
    // Three rows of eight give 24 commands. Relay 3 of the first row is "btnReleState_3", with
    // mask 1 << 2 = 4 on "outputs".
    QList<Command> commands;
    const QList<QPair<QString, QString>> rows = {{QStringLiteral("btnReleState_%1"), QStringLiteral("outputs")},
                                                 {QStringLiteral("btnReleBreakState_%1"), QStringLiteral("outputs_break")},
                                                 {QStringLiteral("btnRelePowerState_%1"), QStringLiteral("outputs_power")}};
    for (const auto &[button, tag] : rows) {
        for (int relay = 1; relay <= 8; ++relay)
            commands.append({button.arg(relay), Command::Bit, tag, {}, 1 << (relay - 1), {}, {}});
    }
    return commands;
}

// BFJ-5R: whether the instrument shows a channel, one bit of its mask each.
QList<Command> shownChannels()
{
    // Channel 8, for example, is "chkIndicate_8", with mask 128 on "channels_showmask".
    QList<Command> commands;
    for (int channel = 1; channel <= 8; ++channel)
        commands.append({QStringLiteral("chkIndicate_%1").arg(channel), Command::Bit,
                         QStringLiteral("channels_showmask"), {}, 1 << (channel - 1), {}, {}});
    return commands;
}

// The archive plot's line styles, shown on both channels' pages.
const QList<QPair<QString, QString>> kPlotLineTwins = {
    {QStringLiteral("cmbSolidLine_2"), QStringLiteral("arch_plot_solid_line")},
    {QStringLiteral("cmbDottedLine_2"), QStringLiteral("arch_plot_dotted_line")}};

} // namespace

const QList<ReadingLabel> &readingLabels()
{
    // The cleaning of the analysers' sensors: time to the next, how long it
    // lasts (in tenths of a second) and the hold after it.
    static const QList<ReadingLabel> labels = {{"lbTimeToStartCleaning", "time_to_start_cleaning", 1.0, true},
                                               {"lbCleaningTime", "cleaning_time", 0.1, false},
                                               {"lbHoldTime", "hold_time", 1.0, false}};
    return labels;
}

const QList<PageTable> &pageTables()
{
    // Templates with no buttons or twins have empty lists. The entry with an empty name is the
    // sample page, whose "cmbModeTwin" is a second box bound to "mode".
    static const QList<PageTable> tables = {
        {QStringLiteral("BFJ-3333"), {}, {}},
        {QStringLiteral("BFJ-5R"), shownChannels(), {}},
        {QStringLiteral("BFJ6Y"), {}, {}},
        {QStringLiteral("BFX-3335"), adjustments("BFX3335Widget", "input_0_correction", 0, "gain_correction", 1), {}},
        {QStringLiteral("ES-2FR"), adjustments("ES2FRWidget", "corr_zero", 0, "corr_gain_factor", 1), {}},
        {QStringLiteral("EZ-2922"), {}, {}},
        {QStringLiteral("HXN-6"), relayRows(), {}},
        {QStringLiteral("NVT-6310"), conductivityCommand("NVT6310Widget"), {}},
        {QStringLiteral("NVT-6322P"), {}, kPlotLineTwins},
        {QStringLiteral("NVT-6322PI"), {}, kPlotLineTwins},
        {QStringLiteral("NVT-6322Pv2"), {}, kPlotLineTwins},
        {QStringLiteral("NVT-6330"), conductivityCommand("NVT6330Widget"), {}},
        {QStringLiteral("OW-2FR"), {}, {}},
        {QStringLiteral("QL-7201"), {}, {}},
        {QStringLiteral("QL-7210"), {}, {}},
        {QStringLiteral("QL-7210v2"), {}, {}},
        {QStringLiteral("QL-7222P"), {}, kPlotLineTwins},
        {QStringLiteral("QL-7222Pv2"), {}, kPlotLineTwins},
        {QStringLiteral("QL-7231"), {}, {}},
        {QStringLiteral("QL-7231v2"), {}, {}},
        {QStringLiteral("SDW-8401"), {}, {}},
        {QStringLiteral("SDW-8402"), {}, kPlotLineTwins},
        {QStringLiteral("SDW-8412A"), {}, {}},
        {QStringLiteral("SDW-8412C"), {}, {}},
        {QStringLiteral("YOH-4"),
         {{QStringLiteral("btnZeroCorrect"), Command::Constant, QStringLiteral("zero_correction"), 0, 0,
           {"YOH4Widget", kZero}, {}},
          {QStringLiteral("btnSetSlopFactor"), Command::FromField, QStringLiteral("slop_correction_m1"), {}, 0,
           {"YOH4Widget", "Do you really want to set the slop factor to %2?"}, QStringLiteral("ch1_value")}},
         {}},
        {QString(), {}, {{QStringLiteral("cmbModeTwin"), QStringLiteral("mode")}}},
    };
    return tables;
}

} // namespace testsupport::walk
