// The application-wide action a hotkey command stands for in a window that enters no orders: the
// row of a command of either range (the second one 2000 above the first) when its kind is 3.
#pragma once
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

inline const CHotKeyRow* FindActionHotKey(const CHotKeyTable& table, unsigned id)
{
    unsigned command = 0;
    if (table.InCommandRange1(id))
        command = id;
    else if (table.InCommandRange2(id))
        command = id - hk::kSecondRangeOffset;
    else
        return nullptr;
    const CHotKeyRow* row = table.FindByCommand(command);
    return row && row->Kind == hk::kKindAction ? row : nullptr;
}
