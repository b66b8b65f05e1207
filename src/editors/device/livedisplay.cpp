/*
 * Shows a tag's latest reading on page widgets. LiveReading takes the last value from the device
 * and greys a widget, with the reading's time in its tool tip, while that value is old. It keeps
 * the widget's own palette and tool tip in dynamic properties and puts them back later. Its show
 * overloads fill LCDs, labels and fields, and leave them blank when there is no reading.
 * LiveReadingWatch connects to each tag's stateChanged and marks that tag's displays again when
 * its failed flag flips. LiveDisplay ties tags to widgets by kind, renders a reading on every
 * entry of its tag, and returns the value it was given.
 */
#include "editors/device/livedisplay.h"

#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/unibaseinput.h"

#include "core/device.h"
#include "core/tag.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// The tag a display shows, its own palette and tool tip while it is greyed.
const char *const kLiveTag = "fieldtune_live_tag";
// Set while a widget is greyed; it stops a second greying from saving the grey palette as the
// widget's own.
const char *const kOld = "fieldtune_live_old";
const char *const kOwnPalette = "fieldtune_live_palette";
const char *const kOwnToolTip = "fieldtune_live_tooltip";

// Greys or restores one widget and keeps its saved palette and tool tip in properties.
void setOld(QWidget *widget, bool old, const QString &toolTip)
{
    if (old) {
        if (!widget->property(kOld).toBool()) {
            // A palette is saved only when the widget had one of its own; otherwise the invalid
            // value later restores the default palette.
            widget->setProperty(kOwnPalette, widget->testAttribute(Qt::WA_SetPalette)
                                                 ? QVariant::fromValue(widget->palette())
                                                 : QVariant());
            widget->setProperty(kOwnToolTip, widget->toolTip());
            QPalette grey = widget->palette();
            // Copies the disabled colours into the active and inactive groups for every role
            // except Window and Base, so text greys while backgrounds stay.
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = QPalette::ColorRole(role);
                if (r == QPalette::Window || r == QPalette::Base)
                    continue;
                grey.setColor(QPalette::Active, r, grey.color(QPalette::Disabled, r));
                grey.setColor(QPalette::Inactive, r, grey.color(QPalette::Disabled, r));
            }
            widget->setPalette(grey);
            widget->setProperty(kOld, true);
        }
        // Set on every call, so an already grey widget still shows the newest reading's time.
        widget->setToolTip(toolTip);
        return;
    }
    // A widget never greyed has nothing to restore.
    if (!widget->property(kOld).toBool())
        return;
    const QVariant own = widget->property(kOwnPalette);
    // Clearing the attribute lets a widget without a palette of its own follow its parent again.
    widget->setPalette(own.isValid() ? own.value<QPalette>() : QPalette());
    if (!own.isValid())
        widget->setAttribute(Qt::WA_SetPalette, false);
    widget->setToolTip(widget->property(kOwnToolTip).toString());
    widget->setProperty(kOld, false);
}

} // namespace

LiveReading LiveReading::of(const DeviceEditor *editor, const QString &tag)
{
    LiveReading reading;
    reading.m_tag = tag;
    const Device *device = editor ? editor->device() : nullptr;
    // An unknown tag gives no reading, but the name is kept so mark still records it on the
    // widget.
    const Tag *t = device ? device->tag(tag) : nullptr;
    if (!t)
        return reading;
    const Tag::ValuePoint last = t->lastReading();
    reading.m_value = last.value;
    // Null means no reading; the time stays invalid and old stays false, so mark never greys.
    if (last.value.isNull())
        return reading;
    reading.m_time = QDateTime::fromMSecsSinceEpoch(last.msecs);
    // Any one of the three makes the reading old.
    reading.m_old = device->isLinkLost() || !device->isChecked() || t->state() != ServerItem::NoError;
    return reading;
}

void LiveReading::mark(QWidget *widget) const
{
    if (!widget)
        return;
    widget->setProperty(kLiveTag, m_tag);
    // The tool tip gives the reading's date and time to the second.
    setOld(widget, m_old && !isNone(),
           tr("Last reading at %1").arg(m_time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
}

bool LiveReading::markLcd(QLCDNumber *lcd) const
{
    if (!lcd)
        return false;
    mark(lcd);
    // With no reading the LCD is blanked and false stops the caller from drawing.
    if (!isNone())
        return true;
    lcd->display(QString());
    return false;
}

void LiveReading::show(QLCDNumber *lcd, int decimals) const
{
    if (!markLcd(lcd))
        return;
    const double shown = PageDisplay::roundedValue(m_value.toDouble(), decimals);
    // An LCD blanks itself on overflow; the last number stays instead.
    if (!lcd->checkOverflow(shown))
        lcd->display(shown);
}

void LiveReading::showFixed(QLCDNumber *lcd, int decimals) const
{
    if (!markLcd(lcd))
        return;
    // The value is formatted with exactly max(0, decimals) decimals; 12.0 with decimals 1 gives
    // "12.0", and a negative count gives no decimals.
    const QString text = QStringLiteral("%1").arg(m_value.toDouble(), 0, 'f', std::max(0, decimals));
    // As for a number: a text too long for the digits leaves the last one.
    const qsizetype points = lcd->smallDecimalPoint() ? text.count(QLatin1Char('.')) : 0;
    if (text.size() - points <= lcd->digitCount())
        lcd->display(text);
}

void LiveReading::show(QLabel *label, const QString &text) const
{
    if (!label)
        return;
    mark(label);
    label->setText(isNone() ? noneText() : text);
}

void LiveReading::show(UniBaseInput *field, int decimals) const
{
    if (!field)
        return;
    mark(field);
    if (isNone())
        field->clear();
    else
        field->setValue(float(PageDisplay::roundedValue(m_value.toDouble(), decimals)));
}

void LiveReading::markAgain(const DeviceEditor *editor, QWidget *page, const QString &tag)
{
    if (!page)
        return;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        const QVariant shown = widget->property(kLiveTag);
        // An empty tag marks every display again; only widgets that mark has touched carry the
        // property.
        if (shown.isValid() && (tag.isEmpty() || shown.toString() == tag))
            of(editor, shown.toString()).mark(widget);
    }
}

bool LiveReading::isMarkedOld(const QWidget *widget)
{
    return widget && widget->property(kOld).toBool();
}

QString LiveReading::noneText()
{
    return QStringLiteral("\u2014");
}

LiveReadingWatch::LiveReadingWatch(const DeviceEditor *editor, QWidget *page)
    : QObject(page)
    , m_editor(editor)
    , m_page(page)
{
}

void LiveReadingWatch::follow()
{
    const Device *device = m_editor ? m_editor->device() : nullptr;
    const QList<Tag *> tags = device ? device->tags() : QList<Tag *>();
    // The same tags in the same order keep the existing connections; a deleted tag's QPointer
    // turns null and forces a rebuild.
    if (tags.size() == m_tags.size() && std::equal(tags.cbegin(), tags.cend(), m_tags.cbegin()))
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_tags.clear();
    m_failed.clear();
    for (Tag *tag : tags) {
        m_tags.append(tag);
        // The starting state is recorded, so the first real change is the one that is seen.
        m_failed.insert(tag->name(), tag->state() != ServerItem::NoError);
        // Told in this thread, after the exchange thread has set the state;
        // the tag may be gone by then.
        const QPointer<Tag> watched(tag);
        // The watch is the context object, so the connection ends with it; the watch itself is a
        // child of the page.
        m_connections.append(connect(tag, &ServerItem::stateChanged, this, [this, watched] {
            if (watched)
                tagStateChanged(watched);
        }));
    }
}

void LiveReadingWatch::tagStateChanged(Tag *tag)
{
    const QString name = tag->name();
    const bool failed = tag->state() != ServerItem::NoError;
    // A name not yet seen counts as not failed.
    if (m_failed.value(name) == failed)
        return;
    m_failed.insert(name, failed);
    // Only the displays of this one tag are marked again.
    LiveReading::markAgain(m_editor, m_page, name);
}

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
    // An LCD entry holds just the one widget and no state texts.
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
    for (QLabel *label : labels)
        entry.widgets.append(label);
    add(std::move(entry));
}

QStringList LiveDisplay::tags() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.tag);
    return names;
}

QVariant LiveDisplay::show(const QString &tag, QVariant value) const
{
    // The reading is taken once and shared by every entry of the tag.
    const LiveReading reading = LiveReading::of(m_editor, tag);
    for (const Entry &entry : m_entries) {
        if (entry.tag != tag)
            continue;
        switch (entry.kind) {
        case Kind::Lcd:
            // Minus one decimals shows the number as it is, without rounding.
            reading.show(qobject_cast<QLCDNumber *>(entry.widgets.value(0)), -1);
            break;
        case Kind::Number:
            reading.show(qobject_cast<UniBaseInput *>(entry.widgets.value(0)), -1);
            break;
        case Kind::Error:
            // The display leaves out the text of no error (code 0) itself.
            PageDisplay::showErrorCode(qobject_cast<QLabel *>(entry.widgets.value(0)),
                                       qobject_cast<QPlainTextEdit *>(entry.widgets.value(1)), reading,
                                       m_editor->tagValueText(tag));
            break;
        case Kind::Bits: {
            QList<QLabel *> labels;
            for (QObject *widget : entry.widgets)
                labels.append(qobject_cast<QLabel *>(widget));
            // Without a text function the text is left empty.
            PageDisplay::showBitStates(labels, reading, entry.on ? entry.on() : QString(),
                                       entry.off ? entry.off() : QString());
            break;
        }
        }
    }
    // The value is returned as it came in; show itself never nulls it.
    return value;
}

void LiveDisplay::showOnPage(DeviceWidget *page, const QString &tag, QVariant value) const
{
    value = show(tag, value);
    // The qualified call runs DeviceWidget's own implementation, not the page's override.
    if (!value.isNull())
        page->DeviceWidget::showDeviceChannels(tag, value);
}

void LiveDisplay::showStored(DeviceWidget *page) const
{
    // A null value through the page's override shows each tag again from its stored values.
    for (const QString &tag : tags())
        page->showDeviceChannels(tag, QVariant());
}
