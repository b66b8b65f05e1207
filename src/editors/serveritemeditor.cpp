/*
 * Stacked editor area beside the tree. The constructor adds a help page and a port page, keyed by
 * item kind. setItem either shows one of those pages or creates a device editor from the factory,
 * once per device, and keeps it in m_deviceEditors until removeDeviceEditor drops it.
 * onCurrentChanged keeps updates on only for the page shown. The size overrides report that page's
 * size plus the stack's margins, so the area around the stack follows the visible page alone.
 */
#include "editors/serveritemeditor.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/serveritem.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"
#include "editors/dummyeditor.h"
#include "editors/port/porteditor.h"
#include "editors/port/porttest.h"
#include "shell/application.h"

#include <QLayout>
#include <QTextCursor>

ServerItemEditor::ServerItemEditor(QWidget *parent)
    : QStackedWidget(parent)
{
    LOG_INFO;
    m_helpPage = new DummyEditor(this);
    loadHelpText();
    // Server items are shown on the help page.
    m_pages.insert(ServerItem::ServerKind, m_helpPage);
    addWidget(m_helpPage);

    m_portEditor = new PortEditor(this);
    m_pages.insert(ServerItem::PortKind, m_portEditor);
    addWidget(m_portEditor);

    connect(m_helpPage, &IServerItemEditor::changed, this, &ServerItemEditor::changed);
    connect(m_portEditor, &IServerItemEditor::changed, this, &ServerItemEditor::changed);

    // Index 0 is the help page.
    setCurrentIndex(0);
    m_helpPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QStackedWidget::currentChanged, this, &ServerItemEditor::onCurrentChanged);
    // Called directly because the setCurrentIndex above ran before the connection, so the first
    // page's update state is set here.
    onCurrentChanged(currentIndex());
}

ServerItemEditor::~ServerItemEditor() = default;

void ServerItemEditor::loadHelpText()
{
    QPlainTextEdit *view = m_helpPage->textEdit;
    view->clear();
    QStringList lines;
    // Lines are appended one at a time; on failure a single translated line is shown instead.
    if (Application::readHelpText(lines)) {
        for (const QString &line : std::as_const(lines))
            view->appendPlainText(line);
    } else {
        view->appendPlainText(tr("Can't open help file"));
    }
    // Moves the cursor to the start so the view opens at the top of the text.
    view->moveCursor(QTextCursor::Start);
}

bool ServerItemEditor::setItem(ServerItem *item)
{
    if (!item)
        return false;
    // The lookup is by item pointer and comes before any check of the item's kind.
    if (DeviceEditor *editor = m_deviceEditors.value(item)) {
        setCurrentWidget(editor);
        return false;
    }
    if (item->type() == ServerItem::DeviceKind) {
        auto *device = static_cast<Device *>(item);
        const QString templateName = device->templateName();
        LOG_INFO << "try select editor by template:" << (QLatin1Char('"') + templateName + QLatin1Char('"'));
        DeviceEditor *editor = DeviceEditorFactory::create(templateName, this);
        editor->setItem(item);
        connect(editor, &IServerItemEditor::changed, this, &ServerItemEditor::changed);
        // The stack reports whether any editor or port test is busy, not only this editor's state.
        connect(editor, &DeviceEditor::busyChanged, this, [this] { emit busyChanged(isAnyEditorBusy()); });
        // Keyed by the item pointer; removeDeviceEditor takes the entry out again.
        m_deviceEditors.insert(item, editor);
        addWidget(editor);
        // editorAdded fires while the previous page is still current.
        emit editorAdded();
        setCurrentWidget(editor);
        LOG_INFO << "*** EXIT ***";
        return true;
    }
    // No page for other kinds (tags are not in the tree): the stack stays.
    IServerItemEditor *page = m_pages.value(item->type());
    if (!page)
        return false;
    // The shared page is loaded with this item each time it is selected.
    page->setItem(item);
    setCurrentWidget(page);
    LOG_INFO << "*** EXIT ***";
    return true;
}

void ServerItemEditor::removeDeviceEditor(ServerItem *item)
{
    LOG_INFO;
    if (!item || item->type() != ServerItem::DeviceKind)
        return;
    DeviceEditor *editor = m_deviceEditors.take(item);
    if (editor) {
        // Disconnected first so nothing the editor emits while it goes is relayed.
        disconnect(editor, nullptr, this, nullptr);
        editor->disconnectEditor();
        removeWidget(editor);
        // deleteLater leaves the actual destruction to the event loop, after the current call
        // returns.
        editor->deleteLater();
    }
    LOG_INFO << "completed";
}

void ServerItemEditor::saveFieldsInTagsAllEditors()
{
    LOG_INFO;
    for (DeviceEditor *editor : std::as_const(m_deviceEditors))
        editor->writeFieldsInTags();
}

void ServerItemEditor::reloadFileBufferOfCurrenEditor()
{
    LOG_INFO;
    if (DeviceEditor *editor = currentDeviceEditor())
        editor->reloadFileBuffer();
}

void ServerItemEditor::reloadFileBufferOfAllEditors()
{
    // Every device shown so far keeps the file just saved, not only the
    // one on screen: its editor does not take it again when shown.
    for (DeviceEditor *editor : std::as_const(m_deviceEditors))
        editor->reloadFileBuffer();
}

void ServerItemEditor::paste(const QVariantMap &settings)
{
    if (DeviceEditor *editor = currentDeviceEditor())
        editor->paste(settings);
}

DeviceEditor *ServerItemEditor::currentDeviceEditor() const
{
    auto *editor = qobject_cast<DeviceEditor *>(currentWidget());
    // Only editors held in m_deviceEditors count, so a help or port page gives null.
    for (DeviceEditor *known : m_deviceEditors) {
        if (known == editor)
            return editor;
    }
    return nullptr;
}

DeviceEditor *ServerItemEditor::deviceEditor(ServerItem *item) const
{
    return m_deviceEditors.value(item, nullptr);
}

void ServerItemEditor::setPagesEnabled(bool enabled)
{
    // Covers every widget in the stack, device editors included.
    for (int i = 0; i < count(); ++i)
        widget(i)->setEnabled(enabled);
}

IServerItemEditor *ServerItemEditor::pageByType(int type) const
{
    return m_pages.value(type, nullptr);
}

bool ServerItemEditor::isAnyEditorBusy()
{
    return DeviceEditor::isAnyEditorBusy() || PortTest::isWaiting();
}

void ServerItemEditor::cancelBusyEditors()
{
    DeviceEditor::cancelAll();
    PortTest::cancelAll();
}

void ServerItemEditor::onCurrentChanged(int index)
{
    // A switch of pages turns the stack's updates off and on again, which
    // visits every widget below it except pages whose updates are off of
    // their own: so only the page shown has them on.
    QWidget *page = widget(index);
    // Only the page being left is switched off; the others are already off.
    if (m_shownPage && m_shownPage != page)
        m_shownPage->setUpdatesEnabled(false);
    if (page)
        page->setUpdatesEnabled(true);
    m_shownPage = page;
    // The stack's size is the shown page's: the area around it follows.
    updateGeometry();
}

QLayoutItem *ServerItemEditor::shownItem() const
{
    const int index = currentIndex();
    // The layout item at the current index is the shown page; an index of -1 means the stack is
    // empty.
    return index >= 0 && layout() ? layout()->itemAt(index) : nullptr;
}

QSize ServerItemEditor::withMargins(const QSize &size) const
{
    const QMargins margins = contentsMargins();
    // A 400×300 page with 9 px margins on every side gives 418×318.
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ServerItemEditor::sizeHint() const
{
    const QLayoutItem *item = shownItem();
    // With no page shown, QStackedWidget's size over all pages is used.
    return item ? withMargins(item->sizeHint()) : QStackedWidget::sizeHint();
}

QSize ServerItemEditor::minimumSizeHint() const
{
    const QLayoutItem *item = shownItem();
    return item ? withMargins(item->minimumSize()) : QStackedWidget::minimumSizeHint();
}

bool ServerItemEditor::hasHeightForWidth() const
{
    const QLayoutItem *item = shownItem();
    return item ? item->hasHeightForWidth() : QStackedWidget::hasHeightForWidth();
}

int ServerItemEditor::heightForWidth(int width) const
{
    const QLayoutItem *item = shownItem();
    if (!item)
        return QStackedWidget::heightForWidth(width);
    const QMargins margins = contentsMargins();
    // The page gets the width minus the side margins. For example, a width of 500 with 9 px
    // margins asks the page for 482, the answer is raised to at least the page's minimum height,
    // and then the top and bottom margins are added.
    const int height = qMax(item->heightForWidth(width - margins.left() - margins.right()), item->minimumSize().height());
    return height + margins.top() + margins.bottom();
}

void ServerItemEditor::onSave()
{
    // Saving copies every device editor's form into its tags.
    saveFieldsInTagsAllEditors();
}
