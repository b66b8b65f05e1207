#pragma once

#include <QtGlobal>

class QByteArray;
class QFileDevice;

// Operating-system services the rest of the program uses: pauses, the UTC
// wall clock, process and thread ids, and the socket and serial error tests.
namespace platform {

struct UtcTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

UtcTime utcNow();
void sleepMs(int ms);
quint32 processId();
quint32 threadId();

// Windows reports a socket time-out as 10060, POSIX as ETIMEDOUT; both mean
// "the peer did not answer in time".
bool isTimeoutError(int errorNumber);

// The connection is gone: the peer closed or reset it, or the socket is no
// longer connected (POSIX numbers and their Windows socket counterparts).
// A socket in that state answers nothing more; only a new connection does.
bool isConnectionLost(int errorNumber);

// A write past the process's file-size limit raises SIGXFSZ, which ends the
// process by default. Ignored, the write fails with EFBIG instead and is
// reported like a full disk. Called once at start-up, before any file is
// written; a no-op where the signal does not exist.
void ignoreFileSizeLimitSignal();

// Writes data to file and makes sure the file took all of it. A buffered
// write that the file-size limit cuts short is flushed as far as it goes
// and reported as success; the file's size then tells.
bool writeWhole(QFileDevice &file, const QByteArray &data);

// The serial device behind an open line is gone (a USB adapter unplugged, a
// pseudo-terminal closed): the descriptor answers nothing more, however the
// device comes back; only opening it again does.
bool isSerialLineGone(int errorNumber);

} // namespace platform
