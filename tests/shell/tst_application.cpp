/*
 * Tests the Application class under a real Application instance created in main. Covered are the
 * built-in image and icon resources, loading and switching translations, applying style sheets
 * from a css folder, reading the CP-1251 help text, and centering windows on a screen.
 * initTestCase makes a temporary folder current and reinitializes AppSettings so that the folder
 * becomes the data folder, then loads the shipped translations. cleanup switches back to English,
 * clears the style sheet and removes the css folder, so every test starts from the same state.
 * Several checks use the Russian translation of the settings dialog title as a probe for which
 * catalogue is active.
 */
#include "settings/appsettings.h"
#include "shell/application.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QWidget>
#include <QtTest>

namespace {

// True only if the file opened and every byte was written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Looks up the settings dialog's title text, so the result shows which translation is active.
QString translatedSettings()
{
    return QCoreApplication::translate("SettingsDialog", "Settings");
}

// Counts the LanguageChange events a top-level widget receives.
class LanguageWatcher : public QWidget
{
public:
    // Public, so tests read the count directly.
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        // Passes every event on, so the base widget still handles it.
        QWidget::changeEvent(event);
    }
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void builtInResources_data();
    void builtInResources();
    void windowIconHasSeveralSizes();

    void shippedLanguages();
    void setLanguage_data();
    void setLanguage();
    void languageChangeReachesWindows();
    void qtOwnTextsFollowTheLanguage();
    void translationKeysFromFileNames();

    void loadCss_data();
    void loadCss();
    void readAllFilesMissingFolder();

    void helpText();
    void readHelpTextLines_data();
    void readHelpTextLines();
    void readHelpTextMissingFile();

    void centeredPosition_data();
    void centeredPosition();
    void placeWindow();

private:
    // Current folder for the whole run; AppSettings takes its data folder from it, and loadCss
    // looks for a css folder inside it.
    QTemporaryDir m_dataDir;
    QString m_startDir;
};

void TestApplication::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    m_startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
    AppSettings::reinitialize();
    // Confirms that the reinitialized AppSettings picked up the new current folder as its data
    // folder.
    QCOMPARE(AppSettings::dataDir(), QDir(m_dataDir.path()).absolutePath());
    Application::loadTranslations(QStringLiteral(":/lang"));
}

void TestApplication::cleanup()
{
    // Several tests leave Russian active, so English is restored after each one.
    Application::setLanguage(QStringLiteral("en_US"));
    qApp->setStyleSheet(QString());
    // loadCss rows create a css folder in the data folder; removing it keeps the no-folder row and
    // later tests valid.
    QDir(m_dataDir.filePath(QStringLiteral("css"))).removeRecursively();
}

void TestApplication::builtInResources_data()
{
    QTest::addColumn<QString>("name");
    const QStringList images = {
        "about-128.png", "configure-256.png", "edit_add-256.png", "edit_remove-256.png",
        "ruby.copy-128.png", "ruby.new-128.png", "ruby.open-128.png", "ruby.paste-128.png",
        "ruby.save-128.png", "save_template-128.png", "saveas-128.png", "play.png", "play_err.png",
        "zoomin.png", "zoomout.png", "line.png", "point.png", "up.png", "down.png", "left.png",
        "right.png",
    };
    for (const QString &image : images)
        QTest::newRow(qPrintable(image)) << QStringLiteral(":/images/") + image;
    QTest::newRow("icon") << QStringLiteral(":/icon/quorvane.ico");
}

void TestApplication::builtInResources()
{
    QFETCH(QString, name);
    QImageReader reader(name);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Every built-in image must have an alpha channel and be square.
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.width(), image.height());
}

void TestApplication::windowIconHasSeveralSizes()
{
    const QIcon icon(QStringLiteral(":/icon/quorvane.ico"));
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(48, 48)));
}

void TestApplication::shippedLanguages()
{
    QVERIFY(QFile::exists(QStringLiteral(":/lang/ru_ru.qm")));
    QVERIFY(QFile::exists(QStringLiteral(":/lang/en_us.qm")));
    const QStringList languages = Application::languages();
    QVERIFY(languages.indexOf(QStringLiteral("ru_RU")) >= 0);
    // ru_RU must be listed before en_US.
    QVERIFY(languages.indexOf(QStringLiteral("ru_RU")) < languages.indexOf(QStringLiteral("en_US")));
}

void TestApplication::setLanguage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Russian") << "ru_RU" << QStringLiteral("Настройки");
    QTest::newRow("back to English") << "en_US" << "Settings";
    // Any key that does not exactly match a loaded one, including the empty key and a lower-case
    // variant, drops the translation and leaves the English source text.
    QTest::newRow("unknown key drops the translation") << "de_DE" << "Settings";
    QTest::newRow("empty key") << "" << "Settings";
    QTest::newRow("keys are case-sensitive") << "ru_ru" << "Settings";
}

void TestApplication::setLanguage()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Starting from Russian each time shows that the key under test replaces an active
    // translation, not just the default.
    Application::setLanguage(QStringLiteral("ru_RU"));
    QCOMPARE(translatedSettings(), QStringLiteral("Настройки"));
    Application::setLanguage(key);
    QCOMPARE(translatedSettings(), expected);
}

void TestApplication::languageChangeReachesWindows()
{
    LanguageWatcher window;
    window.show();
    Application::setLanguage(QStringLiteral("ru_RU"));
    // LanguageChange reaches the window through the event loop, which QTRY_VERIFY keeps running
    // until the count rises.
    QTRY_VERIFY(window.changes > 0);
}

// Qt's buttons and file dialogs speak the chosen language too.
void TestApplication::qtOwnTextsFollowTheLanguage()
{
    // Builds a fresh message box on every call, so its button text comes from the translators
    // installed at that moment.
    const auto buttonText = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    Application::setLanguage(QStringLiteral("ru_RU"));
    QCOMPARE(buttonText(), QStringLiteral("Отмена"));
    // Qt's own QFileDialog context is translated as well, so switching language also changes texts
    // outside the program's catalogue.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
    QCOMPARE(translatedSettings(), QStringLiteral("Настройки")); // ours still win

    Application::setLanguage(QStringLiteral("en_US"));
    // Back in English, Qt's texts return to their source strings.
    QCOMPARE(buttonText(), QStringLiteral("Cancel"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

void TestApplication::translationKeysFromFileNames()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile russian(QStringLiteral(":/lang/ru_ru.qm"));
    QFile english(QStringLiteral(":/lang/en_us.qm"));
    QVERIFY(russian.open(QIODevice::ReadOnly));
    QVERIFY(english.open(QIODevice::ReadOnly));
    const QByteArray withMessages = russian.readAll();
    const QByteArray empty = english.readAll();
    // Same key de_DE twice: the later name ("x_..." after "de_...") wins.
    QVERIFY(writeFile(folder.filePath("de_DE.qm"), empty));
    QVERIFY(writeFile(folder.filePath("x_de_de.qm"), withMessages));
    // The key comes from the last two underscore-separated parts of the file name, with the
    // country upper-cased: a prefixed ..._fr_fr.qm gives fr_FR and x_de_de.qm gives de_DE.
    QVERIFY(writeFile(folder.filePath("fieldtune_fr_fr.qm"), withMessages));
    // A file that is not a valid catalogue adds no key.
    QVERIFY(writeFile(folder.filePath("zz_zz.qm"), "not a translation"));
    QVERIFY(writeFile(folder.filePath("nounderscore.qm"), withMessages));

    Application::loadTranslations(folder.path());

    const QStringList languages = Application::languages();
    QVERIFY(languages.contains(QStringLiteral("de_DE")));
    QVERIFY(languages.contains(QStringLiteral("fr_FR")));
    QVERIFY(!languages.contains(QStringLiteral("zz_ZZ")));
    // Loading a second folder keeps the keys already loaded from the resources.
    QVERIFY(languages.contains(QStringLiteral("ru_RU")));
    Application::setLanguage(QStringLiteral("de_DE"));
    // de_DE now resolves to the copy of the Russian catalogue, which confirms that the later file
    // name took the key.
    QCOMPARE(translatedSettings(), QStringLiteral("Настройки"));
}

void TestApplication::loadCss_data()
{
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("styleSheet");

    // Only .css files are read. They are joined in name order (a.css before b.css) with nothing in
    // between, and the Cyrillic comment checks that the text is decoded as UTF-8.
    QTest::newRow("two files in name order")
        << true << QStringList{"b.css", "a.css", "notes.txt"}
        << QStringList{"QLabel { color: red; }", QStringLiteral("/* шрифт */ QWidget { font-size: 9pt; }"), "junk"}
        << true << QStringLiteral("/* шрифт */ QWidget { font-size: 9pt; }QLabel { color: red; }");
    // An existing but empty css folder still counts as applied and sets the style sheet to an
    // empty string.
    QTest::newRow("empty folder") << true << QStringList() << QStringList() << true << QString();
    // Without the folder, loadCss returns false and leaves the previous style sheet in place.
    QTest::newRow("no folder") << false << QStringList() << QStringList() << false << "QWidget {}";
}

void TestApplication::loadCss()
{
    QFETCH(bool, withFolder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, contents);
    QFETCH(bool, applied);
    QFETCH(QString, styleSheet);

    // A known starting style sheet shows whether loadCss replaced it.
    qApp->setStyleSheet(QStringLiteral("QWidget {}"));
    const QDir data(m_dataDir.path());
    if (withFolder)
        QVERIFY(data.mkdir(QStringLiteral("css")));
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(writeFile(data.filePath("css/" + files.at(i)), contents.at(i).toUtf8()));

    // loadCss is a member function, so it needs the running Application that main creates.
    auto *app = qobject_cast<Application *>(qApp);
    QVERIFY(app);
    QCOMPARE(app->loadCss(), applied);
    QCOMPARE(qApp->styleSheet(), styleSheet);
}

void TestApplication::readAllFilesMissingFolder()
{
    // A missing folder and an empty path both give an empty string rather than an error.
    QCOMPARE(Application::readAllFiles(m_dataDir.filePath("nothing"), {"*.css"}), QString());
    QCOMPARE(Application::readAllFiles(QString(), {"*.css"}), QString());
}

void TestApplication::helpText()
{
    QStringList lines;
    // Without a path argument, readHelpText reads the built-in help file.
    QVERIFY(Application::readHelpText(lines));
    QVERIFY(lines.size() > 50);
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &word : {QStringLiteral("Modbus"), QStringLiteral("прибор"), QStringLiteral("шаблон"),
                                QStringLiteral("Сканирование"), QStringLiteral("архив"),
                                QStringLiteral("резервную копию"), QStringLiteral("fldtune.cfg.bak"),
                                QStringLiteral("ERR"), QStringLiteral("Журнал сети")}) {
        QVERIFY2(text.contains(word), qPrintable(word));
    }
    // The decoded text has no replacement characters and no carriage returns, so both the decoding
    // and the line splitting went right.
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QVERIFY(!text.contains(QLatin1Char('\r')));

    // The resource really is CP-1251: it is no UTF-8 and it survives the
    // round trip through the code page byte for byte.
    QFile file(Application::helpFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    QVERIFY(QString::fromUtf8(raw).contains(QChar::ReplacementCharacter));
    QTextCodec *codec = QTextCodec::codecForName("Windows-1251");
    QVERIFY(codec);
    const QString decoded = Application::decodeCp1251(raw);
    // Encoding the decoded text back to Windows-1251 must give the original bytes exactly, so
    // decodeCp1251 loses nothing on this file.
    QCOMPARE(codec->fromUnicode(decoded), raw);
}

void TestApplication::readHelpTextLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    // Lines split on LF, and a CR before it is dropped. A missing final line end still yields the
    // last line, empty lines are kept, and each row's bytes must decode, as CP-1251, to the text
    // it lists.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("one line with end") << QByteArray("a\n") << QStringList{"a"};
    QTest::newRow("CRLF without final end") << QByteArray("a\r\n\xe1\r\nc") << QStringList{"a", QStringLiteral("б"), "c"};
    QTest::newRow("empty line kept") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
    QTest::newRow("Cyrillic") << QByteArray("\xcf\xf0\xe8\xe1\xee\xf0 \xb9 1") << QStringList{QStringLiteral("Прибор № 1")};
}

void TestApplication::readHelpTextLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    const QString path = folder.filePath("help.txt");
    QVERIFY(writeFile(path, content));
    // The pre-filled list shows that readHelpText replaces its contents instead of appending.
    QStringList read{"stale"};
    QVERIFY(Application::readHelpText(read, path));
    QCOMPARE(read, lines);
}

void TestApplication::readHelpTextMissingFile()
{
    QStringList lines{"stale"};
    // A missing file returns false and still clears the list.
    QVERIFY(!Application::readHelpText(lines, m_dataDir.filePath("missing.txt")));
    QVERIFY(lines.isEmpty());
}

void TestApplication::centeredPosition_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");
    // Each coordinate is (available - window) / 2 with C++ integer division: (1920-1039)/2 = 440
    // and (1040-597)/2 = 221. A window wider than the area gets a negative x, (800-1000)/2 = -100,
    // and (100-103)/2 = -1 because division truncates toward zero.
    QTest::newRow("form size") << QSize(1920, 1040) << QSize(1039, 597) << QPoint(440, 221);
    QTest::newRow("wider than the area") << QSize(800, 600) << QSize(1000, 500) << QPoint(-100, 50);
    QTest::newRow("truncated toward zero") << QSize(100, 100) << QSize(103, 97) << QPoint(-1, 1);
}

void TestApplication::centeredPosition()
{
    QFETCH(QSize, available);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    QCOMPARE(Application::centeredPosition(available, window), position);
}

void TestApplication::placeWindow()
{
    QWidget window;
    window.resize(300, 200);
    Application::placeWindow(&window);
    QScreen *screen = window.screen();
    QVERIFY(screen);
    // The expected position is centeredPosition applied to the available size of the window's own
    // screen and the window's size.
    QCOMPARE(window.pos(), Application::centeredPosition(screen->availableGeometry().size(), QSize(300, 200)));
}

int main(int argc, char **argv)
{
    // A real Application rather than a bare QApplication, because loadCss casts qApp to
    // Application.
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
