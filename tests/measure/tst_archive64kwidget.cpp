// The 64 KiB archive page against the simulated instrument's ring, under
// TZ=UTC (Europe/Berlin where a test says so): download, table, pause,
// continue, cancel, export and import.

#include "core/device.h"
#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "measure/archive64kthread.h"
#include "measure/archive64kwidget.h"
#include "measure/headerfields.h"
#include "measure/plotter.h"
#include "shell/application.h"
#include "support/archivepagefixture.h"
#include "support/pagefixture.h"
#include "support/readerchecks.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <ctime>

using namespace testsupport;

namespace {

// Drives the ring-archive page of a device editor against a simulated instrument whose 64 KiB ring
// image most tests build from hex frames padded by withLabels. A test makes a PageFixture and adds
// a device, sets the ring image and at times a delay or reply filter, then most wrap the editor's
// page in Page, whose helpers find widgets by object name, click them and read the table, the
// status label and the message boxes the fixture records. Answers to message boxes and choices in
// file dialogs must be queued on the fixture before the click that opens them. Import tests write
// CSV files by hand with ringHeader and ringLines to reach each header and line case. TZ is
// process-wide state: a test may change it, and cleanup puts it back to UTC.
constexpr int kRing = 65536;
const QByteArray kLabel = QByteArray::fromHex("4000000000000000");
// Its first byte is rewritten in the layouts test to vary the channel code.
const QByteArray kFixtureTime = QByteArray::fromHex("431A03070E050900"); // channel 1, 10 s, 2025-03-07 14:05:09
// The table shows these two values in the opposite order, the second-named one first.
const QByteArray kWord = QByteArray::fromHex("0C01A900");                // kdop 25.6, kosn 6.76

// Pads the given frames with repeated kLabel up to at least kRing bytes, then cuts to exactly
// kRing, so the ring image always has the instrument's size. With kFixtureTime plus three kWord
// (20 bytes), 8190 labels are added to reach 65540 bytes, and the cut leaves the last label only
// half there. Frames already longer than kRing lose their tail.
QByteArray withLabels(QByteArray frames)
{
    while (frames.size() < kRing)
        frames += kLabel;
    return frames.left(kRing);
}

void setZone(const QByteArray &zone)
{
    // Both steps are needed: qputenv only changes the environment, and tzset makes the C library's
    // local-time functions read the new TZ.
    qputenv("TZ", zone);
    tzset();
}

// A TIME frame (first pass) of `channels` and `interval` at the local `time`,
// then `count` DATA frames whose values differ from frame to frame.
QByteArray frames(int channels, int interval, const QDateTime &time, int count)
{
    // The first argument false is passed the same way to ringDataWord below; both come from the
    // simulator and are used as they stand.
    QByteArray ring = ModbusSimulator::ringTimeFrame(false, channels, interval, time.date().year(), time.date().month(),
                                                     time.date().day(), time.time().hour(), time.time().minute(),
                                                     time.time().second());
    for (int i = 0; i < count; ++i) {
        // A frame of channel code 2 carries two words, any other code one; the roundTrip rows rely
        // on this to make 600 two-word records.
        for (int word = 0; word < (channels == 2 ? 2 : 1); ++word)
            ring += ModbusSimulator::ringDataWord(false, quint32(300 + (7 * i + word) % 1500),
                                                  quint32(1700 + (13 * i + 5 * word) % 6000));
    }
    // For i = 0 the first word holds 300 and 1700, for i = 1 it holds 307 and 1713; the moduli
    // keep the values within 300..1799 and 1700..7699.
    return ring;
}

// A header of a file of channel 1, 10 s interval, stating `count` rows.
QByteArray ringHeader(const DeviceEditor *editor, qint64 count)
{
    // Split on ';' the line gives eleven fields, the last one empty because of the trailing "; ",
    // matching what the page writes; `count` fills field 9, which the import tests vary.
    return editor->deviceIdText().toLocal8Bit() + "; BFJ6Y; ; x; 1; 0; 10s; 2025-03-07 14:05:09; 2025-03-07 14:05:19; "
           + QByteArray::number(count) + "; \n";
}

// Data lines of channel 1, ten seconds apart from 2025-03-07 14:05:09 on.
QByteArray ringLines(int count)
{
    QByteArray lines;
    const QDateTime first(QDate(2025, 3, 7), QTime(14, 5, 9));
    for (int i = 0; i < count; ++i)
        lines += first.addSecs(10 * i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1() + "; 1."
                 + QByteArray::number(i % 100).rightJustified(2, '0') + "; 2.0; \n";
    return lines;
}

// The records as a file keeps them: the channel code is not written.
QList<QVariantMap> fileRecords(QList<QVariantMap> records)
{
    // Imported records are compared with downloaded ones through this, since a download records
    // the channel code and a file read cannot restore it.
    for (QVariantMap &record : records)
        record.remove(QStringLiteral("channels"));
    return records;
}

// Test-side handle on the page inside the editor that the fixture opens; holds the fixture by
// reference, so it must not outlive it.
struct Page {
    PageFixture &f;
    Archive64KWidget *page = nullptr;

    explicit Page(PageFixture &fixture) : f(fixture)
    {
        // Opening the editor creates the page; it is looked up by object name, so `page` stays
        // null if no child of that name exists.
        f.openEditorOf<RingArchiveEditor>();
        page = f.find<Archive64KWidget>(QStringLiteral("Archive64KWidget"));
    }
    template<class T>
    T *w(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QTableWidget *table() const { return w<QTableWidget>("tableWidget"); }
    // Cells the page never filled have no item; they read as empty text here, as blank cells do.
    QString cell(int row, int column) const
    {
        QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QString();
    }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < table()->columnCount(); ++c)
            cells << cell(r, c);
        return cells;
    }
    void start()
    {
        // A real click, so it does nothing while the button is disabled; tests that must reach the
        // slot anyway call it through invokeMethod.
        w<QPushButton>("btnGetArchive")->click();
    }
    // The page is idle again and the editor released the thread.
    bool waitForEnd(int ms = 30000)
    {
        // Both conditions are needed: the page can re-enable its button before the editor clears
        // the device's reading flag, and a test that goes on at once could race the still-running
        // thread.
        return QTest::qWaitFor(
            [this] {
                return w<QPushButton>("btnGetArchive")->isEnabled()
                       && !(f.device()->tagState() & Device::StateReadingArchive);
            },
            ms);
    }
    QString status() const { return w<QLabel>("lbStatus")->text(); }
    // Downloads the ring as the instrument holds it, the boxes forgotten after.
    bool download()
    {
        start();
        // Clearing after the wait drops the completion message, so later checks of the boxes see
        // only what the next action shows.
        const bool done = waitForEnd();
        f.boxes().clear();
        return done;
    }
    // Opens a file with the folder button, choosing `path` in its dialog.
    void open(const QString &path)
    {
        // The dialog is queued first because the folder button opens it modally during the click.
        f.boxes().queueDialog(chooseFile(path));
        w<QPushButton>("btnArchiveDir")->click();
    }
};

} // namespace

class TstArchive64KWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Expected table times and epoch values in the tests assume UTC unless a test sets a zone.
        setZone("UTC");
    }
    void cleanup()
    {
        // Runs after every test, so a Berlin test cannot leak its zone into the next one.
        setZone("UTC");
    }

    void download_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void download()
    {
        QFETCH(bool, tcp);
        // The same download is run over both transports, the fixture choosing TCP or RTU framing.
        PageFixture f(tcp ? PageFixture::Tcp : PageFixture::Rtu);
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord + kWord));
        Page p(f);
        // Before a download the table has no columns at all; the page creates them with the first
        // rows.
        QCOMPARE(p.table()->columnCount(), 0);
        p.start();
        // Checked right after the click, while the thread still runs: a second download cannot be
        // started from the button.
        QVERIFY(!p.w<QPushButton>("btnGetArchive")->isEnabled());
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->rowCount(), 3);
        // Five columns: the time, two values of channel 1 and two empty cells for channel 2.
        QCOMPARE(p.row(0), (QStringList{"07.03.25 14:05:09", "6.76", "25.6", "", ""}));
        // The third row is two intervals of 10 s after the TIME frame's 14:05:09.
        QCOMPARE(p.cell(2, 0), QStringLiteral("07.03.25 14:05:29"));
        QCOMPARE(f.boxes().texts(), QStringList{"Download of device archive BFJ6Y completed successfully!"});
        QCOMPARE(p.status(), QStringLiteral("Completed"));
        QVERIFY(p.w<QPushButton>("btnSaveInFile")->isEnabled());
        QVERIFY(p.w<QPushButton>("btnPlotter")->isEnabled());
        QVERIFY(p.w<QProgressBar>("progressBar")->isHidden());
        // The editor released the thread: the device is no longer marked.
        QTRY_VERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        // The editor keeps the decoded rows on the device as records, one per data word.
        QCOMPARE(f.device()->archiveRecordCount(), 3);
    }

    void layouts_data()
    {
        QTest::addColumn<bool>("twoChannels");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("two-channel page, channel 2 only") << true << 1 << QStringList{"", "", "6.76", "25.6"};
        QTest::newRow("one-channel page, channel 2 only") << false << 1 << QStringList{"6.76", "25.6", "", ""};
        QTest::newRow("both channels") << true << 2 << QStringList{"6.76", "25.6", "6.76", "25.6"};
    }
    void layouts()
    {
        QFETCH(bool, twoChannels);
        QFETCH(int, channels);
        QFETCH(QStringList, cells);
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("QL-7210"), {}));
        QByteArray time = kFixtureTime;
        // The fixture's first byte is rebuilt with `channels` shifted into its upper bits, so the
        // same two words are read under another channel code.
        time[0] = char(0x43 | (channels << 4));
        f.instrument().setRingImage(withLabels(time + kWord + kWord));
        Page p(f);
        // Set before the download so the rows are laid out in the chosen form as they are added.
        p.page->twoChannelLayout = twoChannels;
        p.start();
        QVERIFY(p.waitForEnd());
        // mid(1) drops the time column; the cases show channel code 1 lands in the channel-2
        // columns of a two-channel page but in the first columns of a one-channel page.
        QCOMPARE(p.row(0).mid(1), cells);
    }

    void headerLabels()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("QL-7210"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord));
        Page p(f);
        // Labels given before the download decide the column count: three here instead of the five
        // of the download test.
        p.page->setArchiveHeaderLabels({"Time", "pH", "T"});
        p.start();
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->columnCount(), 3);
        p.page->setArchiveHeaderLabel(1, QStringLiteral("mV"));
        QCOMPARE(p.table()->horizontalHeaderItem(1)->text(), QStringLiteral("mV"));
        // An index past the last column and an empty list are both checked to leave the existing
        // labels unchanged: "mV" survives both.
        p.page->setArchiveHeaderLabel(7, QStringLiteral("x"));
        p.page->setArchiveHeaderLabels({});
        QCOMPARE(p.table()->horizontalHeaderItem(1)->text(), QStringLiteral("mV"));
    }

    void failures()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        // A ring made of labels only holds no TIME frame, which the page reports with the message
        // below.
        f.instrument().setRingImage(withLabels(QByteArray()));
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        QCOMPARE(f.boxes().texts(), QStringList{"The archive does not contain data as it is formatted"});
        QCOMPARE(p.table()->rowCount(), 0);

        // A block of the wrong length: an error, no rows, ready again.
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord));
        // The counter is shared by every copy of the filter, so only the third matching reply is
        // changed whichever copy handles it.
        auto count = std::make_shared<std::atomic<int>>(0);
        f.instrument().setReplyFilter([count](const QByteArray &, const QByteArray &reply) {
            // Only replies whose byte 7 is 20 are counted; on the third of them the last byte is
            // dropped and byte 5 lowered by one, so the block arrives one byte short.
            if (uchar(reply.at(7)) != 20 || ++*count != 3)
                return reply;
            QByteArray cut = reply.left(reply.size() - 1);
            cut[5] = char(uchar(cut.at(5)) - 1);
            return cut;
        });
        p.start();
        // QTRY is needed because the error comes from the thread and reaches the label only after
        // queued signals run.
        QTRY_COMPARE(p.status(), QStringLiteral("Download error!"));
        QVERIFY(p.w<QPushButton>("btnGetArchive")->isEnabled());
        QCOMPARE(p.table()->rowCount(), 0);
        // The error path must release the thread too, or the next start would find it still held.
        QTRY_VERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
        // And the next download starts afresh.
        f.instrument().setReplyFilter(nullptr);
        p.start();
        QVERIFY(p.waitForEnd());
        // With the filter removed the same ring yields its one data row, so nothing of the failed
        // attempt was kept.
        QCOMPARE(p.table()->rowCount(), 1);
    }

    // Pause holds the download; continue resumes; cancel decodes what came.
    void pauseContinueCancel()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        // Slowing the replies keeps the download running long enough to pause it part way.
        f.instrument().setDelay(5);
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord));
        Page p(f);
        p.start();
        // Waits until some blocks were requested, so the pause lands in the middle of the
        // download.
        QVERIFY(f.instrument().waitForRequests(5, 5000));
        p.w<QPushButton>("btnPause")->click();
        QVERIFY(p.w<QPushButton>("btnPause")->isHidden());
        QVERIFY(!p.w<QPushButton>("btnContinue")->isHidden());
        // The first wait lets a request already sent finish; only then is the count taken, and it
        // must not change over the next 300 ms.
        QTest::qWait(100);
        const int requests = f.requestCount();
        QTest::qWait(300);
        QCOMPARE(f.requestCount(), requests);
        p.w<QPushButton>("btnContinue")->click();
        QTRY_VERIFY(f.requestCount() > requests);
        // Cancelling asks for confirmation; Yes is queued before the click that shows the
        // question.
        f.boxes().queue(QMessageBox::Yes);
        p.w<QPushButton>("btnCancel")->click();
        QVERIFY(p.waitForEnd());
        // Fewer than 512 requests proves the download stopped before reading the whole ring, as
        // the oneDownloadAtATime count shows a full pass makes 512 after the check.
        QVERIFY(f.requestCount() < 512);
        // The blocks read were decoded: the TIME frame and its words are in the first one.
        QCOMPARE(p.table()->rowCount(), 2);
        // A cancelled download says so: no success, the status stays.
        QCOMPARE(f.boxes().texts(), QStringList{"Do you really want to cancel download archive?\n"});
        QCOMPARE(p.status(), QStringLiteral("Canceled."));
        // A second cancel after the end changes nothing.
        f.boxes().queue(QMessageBox::Yes);
        // Called through invokeMethod because the button may no longer be clickable once the
        // download has ended.
        QMetaObject::invokeMethod(p.page, "on_btnCancel_clicked");
        QCOMPARE(p.table()->rowCount(), 2);
    }

    // While the editor holds the thread of a download, asking again starts nothing.
    void oneDownloadAtATime()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord));
        Page p(f);
        p.start();
        // The editor still holds a running thread right after the click, so the second request
        // below meets an active download.
        Archive64KThread *thread = f.editor()->getArchive64KThreadToStart();
        QVERIFY(thread && thread->isRunning());
        // invokeMethod reaches the slot even though the button is disabled; a second download
        // would add a further pass of requests.
        QMetaObject::invokeMethod(p.page, "on_btnGetArchive_clicked");
        QVERIFY(p.waitForEnd());
        QCOMPARE(f.requestCount() - 1, 512); // the check, then the blocks once
        QCOMPARE(p.table()->rowCount(), 1);
    }

    // Export and import: lossless to the printed decimals, channels and
    // interval restored; no questions for the same device.
    void exportImport()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord + kWord));
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        // The success message of the download is dropped so the export's messages can be told
        // apart.
        f.boxes().clear();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("ring.csv"));
        QString proposed;
        // Besides choosing `path`, the dialog stub records the name the page proposed in
        // `proposed`.
        f.boxes().queueDialog(chooseFile(path, &proposed));
        p.w<QPushButton>("btnSaveInFile")->click();
        // The proposed name joins the device, address, the text after ':' in the port's address,
        // the header's channel and interval fields and the first and last times; here 14:05:09 to
        // 14:05:29 become 250307T140509-250307T140529.
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("BFJ6Y_127.0.0.1_%1-1_0_10s_250307T140509-250307T140529.csv")
                                                     .arg(f.port()->ipAddress().section(QLatin1Char(':'), 1)));
        QCOMPARE(p.status(), QStringLiteral("Write file is complete."));
        const QStringList lines = fileLines(path);
        // One header line plus one line per row: three rows give four lines.
        QCOMPARE(lines.size(), 4);
        const QStringList header = lines.first().split(QLatin1Char(';'));
        QCOMPARE(header.size(), 11);
        QCOMPARE(header.at(5), QStringLiteral(" 0"));
        QCOMPARE(header.at(6), QStringLiteral(" 10s"));
        QCOMPARE(header.at(9), QStringLiteral(" 3"));
        QCOMPARE(lines.at(1), QStringLiteral("2025-03-07 14:05:09; 6.76; 25.6; "));
        // Taken before clearing, to compare the rows that the import rebuilds.
        const QStringList shown{p.row(0).join('|'), p.row(1).join('|'), p.row(2).join('|')};

        // Records and rows are both cleared, so whatever shows afterwards can only come from the
        // file.
        f.device()->clearArchiveRecords();
        p.table()->setRowCount(0);
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        // An import of a file of the same device asks nothing.
        QVERIFY(f.boxes().texts().isEmpty());
        QCOMPARE(p.status(), QStringLiteral("File load completed."));
        QCOMPARE(p.w<QLabel>("lbFileName")->text(), QStringLiteral("ring.csv"));
        QCOMPARE((QStringList{p.row(0).join('|'), p.row(1).join('|'), p.row(2).join('|')}), shown);
        // Exported again, the file is the same: channels and interval came back.
        const QString again = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("again.csv"));
        f.boxes().queueDialog(chooseFile(again));
        p.w<QPushButton>("btnSaveInFile")->click();
        // Byte-equal lines show that the channel and interval fields were read back from the
        // header, since a second export writes them from what the import restored.
        QCOMPARE(fileLines(again), lines);
    }

    // A language switch keeps the file shown and the download's time, and
    // says the page's status in the new language.
    void aSwitchKeepsTheFileStatusAndTime()
    {
        // Translations are loaded from resources and English set first, so the status texts below
        // are the English ones.
        Application::loadTranslations(QStringLiteral(":/lang"));
        Application::setLanguage(QStringLiteral("en_US"));
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord + kWord));
        // Long enough for the page to show the time it takes.
        f.instrument().setDelay(4);
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        f.boxes().clear();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("switch.csv"));
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnSaveInFile")->click();
        // The same file is at once opened again, so the status shown before the switch is the
        // load's.
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QVERIFY(f.boxes().texts().isEmpty());
        auto *fileName = p.w<QLabel>("lbFileName");
        auto *time = p.w<QLabel>("lbDeltaTime");
        QCOMPARE(fileName->text(), QStringLiteral("switch.csv"));
        QCOMPARE(p.status(), QStringLiteral("File load completed."));
        // The elapsed time label must hold hh:mm:ss; its text is kept to check that no switch
        // resets it.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(time->text()).hasMatch(),
                 qPrintable(time->text()));
        const QString elapsed = time->text();

        Application::setLanguage(QStringLiteral("ru_RU"));
        // Language change events are posted; sending them here delivers them before the checks
        // read the widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The plot tab's Russian title shows the translation was really applied.
        QCOMPARE(p.w<QTabWidget>("archTabWidget")->tabText(1), QStringLiteral("График"));
        QCOMPARE(fileName->text(), QStringLiteral("switch.csv"));
        // The status is retranslated from the action that set it, while the file name and elapsed
        // time stay as they were.
        QCOMPARE(p.status(), QStringLiteral("Загрузка файла завершена."));
        QCOMPARE(time->text(), elapsed);

        Application::setLanguage(QStringLiteral("en_US"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(fileName->text(), QStringLiteral("switch.csv"));
        QCOMPARE(p.status(), QStringLiteral("File load completed."));
        QCOMPARE(time->text(), elapsed);
    }

    // One row: no last time, so no proposed name; the header takes the
    // row's time as the last one and reads back without a question.
    void oneRowExport()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord));
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        f.boxes().clear();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("one.csv"));
        QString proposed;
        f.boxes().queueDialog(chooseFile(path, &proposed));
        p.w<QPushButton>("btnSaveInFile")->click();
        // With no distinct last time the page proposes no name ending in ".csv".
        QVERIFY(!proposed.endsWith(QLatin1String(".csv")));
        const QStringList header = fileLines(path).first().split(QLatin1Char(';'));
        QCOMPARE(header.size(), 11);
        // First and last time fields hold the same text, the one row's time.
        QCOMPARE(header.at(7), header.at(8));
        QCOMPARE(header.at(9), QStringLiteral(" 1"));

        const QStringList shown = p.row(0);
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        f.device()->clearArchiveRecords();
        p.table()->setRowCount(0);
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QVERIFY(f.boxes().texts().isEmpty());
        QCOMPARE(p.status(), QStringLiteral("File load completed."));
        // The record read back equals the downloaded one apart from the channel code a file does
        // not keep.
        QCOMPARE(f.device()->archiveRecords(), fileRecords(downloaded));
        QCOMPARE(p.table()->rowCount(), 1);
        QCOMPARE(p.row(0), shown);
    }

    // Downloaded, exported and imported again: every record, cell and
    // plotted value comes back, whatever the comment holds, for one row or
    // many, for channel 2 on the single-channel page, and across Berlin's
    // clock changes (a TIME frame in the hour skipped in spring, records in
    // the hour shown twice in autumn).
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("twoChannels");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<int>("count");
        const QDateTime march(QDate(2025, 3, 7), QTime(14, 5, 9));
        const QString boiler = QStringLiteral("Котёл 2; северный зал");
        // The comment holds ';' and Cyrillic, to check that the header escapes free texts and
        // reads them back.
        QTest::newRow("comment with \";\" and Cyrillic") << QByteArray("UTC") << true << boiler << 0 << 3 << march << 3;
        QTest::newRow("one row") << QByteArray("UTC") << true << boiler << 0 << 3 << march << 1;
        // Channel code 2 makes two words per frame, so 600 rows span 1200 data words of the ring.
        QTest::newRow("many rows, both channels") << QByteArray("UTC") << true << QString() << 2 << 0 << march << 600;
        QTest::newRow("channel 2, single-channel page") << QByteArray("UTC") << false << boiler << 1 << 3 << march << 4;
        // 02:30 on 2025-03-30 does not exist in Berlin: clocks jump from 02:00 to 03:00 that
        // night.
        QTest::newRow("frame in the spring gap") << QByteArray("Europe/Berlin") << true << boiler << 0 << 3
                                                 << QDateTime(QDate(2025, 3, 30), QTime(2, 30)) << 3;
        // 01:30 on 2025-10-26 starts the last hour before Berlin's clocks go back at 03:00, so
        // records can fall in the hour 02:00 to 03:00 that occurs twice.
        QTest::newRow("the autumn hour shown twice")
            << QByteArray("Europe/Berlin") << false << boiler << 0 << 7 << QDateTime(QDate(2025, 10, 26), QTime(1, 30)) << 30;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(bool, twoChannels);
        QFETCH(QString, comment);
        QFETCH(int, channels);
        QFETCH(int, interval);
        QFETCH(QDateTime, time);
        QFETCH(int, count);
        // Set before the fixture is made so the ring's local time and the page's decoding use the
        // same zone.
        setZone(zone);
        PageFixture f;
        QVariantMap map = deviceMap(QStringLiteral("QL-7210"), {});
        map.insert(QStringLiteral("comment"), comment);
        f.addDevice(map);
        f.instrument().setRingImage(withLabels(frames(channels, interval, time, count)));
        Page p(f);
        p.page->twoChannelLayout = twoChannels;
        p.start();
        QVERIFY(p.waitForEnd());
        QCOMPARE(p.table()->rowCount(), count);
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        QCOMPARE(downloaded.size(), count);
        // Every record has a time of its own, one interval after the last.
        for (int i = 1; i < count; ++i)
            QCOMPARE(downloaded.at(i).value("date").toLongLong() - downloaded.at(i - 1).value("date").toLongLong(),
                     qint64(Archive64KThread::intervalSeconds(quint32(interval))));
        QStringList shown;
        for (int r = 0; r < count; ++r)
            shown << p.row(r).join(QLatin1Char('|'));
        f.boxes().clear();

        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("round.csv"));
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnSaveInFile")->click();
        QCOMPARE(p.status(), QStringLiteral("Write file is complete."));
        // Eleven fields show the ';' in the comment did not split the header.
        QCOMPARE(fileLines(path).first().split(QLatin1Char(';')).size(), 11);

        f.device()->clearArchiveRecords();
        p.table()->setRowCount(0);
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        // An empty list, not just no error: a question about the header would show an escaping
        // fault.
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(p.status(), QStringLiteral("File load completed."));
        QCOMPARE(f.device()->archiveRecords(), fileRecords(downloaded));
        QStringList again;
        for (int r = 0; r < p.table()->rowCount(); ++r)
            again << p.row(r).join(QLatin1Char('|'));
        QCOMPARE(again, shown);
        // The plot draws what the table shows.
        p.w<QPushButton>("btnPlotter")->click();
        // Curve 0 is checked against column 1 of the table; the x values are record dates, the y
        // values the printed numbers parsed back to float.
        const QVector<QPointF> curve = p.page->findChild<Plotter *>()->curveData(0);
        QCOMPARE(curve.size(), count);
        for (int r = 0; r < count; ++r) {
            QCOMPARE(qint64(curve.at(r).x()), downloaded.at(r).value("date").toLongLong());
            QCOMPARE(float(curve.at(r).y()), p.cell(r, 1).toFloat());
        }
    }

    // A header whose fields cannot be found is refused; the records and the
    // table stay as they were.
    void unreadableHeader()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord));
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        f.boxes().clear();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("broken.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only six fields and the word "three" as a count: the reader cannot locate its fields and
        // refuses the file instead of asking.
        file.write("BFJ6Y 1.0; BFJ6Y; 10s; 2025-03-07 14:05:09; three; \n2025-03-07 14:05:09; 1.00; 2.0; \n");
        file.close();
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), QStringList{"The file header cannot be read: its fields were not found.\n\n"
                                                "The file was not loaded."});
        // The two downloaded records and their rows stay after the refusal.
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.table()->rowCount(), 2);
        QCOMPARE(p.row(0).mid(0, 3), (QStringList{"07.03.25 14:05:09", "6.76", "25.6"}));
    }

    // Files written before the free texts were escaped still read: a ";"
    // in the comment asks about the header, then the records come back.
    void olderFileWithSeparatorInComment()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        Page p(f);
        // checkDevice reads the device's identification so the editor's device id text is known
        // before the header is written with it.
        QVERIFY(f.editor()->checkDevice(-1, -1));
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("older.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The unescaped ';' in "Boiler 2; north hall" gives twelve fields instead of eleven.
        file.write(f.editor()->deviceIdText().toLocal8Bit()
                   + "; BFJ6Y; Boiler 2; north hall; x; 1; 0; 10s; 2025-03-07 14:05:09; 2025-03-07 14:05:29; 3; \n"
                     "2025-03-07 14:05:09; 6.76; 25.6; \n2025-03-07 14:05:19; 6.77; 25.7; \n"
                     "2025-03-07 14:05:29; 6.78; 25.8; \n");
        file.close();
        f.boxes().queueDialog(chooseFile(path));
        // Yes answers the header question, so the three data lines are read.
        f.boxes().queue(QMessageBox::Yes);
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), QStringList{"Header format is invalid!\n\nContinue?"});
        QCOMPARE(f.device()->archiveRecordCount(), 3);
        QCOMPARE(p.row(2).mid(0, 3), (QStringList{"07.03.25 14:05:29", "6.78", "25.8"}));
    }

    // A header cannot make the import claim memory: the records are the lines there are.
    void forgedCount()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        Page p(f);
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("forged.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(f.editor()->deviceIdText().toLocal8Bit()
                   + "; BFJ6Y; ; x; 1; 0; 10s; 2025-03-07 14:05:09; 2025-03-07 14:05:19; 2147483647; \n"
                     "2025-03-07 14:05:09; 6.76; 25.6; \n2025-03-07 14:05:19; 1.00; 2.0; \n");
        file.close();
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(p.table()->rowCount(), 2);
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.row(1).mid(0, 3), (QStringList{"07.03.25 14:05:19", "1.00", "2.0"}));
    }

    // Free texts reach the header as they were given, "%", "%1", ";" and
    // Cyrillic among them: each field holds its own text, and the file
    // reads back without a question.
    void headerFieldsAsGiven()
    {
        PageFixture f;
        QVariantMap map = deviceMap(QStringLiteral("BFJ6Y"), {});
        map.insert(QStringLiteral("name"), QStringLiteral("Pct%1;Котёл%2"));
        map.insert(QStringLiteral("comment"), QStringLiteral("Boiler 2; north hall %5 %3B"));
        f.addDevice(map);
        const QString model = f.device()->modbusId();
        // The identification text also carries "%1" and ';', so the model field is checked against
        // format markers and separators as well.
        f.instrument().setIdentification(QByteArray("\x01\xff") + model.toLatin1() + " 1.0 %1; 50%");
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord + kWord));
        Page p(f);
        QVERIFY(p.download());
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("fields.csv"));
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnSaveInFile")->click();
        // Splitting the raw line on ';' yields the eleven fields only because the writer escaped
        // each ';' inside the texts; headerfields::text turns each field back into the text given.
        QStringList fields = fileLines(path).first().split(QLatin1Char(';'));
        for (QString &field : fields)
            field = headerfields::text(field);
        // The "%1", "%2", "%5" and "%3B" come back as written, so no field was passed through
        // argument substitution.
        QCOMPARE(fields, (QStringList{model + QStringLiteral(" 1.0 %1; 50%"), QStringLiteral("Pct%1;Котёл%2"),
                                      QStringLiteral("Boiler 2; north hall %5 %3B"), f.port()->settingsText(),
                                      QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10s"),
                                      QStringLiteral("2025-03-07 14:05:09"), QStringLiteral("2025-03-07 14:05:29"),
                                      QStringLiteral("3"), QString()}));

        f.boxes().clear();
        f.device()->clearArchiveRecords();
        p.table()->setRowCount(0);
        p.open(path);
        // Read back, the escaped header asks no question.
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 3);
    }

    // A valid header followed by garbage: the lines that cannot be read
    // (to the end of the file) are said, and the records and the table
    // stay unless the user agrees to the records that could be read;
    // garbage alone is refused. No record of an invalid time or of zeros
    // is made.
    void garbageAfterHeader()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord + kWord));
        Page p(f);
        QVERIFY(p.download());
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        const QStringList shown{p.row(0).join('|'), p.row(1).join('|'), p.row(2).join('|')};
        const QString status = p.status();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("garbage.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header counts 100 rows, two good lines follow, then 500 garbage lines to the end of
        // the file.
        file.write(ringHeader(f.editor(), 100) + ringLines(2) + garbage(500));
        file.close();

        f.boxes().queueDialog(chooseFile(path));
        // Cancel refuses the partial read; the records, the rows and the status must stay those of
        // the download.
        f.boxes().queue(QMessageBox::Cancel);
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), QStringList{unreadableQuestion(500, 4, 2)});
        QCOMPARE(f.device()->archiveRecords(), downloaded);
        QCOMPARE((QStringList{p.row(0).join('|'), p.row(1).join('|'), p.row(2).join('|')}), shown);
        QCOMPARE(p.table()->rowCount(), 3);
        QCOMPARE(p.status(), status);

        f.boxes().queueDialog(chooseFile(path));
        f.boxes().queue(QMessageBox::Yes);
        // Answered Yes, the two good lines replace the three downloaded records.
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.table()->rowCount(), 2);
        // The second good line is i = 1 of ringLines: 14:05:19 and "1.01".
        QCOMPARE(p.row(1).mid(0, 3), (QStringList{"07.03.25 14:05:19", "1.01", "2.0"}));

        f.boxes().clear();
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A header followed by nothing readable is refused with no question, keeping the two
        // records read before.
        file.write(ringHeader(f.editor(), 100) + garbage(50));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList{nothingReadable(50, 2)});
        QCOMPARE(f.device()->archiveRecordCount(), 2);
        QCOMPARE(p.table()->rowCount(), 2);
    }

    void readsTheRowsTheHeaderCounts_data()
    {
        // Each case places junkLines garbage lines after the first junkAfter data lines; read is
        // the records expected and asked says whether a question about the unreadable lines comes
        // up.
        QTest::addColumn<int>("count"); // the header's part 9
        QTest::addColumn<int>("rows");  // data lines in the file
        QTest::addColumn<int>("junkAfter"); // data lines before the junk
        QTest::addColumn<int>("junkLines");
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("asked");
        QTest::newRow("3 counted, 10 follow") << 3 << 10 << 10 << 0 << 3 << false;
        QTest::newRow("junk after the counted rows") << 100 << 100 << 100 << 4000 << 100 << false;
        QTest::newRow("junk and rows after the counted rows") << 40 << 100 << 50 << 50 << 40 << false;
        // Here the junk lies inside the 100 counted rows, so the reader passes it, reads all 100
        // good lines and asks about the junk.
        QTest::newRow("junk among the counted rows") << 100 << 100 << 50 << 50 << 100 << true;
        QTest::newRow("nothing counted") << 0 << 10 << 10 << 0 << 0 << false;
    }

    // The header counts the rows of the archive: those are read, past lines
    // among them that cannot be read (said and asked about); the lines after
    // them are not read, so nothing is said of them.
    void readsTheRowsTheHeaderCounts()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, junkAfter);
        QFETCH(int, junkLines);
        QFETCH(int, read);
        QFETCH(bool, asked);
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        Page p(f);
        QVERIFY(f.editor()->checkDevice(-1, -1));
        const QByteArray lines = ringLines(rows);
        qsizetype split = 0;
        // Each step moves `split` just past the next newline, so after the loop it is the byte
        // offset after the junkAfter-th line; 0 lines leaves it at 0.
        for (int i = 0; i < junkAfter; ++i)
            split = lines.indexOf('\n', split) + 1;
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("junk.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The junk is spliced between the data lines at `split`, with the rest of the lines after
        // it.
        file.write(ringHeader(f.editor(), count) + lines.left(split) + garbage(junkLines) + lines.mid(split));
        file.close();

        if (asked) {
            f.boxes().queueDialog(chooseFile(path));
            // Cancel first: the question comes up and no record is kept; then Yes is queued for
            // the second open.
            f.boxes().queue(QMessageBox::Cancel);
            p.w<QPushButton>("btnArchiveDir")->click();
            QCOMPARE(f.boxes().texts(), QStringList{unreadableQuestion(junkLines, junkAfter + 2, read)});
            QCOMPARE(f.device()->archiveRecordCount(), 0);
            f.boxes().clear();
            f.boxes().queue(QMessageBox::Yes);
        }
        f.boxes().queueDialog(chooseFile(path));
        p.w<QPushButton>("btnArchiveDir")->click();
        QCOMPARE(f.boxes().texts(), asked ? QStringList{unreadableQuestion(junkLines, junkAfter + 2, read)}
                                          : QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), read);
        QCOMPARE(p.table()->rowCount(), read);
        const QDateTime first(QDate(2025, 3, 7), QTime(14, 5, 9));
        if (read > 0) {
            // The last row read has time 14:05:09 plus ten seconds per earlier row, and its value
            // is "1." with read - 1 in two digits: for read 3 that is 14:05:29 and "1.02".
            QCOMPARE(p.row(read - 1).mid(0, 3),
                     (QStringList{first.addSecs(10 * (read - 1)).toString(QStringLiteral("dd.MM.yy hh:mm:ss")),
                                  QStringLiteral("1.%1").arg(read - 1, 2, 10, QLatin1Char('0')), "2.0"}));
        }
    }

    // A byte order mark before the header is no part of its first field.
    void byteOrderMarkBeforeTheHeader()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        Page p(f);
        QVERIFY(f.editor()->checkDevice(-1, -1));
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("marked.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The mark precedes the header bytes; no question shows that the device id field still
        // matches.
        file.write(byteOrderMark() + ringHeader(f.editor(), 3) + ringLines(3));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 3);
        QCOMPARE(p.row(2).mid(0, 3), (QStringList{"07.03.25 14:05:29", "1.02", "2.0"}));
    }

    // A file of more records than a 64 KiB ring holds is refused and says so.
    void fileTooLarge()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        Page p(f);
        QVERIFY(f.editor()->checkDevice(-1, -1));
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("large.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 16385 records, one past the limit the message states; the 16384 case below sits exactly
        // on it and is accepted.
        file.write(ringHeader(f.editor(), 16385) + ringLines(16385));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList{"The file holds more than 16384 records, more than a 64 KiB archive "
                                                "holds.\n\nThe file was not loaded."});
        QCOMPARE(f.device()->archiveRecordCount(), 0);

        f.boxes().clear();
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ringHeader(f.editor(), 16384) + ringLines(16384));
        file.close();
        p.open(path);
        QCOMPARE(f.boxes().texts(), QStringList());
        QCOMPARE(f.device()->archiveRecordCount(), 16384);
    }

    // A long read can be cancelled from its progress dialog: the records
    // and the table stay as they were.
    void cancelledReadLeavesTheRecords()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord));
        Page p(f);
        QVERIFY(p.download());
        const QList<QVariantMap> downloaded = f.device()->archiveRecords();
        const QString path = QDir(AppSettings::deviceArchivesDir()).filePath(QStringLiteral("long.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ringHeader(f.editor(), 16000) + ringLines(16000));
        file.close();
        QString title;
        // The helper cancels the progress dialog the read opens, storing its title in `title`.
        CancelProgress cancel(p.page, &title);
        p.open(path);
        QCOMPARE(title, QStringLiteral("File load..."));
        QCOMPARE(f.boxes().texts(), QStringList());
        // After the cancel the two downloaded records and rows stay, and both file buttons work
        // again.
        QCOMPARE(f.device()->archiveRecords(), downloaded);
        QCOMPARE(p.table()->rowCount(), 2);
        QVERIFY(p.w<QPushButton>("btnArchiveDir")->isEnabled());
        QVERIFY(p.w<QPushButton>("btnSaveInFile")->isEnabled());
    }

    // A full disk is a failure the user sees, not a success.
    void fullDisk()
    {
        // /dev/full accepts opening and fails every write with "no space left", which this test
        // needs.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord));
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        f.boxes().clear();
        f.boxes().queueDialog(chooseFile(QStringLiteral("/dev/full")));
        p.w<QPushButton>("btnSaveInFile")->click();
        QVERIFY(!f.boxes().texts().isEmpty());
        // Both the last message and the status must report the failed write instead of a completed
        // file.
        QVERIFY2(f.boxes().texts().last().startsWith(QStringLiteral("Cannot write file: ")),
                 qPrintable(f.boxes().texts().last()));
        QVERIFY(p.status().startsWith(QStringLiteral("Cannot write file: ")));
    }

    void plot()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord + kWord + kWord));
        Page p(f);
        p.start();
        QVERIFY(p.waitForEnd());
        // Selecting columns 1 and 2 of row 0 makes two curves; each still spans all three rows.
        p.table()->setRangeSelected(QTableWidgetSelectionRange(0, 1, 0, 2), true);
        p.w<QPushButton>("btnPlotter")->click();
        auto *plot = p.page->findChild<Plotter *>();
        QCOMPARE(plot->curveData(0).size(), 3);
        QCOMPARE(plot->curveData(1).size(), 3);
        // The last point is the third row: 2025-03-07 14:05:29 UTC is 1741356329 seconds since the
        // epoch, and the value is the float 6.76 widened to double.
        QCOMPARE(plot->curveData(0).last(), QPointF(1741356329, double(6.76f)));
        QVERIFY(!plot->utcTime());
    }

    // The editor destroyed during a download: the thread ends first.
    void editorDestroyedDuringDownload()
    {
        PageFixture f;
        f.addDevice(deviceMap(QStringLiteral("BFJ6Y"), {}));
        f.instrument().setDelay(10);
        f.instrument().setRingImage(withLabels(kFixtureTime + kWord));
        // The editor is made here instead of through the fixture, so the test alone decides when
        // it is destroyed.
        auto *editor = new RingArchiveEditor;
        editor->show();
        editor->setItem(f.device());
        // The check is needed before the download button can start a thread.
        QVERIFY(editor->checkDevice(-1, -1));
        editor->findChild<QPushButton *>(QStringLiteral("btnGetArchive"))->click();
        // QPointer goes null once the thread object is deleted, which is how the test sees that
        // the editor ended and deleted it.
        QPointer<Archive64KThread> thread = editor->getArchive64KThreadToStart();
        QVERIFY(thread && thread->isRunning());
        // Requests have begun, so the thread is busy with the slowed replies when the editor goes.
        QVERIFY(f.instrument().waitForRequests(5, 3000));
        delete editor;
        // Checked right after the delete, with no waiting: the destructor must have stopped the
        // thread, deleted it and cleared the device's reading flag.
        QVERIFY(thread.isNull());
        QVERIFY(!(f.device()->tagState() & Device::StateReadingArchive));
    }
};

// Creates the application object Qt Test needs for widgets and runs each private slot in order,
// with cleanup after each.
QTEST_MAIN(TstArchive64KWidget)
#include "tst_archive64kwidget.moc"
