// A click and polling on one line: one TCP port to the simulated
// instrument, which answers every request ANSWER_MS late; device A with 300
// holding-register tags, device B with two channel tags polled every 1 s,
// all of one priority. "From device" on A is clicked through the real
// editor shown offscreen, once with nothing polled and once while B is
// polled, in each of ROUNDS rounds. Prints the click's time both ways, the
// largest gap between two values of a tag of B while the click reads
// (target: two periods), and the requests the port counted as dropped.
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

constexpr int kTags = 300;
constexpr int kPolledTags = 2;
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
    simulator.setSlaveAddresses({1, 2});
    QVector<quint16> words(kTags);
    for (int i = 0; i < kTags; ++i)
        words[i] = quint16(i * 7);
    simulator.setRegisters(0, words);

    Server server(nullptr);
    Port *port = server.addPort(QStringLiteral("P"));
    port->setPortType(Port::ModbusTcp);
    port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(simulator.tcpPort()));
    port->setEnabled(true);
    Device *clicked = addDevice(port, QStringLiteral("A"), 1);
    for (int i = 0; i < kTags; ++i)
        addRegisterTag(clicked, QStringLiteral("reg%1").arg(i), i);
    Device *polled = addDevice(port, QStringLiteral("B"), 2);
    Arrivals arrivals;
    for (int i = 0; i < kPolledTags; ++i) {
        Tag *tag = addRegisterTag(polled, QStringLiteral("ch%1").arg(i), 1000 + i);
        tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
        tag->setPeriod(kPeriodMs);
        polled->addChannel(tag);
        arrivals.watch(tag);
    }

    ServerItemEditor stack;
    stack.resize(1100, 700);
    stack.show();
    stack.setItem(clicked);
    DeviceEditor *editor = stack.deviceEditor(clicked);
    if (!editor || !editor->checkDevice(-1, -1)) {
        std::fprintf(stderr, "device A was not checked\n");
        return 1;
    }
    auto *fromDevice = editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"));
    simulator.setDelay(answerMs);

    Tag *last = clicked->tag(QStringLiteral("reg%1").arg(kTags - 1));
    const auto click = [&]() -> qint64 {
        last->setValue(QVariant());
        QElapsedTimer timer;
        timer.start();
        fromDevice->click();
        const qint64 ms = timer.elapsed();
        return last->value().toInt() == (kTags - 1) * 7 ? ms : -1;
    };

    std::vector<double> alone;
    std::vector<double> beside;
    qint64 worstGap = 0;
    qint64 dropped = 0;
    for (int round = 0; round < rounds; ++round) {
        const qint64 aloneMs = click();
        if (aloneMs < 0) {
            std::fprintf(stderr, "the click with nothing polled did not read every tag\n");
            return 1;
        }
        alone.push_back(double(aloneMs));

        if (!port->attachDeviceToPeriodRequest(polled)) {
            std::fprintf(stderr, "polling did not start\n");
            return 1;
        }
        // Polling settles into its period first.
        letEventsRunFor(2 * kPeriodMs);
        const qint64 droppedBefore = port->worker()->droppedCount();
        const qint64 start = arrivals.now();
        const qint64 besideMs = click();
        const qint64 end = arrivals.now();
        const qint64 droppedDuring = port->worker()->droppedCount() - droppedBefore;
        port->detachDeviceFromPeriodRequest(polled);
        if (besideMs < 0) {
            std::fprintf(stderr, "the click beside polling did not read every tag\n");
            return 1;
        }
        if (arrivals.valuesBetween(start - 2 * kPeriodMs, start) == 0) {
            std::fprintf(stderr, "device B got no value before the click: nothing measured\n");
            return 1;
        }
        beside.push_back(double(besideMs));
        worstGap = std::max(worstGap, arrivals.largestGap(start - kPeriodMs, end));
        dropped += droppedDuring;
    }

    std::printf("one TCP port, answers %d ms late; \"From device\" on A (%d tags) beside B (%d channel tags "
                "polled every %d ms), %d rounds\n",
                answerMs, kTags, kPolledTags, kPeriodMs, rounds);
    std::printf("click with nothing polled   %8.0f ms (median)\n", median(alone));
    std::printf("click while B is polled     %8.0f ms (median), %.2fx\n", median(beside),
                median(beside) / median(alone));
    std::printf("B's largest gap during the clicks %lld ms (target %d ms); requests dropped meanwhile: %lld\n",
                static_cast<long long>(worstGap), 2 * kPeriodMs, static_cast<long long>(dropped));
    stack.removeDeviceEditor(clicked);
    return 0;
}
