#pragma once

#include "editors/device/deviceeditor.h"

class QL7222P2Widget;

// The editor of a QL-7222Pv2 two-channel pH analyser: names its settings and
// hosts the model's page. The instrument has no access register, so its
// writes skip the access test.
class QL7222P2Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit QL7222P2Editor(QWidget *parent = nullptr);
    ~QL7222P2Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    QL7222P2Widget *m_widget = nullptr;
};
