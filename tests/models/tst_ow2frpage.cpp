// The OW-2FR page against the simulated instrument: its access bits, the
// signal-type rules with the marks they leave for "Write changes", and
// Refresh over RTU at the model's own address.

#include "support/pageactions.h"

#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

using namespace testsupport;

namespace {

constexpr int kAccess = 0x06;
constexpr int kIndicationForMax = 0x82;
// The signal type register: the page shown and the fields visible depend on its value.
constexpr int kMode = 0x84;
// The input range register; its value is kept in the range combo's item data.
constexpr int kDiapInput = 0x89;
constexpr int kFreeTails = 0x8B;
constexpr int kSensor = 0x8C;

// PageBench opened on the "OW-2FR" template, over TCP unless RTU is asked for.
struct Bench : PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("OW-2FR"), transport)
    {
    }
};

} // namespace

class OW2FRPageTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryPicksThePage()
    {
        // Both the factory's class name for the template and the class of the editor it actually
        // opens must name the model's own page.
        QCOMPARE(DeviceEditorFactory::editorClassName(QStringLiteral("OW-2FR")), QStringLiteral("OW2FREditor"));
        Bench b;
        QCOMPARE(b.fixture.openEditor()->metaObject()->className(), "OW2FREditor");
    }

    // "access" is bits 0 to 2 of its register; the map names 1 Metrologic,
    // 2 Interface, 4 AnalogInput.
    void accessMarksReadThreeBits()
    {
        Bench b;
        // 0x00FD has its low three bits at 101, that is 5: bits 1 and 4 set, bit 2 clear. The bits
        // above those three must not count.
        b.fixture.setRegisters(kAccess, {0x00FD});
        DeviceEditor *editor = b.fixture.openEditor();
        // The device is checked before the refresh so that the refresh reads the access register.
        QVERIFY(editor->checkDevice(-1, -1));
        refresh(b.fixture);
        QCOMPARE(editor->tagValueToInt(QStringLiteral("access")), 5);
        QCOMPARE(b.find<QLabel>("lbMetrologic")->text(), QStringLiteral("+"));
        QCOMPARE(b.find<QLabel>("lbAnalogInput")->text(), QStringLiteral("+"));
        QCOMPARE(b.find<QLabel>("lbInterface")->text(), QStringLiteral("-"));
    }

    void signalTypes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<int>("items");
        // Mode 1 and mode 4 both stay on pgDiap; mode 4 hides the range fields. Mode 2 switches to
        // pgTermo with five sensor types. An item count of 0 skips the count check.
        QTest::newRow("DC resistance") << 1 << "pgDiap" << QStringList{"cmbDiapInput", "cmbConnectRsSchem"}
                                       << QStringList{"cmbSensorType"} << 2;
        QTest::newRow("resistance thermometer")
            << 2 << "pgTermo" << QStringList{"cmbSensorType", "dspnResistanceTs_0C", "cmbConnectRsSchem"}
            << QStringList{"cmbFreeTailsCompensation"} << 5;
        QTest::newRow("cold-junction sensor")
            << 4 << "pgDiap" << QStringList{}
            << QStringList{"cmbDiapInput", "lbDiapInput", "dspnIndicationForMin", "cmbConvertFunction",
                           "cmbConnectRsSchem"}
            << 0;
    }
    void signalTypes()
    {
        QFETCH(int, mode);
        QFETCH(QString, page);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(int, items);
        Bench b;
        b.fixture.setRegisters(kMode, {quint16(mode)});
        // Opens the editor and reads the instrument, so the form follows the mode that was seeded.
        b.openRead();
        QCOMPARE(b.currentPageBeside("pgDiap"), page);
        for (const QString &name : shown)
            QVERIFY2(!b.fixture.findWidget(name)->isHidden(), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(b.fixture.findWidget(name)->isHidden(), qPrintable(name));
        if (items > 0) {
            // The thermometer page lists sensor types; otherwise the combo counted is the range
            // combo.
            const char *combo = page == QLatin1String("pgTermo") ? "cmbSensorType" : "cmbDiapInput";
            QCOMPARE(b.find<QComboBox>(combo)->count(), items);
        }
    }

    // A "mode" the value table lacks leaves the signal type blank: the form
    // follows type 0 and "Write all" leaves "mode" as the instrument holds it.
    void unknownSignalTypeIsBlankAndNotWritten()
    {
        Bench b;
        // 7 has no entry in the value table, so the signal type combo stays at index -1.
        b.fixture.setRegisters(kMode, {7});
        b.fixture.setRegisters(kDiapInput, {3});
        b.fixture.setRegisters(kIndicationForMax, floatWords(100.0f));
        // Access 4 lets "Write all" send the other settings, so the missing mode write comes from
        // the blank type and not from a refusal.
        b.fixture.setRegisters(kAccess, {4});
        b.openRead();
        QCOMPARE(b.find<QComboBox>("cmbInputSignalType")->currentIndex(), -1);
        QCOMPARE(b.currentPageBeside("pgDiap"), QStringLiteral("pgDiap"));
        auto *range = b.find<QComboBox>("cmbDiapInput");
        QCOMPARE(range->currentData().toInt(), 3);
        for (const char *name : {"cmbDiapInput", "dspnIndicationForMin", "dspnIndicationForMax", "cmbConvertFunction"})
            QVERIFY2(!b.find<QWidget>(name)->isHidden(), name);
        for (const char *name : {"cmbSensorType", "dspnResistanceTs_0C", "cmbConnectRsSchem", "cmbFreeTailsCompensation",
                                 "dspnMinForIndication", "dspnMaxForIndication"})
            QVERIFY2(b.find<QWidget>(name)->isHidden(), name);
        // Filling the form from a type it does not know marks no tag for "Write changes".
        QVERIFY(b.markedTags().isEmpty());

        b.fixture.clearRequests();
        writeAll(b.fixture);
        const QStringList writes = requestLines(b.fixture.writes());
        // Each request is printed as one line: the function, the address in hex, then the words.
        // The range read as 3 goes back as 3.
        QVERIFY2(writes.contains(QStringLiteral("16 0089 3")), qPrintable(writes.join(QLatin1Char('|'))));
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != kMode, qPrintable(r.toString()));
        // The instrument still holds the unknown mode it started with.
        QCOMPARE(b.fixture.registerValue(kMode), quint16(7));
    }

    // Choosing a thermocouple by hand: "Write changes" sends the type and
    // what the thermocouple uses, and nothing of the range it leaves.
    void changedSignalTypeWritesItsOwnFields()
    {
        Bench b;
        b.fixture.setRegisters(kMode, {0});
        b.fixture.setRegisters(kDiapInput, {2});
        b.fixture.setRegisters(kSensor, {5});
        b.fixture.setRegisters(kFreeTails, {1});
        b.fixture.setRegisters(kAccess, {4});
        DeviceEditor *editor = b.openRead();
        // Range 2 is the one the form shows before the type is changed.
        QCOMPARE(b.find<QComboBox>("cmbDiapInput")->currentText(), QStringLiteral("(-1...1)В"));

        // Changing the type by hand marks the new type and the thermocouple's two fields; it
        // leaves the range fields unmarked.
        b.find<QComboBox>("cmbInputSignalType")->setCurrentIndex(3);
        for (const char *tag : {"diap_input", "convert_input", "indication_for_min", "indication_for_max"})
            QVERIFY2(!editor->isTagModified(QLatin1String(tag)), tag);
        for (const char *tag : {"mode", "sensor", "free_tails_compensation"})
            QVERIFY2(editor->isTagModified(QLatin1String(tag)), tag);

        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // Exactly three writes, in this order: mode 3, then sensor 5 and free-tails compensation
        // 1, as the instrument held them.
        QCOMPARE(requestLines(b.fixture.writes()), QStringList({"16 0084 3", "16 008c 5", "16 008b 1"}));
    }

    void refreshOverRtuAtTheModelAddress()
    {
        Bench b(PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        // Both the device and the simulator use address 6, so every exchange below has to carry
        // that slave address.
        b.fixture.device()->setAddress(6);
        b.fixture.instrument().setSlaveAddresses({6});
        DeviceEditor *editor = b.fixture.openEditor();
        QVERIFY(editor->checkDevice(-1, -1));
        // The check's requests are dropped, so only the refresh's requests are compared.
        b.fixture.clearRequests();
        refresh(b.fixture);
        const QList<ModbusRequest> requests = b.fixture.requests();
        // The refresh reads 0x00B0 (two words) and 0x00AF, then the access register, then 0x00AF
        // again.
        QCOMPARE(requestLines(requests), QStringList({"3 00b0 2", "3 00af 1", "3 0006 1", "3 00af 1"}));
        for (const ModbusRequest &r : requests)
            QCOMPARE(r.slave, 6);
        QVERIFY(editor->statusText().contains(QLatin1String("successfully")));
    }
};

// Creates the application and runs each private slot in turn; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OW2FRPageTest)
#include "tst_ow2frpage.moc"
