/*
 * Keeps a list of live-value displays, each one tying a tag to widgets of one kind, and redraws
 * every entry of a tag when a value for it arrives. show chooses the value, draws it and returns
 * what the page should still pass on. showOnPage forwards a non-null result to the base page
 * display, and showStored asks the page to show each listed tag with a null value.
 */
#include "editors/livedisplay.h"

#include "editors/deviceeditor.h"
#include "editors/devicewidget.h"
#include "editors/pagedisplay.h"
#include "editors/unibaseinput.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>

LiveDisplay::LiveDisplay(DeviceEditor *editor)
    : m_editor(editor)
{
}

void LiveDisplay::add(Entry entry)
{
    m_entries.append(std::move(entry));
}

void LiveDisplay::addLcd(const QString &tag, QLCDNumber *lcd)
{
    add({tag, Kind::Lcd, {lcd}, {}, {}});
}

void LiveDisplay::addNumber(const QString &tag, UniBaseInput *field)
{
    add({tag, Kind::Number, {field}, {}, {}});
}

void LiveDisplay::addError(const QString &tag, QLabel *code, QPlainTextEdit *text)
{
    add({tag, Kind::Error, {code, text}, {}, {}});
}

void LiveDisplay::addBits(const QString &tag, const QList<QLabel *> &labels, std::function<QString()> on,
                          std::function<QString()> off)
{
    Entry entry{tag, Kind::Bits, {}, std::move(on), std::move(off)};
    // The labels are stored as QObjects and cast back to QLabel at each show.
    for (QLabel *label : labels)
        entry.widgets.append(label);
    add(std::move(entry));
}

QStringList LiveDisplay::tags() const
{
    QStringList names;
    // One name is added per entry, so a tag added twice is listed twice.
    for (const Entry &entry : m_entries)
        names.append(entry.tag);
    return names;
}

QVariant LiveDisplay::show(const QString &tag, QVariant value) const
{
    // With the device unchecked, every display shows 0 and that 0 is returned, in place of any
    // value given or stored.
    if (!m_editor->isDeviceChecked())
        value = 0;
    // A null value means the stored value should be used: it is read from the editor and drawn,
    // and null is returned.
    const QVariant shown = value.isNull() ? m_editor->tagValue(tag) : value;
    for (const Entry &entry : m_entries) {
        // Every entry for the tag is drawn, not only the first one.
        if (entry.tag != tag)
            continue;
        switch (entry.kind) {
        case Kind::Lcd:
            // value(0) gives nullptr when the widget is missing, and casting that gives null, so
            // the entry is skipped.
            if (auto *lcd = qobject_cast<QLCDNumber *>(entry.widgets.value(0)))
                lcd->display(double(shown.toFloat()));
            break;
        case Kind::Number:
            if (auto *field = qobject_cast<UniBaseInput *>(entry.widgets.value(0)))
                field->setValue(shown.toFloat());
            break;
        case Kind::Error: {
            const int code = shown.toInt();
            PageDisplay::showErrorCode(qobject_cast<QLabel *>(entry.widgets.value(0)),
                                       qobject_cast<QPlainTextEdit *>(entry.widgets.value(1)), code,
                                       code > 0 ? m_editor->tagValueText(tag) : QString());
            break;
        }
        case Kind::Bits: {
            QList<QLabel *> labels;
            for (QObject *widget : entry.widgets)
                labels.append(qobject_cast<QLabel *>(widget));
            // The on and off functions are called at each show, so the words follow the language
            // in effect at that moment.
            PageDisplay::showBitStates(labels, shown.toInt(), entry.on ? entry.on() : QString(),
                                       entry.off ? entry.off() : QString());
            break;
        }
        }
    }
    return value;
}

void LiveDisplay::showOnPage(DeviceWidget *page, const QString &tag, QVariant value) const
{
    value = show(tag, value);
    // A null result, which comes from a stored value, is not passed on. The qualified call runs
    // DeviceWidget's own showDeviceChannels rather than the page's override.
    if (!value.isNull())
        page->DeviceWidget::showDeviceChannels(tag, value);
}

void LiveDisplay::showStored(DeviceWidget *page) const
{
    // Each entry's tag is shown in the order it was added, with a null value, which show treats as
    // a request for the stored value.
    for (const QString &tag : tags())
        page->showDeviceChannels(tag, QVariant());
}
