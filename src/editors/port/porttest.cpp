#include "editors/port/porttest.h"

#include "core/exchangelease.h"
#include "core/port.h"
#include "editors/device/cancellablewait.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

namespace {

// Another thread (an archive download, a scan) may hold the line.
constexpr int kLockWaitMs = 2000;

// What the job on the port's thread hands back; read only once it ran.
struct Outcome {
    enum Kind { Opened, Closed, Failed, Busy };
    Kind kind = Failed;
    QString reason;
};

// A test that waits, with its buttons, while it waits: its start button is
// off, and Cancel ends the wait.
class WaitingTest
{
public:
    explicit WaitingTest(const PortTest::Buttons &buttons)
        : m_start(buttons.start)
        , m_cancel(buttons.cancel)
    {
        if (m_start)
            m_start->setEnabled(false);
        all().append(this);
    }
    ~WaitingTest()
    {
        all().removeOne(this);
        if (m_start)
            m_start->setEnabled(true);
        // Nothing left to cancel.
        if (m_cancel)
            m_cancel->setEnabled(false);
    }
    Q_DISABLE_COPY_MOVE(WaitingTest)

    static QList<WaitingTest *> &all()
    {
        static QList<WaitingTest *> tests;
        return tests;
    }
    QAbstractButton *cancelButton() const { return m_cancel.data(); }

private:
    QPointer<QAbstractButton> m_start;
    QPointer<QAbstractButton> m_cancel;
};

// The window's side: the job takes its turn on the port's thread while the
// window runs its events, Cancel ending the wait.
int waitForJob(Port *port, const PortTest::Buttons &buttons, std::function<bool()> job)
{
    const WaitingTest waiting(buttons);
    CancellableWait wait(buttons.cancel);
    return port->runOnPortThread(nullptr, std::move(job), [&wait] { return wait.step(); });
}

// The job: a port that goes meanwhile is touched no more after a wait.
bool openAndClose(Port *port, bool closeOpenPort, bool staysOpen, Outcome *outcome)
{
    const PortLocker locker(port, kLockWaitMs);
    if (ExchangeLease::isAbandoned())
        return false;
    if (!locker.isLocked() || (port->isOpen() && !closeOpenPort)) {
        outcome->kind = Outcome::Busy;
        return false;
    }
    port->close();
    const bool opened = port->open();
    if (ExchangeLease::isAbandoned())
        return false;
    if (!opened) {
        outcome->reason = port->errorText();
        return false;
    }
    if (!staysOpen)
        port->close();
    outcome->kind = Outcome::Opened;
    return true;
}

QString busyText()
{
    return QCoreApplication::translate("PortTest", "the port is busy");
}

} // namespace

PortTest::Result PortTest::run(Port *port, bool closeOpenPort, const Buttons &buttons, QString *reason)
{
    if (!port)
        return Failed;
    auto outcome = std::make_shared<Outcome>();
    const int handOver = waitForJob(port, buttons, [port, closeOpenPort, outcome] {
        return openAndClose(port, closeOpenPort, false, outcome.get());
    });
    QString why;
    Result result = Failed;
    if (handOver == Port::HandOverCancelled) {
        why = QCoreApplication::translate("PortTest", "cancelled");
        result = Cancelled;
    } else if (handOver != Port::HandOverFinished || outcome->kind == Outcome::Busy) {
        why = busyText();
        result = Busy;
    } else if (outcome->kind == Outcome::Opened) {
        result = Opened;
    } else {
        why = outcome->reason;
    }
    if (reason)
        *reason = why;
    return result;
}

bool PortTest::switchPort(Port *port, bool open, const Buttons &buttons, QString *text)
{
    if (!port)
        return false;
    auto outcome = std::make_shared<Outcome>();
    const int handOver = waitForJob(port, buttons, [port, open, outcome] {
        if (open)
            return openAndClose(port, false, true, outcome.get());
        const PortLocker locker(port);
        if (ExchangeLease::isAbandoned())
            return false;
        port->close();
        outcome->kind = Outcome::Closed;
        return true;
    });
    if (handOver == Port::HandOverCancelled) {
        *text = QCoreApplication::translate("PortTest", "cancelled");
        return false;
    }
    if (handOver != Port::HandOverFinished || outcome->kind == Outcome::Busy) {
        *text = busyText();
        return false;
    }
    switch (outcome->kind) {
    case Outcome::Opened:
        *text = QCoreApplication::translate("PortTest", "Opened");
        return true;
    case Outcome::Closed:
        *text = QCoreApplication::translate("PortTest", "Closed");
        return true;
    default:
        *text = outcome->reason;
        return false;
    }
}

bool PortTest::isWaiting()
{
    return !WaitingTest::all().isEmpty();
}

void PortTest::cancelAll()
{
    // Their buttons first: a click ends a wait, which then leaves the list.
    QList<QPointer<QAbstractButton>> buttons;
    for (const WaitingTest *test : std::as_const(WaitingTest::all()))
        buttons.append(test->cancelButton());
    for (const QPointer<QAbstractButton> &button : std::as_const(buttons)) {
        if (button && button->isEnabled())
            button->click();
    }
}
