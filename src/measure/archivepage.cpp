/*
 * Helpers shared by the two archive pages: file name prefixes and port texts, pause and continue
 * of a download's clock, warning boxes and file dialogs, the choice of columns to plot, and column
 * widening based on sample rows. RecordRelay gathers records pushed from the download thread and
 * delivers them on the GUI thread in batches. PaintBatch suspends a widget's painting until the
 * queued burst has been handled, and Throttle limits how often a costly display refresh runs.
 * EventPump lets a long loop on the GUI thread keep the interface responsive.
 */
#include "measure/archivepage.h"

#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "measure/archivedownload.h"
#include "measure/archivetextfile.h"
#include "settings/appsettings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QProgressBar>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace archivepage {

QString portLabel(const Port *port)
{
    if (!port)
        return QString();
    if (port->portType() == Port::ModbusTcp)
        return port->ipAddress();
    QString name = port->serialName();
    // Example: "/dev/ttyUSB0" becomes "_ttyUSB0"; a name without that part is kept as it is.
    return name.replace(QLatin1String("/dev/"), QLatin1String("_"));
}

QString portSettingsText(const Port *port)
{
    if (!port)
        return QString();
    return port->portType() == Port::ModbusTcp ? port->ipAddress() : port->settingsText();
}

QString defaultPrefix(const DeviceEditor *editor)
{
    const QString name = editor->deviceName();
    QString rest = name;
    // remove() drops every occurrence of the template name, so rest differs from name only when
    // the template appears in it.
    rest.remove(editor->deviceTemplateName());
    // Example: template "TMP" and name "TMP-2" leave rest "-2", two characters, so the port and
    // address are added. A name that does not contain the template keeps rest equal to name and is
    // used alone.
    const bool namedAfterTemplate = name == editor->deviceTemplateName() || (rest.size() <= 4 && rest != name);
    if (!namedAfterTemplate)
        return safeFileNamePart(name);
    return safeFileNamePart(QStringLiteral("%1_%2-%3")
                                .arg(name, portLabel(editor->devicePort()), QString::number(editor->deviceAddress())));
}

QString elapsedText(qint64 ms)
{
    // Read as a UTC time of day so that no time zone shifts it: 3725000 ms gives "01:02:05".
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("hh:mm:ss"));
}

QString fileFilter()
{
    return QStringLiteral("Archives (*.csv);;All files (*.*)");
}

bool openInTextEditor(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace {

// How long records gather before the page takes them: a fast download wakes
// the GUI thread every few milliseconds rather than for every block.
constexpr int kGatherMs = 20;

// The texts both archive pages show, in one context of the catalogue.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ArchivePage)
};

} // namespace

void pauseDownload(ArchiveDownload *thread, const DownloadControls &controls, QDateTime *pauseTime)
{
    // The thread may already be gone; the buttons and the clock still change.
    if (thread)
        thread->setPaused(true);
    controls.pauseButton->hide();
    controls.continueButton->show();
    *pauseTime = QDateTime::currentDateTime();
    controls.timer->stop();
}

void continueDownload(ArchiveDownload *thread, const DownloadControls &controls, QDateTime *startTime,
                      const QDateTime &pauseTime)
{
    if (thread)
        thread->setPaused(false);
    *startTime = startTime->addMSecs(pauseTime.msecsTo(QDateTime::currentDateTime()));
    controls.pauseButton->show();
    controls.continueButton->hide();
    controls.timer->start();
}

bool confirmCancel(QWidget *parent)
{
    return warn(parent, Text::tr("Do you really want to cancel download archive?\n"),
                QMessageBox::Yes | QMessageBox::Cancel)
           == QMessageBox::Yes;
}

bool acceptFileHeader(QWidget *parent, bool found, bool complete, const QString &fileId, const QString &deviceId)
{
    if (!found) {
        warn(parent, Text::tr("The file header cannot be read: its fields were not found.\n\nThe file was not loaded."));
        return false;
    }
    // The order matters. A missing header ends here without a question. An incomplete header must
    // be confirmed before the device identities are compared. Equal identities need no further
    // question.
    if (!complete
        && warn(parent, Text::tr("Header format is invalid!\n\nContinue?"), QMessageBox::Yes | QMessageBox::Cancel)
               != QMessageBox::Yes)
        return false;
    if (fileId == deviceId)
        return true;
    const QString question = Text::tr("Device versions are not equal!\n\n") + Text::tr("File:  ") + fileId
                             + QLatin1Char('\n') + Text::tr("Device:") + deviceId + Text::tr("\n\nContinue?");
    return warn(parent, question, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

QString askSaveFileName(QWidget *parent, const QString &proposal)
{
    QString start = AppSettings::deviceArchivesDir();
    // The proposed name is joined to the archives folder, so the dialog opens there with the name
    // filled in.
    if (!proposal.isEmpty())
        start += QLatin1Char('/') + proposal;
    return QFileDialog::getSaveFileName(parent, Text::tr("Save As..."), start, fileFilter());
}

QString askOpenFileName(QWidget *parent, const QString &current)
{
    return QFileDialog::getOpenFileName(parent, Text::tr("Open..."),
                                        current.isEmpty() ? AppSettings::deviceArchivesDir() : current, fileFilter());
}

void showCountProgress(QProgressBar *bar, int maximum)
{
    bar->setRange(0, maximum);
    bar->setValue(0);
    // "%v" shows the count itself instead of the default percentage.
    bar->setFormat(QStringLiteral("%v"));
    bar->show();
}

QList<int> plotColumns(const QTableWidget *table)
{
    QSet<int> columns;
    for (const QTableWidgetSelectionRange &range : table->selectedRanges()) {
        // A range starting at the date column counts from the first value column, and a range
        // ending on it adds nothing. Only the two ends of a range are taken, so selecting columns
        // 1 to 4 gives 1 and 4. The set removes duplicates before the range check.
        columns.insert(range.leftColumn() == 0 ? 1 : range.leftColumn());
        if (range.rightColumn() != 0)
            columns.insert(range.rightColumn());
    }
    QList<int> chosen;
    for (int column : columns) {
        if (column >= 1 && column <= 4)
            chosen.append(column);
    }
    if (chosen.isEmpty())
        chosen.append(1);
    // A QSet has no order, hence the sort.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

void widenColumns(QTableView *table, int first, int last, int samples, const QList<int> &alsoRows)
{
    QList<int> rows;
    const int count = last - first + 1;
    if (count > 0 && samples > 0) {
        // Example: rows 0 to 999 with 10 samples give step 100 and rows 0, 100, ..., 900; then 999
        // is added below, making 11 rows.
        const int step = std::max(1, count / samples);
        for (int row = first; row <= last; row += step)
            rows.append(row);
        if (rows.constLast() != last)
            rows.append(last);
    }
    const QAbstractItemModel *model = table->model();
    for (int row : alsoRows) {
        // Rows outside the model are skipped.
        if (row >= 0 && row < model->rowCount())
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    QHeaderView *header = table->horizontalHeader();
    // As QTableView measures a column: the grid line takes a pixel.
    const int grid = table->showGrid() ? 1 : 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        int width = 0;
        for (int row : std::as_const(rows))
            width = std::max(width, table->sizeHintForIndex(model->index(row, column)).width());
        // Columns only widen: a column already wider than its texts keeps its size.
        if (width + grid > header->sectionSize(column))
            header->resizeSection(column, width + grid);
    }
}

QMessageBox::StandardButton warn(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("fieldtune"), text, buttons, parent);
    // With Cancel as both the default and the escape button, Enter or Esc never confirms the
    // question.
    if (buttons & QMessageBox::Cancel) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return QMessageBox::StandardButton(box.exec());
}

void inform(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QStringLiteral("fieldtune"), text, QMessageBox::Ok);
}

RecordRelay::RecordRelay(std::function<void(const QVariantMap &)> deliver, QObject *parent,
                         std::function<void()> delivered)
    : QObject(parent), m_deliver(std::move(deliver)), m_delivered(std::move(delivered))
{
    // Single-shot, so the timer runs once for each posted batch, not once per record.
    m_gather.setSingleShot(true);
    m_gather.setInterval(kGatherMs);
    connect(&m_gather, &QTimer::timeout, this, &RecordRelay::flush);
}

void RecordRelay::push(const QVariantMap &record)
{
    QMutexLocker locker(&m_lock);
    m_pending.append(record);
    // Only the first record after a delivery round posts a start; later records join the pending
    // list under the same lock.
    if (m_posted)
        return;
    m_posted = true;
    // A queued call starts the timer in the relay's thread, since a QTimer cannot be started from
    // the download thread that calls push().
    QMetaObject::invokeMethod(&m_gather, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void RecordRelay::clear()
{
    QMutexLocker locker(&m_lock);
    // m_posted stays set: the timer start already posted still fires, finds the list empty and
    // resets the flag.
    m_pending.clear();
}

void RecordRelay::flush()
{
    // A delivery that opens a message box runs the event loop, and so this
    // slot, again: the records that come meanwhile wait for the outer
    // loop, which keeps them in order.
    if (m_delivering)
        return;
    m_delivering = true;
    // The lock is held only for the swap, so the download thread can keep pushing while records
    // are delivered. The loop runs until a swap finds nothing, and only then is m_posted cleared,
    // so a record pushed after that posts a new start.
    for (;;) {
        QList<QVariantMap> records;
        {
            QMutexLocker locker(&m_lock);
            records.swap(m_pending);
            if (records.isEmpty()) {
                m_posted = false;
                break;
            }
        }
        for (const QVariantMap &record : std::as_const(records))
            m_deliver(record);
        if (m_delivered)
            m_delivered();
    }
    m_delivering = false;
}

PaintBatch::PaintBatch(QWidget *widget, std::function<void()> released)
    : m_widget(widget), m_released(std::move(released))
{
}

void PaintBatch::hold()
{
    if (m_held)
        return;
    m_held = true;
    // Further hold() calls before the queued release are ignored, so one burst gives one release
    // and one repaint.
    m_widget->setUpdatesEnabled(false);
    // Queued behind the records already waiting.
    QTimer::singleShot(0, m_widget, [this] {
        // Cleared before the callback runs, so a hold() made from the callback starts a new burst.
        m_held = false;
        m_widget->setUpdatesEnabled(true);
        if (m_released)
            m_released();
    });
}

Throttle::Throttle(int everyMs, std::function<void()> run, QObject *parent)
    : QObject(parent), m_run(std::move(run))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(everyMs);
    connect(&m_timer, &QTimer::timeout, this, &Throttle::runWaiting);
}

void Throttle::request()
{
    // An active timer means a run happened less than everyMs ago, so the request is remembered
    // instead of run. Example with 200 ms: requests at 0, 50 and 150 ms run at 0 ms and once more
    // at 200 ms.
    if (m_timer.isActive()) {
        m_waiting = true;
        return;
    }
    m_timer.start();
    m_run();
}

void Throttle::cancel()
{
    // The next request then runs at once.
    m_timer.stop();
    m_waiting = false;
}

void Throttle::runWaiting()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    // Restarting the timer makes this run the latest one, so the next request waits again.
    m_timer.start();
    m_run();
}

EventPump::EventPump(int everyMs, int forMs) : m_everyMs(everyMs), m_forMs(forMs)
{
    m_timer.start();
}

void EventPump::pump()
{
    // With the defaults, the clock is read on every 32nd call, and events run at most once per 50
    // ms for up to 100 ms each time.
    if (++m_steps < kStepsPerReading)
        return;
    m_steps = 0;
    if (m_timer.elapsed() < m_everyMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, m_forMs);
    // Restarted after the events have run, so the interval counts from their end, not from the
    // previous reading.
    m_timer.restart();
}

} // namespace archivepage
