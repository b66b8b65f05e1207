#pragma once

#include "editors/helpers/fieldtable.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/twochannelanalyser.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class DeviceEditor;
class QComboBox;
class LiveReading;
class QLabel;
class QWidget;

// What the pages of the two-channel pH analysers share beyond the outputs,
// plots and variant of every two-channel analyser, by the object names of
// their forms: the live display of both inputs, the consumption, the output
// currents, the error bits and the relay and lamp states; the fields that
// follow each input's measurement and compensation modes with the units they
// imply; the units beside the outputs' setpoints; the binding tables of the
// forms and the settings list made from them. Each model page gives its own
// rules and keeps its slots; texts are translated in the page's own context.
// The object holds no state of its own (everything lives in the form, the
// editor and the device), so a page makes one whenever it needs it.
class PhAnalyserPage : public TwoChannelAnalyser
{
    Q_DECLARE_TR_FUNCTIONS(PhAnalyserPage)

public:
    struct Rules {
        // The measurement modes in pH units; the fields of the pH electrode
        // and the thermal compensation follow them.
        std::function<bool(int mode)> isPh;
        // The modes whose values and limits are millivolts; they take the
        // temperature from the sensor (compensation mode 2).
        std::function<bool(int mode)> isMillivolt;
        // Compensation mode 2 shows the sensor's fields as mode 0 does
        // (otherwise it hides every temperature field and keeps the page).
        bool compensation2ShowsSensor = false;
        // The caption that comes and goes with the compensation combo box
        // ("%1" the input), none when its group box holds it.
        QString compensationCaption;
        // Further fields that exist in the pH modes only ("%1" the input).
        QStringList phOnlyFields;
        // The whole thermal compensation group leaves in the millivolt modes.
        bool thermalGroupFollowsPh = false;
        // A lamp that is off.
        QString lampOff;
        // Further input rows bound after the compensation combo box.
        QList<FieldBinding> inputExtras;
    };

    // `relaySwitch` is the page's own operation that makes a relay usable
    // or not (RelayBlockVariant::setRelayEnabled() by default).
    PhAnalyserPage(DeviceEditor *editor, QWidget *form, const Rules &rules,
                   RelayBlockVariant::RelaySwitch relaySwitch = {});

    // ---- binding tables and the settings list -----------------------------------------------
    static QList<FieldBinding> inputFields(const QList<FieldBinding> &extras);
    static QList<FieldBinding> temperatureFields();
    // The thermal compensation of very clean water, on the inputs that have it.
    static QList<FieldBinding> veryCleanWaterFields();
    // The editor's settings list, in the order the instrument takes them:
    // both inputs with their plots, relays, lamps, current outputs, then the
    // device-wide settings with the clock correction last.
    static QStringList settingsTags(const QList<FieldBinding> &inputExtras);

    // ---- filling the form ----------------------------------------------------------------
    // The device-wide settings; the clock correction is shown and bound only
    // when the device has its tag.
    void bindGeneral();
    void bindInput(int channel);
    int inputMode(int channel) const;
    int compensationMode(int channel) const;
    // The temperature settings and plot scale groups of an input (after its
    // mode rules); the archive plot lines follow those of input 1.
    void bindTemperatureAndPlots(int channel);

    // ---- modes of an input ----------------------------------------------------------------
    // The fields and pages of a measurement mode, and the captions it implies.
    void applyInputMode(int channel, int mode);
    // The compensation mode a measurement mode applies (the temperature of
    // the sensor in the millivolt modes, otherwise the chosen one).
    int compensationFor(int channel, int mode) const;
    void applyCompensationMode(int channel, int mode);

    // ---- captions and units -------------------------------------------------------------------
    // The value captions of an input: its mode's name and unit, as the tag holds them.
    void showValueCaption(int channel);
    // The unit of an input's plot limits, as its combo box holds the mode.
    void showPlotUnits(int channel);
    // What a language change resets: the captions and units of the settings.
    void showSettingTexts();

    // ---- live values ------------------------------------------------------------------------------
    // The channel tags of the state display, in the order they are shown.
    static const QStringList &stateTags();
    // Shows a value as the page shows it (0 while the device is not
    // checked, the tag's own for a null value).
    void showValue(const QString &tag, const LiveReading &reading);

private:
    QList<LcdChannel> lcdsOf(const QString &tag) const;
    QList<QLabel *> labels(const QString &pattern, int count) const;
    QWidget *find(const QString &pattern, int number = 0) const;
    QComboBox *combo(const QString &pattern, int number = 0) const;

    Rules m_rules;
};
