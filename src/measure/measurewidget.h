#pragma once

#include "editors/device/devicewidget.h"
#include "measure/filethread.h"
#include "measure/plotsettings.h"
#include "measure/stepmedian.h"

#include "ui_measurewidget.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class Plotter;
class QCheckBox;

// The "Measure" page of a model page: the polled channels of the device fill
// a table row by row, the ticked ones are drawn on a time plot, and every
// complete row is recorded as one line of the measurement file by the page's
// file writer while periodic polling runs. Its settings live in the
// device's "measure_info" map.
//
// A model page creates it, adds it under the key "Measure" and gives it its
// channel list (setChannels) before the editor binds the device.
class MeasureWidget : public DeviceWidget, private Ui_MeasureWidget
{
    Q_OBJECT
public:
    explicit MeasureWidget(DeviceEditor *editor);
    ~MeasureWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;

    void setChannels(const QVariantList &channels) { m_channels = channels; }

    bool addQueuedTag(const QString &tag);
    void removeQueuedTag(const QString &tag);
    bool addPlotTag(const QString &tag);
    void removePlotTag(const QString &tag);
    int getHeaderColumnByTag(const QString &tag);

    // Reads a table file or a measurement file into the table, which changes
    // only once the file has been read whole; false when it cannot be
    // opened or read, is refused, or the user cancels or declines to go on.
    bool readArchiveFile(const QString &fileName);

    Plotter *plotter() const { return m_plotter; }
    FileThread &fileThread() { return m_fileThread; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The clock of the page: the start of a measurement and the times in
    // proposed file names.
    virtual QDateTime currentDateTime() const;

private slots:
    void onUpdateButtons();
    void onModified();
    void on_btnShowFullPlot_clicked();
    void on_btnClear_clicked();
    void on_dspnViewMinY_editingFinished();
    void on_dspnViewMaxY_editingFinished();
    void on_dtViewMinX_editingFinished();
    void on_dtViewMaxX_editingFinished();
    void on_btnSetRange_clicked();
    void on_btnMinus_pressed();
    void on_btnPlus_pressed();
    void on_btnMinusMinTime_pressed();
    void on_btnPlusMinTime_pressed();
    void on_btnMinusMaxTime_pressed();
    void on_btnPlusMaxTime_pressed();
    void onZoomChanged();
    void onMinXChanged(double x);
    void onCurveStateChanged(int state);
    void on_spnMaxRows_valueChanged(int value);
    void on_spnWriteLineCount_valueChanged(int value);
    void on_chkScrollToLast_stateChanged(int state);
    void on_chkAutoSaveFile_stateChanged(int state);
    void on_chkDefaultFileName_stateChanged(int state);
    void on_btnSaveCustomFile_clicked();
    void on_btnDrawPlot_clicked();
    void on_btnArchiveDir_clicked();
    void onChannelTagQueued(const QString &tag, bool queued);
    void onStartPeriod();
    void onStopPeriod();
    void onDeviceLinkChanged(bool lost);
    void on_btnSelectPath_clicked();
    void on_btnSelectFile_clicked();
    void onChangeThreadFile();
    void onFileThreadError(const QString &message);
    void onFileThreadWriteLines(const QString &fileName, int lineCount);

private:
    // Every queued channel has its value in the row being built.
    bool rowComplete() const;
    // A channel's column name in the current language.
    static QString channelName(const QVariantMap &channel);
    // The table's header: the time column and every channel's name.
    void showColumnNames();
    void plotValue(int column, uint time, float value);
    void drawPlot(const QSet<int> &columns);
    void clearData();
    void setFileName(const QString &name);
    // The writer's failure, in red in the editor's status line until lines
    // are written again (an empty message).
    void showRecordingFault(const QString &message);

    // Steps a time editor by `direction` X grid steps while its button is held.
    void stepTimeWhileDown(QAbstractButton *button, QDateTimeEdit *edit, int direction);
    // Scrolls the plot's Y range by whole grid steps until `inView` holds
    // for the new range (at least one step).
    void scrollYUntil(int direction, double value);
    void showDataRange();
    void refuseRange(QWidget *field, const QString &title, const QString &text);
    // The range editors' values applied to the plot's current zoom level.
    void applyRange();
    // The channel description of a legend box number (1 to 10), empty when none.
    QVariantMap channelOfColumn(int column) const;
    // The port's settings text without ";", as the file headers carry it.
    QString portSettingsText() const;
    QString archivesDir() const;

    int m_row = 0;
    double m_viewMaxY = 0.0;
    double m_viewMinY = 0.0;
    double m_viewMinX = 0.0;
    double m_viewMaxX = 0.0;
    double m_viewSpanY = 1.0;
    double m_viewSpanX = 60.0;
    double m_dataMaxY = 0.0;
    double m_dataMinY = 0.0;
    double m_dataMinX = 0.0;
    double m_dataMaxX = 0.0;
    QMap<int, double> m_curveLastValue;
    QMap<int, double> m_curveLastTime;
    double m_lastTime = 0.0;
    PlotSettings m_plotSettings;
    QVariantMap m_rowValues;
    // The times of the rows the live plot drew: where they lie further
    // apart than usual, nothing was recorded between them.
    StepMedian m_rowSteps;
    int m_period = 1;
    Plotter *m_plotter = nullptr;
    QVariantList m_channels;
    QStringList m_plotTags;
    QStringList m_queuedTags;
    QMap<QString, QCheckBox *> m_curveChecks;
    bool m_plotStarted = false;
    bool m_dataRangeStale = false; // the data range fields wait for the page to be shown
    QString m_fileName = QStringLiteral("");
    QString m_recordingFault; // shown in the status line
    // Last member: destroyed first, its thread stopped and waited for
    // while the page is still whole.
    FileThread m_fileThread;
};
