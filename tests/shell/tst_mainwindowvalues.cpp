// The configuration file and the values nobody gave: a QL-7210 on a TCP
// port to the simulated instrument, seeded unlike its template, saved and
// opened again as the user does it in the main window.

#include "tst_mainwindowfixture.h"

#include "editors/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "support/pageactions.h"
#include "support/pagefixture.h"
#include "support/ql7210seed.h"
#include "support/registerseeds.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDoubleSpinBox>
#include <QPushButton>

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

private:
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
