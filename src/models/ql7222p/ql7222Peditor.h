#pragma once

#include "editors/device/deviceeditor.h"

class QL7222PWidget;

// The editor of a QL-7222P two-channel pH analyser: names its settings and
// hosts the model's page. The instrument has no access register, so its
// writes skip the access test.
class QL7222PEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit QL7222PEditor(QWidget *parent = nullptr);
    ~QL7222PEditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    QL7222PWidget *m_widget = nullptr;
};
