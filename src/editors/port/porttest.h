#pragma once

#include <QString>

class Port;
class QAbstractButton;

// The connection test of the port pages. The port is opened and closed
// again by a job on the port's exchange thread, under the port's lock, in
// turn with the exchanges of its devices; the window waits for the job with
// the page's Cancel at hand and never for the line or the lock.
class PortTest
{
public:
    enum Result { Opened, Failed, Busy, Cancelled };
    // The page's buttons: the one that started the test is no live button
    // beside Cancel while the test waits.
    struct Buttons {
        QAbstractButton *start = nullptr;
        QAbstractButton *cancel = nullptr;
    };
    // closeOpenPort: an open port is closed and tested again (serial
    // lines); otherwise an open port is left alone and Busy returned. Busy
    // too when the port's thread or lock is not had in time. Cancelled
    // when Cancel ended the wait; the test is then abandoned.
    static Result run(Port *port, bool closeOpenPort, const Buttons &buttons, QString *reason);
    // The switch of a checkable test button: opens (or closes) the port
    // the same way; the text says "Opened", "Closed" or why it did not
    // open. False when it did not open.
    static bool switchPort(Port *port, bool open, const Buttons &buttons, QString *text);

    // A test waits for its job; closing the window cancels them.
    static bool isWaiting();
    static void cancelAll();
};
