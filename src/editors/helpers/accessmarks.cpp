/*
 * Looks up each of the six mark labels on the form by object name and pairs it with its group
 * name, keeping the table's order.
 */
#include "editors/helpers/accessmarks.h"

#include <QLabel>

QList<AccessMark> AccessMarks::standard(const QWidget *form)
{
    static const struct {
        const char *label;
        const char *group;
    } kMarks[] = {
        {"lbMetrologic", "Metrologic"}, {"lbService", "Service"},         {"lbDigitOut", "DigitalOut"},
        {"lbAnalogOut", "AnalogOut"},   {"lbAnalogInput", "AnalogInput"}, {"lbInterface", "Interface"},
    };
    QList<AccessMark> marks;
    // A null form gives an empty list.
    if (!form)
        return marks;
    for (const auto &mark : kMarks) {
        if (auto *label = form->findChild<QLabel *>(QLatin1String(mark.label)))
            marks.append({label, QLatin1String(mark.group)});
    }
    return marks;
}
