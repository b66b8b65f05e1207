/*
 * Shared field tables for the converter pages, each pairing a form object name with a tag name.
 * The tables are function-local statics built on first use, so the returned references stay valid
 * until the program ends. The filter and measurement channels are built through
 * AcceleratorRule::bindFilter and StandardPages::measureChannel.
 */
#include "editors/helpers/converterfields.h"

#include "editors/helpers/acceleratorrule.h"
#include "editors/pages/standardpages.h"

const QList<FieldBinding> &ConverterFields::relay()
{
    // Both names in each entry still hold "%1"; the caller puts in the relay number, so one table
    // serves every relay.
    static const QList<FieldBinding> table = {
        {QStringLiteral("cmbRelay%1_Function"), QStringLiteral("relay%1_function")},
        {QStringLiteral("cmbRelay%1_FunIfError"), QStringLiteral("relay%1_function_if_error")},
        {QStringLiteral("spnRelay%1_Delay"), QStringLiteral("relay%1_delay")},
        {QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("relay%1_setpoint")},
        {QStringLiteral("dspnRelay%1_Hysteresis"), QStringLiteral("relay%1_hysteresis")},
    };
    return table;
}

const QList<FieldBinding> &ConverterFields::currentOutput()
{
    // The range combo box comes first, then the indication at the output's minimum and at its
    // maximum.
    static const QList<FieldBinding> table = {
        {QStringLiteral("cmbDiapOutputCurrent"), QStringLiteral("diap_output_current")},
        {QStringLiteral("dspnIndicationMinOutputCurrent"), QStringLiteral("indication_min_output_current")},
        {QStringLiteral("dspnIndicationMaxOutputCurrent"), QStringLiteral("indication_max_output_current")},
    };
    return table;
}

const QList<FieldBinding> &ConverterFields::signalInput()
{
    // The four indication range spin boxes, then the conversion function and the thermometer and
    // thermocouple settings, with the signal type ("mode") last.
    static const QList<FieldBinding> table = {
        {QStringLiteral("dspnMinForIndication"), QStringLiteral("min_for_indication")},
        {QStringLiteral("dspnMaxForIndication"), QStringLiteral("max_for_indication")},
        {QStringLiteral("dspnIndicationForMin"), QStringLiteral("indication_for_min")},
        {QStringLiteral("dspnIndicationForMax"), QStringLiteral("indication_for_max")},
        {QStringLiteral("cmbConvertFunction"), QStringLiteral("convert_input")},
        {QStringLiteral("dspnResistanceTs_0C"), QStringLiteral("resistance_ts_0celsius")},
        {QStringLiteral("cmbFreeTailsCompensation"), QStringLiteral("free_tails_compensation")},
        {QStringLiteral("cmbConnectRsSchem"), QStringLiteral("connect_ts")},
        {QStringLiteral("cmbInputSignalType"), QStringLiteral("mode")},
    };
    return table;
}

void ConverterFields::bindFilter(DeviceEditor *editor, const QWidget *form)
{
    // The three bindings follow bindFilter's parameter order: the accelerator, its threshold, then
    // the averaging count.
    AcceleratorRule::bindFilter(editor, form, {QStringLiteral("cmbFiltrAccel"), QStringLiteral("filtr_accel")},
                                {QStringLiteral("spnFiltrSetpoint"), QStringLiteral("filtr_setpoint")},
                                {QStringLiteral("spnAverageCount"), QStringLiteral("average_count")});
}

QList<QVariantMap> ConverterFields::valueAndCurrentChannels(const QString &value, const QString &current,
                                                            bool plotCurrent)
{
    // The value goes in column 0 and is always plotted; the output current goes in column 1 and is
    // plotted only when plotCurrent is true.
    return {StandardPages::measureChannel(value, QStringLiteral("ch1_value"), 0, true),
            StandardPages::measureChannel(current, QStringLiteral("ch1_output_current"), 1, plotCurrent)};
}
