#pragma once

#include "core/jobturn.h"

#include <QList>
#include <QMutex>

class Device;
class Tag;

// A read of several tags of one device as one job on the port's exchange
// thread, one tag a turn (the port's polled reads that fall due go between
// two turns, unless the instrument left the last one unanswered): each
// result goes to the device's traffic as it comes, and the
// window takes the finished ones while it waits. The job stops once the
// instrument is silent (the link lost, or two exchanges in a row that
// received nothing at all; any answer ends a silence), and touches nothing
// once it is abandoned.
class TagListRead
{
public:
    // silentExchanges: exchanges without an answer just before this read.
    TagListRead(Device *device, const QList<Tag *> &tags, int silentExchanges);
    Q_DISABLE_COPY_MOVE(TagListRead)

    // The port's exchange thread, as the job's turn: reads the next tag.
    JobTurn readNext();

    // Any thread: how many tags, from the first, are done with; whether
    // the read stopped at the instrument's silence; the exchanges in a row
    // without an answer at the end.
    int finished() const;
    bool fellSilent() const;
    int silentExchanges() const;

private:
    Device *const m_device;
    const QList<Tag *> m_tags;
    mutable QMutex m_mutex;
    int m_finished = 0;
    bool m_silent = false;
    int m_silentExchanges = 0;
};
