/*
 * Declares the OW-2FR editor, whose widget() accessor returns the page the constructor creates,
 * for callers that need the page itself.
 */
#pragma once

#include "editors/device/deviceeditor.h"

class OW2FRWidget;

// The editor of an OW-2FR single-channel measuring converter.
class OW2FREditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit OW2FREditor(QWidget *parent = nullptr);
    ~OW2FREditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    OW2FRWidget *widget() const { return m_widget; }

private:
    OW2FRWidget *m_widget = nullptr;
};
