// The program's register of open serial lines: one connection a line, a
// bus scan's claim on its lines, and a register that outlives whoever may
// still let go of a line when the program ends.

#include "core/openedconnection.h"
#include "core/port.h"

#include <QTest>

#include <memory>

namespace {

OpenedConnection::Settings serial(const QString &name, int baud = 9600)
{
    OpenedConnection::Settings settings;
    settings.portType = Port::ModbusRtu;
    settings.line.portName = name;
    settings.line.baudRate = baud;
    settings.line.dataBits = 8;
    settings.line.parity = 'N';
    settings.line.stopBits = 1;
    return settings;
}

// Made before main, so it goes after every static made in it: as an
// exchange thread that ends after main has returned lets go of its port's
// connection, this one lets go of its line only then.
std::shared_ptr<PortLink> lateLink;

} // namespace

class TstOpenedConnection : public QObject
{
    Q_OBJECT

private slots:
    void oneConnectionALine()
    {
        OpenedConnection first;
        OpenedConnection second;
        QVERIFY(first.open(serial(QStringLiteral("ttyS0")), QStringLiteral("/dev/ttyS0"), QStringLiteral("A")));
        OpenedConnection::Holder holder;
        QVERIFY(!second.open(serial(QStringLiteral("/dev/ttyS0")), QStringLiteral("/dev/ttyS0"), QStringLiteral("B"),
                             &holder));
        QCOMPARE(holder.portName, QStringLiteral("A"));
        QVERIFY(!holder.scan);
        QVERIFY(second.line().isEmpty());
        // Opened again with another speed, the first keeps its line.
        QVERIFY(first.isOpenOnLineOf(serial(QStringLiteral("ttyS0"), 19200)));
        QVERIFY(!first.isOpenOnLineOf(serial(QStringLiteral("/dev/ttyS0"))));
        QVERIFY(first.open(serial(QStringLiteral("ttyS0"), 19200), QStringLiteral("/dev/ttyS0"), QStringLiteral("A")));
        QCOMPARE(first.line(), QStringLiteral("/dev/ttyS0"));
        first.close();
        QVERIFY(second.open(serial(QStringLiteral("/dev/ttyS0")), QStringLiteral("/dev/ttyS0"), QStringLiteral("B")));
    }

    // A scan's claim keeps every connection but those it admits off its
    // lines while it lives, and names the scan; other lines are free.
    void aScanClaimsItsLines()
    {
        const QString line = QStringLiteral("/dev/ttyUSB4");
        OpenedConnection admitted;
        OpenedConnection stranger;
        OpenedConnection elsewhere;
        {
            const OpenedConnection::LineClaim claim({line, line}, {&admitted});
            QCOMPARE(claim.lines(), QStringList{line});
            OpenedConnection::Holder holder;
            QVERIFY(!stranger.open(serial(line), line, QStringLiteral("S"), &holder));
            QVERIFY(holder.scan);
            QVERIFY(stranger.line().isEmpty());
            QVERIFY(admitted.open(serial(line), line, QStringLiteral("A")));
            QVERIFY(elsewhere.open(serial(QStringLiteral("ttyUSB5")), QStringLiteral("/dev/ttyUSB5"),
                                   QStringLiteral("E")));
            admitted.close();
            // A second claim on the line (a scan after a cancelled one)
            // admits its own: the line is free only where both admit.
            OpenedConnection::LineClaim next({line}, {&stranger});
            QVERIFY(!stranger.open(serial(line), line, QStringLiteral("S")));
            QVERIFY(!admitted.open(serial(line), line, QStringLiteral("A")));
        }
        QVERIFY(stranger.open(serial(line), line, QStringLiteral("S")));
    }

    // The register outlives a connection let go of after main returns:
    // under AddressSanitizer, a register destroyed with the statics before
    // it fails this program at its exit.
    void aLineLetGoOfAtExit()
    {
        lateLink = std::make_shared<PortLink>();
        QVERIFY(lateLink->opened.open(serial(QStringLiteral("ttyLATE")), QStringLiteral("/dev/ttyLATE"),
                                      QStringLiteral("Late")));
        QCOMPARE(lateLink->opened.line(), QStringLiteral("/dev/ttyLATE"));
    }
};

QTEST_GUILESS_MAIN(TstOpenedConnection)
#include "tst_openedconnection.moc"
