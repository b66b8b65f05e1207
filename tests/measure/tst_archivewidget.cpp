// The block archive page against the simulated instrument: download,
// table, chunked file, pause, continue, cancel, files written and read back,
// the plot's time range and the page's teardown.

#include "core/device.h"
#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "measure/archivepage.h"
#include "measure/archivethread.h"
#include "measure/archivewidget.h"
#include "measure/blockarchive.h"
#include "measure/headerfields.h"
#include "measure/plotter.h"
#include "support/archivepagefixture.h"
#include "support/pagefixture.h"
#include "support/readerchecks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTranslator>

#include <ctime>

using namespace testsupport;

namespace {

// Every archive date in these tests falls in this year. at() counts seconds from its 1 January
// 00:00 in local time, and blockHeader, blockLines and the expected cell texts all build on that
// start.
constexpr int kYear = 2026;

// Sets TZ and calls tzset so that this process's local time follows the new zone. QDateTime values
// without a zone, at() among them, then convert through it. cleanup() puts UTC back after each
// test.
void setZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Parameter generator for BlockArchiveBank::fillSeconds, giving two values per record: record i
// carries i * 0.5 and -i. For i = 3 that is 1.5 and -3, shown as "1.500000" and "-3.000000" in
// download(). plotRange shows that i is the record's position within the fill, not its second.
QVector<float> values(int i)
{
    return {float(i) * 0.5f, -float(i)};
}

// The page of a fixture's editor and its widgets.
struct Page {
    // The fixture that owns the instrument, the port, the device and the editor. Page only refers
    // to it, so the fixture must outlive the Page.
    PageFixture &f;
    // The editor's ArchiveWidget found by object name. It stays null if the editor has no such
    // child, which defaults() checks first.
    ArchiveWidget *page = nullptr;

    // Gives the simulated instrument the block archive layout before the editor is opened and the
    // page looked up. refusedDownloads later replaces that layout through the same instrument.
    explicit Page(PageFixture &fixture) : f(fixture)
    {
        f.instrument().setArchiveStructure(BlockArchiveBank::structure());
        f.openEditorOf<BlockArchiveEditor>();
        page = f.find<ArchiveWidget>(QStringLiteral("ArchiveWidget"));
    }
    // Finds a widget of the page by object name and type. It returns null when the name or type
    // does not match, so a renamed widget fails the test at its first use.
    template<class T>
    T *w(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QTableWidget *table() const { return w<QTableWidget>("tableWidget"); }
    // Returns an empty string for a cell that has no item yet. That happens while a download is
    // still filling the table.
    QString cell(int row, int column) const
    {
        QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QString();
    }
    // Reads a value the page stored in the editor's properties, such as begin_date, archive_type,
    // num_records or filename. It returns an invalid QVariant for a key that was never stored.
    QVariant property(const char *key) const { return f.editor()->editorProperties().value(QLatin1String(key)); }
    // The end is set before the begin, and the archive index last. dateRange shows that the page
    // moves the other edit whenever the pair would fall out of order or leave one calendar year.
    // The requested begin and end must therefore form such a pair by the time the last edit is
    // made.
    void setRange(const QDateTime &begin, const QDateTime &end, int archive)
    {
        w<QDateEdit>("dateEnd")->setDate(end.date());
        w<QTimeEdit>("timeEnd")->setTime(end.time());
        w<QDateEdit>("dateBegin")->setDate(begin.date());
        w<QTimeEdit>("timeBegin")->setTime(begin.time());
        w<QComboBox>("cmbArchiveType")->setCurrentIndex(archive);
    }
    // Starts a download; true when a thread runs for it.
    bool start()
    {
        // Any size or file question the click raises is answered from the answers queued in
        // f.boxes() beforehand. A declined question, or a device check that fails, leaves no
        // thread, so this returns false.
        w<QPushButton>("btnGetArchive")->click();
        return f.editor()->archiveThread() != nullptr;
    }
    bool waitForEnd(int ms = 20000)
    {
        // Waits for two things: the editor has released its thread, and the get button is enabled
        // again. Checking only the thread could return before the page has restored its controls.
        // The 20 s default is raised for chunkedFile's 1600 records.
        return QTest::qWaitFor([this] { return !f.editor()->archiveThread() && w<QPushButton>("btnGetArchive")->isEnabled(); },
                               ms);
    }
    // Downloads the first `count` seconds of the 1 s archive (the size
    // question answered Yes, the boxes forgotten after).
    bool downloadSeconds(int count);
    // Opens a file with the folder button, choosing `path` in its dialog.
    void open(const QString &path)
    {
        // The dialog answer is queued before the click because the folder button opens its file
        // dialog within the click.
        f.boxes().queueDialog(chooseFile(path));
        w<QPushButton>("btnArchiveDir")->click();
    }
};

// Local time, kYear-01-01 00:00 plus seconds. For example, at(500) is 00:08:20, the first row
// chunkedFile expects, and at(600) is 00:10:00.
QDateTime at(int seconds)
{
    return QDateTime(QDate(kYear, 1, 1), QTime(0, 0)).addSecs(seconds);
}

bool Page::downloadSeconds(int count)
{
    // Fills seconds 0 to count-1 of the 1 s archive (index 0). The range then covers at(0) to
    // at(count), so for count = 3 the end time shown is 00:00:03.
    BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, count, values);
    setRange(at(0), at(count), 0);
    // One Yes answers the size question. A count above the page's record limit would also ask for
    // a file, which this helper does not queue.
    f.boxes().queue(QMessageBox::Yes);
    const bool done = start() && waitForEnd();
    // Cleared whether or not the download succeeded. Later checks of f.boxes().texts() then see
    // only their own messages, and any unused queued answer does not carry over into the next
    // click.
    f.boxes().clear();
    return done;
}

// The header of a block archive file of the 1 s archive from `at(0)` to
// `at(seconds)`, for the device of `editor`.
QByteArray blockHeader(const DeviceEditor *editor, int seconds)
{
    // Fields in the order headerFieldsAsGiven checks: identification text, device name "T-100",
    // empty comment, port settings "x", "1", archive "_1s", begin as text and epoch seconds, end
    // as text and epoch seconds. A trailing empty field follows the last "; ", which is why
    // headers split into 11 fields.
    return editor->deviceIdText().toLocal8Bit() + "; T-100; ; x; 1; _1s; "
           + at(0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1() + "; "
           + QByteArray::number(at(0).toSecsSinceEpoch()) + "; "
           + at(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1() + "; "
           + QByteArray::number(at(seconds).toSecsSinceEpoch()) + "; \n";
}

// Data lines of that archive, one a second from `first` on.
QByteArray blockLines(int first, int count)
{
    // One line per second, with a single parameter. For example, blockLines(5, 2) gives
    // "…00:00:05; 5.500000; " and "…00:00:06; 6.500000; ", the rows garbageAfterHeader expects.
    QByteArray lines;
    for (int i = first; i < first + count; ++i)
        lines += at(i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1() + "; " + QByteArray::number(i)
                 + ".500000; \n";
    return lines;
}

} // namespace

// Drives the block archive page of a BlockArchiveEditor against the simulated instrument. Each
// slot builds its own PageFixture, device and page, and queues the answers to message boxes and
// file dialogs ahead of the clicks that raise them. Download, pause, cancel, file writing and
// reading, column widths, plotting, teardown of editor, thread and device, and the display
// throttle are each checked through the widgets' object names and the editor's stored properties.
class TstArchiveWidget : public QObject
{
    Q_OBJECT

private slots:
    // UTC makes the texts and epoch seconds from at() the same on every machine. Only
    // fileRoundTrip switches to Berlin, and cleanup undoes that after each data row.
    void initTestCase() { setZone("UTC"); }
    void cleanup() { setZone("UTC"); }

    void defaults()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        QVERIFY(p.page);
        QCOMPARE(p.w<QDateEdit>("dateBegin")->date(), QDate::currentDate());
        // 100000 is the page's default record limit. The download test checks that a download's
        // own properties leave it at this value.
        QCOMPARE(p.w<QSpinBox>("spnNumRecords")->value(), 100000);
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->currentIndex(), 0);
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->count(), 13);
        QVERIFY(p.w<QLineEdit>("txtPrefix")->text().isEmpty());
        QVERIFY(p.w<QProgressBar>("progressBar")->isHidden());
        QVERIFY(p.w<QPushButton>("btnCancel")->isHidden());
        // Saving is disabled until there are records to save; download() checks it is enabled
        // afterwards.
        QVERIFY(!p.w<QPushButton>("btnSaveInFile")->isEnabled());
    }

    // Begin and end stay in order and in one calendar year, and are stored.
    void dateRange()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        auto *dateBegin = p.w<QDateEdit>("dateBegin");
        auto *dateEnd = p.w<QDateEdit>("dateEnd");
        auto *timeBegin = p.w<QTimeEdit>("timeBegin");
        auto *timeEnd = p.w<QTimeEdit>("timeEnd");
        // Trace: end and begin both on 1 May, begin 10:00, end 12:00. Moving begin to 1 June drags
        // the end date along and keeps its 12:00. Setting end to 09:00, before the begin time,
        // pulls the begin time down to 09:00.
        dateEnd->setDate(QDate(2025, 5, 1));
        dateBegin->setDate(QDate(2025, 5, 1));
        timeBegin->setTime(QTime(10, 0));
        timeEnd->setTime(QTime(12, 0));
        dateBegin->setDate(QDate(2025, 6, 1));
        QCOMPARE(dateEnd->date(), QDate(2025, 6, 1));
        QCOMPARE(timeEnd->time(), QTime(12, 0));
        timeEnd->setTime(QTime(9, 0));
        QCOMPARE(timeBegin->time(), QTime(9, 0));
        QCOMPARE(p.property("begin_date").toDateTime(), QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
        QCOMPARE(p.property("end_date").toDateTime(), QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
        // Across New Year the other end follows into the same year.
        dateEnd->setDate(QDate(2026, 2, 1));
        QCOMPARE(dateBegin->date(), QDate(2026, 1, 1));
        dateBegin->setDate(QDate(2025, 12, 30));
        QCOMPARE(dateEnd->date(), QDate(2025, 12, 31));
        QCOMPARE(p.property("end_date").toDateTime().date(), QDate(2025, 12, 31));
    }

    void defaultPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("prefix");
        // Expected starts of the prefix placeholder. A name equal to the template, or the template
        // with a short suffix, gets "_", the serial line and "-1" appended; an own name is used
        // alone. A Linux line loses "/dev" and its other slashes become "_": "/dev/pts/3" gives
        // "_pts_3". An empty serial means TCP, where the address takes the line's place.
        QTest::newRow("named after the template") << "T-100" << "COM3" << "T-100_COM3-1";
        QTest::newRow("short suffix") << "T-100_2" << "COM3" << "T-100_2_COM3-1";
        QTest::newRow("own name") << "Boiler" << "COM3" << "Boiler";
        QTest::newRow("short own name") << "abc" << "COM3" << "abc";
        QTest::newRow("linux line") << "T-100" << "/dev/ttyS0" << "T-100__ttyS0-1";
        QTest::newRow("pseudo-terminal") << "T-100" << "/dev/pts/3" << "T-100__pts_3-1";
        QTest::newRow("tcp") << "T-100" << "" << "T-100_127.0.0.1_";
    }
    void defaultPrefix()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(QString, prefix);
        PageFixture f;
        QVariantMap map = deviceMap(QStringLiteral("T-100"), {});
        map.insert(QStringLiteral("name"), name);
        f.addDevice(map);
        // Only rows that name a serial line switch the port to Modbus RTU; the others keep the
        // fixture's default port, which the tcp row expects.
        if (!serial.isEmpty()) {
            f.port()->setPortType(Port::ModbusRtu);
            f.port()->setSerialName(serial);
        }
        Page p(f);
        // startsWith, because only the start of the placeholder is fixed. On failure the whole
        // placeholder is printed.
        QVERIFY2(p.w<QLineEdit>("txtPrefix")->placeholderText().startsWith(prefix),
                 qPrintable(p.w<QLineEdit>("txtPrefix")->placeholderText()));
    }

    void renamingRefreshesThePrefix()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        f.port()->setPortType(Port::ModbusRtu);
        f.port()->setSerialName(QStringLiteral("COM3"));
        Page p(f);
        // setDeviceName alone is not what refreshes the placeholder. The test emits modified()
        // itself, which is the signal the page follows.
        QVERIFY(f.editor()->setDeviceName(QStringLiteral("Boiler"), false));
        emit f.editor()->modified();
        QCOMPARE(p.w<QLineEdit>("txtPrefix")->placeholderText(), QStringLiteral("Boiler"));
    }

    // A download shows its records; at its end the editor has released the
    // thread, the device is no longer marked and its port is closed.
    void download_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void download()
    {
        QFETCH(bool, tcp);
        // The same download runs over a TCP and an RTU port, so the table, the device marking and
        // the port closing are checked for both.
        PageFixture f(tcp ? PageFixture::Tcp : PageFixture::Rtu);
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 10, values);
        Page p(f);
        p.setRange(at(0), at(10), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        // Checked right after start(), while the thread runs: the device carries the
        // reading-archive bit for the whole download and loses it at the end.
        QVERIFY(f.device()->tagState() & Device::StateReadingArchive);
        QVERIFY(p.waitForEnd());
        // The size question is the last box shown. Its text, extra space included, must match
        // exactly.
        QCOMPARE(f.boxes().texts().last(),
                 QStringLiteral("Do you want download  10 records of device archive (170 bytes ~ 1 sec)?"));
        QCOMPARE(p.table()->rowCount(), 10);
        QCOMPARE(p.cell(0, 0), QStringLiteral("01.01.26 00:00:00"));
        QCOMPARE(p.cell(9, 0), QStringLiteral("01.01.26 00:00:09"));
        // Row 3 is second 3: values(3) gives 1.5 and -3, shown with six decimals. Column 0 holds
        // the time as dd.MM.yy hh:mm:ss.
        QCOMPARE(p.cell(3, 1), QStringLiteral("1.500000"));
        QCOMPARE(p.cell(3, 2), QStringLiteral("-3.000000"));
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        // Closed by the port's thread once it gets to it.
        QTRY_VERIFY(!f.port()->isOpen());
        QVERIFY(p.w<QPushButton>("btnSaveInFile")->isEnabled());
        QVERIFY(p.w<QProgressBar>("progressBar")->isHidden());
        QCOMPARE(p.property("archive_type").toString(), QStringLiteral("_1s"));
        QCOMPARE(p.property("archive_index").toInt(), 0);
        // The page's own settings survived the download's properties.
        QCOMPARE(p.property("num_records").toInt(), 100000);
    }

    // A language switch keeps the file shown and the download's time; the
    // page's own texts follow the language.
    void aSwitchKeepsTheFileAndTheTime()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        // Long enough for the page to show the time it takes.
        f.instrument().setDelay(40);
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 600, values);
        Page p(f);
        p.setRange(at(0), at(600), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        const int rows = p.table()->rowCount();
        // At least 600, because the table may hold rows besides the records.
        QVERIFY(rows >= 600);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("switch.csv"));
        auto *fileName = p.w<QLabel>("lbFileName");
        auto *time = p.w<QLabel>("lbDeltaTime");
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnSaveInFile")->click();
        // The file read back is the one shown.
        f.device()->clearArchiveRecords();
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(p.table()->rowCount(), rows);
        QCOMPARE(fileName->text(), QStringLiteral("switch.csv"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(time->text()).hasMatch(),
                 qPrintable(time->text()));
        const QString elapsed = time->text();
        auto *tabs = p.w<QTabWidget>("archTabWidget");
        QCOMPARE(tabs->tabText(1), QStringLiteral("Plotter"));

        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        // Installing a translator posts a LanguageChange to the application. sendPostedEvents
        // delivers it now, so the texts below are checked after the page has retranslated.
        QVERIFY(QCoreApplication::installTranslator(&russian));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The tab title follows the language. The file name, the elapsed time and the archive
        // choice are values of the page, not translations, and must stay unchanged in both
        // directions.
        QCOMPARE(tabs->tabText(1), QStringLiteral("График"));
        QCOMPARE(fileName->text(), QStringLiteral("switch.csv"));
        QCOMPARE(time->text(), elapsed);
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->currentIndex(), 0);

        // The translator lives on the stack, so it is removed before the test returns, and English
        // comes back.
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Plotter"));
        QCOMPARE(fileName->text(), QStringLiteral("switch.csv"));
        QCOMPARE(time->text(), elapsed);
    }

    // Declining the size question starts nothing; an unusable structure is
    // explained.
    void refusedDownloads()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        p.setRange(at(0), at(10), 0);
        // Cancel declines the size question. No thread starts and the device is not marked.
        f.boxes().queue(QMessageBox::Cancel);
        QVERIFY(!p.start());
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        // A structure whose records are 0 bytes long cannot be downloaded. The page shows the
        // device's own explanation instead of asking, and the table stays empty.
        f.instrument().setArchiveStructure(ModbusSimulator::archiveStructure(0, BlockArchiveBank::sizes()));
        QVERIFY(!p.start());
        QCOMPARE(f.boxes().texts().last(), f.device()->archiveDownloadProblem(0));
        QVERIFY(f.boxes().texts().last().startsWith(QStringLiteral("The archive records of the device are 0 bytes long")));
        QCOMPARE(p.table()->rowCount(), 0);
    }

    // The page has the device checked first; a device that does not answer
    // gets no download.
    void deviceCheckFirst()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        // A fresh page has not checked the device yet; the first start() is what checks it.
        QVERIFY(!f.editor()->isDeviceChecked());
        // A silent instrument never answers, so the check fails and start() returns false. The
        // loop requires that function 17 is the only function in the requests the instrument saw.
        f.instrument().setSilent(true);
        QVERIFY(!p.start());
        for (const ModbusRequest &request : f.requests())
            QCOMPARE(request.function, 17);
        f.instrument().setSilent(false);
        // Once the instrument answers again, the check passes before the size question. Answering
        // Cancel then declines the download, but the device stays checked.
        f.boxes().queue(QMessageBox::Cancel);
        p.start();
        QVERIFY(f.editor()->isDeviceChecked());
    }

    // Gaps: one row for a run; the markers of the end.
    void gapsAndMarkers()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 2, values);
        // The three slots after seconds 0 and 1 are overwritten with 0xff bytes, 16 per slot, and
        // second 5 is filled again. The range 0–6 then gives 4 rows: two records, one "Not data
        // found" row for the whole erased run, and 00:00:05.
        f.instrument().setArchiveBytes(BlockArchiveBank::address(0, 2), QByteArray(3 * 16, char(0xff)));
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 5, 1, values);
        Page p(f);
        p.setRange(at(0), at(6), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->rowCount(), 4);
        QCOMPARE(p.cell(2, 0), QStringLiteral("Not data found"));
        QCOMPARE(p.cell(3, 0), QStringLiteral("01.01.26 00:00:05"));
        QCOMPARE(p.property("break_line").toBool(), false);
        // The gap row counts as a record of the device, so the count is 4, not 3.
        QCOMPARE(f.device()->archiveRecordCount(), 4);
    }

    // More records than the table keeps: every record goes to the file in
    // chunks of 500, the table keeps the newest rows.
    void chunkedFile()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 1600, values);
        Page p(f);
        // A limit of 1000 with 1600 records in range makes the page ask where to write the file.
        // Yes, Ok and the file dialog answer the three prompts in that order.
        p.w<QSpinBox>("spnNumRecords")->setValue(1000);
        p.setRange(at(0), at(1600), 0);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("chunks.csv"));
        f.boxes().queue(QMessageBox::Yes);
        f.boxes().queue(QMessageBox::Ok);
        f.boxes().queueDialog(chooseFile(path));
        QVERIFY(p.start());
        QCOMPARE(f.boxes().texts().last(), QStringLiteral("Too many records for display - 1600!\nOnly last 1500 records "
                                                          "w'll be shown!\nAll records w'll be written to the file."));
        QVERIFY(p.waitForEnd(60000));
        // The first row is 00:08:20, second 500, so the table holds seconds 500 to 1599: 1600 -
        // 500 = 1100 rows. That number is also the stored start_write_index.
        QCOMPARE(p.table()->rowCount(), 1100);
        QCOMPARE(p.cell(0, 0), QStringLiteral("01.01.26 00:08:20"));
        QCOMPARE(p.property("start_write_index").toInt(), 1100);
        QCOMPARE(p.w<QLabel>("lbFileName")->text(), QStringLiteral("chunks.csv"));
        const QStringList lines = fileLines(path);
        // The header plus one line per record: 1 + 1600. The last line is second 1599, with 1599 *
        // 0.5 = 799.5 and -1599.
        QCOMPARE(lines.size(), 1601);
        QCOMPARE(lines.at(1), QStringLiteral("2026-01-01 00:00:00; 0.000000; 0.000000; "));
        QCOMPARE(lines.last(), QStringLiteral("2026-01-01 00:26:39; 799.500000; -1599.000000; "));
        // Line i holds second i - 1, so no chunk boundary may drop, repeat or reorder a record.
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY(lines.at(i).startsWith(at(i - 1).toString("yyyy-MM-dd hh:mm:ss")));
    }

    // Cancel at the size question for the file: nothing runs, nothing marked.
    void tooManyRecordsDeclined()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        p.w<QSpinBox>("spnNumRecords")->setValue(1000);
        // 1001 seconds exceed the limit of 1000. Yes passes the size question and Cancel declines
        // the file question that follows, so nothing starts and the limit stays at 1000.
        p.setRange(at(0), at(1001), 0);
        f.boxes().queue(QMessageBox::Yes);
        f.boxes().queue(QMessageBox::Cancel);
        p.start();
        QVERIFY(!f.editor()->archiveThread());
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        QCOMPARE(p.table()->rowCount(), 0);
        QCOMPARE(p.property("num_records").toInt(), 1000);
        QVERIFY(p.w<QPushButton>("btnGetArchive")->isEnabled());
    }

    // Rows that come after the first ones widen the columns they need
    // more of, down to the last row of the download.
    void laterRowsWidenTheColumns()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        // 3000 records. The widest first-column value sits in the very last row and the widest
        // second-column value in row 1501, so neither is among the first rows the table is fitted
        // to.
        const int last = 2999;
        const int between = 1501;
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, last + 1, [](int i) {
            return QVector<float>{i == last ? -1234567.0f : 1.0f, i == between ? 7654321.0f : 2.0f};
        });
        Page p(f);
        p.setRange(at(0), at(last + 1), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->rowCount(), last + 1);
        QCOMPARE(p.cell(last, 1), QStringLiteral("-1234567.000000"));
        // A column fits a cell when the header section is strictly wider than the cell's size
        // hint.
        const auto fits = [&p](int row, int column) {
            const QModelIndex index = p.table()->model()->index(row, column);
            return p.table()->horizontalHeader()->sectionSize(column) > p.table()->sizeHintForIndex(index).width();
        };
        QVERIFY(fits(last, 1));
        QVERIFY(fits(0, 0));
        // A wide value between the sampled rows is found too.
        QVERIFY(fits(between, 2));
    }

    // The sample of rows widens a column exactly as Qt's own fit would for
    // the same texts, keeps a wider column, and leaves hidden ones alone.
    void widenColumns()
    {
        // 401 rows of short texts. Row 400 has a wide text in column 0 and in column 2; column 0
        // starts narrow at 40, column 1 wide at 300, and column 2 is hidden.
        QTableWidget table(401, 3);
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < 3; ++column)
                table.setItem(row, column, new QTableWidgetItem(QStringLiteral("1.000000")));
        }
        table.item(400, 0)->setText(QStringLiteral("-1234567.000000"));
        table.item(400, 2)->setText(QStringLiteral("-1234567.000000"));
        table.horizontalHeader()->resizeSection(0, 40);
        table.horizontalHeader()->resizeSection(1, 300);
        table.setColumnHidden(2, true);
        // Rows 1 to 400 are sampled with 7 samples. Column 0 must widen to what
        // resizeColumnToContents gives for the wide text alone, column 1 must keep its 300, and
        // column 2 must stay hidden.
        archivepage::widenColumns(&table, 1, 400, 7);

        QTableWidget reference(1, 1);
        reference.setItem(0, 0, new QTableWidgetItem(QStringLiteral("-1234567.000000")));
        // The reference hides its header so that only the cell's text decides the fitted width, as
        // for the sampled rows.
        reference.horizontalHeader()->hide();
        reference.resizeColumnToContents(0);
        QCOMPARE(table.horizontalHeader()->sectionSize(0), reference.horizontalHeader()->sectionSize(0));
        QCOMPARE(table.horizontalHeader()->sectionSize(1), 300);
        QVERIFY(table.isColumnHidden(2));
        // Rows named besides the sample are measured too.
        table.item(200, 1)->setText(QStringLiteral("-1234567890123.000000"));
        table.horizontalHeader()->resizeSection(1, 40);
        // Extra rows to measure besides the sample. -1 and 401 lie outside the table's rows 0–400
        // and are passed over; row 200 with its wider text must widen column 1.
        archivepage::widenColumns(&table, 1, 400, 7, {200, -1, 401});
        QVERIFY(table.horizontalHeader()->sectionSize(1) > table.fontMetrics().horizontalAdvance(table.item(200, 1)->text()));
        // An empty range or no samples change nothing.
        table.horizontalHeader()->resizeSection(0, 40);
        // First greater than last, or 0 samples: column 0 keeps the 40 it was set to just before.
        archivepage::widenColumns(&table, 5, 4, 7);
        archivepage::widenColumns(&table, 1, 400, 0);
        QCOMPARE(table.horizontalHeader()->sectionSize(0), 40);
    }

    // Pause holds the download, continue resumes it, cancel ends it with
    // its marker row.
    void pauseContinueCancel()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        // 30 ms per request keeps the 600 records running long enough to pause, continue and
        // cancel in the middle.
        f.instrument().setDelay(30);
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 600, values);
        Page p(f);
        p.setRange(at(0), at(600), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QTRY_VERIFY(p.table()->rowCount() > 0);
        // The first rows fit the columns while the download runs.
        QHeaderView *header = p.table()->horizontalHeader();
        // While the download runs, the first row's time already fits column 0, and column 1 has
        // been resized away from the header's default.
        QVERIFY(header->sectionSize(0) >= p.table()->fontMetrics().horizontalAdvance(p.cell(0, 0)));
        QVERIFY(header->sectionSize(1) != header->defaultSectionSize());
        p.w<QPushButton>("btnPause")->click();
        QVERIFY(p.w<QPushButton>("btnPause")->isHidden());
        QVERIFY(!p.w<QPushButton>("btnContinue")->isHidden());
        // The first 200 ms let any request already under way finish. After that the count must not
        // move for 300 ms while paused.
        QTest::qWait(200);
        const int requests = f.requestCount();
        QTest::qWait(300);
        QCOMPARE(f.requestCount(), requests);
        p.w<QPushButton>("btnContinue")->click();
        QTRY_VERIFY(f.requestCount() > requests);
        // The cancel asks for confirmation; the queued Yes answers it. The last row must then be
        // the canceled marker, with fewer than 600 rows before it.
        f.boxes().queue(QMessageBox::Yes);
        p.w<QPushButton>("btnCancel")->click();
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.cell(p.table()->rowCount() - 1, 0), QStringLiteral("*** Canceled *** !"));
        QVERIFY(p.table()->rowCount() < 600);
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
    }

    // Cancel with a file: delete it, or keep it as "..._Canceled".
    void cancelWithFile_data()
    {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("delete") << true;
        QTest::newRow("keep") << false;
    }
    void cancelWithFile()
    {
        QFETCH(bool, deleteIt);
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        f.instrument().setDelay(30);
        Page p(f);
        p.w<QSpinBox>("spnNumRecords")->setValue(1000);
        // 3000 seconds against a limit of 1000 makes the download write a file, x.csv, as it goes.
        p.setRange(at(0), at(3000), 0);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("x.csv"));
        {
            // A file already named x.csv_Canceled, holding "older", so that keeping the canceled
            // file must replace it rather than fail or append.
            QFile older(path + QStringLiteral("_Canceled"));
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        f.boxes().queue(QMessageBox::Yes);
        f.boxes().queue(QMessageBox::Ok);
        f.boxes().queueDialog(chooseFile(path));
        QVERIFY(p.start());
        QTRY_VERIFY(p.table()->rowCount() > 0);
        // The first Yes confirms the cancel. The second answer is for the delete question: Yes
        // deletes the file, Cancel keeps it under the _Canceled name.
        f.boxes().queue(QMessageBox::Yes);
        f.boxes().queue(deleteIt ? QMessageBox::Yes : QMessageBox::Cancel);
        p.w<QPushButton>("btnCancel")->click();
        QVERIFY(p.waitForEnd());
        QCOMPARE(f.boxes().texts().last(),
                 QStringLiteral("Your download data was written to the file:\nx.csv!\nDo you want to delete it?\n"));
        // In both cases x.csv itself is gone: either deleted or renamed.
        QVERIFY(!QFile::exists(path));
        if (deleteIt) {
            QVERIFY(p.w<QLabel>("lbFileName")->text().isEmpty());
            QVERIFY(p.property("filename").toString().isEmpty());
        } else {
            QCOMPARE(p.w<QLabel>("lbFileName")->text(), QStringLiteral("x.csv_Canceled"));
            const QStringList lines = fileLines(path + QStringLiteral("_Canceled"));
            // The older file of that name was replaced; every record the
            // download delivered is in the file, the end marker last.
            QCOMPARE(lines.first().split(QLatin1Char(';')).size(), 11);
            QCOMPARE(lines.size(), 1 + f.device()->archiveRecordCount());
            QCOMPARE(lines.last(), QStringLiteral(";;;;"));
        }
    }

    // Saved and read back: times exact (also where clocks change for summer),
    // six decimals, markers as gaps, the archive restored.
    // Downloaded, saved and read back: every record, cell and the page's
    // range come back, whatever the comment holds, for one row or many, in
    // UTC and in Berlin (summer time, a range starting in the hour the clock
    // skips in spring, records in the hour it shows twice in autumn).
    void fileRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("erased");
        const QDateTime july(QDate(kYear, 7, 1), QTime(12, 0));
        // A comment holding the header's separator ";" and Cyrillic, which the header must escape
        // and read back unchanged.
        const QString boiler = QStringLiteral("Котёл 2; северный зал");
        QTest::newRow("UTC") << QByteArray("UTC") << QString() << july << 5 << 3;
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << QString() << july << 5 << 3;
        QTest::newRow("comment with \";\" and Cyrillic") << QByteArray("UTC") << boiler << july << 5 << 3;
        // One record and no erased slot (-1). The Berlin rows start at 02:00 on 29 March and at
        // 02:30 on 25 October of kYear, the hours the existing comment names.
        QTest::newRow("one row") << QByteArray("UTC") << boiler << july << 1 << -1;
        QTest::newRow("many rows") << QByteArray("Europe/Berlin") << boiler << july << 700 << 350;
        QTest::newRow("range in the spring gap") << QByteArray("Europe/Berlin") << boiler
                                                 << QDateTime(QDate(kYear, 3, 29), QTime(2, 0)) << 12 << -1;
        QTest::newRow("the autumn hour shown twice") << QByteArray("Europe/Berlin") << boiler
                                                     << QDateTime(QDate(kYear, 10, 25), QTime(2, 30)) << 12 << -1;
    }
    void fileRoundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, comment);
        QFETCH(QDateTime, begin);
        QFETCH(int, count);
        QFETCH(int, erased);
        // Set before the fixture is built, so everything the page converts in this row uses that
        // zone.
        setZone(zone.constData());
        PageFixture f;
        QVariantMap map = deviceMap(QStringLiteral("T-100"), {});
        map.insert(QStringLiteral("comment"), comment);
        f.addDevice(map);
        // The 5 s archive from `begin` on, one slot erased.
        const quint32 first = blockarchive::secondsInYear(begin.date(), begin.time());
        QByteArray bank;
        for (int i = 0; i < count; ++i) {
            // The erased slot is 16 bytes of 0xff. Its record becomes a gap that the file writes
            // as ";;;;".
            bank += i == erased ? QByteArray(16, char(0xff))
                                : ModbusSimulator::archiveRecord(kYear, first + 5 * quint32(i),
                                                                 {7.25f + float(i), -0.5f * float(i)},
                                                                 BlockArchiveBank::RecordSize);
        }
        f.instrument().setArchiveBytes(BlockArchiveBank::address(1, first / 5), bank);
        Page p(f);
        // Three seconds more than the slots: one more record than whole steps.
        const QDateTime end(begin.date(), begin.time().addSecs(5 * (count - 1) + 3));
        p.setRange(begin, end, 1);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->rowCount(), count);
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        QStringList shown;
        for (int row = 0; row < count; ++row)
            shown << p.cell(row, 0) + QLatin1Char('|') + p.cell(row, 1) + QLatin1Char('|') + p.cell(row, 2);
        // The instrument's calendar time, also in the hour Berlin's clock skips.
        const QDateTime fields(begin.date(), begin.time(), Qt::UTC);
        QCOMPARE(shown.first(), fields.toString(QStringLiteral("dd.MM.yy hh:mm:ss")) + QStringLiteral("|7.250000|0.000000"));
        // Only the size question was shown; any conversion warning during the download would add a
        // box.
        QVERIFY2(f.boxes().texts().size() == 1, qPrintable(f.boxes().texts().join('|')));

        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("round.csv"));
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnSaveInFile")->click();
        QVERIFY(QFile::exists(path));
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.size(), count + 1);
        // 11 fields even when the comment contains ";", because the free texts are escaped in the
        // header.
        QCOMPARE(lines.at(0).split(';').size(), 11);
        if (erased >= 0)
            QCOMPARE(lines.at(erased + 1), QStringLiteral(";;;;"));

        // Another range and archive on the page, no records: the file brings them back.
        f.device()->clearArchiveRecords();
        // Another range and archive 7 are set first, so the checks below prove that the range and
        // archive come from the file, not from the page.
        p.setRange(QDateTime(QDate(kYear, 1, 2), QTime(3, 4, 5)), QDateTime(QDate(kYear, 1, 2), QTime(3, 4, 6)), 7);
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        // Still one box, the download's size question: reading this file asks nothing.
        QCOMPARE(f.boxes().texts().size(), 1);
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->currentIndex(), 1);
        QCOMPARE(p.w<QLabel>("lbFileName")->text(), QStringLiteral("round.csv"));
        QCOMPARE(p.w<QDateEdit>("dateBegin")->date(), begin.date());
        QCOMPARE(p.w<QTimeEdit>("timeBegin")->time(), begin.time());
        QCOMPARE(p.w<QDateEdit>("dateEnd")->date(), end.date());
        QCOMPARE(p.w<QTimeEdit>("timeEnd")->time(), end.time());
        const QList<QVariantMap> read = f.device()->archiveRecords();
        QCOMPARE(read.size(), downloaded.size());
        for (int i = 0; i < read.size(); ++i) {
            // Compared through recordSeconds and recordParams, so every record's time and values,
            // gaps included, survive the write and the read.
            QCOMPARE(blockarchive::recordSeconds(read.at(i)), blockarchive::recordSeconds(downloaded.at(i)));
            QCOMPARE(blockarchive::recordParams(read.at(i)), blockarchive::recordParams(downloaded.at(i)));
        }
        QStringList again;
        for (int row = 0; row < p.table()->rowCount(); ++row)
            again << p.cell(row, 0) + QLatin1Char('|') + p.cell(row, 1) + QLatin1Char('|') + p.cell(row, 2);
        QCOMPARE(again, shown);
    }

    // A file written before the free texts were escaped, with a ";" in the
    // comment: the header question, then the range and records as written.
    void olderFileWithSeparatorInComment()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        QVERIFY(f.editor()->checkDevice(-1, -1));
        p.setRange(at(0), at(3), 0);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("older.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The comment "Boiler 2; north hall" is written with a bare ";", so the header has one
        // field too many. The page asks whether to continue; the queued Yes reads the range,
        // archive _5s (index 1) and both records anyway.
        file.write(f.editor()->deviceIdText().toLocal8Bit()
                   + "; T-100; Boiler 2; north hall; x; 1; _5s; 2026-07-01 12:00:00; 1782907200; 2026-07-01 12:00:10; "
                     "1782907210; \n2026-07-01 12:00:00; 1.000000; \n2026-07-01 12:00:05; 2.000000; \n");
        file.close();
        f.boxes().queueDialog(chooseFile(path));
        f.boxes().queue(QMessageBox::Yes);
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), QStringList{"Header format is invalid!\n\nContinue?"});
        QCOMPARE(p.w<QDateEdit>("dateBegin")->date(), QDate(kYear, 7, 1));
        QCOMPARE(p.w<QTimeEdit>("timeBegin")->time(), QTime(12, 0));
        QCOMPARE(p.w<QTimeEdit>("timeEnd")->time(), QTime(12, 0, 10));
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->currentIndex(), 1);
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.cell(1, 0), QStringLiteral("01.07.26 12:00:05"));
        QCOMPARE(p.cell(1, 1), QStringLiteral("2.000000"));
    }

    // A header whose range cannot be found is refused: the records, the
    // table and the range stay as they were.
    void unreadableHeader()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 3, values);
        Page p(f);
        p.setRange(at(0), at(3), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        f.boxes().clear();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("broken.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The fields where the begin and end belong hold "x", "y", "z" and "w". The range cannot
        // be read, so the file is refused without a question and the earlier download's three
        // records, table and end time remain.
        file.write("QL 1.0; a; ; p; 5; _5s; x; y; z; w; \n2026-07-01 12:00:00; 1.000000; \n");
        file.close();
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), QStringList{"The file header cannot be read: its fields were not found.\n\n"
                                                "The file was not loaded."});
        QCOMPARE(f.device()->archiveRecordCount(), 3);
        QCOMPARE(p.table()->rowCount(), 3);
        QCOMPARE(p.w<QTimeEdit>("timeEnd")->time(), QTime(0, 0, 3));
        // A refused file leaves no file name stored.
        QVERIFY(p.property("filename").toString().isEmpty());
    }

    void readingQuestions()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 3, values);
        p.setRange(at(0), at(3), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("q.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The version "OTHER 2.0" differs from the device's. The first read is stopped with Cancel
        // at the header question; the second passes that with Yes and stops with Cancel at the
        // version question. Neither replaces the three records.
        file.write("OTHER 2.0; a;b; c; d; 1; _1s; x; 0; y; 10; \n2026-01-01 00:00:00; 1; \n");
        file.close();
        f.boxes().queueDialog(chooseFile(path));
        f.boxes().queue(QMessageBox::Cancel);
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts().last(), QStringLiteral("Header format is invalid!\n\nContinue?"));
        QCOMPARE(f.device()->archiveRecordCount(), 3);
        f.boxes().queueDialog(chooseFile(path));
        f.boxes().queue(QMessageBox::Yes);
        f.boxes().queue(QMessageBox::Cancel);
        p.w<QPushButton>("btnArchiveDir")->click();
        QVERIFY(f.boxes().texts().last().startsWith(QStringLiteral("Device versions are not equal!\n\nFile:  OTHER 2.0\nDevice:")));
        QCOMPARE(f.device()->archiveRecordCount(), 3);
    }

    // Free texts reach the header as they were given, "%", "%1", ";" and
    // Cyrillic among them: each field holds its own text, and the file
    // reads back without a question.
    void headerFieldsAsGiven()
    {
        PageFixture f;
        QVariantMap map = deviceMap(QStringLiteral("T-100"), {});
        // The name and comment hold "%" sequences, ";" and Cyrillic. The identification has the
        // same, after two leading bytes that do not appear in deviceIdText.
        map.insert(QStringLiteral("name"), QStringLiteral("Pct%1;Котёл%2"));
        map.insert(QStringLiteral("comment"), QStringLiteral("Boiler 2; north hall %5 %3B"));
        f.addDevice(map);
        const QString model = f.device()->modbusId();
        f.instrument().setIdentification(QByteArray("\x01\xff") + model.toLatin1() + " 1.0 %1; 50%");
        Page p(f);
        QVERIFY(p.downloadSeconds(3));
        QCOMPARE(f.editor()->deviceIdText(), model + QStringLiteral(" 1.0 %1; 50%"));
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("fields.csv"));
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnSaveInFile")->click();
        QStringList fields = fileLines(path).first().split(QLatin1Char(';'));
        // headerfields::text turns each escaped field back into its text. With the trailing empty
        // field, the list must equal the eleven expected texts exactly.
        for (QString &field : fields)
            field = headerfields::text(field);
        QCOMPARE(fields, (QStringList{model + QStringLiteral(" 1.0 %1; 50%"), QStringLiteral("Pct%1;Котёл%2"),
                                      QStringLiteral("Boiler 2; north hall %5 %3B"), f.port()->settingsText(),
                                      QStringLiteral("1"), QStringLiteral("_1s"), QStringLiteral("2026-01-01 00:00:00"),
                                      QString::number(at(0).toSecsSinceEpoch()), QStringLiteral("2026-01-01 00:00:03"),
                                      QString::number(at(3).toSecsSinceEpoch()), QString()}));

        f.boxes().clear();
        f.device()->clearArchiveRecords();
        // Read back with no question at all, and the three records return.
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 3);
    }

    // A valid header followed by garbage: the lines that cannot be read are
    // counted and said, and the records, the table and the range stay
    // unless the user agrees to the records that could be read; garbage
    // alone is refused. No record of an invalid time or of zeros is made.
    void garbageAfterHeader()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        QVERIFY(p.downloadSeconds(3));
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        QCOMPARE(downloaded.size(), 3);
        // Archive 4 is chosen after the download, so that the refused read can be seen to leave
        // the page's own choice alone.
        p.setRange(at(0), at(3), 4);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("garbage.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A header up to second 10, two good lines for seconds 5 and 6, then 500 garbage lines.
        file.write(blockHeader(f.editor(), 10) + blockLines(5, 2) + garbage(500));
        file.close();

        f.boxes().queueDialog(chooseFile(path));
        // Cancel at the unreadable-lines question: records, table, archive and end time stay as
        // they were, and no file name is stored.
        f.boxes().queue(QMessageBox::Cancel);
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), QStringList{unreadableQuestion(500, 4, 2)});
        QCOMPARE(f.device()->archiveRecords(), downloaded);
        QCOMPARE(p.table()->rowCount(), 3);
        QCOMPARE(p.cell(2, 1), QStringLiteral("1.000000"));
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->currentIndex(), 4);
        QCOMPARE(p.w<QTimeEdit>("timeEnd")->time(), QTime(0, 0, 3));
        QVERIFY(p.property("filename").toString().isEmpty());

        f.boxes().queueDialog(chooseFile(path));
        // Yes takes the two readable records. The archive and the end time 00:00:10 then come from
        // the header.
        f.boxes().queue(QMessageBox::Yes);
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.table()->rowCount(), 2);
        QCOMPARE((QStringList{p.cell(0, 0), p.cell(0, 1), p.cell(1, 0), p.cell(1, 1)}),
                 (QStringList{"01.01.26 00:00:05", "5.500000", "01.01.26 00:00:06", "6.500000"}));
        QCOMPARE(p.w<QComboBox>("cmbArchiveType")->currentIndex(), 0);
        QCOMPARE(p.w<QTimeEdit>("timeEnd")->time(), QTime(0, 0, 10));

        f.boxes().clear();
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only garbage after the header: nothing is readable, so the page only reports it and
        // keeps its two records.
        file.write(blockHeader(f.editor(), 10) + garbage(50));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList{nothingReadable(50, 2)});
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.table()->rowCount(), 2);
    }

    // A file of more records than the page is set to display, as a download
    // of more writes it, is read whole: the page keeps the newest records,
    // as after that download, and says how many the file holds.
    void fileLongerThanDisplayKeepsTheNewest()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        QVERIFY(p.downloadSeconds(3));
        // A limit of 1000 below the file's 1500 lines: the page keeps records 500–1499, 00:08:20
        // with 500.5 to 00:24:59 with 1499.5, and says so in the status text.
        p.w<QSpinBox>("spnNumRecords")->setValue(1000);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("large.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(blockHeader(f.editor(), 2000) + blockLines(0, 1500));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 1000);
        QCOMPARE(p.table()->rowCount(), 1000);
        QCOMPARE((QStringList{p.cell(0, 0), p.cell(0, 1), p.cell(999, 0), p.cell(999, 1)}),
                 (QStringList{"01.01.26 00:08:20", "500.500000", "01.01.26 00:24:59", "1499.500000"}));
        QVERIFY2(f.editor()->statusText().contains(
                     QStringLiteral("The file holds 1500 records; the page shows the newest 1000 of them.")),
                 qPrintable(f.editor()->statusText()));

        // A thousand fit.
        f.boxes().clear();
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Exactly 1000 lines equal the limit: all are kept from 0.5 on, and the status says
        // nothing about the newest.
        file.write(blockHeader(f.editor(), 2000) + blockLines(0, 1000));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 1000);
        QCOMPARE(p.cell(0, 1), QStringLiteral("0.500000"));
        // Every record of the file is shown: nothing is said of the newest.
        QVERIFY2(!f.editor()->statusText().contains(QStringLiteral("The file holds")),
                 qPrintable(f.editor()->statusText()));
    }

    // A byte order mark before the header is no part of its first field.
    void byteOrderMarkBeforeTheHeader()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        QVERIFY(p.downloadSeconds(3));
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("marked.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The mark precedes the header. Read without a question, it gives the four records of
        // seconds 5–8, the first showing 5.5.
        file.write(byteOrderMark() + blockHeader(f.editor(), 10) + blockLines(5, 4));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 4);
        QCOMPARE(p.cell(0, 1), QStringLiteral("5.500000"));
    }

    // A long read can be cancelled from its progress dialog: the records,
    // the table and the range stay as they were.
    void cancelledReadLeavesTheRecords()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        Page p(f);
        QVERIFY(p.downloadSeconds(3));
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("long.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 90000 lines make the read slow enough to show its progress dialog, which CancelProgress
        // cancels and whose title it records.
        file.write(blockHeader(f.editor(), 90000) + blockLines(0, 90000));
        file.close();
        QString title;
        CancelProgress cancel(p.page, &title);
        p.open(path);
        QCOMPARE(title, QStringLiteral("Read archive file ..."));
        QCOMPARE(f.boxes().texts(), QStringList());
        // After the cancel, records, table and end time are those of the three-second download,
        // and both file buttons are usable again.
        QCOMPARE(f.device()->archiveRecords(), downloaded);
        QCOMPARE(p.table()->rowCount(), 3);
        QCOMPARE(p.w<QTimeEdit>("timeEnd")->time(), QTime(0, 0, 3));
        QVERIFY(p.w<QPushButton>("btnArchiveDir")->isEnabled());
        QVERIFY(p.w<QPushButton>("btnSaveInFile")->isEnabled());
    }

    // A full disk is a failure the user sees, not a success.
    void fullDisk()
    {
        // /dev/full accepts opening but fails every write for lack of space, so saving there must
        // end in "Cannot write file: " and leave no file name stored.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 3, values);
        Page p(f);
        p.setRange(at(0), at(3), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        f.boxes().queueDialog(chooseFile(QStringLiteral("/dev/full")));
        p.w<QPushButton>("btnSaveInFile")->click();
        QVERIFY2(f.boxes().texts().last().startsWith(QStringLiteral("Cannot write file: ")),
                 qPrintable(f.boxes().texts().last()));
        QVERIFY(p.property("filename").toString().isEmpty());
    }

    // A short download still spans its seconds on the plot.
    void plotRange()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        // Seconds 100–109 only, ten records.
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 100, 10, values);
        Page p(f);
        p.setRange(at(100), at(110), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QVERIFY(p.waitForEnd());
        // Selecting columns 1 and 2 in row 0 plots those two columns; each curve still gets all
        // ten rows.
        p.table()->setRangeSelected(QTableWidgetSelectionRange(0, 1, 0, 2), true);
        p.w<QPushButton>("btnPlotter")->click();
        auto *plot = p.page->findChild<Plotter *>();
        QCOMPARE(plot->curveData(0).size(), 10);
        QCOMPARE(plot->curveData(1).size(), 10);
        // x is seconds since the epoch: the first point is at(100) and the last at 9 seconds
        // later. The last y of the second curve is -9.
        const double first = double(at(100).toSecsSinceEpoch());
        QCOMPARE(plot->curveData(0).first().x(), first);
        QCOMPARE(plot->curveData(0).last().x(), first + 9);
        QCOMPARE(plot->curveData(1).last().y(), -9.0);
        QVERIFY(plot->plotSettings().minX <= first);
        QVERIFY(plot->plotSettings().maxX >= first + 9);
        // The x range must cover the ten seconds and stay under 128 s wide, so a short download is
        // not stretched across a long axis.
        QVERIFY(plot->plotSettings().maxX - plot->plotSettings().minX < 128);
        QVERIFY(plot->utcTime());
        QVERIFY(!plot->lineMode());
    }

    // Refreshing the form during a download re-attaches once: each record
    // still makes one row.
    void refreshDuringDownload()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        f.instrument().setDelay(20);
        BlockArchiveBank::fillSeconds(f.instrument(), kYear, 0, 300, values);
        Page p(f);
        p.setRange(at(0), at(300), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QTRY_VERIFY(p.table()->rowCount() > 20);
        // Refreshing twice while rows arrive. If each refresh connected the page again, records
        // would be shown more than once and the count would exceed 300.
        f.editor()->showTagsInFields();
        f.editor()->showTagsInFields();
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->rowCount(), 300);
        QCOMPARE(p.cell(299, 0), QStringLiteral("01.01.26 00:04:59"));
    }

    // The editor destroyed during a download: the download ends first, the
    // device is left unmarked (and the sanitizer finds no use after free).
    void editorDestroyedDuringDownload()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        f.instrument().setArchiveStructure(BlockArchiveBank::structure());
        f.instrument().setDelay(20);
        // Built by hand rather than through Page, so that the test itself owns the editor and can
        // delete it during the download.
        auto *editor = new BlockArchiveEditor;
        editor->show();
        editor->setItem(f.device());
        QVERIFY(editor->checkDevice(-1, -1));
        auto *page = editor->findChild<ArchiveWidget *>();
        // 1 January to 2 January of the 1 s archive, far more seconds than are read before the
        // deletion. The end is set first, as in Page::setRange.
        page->findChild<QDateEdit *>(QStringLiteral("dateEnd"))->setDate(QDate(kYear, 1, 2));
        page->findChild<QDateEdit *>(QStringLiteral("dateBegin"))->setDate(QDate(kYear, 1, 1));
        f.boxes().queue(QMessageBox::Yes);
        page->findChild<QPushButton *>(QStringLiteral("btnGetArchive"))->click();
        QPointer<ArchiveThread> thread = editor->archiveThread();
        QVERIFY(thread);
        // Waits for five requests so the deletion hits a download that is actually running.
        QVERIFY(f.instrument().waitForRequests(5, 3000));
        delete editor;
        // The thread object is already gone when delete returns. Afterwards the device is unmarked
        // and no request arrives in the following 100 ms.
        QVERIFY(thread.isNull());
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        const int requests = f.requestCount();
        QTest::qWait(100);
        QCOMPARE(f.requestCount(), requests);
    }

    // Releasing a running download from the page side ends it first: the
    // thread is deleted only after it has finished.
    void releaseRunningDownload()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        f.instrument().setDelay(20);
        Page p(f);
        p.setRange(at(0), at(3000), 0);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QPointer<ArchiveThread> thread = f.editor()->archiveThread();
        QVERIFY(f.instrument().waitForRequests(5, 3000));
        // Unlike the editor's deletion, the thread is finished at once but may still exist. Its
        // deletion comes later, which the QTRY_VERIFY on the QPointer waits for.
        f.editor()->removeArchiveThread();
        QVERIFY(!f.editor()->archiveThread());
        QVERIFY(thread && thread->isFinished());
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        QVERIFY(p.waitForEnd());
        QTRY_VERIFY(thread.isNull());
    }

    // The device removed during a download: the download ends before it goes.
    void deviceRemovedDuringDownload()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("T-100"), {}));
        f.instrument().setDelay(20);
        Page p(f);
        p.setRange(at(0), at(30000), 0);
        // The limit is raised above 30000 so that the download does not ask for a file.
        p.w<QSpinBox>("spnNumRecords")->setValue(999999);
        f.boxes().queue(QMessageBox::Yes);
        QVERIFY(p.start());
        QPointer<ArchiveThread> thread = f.editor()->archiveThread();
        QVERIFY(f.instrument().waitForRequests(5, 3000));
        f.port()->removeDevice(f.device()->name());
        // Runs the deferred deletions the removal posted, so the thread state is checked after the
        // device has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!thread || thread->isFinished());
        const int requests = f.requestCount();
        QTest::qWait(100);
        QCOMPARE(f.requestCount(), requests);
    }

    // A display throttled: the first request runs at once, the ones after
    // it once when the interval is over; a cancel drops a run still waiting.
    void throttle()
    {
        int runs = 0;
        // A 50 ms interval. The run counter shows when the throttled function actually runs.
        archivepage::Throttle display(50, [&] { ++runs; }, nullptr);
        display.request();
        QCOMPARE(runs, 1);
        // Two requests within the interval produce one later run: 2 after the interval, not 3, and
        // no further run in the next 120 ms.
        display.request();
        display.request();
        QCOMPARE(runs, 1);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 2, 1000);
        QTest::qWait(120);
        QCOMPARE(runs, 2);
        // After a quiet interval a request runs at once (3). The next request comes within the
        // interval and waits; cancel drops it, so the count stays 3.
        display.request();
        QCOMPARE(runs, 3);
        display.request();
        display.cancel();
        QTest::qWait(120);
        QCOMPARE(runs, 3);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot, with
// initTestCase first and cleanup after each.
QTEST_MAIN(TstArchiveWidget)
#include "tst_archivewidget.moc"
