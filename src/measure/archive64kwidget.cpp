/*
 * Drives one archive download at a time and shows its records. The editor hands out an
 * Archive64KThread, whose signals are connected queued before it starts. Each record with a
 * nonzero date becomes a table row, while records without a date carry progress, status, channel
 * count and interval. The records themselves live in the device's archive list, which the table
 * rebuild, the plot and the CSV writer read back, and which a loaded file replaces. m_channels,
 * m_interval, m_firstTime and m_lastTime come from the download or the file and feed the proposed
 * file name and the file header; resetWidget disconnects a thread before the page drops its
 * pointer to it.
 */
#include "measure/archive64kwidget.h"
#include "ui_archive64kwidget.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "measure/archive64kfile.h"
#include "measure/archive64kthread.h"
#include "measure/archivepage.h"
#include "measure/archivetextfile.h"
#include "measure/plotter.h"
#include "measure/recordfilereader.h"
#include "settings/appsettings.h"
#include "shell/translationmemory.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// While blocks are read the bar runs from 0 to 511 and shows each downloadStep value as a raw
// number.
constexpr int kLastBlock = Archive64KThread::BlockCount - 1;
// How long resetWidget blocks the GUI thread when the thread it disconnects is still running.
constexpr int kDetachWaitMs = 50;
// The two-digit year is what the table shows; the plot log uses four digits.
const char kTableTimeFormat[] = "dd.MM.yy hh:mm:ss";
// Every record of the ring takes a data frame of at least one 4-byte word.
constexpr int kMaxRecords = Archive64KThread::BlockCount * Archive64KThread::BlockBytes / 4;
// A data line of a file holds at least its time and a line feed.
constexpr int kShortestLine = 20;

// A channel is shown only when both its kdop and kosn values are present; a record with just one
// of them leaves that channel's columns empty.
bool hasPair(const QVariantMap &record, int channel)
{
    return record.contains(QStringLiteral("kdop_%1").arg(channel)) && record.contains(QStringLiteral("kosn_%1").arg(channel));
}

// A missing or unreadable "date" gives 0, which onAppendArchiveData takes to mean a control record
// rather than a data row.
quint32 recordDate(const QVariantMap &record)
{
    return record.value(QStringLiteral("date")).toUInt();
}

} // namespace

Archive64KWidget::Archive64KWidget(DeviceEditor *editor) : DeviceWidget(editor), ui(new Ui::Archive64KWidget)
{
    ui->setupUi(this);
    // A change to the device can change the default prefix, so the placeholder is refreshed on
    // each modification.
    connect(editor, &DeviceEditor::modified, this, &Archive64KWidget::onModified);
    connect(&m_timer, &QTimer::timeout, this, &Archive64KWidget::updateTimer);
    // Only a running download is cancelled; its finished signal later resets the page.
    connect(editor, &DeviceEditor::deviceTagsDeleting, this, &Archive64KWidget::onDeviceTagsDeleting);
    // Letters of any script, digits, "_" and "-".
    ui->txtPrefix->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\w\\d_-]*"), QRegularExpression::UseUnicodePropertiesOption), this));
    m_plotter = new Plotter(this);
    // changeEvent retitles tab 1, because this tab is added in code and not by the form.
    ui->archTabWidget->insertTab(1, m_plotter, tr("Plotter"));
    // Rows of a burst of records are painted together.
    m_tableBatch = std::make_unique<archivepage::PaintBatch>(ui->tableWidget);
    LOG_INFO << "";
}

Archive64KWidget::~Archive64KWidget()
{
    // The thread is left alone here: it belongs to the editor, and the QPointer only follows it.
    LOG_INFO << m_archiveThread.data();
    delete ui;
}

QString Archive64KWidget::intervalToString(int code)
{
    return archive64k::intervalToString(code);
}

int Archive64KWidget::intervalFromString(const QString &text)
{
    return archive64k::intervalFromString(text);
}

// ---- the page and its editor ----------------------------------------------------------

void Archive64KWidget::initWidget()
{
    // A download this page still follows belongs to the device shown before.
    if (m_archiveThread)
        detachThread();
    // No download is followed after initWidget, so the progress and download buttons start hidden.
    ui->progressBar->hide();
    ui->btnPause->hide();
    ui->btnContinue->hide();
    ui->btnCancel->hide();
    ui->txtPrefix->setPlaceholderText(defaultPrefix());
}

void Archive64KWidget::showTagsInFields()
{
}

void Archive64KWidget::showDeviceState()
{
}

void Archive64KWidget::disconnectWidget()
{
    LOG_INFO << "";
    if (m_archiveThread)
        detachThread();
}

// Precondition: m_archiveThread is set. The raw pointer is taken first, because resetWidget needs
// m_archiveThread to disconnect the signals, and cancel comes only after that. Records the thread
// still sends while it decodes the blocks it read therefore no longer reach this page.
void Archive64KWidget::detachThread()
{
    Archive64KThread *thread = m_archiveThread.data();
    resetWidget();
    thread->cancel();
    m_archiveThread = nullptr;
}

void Archive64KWidget::onDeviceTagsDeleting()
{
    if (m_archiveThread && m_archiveThread->isRunning())
        m_archiveThread->cancel();
}

void Archive64KWidget::onModified()
{
    ui->txtPrefix->setPlaceholderText(defaultPrefix());
}

QString Archive64KWidget::defaultPrefix() const
{
    return archivepage::defaultPrefix(editor);
}

void Archive64KWidget::setArchiveFileName(const QString &path)
{
    ui->lbFileName->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    m_archiveFileName = path;
}

void Archive64KWidget::on_txtPrefix_editingFinished()
{
    editor->setEditorProperty(QStringLiteral("prefix"), ui->txtPrefix->text());
}

// ---- download ---------------------------------------------------------------------------

void Archive64KWidget::on_btnGetArchive_clicked()
{
    LOG_INFO << "";
    if (!ensureDeviceChecked())
        return;
    // The thread is only taken from the editor here; the page never creates or deletes one.
    Archive64KThread *thread = editor->getArchive64KThreadToStart();
    // Until the editor has released an earlier download it hands that one
    // back: a thread that ran is never started again.
    if (!thread || thread->isRunning() || thread->isFinished())
        return;
    // Everything the connections feed is cleared before start, and the resets after start are
    // still in time: the signals are queued, so no record reaches onAppendArchiveData before this
    // slot returns. m_channels and m_interval stay -1 until a control record carries both.
    m_archiveThread = thread;
    initTableWidget();
    setArchiveFileName(QString());
    m_plotter->clearCurves();
    prepareWidgetToStartArchiveThread();
    thread->start();
    m_startTime = QDateTime::currentDateTime();
    m_firstTime = QDateTime();
    m_lastTime = QDateTime();
    m_channels = -1;
    m_interval = -1;
}

void Archive64KWidget::prepareWidgetToStartArchiveThread()
{
    LOG_INFO << "";
    Archive64KThread *thread = m_archiveThread.data();
    // The connections are queued because the signals come from the thread's run. UniqueConnection
    // keeps a second call for the same thread from adding every row twice.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(thread, &Archive64KThread::downloadStep, this, &Archive64KWidget::onDownloadStep, queued);
    connect(thread, &Archive64KThread::appendArchiveData, this, &Archive64KWidget::onAppendArchiveData, queued);
    connect(thread, &QThread::finished, this, &Archive64KWidget::onFinishedArchiveData, Qt::UniqueConnection);
    // One step per block, 0 to 511; the "%v" format shows the block number instead of a percent.
    ui->progressBar->setRange(0, kLastBlock);
    ui->progressBar->setValue(0);
    ui->progressBar->setFormat(QStringLiteral("%v"));
    ui->progressBar->show();
    ui->btnPause->show();
    ui->btnCancel->show();
    // Download, save, plot and file load stay off while records arrive; resetWidget turns them
    // back on.
    setFileButtonsEnabled(false);
    // Ticks once a second to show the elapsed time; the timer stops in resetWidget or on cancel.
    m_timer.setInterval(1000);
    m_timer.start();
    ui->lbStatus->setText(tr("Download..."));
}

void Archive64KWidget::onAppendArchiveData(const QVariantMap &record)
{
    const int rows = ui->tableWidget->rowCount();
    // Data rows are appended in arrival order. On the first row the bar goes to 1, which is 50%
    // once search_start has set the maximum to 2.
    if (recordDate(record) != 0) {
        if (rows == 0)
            ui->progressBar->setValue(1);
        m_tableBatch->hold();
        ui->tableWidget->setRowCount(rows + 1);
        showArchiveRecord(rows, record);
        return;
    }
    if (record.contains(QStringLiteral("text"))) {
        ui->progressBar->setValue(0);
        ui->lbStatus->setText(record.value(QStringLiteral("text")).toString());
    }
    // A formatted archive ends the handling of this record here, so any other keys it carries are
    // ignored.
    if (record.contains(QStringLiteral("formatted"))) {
        archivepage::inform(this, tr("The archive does not contain data as it is formatted"));
        return;
    }
    if (record.contains(QStringLiteral("search_start"))) {
        // From here the bar shows percent: search, first row, completed.
        ui->progressBar->setValue(0);
        ui->progressBar->setMaximum(2);
        ui->progressBar->setFormat(QStringLiteral("%p%"));
    }
    // Both values must arrive in the same record; until then getArchiveFileName proposes no name.
    if (record.contains(QStringLiteral("channels")) && record.contains(QStringLiteral("interval"))) {
        m_channels = record.value(QStringLiteral("channels")).toInt();
        m_interval = record.value(QStringLiteral("interval")).toInt();
        LOG_INFO << "### Channels:" << m_channels << "Interval:" << m_interval;
    }
    // Only a download that read the whole ring succeeded.
    if (record.contains(QStringLiteral("data_count")) && !record.value(QStringLiteral("canceled")).toBool()
        && record.value(QStringLiteral("data_count")).toInt() == rows) {
        // data_count must equal the rows already in the table. For example, 1200 reported and 1200
        // rows puts the bar at 2 of 2, which is 100%; any other row count gives no message.
        ui->progressBar->setValue(2);
        archivepage::inform(this, tr("Download of device archive %1 completed successfully!").arg(editor->deviceName()));
    }
}

void Archive64KWidget::on_btnPause_clicked()
{
    // The pause time kept here is handed to continueDownload together with the start time that the
    // elapsed display counts from.
    archivepage::pauseDownload(m_archiveThread, downloadControls(), &m_pauseTime);
}

void Archive64KWidget::on_btnContinue_clicked()
{
    archivepage::continueDownload(m_archiveThread, downloadControls(), &m_startTime, m_pauseTime);
}

archivepage::DownloadControls Archive64KWidget::downloadControls()
{
    return {ui->btnPause, ui->btnContinue, &m_timer};
}

void Archive64KWidget::on_btnCancel_clicked()
{
    // The download may end while the question is open, so the thread is checked only after
    // confirmation.
    if (!archivepage::confirmCancel(this))
        return;
    if (!m_archiveThread || !m_archiveThread->isRunning())
        return;
    // The thread decodes what it has read and ends normally.
    m_archiveThread->cancel();
    // The buttons stay visible until the thread's finished signal runs resetWidget.
    m_timer.stop();
    ui->lbStatus->setText(tr("Canceled."));
}

void Archive64KWidget::onDownloadStep(int step)
{
    // -1 is the thread's error report. Any other value is a progress step for the bar.
    if (step != -1) {
        ui->progressBar->setValue(step);
        return;
    }
    // resetWidget runs while the pointer is still set, so it can disconnect this thread.
    resetWidget();
    ui->lbStatus->setText(tr("Download error!"));
    m_archiveThread = nullptr;
}

void Archive64KWidget::onFinishedArchiveData()
{
    LOG_INFO << m_archiveThread.data();
    // The rows already shown stay; resetWidget enables save and plot when there are any.
    resetWidget();
    m_archiveThread = nullptr;
}

void Archive64KWidget::resetWidget()
{
    LOG_INFO << m_archiveThread.data();
    // All three connections made in prepareWidgetToStartArchiveThread are removed, so a later
    // download thread starts clean.
    if (Archive64KThread *thread = m_archiveThread.data()) {
        disconnect(thread, &Archive64KThread::downloadStep, this, &Archive64KWidget::onDownloadStep);
        disconnect(thread, &Archive64KThread::appendArchiveData, this, &Archive64KWidget::onAppendArchiveData);
        disconnect(thread, &QThread::finished, this, &Archive64KWidget::onFinishedArchiveData);
        // A download that still runs gets a moment to notice; one that ended needs none.
        if (thread->isRunning())
            QThread::msleep(kDetachWaitMs);
    }
    // Columns are sized once at the end rather than for every appended row.
    ui->tableWidget->resizeColumnsToContents();
    ui->progressBar->setValue(0);
    ui->progressBar->hide();
    ui->btnPause->hide();
    ui->btnContinue->hide();
    ui->btnCancel->hide();
    ui->btnGetArchive->setEnabled(true);
    ui->btnArchiveDir->setEnabled(true);
    // With no rows, for example after a download error before any data, save and plot stay
    // disabled.
    const bool hasRows = ui->tableWidget->rowCount() > 0;
    ui->btnSaveInFile->setEnabled(hasRows);
    ui->btnPlotter->setEnabled(hasRows);
    m_timer.stop();
}

void Archive64KWidget::updateTimer()
{
    ui->lbDeltaTime->setText(archivepage::elapsedText(m_startTime.msecsTo(QDateTime::currentDateTime())));
    // Events get up to 100 ms on each tick of the timer.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

// ---- table ------------------------------------------------------------------------------

void Archive64KWidget::setArchiveHeaderLabels(const QStringList &labels)
{
    // An empty list keeps the stored labels and only applies them again. Only as many labels as
    // there are columns are used.
    if (!labels.isEmpty())
        m_headerLabels = labels;
    ui->tableWidget->setHorizontalHeaderLabels(m_headerLabels.mid(0, ui->tableWidget->columnCount()));
}

void Archive64KWidget::setArchiveHeaderLabel(int column, const QString &text)
{
    // The header item may not exist yet. The stored list is updated anyway when the column is in
    // range, so the next initTableWidget uses the new text.
    if (QTableWidgetItem *item = ui->tableWidget->horizontalHeaderItem(column))
        item->setText(text);
    if (column >= 0 && column < m_headerLabels.size())
        m_headerLabels[column] = text;
}

void Archive64KWidget::initTableWidget()
{
    LOG_INFO << "";
    QTableWidget *table = ui->tableWidget;
    // clear() also removes the header items, which is why the labels are set again below.
    table->clear();
    table->setRowCount(0);
    // The column count always follows the label list, with five columns by default.
    if (m_headerLabels.isEmpty())
        m_headerLabels = QStringList{"Date", "Param1", "Temper 1", "Param2", "Temper"};
    table->setColumnCount(int(m_headerLabels.size()));
    table->setHorizontalHeaderLabels(m_headerLabels);
}

void Archive64KWidget::showArchiveRecord(int row, const QVariantMap &record)
{
    QTableWidget *table = ui->tableWidget;
    const QDateTime t = QDateTime::fromSecsSinceEpoch(recordDate(record));
    // Rows come oldest first, so row 0 gives the first time and the highest row shown gives the
    // last. A table of one row leaves m_lastTime as it was.
    if (row == 0)
        m_firstTime = t;
    else
        m_lastTime = t;
    // Columns past the table's count are skipped rather than growing the table.
    auto set = [table, row](int column, const QString &text) {
        if (column < table->columnCount())
            table->setItem(row, column, new QTableWidgetItem(text));
    };
    auto number = [&record](int channel, const char *kind, int decimals) {
        return QString::number(double(record.value(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(channel)).toFloat()),
                               'f', decimals);
    };
    set(0, t.toString(QLatin1String(kTableTimeFormat)));
    // With twoChannelLayout, a record with only channel index 1 sets next to 3 and fills columns
    // 3-4, leaving 1-2 empty; without it, that pair fills columns 1-2. kosn is shown with two
    // decimals and kdop with one.
    int next = 1;
    if (hasPair(record, 0)) {
        set(1, number(0, "kosn", 2));
        set(2, number(0, "kdop", 1));
        next = 3;
    }
    if (hasPair(record, 1)) {
        if (twoChannelLayout && next == 1)
            next = 3;
        set(next, number(1, "kosn", 2));
        set(next + 1, number(1, "kdop", 1));
    }
}

int Archive64KWidget::showArchiveList()
{
    LOG_INFO << "";
    initTableWidget();
    ui->lbStatus->setText(tr("Show data..."));
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    // The table is rebuilt from the device's record list and sized to it before any row is filled.
    const QList<QVariantMap> records = editor->deviceArchiveRecords();
    const int n = int(records.size());
    LOG_INFO << n;
    ui->tableWidget->setRowCount(n);
    archivepage::EventPump pump(50, 70);
    for (int i = 0; i < n; ++i) {
        showArchiveRecord(i, records.at(i));
        pump.pump();
    }
    ui->tableWidget->resizeColumnsToContents();
    return n;
}

// ---- plot -------------------------------------------------------------------------------

void Archive64KWidget::on_btnPlotter_clicked()
{
    drawPlot();
    ui->archTabWidget->setCurrentIndex(1);
}

void Archive64KWidget::drawPlot()
{
    // The chosen columns index keys and curves from 1 to 4; column 0, the date, is never used as a
    // curve.
    const QList<int> chosen = archivepage::plotColumns(ui->tableWidget);
    LOG_INFO << "**** columns to draw:" << chosen;

    m_plotter->clearCurves();
    const QList<QVariantMap> records = editor->deviceArchiveRecords();
    LOG_INFO << "archive items count:" << records.size();
    if (records.isEmpty())
        return;

    // This matches the table: when channel index 1 is the only one, for example after a file load
    // with channels 1 in single layout, columns 1-2 plot kosn_1 and kdop_1.
    const bool firstIsChannel1 = twoChannelLayout || m_channels == 0;
    const QString keys[5] = {QString(), firstIsChannel1 ? QStringLiteral("kosn_0") : QStringLiteral("kosn_1"),
                             firstIsChannel1 ? QStringLiteral("kdop_0") : QStringLiteral("kdop_1"),
                             QStringLiteral("kosn_1"), QStringLiteral("kdop_1")};
    // The Y bounds start at 2000 and -2000 and move with each plotted value.
    float minY = 2000.0f;
    float maxY = -2000.0f;
    // X runs from the first record's date up to the largest date seen.
    const double minX = recordDate(records.first());
    double maxX = minX;
    QVector<QPointF> curves[4];
    archivepage::EventPump pump;
    for (const QVariantMap &record : records) {
        const double x = recordDate(record);
        maxX = std::max(maxX, x);
        for (int c : chosen) {
            // A missing key reads as 0; NaN and infinity are plotted as 0 too.
            float v = record.value(keys[c]).toFloat();
            if (std::isnan(v) || std::isinf(v))
                v = 0;
            minY = std::min(minY, v);
            maxY = std::max(maxY, v);
            curves[c - 1].append(QPointF(x, double(v)));
        }
        pump.pump();
    }

    m_plotter->setUtcTime(false);
    m_plotter->setDrawMode(false);
    for (int c : chosen)
        m_plotter->setCurveData(c - 1, curves[c - 1]);
    // A flat range is widened. For example, values that are all 5 give a Y range of 4 to 6.
    if (std::fabs(maxY - minY) < 1) {
        minY -= 1;
        maxY += 1;
    }
    PlotSettings settings;
    settings.minX = minX;
    settings.maxX = maxX;
    settings.minY = double(minY);
    settings.maxY = double(maxY);
    settings.adjust();
    m_plotter->setPlotSettings(settings);
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    LOG_INFO << "minX" << QDateTime::fromSecsSinceEpoch(qint64(settings.minX)).toString(format) << "maxX"
             << QDateTime::fromSecsSinceEpoch(qint64(settings.maxX)).toString(format);
    LOG_INFO << "minY" << settings.minY << "maxY" << settings.maxY;
    m_plotter->setFocus(Qt::OtherFocusReason);
}

// ---- files ------------------------------------------------------------------------------

void Archive64KWidget::setFileButtonsEnabled(bool enabled)
{
    ui->btnGetArchive->setEnabled(enabled);
    ui->btnSaveInFile->setEnabled(enabled);
    ui->btnPlotter->setEnabled(enabled);
    ui->btnArchiveDir->setEnabled(enabled);
}

void Archive64KWidget::writeArchiveHeader(ArchiveTextFile &file)
{
    // Channels and interval are -1 when neither a download nor a file has set them.
    archive64k::FileHeader header;
    header.deviceId = editor->deviceIdText();
    header.deviceName = editor->deviceName();
    header.comment = editor->deviceComment();
    header.portSettings = archivepage::portSettingsText(editor->devicePort());
    header.address = editor->deviceAddress();
    header.channels = m_channels;
    header.interval = m_interval;
    header.firstTime = m_firstTime;
    // The last row of a table of one is its first.
    header.lastTime = m_lastTime.isValid() ? m_lastTime : m_firstTime;
    // The row count comes from the table, not from the device's record list.
    header.rows = ui->tableWidget->rowCount();
    file.writeLine(archive64k::headerLine(header));
}

void Archive64KWidget::writeArchiveRecord(ArchiveTextFile &file, const QVariantMap &record)
{
    file.writeLine(archive64k::recordLine(record, twoChannelLayout));
}

QString Archive64KWidget::getArchiveFileName(const QString &prefix)
{
    QString proposal;
    // A name is proposed only when all four values are known. With a single row m_lastTime stays
    // invalid, so the dialog opens without a proposal.
    if (m_firstTime.isValid() && m_lastTime.isValid() && m_channels != -1 && m_interval != -1)
        proposal = archive64k::fileName(prefix.isEmpty() ? defaultPrefix() : prefix, m_channels, m_interval, m_firstTime,
                                        m_lastTime);
    return archivepage::askSaveFileName(this, proposal);
}

void Archive64KWidget::on_btnSaveInFile_clicked()
{
    saveFile();
}

void Archive64KWidget::saveFile()
{
    const QString path = getArchiveFileName(ui->txtPrefix->text());
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // m_archiveFile only carries the name during the write and is cleared on every way out.
    m_archiveFile.setFileName(path);
    ArchiveTextFile file(path);
    if (!file.open(true)) {
        archivepage::warn(this, tr("Cannot open file for writing: %1").arg(file.errorString()));
        m_archiveFile.setFileName(QString());
        return;
    }
    writeArchiveHeader(file);
    setArchiveFileName(path);
    const QList<QVariantMap> records = editor->deviceArchiveRecords();
    const int n = int(records.size());
    LOG_INFO << "count:" << n;
    archivepage::showCountProgress(ui->progressBar, n);
    setFileButtonsEnabled(false);
    ui->lbStatus->setText(tr("Write file..."));
    for (int i = 0; i < n; ++i) {
        writeArchiveRecord(file, records.at(i));
        // Progress and events come every 100 records. For example, 250 records update the bar at
        // 0, 100 and 200.
        if (i % 100 == 0) {
            ui->progressBar->setValue(i);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        }
    }
    // Only the result of close decides success, because buffered writes can still fail there.
    const bool written = file.close();
    m_archiveFile.setFileName(QString());
    ui->progressBar->hide();
    setFileButtonsEnabled(true);
    if (written) {
        ui->lbStatus->setText(tr("Write file is complete."));
    } else {
        // A full disk is no success.
        const QString failure = tr("Cannot write file: %1").arg(file.errorString());
        ui->lbStatus->setText(failure);
        archivepage::warn(this, failure);
    }
}

void Archive64KWidget::on_btnArchiveDir_clicked()
{
    const QString current = m_archiveFileName;
    const QString path = archivepage::askOpenFileName(this, current);
    // A remembered file that has since vanished no longer keeps its name on the label.
    if (!current.isEmpty() && !QFile::exists(current))
        setArchiveFileName(QString());
    if (!path.isEmpty())
        readArchiveFile(path);
}

bool Archive64KWidget::readArchiveFile(const QString &path)
{
    // The file is read in the system encoding.
    RecordFileReader reader(path, QStringConverter::System);
    if (!reader.open()) {
        archivepage::warn(this, tr("Cannot open file for reading: %1").arg(reader.errorString()));
        return false;
    }
    QString head;
    const bool headRead = reader.readHeader(&head);
    // A header that was read but is empty counts as success with nothing loaded; the page stays as
    // it was.
    if (headRead && head.isEmpty())
        return true;
    LOG_INFO << "Archive File head:" << head;
    const archive64k::ParsedHeader header = archive64k::parseHeader(head);
    LOG_INFO << "head fields count:" << header.parts.size();
    LOG_INFO << "deviceVersion:" << editor->deviceIdText();
    // acceptFileHeader judges whether a header was found and complete and compares its device id
    // with the editor's; when it refuses, the page stays unchanged.
    if (!archivepage::acceptFileHeader(this, headRead && header.found, header.complete(), header.deviceId,
                                       editor->deviceIdText()))
        return false;
    LOG_INFO << "channels:" << header.channels;
    LOG_INFO << "interval:" << header.interval;
    const int count = header.count;
    LOG_INFO << "archive items count:" << count;

    // No ring holds more records than it has data frames; a count beyond
    // what the file can hold is no reason to refuse it. The rows the header
    // counts are read, past lines among them that cannot be read; what
    // follows them is not the archive's.
    const QString tooLarge = tr("The file holds more than %1 records, more than a 64 KiB archive holds.\n\n"
                                "The file was not loaded.")
                                 .arg(kMaxRecords);
    // The smaller of the header's count and the lines the file can hold is checked against 16384.
    // A count of 20000 in a file with room for 3000 lines passes, while 20000 with room for 50000
    // is refused.
    if (qMin<qint64>(count, reader.linesThatFit(kShortestLine)) > kMaxRecords) {
        RecordFileReader::refuse(this, tooLarge);
        return false;
    }
    // The records are read whole before anything of the page changes.
    QList<QVariantMap> records;
    reader.setRecordCount(count);
    // This page writes a record of channel 2 alone as the first pair.
    const bool onePairIsChannel2 = !twoChannelLayout && header.channels == 1;
    // The previous status is kept so that a refused load can restore it.
    const QString status = ui->lbStatus->text();
    ui->lbStatus->setText(tr("File load..."));
    const RecordFileReader::Outcome outcome = reader.readRecords(
        this, tr("File load..."), kMaxRecords, -1,
        RecordFileReader::collect(&records,
                                  [onePairIsChannel2](const QString &line, QVariantMap *record) {
                                      return archive64k::parseRecordLine(line, record, onePairIsChannel2);
                                  }),
        {ui->btnGetArchive, ui->btnSaveInFile, ui->btnPlotter, ui->btnArchiveDir});
    // The page no longer exists, so none of its widgets may be touched.
    if (outcome == RecordFileReader::Outcome::PageGone)
        return false;
    if (!reader.accept(this, outcome, tooLarge)) {
        ui->lbStatus->setText(status);
        return false;
    }

    // Nothing of the page or device changes until here. showArchiveList then also sets m_firstTime
    // and m_lastTime from the loaded rows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_channels = header.channels;
    m_interval = header.interval;
    if (Device *device = editor->device())
        device->setArchiveRecords(records);
    setArchiveFileName(path);
    showArchiveList();
    // The plot still showed the earlier records, so it is cleared.
    m_plotter->clearCurves();
    ui->progressBar->hide();
    ui->lbStatus->setText(tr("File load completed."));
    setFileButtonsEnabled(true);
    QApplication::restoreOverrideCursor();
    return true;
}

// ---- keys and language --------------------------------------------------------------

void Archive64KWidget::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+L sets the plotter's draw mode and Ctrl+P clears it. Every key event still goes to the
    // base class.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_L || event->key() == Qt::Key_P) {
            m_plotter->setDrawMode(event->key() == Qt::Key_L);
            m_plotter->scrollBy(0, 0);
        }
    }
    DeviceWidget::keyPressEvent(event);
}

void Archive64KWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's retranslation blanks the file name, the status and the
    // elapsed time; the status is said again in the new language.
    const QString fileName = ui->lbFileName->text();
    const QString status = ui->lbStatus->text();
    const QString elapsed = ui->lbDeltaTime->text();
    ui->retranslateUi(this);
    ui->lbFileName->setText(fileName);
    ui->lbStatus->setText(TranslationMemory::retranslate(status));
    ui->lbDeltaTime->setText(elapsed);
    // The form's retranslation does not know this tab, so its title is set again here.
    ui->archTabWidget->setTabText(1, tr("Plotter"));
    DeviceWidget::changeEvent(event);
}
