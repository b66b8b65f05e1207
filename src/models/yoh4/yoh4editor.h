/*
 * Declares an editor that owns a pointer to its YOH4Widget page and overrides the DeviceEditor
 * lifecycle calls; widget() exposes that page.
 */
#pragma once

#include "editors/device/deviceeditor.h"

class YOH4Widget;

// The editor of a YOH-4 current converter.
class YOH4Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit YOH4Editor(QWidget *parent = nullptr);
    ~YOH4Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    YOH4Widget *widget() const { return m_widget; }

private:
    // Set in the constructor; it is null until then.
    YOH4Widget *m_widget = nullptr;
};
