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
    // A serial port of the last load() whose serial line a port loaded
    // before it names too. Each keeps the name its map gives; one talker a
    // line: whichever opens the line first has it, the other's exchanges
    // fail naming that port meanwhile.
    struct SharedLine {
        QString port;
        QString serialName;
        QString holder; // the port named first
    };
    QList<SharedLine> sharedLines() const { return m_sharedLines; }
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
    QList<SharedLine> m_sharedLines;
};
