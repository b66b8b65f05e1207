/*
 * Drives the main window built by the fixture over two ports, COM1 with Dev and Other and COM2
 * with Third, and checks the ServerItemEditor stack that shows a page for the selected tree item.
 * Each test selects items with the fixture's select, then compares the stack's current page, the
 * per-device editors it keeps, and the window's modified mark and actions. A ModalAnswerer answers
 * the confirmation boxes that Remove and New raise.
 */
#include "tst_mainwindowfixture.h"

#include "editors/device/deviceeditor.h"
#include "editors/dummyeditor.h"
#include "editors/port/porteditor.h"
#include "editors/serveritemeditor.h"

#include <QLineEdit>
#include <QScrollArea>

using namespace fixture;

// The editor area of the main window: the page of the selected item, the
// device editors' life with their devices, and the commands that go
// through the editors.
class TestMainWindowEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Application::loadTranslations(QStringLiteral(":/lang")); }
    void init()
    {
        // Each test gets a fresh data folder and default settings, and the file is written before
        // makeWindow so that the window loads it at start.
        m_folder = std::make_unique<DataFolder>();
        QVERIFY(m_folder->isValid());
        AppSettings::initDefaults();
        writeConfig(m_folder->path(QStringLiteral("cfg/fldtune.cfg")),
                    treeMap({{QStringLiteral("COM1"), {QStringLiteral("Dev"), QStringLiteral("Other")}},
                             {QStringLiteral("COM2"), {QStringLiteral("Third")}}}));
        m_window = makeWindow();
        m_stack = m_window->editorStack();
    }
    void cleanup()
    {
        // The window goes first and its deferred deletions run at once, so nothing it left to
        // deleteLater is still around when the folder is removed.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_folder.reset();
    }

    void selectionShowsThePage()
    {
        QVERIFY(m_stack);
        // The stack sits two parents below a scroll area, as that area's one widget.
        QCOMPARE(qobject_cast<QScrollArea *>(m_stack->parentWidget()->parentWidget())->widget(), m_stack);
        // Before any selection the help page is shown, and selecting the server brings it back at
        // the end.
        QCOMPARE(m_stack->currentWidget(), m_stack->helpPage());
        Port *port = m_window->port(QStringLiteral("COM2"));
        select(*m_window, port);
        QCOMPARE(m_stack->currentWidget(), m_stack->portEditor());
        QCOMPARE(m_stack->portEditor()->port(), port);

        // Each device gets its own editor, looked up by device, unlike the single port editor,
        // which is given the selected port.
        Device *device = port->devices().first();
        select(*m_window, device);
        DeviceEditor *editor = m_stack->deviceEditor(device);
        QVERIFY(editor);
        QCOMPARE(m_stack->currentWidget(), editor);
        QCOMPARE(editor->device(), device);
        select(*m_window, m_window->server());
        QCOMPARE(m_stack->currentWidget(), m_stack->helpPage());
    }

    void editsReachTheWindow()
    {
        Device *device = firstDevice(*m_window);
        select(*m_window, device);
        QVERIFY(!m_window->isWindowModified());
        // An edit in the device's form reaches the window: it is marked modified, and the device's
        // tree item changes its text.
        m_stack->deviceEditor(device)->setDeviceComment(QStringLiteral("new comment"));
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(itemOf(*m_window, device)->text(0), QStringLiteral("Dev [*]  "));
    }

    void removedDevicesTakeTheirEditors()
    {
        Port *port = m_window->port(QStringLiteral("COM1"));
        Device *device = port->deviceByName(QStringLiteral("Dev"));
        select(*m_window, device);
        select(*m_window, port->deviceByName(QStringLiteral("Other")));
        // Editors are made as devices are selected: two devices selected, two editors.
        QCOMPARE(m_stack->deviceEditorCount(), 2);
        // A QPointer turns null once the editor is destroyed.
        QPointer<DeviceEditor> editor = m_stack->deviceEditor(device);

        ModalAnswerer answerer;
        answerer.queue(QMessageBox::Yes);
        select(*m_window, device);
        action(*m_window, "actionRemove")->trigger();
        // The stack forgets the editor at once, but the widget goes with deleteLater, so deferred
        // deletions are run before the pointer is checked.
        QCOMPARE(m_stack->deviceEditorCount(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editor);

        // A discarded tree takes every editor.
        answerer.queue(QMessageBox::No);  // do not save
        answerer.queue(QMessageBox::Yes); // delete all
        action(*m_window, "actionNew")->trigger();
        // No editor is left, and the help page is shown again.
        QCOMPARE(m_stack->deviceEditorCount(), 0);
        QCOMPARE(m_stack->currentWidget(), m_stack->helpPage());
    }

    void pasteGoesThroughTheEditor()
    {
        Port *port = m_window->port(QStringLiteral("COM1"));
        Device *source = port->deviceByName(QStringLiteral("Dev"));
        Device *target = port->deviceByName(QStringLiteral("Other"));
        // Both devices get one template name before the copy; the target then holds the source's
        // comment with the suffix the paste adds.
        source->setTemplateName(QStringLiteral("T"));
        target->setTemplateName(QStringLiteral("T"));
        select(*m_window, source);
        action(*m_window, "actionCopy")->trigger();
        select(*m_window, target);
        action(*m_window, "actionPaste")->trigger();
        DeviceEditor *editor = m_stack->deviceEditor(target);
        QCOMPARE(target->comment(), QStringLiteral("Dev comment{copy}"));
        QVERIFY(editor->statusText().contains(QLatin1String("from clipboard")));
        QVERIFY(m_window->isWindowModified());
    }

    void saveTakesTheFormsAndTheFileSnapshotAgain()
    {
        Device *device = firstDevice(*m_window);
        select(*m_window, device);
        DeviceEditor *editor = m_stack->deviceEditor(device);
        editor->setDeviceComment(QStringLiteral("changed"));
        // Drops the device's file data, which the save must take again, as hasFileData shows
        // afterwards.
        device->clearFileData();
        QVERIFY(action(*m_window, "actionSave")->isEnabled());
        ModalAnswerer answerer;
        answerer.queue(QMessageBox::Yes);
        action(*m_window, "actionSave")->trigger();
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(device->tagState(), int(Device::StateFromFile));
        QVERIFY(device->hasFileData());
    }

    void busyEditorBlocksTreeCommands()
    {
        Device *device = firstDevice(*m_window);
        select(*m_window, device);
        // Copy first, so that Paste has something to paste and is enabled outside the busy scope.
        action(*m_window, "actionCopy")->trigger();
        DeviceEditor *editor = m_stack->deviceEditor(device);
        QVERIFY(action(*m_window, "actionRemove")->isEnabled());
        {
            // While a BusyScope on the editor lives, Remove, Paste, Open and New are disabled, and
            // leaving the scope enables them again.
            DeviceEditor::BusyScope busy(editor);
            for (const char *name : {"actionRemove", "actionPaste", "actionOpen", "actionNew"})
                QVERIFY2(!action(*m_window, name)->isEnabled(), name);
        }
        for (const char *name : {"actionRemove", "actionPaste", "actionOpen", "actionNew"})
            QVERIFY2(action(*m_window, name)->isEnabled(), name);
    }

private:
    std::unique_ptr<DataFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    ServerItemEditor *m_stack = nullptr;
};

QTEST_MAIN(TestMainWindowEditors)
#include "tst_mainwindoweditors.moc"
