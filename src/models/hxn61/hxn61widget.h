#pragma once

#include "editors/device/devicewidget.h"

#include "ui_hxn61widget.h"

class QPushButton;

// The page of an HXN-6 relay block: three rows of eight relay buttons, one
// row per output word ("outputs" the present state, "outputs_break" the
// state on loss of the link, "outputs_power" the state tied to the power
// supply; relay n is bit n-1). A click switches one bit and, while the
// device is checked, writes the word at once.
class HXN61Widget : public DeviceWidget, private Ui::HXN61Widget
{
    Q_OBJECT
public:
    explicit HXN61Widget(DeviceEditor *editor);

protected:
    void changeEvent(QEvent *event) override;

public:
    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void onReleStateToggled(bool checked);
    void onReleBreakStateToggled(bool checked);
    void onRelePowerStateToggled(bool checked);

private:
    void onReleButtonToggled(const QString &buttonPrefix, const QString &tagName, bool checked);
    QPushButton *releButton(const QString &buttonPrefix, int relay) const;
    // Shows a word in a row; the buttons' signals are blocked, so nothing is written.
    void showRow(const QString &buttonPrefix, int word);
};
