// Where a value came from travels with it. Once "From device" has run, each
// setting is the instrument's (read), the user's (typed, chosen, pasted, a
// buffer or the file restored) or unknown (no read reached it); along every
// road a value takes (a write, a roll-back, the buffer, a cancelled read,
// copy and paste, the register map, a command, a language switch) only the
// first two reach the instrument. Through the model pages and the sample
// page with its shared register, against the simulated instrument seeded
// with values unlike the templates' defaults.

#include "support/pagebench.h"
#include "support/registermap.h"
#include "support/registerseeds.h"
#include "support/originscenarios.h"
#include "support/samplepage.h"

#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/pages/tagmodelwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

using namespace testsupport;
using namespace testsupport::origins;

namespace {

QString numbered(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

enum class Road {
    WriteChanges,
    WriteAll,
    RollbackToDevice,
    RestoreBuffer,
    CancelledRead,
    CopyPaste,
    RollbackToFile,
    RegisterMapApply,
    LanguageSwitch,
};

// The road's start: "From device" reads every setting, the user's choice
// brings in the setting the instrument refuses, and the user types a value.
bool readChooseAndType(Bench &b)
{
    const Scenario &s = b.scenario;
    if (!b.editor->checkDevice(-1, -1))
        return false;
    page::readAll(b.editor);
    if (!b.editor->statusText().contains(QLatin1String("completed successfully")))
        qWarning("%s", qPrintable(b.editor->statusText()));
    if (!(b.fixture.device()->tagState() & Device::StateReadFromDevice))
        return false;
    b.refuseReadsOfUnknown();
    b.choose();
    b.type(s.user.tag, s.user.typed);
    return true;
}

// The form shows the instrument's value, the user's and none for the unknown.
void verifyForm(const Bench &b)
{
    const Scenario &s = b.scenario;
    QCOMPARE(b.shown(s.instrument), expectedText(s.instrument.held));
    QCOMPARE(b.shown(s.user), expectedText(s.user.typed));
    QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
    QCOMPARE(b.shown(s.unknown), QString());
    for (const Setting &setting : s.brought)
        QCOMPARE(b.shown(setting), expectedText(setting.held));
}

// What went out: the user's value, no word of the unknown setting, and no
// word at all that neither the instrument nor the user gave.
void verifyWrites(const Bench &b, const RegisterImage &held, bool all)
{
    const Scenario &s = b.scenario;
    QVERIFY(!b.fixture.writes().isEmpty());
    QCOMPARE(held.foreignWords(b.fixture.writes(), b.usersRegisters()), QStringList());
    QCOMPARE(page::wordsWrittenAt(b.fixture, s.user.address), s.user.typedWords());
    QVERIFY2(!b.written(s.unknown.registers()), qPrintable(s.unknown.tag));
    QCOMPARE(page::wordsWrittenAt(b.fixture, s.instrument.address),
             all ? s.instrument.heldWords() : QVector<quint16>());
    QVERIFY2(!b.editor->statusText().contains(QLatin1String("with errors")), qPrintable(b.editor->statusText()));
}

// "Write All" with every question answered Yes: the file's or the
// clipboard's limits may ask before the write question does.
void writeAllAnsweringYes(Bench &b)
{
    b.fixture.boxes().clear();
    b.fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
    b.action("actionWriteAll")->trigger();
    b.fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
    QVERIFY(!b.fixture.boxes().boxes.isEmpty());
    QVERIFY(b.fixture.boxes().boxes.last().text.contains(QLatin1String("write ALL these settings")));
}

TagModelWidget *registerMap(const Bench &b)
{
    auto *map = b.editor->findChild<TagModelWidget *>();
    if (!map)
        qFatal("no register map");
    bringIntoView(map);
    return map;
}

// A page of the editor that sets a form field itself, with the field's
// signals on, as a model page's rule may: when it is filled, translated,
// shows the device state or is handed a channel value.
class SelfSettingPage : public DeviceWidget
{
public:
    enum When { Fill, LanguageSwitch, State, ChannelValue };

    SelfSettingPage(DeviceEditor *editor, When when, std::function<void()> set)
        : DeviceWidget(editor)
        , m_when(when)
        , m_set(std::move(set))
    {
    }
    // The Refresh of a page.
    using DeviceWidget::refreshDevice;

    void showTagsInFields() override
    {
        setWhen(Fill);
        DeviceWidget::showTagsInFields();
    }
    void showDeviceState() override
    {
        setWhen(State);
        DeviceWidget::showDeviceState();
    }
    void showDeviceChannels(const QString &tag, QVariant value) override
    {
        setWhen(ChannelValue);
        DeviceWidget::showDeviceChannels(tag, value);
    }
    int sets = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        DeviceWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            setWhen(LanguageSwitch);
    }

private:
    void setWhen(When when)
    {
        if (when != m_when)
            return;
        ++sets;
        m_set();
    }
    When m_when;
    std::function<void()> m_set;
};

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(SelfSettingPage::When)

class ValueOriginsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRoadSendsOnlyReadOrGivenValues_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Road>("road");
        const QList<QPair<const char *, Road>> roads = {{"write changes", Road::WriteChanges},
                                                        {"write all", Road::WriteAll},
                                                        {"to data from device", Road::RollbackToDevice},
                                                        {"restore buffer", Road::RestoreBuffer},
                                                        {"cancelled read", Road::CancelledRead},
                                                        {"copy and paste", Road::CopyPaste},
                                                        {"to data from file", Road::RollbackToFile},
                                                        {"register map", Road::RegisterMapApply},
                                                        {"language switch", Road::LanguageSwitch}};
        for (const char *page : {"SDW-8402", "YOH-4", "BFJ-5R", "sample"}) {
            for (const auto &road : roads)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(page), QLatin1String(road.first))))
                    << QString::fromLatin1(page) << road.second;
        }
    }

    void everyRoadSendsOnlyReadOrGivenValues()
    {
        QFETCH(QString, page);
        QFETCH(Road, road);
        Bench b(scenario(page));
        const Scenario &s = b.scenario;
        const QVariant fileValue = b.tag(s.unknown.tag)->value();

        if (road == Road::CancelledRead) {
            // The read stops right after the instrument's setting: what
            // follows is unknown, and the form shows what was read.
            QVERIFY(b.editor->checkDevice(-1, -1));
            auto *cancel = b.find<QPushButton>(QStringLiteral("btnModBusCancel"));
            QMetaObject::Connection once;
            // The first value read (the read's start leaves the tag none first).
            once = QObject::connect(b.tag(s.instrument.tag), &Tag::valueChanged, cancel, [&](const QVariant &value) {
                if (!value.isValid())
                    return;
                QObject::disconnect(once);
                cancel->click();
            });
            // The answers after the instrument's setting are held until the
            // read is over: Cancel finds the next read on its way.
            ModbusSimulator &sim = b.fixture.instrument();
            const int setting = s.instrument.address;
            const int at = sim.isTcp() ? 8 : 2; // the address, after the MBAP header or the slave, and the function
            sim.setReplyFilter([&sim, setting, at](const QByteArray &request, const QByteArray &reply) {
                if (request.size() >= at + 2 && ((quint8(request.at(at)) << 8) | quint8(request.at(at + 1))) == setting)
                    sim.holdAllReplies();
                return reply;
            });
            page::readAll(b.editor);
            sim.setReplyFilter({});
            sim.releaseHeld();
            QVERIFY2(b.editor->statusText().contains(QLatin1String("interrupted")), qPrintable(b.editor->statusText()));
            QCOMPARE(b.shown(s.instrument), expectedText(s.instrument.held));
            QStringList unknown;
            for (const QString &tag : b.editor->settingsTagList()) {
                if (b.editor->isTagValueUnknown(tag))
                    unknown << tag;
            }
            QVERIFY(unknown.size() > 3);
            b.type(s.user.tag, s.user.typed);
            QVERIFY(!b.editor->isTagValueUnknown(s.user.tag));
            const RegisterImage held(b.fixture, 0, kImageSize);
            b.fixture.clearRequests();
            page::writeAll(b.fixture);
            QCOMPARE(held.foreignWords(b.fixture.writes(), b.usersRegisters()), QStringList());
            QCOMPARE(page::wordsWrittenAt(b.fixture, s.user.address), s.user.typedWords());
            QCOMPARE(page::wordsWrittenAt(b.fixture, s.instrument.address), s.instrument.heldWords());
            for (const QString &tag : std::as_const(unknown)) {
                if (tag == s.user.tag)
                    continue;
                const Tag *t = b.tag(tag);
                const int words = qMax(1, typeSize(t->deviceType()) / 2);
                QList<int> registers;
                for (int i = 0; i < words; ++i)
                    registers << int(t->registerAddress()) + i;
                QVERIFY2(!b.written(registers), qPrintable(tag));
            }
            return;
        }

        if (road == Road::RestoreBuffer) {
            // Saved right after the read: what the choice then brings in
            // was unknown when saved, and is so when restored.
            QVERIFY(b.editor->checkDevice(-1, -1));
            page::readAll(b.editor);
            QVERIFY(b.fixture.device()->tagState() & Device::StateReadFromDevice);
            b.type(s.user.tag, s.user.typed);
            b.find<QPushButton>(QStringLiteral("btnSaveTags"))->click();
            b.refuseReadsOfUnknown();
            b.choose();
            b.type(s.user.tag, s.user.held);
            b.find<QPushButton>(QStringLiteral("btnRestoreTags"))->click();
            QCoreApplication::sendPostedEvents();
            QCOMPARE(b.shown(s.user), expectedText(s.user.typed));
            QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
            b.choose();
        } else {
            QVERIFY(readChooseAndType(b));
        }
        verifyForm(b);
        if (QTest::currentTestFailed())
            return;

        switch (road) {
        case Road::WriteChanges:
        case Road::RestoreBuffer:
            break;
        case Road::WriteAll: {
            const RegisterImage held(b.fixture, 0, kImageSize);
            b.fixture.clearRequests();
            page::writeAll(b.fixture);
            verifyWrites(b, held, true);
            return;
        }
        case Road::RollbackToDevice: {
            // The relays or rows the choice read are in the snapshot now: the
            // same choice again reads only what is still unknown.
            b.action("actionToDeviceData")->trigger();
            QCOMPARE(b.shown(s.user), expectedText(s.user.held));
            QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
            b.fixture.clearRequests();
            b.choose();
            for (const Setting &setting : s.brought)
                QVERIFY2(!requestLines(b.fixture.requests()).contains(QStringLiteral("3 %1 %2")
                                                                          .arg(setting.address, 4, 16, QLatin1Char('0'))
                                                                          .arg(setting.heldWords().size())),
                         qPrintable(setting.tag));
            b.type(s.user.tag, s.user.typed);
            verifyForm(b);
            break;
        }
        case Road::CopyPaste: {
            // Copying saves the fields into the tags: the edit is still to be written ...
            b.editor->writeFieldsInTags();
            QVERIFY(b.tag(s.user.tag)->isModified());
            const QVariantMap copy = b.fixture.device()->save();
            const RegisterImage held(b.fixture, 0, kImageSize);
            b.fixture.clearRequests();
            page::writeChanges(b.fixture);
            verifyWrites(b, held, false);
            // ... and pasted, every value is the user's; the unknown one
            // was copied as none, and stays none.
            b.editor->paste(copy);
            QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
            QCOMPARE(b.shown(s.unknown), QString());
            b.fixture.clearRequests();
            writeAllAnsweringYes(b);
            QCOMPARE(page::wordsWrittenAt(b.fixture, s.user.address), s.user.typedWords());
            QVERIFY2(!b.written(s.unknown.registers()), qPrintable(s.unknown.tag));
            return;
        }
        case Road::RollbackToFile: {
            // The file's values are the user's, restored on purpose: the
            // one no read reached is written as the file has it.
            b.action("actionToFileData")->trigger();
            QVERIFY(!b.editor->isTagValueUnknown(s.unknown.tag));
            // The file holds the write access of its time: the page's
            // Refresh shows the instrument's again.
            b.refreshState();
            b.choose();
            QVERIFY(!b.editor->isTagValueUnknown(s.unknown.tag));
            b.fixture.clearRequests();
            writeAllAnsweringYes(b);
            QCOMPARE(page::wordsWrittenAt(b.fixture, s.unknown.address),
                     wordsOf(s.unknown.held.typeId() == QMetaType::Float ? QVariant(fileValue.toFloat())
                                                                          : QVariant(fileValue.toInt())));
            return;
        }
        case Road::RegisterMapApply: {
            TagModelWidget *map = registerMap(b);
            QCOMPARE(registerValueText(map, s.unknown.tag), QString());
            QVERIFY(selectRegister(map, s.unknown.tag));
            auto *fromDevice = map->findChild<QLabel *>(QStringLiteral("lbValueFromDevice"));
            QCOMPARE(fromDevice->text(), QStringLiteral("Not read from the device"));
            auto *valueEditor = map->findChild<QDoubleSpinBox *>(QStringLiteral("dspnValue"));
            auto *intEditor = map->findChild<QSpinBox *>(QStringLiteral("spnValue"));
            const bool isFloat = s.unknown.held.typeId() == QMetaType::Float;
            QAbstractSpinBox *shownEditor = isFloat ? static_cast<QAbstractSpinBox *>(valueEditor) : intEditor;
            QCOMPARE(shownEditor->text().trimmed(), QString());
            auto *apply = map->findChild<QPushButton *>(QStringLiteral("btnApply"));
            QVERIFY(apply->isEnabled());
            // Apply on a blank sends nothing ...
            b.fixture.boxes().clear();
            b.fixture.clearRequests();
            apply->click();
            QVERIFY(b.fixture.writes().isEmpty());
            QVERIFY2(b.editor->statusText().contains(s.unknown.tag), qPrintable(b.editor->statusText()));
            // ... the instrument's value goes out as read ...
            QVERIFY(selectRegister(map, s.instrument.tag));
            b.fixture.boxes().queue(QMessageBox::Yes);
            apply->click();
            QCOMPARE(page::wordsWrittenAt(b.fixture, s.instrument.address), s.instrument.heldWords());
            // ... and a value the user types goes out.
            QVERIFY(selectRegister(map, s.unknown.tag));
            if (isFloat)
                valueEditor->setValue(3.25);
            else
                intEditor->setValue(33);
            b.fixture.clearRequests();
            b.fixture.boxes().queue(QMessageBox::Yes);
            apply->click();
            QCOMPARE(page::wordsWrittenAt(b.fixture, s.unknown.address),
                     isFloat ? floatWords(3.25f) : QVector<quint16>{33});
            QVERIFY(!b.editor->isTagValueUnknown(s.unknown.tag));
            return;
        }
        case Road::LanguageSwitch: {
            QTranslator russian;
            QVERIFY(page::installRussian(russian));
            QCoreApplication::sendPostedEvents();
            verifyForm(b);
            const RegisterImage held(b.fixture, 0, kImageSize);
            b.fixture.clearRequests();
            page::writeChanges(b.fixture);
            QCoreApplication::removeTranslator(&russian);
            QCoreApplication::sendPostedEvents();
            verifyWrites(b, held, false);
            return;
        }
        case Road::CancelledRead:
            return;
        }
        const RegisterImage held(b.fixture, 0, kImageSize);
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        verifyWrites(b, held, false);
    }

    // The buffer keeps what was unknown: restored, the setting is unknown
    // again (blank, not written) though the user had set it since; the
    // restore cancelled, it is the user's value again and goes out.
    void bufferRestoreAndCancelKeepOrigins_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("SDW-8402") << QStringLiteral("SDW-8402");
        QTest::newRow("sample") << QStringLiteral("sample");
    }

    void bufferRestoreAndCancelKeepOrigins()
    {
        QFETCH(QString, page);
        Bench b(scenario(page));
        const Scenario &s = b.scenario;
        const QVariant typed = s.unknown.held.typeId() == QMetaType::Float ? QVariant(21.25f) : QVariant(44);
        QVERIFY(readChooseAndType(b));
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        b.find<QPushButton>(QStringLiteral("btnSaveTags"))->click();
        b.type(s.unknown.tag, typed);
        QVERIFY(!b.editor->isTagValueUnknown(s.unknown.tag));

        b.find<QPushButton>(QStringLiteral("btnRestoreTags"))->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        QCOMPARE(b.shown(s.unknown), QString());

        b.find<QPushButton>(QStringLiteral("btnCancelRestore"))->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!b.editor->isTagValueUnknown(s.unknown.tag));
        QCOMPARE(b.shown(s.unknown), expectedText(typed));
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, s.unknown.address), wordsOf(typed));
    }

    // After an Apply the register map's value editor shows what was written,
    // not the blank of the unknown value before: a second Apply sends the
    // same value again, never the blank's minimum.
    void registerMapShowsTheValueItApplied()
    {
        Bench b(scenario(QStringLiteral("sample")));
        const Scenario &s = b.scenario;
        QVERIFY(readChooseAndType(b));
        TagModelWidget *map = registerMap(b);
        QVERIFY(selectRegister(map, s.unknown.tag));
        auto *intEditor = map->findChild<QSpinBox *>(QStringLiteral("spnValue"));
        QCOMPARE(intEditor->text().trimmed(), QString());
        intEditor->setValue(33);
        auto *apply = map->findChild<QPushButton *>(QStringLiteral("btnApply"));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        apply->click();
        QCOMPARE(page::wordsWrittenAt(b.fixture, s.unknown.address), QVector<quint16>{33});
        QCOMPARE(intEditor->text().trimmed(), QStringLiteral("33"));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        apply->click();
        QCOMPARE(page::wordsWrittenAt(b.fixture, s.unknown.address), QVector<quint16>{33});
    }

    // A device made from the template (the panel variant, empty): "To data
    // from device" after choosing the wall variant brings the variant back
    // as read, and with it the relay block out of use: nothing is written
    // for it.
    void toDataFromDeviceBringsBackAnEmptyVariant()
    {
        page::PageBench b(QStringLiteral("SDW-8402"));
        QVERIFY(b.check());
        b.fixture.setRegisters(0x012, {1});
        page::readAll(b.editor);
        QVERIFY(b.fixture.device()->tagState() & Device::StateReadFromDevice);
        QCOMPARE(b.fixture.device()->variant(), QString());
        b.find<QComboBox>("cmbVariant")->setCurrentIndex(1);
        QCOMPARE(b.find<QComboBox>("cmbHXN6")->currentData().toInt(), 1);

        b.editor->findChild<QAction *>(QStringLiteral("actionToDeviceData"))->trigger();
        QCOMPARE(b.fixture.device()->variant(), QString());
        QCOMPARE(b.find<QComboBox>("cmbVariant")->currentIndex(), 0);
        QVERIFY(b.find<QComboBox>("cmbHXN6")->isHidden());
        QVERIFY(!b.tag(QStringLiteral("hxn_6"))->isEnabled());
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        QVERIFY(page::wordsWrittenAt(b.fixture, 0x012).isEmpty());
        QCOMPARE(b.fixture.registerValue(0x012), quint16(1));
    }

    // A bit command starts from the instrument's word, read first, also
    // when the device was checked and never read: only the chosen bit
    // changes. When that word cannot be read, nothing is sent.
    void bitCommandStartsFromTheInstrumentsWord()
    {
        page::PageBench b(QStringLiteral("BFJ-5R"));
        b.fixture.setRegisters(0x00E, {0xF3});
        QVERIFY(b.check());
        QVERIFY(b.tag(QStringLiteral("channels_showmask"))->value().toInt() != 0xF3);
        b.fixture.clearRequests();
        b.find<QCheckBox>("chkIndicate_3")->setChecked(true);
        QCOMPARE(requestLines(b.fixture.requests()), (QStringList{QStringLiteral("3 000e 1"), QStringLiteral("16 000e f7")}));
        QCOMPARE(b.fixture.registerValue(0x00E), quint16(0xF7));
        // The other boxes follow the instrument's mask.
        QVERIFY(b.find<QCheckBox>("chkIndicate_1")->isChecked());
        QVERIFY(!b.find<QCheckBox>("chkIndicate_4")->isChecked());
        QVERIFY(b.find<QCheckBox>("chkIndicate_8")->isChecked());

        b.fixture.instrument().setReplyFilter(exceptionAt(0x00E, true, Refused::Reads));
        b.fixture.clearRequests();
        b.find<QCheckBox>("chkIndicate_1")->setChecked(false);
        QVERIFY(b.fixture.writes().isEmpty());
        QCOMPARE(b.fixture.requests().size(), 1);
        QVERIFY(b.find<QCheckBox>("chkIndicate_1")->isChecked());
        QCOMPARE(b.fixture.registerValue(0x00E), quint16(0xF7));
    }

    // A command's value is the user's: it goes out whatever the tag held,
    // also when no read reached the tag.
    void commandValueIsTheUsers()
    {
        page::PageBench b(QStringLiteral("YOH-4"));
        QVERIFY(b.check());
        b.fixture.setRegisters(0x006, {63});
        b.fixture.setRegisters(0x076, floatWords(4.5f));
        b.fixture.instrument().setReplyFilter(exceptionAt(0x076, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("zero_correction")));
        b.fixture.instrument().setReplyFilter({});
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.find<QPushButton>("btnZeroCorrect")->click();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QVERIFY(b.fixture.boxes().boxes.first().text.contains(QLatin1String("zero adjustment")));
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x076), floatWords(0.0f));
        QVERIFY(!b.editor->isTagValueUnknown(QStringLiteral("zero_correction")));
    }

    // A setting whose read failed is unknown after the read: blank when a
    // choice shows it (read again first), and not written until the user
    // sets it, while the choice itself goes out.
    void failedReadLeavesTheSettingUnknown()
    {
        page::PageBench b(QStringLiteral("SDW-8402"));
        QVERIFY(b.check());
        b.fixture.setRegisters(0x11C, floatWords(23.5f));
        b.fixture.setRegisters(0x120, {0});
        b.fixture.instrument().setReplyFilter(exceptionAt(0x11C, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("with errors")), qPrintable(b.editor->statusText()));
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("hand_t_1")));
        auto *hand = b.find<QDoubleSpinBox>("dspnHandSetTemperature_1");
        QVERIFY(hand->isHidden());

        b.fixture.clearRequests();
        auto *mode = b.find<QComboBox>("cmbThermCompMode_1");
        mode->setCurrentIndex(mode->findData(1));
        QVERIFY(requestLines(b.fixture.requests()).contains(QStringLiteral("3 011c 2")));
        QVERIFY(!hand->isHidden());
        QCOMPARE(shownText(hand), QString());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("hand_t_1")), qPrintable(b.editor->statusText()));

        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x120), QVector<quint16>{1});
        QVERIFY(page::wordsWrittenAt(b.fixture, 0x11C).isEmpty());
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
        QVERIFY2(b.editor->statusText().contains(QLatin1String("hand_t_1")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.fixture.registerValue(0x11C), quint16(floatWords(23.5f).first()));

        // Set by the user, it is the user's and goes out.
        hand->setValue(21.5);
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x11C), floatWords(21.5f));
    }

    // A lost link during the reads a choice makes: the first read waits
    // out its time-out, the other tags of the same choice are not tried,
    // and the status line names them all.
    void lostLinkStopsTheOtherReadsOfAChoice()
    {
        page::PageBench b(QStringLiteral("SDW-8402"), PageFixture::Tcp,
                          [](PageFixture &, Device *device) { device->setVariant(QStringLiteral("1")); });
        QVERIFY(b.check());
        b.fixture.setRegisters(0x012, {0});
        page::readAll(b.editor);
        QVERIFY(b.fixture.device()->tagState() & Device::StateReadFromDevice);
        QVERIFY(!b.tag(QStringLiteral("relay2_binding"))->isEnabled());

        b.fixture.instrument().setSilent(true);
        b.fixture.clearRequests();
        auto *block = b.find<QComboBox>("cmbHXN6");
        block->setCurrentIndex(block->findData(1));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.fixture.requestCount(), 1);
        const QString status = b.editor->statusText();
        for (int relay = 2; relay <= 8; ++relay) {
            for (const char *pattern : {"relay%1_binding", "relay%1_setpoint", "relay%1_off_delay"}) {
                const QString tag = numbered(pattern, relay);
                QVERIFY2(b.editor->isTagValueUnknown(tag), qPrintable(tag));
                QVERIFY2(status.contains(tag), qPrintable(tag));
            }
        }
        b.fixture.instrument().setSilent(false);
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x012), QVector<quint16>{1});
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address < 0x028 || r.address > 0x05F, qPrintable(r.toString()));
    }

    // The network page after a read the instrument refused for the baud
    // rate or the parity: the field shows none and its write sends nothing
    // for it (the page showing the line again is not the user's choice).
    void networkPageDoesNotWriteARefusedLineSetting_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("field");
        QTest::newRow("baud rate") << QStringLiteral("baudrate") << 0x0000 << QStringLiteral("cmbBaudrate");
        QTest::newRow("parity") << QStringLiteral("parity") << 0x0001 << QStringLiteral("cmbParity");
    }
    void networkPageDoesNotWriteARefusedLineSetting()
    {
        QFETCH(QString, tag);
        QFETCH(int, address);
        QFETCH(QString, field);
        page::PageBench b(QStringLiteral("QL-7201"));
        QVERIFY(b.check());
        b.fixture.setRegisters(0x0000, {5, 2});
        b.fixture.instrument().setReplyFilter(exceptionAt(address, true, Refused::Reads));
        page::readAll(b.editor);
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.editor->isTagValueUnknown(tag));
        auto *box = b.find<QComboBox>(field);
        bringIntoView(box);
        QCOMPARE(box->currentIndex(), -1);
        auto *map = b.editor->findChild<TagModelWidget *>();
        QVERIFY(map);
        QCOMPARE(registerValueText(map, tag), QString());

        b.fixture.clearRequests();
        b.find<QPushButton>(QStringLiteral("btnSaveInterfaceCfg"))->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY2(page::wordsWrittenAt(b.fixture, address).isEmpty(), qPrintable(requestLines(b.fixture.requests()).join(u',')));
        QCOMPARE(b.fixture.registerValue(0x0000), quint16(5));
        QCOMPARE(b.fixture.registerValue(0x0001), quint16(2));
        QVERIFY(b.editor->isTagValueUnknown(tag));
    }

    // "To data from file" or a paste before the first "From device" gives
    // the file's values, not the user's: the first read makes unknown what
    // it does not reach, and a choice after it reads what it brings into use.
    void aBulkLoadBeforeTheFirstReadIsTheFiles_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::newRow("to data from file") << false;
        QTest::newRow("paste") << true;
    }
    void aBulkLoadBeforeTheFirstReadIsTheFiles()
    {
        QFETCH(bool, paste);
        Bench b(scenario(QStringLiteral("SDW-8402")));
        const Scenario &s = b.scenario;
        QVERIFY(b.editor->checkDevice(-1, -1));
        if (paste)
            b.editor->paste(b.fixture.device()->save());
        else
            b.action("actionToFileData")->trigger();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!b.editor->isTagValueUnknown(s.unknown.tag));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        for (const Setting &setting : s.brought)
            QVERIFY2(b.editor->isTagValueUnknown(setting.tag), qPrintable(setting.tag));
        b.choose();
        for (const Setting &setting : s.brought)
            QCOMPARE(b.shown(setting), expectedText(setting.held));
        const RegisterImage held(b.fixture, 0, kImageSize);
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
        b.action("actionWriteChanges")->trigger();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        QCOMPARE(held.foreignWords(b.fixture.writes(), b.usersRegisters()), QStringList());
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x012), QVector<quint16>{1});
        QCOMPARE(b.fixture.registerValue(0x042), quint16(15));
    }

    // A value unknown when the configuration is saved is unknown when the
    // file's data is restored in the same session: not written.
    void unknownWhenSavedStaysUnknownWhenTheFileIsRestored()
    {
        Bench b(scenario(QStringLiteral("SDW-8402")));
        const Scenario &s = b.scenario;
        QVERIFY(readChooseAndType(b));
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        // Saving the configuration: the file's snapshot is taken again.
        Device *device = b.fixture.device();
        device->clearFileData();
        device->setTagState(Device::StateFromFile);
        b.editor->reloadFileBuffer();
        QVERIFY(device->hasFileData());
        b.type(s.user.tag, s.user.held);
        b.action("actionToFileData")->trigger();
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        QCOMPARE(b.shown(s.unknown), QString());
        QCOMPARE(b.shown(s.user), expectedText(s.user.typed));
        const RegisterImage held(b.fixture, 0, kImageSize);
        b.fixture.clearRequests();
        writeAllAnsweringYes(b);
        QVERIFY2(!b.written(s.unknown.registers()), qPrintable(s.unknown.tag));
        QCOMPARE(held.foreignWords(b.fixture.writes(), b.usersRegisters()), QStringList());
        QCOMPARE(page::wordsWrittenAt(b.fixture, s.user.address), s.user.typedWords());
    }

    // The origins stay with the device when its editor shows another
    // device and comes back: what no read reached is still not written.
    void originsStayWithTheDevice()
    {
        Bench b(scenario(QStringLiteral("SDW-8402")));
        const Scenario &s = b.scenario;
        QVERIFY(readChooseAndType(b));
        Device *device = b.fixture.device();
        Device *other = b.fixture.port()->addDevice(QStringLiteral("Other"));
        b.editor->setItem(other);
        b.editor->setItem(device);
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        b.action("actionToDeviceData")->trigger();
        QVERIFY(b.editor->isTagValueUnknown(s.unknown.tag));
        b.choose();
        b.fixture.clearRequests();
        writeAllAnsweringYes(b);
        QVERIFY2(!b.written(s.unknown.registers()), qPrintable(s.unknown.tag));
    }

    // The register map: a value typed for one register is not Apply's
    // value for the next one selected, whose value no read reached.
    void registerMapTypedValueStaysWithItsRegister()
    {
        Bench b(samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.instrument().setReplyFilter(exceptionAt(sample::OffsetReg, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("offset")));
        TagModelWidget *map = registerMap(b);
        auto *valueEditor = map->findChild<QDoubleSpinBox *>(QStringLiteral("dspnValue"));
        QVERIFY(selectRegister(map, QStringLiteral("gain")));
        valueEditor->setValue(4.75);
        QVERIFY(selectRegister(map, QStringLiteral("offset")));
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
        map->findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
        b.fixture.boxes().setDefaultAnswer(QMessageBox::Cancel);
        QVERIFY2(b.fixture.writes().isEmpty(), qPrintable(requestLines(b.fixture.writes()).join(u',')));
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("offset")));
    }

    // A float the box cannot show exactly (a tiny value shown as 0, a
    // third decimal in a box of two) is not the field's value: "Write All"
    // leaves it as the instrument has it.
    void aValueShownInexactlyIsNotWritten_data()
    {
        QTest::addColumn<float>("held");
        QTest::newRow("1e-9") << 1e-9f;
        QTest::newRow("1000.004") << 1000.004f;
    }
    void aValueShownInexactlyIsNotWritten()
    {
        QFETCH(float, held);
        Bench b(samplePage());
        b.fixture.setRegisters(sample::GainReg, floatWords(held));
        QVERIFY(b.editor->checkDevice(-1, -1));
        page::readAll(b.editor);
        QCOMPARE(b.tag(QStringLiteral("gain"))->value().toFloat(), held);
        QVERIFY(b.editor->isFieldValueApproximate(b.field(QStringLiteral("gain"))));
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        QVERIFY(page::wordsWrittenAt(b.fixture, sample::GainReg).isEmpty());
        QCOMPARE(b.fixture.registerValue(sample::GainReg), floatWords(held).first());
    }

    // The file's value written before any read is what the instrument
    // holds: a first read that cannot reach it leaves it known, and shown.
    void aFileValueWrittenBeforeAnyReadStaysKnown()
    {
        Bench b(samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        const float fileGain = b.tag(QStringLiteral("gain"))->value().toFloat();
        QVERIFY(b.editor->writeTag(QStringLiteral("gain"), fileGain, true));
        QCOMPARE(b.fixture.registerValue(sample::GainReg), floatWords(fileGain).first());
        b.fixture.instrument().setReplyFilter(exceptionAt(sample::GainReg, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(!b.editor->isTagValueUnknown(QStringLiteral("gain")));
        QCOMPARE(b.shown({QStringLiteral("gain"), sample::GainReg, fileGain, {}}), expectedText(fileGain));
    }

    // A value read through the register map after "From device" is in the
    // instrument's snapshot as read: "To data from device" brings it back known.
    void aRegisterMapReadCountsForTheSnapshot()
    {
        Bench b(samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        page::readAll(b.editor);
        QVERIFY(b.fixture.device()->hasDeviceData());
        QVERIFY(b.editor->isDeviceDataValueUnknown(QStringLiteral("hidden_param")));
        TagModelWidget *map = registerMap(b);
        QVERIFY(selectRegister(map, QStringLiteral("hidden_param")));
        b.fixture.clearRequests();
        map->findChild<QPushButton *>(QStringLiteral("btnReadFromDevice"))->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(requestLines(b.fixture.requests()).contains(
            QStringLiteral("3 %1 1").arg(sample::HiddenReg, 4, 16, QLatin1Char('0'))));
        QVERIFY(!b.editor->isDeviceDataValueUnknown(QStringLiteral("hidden_param")));
        b.action("actionToDeviceData")->trigger();
        QVERIFY(!b.editor->isTagValueUnknown(QStringLiteral("hidden_param")));
        QCOMPARE(b.tag(QStringLiteral("hidden_param"))->value().toInt(), 9);
    }

    // A forced write refused because the value is unknown sends nothing
    // and changes nothing: the device is not marked changed.
    void aRefusedForcedWriteMarksNothing()
    {
        Bench b(samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.instrument().setReplyFilter(exceptionAt(sample::OffsetReg, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("offset")));
        Device *device = b.fixture.device();
        device->removeTagState(Device::StateChanged);
        const int state = device->tagState();
        b.fixture.clearRequests();
        QVERIFY(!b.editor->forceWriteTag(QStringLiteral("offset"), 1.5, true));
        QVERIFY(b.fixture.writes().isEmpty());
        QCOMPARE(device->tagState(), state);
        QVERIFY(!b.editor->isTagModified(QStringLiteral("offset")));
    }

    // A write the instrument took is reported as written, also when a tag
    // sharing its register could not be read again (that one is unknown).
    void aWriteWhoseReadBackFailedIsWritten()
    {
        Bench b(samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        page::readAll(b.editor);
        QVERIFY(!b.editor->isTagValueUnknown(QStringLiteral("total")));
        b.fixture.instrument().setReplyFilter(exceptionAt(sample::TotalReg, true, Refused::Reads));
        b.fixture.clearRequests();
        QVERIFY(b.editor->writeTag(QStringLiteral("total_low"), 7, false));
        QCOMPARE(page::wordsWrittenAt(b.fixture, sample::TotalLowReg), QVector<quint16>{7});
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("total")));
    }

    // A field the program sets (the page filled again, a rule, a value
    // shown) is not set by the user: an unknown value stays unknown, its
    // field shows none and nothing is written; the user's own edit counts.
    void aFieldTheProgramChangesIsNotTheUsers_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("address");
        QTest::newRow("combo box") << QStringLiteral("unit") << sample::UnitReg;
        QTest::newRow("spin box") << QStringLiteral("setpoint") << sample::SetpointReg;
        QTest::newRow("double spin box") << QStringLiteral("offset") << sample::OffsetReg;
    }
    void aFieldTheProgramChangesIsNotTheUsers()
    {
        QFETCH(QString, tag);
        QFETCH(int, address);
        Bench b(samplePage());
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.instrument().setReplyFilter(exceptionAt(address, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QWidget *field = b.field(tag);
        const auto setField = [field](int step) {
            if (auto *box = qobject_cast<QComboBox *>(field))
                box->setCurrentIndex(step % box->count());
            else if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
                box->setValue(box->minimum() + step + 0.5);
            else if (auto *box = qobject_cast<QSpinBox *>(field))
                box->setValue(box->minimum() + step);
            QCoreApplication::sendPostedEvents();
        };
        {
            const DeviceEditor::ProgramUpdate update(b.editor);
            setField(1);
        }
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QCOMPARE(shownText(field), QString());
        b.fixture.clearRequests();
        writeAllAnsweringYes(b);
        QVERIFY(page::wordsWrittenAt(b.fixture, address).isEmpty());

        setField(2);
        QVERIFY(!b.editor->isTagValueUnknown(tag));
        b.fixture.clearRequests();
        writeAllAnsweringYes(b);
        QVERIFY(!page::wordsWrittenAt(b.fixture, address).isEmpty());
    }

    // Whatever a page sets itself while the program fills it, translates
    // it, shows the state after a Refresh or shows a polled value is no
    // choice of the user's: a value no read reached stays unknown, its
    // field shows none, and "Write All" sends nothing for it.
    void whatAPageSetsItselfIsNotTheUsers_data()
    {
        QTest::addColumn<SelfSettingPage::When>("when");
        QTest::newRow("fill") << SelfSettingPage::Fill;
        QTest::newRow("language switch") << SelfSettingPage::LanguageSwitch;
        QTest::newRow("state after a refresh") << SelfSettingPage::State;
        QTest::newRow("channel value") << SelfSettingPage::ChannelValue;
    }
    void whatAPageSetsItselfIsNotTheUsers()
    {
        QFETCH(SelfSettingPage::When, when);
        Bench b(samplePage());
        auto *sampleEditor = qobject_cast<SampleEditor *>(b.editor);
        QVERIFY(sampleEditor);
        QComboBox *unit = sampleEditor->page->cmbUnit;
        auto *page = new SelfSettingPage(b.editor, when, [unit] { unit->setCurrentIndex(2); });
        sampleEditor->page->setChildWidgetInTab(page, nullptr, QStringLiteral("SelfSetting"));
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.fixture.instrument().setReplyFilter(exceptionAt(sample::UnitReg, true, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("unit")));

        switch (when) {
        case SelfSettingPage::Fill:
            break; // the fill after the read
        case SelfSettingPage::LanguageSwitch: {
            QTranslator russian;
            QVERIFY(page::installRussian(russian));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::removeTranslator(&russian);
            QCoreApplication::sendPostedEvents();
            break;
        }
        case SelfSettingPage::State:
            QVERIFY(page->refreshDevice());
            break;
        case SelfSettingPage::ChannelValue:
            QVERIFY(b.editor->readChannels());
            QCoreApplication::sendPostedEvents();
            break;
        }
        QVERIFY(page->sets > 0);
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("unit")));
        QCOMPARE(shownText(unit), QString());
        b.fixture.clearRequests();
        writeAllAnsweringYes(b);
        QCOMPARE(page::wordsWrittenAt(b.fixture, sample::GainReg), floatWords(2.5f));
        QVERIFY(page::wordsWrittenAt(b.fixture, sample::UnitReg).isEmpty());
    }
};

QTEST_MAIN(ValueOriginsTest)
#include "tst_valueorigins.moc"
