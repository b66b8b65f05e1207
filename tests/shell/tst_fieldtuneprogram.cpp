#include "settings/qjsonsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

// The built program, started offscreen in an empty folder: what it creates
// there and the log lines it writes on the standard error stream.
class TestFieldtuneProgram : public QObject
{
    Q_OBJECT

private slots:
    void firstRunInEmptyFolder();
    void fileSizeLimitDoesNotEndTheProgram();

private:
    static QString programPath();
    static void start(QProcess &process, const QString &folder);
    // Waits until the window has logged its making; the log read so far.
    static QByteArray waitForWindow(QProcess &process);
};

QString TestFieldtuneProgram::programPath()
{
    // build/tests/tst_x next to build/src/fieldtune
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/fieldtune"));
}

void TestFieldtuneProgram::start(QProcess &process, const QString &folder)
{
    const QString program = programPath();
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY2(process.waitForStarted(5000), qPrintable(process.errorString()));
}

QByteArray TestFieldtuneProgram::waitForWindow(QProcess &process)
{
    // Start-up is over once the main window has logged its making; a
    // sanitizer build under load may take seconds to get there.
    const QByteArray windowMade(" MainWindow::MainWindow() : ");
    QByteArray errors;
    QElapsedTimer waited;
    waited.start();
    while (!errors.contains(windowMade) && process.state() == QProcess::Running && waited.elapsed() < 60000) {
        process.waitForReadyRead(200);
        errors += process.readAllStandardError();
    }
    return errors;
}

void TestFieldtuneProgram::firstRunInEmptyFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString root = QDir(folder.path()).absolutePath();

    QProcess process;
    start(process, root);
    if (QTest::currentTestFailed())
        return;
    QByteArray errors = waitForWindow(process);
    // Still running after its start-up: the event loop waits for the user.
    QVERIFY(!process.waitForFinished(500));
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }

    for (const char *name : {"cfg", "templates", "log", "archives", "device_archives"})
        QVERIFY2(QFileInfo(root + QLatin1Char('/') + QLatin1String(name)).isDir(), name);
    const QString startupFile = root + QStringLiteral("/cfg/fldboot.cfg");
    QVERIFY(QFileInfo::exists(startupFile));
    const QSettings startup(startupFile, jsonFormat());
    QCOMPARE(startup.allKeys(), QStringList{"cfg_filename"});
    QCOMPARE(startup.value(QStringLiteral("cfg_filename")).toString(), root + QStringLiteral("/cfg/fldtune.cfg"));
    // Nothing is saved without the user: the configuration file stays unwritten.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/cfg/fldtune.cfg.bak")));

    static const QRegularExpression record(QStringLiteral(
        "^(err|warn|info|usr1|usr2): \\d\\d:\\d\\d:\\d\\d\\.\\d{6} \\d+/\\d+ [\\w.]+\\[\\d+\\] \\w+::\\w+\\(\\) : .*$"));
    errors += process.readAllStandardError();
    const QStringList lines = QString::fromUtf8(errors).split(QLatin1Char('\n'));
    int records = 0;
    bool windowRecord = false;
    for (const QString &line : lines) {
        if (!line.startsWith(QStringLiteral("info: ")) && !line.startsWith(QStringLiteral("err: "))
            && !line.startsWith(QStringLiteral("warn: ")))
            continue;
        QVERIFY2(record.match(line).hasMatch(), qPrintable(line));
        ++records;
        if (line.contains(QStringLiteral(" mainwindow.cpp[")) && line.contains(QStringLiteral(" MainWindow::MainWindow() : ")))
            windowRecord = true;
    }
    QVERIFY(records > 0);
    QVERIFY(windowRecord);
}

// Under a file-size limit smaller than any file it writes, the program's
// writes fail (the first is the start-up file) and it goes on; the signal
// that such a write raises does not end it.
void TestFieldtuneProgram::fileSizeLimitDoesNotEndTheProgram()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString root = QDir(folder.path()).absolutePath();

    QProcess process;
    process.setChildProcessModifier([] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    start(process, root);
    if (QTest::currentTestFailed())
        return;
    const QByteArray errors = waitForWindow(process);
    const bool ended = process.state() != QProcess::Running || process.waitForFinished(500);
    QVERIFY2(!ended, qPrintable(QStringLiteral("ended with exit code %1, %2")
                                    .arg(process.exitCode())
                                    .arg(process.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")));
    QVERIFY(errors.contains(" MainWindow::MainWindow() : "));
    QVERIFY(QFileInfo(root + QStringLiteral("/cfg")).isDir());
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/cfg/fldboot.cfg")));
    process.kill();
    process.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestFieldtuneProgram)
#include "tst_fieldtuneprogram.moc"
