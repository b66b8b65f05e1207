/*
 * Runs a seeded random walk over one model page against the simulated instrument. The seed chooses
 * the page, the transport, how the configuration was prepared and each of 20 to 40 user acts, such
 * as reading, typing, choosing, saving, opening, buffer use, register-map and network writes,
 * commands, language switches, link loss and writes. After each act, the Walker checks what went
 * out and what is shown: every request must go to the instrument's address, and every written word
 * and every value in a field, the register map, an LCD or a reading label must be one the
 * instrument held, the user gave or, before the first read, the configuration gave. Two Permits
 * sets hold these values: allowed and given. The first act that breaks a check ends the walk with
 * a report of its acts.
 */
#include "support/pagewalk.h"
#include "support/walkacts.h"

#include "support/originscenarios.h"
#include "support/pageactions.h"
#include "support/pageinspect.h"
#include "support/registermap.h"
#include "support/registerseeds.h"
#include "support/traffictrace.h"
#include "support/walkbench.h"
#include "support/walktable.h"

#include "core/device.h"
#include "core/devicevalues.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/unibaseinput.h"
#include "editors/pages/interfacewidget.h"
#include "editors/pages/tagmodelwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace testsupport::walk {

namespace {

// Only registers 0..0x1FF are tracked. Written words at or above this are not checked against the
// permits.
constexpr int kImageSize = 0x200;

// ---- the words of values ----------------------------------------------------------------

// A value's registers as the instrument keeps them (first register first,
// the high word of 32-bit values first), encoded here and not by the
// program, so that a fault in its encoding cannot cancel out.
QVector<quint16> wordsOf(int type, const QVariant &value)
{
    // The value is rounded through a double and then through qint64 to keep the low bits. With
    // int16 and uint16 alike, -1 becomes 0xFFFF.
    const double number = value.toDouble();
    switch (type) {
    case TypeInt16:
    case TypeUInt16:
        return {quint16(qint64(std::llround(number)))};
    case TypeInt32:
    case TypeUInt32: {
        // Gives the high word first. For example, 70000 is 0x00011170, which gives {0x0001,
        // 0x1170}.
        const auto bits = quint32(qint64(std::llround(number)));
        return {quint16(bits >> 16), quint16(bits)};
    }
    case TypeFloat32:
        return floatWords(float(number));
    case TypeFloat64: {
        quint64 bits = 0;
        // The double's bit pattern is split into four words, most significant first.
        std::memcpy(&bits, &number, sizeof bits);
        return {quint16(bits >> 48), quint16(bits >> 32), quint16(bits >> 16), quint16(bits)};
    }
    default:
        // Bits and any other type give one word, 1 or 0.
        return {quint16(value.toBool() ? 1 : 0)};
    }
}

int wordCount(int type)
{
    // Gives the number of registers a type spans: 32-bit types take 2, float64 takes 4, and all
    // others take 1.
    switch (type) {
    case TypeInt32:
    case TypeUInt32:
    case TypeFloat32:
        return 2;
    case TypeFloat64:
        return 4;
    default:
        return 1;
    }
}

// The value the words make for a tag of the type.
double valueOf(int type, const QVector<quint16> &words)
{
    // Decodes words the same way wordsOf encodes them. words.value gives 0 for a missing word. For
    // example, int16 0xFFFF gives -1, while uint16 0xFFFF gives 65535.
    switch (type) {
    case TypeInt16:
        return qint16(words.value(0));
    case TypeUInt16:
        return words.value(0);
    case TypeInt32:
        return qint32((quint32(words.value(0)) << 16) | words.value(1));
    case TypeUInt32:
        return (quint32(words.value(0)) << 16) | words.value(1);
    case TypeFloat32: {
        const quint32 bits = (quint32(words.value(0)) << 16) | words.value(1);
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        return double(f);
    }
    case TypeFloat64: {
        quint64 bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = (bits << 16) | words.value(i);
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    default:
        return words.value(0) != 0;
    }
}

bool isBitField(const Tag *tag)
{
    // A register tag whose value is some of its word's bits. A coil is never one, even if bit
    // extraction is set.
    return tag->useBitExtraction() && tag->deviceType() != TypeBit;
}

quint32 fieldMask(const Tag *tag)
{
    // Covers bits extractBitFrom..extractBitTo. For example, bits 4..7 give a width of 4, so the
    // mask is 0xF << 4 = 0xF0. A width of 32 takes the all-ones mask, so 1u is never shifted by
    // 32.
    const int width = tag->extractBitTo() - tag->extractBitFrom() + 1;
    return (width >= 32 ? 0xffffffffu : ((1u << width) - 1)) << tag->extractBitFrom();
}

quint32 fieldOf(const Tag *tag, quint16 word)
{
    // Gives a field's value within a word. For example, 0x1234 with mask 0xF0 gives 0x30 >> 4 = 3.
    return (quint32(word) & fieldMask(tag)) >> tag->extractBitFrom();
}

// A measurement: only a reading of this session is its value.
bool isMeasurement(const Tag *tag)
{
    // Channels are measurements: a value the configuration held never counts as shown legitimately
    // for them.
    return tag->isChannel();
}

// A value only the instrument gives: a measurement or a state it reports.
bool isReading(const Tag *tag)
{
    // Read-only tags count as readings too. The walk never types into them, and displays may show
    // them.
    return isMeasurement(tag) || !accessAllowsWrite(tag->access());
}

bool isCoil(const Tag *tag)
{
    return tag->deviceType() == TypeBit;
}

// Whether a shown number is one of the values, as a display rounds it to some decimals.
bool shows(double shown, const QList<double> &values, double tolerance)
{
    // A value matches when it is within the tolerance plus a relative 1e-6, or when it equals the
    // value rounded to 0 to 6 decimals. For example, v = 2.3456 shown as 2.35 matches at 2
    // decimals.
    for (double v : values) {
        if (std::abs(shown - v) <= tolerance + 1e-6 * std::abs(v))
            return true;
        for (int decimals = 0; decimals <= 6; ++decimals) {
            const double scale = std::pow(10.0, decimals);
            if (std::abs(shown - std::round(v * scale) / scale) <= 1e-9 * std::max(1.0, std::abs(v)))
                return true;
        }
    }
    return false;
}

QString hex(int value, int width = 4)
{
    // Gives lowercase hex padded with zeros to the width, so 26 becomes "001a".
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0'));
}

QString number(double value)
{
    // Prints up to 9 significant digits, enough to tell float32 values apart in reports.
    return QString::number(value, 'g', 9);
}

// ---- what may be sent and shown ------------------------------------------------------------

// Words the registers may carry, coil states, and bit field values given
// for a field alone (the rest of its word is the instrument's).
struct Permits {
    // Whole words are kept per register, coil states per coil address, and bit-field values per
    // tag name.
    QHash<int, QSet<quint16>> words;
    QHash<int, QSet<bool>> coils;
    QHash<QString, QSet<quint32>> fields;

    void clear() { *this = Permits(); }
    void permit(const Tag *tag, const QVariant &value)
    {
        // An invalid value permits nothing. This includes a combo item without data.
        if (!value.isValid())
            return;
        const int reg = int(tag->registerAddress());
        if (isCoil(tag)) {
            coils[reg].insert(value.toBool());
        } else if (isBitField(tag)) {
            // A bit field's value is kept per tag, not as a whole word, because the rest of its
            // word is the instrument's. legitWord joins the field with the word's other bits.
            fields[tag->name()].insert(quint32(value.toDouble()));
        } else {
            // Each register of a multi-word value is permitted on its own. A float32 at 0x10 adds
            // one word at 0x10 and one at 0x11, so any mix of permitted halves later passes.
            const QVector<quint16> w = wordsOf(tag->deviceType(), value);
            for (int i = 0; i < w.size(); ++i)
                words[reg + i].insert(w.at(i));
        }
    }
};

// One state of the settings as the walk judges it: the values a restore
// brings back that were the instrument's, the user's or the file's.
struct Snapshot {
    // A default Snapshot has taken false. The acts that need an earlier snapshot (Paste,
    // BufferRestore, BufferCancel) check this first.
    bool taken = false;
    QHash<QString, QVariant> values;
    // Every value it holds, known or not, and the act that took it: what a
    // value shown or sent later may have come from.
    QHash<QString, QVariant> all;
    // The number of the act during which the snapshot was taken. It is 0 for the constructor's
    // snapshots, which hint does not name as a save.
    int act = 0;
};

// What each act asks and how the walk answers.
struct Answer {
    Question question;
    QMessageBox::StandardButton button = QMessageBox::Yes;
};


// Finds a table by template name. An unknown name falls back to the last table in the list.
const PageTable &tableOf(const QString &templateName)
{
    for (const PageTable &table : pageTables()) {
        if (table.templateName == templateName)
            return table;
    }
    return pageTables().constLast();
}

} // namespace

QStringList walkedPages()
{
    QStringList pages;
    // A table with an empty template name is the hand-made sample page, and it is named "sample".
    for (const PageTable &table : pageTables())
        pages << (table.templateName.isEmpty() ? QStringLiteral("sample") : table.templateName);
    return pages;
}

WalkPlan planOfSeed(quint32 seed)
{
    const QList<PageTable> &tables = pageTables();
    WalkPlan plan;
    plan.seed = seed;
    // Seed 1 picks table 0, and seed n picks table (n - 1) mod count. Adding the count before
    // subtracting keeps seed 0 from wrapping: with 5 tables, seed 0 gives (0 + 4) % 5 = 4, the
    // last table.
    plan.templateName = tables.at(int((seed + quint32(tables.size()) - 1) % quint32(tables.size()))).templateName;
    // Every seed divisible by 3 uses RTU, except on the sample page, which always uses TCP.
    plan.transport = seed % 3 == 0 && !plan.templateName.isEmpty() ? PageFixture::Rtu : PageFixture::Tcp;
    return plan;
}

// ---- the walk ---------------------------------------------------------------------------

class PageWalk::Walker
{
public:
    ~Walker()
    {
        // The decider captures this, so it is removed before the walker goes. The fixture's box
        // answerer then cannot call into a destroyed walker.
        if (bench)
            bench->boxes().setDecider({});
    }

    // rng is seeded from the plan, so the same seed repeats the same configuration, instrument
    // contents and acts.
    explicit Walker(const WalkPlan &plan)
        : plan(plan)
        , table(tableOf(plan.templateName))
        , rng(plan.seed)
    {
        // The configuration: mostly one the user prepared (values unlike
        // the template's), sometimes the device as added from the template,
        // sometimes with the readings of an earlier session saved in it.
        const int kind = int(rng.bounded(8));
        // Kind 0 of 8 is the bare template and kind 1 of 8 has saved readings. The other six are
        // prepared configurations.
        bareTemplate = kind == 0;
        savedReadings = kind == 1;
        // The bench runs prepareFile before the page opens, and it draws from rng.
        const FilePreparation prepare = [this](Device *device) { prepareFile(device); };
        bench = plan.templateName.isEmpty() ? makeSampleBench(prepare)
                                            : makeWindowBench(plan.templateName, plan.transport, prepare);
        // An invalid bench leaves the walker without a seeded instrument. PageWalk::isValid
        // reports this so that run is not called.
        if (!bench->isValid())
            return;
        // The instrument is seeded after the configuration is prepared, so its values can be drawn
        // unlike the configuration's. Refusals need the opened editor's settings list. The decider
        // is installed only after both.
        seedInstrument();
        chooseRefusals();
        firstRefusals = refusals();
        bench->boxes().setDecider([this](const ModalAnswerer::Box &box) { return decide(box); });
        // Before the first read the configuration's values are what the form shows and writes.
        for (const Tag *t : device()->tags()) {
            // Measurements are left out, so a configured reading is never given.
            if (!isMeasurement(t))
                given.permit(t, t->value());
        }
        // Every word the instrument holds at the start is allowed, and so is each coil's state.
        // endAct adds more after each act.
        const QVector<quint16> held = image();
        for (int reg = 0; reg < kImageSize; ++reg)
            allowed.words[reg].insert(held.at(reg));
        for (const Tag *tag : device()->tags()) {
            if (isCoil(tag))
                allowed.coils[int(tag->registerAddress())].insert(bench->instrument().coil(int(tag->registerAddress())));
        }
        // All three snapshots start from the configuration as opened. act 0 keeps hint from naming
        // it "saved".
        file = saved = opened = snapshot();
        opened.act = saved.act = file.act = 0;
    }

    bool run()
    {
        // The page as it opens.
        checkFields();
        // A page that is wrong as it opens fails before any act, and this is recorded as act 0.
        checkRegisterMap();
        checkDisplays();
        if (!failures.isEmpty()) {
            acts << QStringLiteral("0. the page opened");
            return false;
        }
        // Runs 20 to 40 acts.
        const int count = 20 + int(rng.bounded(21));
        // A walk that hangs says where, before the test's watchdog ends it.
        QString current;
        // Fires every 60 s while run is inside its loop and logs the current act and any modal
        // box, so a hang can be placed.
        QTimer hang;
        QObject::connect(&hang, &QTimer::timeout, [&current] {
            const QWidget *modal = QApplication::activeModalWidget();
            const auto *box = qobject_cast<const QMessageBox *>(modal);
            qWarning().noquote() << "walk still in" << current << "; modal:"
                                 << (modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none"))
                                 << (box ? box->text() : QString());
        });
        hang.start(60000);
        for (int i = 0; i < count; ++i) {
            const Act act = drawAct();
            // One act in twelve, never a link loss, runs with the instrument silent, so its
            // requests time out.
            const bool silent = act != Act::LinkLostAndBack && rng.bounded(12) == 0;
            // dice points to a per-act generator only while perform runs. rng draws a fixed amount
            // per act here, so later acts repeat whatever the act drew.
            actDice.seed(rng.generate());
            dice = &actDice;
            current = QStringLiteral("act %1, %2").arg(i + 1).arg(QLatin1String(actName(act)));
            beginAct();
            if (silent)
                bench->instrument().setSilent(true);
            const QString done = perform(act);
            bench->instrument().setSilent(false);
            dice = &rng;
            // Posted events are delivered before the device and page are looked up and before any
            // check reads the page.
            QCoreApplication::sendPostedEvents();
            acts << QStringLiteral("%1. %2%3%4%5")
                        .arg(i + 1)
                        .arg(QLatin1String(actName(act)), done, silent ? QStringLiteral(" (instrument silent)") : QString(),
                             boxNotes());
            if (!device() || !editor()) {
                fail("walk", QStringLiteral("the device or its page is gone"));
                return false;
            }
            // The order matters. followSession runs first, so a first read in this act already
            // limits values to the session's. checkRequests runs before endAct: endAct allows the
            // instrument's new image, which includes the words just written, so any write would
            // pass after it.
            followSession();
            trace();
            checkRequests();
            checkTraffic();
            endAct();
            // Fields, the map and the displays are checked after endAct, since values the
            // instrument now holds may be shown.
            checkFields();
            checkRegisterMap();
            checkDisplays();
            if (!failures.isEmpty())
                return false;
        }
        return true;
    }

    // The registers the instrument refuses, in order.
    QString refusals() const
    {
        // Sorted so the report reads the same for a seed, for example "read 0010, read 0020, write
        // 0021". With no refusals it gives "nothing".
        QList<int> reads(refusedReads.cbegin(), refusedReads.cend());
        QList<int> writes(refusedWrites.cbegin(), refusedWrites.cend());
        std::sort(reads.begin(), reads.end());
        std::sort(writes.begin(), writes.end());
        QStringList text;
        for (int reg : std::as_const(reads))
            text << QStringLiteral("read %1").arg(hex(reg));
        for (int reg : std::as_const(writes))
            text << QStringLiteral("write %1").arg(hex(reg));
        return text.isEmpty() ? QStringLiteral("nothing") : text.join(QStringLiteral(", "));
    }

    QString report() const
    {
        // The refusals printed are firstRefusals, the ones chosen at the start. Refusals added
        // later by ReadRefusing appear in their act's line.
        return QStringLiteral("page %1 on %2, configuration %3, instrument at %4 refusing %5\nacts:\n  %6\nfound:\n  %7%8")
            .arg(plan.templateName.isEmpty() ? QStringLiteral("sample") : plan.templateName,
                 plan.transport == PageFixture::Tcp ? QStringLiteral("TCP") : QStringLiteral("RTU"),
                 bareTemplate ? QStringLiteral("as added from the template")
                              : (savedReadings ? QStringLiteral("prepared, with saved readings")
                                               : QStringLiteral("prepared")))
            .arg(WalkBench::Address)
            .arg(firstRefusals, acts.join(QLatin1String("\n  ")),
                 failures.join(QLatin1String("\n  ")),
                 noted.isEmpty() ? QString() : QStringLiteral("\npassed over:\n  ") + noted.join(QLatin1String("\n  ")));
    }

    // table refers into pageTables(), which must outlive the walker.
    WalkPlan plan;
    const PageTable &table;
    QRandomGenerator rng;
    QRandomGenerator actDice;
    // Points at rng between acts and at actDice during an act.
    QRandomGenerator *dice = &rng;
    std::unique_ptr<WalkBench> bench;
    QStringList acts;
    QStringList failures;
    // Failures of kinds the run was asked to pass over (FIELDTUNE_WALK_IGNORE), with their act.
    QStringList noted;
    QSet<QString> notedLines;

private:
    // A promise that failed: it ends the walk, unless its kind and text
    // match what the run passes over to look further.
    void fail(const char *kind, const QString &text)
    {
        // The pattern is read once per process. An unset or empty pattern passes over nothing, so
        // every failure counts.
        static const QRegularExpression passedOver(qEnvironmentVariable("FIELDTUNE_WALK_IGNORE"));
        const QString line = QStringLiteral("%1: %2").arg(QLatin1String(kind), text);
        if (passedOver.pattern().isEmpty() || !passedOver.match(line).hasMatch())
            failures << line;
        else if (!notedLines.contains(line)) {
            notedLines.insert(line);
            noted << QStringLiteral("after act %1: %2").arg(acts.size()).arg(line);
        }
    }

    Device *device() const { return bench->device(); }
    DeviceEditor *editor() const { return bench->editor(); }
    Tag *tag(const QString &name) const
    {
        // Gives null when the device is gone or has no such tag.
        Device *d = device();
        ServerItem *item = d ? d->childIndex().value(name) : nullptr;
        return item ? static_cast<Tag *>(item) : nullptr;
    }
    // The instrument's registers as it holds them now.
    QVector<quint16> image() const
    {
        // Reads all kImageSize registers from the instrument, one by one.
        QVector<quint16> words(kImageSize);
        for (int reg = 0; reg < kImageSize; ++reg)
            words[reg] = bench->instrument().registerValue(reg);
        return words;
    }

    // Each act draws from its own generator, seeded once from the walk's:
    // how much an act draws (which depends on what the program shows) does
    // not change the acts after it.
    quint32 draw(quint32 bound) { return bound ? dice->bounded(bound) : 0; }
    // Picks uniformly from the list. draw gives 0 without touching the generator when the bound is
    // 0.
    template<class T>
    const T &pickOne(const QList<T> &list)
    {
        return list.at(int(draw(quint32(list.size()))));
    }

    // ---- the configuration and the instrument ----------------------------------------------

    // A value for the tag valid for its limits and value table, unlike the others given.
    QVariant drawValue(const Tag *t, const QList<double> &unlike)
    {
        // Limits are used only when both their first and second entries are valid.
        const QVariantList limits = t->limits();
        const bool limited = limits.size() >= 2 && limits.at(0).isValid() && limits.at(1).isValid();
        double low = limited ? limits.at(0).toDouble() : 0;
        double high = limited ? limits.at(1).toDouble() : 0;
        // A bit field is clipped to what its bits can hold. For example, a 4-bit field stays
        // within 0..15 even with wider limits.
        if (isBitField(t)) {
            const double widest = double(fieldMask(t) >> t->extractBitFrom());
            low = limited ? std::max(low, 0.0) : 0;
            high = limited ? std::min(high, widest) : widest;
        }
        // A fresh value is nonzero and more than 1e-9 away from every value in unlike.
        const auto fresh = [&](double v) {
            if (v == 0)
                return false;
            for (double u : unlike) {
                if (std::abs(u - v) < 1e-9)
                    return false;
            }
            return true;
        };
        // Only numeric value-table keys within the range are taken, and fresh ones are preferred.
        // When none is fresh, any key is taken.
        QList<double> keys;
        const QVariantMap texts = t->valueTexts();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            bool digits = false;
            const int key = it.key().toInt(&digits);
            if (digits && (!limited || (key >= low && key <= high)) && (!isBitField(t) || key <= high))
                keys << key;
        }
        if (!keys.isEmpty()) {
            QList<double> fresher;
            for (double key : keys) {
                if (fresh(key))
                    fresher << key;
            }
            return int(pickOne(fresher.isEmpty() ? keys : fresher));
        }
        // Without limits, unsigned types draw from 0..5000 and the others from -500..5000. Integer
        // types round to whole numbers and floats to quarter steps.
        const bool integer = t->deviceType() != TypeFloat32 && t->deviceType() != TypeFloat64;
        if (!limited && !isBitField(t)) {
            low = t->deviceType() == TypeUInt16 || t->deviceType() == TypeUInt32 ? 0 : -500;
            high = 5000;
        }
        // Away from the minimum, where a blank field sits.
        const double from = std::max(low, -1000.0);
        // Draws within the middle 90% of from..to and keeps values strictly above low. For
        // example, with limits 0..100, values fall in 5..95. After 20 misses it gives high itself.
        // drawValue draws from rng, not dice.
        const double to = std::min(high, 10000.0);
        for (int attempt = 0; attempt < 20; ++attempt) {
            double v = from + (to - from) * (0.05 + 0.9 * rng.generateDouble());
            v = integer ? std::round(v) : std::round(v * 4) / 4;
            if (v > low && v <= high && fresh(v))
                return integer ? QVariant(int(v)) : QVariant(v);
        }
        return integer ? QVariant(int(high)) : QVariant(high);
    }

    // The template's values are recorded first, so hint can name them.
    void prepareFile(Device *d)
    {
        for (Tag *t : d->tags())
            templateValues.insert(t->name(), t->value());
        for (Tag *t : d->tags()) {
            // The address tag always holds the instrument's address.
            if (t->name() == QLatin1String("address")) {
                t->setValue(WalkBench::Address);
                continue;
            }
            // A bare template, coils, and measurements (unless readings were saved) keep the
            // template's values. Every other tag gets a value unlike the template's.
            if (bareTemplate || isCoil(t) || (isMeasurement(t) && !savedReadings))
                continue;
            t->setValue(drawValue(t, {t->value().toDouble()}));
        }
    }

    // The instrument's values are drawn unlike the configuration's, so a value that is shown or
    // sent tells whose it is. Coils get the opposite state.
    void seedInstrument()
    {
        ModbusSimulator &instrument = bench->instrument();
        QHash<int, quint16> words;
        const Port *port = device()->port();
        for (Tag *t : device()->tags()) {
            const int reg = int(t->registerAddress());
            if (isCoil(t)) {
                instrument.setCoil(reg, !t->value().toBool());
                continue;
            }
            QList<double> unlike = {t->value().toDouble()};
            // baudrate also avoids the index of the port's line rate, and parity avoids 1.
            if (port && t->name() == QLatin1String("baudrate"))
                unlike << Port::indexOfBaudrate(port->baudrate());
            if (t->name() == QLatin1String("parity"))
                unlike << 1;
            QVariant value;
            if (t->name() == QLatin1String("address")) {
                value = WalkBench::Address;
            } else if (t->name() == QLatin1String("access")) {
                // Mostly every group may be written, so that writes are tried.
                int all = 0;
                // access becomes the OR of all its value-table keys in 4 acts of 5. Otherwise it
                // is a random number from 0 to that OR.
                const QVariantMap texts = t->valueTexts();
                for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                    all |= it.key().toInt();
                value = draw(5) == 0 ? int(draw(quint32(all) + 1)) : all;
            } else {
                value = drawValue(t, unlike);
            }
            if (isBitField(t)) {
                // Bit fields share a word. The first field on a register starts from random
                // background bits, and each field then replaces only its own bits.
                const quint16 background = words.contains(reg) ? words.value(reg) : quint16(rng.generate());
                words[reg] = quint16((background & ~fieldMask(t)) | ((value.toUInt() << t->extractBitFrom()) & fieldMask(t)));
                continue;
            }
            const QVector<quint16> w = wordsOf(t->deviceType(), value);
            for (int i = 0; i < w.size(); ++i)
                words[reg + i] = w.at(i);
        }
        // Registers are written once every tag has been composed into them.
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            instrument.setRegister(it.key(), it.value());
    }

    // A few settings whose reads the instrument refuses from the start,
    // sometimes the network page's too, and sometimes a write it refuses.
    void chooseRefusals()
    {
        QList<int> settings;
        // Refusable registers are the editor's settings plus the network tags address, baudrate
        // and parity.
        for (const QString &name : editor()->settingsTagList()) {
            if (const Tag *t = tag(name))
                settings << int(t->registerAddress());
        }
        QList<int> network;
        for (const char *name : {"address", "baudrate", "parity"}) {
            if (const Tag *t = tag(QLatin1String(name)))
                network << int(t->registerAddress());
        }
        refusable = settings + network;
        // One to three draws of settings have their reads refused, and duplicates collapse. In 1
        // of 3 walks a network register is refused too. In 1 of 4 walks one write is refused, half
        // of those from the network registers.
        for (int i = 0, n = 1 + int(draw(3)); i < n && !settings.isEmpty(); ++i)
            refusedReads.insert(pickOne(settings));
        if (!network.isEmpty() && draw(3) == 0)
            refusedReads.insert(pickOne(network));
        if (draw(4) == 0 && !refusable.isEmpty())
            refusedWrites.insert(pickOne(draw(2) == 0 && !network.isEmpty() ? network : refusable));
        applyRefusals();
    }

    void applyRefusals()
    {
        // The read filter runs first and the write filter runs on its output. Each call replaces
        // the instrument's filter with the current sets.
        const bool tcp = bench->isTcp();
        const auto reads = exceptionsAt(QList<int>(refusedReads.cbegin(), refusedReads.cend()), tcp, Refused::Reads);
        const auto writes =
            exceptionsAt(QList<int>(refusedWrites.cbegin(), refusedWrites.cend()), tcp, Refused::Writes);
        bench->instrument().setReplyFilter(
            [reads, writes](const QByteArray &request, const QByteArray &reply) { return writes(request, reads(request, reply)); });
    }

    // FIELDTUNE_WALK_TRACE=tag,tag: what the walk and the program hold for
    // these tags after each act, to follow a failure back to its cause.
    void trace() const
    {
        // The tag list comes from the environment once per process. Each line is labelled with the
        // number at the head of the last act's line.
        static const QStringList traced = qEnvironmentVariable("FIELDTUNE_WALK_TRACE").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &name : traced) {
            const Tag *t = tag(name);
            if (!t)
                continue;
            QWidget *field = editor()->fieldByTag(name);
            QStringList legit;
            for (double v : legitValues(t, !session && !isMeasurement(t)))
                legit << number(v);
            qWarning().noquote() << QStringLiteral("after %1: %2 = %3, origin %4, field \"%5\", legit {%6}, session %7")
                                        .arg(acts.constLast().section(QLatin1Char(' '), 0, 0), name, t->value().toString())
                                        .arg(editor()->tagOrigin(name))
                                        .arg(field ? shownText(field) : QStringLiteral("-"), legit.join(QLatin1Char(' ')))
                                        .arg(session);
        }
    }

    // ---- acts --------------------------------------------------------------------------------

    Act drawAct()
    {
        // Repeats set the weights: ReadAll is 3 of the 35 entries, and Choose, Type, WriteChanges,
        // WriteAll and the others follow their counts.
        static const QList<Act> all = {
            Act::ReadAll,        Act::ReadAll,          Act::ReadAll,         Act::ReadCancelled,   Act::ReadRefusing,
            Act::Refresh,        Act::Check,            Act::Choose,          Act::Choose,          Act::Choose,
            Act::Type,           Act::Type,             Act::Type,            Act::Copy,            Act::Paste,
            Act::ToDeviceData,   Act::ToFileData,       Act::Save,            Act::Open,            Act::BufferSave,
            Act::BufferRestore,  Act::BufferCancel,     Act::RegisterMapApply, Act::RegisterMapApply, Act::RegisterMapRead,
            Act::NetworkWrite,   Act::NetworkWrite,     Act::Command,         Act::Command,         Act::Language,
            Act::LinkLostAndBack, Act::WriteChanges,    Act::WriteChanges,    Act::WriteAll,        Act::WriteAll};
        for (;;) {
            const Act act = pickOne(all);
            // The act is drawn again when the page has no commands, or when the bench cannot open
            // a configuration.
            if (act == Act::Command && table.commands.isEmpty())
                continue;
            if (act == Act::Open && !bench->canOpen())
                continue;
            return act;
        }
    }

    QString perform(Act act);

    // The questions the act expects, with the walk's answers; others get
    // their box's escape answer and are noted.
    void expect(const Question &question, QMessageBox::StandardButton button)
    {
        // Expected questions are matched in the order they were added, and the first match wins.
        answers.append({question, button});
    }
    // Gives Cancel one time in eight and Yes otherwise.
    QMessageBox::StandardButton yesMostly() { return draw(8) == 0 ? QMessageBox::Cancel : QMessageBox::Yes; }

    QMessageBox::StandardButton decide(const ModalAnswerer::Box &box)
    {
        // Records each matched box with its text, for answered, refused and the act's notes.
        for (const Answer &answer : std::as_const(answers)) {
            if (answer.question.isAskedBy(box.text)) {
                asked.append({answer.question, answer.button, box.text});
                return answer.button;
            }
        }
        // A box nobody expected gets its escape button, or Ok when it has none, and is noted in
        // the act's line.
        unexpected << box.text;
        return box.escapeButton != QMessageBox::NoButton ? box.escapeButton : QMessageBox::Ok;
    }

    struct Asked {
        Question question;
        QMessageBox::StandardButton button;
        QString text;
    };
    // The answer given to a question in this act, NoButton when it was not asked.
    QMessageBox::StandardButton answered(const Question &question) const
    {
        // Questions are matched by source. The first box of that source in this act gives the
        // answer.
        for (const Asked &a : asked) {
            if (a.question.source == question.source)
                return a.button;
        }
        return QMessageBox::NoButton;
    }
    // Any answer other than Yes or No (here Cancel) counts as refusing, so the act must send no
    // writes.
    bool refused() const
    {
        for (const Asked &a : asked) {
            if (a.button != QMessageBox::Yes && a.button != QMessageBox::No)
                return true;
        }
        return false;
    }

    QString boxNotes() const
    {
        // Each asked box is noted with its one-line text and its answer.
        QString notes;
        for (const Asked &a : asked)
            notes += QStringLiteral(" [asked \"%1\": %2]")
                         .arg(a.text.simplified(), a.button == QMessageBox::Yes ? QStringLiteral("Yes")
                                                   : a.button == QMessageBox::No ? QStringLiteral("No")
                                                                                  : QStringLiteral("Cancel"));
        for (const QString &text : unexpected)
            notes += QStringLiteral(" [box \"%1\"]").arg(text.simplified());
        return notes;
    }

    // Clears the per-act state. Clearing the request log means checkRequests sees only this act's
    // requests, and the traffic log position is marked so checkTraffic looks only at later lines.
    void beginAct()
    {
        answers.clear();
        asked.clear();
        unexpected.clear();
        writesCancelled = false;
        bench->instrument().clearRecords();
        trafficDevice = device();
        trafficFrom = device()->messages().size();
    }

    // ---- sessions and snapshots ---------------------------------------------------------------

    // Once the device has been read in this session its values are the
    // instrument's, the user's or unknown; before, the configuration's too.
    void followSession()
    {
        // session turns on at the first read and stays on until Open resets it. sessionEver is
        // never reset.
        if (device()->values().inSession())
            session = sessionEver = true;
    }

    QList<double> legitValues(const Tag *t, bool givenToo) const;
    bool legitWord(int reg, quint16 word) const;
    // An invalid or null value is never legitimate. Before the session, the given values count as
    // well as the allowed ones.
    bool legitValue(const Tag *t, const QVariant &value) const
    {
        if (!value.isValid() || value.isNull())
            return false;
        const bool givenToo = !session;
        if (isCoil(t)) {
            const int reg = int(t->registerAddress());
            return allowed.coils.value(reg).contains(value.toBool())
                || (givenToo && given.coils.value(reg).contains(value.toBool()));
        }
        if (isBitField(t))
            return legitValues(t, givenToo).contains(double(quint32(value.toDouble())));
        // Each register of the value must be legitimate on its own, through legitWord.
        const QVector<quint16> w = wordsOf(t->deviceType(), value);
        for (int i = 0; i < w.size(); ++i) {
            if (!legitWord(int(t->registerAddress()) + i, w.at(i)))
                return false;
        }
        return true;
    }

    // The settings' values that may come back: the instrument's, the user's and the file's.
    Snapshot snapshot() const
    {
        // act is the number of the act being performed, since its line is added only after
        // perform. Measurements and values no permit covers stay out of values, but they are kept
        // in all for hint.
        Snapshot s;
        s.taken = true;
        s.act = acts.size() + 1;
        for (const Tag *t : device()->tags()) {
            s.all.insert(t->name(), t->value());
            if (!isMeasurement(t) && legitValue(t, t->value()))
                s.values.insert(t->name(), t->value());
        }
        return s;
    }

    // A snapshot restored on purpose: its values are the user's, or before
    // the first read of the session the file's.
    void restore(const Snapshot &s)
    {
        // During a session, restored values count as the user's (allowed). Before one, they count
        // as the configuration's (given).
        for (auto it = s.values.cbegin(); it != s.values.cend(); ++it) {
            if (const Tag *t = tag(it.key()))
                (session ? allowed : given).permit(t, it.value());
        }
    }

    // ---- checks ---------------------------------------------------------------------------------

    // Where a value shown or sent that nobody gave may come from, for the report.
    QString hint(const Tag *t, double v) const
    {
        // Uses the same relative closeness as shows, 1e-6 of the value or at least 1e-6. Every
        // matching source is listed, not just the first.
        const auto same = [v](const QVariant &x) {
            return x.isValid() && std::abs(x.toDouble() - v) <= 1e-6 * std::max(1.0, std::abs(v));
        };
        const QString name = t->name();
        QStringList from;
        // saved.act > 0 leaves out the constructor's snapshot, which is the opened configuration
        // named below.
        if (saved.taken && saved.act > 0 && same(saved.all.value(name)))
            from << QStringLiteral("its value in the configuration saved at act %1").arg(saved.act);
        if (copied.taken && same(copied.all.value(name)))
            from << QStringLiteral("its value when copied at act %1").arg(copied.act);
        if (buffer.taken && same(buffer.all.value(name)))
            from << QStringLiteral("its value in the buffer saved at act %1").arg(buffer.act);
        if (same(opened.all.value(name)))
            from << QStringLiteral("the configuration file's");
        if (same(templateValues.value(name)))
            from << QStringLiteral("the template's");
        if (const auto *box = qobject_cast<const QDoubleSpinBox *>(editor()->fieldByTag(name)); box && box->minimum() == v)
            from << QStringLiteral("its field's minimum");
        if (const auto *box = qobject_cast<const QSpinBox *>(editor()->fieldByTag(name)); box && box->minimum() == v)
            from << QStringLiteral("its field's minimum");
        if (const Port *port = device()->port()) {
            if ((name == QLatin1String("baudrate") && Port::indexOfBaudrate(port->baudrate()) == v)
                || (name == QLatin1String("parity") && Port::indexOfParity(port->parity()) == v))
                from << QStringLiteral("the port's line setting");
        }
        if (v == 0)
            from << QStringLiteral("zero");
        return from.isEmpty() ? QString() : QStringLiteral(" (= %1)").arg(from.join(QStringLiteral(", ")));
    }

    // The tags a write covers at a register, each with the value it sent.
    QString writtenValues(const ModbusRequest &r, int reg) const
    {
        // Lists every tag whose registers cover reg. A tag that lies partly outside the write is
        // listed by name only. For example, a float32 at 0x10 covered by a one-word write at 0x11
        // appears as its bare name.
        QStringList values;
        for (const Tag *t : device()->tags()) {
            const int first = int(t->registerAddress());
            const int count = wordCount(t->deviceType());
            if (isCoil(t) || reg < first || reg >= first + count)
                continue;
            if (first < r.address || first + count > r.address + int(r.words.size())) {
                values << t->name();
                continue;
            }
            const QVector<quint16> words = r.words.mid(first - r.address, count);
            const double v = isBitField(t) ? double(fieldOf(t, words.value(0))) : valueOf(t->deviceType(), words);
            values << QStringLiteral("%1 = %2%3").arg(t->name(), number(v), hint(t, v));
        }
        return values.join(QStringLiteral("; "));
    }

    void checkRequests();
    void checkTraffic();
    void endAct()
    {
        // What the registers hold now, the instrument held.
        const QVector<quint16> now = image();
        // Whatever the instrument holds after the act, including what was just written, may be
        // shown from now on.
        for (int reg = 0; reg < kImageSize; ++reg)
            allowed.words[reg].insert(now.at(reg));
        for (const Tag *t : device()->tags()) {
            if (isCoil(t))
                allowed.coils[int(t->registerAddress())].insert(bench->instrument().coil(int(t->registerAddress())));
        }
    }
    void checkFields();
    void checkRegisterMap();
    void checkDisplays();
    void checkQuestionNumbers(const Command &command);
    QList<double> readings() const;

    // The model page (the one with child pages) and whether a widget lies
    // in one of its child pages.
    DeviceWidget *modelPage() const
    {
        // Takes the first DeviceWidget that has child pages, and null when none has.
        for (DeviceWidget *page : editor()->findChildren<DeviceWidget *>()) {
            if (!page->childPageList().isEmpty())
                return page;
        }
        return nullptr;
    }
    static bool inChildPage(const QWidget *widget, const QWidget *model)
    {
        // Walks up from the widget. Reaching the model first means the widget is not in a child
        // page, and meeting another DeviceWidget first means it is. A widget outside the model is
        // counted as in a child page and so left out.
        for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
            if (p == model)
                return false;
            if (qobject_cast<const DeviceWidget *>(p))
                return true;
        }
        return true;
    }
    template<class T>
    QList<T *> pageWidgets() const
    {
        // Gives the model page's own widgets of type T, leaving out those of its child pages.
        QList<T *> found;
        if (DeviceWidget *model = modelPage()) {
            for (T *w : model->findChildren<T *>()) {
                if (!inChildPage(w, model))
                    found << w;
            }
        }
        return found;
    }
    // Whether the user sees the widget, turning tabs to it: the page hides
    // nothing around it (a model without it, a stacked page of another mode;
    // what the program shows there when it shows it is checked then).
    bool canBeSeen(const QWidget *widget) const
    {
        // A hidden tab page does not hide the widget, because the user can click its tab. Any
        // other hidden ancestor below the model page does.
        const QWidget *model = modelPage();
        for (const QWidget *w = widget; w && w != model; w = w->parentWidget()) {
            const QWidget *parent = w->parentWidget();
            const bool tabPage = qobject_cast<const QStackedWidget *>(parent)
                && qobject_cast<const QTabWidget *>(parent->parentWidget());
            if (w->isHidden() && !tabPage)
                return false;
        }
        return true;
    }

    // Shown as the user sees it: its tabs turned to it; false when disabled or hidden.
    static bool reachable(QWidget *widget)
    {
        if (!widget)
            return false;
        // The tabs are turned first, since isVisible is false on a tab page that is not current.
        bringIntoView(widget);
        return widget->isEnabled() && widget->isVisible();
    }

    QString typeInto(QAbstractSpinBox *field, Tag *t);
    QString choose();
    QString type();
    QString registerMapApply();
    QString registerMapRead();
    QString networkWrite();
    QString command();
    QString readAll(bool cancelling);

    // allowed holds what the instrument held and what the user gave. given holds the
    // configuration's values, which count only before the session.
    Permits allowed;
    Permits given;
    bool session = false;
    bool sessionEver = false;
    bool bareTemplate = false;
    bool savedReadings = false;
    bool russian = false;
    // Set when the act's write question was answered with neither Yes nor No. checkRequests then
    // expects no writes.
    bool writesCancelled = false;
    // The device whose traffic log holds the act's exchanges, and its
    // lines before the act.
    QPointer<Device> trafficDevice;
    qsizetype trafficFrom = 0;
    QList<int> refusable;
    QString firstRefusals;
    QSet<int> refusedReads;
    QSet<int> refusedWrites;
    QList<Answer> answers;
    QList<Asked> asked;
    QStringList unexpected;
    QHash<QString, QVariant> templateValues;
    Snapshot opened; // the configuration the program started with
    Snapshot file;
    Snapshot saved;
    Snapshot buffer;
    Snapshot recovery;
    Snapshot copied;
};

} // namespace testsupport::walk

namespace testsupport::walk {

// ---- what may be sent and shown --------------------------------------------------------------

bool PageWalk::Walker::legitWord(int reg, quint16 word) const
{
    // A word is legitimate when any permitted word equals it. Before the session, the
    // configuration's words count too.
    const bool givenToo = !session;
    QSet<quint16> words = allowed.words.value(reg);
    if (givenToo)
        words += given.words.value(reg);
    if (words.contains(word))
        return true;
    // A word of bit fields: each field one its register held or the user
    // gave for it, the bits between them as the register held them.
    quint32 covered = 0;
    for (const Tag *t : device()->tags()) {
        if (!isBitField(t) || int(t->registerAddress()) != reg)
            continue;
        covered |= fieldMask(t);
        const quint32 field = fieldOf(t, word);
        bool known = allowed.fields.value(t->name()).contains(field)
            || (givenToo && given.fields.value(t->name()).contains(field));
        for (quint16 w : std::as_const(words))
            known = known || fieldOf(t, w) == field;
        if (!known)
            return false;
    }
    // A register without bit fields whose word matched no permitted word is not legitimate.
    if (!covered)
        return false;
    for (quint16 w : std::as_const(words)) {
        if ((w & ~covered) == (word & ~covered))
            return true;
    }
    return false;
}

QList<double> PageWalk::Walker::legitValues(const Tag *t, bool givenToo) const
{
    const int reg = int(t->registerAddress());
    const auto wordsAt = [&](int r) {
        QSet<quint16> words = allowed.words.value(r);
        if (givenToo)
            words += given.words.value(r);
        return words;
    };
    QList<double> values;
    if (isCoil(t)) {
        QSet<bool> states = allowed.coils.value(reg);
        if (givenToo)
            states += given.coils.value(reg);
        for (bool on : std::as_const(states))
            values << (on ? 1 : 0);
        return values;
    }
    if (isBitField(t)) {
        QSet<quint32> fields = allowed.fields.value(t->name());
        if (givenToo)
            fields += given.fields.value(t->name());
        // A bit field's candidates also include the field of every permitted word at its register.
        for (quint16 w : wordsAt(reg))
            fields.insert(fieldOf(t, w));
        for (quint32 f : std::as_const(fields))
            values << double(f);
        return values;
    }
    // Multi-word values take every combination of the permitted words of each register. For
    // example, 2 words at reg and 3 at reg + 1 give 6 float32 candidates.
    QList<QVector<quint16>> combinations = {{}};
    for (int i = 0; i < wordCount(t->deviceType()); ++i) {
        QList<QVector<quint16>> longer;
        const QSet<quint16> words = wordsAt(reg + i);
        for (const QVector<quint16> &start : std::as_const(combinations)) {
            for (quint16 w : words)
                longer << (QVector<quint16>(start) << w);
        }
        combinations = longer;
    }
    for (const QVector<quint16> &words : std::as_const(combinations))
        values << valueOf(t->deviceType(), words);
    return values;
}

QList<double> PageWalk::Walker::readings() const
{
    // Only allowed values count, never the configuration's, so a display cannot pass by showing a
    // saved reading.
    QList<double> values;
    for (const Tag *t : device()->tags()) {
        if (isReading(t) && !isCoil(t))
            values += legitValues(t, false);
    }
    return values;
}

// ---- checks ----------------------------------------------------------------------------------

namespace {

// The numbers of a text ("0.25", "1413", "-3,5", "1e-05").
QList<double> numbersIn(const QString &text)
{
    // A comma decimal is read as a point, so "-3,5" gives -3.5.
    static const QRegularExpression numberPattern(QStringLiteral("-?\\d+(?:[.,]\\d+)?(?:[eE][-+]?\\d+)?"));
    QList<double> numbers;
    for (auto it = numberPattern.globalMatch(text); it.hasNext();)
        numbers << it.next().captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return numbers;
}

} // namespace

void PageWalk::Walker::checkRequests()
{
    // The log was cleared in beginAct, so these are only this act's requests.
    const QList<ModbusRequest> requests = decodeRequests(bench->instrument().requests(), bench->isTcp());
    int writes = 0;
    for (const ModbusRequest &r : requests) {
        if (r.slave != WalkBench::Address)
            fail("address", QStringLiteral("sent to address %1, not the instrument's %2: %3")
                            .arg(r.slave)
                            .arg(WalkBench::Address)
                            .arg(r.toString()));
        if (!r.isWrite())
            continue;
        ++writes;
        for (int i = 0; i < r.words.size(); ++i) {
            const int reg = r.address + i;
            if (r.function == 5 || r.function == 15) {
                const bool on = r.words.at(i) != 0;
                // A coil state is legitimate if it is allowed, or, before the session, given.
                if (!allowed.coils.value(reg).contains(on) && (session || !given.coils.value(reg).contains(on)))
                    fail("write", QStringLiteral("coil %1 written %2, neither the instrument's nor the user's")
                                    .arg(hex(reg))
                                    .arg(on));
                continue;
            }
            // Words at registers outside the tracked image are not checked.
            if (reg < kImageSize && !legitWord(reg, r.words.at(i)))
                fail("write", QStringLiteral("written %1 <- %2 (%3), neither the instrument's nor the user's")
                                .arg(hex(reg), hex(r.words.at(i)), writtenValues(r, reg)));
        }
    }
    if (writesCancelled && writes > 0)
        fail("cancel", QStringLiteral("answered Cancel, yet %1 writes went out").arg(writes));
}

// Every request the instrument received in the act went from the walked
// device: its traffic log holds the frame's TX line and, after it, how the
// request ended. A request given up on the line ends there once the line
// gives it back.
void PageWalk::Walker::checkTraffic()
{
    // Open made another device: the act's traffic went to the one before it.
    if (!trafficDevice || trafficDevice != device())
        return;
    // The log may get its lines after the act returns. The check waits up to four response
    // timeouts, re-reading the log each time, before it fails.
    const QList<QByteArray> frames = bench->instrument().requests();
    const auto untraced = [this, &frames] {
        const QStringList lines = trafficDevice->messages();
        // A log that dropped its oldest lines no longer holds the act's first.
        if (lines.size() >= trafficDevice->messageLimit() || lines.size() < trafficFrom)
            return QStringList();
        return untracedFrames(frames, lines.mid(trafficFrom));
    };
    if (QTest::qWaitFor([&untraced] { return untraced().isEmpty(); }, 4 * WalkBench::ResponseTimeoutMs))
        return;
    fail("traffic", QStringLiteral("no TX line with its end in the device's log for %1")
                        .arg(untraced().join(QStringLiteral(", "))));
}

void PageWalk::Walker::checkFields()
{
    for (const Tag *t : device()->tags()) {
        QWidget *field = editor()->fieldByTag(t->name());
        // Fields the user cannot reach by turning tabs are skipped, and so are fields showing
        // nothing or "?".
        if (!field || !canBeSeen(field))
            continue;
        const QString shown = shownText(field);
        if (shown.isEmpty() || shown == QLatin1String("?"))
            continue;
        double tolerance = 0.0;
        // The tolerance is half the last decimal shown, so two decimals give 0.005.
        if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
            tolerance = 0.5 * std::pow(10.0, -box->decimals());
        // Before the session, a setting may show the configuration's value. A measurement never
        // may.
        const QList<double> values = legitValues(t, !session && !isMeasurement(t));
        if (!shows(shown.toDouble(), values, tolerance) && !clampsOnDisplay(field, shown.toDouble(), values))
            fail("field", QStringLiteral("field %1 of %2 shows %3%4, neither the instrument's nor the user's")
                            .arg(field->objectName(), t->name(), shown, hint(t, shown.toDouble())));
    }
}

void PageWalk::Walker::checkRegisterMap()
{
    auto *map = editor()->findChild<TagModelWidget *>();
    auto *view = map ? map->findChild<QTableView *>(QStringLiteral("tableView")) : nullptr;
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    // Column 0 holds the tag name and column 2 the value. Cells that do not read as numbers after
    // a comma-to-point change, such as value texts, are skipped.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QString name = model->index(row, 0).data().toString();
        const Tag *t = tag(name);
        QString cell = model->index(row, 2).data().toString().trimmed();
        bool isNumber = false;
        const double shown = cell.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber);
        if (!t || !isNumber)
            continue;
        if (!shows(shown, legitValues(t, !session && !isMeasurement(t)), 0.005))
            fail(isMeasurement(t) ? "map-measurement" : "map-setting", QStringLiteral("register map shows %1 for %2%4, %3")
                            .arg(cell, name,
                                 isMeasurement(t) ? QStringLiteral("no reading of this session (the tag's last reading: %1)")
                                                        .arg(t->lastReading().value.isNull()
                                                                 ? QStringLiteral("none")
                                                                 : number(t->lastReading().value.toDouble()))
                                              : QStringLiteral("neither the instrument's nor the user's"))
                                 .arg(hint(t, shown)));
    }
}

void PageWalk::Walker::checkDisplays()
{
    // LCDs and value displays may show only readings of the instrument, with no tolerance beyond
    // the rounding that shows allows. A blank LCD passes.
    const QList<double> values = readings();
    for (QLCDNumber *lcd : pageWidgets<QLCDNumber>()) {
        if (!canBeSeen(lcd) || shows(lcd->value(), values, 0) || page::lcdIsBlank(lcd))
            continue;
        fail("display", QStringLiteral("%1 shows %2, which the instrument never measured").arg(lcd->objectName(), number(lcd->value())));
    }
    static const QRegularExpression hoursMinutesSeconds(QStringLiteral("^(\\d+)h(\\d+)m(\\d+)s$"));
    for (const ReadingLabel &entry : readingLabels()) {
        auto *label = modelPage() ? modelPage()->findChild<QLabel *>(QLatin1String(entry.label)) : nullptr;
        const Tag *t = tag(QLatin1String(entry.tag));
        const QString text = label ? label->text().trimmed() : QString();
        if (!t || !label || !canBeSeen(label) || text.isEmpty() || text == LiveReading::noneText())
            continue;
        double shown = 0;
        bool isNumber = false;
        // A duration label showing "1h2m3s" reads as 1*3600 + 2*60 + 3 = 3723 seconds, and it is
        // compared with the reading times the entry's scale.
        if (const QRegularExpressionMatch m = hoursMinutesSeconds.match(text); entry.duration && m.hasMatch()) {
            shown = m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble();
            isNumber = true;
        } else {
            shown = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber);
        }
        QList<double> scaled;
        for (double v : legitValues(t, false))
            scaled << v * entry.scale;
        if (!isNumber || !shows(shown, scaled, 1e-9))
            fail("display", QStringLiteral("%1 shows \"%2\", which the instrument never measured").arg(label->objectName(), text));
    }
    for (UniBaseInput *display : pageWidgets<UniBaseInput>()) {
        if (!canBeSeen(display) || display->text().trimmed().isEmpty())
            continue;
        const double shown = display->value().toDouble();
        if (!shows(shown, values, 0))
            fail("display", QStringLiteral("%1 shows %2, which the instrument never measured")
                            .arg(display->objectName(), display->text()));
    }
}

void PageWalk::Walker::checkQuestionNumbers(const Command &command)
{
    // A number in a command's question must be a reading of the measured tag, a legitimate value
    // of the command's tag, or the command's constant. The tolerance is 0.05% of the number, and
    // at least 0.0005.
    QList<double> values;
    if (const Tag *measured = tag(command.measured))
        values += legitValues(measured, false);
    if (const Tag *t = tag(command.tag))
        values += legitValues(t, !session);
    if (command.value.isValid())
        values << command.value.toDouble();
    for (const Asked &a : std::as_const(asked)) {
        if (a.question.source != command.question.source)
            continue;
        for (double n : numbersIn(a.text)) {
            if (!shows(n, values, 0.0005 * std::max(1.0, std::abs(n))))
                fail("question", QStringLiteral("the question \"%1\" shows %2, neither a reading nor the instrument's or the user's value")
                                .arg(a.text.simplified(), number(n)));
        }
    }
}

// ---- acts ------------------------------------------------------------------------------------

QString PageWalk::Walker::perform(Act act)
{
    QAbstractButton *button = nullptr;
    QAction *action = nullptr;
    const auto findButton = [this](const char *name) {
        return editor()->findChild<QAbstractButton *>(QLatin1String(name));
    };
    const auto findAction = [this](const char *name) { return editor()->findChild<QAction *>(QLatin1String(name)); };
    switch (act) {
    case Act::ReadAll:
        return readAll(false);
    case Act::ReadCancelled:
        return readAll(true);
    case Act::ReadRefusing: {
        // One time in three, the earlier read refusals are cleared first. The new register is then
        // refused, and a normal read follows.
        const int reg = pickOne(refusable);
        if (draw(3) == 0)
            refusedReads.clear();
        refusedReads.insert(reg);
        applyRefusals();
        return QStringLiteral(" %1 (refusing %2)%3").arg(hex(reg), refusals(), readAll(false));
    }
    case Act::Refresh:
        button = findButton("btnRefresh");
        if (!reachable(button))
            return QStringLiteral(": not offered");
        button->click();
        return {};
    case Act::Check:
        button = findButton("btnCheck");
        if (!reachable(button))
            return QStringLiteral(": not offered");
        button->click();
        // Reports whether the editor counted the device as checked after the click.
        return editor()->isDeviceChecked() ? QStringLiteral(": checked") : QStringLiteral(": not checked");
    case Act::Choose:
        return choose();
    case Act::Type:
        return type();
    case Act::Copy:
        if (!bench->copy())
            return QStringLiteral(": not offered");
        // The copy is the snapshot that Paste restores and hint names.
        copied = snapshot();
        copied.act = acts.size() + 1;
        return {};
    case Act::Paste:
        if (!copied.taken || !bench->paste())
            return QStringLiteral(": not offered");
        restore(copied);
        return {};
    case Act::ToDeviceData:
    case Act::ToFileData: {
        const bool toFile = act == Act::ToFileData;
        action = findAction(toFile ? "actionToFileData" : "actionToDeviceData");
        if (!action || !action->isEnabled())
            return QStringLiteral(": not offered");
        // The state before the rollback is kept in recovery for BufferCancel, but only when the
        // rollback was not cancelled.
        const Snapshot before = snapshot();
        expect(toFile ? questions::rollbackToFile() : questions::rollbackToDevice(), yesMostly());
        action->trigger();
        if (answered(toFile ? questions::rollbackToFile() : questions::rollbackToDevice()) == QMessageBox::Cancel)
            return {};
        recovery = before;
        // A rollback to the file makes the file's values legitimate again. A rollback to the
        // device adds none, since its values were already read.
        if (toFile)
            restore(file);
        return {};
    }
    case Act::Save: {
        expect(questions::saveConfiguration(), QMessageBox::Yes);
        // A save may ask about a value that is not a number. The walk answers Yes.
        expect(questions::notANumber(), QMessageBox::Yes);
        if (!bench->save())
            return QStringLiteral(": not offered");
        if (answered(questions::saveConfiguration()) == QMessageBox::Cancel)
            return {};
        // After a save, the file and the last saved configuration are both the current values.
        file = saved = snapshot();
        return {};
    }
    case Act::Open: {
        // One open in three saves the changes first, and then the current values become the saved
        // configuration the open brings back.
        const bool saving = draw(3) == 0;
        expect(questions::saveChanges(), saving ? QMessageBox::Yes : QMessageBox::No);
        expect(questions::notANumber(), QMessageBox::Yes);
        const Snapshot now = snapshot();
        if (!bench->open())
            return QStringLiteral(": not offered");
        if (answered(questions::saveChanges()) == QMessageBox::Yes)
            saved = now;
        // A new device of the file: nothing of it read in this session yet.
        session = false;
        // The configuration's values are rebuilt from the saved snapshot alone. Buffer and
        // recovery snapshots belong to the old device and are dropped.
        given.clear();
        restore(saved);
        file = saved;
        buffer = recovery = Snapshot();
        return saving ? QStringLiteral(", saved first") : QString();
    }
    case Act::BufferSave:
        button = findButton("btnSaveTags");
        if (!reachable(button))
            return QStringLiteral(": not offered");
        button->click();
        // The buffer snapshot is taken after the click, so it holds what the button saved.
        buffer = snapshot();
        return {};
    case Act::BufferRestore:
        button = findButton("btnRestoreTags");
        if (!buffer.taken || !reachable(button))
            return QStringLiteral(": not offered");
        // The values before the restore become the recovery that BufferCancel brings back.
        recovery = snapshot();
        button->click();
        restore(buffer);
        return {};
    case Act::BufferCancel:
        button = findButton("btnCancelRestore");
        if (!recovery.taken || !reachable(button))
            return QStringLiteral(": not offered");
        button->click();
        restore(recovery);
        return {};
    case Act::RegisterMapApply:
        return registerMapApply();
    case Act::RegisterMapRead:
        return registerMapRead();
    case Act::NetworkWrite:
        return networkWrite();
    case Act::Command:
        return command();
    case Act::Language:
        russian = !russian;
        // The language toggles between English and Russian. Checks after the act see the
        // translated page.
        bench->switchLanguage(russian);
        return russian ? QStringLiteral(" to Russian") : QStringLiteral(" to English");
    case Act::LinkLostAndBack: {
        // With the link down, a refresh must not put values on the displays that the instrument
        // never measured. The displays are checked before the link returns.
        bench->dropLink();
        button = findButton("btnRefresh");
        if (reachable(button))
            button->click();
        QCoreApplication::sendPostedEvents();
        checkDisplays();
        if (!bench->restoreLink())
            fail("walk", QStringLiteral("the instrument did not start again"));
        return {};
    }
    case Act::WriteChanges:
    case Act::WriteAll: {
        const bool all = act == Act::WriteAll;
        action = findAction(all ? "actionWriteAll" : "actionWriteChanges");
        if (!action || !action->isEnabled())
            return QStringLiteral(": not offered");
        // The write question and any equal-limits question get independent answers. If either is
        // refused, writesCancelled holds.
        const auto answer = yesMostly();
        const auto limits = yesMostly();
        expect(all ? questions::writeAll() : questions::writeChanges(), answer);
        expect(questions::equalLimits(), limits);
        action->trigger();
        writesCancelled = refused();
        return {};
    }
    }
    return {};
}

QString PageWalk::Walker::readAll(bool cancelling)
{
    // A plain read is one click. With cancelling, Cancel is clicked the first time the chosen
    // setting's value changes during the read.
    auto *read = editor()->findChild<QAbstractButton *>(QStringLiteral("btnGetTagsFromDevice"));
    if (!reachable(read))
        return QStringLiteral(": not offered");
    if (!cancelling) {
        read->click();
        return {};
    }
    // "Cancel" as the read reaches a setting drawn at random.
    const QStringList settings = editor()->settingsTagList();
    const QString stopAt = settings.isEmpty() ? QString() : pickOne(settings);
    Tag *stopTag = tag(stopAt);
    auto *cancel = editor()->findChild<QAbstractButton *>(QStringLiteral("btnModBusCancel"));
    QMetaObject::Connection once;
    if (stopTag && cancel) {
        // The connection cuts itself before clicking, so Cancel is clicked only once.
        once = QObject::connect(stopTag, &Tag::valueChanged, cancel, [&once, cancel] {
            QObject::disconnect(once);
            cancel->click();
        });
    }
    read->click();
    // once is captured by reference, so it is cut here as well in case the tag never changed. With
    // no settings, the read runs uncancelled.
    QObject::disconnect(once);
    return QStringLiteral(" at %1").arg(stopAt);
}

QString PageWalk::Walker::typeInto(QAbstractSpinBox *field, Tag *t)
{
    double low = 0;
    double high = 0;
    double current = 0;
    int decimals = 0;
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        low = box->minimum();
        high = box->maximum();
        current = box->value();
        decimals = box->decimals();
    } else if (auto *box = qobject_cast<QSpinBox *>(field)) {
        low = box->minimum();
        high = box->maximum();
        current = box->value();
    } else {
        return QStringLiteral(": no number field");
    }
    // Unlike the field's minimum (where a blank sits), zero and what it shows.
    const double from = std::max(low, -1000.0);
    const double to = std::min(high, 10000.0);
    // The step follows the decimals: two or more give 0.25, one gives 0.5, and none gives 1.
    const double step = decimals >= 2 ? 0.25 : (decimals == 1 ? 0.5 : 1.0);
    double value = current;
    // Up to 20 draws within the middle of the field's range are made until the value differs from
    // the current one, the minimum and zero. A value still equal to zero is typed anyway.
    for (int attempt = 0; attempt < 20 && (value == current || value == low || value == 0); ++attempt)
        value = std::clamp(std::round((from + (to - from) * dice->generateDouble()) / step) * step, low, high);
    if (value == current || value == low)
        return QStringLiteral(" %1: nothing else to type").arg(t->name());
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        box->setValue(value);
        // The value is read back as the box rounded it, so the permit matches what the field
        // holds.
        value = box->value();
    } else {
        qobject_cast<QSpinBox *>(field)->setValue(int(value));
    }
    // Posted events run so the page takes the change into the tag before the permit is recorded.
    QCoreApplication::sendPostedEvents();
    allowed.permit(t, t->deviceType() == TypeUInt32 ? QVariant(quint32(value)) : QVariant(value));
    return QStringLiteral(" %1 %2").arg(t->name(), number(value));
}

QString PageWalk::Walker::type()
{
    QList<QPair<QAbstractSpinBox *, Tag *>> fields;
    // Only settings are typed into, never readings or the address, which must stay the
    // instrument's.
    for (Tag *t : device()->tags()) {
        auto *field = qobject_cast<QAbstractSpinBox *>(editor()->fieldByTag(t->name()));
        // The address is the instrument's: the walk types no other.
        if (field && !isReading(t) && t->name() != QLatin1String("address"))
            fields.append({field, t});
    }
    if (fields.isEmpty())
        return QStringLiteral(": no field");
    const auto [field, t] = pickOne(fields);
    if (!reachable(field))
        return QStringLiteral(" %1: not to be set").arg(t->name());
    return typeInto(field, t);
}

QString PageWalk::Walker::choose()
{
    DeviceWidget *model = modelPage();
    QList<QComboBox *> boxes = pageWidgets<QComboBox>();
    if (boxes.isEmpty() || !model)
        return QStringLiteral(": no choice");
    QComboBox *box = pickOne(boxes);
    // A box the editor does not bind and that is not in the twins table changes without permitting
    // anything.
    Tag *t = editor()->tagByField(box);
    // A second box bound to a tag (the editor knows only the first by its field).
    for (const auto &[twin, tagName] : table.twins) {
        if (!t && box->objectName() == twin)
            t = tag(tagName);
    }
    const QString name = t ? t->name() : box->objectName();
    if (!reachable(box) || box->count() < 2)
        return QStringLiteral(" %1: not to be set").arg(name);
    int index = box->currentIndex();
    // count >= 2 was checked above, so this loop ends with a different index.
    while (index == box->currentIndex())
        index = int(draw(quint32(box->count())));
    if (t)
        allowed.permit(t, box->itemData(index));
    origins::pick(box, index);
    return QStringLiteral(" %1 %2").arg(name, box->itemData(index).isValid() ? box->itemData(index).toString()
                                                                              : QString::number(index));
}

QString PageWalk::Walker::registerMapApply()
{
    auto *map = editor()->findChild<TagModelWidget *>();
    if (!map)
        return QStringLiteral(": no register map");
    QStringList names;
    // Only settings are offered for apply. The row chosen may also be the address, which is then
    // applied untyped.
    for (const Tag *t : device()->tags()) {
        if (!isReading(t))
            names << t->name();
    }
    const QString name = pickOne(names);
    Tag *t = tag(name);
    if (!reachable(map) || !selectRegister(map, name))
        return QStringLiteral(" %1: no row").arg(name);
    QCoreApplication::sendPostedEvents();
    // The user types a value or not (never another address), and applies it or not.
    const bool typing = draw(3) != 0 && name != QLatin1String("address");
    const bool applying = draw(4) != 0;
    QString typed;
    if (typing) {
        auto *combo = map->findChild<QComboBox *>(QStringLiteral("cmbValue"));
        auto *doubles = map->findChild<QDoubleSpinBox *>(QStringLiteral("dspnValue"));
        auto *ints = map->findChild<QSpinBox *>(QStringLiteral("spnValue"));
        // The value widget used is whichever of the combo, double spin box or integer spin box the
        // map shows for the selected row.
        if (combo && combo->isVisibleTo(map) && combo->isEnabled() && combo->count() > 0) {
            const int index = int(draw(quint32(combo->count())));
            allowed.permit(t, combo->itemData(index));
            origins::pick(combo, index);
            typed = QStringLiteral(" chosen ") + combo->itemData(index).toString();
        } else if (doubles && doubles->isVisibleTo(map) && doubles->isEnabled()) {
            typed = typeInto(doubles, t);
        } else if (ints && ints->isVisibleTo(map) && ints->isEnabled()) {
            typed = typeInto(ints, t);
        } else {
            typed = QStringLiteral(": no value field");
        }
    }
    if (applying) {
        auto *apply = map->findChild<QPushButton *>(QStringLiteral("btnApply"));
        if (!apply->isEnabled())
            return QStringLiteral(" %1%2, apply disabled").arg(name, typed);
        const auto answer = yesMostly();
        expect(questions::registerMapWrite(), answer);
        apply->click();
        writesCancelled = refused();
        // The value the question names is the instrument's or the user's.
        for (const Asked &a : std::as_const(asked)) {
            for (double n : numbersIn(a.text)) {
                if (!shows(n, legitValues(t, !session), 0.0005 * std::max(1.0, std::abs(n))))
                    fail("question", QStringLiteral("the question \"%1\" names %2, neither the instrument's nor the user's")
                                    .arg(a.text.simplified(), number(n)));
            }
        }
    }
    return QStringLiteral(" %1%2%3").arg(name, typed, applying ? QStringLiteral(", applied") : QString());
}

QString PageWalk::Walker::registerMapRead()
{
    auto *map = editor()->findChild<TagModelWidget *>();
    if (!map)
        return QStringLiteral(": no register map");
    QStringList names;
    // A read may target any tag, measurements included.
    for (const Tag *t : device()->tags())
        names << t->name();
    const QString name = pickOne(names);
    auto *read = map->findChild<QPushButton *>(QStringLiteral("btnReadFromDevice"));
    if (!reachable(map) || !selectRegister(map, name) || !read || !read->isEnabled())
        return QStringLiteral(" %1: not offered").arg(name);
    read->click();
    return QStringLiteral(" %1").arg(name);
}

QString PageWalk::Walker::networkWrite()
{
    auto *net = editor()->findChild<InterfaceWidget *>();
    auto *write = net ? net->findChild<QPushButton *>(QStringLiteral("btnSaveInterfaceCfg")) : nullptr;
    if (!write || !reachable(net))
        return QStringLiteral(": no network page");
    QString done;
    // Each of baudrate and parity is changed in half the acts, always to a different item.
    for (const char *name : {"cmbBaudrate", "cmbParity"}) {
        auto *box = net->findChild<QComboBox *>(QLatin1String(name));
        Tag *t = editor()->tagByField(box);
        if (!box || !t || !box->isEnabled() || box->count() < 2 || draw(2) == 0)
            continue;
        int index = box->currentIndex();
        while (index == box->currentIndex())
            index = int(draw(quint32(box->count())));
        allowed.permit(t, box->itemData(index));
        origins::pick(box, index);
        done += QStringLiteral(" %1 %2").arg(t->name(), box->itemData(index).toString());
    }
    auto *address = net->findChild<QSpinBox *>(QStringLiteral("spnAddress"));
    // In one act of four the address field is set, only ever to the instrument's own address.
    if (address && address->isEnabled() && draw(4) == 0) {
        address->setValue(WalkBench::Address);
        done += QStringLiteral(" address %1").arg(WalkBench::Address);
    }
    if (!write->isEnabled())
        return done + QStringLiteral(": write disabled");
    write->click();
    return done;
}

QString PageWalk::Walker::command()
{
    // A command whose button or tag is missing fails the walk, because the table names it.
    const Command &c = pickOne(table.commands);
    auto *button = editor()->findChild<QAbstractButton *>(c.button);
    if (!button) {
        fail("walk", QStringLiteral("the page has no command button %1").arg(c.button));
        return {};
    }
    if (!reachable(button))
        return QStringLiteral(" %1: not offered").arg(c.button);
    Tag *t = tag(c.tag);
    if (!t) {
        fail("walk", QStringLiteral("the page has no tag %1 for %2").arg(c.tag, c.button));
        return {};
    }
    switch (c.kind) {
    // A constant command permits its value.
    case Command::Constant:
        allowed.permit(t, c.value);
        break;
    case Command::Bit: {
        // The instrument's word, read first, or the form's word when
        // offline, with the user's bit set or cleared.
        const int reg = int(t->registerAddress());
        QSet<quint16> words = allowed.words.value(reg);
        if (!session)
            words += given.words.value(reg);
        words.insert(bench->instrument().registerValue(reg));
        for (quint16 w : std::as_const(words)) {
            allowed.words[reg].insert(quint16(w | c.mask));
            allowed.words[reg].insert(quint16(w & ~c.mask));
        }
        break;
    }
    // A command taking a field's value adds nothing, since that value was already permitted.
    case Command::FromField:
        break;
    }
    if (!c.question.isNull())
        expect(c.question, yesMostly());
    button->click();
    QCoreApplication::sendPostedEvents();
    if (!c.question.isNull()) {
        // Only a command with a question can be cancelled and has numbers to check.
        writesCancelled = refused();
        checkQuestionNumbers(c);
    }
    return QStringLiteral(" %1").arg(c.button);
}

// ---- the walk's face ----------------------------------------------------------------------------

PageWalk::PageWalk(const WalkPlan &plan)
    : d(std::make_unique<Walker>(plan))
{
}

PageWalk::~PageWalk() = default;

bool PageWalk::isValid() const
{
    // The walk is valid only when its bench was made and reports itself valid.
    return d->bench && d->bench->isValid();
}

bool PageWalk::run()
{
    return d->run();
}

QString PageWalk::report() const
{
    return d->report();
}

bool PageWalk::passedOver() const
{
    // True when any failure matched the pattern to pass over. Those failures were noted instead of
    // failing the walk.
    return !d->noted.isEmpty();
}

} // namespace testsupport::walk
