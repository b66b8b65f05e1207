#pragma once

#include <QDebug>
#include <QObject>
#include <QString>

#include <atomic>
#include <type_traits>

// The process-wide Qt message handler. Log statements (the LOG_* macros
// below) write records of space-separated items into a debug stream; the
// router filters them by level and prints one formatted line per record on
// the standard error stream.
class DebugQt : public QObject
{
    Q_OBJECT
public:
    enum Flag : quint32 {
        LevelError = 0x1,
        LevelWarning = 0x2,
        LevelInfo = 0x4,
        LevelUser1 = 0x20,
        LevelUser2 = 0x40,
        ShowMessage = 0x10000,
        ShowDate = 0x20000,
        ShowTime = 0x40000,
        ShowIds = 0x80000,
        ShowFileLine = 0x200000,
        ShowFunction = 0x400000,
        ShowLevel = 0x800000,
        ShowClass = 0x8000000,
    };
    static constexpr int StartupFlags = 0x8ed0007;
    static constexpr int FormatFlags = 0x8ed0000;
    static constexpr int LevelMask = 0x67;

    static DebugQt *instance(int flags = StartupFlags, QObject *parent = nullptr);

    void setFlags(int flags);
    int flags() const { return m_flags.load(std::memory_order_relaxed); }
    void setEmitMsg(bool on);
    void emitMsg(const QString &text);

    // Cheap pre-check used by the log macros: a record of this level would
    // be dropped anyway, so it need not be formatted.
    static bool isLevelEnabled(int level);

    // Builds the line for one message text under the given flag word; an
    // empty result means nothing is printed. Exposed for the tests.
    static QString formatLine(int flags, const QString &text);

    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

signals:
    void msg(const QString &line);

private:
    DebugQt(int flags, QObject *parent);

    std::atomic<int> m_flags;
    std::atomic<bool> m_emit{false};
    static std::atomic<DebugQt *> s_instance;
};

namespace ftlog {

constexpr const char *baseName(const char *path)
{
    const char *base = path;
    for (const char *p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            base = p + 1;
    }
    return base;
}

template<class T>
const char *className(const T *object)
{
    if constexpr (std::is_base_of_v<QObject, T>)
        return object->metaObject()->className();
    else
        return "static";
}

} // namespace ftlog

// A loop header rather than an if, so the macro is one statement that never
// captures a following else. The file item is the base name only: a full
// path may hold blanks, which would split the record's items.
#define FT_LOG_RECORD(level, cls)                                                              \
    for (bool ftLogOnce = DebugQt::isLevelEnabled(level); ftLogOnce; ftLogOnce = false)      \
        qDebug() << "__DEBUGQT_PREFIX__" << (level) << ftlog::baseName(__FILE__) << __func__ \
                 << __LINE__ << (cls) << "*" << 0

// In member functions (the class is the object's most derived QObject class).
#define LOG_ERR FT_LOG_RECORD(1, ftlog::className(this))
#define LOG_WARN FT_LOG_RECORD(2, ftlog::className(this))
#define LOG_INFO FT_LOG_RECORD(4, ftlog::className(this))
// In free and static functions.
#define SLOG_ERR FT_LOG_RECORD(1, "static")
#define SLOG_WARN FT_LOG_RECORD(2, "static")
#define SLOG_INFO FT_LOG_RECORD(4, "static")
