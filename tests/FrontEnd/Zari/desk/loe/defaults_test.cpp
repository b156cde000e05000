// Default quantities and accounts of prepared rows: from the symbol, the per-symbol table, and the
// trader's position on the list's side.
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/desk/loe/model/LoeDefaults.h"

#include <gtest/gtest.h>

using namespace tvl::loe;

TEST(LoeDefaultQuantity, ComesFromThePositionOnTheListsSide)
{
    struct Case {
        int position;
        bool buying;
        int toOpen, toClose, toInc;
        int expected;
    };
    const Case cases[] = {
        {1000, false, 100, 50, 0, CGlobalCore::HalveQuantity(1000, false)},
        {1000, false, 100, 30, 0, 300},
        {1000, false, 100, -200, 0, 200},
        {-250, true, 100, 100, 0, 250},   // buying a short closes it
        {-250, false, 100, 100, -1, 50},  // selling more opens to the next hundred
        {-300, false, 100, 100, -1, 100}, // already on a multiple: the next one
        {0, true, 200, 100, 0, 200},
        {400, true, 100, 100, 25, 25},
        {-250, false, 0, 100, -1, 0},     // no step without a positive QtyToOpen
        {-250, false, -100, 100, -1, 0},
    };
    for (const Case& c : cases) {
        CLoeDefaultSettings s;
        s.QtyToOpen = c.toOpen;
        s.QtyToClose = c.toClose;
        s.QtyToInc = c.toInc;
        EXPECT_EQ(QuantityForPosition(c.position, c.buying, s, &CGlobalCore::HalveQuantity), c.expected)
            << "position " << c.position << " buying " << c.buying << " close " << c.toClose;
    }
}

TEST(LoeDefaultQuantity, TheSymbolsOwnQuantityComesFirstAndTheAccountDecidesThePosition)
{
    CLoeDefaultSettings s;
    s.QtyToClose = 100;
    s.AcctByPos = 1;
    CLoeLookups l;
    l.Position = [](const std::string& acct, const std::string&) { return acct == "POS" ? 700 : 0; };
    l.AccountFromPosition = [](const std::string& root, int byPos) { return root == "IBM" && byPos == 1 ? "POS" : ""; };
    l.DestinationAccount = [](const std::string&) { return "DEST"; };
    EXPECT_EQ(DefaultAccount("IBM", "NYSE", s, l), "POS");
    EXPECT_EQ(DefaultAccount("MSFT", "NYSE", s, l), "DEST");
    EXPECT_EQ(DefaultAccount("", "NYSE", s, l), "");
    EXPECT_EQ(DefaultQuantity("IBM", "NYSE", false, s, l), 700);
    s.AcctByPos = 2; // no position look-up: the destination's account, which holds none
    EXPECT_EQ(DefaultQuantity("IBM", "NYSE", false, s, l), 100);
    l.SymbolQty = [](const std::string&) { return 0; };
    l.SymbolAltQty = [](const std::string&) { return 300; };
    EXPECT_EQ(DefaultQuantity("IBM", "NYSE", false, s, l), 300);
}
