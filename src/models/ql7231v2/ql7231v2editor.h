#pragma once

#include "editors/device/deviceeditor.h"

class QL7231V2Widget;

// The editor of the QL-7231V2 pH and redox analyser (and of the QL-7210v2,
// which lacks the measuring electrode's resistance): names its settings and
// hosts the model's page. It keeps no state tags and skips the per-interface
// write test.
class QL7231V2Editor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit QL7231V2Editor(QWidget *parent = nullptr);
    ~QL7231V2Editor() override;

    void disconnectEditor() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    void initWidget() override;
    bool validateInput() override;

private:
    QL7231V2Widget *m_widget = nullptr;
};
