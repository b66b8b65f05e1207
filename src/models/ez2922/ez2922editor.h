#pragma once

#include "editors/device/deviceeditor.h"

class EZ2922Widget;

// The editor of an EZ-2922 two-channel turbidity analyser: names its 77
// settings and hosts the model's page. The instrument has no access register,
// so its writes skip the access test.
class EZ2922Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit EZ2922Editor(QWidget *parent = nullptr);
    ~EZ2922Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    EZ2922Widget *m_widget = nullptr;
};
