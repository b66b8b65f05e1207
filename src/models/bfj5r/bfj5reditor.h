#pragma once

#include "editors/device/deviceeditor.h"

class BFJ5RWidget;

// The editor of a BFJ-5R eight-channel converter with sixteen relays on two
// relay blocks: names its settings and the state it reads on every refresh
// (the access flags and the channels the instrument shows), and hosts the
// model's page. Its writes pass the instrument's access test.
class BFJ5REditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit BFJ5REditor(QWidget *parent = nullptr);
    ~BFJ5REditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    BFJ5RWidget *m_widget = nullptr;
};
