/*
 * Reads a record file line by line into a page's records and then decides, through message boxes,
 * whether the page may take what was read. readRecords disables the page's buttons, drives
 * RecordFileReadProgress before every line, pulls bounded lines from nextLine and hands each to
 * the page's take callback, counting records and unreadable lines. The calls go open, readHeader,
 * optionally setRecordCount, readRecords, then accept with the returned outcome; the counts and
 * the first unreadable line number carry from the read into accept.
 */
#include "measure/recordfilereader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>

namespace {

// Longer lines are none that a page writes: a header of long free texts
// stays far below the first, a data line of any instrument below the second.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kMaxLineBytes = 8 * 1024;
// A read shorter than this shows no dialog.
constexpr int kShowAfterMs = 400;
// Pending events run this often, for at most as long.
constexpr int kEventsEveryMs = 50;
constexpr int kEventsForMs = 50;
// The clock is read every so many lines.
constexpr int kLinesPerClock = 64;
// Resolution of the progress bar: the byte position is scaled onto 0..1000, so the value fits an
// int whatever the file size.
constexpr int kProgressSteps = 1000;

const QString kTitle = QStringLiteral("fieldtune");

// The dialog of one read: it appears when the read takes a while, and
// between lines lets pending events run now and then.
class RecordFileReadProgress
{
public:
    // The size is at least 1 so that the scaling in step never divides by zero, also for an empty
    // file. The dialog is a child of the page, so it is destroyed with the page and m_dialog then
    // turns null.
    RecordFileReadProgress(QWidget *page, const QString &title, qint64 size)
        : m_page(page), m_size(qMax<qint64>(size, 1))
    {
        m_dialog = new QProgressDialog(page);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setWindowTitle(title);
        m_dialog->setCancelButtonText(RecordFileReader::tr("Cancel"));
        m_dialog->setFont(page->font());
        // With neither auto close nor auto reset, reaching the maximum does not hide or reset the
        // dialog; only the destructor removes it.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumDuration(kShowAfterMs);
        m_dialog->setRange(0, kProgressSteps);
        m_dialog->setValue(0);
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    // The dialog may already be gone with its page; deleting the null pointer then does nothing.
    ~RecordFileReadProgress()
    {
        QApplication::restoreOverrideCursor();
        delete m_dialog.data();
    }
    Q_DISABLE_COPY(RecordFileReadProgress)

    // False once the read is to end: cancelled, or the page went.
    bool step(qint64 position, int records)
    {
        // After the first call, only every 64th call reads the clock, and the dialog is touched
        // only once 50 ms have passed since the last update.
        if (m_started && ++m_lines < kLinesPerClock)
            return true;
        m_lines = 0;
        if (m_started && m_clock.elapsed() < kEventsEveryMs)
            return true;
        m_started = true;
        // The label shows records so far, the bar shows bytes: e.g. position 3,000,000 of a
        // 12,000,000 byte file sets 250 of 1000.
        m_dialog->setLabelText(RecordFileReader::tr("Rows read: %1").arg(records));
        // A shown modal dialog lets events run itself.
        m_dialog->setValue(int(position * kProgressSteps / m_size));
        // Events run by setValue may have destroyed the page and its dialog with it, so the
        // pointer is checked before more events run.
        if (m_dialog)
            QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsForMs);
        m_clock.restart();
        // False ends readRecords; the caller tells a cancel from a lost page by pageGone().
        return m_page && m_dialog && !m_dialog->wasCanceled();
    }

    bool pageGone() const { return !m_page || !m_dialog; }

private:
    QPointer<QWidget> m_page;
    QPointer<QProgressDialog> m_dialog;
    qint64 m_size;
    QElapsedTimer m_clock;
    int m_lines = 0;
    bool m_started = false;
};

// Buttons disabled for a scope, then given back their states.
class ButtonsHeld
{
public:
    // Each button's state is saved before it is disabled, so a button that was already disabled
    // stays disabled afterwards.
    explicit ButtonsHeld(const QList<QAbstractButton *> &buttons)
    {
        for (QAbstractButton *button : buttons) {
            m_states.append({button, button->isEnabled()});
            button->setEnabled(false);
        }
    }
    ~ButtonsHeld()
    {
        for (const auto &[button, enabled] : std::as_const(m_states)) {
            if (button)
                button->setEnabled(enabled);
        }
    }
    Q_DISABLE_COPY(ButtonsHeld)

private:
    QList<QPair<QPointer<QAbstractButton>, bool>> m_states;
};

} // namespace

// A stateless decoder converts each line on its own, so no bytes of one line carry into the next.
RecordFileReader::RecordFileReader(const QString &path, QStringConverter::Encoding encoding)
    : m_file(path), m_decoder(encoding, QStringConverter::Flag::Stateless)
{
}

bool RecordFileReader::open()
{
    if (m_file.open(QIODevice::ReadOnly))
        return true;
    m_error = m_file.errorString();
    return false;
}

QString RecordFileReader::errorString() const
{
    return m_error;
}

RecordFileReader::Next RecordFileReader::nextLine(qsizetype maxBytes, QString *line)
{
    // Room for the longest line with its line end, and the closing zero.
    m_buffer.resize(maxBytes + 3);
    const qint64 size = m_buffer.size();
    // readLine stores at most size - 1 bytes and a closing zero, so a line of maxBytes with CRLF
    // fits as maxBytes + 2 bytes.
    qint64 n = m_file.readLine(m_buffer.data(), size);
    if (n <= 0) {
        if (m_file.error() != QFileDevice::NoError) {
            m_error = m_file.errorString();
            return Next::Failed;
        }
        return Next::End;
    }
    ++m_lineNumber;
    // A full buffer without a line feed means the line goes on: with 8192 allowed, 8194 bytes that
    // do not end in '\n' start a line too long. Such a line still counts for m_lineNumber.
    if (m_buffer.at(n - 1) != '\n' && n == size - 1) {
        // Too long to be a line of these files: skipped to its end.
        do {
            n = m_file.readLine(m_buffer.data(), size);
        } while (n > 0 && m_buffer.at(n - 1) != '\n');
        // The rest of the long line was read in chunks until one ended with a line feed or nothing
        // more came; only a device error makes it fail.
        if (n < 0 && m_file.error() != QFileDevice::NoError) {
            m_error = m_file.errorString();
            return Next::Failed;
        }
        return Next::TooLong;
    }
    qsizetype length = n;
    // LF and CRLF line ends are both stripped; a CR inside the line stays.
    if (length > 0 && m_buffer.at(length - 1) == '\n')
        --length;
    if (length > 0 && m_buffer.at(length - 1) == '\r')
        --length;
    QString text = m_decoder.decode(QByteArrayView(m_buffer.constData(), length));
    // A byte order mark before the header.
    if (m_lineNumber == 1 && text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    *line = text;
    return Next::Line;
}

// The line is cleared first, so an empty file returns true with an empty header; only a first line
// too long or a read error returns false.
bool RecordFileReader::readHeader(QString *line)
{
    line->clear();
    switch (nextLine(kMaxHeaderBytes, line)) {
    case Next::Line:
    case Next::End:
        return true;
    case Next::TooLong:
    case Next::Failed:
        break;
    }
    return false;
}

// E.g. 19 bytes left with 10-byte lines: one full line and a last one of 9 bytes without its line
// feed, (19 + 1) / 10 = 2.
qint64 RecordFileReader::linesThatFit(int minLineBytes) const
{
    // The last line may end without its line feed.
    const qint64 left = qMax<qint64>(0, m_file.size() - m_file.pos()) + 1;
    return left / qMax(1, minLineBytes);
}

void RecordFileReader::countUnreadable()
{
    if (m_unreadable++ == 0)
        m_firstUnreadable = m_lineNumber;
}

RecordFileReader::Outcome RecordFileReader::readRecords(QWidget *page, const QString &title, int limit,
                                                        qint64 maxLines, const std::function<Line(const QString &)> &take,
                                                        const QList<QAbstractButton *> &buttons)
{
    // Declared before the progress, so it is destroyed after it: the dialog is gone and the cursor
    // restored before the buttons come back.
    ButtonsHeld held(buttons);
    RecordFileReadProgress progress(page, title, m_file.size());
    // Every line counts toward maxLines, also blank, unreadable and too-long ones; a negative
    // maxLines reads to the end.
    for (qint64 lines = 0; maxLines < 0 || lines < maxLines; ++lines) {
        // With a row count from the header, the read ends whole once that many records are in,
        // before another line is read.
        if (m_recordCount >= 0 && m_records >= m_recordCount)
            return Outcome::Whole;
        if (!progress.step(m_file.pos(), m_records))
            return progress.pageGone() ? Outcome::PageGone : Outcome::Cancelled;
        QString line;
        switch (nextLine(kMaxLineBytes, &line)) {
        case Next::End:
            return Outcome::Whole;
        case Next::Failed:
            return Outcome::Failed;
        case Next::TooLong:
            countUnreadable();
            continue;
        case Next::Line:
            break;
        }
        switch (take(line)) {
        case Line::Blank:
            break;
        case Line::Unreadable:
            countUnreadable();
            break;
        case Line::Record:
            // The record was already handed to take when the limit is passed: with limit 1000, the
            // 1001st record ends the read as TooLarge.
            if (++m_records > limit && limit >= 0)
                return Outcome::TooLarge;
            break;
        }
    }
    return Outcome::Whole;
}

bool RecordFileReader::accept(QWidget *page, Outcome outcome, const QString &tooLarge) const
{
    switch (outcome) {
    case Outcome::Whole:
        break;
    case Outcome::TooLarge:
        refuse(page, tooLarge);
        return false;
    case Outcome::Failed:
        refuse(page, tr("The file cannot be read: %1\n\nThe file was not loaded.").arg(m_error));
        return false;
    case Outcome::Cancelled:
    // PageGone must not touch the page, so no box is shown; a cancel shows none either.
    case Outcome::PageGone:
        return false;
    }
    // Only a whole read gets here; without unreadable lines it is accepted as it is.
    if (m_unreadable == 0)
        return true;
    if (m_records == 0) {
        refuse(page, tr("None of the lines after the header can be read (unreadable lines: %1, the first is line "
                        "%2): the file is damaged or is not a file of this page.\n\nThe file was not loaded.")
                         .arg(QString::number(m_unreadable), QString::number(m_firstUnreadable)));
        return false;
    }
    QMessageBox box(QMessageBox::Warning, kTitle,
                    tr("Lines of the file that cannot be read: %1 (the first is line %2). They are left out.\n"
                       "Rows read: %3.\n\nReplace the table with the rows read?")
                        .arg(QString::number(m_unreadable), QString::number(m_firstUnreadable),
                             QString::number(m_records)),
                    QMessageBox::Yes | QMessageBox::Cancel, page);
    // Default and Escape are both Cancel, so only an explicit Yes replaces the table.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void RecordFileReader::refuse(QWidget *page, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Cancel, page);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
}
