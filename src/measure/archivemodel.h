#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariantMap>

// Block archive record maps (see measure/blockarchive.h) as a five-column
// table for an item view: the record time and four parameters.
class ArchiveModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ArchiveModel(QObject *parent = nullptr);
    ~ArchiveModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void appendRecord(const QVariantMap &record);

private:
    QList<QVariantMap> m_records;
    int m_rowCounter = 0;
};
