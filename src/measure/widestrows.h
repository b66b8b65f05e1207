#pragma once

#include <QList>

#include <vector>

// Remembers, for a batch of table rows, those whose texts may be the widest
// of their columns, judged from what the rows show rather than from their
// texts: per column the value of the largest magnitude, with and without a
// sign, and the longest text. Measuring these rows besides a sample keeps
// a rare wide value from being cut.
class WidestRows
{
public:
    explicit WidestRows(int columns);

    // A cell showing `value` in fixed notation (a sign, the integer digits,
    // the decimals): the larger the magnitude, the longer the text.
    void addValue(int row, int column, float value);
    // A cell showing a text of `length` characters.
    void addText(int row, int column, int length);

    // The rows found since the last clear(), each once, in ascending order.
    QList<int> rows() const;
    void clear();

private:
    struct Widest {
        int row = -1;
        float measure = -1;
    };
    // Per column: the unsigned value, the signed one, the text.
    enum Slot { Unsigned, Signed, Text, SlotCount };
    Widest &at(int column, Slot slot) { return m_widest[size_t(column) * SlotCount + slot]; }

    int m_columns;
    std::vector<Widest> m_widest;
};
