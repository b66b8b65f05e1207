// Roads combine: the faults sit in sequences of user acts, not in one road
// after a clean read.
//
// The walks over every template ("templateWalks", support/pagewalk.h) take
// each built-in template's page and the sample page in turn, in the main
// window, over TCP or an RTU line, with the page's own commands, Save and
// Open, Copy and Paste, the register map, the network page, language
// switches, a lost link and an instrument falling silent at random.
//
// The first walks ("walks") draw 20 to 40 acts at random on one of five
// pages (SDW-8402, YOH-4, BFJ-5R, the QL-7201 network page or the sample
// page with its shared register), against the simulated instrument seeded
// unlike the templates and refusing reads of a few registers, and check
// after every act: every word written since the first "From device" is one
// the register held in the instrument or one of a value the user typed,
// chose, pasted or restored; every field, register map cell and display
// shows such a value or nothing.
//
// FIELDTUNE_WALK_SEEDS=n walks seeds 1..n instead of the fixed list (from
// FIELDTUNE_WALK_FIRST_SEED=m on, to split a long run over processes);
// FIELDTUNE_WALK_SEED=n walks that seed alone. FIELDTUNE_WALK_TEMPLATE=name
// (or "sample") walks every seed over that page, FIELDTUNE_WALK_PORT=tcp or
// rtu over that line. FIELDTUNE_WALK_PART=k/n runs the k-th of n shares of
// the rows, so that the walks run as parallel test entries. A failing walk
// prints its seed, its page, its line and its acts. To look past a fault
// already known, FIELDTUNE_WALK_IGNORE=pattern lets the failures matching it
// ("kind: text") be reported without ending the walk.

#include "support/originscenarios.h"
#include "support/pageinspect.h"
#include "support/pagewalk.h"
#include "support/registermap.h"
#include "support/walkacts.h"

#include "core/debugqt.h"
#include "editors/device/livedisplay.h"
#include "editors/pages/tagmodelwidget.h"
#include "editors/serveritemeditor.h"
#include "platform/system.h"
#include "shell/application.h"

#include <QCheckBox>
#include <QLCDNumber>
#include <QRandomGenerator>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace testsupport;
using namespace testsupport::origins;
using testsupport::walk::Act;
using testsupport::walk::actName;

namespace {



// A choice of the user that brings settings into use: a combo box bound to
// a tag (chosen by its item data) or one named by the page (by index).
struct Choice {
    QString tag;
    QString comboName;
    QList<int> values;
};

// A setting the walk may type, and the values it types (unlike the
// template's and the instrument's).
struct Typeable {
    QString tag;
    QVariantList values;
};

// An LCD and the channel value the instrument gives it.
struct Display {
    QString lcd;
    double value;
};

struct PageWalk {
    QString page;
    QList<Choice> choices;
    QList<Typeable> typeables;
    QList<int> refusable;  // registers whose reads the instrument may refuse as well
    QList<Display> displays;
    bool hasCommand = false;
};

PageWalk pageWalk(const QString &page)
{
    PageWalk w;
    w.page = page;
    if (page == QLatin1String("SDW-8402")) {
        w.choices = {{QStringLiteral("hxn_6"), {}, {0, 1}}};
        w.typeables = {{QStringLiteral("relay1_off_delay"), {123, 77}},
                       {QStringLiteral("relay1_on_delay"), {55}},
                       {QStringLiteral("relay2_setpoint"), {3.25f}},
                       {QStringLiteral("relay5_setpoint"), {8.75f}},
                       {QStringLiteral("relay5_on_delay"), {66}}};
        w.refusable = {0x02C, 0x042, 0x022};
    } else if (page == QLatin1String("YOH-4")) {
        w.choices = {{QStringLiteral("line_points"), {}, {2, 3, 4}}};
        w.typeables = {{QStringLiteral("linepoint2_view"), {345.25f, 210.5f}},
                       {QStringLiteral("linepoint3_input"), {7.75f}},
                       {QStringLiteral("linepoint1_input"), {3.5f}}};
        w.refusable = {0x082, 0x08C, 0x076};
        w.hasCommand = true;
    } else if (page == QLatin1String("BFJ-5R")) {
        w.choices = {{{}, QStringLiteral("cmbHXN6_1"), {0, 1}}};
        w.typeables = {{QStringLiteral("average_count2"), {23, 9}},
                       {QStringLiteral("relay1_setpoint"), {21.5f}},
                       {QStringLiteral("relay2_delay"), {44}}};
        w.refusable = {0x012, 0x01C, 0x0B0};
        w.hasCommand = true;
    } else if (page == QLatin1String("QL-7201")) {
        w.choices = {{QStringLiteral("parity"), {}, {2, 3}}, {QStringLiteral("input_mode"), {}, {0, 1}}};
        w.typeables = {{QStringLiteral("average_count_r"), {23}},
                       {QStringLiteral("average_count_u"), {9}},
                       {QStringLiteral("ph_buffer_1"), {6.75f}}};
        w.refusable = {0x001, 0x0AC, 0x076};
        w.displays = {{QStringLiteral("lcd_pH_Value"), 7.25}, {QStringLiteral("lcd_T_Value"), 21.5}};
    } else {
        w.choices = {{QStringLiteral("mode"), {}, {1, 2}}};
        w.typeables = {{QStringLiteral("offset"), {0.75f, -3.5f}},
                       {QStringLiteral("setpoint"), {33, 61}},
                       {QStringLiteral("hidden_param"), {44}},
                       {QStringLiteral("total_low"), {17}}};
        w.refusable = {sample::GainReg, sample::SetpointReg, sample::TotalReg};
    }
    return w;
}

const QStringList kPages = {QStringLiteral("SDW-8402"), QStringLiteral("YOH-4"), QStringLiteral("BFJ-5R"),
                            QStringLiteral("QL-7201"), QStringLiteral("sample")};

// The settings' values as a snapshot keeps them, with the tags no read had
// reached when it was taken.
struct Snapshot {
    bool taken = false;
    QHash<QString, QVariant> values;
    QSet<QString> unknown;
};

// The words of a value in the registers of its tag, first register first.
QVector<quint16> wordsOfTag(const Tag *tag, const QVariant &value)
{
    const QByteArray image = valueToBytes(tag->deviceType(), value);
    QVector<quint16> words;
    for (int i = image.size() - 2; i >= 0; i -= 2)
        words << quint16((quint8(image.at(i + 1)) << 8) | quint8(image.at(i)));
    return words;
}

class Walk
{
public:
    Walk(const QString &page, quint32 seed)
        : b(scenario(page))
        , walk(pageWalk(page))
        , rng(seed)
    {
        // The instrument answers at the device's address, and says so.
        if (const Tag *address = tag(QStringLiteral("address")))
            b.fixture.setRegisters(int(address->registerAddress()), {quint16(PageFixture::Slave)});
        const RegisterImage held(b.fixture, 0, kImageSize);
        for (int reg = 0; reg < kImageSize; ++reg)
            allowed[reg].insert(held.at(reg));
        // The instrument refuses the scenario's unknown setting and one more,
        // in use from the first read on.
        refused = {b.scenario.unknown.address,
                   walk.refusable.at(int(rng.bounded(quint32(walk.refusable.size()))))};
        setRefused();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
        file = snapshot();
    }
    ~Walk()
    {
        if (russian)
            QCoreApplication::removeTranslator(russian.get());
    }

    // Walks 20 to 40 acts; false at the first act after which the invariant fails.
    bool run()
    {
        const int count = 20 + int(rng.bounded(21));
        for (int i = 0; i < count; ++i) {
            const Act act = drawAct();
            const bool checking = readOnce;
            const QString done = perform(act);
            acts << QStringLiteral("%1. %2%3").arg(i + 1).arg(QLatin1String(actName(act)), done);
            QCoreApplication::sendPostedEvents();
            checkWrites(checking);
            if (readOnce) {
                checkFields();
                checkDisplays();
            }
            if (!failures.isEmpty())
                return false;
        }
        return true;
    }

    QString report() const
    {
        return QStringLiteral("page %1\nacts:\n  %2\nfound:\n  %3")
            .arg(walk.page, acts.join(QLatin1String("\n  ")), failures.join(QLatin1String("\n  ")));
    }

private:

    Act drawAct()
    {
        static const QList<Act> all = {
            Act::ReadAll,       Act::ReadAll,         Act::ReadCancelled, Act::ReadRefusing,     Act::Choose,
            Act::Choose,        Act::Type,            Act::Type,          Act::Type,             Act::Copy,
            Act::Paste,         Act::ToDeviceData,    Act::ToFileData,    Act::Save, Act::BufferSave,
            Act::BufferRestore, Act::BufferCancel,    Act::RegisterMapApply, Act::NetworkWrite,  Act::Command,
            Act::Language,      Act::LinkLostAndBack, Act::WriteChanges,  Act::WriteChanges,     Act::WriteAll,
            Act::WriteAll,      Act::RegisterMapApply, Act::RegisterMapApply};
        return all.at(int(rng.bounded(quint32(all.size()))));
    }

    Tag *tag(const QString &name) const { return b.fixture.tag(name); }

    QAbstractButton *button(const char *name) const
    {
        return b.editor->findChild<QAbstractButton *>(QLatin1String(name));
    }

    QAction *action(const char *name) const { return b.editor->findChild<QAction *>(QLatin1String(name)); }

    Snapshot snapshot() const
    {
        Snapshot s;
        s.taken = true;
        for (const QString &name : b.fixture.device()->tagNames()) {
            if (const Tag *t = tag(name); t && !t->isChannel()) {
                s.values.insert(name, t->value());
                if (b.editor->isTagValueUnknown(name))
                    s.unknown.insert(name);
            }
        }
        return s;
    }

    void allow(const QString &name, const QVariant &value)
    {
        const Tag *t = tag(name);
        if (!t)
            return;
        // A setting without a value (a template's) is written as its zero.
        const QVector<quint16> words = wordsOfTag(t, value.isValid() ? value : QVariant(0));
        for (int i = 0; i < words.size(); ++i)
            allowed[int(t->registerAddress()) + i].insert(words.at(i));
    }

    // The values of a snapshot restored on purpose are the user's, but for
    // those unknown when it was taken.
    void allowRestored(const Snapshot &s, bool unknownToo)
    {
        for (auto it = s.values.cbegin(); it != s.values.cend(); ++it) {
            if (unknownToo || !s.unknown.contains(it.key()))
                allow(it.key(), it.value());
        }
    }

    bool ensureChecked()
    {
        return b.editor->isDeviceChecked() || b.editor->checkDevice(-1, -1);
    }

    void readAll()
    {
        if (!ensureChecked())
            return;
        page::readAll(b.editor);
        readOnce = true;
    }

    void setRefused()
    {
        b.fixture.instrument().setReplyFilter(exceptionsAt(QList<int>(refused.cbegin(), refused.cend()),
                                                           b.fixture.isTcp(), Refused::Reads));
    }

    QString perform(Act act)
    {
        switch (act) {
        case Act::ReadAll:
            readAll();
            return {};
        case Act::ReadCancelled: {
            const QStringList settings = b.editor->settingsTagList();
            const QString stopAt = settings.at(int(rng.bounded(quint32(settings.size()))));
            auto *cancel = button("btnModBusCancel");
            QMetaObject::Connection once;
            once = QObject::connect(tag(stopAt), &Tag::valueChanged, cancel, [&once, cancel] {
                QObject::disconnect(once);
                cancel->click();
            });
            readAll();
            QObject::disconnect(once);
            return QStringLiteral(" at %1").arg(stopAt);
        }
        case Act::ReadRefusing: {
            const int reg = walk.refusable.at(int(rng.bounded(quint32(walk.refusable.size()))));
            if (rng.bounded(3) == 0)
                refused = {b.scenario.unknown.address};
            refused.insert(reg);
            setRefused();
            readAll();
            return QStringLiteral(" %1").arg(reg, 4, 16, QLatin1Char('0'));
        }
        case Act::Choose: {
            const Choice &choice = walk.choices.at(int(rng.bounded(quint32(walk.choices.size()))));
            const int value = choice.values.at(int(rng.bounded(quint32(choice.values.size()))));
            if (!choice.comboName.isEmpty()) {
                auto *box = b.find<QComboBox>(choice.comboName);
                if (!box->isEnabled())
                    return QStringLiteral(" %1: disabled").arg(choice.comboName);
                pick(box, value);
                return QStringLiteral(" %1 %2").arg(choice.comboName).arg(value);
            }
            QWidget *field = b.editor->fieldByTag(choice.tag);
            if (!field || !field->isEnabled())
                return QStringLiteral(" %1: not to be set").arg(choice.tag);
            b.type(choice.tag, value);
            allow(choice.tag, value);
            if (b.scenario.templateName.isEmpty() && choice.tag == QLatin1String("mode"))
                b.editor->setTagEnabled(QStringLiteral("hidden_param"), value == 2, true);
            return QStringLiteral(" %1 %2").arg(choice.tag).arg(value);
        }
        case Act::Type: {
            const Typeable &typed = walk.typeables.at(int(rng.bounded(quint32(walk.typeables.size()))));
            const QVariant value = typed.values.at(int(rng.bounded(quint32(typed.values.size()))));
            QWidget *field = b.editor->fieldByTag(typed.tag);
            if (!field)
                return QStringLiteral(" %1: no field").arg(typed.tag);
            bringIntoView(field);
            if (!field->isEnabled() || !field->isVisible())
                return QStringLiteral(" %1: not to be set").arg(typed.tag);
            b.type(typed.tag, value);
            allow(typed.tag, value);
            return QStringLiteral(" %1 %2").arg(typed.tag, value.toString());
        }
        case Act::Copy:
            b.editor->writeFieldsInTags();
            copy = snapshot();
            copied = b.fixture.device()->save();
            return {};
        case Act::Paste:
            if (!copy.taken)
                return QStringLiteral(": nothing copied");
            b.editor->paste(copied);
            if (readOnce)
                allowRestored(copy, true);
            return {};
        case Act::ToDeviceData:
            if (!action("actionToDeviceData")->isEnabled())
                return QStringLiteral(": disabled");
            action("actionToDeviceData")->trigger();
            return {};
        case Act::ToFileData:
            if (!action("actionToFileData")->isEnabled())
                return QStringLiteral(": disabled");
            action("actionToFileData")->trigger();
            if (readOnce)
                allowRestored(file, false);
            return {};
        case Act::Save: {
            // As the main window saves: the fields into the tags, the
            // devices marked saved and the file's snapshot taken again.
            b.editor->writeFieldsInTags();
            Device *device = b.fixture.device();
            device->clearFileData();
            device->setTagState(Device::StateFromFile);
            b.fixture.stack()->reloadFileBufferOfCurrenEditor();
            file = snapshot();
            return {};
        }
        case Act::BufferSave:
            button("btnSaveTags")->click();
            buffer = snapshot();
            return {};
        case Act::BufferRestore: {
            auto *restore = button("btnRestoreTags");
            if (!restore->isVisibleTo(b.editor) || !restore->isEnabled() || !buffer.taken)
                return QStringLiteral(": not offered");
            restore->click();
            if (readOnce)
                allowRestored(buffer, false);
            return {};
        }
        case Act::BufferCancel: {
            auto *cancel = button("btnCancelRestore");
            if (!cancel->isVisibleTo(b.editor) || !cancel->isEnabled())
                return QStringLiteral(": not offered");
            cancel->click();
            return {};
        }
        case Act::RegisterMapApply:
            return registerMapApply();
        case Act::NetworkWrite:
            return networkWrite();
        case Act::Command:
            return command();
        case Act::Language:
            if (russian) {
                QCoreApplication::removeTranslator(russian.get());
                russian.reset();
            } else {
                russian = std::make_unique<QTranslator>();
                page::installRussian(*russian);
            }
            QCoreApplication::sendPostedEvents();
            return russian ? QStringLiteral(" to Russian") : QStringLiteral(" to English");
        case Act::LinkLostAndBack: {
            ModbusSimulator &instrument = b.fixture.instrument();
            instrument.stop();
            if (auto *refresh = button("btnRefresh"); refresh && refresh->isEnabled())
                refresh->click();
            QCoreApplication::sendPostedEvents();
            checkDisplays();
            if (!instrument.startTcp(instrument.tcpPort()))
                failures << QStringLiteral("the instrument did not start again");
            return {};
        }
        case Act::WriteChanges:
            action("actionWriteChanges")->trigger();
            return {};
        case Act::WriteAll:
            action("actionWriteAll")->trigger();
            return {};
        case Act::Refresh:
        case Act::Check:
        case Act::Open:
        case Act::RegisterMapRead:
            return {}; // the walks over every template take these
        }
        return {};
    }

    QString registerMapApply()
    {
        const Typeable &typed = walk.typeables.at(int(rng.bounded(quint32(walk.typeables.size()))));
        const QVariant value = typed.values.at(int(rng.bounded(quint32(typed.values.size()))));
        auto *map = b.editor->findChild<TagModelWidget *>();
        if (!map)
            return QStringLiteral(": no register map");
        bringIntoView(map);
        if (!selectRegister(map, typed.tag))
            return QStringLiteral(" %1: no row").arg(typed.tag);
        // The user types a value or not, and applies it or not: a row is
        // also left with a value typed and not applied.
        const bool typing = rng.bounded(3) != 0;
        const bool applying = rng.bounded(3) != 0;
        if (typing) {
            auto *combo = map->findChild<QComboBox *>(QStringLiteral("cmbValue"));
            auto *doubles = map->findChild<QDoubleSpinBox *>(QStringLiteral("dspnValue"));
            auto *ints = map->findChild<QSpinBox *>(QStringLiteral("spnValue"));
            if (combo && combo->isVisibleTo(map))
                pick(combo, combo->findData(value.toInt()));
            else if (doubles && doubles->isVisibleTo(map))
                doubles->setValue(value.toDouble());
            else if (ints && ints->isVisibleTo(map))
                ints->setValue(value.toInt());
            else
                return QStringLiteral(" %1: no value field").arg(typed.tag);
            allow(typed.tag, value);
        }
        if (applying)
            map->findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
        return QStringLiteral(" %1%2%3")
            .arg(typed.tag, typing ? QStringLiteral(" typed ") + value.toString() : QString(),
                 applying ? QStringLiteral(", applied") : QString());
    }

    QString networkWrite()
    {
        auto *write = b.editor->findChild<QPushButton *>(QStringLiteral("btnSaveInterfaceCfg"));
        if (!write)
            return QStringLiteral(": no network page");
        bringIntoView(write);
        QString done;
        if (rng.bounded(2) == 0) {
            const int baud = rng.bounded(2) == 0 ? 3 : 7;
            b.type(QStringLiteral("baudrate"), baud);
            allow(QStringLiteral("baudrate"), baud);
            done = QStringLiteral(" at baud %1").arg(baud);
        }
        if (!write->isEnabled())
            return done + QStringLiteral(": disabled");
        write->click();
        return done;
    }

    QString command()
    {
        if (!walk.hasCommand)
            return QStringLiteral(": none on this page");
        if (walk.page == QLatin1String("YOH-4")) {
            auto *zero = b.find<QPushButton>(QStringLiteral("btnZeroCorrect"));
            if (!zero->isEnabled())
                return QStringLiteral(": disabled");
            allow(QStringLiteral("zero_correction"), 0.0f);
            zero->click();
            return QStringLiteral(" zero correction");
        }
        // BFJ-5R: a channel shown or not, one bit of the instrument's mask.
        const int channel = 1 + int(rng.bounded(4));
        auto *box = b.find<QCheckBox>(QStringLiteral("chkIndicate_%1").arg(channel));
        if (!box->isEnabled())
            return QStringLiteral(": disabled");
        allowed[0x00E].insert(quint16(b.fixture.registerValue(0x00E) ^ (1u << (channel - 1))));
        box->click();
        return QStringLiteral(" indicate %1").arg(channel);
    }

    void checkWrites(bool checking)
    {
        const QList<ModbusRequest> writes = b.fixture.writes();
        for (int i = checkedWrites; i < writes.size(); ++i) {
            const ModbusRequest &r = writes.at(i);
            if (r.function != 6 && r.function != 16)
                continue;
            for (int w = 0; w < r.words.size(); ++w) {
                const int reg = r.address + w;
                const quint16 word = r.words.at(w);
                if (checking && reg < kImageSize && !allowed[reg].contains(word))
                    failures << QStringLiteral("written %1 <- %2, neither the instrument's nor the user's")
                                    .arg(reg, 4, 16, QLatin1Char('0'))
                                    .arg(word);
                allowed[reg].insert(word);
            }
        }
        checkedWrites = writes.size();
    }

    // The values the tag may show: those its registers' allowed words make.
    QList<double> allowedValues(const Tag *t) const
    {
        const int reg = int(t->registerAddress());
        const int size = typeSize(t->deviceType());
        QList<double> values;
        const auto add = [&](quint32 image) {
            QByteArray bytes;
            for (int i = 0; i < size; ++i)
                bytes.append(char(image >> (8 * i)));
            values << valueFromBytes(t->deviceType(), bytes).toDouble();
        };
        if (size <= 2) {
            for (quint16 word : allowed.value(reg))
                add(word);
        } else {
            for (quint16 high : allowed.value(reg)) {
                for (quint16 low : allowed.value(reg + 1))
                    add((quint32(high) << 16) | low);
            }
        }
        return values;
    }

    static bool near(double shown, const QList<double> &values, double tolerance)
    {
        for (double v : values) {
            if (std::abs(shown - v) <= tolerance + 1e-6 * std::abs(v))
                return true;
        }
        return false;
    }

    QStringList checkedTags() const
    {
        QStringList names;
        for (const Typeable &t : walk.typeables)
            names << t.tag;
        for (const Choice &c : walk.choices) {
            if (!c.tag.isEmpty())
                names << c.tag;
        }
        const Scenario &s = b.scenario;
        names << s.instrument.tag << s.user.tag << s.unknown.tag;
        for (const Setting &setting : s.brought)
            names << setting.tag;
        names.removeDuplicates();
        return names;
    }

    void checkFields()
    {
        auto *map = b.editor->findChild<TagModelWidget *>();
        for (const QString &name : checkedTags()) {
            const Tag *t = tag(name);
            if (!t || !t->isEnabled())
                continue;
            const QList<double> values = allowedValues(t);
            if (QWidget *field = b.editor->fieldByTag(name)) {
                const QString shown = shownText(field);
                double tolerance = 0.0;
                if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
                    tolerance = 0.5 * std::pow(10.0, -box->decimals());
                if (!shown.isEmpty() && !near(shown.toDouble(), values, tolerance)
                    && !clampsOnDisplay(field, shown.toDouble(), values))
                    failures << QStringLiteral("field of %1 shows %2, neither the instrument's nor the user's")
                                    .arg(name, shown);
            }
            const QString cell = map ? registerValueText(map, name) : QString();
            bool number = false;
            const double cellValue = cell.toDouble(&number);
            if (number && !near(cellValue, values, 0.005))
                failures << QStringLiteral("register map shows %1 for %2, neither the instrument's nor the user's")
                                .arg(cell, name);
        }
    }

    void checkDisplays()
    {
        for (const Display &display : walk.displays) {
            auto *lcd = b.find<QLCDNumber>(display.lcd);
            if (!page::lcdIsBlank(lcd) && std::abs(lcd->value() - display.value) > 0.005)
                failures << QStringLiteral("%1 shows %2, no reading").arg(display.lcd).arg(lcd->value());
        }
    }

public:
    Bench b;
    PageWalk walk;
    QRandomGenerator rng;
    QStringList acts;
    QStringList failures;

private:
    QHash<int, QSet<quint16>> allowed;
    QSet<int> refused;
    bool readOnce = false;
    int checkedWrites = 0;
    Snapshot file;
    Snapshot buffer;
    Snapshot copy;
    QVariantMap copied;
    std::unique_ptr<QTranslator> russian;
};

// The fixed seeds: each page walked six times, within about a minute.
const QList<quint32> kSeeds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

QList<quint32> seedsToWalk()
{
    if (qEnvironmentVariableIsSet("FIELDTUNE_WALK_SEED"))
        return {quint32(qEnvironmentVariableIntValue("FIELDTUNE_WALK_SEED"))};
    if (qEnvironmentVariableIsSet("FIELDTUNE_WALK_SEEDS")) {
        QList<quint32> seeds;
        const int first = qMax(1, qEnvironmentVariableIntValue("FIELDTUNE_WALK_FIRST_SEED"));
        for (int seed = first; seed <= qEnvironmentVariableIntValue("FIELDTUNE_WALK_SEEDS"); ++seed)
            seeds << quint32(seed);
        return seeds;
    }
    return kSeeds;
}

QString pageOfSeed(quint32 seed)
{
    return kPages.at(int(seed % quint32(kPages.size())));
}

// Whether a row of a data function belongs to this run's share (FIELDTUNE_WALK_PART=k/n).
bool inThisPart(int row)
{
    const QStringList part = qEnvironmentVariable("FIELDTUNE_WALK_PART").split(QLatin1Char('/'));
    if (part.size() != 2 || part.at(1).toInt() < 1)
        return true;
    return row % part.at(1).toInt() == part.at(0).toInt() - 1;
}

// A seed's walk over every template, or over the page and line asked for.
walk::WalkPlan planFor(quint32 seed)
{
    walk::WalkPlan plan = walk::planOfSeed(seed);
    if (qEnvironmentVariableIsSet("FIELDTUNE_WALK_TEMPLATE")) {
        const QString page = qEnvironmentVariable("FIELDTUNE_WALK_TEMPLATE");
        plan.templateName = page == QLatin1String("sample") ? QString() : page;
    }
    if (qEnvironmentVariableIsSet("FIELDTUNE_WALK_PORT"))
        plan.transport = qEnvironmentVariable("FIELDTUNE_WALK_PORT").toLower() == QLatin1String("rtu") && !plan.templateName.isEmpty()
            ? PageFixture::Rtu
            : PageFixture::Tcp;
    return plan;
}

QString describe(const walk::WalkPlan &plan)
{
    return QStringLiteral("%1 on %2")
        .arg(plan.templateName.isEmpty() ? QStringLiteral("sample") : plan.templateName,
             plan.transport == PageFixture::Tcp ? QStringLiteral("TCP") : QStringLiteral("RTU"));
}

QString replay(const walk::WalkPlan &plan)
{
    return QStringLiteral("FIELDTUNE_WALK_SEED=%1 FIELDTUNE_WALK_TEMPLATE=%2 FIELDTUNE_WALK_PORT=%3")
        .arg(plan.seed)
        .arg(plan.templateName.isEmpty() ? QStringLiteral("sample") : plan.templateName,
             plan.transport == PageFixture::Tcp ? QStringLiteral("tcp") : QStringLiteral("rtu"));
}

} // namespace

class RandomWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The walks' records would be thousands of lines: errors only.
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
        platform::ignoreFileSizeLimitSignal();
        Application::loadTranslations(QStringLiteral(":/lang"));
    }

    void walks_data()
    {
        QTest::addColumn<quint32>("seed");
        int row = 0;
        bool rowAdded = false;
        for (quint32 seed : seedsToWalk()) {
            if (inThisPart(row++)) {
                QTest::newRow(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(pageOfSeed(seed)))) << seed;
                rowAdded = true;
            }
        }
        // A share (FIELDTUNE_WALK_PART) may hold no row of this function.
        if (!rowAdded)
            QSKIP("No row of this function in this share of the walks");
    }

    void walks()
    {
        QFETCH(quint32, seed);
        Walk walk(pageOfSeed(seed), seed);
        QVERIFY(walk.b.fixture.isValid());
        if (!walk.run())
            QFAIL(qPrintable(QStringLiteral("walk of seed %1 (replay: FIELDTUNE_WALK_SEED=%1)\n%2")
                                 .arg(seed)
                                 .arg(walk.report())));
    }

    // Walks that once met a fault, each found by the walk itself: the
    // network page's write sending the entry it re-selected after a refused
    // read; a file restore or paste before the first read made the user's;
    // a value unknown when saved coming back from the file as the user's.
    void walksThatMetFaults_data()
    {
        QTest::addColumn<quint32>("seed");
        const QList<QPair<const char *, quint32>> rows = {
            {"network page re-selects (seed 8, QL-7201)", 8u},
            {"file restored before the first read (seed 46, YOH-4)", 46u},
            {"pasted before the first read (seed 54, sample)", 54u},
            {"unknown saved in the file (seed 102, BFJ-5R)", 102u}};
        bool rowAdded = false;
        for (int row = 0; row < rows.size(); ++row) {
            if (inThisPart(row)) {
                QTest::newRow(rows.at(row).first) << rows.at(row).second;
                rowAdded = true;
            }
        }
        // A share (FIELDTUNE_WALK_PART) may hold no row of this function.
        if (!rowAdded)
            QSKIP("No row of this function in this share of the walks");
    }

    void walksThatMetFaults()
    {
        QFETCH(quint32, seed);
        Walk walk(pageOfSeed(seed), seed);
        QVERIFY(walk.b.fixture.isValid());
        QVERIFY2(walk.run(), qPrintable(walk.report()));
    }

    // Every template's page in turn, the sample page among them.
    void templateWalks_data()
    {
        QTest::addColumn<quint32>("seed");
        int row = 0;
        bool rowAdded = false;
        for (quint32 seed : seedsToWalk()) {
            if (inThisPart(row++)) {
                QTest::newRow(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(describe(planFor(seed))))) << seed;
                rowAdded = true;
            }
        }
        // A share (FIELDTUNE_WALK_PART) may hold no row of this function.
        if (!rowAdded)
            QSKIP("No row of this function in this share of the walks");
    }

    void templateWalks()
    {
        QFETCH(quint32, seed);
        const walk::WalkPlan plan = planFor(seed);
        walk::PageWalk walk(plan);
        QVERIFY(walk.isValid());
        if (!walk.run())
            QFAIL(qPrintable(QStringLiteral("walk of seed %1 (replay: %2)\n%3").arg(seed).arg(replay(plan), walk.report())));
        if (walk.passedOver())
            qInfo().noquote() << QStringLiteral("walk of seed %1 passed over (replay: %2)\n%3").arg(seed).arg(replay(plan), walk.report());
    }
};

QTEST_MAIN(RandomWalkTest)
#include "tst_randomwalk.moc"
