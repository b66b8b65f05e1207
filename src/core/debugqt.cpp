/*
 * Routes every Qt message of the process through one handler. instance() makes the router on its
 * first call and installs messageHandler(), which hands each text to formatLine() under the
 * current flag word. A text that starts with the marker is a record of the log macros: it is split
 * on blanks into level, file, function, line and class, then filtered by level. Any other text
 * passes unchanged. The resulting line goes to the standard error stream, prefixed by message
 * type, and is also sent as msg() once setEmitMsg(true) was called.
 */
#include "core/debugqt.h"

#include "platform/system.h"

#include <cstdio>
#include <cstdlib>

std::atomic<DebugQt *> DebugQt::s_instance{nullptr};

namespace {
const QString kMarker = QStringLiteral("__DEBUGQT_PREFIX__");
}

DebugQt::DebugQt(int flags, QObject *parent)
    : QObject(parent)
    , m_flags(flags)
{
    s_instance.store(this);
    qInstallMessageHandler(&DebugQt::messageHandler);
}

DebugQt *DebugQt::instance(int flags, QObject *parent)
{
    DebugQt *router = s_instance.load();
    // The flags and parent count only on the first call; later calls return the stored router as
    // it is.
    if (!router)
        router = new DebugQt(flags, parent);
    return router;
}

void DebugQt::setFlags(int flags)
{
    m_flags.store(flags, std::memory_order_relaxed);
}

void DebugQt::setEmitMsg(bool on)
{
    m_emit.store(on);
}

void DebugQt::emitMsg(const QString &text)
{
    emit msg(text);
}

bool DebugQt::isLevelEnabled(int level)
{
    DebugQt *router = s_instance.load();
    // Without a router every record reaches Qt's default output.
    return !router || (router->flags() & level) != 0;
}

QString DebugQt::formatLine(int flags, const QString &text)
{
    if (!text.startsWith(kMarker))
        return text;

    // Items by position: 0 the marker, 1 the level, 2 the file, 3 the function, 4 the line, 5 the
    // class, then the star and a zero before the message.
    const int star = text.indexOf(QLatin1String(" * "));
    const QStringList items = text.split(QLatin1Char(' '));
    // A record always has the marker and five more items before " * ".
    if (star < 0 || items.size() < 6)
        return QString();

    const int level = items.at(1).toInt();
    // A record whose level bit is not in the flag word gives an empty line, so nothing is printed.
    if ((level & flags) == 0)
        return QString();

    QString line;
    if (flags & ShowLevel) {
        if (level & LevelError)
            line += QLatin1String("err: ");
        else if (level & LevelWarning)
            line += QLatin1String("warn: ");
        else if (level & LevelInfo)
            line += QLatin1String("info: ");
        else if (level & LevelUser1)
            line += QLatin1String("usr1: ");
        else if (level & LevelUser2)
            line += QLatin1String("usr2: ");
    }
    if (flags & (ShowDate | ShowTime)) {
        const platform::UtcTime now = platform::utcNow();
        char buffer[64];
        if (flags & ShowDate) {
            std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d ", now.year, now.month, now.day);
            line += QLatin1String(buffer);
        }
        if (flags & ShowTime) {
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%06li ", now.hour, now.minute, now.second,
                          long(now.millisecond));
            line += QLatin1String(buffer);
        }
    }
    if (flags & ShowIds)
        line += QStringLiteral("%1/%2 ").arg(platform::processId()).arg(platform::threadId());
    if (flags & ShowFileLine)
        line += items.at(2) + QLatin1Char('[') + items.at(4) + QLatin1String("] ");
    if (flags & ShowFunction) {
        // With ShowClass the function is prefixed by the class item, as "Device::exchange() ".
        if (flags & ShowClass)
            line += items.at(5) + QLatin1String("::") + items.at(3) + QLatin1String("() ");
        else
            line += items.at(3) + QLatin1String("() ");
    }
    // The separator follows only when some prefix was written, so a message-only flag word prints
    // the bare message.
    if (!line.isEmpty())
        line += QLatin1String(": ");
    // star + 5 skips " * 0 ", the star and the zero the macro writes after it, so the line starts
    // with the first item of the message.
    if (flags & ShowMessage)
        line += text.mid(star + 5);
    return line;
}

void DebugQt::messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    DebugQt *router = instance();
    const QString line = formatLine(router->flags(), message);
    // An empty line is a dropped or malformed record; a fatal message still ends the process even
    // then.
    if (line.isEmpty()) {
        if (type == QtFatalMsg)
            std::abort();
        return;
    }

    const QByteArray utf8 = line.toUtf8();
    switch (type) {
    case QtDebugMsg:
        std::fprintf(stderr, "%s\n", utf8.constData());
        break;
    case QtWarningMsg:
        std::fprintf(stderr, "Warning: %s\n", utf8.constData());
        break;
    case QtCriticalMsg:
        std::fprintf(stderr, "Critical: %s\n", utf8.constData());
        break;
    case QtFatalMsg:
        std::fprintf(stderr, "Fatal: %s\n", utf8.constData());
        std::abort();
    default:
        // Other kinds (qInfo) are not printed, yet listeners still see them.
        break;
    }
    // Emitted from whatever thread logged, after the line was printed.
    if (router->m_emit.load())
        router->emitMsg(line);
}
