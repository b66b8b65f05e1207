/*
 * Checks the committed Qt Linguist catalogues in resources/lang by reading their XML. readMessages
 * turns a catalogue into Message records of context, source and finished translations. mismatches
 * compares the sorted place markers of each source with each of its translations, and
 * untranslatedEnglish lists Latin-letter sources that have none. structureFaults reads the raw XML
 * on its own, looking for joined contexts and messages. Every check is paired with a test on a
 * small inline catalogue with known faults, and russianCoversTheSources first refreshes a copy of
 * ru_ru.ts with lupdate.
 */
#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

// The committed translation sources: a translation that loses, adds or
// changes a place marker shows wrong values (or none) to the user.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void placeMarkersAreKept_data();
    void placeMarkersAreKept();
    void markerCheckCatchesAMismatch();
    // Runs once per catalogue, on the same rows as the marker check.
    void structureIsWhole_data() { placeMarkersAreKept_data(); }
    void structureIsWhole();
    void structureCheckCatchesJoinedContexts();
    void russianCoversTheSources();
    void englishCheckCatchesUnfinishedTexts();

private:
    struct Message {
        QString context;
        QString source;
        // Empty when the translation is blank or unfinished; a numerus translation adds one entry
        // per numerusform.
        QStringList translations; // one per numerus form
    };
    static QList<Message> readMessages(QIODevice *device, QString *error);
    static QStringList markers(const QString &text);
    static QStringList mismatches(const QList<Message> &messages);
    static QStringList structureFaults(QIODevice *device);
    static QStringList untranslatedEnglish(const QList<Message> &messages);
    static QString lupdateProgram();
};

// A text merge of two branches can join two contexts into one block or two
// messages into one; lrelease then quietly files texts under the wrong class.
QStringList TestTranslationFiles::structureFaults(QIODevice *device)
{
    // The contexts and messages sets span the whole file. names is reset at each context, and
    // sources, translations, source and comment at each message.
    QStringList faults;
    QSet<QString> contexts;
    QSet<QString> messages;
    QXmlStreamReader xml(device);
    QString context;
    int names = 0;
    int sources = 0;
    int translations = 0;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("context")) {
                names = 0;
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
                // A second name in one context is reported as such and not also as a repeated
                // context. Either way the name joins the set, so a later context with that name
                // counts as twice.
                if (++names > 1)
                    faults.append(QStringLiteral("context with a second name: ") + context);
                else if (contexts.contains(context))
                    faults.append(QStringLiteral("context twice: ") + context);
                contexts.insert(context);
            } else if (name == QLatin1String("message")) {
                sources = translations = 0;
                source.clear();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                ++sources;
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                ++translations;
            }
        } else if (xml.isEndElement() && name == QLatin1String("message")) {
            const QString where = context + QStringLiteral(": ") + source;
            // Every message needs exactly one source and one translation. where names the last
            // source read, so a message with sources Form then Main is reported under Main.
            if (sources != 1 || translations != 1)
                faults.append(QStringLiteral("message with %1 sources and %2 translations: ").arg(sources).arg(translations) + where);
            // NUL separators keep pieces from running together. The same source in another
            // context, or with another comment, is therefore no duplicate.
            const QString key = context + QChar(0) + source + QChar(0) + comment;
            if (messages.contains(key))
                faults.append(QStringLiteral("message twice: ") + where);
            messages.insert(key);
        }
    }
    // A parse error is added after the faults already found, which are still returned.
    if (xml.hasError())
        faults.append(xml.errorString());
    return faults;
}

QList<TestTranslationFiles::Message> TestTranslationFiles::readMessages(QIODevice *device, QString *error)
{
    QList<Message> messages;
    QXmlStreamReader xml(device);
    QString context;
    Message message;
    // context carries over from the last name element to every message that follows it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, QString(), {}};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // The attribute is read while the reader still sits on the start tag, before the
                // loop below moves past it.
                const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                QString text;
                // Plain text, or numerus forms inside.
                while (!xml.atEnd()) {
                    // Reads up to the translation's own end tag. Each numerusform is taken whole
                    // by readElementText, so only the whitespace between forms reaches text for a
                    // numerus message.
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations.append(xml.readElementText());
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                // Blank text, and any text of an unfinished translation, adds nothing, leaving
                // such a message with an empty translations list.
                if (!text.trimmed().isEmpty() && !unfinished)
                    message.translations.append(text);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
            message = Message{};
        }
    }
    // error is written only on a parse error and is otherwise left as the caller passed it.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The place markers of a text, sorted: %1 to %99, also in their %L1 form, and %n.
QStringList TestTranslationFiles::markers(const QString &text)
{
    // captured() is the whole match, so %L1 and %1 are different markers, and %123 yields %12.
    // Sorting ignores order but keeps counts: "%1 of %2" gives [%1, %2], while "%1 из %1" gives
    // [%1, %1] and differs.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    std::sort(found.begin(), found.end());
    return found;
}

QStringList TestTranslationFiles::mismatches(const QList<Message> &messages)
{
    QStringList result;
    for (const Message &message : messages) {
        const QStringList expected = markers(message.source);
        for (const QString &translation : message.translations) {
            // Each form of a numerus translation is compared on its own, and each bad form adds
            // its own line.
            if (markers(translation) != expected)
                result.append(QStringLiteral("%1: \"%2\" -> \"%3\"").arg(message.context, message.source, translation));
        }
    }
    return result;
}

void TestTranslationFiles::placeMarkersAreKept_data()
{
    QTest::addColumn<QString>("fileName");
    const QDir folder(testsupport::sourceDir() + QStringLiteral("/resources/lang"));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // An empty folder fails here instead of passing with no rows. Rows are named after the files,
    // in name order.
    QVERIFY2(!files.isEmpty(), qPrintable(folder.path()));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TestTranslationFiles::placeMarkersAreKept()
{
    QFETCH(QString, fileName);
    QFile file(fileName);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QString error;
    const QList<Message> messages = readMessages(&file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList wrong = mismatches(messages);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// The check itself, on a small file with one good and three bad messages.
void TestTranslationFiles::markerCheckCatchesAMismatch()
{
    QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru_RU">
<context>
    <name>Device</name>
    <message>
        <source>device resp - %1
wait</source>
        <translation>ответ - %1
ожидание</translation>
    </message>
    <message>
        <source>resp - %1</source>
        <translation>%1 блок %2 размер %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %1</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>записи</numerusform>
        </translation>
    </message>
</context>
</TS>
)";
    QBuffer buffer(&ts);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QString error;
    const QList<Message> messages = readMessages(&buffer, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(messages.size(), 4);
    QCOMPARE(messages.first().context, QStringLiteral("Device"));
    const QStringList wrong = mismatches(messages);
    // The first message keeps its single %1, and the second adds %2 and %3. The third repeats %1
    // in place of %2, and the numerus message's second form drops %n, so the report quotes that
    // form's text.
    QCOMPARE(wrong.size(), 3);
    QVERIFY(wrong.at(0).contains(QLatin1String("resp - %1")));
    QVERIFY(wrong.at(1).contains(QLatin1String("%1 of %2")));
    QVERIFY(wrong.at(2).contains(QStringLiteral("записи")));
}

void TestTranslationFiles::structureIsWhole()
{
    QFETCH(QString, fileName);
    QFile file(fileName);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QStringList faults = structureFaults(&file);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::structureCheckCatchesJoinedContexts()
{
    QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru_RU">
<context>
    <name>PageA</name>
    <name>PageB</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
        <source>Main</source>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>PageA</name>
</context>
</TS>
)";
    QBuffer buffer(&ts);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QStringList faults = structureFaults(&buffer);
    // Traced through the catalogue: PageB is a second name in the first context, and the first
    // message has two sources, reported under Main. The third message repeats PageB, Form and an
    // empty comment, and the last context reuses PageA.
    QCOMPARE(faults.size(), 4);
    QVERIFY(faults.at(0).startsWith(QLatin1String("context with a second name")));
    QVERIFY(faults.at(1).startsWith(QLatin1String("message with 2 sources")));
    QVERIFY(faults.at(2).startsWith(QLatin1String("message twice")));
    QVERIFY(faults.at(3).startsWith(QLatin1String("context twice")));
}

// The messages shown in English while Russian is on: no finished
// translation, and a source in Latin letters. The forms' own Russian labels
// and texts without letters (numbers, signs) need none.
QStringList TestTranslationFiles::untranslatedEnglish(const QList<Message> &messages)
{
    // A source counts only when it has no finished translation, contains a Latin letter and
    // contains no Cyrillic one. So "Lines:" counts, while "Журнал сети" and "%1 / 100" do not.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList result;
    for (const Message &message : messages) {
        if (message.translations.isEmpty() && message.source.contains(latin) && !message.source.contains(cyrillic))
            result.append(QStringLiteral("%1: \"%2\"").arg(message.context, message.source));
    }
    return result;
}

// The lupdate of the Qt the tests are built with (FIELDTUNE_LUPDATE, set by
// the build), else the one beside Qt's other tools.
QString TestTranslationFiles::lupdateProgram()
{
    // A non-empty variable wins over the path beside Qt's binaries.
    const QString configured = qEnvironmentVariable("FIELDTUNE_LUPDATE");
    if (!configured.isEmpty())
        return configured;
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
}

// lupdate reads every tr() text and form text of the sources into a copy of
// the Russian catalogue; a text it leaves unfinished is shown in English.
void TestTranslationFiles::russianCoversTheSources()
{
    const QString lupdate = lupdateProgram();
    QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(QStringLiteral("no lupdate at ") + lupdate));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString catalogue = folder.filePath(QStringLiteral("ru_ru.ts"));
    // lupdate works on a copy so the committed catalogue is never rewritten. The copy is made
    // writable for its owner before lupdate runs.
    QVERIFY(QFile::copy(testsupport::sourceDir() + QStringLiteral("/resources/lang/ru_ru.ts"), catalogue));
    QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete drops texts no longer found in src, and -locations none leaves source positions
    // out. Merged channels put lupdate's whole output into the failure message below.
    process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                            QStringLiteral("none"), testsupport::sourceDir() + QStringLiteral("/src"),
                            QStringLiteral("-ts"), catalogue});
    // Waits at most 300000 ms, that is five minutes.
    QVERIFY2(process.waitForFinished(300000), qPrintable(process.errorString()));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAll().constData());

    QFile file(catalogue);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QString error;
    const QList<Message> messages = readMessages(&file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A floor on the message count, so a catalogue that lupdate left almost empty does not pass as
    // covered.
    QVERIFY(messages.size() > 100);
    const QStringList missing = untranslatedEnglish(messages);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without a Russian translation:\n") +
                                           missing.join(QLatin1Char('\n'))));
}

// The check itself: of four messages, only the unfinished English one counts.
void TestTranslationFiles::englishCheckCatchesUnfinishedTexts()
{
    QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ru_RU">
<context>
    <name>LogWidget</name>
    <message>
        <source>Lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Журнал сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
)";
    QBuffer buffer(&ts);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QString error;
    const QList<Message> messages = readMessages(&buffer, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(messages.size(), 4);
    // The expected line shows the report format: context, a colon, and the source in quotes.
    QCOMPARE(untranslatedEnglish(messages), QStringList{QStringLiteral("LogWidget: \"Lines:\"")});
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
