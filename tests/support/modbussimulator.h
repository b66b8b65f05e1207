#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

// A simulated Modbus instrument running in a thread of the test process:
// RTU over a pseudo-terminal pair (the product opens portPath()) or TCP on
// 127.0.0.1:tcpPort(). It answers
//   1, 2, 5, 15      coils / discrete inputs (65536 each)
//   3, 4, 6, 16      holding / input registers (65536 each)
//   17               the identification bytes (slave id, run status, text)
//   20               one record of the 64 KiB ring image (record number x 2 = byte offset, wrapping)
//   0x41             block size bytes of the archive from a 32-bit address
//   0x42             the archive structure (56 bytes)
// (the third byte of the two archive replies is a fixed marker, not a count)
// for every slave address of its set (default {1}); on RTU other addresses
// stay silent, writes to address 0 are carried out without a reply. The
// unit id of a TCP request is matched the same way.
//
// Its framing and CRC are its own, independent of the product's reader. All
// setters and getters are thread-safe and act on the next request.
class ModbusSimulator
{
public:
    ModbusSimulator();
    ~ModbusSimulator();

    // On a pseudo-terminal pair. The product opens portPath(), a symbolic
    // link to the terminal: stop() removes it with the terminal (the line
    // vanishes, as an unplugged adapter does). With linkPath a later
    // startRtu(linkPath) makes a new terminal under the same name; without
    // it each start makes a link of its own in a folder of the simulator's.
    // The terminal's own name is never the product's: the kernel gives a
    // stopped terminal's number to the next pair made, often another test
    // program's, and a product that opened it again would talk on that line.
    bool startRtu(const QString &linkPath = QString());
    // Listens on port, or on a free port for 0; a server stopped before
    // starts again on its old port with tcpPort(). Data, behaviour and the
    // records of a stopped instrument stay.
    bool startTcp(quint16 port = 0);
    // Ends the server; on TCP its connections are closed (FIN), or reset
    // (RST) with stopWithReset().
    void stop();
    void stopWithReset();
    bool isTcp() const;
    QString portPath() const; // the link the product opens
    // The terminal itself, e.g. /dev/pts/3, for tests of how the product
    // spells a line; once this simulator has stopped the name may be
    // another's line.
    QString terminalPath() const;
    // RTU: sets the line's speed as another opener of the terminal would.
    bool setLineSpeed(int baud);
    // The speed a terminal's descriptor is set to; 0 for none known.
    static int lineSpeedOf(int fd);
    // RTU: an opener has taken the line for exclusive use (TIOCEXCL): a
    // user who is not root cannot open it now.
    bool isTakenExclusively() const;
    // RTU: another program takes the line for exclusive use, or lets go of
    // it; meanwhile opens of a user who is not root fail (EBUSY).
    bool setTakenExclusively(bool on);
    quint16 tcpPort() const;

    // ---- Data ------------------------------------------------------------
    void setRegister(int address, quint16 value);
    void setRegisters(int address, const QVector<quint16> &values);
    quint16 registerValue(int address) const;
    void setInputRegister(int address, quint16 value);
    void setInputRegisters(int address, const QVector<quint16> &values);
    void setCoil(int address, bool on);
    bool coil(int address) const;
    void setDiscreteInput(int address, bool on);

    // Function 17: the bytes after the byte count. The default is slave id 1,
    // run status 0xff and "SIMULATOR 1.0"; a slave may get its own.
    void setIdentification(const QByteArray &bytes);
    void setIdentification(int slave, const QByteArray &bytes);

    // Function 20: the 64 KiB ring (default: byte i is (i ^ (i >> 8)) & 0xff).
    void setRingImage(const QByteArray &image);
    QByteArray ringImage() const;
    // Function 0x41: archive bytes from address 0; beyond them zeros.
    void setArchive(const QByteArray &bytes);
    // Function 0x42: the 56 bytes after the byte count (default zeros).
    void setArchiveStructure(const QByteArray &bytes);
    static QByteArray archiveStructure(quint32 recordSize, const QVector<quint32> &archiveSizes);
    // Function 0x41: bytes written into the archive at an address (the
    // archive grows as needed, zeros in between).
    void setArchiveBytes(quint32 address, const QByteArray &bytes);
    // A block archive record as the instrument keeps it: year, seconds since
    // 1 January and the values, little-endian, zero-padded to recordSize.
    static QByteArray archiveRecord(quint32 year, quint32 seconds, const QVector<float> &values, int recordSize);
    // 64 KiB ring frames: a TIME frame (year 0 makes a format label) and one
    // DATA word of raw values (kdop 11 bits, kosn 13 bits).
    static QByteArray ringTimeFrame(bool ringFlag, int channels, int interval, int year, int month, int day,
                                    int hour, int minute, int second);
    static QByteArray ringDataWord(bool ringFlag, quint32 kdopRaw, quint32 kosnRaw);

    // ---- Behaviour ---------------------------------------------------------
    void setSlaveAddresses(const QSet<int> &addresses);
    // RTU: the slave is set to this speed (0, the default: any) and hears
    // only requests that come at it; at another it stays silent, as an
    // instrument hears noise on a line set otherwise.
    void setSlaveLineSpeed(int slave, int baud);
    void setSilent(bool on);               // record requests, answer none
    void setDelay(int ms);                 // answer this late
    // Requests of functions 1-6, 15 and 16 that start at this address are
    // answered ms late (0: as setDelay says); the others are not held up.
    void setRegisterDelay(int address, int ms);
    // Replies to requests of functions 1-6, 15 and 16 that start at this
    // address are held back until releaseHeld() (or stop()): a test acts
    // while the product waits for the answer, however slow the machine.
    // The request is recorded when it comes; like a delay, a held reply
    // keeps the instrument from taking the next request.
    void holdRepliesAt(int address);
    // Every reply is held back until releaseHeld(), whatever its function
    // (those of the archive functions too, which carry no address to hold).
    void holdAllReplies();
    void releaseHeld();                    // the held replies go, the holds end
    // A held reply's first bytes go at once and only its rest waits for
    // releaseHeld(): a reply cut on the line whose rest comes when the test
    // lets it (0, the default: the whole reply waits).
    void setHeldReplyHead(int bytes);
    void setCorruptCrc(bool on);           // RTU: replies with a wrong CRC
    void setWrongSlave(bool on);           // replies carry another slave address (unit id on TCP)
    void setWrongTransactionId(bool on);   // TCP: replies carry another transaction id
    void setException(int code);           // answer every request with this exception (0 = off)
    void setShortReplies(int count);       // the next count replies are cut short (incomplete frames)
    void setEmptyReplies(int count);       // the next count replies of 1-4, 17, 20, 0x41, 0x42
                                           // carry no data: 3 bytes (5 on RTU)
    // Last word on every reply frame: gets the request and the reply as they
    // would be sent and returns what is sent (empty: nothing).
    using ReplyFilter = std::function<QByteArray(const QByteArray &request, const QByteArray &reply)>;
    void setReplyFilter(ReplyFilter filter);
    void resetBehaviour();                 // all of the above back to their defaults (held replies go)

    // ---- What went over the line -------------------------------------------------
    // Requests whole as received (RTU with CRC, TCP with MBAP header), also
    // those not answered; replies as sent.
    QList<QByteArray> requests() const;
    QList<QByteArray> replies() const;
    // RTU: the line's speed in baud when each request of requests() came,
    // as the product's last opening set it (0 on TCP).
    QList<int> requestLineSpeeds() const;
    // RTU: the line's data bits, parity and stop bits ("8N1") when each
    // request came, likewise (empty on TCP).
    QStringList requestLineFormats() const;
    // When each request of requests() came and each reply of replies()
    // went, in microseconds of the monotonic clock (CLOCK_MONOTONIC). A
    // request sent while the instrument holds or delays a reply is taken,
    // and so recorded, once that reply has gone: over TCP it may be
    // recorded after requests a program sent later to another instrument
    // (SentFrames tells when the program sent each).
    QList<qint64> requestTimes() const;
    QList<qint64> replyTimes() const;
    int requestCount() const;
    int replyCount() const;
    // Requests that were no frame: a wrong CRC (RTU), or bytes the
    // instrument could not delimit and dropped (two talkers on one line).
    int garbledRequestCount() const;
    void clearRecords();
    bool waitForRequests(int count, int timeoutMs) const;
    bool waitForReplies(int count, int timeoutMs) const;
    // Waits until no request has come for quietMs (a request written before
    // the caller's last act may still be on its way); false when requests
    // kept coming for timeoutMs.
    bool waitUntilQuiet(int quietMs, int timeoutMs) const;

    // ---- The instrument's own frame helpers ----------------------------------------
    static quint16 crc16(const QByteArray &data);
    static QByteArray withCrc(const QByteArray &body);
    // True when reply is a complete, well-formed reply to request (RTU: CRC,
    // slave; TCP: transaction id, protocol id, length; both: function,
    // length by function).
    static bool isWellFormedReply(const QByteArray &request, const QByteArray &reply, bool tcp);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
