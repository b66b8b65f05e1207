#pragma once

#include "editors/device/devicewidget.h"
#include "ui_logwidget.h"

#include <QStringList>
#include <QTextDocument>
#include <QTimer>

// The "Modbus Log" tab: the device's traffic lines as they arrive, at most
// maxLines of them (the newest), with follow/hold, search, clear and save.
// Lines are shown in batches, one per pass of the event loop, so a burst of
// traffic costs the window one insertion and one trim instead of one each.
class LogWidget : public DeviceWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultMaxLines = 5000;

    explicit LogWidget(DeviceEditor *editor);

    void initWidget() override;

    // Shows the lines still waiting for the next batch now.
    void flushPendingLines();
    // Writes the shown lines to the file, replacing it only when the whole
    // text was written; warns and returns false otherwise.
    bool saveToFile(const QString &fileName);

public slots:
    void appendModbusMessage(int address, const QString &text);
    void on_btnClear_clicked();
    void on_btnSearchDown_clicked();
    void on_btnSearchUp_clicked();
    void on_txtSearch_textChanged(const QString &text);
    void on_spnLines_valueChanged(int n);
    void on_btnSaveAs_clicked();
    void on_btnScrollToLast_toggled(bool on);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void search(QTextDocument::FindFlags direction);
    void dropOldestLines(int incoming);
    void warn(const QString &text);

    Ui_LogWidget ui;
    int maxLines = DefaultMaxLines;
    bool scrollToLast = true;
    bool atBottom = true; // the view shows the last line
    QStringList pendingLines;
    QTimer flushTimer;
};
