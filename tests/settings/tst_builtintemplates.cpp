/*
 * Checks the device templates built into the program's resources, first as raw maps from
 * DeviceTemplateCatalog and then as the Tag objects of a Device built from each one. initTestCase
 * loads the catalogue with an empty temporary user folder, so only built-in files can appear,
 * keeps the load log, and adds one device per template to a single port; m_devices then serves
 * every later test. The expectations sit in three places: kTemplates for each file's header,
 * device map and group order, kSharedRegisters for register overlaps that must exist, and the
 * spot-check rows for single tag properties. cleanupTestCase drops the device pointers before
 * destroying the server.
 */
#include "core/device.h"
#include "core/logcapture.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "settings/devicetemplatecatalog.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What each built-in file must hold: its header, the device map's address
// and model identifier, its tag count and its config groups in the order of
// their first tag.
struct ExpectedTemplate {
    // Resource file name under ":/templates/".
    const char *file;
    // Catalogue key, also expected as the device map's "name" and "template".
    const char *name;
    // The header's "id", which a later version can share with the first, as
    // catalogueHoldsOnlyTheBuiltinFiles checks.
    const char *id;
    // Expected "comment" text, possibly empty.
    const char *comment;
    // The "version" string, compared as text.
    const char *version;
    // The device map's "address".
    int address;
    const char *modbusId; // nullptr: the device map has no "modbus_id"
    // Number of entries in the device map's "tags" list, and of tags on the built device.
    int tagCount;
    // Space-separated config groups; the data function splits them into a list.
    const char *groups;
};

// Group orders used by more than one row of kTemplates.
const char *const kOutputsAndPlots =
    "Interface VisualOutput SoundOutput DigitalOut AnalogOut AnalogInput Plot ArchPlot Channel";
const char *const kPhSecondVersion =
    "Interface VisualOutput SoundOutput Service DigitalOut AnalogOut AnalogInput PlotIP PlotT SensorCleaning Channel";
const char *const kTurbidityAndOxygen =
    "Interface VisualOutput SoundOutput DigitalOut AnalogOut AnalogInput Plot ArchPlot Sensors SensorCleaning Sensor Channel";
const char *const kSingleRelayPair = "Interface AnalogInput Channel DigitalOut AnalogOut";
const char *const kInputsAfterArchPlot =
    "Interface VisualOutput SoundOutput DigitalOut AnalogOut Plot ArchPlot AnalogInput Channel";

// *: the model's own register map puts output 2's binding under AnalogOut, so AnalogInput comes after ArchPlot.
const ExpectedTemplate kTemplates[] = {
    { "BFJ-3333.tpl", "BFJ-3333", "BFJ-3333", "БФЖ-3333 /v.01 05.05.2012/", "20180801010101", 1, nullptr, 39,
      "Interface AnalogInput DigitalOut Service AnalogOut Channel" },
    { "BFJ-5R.tpl", "BFJ-5R", "BFJ-5R", "", "20180808000000", 7, nullptr, 199,
      "Interface AnalogInput DigitalOut Channel" },
    { "BFJ6Y.tpl", "BFJ6Y", "BFJ6Y", "ИП БФЖ6-Й", "20180927090000", 7, "BFJ6Y", 38,
      "Interface AnalogInput Mode Channel DigitalOut AnalogOut" },
    { "BFX-3335.tpl", "BFX-3335", "BFX-3335", "БФХ-3335 /v.05 11.05.2018/", "20180801100000", 1, nullptr, 52,
      "Interface AnalogInput DigitalOut AnalogOut Channel" },
    { "ES-2FR.tpl", "ES-2FR", "ES-2FR", "", "20180815100000", 1, nullptr, 19, "Interface AnalogInput Channel" },
    { "EZ-2922.tpl", "EZ-2922", "EZ-2922", "ЕЗ-2922", "20180924150000", 2, "EZ-2922", 100, kTurbidityAndOxygen },
    { "HXN-6.tpl", "HXN-6", "HXN-6", "ХКН-6.1 /v.01 05.05.2012/", "20180815110000", 1, nullptr, 17,
      "Interface DigitalOut" },
    { "NVT-6310.tpl", "NVT-6310", "NVT-6310", "", "20180815153000", 3, nullptr, 26, "Interface AnalogInput Channel" },
    { "NVT-6322P.tpl", "NVT-6322P", "NVT-6322P", "НВТ-6322.П", "20180828170000", 2, nullptr, 142, kOutputsAndPlots },
    { "NVT-6322PI.tpl", "NVT-6322PI", "NVT-6322PI", "НВТ-6322.П.И", "20180820090000", 2, nullptr, 142,
      kInputsAfterArchPlot }, // *
    { "NVT-6322Pv2.tpl", "NVT-6322Pv2", "NVT-6322P", "НВТ-6322.П с доступом к архиву", "20180828170000", 2,
      "NVT-6322P", 148, kOutputsAndPlots },
    { "NVT-6330.tpl", "NVT-6330", "NVT-6330", "", "20181010090000", 3, nullptr, 31, "Interface AnalogInput Channel" },
    { "OW-2FR.tpl", "OW-2FR", "OW-2FR", "", "20180814140000", 6, nullptr, 25,
      "Interface AnalogInput Service Channel DopuskControl" },
    { "QL-7201.tpl", "QL-7201", "QL-7201", "", "20180809160000", 2, nullptr, 35, "Interface AnalogInput Channel" },
    { "QL-7210.tpl", "QL-7210", "QL-7210", "QL-7210", "20180927150000", 7, "QL7210", 26, kSingleRelayPair },
    { "QL-7210v2.tpl", "QL-7210v2", "QL-7210", "QL-7210 /v.02 21.08.2018/", "20181127130000", 2, "QL-7210", 86,
      kPhSecondVersion },
    { "QL-7222P.tpl", "QL-7222P", "QL-7222P", "QL-7222.П", "20180511120000", 2, nullptr, 140,
      kInputsAfterArchPlot }, // *
    { "QL-7222Pv2.tpl", "QL-7222Pv2", "QL-7222P", "QL-7222.П с доступом к архиву", "20180828120000", 2, "QL-7222P", 139,
      "Interface VisualOutput SoundOutput Service DigitalOut AnalogOut Plot ArchPlot AnalogInput Channel" }, // *
    { "QL-7231.tpl", "QL-7231", "QL-7231", "QL-7231", "20180927150000", 7, "QL7231", 26, kSingleRelayPair },
    { "QL-7231v2.tpl", "QL-7231v2", "QL-7231", "QL-7231 /v.02 20.03.2018/", "20180427170000", 2, "QL-7231", 87,
      kPhSecondVersion },
    { "SDW-8401.tpl", "SDW-8401", "SDW-8401", "СДВ-8401", "20180919150000", 2, "SDW-8401", 102,
      "Interface VisualOutput SoundOutput DigitalOut AnalogOut Plot ArchPlot AnalogInput SensorCleaning Channel" }, // *
    { "SDW-8402.tpl", "SDW-8402", "SDW-8402", "СДВ-8402", "20180914151500", 2, "SDW-8401", 153,
      "Interface VisualOutput SoundOutput DigitalOut AnalogOut AnalogInput Plot ArchPlot SensorCleaning Channel" },
    { "SDW-8412A.tpl", "SDW-8412A", "SDW-8412A", "СДВ-8412.420", "20180907103000", 2, "SDW-8412.420", 96,
      "Interface VisualOutput SoundOutput Service DigitalOut AnalogOut AnalogInput Plot ArchPlot SensorCleaning "
      "Channel" },
    // The id ends in the Cyrillic capital Es, the name in a Latin C.
    { "SDW-8412C.tpl", "SDW-8412C", "SDW-8412\u0421", "СДВ-8412.Ц", "20180910110000", 2, "SDW-8412", 100,
      kTurbidityAndOxygen },
    { "YOH-4(BFJ-3333).tpl", "YOH-4", "YOH-4", "", "20180801150000", 1, nullptr, 132,
      "Interface AnalogInput DigitalOut AnalogOut Channel" },
};

// 32-bit tags whose second register is the first register of another tag,
// as the instruments lay them out.
struct SharedRegister {
    // Template name, then the 32-bit tag, then the tag that starts at its second register.
    const char *templateName;
    const char *wideTag;
    const char *nextTag;
};
// Each row is both allowed and required: wideTagsKeepTheirSecondRegister fails on any overlap not
// listed and on a listed one that disappears.
const SharedRegister kSharedRegisters[] = {
    { "ES-2FR", "corr_zero", "corr_gain_factor" },
    { "ES-2FR", "corr_gain_factor", "average_count" },
    { "YOH-4", "relay6_hysteresis", "relay7_function" },
};

// The tables are UTF-8 source text with non-ASCII comments, so every char pointer goes through
// fromUtf8.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Follows device, then tags, in a template's map; a missing level gives an empty list.
QVariantList tagMaps(const QVariantMap &templateData)
{
    return templateData.value(QStringLiteral("device")).toMap().value(QStringLiteral("tags")).toList();
}

// The three types that take two 16-bit registers, so a tag of one of them at register A also
// covers A + 1.
bool isWide(int deviceType)
{
    return deviceType == TypeInt32 || deviceType == TypeUInt32 || deviceType == TypeFloat32;
}

// A list as "[a, b]", anything else as its text, so that 20 and 20.0 compare
// equal and a failure shows both sides readably.
QString text(const QVariant &value)
{
    // Only a real list is shown in brackets; e.g. doubles 0.0 and 3.0 and integers 0 and 3 both
    // read "[0, 3]", and 100.0 reads "100".
    if (value.typeId() != QMetaType::QVariantList)
        return value.toString();
    QStringList items;
    for (const QVariant &item : value.toList())
        items.append(item.toString());
    return QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
}

// One property of a loaded tag by the template key it comes from;
// "register" is the parsed address, "values/K" the text of value K.
QVariant tagProperty(const Tag *tag, const QString &key)
{
    // "address" is the address text, e.g. "0Bh"; "register" is the parsed number, 11 for that
    // text.
    if (key == QLatin1String("address"))
        return tag->addressText();
    if (key == QLatin1String("register"))
        return tag->registerAddress();
    if (key == QLatin1String("device_type"))
        return deviceTypeName(tag->deviceType());
    if (key == QLatin1String("server_type"))
        return serverTypeName(tag->serverType());
    if (key == QLatin1String("access"))
        return accessName(tag->access());
    if (key == QLatin1String("read_func"))
        return tag->readFunc();
    if (key == QLatin1String("write_func"))
        return tag->writeFunc();
    if (key == QLatin1String("enabled"))
        return tag->isEnabled();
    if (key == QLatin1String("limits"))
        return tag->limits();
    if (key == QLatin1String("group"))
        return tag->configGroupId();
    if (key == QLatin1String("group_title"))
        return tag->configGroupTitle();
    if (key == QLatin1String("comment"))
        return tag->comment();
    if (key == QLatin1String("value"))
        return tag->value();
    if (key == QLatin1String("request_delay"))
        return tag->requestDelay();
    if (key == QLatin1String("polling_period"))
        return tag->period();
    if (key == QLatin1String("use_bit_extraction"))
        return tag->useBitExtraction();
    if (key == QLatin1String("extract_bit_from"))
        return tag->extractBitFrom();
    if (key == QLatin1String("extract_bit_to"))
        return tag->extractBitTo();
    // mid(7) drops "values/", so the key is looked up exactly as written: "values/02" and
    // "values/2" are different entries. A missing entry reads as an empty string, not as an
    // invalid value.
    if (key.startsWith(QLatin1String("values/")))
        return tag->valueTexts().value(key.mid(7)).toString();
    // Any other key gives an invalid value, which spotChecks reports as unknown.
    return QVariant();
}

} // namespace

class tst_BuiltinTemplates : public QObject
{
    Q_OBJECT

private slots:
    // Run once around all slots, so the devices are built a single time and shared.
    void initTestCase();
    void cleanupTestCase();

    void catalogueHoldsOnlyTheBuiltinFiles();
    void templateMatchesItsTable_data();
    void templateMatchesItsTable();
    void totals();
    // Three data functions share one row per template, named after it.
    void tagNamesAreUnique_data() { addTemplateNames(); }
    void tagNamesAreUnique();
    void addressesAndTypesParse_data() { addTemplateNames(); }
    void addressesAndTypesParse();
    void wideTagsKeepTheirSecondRegister_data() { addTemplateNames(); }
    void wideTagsKeepTheirSecondRegister();
    void spotChecks_data();
    void spotChecks();

private:
    static void addTemplateNames();
    static DeviceTemplateCatalog *catalog() { return DeviceTemplateCatalog::instance(); }

    // Empty and passed as the user folder, so nothing but built-in templates can load; it lives
    // for the whole run.
    QTemporaryDir m_userFolder;
    // Messages logged during loadTemplates, inspected by catalogueHoldsOnlyTheBuiltinFiles.
    QStringList m_loadLog;
    // Held by pointer so that cleanupTestCase decides when it is destroyed.
    std::unique_ptr<Server> m_server;
    // Template name to the device built from it; the pointers are cleared before the server is
    // destroyed.
    QHash<QString, Device *> m_devices;
};

void tst_BuiltinTemplates::initTestCase()
{
    QVERIFY(m_userFolder.isValid());
    // Reset the singleton so that no earlier catalogue contents count.
    DeviceTemplateCatalog::reinitialize();
    m_server = std::make_unique<Server>();
    // One port carries all the devices.
    Port *port = m_server->addPort(QStringLiteral("Port0"));
    QVERIFY(port);

    // Messages are collected from here on, so the catalogue load lands in the log.
    LogCapture log;
    QVERIFY(catalog()->loadTemplates(m_userFolder.path()));
    m_loadLog = log.messages();
    // Every template also goes through a real device, as the main window
    // applies it.
    for (const QString &name : catalog()->templateNames()) {
        Device *device = port->addDevice(name);
        QVERIFY(device);
        // A device is given only the template's "device" submap.
        QVERIFY(device->load(catalog()->templateData(name).value(QStringLiteral("device")).toMap()));
        m_devices.insert(name, device);
    }
}

void tst_BuiltinTemplates::cleanupTestCase()
{
    LogCapture quiet; // the tree logs every item it destroys
    // Clear the pointers, then destroy the server, then reset the catalogue for any later user of
    // the singleton.
    m_devices.clear();
    m_server.reset();
    DeviceTemplateCatalog::reinitialize();
}

void tst_BuiltinTemplates::addTemplateNames()
{
    QTest::addColumn<QString>("name");
    // The row name is the template name, so a failure names its template.
    for (const ExpectedTemplate &expected : kTemplates)
        QTest::newRow(expected.name) << utf8(expected.name);
}

void tst_BuiltinTemplates::catalogueHoldsOnlyTheBuiltinFiles()
{
    // The catalogue is expected to list its names sorted, so the table's names are sorted before
    // comparing.
    QStringList expectedNames;
    for (const ExpectedTemplate &expected : kTemplates)
        expectedNames.append(utf8(expected.name));
    expectedNames.sort();
    QCOMPARE(catalog()->templateNames(), expectedNames);
    // One device per template: 25 is the number of kTemplates rows, and a repeated name would have
    // left fewer hash entries.
    QCOMPARE(m_devices.size(), 25);

    // A duplicate or invalid-template message anywhere in the load log fails with that line.
    for (const QString &line : std::as_const(m_loadLog)) {
        QVERIFY2(!line.contains(QLatin1String("catalog already contains")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("invalid template")), qPrintable(line));
    }
    // Two entries, one id: the second version keeps its first version's id.
    QCOMPARE(catalog()->templateData(QStringLiteral("QL-7210v2")).value(QStringLiteral("id")).toString(),
             QStringLiteral("QL-7210"));
    // The first version holds the same id.
    QCOMPARE(catalog()->templateData(QStringLiteral("QL-7210")).value(QStringLiteral("id")).toString(),
             QStringLiteral("QL-7210"));
}

void tst_BuiltinTemplates::templateMatchesItsTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("address");
    // A QVariant, so that a row with no "modbus_id" carries an invalid value.
    QTest::addColumn<QVariant>("modbusId");
    QTest::addColumn<int>("tagCount");
    QTest::addColumn<QStringList>("groups");

    for (const ExpectedTemplate &e : kTemplates) {
        // A null modbusId becomes an invalid QVariant, and the group text becomes a list.
        QTest::newRow(e.name) << utf8(e.file) << utf8(e.name) << utf8(e.id) << utf8(e.comment) << utf8(e.version)
                              << e.address << (e.modbusId ? QVariant(utf8(e.modbusId)) : QVariant())
                              << e.tagCount << utf8(e.groups).split(QLatin1Char(' '));
    }
}

void tst_BuiltinTemplates::templateMatchesItsTable()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, comment);
    QFETCH(QString, version);
    QFETCH(int, address);
    QFETCH(QVariant, modbusId);
    QFETCH(int, tagCount);
    QFETCH(QStringList, groups);

    const QVariantMap data = catalog()->templateData(name);
    QVERIFY(!data.isEmpty());
    // Every template comes from the resource folder, not the user folder.
    QCOMPARE(catalog()->templatePath(name), QStringLiteral(":/templates/") + file);
    QCOMPARE(data.value(QStringLiteral("name")).toString(), name);
    QCOMPARE(data.value(QStringLiteral("id")).toString(), id);
    // The same producer for every template.
    QCOMPARE(data.value(QStringLiteral("producer")).toString(), QStringLiteral("Quorvane Instruments"));
    QCOMPARE(data.value(QStringLiteral("comment")).toString(), comment);
    QCOMPARE(data.value(QStringLiteral("version")).toString(), version);

    const QVariantMap device = data.value(QStringLiteral("device")).toMap();
    QCOMPARE(device.value(QStringLiteral("name")).toString(), name);
    QCOMPARE(device.value(QStringLiteral("template")).toString(), name);
    QCOMPARE(device.value(QStringLiteral("protocol")).toString(), QStringLiteral("MODBUS_RTU"));
    QCOMPARE(device.value(QStringLiteral("address")).toInt(), address);
    // "modbus_id" is present exactly when the table gives one.
    QCOMPARE(device.contains(QStringLiteral("modbus_id")), modbusId.isValid());
    if (modbusId.isValid())
        QCOMPARE(device.value(QStringLiteral("modbus_id")).toString(), modbusId.toString());
    // Every template is enabled except one, every polling period is 1000 except one at 999, and
    // every priority is 10 except two at 9.
    QCOMPARE(device.value(QStringLiteral("enabled")).toBool(), name != QLatin1String("YOH-4"));
    QCOMPARE(device.value(QStringLiteral("polling_period")).toInt(), name == QLatin1String("NVT-6310") ? 999 : 1000);
    const bool lowPriority = name == QLatin1String("NVT-6310") || name == QLatin1String("NVT-6330");
    QCOMPARE(device.value(QStringLiteral("priority")).toInt(), lowPriority ? 9 : 10);

    const QVariantList tags = tagMaps(data);
    QCOMPARE(tags.size(), tagCount);
    // Groups in order of first appearance, taking only the first entry of each tag's
    // "config_group" list and skipping tags without one; e.g. tags in A, B, A, C give "A B C".
    QStringList firstSeen;
    for (const QVariant &tag : tags) {
        const QString group = tag.toMap().value(QStringLiteral("config_group")).toStringList().value(0);
        if (!group.isEmpty() && !firstSeen.contains(group))
            firstSeen.append(group);
    }
    QCOMPARE(firstSeen, groups);

    // The device built from it holds the same tags in file order.
    const Device *loaded = m_devices.value(name);
    QVERIFY(loaded);
    QCOMPARE(loaded->templateName(), name);
    // With no "modbus_id" in the map, the device uses its template name.
    QCOMPARE(loaded->modbusId(), modbusId.isValid() ? modbusId.toString() : name);
    const QList<Tag *> loadedTags = loaded->tags();
    QCOMPARE(loadedTags.size(), tagCount);
    // The same names in the same order as in the file.
    for (int i = 0; i < tagCount; ++i)
        QCOMPARE(loadedTags.at(i)->name(), tags.at(i).toMap().value(QStringLiteral("name")).toString());
}

void tst_BuiltinTemplates::totals()
{
    // Counts across all templates together.
    int tags = 0;
    int readWrite = 0;
    int readOnly = 0;
    int withValues = 0;
    int withLimits = 0;
    for (const QString &name : catalog()->templateNames()) {
        for (const QVariant &entry : tagMaps(catalog()->templateData(name))) {
            const QVariantMap tag = entry.toMap();
            ++tags;
            const QString access = tag.value(QStringLiteral("access")).toString();
            // Each comparison adds 0 or 1; 1840 read-write plus 260 read-only make 2100, the
            // total, so every tag has one of these two access values.
            readWrite += access == QLatin1String("ReadWrite");
            readOnly += access == QLatin1String("ReadOnly");
            // Only presence counts: a "values" or "limits" key counts however empty it is.
            withValues += tag.contains(QStringLiteral("values"));
            withLimits += tag.contains(QStringLiteral("limits"));
        }
    }
    QCOMPARE(tags, 2100);
    QCOMPARE(readWrite, 1840);
    QCOMPARE(readOnly, 260);
    QCOMPARE(withValues, 773);
    QCOMPARE(withLimits, 2061);
}

void tst_BuiltinTemplates::tagNamesAreUnique()
{
    QFETCH(QString, name);
    QSet<QString> seen;
    // A name may appear once per template and must not be empty; the failing name is printed.
    for (const QVariant &entry : tagMaps(catalog()->templateData(name))) {
        const QString tagName = entry.toMap().value(QStringLiteral("name")).toString();
        QVERIFY2(!tagName.isEmpty(), "a tag without a name");
        QVERIFY2(!seen.contains(tagName), qPrintable(tagName));
        seen.insert(tagName);
    }
}

void tst_BuiltinTemplates::addressesAndTypesParse()
{
    QFETCH(QString, name);
    // Anchored, so the whole address must be hex digits followed by "h", e.g. "0Bh" or "002Fh";
    // static, so it is built once for all rows.
    static const QRegularExpression hexAddress(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]+h")));
    const Device *device = m_devices.value(name);
    QVERIFY(device);
    for (const QVariant &entry : tagMaps(catalog()->templateData(name))) {
        const QVariantMap map = entry.toMap();
        const QString tagName = map.value(QStringLiteral("name")).toString();
        const QString address = map.value(QStringLiteral("address")).toString();
        QVERIFY2(hexAddress.match(address).hasMatch(), qPrintable(tagName + QLatin1String(": ") + address));
        bool ok = false;
        // chopped(1) drops the "h" before parsing in base 16, e.g. "171h" gives 0x171, which is
        // 369, and the loaded tag must report that number.
        const uint number = address.chopped(1).toUInt(&ok, 16);
        QVERIFY(ok);
        // Every tag of the template must exist on the built device under its name.
        const Tag *tag = device->tag(tagName);
        QVERIFY2(tag, qPrintable(tagName));
        QCOMPARE(tag->registerAddress(), number);

        // An unknown type name would silently load as int32.
        const QString deviceType = map.value(QStringLiteral("device_type")).toString();
        const QString serverType = map.value(QStringLiteral("server_type")).toString();
        // Comparing the names back from the loaded tag catches that case.
        QCOMPARE(deviceTypeName(tag->deviceType()), deviceType);
        QCOMPARE(serverTypeName(tag->serverType()), serverType);
    }
}

void tst_BuiltinTemplates::wideTagsKeepTheirSecondRegister()
{
    QFETCH(QString, name);
    const Device *device = m_devices.value(name);
    QVERIFY(device);

    QMultiHash<quint32, QString> startingAt; // registers only; coils are another address space
    for (const Tag *tag : device->tags()) {
        // Bit tags are left out; every other tag is indexed by its first register, and one address
        // may hold several names.
        if (tag->deviceType() != TypeBit)
            startingAt.insert(tag->registerAddress(), tag->name());
    }

    QSet<QString> sharedSeen;
    // For a wide tag at A, any register tag starting at A + 1 shares its second register; e.g.
    // corr_zero is uint32 at 0x9D, so corr_gain_factor starting at 0x9E overlaps and must be
    // listed.
    for (const Tag *tag : device->tags()) {
        if (!isWide(tag->deviceType()))
            continue;
        for (const QString &other : startingAt.values(tag->registerAddress() + 1)) {
            const QString pair = tag->name() + QLatin1Char('/') + other;
            bool allowed = false;
            // A pair is allowed only when one row matches the template, the wide tag and the next
            // tag all at once.
            for (const SharedRegister &shared : kSharedRegisters) {
                allowed = allowed
                    || (name == QLatin1String(shared.templateName) && tag->name() == QLatin1String(shared.wideTag)
                        && other == QLatin1String(shared.nextTag));
            }
            QVERIFY2(allowed, qPrintable(pair + QLatin1String(" share a register")));
            // Seen pairs feed the reverse check below.
            sharedSeen.insert(pair);
        }
    }
    // Each listed pair for this template must still be found, so a changed address cannot silently
    // drop it.
    for (const SharedRegister &shared : kSharedRegisters) {
        if (name == QLatin1String(shared.templateName)) {
            const QString pair = QLatin1String(shared.wideTag) + QLatin1Char('/') + QLatin1String(shared.nextTag);
            QVERIFY2(sharedSeen.contains(pair), qPrintable(pair + QLatin1String(" no longer share a register")));
        }
    }
}

void tst_BuiltinTemplates::spotChecks_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("tagName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // Each row is named from template, tag and key joined by spaces, and its strings pass through
    // utf8.
    const auto check = [](const char *templateName, const char *tagName, const char *key, const QVariant &expected) {
        QTest::addRow("%s %s %s", templateName, tagName, key)
            << utf8(templateName) << utf8(tagName) << QString::fromLatin1(key) << expected;
    };
    // str and limits wrap expected values; limits holds doubles, which text() prints like
    // integers, so limits(0, 3) reads "[0, 3]".
    const auto str = [](const char *text) { return QVariant(utf8(text)); };
    const auto limits = [](double low, double high) { return QVariant(QVariantList{ low, high }); };
    // A tag without limits is expected to report an empty list, printed "[]".
    const QVariant none = QVariantList();

    check("BFJ-3333", "indication_for_min", "write_func", 0);
    check("BFJ-3333", "outputs", "extract_bit_from", 2);
    check("BFJ-3333", "outputs", "use_bit_extraction", false);
    // The values key keeps its leading zero: "02" is looked up as written.
    check("BFJ-3333", "sensor", "values/02", str("A-3 (ТВР)"));
    check("BFJ-3333", "restore_default", "group", str("Service"));
    check("BFJ-3333", "restore_default", "enabled", false);
    check("BFJ-3333", "resistance_ts_0celsius", "value", 100.0);

    // The address as written and as parsed: "0Bh" is 11.
    check("BFJ-5R", "decimal_point7", "address", str("0Bh"));
    check("BFJ-5R", "decimal_point7", "register", 11);
    check("BFJ-5R", "relay5_delay", "register", 50);
    check("BFJ-5R", "relay16_hysteresis", "register", 0x8E);
    check("BFJ-5R", "ch1_value", "address", str("171h"));
    check("BFJ-5R", "ch8_value", "register", 0x186);
    check("BFJ-5R", "error1", "limits", limits(0, 3));
    check("BFJ-5R", "error1", "values/5", str("выход за диапазон индикации"));
    check("BFJ-5R", "relay9_function_if_error", "comment",
          str("Реле 9 - Функция срабатывания реле 9 при ошибке измерения"));

    check("BFJ6Y", "mode", "address", str("005h"));
    // Bit extraction takes bits 8 to 10 of the register at "005h".
    check("BFJ6Y", "mode", "use_bit_extraction", true);
    check("BFJ6Y", "mode", "extract_bit_from", 8);
    check("BFJ6Y", "mode", "extract_bit_to", 10);
    check("BFJ6Y", "input_type_2", "extract_bit_to", 2);
    check("BFJ6Y", "relay1_step", "limits", limits(0, 9999));
    check("BFJ6Y", "relay2_step", "limits", limits(-1999, 9999));
    check("BFJ6Y", "relay1_binding", "request_delay", 3);
    check("BFJ6Y", "relay1_function", "values/1", str("вкл, если НИЖЕ уставки "));

    check("BFX-3335", "gain_correction", "polling_period", 1002);
    check("BFX-3335", "gain_correction", "request_delay", 4);
    // A tag can hold one type on the device and present another to the server, here uint16 and
    // float32.
    check("BFX-3335", "temper_comp_low", "device_type", str("uint16"));
    check("BFX-3335", "temper_comp_low", "server_type", str("float32"));
    check("BFX-3335", "restore_default", "group", str(""));
    check("BFX-3335", "restore_default", "limits", none);
    check("BFX-3335", "indication_units", "values/03", str(" кПа (kPa)"));
    check("BFX-3335", "relay1_function", "values/3", str("по ошибке измерения"));

    check("ES-2FR", "baudrate", "address", str("00h"));
    check("ES-2FR", "corr_zero", "device_type", str("uint32"));
    check("ES-2FR", "corr_zero", "register", 0x9D);
    // A zero-width range is kept, not dropped.
    check("ES-2FR", "corr_gain_factor", "limits", limits(0, 0));
    check("ES-2FR", "ch1_value", "register", 0xB0);
    check("ES-2FR", "measure_unit", "values/12", str("фунт на квадратный дюйм"));

    check("EZ-2922", "current_output2_binding", "group", str("AnalogInput"));
    check("EZ-2922", "current_output2_binding", "group_title", str("Конфигурация аналогово выхода 2"));
    check("EZ-2922", "sensor_name_11", "device_type", str("uint32"));
    check("EZ-2922", "sensor_name_11", "access", str("ReadOnly"));
    check("EZ-2922", "sensor_name_11", "write_func", 16);
    check("EZ-2922", "sensor_name_11", "limits", none);
    check("EZ-2922", "ch2_value", "limits", limits(0, 200));
    check("EZ-2922", "measure_mode", "server_type", str("int16"));
    check("EZ-2922", "lightdiod1_binding", "values/6", str("Состояние реле 1"));

    // Eight coil tags, out1 to out8, at addresses 0h to 7h, each with six checks, 48 rows; read
    // function 1 and write function 5 are the Modbus coil codes.
    for (int coil = 0; coil < 8; ++coil) {
        const QByteArray tag = "out" + QByteArray::number(coil + 1);
        // The expected address is built as text, e.g. "3h" for the fourth coil, to match the
        // address text.
        check("HXN-6", tag.constData(), "address", QString::number(coil) + QLatin1Char('h'));
        check("HXN-6", tag.constData(), "register", coil);
        check("HXN-6", tag.constData(), "read_func", 1);
        check("HXN-6", tag.constData(), "write_func", 5);
        check("HXN-6", tag.constData(), "device_type", str("bit"));
        check("HXN-6", tag.constData(), "server_type", str("bool"));
    }
    check("HXN-6", "out1", "group", str(""));
    check("HXN-6", "out8", "limits", none);
    check("HXN-6", "out8", "comment", str("Дискретный выход 8"));
    check("HXN-6", "outputs", "group_title", str("Состояние дискретного выхода"));
    check("HXN-6", "link_timeout", "limits", limits(1, 255));
    check("HXN-6", "protocol", "enabled", false);

    check("NVT-6310", "ch1_value", "read_func", 0);
    check("NVT-6310", "ch1_value", "write_func", 0);
    check("NVT-6310", "protocol", "access", str("ReadOnly"));
    check("NVT-6310", "baudrate", "device_type", str("int16"));
    check("NVT-6310", "sensor_const_ratio", "limits", limits(-1.999, 9.999));
    check("NVT-6310", "indication_mode", "group", str("AnalogInput"));

    check("NVT-6322P", "hxn_6", "address", str("012h"));
    check("NVT-6322P", "hxn_6", "device_type", str("int16"));
    // A decimal register number is compared with the parsed hex address: 299 is 0x12B.
    check("NVT-6322P", "t_reduction_1", "register", 299);
    check("NVT-6322P", "sensor_1_constant", "limits", limits(0.75, 1.4));
    check("NVT-6322P", "relay1_setpoint", "limits", limits(-50, 2000));
    check("NVT-6322P", "current_output2_binding", "group", str("AnalogInput"));

    check("NVT-6322Pv2", "alfa_const_1", "address", str("12Ch"));
    check("NVT-6322Pv2", "alfa_const_1", "limits", limits(-9.999, 9.999));
    check("NVT-6322Pv2", "decimal_point_1", "address", str("10Ch"));
    check("NVT-6322Pv2", "relay1_function", "limits", limits(0, 4));
    check("NVT-6322Pv2", "relay1_function", "values/4", str("вкл, если вне зоны \"уставка +/- гистерезис\""));
    check("NVT-6322Pv2", "current_output2_biline_ip", "group_title", str("Конфигурация аналогового выхода 1"));

    check("NVT-6322PI", "input_mode_1", "address", str("10Fh"));
    check("NVT-6322PI", "input_mode_1", "values/3", str("Конц.H2SO4 92...100%"));
    check("NVT-6322PI", "current_output2_binding", "group", str("AnalogOut"));
    check("NVT-6322PI", "izm_t_1_resistance_ts_0", "register", 0x11A);
    check("NVT-6322PI", "hand_t_2", "address", str("15Fh"));
    check("NVT-6322PI", "lightdiod1_setpoint", "limits", limits(0, 2000));

    check("NVT-6330", "ch1_value", "read_func", 0);
    check("NVT-6330", "error", "use_bit_extraction", true);
    check("NVT-6330", "error", "extract_bit_to", 0);
    check("NVT-6330", "current_diap", "extract_bit_to", 2);
    check("NVT-6330", "current_diap", "values/2", str("(0...1000)"));
    check("NVT-6330", "resistance_ts0", "value", 100.0);
    check("NVT-6330", "resistor_type", "values/0", str("Pt,  W=1,375"));

    check("OW-2FR", "access", "access", str("ReadOnly"));
    check("OW-2FR", "access", "use_bit_extraction", true);
    check("OW-2FR", "access", "extract_bit_to", 2);
    check("OW-2FR", "allowance_result", "group", str("DopuskControl"));
    check("OW-2FR", "allowance_result", "enabled", false);
    check("OW-2FR", "filtr_accel", "enabled", false);
    check("OW-2FR", "sensor", "values/104", str("Н  (Ni,  α=0,00617 °C –1)"));

    check("QL-7201", "error", "access", str("ReadOnly"));
    check("QL-7201", "error", "write_func", 16);
    check("QL-7201", "error", "limits", limits(0, 5));
    check("QL-7201", "error", "values/6", str("входной сигнал за пределами индикации"));
    check("QL-7201", "indication_mode", "group", str("Interface"));
    check("QL-7201", "resistor_type", "values/0", str("Pt (Pt,  α=0,00385 °C –1)"));
    check("QL-7201", "ch_r_value", "register", 206);

    check("QL-7210", "relay2_function", "address", str("010h"));
    check("QL-7210", "relay2_function", "extract_bit_from", 8);
    check("QL-7210", "relay2_binding", "address", str("10h"));
    check("QL-7210", "relay1_binding", "limits", limits(0, 1));
    check("QL-7210", "relay1_binding", "request_delay", 3);
    check("QL-7210", "output1_binding", "group", str("DigitalOut"));

    check("QL-7231", "relay2_step", "register", 0x13);
    check("QL-7231", "input_type", "values/1", str("ОВП (мВ)"));
    check("QL-7231", "protocol", "write_func", 0);

    // "present" is not a property: spotChecks tests only whether the tag exists, here that it does
    // not.
    check("QL-7210v2", "ch_Ri_value", "present", false);
    check("QL-7210v2", "time_to_start_cleaning", "address", str("153h"));
    check("QL-7210v2", "time_to_start_cleaning", "device_type", str("uint32"));
    check("QL-7210v2", "relay1_binding", "limits", limits(0, 6));
    check("QL-7210v2", "relay1_binding", "values/3", str("Расход"));
    check("QL-7210v2", "lightdiod3_binding", "limits", limits(0, 6));

    check("QL-7231v2", "ch_Ri_value", "address", str("153h"));
    check("QL-7231v2", "current_output2_binding", "group", str("AnalogInput"));
    check("QL-7231v2", "current_output2_biline_ip", "group_title", str("Конфигурация аналогового выхода 1"));
    check("QL-7231v2", "relay3_function", "values/1", str("вкл, если ВЫШЕ порога (уставка плюс гистерезис)"));
    check("QL-7231v2", "realtimer_correction", "limits", limits(-99, 99));

    check("QL-7222P", "realtimer_correction", "present", false);
    check("QL-7222P", "hxn_6", "address", str("012h"));
    check("QL-7222P", "relay1_hysteresis", "limits", limits(0, 2000));
    check("QL-7222P", "thermal_compensation_mode_2", "values/2", str("температура канала 1"));
    check("QL-7222P", "very_clean_water_1_compensation", "address", str("112h"));
    check("QL-7222P", "current_output2_binding", "group", str("AnalogOut"));

    check("QL-7222Pv2", "hxn_6", "address", str("013h"));
    check("QL-7222Pv2", "relay8_hysteresis", "address", str("05Eh"));
    check("QL-7222Pv2", "relay8_hysteresis", "limits", limits(-2000, 2000));
    check("QL-7222Pv2", "izm_t_2_resistance_ts_0celsius", "address", str("14Ah"));
    check("QL-7222Pv2", "current_output2_binding", "group", str("AnalogOut"));
    check("QL-7222Pv2", "lightdiod3_binding", "values/105", str("Ошибка измерния Exx"));

    check("SDW-8401", "current_output2_binding", "group", str("AnalogOut"));
    check("SDW-8401", "current_output2_binding", "group_title", str("Конфигурация аналогово выхода 2"));
    check("SDW-8401", "hand_t", "register", 317);
    check("SDW-8401", "measure_mode", "values/0", str("Конц. О2, мкг/л"));
    check("SDW-8401", "lightdiod4_binding", "limits", limits(0, 5));
    // An empty expected text, which a missing values entry also yields.
    check("SDW-8401", "lightdiod4_binding", "values/6", str(""));

    check("SDW-8402", "ch_current_output2", "register", 422);
    check("SDW-8402", "current_output2_binding", "group", str("AnalogInput"));
    check("SDW-8402", "hxn_6", "device_type", str("int16"));
    check("SDW-8402", "lightdiod1_binding", "values/106", str("Ошибка измерния Exx"));
    check("SDW-8402", "relay8_hysteresis", "address", str("05Eh"));

    // The reverse pairing: float32 on the device, uint16 to the server.
    check("SDW-8412A", "min_input_1", "device_type", str("float32"));
    check("SDW-8412A", "min_input_1", "server_type", str("uint16"));
    check("SDW-8412A", "relay4_setpoint", "limits", limits(0, 99999.99));
    check("SDW-8412A", "current_output2_binding", "group", str("AnalogInput"));
    check("SDW-8412A", "ch1_value", "register", 381);
    check("SDW-8412A", "current_output1_diap", "values/3", str("(4..12..20) мА"));

    check("SDW-8412C", "current_output2_binding", "group", str("AnalogInput"));
    check("SDW-8412C", "sensor_name_22", "address", str("142h"));
    check("SDW-8412C", "sensor_name_22", "write_func", 16);
    check("SDW-8412C", "relay1_setpoint", "limits", limits(0, 100));
    check("SDW-8412C", "cleaning_state", "group", str("Channel"));
    check("SDW-8412C", "measure_mode", "values/3", str("График Кисл.1 и Т 1"));

    // Four-digit addresses parse the same way; relay6_hysteresis at 0x2F and relay7_function at
    // 0x30 form the pair listed in kSharedRegisters.
    check("YOH-4", "relay6_hysteresis", "address", str("002Fh"));
    check("YOH-4", "relay7_function", "address", str("0030h"));
    check("YOH-4", "linepoint17_input", "address", str("00C2h"));
    check("YOH-4", "linepoint17_view", "register", 0xC4);
    // A three-element list, compared as "[0, 9, 999]".
    check("YOH-4", "fluid_density", "limits", QVariantList{ 0, 9, 999 });
    check("YOH-4", "restore_default", "address", str("011Ch"));
    check("YOH-4", "restore_default", "group", str(""));
    check("YOH-4", "outputs", "write_func", 16);
}

void tst_BuiltinTemplates::spotChecks()
{
    QFETCH(QString, templateName);
    QFETCH(QString, tagName);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    const Device *device = m_devices.value(templateName);
    QVERIFY(device);
    const Tag *tag = device->tag(tagName);
    // A "present" row only checks whether the tag exists and skips the property lookup.
    if (key == QLatin1String("present")) {
        QCOMPARE(tag != nullptr, expected.toBool());
        return;
    }
    QVERIFY2(tag, qPrintable(tagName));
    const QVariant actual = tagProperty(tag, key);
    // An invalid result means tagProperty does not know the key, not that the value is empty.
    QVERIFY2(actual.isValid(), qPrintable(QLatin1String("unknown key ") + key));
    // Compared as text so that doubles match integers and differing numeric types do not matter.
    QCOMPARE(text(actual), text(expected));
}

// QTEST_MAIN supplies main; the moc include builds the Q_OBJECT class declared in this file.
QTEST_MAIN(tst_BuiltinTemplates)
#include "tst_builtintemplates.moc"
