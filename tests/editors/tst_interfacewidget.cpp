// The "Net" page: the device check at the chosen address and line, and the
// save road that moves the instrument and the port to a new address, baud
// rate and parity.

#include "support/samplepage.h"

#include "core/port.h"
#include "core/tag.h"
#include "editors/interfacewidget.h"
#include "editors/unibaseinput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;

class InterfaceWidgetTest : public QObject
{
    Q_OBJECT

private:
    struct Bench {
        explicit Bench(PageFixture::Transport transport = PageFixture::Tcp, const QVariantMap &map = sample::deviceMap())
            : fixture(transport)
        {
            sample::seed(fixture.instrument());
            fixture.instrument().setSlaveAddresses({1, 5});
            fixture.addDevice(map);
            fixture.device()->setTemplateName(QStringLiteral("UNKNOWN-1"));
            editor = fixture.openEditor();
            net = editor->findChild<InterfaceWidget *>();
        }
        template<class T>
        T *widget(const char *name) const
        {
            return net->findChild<T *>(QLatin1String(name));
        }
        QPushButton *checkButton() const { return widget<QPushButton>("btnCheck"); }

        PageFixture fixture;
        DeviceEditor *editor = nullptr;
        InterfaceWidget *net = nullptr;
    };

private slots:
    void fieldsShowTheInterfaceTags()
    {
        Bench b;
        QVERIFY(b.net);
        QCOMPARE(b.widget<QSpinBox>("spnAddress")->value(), 1);
        QCOMPARE(b.widget<QComboBox>("cmbBaudrate")->currentText(), QStringLiteral("115200 бит/с"));
        QCOMPARE(b.widget<QComboBox>("cmbParity")->currentData().toInt(), 1);
        QCOMPARE(b.widget<QSpinBox>("spnAddress")->minimum(), 1);
        QCOMPARE(b.widget<QSpinBox>("spnAddress")->maximum(), 247);
        QCOMPARE(b.widget<QSpinBox>("spnByteTimeout")->maximum(), 9999);
        QVERIFY(!b.widget<UniBaseInput>("txtSepCharASCII")->isEnabled());
        QCOMPARE(b.widget<UniBaseInput>("txtSepCharASCII")->text(), QStringLiteral("0x0"));
        QCOMPARE(b.widget<QLineEdit>("txtPortName")->text(), b.fixture.port()->settingsText());
        QCOMPARE(b.widget<QSpinBox>("spnResponceTimeout")->value(), PageFixture::ResponseTimeoutMs);
        QCOMPARE(b.checkButton()->text(), QStringLiteral("Check"));
        QVERIFY(!b.widget<QPushButton>("btnSaveInterfaceCfg")->isEnabled());
    }

    void checkAndUncheck()
    {
        Bench b;
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.fixture.requests().last().function, 17);
        QCOMPARE(b.fixture.requests().last().slave, 1);
        QVERIFY(b.checkButton()->isChecked());
        QCOMPARE(b.checkButton()->text(), QStringLiteral("Check OK"));
        QVERIFY(b.widget<QPushButton>("btnSaveInterfaceCfg")->isEnabled());
        QCOMPARE(b.fixture.tag(QStringLiteral("baudrate"))->value().toInt(), 7);

        // "Check OK" takes the device back to not checked without an exchange.
        b.fixture.clearRequests();
        b.checkButton()->click();
        QVERIFY(!b.editor->isDeviceChecked());
        QVERIFY(b.fixture.requests().isEmpty());
        QCOMPARE(b.checkButton()->text(), QStringLiteral("Check"));
    }

    void otherPagesAskThroughConnecting()
    {
        Bench b;
        b.widget<QSpinBox>("spnAddress")->setValue(5);
        emit b.editor->connecting();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.fixture.requests().last().slave, 5);
        QCOMPARE(b.editor->deviceAddress(), 5);
        QCOMPARE(b.fixture.tag(QStringLiteral("address"))->value().toInt(), 5);
    }

    void failedCheck()
    {
        Bench b;
        b.widget<QSpinBox>("spnAddress")->setValue(9); // nobody there
        b.checkButton()->click();
        QVERIFY(!b.editor->isDeviceChecked());
        QVERIFY(b.editor->statusText().contains(QLatin1String("Error checking device")));
        QCOMPARE(b.editor->deviceAddress(), 9);
        QVERIFY(!b.checkButton()->isChecked());
    }

    void saveRoad_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }

    void saveRoad()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        b.widget<QSpinBox>("spnAddress")->setValue(5);
        auto *baud = b.widget<QComboBox>("cmbBaudrate");
        auto *parity = b.widget<QComboBox>("cmbParity");
        baud->setCurrentIndex(baud->findData(3));   // 9600
        parity->setCurrentIndex(parity->findData(2)); // even
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();

        // Address, baud rate, check, parity, check; each at the address then current.
        QStringList road;
        for (const ModbusRequest &r : b.fixture.requests())
            road << QStringLiteral("%1:%2@%3").arg(r.function).arg(r.address).arg(r.slave);
        QCOMPARE(road, (QStringList{QStringLiteral("16:64@1"), QStringLiteral("16:65@5"), QStringLiteral("17:-1@5"),
                                    QStringLiteral("16:66@5"), QStringLiteral("17:-1@5")}));
        QCOMPARE(b.fixture.registerValue(0x40), quint16(5));
        QCOMPARE(b.fixture.registerValue(0x41), quint16(3));
        QCOMPARE(b.fixture.registerValue(0x42), quint16(2));
        QCOMPARE(b.editor->deviceAddress(), 5);
        QCOMPARE(b.fixture.port()->baudrate(), 9600);
        QCOMPARE(b.fixture.port()->parity(), QLatin1Char('E'));
        QVERIFY(b.editor->isDeviceChecked());
    }

    void refusedAddressEndsTheRoad()
    {
        Bench b;
        b.checkButton()->click();
        b.widget<QSpinBox>("spnAddress")->setValue(5);
        auto *baud = b.widget<QComboBox>("cmbBaudrate");
        baud->setCurrentIndex(baud->findData(3));
        b.fixture.instrument().setException(3);
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();
        QCOMPARE(b.fixture.writes().size(), 1);
        QCOMPARE(b.widget<QSpinBox>("spnAddress")->value(), 1);
        QCOMPARE(baud->currentData().toInt(), 7);
        QCOMPARE(b.editor->deviceAddress(), 1);
        QCOMPARE(b.fixture.port()->baudrate(), 115200);
    }

    void refusedBaudRateEndsTheRoad()
    {
        Bench b;
        b.checkButton()->click();
        auto *baud = b.widget<QComboBox>("cmbBaudrate");
        baud->setCurrentIndex(baud->findData(3));
        b.fixture.instrument().setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
            const QList<ModbusRequest> r = testsupport::decodeRequests({request}, true);
            if (!r.isEmpty() && r.first().function == 16 && r.first().address == 0x41) {
                QByteArray refused = reply.left(7);
                refused[4] = 0;
                refused[5] = 3;
                refused.append(char(0x90));
                refused.append(char(2));
                return refused;
            }
            return reply;
        });
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();
        // The address went, the baud rate was refused: no parity, the port stays.
        const QList<ModbusRequest> writes = b.fixture.writes();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(1).address, 0x41);
        QCOMPARE(b.fixture.port()->baudrate(), 115200);
        QCOMPARE(baud->currentData().toInt(), 7);
        QCOMPARE(b.fixture.tag(QStringLiteral("baudrate"))->value().toInt(), 7);
    }

    void lineWithoutValueTablesIsNotWritten()
    {
        // An instrument whose baud rate and parity have no value tables:
        // nothing to choose, so nothing is written and the port keeps its line.
        QVariantMap map = sample::deviceMap();
        QVariantList tags = map.value(QStringLiteral("tags")).toList();
        for (QVariant &entry : tags) {
            QVariantMap m = entry.toMap();
            if (m.value(QStringLiteral("name")) == QLatin1String("baudrate") || m.value(QStringLiteral("name")) == QLatin1String("parity"))
                m.remove(QStringLiteral("values"));
            entry = m;
        }
        map.insert(QStringLiteral("tags"), tags);
        Bench b{PageFixture::Tcp, map};
        QCOMPARE(b.widget<QComboBox>("cmbBaudrate")->currentIndex(), -1);
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();
        QCOMPARE(b.fixture.writes().size(), 1);
        QCOMPARE(b.fixture.writes().first().address, 0x40);
        QCOMPARE(b.fixture.port()->baudrate(), 115200);
        QCOMPARE(b.fixture.port()->parity(), QLatin1Char('N'));
    }

    void pacingFields()
    {
        Bench b;
        b.widget<QSpinBox>("spnRequestTimeout")->setValue(25);
        b.widget<QSpinBox>("spnByteTimeout")->setValue(30);
        b.widget<QCheckBox>("chkClosePortIfError")->setChecked(true);
        QCOMPARE(b.fixture.device()->requestTimeout(), 25);
        QCOMPARE(b.fixture.device()->byteTimeout(), 30);
        QVERIFY(b.fixture.device()->closePortIfError());
        QVERIFY(b.fixture.device()->tagState() & Device::StateChanged);
    }
};

QTEST_MAIN(InterfaceWidgetTest)
#include "tst_interfacewidget.moc"
