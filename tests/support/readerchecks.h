#pragma once

// What the readers of measurement and archive files are tried with: lines
// of garbage, the texts they answer them with, and a Cancel of their
// progress dialog.

#include <QByteArray>
#include <QChar>
#include <QObject>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// What the page asks when lines of a file cannot be read, and says when
// none can.
inline QString unreadableQuestion(int lines, int first, int rows)
{
    return QStringLiteral("Lines of the file that cannot be read: %1 (the first is line %2). They are left out.\n"
                          "Rows read: %3.\n\nReplace the table with the rows read?")
        .arg(lines)
        .arg(first)
        .arg(rows);
}
inline QString nothingReadable(int lines, int first)
{
    return QStringLiteral("None of the lines after the header can be read (unreadable lines: %1, the first is line %2): "
                          "the file is damaged or is not a file of this page.\n\nThe file was not loaded.")
        .arg(lines)
        .arg(first);
}

// What an editor that saves UTF-8 with a signature puts before the header.
inline QByteArray byteOrderMark()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

// `count` lines of bytes of every kind but line ends and blanks, none of
// them empty or a marker line of separators alone: what a binary file
// looks like to a reader of lines.
inline QByteArray garbage(int count)
{
    QRandomGenerator random(50);
    QByteArray bytes;
    for (int line = 0; line < count; ++line) {
        const int length = 1 + int(random.bounded(120));
        for (int i = 0; i < length; ++i) {
            char c = char(random.bounded(256));
            if (QChar::isSpace(uchar(c)) || c == '\0' || (i == 0 && c == ';'))
                c = 'x';
            bytes += c;
        }
        bytes += '\n';
    }
    return bytes;
}

// Cancels the progress dialog of the next file read at its first event
// pass, noting its title.
class CancelProgress : public QObject
{
public:
    CancelProgress(QWidget *page, QString *title)
        : m_page(page), m_title(title)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *dialog = m_page->findChild<QProgressDialog *>()) {
                *m_title = dialog->windowTitle();
                dialog->cancel();
                m_timer.stop();
            }
        });
        m_timer.start(0);
    }

private:
    QWidget *m_page;
    QString *m_title;
    QTimer m_timer;
};

} // namespace testsupport
