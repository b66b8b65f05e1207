#include "editors/device/taglistread.h"

#include "core/device.h"
#include "core/exchangelease.h"
#include "core/tag.h"

TagListRead::TagListRead(Device *device, const QList<Tag *> &tags, int silentExchanges)
    : m_device(device)
    , m_tags(tags)
    , m_silentExchanges(silentExchanges)
{
}

JobTurn TagListRead::readNext()
{
    if (ExchangeLease::isAbandoned())
        return JobTurn::Failed;
    const int i = finished();
    if (i >= m_tags.size())
        return JobTurn::Done;
    Tag *tag = m_tags.at(i);
    const quint64 answers = m_device->answerCount();
    tag->read();
    // Abandoned on the line: the device and its tags may be gone.
    if (ExchangeLease::isAbandoned())
        return JobTurn::Failed;
    const int code = tag->state();
    // After the exchange's frames, so the traffic reads in order.
    m_device->postMessage(code == ServerItem::NoError ? QStringLiteral("v = %1").arg(tag->value().toString())
                                                      : QStringLiteral(" "));
    QMutexLocker locker(&m_mutex);
    if (code == ServerItem::LinkError)
        m_silent = true;
    else if (m_device->answerCount() != answers)
        m_silentExchanges = 0;
    else if (code == ServerItem::TimeoutError)
        m_silent = ++m_silentExchanges >= 2;
    m_finished = i + 1;
    if (m_silent)
        return JobTurn::Failed;
    if (m_finished == m_tags.size())
        return JobTurn::Done;
    // Unanswered: the next tag tells at once whether the instrument is silent.
    return m_silentExchanges > 0 ? JobTurn::AgainAtOnce : JobTurn::Again;
}

int TagListRead::finished() const
{
    QMutexLocker locker(&m_mutex);
    return m_finished;
}

bool TagListRead::fellSilent() const
{
    QMutexLocker locker(&m_mutex);
    return m_silent;
}

int TagListRead::silentExchanges() const
{
    QMutexLocker locker(&m_mutex);
    return m_silentExchanges;
}
