/*
 * Measurement page of a device editor. It collects the editor's values of the queued channel tags
 * into table rows and draws the channels to plot on a Plotter. It also passes each complete row as
 * a line to a FileThread, which records it in an archive file. showDeviceChannels() builds a row
 * once every queued tag has a value, and plotValue() extends or scrolls the view for each new
 * point. drawPlot() redraws curves from the table. onStartPeriod() and onStopPeriod() set up and
 * flush the file thread around polling, and readArchiveFile() and on_btnSaveCustomFile_clicked()
 * load and save table files whose header free texts go through headerfields. The page's options
 * are kept in the editor's measure info and restored in initWidget().
 */
#include "measure/measurewidget.h"

#include "core/debugqt.h"
#include "core/filenames.h"
#include "core/port.h"
#include "core/utils.h"
#include "editors/device/deviceeditor.h"
#include "editors/savefilename.h"
#include "measure/headerfields.h"
#include "measure/plotter.h"
#include "measure/recordfilereader.h"
#include "settings/appsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <vector>

namespace {

// The table's time text is parsed back by drawPlot() and by saving, and kLineTime is the time of
// file lines. A change to either format must be made in all of those places, or rows stop reading.
const QString kTableTime = QStringLiteral("dd.MM.yyyy hh:mm:ss");
const QString kLineTime = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kEditorTime = QStringLiteral("dd.MM.yy hh:mm:ss");
const QString kFileFilter = QStringLiteral("Archives (*.csv);;All files (*.*)");
// The number of legend check boxes "chkCurve_1" to "chkCurve_10" looked up in the form.
constexpr int kLegendBoxes = 10;
// File names longer than this are shown by their last 84 characters.
constexpr int kNameLimit = 84;
// Rows further apart than this many usual steps (the median step between
// the recent rows, whatever period was asked for) have nothing recorded
// between them: the plot breaks its curves there.
constexpr double kGapSteps = 3.0;
// The usual step is that of the newest rows only, so that a change of the
// polling period shows within a minute or so, not after "Max rows" rows.
constexpr int kRecentRows = 31;

// A value as the table shows it: three decimals, then at most six
// significant digits without trailing zeros.
QString valueText(const QVariant &value)
{
    // Example: 3.14159265 becomes "3.142" and then 3.142; 2.5 becomes "2.500" and then "2.5";
    // 123456.789 becomes "123456.789" and then, at six significant digits, "123457".
    const QString fixed = QStringLiteral("%1").arg(value.toFloat(), 0, 'f', 3);
    return QStringLiteral("%1").arg(fixed.toFloat());
}

// Values a curve cannot take are drawn at 0.
bool isUnplottable(const QString &text)
{
    // "nan" must match exactly, while any text containing "inf" counts, which covers both "inf"
    // and "-inf".
    return text == QLatin1String("nan") || text.contains(QLatin1String("inf"));
}

QDateTime localTime(double seconds)
{
    // Fractions of a second are dropped, and the result is in local time.
    return QDateTime::fromSecsSinceEpoch(qint64(seconds));
}

QString shortened(const QString &name)
{
    // A name of 100 characters is shown as "... " followed by its last 84 characters.
    return name.size() > kNameLimit ? QStringLiteral("... ") + name.right(kNameLimit) : name;
}

// A data line of a table or measurement file as the cells of its row: the
// time, then the values. A line without a readable time, or with a value
// that is no number, gives no row; an empty value reads as 0.
RecordFileReader::Line tableRow(const QString &line, int timeField, std::deque<QStringList> *rows)
{
    // Lines with only blanks are reported as Blank, not as unreadable.
    if (line.trimmed().isEmpty())
        return RecordFileReader::Line::Blank;
    const QStringList parts = line.split(QLatin1Char(';'));
    // timeField is 0 when the line starts with its time, and 1 when a row number comes first.
    const QDateTime time = QDateTime::fromString(parts.value(timeField).trimmed(), kLineTime);
    // A line with an empty first field gives no row, even when its time field would read.
    if (parts.first().trimmed().isEmpty() || !time.isValid())
        return RecordFileReader::Line::Unreadable;
    QStringList cells{time.toString(kTableTime)};
    // The part after the line's last ";" is no value.
    const qsizetype values = parts.size() - 2 - timeField;
    for (qsizetype i = 1; i <= values; ++i) {
        const QString field = parts.at(timeField + i).trimmed();
        // An empty field counts as read and gives 0.
        bool ok = field.isEmpty();
        const float value = ok ? 0.0f : field.toFloat(&ok);
        if (!ok)
            return RecordFileReader::Line::Unreadable;
        // Values are kept in arg()'s default float text, not in valueText()'s format.
        cells.append(QStringLiteral("%1").arg(value));
    }
    rows->push_back(cells);
    return RecordFileReader::Line::Record;
}

} // namespace

MeasureWidget::MeasureWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    setupUi(this);

    // The editor drives the page: button states, polling period changes, queued tags, start and
    // stop of polling, and loss of the device link.
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &MeasureWidget::onUpdateButtons);
    connect(editor, &DeviceEditor::modified, this, &MeasureWidget::onModified);
    connect(editor, &DeviceEditor::channelTagQueued, this, &MeasureWidget::onChannelTagQueued);
    connect(editor, &DeviceEditor::startPeriod, this, &MeasureWidget::onStartPeriod);
    connect(editor, &DeviceEditor::stopPeriod, this, &MeasureWidget::onStopPeriod);
    connect(editor, &DeviceEditor::deviceLinkChanged, this, &MeasureWidget::onDeviceLinkChanged);

    connect(&m_fileThread, &FileThread::error, this, &MeasureWidget::onFileThreadError);
    connect(&m_fileThread, &FileThread::writeLines, this, &MeasureWidget::onFileThreadWriteLines);
    connect(&m_fileThread, &FileThread::changeFile, this, &MeasureWidget::onChangeThreadFile);
    // The file thread's notices go to the editor's Modbus log under the device address.
    connect(&m_fileThread, &FileThread::notice, this,
            [this](const QString &message) { this->editor->logModbusMessage(this->editor->deviceAddress(), message); });

    m_plotter = new Plotter(this);
    // The plot's time axis is local, like the table times and localTime().
    m_plotter->setUtcTime(false);
    stackedWidgetPlotter->addWidget(m_plotter);
    stackedWidgetPlotter->setCurrentWidget(m_plotter);
    connect(m_plotter, &Plotter::zoomChanged, this, &MeasureWidget::onZoomChanged);
    connect(m_plotter, &Plotter::minXChanged, this, &MeasureWidget::onMinXChanged);

    if (parentWidget())
        tableWidget->setFont(parentWidget()->font());
    // One line per row: the time column is as wide as its text.
    tableWidget->setWordWrap(false);
}

MeasureWidget::~MeasureWidget() = default;

// ---- binding ---------------------------------------------------------------------------

void MeasureWidget::initWidget()
{
    // Every box starts hidden and is shown only for a channel that has one. UniqueConnection keeps
    // a repeated initWidget() from connecting a box twice.
    for (int n = 1; n <= kLegendBoxes; ++n) {
        if (auto *box = findChild<QCheckBox *>(QStringLiteral("chkCurve_%1").arg(n))) {
            box->hide();
            connect(box, &QCheckBox::stateChanged, this, &MeasureWidget::onCurveStateChanged, Qt::UniqueConnection);
        }
    }

    // Column 0 holds the time; a channel's "column" value plus 1 is its table column and its
    // legend box number.
    tableWidget->setColumnCount(int(m_channels.size()) + 1);
    const QStringList stored = editor->plotTagsList();
    for (const QVariant &entry : std::as_const(m_channels)) {
        const QVariantMap channel = entry.toMap();
        const QString name = channelName(channel);
        const int column = channel.value(QStringLiteral("column")).toInt();
        const QColor color = Plotter::curveColor(column);
        auto *box = findChild<QCheckBox *>(QStringLiteral("chkCurve_%1").arg(column + 1));
        if (box) {
            box->setText(name);
            QPalette palette = box->palette();
            palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
            box->setPalette(palette);
            box->show();
        }
        LOG_INFO << "m_editor->plotTagsList" << stored;
        const QString tag = channel.value(QStringLiteral("tag")).toString();
        // Without a stored plot list, each channel's "plot" flag chooses its curves, and the
        // result is stored at the end of the loop. With a stored list, only the boxes decide.
        if (stored.isEmpty()) {
            if (channel.value(QStringLiteral("plot")).toBool()) {
                m_plotTags.append(tag);
                m_curveChecks.insert(tag, box);
            } else if (box) {
                // The blocker keeps onCurveStateChanged() from drawing while the boxes are set up;
                // the same holds below.
                const QSignalBlocker blocker(box);
                box->setChecked(false);
            }
        } else if (box) {
            const QSignalBlocker blocker(box);
            m_curveChecks.insert(tag, box);
            box->setChecked(stored.contains(tag));
            if (box->isChecked())
                m_plotTags.append(tag);
        }
        // Every channel starts as queued, so a row waits for all of them.
        m_queuedTags.append(tag);
    }
    if (stored.isEmpty())
        editor->setPlotTagsList(m_plotTags);
    showColumnNames();
    // The time column's width is that of a sample time text plus a margin.
    tableWidget->setColumnWidth(
        0, tableWidget->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 16);

    btnShowFullPlot->setChecked(true);
    tabCurrentRange->setEnabled(false);

    // One row more than the table has, ready for the next values.
    m_row = tableWidget->rowCount();
    tableWidget->setRowCount(m_row + 1);
    m_plotter->setMaxPoints(spnMaxRows->value());

    // Defaults come first; stored values then override them through their slots.
    chkAutoSaveFile->setChecked(false);
    chkDefaultFileName->setChecked(true);
    chkDefaultFileName->setEnabled(false);
    stackedWidgetPath->setEnabled(false);
    spnWriteLineCount->setEnabled(false);
    btnSaveCustomFile->setEnabled(false);

    // Each restored value runs its control's slot, which applies it and
    // stores it back.
    if (editor->hasMeasureInfo(QStringLiteral("max_rows")))
        spnMaxRows->setValue(editor->measureInfo(QStringLiteral("max_rows")).toInt());
    if (editor->hasMeasureInfo(QStringLiteral("scroll_to_last")))
        chkScrollToLast->setChecked(editor->measureInfo(QStringLiteral("scroll_to_last")).toBool());
    if (editor->hasMeasureInfo(QStringLiteral("auto_save_file")))
        chkAutoSaveFile->setChecked(editor->measureInfo(QStringLiteral("auto_save_file")).toBool());
    if (editor->hasMeasureInfo(QStringLiteral("default_filename")))
        chkDefaultFileName->setChecked(editor->measureInfo(QStringLiteral("default_filename")).toBool());
    if (editor->hasMeasureInfo(QStringLiteral("write_line_count")))
        spnWriteLineCount->setValue(editor->measureInfo(QStringLiteral("write_line_count")).toInt());
    if (editor->hasMeasureInfo(QStringLiteral("archive_file_name"))) {
        txtFileName->setText(editor->measureInfo(QStringLiteral("archive_file_name")).toString());
        txtFileName->setToolTip(tr("Archive file - ") + txtFileName->text());
    }
    if (editor->hasMeasureInfo(QStringLiteral("archive_path_name")))
        txtPathName->setText(editor->measureInfo(QStringLiteral("archive_path_name")).toString());
    else
        txtPathName->setText(archivesDir());
    txtPathName->setToolTip(tr("Archive path - ") + txtPathName->text());
}

void MeasureWidget::showTagsInFields()
{
}

void MeasureWidget::showDeviceState()
{
}

// ---- channel bookkeeping ----------------------------------------------------------------

namespace {

// Linear search over the channel maps by their "tag" value.
bool hasChannelTag(const QVariantList &channels, const QString &tag)
{
    for (const QVariant &entry : channels) {
        if (entry.toMap().value(QStringLiteral("tag")).toString() == tag)
            return true;
    }
    return false;
}

} // namespace

// Returns true when the tag is queued or is now queued, and false only for a tag no channel has.
bool MeasureWidget::addQueuedTag(const QString &tag)
{
    if (m_queuedTags.contains(tag))
        return true;
    if (!hasChannelTag(m_channels, tag))
        return false;
    m_queuedTags.append(tag);
    return true;
}

// Tags that are unknown or not queued are ignored.
void MeasureWidget::removeQueuedTag(const QString &tag)
{
    if (!m_queuedTags.contains(tag) || !hasChannelTag(m_channels, tag))
        return;
    m_queuedTags.removeAll(tag);
    // Its value in the row being built no longer belongs to the row.
    m_rowValues.remove(tag);
}

// On an empty queue this gives true; showDeviceChannels() returns before asking in that case.
bool MeasureWidget::rowComplete() const
{
    return std::all_of(m_queuedTags.cbegin(), m_queuedTags.cend(),
                       [this](const QString &tag) { return m_rowValues.contains(tag); });
}

// Same rule as addQueuedTag(), for the tags whose curves are drawn.
bool MeasureWidget::addPlotTag(const QString &tag)
{
    if (m_plotTags.contains(tag))
        return true;
    if (!hasChannelTag(m_channels, tag))
        return false;
    m_plotTags.append(tag);
    return true;
}

// The shorter list is stored in the editor, and the tag's legend box is unchecked without running
// onCurveStateChanged().
void MeasureWidget::removePlotTag(const QString &tag)
{
    if (!m_plotTags.contains(tag) || !hasChannelTag(m_channels, tag))
        return;
    m_plotTags.removeAll(tag);
    editor->setPlotTagsList(m_plotTags);
    QCheckBox *box = m_curveChecks.value(tag, nullptr);
    // A tag without a box entry gets a null one.
    if (!m_curveChecks.contains(tag))
        m_curveChecks.insert(tag, nullptr);
    if (box) {
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
}

// A tag taken out of the queue is also taken off the plot; queuing a tag does not plot it.
void MeasureWidget::onChannelTagQueued(const QString &tag, bool queued)
{
    LOG_INFO << tag << (queued ? "true" : "false");
    if (queued) {
        addQueuedTag(tag);
    } else {
        removeQueuedTag(tag);
        removePlotTag(tag);
    }
}

// Returns the channel's "column" value, which is its curve index, or -1 for an unknown tag.
int MeasureWidget::getHeaderColumnByTag(const QString &tag)
{
    LOG_INFO << tag;
    for (const QVariant &entry : std::as_const(m_channels)) {
        const QVariantMap channel = entry.toMap();
        if (channel.value(QStringLiteral("tag")).toString() == tag)
            return channel.value(QStringLiteral("column")).toInt();
    }
    return -1;
}

// Returns an empty map when no channel has this column.
QVariantMap MeasureWidget::channelOfColumn(int column) const
{
    for (const QVariant &entry : m_channels) {
        const QVariantMap channel = entry.toMap();
        if (channel.value(QStringLiteral("column")).toInt() == column)
            return channel;
    }
    return {};
}

// The polling period in whole seconds, at least 1, gives a view of 60 periods: 500 ms becomes 1 s
// and a 60 s view, and 5000 ms gives 300 s. The view changes only when the period does.
void MeasureWidget::onModified()
{
    int seconds = editor->devicePollingPeriod() / 1000;
    if (seconds <= 0)
        seconds = 1;
    if (seconds == m_period)
        return;
    m_period = seconds;
    m_viewSpanX = seconds * 60.0;
    m_plotSettings.maxX = m_viewMinX + m_viewSpanX;
    m_plotter->setPlotSettings(m_plotSettings);
}

// Drawing, clearing and opening a file rebuild the table, so they are available only while the
// device is not attached to periodic requests.
void MeasureWidget::onUpdateButtons()
{
    const bool idle = !editor->isAttachedToPeriodRequest();
    btnDrawPlot->setEnabled(idle);
    btnClear->setEnabled(idle);
    btnArchiveDir->setEnabled(idle);
}

// The plot keeps as many points as the table keeps rows.
void MeasureWidget::on_spnMaxRows_valueChanged(int value)
{
    LOG_INFO << value;
    m_plotter->setMaxPoints(value);
    editor->setMeasureInfo(QStringLiteral("max_rows"), value);
}

void MeasureWidget::on_chkScrollToLast_stateChanged(int state)
{
    editor->setMeasureInfo(QStringLiteral("scroll_to_last"), state == Qt::Checked);
}

void MeasureWidget::changeEvent(QEvent *event)
{
    // Only a change of language is handled here.
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's retranslation blanks the file name and the legend.
    const QString fileName = lbFileName->text();
    retranslateUi(this);
    lbFileName->setText(fileName);
    for (const QVariant &entry : std::as_const(m_channels)) {
        const QVariantMap channel = entry.toMap();
        const int column = channel.value(QStringLiteral("column")).toInt();
        if (auto *box = findChild<QCheckBox *>(QStringLiteral("chkCurve_%1").arg(column + 1)))
            box->setText(channelName(channel));
    }
    // Headers are renamed only once the table has one column per channel plus the time column.
    if (tableWidget->columnCount() == m_channels.size() + 1)
        showColumnNames();
    // A fault on the status line is rebuilt so that its text follows the language.
    if (!m_recordingFault.isEmpty())
        showRecordingFault(m_recordingFault);
}

// The model page gives each channel's name as its source text and its own
// translation context, so that the names follow the language.
QString MeasureWidget::channelName(const QVariantMap &channel)
{
    const QString name = channel.value(QStringLiteral("name")).toString();
    const QByteArray context = channel.value(QStringLiteral("context")).toString().toLatin1();
    // Without a context the name is used as it is.
    QString text = context.isEmpty() ? name
                                     : QCoreApplication::translate(context.constData(), name.toUtf8().constData());
    const QVariant number = channel.value(QStringLiteral("number"));
    // A "number" fills the name's place-holder: "Channel %1" with 3 gives "Channel 3".
    if (number.isValid())
        text = text.arg(number.toInt());
    return text;
}

void MeasureWidget::showColumnNames()
{
    QStringList labels{tr("Time")};
    for (const QVariant &entry : std::as_const(m_channels))
        labels.append(channelName(entry.toMap()));
    tableWidget->setHorizontalHeaderLabels(labels);
}

// ---- rows and lines -------------------------------------------------------------------------

void MeasureWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // Values of devices that are not checked are ignored.
    if (!editor->isDeviceChecked())
        return;
    LOG_INFO << "##########" << tag << value << QStringLiteral(" row:%1 ").arg(m_row);
    // Without queued channels no row can be complete: nothing to collect.
    if (value.isNull() || m_queuedTags.isEmpty())
        return;
    // Values of tags that are not queued are dropped. A tag that comes again before the row is
    // complete replaces its earlier value.
    if (m_queuedTags.contains(tag))
        m_rowValues.insert(tag, value);
    // The row waits until every queued tag has a value.
    if (!rowComplete())
        return;

    LOG_INFO << "##########" << tag << " - " << m_row << m_rowValues.keys();
    LOG_INFO << m_row;
    // Grows the table so that the row at m_row exists.
    tableWidget->setRowCount(m_row + 1);
    LOG_INFO << "##########" << m_row << tableWidget->rowCount();

    // The row's time is that of its first channel. The step into the row
    // counts before its points are drawn, as it would in a redraw.
    QDateTime rowTime;
    for (const QVariant &entry : std::as_const(m_channels)) {
        const QString channelTag = entry.toMap().value(QStringLiteral("tag")).toString();
        if (m_queuedTags.contains(channelTag) && m_rowValues.contains(channelTag)) {
            rowTime = editor->tagTime(channelTag);
            break;
        }
    }
    if (rowTime.isValid()) {
        tableWidget->setItem(m_row, 0, new QTableWidgetItem(rowTime.toString(kTableTime)));
        // The times of the newest rows are kept, at most 31 of them, and never more than the
        // table's row limit.
        m_rowSteps.append(double(rowTime.toSecsSinceEpoch()));
        m_rowSteps.keepLast(std::min(kRecentRows, spnMaxRows->value()));
        // Rows polled now come at least a polling period apart, also
        // while the recent ones still show an earlier, shorter period.
        const double period = editor->devicePollingPeriod() / 1000.0;
        // Example: a median of 10 s at a polling period of 2 s gives a gap limit of 3 × 10 = 30 s.
        m_plotter->setGapLimit(kGapSteps * std::max(m_rowSteps.median(), period));
    }
    QString values;
    for (const QVariant &entry : std::as_const(m_channels)) {
        const QVariantMap channel = entry.toMap();
        const int column = channel.value(QStringLiteral("column")).toInt();
        const QString channelTag = channel.value(QStringLiteral("tag")).toString();
        // A channel without a value leaves an empty cell and an empty field, so every line has one
        // field per channel.
        QString text;
        const auto found = m_rowValues.constFind(channelTag);
        if (found != m_rowValues.constEnd()) {
            const QVariant &v = found.value();
            if (m_plotTags.contains(channelTag)) {
                // Each point is drawn at its own tag's time, not at the row's time.
                const float plotted = isUnplottable(v.toString()) ? 0.0f : v.toFloat();
                plotValue(column, uint(editor->tagTime(channelTag).toSecsSinceEpoch()), plotted);
            }
            if (m_queuedTags.contains(channelTag))
                text = valueText(v);
        }
        tableWidget->setItem(m_row, column + 1, new QTableWidgetItem(text));
        values += text + QLatin1Char(';');
    }
    // The row's number counts from 1, since m_row is advanced before the line is made.
    ++m_row;

    // Example line: "12;2024-…;1.5;;3.25;", with the row number, the time in kLineTime, then one
    // field per channel, each followed by ";".
    const QString line = QStringLiteral("%1;%2;%3").arg(m_row).arg(rowTime.toString(kLineTime), values);
    // The row stays in the table when the file refuses it. An empty error string only clears the
    // label and raises no fault.
    if (!m_fileThread.appendLine(line, rowTime)) {
        const QString failure = m_fileThread.errorString();
        lbFileName->setText(failure);
        if (!failure.isEmpty())
            showRecordingFault(failure);
    }
    LOG_INFO << "##########" << m_row << tableWidget->rowCount();

    // When the table is over "Max rows", the oldest rows are dropped from the top.
    if (tableWidget->rowCount() > spnMaxRows->value()) {
        // One removal for the whole excess (a lowered limit can leave many).
        tableWidget->model()->removeRows(0, tableWidget->rowCount() - spnMaxRows->value());
        // After the trim, the next row goes right after the last remaining one.
        m_row = tableWidget->rowCount();
        LOG_INFO << "##########" << m_row << tableWidget->rowCount();
    }
    if (chkScrollToLast->isChecked())
        tableWidget->scrollToBottom();
    // The next row starts without values.
    m_rowValues.clear();

    // Values that arrive meanwhile start the next row.
    QPointer<MeasureWidget> self(this);
    // Events may close the page while they run; the guard stops the method when it has.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    if (!self)
        return;
    // Saving the table becomes possible with the first row.
    if (tableWidget->rowCount() == 1)
        btnSaveCustomFile->setEnabled(true);
}

// ---- plot view ------------------------------------------------------------------------------

void MeasureWidget::plotValue(int column, uint time, float value)
{
    const double x = time;
    const double v = value;
    // The first point sets the view. X runs from the point's time over 60 polling periods, and Y
    // is centred on the value with the last known view height. adjust() may change the bounds, so
    // the view fields take its result back.
    if (!m_plotStarted) {
        LOG_INFO << "######## fsec = " << time << localTime(x).toString(QStringLiteral("dd.MM.yy hh:mm:ss.zzz"));
        m_dataMinX = x;
        m_curveLastTime[column] = x;
        m_curveLastValue[column] = v;
        m_viewMinX = x;
        m_viewSpanX = m_period * 60.0;
        m_viewMaxX = x + m_period * 60.0;
        m_dataMinY = m_dataMaxY = v;
        m_viewMinY = v - m_viewSpanY / 2;
        m_viewMaxY = v + m_viewSpanY / 2;
        m_plotSettings.minX = m_viewMinX;
        m_plotSettings.maxX = m_viewMaxX;
        m_plotSettings.minY = m_viewMinY;
        m_plotSettings.maxY = m_viewMaxY;
        m_plotSettings.adjust();
        m_viewMinX = m_plotSettings.minX;
        m_viewMaxX = m_plotSettings.maxX;
        m_viewMinY = m_plotSettings.minY;
        m_viewMaxY = m_plotSettings.maxY;
        m_plotter->setPlotSettings(m_plotSettings);
        m_plotStarted = true;
    }

    // The curve's previous point, used below to see whether this point crosses an edge of the
    // view.
    const double lastT = m_curveLastTime.value(column);
    const double lastV = m_curveLastValue.value(column);
    m_lastTime = m_dataMaxX = x;
    // When this returns true, the stored settings and the start of the data follow the plotter's
    // current zoom.
    const bool moved = m_plotter->addpendCurveData(column, QPointF(x, v));
    PlotSettings c = m_plotter->curZoomPlotSettings();
    if (moved) {
        LOG_INFO << "!!! update plot settings";
        m_plotSettings = c;
        m_dataMinX = m_viewMinX = c.minX;
    }
    m_dataMinY = std::min(m_dataMinY, v);
    m_dataMaxY = std::max(m_dataMaxY, v);

    // The user zoomed or scrolled since the view last set the range.
    if (m_plotSettings.minX != c.minX || m_plotSettings.maxX != c.maxX || m_plotSettings.minY != c.minY
        || m_plotSettings.maxY != c.maxY) {
        btnShowFullPlot->setChecked(false);
        tabCurrentRange->setEnabled(true);
    }

    // Half a Y grid step is the margin between the data and the edges.
    const double half = (c.maxY - c.minY) / c.numYTicks / 2;
    if (btnShowFullPlot->isChecked()) {
        // The whole data stays in view, X up to two grid steps ahead.
        const double wantedMinY = m_dataMinY - half;
        const double wantedMaxY = m_dataMaxY + half;
        double wantedMaxX = c.maxX;
        if (m_lastTime > c.maxX) {
            const double stepX = (c.maxX - c.minX) / c.numXTicks;
            // Example: minX 0, maxX 600 and 5 X ticks give a step of 120. A last time of 650 is at
            // most one step over, so maxX becomes 840; a last time of 800 gives 800 + 240 = 1040.
            wantedMaxX = m_lastTime - c.maxX <= stepX ? c.maxX + 2 * stepX : m_lastTime + 2 * stepX;
        }
        // The view only grows here; it never shrinks to the data.
        if (m_plotSettings.minX > c.minX || wantedMaxX > m_plotSettings.maxX || m_plotSettings.minY > wantedMinY
            || wantedMaxY > m_plotSettings.maxY) {
            c.maxX = wantedMaxX;
            c.minY = wantedMinY;
            c.maxY = wantedMaxY;
            c.adjust();
            m_plotter->setCurZoomPlotSettings(c);
            m_plotSettings = c;
        }
    } else {
        // The view follows a curve that leaves it, by whole grid steps.
        if (m_lastTime >= c.maxX && lastT <= c.maxX) {
            m_plotter->scrollBy(1, 0);
            c = m_plotter->curZoomPlotSettings();
        }
        const bool inTime = c.minX <= m_lastTime && m_lastTime <= c.maxX;
        // The view scrolls in Y when the value comes within half a step of an edge, the previous
        // value was inside the view, and the point's time is in view.
        if (v <= c.minY + half && lastV >= c.minY && inTime)
            scrollYUntil(-1, v);
        else if (v >= c.maxY - half && lastV <= c.maxY && inTime)
            scrollYUntil(1, v);
    }

    // With many devices polled, setting the fields of every page out of
    // sight on each value kept the window busy.
    if (isVisible())
        showDataRange();
    else
        m_dataRangeStale = true;
    // Stored last, after all the comparisons with the previous point.
    m_curveLastValue[column] = v;
    m_curveLastTime[column] = m_lastTime;
}

void MeasureWidget::showDataRange()
{
    // Fills the fields of the data range page; showEvent() calls it when values came in while the
    // page was hidden.
    m_dataRangeStale = false;
    dspnMinY->setValue(m_dataMinY);
    dspnMaxY->setValue(m_dataMaxY);
    dtMinX->setDateTime(localTime(m_dataMinX));
    dtMaxX->setDateTime(localTime(m_dataMaxX));
}

void MeasureWidget::showEvent(QShowEvent *event)
{
    DeviceWidget::showEvent(event);
    if (m_dataRangeStale)
        showDataRange();
}

// The number of steps is computed at once: a loop of single steps never
// ends for a view without height and takes practically forever for a value
// far away. A view that would lose its height in the rounding of so far a
// move stays where it is.
void MeasureWidget::scrollYUntil(int direction, double value)
{
    const PlotSettings c = m_plotter->curZoomPlotSettings();
    const double span = c.maxY - c.minY;
    const double step = span / c.numYTicks;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) {
        LOG_INFO << "no Y step to scroll by" << step;
        return;
    }
    const double half = step / 2;
    // Down: minY + half <= value after the steps; up: value <= maxY - half.
    const double needed = direction < 0 ? (c.minY + half - value) / step : (value - (c.maxY - half)) / step;
    // Always at least one step, even for a value already within reach.
    const double steps = std::max(1.0, std::ceil(needed));
    const double shift = direction * steps * step;
    // Far moves are refused when the step count is beyond int, or when the shifted bounds would
    // round to less than half the view height.
    if (steps > INT_MAX || !((c.maxY + shift) - (c.minY + shift) > span / 2)) {
        LOG_INFO << "value out of reach of the view" << value;
        return;
    }
    m_plotter->scrollBy(0, direction * int(steps));
}

void MeasureWidget::onZoomChanged()
{
    LOG_INFO << "";
    // The view fields follow each zoom or scroll, and their spin steps are one Y grid step. The
    // spans kept here size the view when plotting starts again.
    const PlotSettings s = m_plotter->curZoomPlotSettings();
    dspnViewMinY->setValue(s.minY);
    dspnViewMaxY->setValue(s.maxY);
    const double step = (s.maxY - s.minY) / s.numYTicks;
    dspnViewMinY->setSingleStep(step);
    dspnViewMaxY->setSingleStep(step);
    dtViewMinX->setDateTime(localTime(s.minX));
    dtViewMaxX->setDateTime(localTime(s.maxX));
    m_viewSpanX = s.maxX - s.minX;
    m_viewSpanY = s.maxY - s.minY;
}

void MeasureWidget::onMinXChanged(double x)
{
    // The plotter's start of data now shows on the data range page.
    m_dataMinX = x;
    dtMinX->setDateTime(localTime(x));
}

void MeasureWidget::on_btnShowFullPlot_clicked()
{
    // Leaving the full view only opens the range page; the view stays as it is.
    if (!btnShowFullPlot->isChecked()) {
        tabCurrentRange->setEnabled(true);
        return;
    }
    const PlotSettings c = m_plotter->curZoomPlotSettings();
    const double half = (c.maxY - c.minY) / c.numYTicks / 2;
    // The full view is the data range, with half a Y grid step of margin above and below.
    m_viewMinX = m_dataMinX;
    m_viewMaxX = m_dataMaxX;
    m_viewMinY = m_dataMinY - half;
    m_viewMaxY = m_dataMaxY + half;
    m_plotSettings.minX = m_viewMinX;
    m_plotSettings.maxX = m_viewMaxX;
    m_plotSettings.minY = m_viewMinY;
    m_plotSettings.maxY = m_viewMaxY;
    m_plotSettings.adjust();
    m_plotter->setPlotSettings(m_plotSettings);
    dspnViewMinY->setValue(m_viewMinY);
    dspnViewMaxY->setValue(m_viewMaxY);
    dtViewMinX->setDateTime(localTime(m_viewMinX));
    dtViewMaxX->setDateTime(localTime(m_viewMaxX));
    tabCurrentRange->setEnabled(false);
}

// A range whose minimum exceeds its maximum is refused here and not
// applied; the editor keeps the focus.
void MeasureWidget::refuseRange(QWidget *field, const QString &title, const QString &text)
{
    QMessageBox::warning(this, title, text, QMessageBox::Cancel);
    field->setFocus();
}

void MeasureWidget::on_dspnViewMinY_editingFinished()
{
    LOG_INFO << "on_dspnViewMinY_editingFinished";
    // The check only warns; the view changes only through applyRange().
    if (dspnViewMinY->value() > dspnViewMaxY->value())
        refuseRange(dspnViewMinY, tr("Min Y value"),
                    tr("The entered value Min Y (%1) is greater than Max Y (%2)!")
                        .arg(dspnViewMinY->value())
                        .arg(dspnViewMaxY->value()));
}

void MeasureWidget::on_dspnViewMaxY_editingFinished()
{
    LOG_INFO << "on_dspnViewMaxY_editingFinished";
    if (dspnViewMinY->value() > dspnViewMaxY->value())
        refuseRange(dspnViewMaxY, tr("Max Y value"),
                    tr("The entered value Max Y (%1) less than Min Y (%2)!")
                        .arg(dspnViewMaxY->value())
                        .arg(dspnViewMinY->value()));
}

void MeasureWidget::on_dtViewMinX_editingFinished()
{
    LOG_INFO << "on_dtViewMinX_editingFinished";
    // The same check as for Y, on the time fields.
    const QDateTime min = dtViewMinX->dateTime();
    const QDateTime max = dtViewMaxX->dateTime();
    if (max < min)
        refuseRange(dtViewMinX, tr("Min X value"),
                    tr("The entered value Min X (%1) is greater than Max X (%2)!")
                        .arg(min.toString(kEditorTime), max.toString(kEditorTime)));
}

void MeasureWidget::on_dtViewMaxX_editingFinished()
{
    LOG_INFO << "on_dtViewMaxX_editingFinished";
    const QDateTime min = dtViewMinX->dateTime();
    const QDateTime max = dtViewMaxX->dateTime();
    if (max < min)
        refuseRange(dtViewMaxX, tr("Max X value"),
                    tr("The entered value Max X (%1) less than Min X (%2)!")
                        .arg(max.toString(kEditorTime), min.toString(kEditorTime)));
}

void MeasureWidget::applyRange()
{
    PlotSettings s = m_plotter->curZoomPlotSettings();
    s.minY = dspnViewMinY->value();
    s.maxY = dspnViewMaxY->value();
    // The time fields hold local date-times, taken as seconds since the epoch.
    s.minX = double(dtViewMinX->dateTime().toSecsSinceEpoch());
    s.maxX = double(dtViewMaxX->dateTime().toSecsSinceEpoch());
    m_plotter->setCurZoomPlotSettings(s);
}

void MeasureWidget::on_btnSetRange_clicked()
{
    LOG_INFO << QStringLiteral("%1 .. %2").arg(dspnViewMinY->value()).arg(dspnViewMaxY->value());
    LOG_INFO << dtViewMinX->dateTime().toString(kEditorTime) << dtViewMaxX->dateTime().toString(kEditorTime);
    applyRange();
}

void MeasureWidget::on_btnMinus_pressed()
{
    LOG_INFO << "on_btnMinus_pressed";
    const PlotSettings s = m_plotter->curZoomPlotSettings();
    const double stepX = (s.maxX - s.minX) / s.numXTicks;
    // Zooms out by one grid step on each side. The Y step is at least 0.01, so a flat view still
    // grows: a 0..0 view becomes -0.01..0.01.
    const double stepY = std::max(0.01, (s.maxY - s.minY) / s.numYTicks);
    dspnViewMinY->setValue(dspnViewMinY->value() - stepY);
    dspnViewMaxY->setValue(dspnViewMaxY->value() + stepY);
    dtViewMinX->setDateTime(dtViewMinX->dateTime().addSecs(-qint64(stepX)));
    dtViewMaxX->setDateTime(dtViewMaxX->dateTime().addSecs(qint64(stepX)));
    applyRange();
}

void MeasureWidget::on_btnPlus_pressed()
{
    const PlotSettings s = m_plotter->curZoomPlotSettings();
    const double stepX = (s.maxX - s.minX) / s.numXTicks;
    const double stepY = (s.maxY - s.minY) / s.numYTicks;
    LOG_INFO << "on_btnPlus_pressed";
    LOG_INFO << dspnViewMaxY->value() - dspnViewMinY->value() << 2 * stepY;
    // Zooms in only while a Y step is above 0.01 and the X range is more than two steps wide, so
    // the bounds cannot cross.
    if (stepY > 0.01) {
        dspnViewMinY->setValue(dspnViewMinY->value() + stepY);
        dspnViewMaxY->setValue(dspnViewMaxY->value() - stepY);
    }
    if (dtViewMinX->dateTime().secsTo(dtViewMaxX->dateTime()) > 2 * stepX) {
        dtViewMinX->setDateTime(dtViewMinX->dateTime().addSecs(qint64(stepX)));
        dtViewMaxX->setDateTime(dtViewMaxX->dateTime().addSecs(-qint64(stepX)));
    }
    applyRange();
}

void MeasureWidget::stepTimeWhileDown(QAbstractButton *button, QDateTimeEdit *edit, int direction)
{
    const PlotSettings s = m_plotter->curZoomPlotSettings();
    // Each pass moves the field by one X grid step, about every 100 ms.
    const qint64 step = qint64((s.maxX - s.minX) / s.numXTicks);
    // Events run inside the loop (that is how the release ends it).
    QPointer<QAbstractButton> guard(button);
    // The guard also ends the loop when the button is deleted while events run.
    while (guard && guard->isDown()) {
        edit->setDateTime(edit->dateTime().addSecs(direction * step));
        msleep(100);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
}

void MeasureWidget::on_btnMinusMinTime_pressed()
{
    stepTimeWhileDown(btnMinusMinTime, dtViewMinX, -1);
}

void MeasureWidget::on_btnPlusMinTime_pressed()
{
    stepTimeWhileDown(btnPlusMinTime, dtViewMinX, 1);
}

void MeasureWidget::on_btnMinusMaxTime_pressed()
{
    stepTimeWhileDown(btnMinusMaxTime, dtViewMaxX, -1);
}

void MeasureWidget::on_btnPlusMaxTime_pressed()
{
    stepTimeWhileDown(btnPlusMaxTime, dtViewMaxX, 1);
}

void MeasureWidget::drawPlot(const QSet<int> &columns)
{
    LOG_INFO << "* columns to draw:" << columns;
    LOG_INFO << "* columns count:" << columns.size();
    // Columns are table columns counted from 1; curve indexes are one less.
    if (columns.isEmpty())
        return;

    const int curvesBefore = m_plotter->curveCount();
    // Without rows, the X range is the current time.
    double firstX = double(QDateTime::currentSecsSinceEpoch());
    double lastX = firstX;
    bool anyValue = false;
    double yMin = 0.0;
    double yMax = 0.0;
    QMap<int, QVector<QPointF>> curves;
    QVector<double> times;
    times.reserve(tableWidget->rowCount());

    LOG_INFO << tableWidget->rowCount() << "rows";
    QPointer<MeasureWidget> self(this);
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        const QTableWidgetItem *timeItem = tableWidget->item(r, 0);
        // Rows without a time are skipped.
        if (!timeItem)
            continue;
        const double x = double(QDateTime::fromString(timeItem->text(), kTableTime).toSecsSinceEpoch());
        times.append(x);
        lastX = x;
        // The first X is the time of row 0 only.
        if (r == 0)
            firstX = x;
        for (int c : columns) {
            const QTableWidgetItem *item = tableWidget->item(r, c);
            // Empty cells add no point.
            if (!item || item->text().isEmpty())
                continue;
            const double value = isUnplottable(item->text()) ? 0.0 : double(item->text().toFloat());
            curves[c].append(QPointF(x, value));
            yMin = anyValue ? std::min(yMin, value) : value;
            yMax = anyValue ? std::max(yMax, value) : value;
            anyValue = true;
        }
        // Every 100 rows, events run, and the method returns if the page is gone.
        if (r % 100 == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            if (!self)
                return;
        }
    }

    m_plotter->setUtcTime(false);
    m_plotter->setDrawMode(true);
    // Live rows that follow are judged with these. A loaded file's rows
    // were recorded at their own period, not at the one set now.
    m_rowSteps.clear();
    // Only the newest 31 row times judge the gap limit, as in showDeviceChannels().
    for (qsizetype i = std::max<qsizetype>(0, times.size() - kRecentRows); i < times.size(); ++i)
        m_rowSteps.append(times.at(i));
    m_plotter->setGapLimit(kGapSteps * m_rowSteps.median());
    for (int c : columns)
        m_plotter->setCurveData(c - 1, curves.value(c));

    // Data with less than 1 of height gets one more above and below: values all equal to 5 give
    // 4..6.
    if (std::abs(yMax - yMin) < 1) {
        yMin -= 1;
        yMax += 1;
    }
    LOG_INFO << "curves count:" << curvesBefore;
    PlotSettings p;
    // With curves already drawn, their range only grows to take in the new data. Otherwise the
    // range fits the data, with half a Y grid step of margin.
    if (curvesBefore > 0) {
        p = m_plotter->plotSettings();
        if (p.minX > firstX)
            m_dataMinX = p.minX = firstX;
        if (lastX > p.maxX)
            m_dataMaxX = p.maxX = lastX;
        if (p.minY > yMin)
            m_dataMinY = p.minY = yMin;
        if (yMax > p.maxY)
            m_dataMaxY = p.maxY = yMax;
    } else {
        m_dataMinX = p.minX = firstX;
        m_dataMaxX = p.maxX = lastX;
        m_dataMinY = p.minY = yMin;
        m_dataMaxY = p.maxY = yMax;
        p.adjust();
        const double half = (p.maxY - p.minY) / p.numYTicks / 2;
        p.minY -= half;
        p.maxY += half;
    }
    p.adjust();
    m_plotSettings = p;
    m_plotter->setPlotSettings(p);
    LOG_INFO << "minX" << localTime(p.minX).toString(kTableTime);
    LOG_INFO << "maxX" << localTime(p.maxX).toString(kTableTime);
    LOG_INFO << "minY" << p.minY;
    LOG_INFO << "maxY" << p.maxY;

    showDataRange();
    // Switches to the plot tab.
    tabWidget->setCurrentIndex(1);
    m_plotStarted = true;
}

void MeasureWidget::on_btnDrawPlot_clicked()
{
    QSet<int> columns;
    // Only the left and right edge columns of each selected range are taken, and the time column 0
    // never is.
    for (const QTableWidgetSelectionRange &range : tableWidget->selectedRanges()) {
        if (range.leftColumn() != 0)
            columns.insert(range.leftColumn());
        if (range.rightColumn() != 0)
            columns.insert(range.rightColumn());
    }
    // Without a selection, every value column is drawn.
    if (columns.isEmpty()) {
        for (int c = 1; c < tableWidget->columnCount(); ++c)
            columns.insert(c);
    }
    m_plotter->clearCurves();
    drawPlot(columns);
}

void MeasureWidget::onCurveStateChanged(int state)
{
    int number = 0;
    // The box is found by its object name; its number less 1 is its channel's column.
    for (int n = 1; n <= kLegendBoxes && !number; ++n) {
        if (sender() && sender()->objectName() == QStringLiteral("chkCurve_%1").arg(n))
            number = n;
    }
    const QVariantMap channel = channelOfColumn(number - 1);
    if (!number || channel.isEmpty())
        return;
    const QString tag = channel.value(QStringLiteral("tag")).toString();
    const auto *box = qobject_cast<const QCheckBox *>(sender());
    LOG_INFO << (box ? box->text() : QString()) << tag << (state == Qt::Checked ? "true" : "false");

    // Unchecking, or a check for a tag already plotted, removes the curve.
    if (state != Qt::Checked || m_plotTags.contains(tag)) {
        m_plotTags.removeAll(tag);
        m_plotter->clearCurve(number - 1);
        // When a single curve and a single tag remain, that curve is cleared and drawn again from
        // the table on its own.
        if (m_plotter->curveCount() == 1 && m_plotTags.size() == 1) {
            const int k = getHeaderColumnByTag(m_plotTags.first());
            LOG_INFO << "single column:" << k + 1;
            if (k != -1) {
                m_plotter->clearCurve(k);
                drawPlot({ k + 1 });
            }
        }
    } else {
        m_plotTags.append(tag);
        // An "empty" entry leaves the list once a real tag is in it.
        m_plotTags.removeAll(QStringLiteral("empty"));
        drawPlot({ number });
    }
    LOG_INFO << "plotter tags list:" << m_plotTags;
    editor->setPlotTagsList(m_plotTags);
}

void MeasureWidget::clearData()
{
    // Everything that depends on rows is reset, so the next value starts a new view in
    // plotValue().
    tableWidget->setRowCount(0);
    m_plotter->clearCurves();
    m_rowSteps.clear();
    m_rowValues.clear();
    m_viewSpanY = 1.0;
    m_viewSpanX = 60.0;
    m_row = 0;
    m_plotStarted = false;
    {
        // The blocker keeps the full view from being recomputed on cleared data.
        const QSignalBlocker blocker(btnShowFullPlot);
        btnShowFullPlot->setChecked(true);
    }
    btnSaveCustomFile->setEnabled(false);
    setFileName(QString());
}

void MeasureWidget::on_btnClear_clicked()
{
    QMessageBox box(QMessageBox::Warning, tr("Clear data..."), tr("Do you really want to clear ALL data?"),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    // Data is cleared only on an explicit Yes; Cancel is the default and the escape.
    if (box.exec() == QMessageBox::Yes)
        clearData();
}

void MeasureWidget::setFileName(const QString &name)
{
    // The label shows the shortened name; m_fileName keeps it whole.
    lbFileName->setText(shortened(name));
    m_fileName = name;
}

// ---- recording ----------------------------------------------------------------------------

QString MeasureWidget::portSettingsText() const
{
    const Port *port = editor->devicePort();
    // ";" is removed from the port text, since it would split the header fields.
    return port ? port->settingsText().remove(QLatin1Char(';')) : QString();
}

QString MeasureWidget::archivesDir() const
{
    return AppSettings::archivesDir();
}

QDateTime MeasureWidget::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

void MeasureWidget::onStartPeriod()
{
    LOG_INFO << "";
    // A new period starts without a fault on the status line.
    showRecordingFault(QString());
    if (!chkAutoSaveFile->isChecked()) {
        // An empty map switches recording off.
        m_fileThread.setParameters(QVariantMap());
    } else {
        m_rowValues.clear();
        QVariantMap params;
        params.insert(QStringLiteral("name"), editor->deviceName());
        // Joined, not filled in: a "%" of a free text is no place-holder.
        const QStringList identity{headerfields::escape(editor->deviceIdText()),
                                   headerfields::escape(editor->deviceName()),
                                   headerfields::escape(editor->deviceComment()), portSettingsText(),
                                   QString::number(editor->deviceAddress())};
        // Joined as "id ; name ; comment ; port ; address", with the free texts escaped.
        params.insert(QStringLiteral("full_name"), identity.join(QLatin1String(" ; ")));
        params.insert(QStringLiteral("date"), currentDateTime());
        params.insert(QStringLiteral("archive_type"), QStringLiteral("%1 ms").arg(editor->devicePollingPeriod()));
        params.insert(QStringLiteral("write_line_count"), spnWriteLineCount->value());
        if (!chkDefaultFileName->isChecked()) {
            // A custom name that is empty turns the default name back on; this start then carries
            // neither a file name nor a folder.
            if (!txtFileName->text().isEmpty())
                params.insert(QStringLiteral("file_name"), txtFileName->text());
            else
                chkDefaultFileName->setChecked(true);
        } else if (!txtPathName->text().isEmpty()) {
            params.insert(QStringLiteral("archive_path"), txtPathName->text());
        }

        if (!m_fileThread.setParameters(params)) {
            showRecordingFault(m_fileThread.errorString());
            QMessageBox::warning(this, tr("Archive file"), m_fileThread.errorString(), QMessageBox::Cancel);
        } else {
            m_rowValues.clear();
            // A different file starts a fresh table, so that table and file hold the same rows.
            // The same file keeps its rows.
            if (m_fileName != m_fileThread.fileName())
                clearData();
            setFileName(m_fileThread.fileName());
        }
    }
    // The file options stay locked while polling runs.
    tabFile->setEnabled(false);
    m_plotter->setDrawMode(true);
    m_plotter->setDrawModeButtonVisible(false);
}

void MeasureWidget::onStopPeriod()
{
    LOG_INFO << "";
    // Lines still queued are written when polling stops.
    m_fileThread.flushData();
    tabFile->setEnabled(true);
    m_plotter->setDrawModeButtonVisible(true);
}

// Values collected before an outage would make a row with values read
// after it, under the time of the older ones.
void MeasureWidget::onDeviceLinkChanged(bool lost)
{
    LOG_INFO << lost << m_rowValues.keys();
    m_rowValues.clear();
    // Nothing is measured until the link is back: the curves do not join
    // across the outage.
    if (lost)
        m_plotter->breakCurves();
}

void MeasureWidget::onChangeThreadFile()
{
    // The file thread changes file, for example on a new day, and the label follows it.
    setFileName(m_fileThread.fileName());
}

void MeasureWidget::onFileThreadError(const QString &message)
{
    LOG_INFO << message;
    lbFileName->setText(message);
    showRecordingFault(message);
}

void MeasureWidget::showRecordingFault(const QString &message)
{
    // Polling goes on and the table fills: the status line says in red
    // that the file does not.
    m_recordingFault = message;
    editor->setStatusNotice(message.isEmpty()
                                ? QString()
                                : tr("<p style=\"color: red;\">The measurement is not recorded in its file: %1</p>")
                                      .arg(message.toHtmlEscaped()));
}

void MeasureWidget::onFileThreadWriteLines(const QString &fileName, int lineCount)
{
    LOG_INFO << fileName << lineCount;
    // A successful write clears a shown fault, and the label shows "file [lines]".
    showRecordingFault(QString());
    lbFileName->setText(shortened(QStringLiteral("%1 [%2]").arg(fileName, QString::number(lineCount))));
}

// ---- file options -------------------------------------------------------------------------

void MeasureWidget::on_chkAutoSaveFile_stateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    chkDefaultFileName->setEnabled(enabled);
    stackedWidgetPath->setEnabled(enabled);
    lbLines->setEnabled(enabled);
    spnWriteLineCount->setEnabled(enabled);
    // Unchecking clears the file name.
    if (state == Qt::Unchecked)
        setFileName(QString());
    editor->setMeasureInfo(QStringLiteral("auto_save_file"), enabled);
}

void MeasureWidget::on_chkDefaultFileName_stateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    // Page 0 shows the folder and page 1 the file name.
    stackedWidgetPath->setCurrentIndex(checked ? 0 : 1);
    if (!checked) {
        txtFileName->setText(editor->measureInfo(QStringLiteral("archive_file_name")).toString());
    } else {
        QString folder = editor->measureInfo(QStringLiteral("archive_path_name")).toString();
        // Without a stored folder, the archives folder is taken and stored.
        if (folder.isEmpty()) {
            folder = archivesDir();
            editor->setMeasureInfo(QStringLiteral("archive_path_name"), folder);
        }
        txtPathName->setText(folder);
    }
    editor->setMeasureInfo(QStringLiteral("default_filename"), checked);
}

void MeasureWidget::on_btnSelectPath_clicked()
{
    const QString start = txtPathName->text().isEmpty() ? archivesDir() : txtPathName->text();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Path for archive"), start,
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    txtPathName->setText(folder);
    txtPathName->setToolTip(tr("Archive path - ") + folder);
    editor->setMeasureInfo(QStringLiteral("archive_path_name"), txtPathName->text());
    // Choosing a folder forgets the custom file.
    editor->setMeasureInfo(QStringLiteral("archive_file_name"), QString());
}

void MeasureWidget::on_btnSelectFile_clicked()
{
    QString proposal = editor->measureInfo(QStringLiteral("archive_file_name")).toString();
    if (!editor->hasMeasureInfo(QStringLiteral("archive_file_name")) || proposal.isEmpty()) {
        // The proposal is "<archives>/<device>_yyyyMMdd_hhmmss.csv".
        proposal = QStringLiteral("%1%2%3_%4.csv")
                       .arg(archivesDir(), QString(QDir::separator()), safeFileName(editor->deviceName()),
                            currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    }
    const QString name = QFileDialog::getSaveFileName(this, tr("Save as..."), proposal, kFileFilter);
    if (name.isEmpty())
        return;
    txtFileName->setText(name);
    txtFileName->setToolTip(tr("Archive file - ") + name);

    // Proves the file can be written without emptying one that exists:
    // the writer continues an existing file.
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QMessageBox::warning(this, tr("Save As..."), tr("Can't open file for writing: %1").arg(file.errorString()),
                             QMessageBox::Cancel);
        return;
    }
    file.close();
    editor->setMeasureInfo(QStringLiteral("archive_file_name"), txtFileName->text());
    // Choosing a file forgets the folder.
    editor->setMeasureInfo(QStringLiteral("archive_path_name"), QString());
}

void MeasureWidget::on_spnWriteLineCount_valueChanged(int value)
{
    LOG_INFO << value;
    editor->setMeasureInfo(QStringLiteral("write_line_count"), value);
}

// ---- table files ------------------------------------------------------------------------------

void MeasureWidget::on_btnSaveCustomFile_clicked()
{
    const QString caption = tr("Save data in file...");
    const QString folder = QFileInfo(archivesDir()).absoluteFilePath();
    const QString device = safeFileName(editor->deviceName());
    const int rows = tableWidget->rowCount();
    auto cellText = [this](int row, int column) {
        const QTableWidgetItem *item = tableWidget->item(row, column);
        return item ? item->text() : QString();
    };

    QString proposal;
    const QDateTime first = rows > 0 ? QDateTime::fromString(cellText(0, 0), kTableTime) : QDateTime();
    const QDateTime last = rows > 0 ? QDateTime::fromString(cellText(rows - 1, 0), kTableTime) : QDateTime();
    if (first.isValid() && last.isValid()) {
        // The proposal names the file by the times of the first and last rows, or by the current
        // time when they do not read.
        proposal = QStringLiteral("%1%2%3_%4-%5.csv")
                       .arg(folder, QString(QDir::separator()), device,
                            first.toString(QStringLiteral("yyMMdd_hhmmss")), last.toString(QStringLiteral("yyMMdd_hhmmss")));
    } else {
        proposal = QStringLiteral("%1%2%3_%4.csv")
                       .arg(folder, QString(QDir::separator()), device,
                            currentDateTime().toString(QStringLiteral("yyMMdd_hhmmss")));
    }
    const QString name = SaveFileName::ask(this, caption, proposal, kFileFilter, QStringLiteral("csv"));
    if (name.isEmpty())
        return;

    QFile file(name);
    // Unlike the archive file, the chosen file is emptied first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QMessageBox::warning(this, caption, tr("Can't open file for writing data: %1").arg(file.errorString()),
                             QMessageBox::Cancel);
        return;
    }
    btnSaveCustomFile->setEnabled(false);
    QProgressDialog progress(this);
    progress.setFont(font());
    progress.setWindowModality(Qt::WindowModal);
    progress.setWindowTitle(tr("Save archive file ..."));
    progress.setCancelButtonText(tr("Cancel"));
    progress.setRange(0, rows);
    progress.show();

    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    // The header has nine fields, each followed by ";": id, name, comment, port, address, period,
    // first time, last time and row count. Split at ";" this gives the 10 parts readArchiveFile()
    // expects.
    out << headerfields::escape(editor->deviceIdText()) << " ; " << headerfields::escape(editor->deviceName()) << " ; "
        << headerfields::escape(editor->deviceComment()) << " ; "
        << portSettingsText() << "; " << editor->deviceAddress() << " ; " << editor->devicePollingPeriod() << "ms ; "
        << (rows > 0 ? cellText(0, 0) : QString()) << " ; " << (rows > 0 ? cellText(rows - 1, 0) : QString())
        << " ; " << rows << " ;\n";
    QPointer<MeasureWidget> self(this);
    // Stops on Cancel or when the page is gone; the progress dialog runs events.
    for (int r = 0; r < rows && self && !progress.wasCanceled(); ++r) {
        progress.setLabelText(tr("Save record %1...").arg(r));
        progress.setValue(r);
        QString line;
        if (const QTableWidgetItem *time = tableWidget->item(r, 0))
            line += QDateTime::fromString(time->text(), kTableTime).toString(kLineTime) + QLatin1Char(';');
        for (int c = 1; c < tableWidget->columnCount(); ++c) {
            if (const QTableWidgetItem *item = tableWidget->item(r, c))
                line += item->text() + QLatin1Char(';');
        }
        out << line << '\n';
    }
    out.flush();
    if (!self)
        return;
    // A failed write is reported, not shown as a saved file.
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    const QString error = file.errorString();
    file.close();
    btnSaveCustomFile->setEnabled(true);
    progress.close();
    if (!written) {
        QMessageBox::warning(this, caption, tr("Can't write data in file %1: %2").arg(name, error),
                             QMessageBox::Cancel);
        return;
    }
    setFileName(name);
}

void MeasureWidget::on_btnArchiveDir_clicked()
{
    // The dialog opens at the current file, or else at the stored folder or the archives folder.
    const QString current = m_fileName;
    QString folder;
    if (current.isEmpty()) {
        folder = editor->measureInfo(QStringLiteral("archive_path_name")).toString();
        if (folder.isEmpty())
            folder = archivesDir();
    }
    const QString filter = tr("Archives of this device") + QStringLiteral(" (") + editor->deviceName()
                           + QStringLiteral("*.csv);;") + tr("Archives") + QStringLiteral(" (*.csv);;")
                           + tr("All files") + QStringLiteral(" (*.*)");
    const QString name = QFileDialog::getOpenFileName(this, tr("Open..."), current.isEmpty() ? folder : current, filter);
    // A name whose file no longer exists is cleared.
    if (!current.isEmpty() && !QFile::exists(current))
        setFileName(QString());
    if (!name.isEmpty())
        readArchiveFile(name);
}

bool MeasureWidget::readArchiveFile(const QString &fileName)
{
    // Returns false when the file is not loaded. A header read as empty loads nothing and returns
    // true.
    RecordFileReader reader(fileName, QStringConverter::Utf8);
    if (!reader.open()) {
        QMessageBox::warning(this, QStringLiteral("fieldtune"), tr("Can't open file for reading: %1").arg(reader.errorString()),
                             QMessageBox::Cancel);
        return false;
    }
    QString head;
    const bool headRead = reader.readHeader(&head);
    if (headRead && head.isEmpty())
        return true;
    LOG_INFO << "Archive File head:" << head;
    const QStringList fields = head.split(QLatin1Char(';'));
    LOG_INFO << "head fields count:" << fields.size();
    // The row count and the field before it close the header: found from
    // its end, also when a free text holds a ";" (files written before the
    // free texts were escaped).
    const QStringList tail = headerfields::split(head);
    bool found = false;
    // The row count is the last field; -1 stands for a count that is not given.
    int count = tail.constLast().trimmed().toInt(&found);
    if (!headRead || !found || count < -1) {
        QMessageBox::warning(this, QStringLiteral("fieldtune"),
                             tr("The file header cannot be read: its fields were not found.\n\nThe file was not loaded."),
                             QMessageBox::Cancel);
        return false;
    }
    // The field before the count; "@" marks lines that start with a row number.
    const QString marker = tail.size() > 1 ? tail.at(tail.size() - 2).trimmed() : QString();
    auto ask = [this](const QString &text) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("fieldtune"), text, QMessageBox::Yes | QMessageBox::Cancel,
                        this);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Yes;
    };
    // Ten fields is the layout on_btnSaveCustomFile_clicked() writes; any other count loads only
    // on Yes.
    if (fields.size() != 10 && !ask(tr("Header format is invalid!\n\nContinue?")))
        return false;
    const QString deviceVersion = editor->deviceIdText();
    LOG_INFO << "deviceVersion:" << deviceVersion;
    // The file's version is compared unescaped with the device's.
    const QString fileVersion = headerfields::text(fields.first());
    if (fileVersion != deviceVersion
        && !ask(tr("Device versions are not equal!\n\n") + tr("File:  ") + fileVersion + QStringLiteral("\n")
                + tr("Device:") + deviceVersion + tr("\n\nContinue?")))
        return false;

    LOG_INFO << "archive items count:" << count;
    // Only a count of -1 with the "@" marker puts the time in field 1.
    const int timeField = count == -1 && marker == QLatin1String("@") ? 1 : 0;
    // As when recording, the table keeps the newest rows up to its limit:
    // a recording longer than the limit is read whole, the oldest rows left.
    const int limit = spnMaxRows->value();
    std::deque<QStringList> rows;
    const RecordFileReader::Outcome outcome = reader.readRecords(
        this, tr("Read archive file ..."), -1, count == -1 ? -1 : count,
        [&rows, timeField, limit](const QString &line) {
            const RecordFileReader::Line kind = tableRow(line, timeField, &rows);
            // The oldest row is dropped as soon as there are more than "Max rows".
            if (rows.size() > size_t(limit))
                rows.pop_front();
            return kind;
        },
        {btnSaveCustomFile, btnDrawPlot, btnArchiveDir});
    // On PageGone nothing below runs, the table included.
    if (outcome == RecordFileReader::Outcome::PageGone)
        return false;
    if (!reader.accept(this, outcome, QString()))
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    tableWidget->setRowCount(0);
    // Emptying the table first drops the old items.
    tableWidget->setRowCount(int(rows.size()));
    const int columns = tableWidget->columnCount();
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList &cells = rows[size_t(r)];
        for (int c = 0; c < cells.size() && c < columns; ++c)
            tableWidget->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    // Live rows continue after the loaded ones.
    m_row = int(rows.size());
    setFileName(fileName);
    // Said of this file or of none: an earlier file's notice does not stay.
    editor->showMessage(reader.records() > m_row
                            ? tr("The file holds %1 rows; the table shows the newest %2 of them (\"Max rows\" on "
                                 "the \"Settings\" tab).")
                                  .arg(reader.records())
                                  .arg(m_row)
                            : QString());
    // Curves and row steps are cleared so that live rows are not judged by the file's times.
    m_plotter->clearCurves();
    m_rowSteps.clear();
    btnSaveCustomFile->setEnabled(true);
    QApplication::restoreOverrideCursor();
    return true;
}
