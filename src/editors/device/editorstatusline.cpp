#include "editors/device/editorstatusline.h"

#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "shell/translationmemory.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int kStatusPaintMs = 50;
constexpr int kEventPassMs = 10;

} // namespace

EditorStatusLine::EditorStatusLine(DeviceEditor *editor, QLabel *line)
    : m_editor(editor)
    , m_line(line)
{
}

void EditorStatusLine::show(const QString &text)
{
    m_text = text;
    // Inside an operation over many tags the line is drawn at most every
    // kStatusPaintMs: laying out a rich-text paragraph per tag would take
    // longer than the exchange, and the eye sees no more. The last message
    // is drawn when the operation ends.
    // The operation lets events run after each tag anyway.
    if (m_editor->isBusy() && m_shown.isValid() && m_shown.elapsed() < kStatusPaintMs) {
        m_pending = true;
        return;
    }
    draw();
    QCoreApplication::processEvents();
}

void EditorStatusLine::setTextToDraw(const QString &text)
{
    m_text = text;
    m_pending = true;
}

void EditorStatusLine::letEventsRun()
{
    // Between two tags of a loop: often enough for the abort button, the
    // polling threads' values and the timers, rarely enough that the
    // event passes do not outweigh the exchanges.
    if (m_eventPass.isValid() && m_eventPass.elapsed() < kEventPassMs)
        return;
    QCoreApplication::processEvents();
    m_eventPass.start();
}

void EditorStatusLine::setNotice(const QString &html)
{
    if (html == m_notice)
        return;
    m_notice = html;
    draw();
}

void EditorStatusLine::draw()
{
    m_line->setText(m_text + m_notice);
    m_line->repaint();
    m_shown.start();
    m_pending = false;
}

void EditorStatusLine::drawPending()
{
    if (m_pending)
        draw();
}

void EditorStatusLine::retranslate()
{
    m_text = TranslationMemory::retranslate(m_text);
    m_line->setText(m_text + m_notice);
}

void EditorStatusLine::showFailure(int address, const QString &text)
{
    log(address, text);
    show(text);
}

void EditorStatusLine::log(int address, const QString &text)
{
    if (Device *d = m_editor->device())
        d->appendMessage(text);
    emit m_editor->appendModbusMessage(address, text);
}
