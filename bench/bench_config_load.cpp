// Loading and saving a large configuration (20 ports x 50 devices x 100
// tags) through the settings layer and the tree, against a bare
// QJsonDocument parse of the same file.

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "settings/appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Not constexpr, because main may lower it from the first argument, clamped to 1..100, before the
// tree is built. With the defaults the tree holds 20 x 50 x 100 = 100000 tags.
int kPorts = 20; // the first argument may make it smaller
constexpr int kDevices = 50;
constexpr int kTags = 100;
// timeBest keeps only the fastest of these runs, so one slow run does not count.
constexpr int kRuns = 3;

// Builds every port, device and tag in memory; the file that the timings read is later written
// from this tree.
void buildTree(Server &server)
{
    for (int p = 0; p < kPorts; ++p) {
        Port *port = server.addPort(QStringLiteral("Port%1").arg(p));
        for (int d = 0; d < kDevices; ++d) {
            Device *device = port->addDevice(QStringLiteral("Device%1").arg(d));
            device->setTemplateName(QStringLiteral("QL-7201"));
            device->setComment(QStringLiteral("device %1 on port %2").arg(d).arg(p));
            for (int t = 0; t < kTags; ++t) {
                Tag *tag = device->createTag(QStringLiteral("tag%1").arg(t));
                // The address is the tag index as three hex digits plus h, all upper case: tag 26
                // gives "01a", then "01ah", then "01AH".
                tag->setAddressText(QStringLiteral("%1h").arg(t, 3, 16, QLatin1Char('0')).toUpper());
                // Odd indices get float32 and even ones uint16. Access is read-only only on every
                // third tag (t = 0, 3, 6...).
                tag->setDeviceType(t % 2 ? TypeFloat32 : TypeUInt16);
                tag->setServerType(t % 2 ? TypeFloat32 : TypeUInt16);
                tag->setAccess(t % 3 ? AccessReadWrite : AccessReadOnly);
                tag->setReadFunc(3);
                tag->setWriteFunc(16);
                tag->setComment(QStringLiteral("Параметр %1").arg(t));
                tag->setLimits({ -1999, 9999.5 });
                tag->setConfigGroup({ QStringLiteral("AnalogInput"), QStringLiteral("Конфигурация аналогового входа") });
                // Every fourth tag (0, 4, 8...) also gets two value texts.
                if (t % 4 == 0)
                    tag->setValueTexts({ { "0", "отключено" }, { "1", "включено" } });
            }
        }
    }
}

// Best of kRuns, in milliseconds.
double timeBest(const std::function<void()> &work)
{
    // Starting at 1e300 means the first run always sets best; nsecsElapsed / 1e6 gives
    // milliseconds.
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        kPorts = qBound(1, QByteArray(argv[1]).toInt(), 100);
    // Keep the per-item information records out of the measurement.
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);

    QTemporaryDir dir;
    // The current directory moves into a temporary folder that QTemporaryDir removes at exit. A
    // failure to create or enter it ends the run with code 1.
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 1;
    // Settings are reset, filled with defaults and given the file name before the name is read
    // back for every later step.
    AppSettings::reinitialize();
    AppSettings &settings = *AppSettings::instance();
    AppSettings::initDefaults();
    AppSettings::setConfigFileName(QStringLiteral("bench.cfg"));
    const QString fileName = AppSettings::configFileName();

    QElapsedTimer timer;
    timer.start();
    Server source;
    buildTree(source);
    // Build time is only printed and takes no part in the ratios.
    const double buildMs = timer.nsecsElapsed() / 1e6;
    // The tree is saved to maps and then to the file once, so the loads below have a file to read
    // and its size can be printed.
    settings.srv = source.save();
    if (!settings.save())
        return 1;
    const qint64 fileSize = QFileInfo(fileName).size();
    std::printf("configuration: %d ports x %d devices x %d tags = %d tags, %lld bytes (tree built in %.0f ms)\n",
                kPorts, kDevices, kTags, source.tagCount(), fileSize, buildMs);

    // Baseline: a raw read and JSON parse with no maps or tree. A document that is not an object
    // aborts the run.
    const double bareMs = timeBest([&] {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isObject())
            std::abort();
    });

    // Loading is timed in two phases: file to the settings maps, then maps to a Server.
    const double fileMs = timeBest([&] {
        if (!settings.loadFromFile(fileName))
            std::abort();
    });

    // Declared outside the lambda so the same loaded tree is the one saved below.
    Server tree;
    const double treeMs = timeBest([&] {
        if (!tree.load(settings.srv))
            std::abort();
    });

    const double treeSaveMs = timeBest([&] { settings.srv = tree.save(); });
    const double fileSaveMs = timeBest([&] {
        if (!settings.save())
            std::abort();
    });

    // Totals add separately timed bests, which may come from different runs.
    const double loadMs = fileMs + treeMs;
    const double saveMs = treeSaveMs + fileSaveMs;
    std::printf("bare QJsonDocument parse      %8.1f ms\n", bareMs);
    // Each phase is divided by the bare parse time: fileMs 90 against bareMs 30 prints 3.00x.
    std::printf("file -> maps (loadFromFile)   %8.1f ms  %5.2fx bare parse\n", fileMs, fileMs / bareMs);
    std::printf("maps -> tree (Server::load)   %8.1f ms  %5.2fx bare parse\n", treeMs, treeMs / bareMs);
    std::printf("load total                    %8.1f ms  %5.2fx bare parse (target 3x)\n", loadMs, loadMs / bareMs);
    std::printf("tree -> maps (Server::save)   %8.1f ms  %5.2fx bare parse\n", treeSaveMs, treeSaveMs / bareMs);
    std::printf("maps -> file (save)           %8.1f ms  %5.2fx bare parse\n", fileSaveMs, fileSaveMs / bareMs);
    std::printf("save total                    %8.1f ms  %5.2fx bare parse\n", saveMs, saveMs / bareMs);
    return 0;
}
