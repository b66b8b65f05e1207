/*
 * Checks the helpers of core/utils.h: hex text of bytes, decimal rounding, reading and writing bit
 * fields, short sleeps and locating an application file. Each data-driven slot pairs a _data table
 * with a slot that fetches one row and compares one call. The bit-field rows also fix how
 * out-of-range starts and counts are clamped. LogCapture gathers what set_bits logs only while it
 * exists, so the logging tests create it before the call.
 */
#include "core/logcapture.h"

#include "core/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cmath>
#include <limits>

class TstUtils : public QObject
{
    Q_OBJECT

private slots:
    void toHex_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // Each byte becomes two lowercase hex digits, separated by single spaces with none at the
        // end; "padding" shows that 0x00 and 0x10 keep their leading zero.
        QTest::newRow("one byte") << QByteArray::fromHex("0a") << "0a";
        QTest::newRow("none") << QByteArray() << "";
        QTest::newRow("padding") << QByteArray::fromHex("00107f") << "00 10 7f";
        QTest::newRow("high bytes") << QByteArray::fromHex("01abff") << "01 ab ff";
    }
    void toHex()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(to_hex(bytes), expected);
        // The pointer-and-length overloads, signed and unsigned, must give the same text as the
        // QByteArray one for every row.
        QCOMPARE(to_hex(bytes.constData(), int(bytes.size())), expected);
        QCOMPARE(to_hex(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size())), expected);
    }

    void toHexOfNothing()
    {
        // A null pointer, a zero length and a negative length all give a null QString, not just an
        // empty one.
        QVERIFY(to_hex(static_cast<const char *>(nullptr), 5).isNull());
        QVERIFY(to_hex("abc", 0).isNull());
        QVERIFY(to_hex("abc", -1).isNull());
    }

    void roundTo_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        // Halves round away from zero in both signs: 1.25 gives 1.3 and -2.5 gives -3.0, while 2.4
        // goes down to 2.0.
        QTest::newRow("1.25, 1") << 1.25 << 1 << 1.3;
        QTest::newRow("-1.25, 1") << -1.25 << 1 << -1.3;
        QTest::newRow("2.5, 0") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5, 0") << -2.5 << 0 << -3.0;
        QTest::newRow("2.4, 0") << 2.4 << 0 << 2.0;
        // A negative digit count rounds 123.456 to 123, the same as zero digits, not to tens.
        QTest::newRow("123.456, -1") << 123.456 << -1 << 123.0;
        QTest::newRow("0.125, 2") << 0.125 << 2 << 0.13;
        QTest::newRow("zero") << 0.0 << 3 << 0.0;
    }
    void roundTo()
    {
        QFETCH(double, x);
        QFETCH(int, digits);
        QFETCH(double, expected);
        QCOMPARE(round_to(x, digits), expected);
    }

    void getBits_data()
    {
        QTest::addColumn<quint64>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint32>("expected");
        const quint64 wide = Q_UINT64_C(0x1234567890abcdef);
        // 0xF0 read from bit 4 over four bits gives 0xF = 15; the result is a quint32, so "all 64"
        // keeps only the low word 0x90abcdef.
        QTest::newRow("nibble") << quint64(0xF0) << 4 << 4 << quint32(15);
        QTest::newRow("high half") << wide << 32 << 32 << quint32(0x12345678);
        QTest::newRow("all 64, low half") << wide << 0 << 64 << quint32(0x90abcdef);
        QTest::newRow("top bit") << Q_UINT64_C(0x8000000000000000) << 63 << 1 << quint32(1);
        // Outside the field's range: clamped, never an undefined shift.
        QTest::newRow("count 0") << wide << 0 << 0 << quint32(0);
        QTest::newRow("negative count") << wide << 0 << -3 << quint32(0);
        // From bit 60 only four bits remain, the top nibble of wide, which is 1; a start past 63
        // acts as 63, a negative start as 0 and a count of 65 as 64.
        QTest::newRow("count past bit 63") << wide << 60 << 10 << quint32(0x1);
        QTest::newRow("from past bit 63") << Q_UINT64_C(0x8000000000000000) << 70 << 1 << quint32(1);
        QTest::newRow("negative from") << quint64(0xF) << -5 << 4 << quint32(0xF);
        QTest::newRow("count 65") << wide << 0 << 65 << quint32(0x90abcdef);
    }
    void getBits()
    {
        QFETCH(quint64, value);
        QFETCH(int, from);
        QFETCH(int, count);
        QFETCH(quint32, expected);
        QCOMPARE(get_bits(value, from, count), expected);
    }

    void setBits_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // 3 placed at bit 2 over two bits gives 0b1100 = 12; other bits of where are kept, as
        // 0xFFFF becoming 0xFF0F shows.
        QTest::newRow("two bits") << 0 << quint32(3) << 2 << 2 << 12;
        QTest::newRow("clear a nibble") << 0xFFFF << quint32(0) << 4 << 4 << 0xFF0F;
        QTest::newRow("higher bits dropped") << 0 << quint32(0xFF) << 0 << 4 << 15;
        QTest::newRow("count 0") << 1234 << quint32(7) << 3 << 0 << 1234;
        QTest::newRow("bit 3 of 16") << 16 << quint32(1) << 3 << 1 << 24;
        // The result is an int, so a full 32-bit field of ones reads back as -1.
        QTest::newRow("all 32") << 0 << quint32(0xFFFFFFFF) << 0 << 32 << -1;
        QTest::newRow("top bit") << 0 << quint32(1) << 31 << 1 << int(0x80000000u);
        // Outside the 32-bit word: clamped, nothing undefined.
        QTest::newRow("field above bit 31") << 5 << quint32(1) << 40 << 4 << 5;
        QTest::newRow("start past bit 63") << 5 << quint32(1) << 80 << 4 << 5;
        // Only bits 30 and 31 of the four-bit field fit, so 0xF at 30 leaves 0xC0000000; counts of
        // 64 and 100 are cut to the word.
        QTest::newRow("field crossing bit 31") << 0 << quint32(0xF) << 30 << 4 << int(0xC0000000u);
        QTest::newRow("count 64") << 0 << quint32(0xFFFFFFFF) << 0 << 64 << -1;
        QTest::newRow("count 100") << 0 << quint32(0xF) << 0 << 100 << 15;
        QTest::newRow("negative count") << 9 << quint32(0xF) << 0 << -1 << 9;
        QTest::newRow("negative start") << 0 << quint32(1) << -4 << 1 << 1;
    }
    void setBits()
    {
        QFETCH(int, where);
        QFETCH(quint32, value);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(set_bits(where, value, start, count), expected);
    }

    void setBitsLogsItsSteps()
    {
        LogCapture log;
        set_bits(0, 3, 2, 2);
        const QStringList lines = log.messages();
        // One line before the change, one with the mask, one after; where and from print with at
        // least 16 binary digits, ~mask with all 32.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(
            QStringLiteral("where: \"0000000000000000\" from: \"0000000000000011\" start: 2 count: 2")));
        QVERIFY(lines.at(1).contains(QStringLiteral("mask: \"0000000000001100\" ~mask: \"11111111111111111111111111110011\"")));
        // from is logged again already shifted: 3 << 2 = 0b1100.
        QVERIFY(lines.at(2).endsWith(QStringLiteral("where: \"0000000000001100\" from: \"0000000000001100\"")));
    }

    void setBitsWithNoFieldLogsNothing()
    {
        LogCapture log;
        // A zero count returns where unchanged and logs no step.
        QCOMPARE(set_bits(42, 1, 0, 0), 42);
        QVERIFY(log.messages().isEmpty());
    }

    void pausesNeverBlockForNonPositiveCounts()
    {
        QElapsedTimer timer;
        timer.start();
        msleep(0);
        msleep(-1000000);
        usleep(999);
        usleep(-1);
        // The loose 500 ms bound fails only if a call really sleeps; usleep(999) is under one
        // millisecond.
        QVERIFY(timer.elapsed() < 500);
    }

    void appFilePath()
    {
        const QString name = QStringLiteral("tst_utils_probe.txt");
        // With no file of that name beside the executable, the resource path ":/" plus the name is
        // returned.
        QCOMPARE(app_file_path(name), QStringLiteral(":/") + name);
        const QString local = QCoreApplication::applicationDirPath() + QDir::separator() + name;
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Once the file exists in the application directory, its local path wins over the
        // resource.
        QCOMPARE(app_file_path(name), local);
        QVERIFY(file.remove());
    }
};

// A QCoreApplication is still created, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TstUtils)
#include "tst_utils.moc"
