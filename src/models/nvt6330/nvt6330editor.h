#pragma once

#include "editors/device/deviceeditor.h"

class NVT6330Widget;

// The editor of an NVT-6330 conductivity analyser: names its input settings
// and its state tag "access" (the groups the interface may write) and hosts
// the model's page.
class NVT6330Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit NVT6330Editor(QWidget *parent = nullptr);
    ~NVT6330Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    NVT6330Widget *m_widget = nullptr;
};
