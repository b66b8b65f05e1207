/*
 * RTU page that sets up its form and keeps the port given to setItem in a QPointer, so port()
 * returns null once that port is destroyed. Every other slot and helper has an empty body.
 */
#include "editors/rtuporteditor.h"
#include "ui_rtuporteditor.h"

#include "core/port.h"

RTUPortEditor::RTUPortEditor(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RTUPortEditor)
{
    ui->setupUi(this);
}

RTUPortEditor::~RTUPortEditor()
{
    delete ui;
}

void RTUPortEditor::setItem(ServerItem *item)
{
    // An item that is not a port leaves the previous port in place.
    if (auto *port = qobject_cast<Port *>(item))
        m_port = port;
}
void RTUPortEditor::update_serials(const QStringList &) {}
void RTUPortEditor::changeEvent(QEvent *) {}
void RTUPortEditor::on_portChoiceComboBox_currentIndexChanged(int) {}
void RTUPortEditor::on_baudrateComboBox_currentIndexChanged(int) {}
void RTUPortEditor::on_databitsComboBox_currentIndexChanged(int) {}
void RTUPortEditor::on_parityComboBox_currentIndexChanged(int) {}
void RTUPortEditor::on_stopbitsComboBox_currentIndexChanged(int) {}
void RTUPortEditor::on_b_check_toggled(bool) {}
void RTUPortEditor::on_b_check_clicked() {}
void RTUPortEditor::on_chkClearQueueIfTimeOut_toggled(bool) {}
void RTUPortEditor::choosePortDevice(const QString &) {}
void RTUPortEditor::setLineProperty(const char *, const QVariant &) {}
void RTUPortEditor::setAttrNames() {}

Port *RTUPortEditor::port() const
{
    // Null once the stored port is deleted.
    return m_port.data();
}
