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
