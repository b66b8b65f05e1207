// One holding register read N times through Tag::read (device exchange,
// port lock, traffic texts, state codes; no pauses) against a bare
// modbus_read_registers loop of plain libmodbus on a context of its own,
// both over TCP to the simulated instrument in the same run.
//
// Usage: bench_device_access [N]   (default 20000)

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "support/modbussimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <modbus/modbus.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRounds = 3;
constexpr int kWarmUp = 500;

// Best of kRounds, in nanoseconds per read.
double bestNsPerRead(int count, const std::function<bool()> &readOnce)
{
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            if (!readOnce())
                return -1;
        }
        best = std::min(best, double(timer.nsecsElapsed()) / count);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20000;
    // Information records off, as in a normal run: the macros drop them cheaply.
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError | DebugQt::LevelWarning);

    ModbusSimulator simulator;
    if (!simulator.startTcp()) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }
    simulator.setRegister(0, 1234);

    Server server;
    Port *port = server.addPort(QStringLiteral("P"));
    port->setPortType(Port::ModbusTcp);
    port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(simulator.tcpPort()));
    Device *device = port->addDevice(QStringLiteral("D"));
    device->setAddress(1);
    device->setRequestTimeout(0);
    device->setResponseTimeout(1000);
    Tag *tag = device->createTag(QStringLiteral("T"));
    tag->setDeviceType(TypeUInt16);
    tag->setAddressText(QStringLiteral("0"));
    tag->setAccess(AccessReadOnly);
    tag->setReadFunc(3);
    tag->setRequestDelay(0);

    modbus_t *bare = modbus_new_tcp("127.0.0.1", simulator.tcpPort());
    if (!bare || modbus_connect(bare) == -1) {
        std::fprintf(stderr, "bare libmodbus context did not connect\n");
        return 1;
    }
    modbus_set_slave(bare, 1);
    modbus_set_response_timeout(bare, 1, 0);

    const auto ourRead = [tag] {
        tag->read();
        return tag->state() == ServerItem::NoError;
    };
    const auto bareRead = [bare] {
        uint16_t value = 0;
        return modbus_read_registers(bare, 0, 1, &value) == 1 && value == 1234;
    };

    // Warm up both paths (connection, caches, the traffic list's growth).
    if (bestNsPerRead(kWarmUp, ourRead) < 0 || bestNsPerRead(kWarmUp, bareRead) < 0) {
        std::fprintf(stderr, "warm-up read failed\n");
        return 1;
    }
    // Alternate the two so that neither profits from a quieter moment.
    double ours = 1e300;
    double plain = 1e300;
    for (int pass = 0; pass < 2; ++pass) {
        const double o = bestNsPerRead(count, ourRead);
        const double p = bestNsPerRead(count, bareRead);
        if (o < 0 || p < 0) {
            std::fprintf(stderr, "a read failed\n");
            return 1;
        }
        ours = std::min(ours, o);
        plain = std::min(plain, p);
    }
    modbus_close(bare);
    modbus_free(bare);

    std::printf("reads per run: %d (best of %d runs, two passes)\n", count, kRounds);
    std::printf("bare libmodbus      %9.0f reads/s  %7.1f us/read\n", 1e9 / plain, plain / 1000);
    std::printf("Tag::read           %9.0f reads/s  %7.1f us/read\n", 1e9 / ours, ours / 1000);
    std::printf("ratio (time)        %9.2fx bare libmodbus (target 1.3x)\n", ours / plain);
    return 0;
}
