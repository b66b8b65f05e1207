#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Blocking pauses; a negative count does not pause, 0 yields the time slice.
void msleep(int ms);
void usleep(int us);

// Two lower-case hex digits per byte, one blank between bytes.
QString to_hex(const char *data, int length);
QString to_hex(const unsigned char *data, int length);
QString to_hex(const QByteArray &data);
// The same text written at out (3 * length - 1 characters, none for no
// bytes); returns the end of what was written.
QChar *write_hex(QChar *out, const unsigned char *data, int length);

// Rounds to `digits` decimal places, halves away from zero.
double round_to(double x, int digits);

// The file next to the program when it exists, else ":/" + name.
QString app_file_path(const QString &name);

// `count` bits of `value` from bit `from`, moved down to bit 0 (low 32 bits
// returned). The field is clamped to bits 0..63.
quint32 get_bits(quint64 value, int from, int count);

// `where` with bits start..start+count-1 replaced by the low bits of
// `value`. The field is clamped to bits 0..63; bits above 31 fall outside.
int set_bits(int where, quint32 value, int start, int count);
