// "OrderEntry-%d": round trip, template rules, migration of the old keys, the reset flags,
// DefPrices under a comma locale, malformed lists and window positions.
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// These tests write window settings to an ini file, load them back and look at single keys, and
// they test the parsing helpers directly. A window's section is OrderEntry-n, and OrderEntry-0 is
// the template for new windows. Loading merges the section, the global order options and the reset
// flags; saving writes the current keys and removes the old ones. The path is relative, so each
// test that touches the file makes its TempWorkDir first.
constexpr const char* kFile = "./zari-windows.ini";

std::string Get(const char* section, const char* key)
{
    return GetPrivateProfileString(section, key, "<none>", kFile);
}

TEST(L1WindowSettings, RoundTripOfANumberedSection)
{
    tvltest::TempWorkDir dir;
    CL1WindowSettings a;
    a.Section = "OrderEntry-2";
    a.Defaults.QtyToOpen = 300;
    a.Defaults.QtyToClose = -200;
    a.Defaults.QtyIsClose = true;
    a.Defaults.FlatPrice = "Flat";
    a.Defaults.BuyPrice = "(Ask)";
    a.Defaults.SellPrice = "(Bid)";
    a.Defaults.BuyInc = 0.05;
    a.Defaults.SellInc = -0.125;
    a.Defaults.BuyStp = 1;
    a.Defaults.PriceAsNum = true;
    a.Defaults.DefAcct = "ACC1";
    a.Defaults.DefListed = "LB";
    a.LinkGroup = 3;
    a.Topmost = 1;
    a.HasRqDlgPos = true;
    a.RqDlgPos[0] = 10;
    a.RqDlgPos[1] = 20;
    a.Symbol = "IBM";
    a.ColWidths[4] = 0;
    // Columns 0 and 5 are exchanged, so the list still names each column once.
    a.Columns[0] = 5;
    a.Columns[5] = 0;
    a.WindowPos[2] = 400;
    ASSERT_TRUE(WriteL1Settings(a, kFile, false, false));
    // The position is saved by its own call, and the widths check after loading depends on it. It
    // also puts WindowPos into OrderEntry-0 from section 2, whereas the order defaults may not go
    // there.
    SaveL1WindowPos(a, kFile);
    EXPECT_FALSE(WriteL1Settings(a, kFile, true, false)) << "only OrderEntry-1 writes the template";
    EXPECT_EQ(Get("OrderEntry-0", "DefAcct"), "<none>");
    EXPECT_NE(Get("OrderEntry-0", "WindowPos"), "<none>");

    CL1WindowSettings b;
    b.Section = "OrderEntry-2";
    LoadL1Settings(b, kFile, true, 0, CL1OrderOptions{});
    EXPECT_EQ(b.Defaults.QtyToOpen, 300);
    EXPECT_EQ(b.Defaults.QtyToClose, -200);
    EXPECT_TRUE(b.Defaults.QtyIsClose);
    EXPECT_EQ(b.Defaults.BuyPrice, "(Ask)");
    EXPECT_DOUBLE_EQ(b.Defaults.SellInc, -0.125);
    EXPECT_EQ(b.Defaults.BuyStp, 1);
    EXPECT_TRUE(b.Defaults.PriceAsNum);
    EXPECT_EQ(b.Defaults.DefAcct, "ACC1");
    EXPECT_EQ(b.Defaults.DefListed, "LB");
    EXPECT_EQ(b.LinkGroup, 3);
    EXPECT_EQ(b.Topmost, 1);
    EXPECT_TRUE(b.HasRqDlgPos);
    EXPECT_EQ(b.RqDlgPos[1], 20);
    EXPECT_EQ(b.Symbol, "IBM");
    EXPECT_EQ(b.Columns[0], 5);
    EXPECT_EQ(b.Columns[26], 26);
    EXPECT_EQ(b.ColWidths[4], 0) << "saved widths taken once WindowPosSaved is set";
    EXPECT_EQ(b.WindowPosCount, 4);
    EXPECT_EQ(b.WindowPos[2], 400);

    // The window emptied and saved again: its section holds no symbol for the next start.
    a.Symbol.clear();
    ASSERT_TRUE(WriteL1Settings(a, kFile, false, false));
    // An empty symbol removes the key instead of storing an empty value.
    EXPECT_EQ(Get("OrderEntry-2", "Symbol"), "<none>");
    CL1WindowSettings c;
    c.Section = "OrderEntry-2";
    LoadL1Settings(c, kFile, true, 0, CL1OrderOptions{});
    EXPECT_EQ(c.Symbol, "");
}

TEST(L1WindowSettings, TemplateSectionSkipsPerWindowKeys)
{
    tvltest::TempWorkDir dir;
    WritePrivateProfileString("OrderEntry-0", "LinkGroup", "4", kFile);
    WritePrivateProfileString("OrderEntry-0", "DefQuantities", "700,50,100,0", kFile);
    WritePrivateProfileString("OrderEntry-0", "OpenEx", "1", kFile);
    WritePrivateProfileString("OrderEntry-0", "Symbol", "IBM270115C00185000", kFile);
    CL1WindowSettings s;
    CL1OrderOptions global;
    global.QtyToOpen = 250;
    // All reset bits are set and no section is chosen, as for a new window. Of the template's keys
    // OpenEx is taken, while the link group, the symbol and the quantities are passed over, so
    // QtyToOpen is 250 and not 700.
    LoadL1Settings(s, kFile, true, 0xFFFFFFFF, global);
    EXPECT_TRUE(s.OpenEx);
    EXPECT_EQ(s.LinkGroup, 0);
    EXPECT_EQ(s.Symbol, "") << "a new window does not open on the symbol the first window saved";
    EXPECT_EQ(s.Defaults.QtyToOpen, 250) << "a new window's defaults come from the global settings";

    s.Section = "OrderEntry-1";
    s.Defaults.DefAcct = "ACC9";
    // The same call that was refused for OrderEntry-2 works for OrderEntry-1. It writes DefAcct to
    // the template but leaves DefQuantities alone, even though this window holds 250.
    WriteL1Settings(s, kFile, true, false);
    EXPECT_EQ(Get("OrderEntry-0", "DefAcct"), "ACC9");
    EXPECT_EQ(Get("OrderEntry-0", "DefQuantities"), "700,50,100,0") << "template order defaults untouched";
}

TEST(L1WindowSettings, MigratesTheOldKeySet)
{
    tvltest::TempWorkDir dir;
    // BuyInc and PriceDef are planted to be ignored: the increment must stay 0.01 and PriceDef
    // must stay on despite the stored 0.
    for (auto [k, v] : {std::pair{"QtyToOpen", "400"}, {"QtyToClose", "25"}, {"BuyPrice", "(Bid)"},
                        {"BuyInc", "9"}, {"ShowTitle", "1"}, {"PriceDef", "0"}})
        WritePrivateProfileString("OrderEntry-3", k, v, kFile);
    CL1WindowSettings s;
    s.Section = "OrderEntry-3";
    s.Defaults.BuyInc = 0.01;
    LoadL1Settings(s, kFile, true, 0, CL1OrderOptions{});
    EXPECT_EQ(s.Defaults.QtyToOpen, 400);
    EXPECT_EQ(s.Defaults.QtyToClose, 25);
    EXPECT_EQ(s.Defaults.BuyPrice, "(Bid)");
    EXPECT_DOUBLE_EQ(s.Defaults.BuyInc, 0.01) << "old increments are not read";
    EXPECT_TRUE(s.Defaults.PriceDef);
    // Saving completes the move: the separate quantity keys go, and their values are joined in
    // DefQuantities, with 100 and 0 filled in from the options for the values the old keys did not
    // give.
    WriteL1Settings(s, kFile, false, false);
    EXPECT_EQ(Get("OrderEntry-3", "QtyToOpen"), "<none>");
    EXPECT_EQ(Get("OrderEntry-3", "ShowTitle"), "<none>");
    EXPECT_EQ(Get("OrderEntry-3", "DefQuantities"), "400,25,100,0");
}

TEST(L1WindowSettings, ResetFlags96ReplaceOnlyPriceDefaults)
{
    CL1OrderOptions w, g;
    g.BuyPrice = "(Ask)";
    g.BuyInc = 0.1;
    g.BuyStp = 2;
    g.SellPrice = "(Bid)";
    // The quantity and PriceDef differ from the window's own values on purpose, so finding 100 and
    // true afterwards shows that they were not copied.
    g.QtyToOpen = 999;
    g.PriceDef = false;
    ApplyL1ResetFlags(w, g, 96);
    EXPECT_EQ(w.BuyPrice, "(Ask)");
    EXPECT_DOUBLE_EQ(w.BuyInc, 0.1);
    EXPECT_EQ(w.BuyStp, 2);
    EXPECT_EQ(w.SellPrice, "(Bid)");
    EXPECT_EQ(w.QtyToOpen, 100);
    EXPECT_TRUE(w.PriceDef);
}

TEST(L1WindowSettings, FlagTextAndColumnChooser)
{
    // Leading digits are used up to the first other character, so "96abc" gives 96; text with no
    // leading digit, and null, give 0.
    EXPECT_EQ(ParseL1ResetFlags("96"), 96u);
    EXPECT_EQ(ParseL1ResetFlags("96abc"), 96u);
    EXPECT_EQ(ParseL1ResetFlags(""), 0u);
    EXPECT_EQ(ParseL1ResetFlags(nullptr), 0u);
    EXPECT_EQ(ParseL1ResetFlags("x1"), 0u);

    CL1WindowSettings s;
    bool none[kL1QuoteColumns] = {};
    ApplyL1ColumnChoice(s, none);
    for (int c = 0; c < kL1QuoteColumns; ++c)
        EXPECT_EQ(s.ColWidths[c], 0);
    bool all[kL1QuoteColumns];
    std::fill(std::begin(all), std::end(all), true);
    // A column that already has a width keeps it when chosen, here 120. One hidden with width 0
    // has nothing to restore and gets 70.
    s.ColWidths[0] = 120;
    ApplyL1ColumnChoice(s, all);
    EXPECT_EQ(s.ColWidths[0], 120);
    EXPECT_EQ(s.ColWidths[20], 70);
}

TEST(L1WindowSettings, DefPricesIgnoreTheProcessLocale)
{
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that the returned pointer refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    const std::string comma = std::setlocale(LC_NUMERIC, nullptr);
    CL1OrderOptions o;
    o.FlatPrice = "Flat";
    o.BuyPrice = "(Ask)";
    o.SellPrice = "(Bid)";
    o.BuyInc = 0.05;
    o.SellInc = 1.5;
    o.BuyStp = 1;
    // With a decimal comma, 0.05 would be written as 0,050000 and split into two fields of this
    // comma-separated list, so the text must use a point in any locale.
    const std::string text = FormatL1DefPrices(o);
    EXPECT_EQ(text, " Flat, (Ask), (Bid),0.050000,1.500000,1,0,0");
    CL1OrderOptions back;
    ParseL1DefPrices(text, back);
    EXPECT_DOUBLE_EQ(back.SellInc, 1.5);
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), comma) << "the process locale is not switched";
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which do not leave the test early, so this line is reached even
    // when one fails.
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(L1WindowSettings, MalformedValuesKeepWhatDoesNotParse)
{
    CL1OrderOptions o;
    o.BuyInc = 0.25;
    o.SellStp = 4;
    // Each field is parsed on its own: "abc" leaves BuyInc at 0.25 and "zz" leaves SellStp at 4,
    // while the good values between them are still read. The buy price text has 36 characters
    // before the cut.
    ParseL1DefPrices(" Flat, (Ask)x" + std::string(30, 'y') + ", (Bid),abc,0.5,1,zz", o);
    EXPECT_EQ(o.BuyPrice.size(), 24u) << "text fields cut to 24";
    EXPECT_DOUBLE_EQ(o.BuyInc, 0.25);
    EXPECT_DOUBLE_EQ(o.SellInc, 0.5);
    EXPECT_EQ(o.BuyStp, 1);
    EXPECT_EQ(o.SellStp, 4);

    tvltest::TempWorkDir dir;
    struct Case {
        const char* pos;
        int count, left, right;
    } cases[] = {{"5 6", 2, 5, 0}, {"5 6 7", 2, 5, 0}, {"5 6 7 8", 4, 5, 7}, {"x 6", 0, 0, 0}};
    for (const Case& c : cases) {
        WritePrivateProfileString("OrderEntry-4", "WindowPos", c.pos, kFile);
        // The unreadable middle value keeps the default of 100 and does not stop the -1 after it
        // from being read.
        WritePrivateProfileString("OrderEntry-4", "DefQuantities", "200,x,-1", kFile);
        CL1WindowSettings s;
        s.Section = "OrderEntry-4";
        LoadL1Settings(s, kFile, true, 0, CL1OrderOptions{});
        EXPECT_EQ(s.WindowPosCount, c.count) << c.pos;
        EXPECT_EQ(s.WindowPos[0], c.left) << c.pos;
        EXPECT_EQ(s.WindowPos[2], c.right) << c.pos;
        EXPECT_EQ(s.Defaults.QtyToOpen, 200);
        EXPECT_EQ(s.Defaults.QtyToClose, 100);
        EXPECT_EQ(s.Defaults.QtyToInc, -1);
    }
}

} // namespace
