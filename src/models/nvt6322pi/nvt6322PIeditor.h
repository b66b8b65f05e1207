#pragma once

#include "editors/device/deviceeditor.h"

class NVT6322PIWidget;

// The editor of an NVT-6322PI two-channel conductivity and acid-concentration
// analyser: names its 127 settings and hosts the model's page. The
// instrument has no access register, so its writes skip the access test.
class NVT6322PIEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit NVT6322PIEditor(QWidget *parent = nullptr);
    ~NVT6322PIEditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    NVT6322PIWidget *widget = nullptr;
};
