#include "core/debugqt.h"
#include "core/utils.h"
#include "polling/pollingtree.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <climits>
#include <memory>
#include <utility>

#include <modbus/modbus.h>

// Polling over lines that misbehave as real ones do: an instrument that
// answers late on a serial line, one that answers as another unit over TCP,
// a serial line that vanishes and comes back. No late or foreign reply ever
// becomes a value, and a line that comes back is polled again by itself.
class TstFaultyLines : public QObject
{
    Q_OBJECT

private:
    // The values the tags took, as the worker set them.
    class ValueLog
    {
    public:
        void follow(Tag *tag)
        {
            QObject::connect(tag, &Tag::valueChanged, tag, [this, tag](const QVariant &value) {
                QMutexLocker locker(&m_mutex);
                m_values[tag].append(value.toInt());
            }, Qt::DirectConnection);
        }
        QList<int> values(Tag *tag) const
        {
            QMutexLocker locker(&m_mutex);
            return m_values.value(tag);
        }

    private:
        mutable QMutex m_mutex;
        QHash<Tag *, QList<int>> m_values;
    };

    // Three devices on one RTU line, 200 ms time-out, polled every 1 s:
    // slave 1 (silentCount tags) gets no answer from the simulated line,
    // slaves 2 and 3 (two tags each) answer.
    struct SharedLine
    {
        static constexpr int SilentRegister = 30;
        static constexpr int AnsweringRegister = 10;
        static constexpr int AnsweringValue = 1234;
        static constexpr int PeriodMs = 1000;
        static constexpr int TimeoutMs = 200;

        SharedLine(PollingTree &tree, int silentCount)
            : m_tree(tree)
        {
            tree.sim.setSlaveAddresses({2, 3});
            tree.sim.setRegisters(AnsweringRegister, {AnsweringValue, AnsweringValue});
            for (int slave = 1; slave <= 3; ++slave) {
                Device *device = tree.addDevice(QStringLiteral("S%1").arg(slave), slave, TimeoutMs);
                devices.append(device);
                const int count = slave == 1 ? silentCount : 2;
                const int first = slave == 1 ? SilentRegister : AnsweringRegister;
                for (int i = 0; i < count; ++i) {
                    Tag *tag = PollingTree::addChannel(device, QStringLiteral("R%1").arg(first + i), first + i,
                                                       10, PeriodMs);
                    (slave == 1 ? silent : answering).append(tag);
                }
            }
        }

        void attach()
        {
            for (Device *device : std::as_const(devices))
                QVERIFY(m_tree.port->attachDeviceToPeriodRequest(device));
        }
        void detach()
        {
            for (Device *device : std::as_const(devices))
                QVERIFY(m_tree.port->detachDeviceFromPeriodRequest(device));
        }

        // How often the least asked tag of slave 1 was asked.
        int leastAsked(const QList<QByteArray> &requests) const
        {
            int least = INT_MAX;
            for (int i = 0; i < silent.size(); ++i)
                least = qMin(least, countOf(requests, 1, SilentRegister + i));
            return least;
        }

        // Requests to the slave (at the register, when given) among the RTU frames.
        static int countOf(const QList<QByteArray> &requests, int slave, int reg = -1)
        {
            int count = 0;
            for (const QByteArray &frame : requests) {
                if (frame.size() < 8 || quint8(frame.at(0)) != slave)
                    continue;
                if (reg < 0 || ((quint8(frame.at(2)) << 8) | quint8(frame.at(3))) == reg)
                    ++count;
            }
            return count;
        }

        QList<Device *> devices;
        QList<Tag *> silent;
        QList<Tag *> answering;

    private:
        PollingTree &m_tree;
    };

    static QString errorText(int errnum)
    {
        return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(modbus_strerror(errnum))).arg(errnum);
    }

private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    // Channels at registers 900, 5, 6, 7 and 8, polled every 2 s over RTU;
    // the instrument answers 900 only once the product has given up on it
    // (its error line is in the device's traffic), however long that took:
    // the late reply used to become the next tag's value with "No error".
    void lateRtuReplyNeverBecomesAValue()
    {
        PollingTree tree(false);
        QVERIFY(tree.ok());
        const QList<int> registers = {900, 5, 6, 7, 8};
        for (int reg : registers)
            tree.sim.setRegister(reg, quint16(reg == 900 ? 898 : 101 * reg));
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 500);
        const auto givenUp = [device] {
            return device->messages().filter(QStringLiteral(" reading 'P/D/R900' - ")).size();
        };
        // The instrument's thread lets go of the filter before the tree goes.
        std::atomic<bool> ending{false};
        const auto stopFirst = qScopeGuard([&] {
            ending = true;
            tree.sim.stop();
        });
        tree.sim.setReplyFilter([&](const QByteArray &request, const QByteArray &reply) {
            // Register 900 = 0384h, after the slave address and the function.
            if (request.size() < 4 || quint8(request.at(2)) != 0x03 || quint8(request.at(3)) != 0x84)
                return reply;
            const qsizetype before = givenUp();
            QDeadlineTimer deadline(20000);
            while (givenUp() == before && !deadline.hasExpired() && !ending)
                QThread::msleep(5);
            return reply;
        });
        ValueLog log;
        QList<Tag *> tags;
        for (int reg : registers) {
            tags.append(PollingTree::addChannel(device, QStringLiteral("R%1").arg(reg), reg, 10, 2000));
            log.follow(tags.last());
        }

        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        // Two rounds after a late reply.
        QTRY_VERIFY_WITH_TIMEOUT(tree.readAddresses().count(8) >= 2 && tree.sim.replyCount() >= 9, 20000);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));

        QVERIFY(log.values(tags.at(0)).isEmpty());
        QCOMPARE(tags.at(0)->state(), int(ServerItem::TimeoutError));
        for (int i = 1; i < tags.size(); ++i) {
            const QList<int> values = log.values(tags.at(i));
            QVERIFY2(values.size() >= 2, qPrintable(tags.at(i)->name()));
            for (int value : values)
                QCOMPARE(value, 101 * registers.at(i));
            QCOMPARE(tags.at(i)->state(), int(ServerItem::NoError));
        }
        // Each late reply was dropped, counted and shown as such.
        QVERIFY(tree.port->droppedReplyCount() >= 2);
        const QString lateReply = to_hex(ModbusSimulator::withCrc(QByteArray::fromHex("0103020382")));
        const QStringList dropped = device->messages().filter(QStringLiteral(" RX dropped (no request awaits it): "));
        QVERIFY(dropped.size() >= 2);
        for (const QString &line : dropped)
            QVERIFY2(line.endsWith(lateReply), qPrintable(line));
    }

    // One RTU line, 1 s period, 200 ms time-out: slave 1 silent (or
    // answering past its time-out), slaves 2 and 3 answering. Slave 1 is
    // asked once per cycle, each of its tags in turn; the others keep their
    // period, and no late reply becomes a value.
    void silentSlaveCostsItsLineOneTimeoutPerCycle_data()
    {
        QTest::addColumn<int>("silentTags");
        QTest::addColumn<bool>("answersLate"); // false: slave 1 never answers
        QTest::newRow("3 tags, silent") << 3 << false;
        QTest::newRow("5 tags, silent") << 5 << false;
        QTest::newRow("3 tags, answering past the time-out") << 3 << true;
    }
    void silentSlaveCostsItsLineOneTimeoutPerCycle()
    {
        QFETCH(int, silentTags);
        QFETCH(bool, answersLate);
        PollingTree tree(false);
        QVERIFY(tree.ok());
        SharedLine line(tree, silentTags);
        if (answersLate) {
            tree.sim.setSlaveAddresses({1, 2, 3});
            // Slave 1's reply goes just before the next reply to another
            // slave: past its time-out (the line carries one exchange at a
            // time) and met by that slave's exchange, however slow the
            // machine. One not sent before slave 1 is asked again is lost.
            auto late = std::make_shared<QByteArray>();
            tree.sim.setReplyFilter([late](const QByteArray &request, const QByteArray &reply) {
                if (quint8(request.at(0)) == 1) {
                    *late = reply;
                    return QByteArray();
                }
                return std::exchange(*late, QByteArray()) + reply;
            });
        }
        ValueLog log;
        for (Tag *tag : line.answering)
            log.follow(tag);
        for (Tag *tag : line.silent)
            log.follow(tag);

        line.attach();
        // Until every tag of slave 1 has had its turn twice.
        QTRY_VERIFY_WITH_TIMEOUT(line.leastAsked(tree.sim.requests()) >= 2, 15000 * silentTags);
        line.detach();

        const QList<QByteArray> requests = tree.sim.requests();
        const int asked = SharedLine::countOf(requests, 1);
        const int cycles = SharedLine::countOf(requests, 2, SharedLine::AnsweringRegister);
        QVERIFY2(asked <= cycles + 1, qPrintable(QStringLiteral("slave 1 asked %1 times in %2 cycles")
                                                      .arg(asked).arg(cycles)));
        for (Tag *tag : line.silent)
            QVERIFY(log.values(tag).isEmpty());
        for (Tag *tag : line.answering) {
            QVERIFY(log.values(tag).size() >= cycles - 1);
            for (int value : log.values(tag))
                QCOMPARE(value, SharedLine::AnsweringValue);
        }
        if (answersLate)
            QTRY_VERIFY_WITH_TIMEOUT(tree.port->droppedReplyCount() >= 1, 5000);
    }

    // Slave 1 answers again: each of its tags, also those that waited for
    // its next turn, gets its value.
    void aSlaveThatAnswersAgainIsReadWhole()
    {
        PollingTree tree(false);
        QVERIFY(tree.ok());
        SharedLine line(tree, 3);
        tree.sim.setRegisters(SharedLine::SilentRegister, {501, 502, 503});
        ValueLog log;
        for (Tag *tag : line.silent)
            log.follow(tag);
        line.attach();
        QTRY_VERIFY_WITH_TIMEOUT(SharedLine::countOf(tree.sim.requests(), 1) >= 2, 30000);

        tree.sim.setSlaveAddresses({1, 2, 3});
        for (int i = 0; i < line.silent.size(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT(log.values(line.silent.at(i)).contains(501 + i), 30000);
        line.detach();
        for (int i = 0; i < line.silent.size(); ++i) {
            for (int value : log.values(line.silent.at(i)))
                QCOMPARE(value, 501 + i);
        }
    }

    // A register the instrument never answers (900) among answered ones of
    // the same slave: the others are read every cycle all the same.
    void anUnansweredRegisterHoldsUpNoOtherTag()
    {
        PollingTree tree(false);
        QVERIFY(tree.ok());
        tree.sim.setRegisters(5, {505, 606});
        tree.sim.setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
            return ((quint8(request.at(2)) << 8) | quint8(request.at(3))) == 900 ? QByteArray() : reply;
        });
        Device *device = tree.addDevice(QStringLiteral("D"), 1, SharedLine::TimeoutMs);
        const QList<int> registers = {900, 5, 6};
        QList<Tag *> tags;
        ValueLog log;
        for (int reg : registers) {
            tags.append(PollingTree::addChannel(device, QStringLiteral("R%1").arg(reg), reg, 10,
                                                SharedLine::PeriodMs));
            log.follow(tags.last());
        }
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QTRY_VERIFY_WITH_TIMEOUT(SharedLine::countOf(tree.sim.requests(), 1, 900) >= 6, 60000);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));

        const int asked = SharedLine::countOf(tree.sim.requests(), 1, 900);
        QVERIFY(log.values(tags.at(0)).isEmpty());
        for (int i = 1; i < tags.size(); ++i) {
            const QList<int> values = log.values(tags.at(i));
            QVERIFY2(values.size() >= asked - 1, qPrintable(QStringLiteral("%1: %2 values in %3 cycles")
                                                                 .arg(tags.at(i)->name())
                                                                 .arg(values.size())
                                                                 .arg(asked)));
            QVERIFY(!values.contains(0));
        }
    }

    // The instrument answers as another unit (TCP) or slave (RTU): polling
    // never shows its value, says why, and reads again once the right one
    // answers.
    void foreignUnitNeverBecomesAValue_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void foreignUnitNeverBecomesAValue()
    {
        QFETCH(bool, tcp);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setRegister(10, 1010);
        tree.sim.setWrongSlave(true);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 300);
        Tag *tag = PollingTree::addChannel(device, QStringLiteral("A"), 10, 10, 50);
        ValueLog log;
        log.follow(tag);

        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QTRY_VERIFY_WITH_TIMEOUT(tree.sim.replyCount() >= 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(tag->errorText(), errorText(EMBBADSLAVE), 5000);
        QCOMPARE(tag->state(), int(ServerItem::ModbusError));
        QVERIFY(log.values(tag).isEmpty());

        tree.sim.setWrongSlave(false);
        QTRY_COMPARE_WITH_TIMEOUT(tag->value().toInt(), 1010, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(tag->state(), int(ServerItem::NoError), 5000);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        for (int value : log.values(tag))
            QCOMPARE(value, 1010);
    }

    // Polling over a pseudo-terminal that vanishes and comes back under the
    // same name (a USB adapter plugged out and in): polling fails while it
    // is gone and resumes by itself, with no click of the user.
    void vanishedSerialLineResumesPolling()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.filePath(QStringLiteral("ttyUSB0"));
        PollingTree tree(false);
        QVERIFY(tree.ok());
        tree.sim.stop();
        QVERIFY(tree.sim.startRtu(link));
        QVERIFY(tree.port->setSerialName(link));
        tree.sim.setRegister(20, 1);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 300);
        Tag *tag = PollingTree::addChannel(device, QStringLiteral("A"), 20, 10, 50);

        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QTRY_COMPARE_WITH_TIMEOUT(tag->value().toInt(), 1, 5000);
        QCOMPARE(tag->state(), int(ServerItem::NoError));

        tree.sim.stop();
        QTRY_COMPARE_WITH_TIMEOUT(tag->state(), int(ServerItem::LinkError), 5000);
        QCOMPARE(tag->errorText(), QString::fromLocal8Bit(modbus_strerror(ENOENT)));

        tree.sim.setRegister(20, 2);
        QVERIFY(tree.sim.startRtu(link));
        QTRY_COMPARE_WITH_TIMEOUT(tag->value().toInt(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(tag->state(), int(ServerItem::NoError), 5000);
        QVERIFY(tree.port->isThreadRunning());
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }
};

QTEST_GUILESS_MAIN(TstFaultyLines)
#include "tst_faultylines.moc"
