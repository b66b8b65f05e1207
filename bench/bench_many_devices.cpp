// Many devices in the main window: N QL-7201 devices, 20 to a port, each
// port a simulated instrument over TCP on 127.0.0.1, every device's page
// open. Starts periodic polling (1 s) of each device through its start/stop
// page, one after another as the user does, lets it run, clicks one page's
// Refresh under that load, and stops polling again. Prints the start and
// stop time per device, the worst stall of the window in each phase (how
// late a 1 ms timer in the GUI thread comes), the Refresh click time and the
// memory (resident set) over the polling minutes. A run that measured
// nothing fails (exit code 1, a "FAILED:" line): a device not polled, a
// request that failed, a Refresh with errors, no request processed, or a
// port thread left running.
//
// Usage: bench_many_devices [N] [SECONDS] [MAX_ROWS]
//   N        devices (default 400)
//   SECONDS  how long polling runs before the Refresh click (default 180)
//   MAX_ROWS the measurement pages' "Max rows:" (default 300; the page's own
//            default of 300 000 rows lets memory grow for days at 1 s)

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/pages/startstopwidget.h"
#include "editors/serveritemeditor.h"
#include "measure/measurewidget.h"
#include "polling/portthread.h"
#include "settings/appsettings.h"
#include "settings/qjsonsettings.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "support/datafolder.h"
#include "support/modalanswerer.h"
#include "support/modbussimulator.h"
#include "support/stallprobe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using testsupport::StallProbe;

namespace {

constexpr int kDevicesPerPort = 20;
constexpr int kPeriodSeconds = 1;
const QString kModel = QStringLiteral("QL-7201");

// Resident memory in MiB (Linux; 0 elsewhere).
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Runs step(0) ... step(n - 1), each from its own pass of the event loop,
// as clicks of a user come; returns the elapsed milliseconds.
qint64 oneByOne(int n, const std::function<void(int)> &step)
{
    QEventLoop loop;
    int next = 0;
    QElapsedTimer clock;
    clock.start();
    std::function<void()> run = [&] {
        if (next == n) {
            loop.quit();
            return;
        }
        step(next++);
        QTimer::singleShot(0, &loop, run);
    };
    QTimer::singleShot(0, &loop, run);
    loop.exec();
    return clock.elapsed();
}

void letEventsRunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QTreeWidgetItem *treeItemOf(QTreeWidget *tree, const ServerItem *node)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).value<ServerItem *>() == node)
            return *it;
    }
    return nullptr;
}

QByteArray identification(int slave)
{
    QByteArray id;
    id.append(char(slave));
    id.append(char(0xff));
    id.append(kModel.toLatin1());
    id.append(" 1.0");
    return id;
}

// The configuration the window opens: ports of 20 devices, each port at its
// own simulated instrument, each device at its own address 1-20 there and
// filled from the built-in template by the window's own template fill (its
// "address" tag too), as a scan appends them.
QVariantMap configuration(MainWindow &window, int devices, int maxRows,
                          const std::vector<std::unique_ptr<ModbusSimulator>> &sims)
{
    Server server;
    for (int d = 0; d < devices; ++d) {
        const int p = d / kDevicesPerPort;
        if (d % kDevicesPerPort == 0) {
            Port *port = server.addPort(QStringLiteral("P%1").arg(p));
            port->setPortType(Port::ModbusTcp);
            port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(sims[size_t(p)]->tcpPort()));
            port->setEnabled(true);
        }
        Port *port = server.ports().last();
        Device *device = port->addDevice(QStringLiteral("%1 %2").arg(kModel).arg(d), -1);
        device->setAddress(d % kDevicesPerPort + 1);
        window.setDeviceTemplate(device, kModel);
        device->setPollingPeriod(kPeriodSeconds * 1000);
        device->setMeasureInfo({{QStringLiteral("max_rows"), maxRows}});
    }
    return server.save();
}

struct PortFigures {
    qint64 processed = 0;
    qint64 failed = 0;
    qint64 dropped = 0;
};

PortFigures portFigures(const QList<Port *> &ports)
{
    PortFigures f;
    for (Port *port : ports) {
        if (PortThread *thread = port->isThreadRunning() ? port->portThread() : nullptr) {
            f.processed += thread->processedCount();
            f.failed += thread->failedCount();
            f.dropped += thread->droppedCount();
        }
    }
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    Application app(argc, argv);
    const int devices = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 400;
    const int pollSeconds = argc > 2 ? qMax(10, QByteArray(argv[2]).toInt()) : 180;
    const int maxRows = argc > 3 ? qMax(10, QByteArray(argv[3]).toInt()) : 300;
    const int ports = (devices + kDevicesPerPort - 1) / kDevicesPerPort;

    testsupport::DataFolder folder;
    testsupport::ModalAnswerer boxes(QMessageBox::Ok);
    std::vector<std::unique_ptr<ModbusSimulator>> sims;
    for (int p = 0; p < ports; ++p) {
        auto sim = std::make_unique<ModbusSimulator>();
        QSet<int> slaves;
        for (int s = 1; s <= kDevicesPerPort; ++s) {
            slaves.insert(s);
            sim->setIdentification(s, identification(s));
        }
        sim->setSlaveAddresses(slaves);
        sim->setRegisters(0x00C7, {0, 0x40EB, 0x126F, 0x41C8, 0x0000, 0x4248, 0x0000, 0x42C8, 0x0000});
        if (!sim->startTcp()) {
            std::fprintf(stderr, "simulator %d did not start\n", p);
            return 1;
        }
        sims.push_back(std::move(sim));
    }
    // The instruments' own records of every frame are the test's, not the program's memory.
    QTimer forget;
    QObject::connect(&forget, &QTimer::timeout, [&sims] {
        for (auto &sim : sims)
            sim->clearRecords();
    });
    forget.start(1000);

    AppSettings::initDefaults();
    AppSettings::instance()->load();
    auto window = std::make_unique<MainWindow>();
    window->resize(1400, 900);
    window->show();
    QCoreApplication::processEvents();
    {
        const QString fileName = AppSettings::configFilePath(QStringLiteral("many.cfg"));
        {
            QSettings file(fileName, jsonFormat());
            file.setValue(QStringLiteral("srv"), configuration(*window, devices, maxRows, sims));
            file.setValue(QStringLiteral("scan_settings"), QVariantMap());
            file.setValue(QStringLiteral("app"), QVariantMap());
            file.sync();
        }
        // Opened as the user opens a file.
        if (!window->loadConfigFile(fileName)) {
            std::fprintf(stderr, "FAILED: the window did not open the configuration\n");
            return 1;
        }
        window->resize(1400, 900);
        QCoreApplication::processEvents();
    }

    QTreeWidget *tree = window->findChild<QWidget *>(QStringLiteral("tabObects"))->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QList<Device *> all;
    for (Port *port : window->ports())
        all += port->devices();
    if (all.size() != devices) {
        std::fprintf(stderr, "FAILED: the window holds %lld devices, not %d\n", static_cast<long long>(all.size()),
                     devices);
        return 1;
    }
    for (int d = 0; d < devices; ++d) {
        if (all.at(d)->address() != d % kDevicesPerPort + 1) {
            std::fprintf(stderr, "FAILED: %s has address %d, not %d\n", qPrintable(all.at(d)->name()),
                         all.at(d)->address(), d % kDevicesPerPort + 1);
            return 1;
        }
    }
    // What the bench measured nothing of fails it, after its figures.
    QStringList failures;
    const auto select = [&](Device *device) { tree->setCurrentItem(treeItemOf(tree, device)); };
    const auto editorOf = [&](Device *device) { return window->editorStack()->deviceEditor(device); };
    const auto clickStartStop = [&](Device *device) {
        DeviceEditor *editor = editorOf(device);
        auto *page = editor ? editor->findChild<StartStopWidget *>() : nullptr;
        if (!page)
            qFatal("no start/stop page for %s", qPrintable(device->name()));
        page->findChild<QCheckBox *>(QStringLiteral("chkPeriod"))->setChecked(true);
        page->findChild<QComboBox *>(QStringLiteral("cmbTimes"))->setCurrentIndex(1); // sec
        page->findChild<QSpinBox *>(QStringLiteral("spnPeriod"))->setValue(kPeriodSeconds);
        page->findChild<QPushButton *>(QStringLiteral("btnStartStop"))->click();
    };

    StallProbe probe;
    std::printf("devices: %d %s (%d ports x %d), each page open, polled every %d s, max rows %d\n", devices,
                qPrintable(kModel), ports, kDevicesPerPort, kPeriodSeconds, maxRows);

    const qint64 openMs = oneByOne(devices, [&](int i) { select(all.at(i)); });
    std::printf("opening the pages:  %8.1f ms per device, worst window stall %.0f ms\n", double(openMs) / devices,
                probe.worstMs());
    std::printf("memory with the pages open: %.0f MiB\n", residentMiB());

    probe.reset();
    const qint64 startMs = oneByOne(devices, [&](int i) {
        select(all.at(i));
        clickStartStop(all.at(i));
    });
    int polled = 0;
    for (Device *device : std::as_const(all))
        polled += (device->tagState() & Device::StatePolled) ? 1 : 0;
    std::printf("starting polling:   %8.1f ms per device (%.1f s in all, %d polled), worst window stall %.0f ms\n",
                double(startMs) / devices, startMs / 1000.0, polled, probe.worstMs());
    if (polled != devices)
        failures << QStringLiteral("%1 of %2 devices polled").arg(polled).arg(devices);

    // Polling under load: memory every 30 s, the window's worst stall.
    probe.reset();
    const PortFigures before = portFigures(window->ports());
    QElapsedTimer pollClock;
    pollClock.start();
    std::printf("memory while polling:");
    std::vector<double> resident; // every 30 s
    for (int s = 0; s < pollSeconds; s += 30) {
        letEventsRunFor(std::min(30, pollSeconds - s) * 1000);
        resident.push_back(residentMiB());
        std::printf(" %ds %.0f MiB;", std::min(s + 30, pollSeconds), resident.back());
        std::fflush(stdout);
    }
    std::printf("\n");
    if (resident.size() > 4) {
        const double last = resident.back();
        const double twoMinutesBefore = resident[resident.size() - 5];
        std::printf("memory growth over the last 2 minutes: %+.1f MiB\n", last - twoMinutesBefore);
    }
    const PortFigures after = portFigures(window->ports());
    const double seconds = pollClock.elapsed() / 1000.0;
    std::printf("polling:            %.0f requests/s, failed %lld, dropped %lld; worst window stall %.0f ms\n",
                double(after.processed - before.processed) / seconds,
                static_cast<long long>(after.failed - before.failed),
                static_cast<long long>(after.dropped - before.dropped), probe.worstMs());
    if (after.processed == before.processed)
        failures << QStringLiteral("no request processed while polling");
    if (after.failed != before.failed)
        failures << QStringLiteral("%1 requests failed while polling").arg(after.failed - before.failed);
    int logLines = 0;
    for (Device *device : std::as_const(all))
        logLines = std::max(logLines, int(device->messages().size()));
    std::printf("traffic log of a device: %d of %d lines\n", logLines, Device::DefaultMessageLimit);
    int tableRows = 0;
    for (Device *device : std::as_const(all)) {
        auto *page = editorOf(device)->findChild<MeasureWidget *>();
        auto *table = page ? page->findChild<QTableWidget *>(QStringLiteral("tableWidget")) : nullptr;
        tableRows += table ? table->rowCount() : 0;
    }
    std::printf("measurement tables: %d rows in all\n", tableRows);

    // One page's Refresh under that load.
    Device *refreshed = all.at(devices / 2);
    select(refreshed);
    QCoreApplication::processEvents();
    auto *refresh = editorOf(refreshed)->findChild<QPushButton *>(QStringLiteral("btnRefresh"));
    probe.reset();
    QElapsedTimer clickClock;
    clickClock.start();
    refresh->click();
    const qint64 clickMs = clickClock.elapsed();
    QCoreApplication::processEvents();
    const bool refreshRead = editorOf(refreshed)->statusText().contains(QLatin1String("successfully"));
    std::printf("Refresh click under load: %lld ms (%s), worst window stall %.0f ms\n",
                static_cast<long long>(clickMs), refreshRead ? "read" : "with errors", probe.worstMs());
    if (!refreshRead)
        failures << QStringLiteral("the Refresh under load ended with errors");

    probe.reset();
    const qint64 stopMs = oneByOne(devices, [&](int i) {
        select(all.at(i));
        clickStartStop(all.at(i));
    });
    int running = 0;
    for (Port *port : window->ports())
        running += port->isThreadRunning() ? 1 : 0;
    std::printf("stopping polling:   %8.1f ms per device (%.1f s in all, %d port threads left), worst window stall %.0f ms\n",
                double(stopMs) / devices, stopMs / 1000.0, running, probe.worstMs());
    if (running != 0)
        failures << QStringLiteral("%1 port threads still run after every device was stopped").arg(running);

    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &failure : std::as_const(failures))
        std::fprintf(stderr, "FAILED: %s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}
