// The choices the grids' cells offer: the strategies of a row in alphabetical order, whatever order
// the rules list them in.
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeRow.h"
#include "FrontEnd/Zari/aoe/ui/AoeCellChoices.h"
#include "FrontEnd/Zari/aoe/ui/AoeServices.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

TEST(AoeCellChoices, TheStrategiesOfARowAreOfferedInAlphabeticalOrder)
{
    CAoeServices s;
    CAoeRow row;
    row.Options[ColStrategy] = {"VWAP", "TWAP", "ARRIVAL", "DARK"};
    bool free = false;
    EXPECT_EQ(AoeCellChoices(ColStrategy, row, s, free), (std::vector<std::string>{"ARRIVAL", "DARK", "TWAP", "VWAP"}));
    EXPECT_FALSE(free) << "a strategy the rules do not offer could be typed";
    EXPECT_EQ(row.Options[ColStrategy].front(), "VWAP") << "the row's own list was reordered";
}
