// The trade summary's look without a window: row colours by position and side label, the bars of
// ControlBars, the settings dialog's column and decimals rules, a settings round trip, and rows
// built from the cache priced per unit.
#include "FrontEnd/Zari/alerts/tradesum/TradeSumLook.h"
#include "FrontEnd/Zari/alerts/tradesum/TradeSumRows.h"
#include "platform/core/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace tvl::tradesum;

// Even positions take the first back colour and odd ones the second, so "SS" at 2 and at 3 differ
// in back but share a text colour. A label equal to the fourth entry, "Total", takes the third
// back colour whatever its position.
TEST(TradeSumLook, RowColoursByPositionAndLabel) {
    const TsLook look = TsLook::Defaults();
    const std::string labels[4] = {"B", "S", "SS", "Total"};
    struct Case {
        int index;
        const char* label;
        TsColour back;
        bool hasText;
        TsColour text;
    } cases[] = {
        {0, "B", look.Colours[kFirst], true, look.Colours[kBuyText]},
        {1, "S", look.Colours[kSecond], true, look.Colours[kSellText]},
        {2, "SS", look.Colours[kFirst], true, look.Colours[kShortText]},
        {3, "SS", look.Colours[kSecond], true, look.Colours[kShortText]},
        {3, "Total", look.Colours[kThird], true, look.Colours[kTotalText]},
        {0, "X", look.Colours[kFirst], false, 0},
    };
    for (const Case& c : cases) {
        // The side is recognised by comparing the label with the four passed in. "X" matches none
        // of them, so the row keeps its striped back and gets no text colour.
        const TsRowPaint p = PaintOfRow(look, c.index, c.label, labels);
        EXPECT_EQ(p.Back, c.back) << c.index << " " << c.label;
        EXPECT_EQ(p.HasText, c.hasText) << c.label;
        // The 0 in the "X" case is only a filler, so the text colour is compared just where one is
        // expected.
        if (c.hasText) {
            EXPECT_EQ(p.Text, c.text) << c.label;
        }
    }
    // A colour is packed with its first component in the lowest byte. The shifts bind tighter than
    // the ors, so no parentheses are needed.
    EXPECT_EQ(look.Colours[kBuyText], 88u | 184u << 8 | 254u << 16) << "the default buy text";
}

TEST(TradeSumLook, BarsColumnsAndDecimals) {
    // The setting is read by place: caption, menu, a third number that no flag here reflects, then
    // status. Numbers missing from a short text count as off, so "1" shows the caption alone.
    struct BarCase {
        const char* text;
        bool caption, menu, status;
    } bars[] = {{"1,1,0,1", true, true, true}, {"", false, false, false}, {"1", true, false, false},
                {"1,0,1,1", true, false, true}};
    for (const BarCase& c : bars) {
        const TsBars b = TsBars::Parse(c.text);
        EXPECT_EQ(b.Caption, c.caption) << c.text;
        EXPECT_EQ(b.Menu, c.menu) << c.text;
        EXPECT_EQ(b.Status, c.status) << c.text;
    }
    EXPECT_EQ(TsBars::Parse("1,1,1,0").Text(), "1,1,0,0") << "the third number is written as 0";

    std::vector<int> widths = {60, 0, 80, 0};
    // Width 0 means a hidden column. Unchecked 60 becomes 0, checked 0 comes back at 70, checked
    // 80 keeps the width it had, and an unchecked 0 stays hidden.
    ApplyColumnChecks(widths, {false, true, true, false});
    EXPECT_EQ(widths, (std::vector<int>{0, 70, 80, 0}));
    EXPECT_EQ(AvgDecimalsOfText("6"), 6);
    // Text that is not a number gives 0 decimals, not the 4 a fresh look starts with.
    EXPECT_EQ(AvgDecimalsOfText("six"), 0);
}

TEST(TradeSumLook, SettingsRoundTripAndDefaults) {
    // The process id in the directory name keeps test processes running side by side from sharing
    // one ini file.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tslook-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "layout.ini").string();
    TsLook fresh;
    // This read comes before anything is written, so each key is missing and the values checked
    // next are the fallbacks.
    fresh.Read("TradeSummary-1", file);
    EXPECT_EQ(fresh.Colours, TsLook::Defaults().Colours) << "missing keys keep the defaults";
    EXPECT_TRUE(fresh.GridLines);
    EXPECT_EQ(fresh.AvgDecimals, 4);

    TsLook look = TsLook::Defaults();
    look.Colours[kSellText] = 1u | 2u << 8 | 3u << 16;
    // The flags and decimals are moved away from what a fresh look holds, so a key lost in writing
    // or reading shows up as a difference.
    look.GridLines = false, look.TotalDecimals = false, look.SameExpFile = true, look.RestoreFilter = true;
    look.AvgDecimals = 6;
    look.Write("TradeSummary-1", file);
    // The stored form is three decimal numbers with the lowest byte first, so 1 | 2 << 8 | 3 << 16
    // is written as "1 2 3".
    EXPECT_EQ(GetPrivateProfileString("TradeSummary-1", "SkinSellTextColor", "", file.c_str()), "1 2 3");
    TsLook back;
    back.Read("TradeSummary-1", file);
    EXPECT_EQ(back.Colours, look.Colours);
    EXPECT_FALSE(back.GridLines);
    EXPECT_FALSE(back.TotalDecimals);
    EXPECT_TRUE(back.SameExpFile);
    EXPECT_TRUE(back.RestoreFilter);
    EXPECT_EQ(back.AvgDecimals, 6);
    // One number stands where three are expected. The second and third components become 0, so the
    // packed colour is 7 | 0 << 8 | 0 << 16 = 7.
    WritePrivateProfileString("TradeSummary-2", "SkinGridColor", "7", file.c_str());
    back.Read("TradeSummary-2", file);
    EXPECT_EQ(back.Colours[kGrid], 7u) << "missing numbers count as 0";
    std::filesystem::remove_all(dir);
}

namespace {
// Each lookup comes back empty, so no commission can enter the rows and the price check rests on
// the position alone.
struct NoData : ITradeSumData {
    std::optional<TsExecution> FindTrade(int) const override { return std::nullopt; }
    std::string OrderCommName(int) const override { return {}; }
    std::optional<TsAcctCommission> AccountCommission(const std::string&) const override { return std::nullopt; }
    std::optional<TsSchedule> Schedule(const std::string&) const override { return std::nullopt; }
};
} // namespace

TEST(TradeSumLook, CacheRowsArePricedPerUnit) {
    NoData data;
    CTradeSumRows rows;
    TsPosition p;
    p.Acct = "A1", p.Sym = "IBM.O", p.Instrument = 'O';
    p.Shares[0] = 2, p.Dollars[0] = 1000;
    p.AvgDivisor = 100; // two contracts of 100 at 5.00
    // The average is dollars over shares over divisor: 1000 / 2 / 100 = 5. The row's key joins
    // account, symbol, side and instrument with underscores.
    rows.OnPosition(p, TsRowContext{}, data);
    EXPECT_DOUBLE_EQ(rows.Rows().at("A1_IBM.O_B_O").AvgPrice, 5.0);
    p.AvgDivisor = 1; // a pushed position message is not divided
    // The same key is hit again, so the existing row is recomputed with the new divisor: 1000 / 2
    // / 1 = 500.
    rows.OnPosition(p, TsRowContext{}, data);
    EXPECT_DOUBLE_EQ(rows.Rows().at("A1_IBM.O_B_O").AvgPrice, 500.0);
}
