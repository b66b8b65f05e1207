#pragma once

#include <QApplication>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QByteArray;
class QDir;
class QWidget;

// The program's QApplication. It keeps the table of built-in translations
// (one translator per language key such as "ru_RU", loaded once at start-up)
// and switches between them, assembles the style sheet from the "css"
// folder, reads the help text and centres the main window on its screen.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Loads every readable "*_*.qm" of the folder, in name order, into the
    // table. The key is built from the last two parts of the base name:
    // "ru_ru.qm" gives "ru_RU". A later file of the same key replaces the
    // earlier one; a file that does not load is skipped. Installs nothing.
    static void loadTranslations(const QDir &folder);
    static void loadTranslations(const QString &folder);

    // The keys of the table, in descending order, so the shipped
    // translations read ru_RU, en_US.
    static QStringList languages();

    // The text of every readable file of the folder that matches the name
    // filters, in name order, decoded as UTF-8 and joined without separator.
    // Empty when the folder is missing.
    static QString readAllFiles(const QString &folder, const QStringList &nameFilters);

    // Applies the concatenated "*.css" files of the first existing "css"
    // folder (data folder, working folder, then ":/css") as the application
    // style sheet. False when no such folder exists.
    bool loadCss();

    // The built-in help text, stored in the CP-1251 code page.
    static QString helpFileName();
    // Reads a CP-1251 text file as lines (line ends "\n" or "\r\n"); false
    // when the file cannot be opened, leaving lines empty.
    static bool readHelpText(QStringList &lines, const QString &fileName = helpFileName());
    static QString decodeCp1251(const QByteArray &bytes);

    // Top-left point that centres a window in the available area, counted
    // from the screen origin; negative when the window is the larger one.
    static QPoint centeredPosition(const QSize &available, const QSize &window);
    // Moves the window to centeredPosition() on the screen that holds it.
    static void placeWindow(QWidget *window);

public slots:
    // Removes the installed translation and installs the one of the key,
    // together with Qt's own translation of that language (its buttons and
    // dialogs) from Qt's translations folder when there is one; a key
    // without a loaded translation leaves the source (English) texts.
    static void setLanguage(const QString &key);
};
