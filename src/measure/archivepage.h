#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class ArchiveDownload;
class DeviceEditor;
class Port;
class QAbstractButton;
class QProgressBar;
class QTableView;
class QTableWidget;
class QTimer;
class QWidget;

// What the two archive pages share: their default file prefix, the port's
// text in file headers, the elapsed-time display, their boxes and dialogs.
namespace archivepage {

// The prefix used when the user typed none. A device still named after its
// template (or after it with at most four more characters) gets its port
// and address added, so that files of equal instruments differ:
// "<name>_<port>-<address>". Made safe as a file name part.
QString defaultPrefix(const DeviceEditor *editor);
// The port as a file name part: the serial line ("/dev/" becomes "_"), or
// the host and port of a TCP connection.
QString portLabel(const Port *port);
// The port in a file header: the serial settings text, or the TCP address.
QString portSettingsText(const Port *port);

// Milliseconds as a time of day "hh:mm:ss" (starting again after 24 hours).
QString elapsedText(qint64 ms);

QString fileFilter(); // "Archives (*.csv);;All files (*.*)"
// Opens a file in the system's text editor (no shell involved).
bool openInTextEditor(const QString &path);

// Pause and continue of a download: the buttons swap, the elapsed-time
// clock stops and goes on, leaving the pause out.
struct DownloadControls {
    QAbstractButton *pauseButton = nullptr;
    QAbstractButton *continueButton = nullptr;
    QTimer *timer = nullptr;
};
void pauseDownload(ArchiveDownload *thread, const DownloadControls &controls, QDateTime *pauseTime);
void continueDownload(ArchiveDownload *thread, const DownloadControls &controls, QDateTime *startTime,
                      const QDateTime &pauseTime);
// The question before a download is cancelled.
bool confirmCancel(QWidget *parent);

// Before a file is read: a header whose fields were not found is refused
// with a warning; a header of another form and a file of another device are
// questions. True to go on.
bool acceptFileHeader(QWidget *parent, bool found, bool complete, const QString &fileId, const QString &deviceId);
// The save and open dialogs of archive files, in the device archives folder
// (a proposed name, the file shown last); an empty text when cancelled.
QString askSaveFileName(QWidget *parent, const QString &proposal);
QString askOpenFileName(QWidget *parent, const QString &current);
// The progress bar counting up to `maximum`.
void showCountProgress(QProgressBar *bar, int maximum);
// The table columns to plot: of each selected range its left column (the
// values' first for the date column) and its right one; columns 1 to 4, in
// order; column 1 when nothing is selected.
QList<int> plotColumns(const QTableWidget *table);
// Widens the columns of `table` to the texts of up to `samples` rows spread
// evenly over rows first..last, the last one included, and of the rows
// `alsoRows`; a column never narrows. Rows that come while a download runs
// are judged this way, at a cost that does not grow with their number.
void widenColumns(QTableView *table, int first, int last, int samples, const QList<int> &alsoRows = {});

// A warning box titled "fieldtune"; Cancel, when offered, is the default
// and the escape button.
QMessageBox::StandardButton warn(QWidget *parent, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Cancel);
// An information box titled "fieldtune" with an OK button.
void inform(QWidget *parent, const QString &text);

// Carries the records of a download thread to the GUI thread in order. The
// thread hands each record over under a lock (connect its record signal
// here with Qt::DirectConnection); the GUI thread is woken once per batch
// rather than once per record, and gets each record delivered by itself.
class RecordRelay : public QObject
{
    Q_OBJECT
public:
    // `delivered`, when given, runs after each batch.
    RecordRelay(std::function<void(const QVariantMap &)> deliver, QObject *parent,
                std::function<void()> delivered = {});
    // Any thread.
    void push(const QVariantMap &record);
    // GUI thread: records not delivered yet are dropped.
    void clear();

public slots:
    // GUI thread: delivers what waits now (say, when the download ended).
    void flush();

private:
    QTimer m_gather;
    std::function<void(const QVariantMap &)> m_deliver;
    std::function<void()> m_delivered;
    QMutex m_lock;
    QList<QVariantMap> m_pending;
    bool m_posted = false;
    bool m_delivering = false;
};

// Holds a widget's painting while a burst of queued records arrives and
// lets it paint once when the event loop comes back: a table growing row
// by row would otherwise repaint for every row.
class PaintBatch
{
public:
    // `released` runs after each burst (progress displays and the like).
    explicit PaintBatch(QWidget *widget, std::function<void()> released = {});
    void hold();

private:
    QWidget *m_widget;
    std::function<void()> m_released;
    bool m_held = false;
};

// Runs `run` at most every `everyMs`: at once when it has not run for that
// long, otherwise when the interval is over, so the last request is always
// served. For displays that cost more to refresh than their data to gather.
class Throttle : public QObject
{
    Q_OBJECT
public:
    Throttle(int everyMs, std::function<void()> run, QObject *parent);
    void request();
    // Drops a run still waiting.
    void cancel();

private:
    void runWaiting();

    std::function<void()> m_run;
    QTimer m_timer;
    bool m_waiting = false;
};

// Lets pending events run from a long loop, at most every `everyMs` and for
// at most `forMs` each time. The loop's steps are short: the clock, which
// costs more than a step in a virtual machine, is read every few steps.
class EventPump
{
public:
    explicit EventPump(int everyMs = 50, int forMs = 100);
    void pump();

private:
    static constexpr int kStepsPerReading = 32;

    QElapsedTimer m_timer;
    int m_everyMs;
    int m_forMs;
    int m_steps = 0;
};

} // namespace archivepage
