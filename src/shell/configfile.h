#pragma once

#include <QObject>
#include <QString>

class AppSettings;

// The file side of the current configuration: its ".bak" backup beside it,
// the rollback from that backup, and writes under a file name that becomes
// current only when the write succeeded. Failures are described by
// errorTitle()/errorText() for the caller to show; an empty text means the
// operation failed without anything worth telling. GUI thread only.
//
// The backup only ever holds a configuration that opens, and both the backup
// and the restored file are written beside their target and renamed over
// it, so at every moment one of the two files opens.
class ConfigFile : public QObject
{
    Q_OBJECT
public:
    explicit ConfigFile(AppSettings *settings, QObject *parent = nullptr);

    static QString backupFileName(const QString &fileName);
    // The configuration the start-up file names ("cfg_filename").
    static QString startupEntry();

    // Copies the current configuration file to its backup. False when there
    // is no current file or the old backup cannot be replaced; true without
    // a copy when the file does not exist yet or is no configuration (a
    // damaged file never takes the place of a good backup).
    bool backup();
    // Puts the backup back in place of the current configuration file.
    bool rollback();
    // Puts the backup of fileName back in its place; refused when the backup
    // is missing or is no configuration.
    bool restore(const QString &fileName);
    // Whether fileName has a backup that can be opened.
    static bool hasOpenableBackup(const QString &fileName);
    // The "language" of the file's application settings; empty when it has
    // none or cannot be read.
    static QString languageOf(const QString &fileName);
    // Writes the settings into fileName and makes it the current file. On
    // failure the current file and the start-up file stay as they were.
    bool write(const QString &fileName);
    // Whether fileName can be read as a configuration (a missing or empty
    // file can: it is an empty configuration); the reason when not.
    static bool isLoadable(const QString &fileName, QString *reason = nullptr);
    // Whether fileName exists and holds a configuration, with or without
    // ports: a JSON object whose "srv" and "ports", where present, are an
    // object and a list; the reason when not.
    static bool isConfiguration(const QString &fileName, QString *reason = nullptr);
    // Whether fileName holds a configuration with at least one port; the
    // reason when not. Only such a backup is offered in place of a damaged
    // file at start-up: one without ports would hold nothing of its tree.
    static bool isOpenable(const QString &fileName, QString *reason = nullptr);

    QString errorTitle() const { return m_errorTitle; }
    QString errorText() const { return m_errorText; }

private:
    void setError(const QString &title, const QString &text);
    static void setStartupEntry(const QString &fileName);

    AppSettings *m_settings;
    QString m_errorTitle;
    QString m_errorText;
};
