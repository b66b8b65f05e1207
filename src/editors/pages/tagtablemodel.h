#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <functional>

class ServerItem;
class Tag;

// The register table of a device: one row per tag, five columns (name,
// address text, value, value text, comment), coloured by each tag's state.
// It follows the listed tags' signals and repaints their rows.
class TagTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, AddressColumn, ValueColumn, ValueTextColumn, CommentColumn, ColumnCount };
    static constexpr int TagRole = Qt::UserRole + 1;
    // What the columns sort by: the register number for the address (the
    // texts mix widths, "0Ah" beside "010h"; registers before coils and
    // discrete inputs), the value as a number, else what the column shows.
    static constexpr int SortRole = Qt::UserRole + 2;

    explicit TagTableModel(QObject *parent = nullptr);
    ~TagTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setTagList(const QList<Tag *> &tags);
    void clear_tag_list();
    // Every view reads the same list again.
    void resetViews();
    QList<Tag *> tagList() const { return m_tags; }
    Tag *tagAt(int row) const;
    // A tag whose value is unknown (not read, not given), or a measurement
    // nobody read in this session, shows no value.
    void setValueUnknown(std::function<bool(const Tag *)> unknown) { m_unknown = std::move(unknown); }
    // The tag's row is painted anew (its value became known or unknown).
    void repaintTag(const Tag *tag);

signals:
    void tagSelected(Tag *tag);

public slots:
    void rootElementChanged(ServerItem *item);
    void tagDeleted(Tag *tag);
    void tagDeleting(QObject *object);

private slots:
    void onTagValueChanged(const QVariant &value);
    void onTagStateChanged();
    void onItemActivated(const QModelIndex &index);

private:
    friend class TagModelWidget;
    void removeTagRow(QObject *tag);
    void repaintSender();
    void repaintRowOf(const QObject *tag);
    void repaintDirtyRows();

    QList<Tag *> m_tags;
    // Looked up by the sender's address before it is used as a tag, so a
    // late queued signal of a removed tag finds nothing.
    QHash<const QObject *, int> m_rows;
    int m_dirtyFirst = -1;
    int m_dirtyLast = -1;
    std::function<bool(const Tag *)> m_unknown;
};
