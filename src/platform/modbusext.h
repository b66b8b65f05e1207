#pragma once

#include <modbus/modbus.h>

#include <cstdint>

// Our Modbus client layer on top of libmodbus's public interface.
//
// libmodbus creates and connects the contexts, keeps their time-outs
// (modbus_set_response_timeout and friends stay libmodbus's own) and sends
// every RTU request (modbus_send_raw_request); TCP requests, numbered by
// transaction id, go out on the context's socket. The replies are received here,
// on the context's file descriptor: framed by function (see modbusframe.h, so
// the archive functions 0x41, 0x42 and 20 arrive whole), within the
// context's response and byte time-outs, CRC-checked on RTU, and checked
// against the request as libmodbus checks them. Every exchange keeps its
// frames as they went on the wire, two response times, a label and trace
// callbacks for the traffic trace.
//
// Contexts must be made by ftmodbus_new_rtu / ftmodbus_new_tcp and released by
// ftmodbus_free; the other functions fail with EINVAL (or return null) for a
// context made elsewhere. A context is used by one thread at a time;
// different contexts may be used from different threads.
//
// A reply that answers no waiting request is never taken for an answer: on
// TCP one with another transaction id is dropped. On RTU, after a time-out
// the reply may still come, up to a response time-out after the time-out
// (the sender's, or the asker's when that is longer): the next request to
// the same slave with the same function (after an archive request: any
// request) first waits until the line has fallen silent, and what came
// before it goes; a request to another slave or with another function goes
// at once, and the late reply, told by its slave and function, is dropped
// when it comes while the exchange waits for its own. After a broken reply
// the next request waits until the line has fallen silent. This belongs to the
// serial line, not to the context: every context connected to the line,
// however it names it (links resolved), honours what any of them left on
// it, also one connected while the sender's context stays open. Such bytes,
// and any others found on the line between exchanges, are kept per
// exchange (ftmodbus_get_dropped_msg).
//
// All functions keep libmodbus's conventions: -1 and errno on failure (a
// time-out is ETIMEDOUT, a Modbus exception MODBUS_ENOBASE + code, i.e.
// EMBXILFUN..., a bad CRC EMBBADCRC, an answer of another slave EMBBADSLAVE,
// a reply that does not fit the request EMBBADDATA); modbus_strerror()
// describes every errno they set.

// The last frame of one direction: the bytes as sent or received, then their
// count (0 = no frame).
constexpr int ModbusMsgCapacity = 2048;
struct modbus_msg_t
{
    uint8_t data[ModbusMsgCapacity];
    int32_t length;
};

// A duration as seconds and microseconds.
struct modbus_time_t
{
    int32_t tv_sec;
    int32_t tv_usec;
};

// Trace callback: the context, one frame and its length. Called synchronously
// in the thread of the exchange, once per frame.
typedef void (*modbus_dbg_handler_t)(modbus_t *ctx, const uint8_t *frame, int length);

// ---- Contexts ----------------------------------------------------------------

// As modbus_new_rtu. A device name without a leading '/' (such as "ttyUSB0")
// is opened below /dev.
modbus_t *ftmodbus_new_rtu(const char *device, int baud, char parity, int data_bit, int stop_bit);
// As modbus_new_tcp_pi: host is a name or an address, port a number.
modbus_t *ftmodbus_new_tcp(const char *host, int port);
// As modbus_connect; a serial line is then taken for exclusive use (TIOCEXCL).
int ftmodbus_connect(modbus_t *ctx);
// As modbus_close (gives up the exclusive use first).
void ftmodbus_close(modbus_t *ctx);
// Closes the context if still connected, then releases it and its state.
void ftmodbus_free(modbus_t *ctx);
// 0 when the serial line of a connected RTU context no longer has the
// settings (speed, framing) its connecting gave it: another opener of the
// line changed them, or closing restored older ones. 1 otherwise, also for
// TCP and for a context not connected.
int ftmodbus_line_settings_kept(modbus_t *ctx);
// 1 for a context made by ftmodbus_new_tcp, 0 for one made by ftmodbus_new_rtu.
int ftmodbus_is_tcp(modbus_t *ctx);
// 1 when the peer of a connected TCP context has closed or reset the
// connection (the socket reads end of file or an error), or the serial line
// of an RTU context has hung up (adapter unplugged, pseudo-terminal gone);
// 0 while it is up and for a context not connected. Reads nothing.
int ftmodbus_peer_closed(modbus_t *ctx);
// 1 when an exchange that failed with error (an errno) leaves the context's
// link unusable, so that only closing and connecting again helps: a TCP
// connection closed or reset, a serial device that is gone (EIO, ENXIO,
// ENODEV, EBADF); 0 when the link still serves (time-outs, bad replies).
int ftmodbus_link_lost(modbus_t *ctx, int error);

// ---- Requests (libmodbus's signatures and results) ---------------------------
// The slave is the context's (modbus_set_slave).

int ftmodbus_read_bits(modbus_t *ctx, int addr, int nb, uint8_t *dest);
int ftmodbus_read_input_bits(modbus_t *ctx, int addr, int nb, uint8_t *dest);
int ftmodbus_read_registers(modbus_t *ctx, int addr, int nb, uint16_t *dest);
int ftmodbus_read_input_registers(modbus_t *ctx, int addr, int nb, uint16_t *dest);
int ftmodbus_write_bit(modbus_t *ctx, int addr, int status);
int ftmodbus_write_bits(modbus_t *ctx, int addr, int nb, const uint8_t *src);
int ftmodbus_write_register(modbus_t *ctx, int addr, uint16_t value);
int ftmodbus_write_registers(modbus_t *ctx, int addr, int nb, const uint16_t *src);
// Function 17: returns the reply's byte count (slave id, run indicator and
// identification bytes) and copies at most max_dest of those bytes to dest.
int ftmodbus_report_slave_id(modbus_t *ctx, int max_dest, uint8_t *dest);

// raw_req is the slave address and the PDU. On RTU libmodbus adds the CRC and
// sends it; on TCP the MBAP header is ours, with a transaction id of the
// request's own (libmodbus would send 0 every time). Returns the bytes sent.
int ftmodbus_send_raw_request(modbus_t *ctx, const uint8_t *raw_req, int raw_req_length);
// Receives the reply to the last raw request whole into rsp (room for
// MODBUS_MAX_ADU_LENGTH bytes): on RTU from the slave address to the CRC, on
// TCP from the MBAP header on. Returns its length. Checks framing, CRC, slave
// (the unit id on TCP), protocol id (TCP) and the function; an exception reply to the
// request's function is delivered like any other reply, as libmodbus does.
// A late answer to an earlier request (on TCP another transaction id, on
// RTU the slave and function of a request that timed out) is dropped and
// the wait goes on. Replies to 0x41 and 0x42 are
// framed by the request; their five-byte form (three bytes on TCP) is
// delivered as the instrument's "not ready yet".
int ftmodbus_receive_confirmation(modbus_t *ctx, uint8_t *rsp);
// The bytes of the context's last exchange that answered no request: found
// on the line before the request went out (late replies, noise), late
// replies to earlier requests that came while it waited, and on TCP what
// followed the answer. Copies them to msg unless it is null (at most
// ModbusMsgCapacity bytes; length 0 when none) and returns how many pieces
// they are (see ftmodbus_get_dropped_reply), -1 for a bad context.
int ftmodbus_get_dropped_msg(modbus_t *ctx, modbus_msg_t *msg);
// ftmodbus_get_dropped_reply's answer for bytes that are no whole frame.
constexpr int ModbusDroppedNoise = -2;
// One of those pieces (index from 0, in the order they came): copies its
// bytes to msg and returns the unit it names, the slave address of an RTU
// frame or the unit id of a TCP one. Only a whole frame names a unit: on
// RTU one with a valid CRC, on TCP one with a proper MBAP header; the bytes
// between such frames are noise (ModbusDroppedNoise). What was found on the
// line is cut into the frames it holds, however many reads it took. -1 when
// there is no such piece (msg then has length 0) or for a bad context.
int ftmodbus_get_dropped_reply(modbus_t *ctx, int index, modbus_msg_t *msg);

// ---- Extensions ----------------------------------------------------------------

// Drops the bytes waiting on the line in both directions and forgets the last
// exchange (frames, response times); received bytes it drops are kept as
// dropped by the exchange that follows.
int modbus_clear_txrx_bufs(modbus_t *ctx);
// The label is copied; null removes it.
int modbus_set_dbg_context(modbus_t *ctx, const char *label);
// The label, or null when there is none. Valid until the next set or free.
const char *modbus_get_dbg_context(modbus_t *ctx);
int modbus_set_rx_dbg_handler(modbus_t *ctx, modbus_dbg_handler_t handler);
int modbus_set_tx_dbg_handler(modbus_t *ctx, modbus_dbg_handler_t handler);
// Copy the last received / sent frame of the context's last exchange (length
// 0 when there was none, e.g. nothing arrived before the time-out). Return
// the length, -1 for a bad context.
int modbus_get_rx_msg(modbus_t *ctx, modbus_msg_t *msg);
int modbus_get_tx_msg(modbus_t *ctx, modbus_msg_t *msg);
// Response times of the last exchange, measured from the end of the request:
// 1 until the first reply byte, 2 until the last one (0 when none arrived).
int modbus_get_response_time1(modbus_t *ctx, modbus_time_t *time);
int modbus_get_response_time2(modbus_t *ctx, modbus_time_t *time);
// When the last reply byte of the last exchange came, on CLOCK_MONOTONIC in
// microseconds (0 when none came); -1 for a bad context.
int64_t ftmodbus_get_reply_end_us(modbus_t *ctx);
