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
#include "support/datafolder.h"
#include "support/modalanswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>
#include <memory>

namespace fixture {

using DataFolder = testsupport::DataFolder;
using ModalAnswerer = testsupport::ModalAnswerer;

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

// Ticks the named templates in the device add dialog and confirms it.
inline std::function<void(QDialog *)> tickTemplates(const QStringList &names)
{
    return [names](QDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem *item = table->item(row, column);
                if (item && (item->flags() & Qt::ItemIsUserCheckable) && names.contains(item->text()))
                    item->setCheckState(Qt::Checked);
            }
        }
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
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

// The window started on the tree map as its configuration, shown at its
// first-start size (1039 x 597).
inline std::unique_ptr<MainWindow> makeWindowAtFirstStartSize(const QVariantMap &srv)
{
    AppSettings::initDefaults();
    writeConfig(AppSettings::defaultConfigFileName(), srv);
    auto window = makeWindow();
    window->resize(1039, 597);
    window->show();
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
