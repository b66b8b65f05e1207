// "From device" (read every tag) on a device of 300 holding-register tags,
// through the real editor shown offscreen (status line, traffic log,
// register map, event passes between tags), against a bare libmodbus loop
// that reads the same 300 registers one by one, over TCP to the simulated
// instrument in the same run.
//
// Usage: bench_editor_readall [ROUNDS]   (default 30)

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "support/datafolder.h"
#include "support/modbussimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <modbus/modbus.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTags = 300;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 30;
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError | DebugQt::LevelWarning);
    testsupport::DataFolder folder;

    ModbusSimulator simulator;
    if (!simulator.startTcp()) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }
    QVector<quint16> words(kTags);
    for (int i = 0; i < kTags; ++i)
        words[i] = quint16(i * 7);
    simulator.setRegisters(0, words);

    Server server(nullptr);
    Port *port = server.addPort(QStringLiteral("P"));
    port->setPortType(Port::ModbusTcp);
    port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(simulator.tcpPort()));
    port->setEnabled(true);
    Device *device = port->addDevice(QStringLiteral("D"));
    device->setAddress(1);
    device->setModbusId(QStringLiteral("SIMULATOR"));
    device->setRequestTimeout(0);
    device->setResponseTimeout(1000);
    device->setEnabled(true);
    for (int i = 0; i < kTags; ++i) {
        Tag *tag = device->createTag(QStringLiteral("reg%1").arg(i));
        tag->setDeviceType(TypeUInt16);
        tag->setAddressText(QString::number(i));
        tag->setAccess(AccessReadWrite);
        tag->setReadFunc(3);
        tag->setWriteFunc(16);
        tag->setRequestDelay(0);
        tag->setEnabled(true);
    }

    ServerItemEditor stack;
    stack.resize(1100, 700);
    stack.show();
    stack.setItem(device);
    DeviceEditor *editor = stack.deviceEditor(device);
    if (!editor || !editor->checkDevice(-1, -1)) {
        std::fprintf(stderr, "the device was not checked\n");
        return 1;
    }
    auto *fromDevice = editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"));

    modbus_t *bare = modbus_new_tcp("127.0.0.1", simulator.tcpPort());
    if (!bare || modbus_connect(bare) == -1) {
        std::fprintf(stderr, "bare libmodbus context did not connect\n");
        return 1;
    }
    modbus_set_slave(bare, 1);
    modbus_set_response_timeout(bare, 1, 0);

    const auto editorRead = [&] {
        QElapsedTimer timer;
        timer.start();
        fromDevice->click();
        const qint64 ns = timer.nsecsElapsed();
        const bool ok = (device->tagState() & Device::StateReadFromDevice)
            && device->tag(QStringLiteral("reg299"))->value().toInt() == 299 * 7;
        return ok ? double(ns) : -1.0;
    };
    const auto bareRead = [&] {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kTags; ++i) {
            uint16_t value = 0;
            if (modbus_read_registers(bare, i, 1, &value) != 1 || value != quint16(i * 7))
                return -1.0;
        }
        return double(timer.nsecsElapsed());
    };

    // Warm up, then alternate the two so that neither profits from a quieter moment.
    if (editorRead() < 0 || bareRead() < 0) {
        std::fprintf(stderr, "warm-up read failed\n");
        return 1;
    }
    double ours = 1e300;
    double plain = 1e300;
    // The loopback's own pace drifts from round to round: the ratio of each
    // round's pair, by its median, says more than two minima apart.
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double o = editorRead();
        const double p = bareRead();
        if (o < 0 || p < 0) {
            std::fprintf(stderr, "a read failed\n");
            return 1;
        }
        ours = std::min(ours, o);
        plain = std::min(plain, p);
        ratios.push_back(o / p);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    const double medianRatio = ratios[ratios.size() / 2];
    modbus_close(bare);
    modbus_free(bare);
    stack.removeDeviceEditor(device);

    std::printf("tags per read: %d (best of %d rounds)\n", kTags, rounds);
    std::printf("bare libmodbus       %8.1f ms  %7.1f us/register\n", plain / 1e6, plain / 1000 / kTags);
    std::printf("editor \"From device\" %8.1f ms  %7.1f us/tag\n", ours / 1e6, ours / 1000 / kTags);
    std::printf("ratio (time)         %8.2fx bare libmodbus, median of the rounds' ratios %.2fx (target 1.3x)\n",
                ours / plain, medianRatio);
    return 0;
}
