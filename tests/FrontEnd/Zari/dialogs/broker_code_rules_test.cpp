// Tests of the broker code table's rules: the UTF-16 file with names holding commas, lines read
// whole, commas refused in market and code, an add that replaces, the name order and the map.
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {

TEST(BrokerCodeRules, FileRoundTripKeepsNamesWithCommas)
{
    tvltest::TempWorkDir dir;
    const std::vector<CBrokerCodeRow> rows = {{"HK", "1234", "Lee, Chan & Co., Ltd"}, {"SI", "77", std::string(1500, 'n')}};
    ASSERT_TRUE(WriteBrokerCodeFile(kBrokerCodesFile, rows));
    const std::string bytes = dir.read("$TvlBrokerCodes.dat");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    EXPECT_NE(bytes.find(std::string("\r\0\n\0", 4)), std::string::npos);
    std::vector<CBrokerCodeRow> back;
    ASSERT_TRUE(ReadBrokerCodeFile(kBrokerCodesFile, back));
    EXPECT_EQ(back, rows) << "a 1500-character name is read whole";
    EXPECT_FALSE(ReadBrokerCodeFile(".\\missing.dat", back));
    EXPECT_TRUE(back.empty());
}

TEST(BrokerCodeRules, LinesThatDoNotSplitAreSkipped)
{
    const std::string text = "HK,1,One\n\n,2,NoMarket\nHK,,NoCode\nHK,3\nHK,4,\nJP,5,Five,Six\n";
    const auto rows = ParseBrokerCodes(hk::EncodeHotKeyText(text));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (CBrokerCodeRow{"JP", "5", "Five,Six"}));
}

TEST(BrokerCodeRules, WorkingCopyEdits)
{
    CBrokerCodeList list;
    EXPECT_TRUE(list.Add({"HK", "1", "Zeta"}));
    EXPECT_TRUE(list.Add({"HK", "2", "Alpha"}));
    EXPECT_TRUE(list.Add({"HK", "1", "Beta"})) << "same market and code: replaced";
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].m_strName, "Alpha");
    EXPECT_EQ(list.rows[1].m_strName, "Beta");
    for (const CBrokerCodeRow& bad : {CBrokerCodeRow{"H,K", "1", "x"}, CBrokerCodeRow{"HK", "1,2", "x"},
                                      CBrokerCodeRow{"", "1", "x"}, CBrokerCodeRow{"HK", "9", ""}})
        EXPECT_FALSE(list.Add(bad)) << bad.m_strMarket << "/" << bad.m_strCode;
    EXPECT_TRUE(list.HasBrokerCode("HK", "2"));
    EXPECT_FALSE(list.HasBrokerCode("hk", "2"));
    EXPECT_FALSE(list.Edit(0, {"HK", "2,", "x"}));
    EXPECT_TRUE(list.Edit(0, {"HK", "2", "Gamma"}));
    EXPECT_EQ(list.rows[1].m_strName, "Gamma");
    EXPECT_TRUE(list.Delete(0));
    EXPECT_FALSE(list.Delete(5));

    // Equal names: ordered by market and code, never "greater" both ways.
    const CBrokerCodeRow a{"HK", "1", "Same"}, b{"JP", "1", "Same"};
    EXPECT_TRUE(BrokerRowLess(a, b));
    EXPECT_FALSE(BrokerRowLess(b, a));
    EXPECT_FALSE(BrokerRowLess(a, a));

    tvl::cache::StringMap map;
    map.Set("OLD_1", "gone");
    FillBrokerNameMap(map, {{"HK", "1", "Beta"}});
    EXPECT_EQ(map.size(), 1u);
    ASSERT_TRUE(map.Find("HK_1"));
    EXPECT_EQ(*map.Find("HK_1"), "Beta");
}

} // namespace

// The book of brokers' pick list: only the exact "BR" market, by name in UTF-16 order, equal names
// side by side in file order.
TEST(BrokerCodeRules, LookupRowsTakeTheBrMarketByName)
{
    const std::vector<CBrokerCodeRow> file = {
        {"BR", "7", "Zeta"},  {"BR ", "8", "Alpha"}, {"br", "9", "Alpha"}, {"BR", "3", "Beta"},
        {"BR", "4", "Beta"},  {"HK", "1", "Aardvark"}, {"BR", "5", "\xEF\xBC\xA1"}, // U+FF21
        {"BR", "6", "\xF0\x9F\x98\x80"},                                          // U+1F600
    };
    std::vector<std::string> codes;
    for (const CBrokerCodeRow& r : BrokerLookupRows(file))
        codes.push_back(r.m_strCode);
    // A surrogate pair sorts before U+FF21 in code units, though after it in code points.
    EXPECT_EQ(codes, (std::vector<std::string>{"3", "4", "7", "6", "5"}));
}

// The editor's columns share the usable width in eighths: 1, 2 and 5, the name taking the remainder.
TEST(BrokerCodeRules, ColumnsTakeOneTwoAndFiveEighths)
{
    const struct {
        int width;
        std::array<int, 3> columns;
    } cases[] = {{800, {100, 200, 500}}, {803, {100, 200, 503}}, {7, {0, 0, 7}}, {0, {0, 0, 0}}, {-20, {0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(BrokerCodeColumnWidths(c.width), c.columns) << c.width;
}
