#pragma once

#include "editors/device/deviceeditor.h"

class SDW8412AWidget;

// The editor of the two-channel oxygen analyser SDW-8412A: its settings list
// and its page; every write passes without the access test.
class SDW8412AEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit SDW8412AEditor(QWidget *parent = nullptr);
    ~SDW8412AEditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    SDW8412AWidget *widget() const { return m_widget; }

private:
    SDW8412AWidget *m_widget = nullptr;
};
