// A station's hotkeys written as its hotkey file holds them, for a live test to hand Zari before it
// starts (LiveZariTest::UseStationHotKeys): action keys, and the F9 order key of the selected row.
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

// F9 (command 11001) as an order key: buys 100 of the selected row's symbol for its account on
// BLUE (an equity book of the test server's list), DAY, at `limitBase` as order type `orderType`
// (0 a limit at the base price), `repeats` times.
inline CHotKeyRow CurrentRowBuyKey(const char* limitBase, int orderType, int repeats)
{
    CHotKeyRow buy;
    buy.CommandId = 11001;
    buy.VirtualKey = 0x78; // F9
    buy.Kind = hk::kKindOrder;
    buy.Route = 1;
    buy.Action = 1;
    buy.Quantity = 100;
    buy.Symbol = buy.Account = "Current";
    buy.Destination = "BLUE";
    buy.Currency = "Default";
    buy.Tif = "DAY";
    buy.LimitBase = limitBase;
    buy.OrderType = orderType;
    buy.RepeatCount = repeats;
    return buy;
}

} // namespace tvltest
