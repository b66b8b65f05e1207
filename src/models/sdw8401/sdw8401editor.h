#pragma once

#include "editors/device/deviceeditor.h"

class SDW8401Widget;

// The editor of the oxygen analyser SDW-8401: its settings list and its
// page; every write passes without the access test.
class SDW8401Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit SDW8401Editor(QWidget *parent = nullptr);
    ~SDW8401Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    SDW8401Widget *widget() const { return m_widget; }

private:
    SDW8401Widget *m_widget = nullptr;
};
