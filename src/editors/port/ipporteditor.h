#pragma once

#include "editors/iserveritemeditor.h"

#include <QPointer>

class Port;

namespace Ui {
class IPPortEditor;
}

// The connection page of a Modbus TCP port: its address and a connection test.
class IPPortEditor : public IServerItemEditor
{
    Q_OBJECT
public:
    explicit IPPortEditor(QWidget *parent = nullptr);
    ~IPPortEditor() override;

    void setItem(ServerItem *item) override;
    void disconnectEditor() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_addrEdit_editingFinished();
    void on_openCloseButton_toggled(bool checked);
    void on_openCloseButton_clicked();

private:
    Ui::IPPortEditor *ui;
    QPointer<Port> m_port;
};
