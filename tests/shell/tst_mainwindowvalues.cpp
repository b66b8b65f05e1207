// The configuration file and the values nobody gave: a QL-7210 on a TCP
// port to the simulated instrument, seeded unlike its template, saved and
// opened again as the user does it in the main window.

#include "tst_mainwindowfixture.h"

#include "editors/device/deviceeditor.h"
#include "editors/pages/interfacewidget.h"
#include "editors/pages/tagmodelwidget.h"
#include "editors/serveritemeditor.h"
#include "support/pageactions.h"
#include "support/pagefixture.h"
#include "support/ql7210seed.h"
#include "support/registermap.h"
#include "support/registerseeds.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace fixture;
using testsupport::PageFixture;
using testsupport::floatWords;

namespace {

constexpr int kRelay1Setpoint = testsupport::ql7210::Relay1Setpoint;
constexpr int kRelay2Step = testsupport::ql7210::Relay2Step;
constexpr int kAddressRegister = 0x03;

// The "value" of each tag of the first device in a configuration file as
// written, by tag name.
QMap<QString, QJsonValue> savedValues(const QString &fileName)
{
    QMap<QString, QJsonValue> values;
    const QJsonObject root = QJsonDocument::fromJson(readFile(fileName)).object();
    const QJsonArray ports = root.value(QStringLiteral("srv")).toObject().value(QStringLiteral("ports")).toArray();
    for (const QJsonValue &port : ports) {
        const QJsonArray devices = port.toObject().value(QStringLiteral("devices")).toArray();
        if (devices.isEmpty())
            continue;
        const QJsonArray tags = devices.first().toObject().value(QStringLiteral("tags")).toArray();
        for (const QJsonValue &tag : tags) {
            const QJsonObject object = tag.toObject();
            values.insert(object.value(QStringLiteral("name")).toString(), object.value(QStringLiteral("value")));
        }
        break;
    }
    return values;
}

} // namespace

class TestMainWindowValues : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_instrument = std::make_unique<PageFixture>();
        QVERIFY(m_instrument->isValid());
        testsupport::ql7210::seed(*m_instrument);
    }
    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_instrument.reset();
    }

    // Fault: a value blank when the configuration was saved was written as
    // an ordinary value: after Open the field showed 0 and "Write All" sent
    // it, also after "To data from file". The file writes null for it (the
    // rest as before), and Open and "To data from file" bring the blank back.
    void aValueUnknownWhenSavedIsUnknownAfterOpen()
    {
        QVERIFY(m_instrument->addDeviceFromTemplate(QStringLiteral("QL-7210")));
        startWindow();
        Device *device = firstDevice(*m_window);
        DeviceEditor *editor = show(device);
        m_instrument->instrument().setReplyFilter(
            testsupport::exceptionAt(kRelay1Setpoint, true, testsupport::Refused::Reads));
        testsupport::page::readAll(editor);
        QVERIFY(editor->isTagValueUnknown(QStringLiteral("relay1_setpoint")));
        saveConfiguration();

        const QMap<QString, QJsonValue> saved = savedValues(AppSettings::configFileName());
        QStringList blank;
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            if (it.value().isNull())
                blank << it.key();
        }
        // Only what no read reached: the refused setting and the disabled tags.
        QCOMPARE(blank, (QStringList{"delimiter", "protocol", "relay1_setpoint"}));
        QCOMPARE(saved.value(QStringLiteral("relay2_step")).toDouble(), 2.25);
        QCOMPARE(saved.value(QStringLiteral("relay1_step")).toDouble(), 0.5);

        // A new session opens the file.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window = makeWindow();
        device = firstDevice(*m_window);
        editor = show(device);
        QVERIFY(editor->isTagValueUnknown(QStringLiteral("relay1_setpoint")));
        QCOMPARE(testsupport::shownText(editor->fieldByTag(QStringLiteral("relay1_setpoint"))), QString());
        writeAll(editor);
        QCOMPARE(testsupport::page::wordsWrittenAt(*m_instrument, kRelay2Step), floatWords(2.25f));
        QVERIFY(testsupport::page::wordsWrittenAt(*m_instrument, kRelay1Setpoint).isEmpty());

        testsupport::page::readAll(editor);
        editor->findChild<QAction *>(QStringLiteral("actionToFileData"))->trigger();
        QCoreApplication::sendPostedEvents();
        QVERIFY(editor->isTagValueUnknown(QStringLiteral("relay1_setpoint")));
        QCOMPARE(testsupport::shownText(editor->fieldByTag(QStringLiteral("relay1_setpoint"))), QString());
        writeAll(editor);
        QCOMPARE(testsupport::page::wordsWrittenAt(*m_instrument, kRelay2Step), floatWords(2.25f));
        QVERIFY(testsupport::page::wordsWrittenAt(*m_instrument, kRelay1Setpoint).isEmpty());
        QCOMPARE(m_instrument->registerValue(kRelay1Setpoint), floatWords(17.5f).first());
    }

    // Fault: an address register the instrument refused was saved unknown,
    // and after Open the device had address 0 (broadcast): the address the
    // file keeps for the device was never read back.
    void anUnknownAddressTagLeavesTheDevicesAddress()
    {
        QVERIFY(m_instrument->addDeviceFromTemplate(QStringLiteral("QL-7210")));
        startWindow();
        Device *device = firstDevice(*m_window);
        const int address = device->address();
        QVERIFY(address >= 1);
        DeviceEditor *editor = show(device);
        m_instrument->instrument().setReplyFilter(
            testsupport::exceptionAt(kAddressRegister, true, testsupport::Refused::Reads));
        testsupport::page::readAll(editor);
        m_instrument->instrument().setReplyFilter({});
        QVERIFY(editor->isTagValueUnknown(QStringLiteral("address")));
        saveConfiguration();
        QVERIFY(savedValues(AppSettings::configFileName()).value(QStringLiteral("address")).isNull());

        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window = makeWindow();
        device = firstDevice(*m_window);
        QCOMPARE(device->address(), address);
        editor = show(device);
        m_instrument->clearRequests();
        writeAll(editor);
        QCOMPARE(testsupport::page::wordsWrittenAt(*m_instrument, kRelay2Step), floatWords(2.25f));
    }

    // Fault: after Save while another device's page was shown, the first
    // device had no file data any more: its "To data from file" was
    // disabled. Every device keeps the file just saved.
    void everyDeviceKeepsTheFileJustSaved()
    {
        QVERIFY(m_instrument->addDeviceFromTemplate(QStringLiteral("QL-7210")));
        QVERIFY(m_instrument->addDeviceFromTemplate(QStringLiteral("QL-7210")));
        startWindow();
        const QList<Device *> devices = m_window->ports().constFirst()->devices();
        QCOMPARE(devices.size(), 2);
        DeviceEditor *first = show(devices.at(0));
        testsupport::page::readAll(first);
        QCOMPARE(testsupport::shownText(first->fieldByTag(QStringLiteral("relay2_step"))), QStringLiteral("2.25"));
        show(devices.at(1));
        saveConfiguration();

        QCOMPARE(show(devices.at(0)), first);
        QVERIFY(devices.at(0)->hasFileData());
        QAction *toFile = first->findChild<QAction *>(QStringLiteral("actionToFileData"));
        QVERIFY(toFile->isEnabled());
        auto *step = qobject_cast<QDoubleSpinBox *>(first->fieldByTag(QStringLiteral("relay2_step")));
        QVERIFY(step);
        step->setValue(7.75);
        toFile->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(testsupport::shownText(first->fieldByTag(QStringLiteral("relay2_step"))), QStringLiteral("2.25"));
    }

    // Fault: a device made from a template held 0 in every tag the template
    // gives no value: the form and the register map showed it, "Write All"
    // sent it (relay set points, limits, modes) under a green "completed
    // successfully", and Save wrote it, so the zeros went out again after a
    // restart. Such a tag holds none: after Add, an address typed on "Net",
    // Check and one setting typed, "Write All" sends that setting alone and
    // names what it skipped (an access word nobody read lets nothing through
    // and says so), and Save writes null for every tag nobody gave a value.
    void aDeviceFromATemplateSendsOnlyWhatWasGiven_data()
    {
        QTest::addColumn<QString>("name");
        // The page guards its writes with the instrument's access word.
        QTest::addColumn<bool>("accessWord");
        // The page has settings that "Write All" writes.
        QTest::addColumn<bool>("settings");
        for (const char *name : {"BFJ-3333", "BFJ-5R", "BFX-3335", "ES-2FR", "NVT-6310", "NVT-6330", "OW-2FR",
                                 "QL-7201", "YOH-4"})
            QTest::newRow(name) << QString::fromLatin1(name) << true << true;
        for (const char *name : {"BFJ6Y", "EZ-2922", "NVT-6322P", "NVT-6322PI", "NVT-6322Pv2", "QL-7210",
                                 "QL-7210v2", "QL-7222P", "QL-7222Pv2", "QL-7231", "QL-7231v2", "SDW-8401",
                                 "SDW-8402", "SDW-8412A", "SDW-8412C"})
            QTest::newRow(name) << QString::fromLatin1(name) << false << true;
        // A relay block: its page writes by command only.
        QTest::newRow("HXN-6") << QStringLiteral("HXN-6") << false << false;
    }
    void aDeviceFromATemplateSendsOnlyWhatWasGiven()
    {
        QFETCH(QString, name);
        QFETCH(bool, accessWord);
        QFETCH(bool, settings);
        constexpr int kTyped = 7;
        ModbusSimulator &instrument = m_instrument->instrument();
        fillEverywhere(instrument);
        instrument.setSlaveAddresses({kTyped});
        startWindow();
        QCOMPARE(DeviceTemplateCatalog::instance()->templateNames().size(), 25);

        // Add, as the user does it under the TCP port.
        testsupport::ModalAnswerer &answerer = m_instrument->boxes();
        answerer.clear();
        answerer.queueDialog(tickTemplates({name}));
        select(*m_window, m_window->server()->ports().constFirst());
        action(*m_window, "actionAdd")->trigger();
        QCOMPARE(answerer.dialogCount, 1);
        Device *device = firstDevice(*m_window);
        QVERIFY(device);
        QCOMPARE(device->templateName(), name);
        m_instrument->setIdentification(device->modbusId());
        const QMap<QString, QJsonObject> tagMaps = templateTags(name);
        QMap<QString, QVariant> given;
        for (auto it = tagMaps.cbegin(); it != tagMaps.cend(); ++it) {
            if (it->contains(QStringLiteral("value")))
                given.insert(it.key(), it->value(QStringLiteral("value")).toVariant());
        }
        DeviceEditor *editor = show(device);

        // Nobody gave a value: the tag holds none, its field and its
        // register-map cell show none.
        auto *map = editor->findChild<TagModelWidget *>();
        QVERIFY(map);
        for (const Tag *tag : device->tags()) {
            const QString tagName = tag->name();
            if (given.contains(tagName)) {
                QCOMPARE(tag->value(), given.value(tagName));
                continue;
            }
            QVERIFY2(!tag->hasValue(), qPrintable(tagName));
            QCOMPARE(testsupport::registerValueText(map, tagName), QString());
            if (QWidget *field = editor->fieldByTag(tagName))
                QVERIFY2(testsupport::shownText(field).isEmpty(), qPrintable(tagName));
        }

        // The address typed on "Net", then Check.
        auto *net = editor->findChild<InterfaceWidget *>();
        QVERIFY(net);
        if (tagMaps.contains(QStringLiteral("delimiter")))
            QCOMPARE(net->findChild<QLineEdit *>(QStringLiteral("txtSepCharASCII"))->text(), QString());
        auto *addressField = net->findChild<QSpinBox *>(QStringLiteral("spnAddress"));
        testsupport::bringIntoView(addressField);
        addressField->setFocus();
        addressField->selectAll();
        QTest::keyClicks(addressField, QString::number(kTyped));
        addressField->clearFocus();
        net->findChild<QPushButton *>(QStringLiteral("btnCheck"))->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(editor->isDeviceChecked());

        // One setting the user gives, then "Write All".
        QStringList sent;
        Typed typed;
        if (settings) {
            typed = typeOneSetting(editor, tagMaps, given);
            QVERIFY2(!typed.tag.isEmpty(), "no setting to type");
            if (!accessWord)
                sent << expectedWrite(tagMaps.value(typed.tag), typed.value);
        }
        m_instrument->clearRequests();
        writeAll(editor);
        QCOMPARE(testsupport::requestLines(m_instrument->writes()), sent);
        const QString status = editor->statusText();
        if (settings) {
            QVERIFY2(status.contains(QLatin1String("so not written: ")), qPrintable(status));
            QVERIFY2(status.contains(QLatin1String("Nothing has been read from the device yet: read it first.")),
                     qPrintable(status));
        }
        if (accessWord) {
            QVERIFY2(status.contains(QLatin1String("The access word 'access' was not read from the device")),
                     qPrintable(status));
        }

        // Save writes null for what nobody gave.
        saveConfiguration();
        QStringList valued;
        const QMap<QString, QJsonValue> saved = savedValues(AppSettings::configFileName());
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            if (!it.value().isNull())
                valued << it.key();
        }
        QStringList expected = given.keys();
        if (tagMaps.contains(QStringLiteral("address")))
            expected << QStringLiteral("address");
        if (!typed.tag.isEmpty())
            expected << typed.tag;
        expected.sort();
        QCOMPARE(valued, expected);
        if (tagMaps.contains(QStringLiteral("address")))
            QCOMPARE(saved.value(QStringLiteral("address")).toInt(), kTyped);
    }

private:
    // The instrument holds a value unlike any template's in every register and coil.
    static void fillEverywhere(ModbusSimulator &instrument)
    {
        const QVector<quint16> words(0x10000, 0x1234);
        instrument.setRegisters(0, words);
        instrument.setInputRegisters(0, words);
        for (int address = 0; address < 0x10000; ++address)
            instrument.setCoil(address, true);
    }
    // The tag maps of the template file as written, by tag name.
    static QMap<QString, QJsonObject> templateTags(const QString &name)
    {
        QMap<QString, QJsonObject> maps;
        const QString path = DeviceTemplateCatalog::instance()->templatePath(name);
        const QJsonObject root = QJsonDocument::fromJson(readFile(path)).object();
        const QJsonArray tags = root.value(QStringLiteral("device")).toObject().value(QStringLiteral("tags")).toArray();
        for (const QJsonValue &tag : tags)
            maps.insert(tag.toObject().value(QStringLiteral("name")).toString(), tag.toObject());
        return maps;
    }
    struct Typed {
        QString tag;
        double value = 0;
    };
    // The user sets the first setting in use that holds no value and is a
    // writable register of one or two words: one above its field's minimum
    // (the minimum of a blank field shows blank).
    static Typed typeOneSetting(DeviceEditor *editor, const QMap<QString, QJsonObject> &tagMaps,
                                const QMap<QString, QVariant> &given)
    {
        static const QStringList types{QStringLiteral("int16"), QStringLiteral("uint16"), QStringLiteral("float32")};
        for (const QString &name : editor->settingsTagList()) {
            const QJsonObject tag = tagMaps.value(name);
            QWidget *field = editor->fieldByTag(name);
            if (given.contains(name) || !field || !field->isEnabled() || tag.value(QStringLiteral("write_func")).toInt() != 16
                || !types.contains(tag.value(QStringLiteral("device_type")).toString())
                || tag.value(QStringLiteral("access")).toString() == QLatin1String("ReadOnly"))
                continue;
            testsupport::bringIntoView(field);
            if (auto *box = qobject_cast<QSpinBox *>(field); box && box->maximum() > box->minimum()) {
                box->setValue(box->minimum() + 1);
                return {name, double(box->value())};
            }
            if (auto *box = qobject_cast<QDoubleSpinBox *>(field); box && box->maximum() >= box->minimum() + 1) {
                box->setValue(box->minimum() + 1);
                return {name, box->value()};
            }
        }
        return {};
    }
    // The write of a value to a tag as the instrument receives it, built
    // from the template's own register map.
    static QString expectedWrite(const QJsonObject &tag, double value)
    {
        QString address = tag.value(QStringLiteral("address")).toString();
        address.chop(1); // "00ADh"
        const int reg = address.toInt(nullptr, 16);
        QVector<quint16> words;
        if (tag.value(QStringLiteral("device_type")).toString() == QLatin1String("float32"))
            words = floatWords(float(value));
        else
            words = {quint16(qint16(value))};
        testsupport::ModbusRequest request;
        request.function = 16;
        request.address = reg;
        request.words = words;
        return testsupport::requestLines({request}).constFirst();
    }
    void startWindow()
    {
        AppSettings::initDefaults();
        writeConfig(AppSettings::defaultConfigFileName(), m_instrument->server()->save());
        m_window = makeWindow();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    DeviceEditor *show(ServerItem *node)
    {
        select(*m_window, node);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        DeviceEditor *editor = m_window->editorStack()->deviceEditor(node);
        if (!editor)
            qFatal("no editor");
        return editor;
    }
    void saveConfiguration()
    {
        if (!action(*m_window, "actionSave")->isEnabled())
            m_window->serverModified();
        // The instrument's fixture answers the window's boxes too.
        testsupport::ModalAnswerer &answerer = m_instrument->boxes();
        answerer.clear();
        answerer.queue(QMessageBox::Yes);
        action(*m_window, "actionSave")->trigger();
        QCOMPARE(answerer.texts(), QStringList{"Do you want to save your configuration?"});
        QVERIFY(!m_window->isWindowModified());
    }
    void writeAll(DeviceEditor *editor)
    {
        m_instrument->clearRequests();
        testsupport::ModalAnswerer &answerer = m_instrument->boxes();
        answerer.clear();
        answerer.setDefaultAnswer(QMessageBox::Yes);
        editor->findChild<QAction *>(QStringLiteral("actionWriteAll"))->trigger();
        answerer.setDefaultAnswer(QMessageBox::Cancel);
        QVERIFY(!answerer.boxes.isEmpty());
        QVERIFY(answerer.boxes.last().text.contains(QLatin1String("write ALL these settings")));
    }

    std::unique_ptr<PageFixture> m_instrument;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestMainWindowValues)
#include "tst_mainwindowvalues.moc"
