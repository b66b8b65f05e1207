#include "shell/scanner.h"

#include "core/debugqt.h"
#include "core/port.h"
#include "core/server.h"
#include "core/serialline.h"
#include "shell/scanthread.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QScopeGuard>
#include <QWidget>

namespace {

// The tree's serial ports on each scanned line, found by the line they use
// whatever the tree calls it.
ScanThread::TreePorts treePortsOn(const Server *server, const QStringList &portNames)
{
    ScanThread::TreePorts result;
    for (const QString &portName : portNames) {
        if (const QList<SerialLine::User> users = SerialLine(portName).usersIn(server); !users.isEmpty())
            result.insert(portName, users);
    }
    return result;
}

} // namespace

Scanner::Scanner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<SerialPortProtocol>();
    qRegisterMetaType<SerialPortSettings>();
    qRegisterMetaType<FoundedDevice>();
}

Scanner::~Scanner()
{
    // Left to end on its own, as after Cancel.
    giveUpThread();
}

void Scanner::setSettings(const ScannerSettings &settings)
{
    m_settings = settings;
}

void Scanner::setParentWidget(QWidget *widget)
{
    m_parentWidget = widget;
}

void Scanner::setServer(Server *server)
{
    m_server = server;
}

int Scanner::progressMaximum(const ScannerSettings &settings)
{
    if (!settings.use3Func && !settings.use17Func)
        return -1;
    const int addresses = settings.addressTo - settings.addressFrom + 1;
    return addresses * int(settings.speeds.size()) * int(settings.ports.size()) * int(settings.protocols.size())
        - 1;
}

void Scanner::start()
{
    // The dialog lets events run; a second start from one of them would
    // run two scans of the same lines.
    if (m_dialog) {
        LOG_WARN << "a scan is already running";
        return;
    }
    doScan();
}

void Scanner::doScan()
{
    LOG_INFO;
    auto *dialog = new QProgressDialog(m_parentWidget);
    if (m_parentWidget)
        dialog->setFont(m_parentWidget->font());
    dialog->setWindowTitle(tr("Scanning.."));
    dialog->setCancelButtonText(tr("Cancel"));
    // The last probe reaches the maximum; the dialog must stay until the scan ends.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimum(0);
    dialog->setMaximum(progressMaximum(m_settings));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    m_dialog = dialog;

    auto *thread = new ScanThread(m_settings, treePortsOn(m_server, m_settings.ports));
    m_thread = thread;
    // Also when the scan was given up: the thread goes once its probe is over.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &ScanThread::probing, this, &Scanner::showProgress);
    connect(thread, &ScanThread::found, this, &Scanner::takeFind);
    connect(thread, &ScanThread::openFailed, this, &Scanner::askToGoOn);

    QEventLoop loop;
    // Queued after the thread's last report: every find is taken first.
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    connect(dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    const QScopedValueRollback<QEventLoop *> running(m_loop, &loop);
    const auto cleanup = qScopeGuard([this] {
        giveUpThread();
        delete m_dialog.data();
    });
    thread->start();
    loop.exec();
}

void Scanner::cancel()
{
    giveUpThread();
    if (m_loop)
        m_loop->quit();
}

void Scanner::giveUpThread()
{
    if (!m_thread)
        return;
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->cancel();
    m_thread.clear();
}

void Scanner::showProgress(const QString &text, int probes)
{
    // Reports still on their way from a scan that was given up change nothing.
    if (!m_dialog || m_dialog->wasCanceled())
        return;
    m_dialog->setLabelText(text);
    m_dialog->setValue(probes);
}

void Scanner::takeFind(const SerialPortSettings &line, const FoundedDevice &device, const QString &text,
                       int probes)
{
    if (!m_dialog || m_dialog->wasCanceled())
        return;
    m_result[line][device.address] = device;
    showProgress(text, probes);
    emit deviceFounded(line, device);
}

void Scanner::askToGoOn(const QString &portName, const QString &reason)
{
    if (!m_dialog || m_dialog->wasCanceled() || !m_thread)
        return;
    const QPointer<ScanThread> thread = m_thread;
    const auto answer = QMessageBox::question(nullptr, tr("Confirmation required"),
                                              tr("Error opening port '%1' (%2), continue?").arg(portName, reason),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (thread)
        thread->answer(answer != QMessageBox::No);
}
