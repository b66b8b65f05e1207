#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class DeviceEditor;
class DeviceWidget;
class QStackedWidget;
class QTabWidget;

// The pages every device page is assembled from, by their tab keys:
// "StartStop", "Comment", "Measure", "Net", "ModbusLog", "Tags" and "Archive"
// (the block archive and the 64 KiB archive share the key "Archive").
enum class StandardPage { StartStop, Comment, Measure, Net, ModbusLog, Tags, Archive, Archive64K };

// Where a composite page puts its standard pages.
struct PageFrame {
    QTabWidget *tabs = nullptr;                // the tabbed pages
    QStackedWidget *startStopStack = nullptr;  // "StartStop", made current there
    QStackedWidget *commentStack = nullptr;    // "Comment", made current there
    bool channelChoice = false;                // the start/stop page offers its channel choice
    QList<QVariantMap> measureChannels;        // handed to the measurement page
    bool startStopInTwoRows = false;           // its channels and button under the period (a narrow column)
};

// Creates the standard pages. A page class that is not part of the program
// yet gives no page, so composites list every page they show and simply
// lack those still to come.
class StandardPages
{
public:
    static QString key(StandardPage page);
    // A new page with the editor as Qt parent, or null when its class is not
    // built. The text context is the translation context of the channel names.
    static DeviceWidget *create(StandardPage page, DeviceEditor *editor, const PageFrame &frame,
                                const QString &textContext = QString());
    // One channel of the measurement page: its column name, its tag, its
    // table column and whether its curve is drawn. The name is the source
    // text in the model page's translation context (QT_TR_NOOP), so that the
    // page's header follows the language; a number, when given, fills its %1.
    static QVariantMap measureChannel(const QString &name, const QString &tag, int column, bool plot,
                                      const QVariant &number = QVariant());
    // What a model page with a measurement tab hosts, in order: start/stop,
    // comment, measurement, network, traffic log and register map.
    static QList<StandardPage> measuredModelPages();
};
