/*
 * Builds the object tree that a page test runs against. It holds a server whose one port points at
 * the simulated instrument (localhost TCP or its serial path), a device made from a template or a
 * hand-made map, and an editor taken either from the editor stack or from the test. The
 * instrument's raw request frames are decoded into ModbusRequest values. tagMap and deviceMap
 * build the maps that Device::load reads. The constructor starts the instrument before the port's
 * address is set. The destructor tears down editors and polling, then the server, and stops the
 * instrument last.
 */
#include "support/pagefixture.h"

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace testsupport {

namespace {

// Reads the big-endian word at i, as Modbus sends it, and gives 0 when the two bytes are not both
// there. For example, bytes {0x12, 0x34} give 0x1234 at index 0 and 0 at index 1.
int wordAt(const QByteArray &bytes, int i)
{
    if (i + 1 >= bytes.size())
        return 0;
    return (quint8(bytes.at(i)) << 8) | quint8(bytes.at(i + 1));
}

} // namespace

QString ModbusRequest::toString() const
{
    QStringList w;
    for (quint16 word : words)
        w << QString::number(word, 16);
    // Written words are listed in hex without padding, separated by spaces.
    return QStringLiteral("fn %1 addr %2 count %3 [%4]").arg(function).arg(address).arg(count).arg(w.join(QLatin1Char(' ')));
}

QList<ModbusRequest> decodeRequests(const QList<QByteArray> &frames, bool tcp)
{
    QList<ModbusRequest> result;
    for (const QByteArray &frame : frames) {
        ModbusRequest r;
        // A TCP frame has a 7-byte MBAP header ending in the unit id at index 6, so the PDU starts
        // at 7. An RTU frame is the slave byte, the PDU and two CRC bytes, hence mid(1, size - 3).
        // Frames too short to hold a function code are dropped.
        if (tcp) {
            if (frame.size() < 8)
                continue;
            r.slave = quint8(frame.at(6));
            r.pdu = frame.mid(7);
        } else {
            if (frame.size() < 4)
                continue;
            r.slave = quint8(frame.at(0));
            r.pdu = frame.mid(1, frame.size() - 3);
        }
        const QByteArray &p = r.pdu;
        r.function = quint8(p.at(0));
        switch (r.function) {
        case 1:
        case 2:
        case 3:
        case 4:
            r.address = wordAt(p, 1);
            r.count = wordAt(p, 3);
            break;
        // Function 5 writes one coil. The value 0xFF00 is recorded as on (1), and any other value
        // as off (0).
        case 5:
            r.address = wordAt(p, 1);
            r.count = 1;
            r.words = {quint16(wordAt(p, 3) == 0xff00 ? 1 : 0)};
            break;
        case 6:
            r.address = wordAt(p, 1);
            r.count = 1;
            r.words = {quint16(wordAt(p, 3))};
            break;
        // Function 15 has the byte count at index 5, and the packed coil states start at 6, lowest
        // bit first. Coil i is bit i % 8 of byte 6 + i / 8, and bits past the end of the frame
        // read as 0. For example, with byte 6 equal to 0x05, coils 0 and 2 are on.
        case 15: {
            r.address = wordAt(p, 1);
            r.count = wordAt(p, 3);
            for (int i = 0; i < r.count; ++i) {
                const int byte = 6 + i / 8;
                r.words.append(byte < p.size() ? quint16((quint8(p.at(byte)) >> (i % 8)) & 1) : 0);
            }
            break;
        }
        // Function 16 has the byte count at index 5, and the register words start at 6, two bytes
        // each. A word past the frame's end reads as 0 through wordAt.
        case 16:
            r.address = wordAt(p, 1);
            r.count = wordAt(p, 3);
            for (int i = 0; i < r.count; ++i)
                r.words.append(quint16(wordAt(p, 6 + 2 * i)));
            break;
        // Other function codes keep address -1 and count 0, but they stay in the list.
        default:
            break;
        }
        result.append(r);
    }
    return result;
}

QVariantMap tagMap(const TagDef &def)
{
    // The type decides the default functions below: "bit" reads with 1 and writes with 15, and
    // every other type reads with 3 and writes with 16. These defaults apply only when readFunc or
    // writeFunc is negative.
    const bool bit = def.type == QLatin1String("bit");
    QVariantMap m;
    m.insert(QStringLiteral("name"), def.name);
    m.insert(QStringLiteral("device_type"), def.type);
    m.insert(QStringLiteral("server_type"), def.type);
    // The address is written as four uppercase hex digits with an "h" suffix, so 0x1a becomes
    // "001Ah".
    m.insert(QStringLiteral("address"),
             QStringLiteral("%1h").arg(QString::number(def.address, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    m.insert(QStringLiteral("access"), def.access);
    m.insert(QStringLiteral("enabled"), def.enabled);
    m.insert(QStringLiteral("read_func"), def.readFunc >= 0 ? def.readFunc : (bit ? 1 : 3));
    m.insert(QStringLiteral("write_func"), def.writeFunc >= 0 ? def.writeFunc : (bit ? 15 : 16));
    m.insert(QStringLiteral("request_delay"), 0);
    m.insert(QStringLiteral("priority"), PageFixture::Priority);
    m.insert(QStringLiteral("polling_period"), 1000);
    // An empty comment falls back to the tag's name. Values, limits, config group and value are
    // put in the map only when they are given.
    m.insert(QStringLiteral("comment"), def.comment.isEmpty() ? def.name : def.comment);
    if (!def.values.isEmpty())
        m.insert(QStringLiteral("values"), def.values);
    if (!def.limits.isEmpty())
        m.insert(QStringLiteral("limits"), def.limits);
    if (!def.configGroup.isEmpty())
        m.insert(QStringLiteral("config_group"), def.configGroup);
    if (def.value.isValid())
        m.insert(QStringLiteral("value"), def.value);
    return m;
}

QVariantMap deviceMap(const QString &templateName, const QList<TagDef> &tags)
{
    QVariantList list;
    for (const TagDef &def : tags)
        list.append(tagMap(def));
    QVariantMap m;
    m.insert(QStringLiteral("name"), templateName);
    m.insert(QStringLiteral("template"), templateName);
    m.insert(QStringLiteral("polling_period"), 1000);
    m.insert(QStringLiteral("tags"), list);
    return m;
}

PageFixture::PageFixture(Transport transport)
    : m_transport(transport)
    , m_boxes(QMessageBox::Cancel)
{
    // The instrument listens before the port is set up, because the TCP address uses the port
    // number the instrument got. isValid reports whether it started.
    m_listening = transport == Tcp ? m_instrument.startTcp() : m_instrument.startRtu();
    m_server = std::make_unique<Server>(nullptr);
    m_port = m_server->addPort(QStringLiteral("Port1"), -1);
    if (transport == Tcp) {
        m_port->setPortType(Port::ModbusTcp);
        m_port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(m_instrument.tcpPort()));
    } else {
        m_port->setSerialName(m_instrument.portPath());
    }
    // The port is enabled here, but no device exists until addDeviceFromTemplate or addDevice is
    // called.
    m_port->setEnabled(true);
}

PageFixture::~PageFixture()
{
    // Editors let go of the device before the tree goes; nothing may still
    // poll the instrument when it stops.
    if (m_stack && m_device)
        m_stack->removeDeviceEditor(m_device);
    // The adopted editor is disconnected before it is deleted. The stack goes next, then the
    // periodic polling of the device and the port's thread.
    if (m_ownEditor)
        m_ownEditor->disconnectEditor();
    m_ownEditor.reset();
    m_stack.reset();
    if (m_port && m_device && m_port->isAttachedToPeriodRequest(m_device))
        m_port->detachDeviceFromPeriodRequest(m_device);
    if (m_port)
        m_port->stopThread();
    // Pending deleteLater calls are carried out here, while the server is still alive, so no
    // object queued for deletion outlives it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_server.reset();
    // The instrument stops last, after nothing is left to poll it.
    m_instrument.stop();
}

bool PageFixture::isValid() const
{
    // The fixture is usable only when both the instrument's listener and the data folder are in
    // place.
    return m_listening && m_folder.isValid();
}

Device *PageFixture::device() const
{
    // m_device is a QPointer, so this gives null once the device has been deleted, for example
    // after a test replaces it.
    return m_device.data();
}

Tag *PageFixture::tag(const QString &name) const
{
    if (!m_device)
        return nullptr;
    // Looks up a child by name and casts it to Tag. A name missing from the index gives null.
    ServerItem *item = m_device->childIndex().value(name);
    return item ? static_cast<Tag *>(item) : nullptr;
}

void PageFixture::prepareDevice(Device *device)
{
    // Sets the device's address to the instrument's slave address.
    device->setAddress(Slave);
    // Its "address" tag says the same, as the tree's Add command leaves it:
    // a configuration file gives a device the address its tag holds.
    if (ServerItem *address = device->childIndex().value(QStringLiteral("address")))
        static_cast<Tag *>(address)->setValue(Slave);
    // Sets a zero request time-out and per-tag request delays, plus the short response and byte
    // time-outs, so that a silent instrument costs little per request.
    device->setEnabled(true);
    device->setRequestTimeout(0);
    device->setResponseTimeout(ResponseTimeoutMs);
    device->setByteTimeout(ByteTimeoutMs);
    for (Tag *t : device->tags())
        t->setRequestDelay(0);
    // Makes the instrument identify as the device's own model, so that the editor's check finds
    // the model it expects. Only after this does the fixture remember the device.
    setIdentification(device->modbusId());
    m_device = device;
}

void PageFixture::setIdentification(const QString &model)
{
    // The identification reply is two leading bytes, then the model name in Latin-1, then a
    // version suffix.
    QByteArray id;
    id.append(char(1));
    id.append(char(0xff));
    id.append(model.toLatin1());
    id.append(" 1.0");
    m_instrument.setIdentification(id);
}

Device *PageFixture::addDeviceFromTemplate(const QString &templateName)
{
    DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    // Templates are loaded on first use from the settings' templates directory, and never again
    // while the catalogue holds any.
    if (catalog->templateNames().isEmpty())
        catalog->loadTemplates(AppSettings::templatesDir());
    const QVariantMap data = catalog->templateData(templateName);
    const QVariantMap map = data.value(QStringLiteral("device")).toMap();
    // An unknown template name, or a template without a "device" map, gives null and adds no
    // device.
    if (map.isEmpty())
        return nullptr;
    Device *device = m_port->addDevice(templateName, -1);
    device->load(map);
    device->setComment(data.value(QStringLiteral("comment")).toString());
    device->setProducer(data.value(QStringLiteral("producer")).toString());
    prepareDevice(device);
    // Marks the tags' state as loaded from a file. This comes after prepareDevice has set the
    // address tag and the timeouts.
    device->setTagState(Device::StateFromFile);
    return device;
}

Device *PageFixture::addDevice(const QVariantMap &map)
{
    // The device is named after the map's "name" entry. Otherwise it is prepared like a template
    // device.
    Device *device = m_port->addDevice(map.value(QStringLiteral("name")).toString(), -1);
    device->load(map);
    prepareDevice(device);
    device->setTagState(Device::StateFromFile);
    return device;
}

ServerItemEditor *PageFixture::stack()
{
    // The stack is made once, on first use, and shown at a fixed size. Later calls return the same
    // stack.
    if (!m_stack) {
        m_stack = std::make_unique<ServerItemEditor>();
        m_stack->resize(1100, 700);
        m_stack->show();
    }
    return m_stack.get();
}

DeviceEditor *PageFixture::openEditor()
{
    if (!m_device)
        return nullptr;
    // The page is opened through setItem, so the stack's factory chooses the editor class.
    // processEvents then lets queued work from the opening run. A fixture without a device gives
    // null.
    stack()->setItem(m_device);
    m_editor = m_stack->deviceEditor(m_device);
    QCoreApplication::processEvents();
    return m_editor;
}

void PageFixture::adoptEditor(DeviceEditor *editor)
{
    // The fixture owns the adopted editor through m_ownEditor, and the destructor disconnects it
    // before deleting it. An editor without a device is shown but not bound.
    m_ownEditor.reset(editor);
    m_editor = editor;
    editor->resize(1100, 700);
    editor->show();
    if (m_device)
        editor->setItem(m_device);
    QCoreApplication::processEvents();
}

QList<ModbusRequest> PageFixture::requests() const
{
    // Each call decodes the whole request log afresh from the instrument's raw frames.
    return decodeRequests(m_instrument.requests(), m_transport == Tcp);
}

QList<ModbusRequest> PageFixture::writes() const
{
    QList<ModbusRequest> result;
    for (const ModbusRequest &r : requests()) {
        if (r.isWrite())
            result.append(r);
    }
    return result;
}

void PageFixture::whenAsked(int address, QObject *context, std::function<void()> then)
{
    // Watches the request log from a 1 ms timer parented to context. At the first request whose
    // start address equals address (not one that merely covers it), the timer stops, is deleted
    // later and runs then() once. A timer destroyed with its context never runs then().
    auto *watch = new QTimer(context);
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, context, [this, watch, address, then = std::move(then)] {
        const QList<ModbusRequest> asked = requests();
        if (std::none_of(asked.cbegin(), asked.cend(), [address](const ModbusRequest &r) { return r.address == address; }))
            return;
        watch->stop();
        watch->deleteLater();
        then();
    });
    watch->start();
}

QWidget *PageFixture::findWidget(const QString &name) const
{
    if (!m_editor)
        return nullptr;
    // Searches the whole child tree of the current editor by object name. Before an editor is
    // opened it gives null.
    return m_editor->findChild<QWidget *>(name);
}

void bringIntoView(QWidget *widget)
{
    // Walks up from the widget. At each level whose parent is a stacked widget, it turns that
    // stack, or the tab widget holding it, to that level, so every nested tab and stack above it
    // opens to the widget.
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        QWidget *parent = page->parentWidget();
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
            else
                stack->setCurrentWidget(page);
        }
    }
}

} // namespace testsupport
