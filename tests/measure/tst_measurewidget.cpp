// The measurement page on a hand-made model page that adds the "Measure"
// tab, against the simulated instrument: binding and the "measure_info"
// map, rows and lines, the plot view, recording during polling, table files
// saved and read back, and the faults the page mends.

#include "support/samplepage.h"

#include "core/port.h"
#include "core/tag.h"
#include "editors/pages/standardpages.h"
#include "measure/headerfields.h"
#include "measure/measurewidget.h"
#include "measure/plotter.h"
#include "settings/appsettings.h"
#include "support/archivepagefixture.h"
#include "support/filesizelimit.h"
#include "support/plotpixels.h"
#include "support/readerchecks.h"
#include "support/testsupport.h"
#include "support/watchdog.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>


using testsupport::byteOrderMark;
using testsupport::CancelProgress;
using testsupport::PageFixture;
using testsupport::TagDef;
using testsupport::garbage;
using testsupport::nothingReadable;
using testsupport::textFileLines;
using testsupport::unreadableQuestion;
using testsupport::writeTextFile;

namespace {

const QString kName = QStringLiteral("Анализатор_№1");

// The start of a measurement at a time the test sets.
class ClockedMeasureWidget : public MeasureWidget
{
public:
    using MeasureWidget::MeasureWidget;
    QDateTime now{ QDate(2026, 12, 12), QTime(4, 10, 30) };

protected:
    QDateTime currentDateTime() const override { return now; }
};

// The sample page with the measurement page added the way a model page adds
// it: created with the editor, entered under "Measure", given its channels.
class MeasureSampleEditor : public SampleEditor
{
public:
    explicit MeasureSampleEditor(QWidget *parent = nullptr)
        : SampleEditor(parent)
    {
        measure = new ClockedMeasureWidget(this);
        measure->setChannels({ StandardPages::measureChannel(QStringLiteral("Value"), QStringLiteral("ch1_value"), 0, true),
                               StandardPages::measureChannel(QStringLiteral("Температура"), QStringLiteral("ch_t_value"), 1, true),
                               StandardPages::measureChannel(QStringLiteral("R"), QStringLiteral("ch_r_value"), 2, false) });
        page->setChildWidgetInTab(measure, page->tabs, QStringLiteral("Measure"));
    }
    ClockedMeasureWidget *measure = nullptr;
};

void setZone(const QByteArray &zone)
{
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

qint64 utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
}

// Two more channels beside the sample's "ch1_value" (float 7.0 at 0).
QVariantMap measureDeviceMap(const QVariantMap &measureInfo, const QString &comment = QString())
{
    QVariantMap map = sample::deviceMap();
    QVariantList tags = map.value(QStringLiteral("tags")).toList();
    for (const auto &[name, address] : { std::pair{ QStringLiteral("ch_t_value"), 0x50 }, std::pair{ QStringLiteral("ch_r_value"), 0x52 } }) {
        TagDef spec;
        spec.name = name;
        spec.type = QStringLiteral("float32");
        spec.address = address;
        spec.access = QStringLiteral("ReadOnly");
        spec.configGroup = { QStringLiteral("Channel"), QStringLiteral("Канал") };
        tags.append(testsupport::tagMap(spec));
    }
    map.insert(QStringLiteral("tags"), tags);
    map.insert(QStringLiteral("name"), kName);
    if (!measureInfo.isEmpty())
        map.insert(QStringLiteral("measure_info"), measureInfo);
    map.insert(QStringLiteral("comment"), comment);
    return map;
}

// A measurement file as the page writes it: a row at each of the times,
// channel 1 giving value(row), the other two fixed.
QString measurementFile(const QString &deviceId, const QVector<QDateTime> &times,
                        const std::function<double(int)> &value)
{
    QString lines = QStringLiteral("%1 ; %2 ; c ; p ; 1 ; 1000 ms ; %3 ; @ ; -1 ;\n")
                        .arg(deviceId, kName, times.value(0).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    for (int i = 0; i < times.size(); ++i) {
        lines += QStringLiteral("%1;%2;%3;500;1000;\n")
                     .arg(i + 1)
                     .arg(times.at(i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                     .arg(value(i));
    }
    return lines;
}

} // namespace

class MeasureWidgetTest : public QObject
{
    Q_OBJECT

private:
    struct Bench
    {
        explicit Bench(const QVariantMap &measureInfo = {}, const QString &comment = QString())
        {
            sample::seed(fixture.instrument());
            fixture.setRegisters(0x50, { 0x41bc, 0x0000 }); // 23.5
            fixture.setRegisters(0x52, { 0x4490, 0x0000 }); // 1152.0
            fixture.addDevice(measureDeviceMap(measureInfo, comment));
            editor = fixture.openEditorOf<MeasureSampleEditor>();
            page = editor->measure;
        }
        bool check() { return editor->checkDevice(-1, -1); }
        template<class T>
        T *find(const char *name) const
        {
            auto *found = page->findChild<T *>(QLatin1String(name));
            if (!found)
                qFatal("no %s", name);
            return found;
        }
        QTableWidget *table() const { return find<QTableWidget>("tableWidget"); }
        QString cell(int row, int column) const
        {
            const QTableWidgetItem *item = table()->item(row, column);
            return item ? item->text() : QStringLiteral("<none>");
        }
        QVariant info(const char *key) const { return fixture.device()->measureInfo().value(QLatin1String(key)); }
        // One channel value as the editor hands it on, stamped `time`.
        void send(const QString &tag, const QVariant &value, const QDateTime &time)
        {
            fixture.tag(tag)->setTime(time);
            editor->showDeviceChannels(tag, value);
        }
        // A row of the three channels, one second after the previous one.
        void row(double value, double t = 23.5, double r = 1152.0)
        {
            time = time.addSecs(1);
            send(QStringLiteral("ch1_value"), value, time);
            send(QStringLiteral("ch_t_value"), t, time);
            send(QStringLiteral("ch_r_value"), r, time);
        }

        // The table's cells, row by row.
        QStringList cells() const
        {
            QStringList all;
            for (int r = 0; r < table()->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < table()->columnCount(); ++c)
                    row << cell(r, c);
                all << row.join(QLatin1Char('|'));
            }
            return all;
        }
        // A row of the three channels at each of the instants, values
        // changing from row to row.
        void rows(const QVector<qint64> &instants)
        {
            for (int i = 0; i < instants.size(); ++i) {
                time = QDateTime::fromSecsSinceEpoch(instants.at(i) - 1);
                row(7.0 + 0.125 * i, 20.0 - 0.5 * i, 1000.0 + i);
            }
        }
        // Clear data, answered Yes.
        void clear()
        {
            fixture.boxes().queue(QMessageBox::Yes);
            find<QPushButton>("btnClear")->click();
        }

        PageFixture fixture;
        MeasureSampleEditor *editor = nullptr;
        ClockedMeasureWidget *page = nullptr;
        QDateTime time{ QDate(2026, 12, 12), QTime(4, 10, 34) };
    };

    // The cases every file kind of the page is written and read back with.
    static void roundTripCases()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QVector<qint64>>("instants");
        const QString boiler = QStringLiteral("Котёл 2; северный зал");
        const qint64 december = utc(2026, 12, 12, 4, 10, 35);
        QVector<qint64> many;
        for (int i = 0; i < 250; ++i)
            many << december + i;
        QTest::newRow("comment with \";\" and Cyrillic")
            << QByteArray("UTC") << boiler << QVector<qint64>{ december, december + 1, december + 2 };
        QTest::newRow("one row") << QByteArray("UTC") << boiler << QVector<qint64>{ december };
        QTest::newRow("many rows") << QByteArray("UTC") << QString() << many;
        // 01:59:58 and 01:59:59 winter time, then 03:00:00 and 03:00:01 summer time.
        QTest::newRow("spring clock change")
            << QByteArray("Europe/Berlin") << boiler
            << QVector<qint64>{ utc(2026, 3, 29, 0, 59, 58), utc(2026, 3, 29, 0, 59, 59), utc(2026, 3, 29, 1, 0),
                                utc(2026, 3, 29, 1, 0, 1) };
        // 02:30 and 02:59 summer time, then 02:30 winter time and 03:00.
        QTest::newRow("the autumn hour shown twice")
            << QByteArray("Europe/Berlin") << boiler
            << QVector<qint64>{ utc(2026, 10, 25, 0, 30), utc(2026, 10, 25, 0, 59), utc(2026, 10, 25, 1, 30),
                                utc(2026, 10, 25, 2, 0) };
    }

private slots:
    void initTestCase()
    {
        m_zone = qgetenv("TZ");
    }
    void cleanup()
    {
        setZone(m_zone);
    }

    // A device without "measure_info": the defaults, and the plot choice
    // from the channels' "plot" flags stored in the device.
    void defaultsWithoutMeasureInfo()
    {
        Bench b;
        QVERIFY(b.fixture.isValid());
        QCOMPARE(b.find<QSpinBox>("spnMaxRows")->value(), 300000);
        QVERIFY(!b.find<QCheckBox>("chkScrollToLast")->isChecked());
        QVERIFY(!b.find<QCheckBox>("chkAutoSaveFile")->isChecked());
        QVERIFY(b.find<QCheckBox>("chkDefaultFileName")->isChecked());
        QVERIFY(!b.find<QCheckBox>("chkDefaultFileName")->isEnabled());
        QCOMPARE(b.find<QSpinBox>("spnWriteLineCount")->value(), 10);
        QVERIFY(b.find<QLineEdit>("txtFileName")->text().isEmpty());
        QCOMPARE(b.find<QLineEdit>("txtPathName")->text(), AppSettings::archivesDir());
        QCOMPARE(b.info("plot_tags_list").toStringList(), (QStringList{ QStringLiteral("ch1_value"), QStringLiteral("ch_t_value") }));
        QCOMPARE(b.page->plotter()->maxPoints(), 300000);

        // Time and three channels; one empty row waits for the first values.
        QCOMPARE(b.table()->columnCount(), 4);
        QCOMPARE(b.table()->horizontalHeaderItem(2)->text(), QStringLiteral("Температура"));
        QCOMPARE(b.table()->rowCount(), 1);
        // Legend boxes of the three channels, with names and curve colours.
        auto *box3 = b.find<QCheckBox>("chkCurve_3");
        QVERIFY(!box3->isHidden());
        QVERIFY(!box3->isChecked());
        QCOMPARE(box3->text(), QStringLiteral("R"));
        QCOMPARE(box3->palette().color(QPalette::WindowText), Plotter::curveColor(2));
        QVERIFY(b.find<QCheckBox>("chkCurve_1")->isChecked());
        QVERIFY(b.find<QCheckBox>("chkCurve_4")->isHidden());
    }

    // Stored settings come back into the controls and are stored again.
    void restoresMeasureInfo()
    {
        Bench b({ { QStringLiteral("max_rows"), 5000 },
                  { QStringLiteral("scroll_to_last"), true },
                  { QStringLiteral("auto_save_file"), true },
                  { QStringLiteral("default_filename"), false },
                  { QStringLiteral("write_line_count"), 3 },
                  { QStringLiteral("archive_file_name"), QStringLiteral("fixed.csv") },
                  { QStringLiteral("plot_tags_list"), QStringList{ QStringLiteral("empty") } } });
        QCOMPARE(b.find<QSpinBox>("spnMaxRows")->value(), 5000);
        QCOMPARE(b.page->plotter()->maxPoints(), 5000);
        QCOMPARE(b.info("max_rows").toInt(), 5000);
        QVERIFY(b.find<QCheckBox>("chkScrollToLast")->isChecked());
        QVERIFY(b.find<QCheckBox>("chkAutoSaveFile")->isChecked());
        QVERIFY(b.find<QCheckBox>("chkDefaultFileName")->isEnabled());
        QVERIFY(!b.find<QCheckBox>("chkDefaultFileName")->isChecked());
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPath")->currentIndex(), 1);
        QCOMPARE(b.find<QLineEdit>("txtFileName")->text(), QStringLiteral("fixed.csv"));
        QCOMPARE(b.find<QSpinBox>("spnWriteLineCount")->value(), 3);
        // The stored choice of no curves leaves every box unticked.
        for (const char *name : { "chkCurve_1", "chkCurve_2", "chkCurve_3" })
            QVERIFY(!b.find<QCheckBox>(name)->isChecked());
        QCOMPARE(b.info("plot_tags_list").toStringList(), QStringList{ QStringLiteral("empty") });
    }

    // Values of a device that is not checked change nothing.
    void uncheckedDeviceIgnoresValues()
    {
        Bench b;
        b.row(7.0);
        QCOMPARE(b.cell(0, 1), QStringLiteral("<none>"));
        QVERIFY(b.check());
        b.row(7.0);
        QCOMPARE(b.cell(0, 1), QStringLiteral("7"));
    }

    // A row is complete when every queued channel has a value; a later
    // value of a channel replaces the earlier one.
    void rowsCompleteWithEveryQueuedValue()
    {
        Bench b;
        QVERIFY(b.check());
        const QDateTime t = b.time;
        b.send(QStringLiteral("ch1_value"), 1.0, t);
        b.send(QStringLiteral("ch1_value"), 2.0, t);
        b.send(QStringLiteral("ch_t_value"), 3.0, t);
        QCOMPARE(b.cell(0, 1), QStringLiteral("<none>"));
        b.send(QStringLiteral("ch_r_value"), 4.0, t);
        QCOMPARE(b.table()->rowCount(), 1);
        QCOMPARE(b.cell(0, 0), QStringLiteral("12.12.2026 04:10:34"));
        QCOMPARE(b.cell(0, 1), QStringLiteral("2"));
        QCOMPARE(b.cell(0, 3), QStringLiteral("4"));
        QVERIFY(b.find<QPushButton>("btnSaveCustomFile")->isEnabled());

        // A, B, C, A: the row closes at C, the second A waits.
        b.send(QStringLiteral("ch1_value"), 5.0, t);
        b.send(QStringLiteral("ch_t_value"), 6.0, t);
        b.send(QStringLiteral("ch_r_value"), 7.0, t);
        b.send(QStringLiteral("ch1_value"), 8.0, t);
        QCOMPARE(b.table()->rowCount(), 2);
        QCOMPARE(b.cell(1, 1), QStringLiteral("5"));
        b.send(QStringLiteral("ch_t_value"), 9.0, t);
        b.send(QStringLiteral("ch_r_value"), 10.0, t);
        QCOMPARE(b.cell(2, 1), QStringLiteral("8"));
    }

    void valueTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("three decimals") << 7.0123 << QStringLiteral("7.012");
        QTest::newRow("no trailing zeros") << 23.5 << QStringLiteral("23.5");
        QTest::newRow("six digits") << 1234.5678 << QStringLiteral("1234.57");
        QTest::newRow("large") << 1500000.0 << QStringLiteral("1.5e+06");
        QTest::newRow("rounded up") << 0.0006 << QStringLiteral("0.001");
    }
    void valueTexts()
    {
        QFETCH(double, value);
        Bench b;
        QVERIFY(b.check());
        b.row(value);
        QTEST(b.cell(0, 1), "text");
    }

    // Recording during polling: the header, lines "%1;%2;%3" with the row
    // counter, the row time and every channel's text (an unqueued channel
    // empty), all written by the flush at the stop.
    void recordedLines()
    {
        Bench b;
        QVERIFY(b.check());
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        emit b.editor->startPeriod();
        const QString file = b.page->fileThread().fileName();
        QVERIFY(file.startsWith(AppSettings::archivesDir()));
        QVERIFY(QFileInfo(file).fileName().startsWith(kName + QLatin1Char('_')));
        QVERIFY(!b.find<QWidget>("tabFile")->isEnabled());

        b.row(7.0123, 23.5, 1152);
        b.editor->setChannelTagQueued(QStringLiteral("ch_t_value"), false);
        b.time = b.time.addSecs(1);
        b.send(QStringLiteral("ch1_value"), 7.5, b.time);
        b.send(QStringLiteral("ch_r_value"), 1.5e6, b.time);
        emit b.editor->stopPeriod();
        QVERIFY(b.find<QWidget>("tabFile")->isEnabled());

        QTRY_COMPARE(textFileLines(file).size(), 3);
        const QStringList lines = textFileLines(file);
        QVERIFY(lines.first().contains(QStringLiteral(" ; %1 ; ").arg(kName)));
        QCOMPARE(lines.first().split(QLatin1Char(';')).size(), 10);
        QCOMPARE(lines.at(1), QStringLiteral("1;2026-12-12 04:10:35;7.012;23.5;1152;"));
        QCOMPARE(lines.at(2), QStringLiteral("2;2026-12-12 04:10:36;7.5;;1.5e+06;"));
        QTRY_VERIFY(b.find<QLabel>("lbFileName")->text().endsWith(QStringLiteral("[2]")));
        // The unqueued channel left the plot and the stored choice.
        QVERIFY(!b.find<QCheckBox>("chkCurve_2")->isChecked());
        QCOMPARE(b.info("plot_tags_list").toStringList(), QStringList{ QStringLiteral("ch1_value") });
    }

    // Recording resumes into a fixed file whose last line was cut short:
    // that line is ended before the first new row, and the device's traffic
    // says so.
    void recordingEndsACutLine()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = folder.filePath(QStringLiteral("resumed.csv"));
        Bench b({ { QStringLiteral("auto_save_file"), true },
                  { QStringLiteral("default_filename"), false },
                  { QStringLiteral("archive_file_name"), name } });
        QVERIFY(b.check());
        QVERIFY(writeTextFile(name, "x ; y ; 12.12.2026 04:00:00 ; @ ; -1 ;\n1;2026-12-12 04:00:01;1.5;2;3;\n"
                                    "2;2026-12-12 04:00:02;1.5;2"));
        emit b.editor->startPeriod();
        QCOMPARE(b.page->fileThread().fileName(), name);
        const QString notice = QStringLiteral("The last line of the file %1 was cut short; the new rows start on a "
                                              "line of their own.")
                                   .arg(name);
        QVERIFY2(b.fixture.device()->messages().contains(notice),
                 qPrintable(b.fixture.device()->messages().join(QLatin1Char('\n'))));
        b.row(7.5, 23.5, 1152);
        emit b.editor->stopPeriod();
        QTRY_COMPARE(textFileLines(name).size(), 4);
        const QStringList lines = textFileLines(name);
        QCOMPARE(lines.at(2), QStringLiteral("2;2026-12-12 04:00:02;1.5;2"));
        QCOMPARE(lines.at(3), QStringLiteral("1;2026-12-12 04:10:35;7.5;23.5;1152;"));
    }

    // Recording off: no file, and the label is emptied at each row.
    void recordingOff()
    {
        Bench b;
        QVERIFY(b.check());
        emit b.editor->startPeriod();
        b.find<QLabel>("lbFileName")->setText(QStringLiteral("old"));
        b.row(1);
        QVERIFY(b.find<QLabel>("lbFileName")->text().isEmpty());
        QVERIFY(QDir(AppSettings::archivesDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // With 10 rows at most, the 11th removes the first and every later
    // line carries 11.
    void trimmingToMaxRows()
    {
        Bench b;
        QVERIFY(b.check());
        b.find<QSpinBox>("spnMaxRows")->setValue(10);
        QCOMPARE(b.info("max_rows").toInt(), 10);
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        emit b.editor->startPeriod();
        for (int i = 1; i <= 12; ++i)
            b.row(i);
        QCOMPARE(b.table()->rowCount(), 10);
        QCOMPARE(b.cell(0, 1), QStringLiteral("3"));
        QCOMPARE(b.cell(9, 1), QStringLiteral("12"));
        emit b.editor->stopPeriod();
        const QString file = b.page->fileThread().fileName();
        QTRY_COMPARE(textFileLines(file).size(), 13);
        const QStringList lines = textFileLines(file);
        QVERIFY(lines.at(10).startsWith(QStringLiteral("10;")));
        QVERIFY(lines.at(11).startsWith(QStringLiteral("11;")));
        QVERIFY(lines.at(12).startsWith(QStringLiteral("11;")));
    }

    // The plot shows 60 polling periods from the first point.
    void spanOfSixtyPeriods()
    {
        Bench b;
        QVERIFY(b.check());
        b.editor->setDevicePollingPeriod(5000);
        b.row(5.0);
        const PlotSettings s = b.page->plotter()->plotSettings();
        const double first = double(b.time.toSecsSinceEpoch());
        QVERIFY(s.minX <= first && first < s.minX + 60);
        QVERIFY(s.maxX >= first + 300);
        QVERIFY(s.maxX < first + 400);
        // Y: a band one unit wide around the first value, adjusted.
        QVERIFY(s.minY <= 4.5 && s.maxY >= 5.5);
    }

    // The data range fields follow the values: at once on a page in view,
    // when it comes into view on one out of sight.
    void dataRangeFieldsFollowTheValues()
    {
        Bench b;
        QVERIFY(b.check());
        b.editor->hide();
        b.row(5.0, 1.0); // the temperature is plotted too
        b.row(7.5, 2.0);
        const QDateTime last = b.time;
        for (QWidget *w = b.page; w && w != b.editor; w = w->parentWidget()) {
            for (QTabWidget *tabs : b.editor->findChildren<QTabWidget *>()) {
                if (tabs->indexOf(w) >= 0)
                    tabs->setCurrentWidget(w);
            }
        }
        QVERIFY(!b.page->isVisible());
        b.editor->show();
        QVERIFY(b.page->isVisible());
        QCOMPARE(b.find<QDoubleSpinBox>("dspnMinY")->value(), 1.0);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnMaxY")->value(), 7.5);
        QCOMPARE(b.find<QDateTimeEdit>("dtMaxX")->dateTime().toSecsSinceEpoch(), last.toSecsSinceEpoch());

        b.row(9.25, 3.0);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnMaxY")->value(), 9.25);
        QCOMPARE(b.find<QDateTimeEdit>("dtMaxX")->dateTime().toSecsSinceEpoch(), b.time.toSecsSinceEpoch());
    }

    // In current range mode a view without height, or a value far away,
    // no longer makes the page scroll one step at a time forever: the
    // steps are counted at once, a view without height gets one (the plot
    // widens it), and a view that cannot move keeps still.
    void followingNeverLoopsForever_data()
    {
        QTest::addColumn<double>("minY");
        QTest::addColumn<double>("maxY");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("inView");
        QTest::newRow("view without height") << 5.0 << 5.0 << 3.0 << 2.0 << true;
        QTest::newRow("far below") << 0.0 << 10.0 << -1e7 << 10.0 << true;
        QTest::newRow("far above") << 0.0 << 10.0 << 1e7 << 10.0 << true;
        QTest::newRow("beyond the precision of the view") << 0.0 << 10.0 << 1e30 << 10.0 << false;
    }
    void followingNeverLoopsForever()
    {
        QFETCH(double, minY);
        QFETCH(double, maxY);
        QFETCH(double, value);
        QFETCH(double, height);
        QFETCH(bool, inView);
        Bench b;
        QVERIFY(b.check());
        b.row(5.0);
        b.row(5.0);
        // Current range mode with the chosen Y range.
        b.find<QPushButton>("btnShowFullPlot")->click();
        QVERIFY(b.find<QWidget>("tabCurrentRange")->isEnabled());
        PlotSettings s = b.page->plotter()->curZoomPlotSettings();
        s.minY = minY;
        s.maxY = maxY;
        b.page->plotter()->setCurZoomPlotSettings(s);
        {
            testsupport::Watchdog watchdog(30);
            b.row(value);
        }
        const PlotSettings after = b.page->plotter()->curZoomPlotSettings();
        QCOMPARE(after.maxY - after.minY, height);
        if (inView) {
            const double half = (after.maxY - after.minY) / after.numYTicks / 2;
            QVERIFY(after.minY + half <= value && value <= after.maxY - half);
        }
    }

    // "Save ALL" and reading the file back give the same times and values;
    // the Cyrillic device name and channel survive; an empty value reads
    // as "0".
    void saveAllAndReadBack()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(7.0123, 23.5, 1152);
        b.row(-3.25, 24, 1.5e6);
        b.editor->setChannelTagQueued(QStringLiteral("ch_t_value"), false);
        b.time = b.time.addSecs(1);
        b.send(QStringLiteral("ch1_value"), 8.0, b.time);
        b.send(QStringLiteral("ch_r_value"), 9.0, b.time);
        QCOMPARE(b.table()->rowCount(), 3);

        const QString name = QDir(AppSettings::archivesDir()).filePath(QStringLiteral("таблица.csv"));
        QString proposed;
        b.fixture.boxes().queueDialog([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            proposed = files->selectedFiles().value(0);
            files->selectFile(name);
            dialog->accept();
        });
        b.find<QPushButton>("btnSaveCustomFile")->click();
        QVERIFY(QFileInfo(proposed).fileName().startsWith(kName + QStringLiteral("_261212_041035-261212_041037")));
        const QStringList lines = textFileLines(name);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first().split(QLatin1Char(';')).size(), 10);
        QVERIFY(lines.first().contains(kName));
        QVERIFY(lines.first().contains(QStringLiteral(" ; 3 ;")));
        QCOMPARE(lines.at(3), QStringLiteral("2026-12-12 04:10:37;8;;9;"));

        QStringList before;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                before << b.cell(r, c);
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.find<QPushButton>("btnClear")->click();
        QCOMPARE(b.table()->rowCount(), 0);

        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.table()->rowCount(), 3);
        QStringList after;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                after << b.cell(r, c);
        before[2 * 4 + 2] = QStringLiteral("0"); // the empty value
        QCOMPARE(after, before);
        QVERIFY(b.find<QLabel>("lbFileName")->text().endsWith(QStringLiteral("таблица.csv")));
    }

    // A language switch keeps the loaded file's name shown; the table's
    // header follows the language.
    void aSwitchKeepsTheFileShown()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(7.0123, 23.5, 1152);
        const QString name = QDir(AppSettings::archivesDir()).filePath(QStringLiteral("switch.csv"));
        b.fixture.boxes().queueDialog([&](QDialog *dialog) {
            qobject_cast<QFileDialog *>(dialog)->selectFile(name);
            dialog->accept();
        });
        b.find<QPushButton>("btnSaveCustomFile")->click();
        b.clear();
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.table()->rowCount(), 1);
        auto *fileName = b.find<QLabel>("lbFileName");
        const QString shown = fileName->text();
        QVERIFY2(shown.endsWith(QStringLiteral("switch.csv")), qPrintable(shown));
        QCOMPARE(b.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Time"));

        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&russian));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Время"));
        QCOMPARE(fileName->text(), shown);

        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Time"));
        QCOMPARE(fileName->text(), shown);
    }

    // Fault: a name typed without a suffix was written as it stood, a file
    // that the page's own load dialog ("<device>*.csv") does not list.
    void saveAllAddsTheSuffix()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(7.0123, 23.5, 1152);
        const QDir folder(AppSettings::archivesDir());
        b.fixture.boxes().queueDialog([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            files->selectFile(folder.filePath(QStringLiteral("meas1")));
            dialog->accept();
        });
        b.find<QPushButton>("btnSaveCustomFile")->click();
        QVERIFY(!folder.exists(QStringLiteral("meas1")));
        QCOMPARE(textFileLines(folder.filePath(QStringLiteral("meas1.csv"))).size(), 2);
        QVERIFY(b.find<QLabel>("lbFileName")->text().endsWith(QStringLiteral("meas1.csv")));
    }

    // A measurement file written by the page's writer while the device is
    // polled reads back into the same cells and times.
    void readsMeasurementFile_data()
    {
        roundTripCases();
    }
    void readsMeasurementFile()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, comment);
        QFETCH(QVector<qint64>, instants);
        setZone(zone);
        Bench b({}, comment);
        QVERIFY(b.check());
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        b.page->now = QDateTime::fromSecsSinceEpoch(instants.first());
        emit b.editor->startPeriod();
        const QString name = b.page->fileThread().fileName();
        QVERIFY(!name.isEmpty());
        b.rows(instants);
        emit b.editor->stopPeriod();
        QTRY_COMPARE(textFileLines(name).size(), instants.size() + 1);
        QCOMPARE(textFileLines(name).first().split(QLatin1Char(';')).size(), 10);
        const QStringList written = b.cells();
        QCOMPARE(written.size(), instants.size());

        b.clear();
        QCOMPARE(b.table()->rowCount(), 0);
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ QStringLiteral("Do you really want to clear ALL data?") });
        QCOMPARE(b.cells(), written);
    }

    // The table saved with "Save ALL" reads back into the same cells and times.
    void tableFileRoundTrip_data()
    {
        roundTripCases();
    }
    void tableFileRoundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, comment);
        QFETCH(QVector<qint64>, instants);
        setZone(zone);
        Bench b({}, comment);
        QVERIFY(b.check());
        b.rows(instants);
        const QStringList written = b.cells();
        QCOMPARE(written.size(), instants.size());

        const QString name = QDir(AppSettings::archivesDir()).filePath(QStringLiteral("таблица.csv"));
        b.fixture.boxes().queueDialog([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            files->selectFile(name);
            dialog->accept();
        });
        b.find<QPushButton>("btnSaveCustomFile")->click();
        QCOMPARE(textFileLines(name).size(), instants.size() + 1);
        QCOMPARE(textFileLines(name).first().split(QLatin1Char(';')).size(), 10);

        b.clear();
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ QStringLiteral("Do you really want to clear ALL data?") });
        QCOMPARE(b.cells(), written);
    }

    // Lines of a measurement file as other programs may leave them: the line
    // count from the lines themselves, times from the second field, values
    // after it, an empty value, CRLF line ends; a line whose time does not
    // parse is no row (it is said, and left out when the user agrees).
    void readsHandWrittenMeasurementLines()
    {
        Bench b;
        QVERIFY(b.check());
        const QString name = QStringLiteral("measure.csv");
        QVERIFY(writeTextFile(name, QStringLiteral("%1 ; %2 ; c ; p ; 1 ; 1000 ms ; 12.12.2026 04:10:35 ; @ ; -1 ;\r\n"
                                                   "17;2026-12-12 04:10:35;7.012;;23.5;\r\n18;not a time;1;2;3;\n")
                                            .arg(b.editor->deviceIdText(), kName)
                                            .toUtf8()));
        b.fixture.boxes().queue(QMessageBox::Yes);
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ unreadableQuestion(1, 3, 1) });
        QCOMPARE(b.cells(), QStringList{ QStringLiteral("12.12.2026 04:10:35|7.012|0|23.5") });
    }

    // Free texts reach every header of the page as they were given, "%",
    // "%1", ";" and Cyrillic among them: each field of the measurement
    // file's header and of the "Save ALL" table file holds its own text,
    // the measurement file is named after the device as it is, and both
    // files read back without a question.
    void headerFieldsAsGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QByteArray>("version"); // of the identification, after the model
        QTest::newRow("place-holders") << QStringLiteral("Pct%1") << QStringLiteral("Boiler 2; north hall")
                                       << QByteArray("1.0 %1 %2; 50%");
        QTest::newRow("escapes and Cyrillic") << QStringLiteral("Котёл%2№1;100%") << QStringLiteral("Котёл 2; зал %5 %3B %%")
                                              << QByteArray("2.1;%3B %25 \xb0" "C");
    }
    void headerFieldsAsGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QFETCH(QByteArray, version);
        Bench b;
        b.fixture.device()->setName(name);
        b.fixture.device()->setComment(comment);
        const QString model = b.fixture.device()->modbusId();
        b.fixture.instrument().setIdentification(QByteArray("\x01\xff") + model.toLatin1() + ' ' + version);
        QVERIFY(b.check());
        const QString id = model + QLatin1Char(' ') + QString::fromLatin1(version);
        QCOMPARE(b.editor->deviceIdText(), id);
        const QString port = b.fixture.port()->settingsText().remove(QLatin1Char(';'));
        const QString address = QString::number(b.fixture.device()->address());
        const QString period = QString::number(b.editor->devicePollingPeriod());
        auto texts = [](const QString &line) {
            QStringList fields = line.split(QLatin1Char(';'));
            for (QString &field : fields)
                field = headerfields::text(field);
            return fields;
        };

        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        b.find<QSpinBox>("spnWriteLineCount")->setValue(1);
        emit b.editor->startPeriod();
        const QString file = b.page->fileThread().fileName();
        QCOMPARE(QFileInfo(file).fileName(), name + QStringLiteral("_04_10_30.csv"));
        b.row(7.5);
        b.row(8.5);
        emit b.editor->stopPeriod();
        QTRY_COMPARE(textFileLines(file).size(), 3);
        QCOMPARE(texts(textFileLines(file).first()),
                 (QStringList{ id, name, comment, port, address, period + QStringLiteral(" ms"),
                               QStringLiteral("12.12.2026 04:10:30"), QStringLiteral("@"), QStringLiteral("-1"), QString() }));
        QTRY_VERIFY(b.find<QLabel>("lbFileName")->text().endsWith(QFileInfo(file).fileName() + QStringLiteral(" [2]")));

        const QString table = QDir(AppSettings::archivesDir()).filePath(QStringLiteral("table.csv"));
        b.fixture.boxes().queueDialog(testsupport::chooseFile(table));
        b.find<QPushButton>("btnSaveCustomFile")->click();
        QCOMPARE(texts(textFileLines(table).first()),
                 (QStringList{ id, name, comment, port, address, period + QStringLiteral("ms"),
                               QStringLiteral("12.12.2026 04:10:35"), QStringLiteral("12.12.2026 04:10:36"),
                               QStringLiteral("2"), QString() }));

        const QStringList shown = b.cells();
        for (const QString &written : { file, table }) {
            b.fixture.boxes().clear();
            b.clear();
            QVERIFY(b.page->readArchiveFile(written));
            QCOMPARE(b.fixture.boxes().texts(), QStringList{ QStringLiteral("Do you really want to clear ALL data?") });
            QCOMPARE(b.cells(), shown);
        }
    }

    // Recording on a full disk (here: past the file-size limit of the
    // process): the status line says so in red while polling goes on, the
    // file keeps whole lines only, and once lines are written again the
    // notice goes.
    void fullDiskWhileRecording()
    {
        Bench b;
        QVERIFY(b.check());
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        b.find<QSpinBox>("spnWriteLineCount")->setValue(1);
        emit b.editor->startPeriod();
        const QString file = b.page->fileThread().fileName();
        auto *status = b.editor->findChild<QLabel *>(QStringLiteral("lbModbusError"));
        QVERIFY(status);
        b.row(1);
        QTRY_COMPARE(textFileLines(file).size(), 2);
        {
            testsupport::FileSizeLimit limit(QFileInfo(file).size() + 20);
            if (!limit.isValid())
                QSKIP("the file-size limit cannot be set here");
            b.row(2);
            QTRY_VERIFY(status->text().contains(QStringLiteral("The measurement is not recorded in its file: ")));
        }
        QVERIFY(status->text().contains(QStringLiteral("<p style=\"color: red;\">")));
        QVERIFY(b.find<QLabel>("lbFileName")->text().startsWith(QStringLiteral("Write error in file ")));
        QCOMPARE(b.table()->rowCount(), 2);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().endsWith(";1;23.5;1152;\n"));
        written.close();
        // The periodic status keeps the notice below it, and so does a
        // change of language.
        b.editor->showMessage(QStringLiteral("<p style=\"color: green;\">Periodic update of measurement is successful.</p>"));
        QVERIFY(status->text().contains(QStringLiteral("The measurement is not recorded in its file: ")));
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(b.editor, &languageChange);
        QCoreApplication::sendEvent(b.page, &languageChange);
        QVERIFY(status->text().contains(QStringLiteral("Periodic update of measurement is successful.")));
        QVERIFY(status->text().contains(QStringLiteral("The measurement is not recorded in its file: ")));

        b.row(3);
        QTRY_VERIFY(!status->text().contains(QStringLiteral("not recorded")));
        QCOMPARE(textFileLines(file).size(), 3);
        QVERIFY(textFileLines(file).last().startsWith(QStringLiteral("3;2026-12-12 04:10:37;3;")));
        emit b.editor->stopPeriod();
    }

    // A valid header followed by garbage: the lines that cannot be read are
    // counted and said, and the open table stays unless the user agrees to
    // the rows that could be read; garbage alone is refused. The table
    // never fills with empty rows, zeros or "Invalid data format".
    void garbageAfterHeader()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(1);
        b.row(2);
        b.row(3);
        const QStringList before = b.cells();
        const QByteArray header = QStringLiteral("%1 ; %2 ; c ; p ; 1 ; 1000 ms ; 12.12.2026 04:10:35 ; @ ; -1 ;\n")
                                      .arg(b.editor->deviceIdText(), kName)
                                      .toUtf8();
        const QByteArray good = "1;2026-12-12 04:10:35;7.5;23.5;1152;\n2;2026-12-12 04:10:36;7.25;24;1153;\n";
        const QString name = QStringLiteral("garbage.csv");
        QVERIFY(writeTextFile(name, header + good + garbage(4000)));

        b.fixture.boxes().queue(QMessageBox::Cancel);
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ unreadableQuestion(4000, 4, 2) });
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.cells(), before);

        b.fixture.boxes().queue(QMessageBox::Yes);
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.cells(), (QStringList{ QStringLiteral("12.12.2026 04:10:35|7.5|23.5|1152"),
                                         QStringLiteral("12.12.2026 04:10:36|7.25|24|1153") }));
        // The next polled row follows the rows read.
        b.row(4);
        QCOMPARE(b.table()->rowCount(), 3);

        b.fixture.boxes().clear();
        const QStringList read = b.cells();
        QVERIFY(writeTextFile(name, header + garbage(100)));
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ nothingReadable(100, 2) });
        QCOMPARE(b.cells(), read);
    }

    // A line far longer than any line of these files (here 16 MB, blanks
    // after its last field) is skipped whole as one line that cannot be
    // read, never held in memory; a header like that is not read at all.
    void overlongLines()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(1);
        const QStringList before = b.cells();
        const QByteArray header = QStringLiteral("%1 ; %2 ; c ; p ; 1 ; 1000 ms ; 12.12.2026 04:10:35 ; @ ; -1 ;")
                                      .arg(b.editor->deviceIdText(), kName)
                                      .toUtf8();
        const QByteArray blanks(16 * 1024 * 1024, ' ');
        const QString name = QStringLiteral("long.csv");
        QVERIFY(writeTextFile(name, header + "\n1;2026-12-12 04:10:35;1;2;3;" + blanks + "\n2;2026-12-12 04:10:36;1;2;3;\n"));
        b.fixture.boxes().queue(QMessageBox::Cancel);
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ unreadableQuestion(1, 2, 1) });
        QCOMPARE(b.cells(), before);

        b.fixture.boxes().clear();
        QVERIFY(writeTextFile(name, header + blanks + "\n2;2026-12-12 04:10:36;1;2;3;\n"));
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(),
                 QStringList{ QStringLiteral("The file header cannot be read: its fields were not found.\n\n"
                                             "The file was not loaded.") });
        QCOMPARE(b.cells(), before);
    }

    void fileLongerThanMaxRowsKeepsTheNewest_data()
    {
        QTest::addColumn<QString>("header"); // %1 the device's id
        QTest::addColumn<bool>("numbered");
        QTest::newRow("measurement file") << "%1 ; " + kName + " ; c ; p ; 1 ; 1000 ms ; x ; @ ; -1 ;" << true;
        QTest::newRow("table file") << "%1 ; " + kName + " ; c ; p ; 1 ; 1000ms ; x ; y ; 25 ;" << false;
    }

    // A recording longer than "Max rows" is read as recording fills the
    // table: the newest rows up to the limit, the oldest left; the page says
    // how many rows the file holds and how many the table shows.
    void fileLongerThanMaxRowsKeepsTheNewest()
    {
        QFETCH(QString, header);
        QFETCH(bool, numbered);
        Bench b;
        QVERIFY(b.check());
        b.find<QSpinBox>("spnMaxRows")->setValue(10);
        b.row(1);
        auto lines = [numbered](int count) {
            QByteArray text;
            for (int i = 0; i < count; ++i) {
                if (numbered)
                    text += QByteArray::number(i + 1) + ';';
                text += QStringLiteral("2026-12-12 04:10:%1;%2;2;3;\n").arg(i + 10).arg(i + 1).toUtf8();
            }
            return text;
        };
        const QString name = QStringLiteral("large.csv");
        QVERIFY(writeTextFile(name, header.arg(b.editor->deviceIdText()).toUtf8() + '\n' + lines(25)));
        QVERIFY(b.page->readArchiveFile(name));
        QVERIFY(b.fixture.boxes().texts().isEmpty());
        QCOMPARE(b.table()->rowCount(), 10);
        QCOMPARE(b.cell(0, 0), QStringLiteral("12.12.2026 04:10:25"));
        QCOMPARE(b.cell(0, 1), QStringLiteral("16"));
        QCOMPARE(b.cell(9, 0), QStringLiteral("12.12.2026 04:10:34"));
        QCOMPARE(b.cell(9, 1), QStringLiteral("25"));
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("The file holds 25 rows; the table shows the newest 10 "
                                                                "of them (\"Max rows\" on the \"Settings\" tab).")),
                 qPrintable(b.editor->statusText()));

        // Ten rows fit, and nothing is said about them: the notice of the
        // file before does not stay.
        QVERIFY(writeTextFile(name, header.arg(b.editor->deviceIdText()).toUtf8() + '\n' + lines(10)));
        QVERIFY(b.page->readArchiveFile(name));
        QVERIFY(b.fixture.boxes().texts().isEmpty());
        QCOMPARE(b.table()->rowCount(), 10);
        QCOMPARE(b.cell(0, 1), QStringLiteral("1"));
        QVERIFY(!b.editor->statusText().contains(QStringLiteral("The file holds")));
    }

    // A byte order mark before the header is no part of its first field.
    void byteOrderMarkBeforeTheHeader()
    {
        Bench b;
        QVERIFY(b.check());
        const QString name = QStringLiteral("marked.csv");
        QVERIFY(writeTextFile(name, byteOrderMark()
                                        + QStringLiteral("%1 ; %2 ; c ; p ; 1 ; 1000 ms ; x ; @ ; -1 ;\n")
                                              .arg(b.editor->deviceIdText(), kName)
                                              .toUtf8()
                                        + "1;2026-12-12 04:10:35;7.5;23.5;1152;\n"));
        QVERIFY(b.page->readArchiveFile(name));
        QVERIFY(b.fixture.boxes().texts().isEmpty());
        QCOMPARE(b.table()->rowCount(), 1);
        QCOMPARE(b.cell(0, 1), QStringLiteral("7.5"));
    }

    // A long read can be cancelled from its progress dialog: the open table
    // stays as it was.
    void cancelledReadLeavesTheTable()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(1);
        b.row(2);
        const QStringList before = b.cells();
        QByteArray text = QStringLiteral("%1 ; %2 ; c ; p ; 1 ; 1000 ms ; x ; @ ; -1 ;\n")
                              .arg(b.editor->deviceIdText(), kName)
                              .toUtf8();
        for (int i = 0; i < 200000; ++i)
            text += "1;2026-12-12 04:10:35;7.5;23.5;1152;\n";
        const QString name = QStringLiteral("long.csv");
        QVERIFY(writeTextFile(name, text));
        QString title;
        CancelProgress cancel(b.page, &title);
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(title, QStringLiteral("Read archive file ..."));
        QVERIFY(b.fixture.boxes().texts().isEmpty());
        QCOMPARE(b.cells(), before);
        QVERIFY(b.find<QPushButton>("btnArchiveDir")->isEnabled());
        QVERIFY(b.find<QPushButton>("btnSaveCustomFile")->isEnabled());
    }

    // A measurement file written before the free texts were escaped, with
    // a ";" in the comment: the header question, then every line.
    void readsOlderFileWithSeparatorInComment()
    {
        Bench b;
        QVERIFY(b.check());
        const QString name = QStringLiteral("older.csv");
        QVERIFY(writeTextFile(name, QStringLiteral("%1 ; %2 ; Boiler 2; north hall ; p ; 1 ; 1000 ms ; "
                                                   "12.12.2026 04:10:35 ; @ ; -1 ;\n"
                                                   "1;2026-12-12 04:10:35;7.012;23.5;1152;\n"
                                                   "2;2026-12-12 04:10:36;7.013;23.6;1153;\n"
                                                   "3;2026-12-12 04:10:37;7.014;23.7;1154;\n")
                                            .arg(b.editor->deviceIdText(), kName)
                                            .toUtf8()));
        b.fixture.boxes().queue(QMessageBox::Yes);
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(), QStringList{ QStringLiteral("Header format is invalid!\n\nContinue?") });
        QCOMPARE(b.table()->rowCount(), 3);
        QCOMPARE(b.cells().last(), QStringLiteral("12.12.2026 04:10:37|7.014|23.7|1154"));
    }

    // A header whose row count cannot be found is refused; the table stays.
    void unreadableHeaderLeavesTheTable()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(1);
        const QStringList before = b.cells();
        const QString name = QStringLiteral("broken.csv");
        QVERIFY(writeTextFile(name, "id ; n ; c ; p ; 1 ; 1000ms ; x ; y ; many ;\n2026-12-12 04:10:35;5;6;7;\n"));
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().texts(),
                 QStringList{ QStringLiteral("The file header cannot be read: its fields were not found.\n\n"
                                             "The file was not loaded.") });
        QCOMPARE(b.cells(), before);
    }

    // A channel taken out of the queue in the middle of a row: the row
    // completes with the channels still queued, and recording goes on.
    void unqueuedChannelMidRow()
    {
        Bench b;
        QVERIFY(b.check());
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        b.find<QSpinBox>("spnWriteLineCount")->setValue(1);
        emit b.editor->startPeriod();
        const QString name = b.page->fileThread().fileName();
        b.row(1);
        b.time = b.time.addSecs(1);
        b.send(QStringLiteral("ch1_value"), 2.0, b.time);
        b.send(QStringLiteral("ch_t_value"), 30.0, b.time);
        b.editor->setChannelTagQueued(QStringLiteral("ch_t_value"), false);
        b.send(QStringLiteral("ch_r_value"), 3.0, b.time);
        QCOMPARE(b.table()->rowCount(), 2);
        QCOMPARE(b.cells().last(), QStringLiteral("12.12.2026 04:10:36|2||3"));
        b.time = b.time.addSecs(1);
        b.send(QStringLiteral("ch1_value"), 4.0, b.time);
        b.send(QStringLiteral("ch_r_value"), 5.0, b.time);
        QCOMPARE(b.table()->rowCount(), 3);
        emit b.editor->stopPeriod();
        QTRY_COMPARE(textFileLines(name).size(), 4);
        QCOMPARE(textFileLines(name).last(), QStringLiteral("3;2026-12-12 04:10:37;4;;5;"));
    }

    // A row begun before the link to the instrument was lost is not
    // finished with values read after it came back: it would join values of
    // two times in one row.
    void aRowBegunBeforeAnOutageIsNotFinishedAfterIt()
    {
        Bench b;
        QVERIFY(b.check());
        b.send(QStringLiteral("ch1_value"), 5.0, b.time);
        b.send(QStringLiteral("ch_t_value"), 6.0, b.time);
        emit b.fixture.device()->linkStateChanged(true);
        emit b.fixture.device()->linkStateChanged(false);
        b.time = b.time.addSecs(60);
        b.send(QStringLiteral("ch_r_value"), 7.0, b.time);
        QCOMPARE(b.cell(0, 1), QStringLiteral("<none>"));
        b.send(QStringLiteral("ch1_value"), 8.0, b.time);
        b.send(QStringLiteral("ch_t_value"), 9.0, b.time);
        QCOMPARE(b.cells(), QStringList{ QStringLiteral("12.12.2026 04:11:34|8|9|7") });
    }

    // Fault: a loaded file with a 61 s gap in rows a second apart was drawn
    // as a straight ramp across the gap. The plot breaks where rows lie
    // further apart than a few times the file's usual step, and only there.
    void aLoadedFileIsDrawnWithItsGap()
    {
        Bench b;
        QVERIFY(b.check());
        const QDateTime start(QDate(2026, 12, 12), QTime(17, 43, 34));
        QVector<QDateTime> times;
        for (int i = 0; i < 10; ++i)
            times << start.addSecs(i);
        for (int i = 0; i < 10; ++i)
            times << start.addSecs(70 + i); // 17:43:43, then 17:44:44
        const QString name = QStringLiteral("gap.csv");
        QVERIFY(writeTextFile(name, measurementFile(b.editor->deviceIdText(), times, [](int i) {
                                        return (i < 10 ? 21.5 : 35.75) + 0.125 * (i % 2);
                                    }).toUtf8()));
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.table()->rowCount(), 20);
        b.find<QPushButton>("btnDrawPlot")->click();

        Plotter *plot = b.page->plotter();
        QCOMPARE(plot->gapLimit(), 3.0);
        QCOMPARE(plot->curveData(0).size(), 20);
        plot->resize(900, 400);
        const QImage image = plot->grab().toImage();
        const QColor red = Plotter::curveColor(0);
        const double last = double(times.at(9).toSecsSinceEpoch());
        const double next = double(times.at(10).toSecsSinceEpoch());
        const int from = testsupport::plotColumn(*plot, last) + 4;
        const int to = testsupport::plotColumn(*plot, next) - 4;
        QVERIFY(to - from > 50);
        QCOMPARE(testsupport::columnsDrawnBetween(image, from, to, red), 0);
        // Within each side the rows are joined.
        const int first = testsupport::plotColumn(*plot, double(times.at(0).toSecsSinceEpoch()));
        QCOMPARE(testsupport::columnsDrawnBetween(image, first, from - 4, red), from - 4 - first - 1);
        const int resumed = to + 4;
        const int end = testsupport::plotColumn(*plot, double(times.at(19).toSecsSinceEpoch()));
        QCOMPARE(testsupport::columnsDrawnBetween(image, resumed, end, red), end - resumed - 1);

        // "Plot whole" after a zoom keeps the break.
        PlotSettings zoomed = plot->curZoomPlotSettings();
        zoomed.minX = last - 5;
        zoomed.maxX = next + 5;
        plot->setCurZoomPlotSettings(zoomed);
        b.find<QPushButton>("btnShowFullPlot")->setChecked(false);
        b.find<QPushButton>("btnShowFullPlot")->click();
        QCOMPARE(plot->curZoomPlotSettings().minX, plot->plotSettings().minX);
        QVERIFY(plot->curZoomPlotSettings().minX < double(times.at(0).toSecsSinceEpoch()));
        const QImage whole = plot->grab().toImage();
        QCOMPARE(testsupport::columnsDrawnBetween(whole, testsupport::plotColumn(*plot, last) + 4,
                                                  testsupport::plotColumn(*plot, next) - 4, red),
                 0);
    }

    // Live, the curves break where the link was lost and across a pause of
    // more than a few polling periods; rows that follow each other join.
    void liveCurvesBreakWhereNothingWasRecorded()
    {
        Bench b;
        QVERIFY(b.check());
        Plotter *plot = b.page->plotter();
        const auto breaks = [plot] {
            int count = 0;
            for (const QPointF &p : plot->curveData(0))
                count += std::isfinite(p.y()) ? 0 : 1;
            return count;
        };
        for (int i = 0; i < 5; ++i)
            b.row(1.0 + i);
        QCOMPARE(plot->curveData(0).size(), 5);
        QCOMPARE(breaks(), 0);
        QCOMPARE(plot->gapLimit(), 3.0); // a period of 1 s

        emit b.fixture.device()->linkStateChanged(true);
        // The curves end where the link was lost, before its return is heard.
        QCOMPARE(breaks(), 1);
        emit b.fixture.device()->linkStateChanged(false);
        b.row(10.0);
        QCOMPARE(breaks(), 1);
        QCOMPARE(plot->curveData(0).size(), 7);
        b.row(11.0);
        QCOMPARE(breaks(), 1);

        plot->resize(900, 400);
        PlotSettings view = plot->curZoomPlotSettings();
        view.minX = double(b.time.toSecsSinceEpoch()) - 10;
        view.maxX = double(b.time.toSecsSinceEpoch()) + 40;
        plot->setCurZoomPlotSettings(view);
        const double before = double(b.time.toSecsSinceEpoch());
        b.time = b.time.addSecs(20);
        b.row(30.0);
        b.row(31.0);
        QApplication::processEvents();
        const QImage image = plot->grab().toImage();
        const QColor red = Plotter::curveColor(0);
        QCOMPARE(testsupport::columnsDrawnBetween(image, testsupport::plotColumn(*plot, before) + 4,
                                                  testsupport::plotColumn(*plot, before + 21) - 4, red),
                 0);
    }

    // A port that cannot keep its period: the rows come 5 s apart where 1 s
    // was asked for. Every row was recorded, so the curve joins them rather
    // than showing dots; only a pause of more than three such steps breaks it.
    void liveCurvesJoinTheRowsOfASlowPort()
    {
        Bench b;
        QVERIFY(b.check());
        QCOMPARE(b.editor->devicePollingPeriod(), 1000);
        Plotter *plot = b.page->plotter();
        QVector<double> times;
        const auto slowRow = [&b, &times](double value) {
            b.time = b.time.addSecs(4); // and the row's own second
            b.row(value);
            times << double(b.time.toSecsSinceEpoch());
        };
        for (int i = 0; i < 6; ++i)
            slowRow(1.0 + i);
        QCOMPARE(plot->gapLimit(), 15.0);
        b.time = b.time.addSecs(40); // nothing recorded for 45 s
        for (int i = 0; i < 3; ++i)
            slowRow(10.0 + i);
        QCOMPARE(plot->gapLimit(), 15.0);

        plot->resize(900, 400);
        PlotSettings view = plot->curZoomPlotSettings();
        view.minX = times.first() - 10;
        view.maxX = times.last() + 10;
        view.minY = 0;
        view.maxY = 14;
        plot->setCurZoomPlotSettings(view);
        const QImage image = plot->grab().toImage();
        const QColor red = Plotter::curveColor(0);
        const auto column = [plot](double x) { return testsupport::plotColumn(*plot, x); };
        QCOMPARE(testsupport::columnsDrawnBetween(image, column(times[0]), column(times[5]), red),
                 column(times[5]) - column(times[0]) - 1);
        QCOMPARE(testsupport::columnsDrawnBetween(image, column(times[5]) + 4, column(times[6]) - 4, red), 0);
        QCOMPARE(testsupport::columnsDrawnBetween(image, column(times[6]), column(times[8]), red),
                 column(times[8]) - column(times[6]) - 1);
    }

    // The usual step is judged from the recent rows: after many rows a
    // second apart, rows that come further apart (a longer period set, or
    // the port slowed down) join as soon as they are usual, not after as
    // many rows again.
    void liveCurvesFollowAChangedStep_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("limit");
        QTest::newRow("period raised to 10 s") << 10000 << 10 << 3 << 30.0;
        QTest::newRow("port slowed to 5 s a row") << 1000 << 5 << 20 << 15.0;
    }
    void liveCurvesFollowAChangedStep()
    {
        QFETCH(int, period);
        QFETCH(int, step);
        QFETCH(int, rows);
        QFETCH(double, limit);
        Bench b;
        QVERIFY(b.check());
        Plotter *plot = b.page->plotter();
        for (int i = 0; i < 600; ++i)
            b.row(1.0 + (i % 7));
        QCOMPARE(plot->gapLimit(), 3.0);

        b.fixture.device()->setPollingPeriod(period);
        QVector<double> times;
        for (int i = 0; i < rows; ++i) {
            b.time = b.time.addSecs(step - 1);
            b.row(10.0 + (i % 3));
            times << double(b.time.toSecsSinceEpoch());
        }
        QCOMPARE(plot->gapLimit(), limit);

        plot->resize(900, 400);
        PlotSettings view = plot->curZoomPlotSettings();
        view.minX = times.first() - 2 * step;
        view.maxX = times.last() + 2 * step;
        view.minY = 0;
        view.maxY = 14;
        plot->setCurZoomPlotSettings(view);
        const QImage image = plot->grab().toImage();
        const auto column = [plot](double x) { return testsupport::plotColumn(*plot, x); };
        const int from = column(times.first());
        const int to = column(times.last());
        QVERIFY(to - from > 50);
        QCOMPARE(testsupport::columnsDrawnBetween(image, from, to, Plotter::curveColor(0)), to - from - 1);
    }

    // A loaded file is joined at the usual step of its newest rows, the
    // middle one: a few rows a second apart among rows ten seconds apart do
    // not make the others dots, nor do many rows a second apart before a
    // period of ten seconds was set. Each case: the rows' offsets in seconds,
    // the gap limit, the spans drawn joined and the ones drawn broken, each
    // span a pair of offsets.
    void aLoadedFileIsJoinedAtItsUsualStep_data()
    {
        QTest::addColumn<QVector<int>>("offsets");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QVector<int>>("joined");
        QTest::addColumn<QVector<int>>("broken");
        QTest::newRow("a few rows a second apart")
            << QVector<int>{0, 1, 2, 12, 22, 32, 42, 52, 62, 72, 142, 152, 162} << 30.0
            << QVector<int>{0, 72, 142, 162} << QVector<int>{72, 142};
        QVector<int> changed;
        for (int i = 0; i < 600; ++i)
            changed << i;
        for (int i = 1; i <= 20; ++i)
            changed << 599 + 10 * i;
        QTest::newRow("1 s, then 10 s") << changed << 30.0 << QVector<int>{0, 599, 599, 799} << QVector<int>();
    }
    void aLoadedFileIsJoinedAtItsUsualStep()
    {
        QFETCH(QVector<int>, offsets);
        QFETCH(double, limit);
        QFETCH(QVector<int>, joined);
        QFETCH(QVector<int>, broken);
        Bench b;
        QVERIFY(b.check());
        const QDateTime start(QDate(2026, 12, 12), QTime(17, 43, 34));
        QVector<QDateTime> times;
        for (const int offset : offsets)
            times << start.addSecs(offset);
        const QString name = QStringLiteral("steps.csv");
        QVERIFY(writeTextFile(
            name, measurementFile(b.editor->deviceIdText(), times, [](int i) { return 2.0 + 0.5 * (i % 4); }).toUtf8()));
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.table()->rowCount(), offsets.size());
        b.find<QPushButton>("btnDrawPlot")->click();

        Plotter *plot = b.page->plotter();
        QCOMPARE(plot->gapLimit(), limit);
        plot->resize(900, 400);
        const QImage image = plot->grab().toImage();
        const QColor red = Plotter::curveColor(0);
        const auto column = [plot, &start](int offset) {
            return testsupport::plotColumn(*plot, double(start.addSecs(offset).toSecsSinceEpoch()));
        };
        for (int i = 0; i + 1 < joined.size(); i += 2) {
            const int from = column(joined.at(i));
            const int to = column(joined.at(i + 1));
            QVERIFY(to - from > 20);
            QCOMPARE(testsupport::columnsDrawnBetween(image, from, to, red), to - from - 1);
        }
        for (int i = 0; i + 1 < broken.size(); i += 2)
            QCOMPARE(testsupport::columnsDrawnBetween(image, column(broken.at(i)) + 4, column(broken.at(i + 1)) - 4, red), 0);
    }

    // A header of other than ten fields asks first; Cancel reads nothing,
    // Yes goes on and then asks about a differing identification.
    void headerQuestions()
    {
        Bench b;
        QVERIFY(b.check());
        b.row(1);
        const QString name = QStringLiteral("nine.csv");
        QVERIFY(writeTextFile(name, "other ; a ; b ; c ; 1 ; 1000ms ; x ; y ; 1\n2026-12-12 04:10:35;5;6;7;\n"));

        b.fixture.boxes().queue(QMessageBox::Cancel);
        QVERIFY(!b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QVERIFY(b.fixture.boxes().boxes.last().text.startsWith(QStringLiteral("Header format is invalid!")));
        QCOMPARE(b.fixture.boxes().boxes.last().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.cell(0, 1), QStringLiteral("1"));

        b.fixture.boxes().queue(QMessageBox::Yes);
        b.fixture.boxes().queue(QMessageBox::Yes);
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.fixture.boxes().boxes.size(), 3);
        QVERIFY(b.fixture.boxes().boxes.last().text.startsWith(QStringLiteral("Device versions are not equal!")));
        QCOMPARE(b.cell(0, 1), QStringLiteral("5"));
    }

    // A header that claims more rows than the file holds sizes the table by
    // the lines really read.
    void forgedRowCountIsBounded()
    {
        Bench b;
        QVERIFY(b.check());
        const QString name = QStringLiteral("forged.csv");
        QVERIFY(writeTextFile(name, QStringLiteral("%1 ; n ; c ; p ; 1 ; 1000ms ; x ; y ; 2000000000 ;\n"
                                                   "2026-12-12 04:10:35;5;6;7;\n2026-12-12 04:10:36;5;6;7;\n")
                                            .arg(b.editor->deviceIdText())
                                            .toUtf8()));
        QVERIFY(b.page->readArchiveFile(name));
        QCOMPARE(b.table()->rowCount(), 2);
    }

    // Choosing an existing file as the fixed measurement file keeps what it
    // holds (the writer continues it).
    void choosingAFixedFileKeepsItsContent()
    {
        Bench b;
        const QString name = QDir::current().absoluteFilePath(QStringLiteral("continued.csv"));
        QVERIFY(writeTextFile(name, "header\n1;line;\n"));
        b.fixture.boxes().queueDialog([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            files->selectFile(name);
            // Accepted outside the answerer: the dialog asks whether to
            // replace the file, and that box must be answered too.
            QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
        });
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        b.find<QCheckBox>("chkDefaultFileName")->setChecked(false);
        b.find<QPushButton>("btnSelectFile")->click();
        QCOMPARE(b.fixture.boxes().dialogCount, 1);
        QCOMPARE(b.fixture.boxes().boxes.size(), 1); // replace it? Yes
        QCOMPARE(textFileLines(name), (QStringList{ QStringLiteral("header"), QStringLiteral("1;line;") }));
        QCOMPARE(b.info("archive_file_name").toString(), name);
        QCOMPARE(b.info("archive_path_name").toString(), QString());
    }

    // The whole road against the instrument: polling fills rows and the
    // measurement file.
    void pollingRecordsRows()
    {
        Bench b;
        QVERIFY(b.check());
        b.find<QCheckBox>("chkAutoSaveFile")->setChecked(true);
        b.find<QSpinBox>("spnWriteLineCount")->setValue(1);
        b.editor->StartReadChannels(200);
        QTRY_VERIFY_WITH_TIMEOUT(b.table()->rowCount() >= 3, 10000);
        QVERIFY(!b.find<QPushButton>("btnClear")->isEnabled());
        b.editor->StopReadChannels();
        QVERIFY(b.find<QPushButton>("btnClear")->isEnabled());
        QCOMPARE(b.cell(0, 1), QStringLiteral("7"));
        QCOMPARE(b.cell(0, 2), QStringLiteral("23.5"));
        QCOMPARE(b.cell(0, 3), QStringLiteral("1152"));
        const QString file = b.page->fileThread().fileName();
        QTRY_VERIFY(textFileLines(file).size() >= 4);
        QVERIFY(textFileLines(file).at(1).endsWith(QStringLiteral(";7;23.5;1152;")));
        QVERIFY(b.page->plotter()->curveCount() == 2);
    }

private:
    QByteArray m_zone;
};

QTEST_MAIN(MeasureWidgetTest)
#include "tst_measurewidget.moc"
