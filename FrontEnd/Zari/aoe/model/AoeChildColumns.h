// The child order view's 59 column types: heading, alignment and the staged column each shares
// with the staged view (so the row rules find the same cells), or one of its four order columns.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"

#include <string>
#include <utility>
#include <vector>

namespace tvl::aoe {

enum AoeChildType : int {
    CtSel = 0, CtStatus = 1, CtLeaves = 24, CtFilled = 25, CtAvg = 26, kAoeChildTypes = 59
};

struct AoeChildColumn {
    unsigned Title = 0;
    char Align = 'L';        // 'L', 'C' or 'R'
    int Staged = -1;         // the staged column of the same field; -1 for the check and order columns
};
const AoeChildColumn& ChildColumnOf(int type);
// The child type of a staged column; -1 for the staged columns this view does not have.
int ChildTypeOfStaged(int stagedCol);

// The view's layout of the "StageCols" and "StageWidths" keys: (type, width) in display order;
// an empty or unreadable pair gives every type in order with the default widths.
std::vector<std::pair<int, int>> ParseChildColumns(const std::string& cols, const std::string& widths);
std::pair<std::string, std::string> ChildColumnsText(const std::vector<std::pair<int, int>>& layout);

} // namespace tvl::aoe
