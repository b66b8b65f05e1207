// The library's traffic trace: lines of ModbusLogger for the frames of real
// exchanges with the simulated instrument.

#include "core/exchangefixture.h"
#include "core/modbuslogger.h"

#include "platform/modbusext.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// This pattern matches the hh:mm:ss.zzz stamp that starts every logger line.
const QString kTime = QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d{3}");

} // namespace

class TstModbusLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_tcp.startTcp()); }

    void init()
    {
        m_tcp.resetBehaviour();
        m_tcp.clearRecords();
    }

    void timeOfDay()
    {
        const QString text = ModbusLogger::timeOfDay();
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(kTime)).match(text).hasMatch(),
                 qPrintable(text));
        const QTime parsed = QTime::fromString(text, QStringLiteral("hh:mm:ss.zzz"));
        QVERIFY(parsed.isValid());
        // The parsed time must be within 2 s of now, or at hour 23, so a run that crosses midnight
        // between the two readings still passes.
        QVERIFY(qAbs(parsed.msecsTo(QTime::currentTime())) < 2000 || parsed.hour() == 23);
    }

    void linesOfAnExchange()
    {
        m_tcp.setRegister(0, 0x0a);
        // A 15 ms reply delay makes the response time measurable, and it is checked to be at least
        // 10 ms.
        m_tcp.setDelay(15);
        SimulatedLine line(m_tcp, true);
        // A "%3" in the label is part of the label, not a place marker.
        Tag *tag = line.addTag(QStringLiteral("T%3"), TypeUInt16, QStringLiteral("0"));
        QSignalSpy rx(ModbusLogger::instance(), &ModbusLogger::rxData);
        QSignalSpy tx(ModbusLogger::instance(), &ModbusLogger::txData);

        // The tag read is one exchange, so each signal fires once.
        QCOMPARE(tag->read(), QVariant(10));
        QVERIFY(m_tcp.waitForReplies(1, 2000));
        QCOMPARE(tx.count(), 1);
        QCOMPARE(rx.count(), 1);
        const QString txLine = tx.first().first().toString();
        const QString rxLine = rx.first().first().toString();
        // The TX line carries -/- in place of times, and the label comes out as PDT%3 with its %3
        // left alone.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                        kTime + QStringLiteral(" PDT%3 TX\\(-/-\\): ")
                                        + QRegularExpression::escape(to_hex(m_tcp.requests().last()))))
                     .match(txLine)
                     .hasMatch(),
                 qPrintable(txLine));
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::anchoredPattern(
                                   kTime + QStringLiteral(" PDT%3 RX\\((\\d+)/(\\d+)\\): ")
                                   + QRegularExpression::escape(to_hex(m_tcp.replies().last()))))
                .match(rxLine);
        QVERIFY2(m.hasMatch(), qPrintable(rxLine));
        // The same response times as the port's own traffic line.
        const QString portRx = line.device->messages().at(2);
        QCOMPARE(trafficTimes(portRx), qMakePair(m.captured(1).toLongLong(), m.captured(2).toLongLong()));
        // The 15 ms delay shows in the first time.
        QVERIFY(m.captured(1).toInt() >= 10);
    }

    // A TCP reply of 125 registers is 259 bytes long: shown whole.
    void longFrameShownWhole()
    {
        SimulatedLine line(m_tcp, true);
        QVERIFY(line.open());
        QSignalSpy rx(ModbusLogger::instance(), &ModbusLogger::rxData);
        QByteArray data;
        QVERIFY(line.port->readRegisters(QStringLiteral("L"), 1, 0, 3, 250, data, nullptr, nullptr));
        QVERIFY(m_tcp.waitForReplies(1, 2000));
        // 259 = 7-byte MBAP header + function + byte count + 250 data bytes (125 registers).
        QCOMPARE(m_tcp.replies().last().size(), 259);
        QCOMPARE(rx.count(), 1);
        QVERIFY(rx.first().first().toString().endsWith(QLatin1String("): ") + to_hex(m_tcp.replies().last())));
    }

    void contextWithoutLabel()
    {
        // A context made directly, with no label set, is fed frames through txHandler.
        modbus_t *ctx = ftmodbus_new_tcp("127.0.0.1", m_tcp.tcpPort());
        QVERIFY(ctx);
        QSignalSpy tx(ModbusLogger::instance(), &ModbusLogger::txData);
        const uint8_t frame[] = {0x01, 0x03};
        txHandler(ctx, frame, 2);
        // A frame length of 0 is still logged.
        txHandler(ctx, frame, 0);
        ftmodbus_free(ctx);
        QCOMPARE(tx.count(), 2);
        // With no label there are two spaces between the time and TX, and a zero-length frame
        // shows no bytes.
        const QRegularExpression form(QRegularExpression::anchoredPattern(kTime + QStringLiteral("  TX\\(-/-\\): (.*)")));
        QRegularExpressionMatch m = form.match(tx.at(0).first().toString());
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1), QStringLiteral("01 03"));
        m = form.match(tx.at(1).first().toString());
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1).isEmpty());
    }

    void messages()
    {
        QSignalSpy spy(ModbusLogger::instance(), &ModbusLogger::message);
        // The text is logged as given, with its %1 left unfilled.
        ModbusLogger::log(QStringLiteral("hello %1"));
        // logMessage on the instance gives the same form as the static log.
        ModbusLogger::instance()->logMessage(QStringLiteral("again"));
        QCOMPARE(spy.count(), 2);
        const QRegularExpression form(QRegularExpression::anchoredPattern(kTime + QStringLiteral(": (.*)")));
        QCOMPARE(form.match(spy.at(0).first().toString()).captured(1), QStringLiteral("hello %1"));
        QCOMPARE(form.match(spy.at(1).first().toString()).captured(1), QStringLiteral("again"));
    }

    void oneInstanceForAllThreads()
    {
        // Each of the four threads stores the instance it sees, and every one must equal this
        // thread's instance.
        ModbusLogger *seen[4] = {};
        std::unique_ptr<QThread> threads[4];
        for (int i = 0; i < 4; ++i) {
            threads[i].reset(QThread::create([&seen, i] { seen[i] = ModbusLogger::instance(); }));
            threads[i]->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(2000));
        for (ModbusLogger *logger : seen)
            QCOMPARE(logger, ModbusLogger::instance());
    }

private:
    ModbusSimulator m_tcp;
};

QTEST_GUILESS_MAIN(TstModbusLogger)
#include "tst_modbuslogger.moc"
