// The free texts of file headers: escaped so that they cannot add fields or
// lines, and read back as they were; headers split for reading from the end.

#include "measure/headerfields.h"

#include <QTest>

using namespace headerfields;

class TstHeaderFields : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Boiler 2" << "Boiler 2";
        QTest::newRow("separator") << "Boiler 2; north hall" << "Boiler 2%3B north hall";
        QTest::newRow("cyrillic") << "Котёл №2; северный зал" << "Котёл №2%3B северный зал";
        QTest::newRow("line breaks") << "a\r\nb" << "a%0D%0Ab";
        QTest::newRow("percent alone") << "50% humidity, 100%" << "50% humidity, 100%";
        QTest::newRow("percent before an escape") << "%3B and %25 and %0a, %ab" << "%253B and %2525 and %250a, %ab";
        QTest::newRow("percent at the end") << "x%3" << "x%3";
        QTest::newRow("empty") << "" << "";
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(escape(text), escaped);
        QVERIFY(!escape(text).contains(QLatin1Char(';')));
        QVERIFY(!escape(text).contains(QLatin1Char('\n')));
        QCOMPARE(unescape(escaped), text);
    }

    // Texts written before the escaping read as they stand, unless they
    // happen to hold one of the four escapes.
    void olderTexts()
    {
        QCOMPARE(unescape(QStringLiteral("100% sure, %41")), QStringLiteral("100% sure, %41"));
        QCOMPARE(unescape(QStringLiteral("a%3bb")), QStringLiteral("a;b"));
        QCOMPARE(text(QStringLiteral(" Boiler%3B 2 ")), QStringLiteral("Boiler; 2"));
    }

    void splitting()
    {
        QCOMPARE(split(QStringLiteral("a; b; ")), (QStringList{"a", " b"}));
        QCOMPARE(split(QStringLiteral("a ; b ;")), (QStringList{"a ", " b "}));
        QCOMPARE(split(QStringLiteral("a ; 1")), (QStringList{"a ", " 1"}));
        QCOMPARE(split(QString()), QStringList{QString()});
    }
};

QTEST_GUILESS_MAIN(TstHeaderFields)
#include "tst_headerfields.moc"
