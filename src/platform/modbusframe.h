#pragma once

#include <cstdint>

// Where a Modbus reply ends, judged from its first bytes, and the RTU CRC.
//
// A reply body is the slave (unit) address followed by the PDU: on RTU the
// frame is the body and its CRC (low byte first), on TCP the 6 bytes of
// transaction id, protocol id and length precede it, and the length counts
// the body. Bodies by function:
//   1, 2, 3, 4, 17, 20   slave, function, byte count N, N bytes
//   0x41                 slave, 0x41, one byte of no agreed meaning, then as
//                        many archive bytes as the request asked for
//   0x42                 slave, 0x42, one byte of no agreed meaning, record
//                        size and the 13 interval archive sizes as 32-bit
//                        numbers, least significant byte first: 61 bytes on RTU
//   5, 6, 15, 16         slave, function, 4 bytes of echo (address, value or count)
//   function | 0x80      slave, function, exception code
// The instruments answer 0x41 and 0x42 with just the three leading bytes
// (5 on RTU) while the data are not ready yet; so those replies are framed
// by the request, never by their third byte.
// Function 20 answers one sub-request as N, then per record the file response
// length, reference type 6 and the record's registers: 135 bytes on RTU for a
// record of 64 registers.
class ModbusFrame
{
public:
    static constexpr int Invalid = -1;
    static constexpr int RtuMaxLength = 256;
    static constexpr int TcpHeaderLength = 6; // MBAP without the unit id
    static constexpr int TcpMaxLength = 260;
    static constexpr int CrcLength = 2;
    static constexpr int NotReadyBodyLength = 3; // 0x41 and 0x42 without data

    // Length of the whole body once `available` bytes of it are known. While
    // the length cannot be told yet, the smallest length a body can have
    // (never more than the body will need). Invalid for a function whose
    // reply cannot be delimited by itself (0x41 and 0x42 among them).
    static int replyBodyLength(const uint8_t *body, int available);

    // The body length of a complete answer to an archive request (slave and
    // PDU): 3 + the block size for 0x41, 59 for 0x42; 0 for other requests.
    static int archiveBodyLength(const uint8_t *request, int requestLength);

    // As replyBodyLength, for a reply to the given request: a reply to an
    // archive request with the request's function takes its full length.
    static int replyBodyLength(const uint8_t *request, int requestLength, const uint8_t *body, int available);

    // The same for whole frames: bytes the frame needs (including the CRC or
    // the MBAP header), or Invalid when it cannot be a reply.
    static int rtuReplyLength(const uint8_t *request, int requestLength, const uint8_t *frame, int available);
    static int tcpReplyLength(const uint8_t *frame, int available);

    // The length of the whole reply frame that starts at bytes, judged by
    // the frame alone (no request is known): on RTU a reply of a slave
    // address (1-247) whose CRC holds, on TCP one whose MBAP header has
    // protocol id 0 and a length that fits its function. 0 when the bytes
    // start no such frame, or only part of one. The archive replies, which
    // only their request frames, count as whole in their short "not ready"
    // form, as the archive structure, or (0x41) when they end the bytes.
    static int rtuFrameLength(const uint8_t *bytes, int available);
    static int tcpFrameLength(const uint8_t *bytes, int available);

    // CRC-16 of Modbus RTU; sent low byte first.
    static uint16_t crc16(const uint8_t *data, int length);
    static bool hasValidCrc(const uint8_t *frame, int length);
};
