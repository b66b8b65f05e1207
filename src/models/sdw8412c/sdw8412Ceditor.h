#pragma once

#include "editors/device/deviceeditor.h"

class SDW8412CWidget;

// The editor of the two-channel dissolved-oxygen analyser SDW-8412C: its settings
// list and its page; every write passes without the access test.
class SDW8412CEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit SDW8412CEditor(QWidget *parent = nullptr);
    ~SDW8412CEditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    SDW8412CWidget *widget() const { return m_widget; }

private:
    SDW8412CWidget *m_widget = nullptr;
};
