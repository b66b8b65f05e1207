#pragma once

// An instrument that answers late by the product's own clock: a reply to a
// request it picks goes only once the device's traffic log holds one more
// line with the marker than when the request came (by default an error
// line of a read: the product gave up on the request), however long the
// product took to get there on a busy machine. A fixed delay is late only
// as long as the product looks in time, and early once the product's
// thread was kept from the line for longer than the delay's margin.
//
// The reply waits on the instrument's thread (in its reply filter); a
// request that comes meanwhile is taken once the reply went, as with a
// held reply. The object lets a waiting reply go and takes its filter off
// when it ends: let it end before the device and the instrument.

#include "core/device.h"
#include "support/modbussimulator.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace testsupport {

class AnswersAfterGivingUp
{
public:
    using Pick = std::function<bool(const QByteArray &request)>;

    AnswersAfterGivingUp(ModbusSimulator &sim, const Device *device, Pick late = {},
                         QString marker = QStringLiteral(" reading '"))
        : m_sim(sim)
    {
        m_sim.setReplyFilter([state = m_state, device, late = std::move(late), marker = std::move(marker)](
                                 const QByteArray &request, const QByteArray &reply) {
            // Counted before the end is looked at: the end waits for a
            // filter that saw it not yet come, and one that comes later
            // touches nothing.
            const Running running(state->running);
            if (state->ending || (late && !late(request)))
                return reply;
            const auto lines = [device, &marker] { return device->messages().filter(marker).size(); };
            const qsizetype before = lines();
            const QDeadlineTimer deadline(60000);
            while (!state->ending && !deadline.hasExpired() && lines() == before)
                QThread::msleep(2);
            return reply;
        });
    }

    ~AnswersAfterGivingUp()
    {
        m_state->ending = true;
        m_sim.setReplyFilter({});
        while (m_state->running.load() > 0)
            QThread::msleep(1);
    }

    AnswersAfterGivingUp(const AnswersAfterGivingUp &) = delete;
    AnswersAfterGivingUp &operator=(const AnswersAfterGivingUp &) = delete;

    // Requests of functions 1-6, 15 and 16 that start at a register address.
    static Pick atAddress(int address, bool tcp)
    {
        return [address, tcp](const QByteArray &request) {
            const int at = tcp ? 8 : 2; // after the MBAP header or the slave, and the function
            return request.size() >= at + 2
                && ((quint8(request.at(at)) << 8) | quint8(request.at(at + 1))) == address;
        };
    }

private:
    struct State
    {
        std::atomic<bool> ending{false};
        std::atomic<int> running{0};
    };
    struct Running
    {
        explicit Running(std::atomic<int> &count) : m_count(count) { ++m_count; }
        ~Running() { --m_count; }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;
        std::atomic<int> &m_count;
    };

    ModbusSimulator &m_sim;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace testsupport
