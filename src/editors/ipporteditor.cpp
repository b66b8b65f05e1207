/*
 * Sets up the form of the IP port editor and keeps the port of the item it is given; its other
 * overrides and slots have empty bodies.
 */
#include "editors/ipporteditor.h"
#include "ui_ipporteditor.h"

#include "core/port.h"

IPPortEditor::IPPortEditor(QWidget *parent)
    : IServerItemEditor(parent)
    , ui(new Ui::IPPortEditor)
{
    ui->setupUi(this);
}

IPPortEditor::~IPPortEditor()
{
    // The constructor creates ui, and this object owns it.
    delete ui;
}

void IPPortEditor::setItem(ServerItem *item)
{
    // An item that is not a Port leaves m_port at whatever port was set before.
    if (auto *port = qobject_cast<Port *>(item))
        m_port = port;
}
void IPPortEditor::disconnectEditor() {}
void IPPortEditor::changeEvent(QEvent *) {}
void IPPortEditor::on_addrEdit_editingFinished() {}
void IPPortEditor::on_openCloseButton_toggled(bool) {}
void IPPortEditor::on_openCloseButton_clicked() {}
