/*
 * Cells made by time() or value() keep the raw year and seconds or the float and produce their
 * text through blockarchive only when the display or edit role is read. Once either role is set,
 * the cell holds the given text and stops producing its own.
 */
#include "measure/archivecell.h"

#include "measure/blockarchive.h"

ArchiveCell *ArchiveCell::time(int year, int seconds)
{
    auto *cell = new ArchiveCell;
    cell->m_content = Content::Time;
    cell->m_year = year;
    cell->m_seconds = seconds;
    return cell;
}

ArchiveCell *ArchiveCell::value(float value)
{
    auto *cell = new ArchiveCell;
    cell->m_content = Content::Value;
    cell->m_value = value;
    return cell;
}

QVariant ArchiveCell::data(int role) const
{
    // Set cells answer from the base item, like a plain QTableWidgetItem.
    if (m_content != Content::Set && (role == Qt::DisplayRole || role == Qt::EditRole))
        return writtenText();
    return QTableWidgetItem::data(role);
}

void ArchiveCell::setData(int role, const QVariant &value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        m_content = Content::Set;
    QTableWidgetItem::setData(role, value);
}

QTableWidgetItem *ArchiveCell::clone() const
{
    // A copy keeps the content kind and raw fields.
    return new ArchiveCell(*this);
}

QString ArchiveCell::writtenText() const
{
    return m_content == Content::Time ? blockarchive::tableTimeText(m_year, m_seconds)
                                      : blockarchive::valueText(m_value);
}
