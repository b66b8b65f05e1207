#pragma once

#include <QWidget>

class ServerItem;

// Base of every page of the editor stack: a page shows one tree item and
// reports each edit of it with changed().
class IServerItemEditor : public QWidget
{
    Q_OBJECT
public:
    explicit IServerItemEditor(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    // Binds the page to a tree item and fills it.
    virtual void setItem(ServerItem *item) = 0;
    // Detaches the page from its item.
    virtual void disconnectEditor() = 0;

signals:
    void changed();
};
