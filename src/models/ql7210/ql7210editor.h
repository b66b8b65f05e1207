#pragma once

#include "editors/device/deviceeditor.h"

class QL7210Widget;

// The editor of a QL-7210 (or QL-7231) pH analyser: names the settings of
// its two relays and two current outputs and hosts the model's page. The
// instrument has no access register, so writes are not checked against one.
class QL7210Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit QL7210Editor(QWidget *parent = nullptr);
    ~QL7210Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    QL7210Widget *m_widget = nullptr;
};
