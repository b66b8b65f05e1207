#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Device;
class DeviceEditor;
class DeviceWidget;
class QLCDNumber;
class QLabel;
class QPlainTextEdit;
class Tag;
class UniBaseInput;
class QWidget;

// What a live display of a tag shows: the instrument's last reading of this
// session, old when it is no longer current (the link is lost, the device
// not checked, or the tag's last read failed), or nothing at all when no
// reading of this session reached the tag. Never a value that the program,
// a file or a template put into the tag.
class LiveReading
{
    Q_DECLARE_TR_FUNCTIONS(LiveReading)
public:
    LiveReading() = default;
    static LiveReading of(const DeviceEditor *editor, const QString &tag);

    bool isNone() const { return m_value.isNull(); }
    bool isOld() const { return m_old; }
    // The reading; null when there is none.
    QVariant value() const { return m_value; }
    QDateTime time() const { return m_time; }

    // The widget shows the reading: greyed with the reading's time in its
    // tool tip while old, as the form has it otherwise (also when none).
    void mark(QWidget *widget) const;
    // A number on an LCD, rounded to `decimals` (negative: as it is); a
    // blank LCD when none.
    void show(QLCDNumber *lcd, int decimals) const;
    // A number on an LCD with exactly `decimals` decimals, 12.0 as "12.0"
    // (never "12"); a blank LCD when none.
    void showFixed(QLCDNumber *lcd, int decimals) const;
    // A text, or a dash when none.
    void show(QLabel *label, const QString &text) const;
    // A number in a display field, blank when none.
    void show(UniBaseInput *field, int decimals) const;
    // The page's displays of tags (of one tag, when given) marked again,
    // old or current, as the link comes and goes or a read fails; their
    // values are left as they are.
    static void markAgain(const DeviceEditor *editor, QWidget *page, const QString &tag = QString());
    // Whether a display shows an old reading.
    static bool isMarkedOld(const QWidget *widget);

    static QString noneText();

private:
    // Marks the LCD; false, with the LCD blank, when there is no reading.
    bool markLcd(QLCDNumber *lcd) const;

    QString m_tag;
    QVariant m_value;
    QDateTime m_time;
    bool m_old = false;
};

// Keeps the displays of a page in step with the reads of their tags: a
// display turns old as soon as a read of its tag fails (a time-out with the
// connection kept, a refused register), whether or not the link goes, and
// current again once a read succeeds.
class LiveReadingWatch : public QObject
{
    Q_OBJECT
public:
    LiveReadingWatch(const DeviceEditor *editor, QWidget *page);

    // Follows the tags of the editor's device; again once the editor has
    // taken another device or the device new tags.
    void follow();

private:
    void tagStateChanged(Tag *tag);

    const DeviceEditor *m_editor;
    QWidget *m_page;
    QList<QPointer<Tag>> m_tags;
    QList<QMetaObject::Connection> m_connections;
    // Whether the last read of a tag failed, as last seen: the displays are
    // marked again only when that changes, not on every polled value.
    QHash<QString, bool> m_failed;
};

// The live values of a device page, each display tied to its channel tag:
// a measured value on an LCD or in a numeric field, an error code with the
// text of its value table, or states as bits of a word (relay n in bit n-1).
class LiveDisplay
{
public:
    explicit LiveDisplay(DeviceEditor *editor);

    void addLcd(const QString &tag, QLCDNumber *lcd);
    void addNumber(const QString &tag, UniBaseInput *field);
    void addError(const QString &tag, QLabel *code, QPlainTextEdit *text);
    // The state texts are asked for each time they are shown, so that they
    // follow the language (StateTexts::on, StateTexts::relayOn, ...).
    void addBits(const QString &tag, const QList<QLabel *> &labels, std::function<QString()> on,
                 std::function<QString()> off);

    // Shows the tag's reading on its displays (see LiveReading). Returns
    // what the page passes on to its child pages: the value delivered, null
    // when nothing is passed on.
    QVariant show(const QString &tag, QVariant value) const;

    // The tags with a display, in the order they were added.
    QStringList tags() const;

    // The two halves of a page's channel display: shows the value and hands
    // what is to be passed on to the page's child pages (its base's
    // showDeviceChannels); and the stored values of every tag shown again
    // through the page's own showDeviceChannels (a state refresh).
    void showOnPage(DeviceWidget *page, const QString &tag, QVariant value) const;
    void showStored(DeviceWidget *page) const;

private:
    enum class Kind { Lcd, Number, Error, Bits };
    struct Entry {
        QString tag;
        Kind kind;
        QList<QObject *> widgets;
        std::function<QString()> on;
        std::function<QString()> off;
    };
    void add(Entry entry);

    DeviceEditor *m_editor;
    QList<Entry> m_entries;
};
