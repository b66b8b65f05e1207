// The numeric field: its notations shown and typed.

#include "editors/helpers/unibaseinput.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

class UniBaseInputTest : public QObject
{
    Q_OBJECT

private slots:
    // fractions() changes the default locale, so it is reset to C after every test function and
    // row; otherwise a ru_RU default would carry into whatever runs next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shownInEachBase_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        // 21 in each notation: 16 gives 1*16+5, shown as "0x15"; 8 gives 2*8+5, shown with an "o"
        // suffix; 2 gives 16+4+1, shown with a "b" suffix.
        QTest::newRow("16") << 16 << "0x15";
        QTest::newRow("8") << 8 << "25o";
        QTest::newRow("2") << 2 << "10101b";
        QTest::newRow("10") << 10 << "21";
        // A base with no notation of its own shows the plain decimal text.
        QTest::newRow("3 shows as 10") << 3 << "21";
    }

    void shownInEachBase()
    {
        QFETCH(int, base);
        QFETCH(QString, text);
        UniBaseInput field;
        // valueChanged is overloaded (int and const QVariant &), so qOverload picks the int
        // signal.
        QSignalSpy values(&field, qOverload<int>(&UniBaseInput::valueChanged));
        field.setValue(21);
        field.setBase(base);
        QCOMPARE(field.text(), text);
        // Values and bases set by code emit no int valueChanged; only typing does.
        QCOMPARE(values.count(), 0); // set from outside: no signal
    }

    void negativeAndFloats()
    {
        UniBaseInput field;
        field.setValue(-21);
        field.setBase(16);
        // A negative value keeps its sign ahead of the prefix instead of showing a
        // two's-complement pattern.
        QCOMPARE(field.text(), QStringLiteral("-0x15"));
        field.setBase(10);
        field.setValue(2.25f);
        // In base 10 a float always shows four decimals.
        QCOMPARE(field.text(), QStringLiteral("2.2500"));
        field.setValue(-0.5f);
        QCOMPARE(field.text(), QStringLiteral("-0.5000"));
        field.setValue(std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(field.text(), QStringLiteral("nan"));
        field.setValue(-std::numeric_limits<float>::infinity());
        QCOMPARE(field.text(), QStringLiteral("-inf"));
        // In base 16 a float shows its 32-bit pattern.
        field.setValue(1.0f);
        field.setBase(16);
        // Switching a float to base 16 shows the IEEE-754 bits of 1.0f, not a converted integer.
        QCOMPARE(field.text(), QStringLiteral("0x3f800000"));
    }

    void typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("base");
        // A 0x or 0X prefix, or an h or H suffix, switches to base 16; a b suffix switches to base
        // 2.
        QTest::newRow("0x1F") << "0x1F" << 31 << 16;
        QTest::newRow("0X15") << "0X15" << 21 << 16;
        QTest::newRow("1Fh") << "1Fh" << 31 << 16;
        QTest::newRow("15H") << "15H" << 21 << 16;
        QTest::newRow("101b") << "101b" << 5 << 2;
        QTest::newRow("-21") << "-21" << -21 << 10;
        // This text still switches to base 16, but intValue() is expected to be 0.
        QTest::newRow("beyond 32 bits") << "0xFFFFFFFF" << 0 << 16;
    }

    void typed()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(int, base);
        UniBaseInput field;
        // Typed text emits both overloads; the last emission of each must carry the parsed value.
        QSignalSpy variants(&field, qOverload<const QVariant &>(&UniBaseInput::valueChanged));
        QSignalSpy ints(&field, qOverload<int>(&UniBaseInput::valueChanged));
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), typed);
        QCOMPARE(field.intValue(), value);
        QCOMPARE(field.base(), base);
        QVERIFY(!field.isFloat());
        QCOMPARE(variants.last().first().value<QVariant>(), QVariant(value));
        QCOMPARE(ints.last().first().toInt(), value);
    }

    // Either separator makes a fraction, whatever the locale's decimal point.
    void fractions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::newRow("point, C") << "C" << "2.25";
        QTest::newRow("comma, C") << "C" << "2,25";
        QTest::newRow("comma, ru_RU") << "ru_RU" << "2,25";
        QTest::newRow("point, ru_RU") << "ru_RU" << "2.25";
    }

    void fractions()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QLocale::setDefault(QLocale(locale));
        UniBaseInput field;
        // The first character is typed before the spies connect, so they record only what the
        // separator and the fraction digits emit.
        QTest::keyClicks(&field, typed.left(1));
        QSignalSpy variants(&field, qOverload<const QVariant &>(&UniBaseInput::valueChanged));
        QSignalSpy ints(&field, qOverload<int>(&UniBaseInput::valueChanged));
        QTest::keyClicks(&field, typed.mid(1));
        QCOMPARE(field.text(), typed);
        QVERIFY(field.isFloat());
        QCOMPARE(field.floatValue(), 2.25f);
        QCOMPARE(field.base(), 10);
        // Once the text is a fraction, no QVariant signal is emitted, but the int signal still
        // carries the integer part, 2.
        QCOMPARE(variants.count(), 0); // a fraction gives no variant
        QCOMPARE(ints.last().first().toInt(), 2);

        // The intermediate text "2," or "2." stores 2.0.
        field.clear();
        // typed.left(2) is "2," or "2.", a separator with no digits after it yet.
        QTest::keyClicks(&field, typed.left(2));
        QCOMPARE(field.floatValue(), 2.0f);

        // Any other character between the digits cannot be typed.
        UniBaseInput other;
        QTest::keyClicks(&other, QStringLiteral("2x25"));
        // The "x" is dropped and the digits join, so the text reads "225".
        QCOMPARE(other.text(), QStringLiteral("225"));
    }

    void typingSwitchesTheBase()
    {
        UniBaseInput field;
        QTest::keyClicks(&field, QStringLiteral("15h"));
        // Setting the value again redraws the text in the base that typing switched to: "15h"
        // parsed as 21 in base 16 comes back as "0x15".
        field.setValue(field.intValue());
        QCOMPARE(field.text(), QStringLiteral("0x15"));
    }
};

QTEST_MAIN(UniBaseInputTest)
#include "tst_unibaseinput.moc"
