// A station's action hotkeys written as its hotkey file holds them, for a live test to hand Zari
// before it starts (LiveZariTest::UseStationHotKeys).
#pragma once
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

#include <initializer_list>
#include <string>

namespace tvltest {

// One action key of the station: the virtual key and the action it runs.
struct ActionKey {
    int virtualKey;
    int action;
};

// The keys as the encoded hotkey file, their command ids 11000, 11001, ... in order.
inline std::string ActionHotKeysText(std::initializer_list<ActionKey> keys)
{
    std::string text;
    unsigned command = 11000;
    for (const ActionKey& key : keys) {
        CHotKeyRow row;
        row.CommandId = command++;
        row.VirtualKey = key.virtualKey;
        row.Kind = hk::kKindAction;
        row.Action = key.action;
        text += row.Format() + "\n";
    }
    return hk::EncodeHotKeyText(text);
}

} // namespace tvltest
