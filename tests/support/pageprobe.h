#pragma once

#include "editors/device/devicewidget.h"

#include <QStringList>
#include <QVariantList>

namespace testsupport {

// A child page that records the channel values its composite hands on to
// the child pages, as the measurement page receives them.
class PageProbe : public DeviceWidget
{
public:
    explicit PageProbe(DeviceEditor *editor)
        : DeviceWidget(editor)
    {
    }

    void showDeviceChannels(const QString &tag, QVariant value) override
    {
        tags.append(tag);
        values.append(value);
    }

    QStringList tags;
    QVariantList values;
};

} // namespace testsupport
