#pragma once

// The hand-made device of the common page tests: a template no model page
// claims (so the editor stack gives it the default editor) with two channel
// tags, an error code with its texts and one setting.

#include "support/modbussimulator.h"
#include "support/pagefixture.h"

#include <QVariantMap>

namespace commonpages {

constexpr int ErrorAddress = 0xC7;
constexpr int Channel1Address = 0xC8;
constexpr int Channel2Address = 0xCA;
constexpr int SettingAddress = 0x10;

inline QString templateName()
{
    return QStringLiteral("Custom-1");
}

// A tag of the device: its name, value type, register and access.
inline testsupport::TagDef tagDef(const QString &name, const QString &type, int address, const QString &access)
{
    testsupport::TagDef def;
    def.name = name;
    def.type = type;
    def.address = address;
    def.access = access;
    return def;
}

inline QVariantMap deviceMap()
{
    const QStringList channel{QStringLiteral("Channel"), QStringLiteral("Канал")};
    auto error = tagDef(QStringLiteral("error"), QStringLiteral("uint16"), ErrorAddress, QStringLiteral("ReadOnly"));
    error.values = {{QStringLiteral("1"), QStringLiteral("internal error")},
                    {QStringLiteral("3"), QStringLiteral("temperature sensor open")}};
    error.configGroup = {QStringLiteral("Channel"), QStringLiteral("Ошибка")};
    auto ch1 = tagDef(QStringLiteral("ch1_value"), QStringLiteral("float32"), Channel1Address, QStringLiteral("ReadOnly"));
    ch1.configGroup = channel;
    auto ch2 = tagDef(QStringLiteral("ch2_value"), QStringLiteral("float32"), Channel2Address, QStringLiteral("ReadOnly"));
    ch2.configGroup = channel;
    const auto setting = tagDef(QStringLiteral("setpoint"), QStringLiteral("uint16"), SettingAddress,
                                QStringLiteral("ReadWrite"));
    return testsupport::deviceMap(templateName(), {error, ch1, ch2, setting});
}

// Raw words as the instrument holds them: ch1 12.5, ch2 -2.0 (float32, high
// word first), the given error code.
inline void seed(ModbusSimulator &instrument, quint16 errorCode = 0)
{
    instrument.setRegisters(ErrorAddress, {errorCode});
    instrument.setRegisters(Channel1Address, {0x4148, 0x0000});
    instrument.setRegisters(Channel2Address, {0xc000, 0x0000});
    instrument.setRegisters(SettingAddress, {42});
}

} // namespace commonpages
