// A block archive of N records (16 bytes each) downloaded from the
// simulated instrument over TCP through the archive page on screen (download
// thread, table rows, then the plot of the result drawn) against the same
// block requests made by a plain loop over Device::getArchiveBlock, in the
// same run.
//
// Usage: bench_archive_download [N]   (default 50000)

#include "core/debugqt.h"
#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "measure/archivewidget.h"
#include "measure/plotter.h"
#include "support/archivepagefixture.h"
#include "support/pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testsupport;

namespace {

constexpr int kRounds = 15;
constexpr quint32 kBlock = 240; // whole records of 16 bytes in one request

template<class T>
T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Runs the event loop as the program does until `done` holds. (QTest::qWaitFor
// sleeps 10 ms between its passes, which a download would have to wait out.)
template<class Predicate>
bool runEventLoopUntil(Predicate done, int timeoutMs)
{
    QTimer tick; // wakes the loop now and then should nothing else come
    tick.start(50);
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Seconds for the plain loop of block requests over the range.
double loopSeconds(Device *device, int records)
{
    const quint32 end = quint32(records) * BlockArchiveBank::RecordSize;
    QElapsedTimer timer;
    timer.start();
    for (quint32 address = 0; address < end; address += kBlock) {
        const quint8 length = quint8(std::min(kBlock, end - address));
        if (device->getArchiveBlock(address, length, true).size() != length + 5)
            return -1;
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

struct PageTimes {
    double table = -1; // click to the last row in the table
    double plot = -1;  // click to the plot of the result on screen
};

// Seconds from the click on "Выгрузить" to the table filled, and to the plot drawn.
PageTimes pageSeconds(PageFixture &f, ArchiveWidget *page, int records)
{
    auto *table = child<QTableWidget>(page, "tableWidget");
    auto *get = child<QPushButton>(page, "btnGetArchive");
    // Each round starts from an empty page on screen, as the first download does.
    table->setRowCount(0);
    bringIntoView(table);
    f.editor()->clearDeviceArchiveRecords();
    QCoreApplication::processEvents();
    f.boxes().queue(QMessageBox::Yes);
    QElapsedTimer timer;
    timer.start();
    get->click();
    if (!f.editor()->archiveThread())
        return {};
    if (!runEventLoopUntil([&] { return !f.editor()->archiveThread() && get->isEnabled(); }, 600000))
        return {};
    PageTimes times;
    times.table = double(timer.nsecsElapsed()) / 1e9;
    // The plot counts once it is on screen.
    PaintCounter plotPaints(page->findChild<Plotter *>());
    child<QPushButton>(page, "btnPlotter")->click();
    if (!runEventLoopUntil([&] { return plotPaints.count > 0; }, 10000))
        return {};
    times.plot = double(timer.nsecsElapsed()) / 1e9;
    return table->rowCount() == records ? times : PageTimes();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 999999) : 50000;
    // Information records off, as in a normal run.
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError | DebugQt::LevelWarning);

    PageFixture f;
    f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
    f.device()->setResponseTimeout(1000);
    f.instrument().setArchiveStructure(BlockArchiveBank::structure());
    BlockArchiveBank::fillSeconds(f.instrument(), 2026, 0, records,
                                  [](int i) { return QVector<float>{float(i % 1000) * 0.01f, float(i % 17)}; });
    f.openEditorOf<BlockArchiveEditor>();
    auto *page = f.find<ArchiveWidget>(QStringLiteral("ArchiveWidget"));
    if (!page || !f.editor()->checkDevice(-1, -1)) {
        std::fprintf(stderr, "the page or the simulated instrument is not there\n");
        return 1;
    }
    const QDateTime begin(QDate(2026, 1, 1), QTime(0, 0));
    const QDateTime end = begin.addSecs(records);
    child<QDateEdit>(page, "dateEnd")->setDate(end.date());
    child<QTimeEdit>(page, "timeEnd")->setTime(end.time());
    child<QDateEdit>(page, "dateBegin")->setDate(begin.date());
    child<QTimeEdit>(page, "timeBegin")->setTime(begin.time());
    child<QComboBox>(page, "cmbArchiveType")->setCurrentIndex(0);
    child<QSpinBox>(page, "spnNumRecords")->setValue(std::max(records, 1000));

    // Each round times the loop and then the page, back to back; their ratio
    // per round is steadier on a shared machine than the ratio of the best
    // rounds, which may come from quiet moments far apart.
    double bestLoop = 1e300;
    double bestPage = 1e300;
    std::vector<double> ratios;
    std::vector<double> tableRatios;
    for (int round = 0; round < kRounds; ++round) {
        const double loop = loopSeconds(f.device(), records);
        const PageTimes viaPage = pageSeconds(f, page, records);
        if (loop < 0 || viaPage.plot < 0) {
            std::fprintf(stderr, "a download failed\n");
            return 1;
        }
        bestLoop = std::min(bestLoop, loop);
        bestPage = std::min(bestPage, viaPage.plot);
        ratios.push_back(viaPage.plot / loop);
        tableRatios.push_back(viaPage.table / loop);
    }
    std::printf("block archive, %d records of %d bytes over TCP, %d rounds\n", records, BlockArchiveBank::RecordSize,
                kRounds);
    std::printf("  exchanges alone (getArchiveBlock loop): %10.0f records/s in the best round\n", records / bestLoop);
    std::printf("  through the page (thread, table, plot): %10.0f records/s in the best round\n", records / bestPage);
    std::printf("  ratio of the best rounds: %.2fx\n", bestPage / bestLoop);
    std::printf("  ratio per round, median: %.2fx (target: within 1.3x)\n", median(ratios));
    // The part before the plot: the download, its rows and the question before it.
    std::printf("  the same up to the last row in the table, median: %.2fx\n", median(tableRatios));
    return 0;
}
