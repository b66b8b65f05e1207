/*
 * Keeps one process-wide table, behind one mutex, of which connection holds which serial line (by
 * device path) and which claims scans hold on lines. open() refuses a line that another connection
 * holds or that a claim does not admit this connection to. close() and the destructor release the
 * line, and LineClaim registers its lines for as long as it lives. byConnection is the reverse
 * index, so a connection can be released without knowing its line.
 */
#include "core/openedconnection.h"

#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// The serial lines the program's connections hold, by device path, and the
// scans' claims on lines.
struct HeldLines {
    struct Holder {
        const OpenedConnection *connection;
        QString portName;
    };
    QMutex mutex;
    QHash<QString, Holder> lines;
    QHash<const OpenedConnection *, QString> byConnection;
    QMultiHash<QString, const OpenedConnection::LineClaim *> claims;

    // Never destroyed: an exchange thread may let go of its connection
    // after the program's statics are gone.
    static HeldLines &instance()
    {
        static HeldLines *const held = new HeldLines;
        return *held;
    }

    void releaseLocked(const OpenedConnection *connection)
    {
        // A connection that holds no line (not serial, or never opened) has nothing to release.
        const auto found = byConnection.constFind(connection);
        if (found == byConnection.cend())
            return;
        lines.remove(found.value());
        byConnection.erase(found);
    }

    bool isClaimedFromLocked(const QString &line, const OpenedConnection *connection) const
    {
        // The multi-hash yields every claim on this line; a single claim that does not admit the
        // connection is enough to refuse it.
        for (auto it = claims.constFind(line); it != claims.cend() && it.key() == line; ++it) {
            if (!it.value()->admits(connection))
                return true;
        }
        return false;
    }
};

} // namespace

OpenedConnection::~OpenedConnection()
{
    close();
}

bool OpenedConnection::open(const Settings &settings, const QString &line, const QString &portName, Holder *holder)
{
    HeldLines &held = HeldLines::instance();
    {
        const QMutexLocker locker(&held.mutex);
        // Releasing first means reopening on another line drops the old one, and a refused open
        // leaves this connection holding no line.
        held.releaseLocked(this);
        // An empty line registers nothing, so such an open always succeeds.
        if (!line.isEmpty()) {
            const auto found = held.lines.constFind(line);
            const bool byOther = found != held.lines.cend() && found->connection != this;
            if (byOther || held.isClaimedFromLocked(line, this)) {
                // The holder learns why: the port name of the other connection with false, or an
                // empty name with true when a claim refused it.
                if (holder)
                    *holder = byOther ? Holder{found->portName, false} : Holder{QString(), true};
                m_isOpen = false;
                return false;
            }
            held.lines.insert(line, {this, portName});
            held.byConnection.insert(this, line);
        }
    }
    // Settings are stored only on success; isOpenOnLineOf() compares against them.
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

bool OpenedConnection::isOpenOnLineOf(const Settings &settings) const
{
    // Only a serial connection holds a line.
    return m_isOpen && m_settings.portType == settings.portType && m_settings.line.portName == settings.line.portName
        && !line().isEmpty();
}

QString OpenedConnection::line() const
{
    HeldLines &held = HeldLines::instance();
    const QMutexLocker locker(&held.mutex);
    // value() gives an empty string for a connection holding no line.
    return held.byConnection.value(this);
}

OpenedConnection::LineClaim::LineClaim(const QStringList &lines, const QList<const OpenedConnection *> &admitted)
    : m_admitted(admitted)
{
    for (const QString &line : lines) {
        // Empty names are skipped and duplicates dropped, so each line is inserted once.
        if (!line.isEmpty() && !m_lines.contains(line))
            m_lines.append(line);
    }
    HeldLines &held = HeldLines::instance();
    const QMutexLocker locker(&held.mutex);
    // Claims are checked only in open(), so a connection already holding one of these lines keeps
    // it; only later opens are refused.
    for (const QString &line : std::as_const(m_lines))
        held.claims.insert(line, this);
}

OpenedConnection::LineClaim::~LineClaim()
{
    HeldLines &held = HeldLines::instance();
    const QMutexLocker locker(&held.mutex);
    // Removes only this claim's entries; other claims on the same line stay.
    for (const QString &line : std::as_const(m_lines))
        held.claims.remove(line, this);
}
