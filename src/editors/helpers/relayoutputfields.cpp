/*
 * Holds the binding tables of the relays and current outputs, gives their tag names and binds them
 * by number, with a page callback after each relay's or output's rows.
 */
#include "editors/helpers/relayoutputfields.h"

const QList<FieldBinding> &RelayOutputFields::relay()
{
    static const QList<FieldBinding> table = {
        {QStringLiteral("cmbRelay%1_Function"), QStringLiteral("relay%1_function")},
        {QStringLiteral("cmbRelay%1_Param"), QStringLiteral("relay%1_binding")},
        {QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("relay%1_setpoint")},
        {QStringLiteral("dspnRelay%1_Hysteresis"), QStringLiteral("relay%1_step")},
    };
    return table;
}

const QList<FieldBinding> &RelayOutputFields::output()
{
    static const QList<FieldBinding> table = {
        {QStringLiteral("cmbIout%1_Diap"), QStringLiteral("output%1_diap")},
        {QStringLiteral("cmbIout%1_Param"), QStringLiteral("output%1_binding")},
        {QStringLiteral("dspnIout%1_MinIP"), QStringLiteral("output%1_min_ip")},
        {QStringLiteral("dspnIout%1_MaxIP"), QStringLiteral("output%1_max_ip")},
    };
    return table;
}

QStringList RelayOutputFields::tagNames(int relays, int outputs)
{
    // The relays' tags come first, then the outputs', each for numbers from 1 to the given count.
    return FieldTable::tagNames(relay(), 1, relays) + FieldTable::tagNames(output(), 1, outputs);
}

void RelayOutputFields::bind(DeviceEditor *editor, const QWidget *form, int relays, int outputs,
                             const std::function<void(int)> &relayBound, const std::function<void(int)> &outputBound)
{
    for (int number = 1; number <= relays; ++number) {
        const QList<FieldBinding> fields = FieldTable::member(relay(), number);
        // Function and binding are bound first, then relayBound runs, then setpoint and
        // hysteresis; this depends on the table keeping those two rows first.
        FieldTable::bind(editor, form, fields.mid(0, 2));
        if (relayBound)
            relayBound(number);
        FieldTable::bind(editor, form, fields.mid(2));
    }
    for (int number = 1; number <= outputs; ++number) {
        // An output's rows are all bound before outputBound runs for it.
        FieldTable::bind(editor, form, output(), number, 1);
        if (outputBound)
            outputBound(number);
    }
}
