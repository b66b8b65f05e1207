#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/inputunitsfields.h"

#include "ui_es2frwidget.h"

// The page of an ES-2FR pressure converter: the measured value with its
// unit, the error and the access marks on "Main"; the input settings and
// the zero and gain adjustments on "Input".
class ES2FRWidget : public DeviceWidget, private Ui::ES2FRWidget
{
    Q_OBJECT
public:
    explicit ES2FRWidget(DeviceEditor *editor);

protected:
    void changeEvent(QEvent *event) override;

public:
    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_cmbInputUnits_currentIndexChanged(int index);
    void on_btnZeroCorrect_clicked();
    void on_btnGainCorrect_clicked();

private:
    LiveDisplay m_display;
    InputUnitsFields m_units;
};
