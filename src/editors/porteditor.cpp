/*
 * Port page that holds an RTU page and an IP page in its stacked widget, keeps the port given to
 * setItem, and hands serial device lists to the RTU page. Its other slots have empty bodies.
 */
#include "editors/porteditor.h"
#include "ui_porteditor.h"

#include "core/port.h"
#include "editors/ipporteditor.h"
#include "editors/rtuporteditor.h"

PortEditor::PortEditor(QWidget *parent)
    : IServerItemEditor(parent)
    , ui(new Ui::PortEditor)
{
    ui->setupUi(this);
    m_rtuPage = new RTUPortEditor(this);
    m_ipPage = new IPPortEditor(this);
    // The RTU page is added before the IP page.
    ui->stackedWidget->addWidget(m_rtuPage);
    ui->stackedWidget->addWidget(m_ipPage);
}

PortEditor::~PortEditor()
{
    delete ui;
}

void PortEditor::setItem(ServerItem *item)
{
    // An item that is not a port leaves the stored port as it was.
    if (auto *port = qobject_cast<Port *>(item))
        m_port = port;
}
void PortEditor::disconnectEditor() {}
void PortEditor::updateSerials(const QStringList &serials)
{
    m_rtuPage->update_serials(serials);
}
void PortEditor::changeEvent(QEvent *) {}
void PortEditor::onChanged() {}
void PortEditor::onTypeChanged(int) {}
void PortEditor::on_nameEdit_editingFinished() {}
void PortEditor::on_enabledCheckBox_toggled(bool) {}
void PortEditor::testSlot() {}
void PortEditor::on_typeComboBox_currentIndexChanged(int) {}

Port *PortEditor::port() const
{
    // Null once the stored port has been destroyed, as QPointer clears itself.
    return m_port.data();
}
