// The main window while a click waits for an instrument that does not
// answer, at the window's first-start size (1039 x 597): Cancel and the
// status line in view on every page, scrolling at work, no shortcut or
// tool bar action that would change the port, the device or the
// configuration, and the keys typed meanwhile delivered after the wait.
// With FIELDTUNE_WAIT_SHOTS=<folder> the table over every page saves a
// picture of the window during each of its waits (under Xvfb with
// QT_QPA_PLATFORM=xcb, as a screen shows it).

#include "tst_mainwindowfixture.h"

#include "editors/device/deviceeditor.h"
#include "editors/pages/interfacewidget.h"
#include "editors/serveritemeditor.h"
#include "support/pagefixture.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QWheelEvent>

#include <functional>

using namespace fixture;
using testsupport::PageFixture;

namespace {

// Long enough that a wait Cancel did not end is plain to see.
constexpr int kSilenceTimeoutMs = 5000;

// The widget lies wholly inside every widget above it, scroll areas'
// viewports included: the user sees all of it.
bool shownWhole(const QWidget *widget)
{
    if (!widget->isVisible() || widget->size().isEmpty())
        return false;
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        const QRect rect(widget->mapTo(above, QPoint(0, 0)), widget->size());
        if (!above->rect().contains(rect))
            return false;
        if (above->isWindow())
            break;
    }
    return true;
}

QString describe(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
        .arg(widget->objectName())
        .arg(widget->mapTo(window, QPoint(0, 0)).x())
        .arg(widget->mapTo(window, QPoint(0, 0)).y())
        .arg(widget->width())
        .arg(widget->height())
        .arg(window->width())
        .arg(window->height());
}

// A click as the window system delivers it: to the window, at the point
// where the widget shows, so it lands on whatever is there.
void clickAt(QWidget *widget, const QPoint &at = QPoint())
{
    QWidget *window = widget->window();
    const QPoint point = widget->mapTo(window, at.isNull() ? widget->rect().center() : at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Runs duringWait once, from inside the first wait of start (while Cancel
// is enabled, as the user sees it, and once ready says so), then leaves
// the wait to the test. Returns false when start ended without a wait.
bool duringTheWait(QAbstractButton *cancel, const std::function<void()> &start,
                   const std::function<void()> &duringWait, const std::function<bool()> &ready = [] { return true; })
{
    bool ran = false;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (ran || !cancel->isEnabled() || !ready())
            return;
        ran = true;
        duringWait();
    });
    probe.start();
    start();
    probe.stop();
    return ran;
}

} // namespace

class TestMainWindowWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Application::loadTranslations(QStringLiteral(":/lang")); }
    void init()
    {
        // The table over every page keeps its window from row to row.
        if (!isEveryPageTable())
            closeWindow();
    }
    void cleanup()
    {
        if (!isEveryPageTable())
            closeWindow();
    }
    void cleanupTestCase() { closeWindow(); }

    // Fault: on 21 of 25 pages Cancel and the status line lay below the
    // visible part of the editor, and nothing scrolled during the wait:
    // the user sat out the whole time-out. Each page as it opens, and its
    // "Net" page, in either language.
    void cancelIsInViewDuringEveryWait_data();
    void cancelIsInViewDuringEveryWait();

    // Fault: the wheel and the scroll bars did nothing during a wait. The
    // wheel over a field scrolls the form and leaves the field's value.
    void scrollingWorksDuringAWait();

    // Fault: Ins, Del, Ctrl+S, Ctrl+Shift+S, Ctrl+O and Ctrl+N fired during
    // a wait (Remove, Open and New were live during a device check); the
    // tree and the tool bar stayed in use.
    void shortcutsFireNothingDuringAWait_data();
    void shortcutsFireNothingDuringAWait();

    // Fault: keys typed during a wait were thrown away.
    void typedKeysArriveAfterTheWait_data();
    void typedKeysArriveAfterTheWait();

    // Cancel takes no focus from the field the user types in; the keyboard
    // reaches it with Escape.
    void escapeCancelsTheWait();

private:
    static bool isEveryPageTable()
    {
        return QLatin1String(QTest::currentTestFunction()) == QLatin1String("cancelIsInViewDuringEveryWait");
    }
    void closeWindow()
    {
        // A request left on the wire ends at once, not at its time-out.
        if (m_instrument)
            m_instrument->instrument().stopWithReset();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_instrument.reset();
        Application::setLanguage(QStringLiteral("en_US"));
    }
    // A request reached the silent instrument since the last call.
    std::function<bool()> requestSent()
    {
        m_instrument->clearRequests();
        return [this] { return m_instrument->requestCount() > 0; };
    }
    // A window on the simulated instrument with a device of each named
    // template, on one TCP port; the instrument answers the check as the
    // last one.
    void openWindow(const QStringList &templates, int responseTimeoutMs);
    Device *device(const QString &name) const;
    DeviceEditor *show(Device *device);
    InterfaceWidget *netPageOf(DeviceEditor *editor);
    static QAbstractButton *button(const QWidget *within, const char *name);
    // An active window with a QL-7210 on its Net page; checked unless the
    // wait is the check itself.
    DeviceEditor *openNetPage(const QString &wait);
    // Starts a wait the way the row says: the Net page's Check, "From
    // device" on a checked device, or a page's read of one tag.
    std::function<void()> waitStarter(DeviceEditor *editor, const QString &wait);

    std::unique_ptr<PageFixture> m_instrument;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowWait::openWindow(const QStringList &templates, int responseTimeoutMs)
{
    m_instrument = std::make_unique<PageFixture>();
    QVERIFY(m_instrument->isValid());
    for (const QString &name : templates) {
        Device *device = m_instrument->addDeviceFromTemplate(name);
        QVERIFY2(device, qPrintable(name));
        device->setResponseTimeout(responseTimeoutMs);
    }
    m_window = makeWindowAtFirstStartSize(m_instrument->server()->save());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->size(), QSize(1039, 597));
}

Device *TestMainWindowWait::device(const QString &name) const
{
    for (Port *port : m_window->ports()) {
        for (Device *device : port->devices()) {
            if (device->name() == name)
                return device;
        }
    }
    return nullptr;
}

DeviceEditor *TestMainWindowWait::show(Device *device)
{
    select(*m_window, device);
    settle();
    return m_window->editorStack()->deviceEditor(device);
}

InterfaceWidget *TestMainWindowWait::netPageOf(DeviceEditor *editor)
{
    auto *net = editor->findChild<InterfaceWidget *>();
    if (net) {
        testsupport::bringIntoView(net);
        settle();
    }
    return net;
}

QAbstractButton *TestMainWindowWait::button(const QWidget *within, const char *name)
{
    auto *found = within->findChild<QAbstractButton *>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

DeviceEditor *TestMainWindowWait::openNetPage(const QString &wait)
{
    openWindow({QStringLiteral("QL-7210")}, kSilenceTimeoutMs);
    if (QTest::currentTestFailed())
        return nullptr;
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    DeviceEditor *editor = show(device(QStringLiteral("QL-7210")));
    if (!editor || !netPageOf(editor))
        return nullptr;
    if (wait != QLatin1String("check")) {
        button(editor, "btnCheck")->click();
        if (!editor->isDeviceChecked())
            return nullptr;
    }
    return editor;
}

std::function<void()> TestMainWindowWait::waitStarter(DeviceEditor *editor, const QString &wait)
{
    if (wait == QLatin1String("check"))
        return [editor] { button(editor, "btnCheck")->click(); };
    if (wait == QLatin1String("one tag")) {
        // As a page's command reads a tag, outside a read of the device.
        return [editor] {
            const QList<Tag *> tags = editor->device()->tags();
            QVERIFY(!tags.isEmpty());
            QVERIFY(!editor->readTag(tags.constFirst()->name()));
        };
    }
    return [editor] { button(editor, "btnGetTagsFromDevice")->click(); };
}

void TestMainWindowWait::cancelIsInViewDuringEveryWait_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<bool>("netPage");
    DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    catalog->loadTemplates(AppSettings::templatesDir());
    const QStringList names = catalog->templateNames();
    if (names.size() < 25)
        qFatal("%d built-in templates", int(names.size()));
    // One window for all rows: a device's requests are far apart.
    for (const QString &language : {QStringLiteral("ru_RU"), QStringLiteral("en_US")}) {
        for (const bool net : {false, true}) {
            for (const QString &name : names) {
                QTest::addRow("%s %s %s", qPrintable(language), qPrintable(name), net ? "Net page" : "main page")
                    << language << name << net;
            }
        }
    }
}

void TestMainWindowWait::cancelIsInViewDuringEveryWait()
{
    QFETCH(QString, language);
    QFETCH(QString, templateName);
    QFETCH(bool, netPage);
    if (!m_window) {
        DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
        catalog->loadTemplates(AppSettings::templatesDir());
        openWindow(catalog->templateNames(), kSilenceTimeoutMs);
        if (QTest::currentTestFailed())
            return;
        m_instrument->instrument().setSilent(true);
    }
    if (AppSettings::instance()->language != language) {
        Application::setLanguage(language);
        AppSettings::instance()->language = language;
        settle();
    }
    Device *device = this->device(templateName);
    QVERIFY(device);
    DeviceEditor *editor = show(device);
    QVERIFY(editor);
    QVERIFY(!editor->isDeviceChecked());
    QAbstractButton *start = button(editor, "btnGetTagsFromDevice");
    if (netPage) {
        QVERIFY(netPageOf(editor));
        start = button(editor, "btnCheck");
    } else if (auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("tabMainWidget"))) {
        tabs->setCurrentIndex(0);
        settle();
    }
    QAbstractButton *cancel = button(editor, "btnModBusCancel");
    auto *status = editor->findChild<QLabel *>(QStringLiteral("lbModbusError"));
    QVERIFY(status);

    bool cancelShown = false;
    bool statusShown = false;
    bool startLive = true;
    QString where;
    QElapsedTimer sinceCancel;
    const QString shots = qEnvironmentVariable("FIELDTUNE_WAIT_SHOTS");
    const bool waited = duringTheWait(cancel, [start] { start->click(); }, [&] {
        cancelShown = shownWhole(cancel);
        statusShown = shownWhole(status);
        startLive = start->isEnabled();
        where = describe(cancel) + QStringLiteral("; ") + describe(status);
        if (!shots.isEmpty()) {
            m_window->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                      .arg(shots, language, templateName,
                                           netPage ? QStringLiteral("net") : QStringLiteral("main")));
        }
        sinceCancel.start();
        clickAt(cancel);
    });
    QVERIFY(waited);
    QVERIFY2(cancelShown, qPrintable(where));
    QVERIFY2(statusShown, qPrintable(where));
    // Nor is the button that started it live beside Cancel.
    QVERIFY(!startLive);
    // Without the click the silent instrument would hold the wait for its
    // whole time-out.
    QVERIFY2(sinceCancel.elapsed() < kSilenceTimeoutMs / 2, qPrintable(QString::number(sinceCancel.elapsed())));
    QVERIFY(!editor->isDeviceChecked());
    QVERIFY(!editor->isBusy());
}

void TestMainWindowWait::scrollingWorksDuringAWait()
{
    openWindow({QStringLiteral("QL-7201")}, kSilenceTimeoutMs);
    m_instrument->instrument().setSilent(true);
    DeviceEditor *editor = show(device(QStringLiteral("QL-7201")));
    QVERIFY(editor);
    auto *area = editor->findChild<QScrollArea *>(QStringLiteral("pageScrollArea"));
    QVERIFY(area);
    QScrollBar *down = area->verticalScrollBar();
    QVERIFY2(down->maximum() > 2 * down->singleStep(), qPrintable(QString::number(down->maximum())));
    QCOMPARE(down->value(), 0);
    // A field in view at the top of the form.
    QAbstractSpinBox *field = nullptr;
    for (QAbstractSpinBox *box : area->widget()->findChildren<QAbstractSpinBox *>()) {
        if (box->isEnabled() && shownWhole(box)) {
            field = box;
            break;
        }
    }
    QVERIFY(field);
    const QString fieldText = field->text();

    int wheeled = -1;
    int paged = -1;
    QAbstractButton *cancel = button(editor, "btnModBusCancel");
    QVERIFY(duringTheWait(cancel, waitStarter(editor, QStringLiteral("read")), [&] {
        // The wheel turned down over the field.
        const QPointF at(field->width() / 2.0, field->height() / 2.0);
        QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(field, &wheel);
        wheeled = down->value();
        // A click on the bar's arrow at its bottom end.
        clickAt(down, QPoint(down->width() / 2, down->height() - 4));
        paged = down->value();
        clickAt(cancel);
    }, requestSent()));
    QVERIFY2(wheeled > 0, qPrintable(QString::number(wheeled)));
    QVERIFY2(paged > wheeled, qPrintable(QStringLiteral("%1 -> %2").arg(wheeled).arg(paged)));
    QCOMPARE(field->text(), fieldText);
    // The form stays where the user scrolled it.
    settle();
    QCOMPARE(down->value(), paged);
}

void TestMainWindowWait::shortcutsFireNothingDuringAWait_data()
{
    QTest::addColumn<QString>("wait");
    QTest::newRow("the device check") << QStringLiteral("check");
    QTest::newRow("a read of the device") << QStringLiteral("read");
    QTest::newRow("a page's read of one tag") << QStringLiteral("one tag");
}

void TestMainWindowWait::shortcutsFireNothingDuringAWait()
{
    QFETCH(QString, wait);
    DeviceEditor *editor = openNetPage(wait);
    QVERIFY(editor);
    Device *device = editor->device();
    // Save is live only for a changed configuration.
    m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->setPlainText(QStringLiteral("changed"));
    QVERIFY(action(*m_window, "actionSave")->isEnabled());
    m_instrument->instrument().setSilent(true);

    struct Key {
        const char *action;
        QKeySequence keys;
        bool onPort; // live on the port (Add), else on the device
    };
    const QList<Key> keys = {
        {"actionAdd", Qt::Key_Insert, true},
        {"actionRemove", Qt::Key_Delete, false},
        {"actionSave", Qt::CTRL | Qt::Key_S, false},
        {"actionSaveAs", Qt::CTRL | Qt::SHIFT | Qt::Key_S, false},
        {"actionOpen", Qt::CTRL | Qt::Key_O, false},
        {"actionNew", Qt::CTRL | Qt::Key_N, false},
    };
    QMap<QString, int> fired;
    for (const Key &key : keys) {
        QAction *shortcut = action(*m_window, key.action);
        QCOMPARE(shortcut->shortcut(), key.keys);
        connect(shortcut, &QAction::triggered, this, [&fired, key] { ++fired[QLatin1String(key.action)]; });
    }
    const auto press = [this](const QKeySequence &keys) {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(m_window.get(), combination.key(), combination.keyboardModifiers());
    };

    QStringList liveDuringWait;
    QAbstractButton *cancel = button(editor, "btnModBusCancel");
    QVERIFY(duringTheWait(cancel, waitStarter(editor, wait), [&] {
        for (const Key &key : keys)
            press(key.keys);
        for (const char *name : {"actionAdd", "actionRemove", "actionSave", "actionSaveAs", "actionOpen",
                                 "actionNew", "actionCopy", "actionPaste", "actionSaveAsTemplate",
                                 "actionSettings", "actionHelp"}) {
            if (action(*m_window, name)->isEnabled())
                liveDuringWait << QLatin1String(name);
        }
        if (tree(*m_window)->isEnabled())
            liveDuringWait << QStringLiteral("the tree");
        for (const char *name : {"btnGetTagsFromDevice", "btnSaveInDevice", "btnRestoreTags", "btnSaveTags",
                                 "btnRollBackTags", "btnCheck", "btnSaveInterfaceCfg"}) {
            if (button(editor, name)->isEnabled())
                liveDuringWait << QLatin1String(name);
        }
        clickAt(cancel);
    }, requestSent()));
    QVERIFY2(fired.isEmpty(), qPrintable(QStringList(fired.keys()).join(QStringLiteral(", "))));
    QVERIFY2(liveDuringWait.isEmpty(), qPrintable(liveDuringWait.join(QStringLiteral(", "))));
    // The keys held during the wait reach the window as keys, not as
    // shortcuts.
    settle();
    QVERIFY2(fired.isEmpty(), qPrintable(QStringList(fired.keys()).join(QStringLiteral(", "))));
    QVERIFY(tree(*m_window)->isEnabled());

    // After the wait each fires again; every question and dialog is
    // cancelled.
    for (const Key &key : keys) {
        select(*m_window, key.onPort ? static_cast<ServerItem *>(device->port()) : device);
        settle();
        QVERIFY2(action(*m_window, key.action)->isEnabled(), key.action);
        // (A dialog the key before opened may leave no window active.)
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        press(key.keys);
        settle();
        QVERIFY2(fired.value(QLatin1String(key.action)) == 1, key.action);
    }
    QCOMPARE(m_window->ports().size(), 1);
    QCOMPARE(m_window->ports().constFirst()->devices().size(), 1);
}

void TestMainWindowWait::typedKeysArriveAfterTheWait_data()
{
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QString>("typing");
    for (const QString &wait : {QStringLiteral("check"), QStringLiteral("read")}) {
        for (const char *typing : {"into the field", "Tab moves on", "a click moves the focus"})
            QTest::addRow("%s, %s", typing, qPrintable(wait)) << wait << QString::fromLatin1(typing);
    }
}

void TestMainWindowWait::typedKeysArriveAfterTheWait()
{
    QFETCH(QString, wait);
    QFETCH(QString, typing);
    DeviceEditor *editor = openNetPage(wait);
    QVERIFY(editor);
    auto *net = editor->findChild<InterfaceWidget *>();
    auto *first = net->findChild<QSpinBox *>(QStringLiteral("spnRequestTimeout"));
    auto *other = net->findChild<QSpinBox *>(QStringLiteral("spnByteTimeout"));
    QVERIFY(first && other);
    QCOMPARE(first->maximum(), 9999);
    // Where Tab goes from the first field.
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    auto *next = qobject_cast<QSpinBox *>(QApplication::focusWidget());
    QVERIFY(next && next != first);
    first->setFocus();
    first->selectAll();
    const int nextValue = next->value();
    const int otherValue = other->value();
    m_instrument->instrument().setSilent(true);

    // Keys go where the window sends them: to its focus widget.
    const auto type = [](const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    QStringList focusDuringWait;
    QAbstractButton *cancel = button(editor, "btnModBusCancel");
    QVERIFY(duringTheWait(cancel, waitStarter(editor, wait), [&] {
        focusDuringWait << QApplication::focusWidget()->objectName();
        type(QStringLiteral("73"));
        if (typing == QLatin1String("Tab moves on")) {
            press(Qt::Key_Tab);
            type(QStringLiteral("41"));
        } else if (typing == QLatin1String("a click moves the focus")) {
            clickAt(other);
            press(Qt::Key_End);
            type(QStringLiteral("6"));
        }
        clickAt(cancel);
        focusDuringWait << QApplication::focusWidget()->objectName();
    }, requestSent()));
    // Neither a key, nor a click elsewhere or on Cancel moved the focus
    // during the wait.
    QCOMPARE(focusDuringWait, QStringList({first->objectName(), first->objectName()}));
    QTRY_COMPARE(first->value(), 73);
    if (typing == QLatin1String("Tab moves on")) {
        QTRY_COMPARE(next->value(), 41);
        QCOMPARE(QApplication::focusWidget(), next);
    } else {
        QCOMPARE(next->value(), nextValue);
    }
    if (typing == QLatin1String("a click moves the focus"))
        QTRY_COMPARE(other->value(), otherValue * 10 + 6);
    else
        QCOMPARE(other->value(), otherValue);
}

void TestMainWindowWait::escapeCancelsTheWait()
{
    DeviceEditor *editor = openNetPage(QStringLiteral("check"));
    QVERIFY(editor);
    auto *field = editor->findChild<QSpinBox *>(QStringLiteral("spnRequestTimeout"));
    QVERIFY(field);
    field->setFocus();
    m_instrument->instrument().setSilent(true);

    QElapsedTimer sinceEscape;
    QAbstractButton *cancel = button(editor, "btnModBusCancel");
    QVERIFY(duringTheWait(cancel, waitStarter(editor, QStringLiteral("check")), [&] {
        sinceEscape.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }, requestSent()));
    QVERIFY2(sinceEscape.elapsed() < kSilenceTimeoutMs / 2, qPrintable(QString::number(sinceEscape.elapsed())));
    QVERIFY(!editor->isDeviceChecked());
    QVERIFY(!cancel->isEnabled());
    QCOMPARE(QApplication::focusWidget(), field);
}

QTEST_MAIN(TestMainWindowWait)
#include "tst_mainwindowwait.moc"
