#pragma once

#include "editors/device/deviceeditor.h"

class HXN61Widget;

// The editor of an HXN-6 relay block. The block has no settings of its
// own: its relays are switched from the page at once.
class HXN61Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit HXN61Editor(QWidget *parent = nullptr);
    ~HXN61Editor() override;

    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    HXN61Widget *widget() const { return m_widget; }

private:
    HXN61Widget *m_widget = nullptr;
};
