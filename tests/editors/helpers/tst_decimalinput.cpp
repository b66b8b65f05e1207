// Fraction fields take "." and "," alike as the decimal separator, typed or
// pasted, whatever their locale and the program's language; the locale
// still decides how values are shown. The forms use the Russian locale,
// where "." used to be refused (1.5 became 15).

#include "support/pageactions.h"
#include "support/pagebench.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/decimalinput.h"
#include "models/yoh4/tabledoublespinbox.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

using testsupport::floatWords;
namespace page = testsupport::page;

namespace {

constexpr int kRelay1Step = 0x0E; // QL-7210: relay 1 hysteresis, float32

QLineEdit *lineEditOf(const QDoubleSpinBox &box)
{
    return box.findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// Types or pastes the text over the whole field, as the user does.
void enter(QDoubleSpinBox &box, const QString &text, bool paste)
{
    box.setFocus();
    box.selectAll();
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(&box, QKeySequence::Paste);
    } else {
        QTest::keyClicks(&box, text);
    }
}

} // namespace

class DecimalInputTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: a device page installs the separators for every box.
    // QL-7210's hysteresis typed as 1.5 is written as 1.5, not 15.
    void aTypedHysteresisReachesTheInstrument()
    {
        page::PageBench b(QStringLiteral("QL-7210"));
        b.fixture.setRegisters(kRelay1Step, floatWords(4.0f));
        page::readAll(b.editor);
        auto *box = b.find<QDoubleSpinBox>("dspnRelay1_Hysteresis");
        QCOMPARE(box->locale().decimalPoint(), QStringLiteral(","));
        QCOMPARE(box->value(), 4.0);
        testsupport::bringIntoView(box);
        enter(*box, QStringLiteral("1.5"), false);
        QCOMPARE(box->value(), 1.5);
        b.fixture.clearRequests();
        page::writeChanges(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, kRelay1Step), floatWords(1.5f));
    }

    void eitherSeparatorMakesAFraction_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("text");
        for (const QString &locale : {QStringLiteral("ru_RU"), QStringLiteral("en_US")}) {
            for (const bool paste : {false, true}) {
                for (const bool russian : {false, true}) {
                    for (const QString &text : {QStringLiteral("1.5"), QStringLiteral("1,5")}) {
                        const QString row = QStringLiteral("%1, %2, %3, %4")
                                                .arg(locale, paste ? QStringLiteral("pasted") : QStringLiteral("typed"),
                                                     russian ? QStringLiteral("Russian") : QStringLiteral("English"), text);
                        QTest::newRow(qPrintable(row)) << locale << paste << russian << text;
                    }
                }
            }
        }
    }

    void eitherSeparatorMakesAFraction()
    {
        QFETCH(QString, locale);
        QFETCH(bool, paste);
        QFETCH(bool, russian);
        QFETCH(QString, text);
        DecimalInput::install();
        QTranslator translator;
        if (russian)
            QVERIFY(page::installRussian(translator));

        QWidget window;
        auto *box = new QDoubleSpinBox(&window);
        box->setLocale(QLocale(locale));
        box->setDecimals(3);
        box->setRange(-100, 100);
        box->setValue(7);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        enter(*box, text, paste);
        QCOMPARE(box->value(), 1.5);
        // The locale still shows the value: its own decimal point.
        QCOMPARE(lineEditOf(*box)->text(), QStringLiteral("1") + QLocale(locale).decimalPoint() + QStringLiteral("5"));
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(box->value(), 1.5);
    }

    // A unit after the number may hold a full stop of its own; a second
    // separator is refused as before.
    void theUnitAndASecondSeparatorStay()
    {
        DecimalInput::install();
        QWidget window;
        auto *box = new QDoubleSpinBox(&window);
        box->setLocale(QLocale(QStringLiteral("ru_RU")));
        box->setDecimals(2);
        box->setRange(0, 100);
        box->setSuffix(QStringLiteral(" m.s"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        enter(*box, QStringLiteral("2.5"), false);
        QCOMPARE(box->value(), 2.5);
        QCOMPARE(box->text(), QStringLiteral("2,5 m.s"));
        QTest::keyClick(box, Qt::Key_End); // the end of the number, before the unit
        QTest::keyClicks(box, QStringLiteral("."));
        QCOMPARE(box->text(), QStringLiteral("2,5 m.s"));
        QCOMPARE(box->value(), 2.5);
    }

    // A box made after the first page, such as a cell of the YOH-4 table,
    // takes either separator too.
    void aTableCellMadeLaterTakesAFullStop()
    {
        DecimalInput::install();
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *cell = new TableDoubleSpinBox(&window);
        cell->setLocale(QLocale(QStringLiteral("ru_RU")));
        cell->setDecimals(3);
        cell->setRange(-1000, 1000);
        cell->show();
        enter(*cell, QStringLiteral("-12.25"), false);
        QCOMPARE(cell->value(), -12.25);
    }

};

QTEST_MAIN(DecimalInputTest)
#include "tst_decimalinput.moc"
