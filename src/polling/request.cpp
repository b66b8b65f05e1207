/*
 * Builds requests through the factories and runs them. process() either takes a job's turn or
 * reads or writes the tag as its access allows. The hand-over helpers report to the job's HandOver
 * when there is one, and otherwise to the tag under the ticket.
 */
#include "polling/request.h"

#include "core/debugqt.h"
#include "core/exchangelease.h"
#include "core/tag.h"

Request Request::read(Tag *tag)
{
    Request request;
    request.setTag(tag);
    return request;
}

Request Request::write(Tag *tag, const QVariant &value)
{
    Request request;
    request.setType(Write);
    request.setTag(tag);
    request.setValue(value);
    return request;
}

Request Request::job(const Device *device, int priority, std::function<bool()> work,
                     std::shared_ptr<HandOver> handOver)
{
    std::function<JobTurn()> turn;
    // An empty work leaves turn empty, and takeTurn() then answers Failed.
    if (work)
        turn = [work = std::move(work)] { return work() ? JobTurn::Done : JobTurn::Failed; };
    return job(device, priority, std::move(turn), std::move(handOver));
}

Request Request::job(const Device *device, int priority, std::function<JobTurn()> turn,
                     std::shared_ptr<HandOver> handOver)
{
    Request request;
    request.m_type = Job;
    request.m_device = device;
    request.m_priority = priority;
    request.m_turn = std::move(turn);
    // A job always counts as a hand-over, even with a null handOver; then isAwaited() is false and
    // endHandOver() does nothing.
    request.m_handOver = true;
    request.m_jobHandOver = std::move(handOver);
    return request;
}

bool Request::isAwaited() const
{
    if (m_jobHandOver)
        return m_jobHandOver->isAwaited();
    return m_tag && m_tag->isHandOverAwaited(m_ticket);
}

void Request::endHandOver(bool processed) const
{
    if (m_jobHandOver)
        m_jobHandOver->finish(processed);
    else if (m_tag)
        m_tag->tagRequested(m_ticket, processed);
}

void Request::letAhead(int count) const
{
    if (m_jobHandOver)
        m_jobHandOver->letAhead(count);
}

void Request::setTag(Tag *tag)
{
    m_tag = tag;
    // Device and priority are copied now, so a later change of the tag's priority does not reorder
    // a queued request; a null tag gives no device and priority 0.
    m_device = tag ? tag->device() : nullptr;
    m_priority = tag ? tag->priority() : 0;
}

void Request::setHandOver(quint64 ticket)
{
    m_handOver = true;
    m_ticket = ticket;
}

bool Request::process() const
{
    if (m_type == Job)
        return takeTurn() == JobTurn::Done;
    if (!m_tag)
        return false;
    SLOG_INFO << m_tag->path();
    const int access = m_tag->access();
    if (m_type == Read && accessAllowsRead(access))
        m_tag->read();
    else if (m_type == Write && accessAllowsWrite(access))
        m_tag->write(m_value);
    else {
        SLOG_ERR << QStringLiteral("can't process tag '%1', incompatible access type and request type")
                        .arg(m_tag->path());
        return false;
    }
    // Abandoned on the line: the tag may be gone.
    return !ExchangeLease::isAbandoned() && m_tag->stateFlag() == ServerItem::StateOk;
}

JobTurn Request::takeTurn() const
{
    return m_type == Job && m_turn ? m_turn() : JobTurn::Failed;
}

bool Request::timedOut() const
{
    return m_type != Job && m_tag && m_tag->state() == ServerItem::TimeoutError;
}
