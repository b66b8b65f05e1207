/*
 * Small helpers for the core: pauses that yield on zero, lower-case hex dumps of bytes, decimal
 * rounding, a data file looked up beside the program with a resource fallback, and reading or
 * replacing a bit field. The bit helpers clamp the field to bits 0..63 through lowMask, and
 * set_bits logs each masking step at info level.
 */
#include "core/utils.h"

#include "core/debugqt.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <thread>

namespace {

// Base-2 text of the number read as unsigned 32-bit, at least 16 digits.
QString binary(quint32 value)
{
    return QStringLiteral("%1").arg(value, 16, 2, QLatin1Char('0'));
}

// 2^count - 1 for 0 <= count <= 64, without an undefined shift.
quint64 lowMask(int count)
{
    // A 64-bit shift by 64 is undefined, so the full mask is built apart: lowMask(3) is 0b111,
    // lowMask(64) all ones.
    return count >= 64 ? ~quint64(0) : (quint64(1) << count) - 1;
}

} // namespace

void msleep(int ms)
{
    if (ms > 0)
        platform::sleepMs(ms);
    else if (ms == 0)
        std::this_thread::yield();
}

void usleep(int us)
{
    // Truncates to whole milliseconds: 1500 us sleeps 1 ms, 999 us yields, a negative count maps
    // to -1 and does not pause.
    msleep(us < 0 ? -1 : us / 1000);
}

QString to_hex(const char *data, int length)
{
    return to_hex(reinterpret_cast<const unsigned char *>(data), length);
}

QString to_hex(const unsigned char *data, int length)
{
    if (!data || length <= 0)
        return QString();
    // Sized exactly for write_hex: three bytes give 8 characters, as in "01 ab ff".
    QString text(qsizetype(length) * 3 - 1, Qt::Uninitialized);
    write_hex(text.data(), data, length);
    return text;
}

QChar *write_hex(QChar *out, const unsigned char *data, int length)
{
    if (!data)
        return out;
    // Every traffic line goes through here: digits by table, not by arg().
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < length; ++i) {
        if (i > 0)
            *out++ = QLatin1Char(' ');
        *out++ = QLatin1Char(digits[data[i] >> 4]);
        *out++ = QLatin1Char(digits[data[i] & 0xf]);
    }
    return out;
}

QString to_hex(const QByteArray &data)
{
    return to_hex(data.constData(), int(data.size()));
}

double round_to(double x, int digits)
{
    const double s = (x >= 0.0 || std::isnan(x)) ? 1.0 : -1.0;
    const qint64 i = qint64(x);
    const double p = std::pow(10.0, digits);
    // The fraction is scaled alone and half is added in the sign of x before truncation: 1.25 with
    // one digit gives 2.5 + 0.5 = 3, so 1.3; -1.25 gives -1.3.
    const qint64 f = qint64((x - double(i)) * p + s * 0.5);
    return double(i) + double(f) / p;
}

QString app_file_path(const QString &name)
{
    const QString local = QCoreApplication::applicationDirPath() + QDir::separator() + name;
    if (QFileInfo::exists(local))
        return local;
    return QStringLiteral(":/") + name;
}

quint32 get_bits(quint64 value, int from, int count)
{
    from = qBound(0, from, 63);
    // Clamped after from, so the field never passes bit 63: from 60, count 10 reads 4 bits;
    // get_bits(0xABCD, 4, 8) gives 0xBC.
    count = qBound(0, count, 64 - from);
    return quint32((value >> from) & lowMask(count));
}

int set_bits(int where, quint32 value, int start, int count)
{
    if (count <= 0)
        return where;
    start = qBound(0, start, 63);
    count = qMin(count, 64 - start);
    SLOG_INFO << "where:" << binary(quint32(where)) << "from:" << binary(value) << "start:" << start
              << "count:" << count;
    // set_bits(0xFF, 2, 4, 2) builds mask 0x30 and field 0x20, so the result is 0xEF.
    const quint64 mask = lowMask(count) << start;
    SLOG_INFO << "mask:" << binary(quint32(mask)) << "~mask:" << binary(quint32(~mask));
    const quint64 field = (quint64(value) << start) & mask;
    const quint32 result = quint32((quint64(quint32(where)) & ~mask) | field);
    SLOG_INFO << "where:" << binary(result) << "from:" << binary(quint32(field));
    return int(result);
}
