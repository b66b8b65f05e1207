/*
 * Tests how a Channel passes on its tag's values. Each new value is emitted through appendData and
 * added to a bounded history of points, where x is the tag's time in milliseconds and y is the
 * value as a number. The fixture builds a server, a port, a device and one tag in the "Channel"
 * config group, and the device makes a channel of it. The tests cover type preservation, skipped
 * empty values, the history limit, the threshold dead band, delivery across threads, and removal
 * together with the tag.
 */
#include "core/channel.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

struct Fixture {
    Server server;
    Device *device;
    Tag *tag;
    Channel *channel;
    Fixture()
    {
        device = server.addPort(QStringLiteral("COM1"))->addDevice(QStringLiteral("Dev"));
        tag = device->createTag(QStringLiteral("pH"));
        tag->setConfigGroup({QStringLiteral("Channel"), QStringLiteral("pH")});
        device->addChannel(tag);
        // The channel is looked up by the tag's name, "pH", after addChannel has made it.
        channel = device->channel(QStringLiteral("pH"));
    }
};

} // namespace

class TstChannel : public QObject
{
    Q_OBJECT

private slots:
    void everyValuePassesUnchanged_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("y");
        QTest::newRow("int") << QVariant(7) << 7.0;
        QTest::newRow("float") << QVariant::fromValue(2.5f) << 2.5;
        // A bool is drawn as 1.0, while appendData still carries the bool itself.
        QTest::newRow("bool") << QVariant(true) << 1.0;
    }
    void everyValuePassesUnchanged()
    {
        QFETCH(QVariant, value);
        QFETCH(double, y);
        Fixture f;
        QSignalSpy spy(f.channel, &Channel::appendData);
        f.tag->setValue(value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("pH"));
        const QVariant passed = spy.first().at(1);
        QCOMPARE(passed.typeId(), value.typeId());
        QCOMPARE(passed, value);
        QCOMPARE(f.channel->history().size(), 1);
        QCOMPARE(f.channel->history().first().y(), y);
        // x is the tag's timestamp in milliseconds since the epoch, as a double.
        QCOMPARE(f.channel->history().first().x(), double(f.tag->time().toMSecsSinceEpoch()));
    }

    // A tag left without a value (a measurement of another mode) is no
    // point of the series: nothing is passed on, nothing drawn.
    void noValueIsNoPoint()
    {
        Fixture f;
        f.tag->setValue(7);
        QSignalSpy spy(f.channel, &Channel::appendData);
        f.tag->setValue(QVariant());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.channel->history().size(), 1);
        QCOMPARE(f.channel->history().first().y(), 7.0);
    }

    void historyKeepsTheLast120Points()
    {
        Fixture f;
        QSignalSpy spy(f.channel, &Channel::appendData);
        // HistorySize + 1 values, 0 through HistorySize, push out the first one, so the history
        // starts at 1 and ends at HistorySize.
        for (int i = 0; i < Channel::HistorySize + 1; ++i)
            f.tag->setValue(i);
        QCOMPARE(spy.count(), Channel::HistorySize + 1);
        const QList<QPointF> history = f.channel->history();
        QCOMPARE(history.size(), Channel::HistorySize);
        QCOMPARE(history.first().y(), 1.0);
        QCOMPARE(history.last().y(), double(Channel::HistorySize));
    }

    void equalValuesAreAllKeptWithoutThreshold()
    {
        Fixture f;
        QSignalSpy spy(f.channel, &Channel::appendData);
        for (int i = 0; i < 3; ++i)
            f.tag->setValue(5);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(f.channel->history().size(), 3);
    }

    void deadBand()
    {
        Fixture f;
        f.channel->setThreshold(1.0);
        QSignalSpy spy(f.channel, &Channel::appendData);
        f.tag->setValue(10.0);  // first point always passes
        f.tag->setValue(10.5);  // within the band: dropped
        f.tag->setValue(11.0);  // exactly the threshold: passes
        f.tag->setValue(9.9);   // far enough: passes
        // The band is measured from the last passed point: 9.9 is 1.1 from 11.0 and passes, though
        // it is only 0.6 from the dropped 10.5.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(f.channel->history().size(), 3);
    }

    void valuesFromAWorkerThreadArriveInTheGuiThread()
    {
        Fixture f;
        QThread *gui = QThread::currentThread();
        QThread *seen = nullptr;
        connect(f.channel, &Channel::appendData, f.channel, [&seen] { seen = QThread::currentThread(); });
        std::unique_ptr<QThread> worker(QThread::create([&f] { f.tag->setValue(3); }));
        worker->start();
        worker->wait();
        // Right after the worker ends, the history is still empty. The value reaches the channel
        // through the event loop, which QTRY_COMPARE runs while waiting, and the slot then runs in
        // the GUI thread.
        QCOMPARE(f.channel->history().size(), 0);
        QTRY_COMPARE(f.channel->history().size(), 1);
        QCOMPARE(seen, gui);
    }

    void accessors()
    {
        Fixture f;
        f.tag->setValue(QVariant::fromValue(3.75f));
        QCOMPARE(f.channel->tag(), f.tag);
        QCOMPARE(f.channel->tagName(), QStringLiteral("pH"));
        QCOMPARE(f.channel->toFloat(), 3.75f);
        // toInt rounds 3.75 up to 4 instead of cutting off the fraction.
        QCOMPARE(f.channel->toInt(), 4);
        QVERIFY(!f.channel->hasError());
        // Setting state 5 on the tag is enough for the channel to report an error.
        f.tag->setState(5);
        QVERIFY(f.channel->hasError());
    }

    void channelDiesWithItsTag()
    {
        Fixture f;
        QPointer<Channel> guard(f.channel);
        QSignalSpy relay(f.device, &Device::appendChannelData);
        // Removing the device's first child, its only tag, deletes the channel too: the QPointer
        // clears, the name list empties, and nothing is relayed through the device.
        f.device->removeChildren(0, 1);
        QVERIFY(guard.isNull());
        QVERIFY(f.device->channelNames().isEmpty());
        QCOMPARE(relay.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TstChannel)
#include "tst_channel.moc"
