#pragma once

#include "editors/device/deviceeditor.h"

class BFJ6YWidget;

// The editor of a BFJ6Y two-channel converter: names the settings of its
// four relays and two current outputs and hosts the model's page. The
// instrument has no access register, so writes are not checked against one.
class BFJ6YEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit BFJ6YEditor(QWidget *parent = nullptr);
    ~BFJ6YEditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    BFJ6YWidget *m_widget = nullptr;
};
