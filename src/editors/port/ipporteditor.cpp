/*
 * Edits a Modbus TCP port's IP address and tests its connection through PortTest. setItem binds
 * the port and fills the form with this editor's signals blocked. The slots then write into the
 * bound port or run a test, and show the outcome in the result label.
 */
#include "editors/port/ipporteditor.h"
#include "ui_ipporteditor.h"

#include "core/debugqt.h"
#include "core/port.h"
#include "editors/device/deviceeditor.h"
#include "editors/port/porttest.h"

#include <QEvent>
#include <QSignalBlocker>

IPPortEditor::IPPortEditor(QWidget *parent)
    : IServerItemEditor(parent)
    , ui(new Ui::IPPortEditor)
{
    ui->setupUi(this);
    ui->resultLabel->hide();
}

IPPortEditor::~IPPortEditor()
{
    delete ui;
}

void IPPortEditor::setItem(ServerItem *item)
{
    // Filling the form reports no changed(); a non-port item leaves the bound port as it was.
    const QSignalBlocker blocker(this);
    auto *port = qobject_cast<Port *>(item);
    if (!port)
        return;
    m_port = port;
    ui->addrEdit->setText(port->ipAddress());
    {
        const QSignalBlocker buttonBlocker(ui->openCloseButton);
        // The test button is offered only while the port is closed.
        ui->openCloseButton->setEnabled(!port->isOpen());
    }
    ui->resultLabel->hide();
}

void IPPortEditor::disconnectEditor()
{
}

void IPPortEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void IPPortEditor::on_addrEdit_editingFinished()
{
    Port *port = m_port.data();
    if (!port)
        return;
    port->setIpAddress(ui->addrEdit->text());
    emit changed();
}

void IPPortEditor::on_openCloseButton_toggled(bool checked)
{
    Port *port = m_port.data();
    // Only a checkable button acts as an open/close switch.
    if (!port || !ui->openCloseButton->isCheckable())
        return;
    QString text;
    const QPointer<IPPortEditor> self(this);
    const bool opened = PortTest::switchPort(port, checked, {ui->openCloseButton, ui->cancelButton}, &text);
    // switchPort runs the event loop while it waits, so this page may be gone by now.
    if (!self)
        return;
    if (!opened) {
        const QSignalBlocker blocker(ui->openCloseButton);
        // Blocked so that unchecking does not run this slot again.
        ui->openCloseButton->setChecked(false);
    }
    ui->resultLabel->setText(text);
    ui->resultLabel->show();
}

void IPPortEditor::on_openCloseButton_clicked()
{
    Port *port = m_port.data();
    // No test starts while another editor is busy or another test waits.
    if (!port || DeviceEditor::isAnyEditorBusy() || PortTest::isWaiting())
        return;
    QString reason;
    const QPointer<IPPortEditor> self(this);
    const PortTest::Result result = PortTest::run(port, false, {ui->openCloseButton, ui->cancelButton}, &reason);
    // The page, or the port it tested, went while the window waited.
    if (!self || m_port != port)
        return;
    switch (result) {
    case PortTest::Busy:
        // Busy only logs; the label keeps its last text.
        LOG_WARN << QStringLiteral("Port %1 already opened").arg(port->name());
        return;
    case PortTest::Opened:
        ui->resultLabel->setText(tr("<p style=\"color: green;\">Success</p>"));
        break;
    case PortTest::Failed:
    case PortTest::Cancelled:
        // A cancelled test shows as a failure, with the reason PortTest gave.
        ui->resultLabel->setText(tr("<p style=\"color: red;\">Failure: %1</p>").arg(reason));
        break;
    }
    ui->resultLabel->show();
}
