// The choices the grids' cells offer: the strategies of a row and the trader's accounts in
// alphabetical order, whatever order the rules list them in or the cache got them in.
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeRow.h"
#include "FrontEnd/Zari/aoe/ui/AoeCellChoices.h"
#include "FrontEnd/Zari/aoe/ui/AoeServices.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

TEST(AoeCellChoices, StrategiesAndAccountsAreOfferedInAlphabeticalOrder)
{
    CAoeServices s;
    s.Accounts = [] { return std::vector<std::string>{"ZED-1", "ACC-2", "MID-3"}; };
    CAoeRow row;
    row.Options[ColStrategy] = {"VWAP", "TWAP", "ARRIVAL", "DARK"};
    bool free = false;
    EXPECT_EQ(AoeCellChoices(ColStrategy, row, s, free), (std::vector<std::string>{"ARRIVAL", "DARK", "TWAP", "VWAP"}));
    EXPECT_FALSE(free) << "a strategy the rules do not offer could be typed";
    EXPECT_EQ(row.Options[ColStrategy].front(), "VWAP") << "the row's own list was reordered";
    EXPECT_EQ(AoeCellChoices(ColAcct, row, s, free), (std::vector<std::string>{"ACC-2", "MID-3", "ZED-1"}));
    EXPECT_FALSE(free);
}
