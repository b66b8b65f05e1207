#pragma once

// Pages with three kinds of value for the tests of where values come from:
// a setting the instrument holds (unlike the template), one the user types
// (unlike both), and one that a choice of the user brings into use after
// "From device" and whose read the instrument refuses. Each page is opened
// on its device with the instrument seeded, and set as the user sets it.

#include "support/pageactions.h"
#include "support/registerseeds.h"
#include "support/samplepage.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

#include <functional>

namespace testsupport::origins {

// The user chooses an entry of a combo box, as a click on it does.
inline void pick(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
    QCoreApplication::sendPostedEvents();
}

// One setting of a page: its tag, its first register, the instrument's
// value (an int or a float) and, for the user's setting, the value typed.
struct Setting {
    QString tag;
    int address = -1;
    QVariant held;
    QVariant typed;

    QVector<quint16> heldWords() const { return wordsOf(held); }
    QVector<quint16> typedWords() const { return wordsOf(typed); }
    QList<int> registers() const
    {
        QList<int> list;
        for (int i = 0; i < heldWords().size(); ++i)
            list << address + i;
        return list;
    }
};

struct Bench;

// A page and its three kinds of value: a setting read by "From device"
// (unlike the template), one the user types (unlike both), and one that a
// choice of the user brings into use after the read and whose read the
// instrument refuses.
struct Scenario {
    QString templateName; // empty: the sample page
    QString variant;
    std::function<void(PageFixture &)> seed;
    Setting instrument;
    Setting user;
    Setting unknown;
    QVariant unknownInFile; // what the configuration file holds for it (none when invalid)
    QList<Setting> brought; // readable settings the same choice brings into use
    std::function<void(Bench &)> choose;
    QList<int> choiceRegisters; // the choice's own writes are the user's
};

// A device page opened on the scenario's device, its instrument seeded.
struct Bench {
    explicit Bench(const Scenario &s)
        : scenario(s)
    {
        scenario.seed(fixture);
        if (scenario.templateName.isEmpty()) {
            fixture.addDevice(sample::deviceMap());
            auto *sampleEditor = fixture.openEditorOf<SampleEditor>();
            // The sample's rule: the hidden parameter is used in mode "high" only.
            sampleEditor->page->rules = [](SampleWidget *page) {
                page->deviceEditor()->setTagEnabled(QStringLiteral("hidden_param"),
                                                    page->cmbMode->currentData().toInt() == 2, true);
            };
            editor = sampleEditor;
            editor->showTagsInFields();
        } else {
            Device *device = fixture.addDeviceFromTemplate(scenario.templateName);
            device->setVariant(scenario.variant);
            if (scenario.unknownInFile.isValid())
                tag(scenario.unknown.tag)->setValue(scenario.unknownInFile);
            editor = fixture.openEditor();
        }
    }

    Tag *tag(const QString &name) const
    {
        Tag *found = fixture.tag(name);
        if (!found)
            qFatal("no tag %s", qPrintable(name));
        return found;
    }
    QWidget *field(const QString &tagName) const
    {
        QWidget *found = editor->fieldByTag(tagName);
        if (!found)
            qFatal("no field for %s", qPrintable(tagName));
        return found;
    }
    template<class T>
    T *find(const QString &name) const
    {
        T *found = fixture.find<T>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    QAction *action(const char *name) const
    {
        auto *found = editor->findChild<QAction *>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }
    QString shown(const Setting &setting) const { return shownText(field(setting.tag)); }
    // The user sets a field, as typing or choosing does.
    void type(const QString &tagName, const QVariant &value) const
    {
        QWidget *f = field(tagName);
        if (auto *box = qobject_cast<QComboBox *>(f))
            pick(box, box->findData(value.toInt()));
        else if (auto *box = qobject_cast<QDoubleSpinBox *>(f))
            box->setValue(value.toDouble());
        else if (auto *box = qobject_cast<QSpinBox *>(f))
            box->setValue(value.toInt());
        QCoreApplication::sendPostedEvents();
    }
    void refuseReadsOfUnknown()
    {
        fixture.instrument().setReplyFilter(exceptionAt(scenario.unknown.address, true, Refused::Reads));
    }
    void choose() { scenario.choose(*this); QCoreApplication::sendPostedEvents(); }
    void refreshState()
    {
        if (auto *refresh = fixture.find<QPushButton>(QStringLiteral("btnRefresh"))) {
            refresh->click();
        } else {
            editor->readStateTags();
            editor->showDeviceState();
        }
        QCoreApplication::sendPostedEvents();
    }
    // The registers whose writes are the user's own.
    QSet<int> usersRegisters() const
    {
        QSet<int> registers(scenario.choiceRegisters.cbegin(), scenario.choiceRegisters.cend());
        for (int reg : scenario.user.registers())
            registers.insert(reg);
        return registers;
    }
    // Whether any write reached one of these registers.
    bool written(const QList<int> &registers) const
    {
        for (const ModbusRequest &r : fixture.writes()) {
            for (int reg : registers) {
                if (reg >= r.address && reg < r.address + int(r.words.size()))
                    return true;
            }
        }
        return false;
    }

    Scenario scenario;
    PageFixture fixture;
    DeviceEditor *editor = nullptr;
};

inline constexpr int kImageSize = 0x200;

// SDW-8402, wall-mounted; the instrument has the relay block off, so "From
// device" skips relays 2 to 8. The user connects the block: relays 2 to 8
// are read, but the instrument refuses relay 5's setpoint.
inline Scenario sdw8402()
{
    Scenario s;
    s.templateName = QStringLiteral("SDW-8402");
    s.variant = QStringLiteral("1");
    s.seed = [](PageFixture &fixture) {
        fixture.setRegisters(0x012, {0});
        for (int relay = 1; relay <= 8; ++relay) {
            const int base = 0x20 + 8 * (relay - 1);
            fixture.setRegisters(base, {quint16(1 + relay % 2), quint16(1 + relay % 2), quint16(10 + relay),
                                        quint16(40 + relay)});
            fixture.setRegisters(base + 4, floatWords(12.5f + float(relay)));
            fixture.setRegisters(base + 6, floatWords(0.25f * float(relay)));
        }
    };
    s.instrument = {QStringLiteral("relay1_on_delay"), 0x022, 11, {}};
    s.user = {QStringLiteral("relay1_off_delay"), 0x023, 41, 123};
    s.unknown = {QStringLiteral("relay5_setpoint"), 0x044, 17.5f, {}};
    s.unknownInFile = 3.25f;
    s.brought = {{QStringLiteral("relay2_setpoint"), 0x02C, 14.5f, {}},
                 {QStringLiteral("relay5_on_delay"), 0x042, 15, {}}};
    s.choose = [](Bench &b) { b.type(QStringLiteral("hxn_6"), 1); };
    s.choiceRegisters = {0x012};
    return s;
}

// YOH-4 with two points in the instrument; the user asks for three: row 3
// is read, but the instrument refuses its input signal.
inline Scenario yoh4()
{
    Scenario s;
    s.templateName = QStringLiteral("YOH-4");
    s.seed = [](PageFixture &fixture) {
        fixture.setRegisters(0x006, {63});
        fixture.setRegisters(0x100, floatWords(0.0f));
        fixture.setRegisters(0x102, floatWords(100.0f));
        fixture.setRegisters(0x081, {2});
        for (int row = 1; row <= 3; ++row) {
            const int base = 0x82 + 4 * (row - 1);
            fixture.setRegisters(base, floatWords(2.0f * float(row) + 0.5f));
            fixture.setRegisters(base + 2, floatWords(100.25f * float(row)));
        }
    };
    s.instrument = {QStringLiteral("linepoint1_input"), 0x082, 2.5f, {}};
    s.user = {QStringLiteral("linepoint2_view"), 0x088, 200.5f, 345.25f};
    s.unknown = {QStringLiteral("linepoint3_input"), 0x08A, 6.5f, {}};
    s.unknownInFile = 4.75f;
    s.brought = {{QStringLiteral("linepoint3_view"), 0x08C, 300.75f, {}}};
    s.choose = [](Bench &b) { b.type(QStringLiteral("line_points"), 3); };
    s.choiceRegisters = {0x081};
    return s;
}

// BFJ-5R without relay blocks in the stored variant; the user connects
// block 1: relays 1 to 8 are read, but the instrument refuses relay 1's
// setpoint.
inline Scenario bfj5r()
{
    Scenario s;
    s.templateName = QStringLiteral("BFJ-5R");
    s.seed = [](PageFixture &fixture) {
        fixture.setRegisters(0x00D, {15});
        fixture.setRegisters(0x00E, {0xF3});
        fixture.setRegisters(0x0B0, {12});
        fixture.setRegisters(0x0C0, {14});
        for (int relay = 1; relay <= 8; ++relay) {
            const int base = 0x10 + 8 * (relay - 1);
            fixture.setRegisters(base, {quint16(1 + relay % 2), quint16(2 - relay % 2), quint16(29 + relay),
                                        quint16(1 + relay % 7)});
            fixture.setRegisters(base + 4, floatWords(11.5f + float(relay)));
            fixture.setRegisters(base + 6, floatWords(0.5f * float(relay)));
        }
    };
    s.instrument = {QStringLiteral("average_count1"), 0x0B0, 12, {}};
    s.user = {QStringLiteral("average_count2"), 0x0C0, 14, 23};
    s.unknown = {QStringLiteral("relay1_setpoint"), 0x014, 12.5f, {}};
    s.unknownInFile = 8.25f;
    s.brought = {{QStringLiteral("relay1_delay"), 0x012, 30, {}}, {QStringLiteral("relay2_setpoint"), 0x01C, 13.5f, {}}};
    s.choose = [](Bench &b) { pick(b.find<QComboBox>(QStringLiteral("cmbHXN6_1")), 1); };
    return s;
}

// The sample page: two settings in one register (a 32-bit total and its low
// word), and a parameter used in mode "high" only, which the instrument
// refuses to give.
inline Scenario samplePage()
{
    Scenario s;
    s.seed = [](PageFixture &fixture) {
        sample::seed(fixture.instrument());
        fixture.setRegisters(sample::ModeReg, {1});
    };
    s.instrument = {QStringLiteral("gain"), sample::GainReg, 2.5f, {}};
    s.user = {QStringLiteral("offset"), sample::OffsetReg, -0.5f, 0.75f};
    s.unknown = {QStringLiteral("hidden_param"), sample::HiddenReg, 9, {}};
    s.choose = [](Bench &b) {
        b.type(QStringLiteral("mode"), 2);
        // The page's rule, as its next fill applies it.
        b.editor->setTagEnabled(QStringLiteral("hidden_param"), true, true);
    };
    s.choiceRegisters = {sample::ModeReg};
    return s;
}

// QL-7201: its network page. The instrument holds 38400 baud and parity
// "odd" and refuses reads of the baud rate.
inline Scenario ql7201()
{
    Scenario s;
    s.templateName = QStringLiteral("QL-7201");
    s.seed = [](PageFixture &fixture) {
        fixture.setRegisters(0x000, {5, 3, 0, 1});
        fixture.setRegisters(0x006, {15});
        fixture.setRegisters(0x076, floatWords(4.25f));
        fixture.setRegisters(0x078, floatWords(9.5f));
        fixture.setRegisters(0x088, floatWords(98.5f));
        fixture.setRegisters(0x092, {1});
        fixture.setRegisters(0x0AB, {1, 17, 12, 1, 40, 1, 60});
        fixture.setRegisters(0x0C7, {0});
        fixture.setRegisters(0x0C8, floatWords(7.25f));
        fixture.setRegisters(0x0CA, floatWords(21.5f));
    };
    s.instrument = {QStringLiteral("average_count_u"), 0x0AC, 17, {}};
    s.user = {QStringLiteral("average_count_r"), 0x0AD, 12, 23};
    s.unknown = {QStringLiteral("baudrate"), 0x000, 5, {}};
    s.choose = [](Bench &b) { b.type(QStringLiteral("parity"), 2); };
    s.choiceRegisters = {0x001};
    return s;
}

inline Scenario scenario(const QString &page)
{
    if (page == QLatin1String("QL-7201"))
        return ql7201();
    if (page == QLatin1String("SDW-8402"))
        return sdw8402();
    if (page == QLatin1String("YOH-4"))
        return yoh4();
    if (page == QLatin1String("BFJ-5R"))
        return bfj5r();
    return samplePage();
}


} // namespace testsupport::origins
