// The comment page: the device name guarded by its validator (admitted
// characters, colours as painted), renames and refused names, the comment.

#include "editors/pages/commonpages.h"

#include "core/device.h"
#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/numbervalidator.h"
#include "editors/pages/commentwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using testsupport::PageFixture;

namespace {

// A comment page on the editor of the hand-made device, whose port holds
// another device named "Taken".
struct Page {
    // "Taken" is added to the port before the tested device, so the name checks always have a name
    // held by another device. The comment is set before the editor opens, so showDeviceState() has
    // it to show.
    Page()
    {
        other = fixture.port()->addDevice(QStringLiteral("Taken"));
        device = fixture.addDevice(commonpages::deviceMap());
        device->setComment(QStringLiteral("first comment"));
        editor = fixture.openEditor();
        comment = new CommentWidget(editor);
        comment->initWidget();
        comment->showDeviceState();
        comment->show();
        // findChild returns null when no child has that object name, so renaming either field in
        // the form breaks every test here.
        name = comment->findChild<QLineEdit *>(QStringLiteral("txtName"));
        text = comment->findChild<QLineEdit *>(QStringLiteral("txtComment"));
    }
    QString deviceName() const { return device->name(); }

    // The pointers own nothing; they point into the fixture's port and editor and are only valid
    // while the fixture lives.
    PageFixture fixture;
    Device *other = nullptr;
    Device *device = nullptr;
    DeviceEditor *editor = nullptr;
    CommentWidget *comment = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *text = nullptr;
};

// The palette's Base colour, which the validator sets: white for a free name, magenta after a
// refused keystroke, red for a taken or empty name.
QColor base(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Active, QPalette::Base);
}

// The colour the field really paints beside its text.
QColor painted(QLineEdit *edit)
{
    // One pixel sampled 6 px from the right edge at mid-height, past the text of the short names
    // used here, so the test checks the colour actually painted and not just the palette entry.
    const QImage image = edit->grab().toImage();
    return image.pixelColor(image.width() - 6, image.height() / 2);
}

void leave(QLineEdit *edit)
{
    // Return ends editing, and the tests treat that as leaving the field.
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
    void showsTheIdentificationOfTheCheck();
};

void TestCommentWidget::showsNameAndComment()
{
    Page page;
    QCOMPARE(page.name->text(), commonpages::templateName());
    QCOMPARE(page.text->text(), QStringLiteral("first comment"));
    QCOMPARE(base(page.name), QColor(Qt::white));
}

void TestCommentWidget::admitsLettersDigitsAndMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("admitted");
    // Letters of any script, digits, combining marks, "_", "-" and parentheses are admitted.
    // Blanks, full stops and both slashes are refused. The empty string passes the validator; the
    // empty name is refused only on leaving the field.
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
    page.name->setCursorPosition(page.name->text().size());
    // The refused "." leaves the text unchanged and turns the field magenta; the next admitted
    // keystroke turns it white again.
    QTest::keyClicks(page.name, QStringLiteral("."));
    QCOMPARE(page.name->text(), page.deviceName());
    QCOMPARE(base(page.name), QColor(Qt::magenta));
    QTest::keyClicks(page.name, QStringLiteral("_x"));
    QCOMPARE(page.name->text(), page.deviceName() + QStringLiteral("_x"));
    QCOMPARE(base(page.name), QColor(Qt::white));
}

void TestCommentWidget::colourTellsWhetherTheNameIsFree()
{
    Page page;
    page.name->selectAll();
    QTest::keyClicks(page.name, QStringLiteral("Taken"));
    // The typed name equals the other device's name exactly, so the field is red; one backspace
    // leaves "Take", which is free.
    QCOMPARE(base(page.name), QColor(Qt::red));
    QCOMPARE(painted(page.name), QColor(Qt::red));
    QTest::keyClick(page.name, Qt::Key_Backspace);
    QCOMPARE(base(page.name), QColor(Qt::white));
    QCOMPARE(painted(page.name), QColor(Qt::white));
    page.name->selectAll();
    QTest::keyClick(page.name, Qt::Key_Delete);
    QCOMPARE(page.name->text(), QString());
    // An empty field is red too, and retyping the device's own name counts as free.
    QCOMPARE(base(page.name), QColor(Qt::red));
    QTest::keyClicks(page.name, page.deviceName());
    QCOMPARE(base(page.name), QColor(Qt::white));
}

void TestCommentWidget::renamesWithAFreeName()
{
    Page page;
    QSignalSpy modified(page.editor, &DeviceEditor::modified);
    page.name->selectAll();
    QTest::keyClicks(page.name, QStringLiteral("TI-101"));
    leave(page.name);
    QCOMPARE(page.device->name(), QStringLiteral("TI-101"));
    // After the rename, the port finds the same device under the new name.
    QCOMPARE(page.fixture.port()->deviceByName(QStringLiteral("TI-101")), page.device);
    QCOMPARE(modified.count(), 1);
    // Leaving again with the same name does nothing.
    leave(page.name);
    // Leaving with the name unchanged emits no second modified().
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
    QSignalSpy modified(page.editor, &DeviceEditor::modified);
    page.name->selectAll();
    QTest::keyClick(page.name, Qt::Key_Delete);
    QTest::keyClicks(page.name, typed);
    const QString before = page.deviceName();
    leave(page.name);
    // The fixture records message boxes instead of showing them; exactly one box is expected, with
    // Cancel as its only button.
    const auto &boxes = page.fixture.boxes().boxes;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("fieldtune"));
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    // The typed name goes into the quotes, so the empty row shows empty quotes.
    QCOMPARE(boxes.first().text,
             QStringLiteral("This name - \"%1\" - is invalid!\n Uniqueness of device name is corrupt. Try again.")
                 .arg(typed));
    // The device keeps its name: no "_n" suffix, nothing modified.
    QCOMPARE(page.device->name(), before);
    QCOMPARE(page.other->name(), QStringLiteral("Taken"));
    // On refusal the field goes back to the old name and to white.
    QCOMPARE(page.name->text(), before);
    QCOMPARE(base(page.name), QColor(Qt::white));
    QCOMPARE(modified.count(), 0);
}

void TestCommentWidget::commentChangesOnlyWhenEdited()
{
    Page page;
    QSignalSpy modified(page.editor, &DeviceEditor::modified);
    // Leaving without editing emits nothing; only a changed text is stored and emits modified().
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
    Port *port = page.fixture.port();
    QVERIFY(port->attachDeviceToPeriodRequest(page.device));
    // The read-only state follows the period request only after updateButtons(); before it the
    // fields still show the previous state.
    page.editor->updateButtons();
    QVERIFY(page.name->isReadOnly());
    QVERIFY(page.text->isReadOnly());
    port->detachDeviceFromPeriodRequest(page.device);
    page.editor->updateButtons();
    QVERIFY(!page.name->isReadOnly());
    QVERIFY(!page.text->isReadOnly());
}

void TestCommentWidget::showsTheIdentificationOfTheCheck()
{
    Page page;
    auto *version = page.comment->findChild<QLabel *>(QStringLiteral("lbVersion"));
    page.editor->updateButtons();
    // The label stays empty until a check succeeds; after checkDevice() and updateButtons(), it
    // shows the editor's identification text.
    QCOMPARE(version->text(), QString());
    QVERIFY(page.editor->checkDevice(-1, -1));
    page.editor->updateButtons();
    QVERIFY(!page.editor->deviceIdText().isEmpty());
    QCOMPARE(version->text(), page.editor->deviceIdText());
}

QTEST_MAIN(TestCommentWidget)
#include "tst_commentwidget.moc"
