// The fundamental data window's texts and request: symbols with and without a class, dividend
// frequencies, date texts, the change percent of a zero close, and the cells a push rebuilds.
#include "FrontEnd/Zari/quotelists/FunData.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::quotelists;

// Stands in for the string table by naming the id it was asked for, so an expected "#5013" below
// pins the id itself and needs no real resources.
std::string Res(int id) { return "#" + std::to_string(id); }

TEST(FunDataTest, RequestNamesTheRootAloneOrWithItsClass)
{
    CQuoteRqstMsg a;
    FunDataRequest(a, "IBM", "*", true, false);
    EXPECT_EQ(a.SymList, std::vector<std::string>{"IBM"});
    EXPECT_TRUE(a.Registering && a.SnapQuote);
    // Between the two requests the fourth argument goes from true to false, and Registering and
    // SnapQuote both follow it. The class "*" adds nothing to the root, while "B" is joined to it
    // with "@".
    EXPECT_EQ(a.FundamentalData, 1);
    CQuoteRqstMsg b;
    FunDataRequest(b, "BRK", "B", false, false);
    EXPECT_EQ(b.SymList, std::vector<std::string>{"BRK@B"});
    EXPECT_FALSE(b.Registering || b.SnapQuote) << "a cancel carries neither flag";
}

TEST(FunDataTest, FundamentalTexts)
{
    EXPECT_EQ(FunDataFrequencyId(5), 0);
    EXPECT_EQ(FunDataFrequencyId(7), 0);
    // The results are string ids, and 0 means there is no text. An id of 0 must not reach the
    // lookup, since Res would turn it into "#0".
    EXPECT_EQ(FunDataFrequencyId(365), 4949);
    EXPECT_EQ(FunDataFrequencyId(4), 5008);
    EXPECT_EQ(FunDataDate("2026123"), "2026123") << "fewer than 8 characters stay";
    EXPECT_EQ(FunDataDate("20261231"), "12/31/2026");
    CQuoteInfo q;
    q.Sym = "IBM";
    q.LastPrice = 10;
    q.ClosePrice = 0;
    q.DivFreq = 7;
    FunDataFormat f;
    EXPECT_EQ(FunDataValue(&q, 1, 4, f, Res), "10.00 (0.00%)") << "a zero close gives 0 percent";
    EXPECT_EQ(FunDataValue(&q, 6, 2, f, Res), "");
    q.Maturity = "20270115";
    EXPECT_EQ(FunDataValue(&q, 10, 2, f, Res), "") << "an expiry is no IPO date";
    q.AuxText3 = "19991108";
    EXPECT_EQ(FunDataValue(&q, 10, 2, f, Res), "11/08/1999");
    f.permitted = false;
    EXPECT_EQ(FunDataValue(&q, 0, 4, f, Res), "") << "quote values need the permission";
    EXPECT_EQ(FunDataValue(&q, 3, 2, f, Res), "0.000") << "beta shows without it";
    EXPECT_EQ(FunDataValue(&q, 10, 2, f, Res), "") << "the IPO date needs it";
    EXPECT_EQ(FunDataLabel(10, 1, Res), "IPO");
    EXPECT_EQ(FunDataLabel(0, 1, Res), "#5013");
}

TEST(FunDataTest, PushRowsFollowTheFlags)
{
    // The three -1 values add no rows of their own: flag 0x01 alone gives rows 0 and 1. Further
    // down, three zeros add none either, and the last argument alone decides whether 0x40 rebuilds
    // anything.
    EXPECT_EQ(FunDataPushRows(0x01, -1, -1, -1, false), (std::set<int>{0, 1}));
    EXPECT_EQ(FunDataPushRows(0x02 | 0x10, 500, 0, 3, false), (std::set<int>{2, 4, 5, 9, 10}));
    EXPECT_TRUE(FunDataPushRows(0x40, 0, 0, 0, false).empty());
    EXPECT_EQ(FunDataPushRows(0x40, 0, 0, 0, true), (std::set<int>{0, 1}));
}

TEST(FunDataTest, OnlyTheFirstWindowWritesTheTemplate)
{
    tvltest::TempWorkDir dir;
    CFunDataLook look;
    look.GridLines = false;
    look.Save(".\\$TvlDef.ini", "FunData-2", true);
    CFunDataLook t;
    t.Load(".\\$TvlDef.ini", "FunData-0");
    // The save for "FunData-2" left the template "FunData-0" unwritten, so GridLines loads as
    // true. The same t is loaded again after the "FunData-1" save, so its change to false can only
    // come from the file.
    EXPECT_TRUE(t.GridLines);
    look.Save(".\\$TvlDef.ini", "FunData-1", true);
    t.Load(".\\$TvlDef.ini", "FunData-0");
    EXPECT_FALSE(t.GridLines);
}

} // namespace
