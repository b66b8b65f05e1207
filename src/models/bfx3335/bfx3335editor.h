/*
 * Declares the BFX-3335 editor, which owns one page built in its constructor. After construction,
 * widget() returns that page, so callers may reach the page's fields.
 */
#pragma once

#include "editors/device/deviceeditor.h"

class BFX3335Widget;

// The editor of a BFX-3335 pressure converter.
class BFX3335Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit BFX3335Editor(QWidget *parent = nullptr);
    ~BFX3335Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    BFX3335Widget *widget() const { return m_widget; }

private:
    BFX3335Widget *m_widget = nullptr;
};
