// A language switch with a device page open re-translates the page and shows
// the device's state again: it never blanks a display that held a value
// (relay states, access marks, the operating mode, the status line), and the
// measurement table's column names follow the language. Every built-in
// template, its page showing what the instrument answered.

#include "support/pagebench.h"

#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "measure/measurewidget.h"
#include "shell/application.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace page = testsupport::page;

namespace {

using Texts = QMap<QString, QString>;

// A widget's place in the page, by the object names above it.
QString pathOf(const QWidget *widget, const QWidget *root)
{
    QStringList names;
    for (const QObject *o = widget; o && o != root; o = o->parent())
        names.prepend(o->objectName());
    return names.join(QLatin1Char('/'));
}

// Every text the page shows: labels, buttons, group titles, line edits,
// current combo entries, tab titles and table headers.
Texts shownTexts(const QWidget *root)
{
    Texts texts;
    const auto add = [&](const QWidget *w, const char *what, const QString &text) {
        if (!w->objectName().isEmpty())
            texts.insert(pathOf(w, root) + QLatin1Char(':') + QLatin1String(what), text);
    };
    for (const QLabel *w : root->findChildren<QLabel *>())
        add(w, "text", w->text());
    for (const QAbstractButton *w : root->findChildren<QAbstractButton *>())
        add(w, "text", w->text());
    for (const QGroupBox *w : root->findChildren<QGroupBox *>())
        add(w, "title", w->title());
    for (const QLineEdit *w : root->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            add(w, "text", w->text());
    }
    for (const QComboBox *w : root->findChildren<QComboBox *>())
        add(w, "current", w->currentText());
    for (const QTabWidget *w : root->findChildren<QTabWidget *>()) {
        QStringList titles;
        for (int i = 0; i < w->count(); ++i)
            titles.append(w->tabText(i));
        add(w, "tabs", titles.join(QLatin1Char('|')));
    }
    for (const QTableWidget *w : root->findChildren<QTableWidget *>()) {
        QStringList titles;
        for (int i = 0; i < w->columnCount(); ++i)
            titles.append(w->horizontalHeaderItem(i) ? w->horizontalHeaderItem(i)->text() : QString());
        add(w, "header", titles.join(QLatin1Char('|')));
    }
    return texts;
}

QStringList differences(const Texts &before, const Texts &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            lines.append(QStringLiteral("%1: \"%2\" -> \"%3\"").arg(it.key(), it.value(), after.value(it.key())));
    }
    return lines;
}

// Displays that showed something and show nothing now.
QStringList blanked(const Texts &before, const Texts &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!it.value().isEmpty() && after.value(it.key()).isEmpty())
            lines.append(QStringLiteral("%1 (was \"%2\")").arg(it.key(), it.value()));
    }
    return lines;
}

// Registers unlike any template default: 5 sets bits 0 and 2 of every state
// word (relays 1 and 3 on, 2 off), makes a mode "programming" and gives the
// access word some groups and not others.
void seedInstrument(testsupport::PageFixture &fixture)
{
    fixture.setRegisters(0, QVector<quint16>(0x200, 5));
}

// Qt posts the language change to the top-level widgets.
void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

class LanguageSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void aSwitchKeepsWhatThePageShows_data()
    {
        QTest::addColumn<QString>("templateName");
        for (const char *name :
             {"BFJ-3333", "BFJ-5R", "BFJ6Y", "BFX-3335", "ES-2FR", "EZ-2922", "HXN-6", "NVT-6310", "NVT-6322P",
              "NVT-6322PI", "NVT-6322Pv2", "NVT-6330", "OW-2FR", "QL-7201", "QL-7210", "QL-7210v2", "QL-7222P",
              "QL-7222Pv2", "QL-7231", "QL-7231v2", "SDW-8401", "SDW-8402", "SDW-8412A", "SDW-8412C", "YOH-4"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void aSwitchKeepsWhatThePageShows()
    {
        QFETCH(QString, templateName);
        page::PageBench b(templateName, testsupport::PageFixture::Tcp,
                          [](testsupport::PageFixture &fixture, Device *) { seedInstrument(fixture); });
        QVERIFY(b.fixture.device());
        QVERIFY(b.check());
        page::readAll(b.editor);
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        const QString status = b.editor->statusText();
        QVERIFY(!status.isEmpty());
        const Texts english = shownTexts(b.editor);

        QTranslator russian;
        QVERIFY(page::installRussian(russian));
        deliverLanguageChange();
        const Texts inRussian = shownTexts(b.editor);
        const QStringList lost = blanked(english, inRussian);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("blank in Russian:\n") + lost.join(QLatin1Char('\n'))));
        QCOMPARE(b.editor->statusText(), status);

        QCoreApplication::removeTranslator(&russian);
        deliverLanguageChange();
        const QStringList changed = differences(english, shownTexts(b.editor));
        QVERIFY2(changed.isEmpty(),
                 qPrintable(QStringLiteral("not as before the switches:\n") + changed.join(QLatin1Char('\n'))));
    }

    // Fault: the status line kept its message in the language it was
    // written in. It follows the program's language switch, arguments and
    // all, and comes back as it was.
    void theStatusLineFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("from device") << 0
                                     << "<p style=\"color: green;\">Read data from device is completed successfully.</p>"
                                     << "<p style=\"color: green;\">Чтение данных из прибора завершено успешно.</p>";
        QTest::newRow("refused tag") << 1 << "\n *** Tag ch1_value is not enabled.\n"
                                     << "\n *** Тег ch1_value не активен.\n";
        QTest::newRow("refused access") << 2 << "No access for writing a tag 'address' by interface"
                                        << "Нет доступа на запись тега 'address' через интерфейс";
    }

    void theStatusLineFollowsTheLanguage()
    {
        QFETCH(int, action);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        Application::loadTranslations(QStringLiteral(":/lang"));
        Application::setLanguage(QStringLiteral("en_US"));
        deliverLanguageChange();
        page::PageBench b(QStringLiteral("BFJ-5R"), testsupport::PageFixture::Tcp,
                          [](testsupport::PageFixture &fixture, Device *) { seedInstrument(fixture); });
        QVERIFY(b.check());
        switch (action) {
        case 0:
            page::readAll(b.editor);
            break;
        case 1:
            // A value to send: the file's.
            b.tag(QStringLiteral("ch1_value"))->setValue(2.5f);
            b.tag(QStringLiteral("ch1_value"))->setEnabled(false);
            QVERIFY(!b.editor->writeTag(QStringLiteral("ch1_value"), 1, true));
            break;
        default:
            b.fixture.setRegisters(0x00D, {0}); // no group may be written
            b.editor->readStateTags();
            QVERIFY(!b.editor->writeTag(QStringLiteral("address"), 7, false));
            break;
        }
        QCOMPARE(b.editor->statusText(), english);

        Application::setLanguage(QStringLiteral("ru_RU"));
        deliverLanguageChange();
        QCOMPARE(b.editor->statusText(), russian);
        QCOMPARE(b.editor->findChild<QLabel *>(QStringLiteral("lbModbusError"))->text(), russian);

        Application::setLanguage(QStringLiteral("en_US"));
        deliverLanguageChange();
        QCOMPARE(b.editor->statusText(), english);
        QCOMPARE(b.editor->findChild<QLabel *>(QStringLiteral("lbModbusError"))->text(), english);
    }

    // The measurement table's column names follow the language.
    void theMeasurementHeaderFollowsTheLanguage()
    {
        page::PageBench b(QStringLiteral("QL-7210"));
        QVERIFY(b.fixture.device());
        auto *measure = b.editor->findChild<MeasureWidget *>();
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        const auto header = [table] {
            QStringList titles;
            for (int i = 0; i < table->columnCount(); ++i)
                titles.append(table->horizontalHeaderItem(i)->text());
            return titles;
        };
        QCOMPARE(header(), (QStringList{"Time", "pH (OVP)", "Temper"}));
        QTranslator russian;
        QVERIFY(page::installRussian(russian));
        deliverLanguageChange();
        QCOMPARE(header(), (QStringList{"Время", "pH (ОВП)", "Темп-ра"}));
        QCoreApplication::removeTranslator(&russian);
        deliverLanguageChange();
        QCOMPARE(header(), (QStringList{"Time", "pH (OVP)", "Temper"}));
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
