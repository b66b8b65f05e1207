// What a choice brings into use after "From device" (the wall variant, a
// relay block, more linearisation points) is read from the instrument before
// the form shows it, and a write then sends the instrument's own values or
// the user's edits, never a template default; two settings that share a
// register both keep their edits. Through the model pages, against the
// simulated instrument seeded with values unlike the templates' defaults.

#include "support/pagebench.h"
#include "support/registerseeds.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

using namespace testsupport;

Q_DECLARE_METATYPE(QList<testsupport::SeededTag>)

namespace {

QString numbered(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

// The analysers' relays: eight registers each from 020h. Relay 7 follows a
// temperature (unit "°C"); relay 8 follows an event, so its function,
// setpoint and hysteresis mean nothing and stay hidden.
QList<SeededTag> analyserRelays(int first, int last)
{
    QList<SeededTag> tags;
    for (int relay = first; relay <= last; ++relay) {
        const int base = 0x20 + 8 * (relay - 1);
        const quint16 binding = relay == 8 ? 5 : relay == 7 ? 2 : quint16(1 + relay % 2);
        tags << seededWord(numbered("relay%1_function", relay), base, quint16(1 + relay % 2))
             << seededWord(numbered("relay%1_binding", relay), base + 1, binding)
             << seededWord(numbered("relay%1_on_delay", relay), base + 2, quint16(10 + relay))
             << seededWord(numbered("relay%1_off_delay", relay), base + 3, quint16(40 + relay))
             << seededFloat(numbered("relay%1_setpoint", relay), base + 4, 12.5f + float(relay))
             << seededFloat(numbered("relay%1_hysteresis", relay), base + 6, 0.25f * float(relay));
    }
    return tags;
}

QStringList eventRelayFields()
{
    return {QStringLiteral("relay8_function"), QStringLiteral("relay8_setpoint"), QStringLiteral("relay8_hysteresis")};
}

// BFJ-5R: eight registers per relay from 010h.
QList<SeededTag> bfj5rRelays(int first, int last)
{
    QList<SeededTag> tags;
    for (int relay = first; relay <= last; ++relay) {
        const int base = 0x10 + 8 * (relay - 1);
        tags << seededWord(numbered("relay%1_function", relay), base, quint16(1 + relay % 2))
             << seededWord(numbered("relay%1_function_if_error", relay), base + 1, quint16(2 - relay % 2))
             << seededWord(numbered("relay%1_delay", relay), base + 2, quint16(29 + relay))
             << seededWord(numbered("relay%1_channel_number_for_compare", relay), base + 3, quint16(1 + relay % 7))
             << seededFloat(numbered("relay%1_setpoint", relay), base + 4, 11.5f + float(relay))
             << seededFloat(numbered("relay%1_hysteresis", relay), base + 6, 0.5f * float(relay));
    }
    return tags;
}

// YOH-4: seven registers per relay. Relay 6's hysteresis ends in relay 7's
// function (0030h), so the two seeds agree on that word: 3.0 ends in a zero
// word and the function is 0 (a float ending in 1 or 2 shows only rounded).
QList<SeededTag> yoh4Relays(int first, int last)
{
    const QMap<int, int> bases = {{3, 0x15}, {4, 0x1C}, {5, 0x23}, {6, 0x2A}, {7, 0x30}, {8, 0x37}, {9, 0x3E}};
    QList<SeededTag> tags;
    for (int relay = first; relay <= last; ++relay) {
        const int base = bases.value(relay);
        tags << seededWord(numbered("relay%1_function", relay), base, quint16(relay == 7 ? 0 : 1 + relay % 2))
             << seededWord(numbered("relay%1_function_if_error", relay), base + 1, quint16(2 - relay % 2))
             << seededWord(numbered("relay%1_delay", relay), base + 2, quint16(20 + relay))
             << seededFloat(numbered("relay%1_setpoint", relay), base + 3, 7.5f + float(relay))
             << seededFloat(numbered("relay%1_hysteresis", relay), base + 5, 0.5f * float(relay));
    }
    return tags;
}

QList<int> registersOf(const QList<SeededTag> &tags)
{
    QList<int> registers;
    for (const SeededTag &tag : tags) {
        for (int i = 0; i < tag.words.size(); ++i)
            registers << tag.address + i;
    }
    return registers;
}

constexpr int kImageSize = 0x200;

} // namespace

class RelayBlockReadsTest : public QObject
{
    Q_OBJECT

private slots:
    // Relay-block and variant pages: after "From device" a choice enables
    // relays (and the relay block's own setting) that the read skipped; the
    // form then shows the instrument's values and "Write changes" sends
    // only those, or the user's own choice.
    void choiceShowsAndWritesTheInstrumentsValues_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("variant");    // stored before the page opens
        QTest::addColumn<QString>("choice");     // the combo box the user sets to index 1
        QTest::addColumn<int>("blockRegister");  // "hxn_6"; -1 where the variant keeps the block
        QTest::addColumn<int>("blockHeld");
        QTest::addColumn<QList<SeededTag>>("relays");
        QTest::addColumn<QStringList>("hidden"); // fields the binding read hides
        QTest::addColumn<QList<int>>("unreadable");

        const QList<SeededTag> analyser = analyserRelays(2, 8);
        for (const char *model : {"SDW-8402", "QL-7222Pv2", "QL-7222P", "NVT-6322P", "NVT-6322Pv2", "NVT-6322PI"}) {
            const int block = QLatin1String(model) == QLatin1String("QL-7222Pv2") ? 0x013 : 0x012;
            QTest::newRow(QByteArray(model).append(" wall, block held on").constData())
                << QString::fromLatin1(model) << QString() << "cmbVariant" << block << 1 << analyser
                << eventRelayFields() << QList<int>();
        }
        QTest::newRow("SDW-8402 block connected")
            << "SDW-8402" << "1" << "cmbHXN6" << 0x012 << 0 << analyser << eventRelayFields() << QList<int>();
        QTest::newRow("NVT-6322Pv2 block connected")
            << "NVT-6322Pv2" << "1" << "cmbHXN6" << 0x012 << 0 << analyser << eventRelayFields() << QList<int>();
        QTest::newRow("BFJ-5R block 1") << "BFJ-5R" << QString() << "cmbHXN6_1" << -1 << 0 << bfj5rRelays(1, 8)
                                        << QStringList() << QList<int>();
        QTest::newRow("YOH-4 relay block") << "YOH-4" << QString() << "cmbHXN6" << -1 << 0 << yoh4Relays(3, 9)
                                           << QStringList() << QList<int>();
        QTest::newRow("SDW-8402 wall, relays 5-8 unreadable")
            << "SDW-8402" << QString() << "cmbVariant" << 0x012 << 1 << analyser << QStringList()
            << registersOf(analyserRelays(5, 8));
    }

    void choiceShowsAndWritesTheInstrumentsValues()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, variant);
        QFETCH(QString, choice);
        QFETCH(int, blockRegister);
        QFETCH(int, blockHeld);
        QFETCH(QList<SeededTag>, relays);
        QFETCH(QStringList, hidden);
        QFETCH(QList<int>, unreadable);

        page::PageBench b(templateName, PageFixture::Tcp,
                          [variant](PageFixture &, Device *device) { device->setVariant(variant); });
        QVERIFY(b.check());
        // Write access to every group where the model has an access word.
        if (templateName == QLatin1String("BFJ-5R"))
            b.fixture.setRegisters(0x00D, {15});
        if (templateName == QLatin1String("YOH-4")) {
            b.fixture.setRegisters(0x006, {63});
            b.fixture.setRegisters(0x100, floatWords(0.0f));
            b.fixture.setRegisters(0x102, floatWords(100.0f));
        }
        if (blockRegister >= 0)
            b.fixture.setRegisters(blockRegister, {quint16(blockHeld)});
        seed(b.fixture, relays);
        page::readAll(b.editor);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
        QStringList broughtIn;
        for (const SeededTag &seeded : relays) {
            if (!b.tag(seeded.tag)->isEnabled())
                broughtIn << seeded.tag;
        }
        QVERIFY(!broughtIn.isEmpty());
        if (!unreadable.isEmpty())
            b.fixture.instrument().setReplyFilter(exceptionsAt(unreadable, true, Refused::Reads));

        b.find<QComboBox>(qPrintable(choice))->setCurrentIndex(1);
        QCoreApplication::sendPostedEvents();

        if (blockRegister >= 0) {
            auto *block = b.find<QComboBox>("cmbHXN6");
            QCOMPARE(block->currentData().toInt(), 1);
            QCOMPARE(block->currentText(), QStringLiteral("ХКН-6"));
        }
        QStringList notRead;
        for (const SeededTag &seeded : relays) {
            Tag *tag = b.tag(seeded.tag);
            QVERIFY2(tag->isEnabled(), qPrintable(seeded.tag));
            QWidget *field = b.editor->fieldByTag(seeded.tag);
            QVERIFY2(field, qPrintable(seeded.tag));
            if (unreadable.contains(seeded.address)) {
                notRead << seeded.tag;
                QVERIFY2(b.editor->isTagValueUnknown(seeded.tag), qPrintable(seeded.tag));
                QVERIFY2(!field->isHidden(), qPrintable(seeded.tag));
                QCOMPARE(shownText(field), QString());
                continue;
            }
            QVERIFY2(!b.editor->isTagValueUnknown(seeded.tag), qPrintable(seeded.tag));
            QCOMPARE(tag->value().toString(), seeded.shown.toString());
            if (hidden.contains(seeded.tag)) {
                QVERIFY2(field->isHidden(), qPrintable(seeded.tag));
                continue;
            }
            QVERIFY2(!field->isHidden() && field->isEnabled(), qPrintable(seeded.tag));
            QCOMPARE(shownText(field), expectedText(seeded.shown));
        }
        // The analysers: relay 7's unit and relay 8's captions follow their bindings as read.
        if (hidden.contains(QLatin1String("relay8_function"))) {
            QCOMPARE(b.text("lbRelay7_Unit"), QStringLiteral("\u00B0C"));
            for (const char *caption : {"lbRelay8_Function", "lbRelay8_Setpoint", "lbRelay8_Hysteresis"})
                QVERIFY2(b.widget(QLatin1String(caption))->isHidden(), caption);
            QVERIFY(!b.widget(QStringLiteral("lbRelay7_Setpoint"))->isHidden());
        }
        for (const QString &tag : std::as_const(notRead))
            QVERIFY2(b.editor->statusText().contains(tag), qPrintable(b.editor->statusText()));
        if (notRead.isEmpty())
            QVERIFY2(!b.editor->statusText().contains(QLatin1String("Not read")), qPrintable(b.editor->statusText()));

        // "Write changes" sends the instrument's own words; the only word
        // of the user's is the relay block connected by hand.
        const RegisterImage held(b.fixture, 0, kImageSize);
        QSet<int> edited;
        if (blockRegister >= 0 && blockHeld != 1)
            edited.insert(blockRegister);
        b.fixture.instrument().setReplyFilter({});
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        const QList<ModbusRequest> writes = b.fixture.writes();
        QVERIFY(!writes.isEmpty());
        QCOMPARE(held.foreignWords(writes, edited), QStringList());
        for (int reg : std::as_const(edited))
            QCOMPARE(page::wordsWrittenAt(b.fixture, reg), QVector<quint16>{1});
        for (int reg : std::as_const(unreadable))
            QVERIFY2(page::wordsWrittenAt(b.fixture, reg).isEmpty(), qPrintable(QString::number(reg, 16)));
        if (unreadable.isEmpty()) {
            // Every relay the choice brought in went out as read.
            for (const SeededTag &seeded : relays) {
                if (broughtIn.contains(seeded.tag) && !hidden.contains(seeded.tag))
                    QVERIFY2(!page::wordsWrittenAt(b.fixture, seeded.address).isEmpty(), qPrintable(seeded.tag));
            }
        }
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
    }

    // A wall-mounted device whose instrument has the relay block: "From
    // device" reads the block's setting, its fill brings relays 5 to 8 into
    // use, and they are read before the read reports; their fields follow
    // the bindings as read, and nothing is marked.
    void fromDeviceReadsTheRelaysItsBlockBrings_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("blockRegister");
        QTest::newRow("SDW-8402") << "SDW-8402" << 0x012;
        QTest::newRow("QL-7222Pv2") << "QL-7222Pv2" << 0x013;
        QTest::newRow("NVT-6322PI") << "NVT-6322PI" << 0x012;
    }

    void fromDeviceReadsTheRelaysItsBlockBrings()
    {
        QFETCH(QString, templateName);
        QFETCH(int, blockRegister);
        page::PageBench b(templateName, PageFixture::Tcp,
                          [](PageFixture &, Device *device) { device->setVariant(QStringLiteral("1")); });
        QVERIFY(b.check());
        QVERIFY(!b.tag(QStringLiteral("relay5_binding"))->isEnabled());
        b.fixture.setRegisters(blockRegister, {1});
        const QList<SeededTag> relays = analyserRelays(5, 8);
        seed(b.fixture, relays);
        page::readAll(b.editor);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
        QVERIFY(b.fixture.device()->tagState() & Device::StateReadFromDevice);
        for (const SeededTag &seeded : relays) {
            QVERIFY2(b.tag(seeded.tag)->isEnabled(), qPrintable(seeded.tag));
            QCOMPARE(b.tag(seeded.tag)->value().toString(), seeded.shown.toString());
            QVERIFY2(!b.tag(seeded.tag)->isModified(), qPrintable(seeded.tag));
            QWidget *field = b.editor->fieldByTag(seeded.tag);
            if (eventRelayFields().contains(seeded.tag)) {
                QVERIFY2(field->isHidden(), qPrintable(seeded.tag));
                continue;
            }
            QVERIFY2(!field->isHidden(), qPrintable(seeded.tag));
            QCOMPARE(shownText(field), expectedText(seeded.shown));
        }
        for (const char *caption : {"lbRelay8_Function", "lbRelay8_Setpoint", "lbRelay8_Hysteresis"})
            QVERIFY2(b.widget(QLatin1String(caption))->isHidden(), caption);
        QVERIFY(!b.widget(QStringLiteral("lbRelay7_Setpoint"))->isHidden());
        QCOMPARE(b.text("lbRelay7_Unit"), QStringLiteral("\u00B0C"));
    }

    // The wall variant chosen while the relay block's own setting cannot be
    // read: the form held the block on, but nothing says the instrument has
    // it, so the block's combo box is blank, relays 2 to 8 stay out of use
    // and nothing is written for them or for the block.
    void unreadableRelayBlockSettingConnectsNothing_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("blockRegister");
        QTest::newRow("SDW-8402") << "SDW-8402" << 0x012;
        QTest::newRow("QL-7222Pv2") << "QL-7222Pv2" << 0x013;
    }

    void unreadableRelayBlockSettingConnectsNothing()
    {
        QFETCH(QString, templateName);
        QFETCH(int, blockRegister);
        page::PageBench b(templateName);
        QVERIFY(b.check());
        b.tag(QStringLiteral("hxn_6"))->setValue(1);
        b.fixture.setRegisters(blockRegister, {1});
        seed(b.fixture, analyserRelays(2, 8));
        page::readAll(b.editor);
        b.fixture.instrument().setReplyFilter(exceptionAt(blockRegister, true, Refused::Reads));

        b.find<QComboBox>("cmbVariant")->setCurrentIndex(1);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("hxn_6")));
        QCOMPARE(b.find<QComboBox>("cmbHXN6")->currentIndex(), -1);
        QVERIFY(!b.find<QComboBox>("cmbHXN6")->isHidden());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("hxn_6")), qPrintable(b.editor->statusText()));
        for (int relay = 2; relay <= 8; ++relay)
            QVERIFY2(!b.tag(numbered("relay%1_binding", relay))->isEnabled(), qPrintable(QString::number(relay)));
        QVERIFY(b.find<QWidget>("gbxRele2")->isHidden());

        // An edit of relay 1 in the same step goes out: the step writes.
        b.find<QSpinBox>("spnRelay1_DelayOff")->setValue(99);
        const RegisterImage held(b.fixture, 0, kImageSize);
        b.fixture.instrument().setReplyFilter({});
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x023), QVector<quint16>{99});
        QCOMPARE(held.foreignWords(b.fixture.writes(), {0x023}), QStringList());
        QVERIFY(page::wordsWrittenAt(b.fixture, blockRegister).isEmpty());
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address < 0x028 || r.address > 0x05F, qPrintable(r.toString()));

        // Chosen by the user, the block is the user's and goes out.
        b.find<QComboBox>("cmbHXN6")->setCurrentIndex(1);
        QVERIFY(!b.editor->isTagValueUnknown(QStringLiteral("hxn_6")));
        QVERIFY(b.tag(QStringLiteral("relay8_binding"))->isEnabled());
        QCOMPARE(b.find<QComboBox>("cmbRelay8_Param")->currentData().toInt(), 5);
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, blockRegister), QVector<quint16>{1});
        QCOMPARE(held.foreignWords(b.fixture.writes(), {blockRegister}), QStringList());
    }

    // YOH-4: the template has 2 points, the instrument 8. "From device"
    // reads the point count, its fill enables rows 3 to 8, and the read is
    // complete only once they were read too; "Write All" then sends the
    // instrument's points.
    void linearisationRowsTheCountEnablesAreRead_data()
    {
        QTest::addColumn<int>("unreadableRow");
        QTest::newRow("all read") << 0;
        QTest::newRow("row 7 unreadable") << 7;
    }

    void linearisationRowsTheCountEnablesAreRead()
    {
        QFETCH(int, unreadableRow);
        page::PageBench b(QStringLiteral("YOH-4"));
        QVERIFY(b.check());
        QVERIFY(!b.tag(QStringLiteral("linepoint3_input"))->isEnabled());
        b.fixture.setRegisters(0x006, {63});
        b.fixture.setRegisters(0x081, {8});
        b.fixture.setRegisters(0x100, floatWords(0.0f));
        b.fixture.setRegisters(0x102, floatWords(100.0f));
        QList<SeededTag> points;
        for (int row = 1; row <= 8; ++row) {
            const int base = 0x82 + 4 * (row - 1);
            points << seededFloat(numbered("linepoint%1_input", row), base, 2.0f * float(row) + 0.5f)
                   << seededFloat(numbered("linepoint%1_view", row), base + 2, 100.25f * float(row));
        }
        seed(b.fixture, points);
        const int unreadableRegister = unreadableRow ? 0x82 + 4 * (unreadableRow - 1) : -1;
        if (unreadableRow)
            b.fixture.instrument().setReplyFilter(exceptionAt(unreadableRegister, true, Refused::Reads));
        b.fixture.clearRequests();
        page::readAll(b.editor);

        const QStringList reads = requestLines(b.fixture.requests());
        for (const SeededTag &point : std::as_const(points)) {
            QVERIFY2(reads.contains(QStringLiteral("3 %1 2").arg(point.address, 4, 16, QLatin1Char('0'))),
                     qPrintable(point.tag));
            QVERIFY(b.tag(point.tag)->isEnabled());
            QWidget *field = b.editor->fieldByTag(point.tag);
            QVERIFY2(field && !field->isHidden(), qPrintable(point.tag));
            if (point.address == unreadableRegister) {
                QVERIFY(b.editor->isTagValueUnknown(point.tag));
                QCOMPARE(shownText(field), QString());
                continue;
            }
            QCOMPARE(b.tag(point.tag)->value().toFloat(), point.shown.toFloat());
            QCOMPARE(shownText(field), expectedText(point.shown));
        }
        QVERIFY(!b.tag(QStringLiteral("linepoint9_input"))->isEnabled());
        const QString status = b.editor->statusText();
        const bool readState = b.fixture.device()->tagState() & Device::StateReadFromDevice;
        if (unreadableRow) {
            QVERIFY2(status.contains(QLatin1String("with errors")), qPrintable(status));
            QVERIFY2(status.contains(QLatin1String("linepoint7_input")), qPrintable(status));
            QVERIFY(!readState);
        } else {
            QVERIFY2(status.contains(QLatin1String("completed successfully")), qPrintable(status));
            QVERIFY(readState);
            QCOMPARE(b.fixture.device()->deviceDataTagValue(QStringLiteral("linepoint8_view")).toFloat(), 802.0f);
        }
        // Nothing of the read is marked.
        for (const SeededTag &point : std::as_const(points))
            QVERIFY2(!b.tag(point.tag)->isModified(), qPrintable(point.tag));

        const RegisterImage held(b.fixture, 0, kImageSize);
        b.fixture.instrument().setReplyFilter({});
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QCOMPARE(held.foreignWords(b.fixture.writes()), QStringList());
        for (const SeededTag &point : std::as_const(points)) {
            QCOMPARE(page::wordsWrittenAt(b.fixture, point.address),
                     point.address == unreadableRegister ? QVector<quint16>() : point.words);
        }
    }

    // Two settings in one register (bit fields): both edited, "Write
    // changes" ends with both in the register, the bits beside them kept,
    // both combo boxes on the user's choice and no error.
    void sharedRegisterKeepsBothEdits_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("reg");
        QTest::addColumn<QString>("low");  // bits 0-3: the binding
        QTest::addColumn<QString>("high"); // bits 8-11: the function or the range
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("lowChoice");
        QTest::addColumn<int>("highChoice");
        QTest::addColumn<int>("expected");

        const struct {
            int reg;
            const char *low;
            const char *high;
        } bfj6y[] = {{0x011, "cmbRelay1_Param", "cmbRelay1_Function"}, {0x016, "cmbRelay2_Param", "cmbRelay2_Function"},
                     {0x01B, "cmbRelay3_Param", "cmbRelay3_Function"}, {0x020, "cmbRelay4_Param", "cmbRelay4_Function"},
                     {0x025, "cmbIout1_Param", "cmbIout1_Diap"},       {0x02A, "cmbIout2_Param", "cmbIout2_Diap"}};
        for (const auto &row : bfj6y) {
            QTest::newRow(QStringLiteral("BFJ6Y %1h").arg(row.reg, 3, 16, QLatin1Char('0')).toLatin1().constData()) << "BFJ6Y" << row.reg << row.low << row.high << 0x3102 << 1 << 2
                                                  << 0x3201;
        }
        const struct {
            int reg;
            const char *low;
            const char *high;
        } ql[] = {{0x0B, "cmbRelay1_Param", "cmbRelay1_Function"}, {0x10, "cmbRelay2_Param", "cmbRelay2_Function"},
                  {0x15, "cmbIout1_Param", "cmbIout1_Diap"},       {0x1A, "cmbIout2_Param", "cmbIout2_Diap"}};
        for (const char *model : {"QL-7210", "QL-7231"}) {
            for (const auto &row : ql) {
                QTest::newRow(QStringLiteral("%1 %2h").arg(QLatin1String(model)).arg(row.reg, 2, 16, QLatin1Char('0')).toLatin1().constData())
                    << QString::fromLatin1(model) << row.reg << row.low << row.high << 0x3100 << 1 << 2 << 0x3201;
            }
        }
    }

    void sharedRegisterKeepsBothEdits()
    {
        QFETCH(QString, templateName);
        QFETCH(int, reg);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(int, held);
        QFETCH(int, lowChoice);
        QFETCH(int, highChoice);
        QFETCH(int, expected);

        page::PageBench b(templateName);
        QVERIFY(b.check());
        b.fixture.setRegisters(reg, {quint16(held)});
        page::readAll(b.editor);
        auto *lowBox = b.find<QComboBox>(qPrintable(low));
        auto *highBox = b.find<QComboBox>(qPrintable(high));
        QCOMPARE(lowBox->currentData().toInt(), held & 0xF);
        QCOMPARE(highBox->currentData().toInt(), (held >> 8) & 0xF);

        lowBox->setCurrentIndex(lowBox->findData(lowChoice));
        highBox->setCurrentIndex(highBox->findData(highChoice));
        const Tag *lowTag = b.editor->tagByField(lowBox);
        const Tag *highTag = b.editor->tagByField(highBox);
        QVERIFY(lowTag && highTag && lowTag->isModified() && highTag->isModified());
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);

        QCOMPARE(b.fixture.registerValue(reg), quint16(expected));
        QCOMPARE(lowBox->currentData().toInt(), lowChoice);
        QCOMPARE(highBox->currentData().toInt(), highChoice);
        QCOMPARE(lowTag->value().toInt(), lowChoice);
        QCOMPARE(highTag->value().toInt(), highChoice);
        QVERIFY(!lowTag->isModified() && !highTag->isModified());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
    }

    // A float whose second register is another setting's (YOH-4: relay 6's
    // hysteresis ends in relay 7's function): both edited, each write goes
    // out with the user's value and the float is read back after both.
    void sharedFloatAndWordBothEdited()
    {
        page::PageBench b(QStringLiteral("YOH-4"), PageFixture::Tcp,
                          [](PageFixture &, Device *device) { device->setVariant(QStringLiteral("1")); });
        QVERIFY(b.check());
        b.fixture.setRegisters(0x006, {63});
        b.fixture.setRegisters(0x100, floatWords(0.0f));
        b.fixture.setRegisters(0x102, floatWords(100.0f));
        b.fixture.setRegisters(0x02F, {0x4080, 0x0002}); // relay 6's hysteresis; relay 7's function 2
        page::readAll(b.editor);
        auto *hysteresis = b.find<QDoubleSpinBox>("dspnRelay6_Hysteresis");
        auto *function = b.find<QComboBox>("cmbRelay7_Function");
        QCOMPARE(function->currentData().toInt(), 2);

        hysteresis->setValue(2.5);
        function->setCurrentIndex(function->findData(1));
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(requestLines(b.fixture.requests()),
                 (QStringList{QStringLiteral("16 002f 4020 0"), QStringLiteral("16 0030 1"), QStringLiteral("3 002f 2")}));
        QCOMPARE(b.fixture.registerValue(0x030), quint16(1));
        QCOMPARE(function->currentData().toInt(), 1);
        QCOMPARE(b.tag(QStringLiteral("relay7_function"))->value().toInt(), 1);
        QCOMPARE(hysteresis->value(), 2.5);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
    }
};

QTEST_MAIN(RelayBlockReadsTest)
#include "tst_relayblockreads.moc"
