/*
 * Each table is a function-local static, built on the first call and returned by reference, so
 * every caller shares one list.
 */
#include "editors/converterfields.h"

const QList<FieldBinding> &ConverterFields::relay()
{
    // Both columns keep the %1 placeholder, so this one table serves every relay. Each entry pairs
    // a form's object name with a tag name.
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
    static const QList<FieldBinding> table = {
        {QStringLiteral("cmbDiapOutputCurrent"), QStringLiteral("diap_output_current")},
        {QStringLiteral("dspnIndicationMinOutputCurrent"), QStringLiteral("indication_min_output_current")},
        {QStringLiteral("dspnIndicationMaxOutputCurrent"), QStringLiteral("indication_max_output_current")},
    };
    return table;
}
