// The ways out of an exchange in the main window — closing the window,
// loading another configuration, removing a device or its port, stopping
// polling — while a request waits on the line for an instrument that
// answers 2.5 s late (time-out 3 s). None of them holds the window until the
// answer comes, and no request reaches the instrument after it.

#include "tst_mainwindowfixture.h"

#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "support/pagebench.h"
#include "support/pagefixture.h"
#include "support/watchdog.h"

#include <QElapsedTimer>

#include <functional>

using namespace fixture;
using testsupport::PageFixture;

namespace {

constexpr int kLateMs = 2500;
constexpr int kTimeoutMs = 3000;
// Far below the late answer: the road did not wait for it.
constexpr qint64 kRoadMs = 1500;

} // namespace

class TestMainWindowRoads : public QObject
{
    Q_OBJECT

private slots:
    void init() { open(PageFixture::Tcp); }
    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_instrument.reset();
    }

    // The road while a polled read, or a check given up with "Cancel", is
    // on the line.
    void roads_data()
    {
        QTest::addColumn<QString>("onTheLine");
        QTest::addColumn<QStringList>("road");
        const QString polled = QStringLiteral("polled read");
        const QString check = QStringLiteral("cancelled check");
        const QStringList stop{QStringLiteral("stop")};
        QTest::newRow("stop") << polled << stop;
        QTest::newRow("stop, remove device") << polled << QStringList{QStringLiteral("stop"), QStringLiteral("remove device")};
        QTest::newRow("stop, remove port") << polled << QStringList{QStringLiteral("stop"), QStringLiteral("remove port")};
        QTest::newRow("load") << polled << QStringList{QStringLiteral("load")};
        // The window refuses to close while polling runs.
        QTest::newRow("stop, close") << polled << QStringList{QStringLiteral("stop"), QStringLiteral("close")};
        QTest::newRow("check, remove device") << check << QStringList{QStringLiteral("remove device")};
        QTest::newRow("check, remove port") << check << QStringList{QStringLiteral("remove port")};
        QTest::newRow("check, close") << check << QStringList{QStringLiteral("close")};
    }
    void roads()
    {
        QFETCH(QString, onTheLine);
        QFETCH(QStringList, road);
        ModbusSimulator &sim = m_instrument->instrument();
        sim.setDelay(kLateMs);
        if (onTheLine == QLatin1String("polled read")) {
            m_editor->StartReadChannels(100);
            QVERIFY(m_device->port()->isThreadRunning());
            QVERIFY(sim.waitForRequests(1, 5000));
        } else {
            m_editor->checkOffDevice();
            whenSent(sim.requestCount(), [this] { testsupport::page::button(m_editor, "btnModBusCancel")->click(); });
            QVERIFY(!m_editor->checkDevice(-1, -1));
            QCOMPARE(m_device->errorText(), QStringLiteral("Request cancelled"));
        }
        QCOMPARE(sim.replyCount(), 0);
        // Whatever the window asks on the way: remove it, do not save.
        m_instrument->boxes().setDefaultAnswer(road.contains(QLatin1String("close")) ? QMessageBox::No
                                                                                   : QMessageBox::Yes);

        QElapsedTimer clock;
        clock.start();
        for (const QString &step : std::as_const(road)) {
            if (step == QLatin1String("stop")) {
                m_editor->StopReadChannels();
                QVERIFY(!m_window->ports().constFirst()->isThreadRunning());
            } else if (step == QLatin1String("remove device")) {
                select(*m_window, m_device);
                action(*m_window, "actionRemove")->trigger();
                QVERIFY(m_window->ports().constFirst()->devices().isEmpty());
            } else if (step == QLatin1String("remove port")) {
                select(*m_window, m_window->ports().constFirst());
                action(*m_window, "actionRemove")->trigger();
                QVERIFY(m_window->ports().isEmpty());
            } else if (step == QLatin1String("load")) {
                const QString other = QDir(AppSettings::configDir()).filePath(QStringLiteral("other.cfg"));
                writeConfig(other, treeMap({{QStringLiteral("Other"), {QStringLiteral("X")}}}));
                QVERIFY(m_window->loadConfigFile(other));
                QCOMPARE(m_window->ports().constFirst()->name(), QStringLiteral("Other"));
            } else {
                QVERIFY(m_window->close());
                m_window.reset();
            }
        }
        const qint64 elapsed = clock.elapsed();
        const int sent = sim.requestCount();
        QVERIFY2(elapsed < kRoadMs, qPrintable(QStringLiteral("%1 took %2 ms").arg(road.join(", ")).arg(elapsed)));

        // The late answer comes and goes nowhere; nothing is sent after it.
        QVERIFY(sim.waitForReplies(1, 10000));
        QTest::qWait(500);
        QCOMPARE(sim.requestCount(), sent);
    }

    // Closing the window while a click waits for the late or the silent
    // instrument: the click ends with the window, well inside the time-out,
    // the program's end does not wait for the line, and the click sends
    // nothing more.
    void closeMidClick_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("late instrument") << false;
        QTest::newRow("silent instrument") << true;
    }
    void closeMidClick()
    {
        QFETCH(bool, silent);
        ModbusSimulator &sim = m_instrument->instrument();
        sim.setDelay(kLateMs);
        sim.setSilent(silent);
        m_instrument->boxes().setDefaultAnswer(QMessageBox::No);
        const int before = sim.requestCount();
        QElapsedTimer sinceClose;
        whenSent(before, [&] {
            sinceClose.start();
            QVERIFY(m_window->close());
        });
        testsupport::page::refresh(m_editor);
        QVERIFY(sinceClose.isValid());
        const qint64 clickMs = sinceClose.elapsed();
        QVERIFY(!m_window->isVisible());
        QVERIFY2(clickMs < kRoadMs, qPrintable(QStringLiteral("the click ended %1 ms after the close").arg(clickMs)));

        QElapsedTimer clock;
        clock.start();
        m_window.reset();
        const qint64 endMs = clock.elapsed();
        QVERIFY2(endMs < kRoadMs, qPrintable(QStringLiteral("the window's end took %1 ms").arg(endMs)));
        const int sent = sim.requestCount();
        QCOMPARE(sent, before + 1);
        if (silent)
            return;
        QVERIFY(sim.waitForReplies(1, 10000));
        QTest::qWait(500);
        QCOMPARE(sim.requestCount(), sent);
    }

    // Loading a configuration while a click waits frees nothing under the
    // click: the load is refused at once, and the click goes on to its end.
    void loadWhileAClickWaitsIsRefused()
    {
        ModbusSimulator &sim = m_instrument->instrument();
        sim.setDelay(kLateMs);
        const QString other = QDir(AppSettings::configDir()).filePath(QStringLiteral("other.cfg"));
        writeConfig(other, treeMap({{QStringLiteral("Other"), {QStringLiteral("X")}}}));
        const int before = sim.requestCount();
        bool loaded = true;
        qint64 loadMs = -1;
        whenSent(before, [&] {
            QElapsedTimer clock;
            clock.start();
            loaded = m_window->loadConfigFile(other);
            loadMs = clock.elapsed();
            // The rest of the click is not waited for.
            testsupport::page::button(m_editor, "btnModBusCancel")->click();
        });
        QPointer<DeviceEditor> editor = m_editor;
        testsupport::page::refresh(m_editor);
        QVERIFY(!loaded);
        QVERIFY2(loadMs >= 0 && loadMs < kRoadMs, qPrintable(QString::number(loadMs)));
        QVERIFY(editor);
        QCOMPARE(firstDevice(*m_window), m_device.data());
        QCOMPARE(m_window->ports().constFirst()->name(), m_instrument->port()->name());
    }

    // Removing the clicked device or its port while the click waits frees
    // nothing under the click: both are refused at once, whoever asks; once
    // the click is over they go.
    void removeWhileAClickWaitsIsRefused()
    {
        ModbusSimulator &sim = m_instrument->instrument();
        sim.setDelay(kLateMs);
        Port *port = m_window->ports().constFirst();
        const int before = sim.requestCount();
        bool deviceRemoved = true;
        bool portRemoved = true;
        whenSent(before, [&] {
            deviceRemoved = m_window->removeDevice(m_device, false);
            portRemoved = m_window->removePort(port, false);
            testsupport::page::button(m_editor, "btnModBusCancel")->click();
        });
        QPointer<DeviceEditor> editor = m_editor;
        testsupport::page::refresh(m_editor);
        QVERIFY(!deviceRemoved);
        QVERIFY(!portRemoved);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor);
        QVERIFY(m_device);
        QCOMPARE(m_window->ports().size(), 1);
        QCOMPARE(firstDevice(*m_window), m_device.data());
        QVERIFY(itemOf(*m_window, m_device));

        QVERIFY(m_window->removePort(port, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_window->ports().isEmpty());
        QVERIFY(!editor);
    }

    // The line lost while a device is polled through its page (the peer
    // gone, the adapter pulled out): Stop stops at once, without the
    // instrument, and then New and closing the window are not refused.
    void stopWithTheLineGoneLetsTheWindowGo_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }
    void stopWithTheLineGoneLetsTheWindowGo()
    {
        QFETCH(int, transport);
        const testsupport::Watchdog watchdog(90);
        if (transport != PageFixture::Tcp) {
            cleanup();
            open(PageFixture::Transport(transport));
        }
        ModbusSimulator &sim = m_instrument->instrument();
        QAbstractButton *startStop = testsupport::page::startPolling(m_editor, 200);
        QVERIFY(m_window->server()->isAnyThreadRunning());
        QVERIFY(sim.waitForReplies(sim.replyCount() + 2, 10000));
        sim.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isDeviceChecked(), 10000);

        startStop->click();
        QVERIFY(!m_window->server()->isAnyThreadRunning());
        QVERIFY2(!m_editor->statusText().contains(QLatin1String("checking error")), qPrintable(m_editor->statusText()));
        testsupport::ModalAnswerer &boxes = m_instrument->boxes();
        boxes.clear();
        // Nothing saved; everything deleted.
        boxes.setDecider([](const testsupport::ModalAnswerer::Box &box) {
            return box.text.contains(QLatin1String("delete ALL items")) ? QMessageBox::Yes : QMessageBox::No;
        });
        action(*m_window, "actionNew")->trigger();
        QVERIFY(m_window->ports().isEmpty());
        QVERIFY(m_window->close());
        const QString refusal = QStringLiteral("You have periodically requested devices!\nStop devices requesting and try again.");
        QVERIFY2(!boxes.texts().contains(refusal), qPrintable(boxes.texts().join('\n')));
    }

private:
    // The window on the instrument's configuration, the device's page open
    // and its device checked.
    void open(PageFixture::Transport transport)
    {
        // The fixture's data folder is the program's.
        m_instrument = std::make_unique<PageFixture>(transport);
        QVERIFY(m_instrument->isValid());
        Device *device = m_instrument->addDeviceFromTemplate(QStringLiteral("QL-7201"));
        QVERIFY(device);
        device->setResponseTimeout(kTimeoutMs);
        device->updateInterfaceTags(); // its page shows the fixture's address, not the template's
        AppSettings::initDefaults();
        writeConfig(AppSettings::defaultConfigFileName(), m_instrument->server()->save());
        m_window = makeWindow();
        m_window->resize(1039, 597);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->ports().size(), 1);
        m_device = firstDevice(*m_window);
        QVERIFY(m_device);
        select(*m_window, m_device);
        QCoreApplication::processEvents();
        m_editor = m_window->editorStack()->deviceEditor(m_device);
        QVERIFY(m_editor);
        QVERIFY2(m_editor->checkDevice(-1, -1), qPrintable(m_editor->statusText()));
        m_instrument->clearRequests();
    }

    // Runs then() from the window's events once the instrument has received
    // more than `before` requests.
    void whenSent(int before, std::function<void()> then)
    {
        auto *watch = new QTimer(this);
        watch->setInterval(5);
        connect(watch, &QTimer::timeout, this, [this, watch, before, then = std::move(then)] {
            if (m_instrument->instrument().requestCount() <= before)
                return;
            watch->deleteLater();
            watch->stop();
            then();
        });
        watch->start();
    }

    std::unique_ptr<PageFixture> m_instrument;
    std::unique_ptr<MainWindow> m_window;
    QPointer<Device> m_device;
    DeviceEditor *m_editor = nullptr;
};

QTEST_MAIN(TestMainWindowRoads)
#include "tst_mainwindowroads.moc"
