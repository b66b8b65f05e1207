// "From device" as one job on the port's thread, against the simulated
// instrument through the hand-made model page: it takes turns with the
// port's polled reads, stops at a lost link, touches nothing once given up,
// and a Cancel that meets an answer leaves tags and status agreeing.

#include "support/samplepage.h"

#include "core/debugqt.h"
#include "core/exchangelease.h"
#include "core/port.h"
#include "core/tag.h"
#include "core/utils.h"
#include "polling/portthread.h"
#include "polling/worker.h"
#include "support/answersaftergivingup.h"
#include "support/pageactions.h"
#include "support/watchdog.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <optional>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using testsupport::TagDef;

namespace {

QPushButton *button(const DeviceEditor *editor, const char *name)
{
    auto *found = editor->findChild<QPushButton *>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

// The registers the instrument was asked to read, in order.
QList<int> readAddresses(const QList<ModbusRequest> &requests)
{
    QList<int> addresses;
    for (const ModbusRequest &r : requests) {
        if (r.isRead())
            addresses << r.address;
    }
    return addresses;
}

// A second device of the port (at the same slave unless told): one register
// tag at 0x50, a channel when period is given.
Device *addOther(PageFixture &fixture, int period = 0, int slave = PageFixture::Slave)
{
    Device *other = fixture.port()->addDevice(QStringLiteral("other"), -1);
    TagDef def;
    def.name = QStringLiteral("other_value");
    def.address = 0x50;
    def.access = QStringLiteral("ReadOnly");
    if (period > 0)
        def.configGroup = {QStringLiteral("channel"), QStringLiteral("Channels")};
    other->load(testsupport::deviceMap(QStringLiteral("OTHER-1"), {def}));
    other->setAddress(slave);
    other->setResponseTimeout(PageFixture::ResponseTimeoutMs);
    other->setEnabled(true);
    Tag *tag = other->tag(def.name);
    tag->setRequestDelay(0);
    if (period > 0) {
        tag->setPeriod(period);
        other->addChannel(tag);
        other->queueChannelTag(def.name);
    }
    return other;
}

} // namespace

class TagListReadTest : public QObject
{
    Q_OBJECT

private:
    // The sample bench, and a way to act once the instrument was asked.
    struct Bench : sample::Bench {
        using sample::Bench::Bench;
        // Runs then() from the window's events once the instrument has been
        // asked for the register.
        void whenAsked(int address, std::function<void()> then) { fixture.whenAsked(address, editor, std::move(then)); }
    };

    std::optional<testsupport::Watchdog> m_watchdog;

private slots:
    void initTestCase() { DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError); }
    // Every function drives the line: a hang fails at once.
    void init() { m_watchdog.emplace(120); }
    void cleanup() { m_watchdog.reset(); }

    // While the list is read, the port's polled reads that fall due go
    // between two of its tags: the other device keeps its values, and the
    // list is read whole and in order.
    void aPolledDeviceKeepsItsTurnDuringFromDevice()
    {
        Bench b;
        QVERIFY(b.check());
        Device *other = addOther(b.fixture, 40);
        b.fixture.instrument().setRegisters(0x50, {5050});
        b.fixture.instrument().setDelay(30);
        QVERIFY(b.fixture.port()->attachDeviceToPeriodRequest(other));
        Tag *polled = other->tag(QStringLiteral("other_value"));
        QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), 5050, 10000);

        b.fixture.clearRequests();
        {
            const testsupport::Watchdog watchdog(60);
            b.readAll();
        }
        QVERIFY2(b.editor->statusText().contains(QLatin1String("completed successfully")),
                 qPrintable(b.editor->statusText()));
        QVERIFY(b.fixture.port()->detachDeviceFromPeriodRequest(other));
        const QList<int> asked = readAddresses(b.fixture.requests());
        QList<int> list;
        for (int address : asked) {
            if (address != 0x50)
                list << address;
        }
        QCOMPARE(list.first(), sample::ChannelReg);
        QCOMPARE(list.count(sample::GainReg), 1);
        QVERIFY(list.indexOf(sample::GainReg) < list.indexOf(sample::OffsetReg));
        const int first = int(asked.indexOf(list.first()));
        const int last = int(asked.lastIndexOf(list.last()));
        const int between = int(asked.mid(first, last - first).count(0x50));
        QVERIFY2(between >= 2, qPrintable(QStringLiteral("%1 polled reads in %2 requests").arg(between).arg(asked.size())));
        QCOMPARE(b.tag("gain")->value().toFloat(), 2.5f);
    }

    // A list of N tags ends after N requests, each tag asked once, in the
    // order of the list; a read that never moved on would hang here.
    void aListReadEndsAfterOneRequestATag()
    {
        Bench b;
        QVERIFY(b.check());
        const QStringList names = b.editor->settingsTagList() + b.editor->stateTagList();
        QList<int> expected;
        for (const QString &name : names) {
            if (const int address = int(b.fixture.tag(name)->registerAddress()); !expected.contains(address))
                expected << address;
        }
        b.fixture.clearRequests();
        {
            const testsupport::Watchdog watchdog(60);
            QVERIFY(b.editor->readTagsFromDeviceByList(names));
        }
        QCOMPARE(readAddresses(b.fixture.requests()), expected);
    }

    // On a line that polling already fills, a click takes turns with the
    // polled reads at their usual priority: it reads every tag and ends as
    // a success, neither timed out nor cut short, at about twice its time
    // alone rather than behind every polled read.
    void aClickEndsBesidePollingThatFillsTheLine()
    {
        Bench b;
        QVERIFY(b.check());
        Device *other = addOther(b.fixture, 20);
        b.fixture.instrument().setRegisters(0x50, {5050});
        Tag *polled = other->tag(QStringLiteral("other_value"));
        // Eight more polled tags: 20 ms answers, 180 ms a cycle of 20 ms.
        for (int i = 0; i < 8; ++i) {
            Tag *more = other->createTag(QStringLiteral("more%1").arg(i));
            more->setDeviceType(polled->deviceType());
            more->setAddressText(QStringLiteral("%1").arg(0x60 + i));
            more->setAccess(AccessReadOnly);
            more->setReadFunc(3);
            more->setRequestDelay(0);
            more->setPriority(PageFixture::Priority);
            more->setEnabled(true);
            more->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
            more->setPeriod(20);
            other->addChannel(more);
            other->queueChannelTag(more->name());
        }
        b.fixture.instrument().setDelay(20);
        QVERIFY(b.fixture.port()->attachDeviceToPeriodRequest(other));
        QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), 5050, 10000);
        // The line cannot keep up: polling drops reads.
        QTRY_VERIFY_WITH_TIMEOUT(b.fixture.port()->portThread()->droppedCount() > 0, 10000);

        b.fixture.clearRequests();
        b.tag("gain")->setValue(QVariant());
        {
            const testsupport::Watchdog watchdog(60);
            b.readAll();
        }
        const QString status = b.editor->statusText();
        QVERIFY(b.fixture.port()->detachDeviceFromPeriodRequest(other));
        QVERIFY2(status.contains(QLatin1String("completed successfully")), qPrintable(status));
        QCOMPARE(b.tag("gain")->value().toFloat(), 2.5f);
        // Polled reads went between the click's, one at a time.
        QList<ModbusRequest> asked = b.fixture.requests();
        while (!asked.isEmpty() && asked.last().address >= 0x50)
            asked.removeLast();
        int clicked = 0;
        int polledBetween = 0;
        int run = 0;
        for (const ModbusRequest &r : asked) {
            if (r.address < 0x50) {
                ++clicked;
                run = 0;
            } else if (clicked > 0) {
                ++polledBetween;
                QVERIFY2(++run <= 2, qPrintable(QStringLiteral("%1 polled reads in a row").arg(run)));
            }
        }
        QVERIFY(std::any_of(asked.cbegin(), asked.cend(), [](const ModbusRequest &r) { return r.address >= 0x60; }));
        QVERIFY2(polledBetween >= clicked / 2, qPrintable(QStringLiteral("%1 polled reads beside %2").arg(polledBetween).arg(clicked)));
    }

    // A silent instrument ends "From device" after two unanswered tags, also
    // while another device of the port polls: a tag left unanswered is
    // followed at once by the next, not by the polled reads due meanwhile.
    // Noise on the line after each polled answer (bytes that are no reply,
    // or a reply of the silent unit with a broken CRC) is nobody's answer:
    // the silent device's log shows none of it.
    void aSilentInstrumentEndsTheReadBesidePolling_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QByteArray>("noise"); // after each answer of the polled device
        QByteArray broken = ModbusSimulator::withCrc(QByteArray::fromHex("0103020007")); // the silent unit's
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x5a);
        const QByteArray burst = QByteArray::fromHex("01ff13");
        QTest::newRow("tcp") << true << QByteArray();
        QTest::newRow("rtu") << false << QByteArray();
        QTest::newRow("tcp, a noise burst after each answer") << true << burst;
        QTest::newRow("rtu, a noise burst after each answer") << false << burst;
        QTest::newRow("rtu, a broken reply of the silent unit after each answer") << false << broken;
    }
    void aSilentInstrumentEndsTheReadBesidePolling()
    {
        QFETCH(bool, tcp);
        QFETCH(QByteArray, noise);
        Bench b(tcp ? PageFixture::Tcp : PageFixture::Rtu);
        QVERIFY(b.check());
        constexpr int otherSlave = PageFixture::Slave + 1;
        Device *other = addOther(b.fixture, 40, otherSlave);
        b.fixture.instrument().setSlaveAddresses({otherSlave});
        b.fixture.instrument().setRegisters(0x50, {5050});
        if (!noise.isEmpty()) {
            b.fixture.instrument().setReplyFilter(
                [noise](const QByteArray &, const QByteArray &reply) { return reply + noise; });
        }
        const int ownLines = int(b.device()->messages().size());
        QVERIFY(b.fixture.port()->attachDeviceToPeriodRequest(other));
        Tag *polled = other->tag(QStringLiteral("other_value"));
        QTRY_COMPARE_WITH_TIMEOUT(polled->value().toInt(), 5050, 10000);

        b.fixture.clearRequests();
        {
            const testsupport::Watchdog watchdog(60);
            b.readAll();
        }
        const QString status = b.editor->statusText();
        // Polling goes on after the read: a polled read follows the last
        // silent one, however late the machine lets it come.
        const auto polledAfterTheRead = [&b] {
            const QList<ModbusRequest> asked = b.fixture.requests();
            const auto last = std::find_if(asked.crbegin(), asked.crend(),
                                           [](const ModbusRequest &r) { return r.slave == PageFixture::Slave; });
            return last != asked.crend() && last != asked.crbegin();
        };
        QTRY_VERIFY_WITH_TIMEOUT(polledAfterTheRead(), 10000);
        QVERIFY(b.fixture.port()->detachDeviceFromPeriodRequest(other));
        QVERIFY2(!status.contains(QLatin1String("completed successfully")), qPrintable(status));
        const QList<ModbusRequest> asked = b.fixture.requests();
        QList<int> silentAt;
        for (int i = 0; i < asked.size(); ++i) {
            if (asked.at(i).slave == PageFixture::Slave)
                silentAt << i;
        }
        QCOMPARE(silentAt.size(), 2);
        QVERIFY2(silentAt.at(1) == silentAt.at(0) + 1,
                 qPrintable(QStringLiteral("requests %1 and %2").arg(silentAt.at(0)).arg(silentAt.at(1))));
        // Polling went on after the read.
        QVERIFY(silentAt.at(1) < asked.size() - 1);
        const QStringList own = b.device()->messages().mid(ownLines);
        QVERIFY2(own.filter(QStringLiteral("RX dropped")).isEmpty(), qPrintable(own.join('\n')));
        if (!noise.isEmpty()) // dropped all the same, and counted
            QVERIFY(b.fixture.port()->droppedReplyCount() > 0);
    }

    // An instrument that answers every request after its time-out is no
    // silent one: each late answer, dropped, counts as its answer, and
    // "From device" asks every tag of the list.
    void anInstrumentThatAlwaysAnswersLateIsNotSilent_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void anInstrumentThatAlwaysAnswersLateIsNotSilent()
    {
        QFETCH(bool, tcp);
        Bench b(tcp ? PageFixture::Tcp : PageFixture::Rtu);
        QVERIFY(b.check());
        QStringList names;
        QList<int> expected;
        for (const QString &name : b.editor->settingsTagList()) {
            const int address = int(b.fixture.tag(name)->registerAddress());
            if (!expected.contains(address) && expected.size() < 4) {
                names << name;
                expected << address;
            }
        }
        QCOMPARE(expected.size(), 4);
        // Each answer comes once the read has given up on it.
        const testsupport::AnswersAfterGivingUp late(b.fixture.instrument(), b.device());
        const int lines = int(b.device()->messages().size());
        b.fixture.clearRequests();
        b.editor->readTagsFromDeviceByList(names);
        // The instrument, busy with its late answers, takes the last
        // requests in its own time.
        QVERIFY(b.fixture.instrument().waitForRequests(int(expected.size()), 10000));
        QCOMPARE(readAddresses(b.fixture.requests()), expected);
        for (const QString &name : names) {
            QVERIFY2(b.fixture.tag(name)->errorText() != QLatin1String("Not requested: the device did not answer"),
                     qPrintable(name));
        }
        // The late answers, in the device's own log.
        const QStringList dropped = b.device()->messages().mid(lines).filter(QStringLiteral("RX dropped"));
        QVERIFY2(!dropped.isEmpty(), qPrintable(b.device()->messages().mid(lines).join('\n')));
        QStringList replies;
        for (const QByteArray &reply : b.fixture.instrument().replies())
            replies << to_hex(reply);
        for (const QString &line : dropped)
            QVERIFY2(replies.contains(line.section(QStringLiteral(": "), -1)), qPrintable(line));
    }

    // A late answer belongs to the unit that sent it. Beside a polled device
    // whose instrument answers after its time-out, a silent instrument ends
    // "From device" after two requests all the same, and each device's log
    // holds only its own unit's frames: the late answers, dropped during
    // whichever exchange they met, reach the polled device's log.
    void aLateAnswerIsItsOwnUnits_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void aLateAnswerIsItsOwnUnits()
    {
        QFETCH(bool, tcp);
        Bench b(tcp ? PageFixture::Tcp : PageFixture::Rtu);
        QVERIFY(b.check());
        constexpr int otherSlave = PageFixture::Slave + 1;
        Device *other = addOther(b.fixture, 300, otherSlave);
        other->setResponseTimeout(200);
        ModbusSimulator &instrument = b.fixture.instrument();
        instrument.setSlaveAddresses({otherSlave});
        instrument.setRegisters(0x50, {5050});
        // Each of its answers comes once its read has given up on it.
        const testsupport::AnswersAfterGivingUp late(instrument, other);
        const int ownLines = int(b.device()->messages().size());
        const int otherLines = int(other->messages().size());
        QVERIFY(b.fixture.port()->attachDeviceToPeriodRequest(other));
        // A late answer is on its way before the click.
        QTRY_VERIFY_WITH_TIMEOUT(b.fixture.port()->droppedReplyCount() > 0, 10000);

        b.fixture.clearRequests();
        {
            const testsupport::Watchdog watchdog(60);
            b.readAll();
        }
        const quint64 droppedDuringRead = b.fixture.port()->droppedReplyCount();
        QVERIFY(b.fixture.port()->detachDeviceFromPeriodRequest(other));
        // What went out for the silent device, by its log; the instrument,
        // busy with its late answers, receives them in its own time.
        const QStringList own = b.device()->messages().mid(ownLines);
        QVERIFY2(own.filter(QStringLiteral(" TX(")).size() == 2, qPrintable(own.join('\n')));
        const auto silentAsked = [&b] {
            int count = 0;
            for (const ModbusRequest &r : b.fixture.requests())
                count += r.slave == PageFixture::Slave ? 1 : 0;
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(silentAsked(), 2, 10000);

        // The unit a dropped line's frame names: the slave of an RTU frame,
        // the unit id of a TCP one.
        const auto unitOf = [tcp](const QString &line) {
            const QStringList bytes = line.section(QStringLiteral(": "), -1).split(QLatin1Char(' '));
            const int at = tcp ? 6 : 0;
            return bytes.size() > at ? bytes.at(at).toInt(nullptr, 16) : -1;
        };
        QVERIFY2(own.filter(QStringLiteral("RX dropped")).isEmpty(), qPrintable(own.join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(!other->messages().mid(otherLines).filter(QStringLiteral("RX dropped")).isEmpty(),
                                 10000);
        const QStringList dropped = other->messages().mid(otherLines).filter(QStringLiteral("RX dropped"));
        for (const QString &line : dropped)
            QVERIFY2(unitOf(line) == otherSlave, qPrintable(line));
        QVERIFY(droppedDuringRead > 0);
    }

    // The link lost at the first tag ends the read there: the rest are not
    // requested, and no further connection is tried.
    void aLostLinkEndsTheRead_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }
    void aLostLinkEndsTheRead()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        QVERIFY(b.check());
        const int lines = int(b.device()->messages().size());
        b.fixture.instrument().stop();
        b.readAll();
        const QList<Tag *> tags = b.device()->tags();
        Tag *first = tags.first();
        QCOMPARE(first->state(), int(ServerItem::LinkError));
        const QString reason = first->errorText();
        QVERIFY(!reason.isEmpty());
        for (Tag *tag : tags.mid(1)) {
            if (tag->isEnabled())
                QCOMPARE(tag->errorText(), QStringLiteral("Not requested: the device did not answer"));
        }
        // One exchange failed: the first tag's.
        const QStringList added = b.device()->messages().mid(lines);
        static const QRegularExpression failed(QStringLiteral("error \\d+ reading"));
        QCOMPARE(added.filter(failed).size(), 1);
        QCOMPARE(added.filter(reason).size(), 2);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("with errors")), qPrintable(b.editor->statusText()));
    }

    // Cancel, or the device removed, while the list read waits for an
    // answer: no further tag is read. Cancelled, the traffic log ends the
    // read with its request, the answer that came as dropped and the
    // cancel; removed, nothing touches the device (under the address
    // sanitizer).
    void nothingMoreOnceGivenUp_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("cancel") << false;
        QTest::newRow("device removed") << true;
    }
    void nothingMoreOnceGivenUp()
    {
        QFETCH(bool, remove);
        Bench b;
        QVERIFY(b.check());
        Device *other = addOther(b.fixture);
        b.fixture.instrument().setRegisters(0x50, {5050});
        // The answer is held until the window has given up, and it comes
        // while the given-up exchange still waits for it.
        b.fixture.instrument().holdRepliesAt(sample::GainReg);
        b.device()->setResponseTimeout(10000);
        QPointer<Device> device = b.device();
        const Worker *worker = b.fixture.port()->worker();
        const qint64 cancelled = worker->cancelledCount();
        int lines = 0;
        int sent = 0;
        b.whenAsked(sample::GainReg, [&] {
            sent = b.fixture.requestCount();
            lines = int(device->messages().size());
            if (!remove) {
                button(b.editor, "btnModBusCancel")->click();
                return;
            }
            b.fixture.port()->removeDevice(device->name());
            delete device.data();
        });
        b.readAll();
        b.fixture.instrument().releaseHeld();
        QCOMPARE(device.isNull(), remove);
        QVERIFY(sent > 0);
        // The late answer comes.
        QVERIFY(b.fixture.instrument().waitForReplies(sent, 10000));

        // The next exchange of the port comes after the given-up one is through.
        Tag *spare = other->tag(QStringLiteral("other_value"));
        QCOMPARE(b.fixture.port()->processTagByThread(spare, false), int(Port::HandOverFinished));
        QCOMPARE(spare->value().toInt(), 5050);
        const QList<int> asked = readAddresses(b.fixture.requests());
        QCOMPARE(asked.mid(asked.indexOf(sample::GainReg)), (QList<int>{sample::GainReg, 0x50}));
        // Given up, not dropped: the line kept up.
        QCOMPARE(worker->droppedCount(), qint64(0));
        QVERIFY(worker->cancelledCount() > cancelled);
        if (remove)
            return;
        // Besides the window's own words, only the end of the given-up exchange.
        const QStringList added = device->messages().mid(lines);
        static const QRegularExpression exchanged(QStringLiteral("^( |v = .*|.*(reading|TX|RX|Success).*)$"));
        const QStringList traffic = added.filter(exchanged);
        const QString all = added.join(QLatin1Char('\n'));
        QCOMPARE(traffic.size(), 3);
        QVERIFY2(traffic.at(0).contains(QLatin1String(" TX(")), qPrintable(all));
        QVERIFY2(traffic.at(1).contains(QLatin1String(" RX dropped (no request awaits it): ")), qPrintable(all));
        QVERIFY2(traffic.at(2).endsWith(QStringLiteral(" reading %1 cancelled").arg(b.tag("gain")->path())), qPrintable(all));
        QCOMPARE(b.tag("gain")->errorText(), QStringLiteral("Request cancelled"));
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("offset")));
    }

    // Cancel given the moment an answer is being taken: that tag keeps the
    // instrument's reading and reads as read; the read stops after it.
    void aCancelThatMeetsAnAnswerKeepsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("next");
        QTest::newRow("a tag amid the list") << QStringLiteral("gain") << QStringLiteral("offset");
        QTest::newRow("the last tag") << QStringLiteral("parity") << QString();
    }
    void aCancelThatMeetsAnAnswerKeepsIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, next);
        Bench b;
        QVERIFY(b.check());
        b.fixture.instrument().setRegisters(0x40, {1, 7, 2}); // parity 2, the form holds 1
        Tag *met = b.fixture.tag(name);
        QVERIFY(met && met->isEnabled());
        QVERIFY(met == b.device()->tags().last() || !next.isEmpty());
        const QVariant before = met->value();
        QSemaphore taking;
        std::atomic<bool> armed{true};
        // The exchange thread holds on with the answer in hand, as a thread
        // the machine holds up would, until the window has given up.
        connect(met, &Tag::valueChanged, met, [&](const QVariant &value) {
            if (!value.isValid() || QThread::currentThread() == met->thread() || !armed.exchange(false))
                return;
            taking.release();
            const QDeadlineTimer deadline(500);
            while (!ExchangeLease::isAbandoned() && !deadline.hasExpired())
                QThread::msleep(1);
        }, Qt::DirectConnection);
        QPushButton *cancel = button(b.editor, "btnModBusCancel");
        QTimer probe;
        probe.setInterval(1);
        connect(&probe, &QTimer::timeout, cancel, [&] {
            if (taking.tryAcquire())
                cancel->click();
        });
        probe.start();
        b.readAll();
        probe.stop();
        QVERIFY(!armed.load());

        QCOMPARE(met->state(), int(ServerItem::NoError));
        QVERIFY(met->value() != before);
        QVERIFY(!b.editor->isTagValueUnknown(name));
        if (name == QLatin1String("gain"))
            QCOMPARE(b.page()->dspnGain->value(), 2.5);
        for (Tag *tag : b.device()->tags()) {
            if (tag != b.fixture.tag(next))
                QVERIFY2(tag->errorText() != QLatin1String("Request cancelled"), qPrintable(tag->name()));
        }
        if (!next.isEmpty()) {
            QCOMPARE(b.fixture.tag(next)->errorText(), QStringLiteral("Request cancelled"));
            QVERIFY(!readAddresses(b.fixture.requests()).contains(sample::OffsetReg));
        }
    }
};

QTEST_MAIN(TagListReadTest)
#include "tst_taglistread.moc"
