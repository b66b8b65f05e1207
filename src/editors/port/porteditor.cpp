/*
 * Edits a port's common settings and shows the serial or TCP page below them, chosen by the port's
 * type. setItem fills the form and both pages under m_filling, so the slots that write into the
 * port return until it is done. After that, each edit goes into the port and changed() is emitted.
 * The serial page's changes pass through onChanged, which also reloads the name, since that page
 * sets it.
 */
#include "editors/port/porteditor.h"
#include "ui_porteditor.h"

#include "core/debugqt.h"
#include "core/port.h"
#include "editors/port/ipporteditor.h"
#include "editors/port/rtuporteditor.h"

#include <QEvent>
#include <QSignalBlocker>

PortEditor::PortEditor(QWidget *parent)
    : IServerItemEditor(parent)
    , ui(new Ui::PortEditor)
{
    ui->setupUi(this);
    m_rtuPage = new RTUPortEditor(this);
    connect(m_rtuPage, &RTUPortEditor::changed, this, &PortEditor::onChanged);
    m_ipPage = new IPPortEditor(this);
    connect(m_ipPage, &IServerItemEditor::changed, this, &IServerItemEditor::changed);
    ui->stackedWidget->addWidget(m_rtuPage);
    ui->stackedWidget->addWidget(m_ipPage);
    // Each item carries its Port type as data; findData maps a type back to its row.
    ui->typeComboBox->addItem(tr("Serial"), Port::ModbusRtu);
    ui->typeComboBox->addItem(tr("Modbus TCP"), Port::ModbusTcp);
    connect(ui->typeComboBox, &QComboBox::currentIndexChanged, this, &PortEditor::onTypeChanged);
}

PortEditor::~PortEditor()
{
    delete ui;
}

Port *PortEditor::port() const
{
    return m_port.data();
}

void PortEditor::setItem(ServerItem *item)
{
    auto *newPort = qobject_cast<Port *>(item);
    if (!newPort)
        return;
    // Filling the form writes nothing into the port and reports nothing.
    const QSignalBlocker blocker(this);
    // The blocker silences only this editor; the combo's own signals still reach the slots, and
    // m_filling is what stops them.
    m_filling = true;
    m_port = newPort;
    const int type = newPort->portType();
    // A type not in the combo gives -1, which clears the selection; showTypePage then switches
    // nothing.
    ui->typeComboBox->setCurrentIndex(ui->typeComboBox->findData(type));
    ui->nameEdit->setText(newPort->name());
    ui->enabledCheckBox->setChecked(newPort->isEnabled());
    m_ipPage->setItem(newPort);
    m_rtuPage->setItem(newPort);
    showTypePage(type);
    m_filling = false;
}

// A serial port is named after its serial device by the serial page; a TCP
// port's name is the user's.
void PortEditor::showTypePage(int type)
{
    if (type == Port::ModbusTcp) {
        ui->stackedWidget->setCurrentWidget(m_ipPage);
        ui->nameEdit->setReadOnly(false);
    } else if (type == Port::ModbusRtu) {
        ui->stackedWidget->setCurrentWidget(m_rtuPage);
        ui->nameEdit->setReadOnly(true);
    }
}

void PortEditor::disconnectEditor()
{
}

void PortEditor::updateSerials(const QStringList &serials)
{
    m_rtuPage->update_serials(serials);
}

void PortEditor::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // retranslateUi does not touch items added in code, so their texts are set again.
    ui->typeComboBox->setItemText(ui->typeComboBox->findData(Port::ModbusRtu), tr("Serial"));
    ui->typeComboBox->setItemText(ui->typeComboBox->findData(Port::ModbusTcp), tr("Modbus TCP"));
}

void PortEditor::onChanged()
{
    if (Port *p = m_port.data())
        ui->nameEdit->setText(p->name());
    emit changed();
}

void PortEditor::onTypeChanged(int index)
{
    const int type = ui->typeComboBox->itemData(index).toInt();
    Port *p = m_port.data();
    // Runs beside the auto-connected on_typeComboBox_currentIndexChanged, which is the slot that
    // reports changed().
    if (!p || m_filling)
        return;
    p->setPortType(type);
    showTypePage(type);
    if (type == Port::ModbusRtu)
        m_rtuPage->takeKeptDevice();
}

void PortEditor::on_nameEdit_editingFinished()
{
    Port *p = m_port.data();
    if (!p || m_filling)
        return;
    p->setName(ui->nameEdit->text());
    emit changed();
}

void PortEditor::on_enabledCheckBox_toggled(bool checked)
{
    Port *p = m_port.data();
    if (!p || m_filling)
        return;
    p->setEnabled(checked);
    emit changed();
}

void PortEditor::testSlot()
{
}

void PortEditor::on_typeComboBox_currentIndexChanged(int index)
{
    Port *p = m_port.data();
    // Index -1 comes with an emptied combo and names no type.
    if (!p || m_filling || index < 0)
        return;
    p->setPortType(ui->typeComboBox->itemData(index).toInt());
    emit changed();
}
