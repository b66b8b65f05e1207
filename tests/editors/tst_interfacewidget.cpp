// The "Net" page: the device check at the chosen address and line, and the
// save road that moves the instrument and the port to a new address, baud
// rate and parity.

#include "support/pageactions.h"
#include "support/samplepage.h"

#include "core/port.h"
#include "core/tag.h"
#include "editors/interfacewidget.h"
#include "editors/serveritemeditor.h"
#include "editors/unibaseinput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;

class InterfaceWidgetTest : public QObject
{
    Q_OBJECT

private:
    // Every test starts from a Bench: a seeded instrument over TCP or RTU, a device added from a
    // map, its editor opened, and that editor's Net page found.
    struct Bench {
        explicit Bench(PageFixture::Transport transport = PageFixture::Tcp, const QVariantMap &map = sample::deviceMap())
            : fixture(transport)
        {
            sample::seed(fixture.instrument());
            // The instrument answers at slaves 1 and 5 only, so address 9 in the failure tests
            // reaches nobody.
            fixture.instrument().setSlaveAddresses({1, 5});
            fixture.addDevice(map);
            // The name is set before openEditor, so it is in place when the editor is made.
            fixture.device()->setTemplateName(QStringLiteral("UNKNOWN-1"));
            editor = fixture.openEditor();
            net = editor->findChild<InterfaceWidget *>();
        }
        template<class T>
        T *widget(const char *name) const
        {
            // The search is under the Net page only, so widgets with the same name on other pages
            // are not found.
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
        // The combo shows baud code 7 as 115200.
        QCOMPARE(b.widget<QComboBox>("cmbBaudrate")->currentText(), QStringLiteral("115200 бит/с"));
        QCOMPARE(b.widget<QComboBox>("cmbParity")->currentData().toInt(), 1);
        QCOMPARE(b.widget<QSpinBox>("spnAddress")->minimum(), 1);
        // 1 to 247 is the Modbus range of slave addresses.
        QCOMPARE(b.widget<QSpinBox>("spnAddress")->maximum(), 247);
        QCOMPARE(b.widget<QSpinBox>("spnByteTimeout")->maximum(), 9999);
        QVERIFY(!b.widget<UniBaseInput>("txtSepCharASCII")->isEnabled());
        QCOMPARE(b.widget<UniBaseInput>("txtSepCharASCII")->text(), QStringLiteral("0x0"));
        QCOMPARE(b.widget<QLineEdit>("txtPortName")->text(), b.fixture.port()->settingsText());
        QCOMPARE(b.widget<QSpinBox>("spnResponceTimeout")->value(), PageFixture::ResponseTimeoutMs);
        QCOMPARE(b.checkButton()->text(), QStringLiteral("Check"));
        // Save stays disabled until a check succeeds.
        QVERIFY(!b.widget<QPushButton>("btnSaveInterfaceCfg")->isEnabled());
    }

    void checkAndUncheck()
    {
        Bench b;
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        // Function 17 is Modbus Report Server ID, sent to the address in the field, 1.
        QCOMPARE(b.fixture.requests().last().function, 17);
        QCOMPARE(b.fixture.requests().last().slave, 1);
        QVERIFY(b.checkButton()->isChecked());
        QCOMPARE(b.checkButton()->text(), QStringLiteral("Check OK"));
        QVERIFY(b.widget<QPushButton>("btnSaveInterfaceCfg")->isEnabled());
        // A successful check also reads the line tags, so baudrate now holds code 7.
        QCOMPARE(b.fixture.tag(QStringLiteral("baudrate"))->value().toInt(), 7);

        // "Check OK" takes the device back to not checked without an exchange.
        b.fixture.clearRequests();
        // A click on the checked button unchecks it, and no request is sent.
        b.checkButton()->click();
        QVERIFY(!b.editor->isDeviceChecked());
        QVERIFY(b.fixture.requests().isEmpty());
        QCOMPARE(b.checkButton()->text(), QStringLiteral("Check"));
    }

    // Polling another device of the port greys "Check" here; stopping it
    // gives "Check" back, with no exchange of this device in between.
    void checkFollowsThePortsPolling()
    {
        Bench b;
        QVERIFY(b.checkButton()->isEnabled());
        QVariantMap map = sample::deviceMap();
        map.insert(QStringLiteral("name"), QStringLiteral("Polled"));
        Device *polled = b.fixture.addDevice(map);
        b.fixture.stack()->setItem(polled);
        DeviceEditor *polling = b.fixture.stack()->deviceEditor(polled);
        QVERIFY(polling && polling != b.editor);
        // The count is taken here so only requests made after polling starts are inspected.
        const int sent = b.fixture.requestCount();

        polling->StartReadChannels(1000);
        QVERIFY(b.fixture.port()->isThreadRunning());
        QVERIFY(!b.checkButton()->isEnabled());
        polling->StopReadChannels();
        QVERIFY(!b.fixture.port()->isThreadRunning());
        QVERIFY(b.checkButton()->isEnabled());
        // Function 3 is Read Holding Registers; no check request (17) from the first device may
        // appear.
        for (const ModbusRequest &r : b.fixture.requests().mid(sent))
            QCOMPARE(r.function, 3); // the polled reads, nothing of the other device
    }

    void otherPagesAskThroughConnecting()
    {
        Bench b;
        b.widget<QSpinBox>("spnAddress")->setValue(5);
        // Emitting connecting from outside the Net page runs the same check, using the address now
        // in the field.
        emit b.editor->connecting();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.fixture.requests().last().slave, 5);
        QCOMPARE(b.editor->deviceAddress(), 5);
        // A successful check stores the field's address both in the editor and in the address tag.
        QCOMPARE(b.fixture.tag(QStringLiteral("address"))->value().toInt(), 5);
    }

    void failedCheck()
    {
        Bench b;
        b.widget<QSpinBox>("spnAddress")->setValue(9); // nobody there
        b.checkButton()->click();
        QVERIFY(!b.editor->isDeviceChecked());
        QVERIFY(b.editor->statusText().contains(QLatin1String("Error checking device")));
        // The address entered stays at 9 even though the check failed.
        QCOMPARE(b.editor->deviceAddress(), 9);
        QVERIFY(!b.checkButton()->isChecked());
    }

    // The status line gives the reason of a failed check, not only the traffic log.
    void failedCheckSaysWhy_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("reason"); // %1 the model, %2 the port's text
        QTest::newRow("no answer") << "address" << "Not found %1 at address 9 via %2";
        QTest::newRow("another model") << "model" << "Not found %1 at address 1 via %2. It's was found QL7210 1.0";
        QTest::newRow("refused connection") << "stopped" << "Connection refused";
    }
    void failedCheckSaysWhy()
    {
        QFETCH(QString, cause);
        QFETCH(QString, reason);
        Bench b;
        // The three causes: no one answers at address 9, the device identifies as another model,
        // or the instrument is stopped and refuses the connection.
        if (cause == QLatin1String("address"))
            b.widget<QSpinBox>("spnAddress")->setValue(9);
        else if (cause == QLatin1String("model"))
            b.fixture.setIdentification(QStringLiteral("QL7210"));
        else
            b.fixture.instrument().stop();
        b.checkButton()->click();
        QVERIFY(!b.editor->isDeviceChecked());
        // Only reasons with placeholders get the device's model id and the port text filled in.
        const QString text = reason.contains(QLatin1String("%1"))
            ? reason.arg(b.fixture.device()->modbusId(), b.fixture.port()->settingsText())
            : reason;
        // The status is exactly one red paragraph with the reason appended.
        QCOMPARE(b.editor->statusText(), QStringLiteral("<p style=\"color: red;\">Error checking device: %1</p>").arg(text));
    }

    // The port field describes the connection: host and port for TCP, the
    // serial line for RTU.
    void portFieldDescribesTheConnection_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }
    void portFieldDescribesTheConnection()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        // TCP shows the local host and the instrument's port; RTU shows the serial name, the baud
        // rate and the 8N1 frame.
        const QString expected = transport == PageFixture::Tcp
            ? QStringLiteral("127.0.0.1:%1").arg(b.fixture.instrument().tcpPort())
            : QStringLiteral("%1 ; 115200 ; 8N1").arg(b.fixture.port()->serialName());
        QCOMPARE(b.widget<QLineEdit>("txtPortName")->text(), expected);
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
        // Entries are found by code: 3 for 9600, then 2 for even parity.
        baud->setCurrentIndex(baud->findData(3));   // 9600
        parity->setCurrentIndex(parity->findData(2)); // even
        // Cleared after the check, so only the save's traffic is recorded.
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();

        // Address, baud rate, check, parity, check; each at the address then current.
        QStringList road;
        for (const ModbusRequest &r : b.fixture.requests())
            road << QStringLiteral("%1:%2@%3").arg(r.function).arg(r.address).arg(r.slave);
        // The address write to 0x40 (64) goes to the old slave 1. From then on the instrument
        // answers at 5, so the baud write to 0x41 and every later step use 5. A check follows each
        // line change.
        QCOMPARE(road, (QStringList{QStringLiteral("16:64@1"), QStringLiteral("16:65@5"), QStringLiteral("17:-1@5"),
                                    QStringLiteral("16:66@5"), QStringLiteral("17:-1@5")}));
        // Registers 0x40 to 0x42 now hold the chosen address, baud code and parity code.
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
        // Exception 3 refuses the first write. Only the address write goes out, and the field, the
        // editor address and the port stay at 1 and code 7 (115200).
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
        // Only the baud-rate write, function 16 at 0x41, is turned into an exception reply. The
        // true argument decodes the request with TCP framing.
        b.fixture.instrument().setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
            const QList<ModbusRequest> r = testsupport::decodeRequests({request}, true);
            if (!r.isEmpty() && r.first().function == 16 && r.first().address == 0x41) {
                // A Modbus TCP exception built from the real reply: the 7-byte header is kept with
                // its length (bytes 4 and 5) set to 3. 0x90 is function 16 with the 0x80 exception
                // bit, and 2 is Illegal Data Address.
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
        // Two writes: the address was accepted, the baud rate refused, and parity never sent.
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(1).address, 0x41);
        QCOMPARE(b.fixture.port()->baudrate(), 115200);
        QCOMPARE(baud->currentData().toInt(), 7);
        QCOMPARE(b.fixture.tag(QStringLiteral("baudrate"))->value().toInt(), 7);
    }

    // A refused baud-rate write puts back the line as the tags were read
    // from the instrument, not the port's: over TCP the port's line says
    // nothing about the instrument's.
    void refusedBaudRateKeepsTheLineAsRead_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }
    void refusedBaudRateKeepsTheLineAsRead()
    {
        QFETCH(int, transport);
        const bool tcp = transport == PageFixture::Tcp;
        Bench b{PageFixture::Transport(transport)};
        // The instrument's line (code 3 for 9600, code 2 for even) differs from the port's 115200
        // and N. This shows which side the rollback uses.
        b.fixture.setRegisters(0x41, {3, 2}); // 9600, even
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        // Reads both tags from the instrument and shows them, so the combos hold codes 3 and 2
        // before the edit.
        QVERIFY(b.editor->readTagsFromDeviceByList({QStringLiteral("baudrate"), QStringLiteral("parity")}));
        b.editor->showTagsInFields();
        auto *baud = b.widget<QComboBox>("cmbBaudrate");
        auto *parity = b.widget<QComboBox>("cmbParity");
        QCOMPARE(baud->currentData().toInt(), 3);
        QCOMPARE(parity->currentData().toInt(), 2);

        baud->setCurrentIndex(baud->findData(4));     // 19200
        parity->setCurrentIndex(parity->findData(3)); // odd
        b.fixture.instrument().setReplyFilter([tcp](const QByteArray &request, const QByteArray &reply) {
            const QList<ModbusRequest> r = testsupport::decodeRequests({request}, tcp);
            if (!r.isEmpty() && r.first().function == 16 && r.first().address == 0x41)
                return testsupport::exceptionAt(0x41, tcp)(request, reply);
            return reply;
        });
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();
        // The address went, the baud rate was refused, the parity not sent.
        const QList<ModbusRequest> writes = b.fixture.writes();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(1).address, 0x41);
        // After the refusal, both tags are back to the values read and are no longer marked
        // modified.
        for (const char *name : {"baudrate", "parity"})
            QVERIFY2(!b.editor->isTagModified(QLatin1String(name)), name);
        QCOMPARE(b.fixture.tag(QStringLiteral("baudrate"))->value().toInt(), 3);
        QCOMPARE(b.fixture.tag(QStringLiteral("parity"))->value().toInt(), 2);
        QCOMPARE(baud->currentData().toInt(), 3);
        QCOMPARE(parity->currentData().toInt(), 2);
    }

    // Time-outs beyond the fields' range are shown clamped; the device keeps
    // its own and nothing is marked changed.
    void showingLongTimeoutsStoresNothing()
    {
        Bench b;
        Device *device = b.fixture.device();
        // All three values exceed 9999, the fields' maximum.
        device->setResponseTimeout(20000);
        device->setRequestTimeout(15000);
        device->setByteTimeout(12000);
        // With the state set to StateFromFile, any write-back would show up as StateChanged.
        device->setTagState(Device::StateFromFile);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.editor->showDeviceState();
        b.editor->showTagsInFields();
        QCOMPARE(b.widget<QSpinBox>("spnResponceTimeout")->value(), 9999);
        QCOMPARE(b.widget<QSpinBox>("spnRequestTimeout")->value(), 9999);
        QCOMPARE(b.widget<QSpinBox>("spnByteTimeout")->value(), 9999);
        QCOMPARE(device->responseTimeout(), 20000);
        QCOMPARE(device->requestTimeout(), 15000);
        QCOMPARE(device->byteTimeout(), 12000);
        // Clamping the spin boxes for display must not emit modified or write to the device.
        QCOMPARE(modified.count(), 0);
        QVERIFY(!(device->tagState() & Device::StateChanged));

        // An edit stores what the user set.
        b.widget<QSpinBox>("spnResponceTimeout")->setValue(500);
        // Only the edited field is stored; the other time-outs keep the device's values.
        QCOMPARE(device->responseTimeout(), 500);
        QCOMPARE(device->requestTimeout(), 15000);
        QCOMPARE(modified.count(), 1);
    }

    void lineWithoutValueTablesIsNotWritten()
    {
        // An instrument whose baud rate and parity have no value tables:
        // nothing to choose, so nothing is written and the port keeps its line.
        QVariantMap map = sample::deviceMap();
        QVariantList tags = map.value(QStringLiteral("tags")).toList();
        // Removes "values" from the baudrate and parity entries only; other tags are left as they
        // are.
        for (QVariant &entry : tags) {
            QVariantMap m = entry.toMap();
            if (m.value(QStringLiteral("name")) == QLatin1String("baudrate") || m.value(QStringLiteral("name")) == QLatin1String("parity"))
                m.remove(QStringLiteral("values"));
            entry = m;
        }
        map.insert(QStringLiteral("tags"), tags);
        Bench b{PageFixture::Tcp, map};
        // With no value table the combo has no entries, so its index is -1.
        QCOMPARE(b.widget<QComboBox>("cmbBaudrate")->currentIndex(), -1);
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnSaveInterfaceCfg")->click();
        // Only the address write at 0x40 goes out.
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
        // Each field writes straight into the device and marks it changed, with no Save click.
        b.widget<QCheckBox>("chkClosePortIfError")->setChecked(true);
        QCOMPARE(b.fixture.device()->requestTimeout(), 25);
        QCOMPARE(b.fixture.device()->byteTimeout(), 30);
        QVERIFY(b.fixture.device()->closePortIfError());
        QVERIFY(b.fixture.device()->tagState() & Device::StateChanged);
    }
};

QTEST_MAIN(InterfaceWidgetTest)
#include "tst_interfacewidget.moc"
