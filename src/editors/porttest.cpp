/*
 * Tests a port by opening and closing it under the port's lock, or opens or closes it for a
 * checkable button, and gives back a result and a translated text.
 */
#include "editors/porttest.h"

#include "core/port.h"

#include <QCoreApplication>

namespace {
// How long run waits for the port's lock before reporting Busy.
constexpr int kLockWaitMs = 2000;
}

PortTest::Result PortTest::run(Port *port, bool closeOpenPort, QString *reason)
{
    if (!port)
        return Failed;
    if (!port->tryAcquireLock(kLockWaitMs)) {
        if (reason)
            *reason = QCoreApplication::translate("PortTest", "the port is busy");
        return Busy;
    }
    Result result = Opened;
    // An open port is left open and reported Busy unless the caller asked for it to be closed.
    if (port->isOpen() && !closeOpenPort) {
        result = Busy;
    } else {
        // Closed first so the open below is a fresh one; a successful open is closed again, so the
        // port ends up closed.
        port->close();
        if (port->open()) {
            port->close();
        } else {
            result = Failed;
            if (reason)
                *reason = port->errorText();
        }
    }
    // The lock is released on both the success and the failure path.
    port->releaseLock();
    return result;
}

bool PortTest::switchPort(Port *port, bool open, QString *text)
{
    if (!port)
        return false;
    PortLocker locker(port);
    if (!open) {
        port->close();
        *text = QCoreApplication::translate("PortTest", "Closed");
        return true;
    }
    if (port->open()) {
        *text = QCoreApplication::translate("PortTest", "Opened");
        return true;
    }
    *text = port->errorText();
    return false;
}
