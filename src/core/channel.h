#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QVariant>

class Tag;

// Follows one channel tag: keeps a short history of its values and passes
// every value on as appendData(). Lives in the GUI thread as a child of its tag.
class Channel : public QObject
{
    Q_OBJECT
public:
    static constexpr int HistorySize = 120;

    explicit Channel(Tag *tag);
    ~Channel() override;

    Tag *tag() const { return m_tag; }
    QString tagName() const;
    int toInt() const;
    float toFloat() const;
    bool hasError() const;
    bool readChannel();

    QList<QPointF> history() const { return m_history; }
    double threshold() const { return m_threshold; }
    void setThreshold(double threshold) { m_threshold = threshold; }

signals:
    void appendData(const QString &tagName, const QVariant &value);

protected slots:
    void onTagValueDelivered(const QVariant &value, qint64 msecs);

private:
    Tag *m_tag;
    double m_threshold = 0.0;
    QList<QPointF> m_history;
};
