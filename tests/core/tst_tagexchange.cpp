// Tag reads and writes through the device exchange against the simulated
// instrument: value types, byte order, bit fields, access, traffic texts.

#include "core/exchangefixture.h"

#include "core/channel.h"
#include "platform/modbusext.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// Collects count consecutive holding registers from the simulator, starting at address, in
// ascending address order, so a test can compare a written block with an expected vector in one
// QCOMPARE. A count of 0 gives an empty vector.
QVector<quint16> registersOf(const ModbusSimulator &sim, int address, int count)
{
    QVector<quint16> values;
    for (int i = 0; i < count; ++i)
        values.append(sim.registerValue(address + i));
    return values;
}

const QString kTagPath = QStringLiteral("P/D/T");

} // namespace

// Each test slot runs against two simulators that live for the whole run, one serial (RTU) and one
// TCP. Rows with a tcp column pick one of them through sim(). Tests that stop a server build their
// own simulator so these two stay up.
class TstTagExchange : public QObject
{
    Q_OBJECT

private slots:
    // Both simulators start once for the whole run. If either fails to start, QtTest ends the run
    // here and runs no test function.
    void initTestCase()
    {
        QVERIFY(m_rtu.startRtu());
        QVERIFY(m_tcp.startTcp());
    }

    // Runs before every test function and every data row. It restores default behaviour, slave
    // address 1, zeroes registers 40 to 44 and clears the recorded traffic, so requestCount() and
    // requests() only count what the current row sends.
    void init()
    {
        for (ModbusSimulator *sim : {&m_rtu, &m_tcp}) {
            sim->resetBehaviour();
            sim->setSlaveAddresses({1});
            sim->setRegisters(40, {0, 0, 0, 0, 0});
            sim->clearRecords();
        }
    }

    // Columns are transport, device type, read function, holding registers at 40, byte order
    // pattern and expected value. Worked examples for the patterns, with bytes numbered from the
    // least significant: under "3210", 0x12345678 becomes 0x78563412, and under "0000" every byte
    // is 0x78. "2301" on {0, 0x3f80} gives 0x3f800000, which is 1.0f. A float64 tag is expected
    // back as a float.
    void readTypes_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("readFunc");
        QTest::addColumn<QVector<quint16>>("registers");
        QTest::addColumn<QString>("pattern"); // empty: byte order off
        QTest::addColumn<QVariant>("expected");
        // Every case is added once per transport, so the same expectations hold over RTU and TCP.
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s int16", t) << tcp << int(TypeInt16) << 3 << QVector<quint16>{0xffff} << QString()
                                         << QVariant(-1);
            QTest::addRow("%s uint16", t) << tcp << int(TypeUInt16) << 3 << QVector<quint16>{0xffff} << QString()
                                          << QVariant(65535);
            // No holding registers: this row reads with function 4 the input register 40, which
            // the test sets to 0xfffe, so a signed 16-bit read gives -2.
            QTest::addRow("%s int16 input", t) << tcp << int(TypeInt16) << 4 << QVector<quint16>{} << QString()
                                               << QVariant(-2);
            // 0xffff then 0xfffe form 0xfffffffe with the high word first, which is -2 as a signed
            // 32-bit value.
            QTest::addRow("%s int32", t) << tcp << int(TypeInt32) << 3 << QVector<quint16>{0xffff, 0xfffe}
                                         << QString() << QVariant(-2);
            QTest::addRow("%s uint32", t) << tcp << int(TypeUInt32) << 3 << QVector<quint16>{0x1234, 0x5678}
                                          << QString() << QVariant(0x12345678u);
            QTest::addRow("%s float32", t) << tcp << int(TypeFloat32) << 3 << QVector<quint16>{0x3f80, 0}
                                           << QString() << QVariant(1.0f);
            QTest::addRow("%s float32 low word first", t) << tcp << int(TypeFloat32) << 3
                                                          << QVector<quint16>{0, 0x3f80} << "2301" << QVariant(1.0f);
            QTest::addRow("%s uint32 reversed", t) << tcp << int(TypeUInt32) << 3 << QVector<quint16>{0x1234, 0x5678}
                                                   << "3210" << QVariant(0x78563412u);
            QTest::addRow("%s uint32 repeated digit", t) << tcp << int(TypeUInt32) << 3
                                                         << QVector<quint16>{0x1234, 0x5678} << "0000"
                                                         << QVariant(0x78787878u);
            QTest::addRow("%s float64", t) << tcp << int(TypeFloat64) << 3
                                           << QVector<quint16>{0x3fb9, 0x9999, 0x9999, 0x999a} << QString()
                                           << QVariant(float(0.1));
            QTest::addRow("%s coil", t) << tcp << int(TypeBit) << 1 << QVector<quint16>{} << QString()
                                        << QVariant(true);
            QTest::addRow("%s discrete input", t) << tcp << int(TypeBit) << 2 << QVector<quint16>{} << QString()
                                                  << QVariant(false);
        }
    }
    // Sets every object type at address 40, then reads through a tag addressed "028h", which is
    // hexadecimal 40. A read must give the expected value with its exact metatype and record it as
    // the tag's value.
    void readTypes()
    {
        QFETCH(bool, tcp);
        QFETCH(int, type);
        QFETCH(int, readFunc);
        QFETCH(QVector<quint16>, registers);
        QFETCH(QString, pattern);
        QFETCH(QVariant, expected);
        ModbusSimulator &s = sim(tcp);
        s.setRegisters(40, registers);
        s.setInputRegister(40, 0xfffe);
        s.setCoil(40, true);
        s.setDiscreteInput(40, false);
        SimulatedLine line(s, tcp);
        Tag *tag = line.addTag(QStringLiteral("T"), type, QStringLiteral("028h"), AccessReadOnly, readFunc);
        // An empty pattern turns byte order off; any other pattern is applied as given.
        tag->setByteOrderEnabled(!pattern.isEmpty());
        tag->setByteOrder(pattern);
        // A string value of another type is set first, so the read must change the value and emit
        // valueChanged exactly once.
        tag->setValue(QStringLiteral("before"));
        QSignalSpy values(tag, &Tag::valueChanged);
        QSignalSpy states(tag, &ServerItem::stateChanged);

        const QVariant value = tag->read();
        QCOMPARE(tag->state(), 1);
        QCOMPARE(tag->errorText(), QStringLiteral("No error"));
        // Compares the metatype separately because QVariant equality can convert between numeric
        // types, which would hide a wrong type such as int for a uint32.
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
        QCOMPARE(tag->value(), expected);
        QCOMPARE(values.count(), 1);
        QCOMPARE(states.count(), 1);
        // The read has already returned, but the simulator's record of the reply may lag, so this
        // waits for it before the request list is inspected.
        QVERIFY(s.waitForReplies(1, 2000));
        // Reads with functions 1, 2 and 4 go out as given; any other read function is sent as
        // function 3.
        QCOMPARE(requestFunction(s.requests().last(), tcp), readFunc == 1 || readFunc == 2 || readFunc == 4
                                                                   ? readFunc
                                                                   : 3);
    }

    // wireFunction is the function seen on the wire, which can differ from the configured
    // writeFunc. The "uint32 rotated" row is a worked case: reading {0x3456, 0x7812}, that is
    // 0x34567812, with "1230" gives 0x12345678 again.
    void writeTypes_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("writeFunc");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVector<quint16>>("registers");
        QTest::addColumn<int>("wireFunction");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s int16", t) << tcp << int(TypeInt16) << 16 << QVariant(-1) << QString()
                                         << QVector<quint16>{0xffff} << 16;
            QTest::addRow("%s uint16 single", t) << tcp << int(TypeUInt16) << 6 << QVariant(65535) << QString()
                                                 << QVector<quint16>{0xffff} << 6;
            QTest::addRow("%s int32", t) << tcp << int(TypeInt32) << 16 << QVariant(-2) << QString()
                                         << QVector<quint16>{0xffff, 0xfffe} << 16;
            QTest::addRow("%s uint32", t) << tcp << int(TypeUInt32) << 16 << QVariant(0x12345678u) << QString()
                                          << QVector<quint16>{0x1234, 0x5678} << 16;
            QTest::addRow("%s float32", t) << tcp << int(TypeFloat32) << 16 << QVariant(1.0f) << QString()
                                           << QVector<quint16>{0x3f80, 0} << 16;
            QTest::addRow("%s float32 low word first", t) << tcp << int(TypeFloat32) << 16 << QVariant(1.0f)
                                                          << "2301" << QVector<quint16>{0, 0x3f80} << 16;
            // A two-register value with function 6 still goes whole.
            QTest::addRow("%s float32 single", t) << tcp << int(TypeFloat32) << 6 << QVariant(1.0f) << QString()
                                                  << QVector<quint16>{0x3f80, 0} << 16;
            QTest::addRow("%s float64", t) << tcp << int(TypeFloat64) << 16 << QVariant(0.1) << QString()
                                           << QVector<quint16>{0x3fb9, 0x9999, 0x9999, 0x999a} << 16;
            // A rotation is not its own inverse: the write undoes what the read does.
            QTest::addRow("%s uint32 rotated", t) << tcp << int(TypeUInt32) << 16 << QVariant(0x12345678u) << "1230"
                                                  << QVector<quint16>{0x3456, 0x7812} << 16;
        }
    }
    // Writes through a read-write tag at address 40 and checks the function sent, the registers
    // left in the simulator and that a read gives the same value back.
    void writeTypes()
    {
        QFETCH(bool, tcp);
        QFETCH(int, type);
        QFETCH(int, writeFunc);
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QVector<quint16>, registers);
        QFETCH(int, wireFunction);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        Tag *tag = line.addTag(QStringLiteral("T"), type, QStringLiteral("40"), AccessReadWrite, 3, writeFunc);
        tag->setByteOrderEnabled(!pattern.isEmpty());
        tag->setByteOrder(pattern);
        QSignalSpy values(tag, &Tag::valueChanged);
        QSignalSpy states(tag, &ServerItem::stateChanged);

        // A successful write stores the value on the tag without emitting valueChanged, but it
        // does emit stateChanged once.
        QVERIFY(tag->write(value));
        QCOMPARE(tag->state(), 1);
        QCOMPARE(tag->value(), value);
        QCOMPARE(values.count(), 0);
        QCOMPARE(states.count(), 1);
        QVERIFY(s.waitForReplies(1, 2000));
        // Exactly one request: a write without bit extraction does not read first.
        QCOMPARE(s.requestCount(), 1);
        QCOMPARE(requestFunction(s.requests().last(), tcp), wireFunction);
        QCOMPARE(registersOf(s, 40, int(registers.size())), registers);

        // Reading back gives the value written.
        QCOMPARE(tag->read(), QVariant(tag->deviceType() == TypeFloat64 ? QVariant(float(0.1)) : value));
    }

    // writeFunc 0 stands for any function other than 5 and 15; such a coil write is sent as
    // function 15.
    void writeBits_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("writeFunc");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("wireFunction");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s single on", t) << tcp << 5 << true << 5;
            QTest::addRow("%s single off", t) << tcp << 5 << false << 5;
            QTest::addRow("%s multiple on", t) << tcp << 15 << true << 15;
            QTest::addRow("%s other function", t) << tcp << 0 << true << 15;
        }
    }
    // Coil 12 is addressed as "0x0C".
    void writeBits()
    {
        QFETCH(bool, tcp);
        QFETCH(int, writeFunc);
        QFETCH(bool, on);
        QFETCH(int, wireFunction);
        ModbusSimulator &s = sim(tcp);
        // The coil starts at the opposite state, so the check after the write can only pass if the
        // write reached it.
        s.setCoil(12, !on);
        SimulatedLine line(s, tcp);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeBit, QStringLiteral("0x0C"), AccessReadWrite, 1, writeFunc);
        // Byte order never applies to a coil.
        tag->setByteOrderEnabled(true);
        QVERIFY(tag->write(on));
        QVERIFY(s.waitForReplies(1, 2000));
        QCOMPARE(requestFunction(s.requests().last(), tcp), wireFunction);
        QCOMPARE(s.coil(12), on);
        QCOMPARE(tag->read(), QVariant(on));
    }

    // Each pattern, including one shorter than the value ("01") and an empty one, must let
    // 0x11223344 be written and read back unchanged with no error, because the write applies the
    // inverse of what the read applies.
    void byteOrderRoundTrip_data()
    {
        QTest::addColumn<QString>("pattern");
        for (const char *pattern : {"0123", "3210", "2301", "1032", "1230", "3012", "0132", "01", ""})
            QTest::newRow(*pattern ? pattern : "empty") << QString::fromLatin1(pattern);
    }
    void byteOrderRoundTrip()
    {
        QFETCH(QString, pattern);
        SimulatedLine line(m_tcp, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt32, QStringLiteral("40"));
        tag->setByteOrderEnabled(true);
        tag->setByteOrder(pattern);
        QVERIFY(tag->write(0x11223344u));
        QCOMPARE(tag->read(), QVariant(0x11223344u));
        QCOMPARE(tag->state(), 1);
    }

    // A read with an unusable pattern still sends its request, since the pattern is applied to the
    // reply. A write refuses before sending anything. "0000" reads fine (see readTypes), but it
    // cannot be inverted for a write because every position takes the same byte.
    void unusableByteOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("requests");
        QTest::newRow("read, pattern longer than the value") << int(TypeInt16) << "0123" << false << 1;
        QTest::newRow("write, pattern longer than the value") << int(TypeInt16) << "0123" << true << 0;
        QTest::newRow("write, two positions from one byte") << int(TypeUInt32) << "0000" << true << 0;
        QTest::newRow("read, digit names no byte") << int(TypeUInt16) << "07" << false << 1;
    }
    // A pattern the value cannot take ends in an error, never in a value of 0.
    void unusableByteOrder()
    {
        // The tag holds 7 before the exchange. A read must return that old value and a write must
        // fail, both with state 3 and no valueChanged.
        QFETCH(int, type);
        QFETCH(QString, pattern);
        QFETCH(bool, write);
        QFETCH(int, requests);
        SimulatedLine line(m_tcp, true);
        m_tcp.setRegisters(40, {0x1234, 0x5678});
        Tag *tag = line.addTag(QStringLiteral("T"), type, QStringLiteral("40"));
        tag->setByteOrderEnabled(true);
        tag->setByteOrder(pattern);
        tag->setValue(7);
        QSignalSpy values(tag, &Tag::valueChanged);
        if (write)
            QVERIFY(!tag->write(9));
        else
            QCOMPARE(tag->read(), QVariant(7));
        QCOMPARE(tag->state(), 3);
        QCOMPARE(tag->errorText(), QStringLiteral("Config error(invalid byte order)"));
        QCOMPARE(values.count(), 0);
        // Gives a stray request time to reach the simulator before the count is taken, so a late
        // send would still be caught.
        QTest::qWait(20);
        QCOMPARE(m_tcp.requestCount(), requests);
        // The registers keep the values set before the exchange, so a refused write has written
        // nothing.
        QCOMPARE(registersOf(m_tcp, 40, 2), (QVector<quint16>{0x1234, 0x5678}));
    }

    // from and to are inclusive bit positions, and the field is shifted down to bit 0. 240 is
    // 0xf0, so bits 4 to 7 give 15. The uint32 row reads 0xabcd1234, high word first, and bits 16
    // to 31 give 0xabcd.
    void bitFieldRead_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<quint16>>("registers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int16 bits 4-7 of 240") << int(TypeInt16) << QVector<quint16>{240} << 4 << 7 << QVariant(15);
        QTest::newRow("uint16 top bit") << int(TypeUInt16) << QVector<quint16>{0x8001} << 15 << 15 << QVariant(1);
        QTest::newRow("uint32 high word") << int(TypeUInt32) << QVector<quint16>{0xabcd, 0x1234} << 16 << 31
                                          << QVariant(0xabcdu);
    }
    void bitFieldRead()
    {
        QFETCH(int, type);
        QFETCH(QVector<quint16>, registers);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QVariant, expected);
        m_tcp.setRegisters(40, registers);
        SimulatedLine line(m_tcp, true);
        // The device type decides the register count, so the uint32 row reads two registers before
        // extracting.
        Tag *tag = line.addTag(QStringLiteral("T"), type, QStringLiteral("40"));
        tag->setUseBitExtraction(true);
        tag->setExtractBitTo(to);
        tag->setExtractBitFrom(from);
        QCOMPARE(tag->read(), expected);
    }

    void bitFieldWrite_data()
    {
        addTransportColumn();
        QTest::addColumn<int>("writeFunc");
        for (bool tcp : {false, true}) {
            QTest::addRow("%s single", tcp ? "tcp" : "rtu") << tcp << 6;
            QTest::addRow("%s multiple", tcp ? "tcp" : "rtu") << tcp << 16;
        }
    }
    // Read-modify-write: only the field's bits change.
    void bitFieldWrite()
    {
        QFETCH(bool, tcp);
        QFETCH(int, writeFunc);
        ModbusSimulator &s = sim(tcp);
        s.setRegister(40, 16);
        SimulatedLine line(s, tcp);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"), AccessReadWrite, 3, writeFunc);
        tag->setUseBitExtraction(true);
        tag->setExtractBitFrom(3);
        tag->setExtractBitTo(3);
        QVERIFY(tag->write(1));
        QVERIFY(s.waitForReplies(2, 2000));
        QCOMPARE(s.requestCount(), 2);
        QCOMPARE(requestFunction(s.requests().at(0), tcp), 3);
        QCOMPARE(requestFunction(s.requests().at(1), tcp), writeFunc);
        QCOMPARE(s.registerValue(40), quint16(24));
    }

    // The read in the read-modify-write times out, so the tag reports that time-out (state 5), and
    // no write request follows the single function-3 read.
    void bitFieldWriteStopsWhenTheReadFails()
    {
        // A silent simulator takes requests and never answers.
        m_tcp.setSilent(true);
        SimulatedLine line(m_tcp, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        tag->setUseBitExtraction(true);
        tag->setExtractBitTo(3);
        tag->setExtractBitFrom(3);
        QVERIFY(!tag->write(1));
        QCOMPARE(tag->state(), 5);
        QCOMPARE(tag->errorText(), QStringLiteral("Timeout error"));
        QCOMPARE(m_tcp.requestCount(), 1);
        QCOMPARE(requestFunction(m_tcp.requests().first(), true), 3);
    }

    // 7 is not one of the access values, and it is refused in both directions like a wrong
    // direction is.
    void accessRefusal_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("write");
        QTest::newRow("read a write-only tag") << int(AccessWriteOnly) << false;
        QTest::newRow("write a read-only tag") << int(AccessReadOnly) << true;
        QTest::newRow("read an invalid access") << 7 << false;
        QTest::newRow("write an invalid access") << 7 << true;
    }
    // The refusal comes before any port work: the port stays closed, the simulator sees no
    // request, the value stays 5 and the state changes once to the config error.
    void accessRefusal()
    {
        QFETCH(int, access);
        QFETCH(bool, write);
        SimulatedLine line(m_tcp, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"), access);
        tag->setValue(5);
        // A stale text on the device must not reach the tag.
        line.device->setState(5, QStringLiteral("Timeout error"));
        QSignalSpy states(tag, &ServerItem::stateChanged);
        if (write)
            QVERIFY(!tag->write(6));
        else
            QCOMPARE(tag->read(), QVariant(5));
        QCOMPARE(tag->state(), 3);
        QCOMPARE(tag->errorText(), QStringLiteral("Config error(invalid access type)"));
        QCOMPARE(tag->value(), QVariant(5));
        QCOMPARE(states.count(), 1);
        QVERIFY(!line.port->isOpen());
        QCOMPARE(m_tcp.requestCount(), 0);
    }

    // The rows cover a misspelt type name, a bare number and a name that is a server type rather
    // than a device type. None of them names a device register type.
    void unknownTypeIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<bool>("write");
        QTest::newRow("misspelt name, read") << QVariant(QStringLiteral("uint_16")) << false;
        QTest::newRow("misspelt name, write") << QVariant(QStringLiteral("uint_16")) << true;
        QTest::newRow("number, read") << QVariant(5) << false;
        QTest::newRow("number, write") << QVariant(5) << true;
        QTest::newRow("server type name, write") << QVariant(QStringLiteral("bool")) << true;
    }
    // A register of unknown width is not guessed at: no request goes out,
    // the tag says why, and the file's value is saved back as it was.
    void unknownTypeIsNeitherReadNorWritten()
    {
        QFETCH(QVariant, type);
        QFETCH(bool, write);
        m_tcp.setRegisters(40, {0x1234, 0x5678});
        SimulatedLine line(m_tcp, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"), AccessReadWrite);
        QVariantMap map = tag->save();
        map.insert(QStringLiteral("device_type"), type);
        map.insert(QStringLiteral("value"), 7);
        QVERIFY(tag->load(map));
        QCOMPARE(tag->unknownDeviceType(), type);
        if (write)
            QVERIFY(!tag->write(0x4321));
        else
            tag->read();
        QCOMPARE(tag->state(), 3);
        QCOMPARE(tag->errorText(), QStringLiteral("Config error(unknown device type)"));
        QCOMPARE(m_tcp.requestCount(), 0);
        QCOMPARE(registersOf(m_tcp, 40, 2), (QVector<quint16>{0x1234, 0x5678}));
        QCOMPARE(tag->save().value(QStringLiteral("device_type")), type);

        // Once the type is known the tag is read again.
        tag->setDeviceType(TypeUInt16);
        QVERIFY(!tag->unknownDeviceType().isValid());
        QCOMPARE(tag->read(), QVariant(0x1234));
        QCOMPARE(tag->save().value(QStringLiteral("device_type")), QVariant(QStringLiteral("uint16")));
    }

    // Configurations written before tags named their type have none: such a
    // tag is an int32 and is read and written as one.
    void aTagWithoutATypeIsInt32()
    {
        m_tcp.setRegisters(40, {0xffff, 0xfffe});
        SimulatedLine line(m_tcp, true);
        // The tag is created as uint16 only to get a complete map to save; removing device_type
        // before load is what makes it an int32.
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"), AccessReadWrite);
        QVariantMap map = tag->save();
        map.remove(QStringLiteral("device_type"));
        map.insert(QStringLiteral("value"), 7);
        QVERIFY(tag->load(map));
        // {0xffff, 0xfffe} read as an int32, high word first, is 0xfffffffe, which is -2.
        QCOMPARE(tag->read(), QVariant(-2));
        QCOMPARE(tag->state(), int(ServerItem::NoError));
        QCOMPARE(m_tcp.requestCount(), 1);
        // Writing 0x12345678 as an int32 puts the high word 0x1234 at register 40 and 0x5678 at
        // register 41.
        QVERIFY(tag->write(0x12345678));
        QCOMPARE(registersOf(m_tcp, 40, 2), (QVector<quint16>{0x1234, 0x5678}));
        QCOMPARE(tag->save().value(QStringLiteral("device_type")), QVariant(QStringLiteral("int32")));
    }

    // A reading keeps the time it was taken ("Last reading at ..." on a
    // display whose link is lost): a value the program sets is none, a
    // later reading brings its own time, a failed read keeps the last one.
    void aReadingKeepsItsTime()
    {
        m_tcp.setRegisters(40, {7});
        SimulatedLine line(m_tcp, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"), AccessReadWrite);
        tag->setValue(5);
        QVERIFY(tag->lastReading().value.isNull());

        // The reading's time must fall between the clock values taken just before and after
        // read(), so it is the time of this exchange.
        qint64 before = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(tag->read(), QVariant(7));
        qint64 after = QDateTime::currentMSecsSinceEpoch();
        Tag::ValuePoint reading = tag->lastReading();
        QCOMPARE(reading.value, QVariant(7));
        QVERIFY2(before <= reading.msecs && reading.msecs <= after, qPrintable(QString::number(reading.msecs)));

        // Waits until the clock has moved at least 20 ms past the first reading. This keeps the
        // second reading's time apart from the first, so the check after the failed read proves
        // the failed read did not overwrite it.
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > after + 20);
        m_tcp.setRegisters(40, {8});
        before = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(tag->read(), QVariant(8));
        after = QDateTime::currentMSecsSinceEpoch();
        reading = tag->lastReading();
        QCOMPARE(reading.value, QVariant(8));
        QVERIFY2(before <= reading.msecs && reading.msecs <= after, qPrintable(QString::number(reading.msecs)));

        // Exception code 2 makes the next read fail. lastReading must then still hold the value 8
        // and the time of the earlier successful read.
        m_tcp.setException(2);
        tag->read();
        QVERIFY(tag->state() != ServerItem::NoError);
        QCOMPARE(tag->lastReading().value, QVariant(8));
        QCOMPARE(tag->lastReading().msecs, reading.msecs);
    }

    // A silent simulator gives state 5 (time-out); an exception reply gives state 2.
    void exchangeFailures_data()
    {
        addTransportColumn();
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("state");
        for (bool tcp : {false, true}) {
            QTest::addRow("%s time-out", tcp ? "tcp" : "rtu") << tcp << "silent" << 5;
            QTest::addRow("%s exception", tcp ? "tcp" : "rtu") << tcp << "exception" << 2;
        }
    }
    // A failed exchange sets the same state and error text on the tag, its device and its port,
    // with one stateChanged on each. The tag keeps its old value.
    void exchangeFailures()
    {
        QFETCH(bool, tcp);
        QFETCH(QString, behaviour);
        QFETCH(int, state);
        ModbusSimulator &s = sim(tcp);
        if (behaviour == QLatin1String("silent"))
            s.setSilent(true);
        else
            s.setException(2);
        SimulatedLine line(s, tcp);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        tag->setValue(5);
        QSignalSpy tagStates(tag, &ServerItem::stateChanged);
        QSignalSpy deviceStates(line.device, &ServerItem::stateChanged);
        QSignalSpy portStates(line.port, &ServerItem::stateChanged);

        QCOMPARE(tag->read(), QVariant(5));
        QCOMPARE(tag->state(), state);
        QCOMPARE(line.device->state(), state);
        QCOMPARE(line.port->state(), state);
        QCOMPARE(tag->errorText(), line.port->errorText());
        QCOMPARE(line.device->errorText(), line.port->errorText());
        QCOMPARE(tagStates.count(), 1);
        QCOMPARE(deviceStates.count(), 1);
        QCOMPARE(portStates.count(), 1);

        // The failed write emits stateChanged once more, although the state number is the same as
        // after the failed read.
        QVERIFY(!tag->write(6));
        QCOMPARE(tag->state(), state);
        QCOMPARE(tag->value(), QVariant(6)); // the write stored the value before sending
        QCOMPARE(tagStates.count(), 2);
    }

    // The instrument answers the first read only after the second one went
    // out: the second tag gets its own value, never the first one's.
    void lateTcpReplyIsNotTheNextTagsValue()
    {
        m_tcp.setRegisters(40, {111, 222});
        // first is atomic and is read and cleared in one step, so only the very first reply is
        // ever delayed, whichever thread runs the filter.
        std::atomic<bool> first{true};
        m_tcp.setReplyFilter([&first](const QByteArray &, const QByteArray &reply) {
            // Sleeps 100 ms past the device's response time-out set below, so A's read is sure to
            // time out while its reply is still pending.
            if (first.exchange(false))
                QThread::msleep(2 * SimulatedLine::ResponseTimeoutMs + 100);
            return reply;
        });
        SimulatedLine line(m_tcp, true);
        line.device->setResponseTimeout(2 * SimulatedLine::ResponseTimeoutMs);
        Tag *a = line.addTag(QStringLiteral("A"), TypeUInt16, QStringLiteral("40"));
        Tag *b = line.addTag(QStringLiteral("B"), TypeUInt16, QStringLiteral("41"));
        a->setValue(0);
        b->setValue(0);

        a->read();
        QCOMPARE(a->state(), int(ServerItem::TimeoutError));
        b->read();
        // Both replies have left the simulator, A's late one included, before the values are
        // checked. A's late reply must not become B's value, and it must not be applied to A
        // either.
        QVERIFY(m_tcp.waitForReplies(2, 2000));
        QCOMPARE(b->state(), int(ServerItem::NoError));
        QCOMPARE(b->value().toInt(), 222);
        QCOMPARE(a->value().toInt(), 0);
    }

    void trafficTexts_data() { addTransportColumn(); addTransports(); }
    // A read logs four texts: the "reading" line with the address in hex (300 is 0x12Ch), the TX
    // frame, the RX frame, and a success line with the processing time. Each text is also emitted
    // as modbusMessage.
    void trafficTexts()
    {
        QFETCH(bool, tcp);
        ModbusSimulator &s = sim(tcp);
        SimulatedLine line(s, tcp);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("300"));
        QSignalSpy posted(line.device, &Device::modbusMessage);

        tag->read();
        QVERIFY(s.waitForReplies(1, 2000));
        QStringList texts = line.device->messages();
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts.at(0), QStringLiteral("reading P/D/T (0x12Ch)..."));
        // trafficFrame pulls the frame out of a TX or RX line. The frame must match the bytes the
        // simulator recorded, written as hex.
        QCOMPARE(trafficFrame(texts.at(1), QStringLiteral("TX")), to_hex(s.requests().last()));
        QCOMPARE(trafficFrame(texts.at(2), QStringLiteral("RX")), to_hex(s.replies().last()));
        QVERIFY(QRegularExpression(QStringLiteral("^Success \\(processing time: \\d+ms\\)$")).match(texts.at(3)).hasMatch());
        QCOMPARE(posted.count(), 4);
        // The first emitted message carries 1 as its first argument, and the last one carries the
        // same text that messages() stores.
        QCOMPARE(posted.first().at(0).toInt(), 1);
        QCOMPARE(posted.last().at(1).toString(), texts.at(3));

        s.setSilent(true);
        tag->setAddressText(QStringLiteral("5"));
        QVERIFY(!tag->write(1));
        // Only the texts added by the failed write are examined; the first four belong to the
        // read.
        texts = line.device->messages().mid(4);
        QCOMPARE(texts.size(), 3); // no RX line: nothing came back
        QCOMPARE(texts.at(0), QStringLiteral("writing P/D/T (0x05h)..."));
        QVERIFY(!trafficFrame(texts.at(1), QStringLiteral("TX")).isEmpty());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^error 5 writing 'P/D/T' - Timeout error \\((\\d+)ms\\)$")).match(stampedText(texts.at(2)));
        QVERIFY2(m.hasMatch(), qPrintable(texts.at(2)));
        // The time reported must be close to the full response time-out, with 10 ms of slack for
        // timer granularity.
        QVERIFY(m.captured(1).toInt() >= SimulatedLine::ResponseTimeoutMs - 10);
        // The device's last processing time is the same number the error line reports.
        QCOMPARE(line.device->lastProcessingTime(), m.captured(1).toInt());
    }

    void closePortIfError_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("close") << true;
        QTest::newRow("keep open") << false;
    }
    // After a time-out, the port is closed only when the device's close-on-error flag is set. In
    // either case the next successful exchange leaves the port open.
    void closePortIfError()
    {
        QFETCH(bool, close);
        SimulatedLine line(m_tcp, true);
        line.device->setClosePortIfError(close);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        // A first successful read opens the port, so the later check shows whether the time-out
        // closed it.
        QVERIFY(!tag->read().isNull());
        QVERIFY(line.port->isOpen());
        m_tcp.setSilent(true);
        tag->read();
        QCOMPARE(tag->state(), 5);
        QCOMPARE(line.port->isOpen(), !close);
        // The next exchange opens the port again.
        m_tcp.setSilent(false);
        tag->read();
        QCOMPARE(tag->state(), 1);
        QVERIFY(line.port->isOpen());
    }

    // Opening a serial line that does not exist fails with the ENOENT text from libmodbus, state
    // 4, on both the tag and the device. The earlier check result is dropped: the device is no
    // longer checked, and its code is 0.
    void failedOpen()
    {
        SimulatedLine line(m_rtu, false);
        line.port->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line"));
        // Records a passed check before the failure, so that losing the link produces a "Link to
        // the device lost" line.
        line.device->recordCheckResult(3, QStringLiteral("SIM"));
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        // The error line reports this preset 17 ms, since the failed open means no exchange was
        // timed.
        line.device->setLastProcessingTime(17);

        tag->read();
        const QString text = QString::fromLocal8Bit(modbus_strerror(ENOENT));
        QCOMPARE(tag->state(), 4);
        QCOMPARE(tag->errorText(), text);
        QCOMPARE(line.device->state(), 4);
        // The failed open and the failed read each count one error.
        QCOMPARE(line.device->errorCount(), 2); // once by the open, once by the read
        QVERIFY(!line.device->isChecked());
        QCOMPARE(line.device->deviceCode(), 0);
        // Each line with its time; the device was checked, so its link is lost.
        QStringList texts;
        for (const QString &posted : line.device->messages())
            texts << stampedText(posted);
        QCOMPARE(texts, QStringList({text, QStringLiteral("Link to the device lost"),
                                     QStringLiteral("error 4 reading 'P/D/T' - %1 (17ms)").arg(text)}));
        QVERIFY(line.device->isLinkLost());
    }

    // An instrument that cannot be connected to any more takes the device's
    // check with it; the first exchange it answers again, over the same
    // connection, gives the check back. A device never checked stays so.
    // The traffic texts say, with the time, when the link went and came back.
    void linkLostAndRestored_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("reset");
        QTest::newRow("checked, connections closed") << true << false;
        QTest::newRow("checked, connections reset") << true << true;
        QTest::newRow("never checked") << false << false;
    }
    // Uses its own simulator because stopping it must not take down the shared one. While the
    // server is stopped, two reads fail with "connection refused". The link-lost line appears
    // once, after the first failure, and only for a checked device. After a restart on the same
    // port, the check, its code and its reply come back together with a "restored" line.
    void linkLostAndRestored()
    {
        QFETCH(bool, checked);
        QFETCH(bool, reset);
        ModbusSimulator s;
        QVERIFY(s.startTcp());
        s.setRegister(40, 0x1111);
        SimulatedLine line(s, true);
        Device *device = line.device;
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        if (checked)
            QVERIFY(device->check(-1, -1));
        // The check's reply and device code are kept to show later that the restore brings back
        // the same values.
        const QString reply = device->checkReply();
        const int code = device->deviceCode();
        QSignalSpy link(device, &Device::linkStateChanged);
        QCOMPARE(tag->read().toInt(), 0x1111);
        QVERIFY(!device->isLinkLost());
        int seen = int(device->messages().size());

        // Both ways of dropping the server give the same outcome; the reset row closes connections
        // abruptly.
        reset ? s.stopWithReset() : s.stop();
        const QTime lostAt = QTime::currentTime();
        tag->read();
        tag->read();
        QCOMPARE(tag->state(), int(ServerItem::LinkError));
        QVERIFY(!device->isChecked());
        QCOMPARE(device->deviceCode(), 0);
        QCOMPARE(device->isLinkLost(), checked);
        const QString refused = QString::fromLocal8Bit(modbus_strerror(ECONNREFUSED));
        const QRegularExpression failure(
            QRegularExpression::anchoredPattern(QStringLiteral("error 4 reading 'P/D/T' - %1 \\(\\d+ms\\)").arg(refused)));
        QStringList outage = device->messages().mid(seen);
        // Null entries stand for the per-read error lines, which are matched by pattern because
        // their time varies. The second failing read adds only its refused text and its error
        // line; "link lost" is not repeated.
        QStringList expected{refused, QStringLiteral("Link to the device lost"), QString(), refused, QString()};
        if (!checked)
            expected.removeAt(1);
        QCOMPARE(outage.size(), expected.size());
        for (int i = 0; i < outage.size(); ++i) {
            const QString text = stampedText(outage.at(i));
            QVERIFY2(!text.isNull(), qPrintable(outage.at(i))); // every line has its time
            if (expected.at(i).isNull())
                QVERIFY2(failure.match(text).hasMatch(), qPrintable(text));
            else
                QCOMPARE(text, expected.at(i));
        }
        if (checked)
            QVERIFY(qAbs(QTime::fromString(outage.at(1).left(12), QStringLiteral("hh:mm:ss.zzz")).msecsTo(lostAt)) < 2000);
        // linkStateChanged fires once on loss for a checked device, and never for an unchecked
        // one. QTRY_ is used in case delivery is queued.
        QTRY_COMPARE(link.count(), checked ? 1 : 0);
        seen = int(device->messages().size());

        s.setRegister(40, 0x2222);
        // The server restarts on the same TCP port, so the tag reaches it over the same connection
        // settings.
        QVERIFY(s.startTcp(s.tcpPort()));
        QCOMPARE(tag->read().toInt(), 0x2222);
        QCOMPARE(tag->state(), int(ServerItem::NoError));
        QCOMPARE(device->isChecked(), checked);
        QCOMPARE(device->deviceCode(), code);
        QCOMPARE(device->checkReply(), reply);
        QVERIFY(!device->isLinkLost());
        const QStringList back = device->messages().mid(seen);
        // A checked device logs the four lines of a normal read plus the "restored" line. That
        // line names the loss time to the second, which is the first eight characters of the
        // link-lost line.
        QCOMPARE(back.size(), checked ? 5 : 4);
        QCOMPARE(back.at(0), QStringLiteral("reading P/D/T (0x28h)..."));
        QVERIFY(back.at(3).startsWith(QLatin1String("Success")));
        if (checked) {
            QCOMPARE(stampedText(back.at(4)),
                     QStringLiteral("Link to the device restored (lost since %1)").arg(outage.at(1).left(8)));
        }
        QTRY_COMPARE(link.count(), checked ? 2 : 0);
        if (checked) {
            // The first signal carries true when the link is lost; the second carries false when
            // it is restored.
            QCOMPARE(link.at(0).at(0).toBool(), true);
            QCOMPARE(link.at(1).at(0).toBool(), false);
        }
        // Once back, the next exchange says nothing more about the link.
        tag->read();
        // Once the link is back, a read logs only its four usual lines.
        QCOMPARE(device->messages().size(), seen + back.size() + 4);
    }

    // A check kept aside while the link is lost gives way to what is known
    // since: an answered check decides afresh, a check-off stands, and an
    // instrument reached over another connection is not the one checked.
    void keptCheckGivesWayToNewerKnowledge_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checked");
        QTest::newRow("check answered by another model") << "refused" << false;
        QTest::newRow("check answered by the model") << "check" << true;
        QTest::newRow("checked off") << "off" << false;
        QTest::newRow("another connection") << "connection" << false;
    }
    // Each case starts with a check that passed and then a lost link, so the check is held aside.
    // Then one action runs and a read follows. Afterwards the device is checked only if the newest
    // knowledge says so, and the link is no longer lost in any case.
    void keptCheckGivesWayToNewerKnowledge()
    {
        QFETCH(QString, action);
        QFETCH(bool, checked);
        ModbusSimulator s;
        QVERIFY(s.startTcp());
        SimulatedLine line(s, true);
        Device *device = line.device;
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        QVERIFY(device->check(-1, -1));
        s.stop();
        tag->read();
        QVERIFY(device->isLinkLost());
        QVERIFY(s.startTcp(s.tcpPort()));

        if (action == QLatin1String("refused")) {
            // Changes the identification the simulator reports, so the new check fails even though
            // the instrument answers.
            s.setIdentification(QByteArrayLiteral("\x01\xffOTHER 2.0"));
            QVERIFY(!device->check(-1, -1));
            QVERIFY(!device->isLinkLost()); // it answered
        } else if (action == QLatin1String("check")) {
            QVERIFY(device->check(-1, -1));
            QVERIFY(!device->isLinkLost());
            // A successful check while the link is lost restores the link itself and logs the
            // "restored" line.
            QVERIFY(stampedText(device->messages().last()).startsWith(QLatin1String("Link to the device restored")));
        } else if (action == QLatin1String("off")) {
            device->clearCheckResult();
        } else {
            // Points the port at the same server by another address text. The held check does not
            // carry over to this connection.
            line.port->setIpAddress(QStringLiteral("localhost:%1").arg(s.tcpPort()));
        }
        tag->read();
        QCOMPARE(tag->state(), int(ServerItem::NoError));
        QVERIFY(!device->isLinkLost());
        QCOMPARE(device->isChecked(), checked);
    }

    // portSettings stays empty until the device opens its port, and then holds the port's line
    // settings. Opening also hands the device's response and byte time-outs to the connection.
    void openPortRemembersTheLine()
    {
        SimulatedLine line(m_rtu, false);
        QVERIFY(line.device->portSettings().isEmpty());
        QVERIFY(line.open());
        QCOMPARE(line.device->portSettings(), line.port->lineSettings());
        // The device's time-outs went to the connection.
        QCOMPARE(line.port->responseTimeout(), SimulatedLine::ResponseTimeoutMs);
        QCOMPARE(line.port->byteTimeout(), SimulatedLine::ByteTimeoutMs);
    }

    // The port is already open with its own settings. The read reopens it with the settings the
    // device remembers (9600 baud, 8 data bits, even parity, 2 stop bits), and the port's baudrate
    // property follows. The serial name stays the simulator's own.
    void openPortFollowsTheRememberedLine()
    {
        SimulatedLine line(m_rtu, false);
        QVERIFY(line.port->open());
        line.device->setPortSettings(SerialPortSettings{m_rtu.portPath(), 9600, 8, 'E', 2});
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        tag->read();
        QCOMPARE(tag->state(), 1);
        QCOMPARE(line.port->baudrate(), 9600);
        QCOMPARE(line.port->parity(), QChar(QLatin1Char('E')));
        QCOMPARE(line.port->stopBits(), 2);
        QCOMPARE(line.port->property("baudrate").toInt(), 9600);
        QCOMPARE(line.port->serialName(), m_rtu.portPath());
    }

    // The remembered settings name another serial line. The reads still succeed because the port
    // opens under its own name, and the remembered settings themselves are left as set.
    void openPortWithAnotherSerialName()
    {
        SimulatedLine line(m_rtu, false);
        const SerialPortSettings other{QStringLiteral("ttyOther"), 115200, 8, 'N', 1};
        line.device->setPortSettings(other);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        for (int i = 0; i < 2; ++i) {
            tag->read();
            QCOMPARE(tag->state(), 1); // opened under the port's own name
        }
        QCOMPARE(line.device->portSettings(), other);
    }

    // openPort is called directly while a PortLocker holds the port lock. Asking for the baud rate
    // and parity the port already has keeps the same libmodbus context, which means no reopen.
    // Other indices reopen the port, and the device remembers the new settings; the checks below
    // show which settings they name.
    void openPortCheckMode()
    {
        SimulatedLine line(m_rtu, false);
        QVERIFY(line.port->open());
        modbus_t *ctx = line.port->context();
        PortLocker locker(line.port);
        // Same baud rate and parity: the open port is kept.
        QVERIFY(line.device->openPort(Port::indexOfBaudrate(115200), Port::indexOfParity(QLatin1Char('N'))));
        QCOMPARE(line.port->context(), ctx);
        // Others: re-opened with them, and the device remembers them.
        QVERIFY(line.device->openPort(3, 2));
        QCOMPARE(line.port->baudrate(), 9600);
        QCOMPARE(line.port->parity(), QChar(QLatin1Char('E')));
        QCOMPARE(line.device->portSettings().baudRate, 9600);
        QCOMPARE(line.device->portSettings().parity, 'E');
        QVERIFY(line.port->isOpen());
    }

    // A response time-out of 0 and a byte time-out of -1 on the device leave the connection's own
    // time-outs exactly as they were after a plain open.
    void zeroTimeoutKeepsTheConnectionsOwn()
    {
        SimulatedLine line(m_tcp, true);
        line.device->setResponseTimeout(0);
        line.device->setByteTimeout(-1);
        QVERIFY(line.port->open());
        const int response = line.port->responseTimeout();
        const int byte = line.port->byteTimeout();
        QVERIFY(line.open());
        QCOMPARE(line.port->responseTimeout(), response);
        QCOMPARE(line.port->byteTimeout(), byte);
    }

    // Two devices of one port with their own time-outs: each exchange waits
    // for an answer as long as its own device says, whichever device opened
    // the port. The instrument answers 1.2 s late: the patient device gets
    // its value, the hasty one times out.
    void eachDeviceWaitsItsOwnTimeOnASharedPort_data()
    {
        addTransportColumn();
        QTest::addColumn<bool>("hastyOpens");
        for (bool tcp : {false, true}) {
            const char *t = tcp ? "tcp" : "rtu";
            QTest::addRow("%s, opened by the patient device", t) << tcp << false;
            QTest::addRow("%s, opened by the hasty device", t) << tcp << true;
        }
    }
    // Device 1 (patient, 3 s) and device 2 (hasty, 200 ms) share one port and one simulator. The
    // slow register 50 answers after 1200 ms. The slow read of the device that did not open the
    // port shows that its own time-out is applied to the existing connection.
    void eachDeviceWaitsItsOwnTimeOnASharedPort()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, hastyOpens);
        ModbusSimulator &s = sim(tcp);
        s.setSlaveAddresses({1, 2});
        s.setRegisters(40, {4040});
        s.setRegisters(50, {5050});
        // A second past the hasty device's 200 ms, nearly two seconds inside
        // the patient one's 3 s: either way by more than a busy machine's
        // thread may be late.
        s.setRegisterDelay(50, 1200);
        SimulatedLine line(s, tcp);
        line.device->setResponseTimeout(3000);
        // The second device gets slave address 2, which the simulator was told to answer, and no
        // request pause, so its exchanges follow at once.
        Device *hasty = line.port->addDevice(QStringLiteral("H"));
        hasty->setAddress(2);
        hasty->setModbusId(QStringLiteral("SIMULATOR"));
        hasty->setResponseTimeout(200);
        hasty->setByteTimeout(SimulatedLine::ByteTimeoutMs);
        hasty->setRequestTimeout(0);
        // Builds a read-write uint16 tag read with function 3, with no request delay, at the given
        // address on the given device.
        const auto addTag = [](Device *device, const QString &address) {
            Tag *tag = device->createTag(QStringLiteral("T") + address);
            tag->setDeviceType(TypeUInt16);
            tag->setAddressText(address);
            tag->setAccess(AccessReadWrite);
            tag->setReadFunc(3);
            tag->setRequestDelay(0);
            return tag;
        };
        Tag *patientQuick = addTag(line.device, QStringLiteral("40"));
        Tag *patientSlow = addTag(line.device, QStringLiteral("50"));
        Tag *hastyQuick = addTag(hasty, QStringLiteral("40"));
        Tag *hastySlow = addTag(hasty, QStringLiteral("50"));

        // The opener's quick read, then the other's slow one over its connection.
        (hastyOpens ? hastyQuick : patientQuick)->read();
        QVERIFY(line.port->isOpen());
        QCOMPARE((hastyOpens ? hastyQuick : patientQuick)->value().toInt(), 4040);
        Tag *slow = hastyOpens ? patientSlow : hastySlow;
        slow->read();
        if (hastyOpens) {
            QCOMPARE(slow->state(), int(ServerItem::NoError));
            QCOMPARE(slow->value().toInt(), 5050);
        } else {
            QCOMPARE(slow->state(), int(ServerItem::TimeoutError));
        }
        // And back: the opener's own time-out again.
        QVERIFY(s.waitForReplies(2, 5000));
        // The opener's own slow read: the hasty device times out after its 200 ms, and the patient
        // one gets its value.
        Tag *again = hastyOpens ? hastySlow : patientSlow;
        again->read();
        QCOMPARE(again->state(), int(hastyOpens ? ServerItem::TimeoutError : ServerItem::NoError));
    }

    // The pause after an exchange never holds the port.
    void requestTimeoutPausesOutsideTheLock()
    {
        SimulatedLine line(m_tcp, true);
        // A pause long enough that the reader is still in it however late
        // this thread runs after the reply.
        line.device->setRequestTimeout(2500);
        line.device->setResponseTimeout(5000);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        QElapsedTimer timer;
        timer.start();
        // The read runs on its own thread so this thread can try the port lock while the read is
        // in its pause.
        std::unique_ptr<QThread> reader(QThread::create([tag] { tag->read(); }));
        reader->start();
        QVERIFY(m_tcp.waitForReplies(1, 2000));
        // Acquiring the lock within 1 s while the reader has not finished shows the lock is free
        // during the pause.
        QVERIFY(line.port->tryAcquireLock(1000));
        QVERIFY(!reader->isFinished());
        line.port->releaseLock();
        QVERIFY(reader->wait(10000));
        // The whole read still took at least the 2500 ms pause.
        QVERIFY(timer.elapsed() >= 2500);
        QCOMPARE(tag->state(), 1);
    }

    // Putting the tag in the "Channel" config group lets the device add it as channel "T". Reading
    // that channel reads the tag and emits appendChannelData exactly once.
    void channelReadsItsTag()
    {
        m_tcp.setRegister(40, 77);
        SimulatedLine line(m_tcp, true);
        Tag *tag = line.addTag(QStringLiteral("T"), TypeUInt16, QStringLiteral("40"));
        tag->setConfigGroup({QStringLiteral("Channel"), QStringLiteral("T")});
        QVERIFY(line.device->addChannel(tag));
        QSignalSpy data(line.device, &Device::appendChannelData);
        QVERIFY(line.device->channel(QStringLiteral("T"))->readChannel());
        QCOMPARE(tag->value(), QVariant(77));
        QCOMPARE(data.count(), 1);
    }

private:
    // Picks the shared simulator for a row's transport.
    ModbusSimulator &sim(bool tcp) { return tcp ? m_tcp : m_rtu; }

    // One plain row per transport, used by trafficTexts_data after the transport column is added.
    static void addTransports()
    {
        QTest::newRow("rtu") << false;
        QTest::newRow("tcp") << true;
    }

    // Started in initTestCase and reset in init. Their traffic records and registers carry state
    // only within one test function or row.
    ModbusSimulator m_rtu;
    ModbusSimulator m_tcp;
};

// Generates main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TstTagExchange)
#include "tst_tagexchange.moc"
