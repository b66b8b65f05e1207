#pragma once

#include "editors/device/deviceeditor.h"

class NVT6322PWidget;

// The editor of an NVT-6322P two-channel conductivity analyser (both
// template generations): names the model's settings and hosts its page.
// Every tag of the model may be written whatever the access register says.
class NVT6322PEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit NVT6322PEditor(QWidget *parent = nullptr);
    ~NVT6322PEditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    NVT6322PWidget *m_widget = nullptr;
};
