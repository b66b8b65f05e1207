#include "core/openedconnection.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// The serial lines the program's connections hold, by device path.
struct HeldLines {
    struct Holder {
        const OpenedConnection *connection;
        QString portName;
    };
    QMutex mutex;
    QHash<QString, Holder> lines;
    QHash<const OpenedConnection *, QString> byConnection;

    static HeldLines &instance()
    {
        static HeldLines held;
        return held;
    }

    void releaseLocked(const OpenedConnection *connection)
    {
        const auto found = byConnection.constFind(connection);
        if (found == byConnection.cend())
            return;
        lines.remove(found.value());
        byConnection.erase(found);
    }
};

} // namespace

OpenedConnection::~OpenedConnection()
{
    close();
}

bool OpenedConnection::open(const Settings &settings, const QString &line, const QString &portName, QString *holder)
{
    HeldLines &held = HeldLines::instance();
    {
        const QMutexLocker locker(&held.mutex);
        held.releaseLocked(this);
        if (!line.isEmpty()) {
            const auto found = held.lines.constFind(line);
            if (found != held.lines.cend() && found->connection != this) {
                if (holder)
                    *holder = found->portName;
                m_isOpen = false;
                return false;
            }
            held.lines.insert(line, {this, portName});
            held.byConnection.insert(this, line);
        }
    }
    m_settings = settings;
    m_isOpen = true;
    return true;
}

void OpenedConnection::close()
{
    m_isOpen = false;
    HeldLines &held = HeldLines::instance();
    const QMutexLocker locker(&held.mutex);
    held.releaseLocked(this);
}

QString OpenedConnection::line() const
{
    HeldLines &held = HeldLines::instance();
    const QMutexLocker locker(&held.mutex);
    return held.byConnection.value(this);
}
