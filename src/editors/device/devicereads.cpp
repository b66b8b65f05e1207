#include "editors/device/devicereads.h"
#include "ui_deviceeditor.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/cancellablewait.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/editorstatusline.h"
#include "editors/device/taglookup.h"
#include "editors/device/taglistread.h"

#include <QScopeGuard>

// Recorded under the editor's class, as its own records are.
#define LOG_EDITOR_INFO FT_LOG_RECORD(4, ftlog::className(m_editor))

DeviceReads::DeviceReads(DeviceEditor *editor)
    : m_editor(editor)
{
}

QString DeviceReads::failureText(const Tag *tag, const Device *device)
{
    const QString text = tag->errorText();
    return text.isEmpty() ? device->errorText() : text;
}

bool DeviceReads::checkDevice(int baudIndex, int parityIndex)
{
    if (!m_editor->m_device)
        return false;
    // A device without an address is never asked: unit 0 is every
    // instrument on the line, and no other address stands in for it.
    if (!m_editor->isSlaveAddress(m_editor->deviceAddress())) {
        m_editor->showMessage(
            DeviceEditor::tr(
                "<p style=\"color: red;\">The address of device %1 is not known: enter it on the \"Net\" page.</p>")
                .arg(m_editor->deviceName().toHtmlEscaped()));
        m_editor->updateButtons();
        return false;
    }
    if (m_editor->isDeviceChecked()) {
        m_editor->showMessage(DeviceEditor::tr("<p style=\"color: green;\">Device checked succeefully</p>"));
        m_editor->updateButtons();
        emit m_editor->changed();
        return true;
    }
    const Port *port = m_editor->devicePort();
    if (port && port->portType() == Port::ModbusTcp) {
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: black;\">Try to check the device at address %1 via %2...</p>")
                .arg(m_editor->deviceAddress())
                .arg(port->settingsText().toHtmlEscaped()));
    } else {
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: black;\">Try to check the device at address %1 on %2 bits/sec...</p>")
                .arg(m_editor->deviceAddress())
                .arg(port ? port->baudrate() : 0));
    }
    QPointer<Device> guard = m_editor->m_device;
    bool ok = false;
    {
        const DeviceEditor::BusyScope scope(m_editor);
        CancellableWait wait(m_editor->ui->btnModBusCancel);
        // Cancel may have been clicked while the scope let events run.
        ok = m_editor->m_device->checkByThread(baudIndex, parityIndex,
                                               [this, &wait] { return m_editor->busy && wait.step(); });
    }
    if (!guard)
        return false;
    if (!ok) {
        // The reason (no answer, another model, a refused connection) as the device has it.
        QString reason = m_editor->m_device->errorText();
        if (reason.startsWith(QLatin1String("*** ")))
            reason.remove(0, 4);
        m_editor->showMessage(reason.isEmpty()
                                  ? DeviceEditor::tr("<p style=\"color: red;\">Error checking device</p>")
                                  : DeviceEditor::tr("<p style=\"color: red;\">Error checking device: %1</p>")
                                        .arg(reason.toHtmlEscaped()));
        m_editor->updateButtons();
        return false;
    }
    m_editor->showMessage(DeviceEditor::tr("<p style=\"color: green;\">Device checked succeefully</p>"));
    m_editor->updateButtons();
    emit m_editor->deviceCheckChanged(true);
    emit m_editor->changed();
    return true;
}

void DeviceReads::checkOffDevice()
{
    const bool wasChecked = m_editor->isDeviceChecked();
    LOG_EDITOR_INFO << (wasChecked ? "true" : "false");
    if (wasChecked) {
        m_editor->m_device->clearCheckResult();
        emit m_editor->deviceCheckChanged(false);
        emit m_editor->changed();
    }
    m_editor->updateButtons();
}

bool DeviceReads::readTag(const QString &name)
{
    if (!m_editor->isDeviceChecked()) {
        m_editor->showMessage(
            DeviceEditor::tr("Failure to read tag '%1': device %2 is not checked.").arg(name, m_editor->deviceName()));
        return false;
    }
    Tag *tag = findTag(m_editor->m_device, name);
    if (!tag)
        return false;
    QPointer<Tag> guard(tag);
    const bool wasUnknown = m_editor->isTagValueUnknown(name);
    const bool exchanged = exchangeTag(tag, false, QVariant());
    if (!guard || !m_editor->m_device)
        return false;
    const int address = m_editor->deviceAddress();
    if (exchanged) {
        takeReading(name, wasUnknown);
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: green;\">Successful reading of the tag '%1'.</p>").arg(name));
        m_editor->logModbusMessage(address, QStringLiteral("v = %1").arg(tag->value().toString()));
        return true;
    }
    m_editor->logModbusMessage(address, QStringLiteral(" "));
    m_editor->showMessage(DeviceEditor::tr("<p style=\"color: red;\">Failure to read tag '%1': %2.</p>")
                              .arg(name, failureText(tag, m_editor->m_device)));
    return false;
}

bool DeviceReads::exchangeTag(Tag *tag, bool write, const QVariant &value)
{
    // Once the instrument is silent the rest of the operation is not sent,
    // each request would wait for its own time-out. Silent is a lost link,
    // or two exchanges in a row that received nothing at all; any answer (a
    // value, an exception, a late answer dropped) ends a silence, so one
    // slow or refused register stops nothing.
    if (m_silentInScope && m_editor->isBusy()) {
        tag->setState(ServerItem::TimeoutError, DeviceEditor::tr("Not requested: the device did not answer"));
        return false;
    }
    QPointer<Tag> guard(tag);
    const quint64 answers = m_editor->m_device ? m_editor->m_device->answerCount() : 0;
    int result = Port::HandOverFinished;
    if (Port *port = m_editor->devicePort()) {
        // Every wait is an operation: nothing else starts meanwhile.
        const DeviceEditor::BusyScope scope(m_editor);
        CancellableWait wait(m_editor->ui->btnModBusCancel);
        result = port->processTagByThread(tag, write, value, [this, &wait] { return m_editor->busy && wait.step(); });
    } else if (write) {
        tag->write(value);
    } else {
        tag->read();
    }
    if (!guard)
        return false;
    const int code = tag->state();
    if (result == Port::HandOverCancelled || code == ServerItem::LinkError)
        m_silentInScope = true;
    else if (m_editor->m_device && m_editor->m_device->answerCount() != answers)
        m_silentExchanges = 0;
    else if (result != Port::HandOverFinished || code == ServerItem::TimeoutError)
        m_silentInScope = ++m_silentExchanges >= 2;
    return result == Port::HandOverFinished && code == ServerItem::NoError;
}

bool DeviceReads::readChannel(const QString &name)
{
    LOG_EDITOR_INFO << name;
    if (!m_editor->m_device || !m_editor->m_device->channelNames().contains(name))
        return false;
    return readTag(name);
}

bool DeviceReads::readChannels()
{
    LOG_EDITOR_INFO;
    if (!m_editor->m_device)
        return false;
    if (canReadAsOneJob()) {
        const DeviceEditor::BusyScope scope(m_editor);
        const ReadCount count = readTagList(tagsNamed(m_editor->m_device->channelNames()), true);
        return m_editor->m_device && !count.interrupted && count.failed == 0;
    }
    bool ok = true;
    for (const QString &name : m_editor->m_device->channelNames()) {
        if (!readTag(name))
            ok = false;
        if (!m_editor->m_device)
            return false;
    }
    return ok;
}

bool DeviceReads::readTagsFromDeviceByList(const QStringList &names)
{
    LOG_EDITOR_INFO;
    if (!m_editor->isDeviceChecked()) {
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: red;\">Device %1 is not checked.</p>").arg(m_editor->deviceName()));
        return false;
    }
    m_editor->showMessage(QString());
    int failed = 0;
    if (canReadAsOneJob()) {
        const DeviceEditor::BusyScope scope(m_editor);
        const ReadCount count = readTagList(tagsNamed(names), true);
        failed = count.failed + (count.interrupted ? 1 : 0);
    } else {
        DeviceEditor::BusyScope scope(m_editor);
        for (const QString &name : names) {
            if (scope.isCancelled())
                break;
            if (!readTag(name))
                ++failed;
            m_editor->letEventsRun();
        }
    }
    LOG_EDITOR_INFO << failed << " / " << names.size();
    m_editor->updateButtons();
    return failed == 0;
}


bool DeviceReads::readTagsFromDevice()
{
    LOG_EDITOR_INFO;
    if (!m_editor->isDeviceChecked()) {
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: red;\">Device %1 is not checked.</p>").arg(m_editor->deviceName()));
        return false;
    }
    ReadCount count;
    {
        DeviceEditor::BusyScope scope(m_editor);
        count = readEnabledTags();
        if (!m_editor->m_device)
            return false;
        showReadResult(count);
    }
    m_editor->updateButtons();
    return count.read == 0 || count.failed < count.read;
}

DeviceReads::ReadCount DeviceReads::readEnabledTags()
{
    m_editor->m_device->values().beginSession();
    m_editor->showMessage(QString());
    m_editor->logModbusMessage(m_editor->deviceAddress(), QString(66, QLatin1Char('-')));
    m_editor->updateButtons();
    const ReadCount count = readTagList(m_editor->deviceTags());
    if (!m_editor->m_device)
        return count;
    LOG_EDITOR_INFO << count.failed << " / " << count.read;
    if (count.read > 0 && count.failed < count.read)
        emit m_editor->changed();
    return count;
}

DeviceReads::ReadCount DeviceReads::readEnabledUnknownTags()
{
    QList<Tag *> unknown;
    for (Tag *tag : m_editor->deviceTags()) {
        if (tag->isEnabled() && needsFetch(tag->name()))
            unknown.append(tag);
    }
    const ReadCount count = readTagList(unknown);
    // Those still not read show no value, and are named.
    for (Tag *tag : m_editor->deviceTags()) {
        if (!unknown.contains(tag) || !m_editor->isTagValueUnknown(tag->name()))
            continue;
        if (!m_unreadInScope.contains(tag->name()))
            m_unreadInScope.append(tag->name());
        m_editor->showTagInField(tag->name());
    }
    return count;
}

bool DeviceReads::canReadAsOneJob() const
{
    return m_editor->devicePort() && m_editor->isDeviceChecked() && !m_silentInScope;
}

QList<Tag *> DeviceReads::tagsNamed(const QStringList &names) const
{
    QList<Tag *> tags;
    for (const QString &name : names) {
        if (Tag *tag = findTag(m_editor->m_device, name))
            tags.append(tag);
    }
    return tags;
}

DeviceReads::ReadCount DeviceReads::readTagList(const QList<Tag *> &tags, bool disabledToo)
{
    Port *port = m_editor->devicePort();
    if (!m_editor->busy || !canReadAsOneJob())
        return readTagsOneByOne(tags);
    // One job on the port's thread reads them all; the window takes each
    // result as it comes and waits once, with Cancel at hand.
    QList<Tag *> asked;
    QList<bool> wasUnknown;
    for (Tag *tag : tags) {
        if (!tag->isEnabled() && !disabledToo) {
            tag->clearState();
            continue;
        }
        asked.append(tag);
        wasUnknown.append(m_editor->isTagValueUnknown(tag->name()));
    }
    ReadCount count;
    if (asked.isEmpty())
        return count;
    // Followed through guarded pointers: a tag may go while events run.
    const QList<QPointer<Tag>> list(asked.cbegin(), asked.cend());
    auto read = std::make_shared<TagListRead>(m_editor->m_device, asked, m_silentExchanges);
    int taken = 0;
    const auto takeFinished = [&] {
        const int finished = read->finished();
        for (; taken < finished && m_editor->m_device; ++taken)
            finishListedRead(list.at(taken), wasUnknown.at(taken), taken + 1 == finished, count);
    };
    int result = Port::HandOverFinished;
    {
        const DeviceEditor::BusyScope scope(m_editor);
        CancellableWait wait(m_editor->ui->btnModBusCancel);
        result = port->runOnPortThread(
            m_editor->m_device, [read] { return read->readNext(); },
            [&] {
                takeFinished();
                return m_editor->busy && wait.step();
            },
            std::vector<const Tag *>(asked.cbegin(), asked.cend()));
    }
    if (!m_editor->m_device) {
        count.interrupted = true;
        return count;
    }
    takeFinished();
    m_silentExchanges = read->silentExchanges();
    if (result == Port::HandOverFinished && !read->fellSilent())
        return count;
    // The tag on the line when the wait ended, then those never asked.
    m_silentInScope = true;
    bool onTheLine = !read->fellSilent();
    for (; taken < list.size(); ++taken) {
        Tag *tag = list.at(taken);
        if (!tag)
            continue;
        ++count.read;
        ++count.failed;
        m_failedInScope.insert(tag->name());
        if (onTheLine && result == Port::HandOverCancelled)
            tag->setState(ServerItem::TimeoutError, Port::tr("Request cancelled"));
        else if (onTheLine && result == Port::HandOverTimedOut)
            tag->setState(ServerItem::TimeoutError, tag->errorString(ServerItem::TimeoutError, 0));
        else
            tag->setState(ServerItem::TimeoutError, DeviceEditor::tr("Not requested: the device did not answer"));
        onTheLine = false;
        if (!m_editor->busy) {
            count.interrupted = true;
            break;
        }
    }
    return count;
}

void DeviceReads::takeReading(const QString &name, bool wasUnknown)
{
    m_editor->m_device->values().setOrigin(name, TagOrigins::Read);
    m_editor->followValue(name, wasUnknown, true);
}

void DeviceReads::finishListedRead(Tag *tag, bool wasUnknown, bool last, ReadCount &count)
{
    if (!tag)
        return;
    ++count.read;
    const QString name = tag->name();
    if (tag->state() == ServerItem::NoError) {
        takeReading(name, wasUnknown);
        if (tag->isModified())
            tag->setModified(false);
        // The status follows the read without a layout per tag.
        if (last)
            m_editor->showMessage(
                DeviceEditor::tr("<p style=\"color: green;\">Successful reading of the tag '%1'.</p>").arg(name));
        return;
    }
    ++count.failed;
    m_failedInScope.insert(name);
    if (last)
        m_editor->showMessage(DeviceEditor::tr("<p style=\"color: red;\">Failure to read tag '%1': %2.</p>")
                                  .arg(name, failureText(tag, m_editor->m_device)));
}

DeviceReads::ReadCount DeviceReads::readTagsOneByOne(const QList<Tag *> &tags)
{
    ReadCount count;
    // The tags are followed through guarded pointers: events run between
    // two reads, and a tag may go meanwhile.
    QList<QPointer<Tag>> list;
    for (Tag *tag : tags)
        list.append(tag);
    for (const QPointer<Tag> &tag : std::as_const(list)) {
        if (!m_editor->busy || !m_editor->m_device) {
            count.interrupted = true;
            break;
        }
        if (!tag)
            continue;
        if (!tag->isEnabled()) {
            tag->clearState();
            continue;
        }
        ++count.read;
        // A tag that could not be read keeps the user's edit and its mark,
        // or stays unknown.
        const QString name = tag->name();
        if (readTag(name)) {
            if (tag && tag->isModified())
                tag->setModified(false);
        } else {
            ++count.failed;
            m_failedInScope.insert(name);
        }
        m_editor->letEventsRun();
    }
    return count;
}

void DeviceReads::showReadResult(const ReadCount &count)
{
    if (!count.interrupted) {
        const bool withErrors = count.failed > 0;
        m_editor->showMessage(
            DeviceEditor::tr("<p style=\"color: %1;\">Read data from device is completed %2.</p>")
                .arg(withErrors ? QStringLiteral("red") : QStringLiteral("green"),
                     withErrors ? DeviceEditor::tr("with errors") : DeviceEditor::tr("successfully")));
    } else {
        m_editor->showMessage(DeviceEditor::tr("<p style=\"color: red;\">Read data from device is interrupted.</p>"));
    }
}

void DeviceReads::readAllFromDevice()
{
    if (!m_editor->m_device || m_editor->isAnyEditorBusy())
        return;
    if (!m_editor->isDeviceChecked()) {
        emit m_editor->connecting();
        if (!m_editor->isDeviceChecked())
            return;
    }
    m_editor->reloadFileBuffer();
    ReadCount total;
    {
        DeviceEditor::BusyScope scope(m_editor);
        total = readEnabledTags();
        if (!m_editor->m_device)
            return;
        if (total.read > 0 && total.failed == total.read) {
            // The read reached nothing: every value is unknown now, and
            // the form shows none of them. The rules read nothing more.
            m_fetchLinkLost = true;
            m_editor->refillFields();
            m_unreadInScope.clear();
            if (!m_editor->m_device)
                return;
            showReadResult(total);
            return;
        }
        if (total.interrupted) {
            // What was read is shown, the rest shows none; the rules read
            // nothing more now, so what they bring into use stays unknown.
            m_editor->refillFields();
        } else {
            // The form's rules may enable tags the read skipped (a variant,
            // a relay block, a point count): they are read as they are
            // enabled, and what is enabled at the end has been read before
            // the result.
            constexpr int kMaxFillPasses = 4;
            for (int pass = 0; pass < kMaxFillPasses && !total.interrupted; ++pass) {
                m_fetchFailures = 0;
                m_editor->refillFields();
                if (!m_editor->m_device)
                    return;
                total.failed += m_fetchFailures;
                const ReadCount more = readEnabledUnknownTags();
                total.read += more.read;
                total.failed += more.failed;
                total.interrupted = total.interrupted || more.interrupted || scope.isCancelled();
                if (more.read == 0)
                    break;
            }
        }
        if (!m_editor->m_device)
            return;
        showReadResult(total);
        const QString notice = takeUnreadNotice();
        if (!notice.isEmpty())
            m_editor->showMessage(m_editor->statusText() + notice);
    }
    // Only a read of every tag is the instrument's settings; after an error
    // or an abort the tags that were read just keep their new values.
    if (!total.interrupted && total.failed == 0) {
        int state = Device::StateReadFromDevice | (m_editor->m_device->tagState() & Device::StateReadingArchive);
        if (m_editor->isAttachedToPeriodRequest())
            state |= Device::StatePolled;
        m_editor->m_device->setTagState(state);
        m_editor->m_device->storeDeviceData();
    }
    m_editor->updateButtons();
    emit m_editor->changed();
}

bool DeviceReads::needsFetch(const QString &tagName) const
{
    return m_editor->m_device && m_editor->m_device->values().inSession() && m_editor->isTagValueUnknown(tagName)
        && !m_failedInScope.contains(tagName);
}

void DeviceReads::fetchBeforeEnabling(Tag *tag)
{
    const QString name = tag->name();
    // A page may hold the editor's signals back while it switches a group:
    // the busy state, the device check and the traffic lines still go out.
    const bool wasBlocked = m_editor->blockSignals(false);
    const auto reblock = qScopeGuard([this, wasBlocked] { m_editor->blockSignals(wasBlocked); });
    DeviceEditor::BusyScope scope(m_editor);
    bool read = false;
    if (!scope.isCancelled() && !m_fetchLinkLost) {
        if (!m_editor->isDeviceChecked())
            emit m_editor->connecting();
        read = m_editor->isDeviceChecked() && readTag(name);
    }
    if (!m_editor->m_device || !findTag(m_editor->m_device, name))
        return;
    if (read) {
        // The read brings the tag into use: the snapshot from the
        // instrument holds its value from now on.
        m_editor->m_device->setDeviceDataTagValue(name, tag->value());
        m_editor->showTagInField(name);
        return;
    }
    // One lost link is enough: the other tags of the same choice are not
    // tried, each would wait for its own time-out.
    const int code = tag->state();
    if (code == ServerItem::LinkError || code == ServerItem::TimeoutError || !m_editor->isDeviceChecked())
        m_fetchLinkLost = true;
    ++m_fetchFailures;
    m_failedInScope.insert(name);
    if (!m_unreadInScope.contains(name))
        m_unreadInScope.append(name);
    m_editor->setOrigin(name, TagOrigins::Unknown);
}

void DeviceReads::finishFetches()
{
    m_fetchLinkLost = false;
    m_failedInScope.clear();
    const QString notice = takeUnreadNotice();
    if (notice.isEmpty())
        return;
    m_editor->m_status->setTextToDraw(notice);
    // The change that ran the rule may be reported after it (a bound combo
    // box reports once the page's own slot ran): the notice stays beside it.
    QMetaObject::invokeMethod(
        m_editor,
        [editor = m_editor, notice] {
            if (!editor->statusText().contains(notice))
                editor->showMessage(editor->statusText() + notice);
        },
        Qt::QueuedConnection);
}

QString DeviceReads::takeUnreadNotice()
{
    if (m_unreadInScope.isEmpty())
        return QString();
    const QString text
        = DeviceEditor::tr("Not read from the device: %1. These fields show no value and are not written "
                           "until you set them.")
              .arg(m_unreadInScope.join(QStringLiteral(", ")));
    m_unreadInScope.clear();
    m_editor->logModbusMessage(m_editor->deviceAddress(), text);
    return QStringLiteral("<p style=\"color: red;\">%1</p>").arg(text);
}

void DeviceReads::resetSilence()
{
    m_silentInScope = false;
    m_silentExchanges = 0;
}

void DeviceReads::beginEnabling()
{
    ++m_enablingDepth;
}

void DeviceReads::endEnabling()
{
    if (--m_enablingDepth == 0 && !m_editor->isBusy()) {
        finishFetches();
        m_editor->m_status->drawPending();
    }
}
