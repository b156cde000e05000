// The open-baskets grid's twelve column kinds: what a cell of each kind shows, how two cells
// compare for a sort, and the column order and widths the window keeps in its settings.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <string>
#include <vector>

namespace tvl::basket {

inline constexpr int kTopKinds = 12;
// Title text ids of kinds 0 to 11.
inline constexpr int kTopTitles[kTopKinds] = {2792, 2793, 2724, 2794, 2795, 2796, 2797, 2798, 2799, 2800, 2801, 2802};

bool TopKindRightAligned(int kind);
// The cell's text: name, counts as whole numbers, totals and values with two decimals, the texts.
std::string TopCellText(const CTemplate& basket, int kind);
// Values of a basket some of whose lines have no quote are marked (kinds 6 to 8).
bool TopCellMarked(const CTemplate& basket, int kind);
// -1, 0 or 1: texts by code order (0, 9, 10), whole numbers (1 to 3), else numbers.
int CompareTopCells(const std::string& a, const std::string& b, int kind);

struct TopColumn {
    int kind = 0;
    int width = 70;
};
// TopCols and TopWidths ("3 0 1", "70 80 ..."): the twelve columns, the entries missing from the
// settings keeping kind i and width 70.
std::vector<TopColumn> ParseTopColumns(const std::string& kinds, const std::string& widths);
std::string FormatTopKinds(const std::vector<TopColumn>& columns);
std::string FormatTopWidths(const std::vector<TopColumn>& columns);
// A header drag from column `from` to the gap before column `to`.
void MoveTopColumn(std::vector<TopColumn>& columns, int from, int to);

} // namespace tvl::basket
