// A silent instrument and the window: one TCP port to a simulated
// instrument, two QL-7201 devices with 55 channel tags each, both polled
// every 1 s through their pages, response time-out 500 ms (one try). The
// instrument falls silent; SECONDS later one page's Refresh is clicked.
// Prints the time from the click to its end, the time from "Cancel"
// (clicked while a second Refresh waits) to the end of that wait, and the
// worst stall of the window (how late a 1 ms timer in the GUI thread comes)
// during a check of the silent instrument with a 3000 ms time-out. Then, with
// that time-out and a request on the line: Stop polling, Remove of a device
// right after, and Remove right after a check given up with "Cancel", each
// with its time and the worst stall. Last, one RTU line with a silent slave
// among three answering ones: the values the answering slaves' tags get and
// their largest gap.
//
// Usage: bench_silent_instrument [SECONDS]   (default 10)

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"
#include "support/modbussimulator.h"
#include "support/pagefixture.h"
#include "support/stallprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

using testsupport::PageFixture;
using testsupport::StallProbe;

namespace {

constexpr int kChannels = 55;
constexpr int kResponseTimeoutMs = 500;
constexpr int kCheckTimeoutMs = 3000;
constexpr int kPeriodMs = 1000;
const QString kModel = QStringLiteral("QL-7201");

void letEventsRunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs then() from the window's events once the instrument has received
// more than `before` requests.
void whenSent(ModbusSimulator &instrument, int before, const std::function<void()> &then)
{
    auto *watch = new QTimer;
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, [&instrument, watch, before, then] {
        if (instrument.requestCount() <= before)
            return;
        watch->stop();
        watch->deleteLater();
        then();
    });
    watch->start();
}

// Removes the device as the tree's Remove does: its page, then the device.
qint64 removeDevice(PageFixture &fixture, Device *device)
{
    QElapsedTimer clock;
    clock.start();
    fixture.stack()->removeDeviceEditor(device);
    fixture.port()->removeDevice(device->name());
    QCoreApplication::processEvents();
    return clock.elapsed();
}

// Stop polling and Remove while a request of the silent instrument waits on
// the line for its kCheckTimeoutMs time-out: none may wait for it.
void stopAndRemove(PageFixture &fixture, const QList<Device *> &devices, const QList<DeviceEditor *> &editors)
{
    ModbusSimulator &instrument = fixture.instrument();
    for (int i = 0; i < devices.size(); ++i) {
        devices.at(i)->setResponseTimeout(kCheckTimeoutMs);
        editors.at(i)->StartReadChannels(kPeriodMs);
    }
    instrument.waitForRequests(instrument.requestCount() + 1, 5000);
    StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    for (DeviceEditor *editor : editors)
        editor->StopReadChannels();
    const qint64 stopMs = clock.elapsed();
    const double stopStall = probe.worstMs();
    probe.reset();
    const qint64 removeMs = removeDevice(fixture, devices.last());
    const double removeStall = probe.worstMs();
    std::printf("Stop polling with a request on the line (%d ms time-out): %lld ms, worst window stall %.0f ms; "
                "Remove of a device right after: %lld ms, worst stall %.0f ms (target 100 ms)\n",
                kCheckTimeoutMs, static_cast<long long>(stopMs), stopStall, static_cast<long long>(removeMs),
                removeStall);

    // Remove right after "Cancel" of a check of the silent instrument.
    DeviceEditor *editor = editors.first();
    Device *device = devices.first();
    editor->checkOffDevice();
    auto *cancel = editor->findChild<QPushButton *>(QStringLiteral("btnModBusCancel"));
    whenSent(instrument, instrument.requestCount(), [cancel] { cancel->click(); });
    editor->checkDevice(-1, -1);
    probe.reset();
    const qint64 afterCheckMs = removeDevice(fixture, device);
    std::printf("Remove right after a check given up with Cancel: %lld ms, worst window stall %.0f ms "
                "(target 100 ms)\n",
                static_cast<long long>(afterCheckMs), probe.worstMs());
}

// Channel tags up to kChannels, each a float of its own input registers.
void addChannels(Device *device)
{
    for (int i = int(device->queuedChannelTags().size()); i < kChannels; ++i) {
        Tag *tag = device->createTag(QStringLiteral("bench_channel_%1").arg(i));
        tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
        tag->setAddressText(QString::number(0x400 + 2 * i));
        tag->setDeviceType(TypeFloat32);
        tag->setServerType(TypeFloat32);
        tag->setAccess(AccessReadOnly);
        tag->setReadFunc(4);
        tag->setRequestDelay(0);
        tag->setEnabled(true);
        device->addChannel(tag);
    }
}

// One RTU line (a pseudo-terminal pair), polled every kPeriodMs with a
// 200 ms time-out: slave 1 silent with silentTags channel tags, slaves 2
// and 3 answering with two each. Prints what the answering tags got over
// seconds of polling: values, their largest gap (target: period plus one
// time-out) and how often slave 1 was asked.
void runSilentSlaveOnRtu(int silentTags, int seconds)
{
    constexpr int TimeoutMs = 200;
    ModbusSimulator sim; // outlives the tree: the last request may still be on the line
    if (!sim.startRtu()) {
        std::fprintf(stderr, "the simulated RTU line did not start\n");
        return;
    }
    sim.setSlaveAddresses({2, 3});
    Server server;
    Port *port = server.addPort(QStringLiteral("RTU"));
    port->setPortType(Port::ModbusRtu);
    port->setSerialName(sim.portPath());

    QMutex mutex;
    QHash<Tag *, QList<qint64>> arrivals; // answering tag -> ms of each value
    QElapsedTimer clock;
    QList<Device *> devices;
    for (int slave = 1; slave <= 3; ++slave) {
        Device *device = port->addDevice(QStringLiteral("S%1").arg(slave));
        device->setAddress(slave);
        device->setResponseTimeout(TimeoutMs);
        device->setRequestTimeout(0);
        device->setEnabled(true);
        const int count = slave == 1 ? silentTags : 2;
        for (int i = 0; i < count; ++i) {
            Tag *tag = device->createTag(QStringLiteral("R%1").arg(10 * slave + i));
            tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
            tag->setAddressText(QString::number(10 * slave + i));
            tag->setDeviceType(TypeUInt16);
            tag->setServerType(TypeUInt16);
            tag->setAccess(AccessReadOnly);
            tag->setReadFunc(3);
            tag->setRequestDelay(0);
            tag->setPeriod(kPeriodMs);
            tag->setEnabled(true);
            device->addChannel(tag);
            if (slave == 1)
                continue;
            QObject::connect(tag, &Tag::valueChanged, tag, [&, tag] {
                QMutexLocker locker(&mutex);
                arrivals[tag].append(clock.elapsed());
            }, Qt::DirectConnection);
        }
        devices << device;
    }

    clock.start();
    for (Device *device : std::as_const(devices))
        port->attachDeviceToPeriodRequest(device);
    letEventsRunFor(seconds * 1000);
    for (Device *device : std::as_const(devices))
        port->detachDeviceFromPeriodRequest(device);

    QMutexLocker locker(&mutex);
    int fewest = INT_MAX;
    int most = 0;
    qint64 largestGap = 0;
    for (const QList<qint64> &times : std::as_const(arrivals)) {
        fewest = std::min(fewest, int(times.size()));
        most = std::max(most, int(times.size()));
        for (int i = 1; i < times.size(); ++i)
            largestGap = std::max(largestGap, times.at(i) - times.at(i - 1));
    }
    if (arrivals.size() < 4)
        fewest = 0;
    const QList<QByteArray> requests = sim.requests();
    const auto asked = std::count_if(requests.cbegin(), requests.cend(),
                                     [](const QByteArray &frame) { return !frame.isEmpty() && frame.at(0) == 1; });
    std::printf("RTU line, %d ms period, %d ms time-out, slave 1 silent with %d tags, slaves 2 and 3 answering "
                "with 2 each, %d s: answering tags got %d-%d values, largest gap %lld ms (target %d ms); "
                "slave 1 asked %lld times\n",
                kPeriodMs, TimeoutMs, silentTags, seconds, fewest, most, static_cast<long long>(largestGap),
                kPeriodMs + TimeoutMs, static_cast<long long>(asked));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    QApplication app(argc, argv);
    const int silentSeconds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;

    PageFixture fixture(PageFixture::Tcp);
    if (!fixture.isValid()) {
        std::fprintf(stderr, "the simulated instrument did not start\n");
        return 1;
    }
    fixture.instrument().setSlaveAddresses({1, 2});
    DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    if (catalog->templateNames().isEmpty())
        catalog->loadTemplates(AppSettings::templatesDir());
    QVariantMap map = catalog->templateData(kModel).value(QStringLiteral("device")).toMap();
    QList<Device *> devices;
    QList<DeviceEditor *> editors;
    // Both slaves answer the check as the fixture's model.
    for (int slave = 1; slave <= 2; ++slave) {
        map.insert(QStringLiteral("name"), QStringLiteral("%1 %2").arg(kModel).arg(slave));
        Device *device = fixture.addDevice(map);
        device->setAddress(slave);
        device->setResponseTimeout(kResponseTimeoutMs);
        addChannels(device);
        fixture.stack()->setItem(device);
        DeviceEditor *editor = fixture.stack()->deviceEditor(device);
        QCoreApplication::processEvents();
        if (!editor || !editor->checkDevice(-1, -1)) {
            std::fprintf(stderr, "device %d was not checked\n", slave);
            return 1;
        }
        editor->StartReadChannels(kPeriodMs);
        devices << device;
        editors << editor;
    }
    std::printf("one TCP port, %lld QL-7201 devices with %d channel tags each, polled every %d ms, "
                "response time-out %d ms\n",
                static_cast<long long>(devices.size()), kChannels, kPeriodMs, kResponseTimeoutMs);
    letEventsRunFor(3000);
    fixture.instrument().setSilent(true);
    letEventsRunFor(silentSeconds * 1000);

    DeviceEditor *editor = editors.last();
    auto *refresh = editor->findChild<QPushButton *>(QStringLiteral("btnRefresh"));
    auto *cancel = editor->findChild<QPushButton *>(QStringLiteral("btnModBusCancel"));
    StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    refresh->click();
    const qint64 refreshMs = clock.elapsed();
    std::printf("Refresh, instrument silent for %d s: %lld ms (target %d ms), worst window stall %.0f ms\n",
                silentSeconds, static_cast<long long>(refreshMs), 2 * kResponseTimeoutMs + 1000, probe.worstMs());

    // Cancel while the next Refresh waits.
    QElapsedTimer sinceCancel;
    bool cancelEnabled = false;
    QTimer::singleShot(300, editor, [&] {
        cancelEnabled = cancel->isEnabled();
        sinceCancel.start();
        cancel->click();
    });
    clock.restart();
    refresh->click();
    const qint64 clickMs = clock.elapsed();
    const qint64 cancelMs = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    std::printf("Cancel (%s while waiting) after 300 ms of a Refresh: the wait ended %lld ms later "
                "(target 200 ms; the click took %lld ms)\n",
                cancelEnabled ? "enabled" : "DISABLED", static_cast<long long>(cancelMs),
                static_cast<long long>(clickMs));

    for (DeviceEditor *e : std::as_const(editors))
        e->StopReadChannels();
    Device *checked = devices.last();
    checked->setResponseTimeout(kCheckTimeoutMs);
    editor->checkOffDevice();
    probe.reset();
    clock.restart();
    const bool found = editor->checkDevice(-1, -1);
    const qint64 checkMs = clock.elapsed();
    std::printf("check of the silent instrument, %d ms time-out: %lld ms (%s), worst window stall %.0f ms "
                "(target 100 ms)\n",
                kCheckTimeoutMs, static_cast<long long>(checkMs), found ? "found" : "not found", probe.worstMs());

    stopAndRemove(fixture, devices, editors);
    for (int silentTags : {3, 5})
        runSilentSlaveOnRtu(silentTags, 20);
    return 0;
}
