// What the two-channel analyser pages share, on each page that uses it: a
// relay's and a lamp's fields follow what the user binds them to.

#include "support/pagebench.h"

#include <QComboBox>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace testsupport::page;

class TwoChannelAnalyserTest : public QObject
{
    Q_OBJECT

    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        QVERIFY(installRussian(m_russian));
    }

    void bindingDecidesTheFields_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("member"); // "Relay1", "LD2": the object names' part
        QTest::addColumn<QStringList>("followers");
        QTest::addColumn<QStringList>("tags");

        const QStringList relay = {"cmbRelay1_Function", "lbRelay1_Function", "dspnRelay1_Setpoint",
                                   "lbRelay1_Setpoint",  "dspnRelay1_Hysteresis", "lbRelay1_Hysteresis"};
        const QStringList relayTags = {"relay1_function", "relay1_setpoint", "relay1_hysteresis"};
        const QStringList lamp = {"cmbLD2_Function", "lbLD2_Function", "dspnLD2_Setpoint", "lbLD2_Setpoint"};
        const QStringList lampTags = {"lightdiod2_function", "lightdiod2_setpoint"};
        for (const char *name : {"NVT-6322P", "NVT-6322PI", "SDW-8402", "QL-7222P", "QL-7222Pv2"}) {
            QTest::addRow("%s relay", name) << QString::fromLatin1(name) << "Relay1" << relay << relayTags;
            QTest::addRow("%s lamp", name) << QString::fromLatin1(name) << "LD2" << lamp << lampTags;
        }
    }

    // Bound to an event (index 6: an error, the power, a relay), a relay or
    // lamp has no function, setpoint or hysteresis and no unit; bound to a
    // measured value again, they come back with the value's unit, marked for
    // writing.
    void bindingDecidesTheFields()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, member);
        QFETCH(QStringList, followers);
        QFETCH(QStringList, tags);
        PageBench b(templateName);
        auto *binding = b.find<QComboBox>(QStringLiteral("cmb%1_Param").arg(member));
        auto *unit = b.find<QLabel>(QStringLiteral("lb%1_Unit").arg(member));
        QVERIFY(binding->count() > 6);

        binding->setCurrentIndex(6);
        for (const QString &name : followers)
            QVERIFY2(b.widget(name)->isHidden(), qPrintable(name));
        QCOMPARE(unit->text(), QString());

        binding->setCurrentIndex(1);
        for (const QString &name : followers)
            QVERIFY2(!b.widget(name)->isHidden(), qPrintable(name));
        QVERIFY(!unit->text().isEmpty());
        for (const QString &tag : tags)
            QVERIFY2(b.isModified(tag), qPrintable(tag));
    }
};

QTEST_MAIN(TwoChannelAnalyserTest)
#include "tst_twochannelanalyser.moc"
