#pragma once

#include "support/pagefixture.h"

#include "editors/deviceeditor.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

namespace testsupport {

// A model page test's start: the device from a built-in template, its editor
// opened by the factory (checked unless told otherwise), and the user's
// commonest moves.
template<class Editor>
struct PageBench {
    explicit PageBench(const QString &templateName, bool checked = true,
                       PageFixture::Transport transport = PageFixture::Tcp)
        : fixture(transport)
    {
        fixture.addDeviceFromTemplate(templateName);
        editor = qobject_cast<Editor *>(fixture.openEditor());
        if (checked && editor)
            editor->checkDevice(-1, -1);
    }

    // A widget of the page; a missing one ends the test program.
    template<class T>
    T *w(const char *name) const
    {
        T *found = fixture.find<T>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    Tag *tag(const char *name) const { return fixture.tag(QLatin1String(name)); }
    // "From device", "Refresh", "Write All" and "Write changes" as the user
    // picks them; the question before a write is answered Yes.
    void readAll() { w<QPushButton>("btnGetTagsFromDevice")->click(); }
    void refresh() { w<QPushButton>("btnRefresh")->click(); }
    void write(const char *actionName)
    {
        fixture.boxes().queue(QMessageBox::Yes);
        editor->template findChild<QAction *>(QLatin1String(actionName))->trigger();
    }

    PageFixture fixture;
    Editor *editor = nullptr;
};

} // namespace testsupport
