#pragma once

#include <QElapsedTimer>
#include <QString>

class DeviceEditor;
class QLabel;

// The status line below the page: the last message with a standing notice
// under it. Inside an operation the line is drawn at most every 50 ms and
// the last message when the operation ends; event passes between the steps
// of a loop are spaced the same way. Failures also go to the device's
// traffic log. Owned by DeviceEditor (a std::unique_ptr member).
class EditorStatusLine
{
public:
    EditorStatusLine(DeviceEditor *editor, QLabel *line);
    Q_DISABLE_COPY_MOVE(EditorStatusLine)

    void show(const QString &text);
    // Takes the text without drawing it: the end of the operation draws it.
    void setTextToDraw(const QString &text);
    QString text() const { return m_text; }
    void setNotice(const QString &html);
    QString notice() const { return m_notice; }
    void draw();
    // Draws a message that an operation held back.
    void drawPending();
    // The form's retranslation blanked the line: the last message again, in
    // the new language, with the notice.
    void retranslate();
    void letEventsRun();

    void log(int address, const QString &text);
    void showFailure(int address, const QString &text);

private:
    DeviceEditor *const m_editor;
    QLabel *const m_line;
    QString m_text;
    QString m_notice;
    QElapsedTimer m_shown;
    QElapsedTimer m_eventPass;
    bool m_pending = false;
};
