#pragma once

#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"

#include "ui_yoh4widget.h"

// The page of a YOH-4 current converter: the measured, unconverted and
// output values, nine relay states, the error, the access marks and the
// relay-block selector on "Main"; the measurement mode with its limits or
// its linearisation table of up to 30 points, the filter and the zero and
// slope commands on "Input"; nine relays and the current output on
// "Outputs". Relays 3 to 9 sit on the external HXN-6 relay block and exist
// only while the selector says it is connected; the choice is the first
// character of the device's variant.
class YOH4Widget : public DeviceWidget, private Ui::YOH4Widget
{
    Q_OBJECT
public:
    explicit YOH4Widget(DeviceEditor *editor);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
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
    void on_cmbMode_currentIndexChanged(int index);
    void on_cmbHXN6_currentIndexChanged(int index);
    void on_cmbFiltrAccel_currentIndexChanged(int index);
    void on_btnZeroCorrect_clicked();
    void on_btnSetSlopFactor_clicked();
    void on_spnLinePoints_valueChanged(int value);

private:
    void setReleTagEnabled(int relay, bool enabled);
    void createPointsInputFields();
    void bindPointsInputFields();
    void showPointsInputFields(int count);
    // The relay-block choice kept in the variant (0 when not a digit).
    int storedRelayBlock() const;

    LiveDisplay m_display;
    bool pointsFieldsCreated = false;
};
