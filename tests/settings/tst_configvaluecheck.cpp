/*
 * Tests ConfigValueCheck on configuration maps and AppSettings::loadFromFile on real files. parse
 * reads JSON through QJsonSettings::readFunc into the same kind of map a settings file gives.
 * ConfigValueCheck::check then lists WrongValue entries, and describe turns each into a "path:
 * expectation" text. findings_data pairs documents with the expected texts in order, and findings
 * compares them. loadLogsEachAndKeepsTheRest checks that a load logs each finding, keeps the other
 * values and clears the findings of a previous load.
 */
#include "core/logcapture.h"
#include "settings/appsettings.h"
#include "settings/configvaluecheck.h"
#include "settings/qjsonsettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Values of a configuration file whose type the program cannot use are
// named, so that they are not dropped unseen; what the readers can use
// (numbers written as text, a missing key, null) is no finding.
class TestConfigValueCheck : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void loadLogsEachAndKeepsTheRest();

private:
    // As a configuration file is read.
    static QVariantMap parse(const QByteArray &json)
    {
        QBuffer buffer;
        buffer.setData(json);
        QSettings::SettingsMap keys;
        // A failed open or unparsable JSON gives an empty map, which findings rejects, so a broken
        // row cannot pass as one without findings.
        if (!buffer.open(QIODevice::ReadOnly) || !QJsonSettings::readFunc(buffer, keys))
            return {};
        return keys;
    }
};

void TestConfigValueCheck::findings_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("found"); // describe() of each finding

    const QByteArray port = R"({"srv": {"ports": [{"name": "COM1", %1}]}})";
    // replace works in place, so each row copies the template first and the "%1" placeholder stays
    // there for later rows.
    const auto inPort = [&port](const char *members) { return QByteArray(port).replace("%1", members); };
    const QByteArray device = R"({"srv": {"ports": [{"name": "COM1", "devices": [{"name": "Dev", %1}]}]}})";
    const auto inDevice = [&device](const char *members) { return QByteArray(device).replace("%1", members); };

    // Shapes the program itself writes, such as nested objects, number arrays, a value map and
    // booleans, must give no finding.
    QTest::newRow("written by the program")
        << inDevice(R"("address": 7, "enabled": true, "measure_info": {"max_rows": 10, "plot_tags_list": ["a"]},
                      "tags": [{"name": "t", "value": [1, 2], "limits": [0, 5], "values": {"0": "off"},
                                "config_group": ["g"], "modified": false}])")
        << QStringList();
    // Text that converts ("9600", "true"), 3.0 for an integer, the number 5 as serial_name and
    // null devices are all accepted.
    QTest::newRow("read as the readers read")
        << inPort(R"("baudrate": "9600", "enabled": "true", "priority": 3.0, "serial_name": 5, "devices": null)")
        << QStringList();
    QTest::newRow("devices as a text") << inPort(R"("devices": "Dev")")
                                       << QStringList{"srv/ports/COM1/devices: a list of objects expected"};
    QTest::newRow("baudrate as a word") << inPort(R"("baudrate": "fast")")
                                        << QStringList{"srv/ports/COM1/baudrate: a whole number expected"};
    QTest::newRow("parity as a letter") << inPort(R"("parity": "E")")
                                        << QStringList{"srv/ports/COM1/parity: a number expected"};
    QTest::newRow("enabled as a word") << inPort(R"("enabled": "yes")")
                                       << QStringList{"srv/ports/COM1/enabled: true or false expected"};
    QTest::newRow("tags as an object") << inDevice(R"("tags": {"t": {}})")
                                       << QStringList{"srv/ports/COM1/devices/Dev/tags: a list of objects expected"};
    // An item that is no object is named by position counted from 1, so 7 at index 0 is "#1". The
    // empty object {} gives no finding.
    QTest::newRow("items that are no objects")
        << QByteArray(R"({"srv": {"ports": [7, {"name": "COM2", "devices": ["x", {}]}]}})")
        << QStringList{"srv/ports/#1: an object expected", "srv/ports/COM2/devices/#1: an object expected"};
    // Findings follow key order, so limits comes before read_func although the document lists
    // read_func first. Tag t also comes before tag u.
    QTest::newRow("inside a tag")
        << inDevice(R"("tags": [{"name": "t", "read_func": [3], "limits": 5}, {"name": "u", "comment": {}}])")
        << QStringList{"srv/ports/COM1/devices/Dev/tags/t/limits: a list expected",
                       "srv/ports/COM1/devices/Dev/tags/t/read_func: a whole number expected",
                       "srv/ports/COM1/devices/Dev/tags/u/comment: a text expected"};
    // "Float32" passes although the expected list is spelled in lower case. "uint_16", the number
    // 5 and "bool" are rejected, while null is accepted.
    QTest::newRow("device types")
        << inDevice(R"("tags": [{"name": "a", "device_type": "Float32"}, {"name": "b", "device_type": "uint_16"},
                                {"name": "c", "device_type": 5}, {"name": "d", "device_type": "bool"},
                                {"name": "e", "device_type": null}])")
        << QStringList{"srv/ports/COM1/devices/Dev/tags/b/device_type: bit, int16, uint16, int32, uint32, float32 or "
                       "float64 expected",
                       "srv/ports/COM1/devices/Dev/tags/c/device_type: bit, int16, uint16, int32, uint32, float32 or "
                       "float64 expected",
                       "srv/ports/COM1/devices/Dev/tags/d/device_type: bit, int16, uint16, int32, uint32, float32 or "
                       "float64 expected"};
    QTest::newRow("measurement settings")
        << inDevice(R"("measure_info": {"max_rows": "many", "archive_path_name": ["a"]})")
        << QStringList{"srv/ports/COM1/devices/Dev/measure_info/archive_path_name: a text expected",
                       "srv/ports/COM1/devices/Dev/measure_info/max_rows: a whole number expected"};
    // The app and scan_settings sections are checked as well. Findings are ordered app,
    // scan_settings, srv. An array for srv is reported once, as a whole.
    QTest::newRow("application and scan settings")
        << QByteArray(R"({"app": {"log_flags": {"ERR": 1}, "language": ["ru_RU"]},
                         "scan_settings": {"address_to": "end"}, "srv": []})")
        << QStringList{"app/language: a text expected", "app/log_flags: a list of texts expected",
                       "scan_settings/address_to: a whole number expected", "srv: an object expected"};
}

void TestConfigValueCheck::findings()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, found);
    const QVariantMap file = parse(json);
    QVERIFY2(!file.isEmpty(), json.constData());

    QStringList described;
    for (const ConfigValueCheck::WrongValue &wrong : ConfigValueCheck::check(file))
        described << ConfigValueCheck::describe(wrong);
    // Comparing lists checks the order of the findings as well as their text.
    QCOMPARE(described, found);
}

// Loading a file logs every value it leaves out, naming it, and still takes
// the rest of the file.
void TestConfigValueCheck::loadLogsEachAndKeepsTheRest()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fileName = QDir(folder.path()).absoluteFilePath(QStringLiteral("wrong.cfg"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"app": {"language": "ru_RU", "insert_comments": "often"},
                   "srv": {"ports": [{"name": "COM1", "baudrate": "fast", "devices": "Dev"}]}})");
    file.close();

    // A local AppSettings object is used, not the shared instance, so this test leaves the
    // singleton alone.
    AppSettings settings;
    // The capture is created before the load, so the messages of loadFromFile can be searched
    // afterwards.
    LogCapture log;
    // Loading still succeeds when some values are unusable.
    QVERIFY(settings.loadFromFile(fileName));
    // The three findings are insert_comments, baudrate and devices. The language text is usable
    // and is kept.
    QCOMPARE(settings.ignoredValues().size(), 3);
    for (const char *path : {"app/insert_comments: true or false expected",
                             "srv/ports/COM1/baudrate: a whole number expected",
                             "srv/ports/COM1/devices: a list of objects expected"}) {
        QVERIFY2(log.contains(QLatin1String(path)), path);
    }
    // Each log line also shows the value it found, in QVariant's debug form.
    QVERIFY(log.contains(QStringLiteral("found QVariant(QString, fast)")));
    QCOMPARE(settings.language, QStringLiteral("ru_RU"));
    // The port is kept even though two of its values were left out.
    QCOMPARE(settings.srv.value("ports").toList().size(), 1);

    // A file without such values leaves nothing over from the last one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"srv": {"ports": [{"name": "COM1"}]}})");
    file.close();
    QVERIFY(settings.loadFromFile(fileName));
    // ignoredValues is cleared on each load rather than accumulated.
    QVERIFY(settings.ignoredValues().isEmpty());
}

QTEST_MAIN(TestConfigValueCheck)
#include "tst_configvaluecheck.moc"
