#pragma once

#include "core/openedconnection.h"
#include "core/serialline.h"
#include "shell/scanner.h"

#include <QHash>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <optional>

#include <modbus/modbus.h>

class HandOver;

// The probing of one bus scan, on a thread of its own so that the window
// never waits for the line: for every port, baud rate and protocol it opens
// the line and probes each slave address, and reports what it does with its
// signals. The window shows them and answers the question of a line that
// does not open. Polling goes on during a scan: each probe holds the line
// (SerialLine::Hold, the tree's ports on it closed), and between two probes
// the scan lets go of the line and the tree's exchanges have it for as long
// as the probe held it.
//
// For its whole run the scan claims its lines where the program's open
// lines are kept: only the tree's ports it takes turns with open them
// meanwhile, whatever they call them; any other port's exchanges fail,
// naming the scan.
//
// A scan the window gives up (Cancel) is left to end on its own: it stops
// before its next probe, closes its line and deletes itself; a later scan
// opens no line before it has let go of its own.
class ScanThread : public QThread
{
    Q_OBJECT
public:
    // The tree's serial ports by the scanned port name whose line they use.
    using TreePorts = QHash<QString, QList<SerialLine::User>>;

    ScanThread(const ScannerSettings &settings, const TreePorts &treePorts);
    ~ScanThread() override;

    // GUI thread. Stops the scan before its next probe; a question waiting
    // for its answer is taken as No.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }
    // The answer to openFailed(): go on with the next protocol, or leave
    // the baud rate.
    void answer(bool goOn);

signals:
    // Before each probe: the progress text and the number of addresses
    // probed so far.
    void probing(const QString &text, int probes);
    void found(const SerialPortSettings &line, const FoundedDevice &device, const QString &text, int probes);
    // The line did not open; the scan waits for answer().
    void openFailed(const QString &portName, const QString &reason);

protected:
    void run() override;

private:
    enum class Connection { Open, Failed, Abandoned };

    void scan();
    Connection connectTo(const QString &portName, int baudRate, const SerialPortProtocol &protocol);
    // Under the line's hold: the scan's context connected, with the scan's
    // line settings on the line.
    bool connectLine();
    void disconnectLine();
    // Gives the tree's exchanges the line for as long as the probe held it.
    void letTreeExchangesGo(const QList<SerialLine::User> &users, qint64 heldMs);
    void probe(const SerialPortSettings &line, int address, int probes, int &founds);
    bool awaitAnswer();
    void awaitPredecessor();
    void closeContext();

    const ScannerSettings m_settings;
    // The users' links live as long as the claim that admits them.
    const TreePorts m_treePorts;
    std::unique_ptr<OpenedConnection::LineClaim> m_claim;
    modbus_t *m_ctx = nullptr; // the scan's own line, this thread's alone
    QString m_portName;        // the line of m_ctx
    bool m_connected = false;
    std::atomic<bool> m_cancelled{false};

    QMutex m_answerMutex;
    QWaitCondition m_answered;
    std::optional<bool> m_answer;

    // Ended when this scan has let go of its line; the next scan's thread
    // waits for it.
    std::shared_ptr<HandOver> m_ended;
    std::shared_ptr<HandOver> m_predecessorEnded;
};
