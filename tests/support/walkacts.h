/*
 * Holds the acts a random walk over a device page can draw and gives each its printed name. Act is
 * a scoped enum, and actName maps every one of its enumerators to a fixed phrase through a switch
 * with one case per value.
 */
#pragma once

// The acts a random walk over a device page draws, and their names in its
// reports.

namespace testsupport::walk {

enum class Act {
    ReadAll,
    ReadCancelled,
    ReadRefusing,
    Refresh,
    Check,
    Choose,
    Type,
    Copy,
    Paste,
    ToDeviceData,
    ToFileData,
    Save,
    Open,
    BufferSave,
    BufferRestore,
    BufferCancel,
    RegisterMapApply,
    RegisterMapRead,
    NetworkWrite,
    Command,
    Language,
    LinkLostAndBack,
    WriteChanges,
    WriteAll,
};

// Each name is a string literal, so the pointer stays valid for the whole program and the caller
// never frees it.
inline const char *actName(Act act)
{
    switch (act) {
    case Act::ReadAll: return "from device";
    case Act::ReadCancelled: return "from device, cancelled";
    case Act::ReadRefusing: return "from device, refusing";
    case Act::Refresh: return "refresh";
    case Act::Check: return "check button";
    case Act::Choose: return "choose";
    case Act::Type: return "type";
    case Act::Copy: return "copy";
    case Act::Paste: return "paste";
    case Act::ToDeviceData: return "to data from device";
    case Act::ToFileData: return "to data from file";
    case Act::Save: return "save configuration";
    case Act::Open: return "open configuration";
    case Act::BufferSave: return "buffer save";
    case Act::BufferRestore: return "buffer restore";
    case Act::BufferCancel: return "buffer cancel";
    case Act::RegisterMapApply: return "register map apply";
    case Act::RegisterMapRead: return "register map read";
    case Act::NetworkWrite: return "network page write";
    case Act::Command: return "command";
    case Act::Language: return "language switch";
    case Act::LinkLostAndBack: return "link lost and back";
    case Act::WriteChanges: return "write changes";
    case Act::WriteAll: return "write all";
    }
    // Reached only for a value that is not one of the enumerators, such as an integer cast to Act.
    return "?";
}

} // namespace testsupport::walk
