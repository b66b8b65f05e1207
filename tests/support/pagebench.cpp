/*
 * Helpers for device page tests. A bench puts a device from a template into a fixture, optionally
 * lets a callback seed the fixture and device, and only then opens the editor. Lookups end the
 * test with qFatal when a widget, tag or button is missing. User actions click the editor's named
 * buttons or trigger its write actions, with Yes queued for the write question. Write summaries
 * are read back from the fixture's write log.
 */
#include "support/pagebench.h"

#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSpinBox>
#include <QTranslator>
#include <QWidget>

namespace testsupport::page {

namespace {

// A widget of the editor or its pages by object name (the test fails hard without it).
template<class T>
T *child(const QWidget *root, const char *name)
{
    auto *found = root ? root->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

} // namespace

// Delegates to the unopened constructor so the device exists while prepare runs; the editor opens
// only afterwards, so it sees what prepare seeded. A null prepare just opens.
PageBench::PageBench(const QString &templateName, PageFixture::Transport transport,
                     const std::function<void(PageFixture &, Device *)> &prepare)
    : PageBench(templateName, transport, Unopened{})
{
    if (prepare)
        prepare(fixture, fixture.device());
    open();
}

PageBench::PageBench(const QString &templateName, PageFixture::Transport transport, Unopened)
    : fixture(transport)
{
    fixture.addDeviceFromTemplate(templateName);
}

DeviceEditor *PageBench::open()
{
    editor = fixture.openEditor();
    return editor;
}

bool PageBench::isModified(const QString &tag) const
{
    return this->tag(tag)->isModified();
}

Tag *PageBench::tag(const QString &name) const
{
    Tag *found = fixture.tag(name);
    if (!found)
        qFatal("no tag %s", qPrintable(name));
    return found;
}

QWidget *PageBench::widget(const QString &name) const
{
    QWidget *found = fixture.findWidget(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

bool PageBench::check() const
{
    // False while no editor has been opened.
    return editor && editor->checkDevice(-1, -1);
}

QAbstractButton *startPolling(const PageBench &bench, int periodMs)
{
    return startPolling(bench.editor, periodMs);
}

QAbstractButton *startPolling(DeviceEditor *editor, int periodMs)
{
    // Period checkbox, unit and value are all set before the click, so polling starts with this
    // period.
    child<QCheckBox>(editor, "chkPeriod")->setChecked(true);
    child<QComboBox>(editor, "cmbTimes")->setCurrentIndex(0); // milliseconds
    child<QSpinBox>(editor, "spnPeriod")->setValue(periodMs);
    QAbstractButton *startStop = button(editor, "btnStartStop");
    startStop->click();
    return startStop;
}

QStringList wrongEditorClasses(const QList<QPair<QString, QString>> &cases)
{
    QStringList wrong;
    // Only mismatches are listed, as "name: chosen class"; an empty result means every case chose
    // the expected class.
    for (const auto &[name, editorClass] : cases) {
        const QString chosen = DeviceEditorFactory::editorClassName(name);
        if (chosen != editorClass)
            wrong << QStringLiteral("%1: %2").arg(name, chosen);
    }
    return wrong;
}

bool installRussian(QTranslator &translator)
{
    // When loading fails, installTranslator is not attempted and the result is false.
    return translator.load(QStringLiteral(":/lang/ru_ru.qm")) && QCoreApplication::installTranslator(&translator);
}

QAbstractButton *button(const QWidget *root, const char *name)
{
    auto *found = root ? root->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no button %s", name);
    return found;
}

void refresh(DeviceEditor *editor)
{
    button(editor, "btnRefresh")->click();
}

void readAll(DeviceEditor *editor)
{
    button(editor, "btnGetTagsFromDevice")->click();
}

namespace {

void triggerWrite(PageFixture &fixture, const char *actionName)
{
    auto *action = fixture.editor()->findChild<QAction *>(QLatin1String(actionName));
    if (!action)
        qFatal("no action %s", actionName);
    // The Yes is queued before the trigger because the write question appears while the action
    // runs.
    fixture.boxes().queue(QMessageBox::Yes);
    action->trigger();
}

} // namespace

void writeAll(PageFixture &fixture)
{
    triggerWrite(fixture, "actionWriteAll");
}

void writeChanges(PageFixture &fixture)
{
    triggerWrite(fixture, "actionWriteChanges");
}

QVector<quint16> wordsWrittenAt(const PageFixture &fixture, int address)
{
    QVector<quint16> words;
    // Only writes that start exactly at address count, and their words are appended in log order:
    // writes at 0x84 of {1,2} and then {3} give {1,2,3}. A write that starts earlier and covers
    // address is not included.
    for (const ModbusRequest &r : fixture.writes()) {
        if (r.address == address)
            words += r.words;
    }
    return words;
}

QList<int> writtenAddresses(const PageFixture &fixture)
{
    QList<int> addresses;
    // One entry per write in log order, duplicates kept.
    for (const ModbusRequest &r : fixture.writes())
        addresses << r.address;
    return addresses;
}

} // namespace testsupport::page
