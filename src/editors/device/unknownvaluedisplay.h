#pragma once

class QWidget;

// A field whose value is unknown shows none: a combo box has no current
// entry, a spin box stands at its minimum with a blank special text (its own
// special text is kept and put back once the field has a value again).
class UnknownValueDisplay
{
public:
    static void show(QWidget *field);
    // The field's own special text again; its value is left as it is.
    static void clear(QWidget *field);
    // Whether the field shows no value: a blank is nobody's value, whatever
    // number the box holds beneath it.
    static bool isBlank(const QWidget *field);
};
