// The editor stack: its pages, the factory's choice by template name and the
// life of device editors.

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/defaulteditor.h"
#include "editors/device/deviceeditorfactory.h"
#include "editors/dummyeditor.h"
#include "editors/editorscrollarea.h"
#include "editors/port/porteditor.h"
#include "editors/serveritemeditor.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"
#include "support/pagefixture.h"

#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using testsupport::PageFixture;

namespace {

// A page that counts how often it is asked for its size, and is large.
class SizeProbe : public QWidget
{
public:
    // The comma operator bumps the counter before returning the value, so any call a layout makes
    // to size this page shows up in asked. The 3000 px answers are far larger than any window in
    // these tests.
    QSize sizeHint() const override { return ++asked, QSize(3000, 3000); }
    QSize minimumSizeHint() const override { return ++asked, QSize(3000, 3000); }
    bool hasHeightForWidth() const override { return ++asked, true; }
    int heightForWidth(int) const override { return ++asked, 3000; }
    // Mutable because every hook above is const. Tests set it back to zero right before the steps
    // they measure, so queries made during setup are not counted.
    mutable int asked = 0;
};

} // namespace

class EditorStackTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a template name with the class the factory must pick. The row names record
    // the rule being pinned: a match anywhere in the name, an exact match, or a longer name that
    // must be tried before a shorter name it contains.
    void factoryChoice_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("editorClass");
        QTest::newRow("contains") << QStringLiteral("my QL-7201 unit") << QStringLiteral("QL7201Editor");
        // Both model names occur in this string, and BFJ3333Editor wins. The order of the
        // factory's checks decides the result, not where each name appears in the text.
        QTest::newRow("two names, the earlier step wins") << QStringLiteral("YOH-4 and BFJ-3333")
                                                          << QStringLiteral("BFJ3333Editor");
        QTest::newRow("equals QL-7210") << QStringLiteral("QL-7210") << QStringLiteral("QL7210Editor");
        QTest::newRow("equals QL-7231") << QStringLiteral("QL-7231") << QStringLiteral("QL7210Editor");
        // QL-7210 matches only when it is the whole name; with more text it falls through to
        // DefaultEditor. QL-7201 in the first row matched inside a longer name.
        QTest::newRow("QL-7210 with more text") << QStringLiteral("QL-7210 old") << QStringLiteral("DefaultEditor");
        QTest::newRow("QL-7210v2") << QStringLiteral("QL-7210v2") << QStringLiteral("QL7231V2Editor");
        QTest::newRow("QL-7231v2") << QStringLiteral("QL-7231v2") << QStringLiteral("QL7231V2Editor");
        // QL-7222Pv2 contains QL-7222P, so the v2 check has to come first or it would get
        // QL7222PEditor.
        QTest::newRow("QL-7222Pv2 before QL-7222P") << QStringLiteral("QL-7222Pv2") << QStringLiteral("QL7222P2Editor");
        QTest::newRow("equals QL-7222P") << QStringLiteral("QL-7222P") << QStringLiteral("QL7222PEditor");
        QTest::newRow("NVT-6322PI before NVT-6322P") << QStringLiteral("NVT-6322PI") << QStringLiteral("NVT6322PIEditor");
        QTest::newRow("NVT-6322Pv2") << QStringLiteral("NVT-6322Pv2") << QStringLiteral("NVT6322PEditor");
        QTest::newRow("HXN-6") << QStringLiteral("HXN-6") << QStringLiteral("HXN61Editor");
        QTest::newRow("BFJ6Y") << QStringLiteral("BFJ6Y") << QStringLiteral("BFJ6YEditor");
        // Matching is case-sensitive: the lower-case name gets no model editor.
        QTest::newRow("case matters") << QStringLiteral("ql-7201") << QStringLiteral("DefaultEditor");
        QTest::newRow("custom") << QStringLiteral("custom") << QStringLiteral("DefaultEditor");
        // A null QString is treated like any unmatched name.
        QTest::newRow("empty") << QString() << QStringLiteral("DefaultEditor");
        QTest::newRow("unknown") << QStringLiteral("XYZ-1") << QStringLiteral("DefaultEditor");
    }

    void factoryChoice()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, editorClass);
        // Both the reported name and the real class of the object create() returns are checked, so
        // a name table that drifts from construction fails here.
        QCOMPARE(DeviceEditorFactory::editorClassName(templateName), editorClass);
        // The editor made is of that class, not only named so.
        const std::unique_ptr<DeviceEditor> editor(DeviceEditorFactory::create(templateName, nullptr));
        QVERIFY(editor);
        QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    }

    void everyBuiltInTemplateOpensAnEditor()
    {
        // Each built-in template's device gets its model's editor.
        const QMap<QString, QString> expected = {
            {"BFJ-3333", "BFJ3333Editor"},     {"BFJ-5R", "BFJ5REditor"},         {"BFJ6Y", "BFJ6YEditor"},
            {"BFX-3335", "BFX3335Editor"},     {"ES-2FR", "ES2FREditor"},         {"EZ-2922", "EZ2922Editor"},
            {"HXN-6", "HXN61Editor"},          {"NVT-6310", "NVT6310Editor"},     {"NVT-6322P", "NVT6322PEditor"},
            {"NVT-6322PI", "NVT6322PIEditor"}, {"NVT-6322Pv2", "NVT6322PEditor"}, {"NVT-6330", "NVT6330Editor"},
            {"OW-2FR", "OW2FREditor"},         {"QL-7201", "QL7201Editor"},       {"QL-7210", "QL7210Editor"},
            {"QL-7210v2", "QL7231V2Editor"},   {"QL-7222P", "QL7222PEditor"},     {"QL-7222Pv2", "QL7222P2Editor"},
            {"QL-7231", "QL7210Editor"},       {"QL-7231v2", "QL7231V2Editor"},   {"SDW-8401", "SDW8401Editor"},
            {"SDW-8402", "SDW8402Editor"},     {"SDW-8412A", "SDW8412AEditor"},   {"SDW-8412C", "SDW8412CEditor"},
            {"YOH-4", "YOH4Editor"},
        };
        PageFixture fixture;
        DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
        // Templates come from the application's templates directory. Adding or removing a template
        // file makes the list comparison below fail until this table is updated.
        catalog->loadTemplates(AppSettings::templatesDir());
        QStringList names = catalog->templateNames();
        names.sort();
        QCOMPARE(names, expected.keys());
        ServerItemEditor *stack = fixture.stack();
        for (const QString &name : std::as_const(names)) {
            Device *device = fixture.port()->addDevice(name, -1);
            // Loads the template's "device" map, so the editor sees the same tags as a device
            // created from that template.
            device->load(catalog->templateData(name).value(QStringLiteral("device")).toMap());
            QVERIFY(stack->setItem(device));
            DeviceEditor *editor = stack->deviceEditor(device);
            QVERIFY2(editor, qPrintable(name));
            QCOMPARE(stack->currentWidget(), editor);
            QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), expected.value(name));
            // Each editor is dropped before the next device, so only one device editor is in the
            // stack at a time.
            stack->removeDeviceEditor(device);
        }
    }

    void builtInTemplateDeviceIsCheckedAndRead()
    {
        PageFixture fixture;
        QVERIFY(fixture.addDeviceFromTemplate(QStringLiteral("QL-7201")));
        // An unknown template name gives a null device rather than a device with no tags.
        QVERIFY(fixture.addDeviceFromTemplate(QStringLiteral("no such template")) == nullptr);
        DeviceEditor *editor = fixture.openEditor();
        QCOMPARE(QString::fromLatin1(editor->metaObject()->className()),
                 DeviceEditorFactory::editorClassName(QStringLiteral("QL-7201")));
        // The check exchange with the fixture's instrument must succeed before the read button can
        // talk to it.
        QVERIFY(editor->checkDevice(-1, -1));
        fixture.clearRequests();
        // The button is found by its object name and clicked as a user would. Requests were
        // cleared just before, so only this read's traffic is counted.
        editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"))->click();
        QVERIFY(fixture.device()->tagState() & Device::StateReadFromDevice);
        QVERIFY(!fixture.requests().isEmpty());
        // Reading sends requests to the instrument but must never write to it.
        QVERIFY(fixture.writes().isEmpty());
    }

    void pagesByKind()
    {
        PageFixture fixture;
        fixture.addDevice(testsupport::deviceMap(QStringLiteral("XYZ-1"), {}));
        ServerItemEditor *stack = fixture.stack();
        // Index 0 is the help page, which is shown before any item is chosen.
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(stack->pageByType(ServerItem::ServerKind), stack->helpPage());
        QCOMPARE(stack->pageByType(ServerItem::PortKind), stack->portEditor());
        // Tags have no page kind, so pageByType answers null.
        QCOMPARE(stack->pageByType(ServerItem::TagKind), nullptr);
        // The help text starts at its beginning.
        QVERIFY(!stack->helpPage()->textEdit->toPlainText().isEmpty());
        // A cursor at position 0 means the help text opens scrolled to its start.
        QCOMPARE(stack->helpPage()->textEdit->textCursor().position(), 0);

        QVERIFY(stack->setItem(fixture.port()));
        QCOMPARE(stack->currentWidget(), stack->portEditor());
        QCOMPARE(stack->portEditor()->port(), fixture.port());
        QVERIFY(stack->setItem(fixture.server()));
        QCOMPARE(stack->currentWidget(), stack->helpPage());
        // A tag has no page; the stack stays as it is.
        Tag *tag = fixture.device()->createTag(QStringLiteral("t"));
        // For a tag, setItem answers false and leaves the current page as it is.
        QVERIFY(!stack->setItem(tag));
        QCOMPARE(stack->currentWidget(), stack->helpPage());
    }

    void deviceEditorLife()
    {
        PageFixture fixture;
        Device *device = fixture.addDevice(testsupport::deviceMap(QStringLiteral("XYZ-1"), {}));
        ServerItemEditor *stack = fixture.stack();
        QSignalSpy added(stack, &ServerItemEditor::editorAdded);
        // For a device, setItem answers true when a new editor is made. It answers false when an
        // existing editor is shown again, as at the next selection.
        QVERIFY(stack->setItem(device));
        DeviceEditor *editor = stack->deviceEditor(device);
        QVERIFY(qobject_cast<DefaultEditor *>(editor));
        QCOMPARE(added.count(), 1);
        // The help page is at index 0 and the port editor at 1, so the first device editor is
        // appended at 2.
        QCOMPARE(stack->indexOf(editor), 2);

        // Selected again: the same editor, not bound again, no new page.
        QSignalSpy check(editor, &DeviceEditor::checkPortSettings);
        QVERIFY(!stack->setItem(device));
        QCOMPARE(stack->deviceEditor(device), editor);
        QCOMPARE(added.count(), 1);
        QCOMPARE(check.count(), 0);
        QCOMPARE(stack->deviceEditorCount(), 1);

        // An editor's changed() reaches the stack.
        QSignalSpy changed(stack, &ServerItemEditor::changed);
        editor->setDeviceComment(QStringLiteral("c"));
        // At least one: a single edit may emit changed more than once.
        QVERIFY(changed.count() >= 1);

        QPointer<DeviceEditor> gone = editor;
        stack->removeDeviceEditor(device);
        QCOMPARE(stack->deviceEditor(device), nullptr);
        QCOMPARE(stack->indexOf(editor), -1);
        // The editor has already left the stack but is destroyed only when posted DeferredDelete
        // events run. This call forces them before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        // Removing again, or a port, changes nothing.
        stack->removeDeviceEditor(device);
        // A port has no device editor, so removing by it changes nothing.
        stack->removeDeviceEditor(fixture.port());

        // A later selection makes a new editor.
        QVERIFY(stack->setItem(device));
        QVERIFY(stack->deviceEditor(device));
        // The count reaches 2, which shows the editor is made afresh rather than reused.
        QCOMPARE(added.count(), 2);
    }

    // In the window's scroll area the stack is as large as the page shown:
    // a page not shown is never asked for its size (with a page per opened
    // device, each change of the shown one would ask them all), gives the
    // area no scroll range, and has its updates off.
    void onlyTheShownPageCounts()
    {
        PageFixture fixture;
        Device *device = fixture.addDevice(testsupport::deviceMap(QStringLiteral("XYZ-1"), {}));
        QScrollArea area;
        // No parent is given; setWidget hands ownership of the stack to the scroll area.
        auto *stack = new ServerItemEditor;
        area.setWidget(stack);
        // A resizable area sizes the stack from its size hints. That is where a hidden page's
        // 3000x3000 hint would leak into the scroll range.
        area.setWidgetResizable(true);
        area.resize(800, 600);
        area.show();
        // The probe is an extra page that stays hidden until the end of the test.
        auto *probe = new SizeProbe;
        stack->addWidget(probe);
        QVERIFY(stack->setItem(device));
        QVERIFY(stack->setItem(fixture.port()));
        // Lets pending layout requests run, then zeroes the counter so setup-time queries do not
        // count.
        QCoreApplication::processEvents();
        probe->asked = 0;

        // Three layout changes are made while the probe is hidden: the device page is shown and
        // updated, then the port page is shown again and grown to 700 px.
        QVERIFY(!stack->setItem(device));
        stack->deviceEditor(device)->updateGeometry();
        QCoreApplication::processEvents();
        QVERIFY(stack->setItem(fixture.port()));
        stack->portEditor()->setMinimumHeight(700);
        QCoreApplication::processEvents();
        QCOMPARE(probe->asked, 0);
        // A 700 px page in a 600 px area gives a positive range that stays well under what the
        // 3000 px probe would cause.
        QVERIFY(area.verticalScrollBar()->maximum() < 1000);
        QVERIFY(area.verticalScrollBar()->maximum() > 0);
        // The stack's hint is the current page's alone: the larger of its 700 px minimum and its
        // own hint.
        QCOMPARE(stack->sizeHint().height(), qMax(700, stack->portEditor()->sizeHint().height()));
        QVERIFY(!stack->deviceEditor(device)->updatesEnabled());
        QVERIFY(stack->portEditor()->updatesEnabled());

        // Shown, the page counts as every page does.
        stack->setCurrentWidget(probe);
        QCoreApplication::processEvents();
        // Once current, the probe is asked for its size, and its 3000 px height pushes the range
        // past 2000.
        QVERIFY(probe->asked > 0);
        QVERIFY(probe->updatesEnabled());
        QVERIFY(!stack->portEditor()->updatesEnabled());
        QVERIFY(area.verticalScrollBar()->maximum() > 2000);
    }

    // A page comes back scrolled to its top, in the outer area and in its
    // own inner one, however far it was scrolled when left.
    void aPageShownAgainStartsAtItsTop()
    {
        EditorScrollArea outer;
        auto *stack = new QStackedWidget;
        outer.setStack(stack);
        outer.resize(400, 300);
        const auto tallPage = [stack] {
            auto *inner = new EditorScrollArea;
            auto *probe = new SizeProbe;
            // A 3000x3000 minimum, far beyond the 400x300 outer area, gives both bars of the inner
            // area a range.
            probe->setMinimumSize(3000, 3000);
            inner->setWidget(probe);
            stack->addWidget(inner);
            return inner;
        };
        EditorScrollArea *first = tallPage();
        EditorScrollArea *second = tallPage();
        outer.show();
        stack->setCurrentWidget(second);
        QCoreApplication::processEvents();
        // Waits until layout has given the bar a range; scrolling before that would leave it at 0
        // and prove nothing.
        QTRY_VERIFY(second->verticalScrollBar()->maximum() > 0);
        // Both bars are scrolled to their ends, so a value kept after switching back would show as
        // non-zero.
        second->verticalScrollBar()->setValue(second->verticalScrollBar()->maximum());
        second->horizontalScrollBar()->setValue(second->horizontalScrollBar()->maximum());

        stack->setCurrentWidget(first);
        QCoreApplication::processEvents();
        stack->setCurrentWidget(second);
        QCoreApplication::processEvents();
        QCOMPARE(second->verticalScrollBar()->value(), 0);
        QCOMPARE(second->horizontalScrollBar()->value(), 0);
    }

    void commandsForTheCurrentEditor()
    {
        PageFixture fixture;
        Device *device = fixture.addDevice(testsupport::deviceMap(QStringLiteral("XYZ-1"), {}));
        ServerItemEditor *stack = fixture.stack();
        // With no device editor yet, this call must do nothing.
        stack->saveFieldsInTagsAllEditors(); // no editor: nothing
        QCOMPARE(stack->currentDeviceEditor(), nullptr);
        QVariantMap copy = device->save();
        copy.insert(QStringLiteral("comment"), QStringLiteral("pasted"));
        // paste acts only through the current device editor. With the help page shown, the
        // device's comment stays empty.
        stack->paste(copy); // the help page: nothing
        QVERIFY(device->comment().isEmpty());

        stack->setItem(device);
        QCOMPARE(stack->currentDeviceEditor(), stack->deviceEditor(device));
        stack->paste(copy);
        // The pasted comment gets a "{copy}" suffix, and the state becomes exactly StateChanged
        // with no other flag.
        QCOMPARE(device->comment(), QStringLiteral("pasted{copy}"));
        QCOMPARE(device->tagState(), int(Device::StateChanged));

        // After a save the from-file snapshot is taken again when due.
        device->clearFileData();
        // Simulates the state after a save: no snapshot, state from file. The reload must then
        // take the snapshot again.
        device->setTagState(Device::StateFromFile);
        stack->reloadFileBufferOfCurrenEditor();
        QVERIFY(device->hasFileData());
    }
};

QTEST_MAIN(EditorStackTest)
#include "tst_editorstack.moc"
