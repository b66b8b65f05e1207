// The program's translators remember what they gave out, so that a text
// shown in one language (the device editor's status line) is built again in
// the other: whole translations, filled place markers with their arguments,
// rows of paragraphs (and what follows the last), a traffic-log decoration,
// plural forms by their count, and of two patterns that fit a text equally
// the one given out last; names and texts of no translation stay as they
// are.

#include "shell/translationmemory.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QtTest>

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("DeviceEditor", source);
}

// The texts as the program builds them, in the installed language.
QString build(const QString &which)
{
    if (which == QLatin1String("whole"))
        return tr("Write All");
    if (which == QLatin1String("arguments"))
        return tr("<p style=\"color: %1;\">Read data from device is completed %2.</p>")
            .arg(QStringLiteral("green"), tr("successfully"));
    if (which == QLatin1String("paragraphs"))
        return QStringLiteral("<p style=\"color: magenta;\">%1</p>")
                   .arg(tr("No access for writing a tag '%1' by interface").arg(QStringLiteral("a")))
               + QStringLiteral("<p style=\"color: red;\">%1</p>")
                     .arg(tr("Not read from the device: %1. These fields show no value and are not written until "
                             "you set them.")
                              .arg(QStringLiteral("gain, offset")));
    if (which == QLatin1String("decorated"))
        return QStringLiteral("\n *** %1\n").arg(tr("Tag %1 is not enabled.").arg(QStringLiteral("ch1_value")));
    if (which == QLatin1String("tail"))
        return build(QStringLiteral("paragraphs")) + tr("Tag %1 is not enabled.").arg(QStringLiteral("ch1_value"));
    if (which == QLatin1String("plural"))
        return QCoreApplication::translate("MainWindow", "... and %n more", nullptr, 3);
    if (which == QLatin1String("no translation"))
        return QStringLiteral("Device7 at 127.0.0.1:1502");
    return QString();
}

} // namespace

class TranslationMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        // English has no messages: the source texts are shown.
        QVERIFY(m_english.load(QStringLiteral(":/lang/en_us.qm")));
        QVERIFY(m_ownRussian.load(QStringLiteral(":/memorytest/translationmemory_ru.qm")));
    }

    // A failed comparison leaves its translators behind.
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_english);
        removeRussian();
    }

    void aTextFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("whole") << "whole"
                               << "Write All"
                               << "Записать все";
        QTest::newRow("arguments") << "arguments"
                                   << "<p style=\"color: green;\">Read data from device is completed successfully.</p>"
                                   << "<p style=\"color: green;\">Чтение данных из прибора завершено успешно.</p>";
        QTest::newRow("paragraphs")
            << "paragraphs"
            << "<p style=\"color: magenta;\">No access for writing a tag 'a' by interface</p><p style=\"color: red;\">"
               "Not read from the "
               "device: gain, offset. These fields show no value and are not written until you set them.</p>"
            << QString::fromUtf8("<p style=\"color: magenta;\">Нет доступа на запись тега 'a' через интерфейс</p>"
                                 "<p style=\"color: red;\">"
                                 "Не прочитано из прибора: gain, offset. Эти поля не показывают значения и не "
                                 "записываются, пока вы их не зададите.</p>");
        QTest::newRow("decorated") << "decorated"
                                   << "\n *** Tag ch1_value is not enabled.\n"
                                   << "\n *** Тег ch1_value не активен.\n";
        QTest::newRow("text after the last paragraph")
            << "tail"
            << "<p style=\"color: magenta;\">No access for writing a tag 'a' by interface</p><p style=\"color: red;\">"
               "Not read from the "
               "device: gain, offset. These fields show no value and are not written until you set them.</p>"
               "Tag ch1_value is not enabled."
            << QString::fromUtf8("<p style=\"color: magenta;\">Нет доступа на запись тега 'a' через интерфейс</p>"
                                 "<p style=\"color: red;\">"
                                 "Не прочитано из прибора: gain, offset. Эти поля не показывают значения и не "
                                 "записываются, пока вы их не зададите.</p>Тег ch1_value не активен.");
        QTest::newRow("plural") << "plural"
                                << "... and 3 more"
                                << QString::fromUtf8("... и ещё 3");
        QTest::newRow("no translation") << "no translation"
                                        << "Device7 at 127.0.0.1:1502"
                                        << "Device7 at 127.0.0.1:1502";
    }

    void aTextFollowsTheLanguage()
    {
        QFETCH(QString, which);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QVERIFY(QCoreApplication::installTranslator(&m_english) || m_english.isEmpty());
        const QString shown = build(which);
        QCOMPARE(shown, english);

        QCoreApplication::removeTranslator(&m_english);
        QVERIFY(QCoreApplication::installTranslator(&m_russian));
        QCOMPARE(TranslationMemory::retranslate(shown), russian);
        QCOMPARE(build(which), russian);

        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::installTranslator(&m_english);
        QCOMPARE(TranslationMemory::retranslate(russian), english);
        QCoreApplication::removeTranslator(&m_english);
    }

    // Two patterns with as much literal text fit "Unit X Unit ready": the
    // text is traced to the one given out last, so its translation and
    // argument come back.
    void ofEqualPatternsTheLatestWins_data()
    {
        QTest::addColumn<bool>("suffixLast");
        QTest::addColumn<QString>("russian");
        QTest::newRow("\"%1 Unit ready\" last") << true << QString::fromUtf8("Unit X: узел готов");
        QTest::newRow("\"Unit %1 ready\" last") << false << QString::fromUtf8("Узел X Unit готов");
    }
    void ofEqualPatternsTheLatestWins()
    {
        QFETCH(bool, suffixLast);
        QFETCH(QString, russian);
        QVERIFY(QCoreApplication::installTranslator(&m_english) || m_english.isEmpty());
        const auto prefixed = [] { return QCoreApplication::translate("MemoryTest", "Unit %1 ready").arg("X Unit"); };
        const auto suffixed = [] { return QCoreApplication::translate("MemoryTest", "%1 Unit ready").arg("Unit X"); };
        QString shown;
        if (suffixLast) {
            prefixed();
            shown = suffixed();
        } else {
            suffixed();
            shown = prefixed();
        }
        QCOMPARE(shown, QStringLiteral("Unit X Unit ready"));

        QCoreApplication::removeTranslator(&m_english);
        installRussian();
        QCOMPARE(TranslationMemory::retranslate(shown), russian);
        QCOMPARE(suffixLast ? suffixed() : prefixed(), russian);

        removeRussian();
        QCoreApplication::installTranslator(&m_english);
        QCOMPARE(TranslationMemory::retranslate(russian), shown);
        QCoreApplication::removeTranslator(&m_english);
    }

    // A plural form is traced with its count, which picks the form again:
    // the number in the text, or for a form without one the count it was
    // last given out with. The text shown is built with the first count,
    // the others are given out after it.
    void aPluralFormFollowsItsCount_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<int>>("counts"); // given out in this order
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("one") << "%n device(s) polled" << QList<int>{1} << "1 device(s) polled"
                             << QString::fromUtf8("1 прибор опрошен");
        QTest::newRow("few") << "%n device(s) polled" << QList<int>{3} << "3 device(s) polled"
                             << QString::fromUtf8("3 прибора опрошены");
        QTest::newRow("many") << "%n device(s) polled" << QList<int>{25} << "25 device(s) polled"
                              << QString::fromUtf8("25 приборов опрошены");
        QTest::newRow("many, given out since with one") << "%n device(s) polled" << QList<int>{25, 1}
                                                        << "25 device(s) polled"
                                                        << QString::fromUtf8("25 приборов опрошены");
        // "%Ln" writes the count with group separators: they are no digits.
        QTest::newRow("grouped count") << "%Ln record(s) read" << QList<int>{1234, 1} << "1,234 record(s) read"
                                       << QString::fromUtf8("1,234 записи прочитаны");
        QTest::newRow("no number, last few") << "Devices" << QList<int>{5, 2} << "Devices"
                                             << QString::fromUtf8("Прибора");
        QTest::newRow("no number, last many") << "Devices" << QList<int>{2, 5} << "Devices"
                                              << QString::fromUtf8("Приборов");
    }
    void aPluralFormFollowsItsCount()
    {
        QFETCH(QString, source);
        QFETCH(QList<int>, counts);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        const QByteArray text = source.toUtf8();
        // Numbers grouped as in English, in both languages.
        const QLocale locale;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([locale] { QLocale::setDefault(locale); });
        QVERIFY(QCoreApplication::installTranslator(&m_english) || m_english.isEmpty());
        const QString shown = QCoreApplication::translate("MemoryTest", text.constData(), nullptr, counts.constFirst());
        for (int n : counts.mid(1))
            QVERIFY(!QCoreApplication::translate("MemoryTest", text.constData(), nullptr, n).isEmpty());
        QCOMPARE(shown, english);

        QCoreApplication::removeTranslator(&m_english);
        installRussian();
        QCOMPARE(TranslationMemory::retranslate(shown), russian);

        removeRussian();
        QCoreApplication::installTranslator(&m_english);
        QCOMPARE(TranslationMemory::retranslate(russian), english);
        QCoreApplication::removeTranslator(&m_english);
    }

    // A text no translator of the program gave out is left alone, also
    // when it looks like one.
    void aTextNeverGivenOutStays()
    {
        QCOMPARE(TranslationMemory::retranslate(QStringLiteral("Записать всё")), QStringLiteral("Записать всё"));
        QCOMPARE(TranslationMemory::retranslate(QString()), QString());
    }

private:
    void installRussian()
    {
        QVERIFY(QCoreApplication::installTranslator(&m_russian));
        QVERIFY(QCoreApplication::installTranslator(&m_ownRussian));
    }
    void removeRussian()
    {
        QCoreApplication::removeTranslator(&m_ownRussian);
        QCoreApplication::removeTranslator(&m_russian);
    }

    TranslationMemory m_russian;
    TranslationMemory m_ownRussian; // the messages of this test
    TranslationMemory m_english;
};

QTEST_MAIN(TranslationMemoryTest)
#include "tst_translationmemory.moc"
