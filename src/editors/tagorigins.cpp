/*
 * Keeps a record of where each tag's current value came from, and a copy of those origins beside
 * each settings snapshot the device keeps: the instrument's data, the buffer and the recovery
 * copy. Each Origins is one default for all tags plus entries for the tags that differ from it.
 * The snapshot operations copy whole Origins between the current set and these optional copies. A
 * restore turns Given into User, and untracked() stands in for a copy that was never taken.
 */
#include "editors/tagorigins.h"

void TagOrigins::beginSession()
{
    // Only the first call of a session demotes anything; later calls change nothing.
    if (m_inSession)
        return;
    m_inSession = true;
    // The file's values that no read reaches from now on are unknown; the
    // user's stay the user's.
    const auto demote = [](Origins &origins) {
        if (origins.others == Given)
            origins.others = Unknown;
        for (auto it = origins.tags.begin(); it != origins.tags.end(); ++it) {
            if (it.value() == Given)
                it.value() = Unknown;
        }
    };
    // Only the current origins are demoted; copies kept beside snapshots stay as they were.
    demote(m_current);
}

TagOrigins::Origin TagOrigins::origin(const QString &tag) const
{
    return m_current.of(tag);
}

void TagOrigins::set(const QString &tag, Origin origin)
{
    // A tag equal to the default keeps no entry: with others User, set(tag, User) removes the
    // tag's entry instead of storing a duplicate.
    if (origin == m_current.others)
        m_current.tags.remove(tag);
    else
        m_current.tags.insert(tag, origin);
}

void TagOrigins::giveAllToUser()
{
    m_current = Origins{{}, User};
}

void TagOrigins::storeDeviceData()
{
    Origins snapshot{{}, Unknown};
    for (auto it = m_current.tags.cbegin(); it != m_current.tags.cend(); ++it) {
        if (it.value() == Read)
            snapshot.tags.insert(it.key(), Read);
    }
    m_deviceData = snapshot;
}

void TagOrigins::deviceDataRead(const QString &tag)
{
    if (m_deviceData)
        m_deviceData->tags.insert(tag, Read);
}

TagOrigins::Origin TagOrigins::deviceDataOrigin(const QString &tag) const
{
    return m_deviceData ? m_deviceData->of(tag) : untracked().of(tag);
}

void TagOrigins::saveToBuffer()
{
    m_buffer = m_current;
    m_recovery.reset();
}

void TagOrigins::restoreFromBuffer()
{
    // A buffer never saved counts as untracked; the current origins become the recovery copy, so
    // cancelRestore() can bring them back.
    const Origins target = m_buffer.value_or(untracked());
    m_recovery = m_current;
    m_current = restored(target);
}

void TagOrigins::cancelRestore()
{
    const Origins target = m_recovery.value_or(untracked());
    m_buffer = m_current;
    m_current = restored(target);
}

void TagOrigins::rollbackToDeviceData()
{
    // The instrument's copy comes back as it is, without restored(), so Read stays Read.
    const Origins target = m_deviceData.value_or(untracked());
    m_recovery = m_current;
    m_current = target;
}

void TagOrigins::rollbackToFileData()
{
    m_recovery = m_current;
    giveAllToUser();
}

TagOrigins::Origins TagOrigins::restored(const Origins &origins)
{
    Origins result = origins;
    if (result.others == Given)
        result.others = User;
    for (auto it = result.tags.begin(); it != result.tags.end(); ++it) {
        if (it.value() == Given)
            it.value() = User;
    }
    return result;
}

TagOrigins::Origins TagOrigins::untracked() const
{
    // Before the session such a snapshot held the file's values; once it begins, no read is known
    // to have reached it.
    return Origins{{}, m_inSession ? Unknown : Given};
}
