/*
 * Runs a device editor's archive page: a download of the instrument's block archive through the
 * editor's ArchiveThread, a table of the records, a plot of chosen columns, and archive text files
 * written or read back. Each record the thread emits goes to m_relay, which hands it to
 * onAppendArchiveData(); that method turns it into a PendingRow, and the m_display throttle later
 * moves pending rows into the table and sets the progress bar. The device's list of archive
 * records is shared with the thread: m_startWriteIndex marks the first entry not yet in the file,
 * and once 500 entries are written they may leave the list and the table together.
 * prepareWidgetToStartArchiveThread() must connect the thread before it starts, and resetWidget()
 * detaches it. The download's state is kept in editor properties, so that a page built again by
 * initWidget() and showTagsInFields() can take it up where it was.
 */
#include "measure/archivewidget.h"
#include "ui_archivewidget.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "measure/archivecell.h"
#include "measure/archivepage.h"
#include "measure/archivetextfile.h"
#include "measure/archivethread.h"
#include "measure/blockarchive.h"
#include "measure/plotter.h"
#include "measure/recordfilereader.h"
#include "settings/appsettings.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QSignalBlocker>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace blockarchive;

namespace {

// Records written to the file per append, and rows removed from the table per trim; the table may
// hold this many rows beyond m_numRecords.
constexpr int kChunk = 500;
constexpr int kColumns = 5;
constexpr int kDefaultNumRecords = 100000;
// Milliseconds the GUI thread sleeps after pausing or detaching a running download, so that the
// thread can notice.
constexpr int kDetachWaitMs = 50;
constexpr int kDisplayEveryMs = 100;
// Rows Qt samples when fitting a column to its contents (setResizeContentsPrecision).
constexpr int kWidthSampleRows = 250;
// Rows around the new ones that widenColumns() samples on flushes after the first.
constexpr int kWidenSampleRows = 50;
constexpr qint64 kSecondsPerDay = 86400;
// Used only to log the requested range.
const char kTableTimeFormat[] = "dd.MM.yy hh:mm:ss";

// Keys of editor properties: the page's settings and the state of a running download outlive the
// page, so that a page built again can take both up.
const QString kBeginDate = QStringLiteral("begin_date");
const QString kEndDate = QStringLiteral("end_date");
const QString kNumRecords = QStringLiteral("num_records");
const QString kArchiveIndex = QStringLiteral("archive_index");
const QString kArchiveType = QStringLiteral("archive_type");
const QString kFileName = QStringLiteral("filename");
const QString kPrefix = QStringLiteral("prefix");
const QString kStartWriteIndex = QStringLiteral("start_write_index");
const QString kBreakLine = QStringLiteral("break_line");

// Holds a download paused for a scope (a message box), then gives the flag
// back its earlier value: a pause of the user's stays in force.
class DownloadHold
{
public:
    // Remembers whether the download was already paused, then pauses it.
    explicit DownloadHold(ArchiveThread *thread) : m_thread(thread)
    {
        if (m_thread) {
            m_wasPaused = m_thread->isPaused();
            m_thread->setPaused(true);
        }
    }
    ~DownloadHold()
    {
        // Resumes only a download that was running when the hold began.
        if (m_thread && !m_wasPaused)
            m_thread->setPaused(false);
    }
    // A copy would restore the flag a second time.
    Q_DISABLE_COPY(DownloadHold)

private:
    // A QPointer: if the thread is deleted while the message box is open, it reads null and the
    // destructor leaves it alone.
    QPointer<ArchiveThread> m_thread;
    bool m_wasPaused = false;
};

} // namespace

ArchiveWidget::ArchiveWidget(DeviceEditor *editor)
    : DeviceWidget(editor), ui(new Ui::ArchiveWidget), m_widestPending(kColumns)
{
    LOG_INFO;
    ui->setupUi(this);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &ArchiveWidget::onUpdateButtons);
    connect(editor, &DeviceEditor::modified, this, &ArchiveWidget::onModified);
    connect(&m_timer, &QTimer::timeout, this, &ArchiveWidget::updateTimer);
    connect(editor, &DeviceEditor::deviceTagsDeleting, this, &ArchiveWidget::onDeviceTagsDeleting);

    // Letters of any script, digits, "_" and "-".
    ui->txtPrefix->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\w\\d_-]*"), QRegularExpression::UseUnicodePropertiesOption), this));
    // The plot lives in tab 1; changeEvent() retitles that tab, as it is not part of the form.
    m_plotter = new Plotter(this);
    ui->archTabWidget->insertTab(1, m_plotter, tr("Plotter"));
    // Rows are made as their records arrive, but the table takes them, and
    // the count shows, at a pace the eye can follow: every change of the row
    // count repaints the whole table, and the bar repaints at once.
    m_display = new archivepage::Throttle(
        kDisplayEveryMs,
        [this] {
            flushPendingRows();
            ui->progressBar->setValue(m_receivedCount);
        },
        this);
    // Each record goes on to onAppendArchiveData(); the third callback asks the throttle for its
    // next flush, so rows and the bar follow the records.
    m_relay = new archivepage::RecordRelay([this](const QVariantMap &record) { onAppendArchiveData(record); }, this,
                                           [this] { m_display->request(); });

    auto *newPlotAction = new QAction(QStringLiteral("Build New Plot"), this);
    connect(newPlotAction, &QAction::triggered, this, &ArchiveWidget::newPlot);
    auto *addPlotAction = new QAction(QStringLiteral("Add Plot"), this);
    connect(addPlotAction, &QAction::triggered, this, &ArchiveWidget::addPlot);
    ui->tableWidget->addAction(newPlotAction);
    ui->tableWidget->addAction(addPlotAction);
    // The two actions make up the table's context menu.
    ui->tableWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The columns are fitted to the rows on screen and the rows around them:
    // 250 rows instead of Qt's 1000, as every row's texts have the same form.
    ui->tableWidget->horizontalHeader()->setResizeContentsPrecision(kWidthSampleRows);
}

ArchiveWidget::~ArchiveWidget()
{
    LOG_INFO << this;
    // The download thread hands records to m_relay directly: it must be
    // done before the relay goes.
    if (m_archiveThread && m_connected) {
        // Disconnected first, so that no record reaches the relay while the page waits for the
        // thread to end.
        disconnect(m_archiveThread, nullptr, m_relay, nullptr);
        m_archiveThread->cancelAndWait();
    }
    delete ui;
}

Device *ArchiveWidget::device() const
{
    // The editor's current device; it may be null, and callers check for that.
    return editor->device();
}

// ---- the page and its editor ----------------------------------------------------------

void ArchiveWidget::initWidget()
{
    // The editor may come back with another device while this page still
    // follows the download of the one it showed before.
    if (m_archiveThread && m_archiveThread != editor->archiveThread()) {
        // The old download is detached from the page before it is cancelled, so none of its
        // records reach this table.
        resetWidget();
        m_archiveThread->cancel();
    }
    m_archiveThread = editor->archiveThread();
    LOG_INFO << m_archiveThread.data();
    // A download that ended while no page followed it: the rest of its records go to the file, and
    // the editor lets the thread go.
    if (m_archiveThread && m_archiveThread->isFinished()) {
        appendLastNRecords(true);
        releaseArchiveThread();
    } else if (m_archiveThread) {
        ui->txtPrefix->setPlaceholderText(defaultPrefix());
        return;
    }

    // Settings come from the editor's properties; without a stored begin date, both ends of the
    // range default to now.
    const QVariantMap props = editor->editorProperties();
    if (!props.contains(kBeginDate)) {
        const QDateTime now = QDateTime::currentDateTime();
        ui->dateBegin->setDate(now.date());
        ui->dateEnd->setDate(now.date());
        ui->timeBegin->setTime(now.time());
        ui->timeEnd->setTime(now.time());
    } else {
        const QDateTime begin = props.value(kBeginDate).toDateTime();
        const QDateTime end = props.value(kEndDate).toDateTime();
        ui->dateBegin->setDate(begin.date());
        ui->timeBegin->setTime(begin.time());
        ui->dateEnd->setDate(end.date());
        ui->timeEnd->setTime(end.time());
    }
    // 100000 rows are displayed unless a value was stored.
    ui->spnNumRecords->setValue(props.value(kNumRecords, kDefaultNumRecords).toInt());
    m_numRecords = ui->spnNumRecords->value();
    ui->cmbArchiveType->setCurrentIndex(props.value(kArchiveIndex, 0).toInt());

    // The idle state: no progress bar or download buttons, and nothing to save until a table is
    // shown.
    ui->progressBar->hide();
    ui->btnPause->hide();
    ui->btnContinue->hide();
    ui->btnCancel->hide();
    ui->btnSaveInFile->setEnabled(false);
    setFileName(props.value(kFileName).toString());
    ui->lbDeltaTime->clear();
    ui->txtPrefix->setText(props.value(kPrefix).toString());
    ui->txtPrefix->setPlaceholderText(defaultPrefix());
}

void ArchiveWidget::showTagsInFields()
{
    LOG_INFO << m_archiveThread.data();
    // A running download gets the page back: the thread is paused, the table is rebuilt from the
    // device's list, the counters and times are taken from the thread, and the thread is connected
    // again.
    ArchiveThread *thread = m_archiveThread.data();
    if (thread && !thread->isFinished()) {
        const bool wasPaused = thread->isPaused();
        if (!wasPaused) {
            thread->setPaused(true);
            // The thread gets a moment to stop appending before the list is read.
            QThread::msleep(kDetachWaitMs);
        }
        const int shown = showArchiveList();
        // Entries shown now whose maps are still on their way add no row again.
        m_entriesToSkip = qMax(0, m_entriesDropped + shown - m_entriesReceived);
        m_startTime = thread->startTime();
        m_pauseTime = thread->pauseTime();
        ui->dateBegin->setDate(thread->beginTime().date());
        ui->timeBegin->setTime(thread->beginTime().time());
        ui->dateEnd->setDate(thread->endTime().date());
        ui->timeEnd->setTime(thread->endTime().time());
        m_receivedCount = int(thread->emittedCount());
        m_recordCount = int(thread->recordCount());
        // Connects the thread only if the page is not connected yet; it also clears m_breakLine,
        // which is why the stored value is read after it.
        prepareWidgetToStartArchiveThread();
        ui->progressBar->setValue(m_receivedCount);

        const QVariantMap props = editor->editorProperties();
        m_startWriteIndex = props.value(kStartWriteIndex).toInt();
        m_breakLine = props.value(kBreakLine).toBool();
        ui->spnNumRecords->setValue(props.value(kNumRecords).toInt());
        m_numRecords = ui->spnNumRecords->value();
        ui->cmbArchiveType->setCurrentIndex(props.value(kArchiveIndex).toInt());
        if (!m_file.fileName().isEmpty())
            setFileName(m_file.fileName());
        // A pause of the user's: Continue is shown, the elapsed time stays frozen at the pause,
        // and the timer that the preparation started is stopped.
        if (wasPaused) {
            ui->btnPause->hide();
            ui->btnContinue->show();
            ui->lbDeltaTime->setText(archivepage::elapsedText(m_startTime.msecsTo(m_pauseTime)));
            m_timer.stop();
        } else {
            // Resumes the download the page paused above.
            thread->setPaused(false);
        }
        return;
    }

    // No download runs: the table is rebuilt from the device's list, and an empty list clears the
    // plot.
    const int n = showArchiveList();
    if (n < 1) {
        m_plotter->clearCurves();
        return;
    }
    ui->btnSaveInFile->setEnabled(true);
    const QVariantMap props = editor->editorProperties();
    m_startWriteIndex = props.value(kStartWriteIndex).toInt();
    // Records the file does not hold yet are appended; this writes only while m_file still names
    // the download's file.
    if (!props.value(kFileName).toString().isEmpty() && n != m_startWriteIndex)
        appendLastNRecords(true);
    drawPlot();
}

void ArchiveWidget::showDeviceState()
{
}

void ArchiveWidget::disconnectWidget()
{
    LOG_INFO;
    // The editor's thread is preferred, then the one this page followed.
    ArchiveThread *thread = editor->archiveThread();
    if (!thread)
        thread = m_archiveThread.data();
    if (!thread)
        return;
    // Detached before the wait, so the records that arrive while the thread ends add no rows.
    resetWidget();
    // The download ends here, and its file gets every record it received,
    // before the device is let go (and perhaps deleted).
    thread->cancelAndWait();
    appendLastNRecords(true);
}

void ArchiveWidget::onUpdateButtons()
{
}

void ArchiveWidget::onModified()
{
    ui->txtPrefix->setPlaceholderText(defaultPrefix());
}

void ArchiveWidget::onDeviceTagsDeleting()
{
    LOG_INFO;
    ArchiveThread *thread = m_archiveThread.data();
    if (!thread || thread->isFinished())
        return;
    // The tags, perhaps the device, go: the download ends now and its file
    // gets every record before it is renamed.
    thread->cancelAndWait();
    appendLastNRecords(true);
    const QString written = editor->editorProperties().value(kFileName).toString();
    // The label changes only if the rename succeeds; QFile::rename() does not overwrite an
    // existing file.
    if (!written.isEmpty() && QFile::rename(written, written + QLatin1String("_Canceled")))
        setFileName(written + QLatin1String("_Canceled"));
}

// ---- settings fields ---------------------------------------------------------------

void ArchiveWidget::on_dateBegin_dateChanged(const QDate &date)
{
    // Begin not after end, both in one calendar year (slots count from 1 January).
    if (date > ui->dateEnd->date())
        ui->dateEnd->setDate(date);
    else if (ui->dateEnd->date().year() != date.year())
        ui->dateEnd->setDate(QDate(date.year(), 12, 31));
    // Each change is stored, so that a page built again and the file name and header see the
    // range.
    storeDateRange();
}

void ArchiveWidget::on_dateEnd_dateChanged(const QDate &date)
{
    if (date < ui->dateBegin->date())
        ui->dateBegin->setDate(date);
    else if (ui->dateBegin->date().year() != date.year())
        ui->dateBegin->setDate(QDate(date.year(), 1, 1));
    storeDateRange();
}

void ArchiveWidget::on_timeBegin_timeChanged(const QTime &time)
{
    // Times are kept in order only within a single day; on different days the dates alone order
    // the range.
    if (ui->dateBegin->date() == ui->dateEnd->date() && time > ui->timeEnd->time())
        ui->timeEnd->setTime(time);
    storeDateRange();
}

void ArchiveWidget::on_timeEnd_timeChanged(const QTime &time)
{
    if (ui->dateBegin->date() == ui->dateEnd->date() && time < ui->timeBegin->time())
        ui->timeBegin->setTime(time);
    storeDateRange();
}

void ArchiveWidget::storeDateRange()
{
    // Stored as date-times; getArchiveFileName() and writeArchiveHeader() read them back.
    editor->setEditorProperty(kBeginDate, QDateTime(ui->dateBegin->date(), ui->timeBegin->time()));
    editor->setEditorProperty(kEndDate, QDateTime(ui->dateEnd->date(), ui->timeEnd->time()));
}

void ArchiveWidget::on_txtPrefix_editingFinished()
{
    editor->setEditorProperty(kPrefix, ui->txtPrefix->text());
}

void ArchiveWidget::on_spnNumRecords_valueChanged(int value)
{
    editor->setEditorProperty(kNumRecords, value);
}

QString ArchiveWidget::defaultPrefix() const
{
    return archivepage::defaultPrefix(editor);
}

void ArchiveWidget::setFileName(const QString &path)
{
    // The label shows only the file's name; the property holds the full path.
    ui->lbFileName->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    editor->setEditorProperty(kFileName, path);
}

// ---- download ---------------------------------------------------------------------------

void ArchiveWidget::on_btnGetArchive_clicked()
{
    LOG_INFO;
    // Nothing starts unless ensureDeviceChecked() agrees.
    if (!ensureDeviceChecked())
        return;
    const QDateTime begin(ui->dateBegin->date(), ui->timeBegin->time());
    const QDateTime end(ui->dateEnd->date(), ui->timeEnd->time());
    m_numRecords = ui->spnNumRecords->value();
    LOG_INFO << QStringLiteral("\"%1\" - \"%2\"")
                    .arg(begin.toString(QLatin1String(kTableTimeFormat)), end.toString(QLatin1String(kTableTimeFormat)));
    // The editor returns null when it will not start a download; the page then stays idle.
    m_archiveThread = editor->getArchiveThreadToStart(begin, end, ui->cmbArchiveType->currentIndex());
    if (!m_archiveThread)
        return;

    // A new download starts from an empty table, no file and counters at zero.
    initTableWidget();
    setFileName(QString());
    editor->setEditorProperty(kNumRecords, m_numRecords);
    m_startTime = QDateTime::currentDateTime();
    m_receivedCount = 0;
    m_startWriteIndex = 0;
    m_recordCount = int(m_archiveThread->recordCount());
    m_entriesReceived = 0;
    m_entriesDropped = 0;
    m_entriesToSkip = 0;
    m_inGapRun = false;

    // All records fit the table: the download runs without a file.
    if (m_numRecords >= m_recordCount) {
        prepareWidgetToStartArchiveThread();
        m_archiveThread->start();
        return;
    }
    // For example, with 250000 records and 100000 to display, the message says the last 100500 are
    // shown, as the table keeps up to one chunk more.
    const QString question = tr("Too many records for display - %1!\nOnly last %2 records w'll be shown!\n"
                                "All records w'll be written to the file.")
                                 .arg(m_recordCount)
                                 .arg(m_numRecords + kChunk);
    if (archivepage::warn(this, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        releaseArchiveThread();
        return;
    }
    // A larger download needs a file, since rows leave the table; cancelling the question or the
    // dialog, or a file that cannot be created, releases the thread.
    const QString path = getArchiveFileName(ui->txtPrefix->text());
    // m_archiveThread is read again after the modal dialogs, before the thread is started.
    if (!path.isEmpty() && createArchiveFile(path) && m_archiveThread) {
        prepareWidgetToStartArchiveThread();
        m_archiveThread->start();
        return;
    }
    releaseArchiveThread();
}

bool ArchiveWidget::addsListEntry(RecordKind kind)
{
    // As the download counts: one entry per data record, per run of gaps
    // and for the end marker.
    const bool gap = kind == RecordKind::Gap;
    // For example, Data, Gap, Gap, Gap, Data adds three entries: the first gap of a run adds one,
    // and the gaps after it add none.
    const bool adds = !gap || !m_inGapRun;
    m_inGapRun = gap;
    if (adds)
        ++m_entriesReceived;
    return adds;
}

void ArchiveWidget::onAppendArchiveData(const QVariantMap &record)
{
    // Every map counts toward the progress bar, skipped ones included.
    ++m_receivedCount;
    const RecordFields fields = recordFields(record);
    const RecordKind kind = fields.kind();
    // A map whose entry was already shown when the table was rebuilt adds no row.
    if (addsListEntry(kind) && m_entriesToSkip > 0) {
        --m_entriesToSkip;
        return;
    }

    // A data record ends a run of gaps; the flag is also stored, so that a page built again goes
    // on with the same run.
    if (kind == RecordKind::Data) {
        appendRow(fields);
        if (m_breakLine) {
            m_breakLine = false;
            editor->setEditorProperty(kBreakLine, false);
        }
    } else if (kind != RecordKind::Gap) {
        appendRow(fields);
    } else if (!m_breakLine) {
        appendRow(fields);
        m_breakLine = true;
        editor->setEditorProperty(kBreakLine, true);
    }

    Device *d = device();
    // Without a file the download fits the table, so nothing is written or trimmed.
    if (m_file.fileName().isEmpty() || !d)
        return;
    // The file gets every record, 500 at a time while the download runs.
    if (shownRowCount() % kChunk == 0 && d->archiveRecordCount() - m_startWriteIndex >= kChunk)
        appendLastNRecords(false);

    // The table keeps the newest rows; rows leave with their list entries,
    // only when these are in the file.
    if (shownRowCount() > m_numRecords + kChunk) {
        // The pending rows go into the table first, so that table rows and list entries line up
        // while the first 500 are removed.
        flushPendingRows();
        QTableWidget *table = ui->tableWidget;
        // The download stays paused while the list is changed and any message box is open.
        DownloadHold hold(m_archiveThread.data());
        const int total = d->archiveRecordCount();
        LOG_INFO << "archiveList count: " << total << "table:" << table->rowCount();
        LOG_INFO << "startWriteIndex: " << m_startWriteIndex;
        // More than a chunk not yet written: one more chunk is appended before the trim.
        if (m_startWriteIndex + kChunk < total)
            appendLastNRecords(false);
        // Only entries already in the file are removed; otherwise the table grows until a later
        // record tries again.
        if (m_startWriteIndex >= kChunk) {
            table->model()->removeRows(0, kChunk);
            d->removeFirstArchiveRecords(kChunk);
            m_startWriteIndex -= kChunk;
            m_entriesDropped += kChunk;
        }
        // Stored so that a page built again writes from the right entry.
        editor->setEditorProperty(kStartWriteIndex, m_startWriteIndex);
        LOG_INFO << "startWriteIndex: " << m_startWriteIndex;
    }
}

void ArchiveWidget::on_btnPause_clicked()
{
    // The helper switches the buttons, uses the timer, and records the pause instant in
    // m_pauseTime.
    archivepage::pauseDownload(m_archiveThread, downloadControls(), &m_pauseTime);
}

void ArchiveWidget::on_btnContinue_clicked()
{
    // m_startTime is passed by pointer together with m_pauseTime, so the helper can carry the
    // elapsed time on.
    archivepage::continueDownload(m_archiveThread, downloadControls(), &m_startTime, m_pauseTime);
}

archivepage::DownloadControls ArchiveWidget::downloadControls()
{
    return {ui->btnPause, ui->btnContinue, &m_timer};
}

void ArchiveWidget::on_btnCancel_clicked()
{
    if (!archivepage::confirmCancel(this))
        return;
    // With a file, the download is held still while the user chooses to delete the file or keep it
    // renamed with "_Canceled".
    if (!m_file.fileName().isEmpty()) {
        if (m_archiveThread)
            m_archiveThread->setPaused(true);
        m_timer.stop();
        const QString path = m_file.fileName();
        const QString question =
            tr("Your download data was written to the file:\n%1!\nDo you want to delete it?\n").arg(QFileInfo(path).fileName());
        if (archivepage::warn(this, question, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes) {
            if (QFile::remove(path)) {
                m_file.setFileName(QString());
                setFileName(QString());
            }
        } else {
            const QString renamed = path + QLatin1String("_Canceled");
            // An earlier cancelled file of the same name is removed, as QFile::rename() does not
            // overwrite.
            if (QFile::exists(renamed))
                QFile::remove(renamed);
            if (QFile::rename(path, renamed)) {
                // m_file follows the rename, so the records the finished thread still delivers are
                // appended to the renamed file; after a deletion m_file is empty and they are not
                // written.
                m_file.setFileName(renamed);
                setFileName(renamed);
            }
        }
    }
    if (m_archiveThread)
        m_archiveThread->cancel();
    m_timer.stop();
}

void ArchiveWidget::onFinishedArchiveData()
{
    LOG_INFO << m_archiveThread.data();
    // The last records may still be gathering.
    m_relay->flush();
    resetWidget();
    // The remaining list entries go to the file, which is then closed out for this download.
    appendLastNRecords(true);
    m_archiveThread = nullptr;
}

void ArchiveWidget::releaseArchiveThread()
{
    // The editor drops its thread too, so the next initWidget() finds no download.
    editor->removeArchiveThread();
    m_archiveThread = nullptr;
}

void ArchiveWidget::prepareWidgetToStartArchiveThread()
{
    LOG_INFO;
    // Connected only once per download: m_connected guards against a second connection when a page
    // takes up a running download.
    if (!m_connected && m_archiveThread) {
        // Records reach onAppendArchiveData() in order, in the GUI thread.
        connect(m_archiveThread, &ArchiveThread::appendArchiveData, m_relay, &archivepage::RecordRelay::push,
                Qt::DirectConnection);
        // finished is emitted from the download thread; the automatic connection queues
        // onFinishedArchiveData() into the GUI thread.
        connect(m_archiveThread, &QThread::finished, this, &ArchiveWidget::onFinishedArchiveData);
        m_connected = true;
    }
    // A flush still scheduled from an earlier download or state is dropped.
    m_display->cancel();
    // The bar runs up to the thread's record count.
    archivepage::showCountProgress(ui->progressBar, m_recordCount);
    ui->btnPause->show();
    ui->btnCancel->show();
    m_breakLine = false;
    ui->btnGetArchive->setEnabled(false);
    ui->btnSaveInFile->setEnabled(false);
    ui->btnArchiveDir->setEnabled(false);
    // The elapsed time shown is updated once a second.
    m_timer.setInterval(1000);
    m_timer.start();
}

void ArchiveWidget::resetWidget()
{
    LOG_INFO << m_archiveThread.data();
    // Both connections go together, and the relay is cleared, so nothing of this download reaches
    // the page after the reset.
    if (m_archiveThread && m_connected) {
        disconnect(m_archiveThread, &ArchiveThread::appendArchiveData, m_relay, &archivepage::RecordRelay::push);
        m_relay->clear();
        disconnect(m_archiveThread, &QThread::finished, this, &ArchiveWidget::onFinishedArchiveData);
        // A download that still runs gets a moment to notice; one that ended needs none.
        if (m_archiveThread->isRunning())
            QThread::msleep(kDetachWaitMs);
    }
    m_display->cancel();
    // The last rows widen the columns like those before them.
    flushPendingRows();
    // Clearing this also stops flushPendingRows() from widening columns and lets the next download
    // connect.
    m_connected = false;
    // Hidden first: a bar on screen repaints at once when its value changes.
    ui->progressBar->hide();
    ui->progressBar->setValue(0);
    ui->btnPause->hide();
    ui->btnContinue->hide();
    ui->btnCancel->hide();
    ui->btnGetArchive->setEnabled(true);
    ui->btnArchiveDir->setEnabled(true);
    // A table with rows can still be saved to a file.
    ui->btnSaveInFile->setEnabled(ui->tableWidget->rowCount() > 0);
    m_timer.stop();
}

void ArchiveWidget::updateTimer()
{
    // Elapsed since m_startTime; after a pause, showTagsInFields() shows the time frozen at
    // m_pauseTime instead.
    ui->lbDeltaTime->setText(archivepage::elapsedText(m_startTime.msecsTo(QDateTime::currentDateTime())));
    QCoreApplication::processEvents();
}

// ---- table and plot -----------------------------------------------------------------

void ArchiveWidget::setArchiveHeaderLabels(const QStringList &labels)
{
    m_headerLabels = labels;
    showHeaderLabels();
}

void ArchiveWidget::showHeaderLabels()
{
    QTableWidget *table = ui->tableWidget;
    // Labels beyond the table's five columns are cut off.
    table->setHorizontalHeaderLabels(m_headerLabels.mid(0, table->columnCount()));
    // A column the model page gives no title holds nothing of its
    // instrument: it is not shown (it would be headed by its number).
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnHidden(column, !m_headerLabels.isEmpty() && column >= m_headerLabels.size());
}

struct ArchiveWidget::PendingRow {
    // The cells of one row not yet in the table; a null cell leaves that column empty, and
    // placeRow() hands each item to the table.
    std::unique_ptr<QTableWidgetItem> cells[kColumns];
};

void ArchiveWidget::appendRow(const RecordFields &record)
{
    // Index among the pending rows; flushPendingRows() adds the table's row count to it.
    const int index = int(m_pendingRows.size());
    m_pendingRows.push_back(makeRow(record));
    // What may widen the columns, judged before any text is written.
    if (record.kind() != RecordKind::Data) {
        m_widestPending.addText(index, 0, int(m_pendingRows.back().cells[0]->text().size()));
        return;
    }
    // At most four parameters are shown, in columns 1 to 4; further ones get no cell.
    const int shown = std::min<int>(int(record.params.size()), kColumns - 1);
    for (int k = 0; k < shown; ++k)
        m_widestPending.addValue(index, k + 1, paramValue(record.params.at(k)));
}

void ArchiveWidget::flushPendingRows()
{
    if (m_pendingRows.empty())
        return;
    QTableWidget *table = ui->tableWidget;
    const int first = table->rowCount();
    const int last = first + int(m_pendingRows.size()) - 1;
    // The table grows once for the whole batch.
    table->setRowCount(last + 1);
    {
        // The new rows' cells are announced in one change, not one each.
        const QSignalBlocker quiet(table->isSortingEnabled() ? nullptr : table->model());
        for (size_t i = 0; i < m_pendingRows.size(); ++i)
            placeRow(first + int(i), &m_pendingRows[i]);
    }
    m_pendingRows.clear();
    // The candidates that may widen columns are taken before the batch is cleared, then moved to
    // table rows by adding first.
    QList<int> widest = m_widestPending.rows();
    m_widestPending.clear();
    if (!table->isSortingEnabled()) {
        QAbstractItemModel *model = table->model();
        // Replaces the signals blocked above with a single one covering the new rows and all
        // columns.
        emit model->dataChanged(model->index(first, 0), model->index(last, table->columnCount() - 1));
    }
    // The first rows of a download fit the columns, so that the texts are
    // readable while it runs; later ones widen them where they need more.
    if (!m_connected)
        return;
    // The first batch fits every column; later batches pass widenColumns() their row range, 50
    // sample rows and the candidate rows.
    if (first == 0)
        table->resizeColumnsToContents();
    for (int &row : widest)
        row += first;
    archivepage::widenColumns(table, first, last, first == 0 ? 0 : kWidenSampleRows, widest);
}

int ArchiveWidget::shownRowCount() const
{
    // Pending rows count too, so the write and trim decisions in onAppendArchiveData() see rows
    // the throttle has not placed yet.
    return ui->tableWidget->rowCount() + int(m_pendingRows.size());
}

void ArchiveWidget::initTableWidget()
{
    m_pendingRows.clear();
    m_widestPending.clear();
    QTableWidget *table = ui->tableWidget;
    // QTableWidget::clear() also drops the header items, so the labels are applied again below.
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(kColumns);
    if (m_headerLabels.isEmpty())
        m_headerLabels = QStringList{"Date", "Param1", "Param2", "Param3", "Param4"};
    showHeaderLabels();
}

ArchiveWidget::PendingRow ArchiveWidget::makeRow(const RecordFields &record)
{
    PendingRow row;
    const RecordKind kind = record.kind();
    if (kind != RecordKind::Data) {
        // Markers (gaps, end) hold only their text, in the first column.
        row.cells[0] = std::make_unique<QTableWidgetItem>(markerText(kind));
        return row;
    }
    // Texts are written when shown.
    row.cells[0].reset(ArchiveCell::time(record.year, record.seconds));
    const int shown = std::min<int>(int(record.params.size()), kColumns - 1);
    for (int k = 0; k < shown; ++k)
        row.cells[k + 1].reset(ArchiveCell::value(paramValue(record.params.at(k))));
    return row;
}

void ArchiveWidget::placeRow(int row, PendingRow *cells)
{
    for (int column = 0; column < kColumns; ++column) {
        if (cells->cells[column])
            ui->tableWidget->setItem(row, column, cells->cells[column].release());
    }
}

void ArchiveWidget::setRow(int row, const RecordFields &record)
{
    PendingRow cells = makeRow(record);
    placeRow(row, &cells);
}

int ArchiveWidget::showArchiveList()
{
    // Rebuilds the table from the editor's copy of the device's archive list and returns the
    // number of entries.
    initTableWidget();
    const QList<QVariantMap> records = editor->deviceArchiveRecords();
    const int n = int(records.size());
    ui->tableWidget->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const RecordFields record = recordFields(records.at(i));
        const RecordKind kind = record.kind();
        setRow(i, record);
        // m_breakLine ends up matching the last data or gap entry, so records that arrive later
        // continue the same run of gaps.
        if (kind == RecordKind::Data)
            m_breakLine = false;
        else if (kind == RecordKind::Gap)
            m_breakLine = true;
        // While a download delivers records the table is rebuilt in one go.
        if (i % 100 == 0 && !m_connected)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    // Every column is fitted once, after the last row.
    ui->tableWidget->resizeColumnsToContents();
    return n;
}

void ArchiveWidget::drawPlot()
{
    // Column numbers from 1; curves[] is indexed by column minus one, so a column can be at most
    // 8.
    const QList<int> chosen = archivepage::plotColumns(ui->tableWidget);
    m_plotter->clearCurves();
    const QList<QVariantMap> records = editor->deviceArchiveRecords();
    LOG_INFO << "**** " << chosen;
    LOG_INFO << "points count:" << records.size();
    if (records.isEmpty())
        return;

    QVector<QPointF> curves[8];
    float minY = 2000.0f;
    float maxY = -2000.0f;
    // Epoch seconds in double: single precision would round them to 128 s.
    double firstX = 0;
    double lastX = 0;
    bool hasPoint = false;
    // Each chosen curve is sized for one point per record.
    for (int c : chosen)
        curves[c - 1].reserve(records.size());
    archivepage::EventPump pump;
    // Records come day by day: the calendar is worked out once a day.
    qint64 dayKey = -1;
    double dayStart = 0;
    for (const QVariantMap &record : records) {
        const RecordFields fields = recordFields(record);
        if (fields.kind() == RecordKind::Data) {
            const int year = fields.year;
            const qint64 seconds = fields.seconds;
            const qint64 day = seconds / kSecondsPerDay;
            // The key combines year and day, and a day of the year is below 1000, so it never
            // repeats. For example, year 2024 and 3459600 s give day 40 and key 2024040; x is the
            // epoch time at the start of that day plus 3600 s.
            if (qint64(year) * 1000 + day != dayKey) {
                dayKey = qint64(year) * 1000 + day;
                dayStart = double(recordTime(year, day * kSecondsPerDay).toSecsSinceEpoch());
            }
            const double x = dayStart + double(seconds % kSecondsPerDay);
            // Zero counts as "not set": the first data record fixes the left edge of the plot.
            if (firstX == 0)
                firstX = x;
            const QVariantList &params = fields.params;
            for (int c : chosen) {
                // A record without this parameter adds no point.
                if (c - 1 >= params.size())
                    continue;
                float v = paramValue(params.at(c - 1));
                // NaN and infinity are plotted as 0 and take part in the Y range.
                if (std::isnan(v) || std::isinf(v))
                    v = 0;
                minY = std::min(minY, v);
                maxY = std::max(maxY, v);
                lastX = x;
                hasPoint = true;
                curves[c - 1].append(QPointF(x, double(v)));
            }
        }
        // Called once per record, markers included.
        pump.pump();
    }

    LOG_INFO << "config plot...";
    // X values are epoch seconds, shown as UTC.
    m_plotter->setUtcTime(true);
    m_plotter->setDrawMode(false);
    for (int c : chosen)
        m_plotter->setCurveData(c - 1, curves[c - 1]);
    // A flat range is opened by 1 each way: for example, min and max both 5 give 4 to 6.
    if (std::fabs(maxY - minY) < 1) {
        minY -= 1;
        maxY += 1;
    }
    // Without a point the X range collapses to firstX.
    if (!hasPoint)
        lastX = firstX;
    PlotSettings settings;
    settings.minX = firstX;
    settings.maxX = lastX;
    settings.minY = double(minY);
    settings.maxY = double(maxY);
    settings.adjust();
    m_plotter->setPlotSettings(settings);
    m_plotter->setFocus(Qt::OtherFocusReason);
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    LOG_INFO << "minX" << QDateTime::fromSecsSinceEpoch(qint64(settings.minX), Qt::UTC).toString(format) << "maxX"
             << QDateTime::fromSecsSinceEpoch(qint64(settings.maxX), Qt::UTC).toString(format);
    LOG_INFO << "minY" << settings.minY << "maxY" << settings.maxY;
}

void ArchiveWidget::on_btnPlotter_clicked()
{
    drawPlot();
    ui->archTabWidget->setCurrentIndex(1);
}

void ArchiveWidget::newPlot()
{
}

void ArchiveWidget::addPlot()
{
}

// ---- files ----------------------------------------------------------------------------

QString ArchiveWidget::getArchiveFileName(const QString &prefix)
{
    const QVariantMap props = editor->editorProperties();
    QString proposal;
    // A proposed name needs the stored begin, end and archive type; otherwise the dialog opens
    // without one.
    if (props.contains(kBeginDate) && props.contains(kEndDate) && props.contains(kArchiveType)) {
        QString used = prefix;
        // A typed prefix is stored for the next time; an empty one falls back to the default.
        if (!used.isEmpty())
            editor->setEditorProperty(kPrefix, used);
        else
            used = defaultPrefix();
        proposal = blockarchive::fileName(used, props.value(kArchiveType).toString(), props.value(kBeginDate).toDateTime(),
                                          props.value(kEndDate).toDateTime());
    }
    return archivepage::askSaveFileName(this, proposal);
}

void ArchiveWidget::writeArchiveHeader(ArchiveTextFile &file)
{
    const QVariantMap props = editor->editorProperties();
    // With no editor properties the file gets no header line.
    if (props.isEmpty())
        return;
    FileHeader header;
    header.deviceId = editor->deviceIdText();
    header.deviceName = editor->deviceName();
    header.comment = editor->deviceComment();
    header.portSettings = archivepage::portSettingsText(editor->devicePort());
    header.address = editor->deviceAddress();
    header.archiveType = props.value(kArchiveType).toString();
    header.begin = props.value(kBeginDate).toDateTime();
    header.end = props.value(kEndDate).toDateTime();
    file.writeLine(headerLine(header));
}

void ArchiveWidget::writeArchiveRecord(ArchiveTextFile &file, const QVariantMap &record)
{
    const QString line = recordLine(record);
    // A record that yields an empty line is not written.
    if (!line.isEmpty())
        file.writeLine(line);
}

bool ArchiveWidget::createArchiveFile(const QString &path)
{
    // m_file is set first; on failure it is cleared again, so appendLastNRecords() writes nothing.
    m_file.setFileName(path);
    ArchiveTextFile file(path);
    QString failure;
    // open(true) starts the file anew with just the header; records are appended later through
    // open(false).
    if (!file.open(true)) {
        failure = tr("Cannot open file for writing: %1").arg(file.errorString());
    } else {
        writeArchiveHeader(file);
        if (!file.close())
            failure = tr("Cannot write file: %1").arg(file.errorString());
    }
    if (!failure.isEmpty()) {
        archivepage::warn(this, failure);
        // The failure also lets the editor's download thread go, so it is not started.
        releaseArchiveThread();
        m_file.setFileName(QString());
        return false;
    }
    setFileName(path);
    return true;
}

bool ArchiveWidget::appendLastNRecords(bool final)
{
    if (m_file.fileName().isEmpty())
        return false;
    ArchiveTextFile file(m_file.fileName());
    if (!file.open(false)) {
        // The download is held while the message is open.
        DownloadHold hold(m_archiveThread.data());
        archivepage::warn(this, tr("Cannot open file for append: %1").arg(file.errorString()));
        return false;
    }
    Device *d = device();
    const int total = d ? d->archiveRecordCount() : 0;
    // final writes up to the end of the list, otherwise exactly one chunk. For example, at index
    // 1000 a non-final call writes entries 1000 to 1499; a final call with 1200 entries writes
    // 200.
    const int last = final ? total - 1 : m_startWriteIndex + kChunk - 1;
    LOG_INFO << (final ? "true" : "false") << "start: " << m_startWriteIndex << last << " / " << total << " - "
             << ui->tableWidget->rowCount();
    // A range that ends before the write index writes nothing.
    const int count = qMax(0, last - m_startWriteIndex + 1);
    const QList<QVariantMap> records = d ? d->archiveRecords(m_startWriteIndex, count) : QList<QVariantMap>();
    for (const QVariantMap &record : records)
        writeArchiveRecord(file, record);
    const bool written = file.close();
    if (written) {
        // The index moves by the records actually read from the list, only once the file closed
        // without error.
        m_startWriteIndex += int(records.size());
    } else {
        // A full disk is no success: the records stay to be written again.
        DownloadHold hold(m_archiveThread.data());
        archivepage::warn(this, tr("Cannot write file: %1").arg(file.errorString()));
    }
    editor->setEditorProperty(kStartWriteIndex, m_startWriteIndex);
    // A final call closes the file out even if writing failed: later calls write nothing.
    if (final)
        m_file.setFileName(QString());
    return written;
}

void ArchiveWidget::setFileButtonsEnabled(bool enabled)
{
    ui->btnGetArchive->setEnabled(enabled);
    ui->btnSaveInFile->setEnabled(enabled);
    ui->btnPlotter->setEnabled(enabled);
    ui->btnArchiveDir->setEnabled(enabled);
}

void ArchiveWidget::on_btnSaveInFile_clicked()
{
    saveFile();
}

void ArchiveWidget::saveFile()
{
    // createArchiveFile() writes the header and closes the file; the records are then appended
    // through a second open.
    const QString path = getArchiveFileName(ui->txtPrefix->text());
    if (path.isEmpty() || !createArchiveFile(path))
        return;
    ArchiveTextFile file(path);
    if (!file.open(false)) {
        archivepage::warn(this, tr("Cannot open file for writing: %1").arg(file.errorString()));
        m_file.setFileName(QString());
        return;
    }
    const QList<QVariantMap> records = editor->deviceArchiveRecords();
    const int n = int(records.size());
    LOG_INFO << "count:" << n;
    archivepage::showCountProgress(ui->progressBar, n);
    // The buttons stay off while events are processed in the loop, so no second save or download
    // starts meanwhile.
    setFileButtonsEnabled(false);
    for (int i = 0; i < n; ++i) {
        writeArchiveRecord(file, records.at(i));
        if (i % 100 == 0) {
            ui->progressBar->setValue(i);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        }
    }
    const bool written = file.close();
    // m_file was set by createArchiveFile(); clearing it keeps appendLastNRecords() from writing
    // to this file.
    m_file.setFileName(QString());
    ui->progressBar->hide();
    setFileButtonsEnabled(true);
    if (!written)
        archivepage::warn(this, tr("Cannot write file: %1").arg(file.errorString()));
}

bool ArchiveWidget::readArchiveFile(const QString &fileName)
{
    // Read with the system's text encoding.
    RecordFileReader reader(fileName, QStringConverter::System);
    if (!reader.open()) {
        archivepage::warn(this, tr("Cannot open file for reading: %1").arg(reader.errorString()));
        return false;
    }
    if (editor->editorProperties().isEmpty())
        return true;
    QString head;
    const bool headRead = reader.readHeader(&head);
    // A header that reads as empty ends the read with success and leaves the page unchanged.
    if (headRead && head.isEmpty())
        return true;
    LOG_INFO << "Archive File head:" << head;
    const ParsedHeader header = parseHeader(head);
    LOG_INFO << "fields count:" << header.parts.size();
    LOG_INFO << "deviceVersion:" << editor->deviceIdText();
    // The helper decides from whether a header was found, whether it is complete, and the file's
    // and editor's device ids.
    if (!archivepage::acceptFileHeader(this, headRead && header.found, header.complete(), header.deviceId,
                                       editor->deviceIdText()))
        return false;

    // The range as the instrument's calendar has it.
    const QDateTime begin = header.begin;
    const QDateTime end = header.end;
    LOG_INFO << begin << end;
    // The records are read whole before anything of the page changes; as
    // after a download, the page keeps the newest of them up to the rows it
    // is set to display.
    const int limit = ui->spnNumRecords->value();
    // Record lines carry seconds within a year, so the year of the file's begin date is needed to
    // parse them.
    const int year = begin.date().year();
    QList<QVariantMap> records;
    const RecordFileReader::Outcome outcome = reader.readRecords(
        this, tr("Read archive file ..."), -1, -1,
        RecordFileReader::collectNewest(&records, limit,
                                        [year](const QString &line, QVariantMap *record) {
                                            return parseRecordLine(line, year, record);
                                        }),
        {ui->btnGetArchive, ui->btnSaveInFile, ui->btnPlotter, ui->btnArchiveDir});
    // The page went away while reading: nothing more is touched, and no message is shown.
    if (outcome == RecordFileReader::Outcome::PageGone)
        return false;
    if (!reader.accept(this, outcome, QString()))
        return false;

    // Setting the fields runs the date and time slots, which store the file's range in the editor
    // properties.
    ui->cmbArchiveType->setCurrentIndex(header.archiveIndex);
    ui->dateBegin->setDate(begin.date());
    ui->timeBegin->setTime(begin.time());
    ui->dateEnd->setDate(end.date());
    ui->timeEnd->setTime(end.time());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The page shows the file's records; m_file stays empty, so nothing is appended to the file.
    if (Device *d = device())
        d->setArchiveRecords(records);
    m_file.setFileName(QString());
    setFileName(fileName);
    showArchiveList();
    // Said of this file or of none: an earlier file's notice does not stay.
    editor->showMessage(reader.records() > records.size()
                            ? tr("The file holds %1 records; the page shows the newest %2 of them.")
                                  .arg(reader.records())
                                  .arg(records.size())
                            : QString());
    setFileButtonsEnabled(true);
    QApplication::restoreOverrideCursor();
    return true;
}

void ArchiveWidget::on_btnArchiveDir_clicked()
{
    // Ctrl held while the button has the focus, or while clicking it.
    const bool held = m_ctrlPressed || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    m_ctrlPressed = false;
    const QString current = editor->editorProperties().value(kFileName).toString();
    const QString path = archivepage::askOpenFileName(this, current);
    // A remembered file that no longer exists is dropped from the label and the properties.
    if (!current.isEmpty() && !QFile::exists(current))
        setFileName(QString());
    if (path.isEmpty())
        return;
    if (held)
        archivepage::openInTextEditor(path);
    else
        readArchiveFile(path);
}

// ---- keys and language --------------------------------------------------------------

void ArchiveWidget::keyPressEvent(QKeyEvent *event)
{
    // Ctrl is tracked only while the folder button has the focus; any key release clears the flag.
    if (focusWidget() == ui->btnArchiveDir) {
        m_ctrlPressed = event->modifiers() & Qt::ControlModifier;
        LOG_INFO << (m_ctrlPressed ? "true" : "false");
    }
    DeviceWidget::keyPressEvent(event);
}

void ArchiveWidget::keyReleaseEvent(QKeyEvent *event)
{
    m_ctrlPressed = false;
    LOG_INFO << "false";
    DeviceWidget::keyReleaseEvent(event);
}

void ArchiveWidget::changeEvent(QEvent *event)
{
    // Only language changes are handled here and passed on to DeviceWidget::changeEvent().
    if (event->type() != QEvent::LanguageChange)
        return;
    const int index = ui->cmbArchiveType->currentIndex();
    // The form's retranslation blanks the file name and the elapsed time.
    const QString fileName = ui->lbFileName->text();
    const QString elapsed = ui->lbDeltaTime->text();
    // The combo box is kept quiet, so refilling it during retranslation runs no slot.
    ui->cmbArchiveType->blockSignals(true);
    ui->retranslateUi(this);
    ui->lbFileName->setText(fileName);
    ui->lbDeltaTime->setText(elapsed);
    ui->cmbArchiveType->setCurrentIndex(index);
    // The plot tab is added in the constructor, so the form's retranslation does not name it.
    ui->archTabWidget->setTabText(1, tr("Plotter"));
    DeviceWidget::changeEvent(event);
    ui->cmbArchiveType->blockSignals(false);
}
