#include "polling/request.h"

#include "core/debugqt.h"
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

void Request::setTag(Tag *tag)
{
    m_tag = tag;
    m_priority = tag ? tag->priority() : 0;
}

void Request::setHandOver(quint64 ticket)
{
    m_handOver = true;
    m_ticket = ticket;
}

bool Request::process() const
{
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
    return m_tag->stateFlag() == ServerItem::StateOk;
}
