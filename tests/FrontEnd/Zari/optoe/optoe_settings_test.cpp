// The options window's section: a round trip of every key with the nine schemes, flag lists,
// short schemes, the precision rule, hotkey-button tokens and the template section's keys.
#include "FrontEnd/Zari/optoe/core/OptionsOeButtons.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeSettings.h"

#include <gtest/gtest.h>

#include <map>

using namespace tvl::optoe;

namespace {

struct MapProfile final : IOptionsOeProfile {
    std::map<std::string, std::string> keys;
    std::string Read(const char* key, const char* def) const override
    {
        auto it = keys.find(key);
        return it == keys.end() ? def : it->second;
    }
    void Write(const char* key, const std::string& value) override { keys[key] = value; }
};

} // namespace

TEST(OptionsOeSettings, EveryKeyTravelsThroughASaveAndALoad)
{
    COptionsOeSettings s;
    s.Bars = {true, false, true, true, false, true, true, false, false};
    s.Exchanges[3] = false;
    s.Theme = 9;
    for (int i = 0; i < kSchemeCount; ++i)
        s.Schemes[static_cast<std::size_t>(i)][0] = 1000u + static_cast<std::uint32_t>(i);
    s.SpecEcns = {"CBOE", "ISE"};
    s.Decimal = "4";
    s.HkButtons[0] = {1234, 0xFF, 0xFF00};
    s.HkButtons[23] = {99, 1, 2};
    s.HkButtonRows = 2;
    s.Greeks = {1, 0, 8, 3, 0, 0, 0};
    s.Font.Face = "Sans";
    s.Font.Points = 11;
    s.BidCols[1].Width = 77;
    s.Symbol = "IBM";
    s.ContractSymbol = "IBM 270115C00050000";
    MapProfile p;
    s.Save(p, false);
    COptionsOeSettings back;
    back.LoadColumnSets(p);
    back.Load(p, false, false, 2);
    EXPECT_EQ(back.Bars, (std::array<bool, 9>{true, false, true, true, false, true, true, false, false}));
    EXPECT_FALSE(back.Exchanges[3]);
    EXPECT_EQ(back.Theme, 9);
    EXPECT_EQ(back.Schemes, s.Schemes);
    EXPECT_EQ(back.SpecEcns, s.SpecEcns);
    EXPECT_EQ(back.Decimals, 4);
    EXPECT_EQ(back.HkButtons[0].Cmd, 1234);
    EXPECT_EQ(back.HkButtons[0].Text, 0xFF00u);
    EXPECT_EQ(back.HkButtons[23].Cmd, 99);
    EXPECT_EQ(back.HkButtonRows, 2);
    EXPECT_EQ(back.Greeks, s.Greeks);  // an empty slot keeps the later fields in their places
    EXPECT_EQ(back.Font.Face, "Sans");
    EXPECT_EQ(back.Font.Points, 11);
    EXPECT_EQ(back.BidCols[1].Width, 77);
    EXPECT_EQ(back.ContractSymbol, s.ContractSymbol);
    EXPECT_EQ(p.keys["SkinFont"].find("Sans,11,"), 0u);
}

TEST(OptionsOeSettings, TheTemplateSectionKeepsNoWindowKeysAndNoEmptyContract)
{
    COptionsOeSettings s;
    MapProfile p;
    p.keys["ContractSymbol"] = "OLD";
    s.Save(p, true);
    for (const char* key : {"LinkGroup", "FocusWnd", "Tabstop", "Topmost", "SnapParent", "SnapGroup", "SnapSide"})
        EXPECT_EQ(p.keys.count(key), 0u) << key;
    EXPECT_EQ(p.keys["ContractSymbol"], "OLD");  // a window without a series leaves the older value
}

TEST(OptionsOeSettings, FlagListsSchemesAndPrecisionFollowTheirReadingRules)
{
    MapProfile p;
    p.keys["OptionalBars"] = "1,1,1,1,1,1,1,1,1";
    p.keys["SoftColors"] = "1,2";  // short: the other five colours stay
    p.keys["SpecEcns"] = "ISE,CBOE,ISE";
    p.keys["Decimal"] = "9";
    p.keys["Theme"] = "42";
    COptionsOeSettings s;
    s.Load(p, false, true, 3);
    EXPECT_FALSE(s.Bars[8]);  // the desk-order mode never starts on
    EXPECT_FALSE(s.Bars[5]);  // no hotkey buttons in manager mode
    EXPECT_EQ(s.Schemes[1][0], 1u);
    EXPECT_EQ(s.Schemes[1][2], 16777088u);
    EXPECT_EQ(s.SpecEcns, (std::vector<std::string>{"ISE", "CBOE"}));
    EXPECT_EQ(s.Decimals, 6);
    EXPECT_DOUBLE_EQ(s.PriceFactor, 1000000);
    std::uint32_t back[6], text[6];
    s.LevelColours(back, text);  // a theme outside 0 to 10 shows the soft scheme
    EXPECT_EQ(back[0], 1u);
    p.keys["Decimal"] = "1";
    s.Load(p, false, false, 3);
    EXPECT_EQ(s.Decimals, 3);  // below 2: the global precision
    COptionsOeSettings defaults;
    defaults.Load(MapProfile{}, false, false, 2);
    EXPECT_EQ(defaults.Bars, (std::array<bool, 9>{true, true, true, false, true, false, false, true, false}));
    defaults.Theme = 3;
    defaults.LevelColours(back, text);
    EXPECT_EQ(back[0], 0x003030u);
    EXPECT_EQ(text[0], 0x00FFFFu);
}

TEST(OptionsOeSettings, HotkeyButtonTokens)
{
    struct Case {
        const char* text;
        int cmd0;
        std::uint32_t face0, text0;
        int cmd1;
    };
    for (const Case& c : {
             Case{"~5,10,20,~6,1,2,", 5, 10, 20, 6},
             Case{"7,~8,1,2,", 0, 0, 7, 8},  // a colour without a command before it completes the entry
             Case{"~x,1,2,", 0, 1, 2, 0},    // a command that is no number reads as 0
             Case{"", 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.text);
        std::array<HkButton, 24> b{};
        COptionsOeSettings::ParseHkButtons(c.text, b);
        EXPECT_EQ(b[0].Cmd, c.cmd0);
        EXPECT_EQ(b[0].Face, c.face0);
        EXPECT_EQ(b[0].Text, c.text0);
        EXPECT_EQ(b[1].Cmd, c.cmd1);
    }
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "~" + std::to_string(i + 1) + ",0,0,";
    std::array<HkButton, 24> b{};
    COptionsOeSettings::ParseHkButtons(many, b);
    EXPECT_EQ(b[23].Cmd, 24);  // more than 24 entries are ignored
}

TEST(OptionsOeSettings, HotkeyButtonsSpreadOverTheirRowsEarlierRowsTakingTheRest)
{
    std::array<HkButton, 24> b{};
    for (int i : {0, 2, 3, 5, 8, 9, 20})
        b[static_cast<std::size_t>(i)].Cmd = 11000 + i;
    const auto places = ArrangeHotkeyButtons(b, 2, 100);
    ASSERT_EQ(places.size(), 7u);
    int first = 0;
    for (const auto& p : places)
        first += p.Row == 0 ? 1 : 0;
    EXPECT_EQ(first, 4);  // seven buttons on two rows: four, then three
    EXPECT_EQ(places[3].X + places[3].Width, 100);  // each row fills the width
    EXPECT_EQ(places[4].Slot, 8);
    EXPECT_EQ(places[6].Width, 34);  // 100 / 3 and the remainder for the last
    EXPECT_EQ(ArrangeHotkeyButtons(b, 0, 70).size(), 7u);  // no rows counts as one
    EXPECT_TRUE(ArrangeHotkeyButtons({}, 1, 70).empty());
}
