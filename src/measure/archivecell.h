#pragma once

#include <QTableWidgetItem>

// A cell of the block archive table that keeps a record's time or value and
// writes its text only when asked for it: a long download fills tens of
// thousands of rows, of which a few dozen are ever on screen.
class ArchiveCell : public QTableWidgetItem
{
public:
    // "dd.MM.yy hh:mm:ss" of the seconds since the year's start.
    static ArchiveCell *time(int year, int seconds);
    // The value with six decimals.
    static ArchiveCell *value(float value);

    QVariant data(int role) const override;
    // A text set from outside replaces the one the cell writes.
    void setData(int role, const QVariant &value) override;
    QTableWidgetItem *clone() const override;

private:
    enum class Content { Time, Value, Set };
    ArchiveCell() = default;
    ArchiveCell(const ArchiveCell &other) = default;

    QString writtenText() const;

    Content m_content = Content::Set;
    int m_year = 0;
    int m_seconds = 0;
    float m_value = 0;
};
