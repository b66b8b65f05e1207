#pragma once

// A QL-7210 whose registers hold values unlike its template's zeros: every
// setting of the page, the measurement and the line settings, as raw words.

#include "support/pageactions.h"
#include "support/pagefixture.h"

namespace testsupport::ql7210 {

constexpr int InputType = 0x05;
constexpr int Ch1Value = 0x06;        // 6.75
constexpr int Relay1Setpoint = 0x0C;  // 17.5, its step 0.5 at 0x0E
constexpr int Relay2Step = 0x13;      // 2.25, after the setpoint 8.25 at 0x11
constexpr int Output1Min = 0x16;      // 4.5
constexpr int Output1Max = 0x18;      // 19.5

inline void seed(PageFixture &f)
{
    f.setRegisters(0x00, {5, 2, 0, PageFixture::Slave});
    f.setRegisters(InputType, {1});
    f.setRegisters(Ch1Value, floatWords(6.75f));
    f.setRegisters(0x09, floatWords(21.5f));
    f.setRegisters(0x0B, {1});
    f.setRegisters(Relay1Setpoint, floatWords(17.5f) + floatWords(0.5f));
    f.setRegisters(0x10, {1});
    f.setRegisters(0x11, floatWords(8.25f) + floatWords(2.25f));
    f.setRegisters(0x15, {1});
    f.setRegisters(Output1Min, floatWords(4.5f) + floatWords(19.5f));
    f.setRegisters(0x1A, {1});
    f.setRegisters(0x1B, floatWords(3.5f) + floatWords(18.5f));
}

} // namespace testsupport::ql7210
