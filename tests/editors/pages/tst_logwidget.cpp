// The traffic log page: lines of its own device address, the line limit,
// batches, follow and hold, search, clear and saving.

#include "editors/pages/commonpages.h"

#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "editors/pages/logwidget.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTabWidget>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using testsupport::PageFixture;

namespace {

constexpr int Address = PageFixture::Slave;
constexpr int OtherAddress = Address + 1;

// The traffic log tab of the default page of the hand-made device.
struct Page {
    Page()
    {
        device = fixture.addDevice(commonpages::deviceMap());
        editor = fixture.openEditor();
        log = editor->findChild<LogWidget *>();
        view = log->findChild<QPlainTextEdit *>(QStringLiteral("modbusLogTextEdit"));
        testsupport::bringIntoView(log);
    }
    PageFixture fixture;
    Device *device = nullptr;
    DeviceEditor *editor = nullptr;
    LogWidget *log = nullptr;
    QPlainTextEdit *view = nullptr;
};

QStringList lines(const QPlainTextEdit *view)
{
    return view->toPlainText().split(QLatin1Char('\n'));
}

void appendLines(DeviceEditor *editor, int address, int first, int count)
{
    for (int i = first; i < first + count; ++i)
        editor->logModbusMessage(address, QStringLiteral("line %1").arg(i));
}

#ifdef Q_OS_UNIX
// Files written by this process may not grow beyond a few bytes while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};
#endif

} // namespace

class TestLogWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsOnlyItsDeviceAddress();
    void keepsTheNewestLinesUpToTheLimit();
    void limitChangesDropButNeverRestore();
    void aBurstIsShownInOneBatch();
    void aHiddenLogWaitsUntilShown();
    void initWidgetRefillsFromTheDevice();
    void clearLeavesTheDeviceMessages();
    void followsOrHoldsTheView();
    void followingKeepsTheNewestLineInViewAcrossAResize_data();
    void followingKeepsTheNewestLineInViewAcrossAResize();
    void togglingFollowAtTheBottomStepsUp();
    void searchesWithoutWrapping();
    void searchButtonsFollowTheSearchText();
    void savesExactlyTheShownLines();
    void saveAsAsksForTheFile();
    void saveAsGivesTheSuffix();
    void saveThatCannotOpenWarns();
    void saveThatCannotWriteKeepsTheOldFile();
};

// With flushPendingLines the waiting lines reach the view at once, so no wait is needed; the view
// holds the single line "mine" with no trailing newline, and the line for OtherAddress never
// shows.
void TestLogWidget::showsOnlyItsDeviceAddress()
{
    Page page;
    QVERIFY(page.log);
    page.editor->logModbusMessage(Address, QStringLiteral("mine"));
    page.editor->logModbusMessage(OtherAddress, QStringLiteral("other"));
    page.log->flushPendingLines();
    QCOMPARE(page.view->toPlainText(), QStringLiteral("mine"));
}

void TestLogWidget::keepsTheNewestLinesUpToTheLimit()
{
    // The document's maximumBlockCount is the line limit: once it is reached, each new block
    // pushes out the oldest one.
    Page page;
    QCOMPARE(page.view->document()->maximumBlockCount(), 5000);
    // Without a flush, QTRY_COMPARE lets the event loop run until the batch has delivered all 5000
    // lines.
    appendLines(page.editor, Address, 0, 5000);
    QTRY_COMPARE(page.view->document()->blockCount(), 5000);
    appendLines(page.editor, Address, 5000, 1);
    QTRY_COMPARE(page.view->document()->lastBlock().text(), QStringLiteral("line 5000"));
    QCOMPARE(page.view->document()->blockCount(), 5000);
    QCOMPARE(page.view->document()->firstBlock().text(), QStringLiteral("line 1"));
}

void TestLogWidget::limitChangesDropButNeverRestore()
{
    // QSpinBox clamps values to its range, so asking for 100 leaves the minimum of 5000.
    Page page;
    auto *spin = page.log->findChild<QSpinBox *>(QStringLiteral("spnLines"));
    QCOMPARE(spin->minimum(), 5000);
    QCOMPARE(spin->maximum(), 99999);
    QCOMPARE(spin->singleStep(), 10);
    spin->setValue(100);
    QCOMPARE(spin->value(), 5000);

    appendLines(page.editor, Address, 0, 6000);
    page.log->flushPendingLines();
    QCOMPARE(page.view->document()->blockCount(), 5000);
    // Raising the limit brings nothing back; lowering it drops at once.
    spin->setValue(6000);
    QCOMPARE(page.view->document()->blockCount(), 5000);
    appendLines(page.editor, Address, 6000, 500);
    page.log->flushPendingLines();
    QCOMPARE(page.view->document()->blockCount(), 5500);
    spin->setValue(5000);
    QCOMPARE(page.view->document()->blockCount(), 5000);
    QCOMPARE(page.view->document()->firstBlock().text(), QStringLiteral("line 1500"));
    // The device keeps its own list: a refill shows the newest 5000 of it.
    page.editor->initWidget();
    QCOMPARE(page.view->document()->blockCount(), 5000);
    QCOMPARE(page.view->document()->lastBlock().text(), QStringLiteral("line 6499"));
}

void TestLogWidget::aBurstIsShownInOneBatch()
{
    Page page;
    // 30000 lines without a pass of the event loop between them.
    appendLines(page.editor, Address, 0, 30000);
    QCOMPARE(page.view->toPlainText(), QString());
    int changes = 0;
    connect(page.view->document(), &QTextDocument::contentsChange, this, [&changes] { ++changes; });
    QTRY_COMPARE(page.view->document()->blockCount(), 5000);
    QCOMPARE(page.view->document()->firstBlock().text(), QStringLiteral("line 25000"));
    QCOMPARE(page.view->document()->lastBlock().text(), QStringLiteral("line 29999"));
    QVERIFY2(changes <= 2, qPrintable(QString::number(changes)));
}

void TestLogWidget::aHiddenLogWaitsUntilShown()
{
    // The first ten lines arrive through the event loop while the log is in view.
    Page page;
    appendLines(page.editor, Address, 0, 10);
    QTRY_COMPARE(page.view->document()->blockCount(), 10);
    auto *tabs = page.editor->findChild<QTabWidget *>(QStringLiteral("tabMainWidget"));
    QVERIFY(tabs);
    // Tab 0 is a page other than the log, so the log is hidden while the next lines come in.
    tabs->setCurrentIndex(0);
    QVERIFY(!page.log->isVisible());
    appendLines(page.editor, Address, 10, 6000);
    QTest::qWait(20);
    QCOMPARE(page.view->document()->lastBlock().text(), QStringLiteral("line 9"));
    // In sight again: the newest lines up to the limit, in one go.
    testsupport::bringIntoView(page.log);
    QCOMPARE(page.view->document()->blockCount(), 5000);
    QCOMPARE(page.view->document()->firstBlock().text(), QStringLiteral("line 1010"));
    QCOMPARE(page.view->document()->lastBlock().text(), QStringLiteral("line 6009"));
}

void TestLogWidget::initWidgetRefillsFromTheDevice()
{
    // 7000 messages are stored straight on the device, bypassing the editor's logging. initWidget
    // shows the newest 5000, "stored 2000" to "stored 6999", and leaves the cursor at the end.
    Page page;
    for (int i = 0; i < 7000; ++i)
        page.device->appendMessage(QStringLiteral("stored %1").arg(i));
    page.editor->initWidget();
    QCOMPARE(page.view->document()->blockCount(), 5000);
    QCOMPARE(page.view->document()->firstBlock().text(), QStringLiteral("stored 2000"));
    QVERIFY(page.view->textCursor().atEnd());
}

void TestLogWidget::clearLeavesTheDeviceMessages()
{
    Page page;
    // No line is flushed before the click, so all five are still waiting when Clear is pressed.
    appendLines(page.editor, Address, 0, 3);
    appendLines(page.editor, Address, 3, 2); // still waiting for their batch
    QTest::mouseClick(page.log->findChild<QPushButton *>(QStringLiteral("btnClear")), Qt::LeftButton);
    // processEvents would deliver a batch that was still due. An empty view afterwards shows that
    // Clear discarded the waiting lines too, while the device still holds all five.
    QCoreApplication::processEvents();
    QCOMPARE(page.view->toPlainText(), QString());
    QCOMPARE(page.device->messages().size(), 5);
    page.editor->initWidget();
    QCOMPARE(lines(page.view), QStringList({"line 0", "line 1", "line 2", "line 3", "line 4"}));
}

void TestLogWidget::followsOrHoldsTheView()
{
    Page page;
    // 300 lines are enough to make the view scroll, as the first check after the flush confirms.
    QScrollBar *bar = page.view->verticalScrollBar();
    appendLines(page.editor, Address, 0, 300);
    page.log->flushPendingLines();
    QVERIFY(bar->maximum() > bar->pageStep());
    QCOMPARE(bar->value(), bar->maximum());

    // Following: a new line keeps the view at the bottom.
    appendLines(page.editor, Address, 300, 1);
    page.log->flushPendingLines();
    QCOMPARE(bar->value(), bar->maximum());

    // Holding at the bottom: the next line pulls the view back half a page.
    page.log->on_btnScrollToLast_toggled(false);
    bar->setValue(bar->maximum());
    appendLines(page.editor, Address, 301, 1);
    page.log->flushPendingLines();
    // Holding at the bottom, a new line leaves the bar half a page above its maximum; for example,
    // with a pageStep of 40 it ends at maximum − 20.
    QCOMPARE(bar->value(), bar->maximum() - bar->pageStep() / 2);

    // Holding in the middle: the view stays.
    bar->setValue(bar->maximum() / 3);
    const int middle = bar->value();
    appendLines(page.editor, Address, 302, 5);
    page.log->flushPendingLines();
    QCOMPARE(bar->value(), middle);
}

// Following, the newest line stays in view when the view gets smaller
// after the lines went in (a page laid out anew when shown, a window made
// smaller); a view the user scrolled up keeps its place, following or not.
void TestLogWidget::followingKeepsTheNewestLineInViewAcrossAResize_data()
{
    // There is no row for holding without scrolling up.
    QTest::addColumn<bool>("follow");
    QTest::addColumn<bool>("scrolledUp");
    QTest::newRow("following") << true << false;
    QTest::newRow("following, scrolled up") << true << true;
    QTest::newRow("holding") << false << true;
}

void TestLogWidget::followingKeepsTheNewestLineInViewAcrossAResize()
{
    QFETCH(bool, follow);
    QFETCH(bool, scrolledUp);
    Page page;
    QScrollBar *bar = page.view->verticalScrollBar();
    appendLines(page.editor, Address, 0, 300);
    // The lines arrive through a batch rather than a flush, as on a page in normal use, and the
    // view follows to the bottom.
    QTRY_COMPARE(page.view->document()->lastBlock().text(), QStringLiteral("line 299"));
    QCOMPARE(bar->value(), bar->maximum());
    if (!follow)
        page.log->findChild<QPushButton *>(QStringLiteral("btnScrollToLast"))->click();
    if (scrolledUp)
        bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    // topLine reads the text of the block at the viewport's top-left corner, which tells which
    // line is at the top of the view.
    const auto topLine = [&page] { return page.view->cursorForPosition(QPoint(0, 0)).block().text(); };
    const QString top = topLine();

    // Making the editor 200 pixels shorter shrinks the view, so the bar's maximum grows.
    // QTRY_VERIFY waits until the new layout is done, and sendPostedEvents then delivers what is
    // still queued before the view is checked.
    page.editor->resize(page.editor->width(), page.editor->height() - 200);
    QTRY_VERIFY(bar->maximum() > place + 5);
    QCoreApplication::sendPostedEvents();
    if (scrolledUp) {
        QCOMPARE(bar->value(), place);
        QCOMPARE(topLine(), top);
    } else {
        QTextCursor end(page.view->document());
        end.movePosition(QTextCursor::End);
        QCOMPARE(bar->value(), bar->maximum());
        // The end of the document must lie inside the viewport, so the newest line stays visible
        // after the resize.
        QVERIFY(page.view->viewport()->rect().contains(page.view->cursorRect(end)));
    }
}

void TestLogWidget::togglingFollowAtTheBottomStepsUp()
{
    Page page;
    // The toggle's own steps, without the re-centring a view in sight adds.
    page.editor->findChild<QTabWidget *>(QStringLiteral("tabMainWidget"))->setCurrentIndex(0);
    QScrollBar *bar = page.view->verticalScrollBar();
    appendLines(page.editor, Address, 0, 300);
    page.log->flushPendingLines();
    auto *follow = page.log->findChild<QPushButton *>(QStringLiteral("btnScrollToLast"));
    QVERIFY(follow->isChecked());
    QCOMPARE(bar->value(), bar->maximum());
    // Turning following off from the bottom moves the bar two steps above its maximum and switches
    // centerOnScroll on.
    follow->click();
    QCOMPARE(bar->value(), bar->maximum() - 2);
    QVERIFY(page.view->centerOnScroll());
    bar->setValue(bar->maximum());
    // Turning following back on from the bottom also lands two steps above the maximum, and
    // switches centerOnScroll off again.
    follow->click();
    QCOMPARE(bar->value(), bar->maximum() - 2);
    QVERIFY(!page.view->centerOnScroll());
}

void TestLogWidget::searchesWithoutWrapping()
{
    Page page;
    // Two of the four lines contain "alpha" in different cases, with a non-matching line between
    // them.
    for (const char *text : {"Alpha one", "beta", "ALPHA two", "gamma"})
        page.editor->logModbusMessage(Address, QString::fromLatin1(text));
    page.log->flushPendingLines();
    auto *search = page.log->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    auto *down = page.log->findChild<QPushButton *>(QStringLiteral("btnSearchDown"));
    auto *up = page.log->findChild<QPushButton *>(QStringLiteral("btnSearchUp"));
    search->setText(QStringLiteral("alpha"));

    // The search starts from the top of the document.
    page.view->moveCursor(QTextCursor::Start);
    down->click();
    QCOMPARE(page.view->textCursor().block().text(), QStringLiteral("Alpha one"));
    // Matching ignores case, and the selection keeps the document's spelling "Alpha", not the
    // search text.
    QCOMPARE(page.view->textCursor().selectedText(), QStringLiteral("Alpha"));
    down->click();
    QCOMPARE(page.view->textCursor().block().text(), QStringLiteral("ALPHA two"));
    // No further match below: selection and view stay, no wrap to the top.
    const QTextCursor last = page.view->textCursor();
    down->click();
    QCOMPARE(page.view->textCursor(), last);

    // Searching upward from "ALPHA two" finds "Alpha one"; a second upward search finds nothing
    // above it and leaves the cursor as it is.
    up->click();
    QCOMPARE(page.view->textCursor().block().text(), QStringLiteral("Alpha one"));
    const QTextCursor first = page.view->textCursor();
    up->click();
    QCOMPARE(page.view->textCursor(), first);
}

void TestLogWidget::searchButtonsFollowTheSearchText()
{
    Page page;
    auto *search = page.log->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    auto *down = page.log->findChild<QPushButton *>(QStringLiteral("btnSearchDown"));
    auto *up = page.log->findChild<QPushButton *>(QStringLiteral("btnSearchUp"));
    // Both buttons start enabled with an empty search text; only a change of the text to empty
    // disables them.
    QVERIFY(down->isEnabled() && up->isEnabled());
    search->setText(QStringLiteral("x"));
    QVERIFY(down->isEnabled() && up->isEnabled());
    search->clear();
    QVERIFY(!down->isEnabled() && !up->isEnabled());
}

void TestLogWidget::savesExactlyTheShownLines()
{
    Page page;
    QTemporaryDir dir;
    // No flush comes before the save, yet all four lines end up in the file.
    appendLines(page.editor, Address, 0, 3);
    page.editor->logModbusMessage(Address, QStringLiteral("\u0442\u0435\u043a\u0441\u0442")); // not ASCII
    const QString file = dir.filePath(QStringLiteral("traffic.log"));
    QVERIFY(page.log->saveToFile(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The lines are joined with newlines and have no trailing newline. The text is encoded with
    // toLocal8Bit, the encoding of the current locale.
    QCOMPARE(saved.readAll(),
             QStringLiteral("line 0\nline 1\nline 2\n\u0442\u0435\u043a\u0441\u0442").toLocal8Bit());
}

void TestLogWidget::saveAsAsksForTheFile()
{
    Page page;
    QTemporaryDir dir;
    appendLines(page.editor, Address, 0, 2);
    page.log->flushPendingLines();
    const QString file = dir.filePath(QStringLiteral("chosen.log"));
    auto *saveAs = page.log->findChild<QPushButton *>(QStringLiteral("btnSaveAs"));

    // A cancelled dialog writes nothing.
    page.fixture.boxes().queueDialog([](QDialog *dialog) { dialog->reject(); });
    saveAs->click();
    QCOMPARE(page.fixture.boxes().dialogCount, 1);
    QVERIFY(QDir(dir.path()).isEmpty());

    QString caption;
    page.fixture.boxes().queueDialog([&caption, file](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        caption = files->windowTitle();
        files->selectFile(file);
        // accept is a slot, so invokeMethod can call it by name on the file dialog.
        QMetaObject::invokeMethod(files, "accept");
    });
    saveAs->click();
    QCOMPARE(caption, QStringLiteral("Save As..."));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Only the two flushed lines are written, without a trailing newline.
    QCOMPARE(saved.readAll(), QByteArray("line 0\nline 1"));
    QVERIFY(saveAs->isEnabled());
}

void TestLogWidget::saveAsGivesTheSuffix()
{
    Page page;
    QTemporaryDir dir;
    appendLines(page.editor, Address, 0, 1);
    page.log->flushPendingLines();
    // Each pass queues a handler for the next dialog and clicks Save As once, so the two names are
    // saved one after the other.
    for (const char *typed : {"traffic", "other.txt"}) {
        page.fixture.boxes().queueDialog([&dir, typed](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            files->selectFile(dir.filePath(QLatin1String(typed)));
            QMetaObject::invokeMethod(files, "accept");
        });
        page.log->findChild<QPushButton *>(QStringLiteral("btnSaveAs"))->click();
    }
    // A name without a suffix is given ".log"; another suffix stays.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"other.txt", "traffic.log"}));
}

void TestLogWidget::saveThatCannotOpenWarns()
{
    Page page;
    QTemporaryDir dir;
    // The subdirectory "missing" does not exist inside the temporary directory, so opening the
    // file fails and saveToFile returns false.
    QVERIFY(!page.log->saveToFile(dir.filePath(QStringLiteral("missing/traffic.log"))));
    const auto &boxes = page.fixture.boxes().boxes;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Save report"));
    // The warning offers Cancel as its only button, and its text goes on after the prefix with the
    // reason.
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    QVERIFY2(boxes.first().text.startsWith(QStringLiteral("Cannot open file for writing log: ")),
             qPrintable(boxes.first().text));
    QVERIFY(page.log->findChild<QPushButton *>(QStringLiteral("btnSaveAs"))->isEnabled());
}

void TestLogWidget::saveThatCannotWriteKeepsTheOldFile()
{
#ifndef Q_OS_UNIX
    // The test needs the process file size limit, which exists only on Unix.
    QSKIP("needs a file size limit");
#else
    Page page;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("traffic.log"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 14 bytes stand in the target file before the save.
        old.write("an earlier log");
    }
    // 2000 lines of at least seven bytes each add up to far more than the 1024 bytes allowed, so
    // writing them hits the limit.
    appendLines(page.editor, Address, 0, 2000);
    bool saved = true;
    {
        // The limit applies only inside this block, and it is lifted again before the file is read
        // back.
        FileSizeLimit limit(1024);
        saved = page.log->saveToFile(file);
    }
    QVERIFY(!saved);
    const auto &boxes = page.fixture.boxes().boxes;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Save report"));
    QVERIFY2(boxes.first().text.startsWith(QStringLiteral("Cannot write log file: ")), qPrintable(boxes.first().text));
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The earlier content survives the failed save.
    QCOMPARE(old.readAll(), QByteArray("an earlier log"));
    // The directory holds only traffic.log, so the failed save leaves no other file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"traffic.log"}));
    QVERIFY(page.log->findChild<QPushButton *>(QStringLiteral("btnSaveAs"))->isEnabled());
#endif
}

// QTEST_MAIN creates the application and runs the private slots as tests. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLogWidget)
#include "tst_logwidget.moc"
