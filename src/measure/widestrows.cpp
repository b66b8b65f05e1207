/*
 * Remembers per column the row of the widest negative number, of the widest non-negative one and
 * of the longest text, and lists those rows sorted without duplicates.
 */
#include "measure/widestrows.h"

#include <algorithm>
#include <cmath>

WidestRows::WidestRows(int columns) : m_columns(std::max(0, columns)), m_widest(size_t(m_columns) * SlotCount)
{
}

void WidestRows::addValue(int row, int column, float value)
{
    // "nan" and "inf" are shorter than any number with six decimals.
    if (column < 0 || column >= m_columns || !std::isfinite(value))
        return;
    const float magnitude = std::fabs(value);
    // The sign bit picks the slot, so -0.0 goes with the negatives; only a strictly larger
    // magnitude replaces the row, so a tie keeps the earlier one.
    Widest &widest = at(column, std::signbit(value) ? Signed : Unsigned);
    if (magnitude > widest.measure)
        widest = {row, magnitude};
}

void WidestRows::addText(int row, int column, int length)
{
    if (column < 0 || column >= m_columns)
        return;
    Widest &widest = at(column, Text);
    if (float(length) > widest.measure)
        widest = {row, float(length)};
}

QList<int> WidestRows::rows() const
{
    QList<int> rows;
    for (const Widest &widest : m_widest) {
        if (widest.row >= 0)
            rows.append(widest.row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void WidestRows::clear()
{
    std::fill(m_widest.begin(), m_widest.end(), Widest());
}
