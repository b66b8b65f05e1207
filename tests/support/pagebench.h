#pragma once

// A model page under test and what a user does on it: the page's Refresh,
// the editor's "From device", "Write All" and "Write changes" (the question
// answered Yes), and what the instrument was sent.

#include "support/pagefixture.h"

#include <QLabel>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <functional>

class DeviceEditor;
class QAbstractButton;
class QTranslator;
class Tag;
class QWidget;

namespace testsupport::page {

// The device made from a built-in template and its page opened through the
// editor stack's factory; `prepare` runs before the page opens (a variant,
// registers the first fill should see). Modal boxes get the fixture's one
// default answer, Cancel, unless a test queues another.
struct PageBench {
    explicit PageBench(const QString &templateName, PageFixture::Transport transport = PageFixture::Tcp,
                       const std::function<void(PageFixture &, Device *)> &prepare = {});

    // A widget of the page the test cannot go on without.
    template<class T>
    T *find(const QString &name) const
    {
        T *widget = fixture.find<T>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QString text(const QString &label) const { return find<QLabel>(label)->text(); }
    bool isModified(const QString &tag) const;
    // A tag of the device or a widget of the page the test cannot go on without.
    Tag *tag(const QString &name) const;
    QWidget *widget(const QString &name) const;
    // The device checked, as the editor's check does it; false when it did not answer.
    bool check() const;

    PageFixture fixture;
    DeviceEditor *editor = nullptr;

protected:
    // The device made, its page left to open().
    struct Unopened {};
    PageBench(const QString &templateName, PageFixture::Transport transport, Unopened);
    DeviceEditor *open();
};

// The editor factory's choice for each {template name, editor class} case:
// the cases it gets wrong, as "name: got class", none when all hold.
QStringList wrongEditorClasses(const QList<QPair<QString, QString>> &cases);

// The Russian catalogue loaded and installed for the whole test program.
bool installRussian(QTranslator &translator);

// A button of the editor or its pages by object name (the test fails hard without it).
QAbstractButton *button(const QWidget *root, const char *name);

// Clicks the page's Refresh button.
void refresh(DeviceEditor *editor);
// The start/stop page's Start with a period in milliseconds: the device's
// channels are polled; the button is returned (its next click stops).
QAbstractButton *startPolling(const PageBench &bench, int periodMs);
// The same on the page of an editor (one the main window made, say).
QAbstractButton *startPolling(DeviceEditor *editor, int periodMs);
// "From device": reads every tag into the form.
void readAll(DeviceEditor *editor);
// "Write All" and "Write changes" with one Yes queued, for the write
// question; a limits question before it takes that Yes, and the write
// question then gets the default Cancel.
void writeAll(PageFixture &fixture);
void writeChanges(PageFixture &fixture);

// The words of the write requests to a register (empty when none went there).
QVector<quint16> wordsWrittenAt(const PageFixture &fixture, int address);
// The register addresses of the write requests, in order.
QList<int> writtenAddresses(const PageFixture &fixture);

} // namespace testsupport::page
