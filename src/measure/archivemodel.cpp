/*
 * Shows block archive record maps as a flat table with five columns: the record time and four
 * parameter values. Rows come from appendRecord, which adds one at the end, or from insertRows,
 * which adds empty maps; both keep m_rowCounter equal to the list size. data() formats each record
 * through the blockarchive helpers. A record whose year or seconds is zero shows a placeholder
 * text in its first column.
 */
#include "measure/archivemodel.h"

#include "core/debugqt.h"
#include "measure/blockarchive.h"

namespace {
constexpr int kColumns = 5;
}

ArchiveModel::ArchiveModel(QObject *parent) : QAbstractTableModel(parent)
{
}

ArchiveModel::~ArchiveModel() = default;

// A flat table: items have no children of their own.
int ArchiveModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCounter;
}

int ArchiveModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

bool ArchiveModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid();
}

QVariant ArchiveModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    const int row = index.row();
    // The bounds check turns a row outside the list into an empty map, which then takes the
    // placeholder branch below.
    const QVariantMap record = (row >= 0 && row < m_records.size()) ? m_records.at(row) : QVariantMap();
    const int year = blockarchive::recordYear(record);
    const int seconds = blockarchive::recordSeconds(record);
    const int column = index.column();
    if (column < 0 || column >= kColumns)
        return QVariant();
    // Any non-zero pair is a record here, negative ones included.
    if (year == 0 || seconds == 0)
        return column == 0 ? QVariant(QStringLiteral("Not data found")) : QVariant(QString());
    if (column == 0) {
        QDateTime time = blockarchive::recordTime(year, seconds);
        if (!time.isValid()) // a negative field: counted from its year as it stands
            time = QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).addSecs(seconds);
        return time.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
    }
    const QVariantList params = blockarchive::recordParams(record);
    // Column 1 shows parameter 0 and column 4 shows parameter 3; a record with fewer parameters
    // leaves the remaining cells blank.
    return column - 1 < params.size() ? blockarchive::valueText(params.at(column - 1)) : QString();
}

bool ArchiveModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    // Rows past the records have nothing to replace.
    if (index.row() >= m_records.size())
        return false;
    // The whole record is replaced. A value that is not a map becomes an empty map and so shows
    // the placeholder.
    m_records[index.row()] = value.toMap();
    emit dataChanged(index, index);
    return true;
}

QVariant ArchiveModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return tr("Date");
    case 1:
        return tr("Param1");
    case 2:
        return tr("Param2");
    case 3:
        return tr("Param3");
    case 4:
        return tr("Param4");
    default:
        return QVariant();
    }
}

bool ArchiveModel::insertRows(int row, int count, const QModelIndex &parent)
{
    LOG_INFO << "pos " << row << "rows " << count << "QModelIndex" << parent;
    // Row may equal the row count, which appends. The parent is ignored because the table is flat.
    if (row < 0 || row > m_rowCounter || count < 1)
        return false;
    // Empty records, announced exactly where they go.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // Each insert at the same position pushes the earlier ones down. Example: row 2 with count 3
    // fills rows 2 to 4 and moves the old row 2 to row 5.
    for (int i = 0; i < count; ++i)
        m_records.insert(row, QVariantMap());
    m_rowCounter += count;
    endInsertRows();
    return true;
}

void ArchiveModel::appendRecord(const QVariantMap &record)
{
    // The new row's index is the old count, and it is announced before the list grows.
    beginInsertRows(QModelIndex(), m_rowCounter, m_rowCounter);
    m_records.append(record);
    ++m_rowCounter;
    endInsertRows();
}
