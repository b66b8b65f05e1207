#include "core/debugqt.h"
#include "measure/filethread.h"
#include "support/filesizelimit.h"
#include "support/testsupport.h"
#include "support/watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using testsupport::textFileLines;

namespace {

const QDateTime kStart(QDate(2026, 3, 7), QTime(14, 5, 9));

QVariantMap params(const QString &name = QStringLiteral("Dev1"), const QDateTime &date = kStart)
{
    return {
        { QStringLiteral("name"), name },
        { QStringLiteral("full_name"), QStringLiteral("QL-7201 v1.2 ; %1 ; Комментарий ; /dev/ttyUSB0  9600  8N1 ; 5").arg(name) },
        { QStringLiteral("date"), date },
        { QStringLiteral("archive_type"), QStringLiteral("1000 ms") },
    };
}

// What the writer reported, recorded in the GUI thread.
struct Reports
{
    explicit Reports(FileThread &thread)
    {
        QObject::connect(&thread, &FileThread::writeLines, &context, [this](const QString &file, int count) {
            writes.append({ file, count });
        });
        QObject::connect(&thread, &FileThread::error, &context, [this](const QString &message) { errors.append(message); });
        QObject::connect(&thread, &FileThread::changeFile, &context, [this] { ++changes; });
    }
    QObject context;
    QList<QPair<QString, int>> writes;
    QStringList errors;
    int changes = 0;
};

} // namespace

class TstFileThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
        m_original = QDir::currentPath();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(m_original);
        m_dir.reset();
    }

    // Without a folder or a file: archives/YYYY/MM/DD below the working
    // directory, the name from the device, a header for the new file.
    void datedFoldersAndHeader()
    {
        FileThread thread;
        QVERIFY(thread.setParameters(params()));
        const QString expected = QDir(m_dir->path()).filePath(QStringLiteral("archives/2026/03/07/Dev1_14_05_09.csv"));
        QCOMPARE(QDir::fromNativeSeparators(thread.fileName()), expected);
        QCOMPARE(textFileLines(expected),
                 QStringList{ QStringLiteral("QL-7201 v1.2 ; Dev1 ; Комментарий ; /dev/ttyUSB0  9600  8N1 ; 5 ; "
                                             "1000 ms ; 07.03.2026 14:05:09 ; @ ; -1 ;") });
        QCOMPARE(textFileLines(expected).first().split(QLatin1Char(';')).size(), 10);
    }

    // A device name is free text: it cannot leave the folder, and Cyrillic
    // letters stay.
    void nameCannotEscapeTheFolder()
    {
        FileThread thread;
        QVERIFY(thread.setParameters(params(QStringLiteral("../../Прибор/1:2"))));
        const QFileInfo file(thread.fileName());
        QCOMPARE(QDir::fromNativeSeparators(file.absolutePath()),
                 QDir(m_dir->path()).filePath(QStringLiteral("archives/2026/03/07")));
        QCOMPARE(file.fileName(), QStringLiteral(".._.._Прибор_1_2_14_05_09.csv"));
        QVERIFY(file.exists());
    }

    // A "%" in the device name or the folder is text, not a place-holder:
    // the file is named after the device as it is, and so is a failure.
    void percentInNamesAndFolders()
    {
        FileThread thread;
        QVariantMap map = params(QStringLiteral("Pct%1 %2 Котёл"));
        map.insert(QStringLiteral("archive_path"), QStringLiteral("100% %1"));
        QVERIFY(thread.setParameters(map));
        QCOMPARE(QDir::fromNativeSeparators(thread.fileName()),
                 QDir(m_dir->path()).filePath(QStringLiteral("100% %1/2026/03/07/Pct%1 %2 Котёл_14_05_09.csv")));
        QVERIFY(QFile::exists(thread.fileName()));

        QVERIFY(QDir().mkpath(QStringLiteral("x%2.csv")));
        map.insert(QStringLiteral("file_name"), QStringLiteral("x%2.csv"));
        QVERIFY(!thread.setParameters(map));
        QCOMPARE(thread.errorString(), QStringLiteral("Can't open x%2.csv for write, error code %1")
                                           .arg(int(QFileDevice::OpenError)));
    }

    void refusedParameters_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("error");
        QVariantMap noName = params();
        noName.remove(QStringLiteral("name"));
        QVariantMap noDate = params();
        noDate.insert(QStringLiteral("date"), QDateTime());
        QTest::newRow("recording off") << QVariantMap() << QString();
        QTest::newRow("no name") << noName << QStringLiteral("Name is empty.");
        QTest::newRow("no date") << noDate << QStringLiteral("Date is invalid.");
    }
    void refusedParameters()
    {
        QFETCH(QVariantMap, map);
        FileThread thread;
        QVERIFY(!thread.setParameters(map));
        QTEST(thread.errorString(), "error");
        QVERIFY(!thread.appendLine(QStringLiteral("1;x;"), kStart));
        QVERIFY(!QDir(QStringLiteral("archives")).exists());
    }

    // Lines go out in batches of "write_line_count"; the count reported is
    // that of the data lines, the header not counted.
    void batches_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("batch");
        QTest::newRow("default 10") << 10 << 10;
        QTest::newRow("0 keeps 10") << 0 << 10;
        QTest::newRow("every line") << 1 << 1;
        QTest::newRow("3") << 3 << 3;
    }
    void batches()
    {
        QFETCH(int, setting);
        QFETCH(int, batch);
        FileThread thread;
        Reports reports(thread);
        QVariantMap map = params();
        map.insert(QStringLiteral("write_line_count"), setting);
        QVERIFY(thread.setParameters(map));
        for (int i = 1; i < batch; ++i)
            QVERIFY(thread.appendLine(QStringLiteral("%1;2026-03-07 14:05:09;7.5;").arg(i), kStart));
        QTest::qWait(100);
        QCOMPARE(reports.writes.size(), 0);
        QCOMPARE(textFileLines(thread.fileName()).size(), 1);

        QVERIFY(thread.appendLine(QStringLiteral("%1;2026-03-07 14:05:09;7.5;").arg(batch), kStart));
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.writes.first().first, thread.fileName());
        QCOMPARE(reports.writes.first().second, batch);
        const QStringList lines = textFileLines(thread.fileName());
        QCOMPARE(lines.size(), batch + 1);
        QCOMPARE(lines.last(), QStringLiteral("%1;2026-03-07 14:05:09;7.5;").arg(batch));
        QVERIFY(reports.errors.isEmpty());
    }

    // A flush writes however few lines are queued; LF only, UTF-8 text.
    void flushWritesEveryLine()
    {
        FileThread thread;
        Reports reports(thread);
        QVERIFY(thread.setParameters(params()));
        QVERIFY(thread.appendLine(QStringLiteral("1;2026-03-07 14:05:09;Ω 7.012;;23.5;"), kStart));
        thread.flushData();
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.writes.first().second, 1);
        QFile file(thread.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(bytes.endsWith(QStringLiteral("\n1;2026-03-07 14:05:09;Ω 7.012;;23.5;\n").toUtf8()));
    }

    // A fixed file that already holds a header and 25 lines gets no second
    // header, and its lines are counted.
    void fixedFileContinues()
    {
        const QString name = QDir(m_dir->path()).filePath(QStringLiteral("fixed/measure.csv"));
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("header ; -1 ;\n");
            for (int i = 1; i <= 25; ++i)
                file.write(QByteArray::number(i) + ";2026-03-06 10:00:00;1;\n");
        }
        FileThread thread;
        Reports reports(thread);
        QVariantMap map = params();
        map.insert(QStringLiteral("file_name"), name);
        QVERIFY(thread.setParameters(map));
        QCOMPARE(thread.fileName(), name);
        for (int i = 0; i < 10; ++i)
            QVERIFY(thread.appendLine(QStringLiteral("x;"), kStart));
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.writes.first().second, 36);
        const QStringList lines = textFileLines(name);
        QCOMPARE(lines.size(), 36);
        QCOMPARE(lines.first(), QStringLiteral("header ; -1 ;"));
        QCOMPARE(lines.filter(QStringLiteral("@ ; -1 ;")).size(), 0);
    }

    // A file whose last line was cut short (the program ended while writing
    // it) gets that line ended before the first new row, and says so.
    void cutLineIsEndedBeforeNewRows()
    {
        const QString name = QDir(m_dir->path()).filePath(QStringLiteral("cut.csv"));
        QVERIFY(testsupport::writeTextFile(name, "header ; @ ; -1 ;\n1;2026-03-06 10:00:00;1.5;1;\n"
                                                 "2;2026-03-06 10:00:01;1.5;1;\n3;2026-03-06 10:00:02;1.5;1"));
        FileThread thread;
        Reports reports(thread);
        QStringList notices;
        QObject::connect(&thread, &FileThread::notice, &reports.context,
                         [&notices](const QString &message) { notices.append(message); });
        QVariantMap map = params();
        map.insert(QStringLiteral("file_name"), name);
        QVERIFY(thread.setParameters(map));
        QCOMPARE(notices, QStringList{QStringLiteral("The last line of the file %1 was cut short; the new rows start "
                                                     "on a line of their own.")
                                          .arg(name)});
        for (int i = 0; i < 10; ++i)
            QVERIFY(thread.appendLine(QStringLiteral("%1;2026-03-07 14:05:09;2.5;;").arg(i + 1), kStart));
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.writes.first().second, 14);
        const QStringList lines = textFileLines(name);
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.at(3), QStringLiteral("3;2026-03-06 10:00:02;1.5;1"));
        QCOMPARE(lines.at(4), QStringLiteral("1;2026-03-07 14:05:09;2.5;;"));
        QVERIFY(reports.errors.isEmpty());

        // A whole file is left as it is, and nothing is said.
        notices.clear();
        QVERIFY(thread.setParameters(map));
        QVERIFY(notices.isEmpty());
    }

    // Deleted while recording: the next batch makes the same file again,
    // with a header, and the count starts again.
    void deletedFileIsMadeAgain()
    {
        FileThread thread;
        Reports reports(thread);
        QVERIFY(thread.setParameters(params()));
        for (int i = 0; i < 10; ++i)
            thread.appendLine(QStringLiteral("a;"), kStart);
        QTRY_COMPARE(reports.writes.size(), 1);
        QVERIFY(QFile::remove(thread.fileName()));

        for (int i = 0; i < 10; ++i)
            thread.appendLine(QStringLiteral("b;"), kStart);
        QTRY_COMPARE(reports.writes.size(), 2);
        QCOMPARE(reports.writes.last().second, 10);
        const QStringList lines = textFileLines(thread.fileName());
        QCOMPARE(lines.size(), 11);
        QVERIFY(lines.first().endsWith(QStringLiteral("@ ; -1 ;")));
        QCOMPARE(lines.last(), QStringLiteral("b;"));
    }

    // The first row of a new day starts a new file in the new day's folder;
    // the rows of the old day still queued go to the old file. A slot that
    // reads the writer on changeFile gets its answer (no deadlock).
    void changeOfDay()
    {
        FileThread thread;
        Reports reports(thread);
        QString seenInSlot;
        connect(&thread, &FileThread::changeFile, this, [&] { seenInSlot = thread.fileName() + thread.errorString(); },
                Qt::DirectConnection);
        const QDateTime lateEvening(QDate(2026, 3, 7), QTime(23, 59, 58));
        QVERIFY(thread.setParameters(params(QStringLiteral("Dev1"), lateEvening)));
        const QString oldFile = thread.fileName();
        QVERIFY(thread.appendLine(QStringLiteral("1;2026-03-07 23:59:58;1;"), lateEvening));
        QVERIFY(thread.appendLine(QStringLiteral("2;2026-03-07 23:59:59;2;"), lateEvening.addSecs(1)));
        {
            testsupport::Watchdog watchdog(20);
            QVERIFY(thread.appendLine(QStringLiteral("3;2026-03-08 00:00:03;3;"), lateEvening.addSecs(5)));
        }
        const QString newFile = thread.fileName();
        QCOMPARE(seenInSlot, newFile);
        QCOMPARE(reports.changes, 1);
        QCOMPARE(QDir::fromNativeSeparators(newFile),
                 QDir(m_dir->path()).filePath(QStringLiteral("archives/2026/03/08/Dev1_00_00_03.csv")));

        thread.flushData();
        QTRY_COMPARE(textFileLines(newFile).size(), 2);
        QTRY_COMPARE(textFileLines(oldFile).size(), 3);
        QCOMPARE(textFileLines(oldFile).mid(1),
                 (QStringList{ QStringLiteral("1;2026-03-07 23:59:58;1;"), QStringLiteral("2;2026-03-07 23:59:59;2;") }));
        QVERIFY(textFileLines(newFile).first().contains(QStringLiteral("08.03.2026 00:00:03")));
        QCOMPARE(textFileLines(newFile).last(), QStringLiteral("3;2026-03-08 00:00:03;3;"));
    }

    void fixedFileIgnoresMidnight()
    {
        FileThread thread;
        Reports reports(thread);
        QVariantMap map = params(QStringLiteral("Dev1"), QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59)));
        map.insert(QStringLiteral("file_name"), QStringLiteral("fixed.csv"));
        QVERIFY(thread.setParameters(map));
        QVERIFY(thread.appendLine(QStringLiteral("1;"), QDateTime(QDate(2026, 3, 8), QTime(0, 0, 1))));
        thread.flushData();
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.changes, 0);
        QCOMPARE(thread.fileName(), QStringLiteral("fixed.csv"));
        QCOMPARE(textFileLines(QStringLiteral("fixed.csv")).size(), 2);
    }

    // A new day's folder that cannot be made: the line is refused and the
    // writer stops.
    void failedChangeOfDay()
    {
        FileThread thread;
        QVERIFY(thread.setParameters(params(QStringLiteral("Dev1"), QDateTime(QDate(2026, 3, 7), QTime(23, 0)))));
        QFile blocker(QStringLiteral("archives/2026/03/08"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
        blocker.close();
        QVERIFY(!thread.appendLine(QStringLiteral("1;"), QDateTime(QDate(2026, 3, 8), QTime(0, 0, 1))));
        QVERIFY(thread.errorString().startsWith(QStringLiteral("Can't create archive path ")));
        QVERIFY(!thread.appendLine(QStringLiteral("2;"), QDateTime(QDate(2026, 3, 8), QTime(0, 0, 2))));
    }

    // An error emitted while a file is prepared in the GUI thread reaches a
    // slot that reads the writer.
    void errorSlotMayReadTheWriter()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("a_folder.csv")));
        FileThread thread;
        QString seenInSlot;
        connect(&thread, &FileThread::error, this, [&] { seenInSlot = thread.errorString(); }, Qt::DirectConnection);
        QVariantMap map = params();
        map.insert(QStringLiteral("file_name"), QStringLiteral("a_folder.csv"));
        {
            testsupport::Watchdog watchdog(20);
            QVERIFY(!thread.setParameters(map));
        }
        QVERIFY(seenInSlot.startsWith(QStringLiteral("Can't open a_folder.csv for write, error code ")));
        QCOMPARE(seenInSlot, thread.errorString());
    }

    // A folder that cannot be made (below a plain file, or read-only).
    void folderCannotBeMade()
    {
        QFile plain(QStringLiteral("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        FileThread thread;
        QVariantMap map = params();
        map.insert(QStringLiteral("archive_path"), QStringLiteral("plain/archives"));
        QVERIFY(!thread.setParameters(map));
        QCOMPARE(thread.errorString(),
                 QStringLiteral("Can't create archive path %1").arg(QDir(m_dir->path()).filePath(QStringLiteral("plain/archives"))));
    }
    void readOnlyFolder()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("ro")));
        QFile::setPermissions(QStringLiteral("ro"), QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(QStringLiteral("ro")).isWritable()) {
            QFile::setPermissions(QStringLiteral("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into read-only folders");
        }
        FileThread thread;
        QVariantMap map = params();
        map.insert(QStringLiteral("archive_path"), QStringLiteral("ro"));
        QVERIFY(!thread.setParameters(map));
        QVERIFY(thread.errorString().startsWith(QStringLiteral("Can't create archive path ")));
        QFile::setPermissions(QStringLiteral("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Lines that cannot be written are not counted, and the error stays
    // the last thing reported (no line count after it).
    void writeErrorIsNotCountedAsWritten()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("needs /dev/full");
        FileThread thread;
        Reports reports(thread);
        QVERIFY(thread.setParameters(params()));
        const QString name = thread.fileName();
        for (int i = 0; i < 10; ++i)
            thread.appendLine(QStringLiteral("ok;"), kStart);
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.writes.last().second, 10);

        // The file now leads to a device that is always full.
        QVERIFY(QFile::remove(name));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), name));
        for (int i = 0; i < 10; ++i)
            thread.appendLine(QStringLiteral("lost;"), kStart);
        QTRY_COMPARE(reports.errors.size(), 10);
        QTest::qWait(50);
        QCOMPARE(reports.writes.size(), 1);
        // A full device is a resource error.
        QCOMPARE(reports.errors.first(),
                 QStringLiteral("Write error in file %1, error code %2").arg(name).arg(int(QFileDevice::ResourceError)));
        QCOMPARE(thread.errorString(), reports.errors.first());

        // Writable again: the count goes on from the lines really written.
        QVERIFY(QFile::remove(name));
        QFile again(name);
        QVERIFY(again.open(QIODevice::WriteOnly));
        again.write("header\n");
        again.close();
        for (int i = 0; i < 10; ++i)
            thread.appendLine(QStringLiteral("ok;"), kStart);
        QTRY_COMPARE(reports.writes.size(), 2);
        QCOMPARE(reports.writes.last().second, 20);
    }

    // A write past the file-size limit fails as one to a full disk: the
    // line is reported, and the file keeps whole lines only, never the
    // part of a line that fitted. Once there is room the writer goes on.
    void fileSizeLimitLeavesWholeLines()
    {
        FileThread thread;
        Reports reports(thread);
        QVariantMap map = params();
        map.insert(QStringLiteral("write_line_count"), 4);
        QVERIFY(thread.setParameters(map));
        const QString name = thread.fileName();
        const QStringList header = textFileLines(name);
        QCOMPARE(header.size(), 1);
        {
            // Room for two lines of nine bytes and part of a third.
            testsupport::FileSizeLimit limit(QFileInfo(name).size() + 25);
            if (!limit.isValid())
                QSKIP("the file-size limit cannot be set here");
            for (int i = 1; i <= 4; ++i)
                thread.appendLine(QStringLiteral("%1;line;").arg(i, 2, 10, QLatin1Char('0')), kStart);
            QTRY_COMPARE(reports.errors.size(), 2);
        }
        QVERIFY(reports.errors.first().startsWith(QStringLiteral("Write error in file %1, error code ").arg(name)));
        QVERIFY(reports.writes.isEmpty());
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith("\n02;line;\n"));
        file.close();

        for (int i = 5; i <= 8; ++i)
            thread.appendLine(QStringLiteral("%1;line;").arg(i, 2, 10, QLatin1Char('0')), kStart);
        QTRY_COMPARE(reports.writes.size(), 1);
        QCOMPARE(reports.writes.last().second, 6);
        QCOMPARE(textFileLines(name),
                 (header + QStringList{"01;line;", "02;line;", "05;line;", "06;line;", "07;line;", "08;line;"}));
    }

    // A header that does not fit is not left cut either.
    void fileSizeLimitLeavesNoPartOfTheHeader()
    {
        testsupport::FileSizeLimit limit(20);
        if (!limit.isValid())
            QSKIP("the file-size limit cannot be set here");
        FileThread thread;
        QVERIFY(!thread.setParameters(params()));
        QVERIFY(thread.errorString().startsWith(QStringLiteral("Write error in file ")));
        QCOMPARE(QFileInfo(QStringLiteral("archives/2026/03/07/Dev1_14_05_09.csv")).size(), 0);
    }

    // Destroying the writer writes what is still queued and ends its
    // thread; a writer that waits ends at once.
    void destructionKeepsQueuedLines()
    {
        QString name;
        {
            FileThread thread;
            QVERIFY(thread.setParameters(params()));
            name = thread.fileName();
            for (int i = 0; i < 3; ++i)
                thread.appendLine(QStringLiteral("kept;"), kStart);
        }
        QCOMPARE(textFileLines(name).size(), 4);

        QElapsedTimer timer;
        timer.start();
        {
            FileThread thread;
            QVERIFY(thread.setParameters(params(QStringLiteral("Dev2"))));
            thread.flushData(); // starts the thread, which then waits
            QTest::qWait(50);
            QVERIFY(thread.isRunning());
        }
        QVERIFY(timer.elapsed() < 2000);
    }

    // A new measurement does not drop the lines of the previous file.
    void newMeasurementKeepsQueuedLines()
    {
        FileThread thread;
        QVERIFY(thread.setParameters(params()));
        const QString first = thread.fileName();
        thread.appendLine(QStringLiteral("first;"), kStart);
        QVERIFY(thread.setParameters(params(QStringLiteral("Dev1"), kStart.addSecs(1))));
        QVERIFY(thread.fileName() != first);
        QTRY_COMPARE(textFileLines(first).size(), 2);
        QCOMPARE(textFileLines(first).last(), QStringLiteral("first;"));
    }

private:
    QString m_original;
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TstFileThread)
#include "tst_filethread.moc"
