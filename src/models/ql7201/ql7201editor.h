#pragma once

#include "editors/device/deviceeditor.h"

class QL7201Widget;

// The editor of a QL-7201 pH and redox analyser: names its settings and its
// state tag "access" and hosts the model's page.
class QL7201Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit QL7201Editor(QWidget *parent = nullptr);
    ~QL7201Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    QL7201Widget *m_widget = nullptr;
};
