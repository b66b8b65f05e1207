/*
 * Tests the byte-order helpers and the value codec against fixed hex images, then runs every
 * numeric type through a modelled register wire. Two local helpers model how 16-bit registers
 * become a value image and back, so a test can check which register words an encoded value puts on
 * the wire. Each "_data" table feeds its slot one row at a time. The round-trip test applies the
 * same pattern before sending and after receiving, which returns the start value only when the
 * pattern is its own inverse.
 */
#include "core/byteorder.h"
#include "core/tag.h"

#include <QTest>

#include <cmath>

namespace {

// Builds test bytes from hex text such as "11223344".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The port's steps between the library's 16-bit register values and the
// value image. The registers sit in memory as the library leaves them on a
// little-endian host.
QByteArray imageFromRegisters(const QList<quint16> &registers)
{
    QByteArray memory;
    for (quint16 r : registers) {
        memory.append(char(r & 0xff));
        memory.append(char(r >> 8));
    }
    // Each register was written low byte first. Swapping inside each pair makes every word
    // big-endian, and reversing the whole array gives the value image. Example: {0x1234, 0x5678}
    // becomes memory 34 12 78 56, then 12 34 56 78, then 78 56 34 12, the image checked in
    // registersToImage.
    return reverseGroups(reverseGroups(memory, 2), int(memory.size()));
}

QList<quint16> registersFromImage(const QByteArray &image)
{
    // The inverse of imageFromRegisters: reverse the whole image, then each pair. An odd-sized
    // image fails the pair step, which yields an empty array, so it gives no registers.
    const QByteArray memory = reverseGroups(reverseGroups(image, int(image.size())), 2);
    QList<quint16> registers;
    // Rebuilds each register from two bytes, low byte first. The i + 1 bound leaves out a trailing
    // odd byte.
    for (qsizetype i = 0; i + 1 < memory.size(); i += 2)
        registers.append(quint16(uchar(memory.at(i)) | (uchar(memory.at(i + 1)) << 8)));
    return registers;
}

using Registers = QList<quint16>;

} // namespace

class TstByteOrder : public QObject
{
    Q_OBJECT

private slots:
    // Digit i of the pattern names the source byte for output byte i, and positions past the
    // pattern keep their byte. So "10" on 11 22 33 44 gives 22 11 33 44, and repeated digits are
    // allowed. A digit beyond the image, a pattern longer than the image, or any character that is
    // not an ASCII digit gives an empty result.
    void reorderBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray b = hex("11223344");
        QTest::newRow("identity") << b << "0123" << b;
        QTest::newRow("reverse") << b << "3210" << hex("44332211");
        QTest::newRow("swap halves") << b << "2301" << hex("33441122");
        QTest::newRow("swap inside halves") << b << "1032" << hex("22114433");
        QTest::newRow("repeated digit") << b << "0000" << hex("11111111");
        QTest::newRow("short pattern keeps the rest") << b << "10" << hex("22113344");
        QTest::newRow("empty pattern") << b << "" << b;
        QTest::newRow("longer than the image") << hex("1122") << "0123" << QByteArray();
        QTest::newRow("digit past the image") << b << "0124" << QByteArray();
        QTest::newRow("digit 9 on four bytes") << b << "9" << QByteArray();
        QTest::newRow("not a digit") << b << "01x3" << QByteArray();
        QTest::newRow("minus sign") << b << "-1" << QByteArray();
        QTest::newRow("non-ASCII digit") << b << QStringLiteral("\u0661") << QByteArray();
        QTest::newRow("eight bytes") << hex("0001020304050607") << "76543210" << hex("0706050403020100");
        QTest::newRow("ten bytes, digit 9") << hex("00010203040506070809") << "9" << hex("09010203040506070809");
    }
    void reorderBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pattern);
        QFETCH(QByteArray, expected);
        QCOMPARE(::reorderBytes(bytes, pattern), expected);
        // The validity check must agree with reorderBytes: a pattern is valid for an image size
        // exactly when the reordering gives a non-empty result.
        QCOMPARE(isByteOrderValid(pattern, int(bytes.size())), !expected.isEmpty());
    }

    // Reverses each group of n bytes. A size that is not a multiple of n, empty input, and n of
    // zero or below all give an empty array, while n = 1 leaves the bytes unchanged.
    void reverseGroups_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("pairs") << hex("01020304") << 2 << hex("02010403");
        QTest::newRow("whole") << hex("01020304") << 4 << hex("04030201");
        QTest::newRow("not a multiple") << hex("010203") << 2 << QByteArray();
        QTest::newRow("empty") << QByteArray() << 2 << QByteArray();
        QTest::newRow("n = 1") << hex("0102") << 1 << hex("0102");
        QTest::newRow("n = 0") << hex("0102") << 0 << QByteArray();
        QTest::newRow("negative n") << hex("0102") << -2 << QByteArray();
    }
    void reverseGroups()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        QCOMPARE(::reverseGroups(bytes, n), expected);
    }

    // Swaps each pair of characters. An odd-length text first gets a null character after its last
    // one, so "abc" becomes "ba", null, "c".
    void swapWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("even") << "abcd" << "badc";
        QTest::newRow("odd") << "abc" << QStringLiteral("ba") + QChar(u'\0') + QStringLiteral("c");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one") << "a" << QString(QChar(u'\0')) + QStringLiteral("a");
    }
    void swapWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::swapWords(text), expected);
    }

    void registersToImage()
    {
        QCOMPARE(imageFromRegisters({0x1234, 0x5678}), hex("78563412"));
        QCOMPARE(registersFromImage(hex("78563412")), Registers({0x1234, 0x5678}));
    }

    void float32OnTheWire()
    {
        // The value image is little-endian: 1.0 as a float is 3F 80 00 00 from high byte to low,
        // stored as 00 00 80 3F. The wire carries the high word 0x3F80 first.
        const QByteArray image = valueToBytes(TypeFloat32, 1.0);
        QCOMPARE(image, hex("0000803f"));
        QCOMPARE(registersFromImage(image), Registers({0x3F80, 0x0000}));
        // An instrument that sends the low word first needs "2301".
        const QByteArray lowWordFirst = imageFromRegisters({0x0000, 0x3F80});
        // Traced: the received image is 80 3F 00 00, and "2301" takes bytes 2, 3, 0, 1 to give 00
        // 00 80 3F, the image of 1.0.
        QCOMPARE(valueFromBytes(TypeFloat32, ::reorderBytes(lowWordFirst, QStringLiteral("2301"))),
                 QVariant::fromValue(1.0f));
    }

    void decodeSpecialImages()
    {
        QCOMPARE(valueFromBytes(TypeInt16, hex("ffff")), QVariant(-1));
        QCOMPARE(valueFromBytes(TypeUInt16, hex("ffff")), QVariant(65535));
        // An unsigned 16-bit value still decodes to a QVariant holding int.
        QCOMPARE(valueFromBytes(TypeUInt16, hex("ffff")).typeId(), int(QMetaType::Int));
        QCOMPARE(valueFromBytes(TypeUInt32, hex("ffffffff")), QVariant(4294967295u));
        QCOMPARE(valueFromBytes(TypeBit, QByteArray()), QVariant(false));
        QCOMPARE(valueFromBytes(TypeBit, hex("02")), QVariant(true));
        QCOMPARE(valueFromBytes(TypeInt32, hex("ff")), QVariant(255)); // missing bytes read as 0
        // A type code the decoder does not accept gives an invalid QVariant.
        QVERIFY(!valueFromBytes(7, hex("00")).isValid());
        const QVariant narrowed = valueFromBytes(TypeFloat64, valueToBytes(TypeFloat64, 0.1));
        // A 64-bit float decodes narrowed to float, so 0.1 comes back equal to 0.1f, not to the
        // double.
        QCOMPARE(narrowed.typeId(), int(QMetaType::Float));
        QCOMPARE(narrowed.toFloat(), 0.1f);
        // 70000 is 0x11170; its low 16 bits, 0x1170, come out little-endian as 70 11.
        QCOMPARE(valueToBytes(TypeUInt16, 70000), hex("7011")); // low 16 bits
    }

    // Every type, written and read back through the wire in every
    // self-inverse byte order, gives the value it started with.
    void everyTypeThroughEveryByteOrder_data()
    {
        // Patterns are listed by size: off and "10" for every type, the four-byte orders only for
        // images of at least four bytes, and the eight-byte orders only for eight. Each listed
        // pattern is its own inverse.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        // The Float64 row holds a float because decoding narrows 64-bit floats. 6.5 is exact in
        // both widths, so the final compare can hold.
        const QList<QPair<int, QVariant>> values{
            {TypeInt16, QVariant(-12345)},
            {TypeUInt16, QVariant(54321)},
            {TypeInt32, QVariant(-123456789)},
            {TypeUInt32, QVariant(3000000000u)},
            {TypeFloat32, QVariant::fromValue(-273.15f)},
            {TypeFloat64, QVariant::fromValue(6.5f)},
        };
        for (const auto &[type, value] : values) {
            const int size = typeSize(type);
            QStringList patterns{QString(), QStringLiteral("10")};
            if (size >= 4)
                patterns << QStringLiteral("0123") << QStringLiteral("3210") << QStringLiteral("2301")
                         << QStringLiteral("1032");
            if (size == 8)
                patterns << QStringLiteral("76543210") << QStringLiteral("67452301");
            for (const QString &pattern : patterns) {
                // Row names read "<type name> <pattern>", with "off" for the empty pattern.
                QTest::addRow("%s %s", qPrintable(deviceTypeName(type)),
                              pattern.isEmpty() ? "off" : qPrintable(pattern))
                    << type << value << pattern;
            }
        }
    }
    void everyTypeThroughEveryByteOrder()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        const bool enabled = !pattern.isEmpty();

        QByteArray out = valueToBytes(type, value);
        QCOMPARE(out.size(), typeSize(type));
        if (enabled)
            out = ::reorderBytes(out, pattern);
        QVERIFY(!out.isEmpty());
        const Registers wire = registersFromImage(out);
        // Each register carries two bytes, so a four-byte image yields two registers. qMax keeps
        // the expected count at one for images under two bytes.
        QCOMPARE(wire.size(), qMax(1, int(out.size()) / 2));

        QByteArray in = imageFromRegisters(wire);
        // Reapplying the same pattern undoes the reordering only because every pattern in the
        // table is its own inverse.
        if (enabled)
            in = ::reorderBytes(in, pattern);
        QCOMPARE(valueFromBytes(type, in), value);
    }

    void byteOrderChangesTheWire()
    {
        const QByteArray image = valueToBytes(TypeUInt32, 0x11223344u);
        // 0x11223344 encodes as 44 33 22 11 and goes out high word first. "3210" turns the image
        // into 11 22 33 44, whose registers come out as 0x4433, 0x2211. "2301" gives 22 11 44 33,
        // so 0x3344 leads.
        QCOMPARE(registersFromImage(image), Registers({0x1122, 0x3344}));
        // "3210" reads the wire's bytes as little-endian.
        QCOMPARE(registersFromImage(::reorderBytes(image, QStringLiteral("3210"))), Registers({0x4433, 0x2211}));
        // "2301" sends the low word first.
        QCOMPARE(registersFromImage(::reorderBytes(image, QStringLiteral("2301"))), Registers({0x3344, 0x1122}));
    }

    void bitValues()
    {
        QCOMPARE(valueToBytes(TypeBit, true), hex("01"));
        QCOMPARE(valueToBytes(TypeBit, 0), hex("00"));
        // Any non-zero value encodes as a set bit, so 5 reads back as true.
        QCOMPARE(valueFromBytes(TypeBit, valueToBytes(TypeBit, 5)), QVariant(true));
    }
};

QTEST_GUILESS_MAIN(TstByteOrder)
#include "tst_byteorder.moc"
