#include "core/channel.h"

#include "core/debugqt.h"
#include "core/tag.h"

#include <cmath>

Channel::Channel(Tag *tag)
    : QObject(tag)
    , m_tag(tag)
{
    connect(tag, &Tag::valueChanged, this, &Channel::onTagValueChanged);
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

void Channel::onTagValueChanged(const QVariant &value)
{
    const double y = value.toDouble();
    const double x = double(m_tag->time().toMSecsSinceEpoch());
    const QString name = m_tag->name();
    LOG_INFO << name << "->" << value;

    if (m_threshold > 0.0 && !m_history.isEmpty() && std::abs(m_history.last().y() - y) < m_threshold)
        return;

    m_history.append(QPointF(x, y));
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
