#pragma once

#include <QString>

class Port;

// The connection test of the port pages: the port is opened and closed
// again under its lock, so no exchange of another thread is cut.
class PortTest
{
public:
    enum Result { Opened, Failed, Busy };
    // closeOpenPort: an open port is closed and tested again (serial
    // lines); otherwise an open port is left alone and Busy returned.
    static Result run(Port *port, bool closeOpenPort, QString *reason);
    // The switch of a checkable test button: opens (or closes) the port
    // under its lock; the text says "Opened", "Closed" or why it did not
    // open. False when it did not open.
    static bool switchPort(Port *port, bool open, QString *text);
};
