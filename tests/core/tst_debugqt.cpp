/*
 * Tests DebugQt's record format in two ways. formatLine is fed hand-built records under many flag
 * sets, and a child run of this same executable installs the router and logs real records. A
 * record carries a prefix, the level, file, function, line and class, then " * 0 " and the
 * message. formatLine shapes it by the Show* bits and filters it by the level bits. main takes the
 * child path when kChildEnv is set, and realRecordsOnStandardError starts that child and checks
 * both its standard error and the msg lines on its standard output.
 */
#include "core/debugqt.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

// Set only in the child's environment; main checks it before any test runs.
const char *const kChildEnv = "FIELDTUNE_DEBUGQT_CHILD";

// A record as the LOG_* macros write it, with the message behind " * 0 ".
QString record(int level, const QString &message = QStringLiteral("hello world"))
{
    return QStringLiteral("__DEBUGQT_PREFIX__ %1 probe.cpp run 42 Probe * 0 %2").arg(level).arg(message);
}

// What the child process logs through the installed router.
class Emitter : public QObject
{
    Q_OBJECT
public:
    void emitRecords()
    {
        LOG_INFO << "hello" << 42 << QStringLiteral("text");
        // The child's router keeps only the error and info levels, so this warning record is
        // dropped while the info record prints.
        LOG_WARN << "dropped by the level filter";
        qWarning("plain warning");
        // SLOG_ERR prints "static" where LOG_* prints the class name.
        SLOG_ERR << "from a free function";
        // "info kind" is emitted through msg but not printed, and the empty qDebug message is
        // neither.
        qInfo("info kind");
        qDebug("%s", "");
    }
};

int runChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // FormatFlags shows every field except the date, for error and info records.
    DebugQt *router = DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError | DebugQt::LevelInfo);
    router->setEmitMsg(true);
    // Each emitted line goes to standard output behind "msg: " and is flushed at once, so the
    // parent reads it even though the child exits right after.
    QObject::connect(router, &DebugQt::msg, [](const QString &line) {
        std::printf("msg: %s\n", line.toUtf8().constData());
        std::fflush(stdout);
    });
    Emitter emitter;
    emitter.emitRecords();
    return 0;
}

} // namespace

class TstDebugQt : public QObject
{
    Q_OBJECT

private slots:
    void formatLine_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("pattern");
        const int info = DebugQt::LevelInfo;
        const int msg = DebugQt::ShowMessage;
        // A record prints only when its level bit is set in the flags and some Show* bit is
        // present. So both the filtered row and the row with no Show* bit expect an empty line.
        QTest::newRow("message only") << int(info | msg) << 4 << "^hello world$";
        QTest::newRow("filtered level") << int(DebugQt::LevelError | msg) << 4 << "^$";
        QTest::newRow("no format bit") << info << 4 << "^$";
        // Level names: 1 is err, 2 warn, 4 info, 0x20 usr1, 0x40 usr2; each row's level bit
        // matches its record.
        QTest::newRow("level err") << int(1 | DebugQt::ShowLevel | msg) << 1 << "^err: : hello world$";
        QTest::newRow("level warn") << int(2 | DebugQt::ShowLevel | msg) << 2 << "^warn: : hello world$";
        QTest::newRow("level info") << int(info | DebugQt::ShowLevel | msg) << 4 << "^info: : hello world$";
        QTest::newRow("level usr1") << int(0x20 | DebugQt::ShowLevel | msg) << 0x20 << "^usr1: : hello world$";
        QTest::newRow("level usr2") << int(0x40 | DebugQt::ShowLevel | msg) << 0x40 << "^usr2: : hello world$";
        // Without ShowMessage, the " : " separator still ends the line.
        QTest::newRow("level without message") << int(info | DebugQt::ShowLevel) << 4 << "^info: : $";
        QTest::newRow("file and line") << int(info | DebugQt::ShowFileLine | msg) << 4 << "^probe\\.cpp\\[42\\] : hello world$";
        QTest::newRow("function") << int(info | DebugQt::ShowFunction | msg) << 4 << "^run\\(\\) : hello world$";
        QTest::newRow("class and function") << int(info | DebugQt::ShowFunction | DebugQt::ShowClass | msg) << 4
                                            << "^Probe::run\\(\\) : hello world$";
        // ShowClass only qualifies the function name, so without ShowFunction it adds nothing.
        QTest::newRow("class alone shows nothing") << int(info | DebugQt::ShowClass | msg) << 4 << "^hello world$";
        QTest::newRow("date") << int(info | DebugQt::ShowDate | msg) << 4 << "^\\d{2,4}\\.\\d\\d\\.\\d\\d : hello world$";
        QTest::newRow("time") << int(info | DebugQt::ShowTime | msg) << 4
                              << "^\\d\\d:\\d\\d:\\d\\d\\.\\d{6} : hello world$";
        QTest::newRow("ids") << int(info | DebugQt::ShowIds | msg) << 4 << "^\\d+/\\d+ : hello world$";
        QTest::newRow("all format bits") << int(DebugQt::FormatFlags | DebugQt::ShowDate | info) << 4
                                         << "^info: \\d{2,4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{6} "
                                            "\\d+/\\d+ probe\\.cpp\\[42\\] Probe::run\\(\\) : hello world$";
        // StartupFlags gives the full line of the previous row without the date.
        QTest::newRow("as at start-up (no date)") << int(DebugQt::StartupFlags) << 4
                                             << "^info: \\d\\d:\\d\\d:\\d\\d\\.\\d{6} "
                                                "\\d+/\\d+ probe\\.cpp\\[42\\] Probe::run\\(\\) : hello world$";
    }
    void formatLine()
    {
        QFETCH(int, flags);
        QFETCH(int, level);
        QFETCH(QString, pattern);
        const QString line = DebugQt::formatLine(flags, record(level));
        QVERIFY2(QRegularExpression(pattern).match(line).hasMatch(), qPrintable(line));
    }

    void messageKeepsItsOwnStars()
    {
        const QString line = DebugQt::formatLine(DebugQt::LevelInfo | DebugQt::ShowMessage,
                                                 record(4, QStringLiteral("a * 0 b")));
        // Only the first " * 0 " splits the fields from the message; later ones stay in the
        // message.
        QCOMPARE(line, QStringLiteral("a * 0 b"));
    }

    void plainMessagesPassUnchanged()
    {
        // Text without the record prefix comes back unchanged, whatever the flags.
        QCOMPARE(DebugQt::formatLine(DebugQt::FormatFlags, QStringLiteral("port :  \"COM1\" ")),
                 QStringLiteral("port :  \"COM1\" "));
    }

    void truncatedRecordPrintsNothing()
    {
        // A prefixed record with too few fields gives an empty line.
        QVERIFY(DebugQt::formatLine(DebugQt::StartupFlags, QStringLiteral("__DEBUGQT_PREFIX__ 4 x")).isEmpty());
    }

    void realRecordsOnStandardError()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildEnv), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // The pid is taken before the child exits, to match the first id in its info line.
        const qint64 pid = child.processId();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);

        const QStringList lines =
            QString::fromUtf8(child.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Of the child's six logging calls, only three reach standard error: the info record, the
        // plain warning behind "Warning: ", and the error record.
        QCOMPARE(lines.size(), 3);
        const QRegularExpression info(QStringLiteral(
            "^info: \\d\\d:\\d\\d:\\d\\d\\.\\d{6} (\\d+)/\\d+ "
            "tst_debugqt\\.cpp\\[\\d+\\] Emitter::emitRecords\\(\\) : hello 42 \"text\"$"));
        const QRegularExpressionMatch m = info.match(lines.at(0));
        QVERIFY2(m.hasMatch(), qPrintable(lines.at(0)));
        // The first of the two ids is the child's process id.
        QCOMPARE(m.captured(1).toLongLong(), pid);
        QCOMPARE(lines.at(1), QStringLiteral("Warning: plain warning"));
        const QRegularExpression err(QStringLiteral(
            "^err: .* tst_debugqt\\.cpp\\[\\d+\\] static::emitRecords\\(\\) : from a free function$"));
        QVERIFY2(err.match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));

        // Every printed line is emitted too, without its kind prefix; so is
        // the info message that is not printed. Dropped records and empty
        // messages are not.
        const QStringList emitted =
            QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The msg lines come in the same order as the logging calls.
        QCOMPARE(emitted.size(), 4);
        QCOMPARE(emitted.at(0), QStringLiteral("msg: ") + lines.at(0));
        QCOMPARE(emitted.at(1), QStringLiteral("msg: plain warning"));
        QCOMPARE(emitted.at(2), QStringLiteral("msg: ") + lines.at(2));
        QCOMPARE(emitted.at(3), QStringLiteral("msg: info kind"));
    }
};

// A hand-written main replaces QTEST_GUILESS_MAIN so the child branch can run first.
int main(int argc, char *argv[])
{
    // The child logs and exits here without running any test slot.
    if (qEnvironmentVariableIsSet(kChildEnv))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TstDebugQt test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debugqt.moc"
