#pragma once

// The common start of every device page test: a server, a port and a device
// talking to the simulated instrument, the device's editor made by the
// editor stack's factory and shown offscreen, scripted answers to modal
// boxes and the instrument's log of requests.

#include "support/datafolder.h"
#include "support/modalanswerer.h"
#include "support/modbussimulator.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class Device;
class DeviceEditor;
class Port;
class Server;
class ServerItemEditor;
class Tag;

class QObject;
class QWidget;

namespace testsupport {

// One request as the instrument received it.
struct ModbusRequest {
    int slave = 0;
    int function = 0;
    int address = -1;         // first register or coil; -1 for a request without one
    int count = 0;            // registers or coils asked for or written
    QVector<quint16> words;   // words written (function 6 and 16); coil states for 5 and 15
    QByteArray pdu;           // the request's PDU (function code first)

    bool isWrite() const { return function == 5 || function == 6 || function == 15 || function == 16; }
    bool isRead() const { return function >= 1 && function <= 4; }
    QString toString() const;
};

// The requests of a list of raw frames (RTU with CRC, TCP with MBAP header).
QList<ModbusRequest> decodeRequests(const QList<QByteArray> &frames, bool tcp);

// Tag maps as a device map holds them, for hand-made templates.
struct TagDef {
    QString name;
    QString type = QStringLiteral("uint16"); // "bit", "int16", "uint16", "int32", "uint32", "float32", "float64"
    int address = 0;                           // written as "%1h"
    QString access = QStringLiteral("ReadWrite");
    QVariantMap values;                        // key text -> display text
    QVariantList limits;
    QStringList configGroup;                   // {id, title}
    QVariant value;
    int readFunc = -1;                         // -1: 3 for registers, 1 for bits
    int writeFunc = -1;                        // -1: 16 for registers, 15 for bits
    bool enabled = true;
    QString comment;
};
QVariantMap tagMap(const TagDef &def);
// A device map with these tags, named after the template.
QVariantMap deviceMap(const QString &templateName, const QList<TagDef> &tags);

class PageFixture
{
public:
    enum Transport { Tcp, Rtu };
    // Long enough for an answer on a busy machine; a silent instrument costs it per request.
    static constexpr int ResponseTimeoutMs = 400;
    static constexpr int ByteTimeoutMs = 50;
    static constexpr int Slave = 1;
    // The priority of every tag of a hand-made map, as the templates have it.
    static constexpr int Priority = 10;

    explicit PageFixture(Transport transport = Tcp);
    ~PageFixture();
    PageFixture(const PageFixture &) = delete;
    PageFixture &operator=(const PageFixture &) = delete;

    // The instrument is listening and the data folder is in place.
    bool isValid() const;
    bool isTcp() const { return m_transport == Tcp; }

    ModbusSimulator &instrument() { return m_instrument; }
    ModalAnswerer &boxes() { return m_boxes; }
    Server *server() const { return m_server.get(); }
    Port *port() const { return m_port; }
    Device *device() const;
    Tag *tag(const QString &name) const;

    // The device from a built-in template (its tags as the tree's Add
    // command makes them, but the address given: the instrument's slave
    // address), or from a hand-made device map; both with short time-outs,
    // answering the check as that model.
    Device *addDeviceFromTemplate(const QString &templateName);
    Device *addDevice(const QVariantMap &deviceMap);
    // The identification the instrument reports (its first word is the model).
    void setIdentification(const QString &model);

    // Raw register words as the test states them (not encoded by the product).
    void setRegisters(int address, const QVector<quint16> &words) { m_instrument.setRegisters(address, words); }
    quint16 registerValue(int address) const { return m_instrument.registerValue(address); }

    // The editor stack, shown offscreen, and the device's editor made by its
    // factory through setItem().
    ServerItemEditor *stack();
    DeviceEditor *openEditor();
    // A page built by the test (not one of the factory's): the fixture
    // takes it, shows it offscreen and binds it to the device.
    template<class Editor>
    Editor *openEditorOf();
    DeviceEditor *editor() const { return m_editor; }

    // Request log of the instrument.
    QList<ModbusRequest> requests() const;
    QList<ModbusRequest> writes() const;
    void clearRequests() { m_instrument.clearRecords(); }
    int requestCount() const { return m_instrument.requestCount(); }
    // Runs then() from the events of context's thread once the instrument
    // has been asked for the register (a read or write starting there):
    // an act that lands while the product waits for that answer, when the
    // instrument holds it back (ModbusSimulator::holdRepliesAt).
    void whenAsked(int address, QObject *context, std::function<void()> then);

    // A widget of the editor by object name (null when absent).
    template<class T>
    T *find(const QString &name) const;
    QWidget *findWidget(const QString &name) const;

private:
    void prepareDevice(Device *device);

    Transport m_transport;
    DataFolder m_folder;
    ModbusSimulator m_instrument;
    ModalAnswerer m_boxes;
    bool m_listening = false;
    std::unique_ptr<Server> m_server;
    Port *m_port = nullptr;
    QPointer<Device> m_device;
    void adoptEditor(DeviceEditor *editor);

    std::unique_ptr<ServerItemEditor> m_stack;
    std::unique_ptr<DeviceEditor> m_ownEditor;
    DeviceEditor *m_editor = nullptr;
};

template<class Editor>
Editor *PageFixture::openEditorOf()
{
    auto *editor = new Editor(nullptr);
    adoptEditor(editor);
    return editor;
}

template<class T>
T *PageFixture::find(const QString &name) const
{
    return qobject_cast<T *>(findWidget(name));
}

// Turns the tabs and stacks above a widget of a shown page to it, as the
// user does by clicking its tab.
void bringIntoView(QWidget *widget);

} // namespace testsupport
