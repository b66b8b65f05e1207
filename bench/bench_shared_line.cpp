// A click and polling on one line: one TCP port to the simulated
// instrument, all tags of one priority. "From device" is clicked through
// the real editor shown offscreen, once with nothing polled and once beside
// polling, in each of ROUNDS rounds, in two cases:
// - a line with room: answers ANSWER_MS late, device A with 300
//   holding-register tags clicked, device B with two channel tags polled
//   every 1 s. Prints the click's time both ways, the largest gap between
//   two values of a tag of B while the click reads (target: two periods)
//   and the requests the port counted as dropped;
// - a full line: answers 100 ms late, a device of 35 tags clicked beside
//   three devices of 35 channel tags polled every 1 s, which need three
//   times what the line carries. Prints the click's time both ways (target:
//   within 2.5x of alone).
// Then a bus scan beside polling on a serial line (a pseudo-terminal):
// two devices of 10 channel tags polled every 1 s, answers ANSWER_MS late,
// a scan of addresses 1-30 (26 of them silent, 100 ms scan time-out).
// Prints the scan's time alone and beside polling (target: within 2.5x),
// the polled tags' largest gap during the scan (target: two periods) and
// the requests dropped meanwhile.
//
// Usage: bench_shared_line [ANSWER_MS] [ROUNDS]   (default 10 ms, 3 rounds)

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "polling/worker.h"
#include "shell/scanner.h"
#include "support/datafolder.h"
#include "support/modbussimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPeriodMs = 1000;
constexpr int kPriority = 10;

void letEventsRunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Tag *addRegisterTag(Device *device, const QString &name, int address)
{
    Tag *tag = device->createTag(name);
    tag->setDeviceType(TypeUInt16);
    tag->setServerType(TypeUInt16);
    tag->setAddressText(QString::number(address));
    tag->setAccess(AccessReadWrite);
    tag->setReadFunc(3);
    tag->setWriteFunc(16);
    tag->setRequestDelay(0);
    tag->setPriority(kPriority);
    tag->setEnabled(true);
    return tag;
}

Device *addDevice(Port *port, const QString &name, int slave)
{
    Device *device = port->addDevice(name);
    device->setAddress(slave);
    device->setModbusId(QStringLiteral("SIMULATOR"));
    device->setRequestTimeout(0);
    device->setResponseTimeout(1000);
    device->setEnabled(true);
    return device;
}

// When each value of the watched tags arrived, in ms of one clock.
class Arrivals
{
public:
    Arrivals() { m_clock.start(); }
    void watch(Tag *tag)
    {
        QObject::connect(tag, &Tag::valueChanged, tag, [this, tag] {
            QMutexLocker locker(&m_mutex);
            m_times[tag].append(m_clock.elapsed());
        }, Qt::DirectConnection);
    }
    qint64 now() const { return m_clock.elapsed(); }
    // The largest gap between two values of one tag, counting the span from
    // `from` to its first value after it and from its last value to `to`.
    qint64 largestGap(qint64 from, qint64 to) const
    {
        QMutexLocker locker(&m_mutex);
        qint64 gap = 0;
        for (const QList<qint64> &times : m_times) {
            qint64 last = from;
            for (qint64 t : times) {
                if (t <= from)
                    continue;
                if (t > to)
                    break;
                gap = std::max(gap, t - last);
                last = t;
            }
            gap = std::max(gap, to - last);
        }
        return gap;
    }
    int valuesBetween(qint64 from, qint64 to) const
    {
        QMutexLocker locker(&m_mutex);
        int count = 0;
        for (const QList<qint64> &times : m_times)
            count += int(std::count_if(times.cbegin(), times.cend(), [&](qint64 t) { return t > from && t <= to; }));
        return count;
    }

private:
    QElapsedTimer m_clock;
    mutable QMutex m_mutex;
    QHash<const Tag *, QList<qint64>> m_times;
};

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Case {
    const char *title;
    int answerMs;
    int clickedTags;
    int polledDevices;
    int polledTags;
};

struct Outcome {
    double alone = 0;  // median ms
    double beside = 0; // median ms
    qint64 worstGap = 0;
    qint64 dropped = 0;
};

// A device to click and devices to poll on one port, each at its own slave
// address from firstSlave on.
class SharedLine
{
public:
    SharedLine(Port *port, const Case &c, int firstSlave)
        : m_port(port)
        , m_case(c)
    {
        m_clicked = addDevice(port, QStringLiteral("A%1").arg(firstSlave), firstSlave);
        for (int i = 0; i < c.clickedTags; ++i)
            addRegisterTag(m_clicked, QStringLiteral("reg%1").arg(i), i);
        for (int d = 0; d < c.polledDevices; ++d) {
            const int slave = firstSlave + 1 + d;
            Device *polled = addDevice(port, QStringLiteral("B%1").arg(slave), slave);
            for (int i = 0; i < c.polledTags; ++i) {
                Tag *tag = addRegisterTag(polled, QStringLiteral("ch%1").arg(i), 1000 + i);
                tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
                tag->setPeriod(kPeriodMs);
                polled->addChannel(tag);
                m_arrivals.watch(tag);
            }
            m_polled.push_back(polled);
        }
    }

    // Runs the rounds through the editor of the clicked device; false when
    // nothing was measured.
    bool run(ServerItemEditor &stack, ModbusSimulator &simulator, int rounds, Outcome &outcome)
    {
        simulator.setDelay(0);
        stack.setItem(m_clicked);
        DeviceEditor *editor = stack.deviceEditor(m_clicked);
        if (!editor || !editor->checkDevice(-1, -1)) {
            std::fprintf(stderr, "%s: the clicked device was not checked\n", m_case.title);
            return false;
        }
        auto *fromDevice = editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"));
        simulator.setDelay(m_case.answerMs);
        Tag *last = m_clicked->tag(QStringLiteral("reg%1").arg(m_case.clickedTags - 1));
        const int lastValue = (m_case.clickedTags - 1) * 7;
        const auto click = [&]() -> qint64 {
            last->setValue(QVariant());
            QElapsedTimer timer;
            timer.start();
            fromDevice->click();
            const qint64 ms = timer.elapsed();
            return last->value().toInt() == lastValue ? ms : -1;
        };

        std::vector<double> alone;
        std::vector<double> beside;
        for (int round = 0; round < rounds; ++round) {
            const qint64 aloneMs = click();
            if (aloneMs < 0) {
                std::fprintf(stderr, "%s: the click with nothing polled did not read every tag\n", m_case.title);
                return false;
            }
            alone.push_back(double(aloneMs));

            for (Device *polled : m_polled) {
                if (!m_port->attachDeviceToPeriodRequest(polled)) {
                    std::fprintf(stderr, "%s: polling did not start\n", m_case.title);
                    return false;
                }
            }
            // Polling settles into its period first.
            letEventsRunFor(2 * kPeriodMs);
            const qint64 droppedBefore = m_port->worker()->droppedCount();
            const qint64 start = m_arrivals.now();
            const qint64 besideMs = click();
            const qint64 end = m_arrivals.now();
            const qint64 droppedDuring = m_port->worker()->droppedCount() - droppedBefore;
            for (Device *polled : m_polled)
                m_port->detachDeviceFromPeriodRequest(polled);
            if (besideMs < 0) {
                std::fprintf(stderr, "%s: the click beside polling did not read every tag\n", m_case.title);
                return false;
            }
            if (m_arrivals.valuesBetween(start - 2 * kPeriodMs, start) == 0) {
                std::fprintf(stderr, "%s: no polled value before the click: nothing measured\n", m_case.title);
                return false;
            }
            beside.push_back(double(besideMs));
            outcome.worstGap = std::max(outcome.worstGap, m_arrivals.largestGap(start - kPeriodMs, end));
            outcome.dropped += droppedDuring;
        }
        outcome.alone = median(alone);
        outcome.beside = median(beside);
        stack.removeDeviceEditor(m_clicked);
        return true;
    }

private:
    Port *m_port;
    Case m_case;
    Device *m_clicked = nullptr;
    std::vector<Device *> m_polled;
    Arrivals m_arrivals;
};

struct ScanOutcome {
    double alone = 0;  // median ms
    double beside = 0; // median ms
    qint64 worstGap = 0;
    qint64 dropped = 0;
};

// One scan of the line; its time in ms, or -1 when it did not find the
// answering units.
qint64 timedScan(const ScannerSettings &settings, Server *server, int expectedFinds)
{
    Scanner scanner;
    scanner.setSettings(settings);
    scanner.setServer(server);
    int finds = 0;
    QObject::connect(&scanner, &Scanner::deviceFounded, [&finds] { ++finds; });
    QElapsedTimer timer;
    timer.start();
    scanner.start();
    const qint64 ms = timer.elapsed();
    return finds == expectedFinds ? ms : -1;
}

bool runScanCase(int answerMs, int rounds, ScanOutcome &outcome)
{
    constexpr int kAnswering = 4;
    constexpr int kPolledTags = 10;
    ModbusSimulator simulator;
    if (!simulator.startRtu()) {
        std::fprintf(stderr, "scan: simulator did not start\n");
        return false;
    }
    simulator.setSlaveAddresses({1, 2, 3, 4});
    simulator.setDelay(answerMs);

    Server server(nullptr);
    Port *port = server.addPort(QStringLiteral("Line"));
    port->setSerialName(simulator.portPath());
    port->setEnabled(true);
    Arrivals arrivals;
    std::vector<Device *> polled;
    for (int slave = 1; slave <= 2; ++slave) {
        Device *device = addDevice(port, QStringLiteral("D%1").arg(slave), slave);
        for (int i = 0; i < kPolledTags; ++i) {
            Tag *tag = addRegisterTag(device, QStringLiteral("ch%1").arg(i), 1000 + i);
            tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
            tag->setPeriod(kPeriodMs);
            device->addChannel(tag);
            arrivals.watch(tag);
        }
        polled.push_back(device);
    }

    ScannerSettings settings;
    settings.ports = {simulator.portPath()};
    settings.speeds = {115200};
    settings.protocols = {SerialPortProtocol{8, 'N', 1}};
    settings.use17Func = true;
    settings.addressFrom = 1;
    settings.addressTo = 30;
    settings.responseTimeout = 100;

    std::vector<double> alone;
    std::vector<double> beside;
    for (int round = 0; round < rounds; ++round) {
        const qint64 aloneMs = timedScan(settings, &server, kAnswering);
        if (aloneMs < 0) {
            std::fprintf(stderr, "scan: the scan with nothing polled did not find every unit\n");
            return false;
        }
        alone.push_back(double(aloneMs));

        for (Device *device : polled) {
            if (!port->attachDeviceToPeriodRequest(device)) {
                std::fprintf(stderr, "scan: polling did not start\n");
                return false;
            }
        }
        letEventsRunFor(2 * kPeriodMs);
        const qint64 droppedBefore = port->worker()->droppedCount();
        const qint64 start = arrivals.now();
        const qint64 besideMs = timedScan(settings, &server, kAnswering);
        const qint64 end = arrivals.now();
        const qint64 droppedDuring = port->worker()->droppedCount() - droppedBefore;
        for (Device *device : polled)
            port->detachDeviceFromPeriodRequest(device);
        if (besideMs < 0) {
            std::fprintf(stderr, "scan: the scan beside polling did not find every unit\n");
            return false;
        }
        if (arrivals.valuesBetween(start, end) == 0) {
            std::fprintf(stderr, "scan: no polled value during the scan: nothing measured\n");
            return false;
        }
        beside.push_back(double(besideMs));
        outcome.worstGap = std::max(outcome.worstGap, arrivals.largestGap(start - kPeriodMs, end));
        outcome.dropped += droppedDuring;
    }
    outcome.alone = median(alone);
    outcome.beside = median(beside);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int answerMs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    testsupport::DataFolder folder;

    ModbusSimulator simulator;
    if (!simulator.startTcp()) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }
    simulator.setSlaveAddresses({1, 2, 3, 4, 5, 6});
    QVector<quint16> words(1100);
    for (int i = 0; i < words.size(); ++i)
        words[i] = quint16(i * 7);
    simulator.setRegisters(0, words);

    Server server(nullptr);
    Port *port = server.addPort(QStringLiteral("P"));
    port->setPortType(Port::ModbusTcp);
    port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(simulator.tcpPort()));
    port->setEnabled(true);

    const Case room{"a line with room", answerMs, 300, 1, 2};
    const Case full{"a full line", 100, 35, 3, 35};
    SharedLine roomLine(port, room, 1);
    SharedLine fullLine(port, full, 3);

    ServerItemEditor stack;
    stack.resize(1100, 700);
    stack.show();

    Outcome withRoom;
    if (!roomLine.run(stack, simulator, rounds, withRoom))
        return 1;
    std::printf("one TCP port, answers %d ms late; \"From device\" on A (%d tags) beside B (%d channel tags "
                "polled every %d ms), %d rounds\n",
                room.answerMs, room.clickedTags, room.polledTags, kPeriodMs, rounds);
    std::printf("click with nothing polled   %8.0f ms (median)\n", withRoom.alone);
    std::printf("click while B is polled     %8.0f ms (median), %.2fx\n", withRoom.beside,
                withRoom.beside / withRoom.alone);
    std::printf("B's largest gap during the clicks %lld ms (target %d ms); requests dropped meanwhile: %lld\n",
                static_cast<long long>(withRoom.worstGap), 2 * kPeriodMs, static_cast<long long>(withRoom.dropped));

    Outcome onFull;
    if (!fullLine.run(stack, simulator, rounds, onFull))
        return 1;
    std::printf("\nthe same port full, answers %d ms late; \"From device\" on a device of %d tags beside %d devices "
                "of %d channel tags polled every %d ms, %d rounds\n",
                full.answerMs, full.clickedTags, full.polledDevices, full.polledTags, kPeriodMs, rounds);
    std::printf("click with nothing polled   %8.0f ms (median)\n", onFull.alone);
    std::printf("click beside that polling   %8.0f ms (median), %.2fx (target 2.5x); requests dropped meanwhile: "
                "%lld\n",
                onFull.beside, onFull.beside / onFull.alone, static_cast<long long>(onFull.dropped));

    ScanOutcome scan;
    if (!runScanCase(answerMs, rounds, scan))
        return 1;
    std::printf("\na serial line, answers %d ms late; a scan of addresses 1-30 (26 silent, 100 ms time-out) beside "
                "2 devices of 10 channel tags polled every %d ms, %d rounds\n",
                answerMs, kPeriodMs, rounds);
    std::printf("scan with nothing polled    %8.0f ms (median)\n", scan.alone);
    std::printf("scan beside that polling    %8.0f ms (median), %.2fx (target 2.5x)\n", scan.beside,
                scan.beside / scan.alone);
    std::printf("polled tags' largest gap during the scans %lld ms (target %d ms); requests dropped meanwhile: %lld\n",
                static_cast<long long>(scan.worstGap), 2 * kPeriodMs, static_cast<long long>(scan.dropped));
    return 0;
}
