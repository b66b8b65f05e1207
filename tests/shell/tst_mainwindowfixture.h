#pragma once

// Shared pieces of the main window tests: a temporary data folder, an
// answerer for the modal boxes and dialogs the window opens, and access to
// the window's tree and actions.

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"
#include "settings/qjsonsettings.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>
#include <memory>

namespace fixture {

// Switches the working directory, and so the program's data folder, to a
// fresh temporary folder for the lifetime of the object.
class DataFolder
{
public:
    DataFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        AppSettings::reinitialize();
        DeviceTemplateCatalog::reinitialize();
    }
    ~DataFolder()
    {
        QDir::setCurrent(m_previous);
        AppSettings::reinitialize();
        DeviceTemplateCatalog::reinitialize();
    }
    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? QDir(m_dir.path()).absolutePath() : QDir(m_dir.path()).absoluteFilePath(relative);
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Answers what becomes the application's active modal widget. A message box
// is recorded and answered with the next queued button (or the default
// answer); any other dialog is handed to the next queued handler, or
// rejected when none is queued.
class ModalAnswerer : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
    };

    explicit ModalAnswerer(QMessageBox::StandardButton defaultAnswer = QMessageBox::Cancel)
        : m_defaultAnswer(defaultAnswer)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start(5);
    }

    void queue(QMessageBox::StandardButton button) { m_buttons.enqueue(button); }
    void queueDialog(std::function<void(QDialog *)> handler) { m_dialogs.enqueue(std::move(handler)); }
    void setDefaultAnswer(QMessageBox::StandardButton button) { m_defaultAnswer = button; }

    QList<Box> boxes;
    int dialogCount = 0;

    QStringList texts() const
    {
        QStringList result;
        for (const Box &box : boxes)
            result << box.text;
        return result;
    }
    void clear() { boxes.clear(); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_lastSeen || !modal->isVisible())
            return;
        m_lastSeen = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({box->windowTitle(), box->text()});
            const auto wanted = m_buttons.isEmpty() ? m_defaultAnswer : m_buttons.dequeue();
            QAbstractButton *button = box->button(wanted);
            if (!button)
                button = box->escapeButton();
            if (!button)
                button = box->defaultButton();
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            ++dialogCount;
            if (m_dialogs.isEmpty())
                dialog->reject();
            else
                m_dialogs.dequeue()(dialog);
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_lastSeen;
    QMessageBox::StandardButton m_defaultAnswer;
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<std::function<void(QDialog *)>> m_dialogs;
};

// A file dialog handler that picks fileName (or cancels with an empty name).
inline std::function<void(QDialog *)> chooseFile(const QString &fileName)
{
    return [fileName](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files || fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(fileName);
        dialog->accept(); // QFileDialog's own accept(), as its OK button would
    };
}

inline QAction *action(const MainWindow &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// The tree of ports and devices (the scan page has a tree of the same name).
inline QTreeWidget *tree(const MainWindow &window)
{
    return window.findChild<QWidget *>(QStringLiteral("tabObects"))->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
}

inline ServerItem *nodeOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).value<ServerItem *>() : nullptr;
}

inline QTreeWidgetItem *itemOf(const MainWindow &window, const ServerItem *node)
{
    for (QTreeWidgetItemIterator it(tree(window)); *it; ++it) {
        if (nodeOf(*it) == node)
            return *it;
    }
    return nullptr;
}

inline int itemCount(const MainWindow &window)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tree(window)); *it; ++it)
        ++count;
    return count;
}

inline void select(const MainWindow &window, const ServerItem *node)
{
    QTreeWidgetItem *item = itemOf(window, node);
    QVERIFY(item);
    tree(window)->setCurrentItem(item);
}

inline QString currentText(const MainWindow &window)
{
    QTreeWidgetItem *item = tree(window)->currentItem();
    return item ? item->text(0) : QString();
}

// Writes a configuration file the way the program does: "srv", "app" and
// "scan_settings" members of one JSON object.
inline void writeConfig(const QString &fileName, const QVariantMap &srv, const QVariantMap &app = {})
{
    QSettings file(fileName, jsonFormat());
    file.setValue(QStringLiteral("srv"), srv);
    file.setValue(QStringLiteral("scan_settings"), QVariantMap());
    file.setValue(QStringLiteral("app"), app);
    file.sync();
}

inline QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A tree map of ports, each with the named devices (no tags), built with the
// tree's own classes.
inline QVariantMap treeMap(const QList<QPair<QString, QStringList>> &ports)
{
    Server server;
    for (const auto &entry : ports) {
        Port *port = server.addPort(entry.first, -1);
        for (const QString &deviceName : entry.second) {
            Device *device = port->addDevice(deviceName, -1);
            device->setComment(deviceName + QStringLiteral(" comment"));
        }
    }
    return server.save();
}

// The start-up file's configuration entry.
inline QString startupEntry()
{
    const QSettings startup(AppSettings::startupFileName(), jsonFormat());
    return startup.value(QStringLiteral("cfg_filename")).toString();
}

// Like main(): settings first, then the window; the window's queued first
// event is delivered before it is handed out.
inline std::unique_ptr<MainWindow> makeWindow()
{
    AppSettings::instance()->load();
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    return window;
}

inline Device *firstDevice(const MainWindow &window)
{
    for (Port *port : window.server()->ports()) {
        if (!port->devices().isEmpty())
            return port->devices().first();
    }
    return nullptr;
}

} // namespace fixture
