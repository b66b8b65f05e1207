#include "editors/pages/logwidget.h"

#include "core/debugqt.h"
#include "editors/device/deviceeditor.h"
#include "editors/savefilename.h"
#include "settings/appsettings.h"

#include <QEvent>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>

LogWidget::LogWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    LOG_INFO << "";
    ui.setupUi(this);
    flushTimer.setSingleShot(true);
    flushTimer.setInterval(0);
    connect(&flushTimer, &QTimer::timeout, this, &LogWidget::flushPendingLines);
    connect(editor, &DeviceEditor::appendModbusMessage, this, &LogWidget::appendModbusMessage);

    // Following, a view at the bottom stays there when its range changes
    // after the lines went in: the page shown again is laid out to its size
    // only after its new lines were added, and long lines wrap as they are
    // laid out.
    QScrollBar *bar = ui.modbusLogTextEdit->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { atBottom = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (scrollToLast && atBottom)
            bar->setValue(maximum);
    });
}

void LogWidget::initWidget()
{
    QPlainTextEdit *view = ui.modbusLogTextEdit;
    pendingLines.clear();
    flushTimer.stop();
    view->document()->setMaximumBlockCount(maxLines);
    // The device's list holds every line posted so far, the waiting ones too.
    const QStringList messages = editor->deviceMessages();
    view->setPlainText(messages.mid(qMax(0, int(messages.size()) - maxLines)).join(QLatin1Char('\n')));
    view->moveCursor(QTextCursor::End);
    view->setFont(editor->font());
    ui.spnLines->setValue(maxLines);
}

void LogWidget::appendModbusMessage(int address, const QString &text)
{
    if (address != editor->deviceAddress())
        return;
    pendingLines.append(text);
    // Only the newest maxLines lines of a burst can ever be shown.
    if (pendingLines.size() > 2 * maxLines)
        pendingLines.erase(pendingLines.begin(), pendingLines.end() - maxLines);
    // A log out of sight keeps its lines until it is shown.
    if (!flushTimer.isActive() && isVisible())
        flushTimer.start();
}

void LogWidget::showEvent(QShowEvent *event)
{
    DeviceWidget::showEvent(event);
    flushPendingLines();
}

void LogWidget::flushPendingLines()
{
    flushTimer.stop();
    if (pendingLines.isEmpty())
        return;
    if (pendingLines.size() > maxLines)
        pendingLines.erase(pendingLines.begin(), pendingLines.end() - maxLines);
    QPlainTextEdit *view = ui.modbusLogTextEdit;
    dropOldestLines(int(pendingLines.size()));
    view->appendPlainText(pendingLines.join(QLatin1Char('\n')));
    pendingLines.clear();
    QScrollBar *bar = view->verticalScrollBar();
    if (scrollToLast) {
        view->moveCursor(QTextCursor::End);
        bar->setValue(bar->maximum());
        return;
    }
    // Not following: a view at the bottom is pulled back by half a page and
    // so stops moving with new lines; one scrolled further up stays.
    const int hold = bar->maximum() - bar->pageStep() / 2;
    if (bar->value() > hold)
        bar->setValue(hold);
}

// Makes room for `incoming` lines under the limit. The document would drop
// them itself, but it walks a cursor over every dropped line and lays each
// one out first; a selection set by position costs no layout.
void LogWidget::dropOldestLines(int incoming)
{
    QTextDocument *document = ui.modbusLogTextEdit->document();
    const int lines = document->isEmpty() ? 0 : document->blockCount();
    const int excess = lines + incoming - maxLines;
    if (excess <= 0)
        return;
    if (excess >= lines) {
        document->clear();
        return;
    }
    QTextCursor cursor(document);
    cursor.setPosition(document->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void LogWidget::on_btnClear_clicked()
{
    pendingLines.clear();
    flushTimer.stop();
    ui.modbusLogTextEdit->clear();
}

void LogWidget::search(QTextDocument::FindFlags direction)
{
    LOG_INFO << QStringLiteral("\"%1\"").arg(ui.txtSearch->text());
    flushPendingLines();
    // Case-insensitive substring search from the cursor; no wrap-around.
    ui.modbusLogTextEdit->find(ui.txtSearch->text(), direction);
}

void LogWidget::on_btnSearchDown_clicked()
{
    search({});
}

void LogWidget::on_btnSearchUp_clicked()
{
    search(QTextDocument::FindBackward);
}

void LogWidget::on_txtSearch_textChanged(const QString &text)
{
    ui.btnSearchUp->setEnabled(!text.isEmpty());
    ui.btnSearchDown->setEnabled(!text.isEmpty());
}

void LogWidget::on_spnLines_valueChanged(int n)
{
    LOG_INFO << n;
    maxLines = n;
    ui.modbusLogTextEdit->document()->setMaximumBlockCount(n);
}

void LogWidget::on_btnScrollToLast_toggled(bool on)
{
    LOG_INFO << "Scroll to last:" << (on ? "true" : "false");
    scrollToLast = on;
    QScrollBar *bar = ui.modbusLogTextEdit->verticalScrollBar();
    if (bar->value() == bar->maximum())
        bar->setValue(bar->maximum() - 2);
    ui.modbusLogTextEdit->setCenterOnScroll(!on);
}

void LogWidget::on_btnSaveAs_clicked()
{
    const QString fileName = SaveFileName::ask(this, tr("Save As..."), AppSettings::logDir() + QLatin1Char('/'),
                                               QStringLiteral("Logs (*.log);;All files (*.*)"), QStringLiteral("log"));
    if (!fileName.isEmpty())
        saveToFile(fileName);
}

bool LogWidget::saveToFile(const QString &fileName)
{
    flushPendingLines();
    // Written beside the target and renamed over it at the end, so a failed
    // save never leaves a truncated log in place of an existing file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        warn(tr("Cannot open file for writing log: %1").arg(file.errorString()));
        return false;
    }
    ui.btnSaveAs->setEnabled(false);
    const QByteArray data = ui.modbusLogTextEdit->toPlainText().toLocal8Bit();
    const bool written = file.write(data) == data.size() && file.commit();
    ui.btnSaveAs->setEnabled(true);
    if (!written) {
        LOG_WARN << "log not saved:" << fileName << file.errorString();
        warn(tr("Cannot write log file: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

void LogWidget::warn(const QString &text)
{
    QMessageBox::warning(this, tr("Save report"), text, QMessageBox::Cancel);
}

void LogWidget::changeEvent(QEvent *event)
{
    DeviceWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}
