/*
 * Works out where a Modbus reply ends from its first bytes, on RTU and TCP, and computes the RTU
 * CRC-16 from a table built at compile time. The length comes from the reply body alone, unless
 * the request is an archive request (0x41, 0x42), in which case the request sets it. The RTU and
 * TCP wrappers add the CRC or MBAP header and reject lengths above the frame limits. The
 * frame-length functions judge bytes with no request known and accept a frame only when its CRC
 * holds or its MBAP header fits.
 */
#include "platform/modbusframe.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr int MinBodyLength = 3; // slave, function, one byte
constexpr int EchoBodyLength = 6;
constexpr int ArchiveStructureBodyLength = 59; // three leading bytes and 14 numbers of 4 bytes

// Functions whose third body byte is the count N of data bytes that follow (17 and 20 are 0x11 and
// 0x14).
bool isByteCounted(uint8_t function)
{
    switch (function) {
    case 0x01:
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x11:
    case 0x14:
        return true;
    default:
        return false;
    }
}

bool isEcho(uint8_t function)
{
    return function == 0x05 || function == 0x06 || function == 0x0f || function == 0x10;
}

// Each entry is one byte value run through eight reflected shifts with the Modbus polynomial
// 0xA001.
constexpr std::array<uint16_t, 256> makeCrcTable()
{
    std::array<uint16_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        uint16_t crc = uint16_t(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
        table[std::size_t(i)] = crc;
    }
    return table;
}

constexpr std::array<uint16_t, 256> CrcTable = makeCrcTable();

} // namespace

int ModbusFrame::replyBodyLength(const uint8_t *body, int available)
{
    // With the function still unknown, the minimum is returned so that the caller reads more.
    if (available < 2)
        return MinBodyLength;
    const uint8_t function = body[1];
    if (function & 0x80)
        return MinBodyLength;
    if (isEcho(function))
        return EchoBodyLength;
    if (isByteCounted(function))
        return available < MinBodyLength ? MinBodyLength : MinBodyLength + body[2];
    return Invalid;
}

int ModbusFrame::archiveBodyLength(const uint8_t *request, int requestLength)
{
    if (!request || requestLength < 2)
        return 0;
    switch (request[1]) {
    case 0x41:
        // Byte 7 of a 0x41 request holds the block size, so 100 gives 103; a shorter request is
        // not treated as an archive request.
        return requestLength >= 8 ? NotReadyBodyLength + request[7] : 0;
    case 0x42:
        return ArchiveStructureBodyLength;
    default:
        return 0;
    }
}

int ModbusFrame::replyBodyLength(const uint8_t *request, int requestLength, const uint8_t *body, int available)
{
    const int archive = archiveBodyLength(request, requestLength);
    // Only a reply carrying the request's own function takes the archive length; an exception
    // reply (function | 0x80) falls through to self-delimiting.
    if (archive > 0 && available >= 2 && body[1] == request[1])
        return archive;
    return replyBodyLength(body, available);
}

int ModbusFrame::rtuReplyLength(const uint8_t *request, int requestLength, const uint8_t *frame, int available)
{
    const int body = replyBodyLength(request, requestLength, frame, available);
    if (body == Invalid || body + CrcLength > RtuMaxLength)
        return Invalid;
    return body + CrcLength;
}

int ModbusFrame::tcpReplyLength(const uint8_t *frame, int available)
{
    // Until the header is in, the caller is asked for the header and the smallest body, 9 bytes.
    if (available < TcpHeaderLength)
        return TcpHeaderLength + MinBodyLength;
    const int length = (frame[4] << 8) | frame[5];
    if (length < MinBodyLength || TcpHeaderLength + length > TcpMaxLength)
        return Invalid;
    return TcpHeaderLength + length;
}

int ModbusFrame::rtuFrameLength(const uint8_t *bytes, int available)
{
    constexpr int MaxSlave = 247;
    // Address 0 and addresses above 247 start no frame, and at least 5 bytes are needed.
    if (available < MinBodyLength + CrcLength || bytes[0] == 0 || bytes[0] > MaxSlave)
        return 0;
    const auto whole = [&](int length) { return length <= available && hasValidCrc(bytes, length); };
    const int body = replyBodyLength(bytes, available);
    if (body != Invalid)
        return body + CrcLength <= RtuMaxLength && whole(body + CrcLength) ? body + CrcLength : 0;
    const uint8_t function = bytes[1];
    if (function != 0x41 && function != 0x42)
        return 0;
    // The five-byte "not ready" form is tried first; otherwise 0x42 must be 61 bytes, and 0x41
    // counts only when all available bytes form it.
    if (whole(NotReadyBodyLength + CrcLength))
        return NotReadyBodyLength + CrcLength;
    const int full = function == 0x42 ? ArchiveStructureBodyLength + CrcLength : available;
    return full <= RtuMaxLength && whole(full) ? full : 0;
}

int ModbusFrame::tcpFrameLength(const uint8_t *bytes, int available)
{
    if (available < TcpHeaderLength + 2 || bytes[2] != 0 || bytes[3] != 0)
        return 0;
    const int length = (bytes[4] << 8) | bytes[5];
    if (length < MinBodyLength || TcpHeaderLength + length > std::min(available, TcpMaxLength))
        return 0;
    const int body = replyBodyLength(bytes + TcpHeaderLength, length);
    // The header length is accepted when the function cannot delimit itself or when its own length
    // agrees.
    return body == Invalid || body == length ? TcpHeaderLength + length : 0;
}

uint16_t ModbusFrame::crc16(const uint8_t *data, int length)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < length; ++i)
        crc = uint16_t((crc >> 8) ^ CrcTable[(crc ^ data[i]) & 0xFF]);
    return crc;
}

bool ModbusFrame::hasValidCrc(const uint8_t *frame, int length)
{
    if (length < CrcLength + 1)
        return false;
    const uint16_t crc = crc16(frame, length - CrcLength);
    // The CRC is stored low byte first.
    return frame[length - 2] == (crc & 0xFF) && frame[length - 1] == (crc >> 8);
}
