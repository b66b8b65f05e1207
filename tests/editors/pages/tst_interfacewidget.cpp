// The "Net" page: the device check at the chosen address and line, and the
// save road that moves the instrument and the port to a new address, baud
// rate and parity.

#include "support/originscenarios.h"
#include "support/pageactions.h"
#include "support/registerseeds.h"
#include "support/samplepage.h"

#include "core/port.h"
#include "core/tag.h"
#include "editors/helpers/unibaseinput.h"
#include "editors/pages/interfacewidget.h"
#include "editors/serveritemeditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using testsupport::Refused;
using testsupport::exceptionAt;
using testsupport::requestLines;
using testsupport::shownText;
namespace page = testsupport::page;

namespace {

// QL-7201's interface registers.
constexpr int kBaudrateReg = 0x0000;
constexpr int kParityReg = 0x0001;
constexpr int kAddressReg = 0x0003;
// The instrument's own address, and another instrument of the model's.
constexpr int kOwnAddress = 17;
constexpr int kOtherAddress = 1;
// A setting's register and the value the user types for it.
constexpr int kTypedCountReg = 0x00AD;
constexpr int kTypedCount = 23;

// What the user does that checks a device not yet checked.
enum class Act { Check, FromDevice, WriteAll, WriteChanges, Refresh };

const char *actName(Act act)
{
    switch (act) {
    case Act::Check:
        return "Check";
    case Act::FromDevice:
        return "From device";
    case Act::WriteAll:
        return "Write All";
    case Act::WriteChanges:
        return "Write changes";
    case Act::Refresh:
        return "Refresh";
    }
    return "";
}

const QList<Act> kActs{Act::Check, Act::FromDevice, Act::WriteAll, Act::WriteChanges, Act::Refresh};

// A QL-7201 page whose device is at `address` as a configuration file
// holds it (the device's address and its "address" tag; the line as the
// tree's Add command sets it; `file` gives what else the file held), the
// instrument at 17 seeded unlike the template (38400 baud, parity odd) and
// another instrument of the model at 1.
struct ModelBench : page::PageBench {
    explicit ModelBench(PageFixture::Transport transport, int address = kOwnAddress,
                        const std::function<void(Device *)> &file = {})
        : page::PageBench(QStringLiteral("QL-7201"), transport, [address, file](PageFixture &fixture, Device *device) {
            testsupport::origins::ql7201().seed(fixture);
            fixture.setRegisters(kAddressReg, {quint16(kOwnAddress)});
            fixture.instrument().setSlaveAddresses({kOtherAddress, kOwnAddress});
            device->setAddress(address);
            device->updateInterfaceTags();
            if (file)
                file(device);
        })
    {
    }

    QSpinBox *addressField() const { return shownOnNetPage<QSpinBox>("spnAddress"); }
    QComboBox *parityField() const { return shownOnNetPage<QComboBox>("cmbParity"); }
    void clickCheck() const { clickOnNetPage("btnCheck"); }
    void clickChangeInDevice() const { clickOnNetPage("btnSaveInterfaceCfg"); }

    void act(Act act)
    {
        switch (act) {
        case Act::Check:
            clickCheck();
            break;
        case Act::FromDevice:
            page::readAll(editor);
            break;
        case Act::WriteAll:
            page::writeAll(fixture);
            break;
        case Act::WriteChanges:
            // A change to write: the user's value of a setting.
            qobject_cast<QSpinBox *>(editor->fieldByTag(QStringLiteral("average_count_r")))->setValue(kTypedCount);
            page::writeChanges(fixture);
            break;
        case Act::Refresh:
            page::refresh(editor);
            break;
        }
        QCoreApplication::sendPostedEvents();
    }

    // The slave addresses the requests went to.
    QSet<int> slavesAsked() const
    {
        QSet<int> slaves;
        for (const ModbusRequest &r : fixture.requests())
            slaves.insert(r.slave);
        return slaves;
    }
    bool checkedAt(int slave) const
    {
        const QList<ModbusRequest> requests = fixture.requests();
        return std::any_of(requests.cbegin(), requests.cend(),
                           [slave](const ModbusRequest &r) { return r.function == 17 && r.slave == slave; });
    }
    QString writes() const { return requestLines(fixture.writes()).join(QLatin1Char(',')); }

private:
    template<class T>
    T *shownOnNetPage(const char *name) const
    {
        T *widget = find<T>(QLatin1String(name));
        testsupport::bringIntoView(widget);
        return widget;
    }
    void clickOnNetPage(const char *name) const
    {
        shownOnNetPage<QPushButton>(name)->click();
        QCoreApplication::sendPostedEvents();
    }
};

// The user types into a spin box and goes on elsewhere (no Enter, which
// would take the text whatever it is).
void typeInto(QSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
    QCoreApplication::sendPostedEvents();
}

} // namespace

Q_DECLARE_METATYPE(Act)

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
        const int sent = b.fixture.requestCount();

        polling->StartReadChannels(1000);
        QVERIFY(b.fixture.port()->isThreadRunning());
        QVERIFY(!b.checkButton()->isEnabled());
        polling->StopReadChannels();
        QVERIFY(!b.fixture.port()->isThreadRunning());
        QVERIFY(b.checkButton()->isEnabled());
        for (const ModbusRequest &r : b.fixture.requests().mid(sent))
            QCOMPARE(r.function, 3); // the polled reads, nothing of the other device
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
        if (cause == QLatin1String("address"))
            b.widget<QSpinBox>("spnAddress")->setValue(9);
        else if (cause == QLatin1String("model"))
            b.fixture.setIdentification(QStringLiteral("QL7210"));
        else
            b.fixture.instrument().stop();
        b.checkButton()->click();
        QVERIFY(!b.editor->isDeviceChecked());
        const QString text = reason.contains(QLatin1String("%1"))
            ? reason.arg(b.fixture.device()->modbusId(), b.fixture.port()->settingsText())
            : reason;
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
        b.fixture.setRegisters(0x41, {3, 2}); // 9600, even
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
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
        for (const char *name : {"baudrate", "parity"})
            QVERIFY2(!b.editor->isTagModified(QLatin1String(name)), name);
        QCOMPARE(b.fixture.tag(QStringLiteral("baudrate"))->value().toInt(), 3);
        QCOMPARE(b.fixture.tag(QStringLiteral("parity"))->value().toInt(), 2);
        QCOMPARE(baud->currentData().toInt(), 3);
        QCOMPARE(parity->currentData().toInt(), 2);
    }

    // The address register unknown (its read refused, or "From device"
    // cancelled before it): the field is blank, and every act that checks
    // the device asks the instrument at the device's own address, never the
    // field's minimum where another instrument answers.
    void aBlankAddressFieldKeepsTheDevicesAddress_data()
    {
        QTest::addColumn<int>("transport");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<Act>("act");
        for (const bool cancelled : {false, true}) {
            for (const Act act : kActs) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(cancelled ? "read cancelled" : "read refused",
                                                                       actName(act))))
                    << int(PageFixture::Tcp) << cancelled << act;
            }
        }
        QTest::newRow("read refused, Check, RTU") << int(PageFixture::Rtu) << false << Act::Check;
    }
    void aBlankAddressFieldKeepsTheDevicesAddress()
    {
        QFETCH(int, transport);
        QFETCH(bool, cancelled);
        QFETCH(Act, act);
        const bool tcp = transport == PageFixture::Tcp;
        ModelBench b{PageFixture::Transport(transport)};
        QVERIFY(b.check());
        if (cancelled) {
            // The read stops after the first tag, the baud rate: Cancel lands
            // while the instrument holds back its answer for the next one,
            // which the read waits for however late Cancel comes.
            auto *cancel = b.find<QPushButton>(QStringLiteral("btnModBusCancel"));
            b.fixture.clearRequests();
            b.fixture.instrument().holdRepliesAt(kParityReg);
            b.fixture.device()->setResponseTimeout(10000);
            b.fixture.whenAsked(kParityReg, cancel, [cancel] { cancel->click(); });
            page::readAll(b.editor);
            b.fixture.instrument().releaseHeld();
            b.fixture.device()->setResponseTimeout(PageFixture::ResponseTimeoutMs);
            QVERIFY2(b.editor->statusText().contains(QLatin1String("interrupted")), qPrintable(b.editor->statusText()));
            QVERIFY(!b.editor->isTagValueUnknown(QStringLiteral("baudrate")));
        } else {
            b.fixture.instrument().setReplyFilter(exceptionAt(kAddressReg, tcp, Refused::Reads));
            page::readAll(b.editor);
            QCOMPARE(b.editor->tagValueToInt(QStringLiteral("average_count_u")), 17);
        }
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("address")));
        QCOMPARE(shownText(b.addressField()), QString());

        b.clickCheck(); // "Check OK" takes the device back to not checked
        QVERIFY(!b.editor->isDeviceChecked());
        b.fixture.clearRequests();
        b.act(act);

        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY(b.checkedAt(kOwnAddress));
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        QCOMPARE(b.editor->deviceAddress(), kOwnAddress);
        if (act == Act::FromDevice || act == Act::Refresh)
            QVERIFY(b.fixture.requests().size() > 1);
        if (act == Act::WriteAll && !cancelled)
            QVERIFY2(!b.fixture.writes().isEmpty(), "the settings read go to the instrument");
        if (act == Act::WriteChanges && !cancelled) {
            QCOMPARE(b.fixture.writes().size(), 1);
            QCOMPARE(page::wordsWrittenAt(b.fixture, kTypedCountReg), QVector<quint16>{kTypedCount});
        }
        QVERIFY2(page::wordsWrittenAt(b.fixture, kAddressReg).isEmpty(), qPrintable(b.writes()));
        // Blank while unknown; the instrument's own address once read.
        const QString shown = shownText(b.addressField());
        QVERIFY2(shown.isEmpty() || shown == QLatin1String("17"), qPrintable(shown));
    }

    // A new device has no address (0 in the file): the field shows none,
    // and no act asks any instrument until the user gives one.
    void aNewDeviceIsAskedOnlyAtTheAddressTheUserGives_data()
    {
        QTest::addColumn<int>("transport");
        QTest::addColumn<Act>("act");
        QTest::addColumn<QString>("typed");
        for (const Act act : kActs)
            QTest::newRow(actName(act)) << int(PageFixture::Tcp) << act << QStringLiteral("17");
        QTest::newRow("Check, RTU") << int(PageFixture::Rtu) << Act::Check << QStringLiteral("17");
        // The field's minimum typed into the blank field is the user's choice.
        QTest::newRow("Check, 1 typed") << int(PageFixture::Tcp) << Act::Check << QStringLiteral("1");
    }
    void aNewDeviceIsAskedOnlyAtTheAddressTheUserGives()
    {
        QFETCH(int, transport);
        QFETCH(Act, act);
        QFETCH(QString, typed);
        ModelBench b{PageFixture::Transport(transport), 0};
        QCOMPARE(shownText(b.addressField()), QString());
        b.fixture.clearRequests();
        b.act(act);
        QCOMPARE(b.fixture.requestCount(), 0);
        QVERIFY(!b.editor->isDeviceChecked());
        QCOMPARE(b.editor->deviceAddress(), 0);
        QCOMPARE(b.editor->tagValueToInt(QStringLiteral("address")), 0);
        QCOMPARE(shownText(b.addressField()), QString());
        if (act != Act::Refresh) {
            QCOMPARE(b.editor->statusText(),
                     QStringLiteral("<p style=\"color: red;\">The address of device QL-7201 is not known: "
                                    "enter it on the \"Net\" page.</p>"));
        }

        typeInto(b.addressField(), typed);
        QCOMPARE(shownText(b.addressField()), typed);
        b.clickCheck();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.slavesAsked(), QSet<int>{typed.toInt()});
        QCOMPARE(b.editor->deviceAddress(), typed.toInt());
        QCOMPARE(b.editor->tagValueToInt(QStringLiteral("address")), typed.toInt());
        QCOMPARE(b.editor->tagOrigin(QStringLiteral("address")), TagOrigins::User);
    }

    // Fault: a Check of a device without an address was taken for one the
    // instrument answered, and the page stored its line in the baud rate
    // and parity tags as the instrument's. Nothing was asked: no success,
    // and the line's tags keep their values, origins, marks and times.
    void aCheckWithoutAnAddressLeavesTheLineTags_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("TCP") << int(PageFixture::Tcp);
        QTest::newRow("RTU") << int(PageFixture::Rtu);
    }
    void aCheckWithoutAnAddressLeavesTheLineTags()
    {
        QFETCH(int, transport);
        const QStringList lineTags{QStringLiteral("baudrate"), QStringLiteral("parity")};
        const QDateTime saved(QDate(2026, 3, 2), QTime(11, 20, 5));
        QStringList stored; // the line's tags that were given a value, outliving the page
        // The file's line of the instrument, unlike the port's 115200 8N1.
        ModelBench b{PageFixture::Transport(transport), 0, [&](Device *device) {
                         device->tag(lineTags.at(0))->setValue(5);
                         device->tag(lineTags.at(1))->setValue(3);
                         for (const QString &name : lineTags)
                             device->tag(name)->setTime(saved);
                     }};
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("address")));
        struct Held {
            QVariant value;
            TagOrigins::Origin origin;
            bool modified;
        };
        QList<Held> held;
        for (const QString &name : lineTags) {
            held.append({b.tag(name)->value(), b.editor->tagOrigin(name), b.editor->isTagModified(name)});
            QObject::connect(b.tag(name), &Tag::valueChanged, b.editor, [&stored, name] { stored << name; });
        }
        QVERIFY(held.at(0).value.isValid() && held.at(1).value.isValid());
        b.fixture.clearRequests();

        b.clickCheck();
        QCOMPARE(b.fixture.requestCount(), 0);
        QVERIFY(!b.editor->isDeviceChecked());
        QCOMPARE(b.editor->statusText(),
                 QStringLiteral("<p style=\"color: red;\">The address of device QL-7201 is not known: "
                                "enter it on the \"Net\" page.</p>"));
        auto *check = b.find<QPushButton>(QStringLiteral("btnCheck"));
        QVERIFY(!check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("Check"));
        for (int i = 0; i < lineTags.size(); ++i) {
            const QString &name = lineTags.at(i);
            QCOMPARE(b.tag(name)->value(), held.at(i).value);
            QCOMPARE(b.editor->tagOrigin(name), held.at(i).origin);
            QCOMPARE(b.editor->isTagModified(name), held.at(i).modified);
            QCOMPARE(b.tag(name)->time(), saved);
        }
        QCOMPARE(stored, QStringList());
    }

    // A device opened from a file that saved its address unknown keeps the
    // address the file gives the device; the field is blank, and neither
    // Check nor "Change in device" takes the field's minimum, 1, where
    // another instrument answers, nor writes any address.
    void anAddressSavedUnknownIsNoAddress_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("TCP") << int(PageFixture::Tcp);
        QTest::newRow("RTU") << int(PageFixture::Rtu);
    }
    void anAddressSavedUnknownIsNoAddress()
    {
        QFETCH(int, transport);
        ModelBench b{PageFixture::Transport(transport), kOwnAddress,
                     [](Device *device) { device->tag(QStringLiteral("address"))->setValue(QVariant()); }};
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("address")));
        QCOMPARE(shownText(b.addressField()), QString());
        b.fixture.clearRequests();
        b.clickCheck();
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY(b.checkedAt(kOwnAddress));
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        QCOMPARE(shownText(b.addressField()), QString());

        b.clickChangeInDevice();
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        QVERIFY2(page::wordsWrittenAt(b.fixture, kAddressReg).isEmpty(), qPrintable(b.writes()));
        // An RTU port's line is what the device uses: its parity goes out (the
        // port's baud rate has no entry in the model's table).
        QCOMPARE(b.writes(), transport == PageFixture::Rtu ? QStringLiteral("16 0001 0") : QString());
        QCOMPARE(b.fixture.registerValue(kAddressReg), quint16(kOwnAddress));
        QCOMPARE(b.editor->deviceAddress(), kOwnAddress);
        QCOMPARE(shownText(b.addressField()), QString());
    }

    // A device never read whose address and line nobody knows (a file that
    // saved them unknown): "Change in device" sends nothing; the address the
    // user then types and the parity chosen go out, and the baud rate nobody
    // gave still does not.
    void aNeverReadDeviceSendsOnlyWhatTheUserGives_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("TCP") << int(PageFixture::Tcp);
        QTest::newRow("RTU") << int(PageFixture::Rtu);
    }
    void aNeverReadDeviceSendsOnlyWhatTheUserGives()
    {
        QFETCH(int, transport);
        const QStringList interfaceTags{QStringLiteral("address"), QStringLiteral("baudrate"), QStringLiteral("parity")};
        ModelBench b{PageFixture::Transport(transport), kOwnAddress, [&interfaceTags](Device *device) {
                         for (const QString &name : interfaceTags)
                             device->tag(name)->setValue(QVariant());
                     }};
        for (const QString &name : interfaceTags)
            QVERIFY2(b.editor->isTagValueUnknown(name), qPrintable(name));
        b.clickCheck();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        b.fixture.clearRequests();

        b.clickChangeInDevice();
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(b.fixture.registerValue(kBaudrateReg), quint16(5));
        QCOMPARE(b.fixture.registerValue(kParityReg), quint16(3));
        QCOMPARE(b.fixture.registerValue(kAddressReg), quint16(kOwnAddress));
        for (const QString &name : interfaceTags)
            QVERIFY2(b.editor->isTagValueUnknown(name), qPrintable(name));

        typeInto(b.addressField(), QStringLiteral("17"));
        testsupport::origins::pick(b.parityField(), b.parityField()->findData(2));
        b.fixture.clearRequests();
        b.clickChangeInDevice();
        QCOMPARE(b.writes(), QStringLiteral("16 0003 11,16 0001 2"));
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        QCOMPARE(b.fixture.registerValue(kParityReg), quint16(2));
        QCOMPARE(b.fixture.registerValue(kBaudrateReg), quint16(5));
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("baudrate")));
    }

    // Without an "address" tag the field alone holds where the device is:
    // nothing for a device without an address, until the user types one.
    void withoutAnAddressTagTheFieldHoldsTheDevicesAddress()
    {
        QVariantMap map = sample::deviceMap();
        QVariantList tags = map.value(QStringLiteral("tags")).toList();
        tags.removeIf([](const QVariant &tag) { return tag.toMap().value(QStringLiteral("name")) == QLatin1String("address"); });
        map.insert(QStringLiteral("tags"), tags);
        Bench b{PageFixture::Tcp, map};
        auto *field = b.widget<QSpinBox>("spnAddress");
        QCOMPARE(shownText(field), QStringLiteral("1"));
        b.fixture.device()->setAddress(0);
        b.editor->showTagsInFields();
        QCOMPARE(shownText(field), QString());
        b.fixture.clearRequests();
        b.checkButton()->click();
        QCOMPARE(b.fixture.requestCount(), 0);
        QVERIFY(!b.editor->isDeviceChecked());
        QCOMPARE(b.editor->deviceAddress(), 0);

        typeInto(field, QStringLiteral("5"));
        b.checkButton()->click();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.fixture.requests().size(), 1);
        QCOMPARE(b.fixture.requests().first().slave, 5);
        QCOMPARE(b.editor->deviceAddress(), 5);
    }

    // Over TCP the port's line is a placeholder, not the instrument's: a
    // check stores none of it, and "Change in device" writes a line setting
    // only when it was read from the instrument or chosen by the user.
    void tcpPortLineIsNotWrittenAsTheInstruments()
    {
        ModelBench b{PageFixture::Tcp};
        const int baudrate = b.editor->tagValueToInt(QStringLiteral("baudrate"));
        const int parity = b.editor->tagValueToInt(QStringLiteral("parity"));
        b.clickCheck();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.editor->tagValueToInt(QStringLiteral("baudrate")), baudrate);
        QCOMPARE(b.editor->tagValueToInt(QStringLiteral("parity")), parity);

        b.fixture.clearRequests();
        b.clickChangeInDevice();
        QCOMPARE(b.writes(), QStringLiteral("16 0003 11"));
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        QCOMPARE(b.fixture.registerValue(kBaudrateReg), quint16(5));
        QCOMPARE(b.fixture.registerValue(kParityReg), quint16(3));
        QVERIFY2(b.editor->statusText().contains(QLatin1String("'parity' was not read from the device")),
                 qPrintable(b.editor->statusText()));

        // A parity the user chooses goes out; the baud rate still does not.
        testsupport::origins::pick(b.parityField(), b.parityField()->findData(2));
        b.fixture.clearRequests();
        b.clickChangeInDevice();
        QCOMPARE(b.writes(), QStringLiteral("16 0003 11,16 0001 2"));
        QCOMPARE(b.fixture.registerValue(kBaudrateReg), quint16(5));

        // After "From device" the baud rate is the instrument's and goes back as read.
        page::readAll(b.editor);
        b.fixture.clearRequests();
        b.clickChangeInDevice();
        QCOMPARE(b.writes(), QStringLiteral("16 0003 11,16 0000 5,16 0001 2"));
    }

    // A refused write on the network page: the field goes back to what it
    // held before the user's edit (an unknown value to none), unmarked, and
    // the next "Change in device" sends nothing for it.
    void aRefusedNetWriteLeavesTheFieldAsItWas_data()
    {
        QTest::addColumn<int>("transport");
        QTest::addColumn<QString>("tag");
        QTest::newRow("parity, TCP") << int(PageFixture::Tcp) << QStringLiteral("parity");
        QTest::newRow("parity, RTU") << int(PageFixture::Rtu) << QStringLiteral("parity");
        QTest::newRow("address, TCP") << int(PageFixture::Tcp) << QStringLiteral("address");
    }
    void aRefusedNetWriteLeavesTheFieldAsItWas()
    {
        QFETCH(int, transport);
        QFETCH(QString, tag);
        const bool tcp = transport == PageFixture::Tcp;
        const bool parity = tag == QLatin1String("parity");
        const int reg = parity ? kParityReg : kAddressReg;
        ModelBench b{PageFixture::Transport(transport)};
        QVERIFY(b.check());
        b.fixture.instrument().setReplyFilter(exceptionAt(reg, tcp, Refused::Reads));
        page::readAll(b.editor);
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QWidget *field = parity ? static_cast<QWidget *>(b.parityField()) : b.addressField();
        QCOMPARE(shownText(field), QString());

        // The user's value, which the instrument refuses.
        if (parity)
            testsupport::origins::pick(b.parityField(), b.parityField()->findData(2));
        else
            typeInto(b.addressField(), QStringLiteral("5"));
        QCOMPARE(b.editor->tagOrigin(tag), TagOrigins::User);
        b.fixture.instrument().setReplyFilter(exceptionAt(reg, tcp, Refused::ReadsAndWrites));
        b.fixture.clearRequests();
        b.clickChangeInDevice();
        const QString refused = parity ? QStringLiteral("16 0003 11,16 0000 5,16 0001 2") : QStringLiteral("16 0003 5");
        QCOMPARE(b.writes(), refused);
        // The instrument kept its own.
        b.fixture.setRegisters(reg, {quint16(parity ? 3 : kOwnAddress)});
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QVERIFY(!b.editor->isTagModified(tag));
        QCOMPARE(shownText(field), QString());
        QCOMPARE(b.editor->deviceAddress(), kOwnAddress);

        // Again, the instrument taking writes: nothing for the blank field.
        b.fixture.instrument().setReplyFilter(exceptionAt(reg, tcp, Refused::Reads));
        b.fixture.clearRequests();
        b.clickChangeInDevice();
        const QString retried = parity ? QStringLiteral("16 0003 11,16 0000 5") : QStringLiteral("16 0000 5,16 0001 3");
        QCOMPARE(b.writes(), retried);
        QCOMPARE(b.slavesAsked(), QSet<int>{kOwnAddress});
        QCOMPARE(b.fixture.registerValue(kParityReg), quint16(3));
        QCOMPARE(b.fixture.registerValue(kAddressReg), quint16(kOwnAddress));
        QVERIFY(b.editor->isDeviceChecked());
    }

    // The field's value from before this session's first read (the
    // configuration's) is no longer the instrument's: a refused write after
    // a read that could not reach the register brings back no value.
    void aRefusedNetWriteBringsBackNoValueOfAnEarlierSession()
    {
        const QString tag = QStringLiteral("parity");
        ModelBench b{PageFixture::Tcp, kOwnAddress, [&tag](Device *device) { device->tag(tag)->setValue(1); }};
        const QVariant given = b.fixture.tag(tag)->value();
        QVERIFY(given.isValid());
        QCOMPARE(b.editor->tagOrigin(tag), TagOrigins::Given);
        QVERIFY(b.check());
        // An edit not yet written, which a refused read leaves as it is.
        testsupport::origins::pick(b.parityField(), b.parityField()->findData(2));
        b.fixture.instrument().setReplyFilter(exceptionAt(kParityReg, true, Refused::Reads));
        page::readAll(b.editor);
        QCOMPARE(b.editor->tagOrigin(tag), TagOrigins::User);

        const int other = given.toInt() == 1 ? 0 : 1;
        testsupport::origins::pick(b.parityField(), b.parityField()->findData(other));
        b.fixture.instrument().setReplyFilter(exceptionAt(kParityReg, true, Refused::ReadsAndWrites));
        b.clickChangeInDevice();
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QCOMPARE(shownText(b.parityField()), QString());
    }

    // Time-outs beyond the fields' range are shown clamped; the device keeps
    // its own and nothing is marked changed.
    void showingLongTimeoutsStoresNothing()
    {
        Bench b;
        Device *device = b.fixture.device();
        device->setResponseTimeout(20000);
        device->setRequestTimeout(15000);
        device->setByteTimeout(12000);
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
        QCOMPARE(modified.count(), 0);
        QVERIFY(!(device->tagState() & Device::StateChanged));

        // An edit stores what the user set.
        b.widget<QSpinBox>("spnResponceTimeout")->setValue(500);
        QCOMPARE(device->responseTimeout(), 500);
        QCOMPARE(device->requestTimeout(), 15000);
        QCOMPARE(modified.count(), 1);
    }

    // Check on the line chosen here keeps the device's own time-outs, not
    // those the port's context had: another device's 200 ms when the line
    // stays, libmodbus's 500 ms of a context opened anew for another. An
    // instrument that answers in 600 ms is found within the device's 3 s.
    void aCheckOnAChosenLineKeepsTheDevicesTimeouts_data()
    {
        QTest::addColumn<bool>("sameLine");
        QTest::newRow("the port's line") << true;
        QTest::newRow("another line") << false;
    }
    void aCheckOnAChosenLineKeepsTheDevicesTimeouts()
    {
        QFETCH(bool, sameLine);
        Bench b{PageFixture::Rtu};
        Port *port = b.fixture.port();
        Device *other = port->addDevice(QStringLiteral("other"), -1);
        testsupport::TagDef def;
        def.name = QStringLiteral("other_value");
        def.address = 0x50;
        other->load(testsupport::deviceMap(QStringLiteral("OTHER-1"), {def}));
        other->setAddress(5);
        other->setResponseTimeout(200);
        other->setEnabled(true);
        b.fixture.instrument().setRegisters(0x50, {5050});
        Tag *otherTag = other->tag(def.name);
        otherTag->setRequestDelay(0);
        QCOMPARE(port->processTagByThread(otherTag, false), int(Port::HandOverFinished));
        QCOMPARE(otherTag->value().toInt(), 5050);
        QCOMPARE(port->responseTimeout(), 200);

        const int baudIndex = sameLine ? port->baudrateIndex() : Port::indexOfBaudrate(9600);
        const int parityIndex = sameLine ? port->parityIndex() : Port::indexOfParity(QLatin1Char('E'));
        QCOMPARE(baudIndex == port->baudrateIndex() && parityIndex == port->parityIndex(), sameLine);
        b.widget<QComboBox>("cmbBaudrate")->setCurrentIndex(baudIndex);
        b.widget<QComboBox>("cmbParity")->setCurrentIndex(parityIndex);
        b.widget<QSpinBox>("spnResponceTimeout")->setValue(3000);
        b.fixture.instrument().setDelay(600);
        b.fixture.clearRequests();
        b.checkButton()->click();
        QCoreApplication::sendPostedEvents();

        QVERIFY2(b.editor->isDeviceChecked(), qPrintable(b.editor->statusText()));
        // Found at the first asking, on the line chosen.
        const QList<ModbusRequest> asked = b.fixture.requests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().function, 17);
        QCOMPARE(b.fixture.instrument().requestLineSpeeds(), QList<int>{Port::baudrateAt(baudIndex)});
        QCOMPARE(port->parityIndex(), parityIndex);
        QCOMPARE(port->responseTimeout(), 3000);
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
