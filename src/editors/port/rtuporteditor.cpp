/*
 * Connection page of a Modbus RTU port. It fills combo boxes with serial device names and line
 * settings, loads a port's values into them in setItem, and writes the user's choices back to the
 * port, emitting changed() after each. The m_filling flag and the signal blockers keep selections
 * made by code from counting as user edits, and canEdit() gates the line-setting slots. A device
 * choice goes through choosePortDevice, which asks the port to take the name and puts the box back
 * with a warning when it is refused. Line changes go through changeLine, which also moves the
 * port's devices to the new settings, and the test button reports its outcome in resultLabel.
 */
#include "editors/port/rtuporteditor.h"
#include "ui_rtuporteditor.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/serialline.h"
#include "editors/device/deviceeditor.h"
#include "editors/port/porttest.h"
#include "platform/serialports.h"

#include <QEvent>
#include <QMessageBox>
#include <QSignalBlocker>

namespace {

// Wraps text in double quotes for the log, so an empty or space-padded name stays visible.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// findData gives -1 when no item holds the value, which leaves the box with no selection instead
// of a stale one.
void selectData(QComboBox *box, const QVariant &value)
{
    box->setCurrentIndex(box->findData(value));
}

} // namespace

RTUPortEditor::RTUPortEditor(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RTUPortEditor)
{
    ui->setupUi(this);
    // m_port is still null here, so only the names the platform lists are shown.
    update_serials();
    // Adding the first item to a box makes it current and emits currentIndexChanged; the flag
    // makes canEdit() refuse those signals.
    m_filling = true;
    for (int rate : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        ui->baudrateComboBox->addItem(QString::number(rate), rate);
    for (int bits : {5, 7, 8})
        ui->databitsComboBox->addItem(QString::number(bits), bits);
    // Each parity item carries its letter as a QChar; the parity slot turns it back into a char,
    // and selectData matches the port's parity against it.
    ui->parityComboBox->addItem(QStringLiteral("none"), QChar(QLatin1Char('N')));
    ui->parityComboBox->addItem(QStringLiteral("even"), QChar(QLatin1Char('E')));
    ui->parityComboBox->addItem(QStringLiteral("odd"), QChar(QLatin1Char('O')));
    ui->stopbitsComboBox->addItem(QStringLiteral("1"), 1);
    ui->stopbitsComboBox->addItem(QStringLiteral("2"), 2);
    m_filling = false;
    // Run again from changeEvent, since a tr() text is fixed at the moment it is set.
    setAttrNames();
    // Hidden until a test or a switch of the port gives a result.
    ui->resultLabel->hide();
}

RTUPortEditor::~RTUPortEditor()
{
    delete ui;
}

Port *RTUPortEditor::port() const
{
    return m_port.data();
}

void RTUPortEditor::setAttrNames()
{
    // The translated names are stored as dynamic properties of the boxes and set again after each
    // language change.
    ui->baudrateComboBox->setProperty("attrName", tr("BAUDRATE"));
    ui->databitsComboBox->setProperty("attrName", tr("DATABITS"));
    ui->parityComboBox->setProperty("attrName", tr("PARITY"));
    ui->stopbitsComboBox->setProperty("attrName", tr("STOPBITS"));
}

// The argument is ignored: the list is read from the platform afresh on every call.
void RTUPortEditor::update_serials(const QStringList &)
{
    QStringList names = platform::serialPortNames();
    LOG_INFO << "list1 =" << names;
    // The port's own name stands for its line while it resolves to one: a
    // link such as /dev/serial/by-id/..., which the system never lists.
    if (const Port *p = m_port.data()) {
        const QString own = p->serialName();
        if (!names.contains(own) && platform::isSerialLinePresent(own))
            names.append(own);
    }
    // Taken before the box is cleared so the user's selection survives the refill; if that name is
    // gone, findText gives -1 and nothing is selected.
    const QString current = ui->portChoiceComboBox->currentText();
    names.sort();
    // Duplicates in the platform's list are dropped after sorting, so the box stays in name order
    // with each name once.
    names.removeDuplicates();
    LOG_INFO << "list =" << names;
    // Blocked so that clearing and refilling do not reach
    // on_portChoiceComboBox_currentIndexChanged and try to rename the port.
    const QSignalBlocker blocker(ui->portChoiceComboBox);
    ui->portChoiceComboBox->clear();
    ui->portChoiceComboBox->addItems(names);
    if (!current.isEmpty())
        ui->portChoiceComboBox->setCurrentIndex(ui->portChoiceComboBox->findText(current));
}

void RTUPortEditor::setItem(ServerItem *item)
{
    // An item of another kind is ignored, and the page keeps its previous port.
    auto *newPort = qobject_cast<Port *>(item);
    if (!newPort)
        return;
    m_port = newPort;
    // Rebuilt after m_port is set, so the port's own name can be added to the list.
    update_serials();
    const QString serial = newPort->serialName();
    LOG_INFO << "finding port: " << quoted(serial);
    // Selecting the port's device runs the device choice as a user's choice
    // would (an absent device is reported).
    ui->portChoiceComboBox->setCurrentIndex(ui->portChoiceComboBox->findText(serial));
    // While the port's thread runs, the whole page is disabled.
    setEnabled(!newPort->isThreadRunning());
    // The selections below still reach the slots, but canEdit() stops them writing back. A port at
    // 19200 selects the item whose data is 19200; a rate with no item leaves the box empty.
    m_filling = true;
    selectData(ui->baudrateComboBox, newPort->baudrate());
    selectData(ui->databitsComboBox, newPort->dataBits());
    selectData(ui->parityComboBox, newPort->parity());
    selectData(ui->stopbitsComboBox, newPort->stopBits());
    m_filling = false;
    {
        // The checkbox slot writes to the port and emits changed(); blocking it keeps the load
        // from counting as an edit.
        const QSignalBlocker blocker(ui->chkClearQueueIfTimeOut);
        ui->chkClearQueueIfTimeOut->setChecked(newPort->clearQueueIfTimeout());
    }
    // A result from the previous port's test is not shown for this one.
    ui->resultLabel->hide();
}

void RTUPortEditor::on_portChoiceComboBox_currentIndexChanged(int index)
{
    // An index of -1 (a cleared box) gives an empty text, which choosePortDevice treats as no
    // device chosen.
    choosePortDevice(ui->portChoiceComboBox->itemText(index));
}

void RTUPortEditor::choosePortDevice(const QString &text)
{
    Port *p = m_port.data();
    LOG_INFO << quoted(p ? p->serialName() : QString()) << quoted(text);
    // Choosing the name the port already has only updates the check button.
    if (p && text != p->serialName()) {
        if (!text.trimmed().isEmpty()) {
            // setSerialName reports whether the port took the name; on success the port is also
            // renamed after its device.
            if (p->setSerialName(text)) {
                p->setName(text);
                emit changed();
            } else {
                QMessageBox::warning(this, QStringLiteral("fieldtune"), refusalText(p, text), QMessageBox::Cancel);
                // The modal warning runs events, so the port may be gone by now; the QPointer is
                // null then.
                if (m_port) {
                    // The box goes back to the port's name with signals blocked, so this does not
                    // run choosePortDevice again.
                    const QSignalBlocker blocker(ui->portChoiceComboBox);
                    ui->portChoiceComboBox->setCurrentIndex(ui->portChoiceComboBox->findText(m_port->serialName()));
                }
            }
        } else {
            // An empty choice warns unless the port's serial name contains "Port", and either way
            // returns before the check button is touched.
            if (!p->serialName().contains(QLatin1String("Port"))) {
                QMessageBox::warning(this, QStringLiteral("fieldtune"),
                                     tr("Serial port %1 not exists!").arg(p->serialName()), QMessageBox::Cancel);
            }
            return;
        }
    }
    // The test button can be used only while there is a device name in the box.
    ui->b_check->setEnabled(!text.isEmpty());
}

// Acts only on Modbus RTU ports, and only when SerialLine finds another port of the same server on
// the kept name.
void RTUPortEditor::takeKeptDevice()
{
    Port *p = m_port.data();
    if (!p || p->portType() != Port::ModbusRtu)
        return;
    const QString kept = p->serialName();
    if (!SerialLine(kept).portIn(p->server(), p))
        return;
    QMessageBox::warning(this, QStringLiteral("fieldtune"), refusalText(p, kept), QMessageBox::Cancel);
    // Checked again after the modal warning, since the port may have been removed meanwhile.
    if (!m_port)
        return;
    m_port->dropSerialName();
    emit changed();
    // Reloads the page so the device box shows the port without a device.
    setItem(m_port);
    ui->b_check->setEnabled(!ui->portChoiceComboBox->currentText().isEmpty());
}

QString RTUPortEditor::refusalText(const Port *port, const QString &name) const
{
    // Another port holds that line under another name: it is named.
    const Port *holder = SerialLine(name).portIn(port->server(), port);
    // The plain text is used when no holder is found or when the holder uses this very name;
    // otherwise the holder and its own spelling of the line are named.
    if (!holder || holder->serialName() == name)
        return tr("Serial port %1 already exists!").arg(name);
    return tr("Serial port %1 is already used by port %2 as %3!").arg(name, holder->name(), holder->serialName());
}

bool RTUPortEditor::canEdit() const
{
    // False with no port, or while the constructor or setItem fills the boxes.
    return m_port && !m_filling;
}

void RTUPortEditor::changeLine(const std::function<void(SerialPortSettings &)> &choose)
{
    // Reached only from the line slots after canEdit(), so m_port is not null here.
    Port *p = m_port.data();
    // The old settings are kept so each device can tell whether it was on the port's line as it
    // was. For example, going from 9600 to 19200 baud: former holds 9600, line holds 19200, and
    // every other field stays as it was.
    const SerialPortSettings former = p->lineSettings();
    SerialPortSettings line = former;
    choose(line);
    // A setting stored unchanged neither closes nor changes anything.
    p->setBaudrate(line.baudRate);
    p->setDataBits(line.dataBits);
    p->setParity(QLatin1Char(line.parity));
    p->setStopBits(line.stopBits);
    // The port's devices that used its line as it was follow it: otherwise
    // their next exchange would open the line as they remember it. They
    // follow to the line chosen here, not to the port's read back: an
    // exchange that took a device's line before it followed may have put
    // that (the former) into the port meanwhile.
    for (Device *device : p->devices())
        device->followPortLine(former, line);
    // Emitted once per user change, after the port and its devices agree.
    emit changed();
}

void RTUPortEditor::on_baudrateComboBox_currentIndexChanged(int index)
{
    if (!canEdit() || index < 0)
        return;
    // The rate comes from the item data as an int, so the label text is never parsed.
    const int baudrate = ui->baudrateComboBox->itemData(index).toInt();
    changeLine([baudrate](SerialPortSettings &line) { line.baudRate = baudrate; });
}

void RTUPortEditor::on_databitsComboBox_currentIndexChanged(int index)
{
    if (!canEdit() || index < 0)
        return;
    const int bits = ui->databitsComboBox->itemData(index).toInt();
    changeLine([bits](SerialPortSettings &line) { line.dataBits = bits; });
}

void RTUPortEditor::on_parityComboBox_currentIndexChanged(int index)
{
    if (!canEdit() || index < 0)
        return;
    // The QChar data becomes the one-byte letter that SerialPortSettings stores.
    const char parity = ui->parityComboBox->itemData(index).toChar().toLatin1();
    changeLine([parity](SerialPortSettings &line) { line.parity = parity; });
}

void RTUPortEditor::on_stopbitsComboBox_currentIndexChanged(int index)
{
    if (!canEdit() || index < 0)
        return;
    const int bits = ui->stopbitsComboBox->itemData(index).toInt();
    changeLine([bits](SerialPortSettings &line) { line.stopBits = bits; });
}

void RTUPortEditor::on_b_check_toggled(bool checked)
{
    Port *p = m_port.data();
    // Acts only when the button is checkable; otherwise the one-shot test in on_b_check_clicked is
    // used.
    if (!p || !ui->b_check->isCheckable())
        return;
    QString text;
    // Guards the page across the switch, which may run events that delete it.
    const QPointer<RTUPortEditor> self(this);
    const bool opened = PortTest::switchPort(p, checked, {ui->b_check, ui->cancelButton}, &text);
    if (!self)
        return;
    // A failed open unchecks the button with signals blocked, so this slot is not run again to
    // close the port.
    if (!opened) {
        const QSignalBlocker blocker(ui->b_check);
        ui->b_check->setChecked(false);
    }
    ui->resultLabel->setText(text);
    ui->resultLabel->show();
}

void RTUPortEditor::on_b_check_clicked()
{
    Port *p = m_port.data();
    // No test starts while a device operation or another port test is waiting.
    if (!p || DeviceEditor::isAnyEditorBusy() || PortTest::isWaiting())
        return;
    QString reason;
    const QPointer<RTUPortEditor> self(this);
    // true lets the test close an already open port and open it again.
    const PortTest::Result result = PortTest::run(p, true, {ui->b_check, ui->cancelButton}, &reason);
    // The page, or the port it tested, went while the window waited.
    if (!self || m_port != p)
        return;
    if (result == PortTest::Opened)
        ui->resultLabel->setText(tr("<p style=\"color: green;\">Success.</p>"));
    else
        ui->resultLabel->setText(tr("<p style=\"color: red;\">Failure: %1.</p>").arg(reason));
    ui->resultLabel->show();
}

void RTUPortEditor::on_chkClearQueueIfTimeOut_toggled(bool checked)
{
    Port *p = m_port.data();
    if (!p)
        return;
    p->setClearQueueIfTimeout(checked);
    // Kept with the configuration like every other port setting.
    emit changed();
}

void RTUPortEditor::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    // isVisibleTo tells whether the label is shown within the page, whether or not the page itself
    // is visible now.
    const bool shown = ui->resultLabel->isVisibleTo(this);
    ui->retranslateUi(this);
    setAttrNames();
    // The label keeps its shown or hidden state across a language change.
    ui->resultLabel->setVisible(shown);
}
