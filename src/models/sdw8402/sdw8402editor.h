#pragma once

#include "editors/device/deviceeditor.h"

class SDW8402Widget;

// The editor of the two-channel oxygen analyser SDW-8402: its settings
// list and its page; every write passes without the access test.
class SDW8402Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit SDW8402Editor(QWidget *parent = nullptr);
    ~SDW8402Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    SDW8402Widget *widget() const { return m_widget; }

private:
    SDW8402Widget *m_widget = nullptr;
};
