#pragma once

class QVariant;

// What a value becomes in the instrument: the words that a write of it into
// a register of a given type sends. A field shows a register's value exactly
// when writing what it shows would send the words the register holds; a
// rounding within a float's precision is still another value there.
class WrittenWords
{
public:
    static bool same(int deviceType, const QVariant &shown, const QVariant &held);
};
