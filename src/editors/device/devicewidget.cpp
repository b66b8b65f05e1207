/*
 * Base of the device pages: it forwards the editor's operations to the child pages kept in
 * childPages (page to key), which sit as tabs of `tabs` or in stacked widgets, and runs the shared
 * device helpers. Only the outermost page follows the device's readings, and initWidget() and
 * showDeviceState() renew that following. Refreshes and commands are refused while any editor is
 * busy, run inside a DeviceEditor::BusyScope, and update the buttons after the scope closes. A
 * language change goes through QWidget::event to changeEvent, which retitles the tabs, and then to
 * showStateAgain(), which shows the device again with forwarding held back by m_showingStateAgain.
 */
#include "editors/device/devicewidget.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/tag.h"
#include "editors/currentpagesize.h"
#include "editors/device/deviceeditor.h"
#include "editors/helpers/decimalinput.h"
#include "editors/scrollareafit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>

DeviceWidget::DeviceWidget(DeviceEditor *editor)
    : QWidget(editor)
    , editor(editor)
{
    // Every fraction field of the pages takes "." and "," alike.
    DecimalInput::install();
    // With a null editor these connections are not made, and the helpers below that need the
    // editor check for it and return.
    if (editor) {
        connect(editor, &DeviceEditor::updateWidgetButtons, this, [this] { updateCommandButtons(); });
        // The readings shown turn old when the link is lost and current again when it returns.
        connect(editor, &DeviceEditor::deviceLinkChanged, this, [this] { LiveReading::markAgain(this->editor, this); });
        // So do they when the device is checked off, and again once checked.
        connect(editor, &DeviceEditor::deviceCheckChanged, this, [this] { LiveReading::markAgain(this->editor, this); });
    }
}

DeviceWidget::~DeviceWidget() = default;

void DeviceWidget::initWidget()
{
    followReadings();
    // The page != this test keeps a page listed under itself from recursing without end; the other
    // forwarding loops use it for the same reason.
    for (DeviceWidget *page : childPages.keys()) {
        if (page != this)
            page->initWidget();
    }
    // The event goes straight to the virtual changeEvent, not to event(), so the model page's form
    // texts and the tab titles are set without showStateAgain() running.
    QEvent languageChange(QEvent::LanguageChange);
    changeEvent(&languageChange);
}

void DeviceWidget::showTagsInFields()
{
    for (DeviceWidget *page : childPages.keys()) {
        if (page != this)
            page->showTagsInFields();
    }
}

void DeviceWidget::showDeviceState()
{
    // While showStateAgain() runs, the base neither renews the reading watch nor hands anything
    // down; a subclass override still redraws its own page.
    if (m_showingStateAgain)
        return;
    followReadings();
    for (DeviceWidget *page : childPages.keys()) {
        if (page != this)
            page->showDeviceState();
    }
}

void DeviceWidget::showDeviceChannels(const QString &tag, QVariant value)
{
    // clearChannelValues() calls this with an empty value, and the flag stops that value from
    // reaching the child pages.
    if (m_clearingChannels || m_showingStateAgain)
        return;
    for (DeviceWidget *page : childPages.keys()) {
        if (page != this)
            page->showDeviceChannels(tag, value);
    }
}

int DeviceWidget::setChildWidgetInTab(QWidget *page, QTabWidget *tabWidget, const QString &key)
{
    LOG_INFO;
    // The first tab widget given becomes the page's own; later calls ignore their tabWidget
    // argument and add to that one.
    if (!tabs)
        tabs = tabWidget;
    if (!tabs || !page)
        return -1;
    // The page goes in at the end: with three tabs it becomes index 3, and that index is returned.
    const int index = tabs->count();
    tabs->insertTab(index, page, key);
    // A plain QWidget becomes a tab, but it is not a child page, so nothing is forwarded to it.
    if (auto *child = qobject_cast<DeviceWidget *>(page); child && child != this)
        childPages.insert(child, key);
    return index;
}

bool DeviceWidget::validateInput()
{
    bool ok = true;
    for (DeviceWidget *page : childPages.keys()) {
        // No short-circuit: every child page validates even after one fails.
        if (page != this && !page->validateInput())
            ok = false;
    }
    return ok;
}

void DeviceWidget::disconnectWidget()
{
    for (DeviceWidget *page : childPages.keys()) {
        if (page != this)
            page->disconnectWidget();
    }
}

void DeviceWidget::removeChildWidgetFromTab(const QString &key)
{
    // Only the first entry with the key in map order is removed; the return keeps the erased
    // iterator from being used again.
    for (auto it = childPages.begin(); it != childPages.end(); ++it) {
        if (it.value() != key)
            continue;
        DeviceWidget *page = it.key();
        childPages.erase(it);
        if (tabs) {
            const int index = tabs->indexOf(page);
            if (index >= 0)
                tabs->removeTab(index);
        }
        // deleteLater lets the page finish any event it is handling before it is destroyed.
        page->deleteLater();
        return;
    }
}

DeviceWidget *DeviceWidget::childPage(const QString &key) const
{
    for (auto it = childPages.cbegin(); it != childPages.cend(); ++it) {
        if (it.value() == key)
            return it.key();
    }
    return nullptr;
}

void DeviceWidget::followReadings()
{
    // A page nested in another DeviceWidget leaves the following of readings to the outer page.
    for (const QWidget *outer = parentWidget(); outer; outer = outer->parentWidget()) {
        if (qobject_cast<const DeviceWidget *>(outer))
            return;
    }
    // The watch is made once and reused; follow() runs on every init and state display.
    if (!m_readingWatch)
        m_readingWatch = new LiveReadingWatch(editor, this);
    m_readingWatch->follow();
}

bool DeviceWidget::event(QEvent *event)
{
    // QWidget hands a language change to the page's changeEvent and then to
    // every child widget, child pages included.
    const bool handled = QWidget::event(event);
    // The device values are put back only after the base has re-translated every text; the base's
    // result is returned unchanged.
    if (event->type() == QEvent::LanguageChange)
        showStateAgain();
    return handled;
}

void DeviceWidget::showStateAgain()
{
    // Leaf pages and pages without a device show nothing again.
    if (childPages.isEmpty() || !editor || !editor->device())
        return;
    m_showingStateAgain = true;
    showDeviceState();
    m_showingStateAgain = false;
}

void DeviceWidget::changeEvent(QEvent *event)
{
    // Font, style and palette changes still relayout and repaint the page.
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !tabs)
        return;
    for (auto it = childPages.cbegin(); it != childPages.cend(); ++it) {
        const int index = tabs->indexOf(it.key());
        if (index < 0)
            continue;
        const QString &key = it.value();
        // Keys stay untranslated; only the titles go through tr(), and the "Tags" key shows
        // "Register Map". A key not listed keeps its title.
        if (key == QLatin1String("Measure"))
            tabs->setTabText(index, tr("Measure"));
        else if (key == QLatin1String("Net"))
            tabs->setTabText(index, tr("Net"));
        else if (key == QLatin1String("ModbusLog"))
            tabs->setTabText(index, tr("Modbus Log"));
        else if (key == QLatin1String("Tags"))
            tabs->setTabText(index, tr("Register Map"));
        else if (key == QLatin1String("Archive"))
            tabs->setTabText(index, tr("Archive"));
    }
}

// ---- shared page helpers ------------------------------------------------------------

QList<DeviceWidget *> DeviceWidget::addStandardPages(const PageFrame &frame, const QList<StandardPage> &pages)
{
    QList<DeviceWidget *> made;
    // The channel names are this page's texts.
    const QString textContext = QString::fromLatin1(metaObject()->className());
    for (StandardPage which : pages) {
        DeviceWidget *page = StandardPages::create(which, editor, frame, textContext);
        // A page that StandardPages cannot create is skipped and left out of the returned list.
        if (!page)
            continue;
        const QString key = StandardPages::key(which);
        // Without the frame's stacked widget, the start/stop or comment page becomes a tab
        // instead.
        if (which == StandardPage::StartStop && frame.startStopStack)
            enterChildPage(page, frame.startStopStack, key);
        else if (which == StandardPage::Comment && frame.commentStack)
            enterChildPage(page, frame.commentStack, key);
        else
            setChildWidgetInTab(page, frame.tabs, key);
        made.append(page);
    }
    // Every request for a device check reaches the network page.
    if (DeviceWidget *net = childPage(StandardPages::key(StandardPage::Net))) {
        // Signal-to-signal forwarding; Qt::UniqueConnection keeps repeated calls from adding
        // duplicate connections.
        connect(this, &DeviceWidget::connecting, net, &DeviceWidget::connecting, Qt::UniqueConnection);
        for (DeviceWidget *page : made) {
            // The Net page is not connected to itself, which would re-emit its own signal without
            // end.
            if (page != net)
                connect(page, &DeviceWidget::connecting, net, &DeviceWidget::connecting, Qt::UniqueConnection);
        }
    }
    // The forms hold the start/stop and comment pages in scroll areas
    // without scroll bars: these must not cut them off.
    ScrollAreaFit::applyWithin(this);
    // A wide tab (the measurement table, an archive) widens no other.
    CurrentPageSize::follow(frame.tabs);
    return made;
}

void DeviceWidget::enterChildPage(DeviceWidget *page, QStackedWidget *stack, const QString &key)
{
    if (!page || page == this)
        return;
    // The page is listed even when no stack is given.
    childPages.insert(page, key);
    if (stack) {
        stack->addWidget(page);
        stack->setCurrentWidget(page);
    }
}

bool DeviceWidget::ensureDeviceChecked()
{
    if (!editor)
        return false;
    // The check runs in the handlers of connecting(), so the state is read again after the emit.
    if (!editor->isDeviceChecked())
        emit connecting();
    return editor->isDeviceChecked();
}

bool DeviceWidget::refreshDevice()
{
    return refreshDevice([this] { return editor->readChannels(); });
}

bool DeviceWidget::refreshDevice(const std::function<bool()> &readChannels)
{
    // A refused refresh shows no message.
    if (!editor || !editor->device() || DeviceEditor::isAnyEditorBusy())
        return false;
    bool ok = false;
    {
        DeviceEditor::BusyScope scope(editor);
        if (ensureDeviceChecked()) {
            const bool channels = readChannels();
            // Both reads run even when the channels fail, so the state tags are still read.
            const bool state = editor->readStateTags();
            ok = channels && state;
            showRefreshResult(ok);
        } else {
            editor->showMessage(tr("<p style=\"color: red;\">Device %1 checking error.</p>").arg(editor->deviceName()));
        }
    }
    // showDeviceState() and updateButtons() run after the busy scope has closed, so the buttons
    // see the editor free.
    if (editor->device()) {
        {
            // What the page shows of the state is no choice of the user's.
            const DeviceEditor::ProgramUpdate update(editor);
            showDeviceState();
        }
        editor->updateButtons();
    }
    return ok;
}

bool DeviceWidget::refreshDeviceReading(const QStringList &tags)
{
    return refreshDevice([this, tags] {
        bool ok = true;
        for (const QString &tag : tags)
            ok = editor->readTag(tag) && ok;
        return editor->readChannels() && ok;
    });
}

void DeviceWidget::showRefreshResult(bool ok)
{
    editor->showMessage(tr("<p style=\"color: %1;\">Update of measurement results completed %2</p>")
                            .arg(ok ? QStringLiteral("green") : QStringLiteral("red"),
                                 ok ? tr("successfully") : tr("with errors")));
}

LiveReading DeviceWidget::liveReading(const QString &tag) const
{
    return LiveReading::of(editor, tag);
}

QString DeviceWidget::currentReadingText(const QString &tag, const std::function<QString(double)> &format) const
{
    // A reading the refresh could not renew is still the last one taken.
    const LiveReading reading = liveReading(tag);
    // An old reading is formatted the same way as a current one; only a missing one gives the
    // dash.
    if (reading.isNone())
        return LiveReading::noneText();
    return format(reading.value().toDouble());
}

void DeviceWidget::clearChannelValues(const QStringList &tags)
{
    if (!editor)
        return;
    // Only the outermost call clears the flag, so nested calls keep the hand-down blocked until it
    // ends.
    const bool outer = !m_clearingChannels;
    m_clearingChannels = true;
    for (const QString &tag : tags) {
        // The tag's reading is forgotten only when the device has the tag; the editor's value is
        // forgotten either way.
        if (Tag *t = editor->device() ? editor->device()->tag(tag) : nullptr)
            t->forgetReading();
        editor->forgetTagValue(tag);
        showDeviceChannels(tag, QVariant());
    }
    if (outer)
        m_clearingChannels = false;
}

void DeviceWidget::addCommandButton(QAbstractButton *button, std::function<bool()> condition)
{
    if (!button)
        return;
    // The button is held through a QPointer, so one deleted later is skipped when the buttons are
    // updated.
    m_commandButtons.append({button, std::move(condition)});
    updateCommandButtons();
}

void DeviceWidget::addCheckedCommandButtons(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons)
        addCommandButton(button, [this] { return editor->isDeviceChecked(); });
}

void DeviceWidget::retranslatePage(QEvent *event, const std::function<void()> &retranslateForm)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateForm();
    // The qualified call takes the base's handling; the virtual call would reach the model page's
    // override, which calls this method again.
    DeviceWidget::changeEvent(event);
}

void DeviceWidget::updateCommandButtons()
{
    const bool free = !DeviceEditor::isAnyEditorBusy();
    for (const CommandButton &entry : std::as_const(m_commandButtons)) {
        if (entry.button)
            entry.button->setEnabled(free && (!entry.condition || entry.condition()));
    }
}

bool DeviceWidget::canRunCommand() const
{
    return editor && editor->device() && !DeviceEditor::isAnyEditorBusy();
}

bool DeviceWidget::runCommand(const DeviceCommand &command)
{
    if (!canRunCommand())
        return false;
    if (!editor->hasTag(command.tag)) {
        editor->showMessage(tr("<p style=\"color: red;\">Tag '%1' not found.</p>").arg(command.tag));
        return false;
    }
    // A command without a value (a blank field) asks nothing and sends nothing.
    if (!editor->mayWrite(command.tag, command.value, true))
        return false;
    if (!command.question.isEmpty()) {
        // Cancel is the default unless the command says otherwise, so Enter does not confirm a
        // risky command.
        const auto defaultButton = command.yesIsDefault ? QMessageBox::Yes : QMessageBox::Cancel;
        const auto answer = QMessageBox::warning(this, QStringLiteral("fieldtune"), command.question,
                                                 QMessageBox::Yes | QMessageBox::Cancel, defaultButton);
        // The modal box runs its own event loop, so the device is looked up again after it closes.
        if (answer != QMessageBox::Yes || !editor->device())
            return false;
    }
    bool ok = false;
    {
        DeviceEditor::BusyScope scope(editor);
        ok = editor->forceWriteUserValue(command.tag, command.value, command.modifiedMark);
    }
    if (editor->device())
        editor->updateButtons();
    return ok;
}

bool DeviceWidget::runBitCommand(const QString &tag, int mask, bool on, const std::function<bool(int word)> &accept)
{
    if (!canRunCommand())
        return false;
    if (!editor->hasTag(tag)) {
        editor->showMessage(tr("<p style=\"color: red;\">Tag '%1' not found.</p>").arg(tag));
        return false;
    }
    bool ok = false;
    {
        DeviceEditor::BusyScope scope(editor);
        // The word sent is the instrument's own word, just read, with the
        // bits changed: the write's origin check lets it through as read.
        int word = 0;
        // A cancel between the read and the write stops the write.
        if (editor->readTag(tag, word) && !scope.isCancelled()) {
            // For example, word 0b0101 with mask 0b0010 set gives 0b0111; with mask 0b0100 cleared
            // it gives 0b0001.
            const int changed = on ? word | mask : word & ~mask;
            if (!accept || accept(changed))
                ok = editor->forceWriteTag(tag, changed, true);
        }
    }
    if (editor->device())
        editor->updateButtons();
    return ok;
}

void DeviceWidget::showAccessMarks(const QList<AccessMark> &marks, const QString &on, const QString &off)
{
    if (!editor)
        return;
    // The access table is updated first, so the marks reflect the current "access" value; labels
    // that are null are skipped.
    editor->updateDeviceAccess(QStringLiteral("access"));
    for (const AccessMark &mark : marks) {
        if (mark.label)
            mark.label->setText(editor->checkGroupAccessByInterface(mark.group) ? on : off);
    }
}
