/*
 * Declares the BFJ-3333 editor, which overrides the device editor's page hooks and exposes its
 * page to callers that need the model's widget itself.
 */
#pragma once

#include "editors/device/deviceeditor.h"

class BFJ3333Widget;

// The editor of a BFJ-3333 single-channel signal converter.
class BFJ3333Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit BFJ3333Editor(QWidget *parent = nullptr);
    ~BFJ3333Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    BFJ3333Widget *widget() const { return m_widget; }

private:
    // Set once in the constructor and never replaced.
    BFJ3333Widget *m_widget = nullptr;
};
