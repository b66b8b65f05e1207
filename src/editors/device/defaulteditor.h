#pragma once

#include "editors/device/deviceeditor.h"

class DefaultWidget;

// The editor of a device whose template matches no model page.
class DefaultEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit DefaultEditor(QWidget *parent = nullptr);
    ~DefaultEditor() override;

    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    DefaultWidget *widget() const { return m_widget; }

private:
    DefaultWidget *m_widget = nullptr;
};
