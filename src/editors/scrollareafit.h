#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

// A scroll area without a scroll bar in a direction cannot show what lies
// beyond its viewport that way. Such an area never gets smaller than its
// contents in that direction: the page around it grows instead, and the
// scroll area around the device's form scrolls the whole page, rather than
// the contents (a start button, say) being cut off.
class ScrollAreaFit : public QObject
{
    Q_OBJECT
public:
    // Keeps the area's minimum size with its contents; once per area.
    static void apply(QScrollArea *area);
    // The same for every scroll area below the widget.
    static void applyWithin(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScrollAreaFit(QScrollArea *area);
    void fit();

    QScrollArea *m_area;
};
