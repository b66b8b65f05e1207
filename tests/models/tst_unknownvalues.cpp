// An unknown value is no number. A tag whose value nobody gave (no read of
// this session reached it, it is a measurement of another mode, it was blank
// when copied or saved) holds none: its field and register-map cell show
// none, a copy or a snapshot carries the blank, and nothing sends it, neither
// a write, a command nor the register map. Through the model pages and the
// sample page against the simulated instrument, seeded unlike the templates.

#include "support/originscenarios.h"
#include "support/pageactions.h"
#include "support/pagebench.h"
#include "support/ql7210seed.h"
#include "support/registermap.h"
#include "support/registerseeds.h"
#include "support/samplepage.h"

#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "editors/pages/tagmodelwidget.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace testsupport;
namespace origins = testsupport::origins;

namespace {

constexpr int kRelay1Setpoint = ql7210::Relay1Setpoint;
constexpr int kRelay2Step = ql7210::Relay2Step;
constexpr int kOutput1Min = ql7210::Output1Min;
constexpr int kOutput1Max = ql7210::Output1Max;

// "Write All" with every question answered Yes (a device check may come first).
void writeAllAnsweringYes(PageFixture &fixture)
{
    fixture.clearRequests();
    fixture.boxes().clear();
    fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
    auto *action = fixture.editor()->findChild<QAction *>(QStringLiteral("actionWriteAll"));
    if (!action)
        qFatal("no Write All");
    action->trigger();
    fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
    QCoreApplication::sendPostedEvents();
}

struct Ql7210 : page::PageBench {
    // `file`: values the configuration file gives the device's tags.
    explicit Ql7210(const QVariantMap &file = {})
        : PageBench(QStringLiteral("QL-7210"), PageFixture::Tcp, [file](PageFixture &f, Device *device) {
            ql7210::seed(f);
            for (auto it = file.cbegin(); it != file.cend(); ++it)
                device->tag(it.key())->setValue(it.value());
        })
    {
    }
    QWidget *field(const QString &tag) const
    {
        QWidget *found = editor->fieldByTag(tag);
        if (!found)
            qFatal("no field for %s", qPrintable(tag));
        return found;
    }
    QString shown(const QString &tag) const { return shownText(field(tag)); }
    QAction *action(const char *name) const
    {
        auto *found = editor->findChild<QAction *>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }
    TagModelWidget *registerMap() const
    {
        auto *map = editor->findChild<TagModelWidget *>();
        if (!map)
            qFatal("no register map");
        bringIntoView(map);
        return map;
    }
    // "From device" while the instrument refuses the reads of these registers.
    void readRefusing(const QList<int> &registers)
    {
        fixture.instrument().setReplyFilter(exceptionsAt(registers, true, Refused::Reads));
        page::readAll(editor);
        fixture.instrument().setReplyFilter({});
        QCoreApplication::sendPostedEvents();
    }
    void writeAllAnsweringYes() { ::writeAllAnsweringYes(fixture); }
};

QPushButton *applyButton(const TagModelWidget *map)
{
    auto *apply = map->findChild<QPushButton *>(QStringLiteral("btnApply"));
    if (!apply)
        qFatal("no Apply");
    return apply;
}

// A reply filter that refuses every read: the instrument answers the check
// and nothing else.
ModbusSimulator::ReplyFilter refuseAllReads()
{
    return [](const QByteArray &request, const QByteArray &reply) -> QByteArray {
        constexpr int pdu = 7;
        if (request.size() < pdu + 3)
            return reply;
        const int function = quint8(request.at(pdu));
        if (function != 3 && function != 4 && function != 1 && function != 2)
            return reply;
        QByteArray frame = request.left(4);
        frame += QByteArray("\x00\x03", 2);
        frame += request.at(6);
        frame += char(function | 0x80);
        frame += char(0x02);
        return frame;
    };
}

// What the register map's value column shows for the register, as its view
// draws it (in the view's locale).
QString displayedText(const TagModelWidget *map, const QString &name)
{
    const int row = registerRow(map, name);
    if (row < 0)
        return QStringLiteral("?");
    const auto *view = map->findChild<QTableView *>(QStringLiteral("tableView"));
    const QModelIndex index = view->model()->index(row, 2);
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(index));
    return delegate ? delegate->displayText(index.data(), view->locale()) : QStringLiteral("?");
}

} // namespace

class UnknownValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // Fault: on an unchecked device Apply copied the register map's blank
    // into the form: its minimum (-1999) became the user's and "Write All"
    // sent it. A typed value, applied twice, then became the blank's
    // minimum too (the value was set before its origin, so the map showed
    // the blank again). A blank is copied nowhere; a typed value stays.
    void registerMapApplyOfABlankCopiesNothing()
    {
        Ql7210 b;
        b.readRefusing({kOutput1Min});
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("output1_min_ip")));
        QVERIFY(!b.tag(QStringLiteral("output1_min_ip"))->value().isValid());
        b.editor->checkOffDevice();
        QVERIFY(!b.editor->isDeviceChecked());

        TagModelWidget *map = b.registerMap();
        QVERIFY(selectRegister(map, QStringLiteral("output1_min_ip")));
        QCOMPARE(registerValueText(map, QStringLiteral("output1_min_ip")), QString());
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        applyButton(map)->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QCOMPARE(b.shown(QStringLiteral("output1_min_ip")), QString());
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("output1_min_ip")));
        QVERIFY2(b.editor->statusText().contains(QLatin1String("output1_min_ip")), qPrintable(b.editor->statusText()));

        b.writeAllAnsweringYes();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(page::wordsWrittenAt(b.fixture, kOutput1Max), floatWords(19.5f));
        QVERIFY(page::wordsWrittenAt(b.fixture, kOutput1Min).isEmpty());
        QCOMPARE(b.fixture.registerValue(kOutput1Min), floatWords(4.5f).first());

        // Typed and applied twice: the field and the write hold the typed value.
        b.editor->checkOffDevice();
        QVERIFY(selectRegister(map, QStringLiteral("output1_min_ip")));
        map->findChild<QDoubleSpinBox *>(QStringLiteral("dspnValue"))->setValue(12.25);
        applyButton(map)->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.shown(QStringLiteral("output1_min_ip")), QStringLiteral("12.25"));
        applyButton(map)->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.shown(QStringLiteral("output1_min_ip")), QStringLiteral("12.25"));
        QCOMPARE(b.editor->tagOrigin(QStringLiteral("output1_min_ip")), TagOrigins::User);
        b.writeAllAnsweringYes();
        QCOMPARE(page::wordsWrittenAt(b.fixture, kOutput1Min), floatWords(12.25f));
    }

    // Fault: a copy of a device whose setting was blank pasted the blank as
    // a number; "Write All" then sent 0 where the instrument held 17.5.
    void aPastedBlankStaysBlank()
    {
        Ql7210 b;
        b.readRefusing({kRelay1Setpoint});
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("relay1_setpoint")));
        const QVariantMap copy = b.fixture.device()->save();
        page::readAll(b.editor);
        QCOMPARE(b.shown(QStringLiteral("relay1_setpoint")), QStringLiteral("17.5"));

        b.editor->paste(copy);
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("relay1_setpoint")));
        QCOMPARE(b.shown(QStringLiteral("relay1_setpoint")), QString());
        QCOMPARE(registerValueText(b.registerMap(), QStringLiteral("relay1_setpoint")), QString());
        b.writeAllAnsweringYes();
        QCOMPARE(page::wordsWrittenAt(b.fixture, kRelay2Step), floatWords(2.25f));
        QVERIFY(page::wordsWrittenAt(b.fixture, kRelay1Setpoint).isEmpty());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("relay1_setpoint")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.fixture.registerValue(kRelay1Setpoint), floatWords(17.5f).first());
    }

    // Fault: a "From device" that reached nothing returned before the form
    // was filled again: every value was unknown, yet the fields showed the
    // file's values. The form shows none of them, and nothing is written.
    void aReadThatReachesNothingEmptiesTheForm_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("every read refused") << false;
        QTest::newRow("silent instrument") << true;
    }
    void aReadThatReachesNothingEmptiesTheForm()
    {
        QFETCH(bool, silent);
        Ql7210 b({{QStringLiteral("relay1_setpoint"), 3.25f}});
        QVERIFY(b.check());
        QCOMPARE(b.shown(QStringLiteral("relay1_setpoint")), QStringLiteral("3.25"));
        if (silent)
            b.fixture.instrument().setSilent(true);
        else
            b.fixture.instrument().setReplyFilter(refuseAllReads());
        page::readAll(b.editor);
        QCoreApplication::sendPostedEvents();
        b.fixture.instrument().setSilent(false);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("with errors")), qPrintable(b.editor->statusText()));
        QStringList shown;
        for (const QString &tag : b.editor->settingsTagList()) {
            if (b.editor->fieldByTag(tag) && !b.shown(tag).isEmpty())
                shown << tag + QLatin1Char('=') + b.shown(tag);
        }
        QCOMPARE(shown, QStringList());
        b.fixture.instrument().setReplyFilter({});
        b.writeAllAnsweringYes();
        QCOMPARE(b.fixture.writes().size(), 0);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("not written")), qPrintable(b.editor->statusText()));
    }

    // Fault: "To data from file" made every value the user's, measurements
    // and read-only registers too: the register map showed the file's 0
    // for the channel the instrument had measured. What only the
    // instrument gives keeps what it gave; the settings are the file's.
    void toDataFromFileLeavesTheMeasurements()
    {
        Ql7210 b({{QStringLiteral("relay1_setpoint"), 3.25f}});
        page::readAll(b.editor);
        QVERIFY(b.fixture.device()->hasFileData());
        TagModelWidget *map = b.registerMap();
        QCOMPARE(registerValueText(map, QStringLiteral("ch1_value")), QStringLiteral("6.75"));
        QCOMPARE(registerValueText(map, QStringLiteral("input_type")), QStringLiteral("1"));
        b.action("actionToFileData")->trigger();
        QCoreApplication::sendPostedEvents();
        map = b.registerMap();
        QCOMPARE(registerValueText(map, QStringLiteral("ch1_value")), QStringLiteral("6.75"));
        QCOMPARE(registerValueText(map, QStringLiteral("input_type")), QStringLiteral("1"));
        QCOMPARE(b.editor->tagOrigin(QStringLiteral("ch1_value")), TagOrigins::Read);
        QCOMPARE(b.editor->tagOrigin(QStringLiteral("input_type")), TagOrigins::Read);
        // The settings are the file's, restored on purpose: the user's.
        QCOMPARE(registerValueText(map, QStringLiteral("relay1_setpoint")), QStringLiteral("3.25"));
        QCOMPARE(b.editor->tagOrigin(QStringLiteral("relay1_setpoint")), TagOrigins::User);
    }

    // Fault: a mode change stored 0 in the channel tags, still marked read:
    // the register map showed it as the instrument's. They hold no value.
    void aModeChangeLeavesTheMeasurementsWithoutAValue()
    {
        page::PageBench b(QStringLiteral("SDW-8402"), PageFixture::Tcp, [](PageFixture &f, Device *) {
            f.setRegisters(0x114, {1});
            f.setRegisters(0x18D, floatWords(6.75f));
        });
        page::readAll(b.editor);
        auto *map = b.editor->findChild<TagModelWidget *>();
        QVERIFY(map);
        QCOMPARE(registerValueText(map, QStringLiteral("ch1_value")), QStringLiteral("6.75"));
        auto *mode = b.find<QComboBox>(QStringLiteral("cmbInputMode_1"));
        bringIntoView(mode);
        origins::pick(mode, mode->findData(0));
        QCOMPARE(mode->currentData().toInt(), 0);
        QVERIFY(!b.tag(QStringLiteral("ch1_value"))->value().isValid());
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("ch1_value")));
        QTRY_COMPARE(registerValueText(map, QStringLiteral("ch1_value")), QString());
    }

    // Fault: in a new session the register map showed the last session's
    // readings kept in the file as plain values (while every display was
    // blank), and a decimal comma in an English window. A measurement
    // shows once read; numbers read as the chosen language does.
    void theRegisterMapShowsNoReadingOfAnotherSession()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // The device as a file of another session left it.
        page::PageBench b(QStringLiteral("QL-7210"), PageFixture::Tcp, [](PageFixture &f, Device *device) {
            ql7210::seed(f);
            device->tag(QStringLiteral("ch1_value"))->setValue(6.89f);
            device->tag(QStringLiteral("relay2_step"))->setValue(1.25f);
        });
        auto *map = b.editor->findChild<TagModelWidget *>();
        QVERIFY(map);
        bringIntoView(map);
        QCOMPARE(displayedText(map, QStringLiteral("ch1_value")), QString());
        QCOMPARE(displayedText(map, QStringLiteral("relay2_step")), QStringLiteral("1.25"));
        page::readAll(b.editor);
        QTRY_COMPARE(displayedText(map, QStringLiteral("ch1_value")), QStringLiteral("6.75"));
        QCOMPARE(displayedText(map, QStringLiteral("relay2_step")), QStringLiteral("2.25"));
    }

    // The instrument's linearisation points: none before they are read,
    // and none for a point whose read the instrument refused (the table
    // showed the template's 0 for both).
    void linearisationPointsNobodyReadShowNone()
    {
        constexpr int kLinePoint2 = 0x8A;
        // The file says three points; the instrument holds them.
        page::PageBench b(QStringLiteral("BFX-3335"), PageFixture::Tcp, [](PageFixture &f, Device *device) {
            device->tag(QStringLiteral("line_points"))->setValue(3);
            f.setRegisters(0xB4, {3});
            f.setRegisters(0x88, floatWords(0.5f) + floatWords(10.0f) + floatWords(99.5f));
        });
        auto *table = b.find<QTableWidget>(QStringLiteral("tableWidgetPoints"));
        const auto shownPoints = [table] {
            QStringList points;
            for (int row = 0; row < table->rowCount(); ++row)
                points << table->item(row, 1)->data(Qt::DisplayRole).toString();
            return points;
        };
        QCOMPARE(shownPoints(), (QStringList{QString(), QString(), QString()}));
        b.fixture.instrument().setReplyFilter(exceptionAt(kLinePoint2, true, Refused::Reads));
        page::readAll(b.editor);
        QCOMPARE(shownPoints(), (QStringList{"0.5", QString(), "99.5"}));
    }

    // Fault: a command took its blank field's minimum: the conductivity for
    // the sensor constant, whose read the instrument refused, was asked
    // about as 0 and sent as 0, and its question named a measurement
    // nobody took. A command without a value asks nothing and sends
    // nothing; the question names the current reading or a dash.
    void aCommandWithABlankFieldSendsNothing()
    {
        constexpr int kConduct = 0xD6;
        constexpr int kNvtCh1 = 0xF8;
        page::PageBench b(QStringLiteral("NVT-6330"), PageFixture::Tcp, [](PageFixture &f, Device *) {
            f.setRegisters(0x06, {0x1f});
            f.setRegisters(kConduct, floatWords(1413.0f));
            f.setRegisters(kNvtCh1, floatWords(812.5f));
        });
        b.fixture.instrument().setReplyFilter(exceptionAt(kConduct, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("conduct_for_sensor_const")));
        auto *field = b.find<QDoubleSpinBox>(QStringLiteral("dspnConductForSensorConst"));
        QCOMPARE(shownText(field), QString());
        QAbstractButton *command = page::button(b.editor, "btnSetConductForRecalc");
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
        command->click();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QCOMPARE(b.fixture.writes().size(), 0);
        QVERIFY(!b.fixture.requests().isEmpty()); // the refresh went out
        QVERIFY2(b.editor->statusText().contains(QLatin1String("conduct_for_sensor_const")),
                 qPrintable(b.editor->statusText()));

        // The user's value: asked with the measurement just taken, then sent.
        field->setValue(1500.5);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        command->click();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QCOMPARE(b.fixture.boxes().boxes.first().text,
                 QStringLiteral("Current measurement result: 812.5\n"
                                "Do you really want to set the conductivity value\n"
                                "for calculating the sensor constant to 1500.5?"));
        QCOMPARE(page::wordsWrittenAt(b.fixture, kConduct), floatWords(1500.5f));

        // A refresh that could not renew the measurement: the question names
        // the last one taken.
        b.fixture.instrument().setReplyFilter(exceptionAt(kNvtCh1, true, Refused::Reads));
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        b.fixture.boxes().queue(QMessageBox::Cancel);
        command->click();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QVERIFY2(b.fixture.boxes().boxes.first().text.startsWith(QStringLiteral("Current measurement result: 812.5\n")),
                 qPrintable(b.fixture.boxes().boxes.first().text));
        QCOMPARE(b.fixture.writes().size(), 0);
    }

    // Fault: after a refresh the instrument refused, a command's question
    // named a dash for the measurement taken before it. It names the last
    // reading taken; the dash stands only where none was ever taken.
    void aCommandsQuestionNamesTheLastReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("question");
        const QString conductivity = QStringLiteral(
            "\nDo you really want to set the conductivity value\nfor calculating the sensor constant to 1500.5?");
        QTest::newRow("NVT-6330") << "NVT-6330" << 0xF8 << "btnSetConductForRecalc" << "dspnConductForSensorConst"
                                  << 1500.5 << conductivity;
        QTest::newRow("NVT-6310") << "NVT-6310" << 0xF8 << "btnSetConductForRecalc" << "dspnConductForSensorConst"
                                  << 1500.5 << conductivity;
        QTest::newRow("YOH-4") << "YOH-4" << 0x12C << "btnSetSlopFactor" << "dspnSlopFactor" << 1.25
                               << QStringLiteral("\nDo you really want to set the slop factor to 1.25?");
    }
    void aCommandsQuestionNamesTheLastReading()
    {
        QFETCH(QString, name);
        QFETCH(int, measurement);
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, question);
        const auto prepare = [measurement](PageFixture &f, Device *) {
            f.setRegisters(0x06, {0xffff}); // every group open
            f.setRegisters(measurement, floatWords(812.5f));
        };
        const auto ask = [&](page::PageBench &b) {
            b.find<QDoubleSpinBox>(field)->setValue(value);
            b.fixture.clearRequests();
            b.fixture.boxes().clear();
            b.fixture.boxes().queue(QMessageBox::Cancel);
            page::button(b.editor, qPrintable(command))->click();
            QCoreApplication::sendPostedEvents();
            return b.fixture.boxes().texts();
        };

        page::PageBench b(name, PageFixture::Tcp, prepare);
        page::readAll(b.editor);
        QCOMPARE(ask(b), QStringList{QStringLiteral("Current measurement result: 812.5") + question});
        QVERIFY(b.fixture.writes().isEmpty());
        b.fixture.setRegisters(measurement, floatWords(640.25f));
        b.fixture.instrument().setReplyFilter(exceptionAt(measurement, true, Refused::Reads));
        QCOMPARE(ask(b), QStringList{QStringLiteral("Current measurement result: 812.5") + question});
        QVERIFY(b.fixture.writes().isEmpty());

        // No reading of it was ever taken.
        page::PageBench never(name, PageFixture::Tcp, prepare);
        never.fixture.instrument().setReplyFilter(exceptionAt(measurement, true, Refused::Reads));
        page::readAll(never.editor);
        QCOMPARE(ask(never),
                 QStringList{QStringLiteral("Current measurement result: %1").arg(LiveReading::noneText()) + question});
        QVERIFY(never.fixture.writes().isEmpty());
    }

    // ---- the device's values and their snapshots ----------------------------------------

    // Fault: "To data from file" kept what it replaced in the buffer, so
    // the user's buffer was lost: "Restore" then brought back the form as
    // it was before the rollback.
    void aRollbackToTheFileKeepsTheUsersBuffer()
    {
        origins::Bench b(origins::samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        page::readAll(b.editor);
        b.type(QStringLiteral("offset"), 0.75);
        b.find<QPushButton>(QStringLiteral("btnSaveTags"))->click();
        b.type(QStringLiteral("offset"), 3.25);
        b.action("actionToFileData")->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shownText(b.field(QStringLiteral("offset"))), QStringLiteral("0.25"));
        b.find<QPushButton>(QStringLiteral("btnRestoreTags"))->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shownText(b.field(QStringLiteral("offset"))), QStringLiteral("0.75"));
        writeAllAnsweringYes(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, sample::OffsetReg), floatWords(0.75f));
        QCOMPARE(page::wordsWrittenAt(b.fixture, sample::GainReg), floatWords(2.5f));
    }

    // Fault: a read of one register before any "From device" (the
    // register map's Read) made a snapshot of the instrument holding that
    // register alone; "To data from device" then loaded it over the device.
    void aSingleReadIsNoSnapshotOfTheInstrument()
    {
        origins::Bench b(origins::samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        auto *map = b.editor->findChild<TagModelWidget *>();
        QVERIFY(map);
        bringIntoView(map);
        QVERIFY(selectRegister(map, QStringLiteral("gain")));
        b.fixture.clearRequests();
        map->findChild<QPushButton *>(QStringLiteral("btnReadFromDevice"))->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(requestLines(b.fixture.requests()),
                 QStringList{QStringLiteral("3 %1 2").arg(sample::GainReg, 4, 16, QLatin1Char('0'))});
        QCOMPARE(b.tag(QStringLiteral("gain"))->value().toFloat(), 2.5f);
        QVERIFY(!b.fixture.device()->hasDeviceData());
        QVERIFY(!b.action("actionToDeviceData")->isEnabled());
    }

    // ---- the user's hand -------------------------------------------------------------------

    // Fault: a field the program changed (a fill, a rule, a language
    // switch) made a known value the user's: the first read that did not
    // reach it left it as the user's, and "Write All" sent the program's
    // number. Before any read the value stays the file's; the read that
    // cannot reach it leaves none.
    void aFieldTheProgramSetsBeforeTheReadStaysTheFiles_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("address");
        QTest::newRow("combo box") << QStringLiteral("unit") << sample::UnitReg;
        QTest::newRow("spin box") << QStringLiteral("setpoint") << sample::SetpointReg;
        QTest::newRow("double spin box") << QStringLiteral("offset") << sample::OffsetReg;
    }
    void aFieldTheProgramSetsBeforeTheReadStaysTheFiles()
    {
        QFETCH(QString, tag);
        QFETCH(int, address);
        origins::Bench b(origins::samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        QWidget *field = b.field(tag);
        {
            const DeviceEditor::ProgramUpdate update(b.editor);
            if (auto *box = qobject_cast<QComboBox *>(field))
                box->setCurrentIndex(box->findData(0));
            else if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
                box->setValue(5.5);
            else if (auto *box = qobject_cast<QSpinBox *>(field))
                box->setValue(33);
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(b.editor->tagOrigin(tag), TagOrigins::Given);
        b.fixture.instrument().setReplyFilter(exceptionAt(address, true, Refused::Reads));
        page::readAll(b.editor);
        b.fixture.instrument().setReplyFilter({});
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QCOMPARE(shownText(field), QString());
        writeAllAnsweringYes(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, sample::GainReg), floatWords(2.5f));
        QVERIFY(page::wordsWrittenAt(b.fixture, address).isEmpty());
    }

    // A read before enabling cancelled while its request is on the wire:
    // the tag is named as not read and its field shows none. The answer
    // that comes after Cancel is given up with the request, and the blank
    // field is nobody's value: "Write All" never sends the field's minimum.
    void aBlankFieldNeverSendsItsMinimum()
    {
        origins::Bench b(origins::samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("hidden_param")));
        // The instrument answers within the device's time-out, but after
        // Cancel: its answer is held until the click is over.
        b.fixture.device()->setResponseTimeout(5000);
        {
            PortLocker locker(b.fixture.port());
            b.fixture.port()->setResponseTimeout(5000);
        }
        b.fixture.instrument().holdRepliesAt(sample::HiddenReg);
        const int requests = b.fixture.requestCount();
        const int replies = b.fixture.instrument().replyCount();
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, &cancel, [&] {
            if (b.fixture.requestCount() > requests) {
                b.find<QPushButton>(QStringLiteral("btnModBusCancel"))->click();
                cancel.stop();
            }
        });
        cancel.start(2);
        b.choose();
        cancel.stop();
        b.fixture.instrument().releaseHeld();
        QCOMPARE(b.fixture.requestCount(), requests + 1);
        QWidget *field = b.field(QStringLiteral("hidden_param"));
        QVERIFY(field->isEnabled());
        QCOMPARE(shownText(field), QString());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("hidden_param")), qPrintable(b.editor->statusText()));

        // Its answer comes after Cancel: given up, it fills nothing.
        QTRY_VERIFY_WITH_TIMEOUT(b.fixture.instrument().replyCount() > replies, 20000);
        QVERIFY(!b.tag(QStringLiteral("hidden_param"))->hasValue());
        QCOMPARE(shownText(field), QString());
        writeAllAnsweringYes(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, sample::ModeReg), QVector<quint16>{2});
        QVERIFY(page::wordsWrittenAt(b.fixture, sample::HiddenReg).isEmpty());
        QCOMPARE(b.fixture.registerValue(sample::HiddenReg), quint16(9));
    }
};

QTEST_MAIN(UnknownValuesTest)
#include "tst_unknownvalues.moc"
