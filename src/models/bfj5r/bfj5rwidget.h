#pragma once

#include "editors/device/devicewidget.h"
#include "editors/helpers/pagedisplay.h"

#include "ui_bfj5rwidget.h"

class MeasureWidget;

// The page of the BFJ-5R: on "Main" each of the eight channels' value and
// error on a page of its own and all of them on an overview, the states of
// the sixteen relays, the instrument's access flags, the two external relay
// blocks and the channels the instrument shows on its display; on "Input"
// the eight analogue inputs; on "Outputs" the sixteen relays, eight on each
// relay block.
class BFJ5RWidget : public DeviceWidget, private Ui_BFJ5RWidget
{
    Q_OBJECT
public:
    explicit BFJ5RWidget(DeviceEditor *editor);
    ~BFJ5RWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void showDeviceChannels(const QString &tag, QVariant value) override;
    bool validateInput() override;

    // The settings the editor writes, in the order it writes them.
    QStringList settingsTagNames() const;

    void refreshMeasurements(int channel);
    void indicateChannelStateChanged(int state);
    void indicateChannel(int channel, bool on);
    // The boxes and the measured channels as the stored mask has them.
    void showIndicatedChannels();
    void showChannelTagsInFields(int channel);
    void showReleTagsInFields(int relay);
    void controlFieldsByDiapInput(int channel, int index);
    void setReleTagEnabled(int relay, bool enabled);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void on_btnRefresh_clicked();
    void on_btnRefresh1_clicked();
    void on_btnRefresh2_clicked();
    void on_btnRefresh3_clicked();
    void on_btnRefresh4_clicked();
    void on_btnRefresh5_clicked();
    void on_btnRefresh6_clicked();
    void on_btnRefresh7_clicked();
    void on_btnRefresh8_clicked();
    void on_cmbHXN6_1_currentIndexChanged(int index);
    void on_cmbHXN6_2_currentIndexChanged(int index);
    void on_cmbDiapInput_1_currentIndexChanged(int index);
    void on_cmbDiapInput_2_currentIndexChanged(int index);
    void on_cmbDiapInput_3_currentIndexChanged(int index);
    void on_cmbDiapInput_4_currentIndexChanged(int index);
    void on_cmbDiapInput_5_currentIndexChanged(int index);
    void on_cmbDiapInput_6_currentIndexChanged(int index);
    void on_cmbDiapInput_7_currentIndexChanged(int index);
    void on_cmbDiapInput_8_currentIndexChanged(int index);
    void on_cmbFiltrAccel_1_currentIndexChanged(int index);
    void on_cmbFiltrAccel_2_currentIndexChanged(int index);
    void on_cmbFiltrAccel_3_currentIndexChanged(int index);
    void on_cmbFiltrAccel_4_currentIndexChanged(int index);
    void on_cmbFiltrAccel_5_currentIndexChanged(int index);
    void on_cmbFiltrAccel_6_currentIndexChanged(int index);
    void on_cmbFiltrAccel_7_currentIndexChanged(int index);
    void on_cmbFiltrAccel_8_currentIndexChanged(int index);
    void on_chkIndicate_1_stateChanged(int state);
    void on_chkIndicate_2_stateChanged(int state);
    void on_chkIndicate_3_stateChanged(int state);
    void on_chkIndicate_4_stateChanged(int state);
    void on_chkIndicate_5_stateChanged(int state);
    void on_chkIndicate_6_stateChanged(int state);
    void on_chkIndicate_7_stateChanged(int state);
    void on_chkIndicate_8_stateChanged(int state);

private:
    // One channel's widgets, looked up by their numbered object names.
    struct ChannelWidgets {
        QLabel *code = nullptr;         // on the channel's page
        QLabel *overviewCode = nullptr; // on the overview
        QPlainTextEdit *text = nullptr;
        QCheckBox *indicate = nullptr;
        QStackedWidget *limitsPage = nullptr;
        QSpinBox *filterSetpoint = nullptr;
    };
    template<class T>
    T *numbered(const char *pattern, int number) const;

    // The relay block (1 or 2) as the variant string keeps it; 0 when missing.
    int storedBlock(int block) const;
    // The relays and relay tabs of a block made usable or not, the editor's
    // changed() held back meanwhile.
    void setRelayBlockEnabled(int block, bool connected, bool showFirstTab);
    void applyDiapInput(int channel, int index);
    void applyFilterAccel(int channel, int index);
    // The channel number of an error tag, 0 for any other tag.
    static int errorChannel(const QString &tag);
    void showError(int channel, const LiveReading &code);

    MeasureWidget *m_measure = nullptr;
    QList<ChannelWidgets> m_channels; // channel N at N - 1
    QList<LcdChannel> m_lcds;
    QList<QLabel *> m_relayStates;
    QList<AccessMark> m_accessMarks;
};
