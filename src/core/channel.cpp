/*
 * Wraps one channel tag for the window. Value, type and error are read through the tag on each
 * call. Each value the tag delivers becomes a history point of (time stamp, value) and an
 * appendData() signal. A positive threshold drops values too close to the last kept point.
 */
#include "core/channel.h"

#include "core/debugqt.h"
#include "core/tag.h"

#include <cmath>

Channel::Channel(Tag *tag)
    : QObject(tag)
    , m_tag(tag)
{
    // Every value with its own time stamp; values of the polling threads
    // arrive in batches instead of one queued event each.
    connect(tag, &Tag::valueDelivered, this, &Channel::onTagValueDelivered);
}

Channel::~Channel()
{
    LOG_INFO << "";
}

QString Channel::tagName() const
{
    return m_tag->name();
}

int Channel::toInt() const
{
    return m_tag->value().toInt();
}

float Channel::toFloat() const
{
    return m_tag->value().toFloat();
}

bool Channel::hasError() const
{
    return m_tag->state() != ServerItem::NoError;
}

void Channel::onTagValueDelivered(const QVariant &value, qint64 msecs)
{
    const double y = value.toDouble();
    const double x = double(msecs);
    const QString name = m_tag->name();
    LOG_INFO << name << "->" << value;

    // With a threshold of 0.5 and a last kept value of 10.0, a value of 10.3 is dropped: it is
    // neither kept in the history nor passed on, and the next value is still compared with 10.0.
    if (m_threshold > 0.0 && !m_history.isEmpty() && std::abs(m_history.last().y() - y) < m_threshold)
        return;

    m_history.append(QPointF(x, y));
    // The history keeps at most HistorySize points; the oldest goes first.
    while (m_history.size() > HistorySize)
        m_history.removeFirst();
    emit appendData(name, value);
}

bool Channel::readChannel()
{
    LOG_INFO << "";
    m_tag->read();
    return true;
}
