#pragma once

#include "editors/device/deviceeditor.h"

class NVT6310Widget;

// The editor of an NVT-6310 conductivity analyser: names its settings and its
// state tag "access" and hosts the model's page.
class NVT6310Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit NVT6310Editor(QWidget *parent = nullptr);
    ~NVT6310Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    NVT6310Widget *m_widget = nullptr;
};
