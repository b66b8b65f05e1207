/*
 * Serves a device's tags to Qt views as a table, one row per tag, and keeps the rows current as
 * the tags change. setTagList connects each tag's value and state signals to repaintRowOf, which
 * looks the tag up in m_rows and widens a dirty row range. One queued repaintDirtyRows per
 * event-loop pass then emits dataChanged for that whole range. m_tags and m_rows must agree:
 * removeTagRow shifts the stored rows, and every change of row numbers drops the pending range.
 * Sorting views read SortRole, which gives addresses and values numeric keys.
 */
#include "editors/pages/tagtablemodel.h"

#include "core/debugqt.h"
#include "core/tag.h"
#include "settings/appsettings.h"

#include <QColor>
#include <QFont>

#include <cmath>
#include <limits>

namespace {

// Registers by number, then the coils and discrete inputs by number (their
// numbers are of another table).
qulonglong addressSortKey(const Tag *tag)
{
    const int function = tag->readFunc();
    // Coils (function 1) and discrete inputs (2) get bit 32 set: coil 10 keys as 4294967306, after
    // holding register 65535, which keys as 65535.
    const qulonglong bitTable = function == 1 || function == 2 ? 1 : 0;
    return (bitTable << 32) | tag->registerAddress();
}

// Values of every type (bits, integers, floats) as one number, so that they
// compare alike; a NaN goes last.
QVariant valueSortKey(const Tag *tag)
{
    const QVariant value = tag->value();
    bool ok = false;
    // A bool true gives 1.0; text that is no number fails here and is returned unchanged, to
    // compare as a variant.
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    // A NaN compares with nothing, so it becomes infinity and comes last in ascending order.
    return std::isnan(number) ? std::numeric_limits<double>::infinity() : number;
}

} // namespace

TagTableModel::TagTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

TagTableModel::~TagTableModel() = default;

int TagTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tags.size());
}

int TagTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Tag *TagTableModel::tagAt(int row) const
{
    // Out of range gives null, so a row a view still asks for yields an empty cell.
    return row >= 0 && row < m_tags.size() ? m_tags.at(row) : nullptr;
}

QVariant TagTableModel::data(const QModelIndex &index, int role) const
{
    Tag *tag = index.isValid() ? tagAt(index.row()) : nullptr;
    if (!tag)
        return QVariant();
    const bool valueColumn = index.column() == ValueColumn || index.column() == ValueTextColumn;
    // An unknown value shows empty and sorts as infinity, so it ends up with the NaNs; the colour
    // roles still apply.
    if (valueColumn && m_unknown && m_unknown(tag) && (role == Qt::DisplayRole || role == SortRole))
        return role == SortRole ? QVariant(std::numeric_limits<double>::infinity()) : QVariant(QString());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return tag->name();
        case AddressColumn:
            return tag->addressText();
        case ValueColumn:
            // The view formats it, in its own locale.
            return tag->value();
        case ValueTextColumn:
            return tag->valueText();
        case CommentColumn:
            return tag->comment();
        default:
            return QVariant();
        }
    case Qt::FontRole: {
        if (!tag->isChannel())
            return QVariant();
        QFont font = AppSettings::instance()->font;
        // With no family set, it falls back to Sans Serif at the settings' point size, or the
        // default size when that is not positive.
        if (font.family().isEmpty())
            font = QFont(QStringLiteral("Sans Serif"), font.pointSize() > 0 ? font.pointSize() : -1, QFont::Bold, false);
        font.setWeight(QFont::Bold);
        return font;
    }
    case Qt::BackgroundRole:
        // NaN or infinite wins over the OK white; other states leave the view's background.
        if (tag->isNanOrInf())
            return QColor(Qt::yellow);
        if (tag->stateFlag() == ServerItem::StateOk)
            return QColor(Qt::white);
        return QVariant();
    case Qt::ForegroundRole:
        // The first match wins: modified, then disabled, then out of limits, then failed.
        if (tag->isModified())
            return QColor(Qt::blue);
        if (!tag->isEnabled())
            return QColor(Qt::gray);
        if (tag->isOutOfLimits())
            return QColor(Qt::magenta);
        if (tag->stateFlag() == ServerItem::StateFailed)
            return QColor(Qt::red);
        return QVariant();
    case TagRole:
        // Stored as ServerItem*, the type onItemActivated converts back.
        return QVariant::fromValue(static_cast<ServerItem *>(tag));
    case SortRole:
        if (index.column() == AddressColumn)
            return addressSortKey(tag);
        if (index.column() == ValueColumn)
            return valueSortKey(tag);
        // Other columns sort by the text they show.
        return data(index, Qt::DisplayRole);
    default:
        return QVariant();
    }
}

QVariant TagTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn:
            return tr("Name");
        case AddressColumn:
            return tr("Addr");
        case ValueColumn:
            return tr("Value");
        case ValueTextColumn:
            return tr("Value Text");
        case CommentColumn:
            return tr("Comment");
        default:
            return QVariant();
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TagTableModel::setTagList(const QList<Tag *> &tags)
{
    LOG_INFO;
    beginResetModel();
    // m_rows is not emptied here; rootElementChanged clears first, so it holds only this list's
    // rows.
    m_tags = tags;
    for (int i = 0; i < m_tags.size(); ++i) {
        Tag *tag = m_tags.at(i);
        m_rows.insert(tag, i);
        // Each connection knows its tag: QObject::sender() would search the
        // model's every connection on every notification.
        const QObject *key = tag;
        // Values arrive queued and states directly; both reach repaintRowOf, which only looks the
        // key up.
        connect(tag, &Tag::valueChanged, this, [this, key] { repaintRowOf(key); }, Qt::QueuedConnection);
        connect(tag, &ServerItem::stateChanged, this, [this, key] { repaintRowOf(key); });
    }
    endResetModel();
}

void TagTableModel::clear_tag_list()
{
    LOG_INFO;
    // The row count changes: views learn it through a reset.
    beginResetModel();
    for (Tag *tag : std::as_const(m_tags)) {
        // This drops every connection from the tag to this model, the lambdas included, since this
        // model is their context.
        if (m_rows.contains(tag))
            disconnect(tag, nullptr, this, nullptr);
    }
    m_tags.clear();
    m_rows.clear();
    // A pending repaint would name rows of the old list.
    m_dirtyFirst = m_dirtyLast = -1;
    endResetModel();
}

void TagTableModel::resetViews()
{
    beginResetModel();
    // The list stays; the pending range is dropped because views reload everything.
    m_dirtyFirst = m_dirtyLast = -1;
    endResetModel();
}

void TagTableModel::rootElementChanged(ServerItem *item)
{
    clear_tag_list();
    setTagList(item ? item->tags() : QList<Tag *>());
}

void TagTableModel::tagDeleted(Tag *tag)
{
    LOG_INFO << static_cast<QObject *>(tag);
    removeTagRow(tag);
}

void TagTableModel::tagDeleting(QObject *object)
{
    LOG_INFO << object;
    // Only the address is used, so an object that is already being destroyed can be passed.
    removeTagRow(object);
}

void TagTableModel::removeTagRow(QObject *tag)
{
    const auto it = m_rows.constFind(tag);
    if (it == m_rows.cend())
        return;
    const int row = it.value();
    beginRemoveRows(QModelIndex(), row, row);
    // Row numbers shift, so the pending range is dropped; a queued repaintDirtyRows then finds
    // first below zero and does nothing.
    m_dirtyFirst = m_dirtyLast = -1;
    m_tags.removeAt(row);
    m_rows.remove(tag);
    // Removing row 2 of 5 moves the tags at rows 3 and 4 to rows 2 and 3.
    for (auto r = m_rows.begin(); r != m_rows.end(); ++r) {
        if (r.value() > row)
            --r.value();
    }
    endRemoveRows();
}

void TagTableModel::repaintTag(const Tag *tag)
{
    repaintRowOf(tag);
}

void TagTableModel::repaintSender()
{
    repaintRowOf(sender());
}

void TagTableModel::repaintRowOf(const QObject *tag)
{
    // The tag is looked up by address first: a queued signal may come from
    // a tag that is gone.
    const auto it = m_rows.constFind(tag);
    if (it == m_rows.cend())
        return;
    // Rows touched in one pass of the event loop are repainted together.
    const int row = it.value();
    // Only the first dirty row queues a call: rows 7, 3 and 12 in one pass give one repaint of
    // rows 3 to 12.
    if (m_dirtyFirst < 0) {
        m_dirtyFirst = m_dirtyLast = row;
        QMetaObject::invokeMethod(this, &TagTableModel::repaintDirtyRows, Qt::QueuedConnection);
    } else {
        m_dirtyFirst = qMin(m_dirtyFirst, row);
        m_dirtyLast = qMax(m_dirtyLast, row);
    }
}

void TagTableModel::repaintDirtyRows()
{
    const int first = m_dirtyFirst;
    const int last = qMin(m_dirtyLast, int(m_tags.size()) - 1);
    // Cleared before the emits, so rows touched from here on start a new range.
    m_dirtyFirst = m_dirtyLast = -1;
    if (first < 0 || first > last)
        return;
    // Name and address do not change with a value or a state, so a sorted
    // view need not sort again: those columns only take their colours anew.
    emit dataChanged(index(first, NameColumn), index(last, AddressColumn),
                     {Qt::ForegroundRole, Qt::BackgroundRole, Qt::FontRole});
    emit dataChanged(index(first, ValueColumn), index(last, ColumnCount - 1));
}

void TagTableModel::onTagValueChanged(const QVariant &)
{
    // sender() is the emitting tag only while this runs as a slot.
    repaintSender();
}

void TagTableModel::onTagStateChanged()
{
    repaintSender();
}

void TagTableModel::onItemActivated(const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // The index may come from a proxy, so it is read through its own model, which forwards
    // TagRole.
    const QVariant v = index.model()->data(index, TagRole);
    if (!v.canConvert<ServerItem *>())
        return;
    auto *item = v.value<ServerItem *>();
    if (!item)
        return;
    LOG_INFO << (QLatin1Char('"') + item->name() + QLatin1Char('"')) << " activated";
    emit tagSelected(static_cast<Tag *>(item));
}
