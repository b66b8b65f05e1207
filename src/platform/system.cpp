/*
 * Thin wrappers over Windows or POSIX calls, chosen at compile time: the UTC clock split into
 * fields, sleeping, process and thread ids, tests of errno-style numbers, and a checked file
 * write. The functions share no state and may be called in any order.
 */
#include "platform/system.h"

#include <QByteArray>
#include <QFileDevice>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace platform {

UtcTime utcNow()
{
    UtcTime t;
#ifdef Q_OS_WIN
    SYSTEMTIME st;
    GetSystemTime(&st);
    t.year = st.wYear;
    t.month = st.wMonth;
    t.day = st.wDay;
    t.hour = st.wHour;
    t.minute = st.wMinute;
    t.second = st.wSecond;
    t.millisecond = st.wMilliseconds;
#else
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm parts{};
    gmtime_r(&ts.tv_sec, &parts);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to match the Windows fields.
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    // Truncates, so 123456789 ns gives 123 ms.
    t.millisecond = int(ts.tv_nsec / 1000000);
#endif
    return t;
}

void sleepMs(int ms)
{
    // Zero or a negative value returns at once without sleeping.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

quint32 processId()
{
#ifdef Q_OS_WIN
    return quint32(GetCurrentProcessId());
#else
    return quint32(getpid());
#endif
}

quint32 threadId()
{
#ifdef Q_OS_WIN
    return quint32(GetCurrentThreadId());
#else
    // On POSIX this is the kernel's thread id from gettid, not a pthread handle, cast to 32 bits.
    return quint32(syscall(SYS_gettid));
#endif
}

bool isTimeoutError(int errorNumber)
{
    return errorNumber == ETIMEDOUT || errorNumber == 10060;
}

bool isConnectionLost(int errorNumber)
{
    switch (errorNumber) {
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
    case ENOTCONN:
#ifdef ESHUTDOWN
    case ESHUTDOWN:
#endif
    case ENETRESET:
    case EBADF:
    case 10053: // WSAECONNABORTED
    case 10054: // WSAECONNRESET
    case 10057: // WSAENOTCONN
    case 10058: // WSAESHUTDOWN
        return true;
    default:
        return false;
    }
}

bool writeWhole(QFileDevice &file, const QByteArray &data)
{
    const qint64 start = file.pos();
    // Each test catches a different loss: a short write, a failed flush, or a file that ended
    // smaller than expected; starting at position 100, 50 bytes need a size of 150.
    return file.write(data) == data.size() && file.flush() && file.size() == start + data.size();
}

void ignoreFileSizeLimitSignal()
{
#ifdef SIGXFSZ
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
#endif
}

bool isSerialLineGone(int errorNumber)
{
    switch (errorNumber) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case EBADF:
        return true;
    default:
        return false;
    }
}

} // namespace platform
