#pragma once

#include "core/serveritem.h"

#include <QList>
#include <QStringList>

class Port;

// Root of the configuration tree; its children are the ports. Its map is
// {"ports": [port maps]}, stored under "srv" in configuration files.
class Server : public ServerItem
{
    Q_OBJECT
public:
    explicit Server(ServerItem *parent = nullptr);
    ~Server() override;

    QList<Tag *> tags() const override;
    QList<Tag *> activeTags() const override;
    QString path() const override;
    QIcon icon() const override;
    bool load(const QVariantMap &map) override;
    // A port that the last load() left without the serial line its map
    // names, as a port loaded before it uses that line: one talker a line.
    struct RefusedLine {
        QString port;
        QString serialName;
        QString holder; // the port that keeps the line
    };
    QList<RefusedLine> refusedLines() const { return m_refusedLines; }
    QVariantMap save() override;
    int type() const override { return ServerKind; }
    ServerItem *newChild() override;

    Port *addPort(const QString &name, int pos = -1);
    void removePort(const QString &name);
    void removeAllPorts();
    Port *portByName(const QString &name) const;
    QStringList portNames() const;
    QList<Port *> ports() const;
    int portCount() const;
    int deviceCount() const;
    int tagCount() const;

    bool isAnyThreadRunning() const;
    bool isReadingArchive() const;

    bool clearModified();
    void dumpTree() const;

signals:
    void loaded();

private:
    QList<RefusedLine> m_refusedLines;
};
