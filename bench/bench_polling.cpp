// Polling throughput and GUI responsiveness: four TCP ports, each polling
// 50 channel tags of one simulated instrument at the shortest period, for a
// few seconds. Prints the requests processed per second per port against
// bare modbus_read_registers loops measured in the same run, and the worst
// lateness of a 1 ms timer in the GUI thread while polling runs.
//
// The reference is four bare loops side by side, one per simulator: the
// simulators run in this process, so four polled ports share the machine
// with four simulator threads, and a single bare loop (one client, one
// simulator) would credit the bare side with a machine to itself. The
// single-connection rate is still printed for comparison.

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "polling/portthread.h"
#include "support/modbussimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <modbus/modbus.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPorts = 4;
constexpr int kTags = 50;
constexpr int kPeriodMs = 1;
int kRunMs = 3000; // the first argument may change it

double bareLibmodbusRate(quint16 tcpPort, int runMs)
{
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", tcpPort);
    if (!ctx || modbus_connect(ctx) == -1) {
        std::fprintf(stderr, "bare libmodbus: connect failed\n");
        if (ctx)
            modbus_free(ctx);
        return 0;
    }
    modbus_set_slave(ctx, 1);
    uint16_t value = 0;
    qint64 count = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < runMs) {
        if (modbus_read_registers(ctx, int(count % kTags), 1, &value) == 1)
            ++count;
    }
    const double rate = count * 1000.0 / double(clock.elapsed());
    modbus_close(ctx);
    modbus_free(ctx);
    return rate;
}

// The same loop on every simulator at once: what the machine gives each of
// four connections when they run side by side.
double slowestParallelBareRate(const std::vector<std::unique_ptr<ModbusSimulator>> &sims, int runMs)
{
    std::vector<double> rates(sims.size(), 0);
    std::vector<std::unique_ptr<QThread>> threads;
    for (size_t i = 0; i < sims.size(); ++i) {
        const quint16 port = sims[i]->tcpPort();
        threads.emplace_back(QThread::create([&rates, i, port, runMs] { rates[i] = bareLibmodbusRate(port, runMs); }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        thread->wait();
    return *std::min_element(rates.begin(), rates.end());
}

Device *makePolledDevice(Port *port)
{
    Device *device = port->addDevice(QStringLiteral("D"));
    device->setAddress(1);
    device->setResponseTimeout(500);
    device->setRequestTimeout(0);
    for (int t = 0; t < kTags; ++t) {
        Tag *tag = device->createTag(QStringLiteral("C%1").arg(t));
        tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
        tag->setAddressText(QString::number(t));
        tag->setDeviceType(TypeUInt16);
        tag->setServerType(TypeUInt16);
        tag->setAccess(AccessReadOnly);
        tag->setReadFunc(3);
        tag->setRequestDelay(0);
        tag->setPriority(10);
        tag->setPeriod(kPeriodMs);
        tag->setEnabled(true);
        device->addChannel(tag);
    }
    device->setEnabled(true);
    return device;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        kRunMs = qMax(500, QByteArray(argv[1]).toInt());
    // Records of every request would measure the log, not the polling.
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);

    std::vector<std::unique_ptr<ModbusSimulator>> sims;
    for (int p = 0; p < kPorts; ++p) {
        sims.push_back(std::make_unique<ModbusSimulator>());
        if (!sims.back()->startTcp()) {
            std::fprintf(stderr, "simulator %d did not start\n", p);
            return 1;
        }
    }

    const double bare = bareLibmodbusRate(sims.front()->tcpPort(), kRunMs);
    const double bareParallel = slowestParallelBareRate(sims, kRunMs);

    Server server;
    std::vector<Device *> devices;
    for (int p = 0; p < kPorts; ++p) {
        Port *port = server.addPort(QStringLiteral("P%1").arg(p));
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(sims[size_t(p)]->tcpPort()));
        devices.push_back(makePolledDevice(port));
    }

    // The GUI thread's responsiveness: how late a 1 ms timer comes.
    QElapsedTimer tickClock;
    qint64 lastTick = -1;
    qint64 worstGapUs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = tickClock.nsecsElapsed() / 1000;
        if (lastTick >= 0)
            worstGapUs = std::max(worstGapUs, now - lastTick);
        lastTick = now;
    });

    for (Device *device : devices)
        device->port()->attachDeviceToPeriodRequest(device);
    // Let the connections open and the queues fill before measuring.
    std::vector<qint64> processedAtStart(kPorts, 0);
    QElapsedTimer runClock;
    QTimer::singleShot(200, &app, [&] {
        for (int p = 0; p < kPorts; ++p)
            processedAtStart[size_t(p)] = devices[size_t(p)]->port()->portThread()->processedCount();
        runClock.start();
        tickClock.start();
        probe.start();
        QTimer::singleShot(kRunMs, &app, &QCoreApplication::quit);
    });
    app.exec();
    probe.stop();
    const double seconds = double(runClock.elapsed()) / 1000.0;

    std::printf("bare libmodbus (one connection, modbus_read_registers loop): %.0f requests/s\n", bare);
    std::printf("bare libmodbus (four connections side by side, slowest): %.0f requests/s\n", bareParallel);
    double slowest = 1e300;
    for (int p = 0; p < kPorts; ++p) {
        PortThread *thread = devices[size_t(p)]->port()->portThread();
        const double rate = double(thread->processedCount() - processedAtStart[size_t(p)]) / seconds;
        slowest = std::min(slowest, rate);
        std::printf("port P%d: %.0f requests/s (bare/port %.2fx), failed %lld, dropped %lld, avg %lld ms\n", p, rate,
                    rate > 0 ? bareParallel / rate : 0.0, static_cast<long long>(thread->failedCount()),
                    static_cast<long long>(thread->droppedCount()), static_cast<long long>(thread->avgTime()));
    }
    const double stallMs = std::max<qint64>(0, worstGapUs - 1000) / 1000.0;
    std::printf("slowest port: bare/port %.2fx against four bare connections side by side (target <= 1.30); "
                "against one bare connection alone %.2fx\n",
                slowest > 0 ? bareParallel / slowest : 0.0, slowest > 0 ? bare / slowest : 0.0);
    std::printf("worst GUI stall while polling: %.2f ms (target < 20)\n", stallMs);

    QElapsedTimer stopClock;
    stopClock.start();
    for (Device *device : devices)
        device->port()->detachDeviceFromPeriodRequest(device);
    std::printf("stopping four port threads: %lld ms\n", static_cast<long long>(stopClock.elapsed()));
    return 0;
}
