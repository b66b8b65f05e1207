/*
 * A read-only plain text page for the server item, filled through the public textEdit, which takes
 * up the whole page.
 */
#pragma once

#include "editors/iserveritemeditor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>

// The read-only help page shown for the server item.
class DummyEditor : public IServerItemEditor
{
    Q_OBJECT
public:
    explicit DummyEditor(QWidget *parent = nullptr)
        : IServerItemEditor(parent)
        , textEdit(new QPlainTextEdit(this))
    {
        textEdit->setReadOnly(true);
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(textEdit);
    }

    // The page takes no item and holds no connections, so both overrides do nothing.
    void setItem(ServerItem *) override {}
    void disconnectEditor() override {}

    QPlainTextEdit *const textEdit;
};
