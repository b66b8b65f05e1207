// The editor area of the main window at its first-start size (1039 x 597),
// with devices from the built-in templates on a TCP port to the simulated
// instrument: a page takes its own width, opens at its top and keeps its
// place across its own commands.

#include "tst_mainwindowfixture.h"

#include "editors/device/deviceeditor.h"
#include "editors/pages/logwidget.h"
#include "editors/serveritemeditor.h"
#include "measure/archivewidget.h"
#include "measure/measurewidget.h"
#include "settings/devicetemplatecatalog.h"
#include "support/pagefixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

using namespace fixture;
using testsupport::PageFixture;

class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Application::loadTranslations(QStringLiteral(":/lang")); }
    void init()
    {
        // The fixture's data folder is the program's.
        m_instrument = std::make_unique<PageFixture>();
        QVERIFY(m_instrument->isValid());
        // The last one answers the device check.
        QVERIFY(m_instrument->addDeviceFromTemplate(QStringLiteral("QL-7210")));
        QVERIFY(m_instrument->addDeviceFromTemplate(QStringLiteral("BFJ-3333")));
        m_instrument->setRegisters(0x0006, {0x3f}); // every group may be written
        m_window = makeWindowAtFirstStartSize(m_instrument->server()->save());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_stack = m_window->editorStack();
        QCOMPARE(m_window->ports().size(), 1);
    }
    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_instrument.reset();
    }

    // Fault: once a wide page (the measurement table) had been shown, every
    // page kept its width and put its buttons off to the right. A page
    // wider than the window scrolls in its device's form; the editor beside
    // the tree (with its status line and Cancel) keeps the window's width.
    void aPageTakesItsOwnWidth()
    {
        Application::setLanguage(QStringLiteral("ru_RU"));
        settle();
        Port *port = m_window->ports().constFirst();
        QScrollBar *across = area()->horizontalScrollBar();
        show(port);
        QCOMPARE(across->maximum(), 0);
        const int portWidth = m_stack->width();

        DeviceEditor *editor = show(device(QStringLiteral("QL-7210")));
        // A page wider than the window: the measurement page with a wide
        // file name.
        editor->findChild<MeasureWidget *>()->findChild<QWidget *>(QStringLiteral("lbFileName"))->setMinimumWidth(1500);
        QTabWidget *tabs = tabsOf(editor);
        const int measureTab = tabOf<MeasureWidget>(tabs);
        QVERIFY(measureTab >= 0);
        QScrollBar *formAcross = formArea(editor)->horizontalScrollBar();
        tabs->setCurrentIndex(0);
        settle();
        const int firstTabWidth = m_stack->width();
        QCOMPARE(formAcross->maximum(), 0);
        tabs->setCurrentIndex(measureTab);
        settle();
        QVERIFY2(formAcross->maximum() > 0, qPrintable(QString::number(formAcross->maximum())));
        QCOMPARE(m_stack->width(), firstTabWidth);
        QCOMPARE(across->maximum(), 0);

        tabs->setCurrentIndex(0);
        settle();
        QCOMPARE(formAcross->maximum(), 0);
        QCOMPARE(m_stack->width(), firstTabWidth);
        show(port);
        QCOMPARE(m_stack->width(), portWidth);
        QCOMPARE(across->maximum(), 0);
        show(device(QStringLiteral("BFJ-3333")));
        show(port);
        QCOMPARE(m_stack->width(), portWidth);
        Application::setLanguage(QStringLiteral("en_US"));
        settle();
    }

    // Fault: in Russian the measurement page was wider than the window at
    // its first-start size: its load button "*", "Построить графики…" and
    // "Очистить данные" sat behind a horizontal scroll bar. It fits in
    // either language.
    void theMeasurementPageFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << QStringLiteral("ru_RU");
        QTest::newRow("English") << QStringLiteral("en_US");
    }
    void theMeasurementPageFits()
    {
        QFETCH(QString, language);
        Application::setLanguage(language);
        settle();
        DeviceEditor *editor = show(device(QStringLiteral("QL-7210")));
        QTabWidget *tabs = tabsOf(editor);
        const int measureTab = tabOf<MeasureWidget>(tabs);
        QVERIFY(measureTab >= 0);
        tabs->setCurrentIndex(measureTab);
        settle();
        auto *page = editor->findChild<MeasureWidget *>();
        QVERIFY(page);
        // The form's own area, inside the editor area beside the tree.
        QWidget *viewport = formArea(editor)->viewport();
        QVERIFY2(page->minimumSizeHint().width() <= viewport->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(page->minimumSizeHint().width()).arg(viewport->width())));
        QCOMPARE(area()->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(formArea(editor)->horizontalScrollBar()->maximum(), 0);
        for (const char *name : {"btnArchiveDir", "btnSaveCustomFile", "btnDrawPlot", "btnClear"}) {
            auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY(button);
            const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
            QVERIFY2(viewport->rect().contains(shown), name);
        }
        Application::setLanguage(QStringLiteral("en_US"));
        settle();
    }

    // Fault: a page opened at the scroll offset of the page shown before.
    // (A device's form scrolls in its editor, above the status line.)
    void aPageOpensAtItsTop()
    {
        QScrollBar *bfjDown = formArea(show(device(QStringLiteral("BFJ-3333"))))->verticalScrollBar();
        QVERIFY(bfjDown->maximum() > 0);
        bfjDown->setValue(bfjDown->maximum());
        QScrollBar *qlDown = formArea(show(device(QStringLiteral("QL-7210"))))->verticalScrollBar();
        QVERIFY(qlDown->maximum() > 0);
        QCOMPARE(qlDown->value(), 0);
        qlDown->setValue(qlDown->maximum());
        show(device(QStringLiteral("BFJ-3333")));
        QCOMPARE(bfjDown->value(), 0);
        QCOMPARE(area()->verticalScrollBar()->value(), 0);
    }

    // Fault: after a read or a write the page went back to its top, away
    // from the fields the user was looking at.
    void aPageKeepsItsPlaceAcrossItsCommands()
    {
        DeviceEditor *editor = show(device(QStringLiteral("BFJ-3333")));
        QScrollBar *down = formArea(editor)->verticalScrollBar();
        QVERIFY(down->maximum() > 0);
        down->setValue(down->maximum());
        const int place = down->value();

        auto *read = editor->findChild<QAbstractButton *>(QStringLiteral("btnGetTagsFromDevice"));
        QVERIFY(read);
        read->setFocus();
        QVERIFY(read->hasFocus());
        read->click();
        settle();
        QVERIFY2(editor->statusText().contains(QStringLiteral("completed successfully")), qPrintable(editor->statusText()));
        QCOMPARE(down->value(), place);

        auto *write = editor->findChild<QAbstractButton *>(QStringLiteral("btnSaveInDevice"));
        QVERIFY(write);
        write->setFocus();
        QVERIFY(write->hasFocus());
        m_instrument->clearRequests();
        // The limits question, then the write question.
        m_instrument->boxes().setDefaultAnswer(QMessageBox::Yes);
        editor->findChild<QAction *>(QStringLiteral("actionWriteAll"))->trigger();
        settle();
        QVERIFY2(!m_instrument->writes().isEmpty(), qPrintable(editor->statusText()));
        QVERIFY2(editor->statusText().contains(QStringLiteral("Data writing to the device is completed")),
                 qPrintable(editor->statusText()));
        QCOMPARE(down->value(), place);
    }

    // Fault: at the first-start size the start/stop button of many pages,
    // SDW-8412A's and QL-7231v2's with their channel choice, lay beyond the
    // right edge of a column that cut it off. Every page's start/stop panel
    // is in view, in either language.
    void everyPageShowsItsStartButton()
    {
        m_window.reset();
        DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
        if (catalog->templateNames().isEmpty())
            catalog->loadTemplates(AppSettings::templatesDir());
        for (const QString &name : catalog->templateNames())
            QVERIFY2(m_instrument->addDeviceFromTemplate(name), qPrintable(name));
        m_window = makeWindowAtFirstStartSize(m_instrument->server()->save());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_stack = m_window->editorStack();
        QStringList hidden;
        int pages = 0;
        for (const char *language : {"ru_RU", "en_US"}) {
            Application::setLanguage(QLatin1String(language));
            settle();
            for (Device *device : m_window->ports().constFirst()->devices()) {
                DeviceEditor *editor = show(device);
                QVERIFY(editor);
                tabsOf(editor)->setCurrentIndex(0);
                settle();
                auto *start = editor->findChild<QAbstractButton *>(QStringLiteral("btnStartStop"));
                if (!start || !start->isVisibleTo(editor))
                    continue;
                ++pages;
                QList<QWidget *> panel{start};
                if (auto *channels = editor->findChild<QWidget *>(QStringLiteral("cmbChannels")); channels->isVisibleTo(editor))
                    panel << channels;
                const QWidget *viewport = formArea(editor)->viewport();
                const auto panelInView = [&panel, viewport] {
                    return std::all_of(panel.cbegin(), panel.cend(), [viewport](const QWidget *w) { return inView(w, viewport); });
                };
                // The area takes the page's size on the layout requests that follow.
                if (!QTest::qWaitFor(panelInView, 2000)) {
                    for (QWidget *widget : std::as_const(panel)) {
                        if (!inView(widget, viewport))
                            hidden << QStringLiteral("%1 %2 %3").arg(device->name(), widget->objectName(), QLatin1String(language));
                    }
                }
            }
        }
        QVERIFY(pages > 10);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1String(", "))));
    }

    // Fault: the archive page was wider and taller than the form's area:
    // "Выгрузить" lay below it and the table's own scroll bar behind the
    // form's. The page fits, its buttons and table in view.
    void theArchivePageFits_data() { addArchiveModelRows(); }
    void theArchivePageFits()
    {
        QFETCH(QString, model);
        QFETCH(QString, language);
        DeviceEditor *editor = openAtFirstStartSize(model, language);
        QVERIFY(editor);
        QTabWidget *tabs = tabsOf(editor);
        const int archiveTab = tabOf<ArchiveWidget>(tabs);
        QVERIFY(archiveTab >= 0);
        tabs->setCurrentIndex(archiveTab);
        settle();
        // The area takes the page's size on the layout requests that follow.
        QTRY_COMPARE(formArea(editor)->horizontalScrollBar()->maximum(), 0);
        QTRY_COMPARE(formArea(editor)->verticalScrollBar()->maximum(), 0);
        auto *page = editor->findChild<ArchiveWidget *>();
        for (const char *name : {"btnGetArchive", "btnSaveInFile", "btnPlotter", "archTabWidget"}) {
            auto *widget = page->findChild<QWidget *>(QLatin1String(name));
            QVERIFY(widget);
            QVERIFY2(inView(widget, formArea(editor)->viewport()), name);
        }
        Application::setLanguage(QStringLiteral("en_US"));
        settle();
    }

    // Fault: "Write All" on a device never read listed every setting it
    // skipped (70-80 names) in the status line, which grew until "From
    // device" and "Write" lay below the window. The line names a few and
    // counts the rest; the traffic log holds them all.
    void skippedSettingsKeepTheButtonsInView_data() { addArchiveModelRows(); }
    void skippedSettingsKeepTheButtonsInView()
    {
        QFETCH(QString, model);
        QFETCH(QString, language);
        DeviceEditor *editor = openAtFirstStartSize(model, language);
        QVERIFY(editor);
        tabsOf(editor)->setCurrentIndex(0);
        settle();
        const qsizetype logged = editor->device()->messages().size();
        m_instrument->clearRequests();
        m_instrument->boxes().setDefaultAnswer(QMessageBox::Yes);
        editor->findChild<QAction *>(QStringLiteral("actionWriteAll"))->trigger();
        m_instrument->boxes().setDefaultAnswer(QMessageBox::Cancel);
        settle();
        QVERIFY(m_instrument->writes().isEmpty());
        for (const char *name : {"btnGetTagsFromDevice", "btnSaveInDevice"}) {
            auto *button = editor->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY(button);
            QVERIFY(button->isVisibleTo(m_window.get()));
            // The window lays the editor out on the requests that follow.
            QTRY_VERIFY2(inView(button, m_window.get()), name);
        }

        // A few names in the line, in either language; every one once in the traffic log.
        const QString status = editor->statusText();
        QStringList named;
        for (const Tag *tag : editor->device()->tags()) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(tag->name())));
            if (status.contains(word))
                named << tag->name();
        }
        QCOMPARE(named.size(), 5);
        // Each in one line of the log only: the list, not a line of its own besides.
        const QStringList since = editor->device()->messages().mid(logged);
        for (const QString &name : std::as_const(named)) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)));
            QVERIFY2(since.filter(word).size() == 1, qPrintable(since.filter(word).join('\n')));
        }
        QStringList full = since;
        for (const QString &name : std::as_const(named))
            full = full.filter(name);
        QCOMPARE(full.size(), 1);
        const qsizetype listed = full.constFirst().section(QStringLiteral(": "), -1).count(QStringLiteral(", ")) + 1;
        QVERIFY2(listed > 30, qPrintable(full.constFirst()));
        QVERIFY2(status.contains(QStringLiteral(" %1 ").arg(listed - 5)), qPrintable(status));
        Application::setLanguage(QStringLiteral("en_US"));
        settle();
    }

    // Fault: following, the traffic log showed after a read on another tab
    // only the lines up to the exchange before it, though its scroll bar
    // stood at the bottom; the new lines came into view only by scrolling.
    void theFollowingLogShowsTheLinesOfAReadOnAnotherTab()
    {
        DeviceEditor *editor = show(device(QStringLiteral("BFJ-3333")));
        QTabWidget *tabs = tabsOf(editor);
        const int logTab = tabOf<LogWidget>(tabs);
        QVERIFY(logTab >= 0);
        auto *view = tabs->widget(logTab)->findChild<QPlainTextEdit *>(QStringLiteral("modbusLogTextEdit"));
        QVERIFY(view);
        auto *read = editor->findChild<QAbstractButton *>(QStringLiteral("btnGetTagsFromDevice"));
        QVERIFY(read);
        // The last line lies wholly in the view.
        const auto newestInView = [view] {
            QTextCursor end(view->document());
            end.movePosition(QTextCursor::End);
            return view->viewport()->rect().contains(view->cursorRect(end));
        };
        const auto readOnTheFirstTab = [&] {
            tabs->setCurrentIndex(0);
            settle();
            const int lines = int(editor->device()->messages().size());
            read->click();
            QTRY_VERIFY_WITH_TIMEOUT(!editor->isBusy(), 30000);
            QVERIFY(editor->device()->messages().size() > lines);
            tabs->setCurrentIndex(logTab);
            settle();
            QCOMPARE(view->document()->lastBlock().text(), editor->device()->messages().constLast());
            QTRY_VERIFY(newestInView());
        };
        for (const bool silent : {false, false, true, true}) {
            m_instrument->instrument().setSilent(silent);
            readOnTheFirstTab();
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    QScrollArea *area() const { return qobject_cast<QScrollArea *>(m_stack->parentWidget()->parentWidget()); }
    static QScrollArea *formArea(const DeviceEditor *editor)
    {
        auto *found = editor ? editor->findChild<QScrollArea *>(QStringLiteral("pageScrollArea")) : nullptr;
        if (!found)
            qFatal("no pageScrollArea");
        return found;
    }
    // Wholly inside the area's viewport and cut off by none of the widgets
    // around it (a scroll area without scroll bars, a group).
    static bool inView(const QWidget *widget, const QWidget *viewport)
    {
        for (const QWidget *outer = widget->parentWidget(); outer && outer != viewport; outer = outer->parentWidget()) {
            if (!outer->rect().contains(QRect(widget->mapTo(outer, QPoint(0, 0)), widget->size())))
                return false;
        }
        return viewport->rect().contains(QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()));
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    Device *device(const QString &name) const
    {
        for (Device *device : m_window->ports().constFirst()->devices()) {
            if (device->name() == name)
                return device;
        }
        qFatal("no device %s", qPrintable(name));
        return nullptr;
    }
    DeviceEditor *show(ServerItem *node)
    {
        select(*m_window, node);
        settle();
        return node->type() == ServerItem::DeviceKind ? m_stack->deviceEditor(node) : nullptr;
    }
    // The two models with an archive page, in both languages.
    static void addArchiveModelRows()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("language");
        for (const char *model : {"SDW-8412A", "QL-7231v2"}) {
            for (const char *language : {"ru_RU", "en_US"})
                QTest::addRow("%s %s", model, language) << QString::fromLatin1(model) << QString::fromLatin1(language);
        }
    }
    // A window at the size of a first start with one device of the model,
    // the page of that device shown in the language; null when it did not open.
    DeviceEditor *openAtFirstStartSize(const QString &model, const QString &language)
    {
        m_window.reset();
        if (!m_instrument->addDeviceFromTemplate(model))
            return nullptr;
        m_window = makeWindowAtFirstStartSize(m_instrument->server()->save());
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        m_stack = m_window->editorStack();
        Application::setLanguage(language);
        settle();
        return show(device(model));
    }
    static QTabWidget *tabsOf(const DeviceEditor *editor)
    {
        auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("tabMainWidget"));
        if (!tabs)
            qFatal("no tabMainWidget");
        return tabs;
    }
    template<class Page>
    static int tabOf(const QTabWidget *tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            if (qobject_cast<Page *>(tabs->widget(i)) || tabs->widget(i)->findChild<Page *>())
                return i;
        }
        return -1;
    }

    std::unique_ptr<PageFixture> m_instrument;
    std::unique_ptr<MainWindow> m_window;
    ServerItemEditor *m_stack = nullptr;
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
