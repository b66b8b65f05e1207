#pragma once

// Settings seeded into the simulated instrument as raw words the test
// states, the instrument's register image around a write, and the written
// words that the instrument did not hold: what a page sends after a read
// must be the instrument's own values or the user's edits.

#include "support/pageactions.h"
#include "support/pagefixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QList>
#include <QSet>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace testsupport {

// One tag's value in the instrument: its raw words at its address and the
// value the form must show for them (an int or a float).
struct SeededTag {
    QString tag;
    int address = 0;
    QVector<quint16> words;
    QVariant shown;
};

inline SeededTag seededWord(const QString &tag, int address, quint16 word)
{
    return {tag, address, {word}, int(word)};
}

inline SeededTag seededFloat(const QString &tag, int address, float value)
{
    return {tag, address, floatWords(value), value};
}

inline void seed(PageFixture &fixture, const QList<SeededTag> &tags)
{
    for (const SeededTag &tag : tags)
        fixture.setRegisters(tag.address, tag.words);
}

// The raw words of a value as the instrument holds it: a float in two
// registers, anything else in one.
inline QVector<quint16> wordsOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Float)
        return floatWords(value.toFloat());
    return {quint16(value.toInt())};
}

// What a field shows: its value as text, or "" for a blank field (no
// current entry, a blank special text).
inline QString shownText(QWidget *field)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->currentIndex() < 0 ? QString() : QString::number(box->currentData().toInt());
    const auto *spin = qobject_cast<QAbstractSpinBox *>(field);
    if (!spin)
        return QStringLiteral("?");
    if (spin->text().trimmed().isEmpty())
        return QString();
    if (const auto *box = qobject_cast<QDoubleSpinBox *>(field))
        return QString::number(box->value());
    return QString::number(qobject_cast<QSpinBox *>(field)->value());
}

// Whether a spin box shows `shown` only because one of the values lies
// beyond its range: it clamps the value on display, and keeps it.
inline bool clampsOnDisplay(QWidget *field, double shown, const QList<double> &values)
{
    double minimum = 0;
    double maximum = 0;
    if (const auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        minimum = box->minimum();
        maximum = box->maximum();
    } else if (const auto *box = qobject_cast<QSpinBox *>(field)) {
        minimum = box->minimum();
        maximum = box->maximum();
    } else {
        return false;
    }
    for (double v : values) {
        if ((shown == minimum && v < minimum) || (shown == maximum && v > maximum))
            return true;
    }
    return false;
}

// The text shownText() gives for a field showing this value.
inline QString expectedText(const QVariant &shown)
{
    return shown.typeId() == QMetaType::Float ? QString::number(double(shown.toFloat()))
                                              : QString::number(shown.toInt());
}

// The holding registers first .. first + count - 1 as the instrument holds them.
class RegisterImage
{
public:
    RegisterImage() = default;
    RegisterImage(const PageFixture &fixture, int first, int count)
        : m_first(first)
    {
        m_words.reserve(count);
        for (int address = first; address < first + count; ++address)
            m_words.append(fixture.registerValue(address));
    }

    bool contains(int address) const { return address >= m_first && address < m_first + m_words.size(); }
    quint16 at(int address) const { return m_words.value(address - m_first); }

    // The written words that differ from what this image held at their
    // register, as "0041: sent 0, held 2"; registers in `edited` (the user's
    // own edits) and registers outside the image are left out.
    QStringList foreignWords(const QList<ModbusRequest> &writes, const QSet<int> &edited = {}) const
    {
        QStringList foreign;
        for (const ModbusRequest &r : writes) {
            if (r.function != 6 && r.function != 16)
                continue;
            for (int i = 0; i < r.words.size(); ++i) {
                const int address = r.address + i;
                if (!contains(address) || edited.contains(address) || r.words.at(i) == at(address))
                    continue;
                foreign << QStringLiteral("%1: sent %2, held %3")
                               .arg(address, 4, 16, QLatin1Char('0'))
                               .arg(r.words.at(i))
                               .arg(at(address));
            }
        }
        return foreign;
    }

private:
    int m_first = 0;
    QVector<quint16> m_words;
};

// A reply filter that answers the requests to any of these registers with
// the exception "illegal data address" (see exceptionAt()).
inline ModbusSimulator::ReplyFilter exceptionsAt(const QList<int> &addresses, bool tcp,
                                                 Refused refused = Refused::ReadsAndWrites)
{
    QList<ModbusSimulator::ReplyFilter> filters;
    for (int address : addresses)
        filters.append(exceptionAt(address, tcp, refused));
    return [filters](const QByteArray &request, const QByteArray &reply) {
        QByteArray answer = reply;
        for (const ModbusSimulator::ReplyFilter &filter : filters)
            answer = filter(request, answer);
        return answer;
    };
}

} // namespace testsupport
