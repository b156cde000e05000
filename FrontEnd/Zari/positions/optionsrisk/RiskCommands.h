// The command ids of the options risk window: its rows, filter, view, print and window commands,
// shared by the frame, its menus and its printing.
#pragma once

namespace tvl::positions {

enum RiskCommand : unsigned {
    kOrOpenPositions = 33187, kOrSettings = 33175, kOrCopy = 57634, kOrSelectAll = 57642, kOrPrint = 57607,
    kOrEditCondition = 32846, kOrRemoveCondition = 32847, kOrNewFilter = 33177, kOrReloadFilter = 32875,
    kOrFilterOnCell = 33203, kOrHide = 33204, kOrShowHidden = 33205, kOrInsertBlank = 33194, kOrDeleteBlank = 33195,
    kOrMoveUp = 33192, kOrMoveDown = 33193, kOrLinkSymbol = 32904, kOrSymbolToAll = 32853,
    kOrOpenEntry = 32775, kOrOpenDepth = 32797, kOrTas = 32808, kOrChart = 32817, kOrStockChart = 33394,
    kOrToggleMenu = 32804, kOrPrintDirect = 57608, kOrPreview = 57609,
    kOrOpenFilter = 33182, kOrSaveFilter = 33183, kOrSaveFilterAs = 33184,
};

} // namespace tvl::positions
