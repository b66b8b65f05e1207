#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class DeviceEditor;
class DeviceWidget;
class QLCDNumber;
class QLabel;
class QPlainTextEdit;
class UniBaseInput;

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

    // Shows a channel value on the display of its tag: 0 while the device is
    // not checked, the tag's stored value for a null value. Returns what the
    // page passes on to its child pages, null when nothing is passed on.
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
