// What an edited cell of the spread pane does to its spread: the spread row's name, quantity,
// prices and order fields, and a leg's side and ratio; a text the field cannot take is refused.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <string>

namespace tvl::optchain::spreads {

// Main grid columns and legs grid columns that take typed text.
enum SpreadColumn : int { kColName = 1, kColQty = 4, kColPrice = 5, kColQualifier = 6, kColStop = 7,
                          kColDest = 10, kColAccount = 11, kColTif = 12 };
enum LegColumn : int { kLegColSide = 0, kLegColOpenClose = 1, kLegColRatio = 2, kLegColExpiry = 3, kLegColStrike = 4,
                       kLegColCallPut = 5 };
// An edit of these makes the leg another series, to be resolved again.
inline bool LegColumnResolves(int column)
{
    return column == kLegColExpiry || column == kLegColStrike || column == kLegColCallPut;
}

bool SpreadColumnEditable(const COcSpread& s, int column);
bool LegColumnEditable(const COcLeg& l, int column);
// False when the text was refused (the cell shows the old value again).
bool ApplySpreadEdit(COcSpreadModel& model, int spread, int column, const std::string& text, char separator);
// A qualifier chosen from the list by its text id (0: "None", which clears it).
bool ApplyQualifierEdit(COcSpreadModel& model, int spread, const std::string& text, int id);
// `id` is the text id of a side, open/close or call/put chosen from a list.
bool ApplyLegEdit(COcSpreadModel& model, int spread, int leg, int column, const std::string& text, int id = 0);

} // namespace tvl::optchain::spreads
