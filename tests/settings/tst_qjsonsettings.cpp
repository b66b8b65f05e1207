/*
 * Tests QJsonSettings, a QSettings format that stores all settings as one JSON object whose
 * top-level members are the keys. Each test writes raw bytes into a fresh temporary folder and
 * checks both what QSettings reports and the exact text written back. The cases cover the format's
 * registration, which documents read as no keys, where parse errors are reported, key handling
 * (case, and slashes kept as literal characters), the survival of unknown members, exact round
 * trips of null and numbers, and the statuses QJsonSettings::readFile returns.
 */
#include "settings/qjsonsettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class tst_QJsonSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formatRegisteredOnce();
    void readsNoKeys_data();
    void readsNoKeys();
    void parseErrorGivesFormatError();
    void membersAreTopLevelKeys();
    void writesSortedIndentedDocument();
    void keysAreCaseSensitive();
    void slashKeyRoundTrips();
    void unknownMembersSurviveWrite();
    void nullAndNumbersRoundTrip_data();
    void nullAndNumbersRoundTrip();
    void failedWriteIsAccessError();
    void readFileStatus_data();
    void readFileStatus();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    static void writeFile(const QString &fileName, const QByteArray &data);
    static QByteArray readFile(const QString &fileName);

    // Replaced in every init(), which deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_QJsonSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_QJsonSettings::writeFile(const QString &fileName, const QByteArray &data)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

QByteArray tst_QJsonSettings::readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_QJsonSettings::formatRegisteredOnce()
{
    // Registration happens once: repeated calls and the free jsonFormat() give the same format.
    const QSettings::Format format = QJsonSettings::format();
    QVERIFY(format != QSettings::InvalidFormat);
    QCOMPARE(QJsonSettings::format(), format);
    QCOMPARE(jsonFormat(), format);
}

void tst_QJsonSettings::readsNoKeys_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("array of numbers") << QByteArray("[1, 2, 3]");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("string") << QByteArray(" \"text\"\n");
}

// Empty files and documents that are not objects read as no keys, without an error status.
void tst_QJsonSettings::readsNoKeys()
{
    QFETCH(QByteArray, content);
    writeFile(path("a.cfg"), content);
    QSettings settings(path("a.cfg"), jsonFormat());
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY(settings.allKeys().isEmpty());
}

void tst_QJsonSettings::parseErrorGivesFormatError()
{
    const QByteArray content("{\n\"a\": 1,\n\"b\": {\n\"c\": 2\n},\n\"d\": [1, 2],\n\"e\": ]\n}\n");
    writeFile(path("bad.cfg"), content);
    // The message gives the line number and then the quoted text.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("parse error at line:\\s+7\\s+\\[ \".+\" \\]$")));
    {
        QSettings settings(path("bad.cfg"), jsonFormat());
        QCOMPARE(settings.status(), QSettings::FormatError);
        QVERIFY(settings.allKeys().isEmpty()); // not even "a", before the error
    }
    // A failed read must not rewrite the file when the settings object is destroyed.
    QCOMPARE(readFile(path("bad.cfg")), content);
}

void tst_QJsonSettings::membersAreTopLevelKeys()
{
    // "a/b" is a literal top-level key, not the path to b inside a. The nested object comes back
    // as one map value.
    writeFile(path("a.cfg"), R"({"a/b": 1, "a": {"b": 2, "l": [1, "x", true]}})");
    QSettings settings(path("a.cfg"), jsonFormat());
    QCOMPARE(settings.status(), QSettings::NoError);
    // Only top-level members are keys, listed in sorted order.
    QCOMPARE(settings.allKeys(), QStringList({ "a", "a/b" }));
    QCOMPARE(settings.value("a/b").toInt(), 1);
    const QVariantMap a = settings.value("a").toMap();
    QCOMPARE(a.value("b").toInt(), 2);
    QCOMPARE(a.value("l").toList(), QVariantList({ 1, "x", true }));
}

void tst_QJsonSettings::writesSortedIndentedDocument()
{
    {
        QSettings settings(path("w.cfg"), jsonFormat());
        settings.setValue("srv", QVariantMap{ { "ports", QVariantList{} }, { "b", 1 }, { "B", 2 } });
        settings.setValue("app", QVariantMap{ { "language", "en_US" }, { "flags", QStringList{ "ERR" } } });
        settings.setValue("scan_settings", QVariantMap{});
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    // Keys are sorted by character code, so "B" comes before "b". Indent is four spaces, empty
    // objects and arrays keep their brackets on separate lines, and the file ends with a newline.
    const QByteArray expected = "{\n"
                                "    \"app\": {\n"
                                "        \"flags\": [\n"
                                "            \"ERR\"\n"
                                "        ],\n"
                                "        \"language\": \"en_US\"\n"
                                "    },\n"
                                "    \"scan_settings\": {\n"
                                "    },\n"
                                "    \"srv\": {\n"
                                "        \"B\": 2,\n"
                                "        \"b\": 1,\n"
                                "        \"ports\": [\n"
                                "        ]\n"
                                "    }\n"
                                "}\n";
    QCOMPARE(readFile(path("w.cfg")), expected);
}

void tst_QJsonSettings::keysAreCaseSensitive()
{
    writeFile(path("c.cfg"), R"({"Key": 1, "key": 2})");
    {
        QSettings settings(path("c.cfg"), jsonFormat());
        QCOMPARE(settings.value("Key").toInt(), 1);
        QCOMPARE(settings.value("key").toInt(), 2);
        // A third spelling adds a new key instead of replacing either existing one.
        settings.setValue("KEY", 3);
    }
    QSettings settings(path("c.cfg"), jsonFormat());
    QCOMPARE(settings.allKeys(), QStringList({ "KEY", "Key", "key" }));
}

void tst_QJsonSettings::slashKeyRoundTrips()
{
    {
        QSettings settings(path("s.cfg"), jsonFormat());
        settings.setValue("port/device", 5);
    }
    const QJsonObject written = QJsonDocument::fromJson(readFile(path("s.cfg"))).object();
    // The key is written as one member with a slash in it, not as nested objects.
    QCOMPARE(written.keys(), QStringList({ "port/device" }));
    QSettings settings(path("s.cfg"), jsonFormat());
    QCOMPARE(settings.value("port/device").toInt(), 5);
}

void tst_QJsonSettings::unknownMembersSurviveWrite()
{
    // "mine" is unknown to the program and has to survive, while "srv" is replaced as a whole.
    writeFile(path("u.cfg"), R"({"mine": {"x": [1, 2]}, "srv": {"ports": []}})");
    {
        QSettings settings(path("u.cfg"), jsonFormat());
        settings.setValue("srv", QVariantMap{ { "ports", QVariantList{ QVariantMap{ { "name", "Port0" } } } } });
    }
    const QJsonObject written = QJsonDocument::fromJson(readFile(path("u.cfg"))).object();
    QCOMPARE(written.value("mine").toObject().value("x").toArray(), QJsonArray({ 1, 2 }));
    QCOMPARE(written.value("srv").toObject().value("ports").toArray().size(), 1);
}

void tst_QJsonSettings::nullAndNumbersRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("null") << QVariant();
    QTest::newRow("0.1") << QVariant(0.1);
    QTest::newRow("1/3") << QVariant(1.0 / 3.0);
    // These rows sit near the ends of the double range: a magnitude close to the smallest normal
    // and one close to the largest.
    QTest::newRow("tiny") << QVariant(-2.5e-307);
    QTest::newRow("huge") << QVariant(1.7e308);
    QTest::newRow("integral double") << QVariant(100.0);
    QTest::newRow("int") << QVariant(-17);
    // 2^53 + 1 has no exact double, so it only round-trips if it is kept as an integer.
    QTest::newRow("beyond 2^53") << QVariant(qlonglong(9007199254740993LL));
    QTest::newRow("text") << QVariant(QStringLiteral("Ünïcode /\"\\ text"));
    QTest::newRow("bool") << QVariant(false);
}

void tst_QJsonSettings::nullAndNumbersRoundTrip()
{
    QFETCH(QVariant, value);
    {
        QSettings settings(path("n.cfg"), jsonFormat());
        settings.setValue("v", value);
        // The same value is also stored inside a map, so conversion within nested objects is
        // checked too.
        settings.setValue("nested", QVariantMap{ { "v", value } });
    }
    QSettings settings(path("n.cfg"), jsonFormat());
    QVERIFY(settings.contains("v"));
    const QVariant top = settings.value("v");
    const QVariant nested = settings.value("nested").toMap().value("v");
    for (const QVariant &read : { top, nested }) {
        QCOMPARE(read.isValid(), value.isValid());
        if (value.typeId() == QMetaType::Double)
            QCOMPARE(read.toDouble(), value.toDouble()); // exact, not fuzzy
        else if (value.isValid())
            QCOMPARE(read, value);
    }
    // An invalid QVariant is written as a JSON null.
    if (!value.isValid())
        QVERIFY(readFile(path("n.cfg")).contains("\"v\": null"));
}

void tst_QJsonSettings::failedWriteIsAccessError()
{
    // A regular file where the folder should be: nothing can be written.
    writeFile(path("plain"), "x");
    QSettings settings(path("plain/w.cfg"), jsonFormat());
    settings.setValue("a", 1);
    // sync() writes immediately, so status() reflects the write that failed.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::AccessError);
}

void tst_QJsonSettings::readFileStatus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("keys");
    // The columns are file name, content, expected status and expected key count. A missing file
    // is not an error, while a folder under that name gives AccessError.
    QTest::newRow("missing") << "missing.cfg" << QByteArray() << int(QSettings::NoError) << 0;
    QTest::newRow("empty") << "empty.cfg" << QByteArray("") << int(QSettings::NoError) << 0;
    QTest::newRow("valid") << "ok.cfg" << QByteArray(R"({"a": 1, "b/c": 2})") << int(QSettings::NoError) << 2;
    QTest::newRow("unparsable") << "bad.cfg" << QByteArray("{ nope") << int(QSettings::FormatError) << 0;
    QTest::newRow("folder") << "folder.cfg" << QByteArray() << int(QSettings::AccessError) << 0;
}

void tst_QJsonSettings::readFileStatus()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QFETCH(int, keys);
    // The folder row creates a directory under the file name, and the missing row writes nothing.
    if (name == QLatin1String("folder.cfg"))
        QVERIFY(QDir().mkpath(path(name)));
    else if (name != QLatin1String("missing.cfg"))
        writeFile(path(name), content);

    // Twice: a QSettings object would report a parse error only once.
    for (int pass = 0; pass < 2; ++pass) {
        if (status == QSettings::FormatError)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("parse error at line: ")));
        // The map starts with a stale entry, so the key count shows that readFile replaces the
        // map's contents instead of adding to them.
        QSettings::SettingsMap map{ { "stale", 1 } };
        QCOMPARE(int(QJsonSettings::readFile(path(name), map)), status);
        QCOMPARE(map.size(), keys);
        { QSettings touch(path(name), jsonFormat()); }
    }
    // Opening QSettings on the missing file did not create it.
    QVERIFY(QFileInfo::exists(path(name)) == (name != QLatin1String("missing.cfg")));
}

QTEST_GUILESS_MAIN(tst_QJsonSettings)
#include "tst_qjsonsettings.moc"
