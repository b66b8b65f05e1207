/*
 * Declares the ES-2FR editor, which owns one page built in its constructor. After construction,
 * widget() returns that page, so callers may reach its fields.
 */
#pragma once

#include "editors/device/deviceeditor.h"

class ES2FRWidget;

// The editor of an ES-2FR pressure converter.
class ES2FREditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit ES2FREditor(QWidget *parent = nullptr);
    ~ES2FREditor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

    ES2FRWidget *widget() const { return m_widget; }

private:
    ES2FRWidget *m_widget = nullptr;
};
