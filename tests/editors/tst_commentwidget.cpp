/*
 * Tests the device page's comment widget: the name and comment fields, the validator's admissible
 * characters, the name field's colour, renaming, refusal of a bad name, and read-only fields while
 * the device is polled. Each test builds a Page, which is a server with one port holding two
 * devices, an editor on the second device, and the widget's two fields found by object name.
 * Keystrokes go through QTest, and leaving a field is a Return press. A refusal dialog is answered
 * by BoxAnswerer, which polls from the event loop and so must be armed before the Return that
 * opens the box.
 */
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "editors/commentwidget.h"
#include "editors/defaulteditor.h"
#include "editors/numbervalidator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// TEMPORARY local set-up until the shared page fixture lands.
struct Page {
    Page()
    {
        port = server.addPort(QStringLiteral("Port1"));
        // Added before Dev1 so that the name "Taken" is already held by another device when a test
        // types it on Dev1's page.
        other = port->addDevice(QStringLiteral("Taken"));
        device = port->addDevice(QStringLiteral("Dev1"));
        device->setEnabled(true);
        device->setComment(QStringLiteral("first comment"));
        editor = std::make_unique<DefaultEditor>();
        editor->setItem(device);
        comment = new CommentWidget(editor.get());
        comment->initWidget();
        comment->showDeviceState();
        comment->show();
        // The fields are looked up by object name; if a name does not match, the pointer stays
        // null and the first test that uses it fails there.
        name = comment->findChild<QLineEdit *>(QStringLiteral("txtName"));
        text = comment->findChild<QLineEdit *>(QStringLiteral("txtComment"));
    }
    // Declared first so it is destroyed last, after the editor and the widget that still point at
    // its port and devices.
    Server server;
    Port *port = nullptr;
    Device *other = nullptr;
    Device *device = nullptr;
    std::unique_ptr<DefaultEditor> editor;
    CommentWidget *comment = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *text = nullptr;
};

// TEMPORARY: answers the next message box with Cancel and records its text.
struct BoxAnswerer {
    QString title;
    QString text;
    int seen = 0;
    void arm()
    {
        // With a zero delay, the first poll runs once the event loop turns, which can be the modal
        // box's own loop.
        QTimer::singleShot(0, [this] { poll(); });
    }
    void poll()
    {
        // When no box is up yet, it tries again every 10 ms with no limit, so seen tells how many
        // boxes were actually answered.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            ++seen;
            // Ends the box with Cancel as its result, the same as the user refusing it.
            box->done(QMessageBox::Cancel);
            return;
        }
        QTimer::singleShot(10, [this] { poll(); });
    }
};

// The Active Base colour is the field's background, which the widget sets to white, magenta or red
// in these tests.
QColor base(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Active, QPalette::Base);
}

// The colour the field really paints beside its text.
QColor painted(QLineEdit *edit)
{
    // A pixel 6 from the right edge at mid height lies past the end of short names, so it shows
    // the painted background rather than a glyph.
    const QImage image = edit->grab().toImage();
    return image.pixelColor(image.width() - 6, image.height() / 2);
}

void leave(QLineEdit *edit)
{
    // Return counts as leaving the field; the widget applies or refuses the edit at that point.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestCommentWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsNameAndComment();
    void admitsLettersDigitsAndMarks_data();
    void admitsLettersDigitsAndMarks();
    void refusedKeystrokesTurnTheFieldMagenta();
    void colourTellsWhetherTheNameIsFree();
    void renamesWithAFreeName();
    void refusesATakenOrEmptyName_data();
    void refusesATakenOrEmptyName();
    void commentChangesOnlyWhenEdited();
    void readOnlyWhilePolled();
};

void TestCommentWidget::showsNameAndComment()
{
    Page page;
    QCOMPARE(page.name->text(), QStringLiteral("Dev1"));
    QCOMPARE(page.text->text(), QStringLiteral("first comment"));
    QCOMPARE(base(page.name), QColor(Qt::white));
}

void TestCommentWidget::admitsLettersDigitsAndMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("latin and digits") << "TI_101-2(a)" << true;
    QTest::newRow("cyrillic") << QStringLiteral("\u0414\u0430\u0442\u0447\u0438\u043a") << true;
    QTest::newRow("greek") << QStringLiteral("\u03b1\u03b2") << true;
    QTest::newRow("combining mark") << QStringLiteral("e\u0301") << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank") << "a b" << false;
    QTest::newRow("full stop") << "a.b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
}

void TestCommentWidget::admitsLettersDigitsAndMarks()
{
    QFETCH(QString, name);
    QFETCH(bool, admitted);
    QCOMPARE(NumberValidator::isAdmissible(name), admitted);
}

void TestCommentWidget::refusedKeystrokesTurnTheFieldMagenta()
{
    Page page;
    // Moves the cursor to the end so that typed characters append to "Dev1".
    page.name->setCursorPosition(page.name->text().size());
    // The validator refuses the full stop, so the text stays "Dev1" and the field turns magenta
    // until the next admitted keystroke.
    QTest::keyClicks(page.name, QStringLiteral("."));
    QCOMPARE(page.name->text(), QStringLiteral("Dev1"));
    QCOMPARE(base(page.name), QColor(Qt::magenta));
    QTest::keyClicks(page.name, QStringLiteral("_x"));
    QCOMPARE(page.name->text(), QStringLiteral("Dev1_x"));
    QCOMPARE(base(page.name), QColor(Qt::white));
}

void TestCommentWidget::colourTellsWhetherTheNameIsFree()
{
    Page page;
    page.name->selectAll();
    // Typing over the selection gives "Taken", a name held by the other device, so the field turns
    // red.
    QTest::keyClicks(page.name, QStringLiteral("Taken"));
    QCOMPARE(base(page.name), QColor(Qt::red));
    QCOMPARE(painted(page.name), QColor(Qt::red));
    // Backspace leaves "Take", a free name, so the field goes back to white.
    QTest::keyClick(page.name, Qt::Key_Backspace);
    QCOMPARE(base(page.name), QColor(Qt::white));
    QCOMPARE(painted(page.name), QColor(Qt::white));
    page.name->selectAll();
    QTest::keyClick(page.name, Qt::Key_Delete);
    QCOMPARE(page.name->text(), QString());
    // An empty name is shown red even though the validator admits it (the "empty" row above).
    QCOMPARE(base(page.name), QColor(Qt::red));
    QTest::keyClicks(page.name, QStringLiteral("Dev1"));
    QCOMPARE(base(page.name), QColor(Qt::white));
}

void TestCommentWidget::renamesWithAFreeName()
{
    Page page;
    // Counts the edits that reach the device through the editor.
    QSignalSpy modified(page.editor.get(), &DeviceEditor::modified);
    page.name->selectAll();
    QTest::keyClicks(page.name, QStringLiteral("TI-101"));
    leave(page.name);
    QCOMPARE(page.device->name(), QStringLiteral("TI-101"));
    QCOMPARE(page.port->deviceByName(QStringLiteral("TI-101")), page.device);
    QCOMPARE(modified.count(), 1);
    // Leaving again with the same name does nothing.
    leave(page.name);
    QCOMPARE(modified.count(), 1);
}

void TestCommentWidget::refusesATakenOrEmptyName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("held by another device") << "Taken";
    QTest::newRow("empty") << "";
}

void TestCommentWidget::refusesATakenOrEmptyName()
{
    QFETCH(QString, typed);
    Page page;
    QSignalSpy modified(page.editor.get(), &DeviceEditor::modified);
    page.name->selectAll();
    // Clears the field first so that the "empty" row really leaves it empty.
    QTest::keyClick(page.name, Qt::Key_Delete);
    QTest::keyClicks(page.name, typed);
    BoxAnswerer box;
    // Armed before leaving the field, because leaving opens the box.
    box.arm();
    leave(page.name);
    QCOMPARE(box.seen, 1);
    QCOMPARE(box.title, QStringLiteral("fieldtune"));
    QCOMPARE(box.text, QStringLiteral("This name - \"%1\" - is invalid!\n Uniqueness of device name is corrupt. Try again.")
                           .arg(typed));
    // The device keeps its name: no "_n" suffix, nothing modified.
    QCOMPARE(page.device->name(), QStringLiteral("Dev1"));
    QCOMPARE(page.other->name(), QStringLiteral("Taken"));
    QCOMPARE(page.name->text(), QStringLiteral("Dev1"));
    QCOMPARE(base(page.name), QColor(Qt::white));
    QCOMPARE(modified.count(), 0);
}

void TestCommentWidget::commentChangesOnlyWhenEdited()
{
    Page page;
    QSignalSpy modified(page.editor.get(), &DeviceEditor::modified);
    // Leaving an unchanged comment emits nothing.
    leave(page.text);
    QCOMPARE(modified.count(), 0);
    page.text->selectAll();
    QTest::keyClicks(page.text, QStringLiteral("second"));
    leave(page.text);
    QCOMPARE(page.device->comment(), QStringLiteral("second"));
    QCOMPARE(modified.count(), 1);
}

void TestCommentWidget::readOnlyWhilePolled()
{
    Page page;
    QVERIFY(page.port->attachDeviceToPeriodRequest(page.device));
    // The read-only state is checked after updateButtons, which the test calls after each attach
    // and each detach.
    page.editor->updateButtons();
    QVERIFY(page.name->isReadOnly());
    QVERIFY(page.text->isReadOnly());
    page.port->detachDeviceFromPeriodRequest(page.device);
    page.editor->updateButtons();
    QVERIFY(!page.name->isReadOnly());
    QVERIFY(!page.text->isReadOnly());
}

QTEST_MAIN(TestCommentWidget)
#include "tst_commentwidget.moc"
