#pragma once

#include "editors/iserveritemeditor.h"

#include <QPointer>
#include <QStringList>

class IPPortEditor;
class Port;
class RTUPortEditor;

namespace Ui {
class PortEditor;
}

// The page of a port item: enabled, name and connection type, above the
// page of the connection (serial line or TCP). Every edit goes at once into
// the bound port and is reported with changed().
class PortEditor : public IServerItemEditor
{
    Q_OBJECT
public:
    explicit PortEditor(QWidget *parent = nullptr);
    ~PortEditor() override;

    void setItem(ServerItem *item) override;
    void disconnectEditor() override;
    void updateSerials(const QStringList &serials);

    Port *port() const;
    RTUPortEditor *rtuPage() const { return m_rtuPage; }
    IPPortEditor *ipPage() const { return m_ipPage; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onChanged();
    void onTypeChanged(int index);
    void on_nameEdit_editingFinished();
    void on_enabledCheckBox_toggled(bool checked);
    void testSlot();
    void on_typeComboBox_currentIndexChanged(int index);

private:
    void showTypePage(int type);

    Ui::PortEditor *ui;
    RTUPortEditor *m_rtuPage = nullptr;
    IPPortEditor *m_ipPage = nullptr;
    // A removed port is no longer acted on.
    QPointer<Port> m_port;
    bool m_filling = false;
};
