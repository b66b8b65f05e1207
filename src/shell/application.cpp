/*
 * The application object, with a function-static translation table that loadTranslations() fills
 * and setLanguage() reads. loadTranslations() needs the application object to exist, since the
 * translators become its children. setLanguage() swaps one of our translators and, when one
 * exists, Qt's translator for the same language. It also builds the style sheet from the first
 * existing "css" folder, reads the CP-1251 help text and centres windows.
 */
#include "shell/application.h"

#include "core/debugqt.h"
#include "settings/appsettings.h"
#include "shell/translationmemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QTextCodec>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

namespace {

// Class-wide state: filled once at start-up, read by the language switch.
// The translators are children of the application object; the guarded
// pointers keep the table harmless once that object is gone. Qt's own
// translations (the texts of its buttons and dialogs) are loaded per
// language on its first use and installed beside ours.
struct TranslationTable {
    // Our translators by language key, such as "ru_RU".
    QMap<QString, QPointer<QTranslator>> translators;
    // The one of ours now installed; it is kept even when a reload replaces its entry.
    QPointer<QTranslator> installed;
    // Qt's translators by key, caching null as well, so a missing Qt translation is searched for
    // and warned about once per key.
    QMap<QString, QPointer<QTranslator>> qtTranslators;
    QPointer<QTranslator> installedQt;
};

TranslationTable &table()
{
    static TranslationTable t;
    return t;
}

// Qt's translation for the language of key from Qt's translations folder
// ("qt_ru.qm" and the catalogues it names); null when there is none, or
// for English, which Qt speaks already.
QTranslator *qtTranslator(const QString &key)
{
    TranslationTable &t = table();
    if (t.qtTranslators.contains(key))
        return t.qtTranslators.value(key);
    QTranslator *translator = nullptr;
    const QLocale locale(key);
    // A key that is no locale name gives the C locale and so no Qt translation.
    if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        translator = new QTranslator(qApp);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
            SLOG_INFO << "Qt translation" << translator->filePath();
        } else {
            SLOG_WARN << "no Qt translation for" << key << "in" << folder;
            delete translator;
            translator = nullptr;
        }
    }
    t.qtTranslators.insert(key, translator);
    return translator;
}

QString languageKey(const QFileInfo &file)
{
    // "fieldtune_ru_ru.qm" gives the parts fieldtune, ru, ru and the key "ru_RU"; a base name
    // without "_" gives an empty key.
    const QStringList parts = file.completeBaseName().split(QLatin1Char('_'));
    if (parts.size() < 2)
        return QString();
    return parts.at(parts.size() - 2).toLower() + QLatin1Char('_') + parts.last().toUpper();
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

Application::~Application()
{
    TranslationTable &t = table();
    if (t.installed)
        removeTranslator(t.installed);
    if (t.installedQt)
        removeTranslator(t.installedQt);
    t.installed = nullptr;
    t.installedQt = nullptr;
    // Clearing deletes nothing; the translators, being children of the application object, go with
    // it after this destructor.
    t.translators.clear();
    t.qtTranslators.clear();
}

void Application::loadTranslations(const QString &folder)
{
    loadTranslations(QDir(folder));
}

void Application::loadTranslations(const QDir &folder)
{
    // The translators need the application object as their parent and owner.
    if (!qApp) {
        SLOG_WARN << "no application object, translations not loaded";
        return;
    }
    TranslationTable &t = table();
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*_*.qm")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString key = languageKey(file);
        // Ours remember the sources of what they translate, so that texts
        // already shown can follow a language switch.
        auto *translator = new TranslationMemory(qApp);
        // A file without a key is not kept, so its translator is deleted at once.
        if (key.isEmpty() || !translator->load(file.absoluteFilePath())) {
            SLOG_WARN << "translation not loaded:" << file.absoluteFilePath();
            delete translator;
            continue;
        }
        SLOG_INFO << key << file.absoluteFilePath();
        QPointer<QTranslator> previous = t.translators.value(key);
        t.translators.insert(key, translator);
        // The installed translator stays alive and in use until setLanguage() removes it; any
        // other replaced one is deleted.
        if (previous && previous != t.installed)
            delete previous;
    }
}

QStringList Application::languages()
{
    QStringList keys = table().translators.keys();
    std::reverse(keys.begin(), keys.end());
    return keys;
}

void Application::setLanguage(const QString &key)
{
    TranslationTable &t = table();
    // Both are removed first, so a key without a translation leaves the source texts and no
    // translation at all.
    if (t.installed) {
        removeTranslator(t.installed);
        t.installed = nullptr;
    }
    if (t.installedQt) {
        removeTranslator(t.installedQt);
        t.installedQt = nullptr;
    }
    QTranslator *translator = t.translators.value(key);
    if (!translator) {
        SLOG_INFO << "no translation for" << key;
        return;
    }
    // Ours last: the translator installed last is asked first.
    if (QTranslator *qt = qtTranslator(key)) {
        installTranslator(qt);
        t.installedQt = qt;
    }
    installTranslator(translator);
    t.installed = translator;
    SLOG_INFO << key;
}

QString Application::readAllFiles(const QString &folder, const QStringList &nameFilters)
{
    QString text;
    QDir dir(folder);
    // An empty path would make QDir name the current folder, so it is refused explicitly.
    if (!folder.isEmpty() && dir.exists()) {
        dir.setFilter(dir.filter() | QDir::Files | QDir::Readable);
        dir.setNameFilters(nameFilters);
        dir.setSorting(QDir::Name);
        const QStringList names = dir.entryList();
        for (const QString &name : names) {
            SLOG_INFO << name;
            QFile file(folder + QLatin1Char('/') + name);
            // A name that cannot be opened is skipped without a message.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            text += QString::fromUtf8(file.readAll());
        }
    }
    SLOG_INFO << text;
    return text;
}

bool Application::loadCss()
{
    LOG_INFO;
    const QString dataDir = AppSettings::dataDir();
    const QStringList candidates = {
        dataDir.isEmpty() ? QString() : QStringLiteral("%1/css").arg(dataDir),
        QStringLiteral("%1/css").arg(QDir::currentPath()),
        QStringLiteral(":/css"),
    };
    for (const QString &folder : candidates) {
        if (folder.isEmpty() || !QDir(folder).exists())
            continue;
        LOG_INFO << QStringLiteral("path='%1'").arg(folder);
        // The first existing folder wins even if it holds no "*.css", which sets an empty style
        // sheet and still returns true.
        setStyleSheet(readAllFiles(folder, {QStringLiteral("*.css")}));
        return true;
    }
    return false;
}

QString Application::helpFileName()
{
    return QStringLiteral(":/doc/fieldtune.txt");
}

QString Application::decodeCp1251(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1251");
    if (!codec) {
        // Without the code page the text would be garbage; Latin-1 at
        // least keeps the ASCII part readable.
        SLOG_WARN << "no Windows-1251 codec";
        return QString::fromLatin1(bytes);
    }
    return codec->toUnicode(bytes);
}

bool Application::readHelpText(QStringList &lines, const QString &fileName)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SLOG_WARN << "can't open" << fileName << file.errorString();
        return false;
    }
    const QString text = decodeCp1251(file.readAll());
    // An empty file is read without error and gives no lines.
    if (text.isEmpty())
        return true;
    lines = text.split(QLatin1Char('\n'));
    // "a\r\nb\r\n" splits into "a\r", "b\r" and "", the empty last part is dropped and the "\r"
    // chopped, leaving "a" and "b".
    if (lines.last().isEmpty())
        lines.removeLast(); // the final line end opens no new line
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return true;
}

QPoint Application::centeredPosition(const QSize &available, const QSize &window)
{
    // Available 1920x1040 and window 800x600 give (560, 220); odd differences lose half a pixel to
    // integer division.
    return QPoint((available.width() - window.width()) / 2,
                  (available.height() - window.height()) / 2);
}

void Application::placeWindow(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(centeredPosition(screen->availableGeometry().size(), window->size()));
}
