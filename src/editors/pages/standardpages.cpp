/*
 * Maps each standard page kind to its tab key and builds that kind's page widget. The measurement
 * page gets the frame's channel list, with the caller's translation context added to any channel
 * that lacks one. measureChannel builds those channel maps, and measuredModelPages gives the pages
 * of a model page with a measurement tab, in tab order.
 */
#include "editors/pages/standardpages.h"

#include "editors/pages/commentwidget.h"
#include "editors/pages/interfacewidget.h"
#include "editors/pages/logwidget.h"
#include "editors/pages/startstopwidget.h"
#include "editors/pages/tagmodelwidget.h"
#include "measure/archive64kwidget.h"
#include "measure/archivewidget.h"
#include "measure/measurewidget.h"

QString StandardPages::key(StandardPage page)
{
    switch (page) {
    case StandardPage::StartStop:
        return QStringLiteral("StartStop");
    case StandardPage::Comment:
        return QStringLiteral("Comment");
    case StandardPage::Measure:
        return QStringLiteral("Measure");
    case StandardPage::Net:
        return QStringLiteral("Net");
    case StandardPage::ModbusLog:
        return QStringLiteral("ModbusLog");
    case StandardPage::Tags:
        return QStringLiteral("Tags");
    case StandardPage::Archive:
    // Both archive kinds answer to one key, so a composite finds its archive tab by the same key
    // whichever archive it holds.
    case StandardPage::Archive64K:
        return QStringLiteral("Archive");
    }
    // Reached only for a value outside the enum's listed members, which gets an empty key.
    return QString();
}

// One line per page class; a page still to come gives null until its
// class lands and takes its line here.
DeviceWidget *StandardPages::create(StandardPage page, DeviceEditor *editor, const PageFrame &frame,
                                    const QString &textContext)
{
    switch (page) {
    case StandardPage::StartStop:
        return new StartStopWidget(editor, frame.channelChoice, frame.startStopInTwoRows);
    case StandardPage::Comment:
        return new CommentWidget(editor);
    case StandardPage::Measure: {
        auto *measure = new MeasureWidget(editor);
        QVariantList channels;
        // Each channel is a copy, so adding a context leaves the frame's list unchanged. With
        // textContext "Model", {name, tag} gains context "Model", while a channel that already has
        // a context keeps its own.
        for (QVariantMap channel : frame.measureChannels) {
            if (!textContext.isEmpty() && !channel.contains(QStringLiteral("context")))
                channel.insert(QStringLiteral("context"), textContext);
            channels.append(channel);
        }
        measure->setChannels(channels);
        return measure;
    }
    case StandardPage::Net:
        return new InterfaceWidget(editor);
    case StandardPage::ModbusLog:
        return new LogWidget(editor);
    case StandardPage::Tags:
        return new TagModelWidget(editor);
    case StandardPage::Archive:
        return new ArchiveWidget(editor);
    case StandardPage::Archive64K:
        return new Archive64KWidget(editor);
    }
    // A value outside the listed members gives null, the same result as a page that is not built.
    return nullptr;
}

QVariantMap StandardPages::measureChannel(const QString &name, const QString &tag, int column, bool plot,
                                          const QVariant &number)
{
    QVariantMap channel{{QStringLiteral("name"), name},
                        {QStringLiteral("tag"), tag},
                        {QStringLiteral("column"), column},
                        {QStringLiteral("plot"), plot}};
    // An invalid number leaves the "number" key out, so the name's %1 stays unfilled.
    if (number.isValid())
        channel.insert(QStringLiteral("number"), number);
    return channel;
}

QList<StandardPage> StandardPages::measuredModelPages()
{
    // Neither archive page is among these.
    return {StandardPage::StartStop, StandardPage::Comment, StandardPage::Measure,
            StandardPage::Net,       StandardPage::ModbusLog, StandardPage::Tags};
}
