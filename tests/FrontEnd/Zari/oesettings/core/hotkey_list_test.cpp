// The hotkeys page's list: missing action hotkeys with their ids and the taken-key warning, ids
// given when saving, kinds that are never saved, order of the rows, and the file left alone.
#include "FrontEnd/Zari/oesettings/core/HotKeyCodes.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotkeyList.h"
#include "tests/FrontEnd/Zari/oesettings/core/FixtureTexts.h"
#include "gui/format/ResText.h"
#include "tests/support/TempWorkDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class HotkeyListTest : public ::testing::Test {
protected:
    void SetUp() override { hktest::InstallFixtureTexts(); }

    static std::string AllActionsBut(std::initializer_list<int> missing, int firstId = 11000)
    {
        CHotkeyList full;
        full.AddDefaults();
        std::string text;
        int id = firstId;
        for (const auto& r : full.rows()) {
            if (r->Kind == 3 && std::find(missing.begin(), missing.end(), r->Action) != missing.end())
                continue;
            r->CommandId = static_cast<std::uint16_t>(id++);
            text += r->Format() + "\n";
        }
        return text;
    }
    const CHotKeyRow* ByAction(const CHotkeyList& l, int action)
    {
        for (const auto& r : l.rows())
            if (r->Kind == 3 && r->Action == action)
                return r.get();
        return nullptr;
    }
    tvltest::TempWorkDir dir;
};

TEST_F(HotkeyListTest, MissingActionJoinsTheListWithTheNextIdButNotTheFile)
{
    const std::string text = AllActionsBut({27});
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, text));
    const std::string before = dir.read("$TvlHotKey.dat");
    CHotkeyList list;
    const auto result = list.Load(true);
    EXPECT_TRUE(result.fileFound);
    EXPECT_EQ(result.added, 1);
    EXPECT_FALSE(result.keyWarning);
    const CHotKeyRow* r = ByAction(list, 27);
    ASSERT_NE(r, nullptr);
    int highest = 0;
    for (const auto& row : list.rows())
        if (row.get() != r)
            highest = std::max<int>(highest, row->CommandId);
    EXPECT_EQ(r->CommandId, highest + 1);
    EXPECT_EQ(dir.read("$TvlHotKey.dat"), before); // only OK brings it into the file
}

TEST_F(HotkeyListTest, TakenAltLetterLeavesTheActionWithoutAKey)
{
    // An order hotkey already holds Alt+X, and actions 10 (Alt+X) and 9 (Esc) are missing.
    const std::string text = AllActionsBut({9, 10}) + "24=1~1=12000~2=88~3=4~13=4~4=1~\n";
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, text));
    CHotkeyList list;
    const auto result = list.Load(false);
    EXPECT_TRUE(result.keyWarning);
    EXPECT_EQ(result.added, 2);
    ASSERT_NE(ByAction(list, 10), nullptr);
    EXPECT_EQ(ByAction(list, 10)->VirtualKey, 0);
    EXPECT_EQ(ByAction(list, 9)->VirtualKey, 0); // "EscKeyCxl" off: the cancel hotkey gets no key
    EXPECT_EQ(ByAction(list, 9)->CommandId, 12001);
}

TEST_F(HotkeyListTest, NewIdsStayInTheirRange)
{
    // The highest id is already 12999: missing actions take the lowest free ids instead.
    const std::string text = AllActionsBut({27, 30}) + "24=1~1=12999~2=112~13=4~4=2~\n";
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, text));
    CHotkeyList list;
    list.Load(true);
    const int used = static_cast<int>(list.size()) - 3; // the defaults' rows without these two
    EXPECT_EQ(ByAction(list, 27)->CommandId, 11000 + used);
    EXPECT_EQ(ByAction(list, 30)->CommandId, 11000 + used + 1);
}

TEST_F(HotkeyListTest, NoFileGivesTheDefaults)
{
    CHotkeyList list;
    const auto result = list.Load(true);
    EXPECT_FALSE(result.fileFound);
    EXPECT_EQ(std::count_if(list.rows().begin(), list.rows().end(), [](auto& r) { return r->Kind == 4; }), 3);
    EXPECT_TRUE(list.IsKeyUsed(0x1B, 0));
    EXPECT_TRUE(list.IsKeyUsed('X', 4));
    EXPECT_TRUE(list.HasAction(66));
    for (const auto& r : list.rows())
        EXPECT_EQ(r->CommandId, 0);
}

TEST_F(HotkeyListTest, SaveGivesLowestFreeIdsAndDropsOtherKinds)
{
    CHotkeyList list;
    list.LoadLines({"24=1~1=11001~2=112~13=4~4=2~", "24=1~1=0~2=113~13=4~4=1~", "24=1~1=0~2=114~13=1~",
                    "24=1~1=0~2=115~13=2~", "24=1~1=0~2=116~13=5~", "24=1~1=0~2=27~13=3~4=9~"});
    ASSERT_TRUE(list.SaveFile());
    std::vector<std::string> lines;
    ASSERT_TRUE(hk::ReadHotKeyLines(hk::kHotKeyTmpFile, lines));
    ASSERT_EQ(lines.size(), 3u); // header lines are comments; kinds 1, 2 and 5 are not saved
    EXPECT_NE(lines[0].find("~1=11001~"), std::string::npos);
    EXPECT_NE(lines[1].find("~1=11000~"), std::string::npos);
    EXPECT_NE(lines[2].find("~1=11002~"), std::string::npos);
    const std::string raw = hk::DecodeHotKeyText(dir.read("$TvlHotKey.tmp"));
    EXPECT_EQ(raw.rfind("* Hotkeys\r\n* Saved by Zari\r\n* Do not edit\r\n", 0), 0u);
}

TEST_F(HotkeyListTest, HeaderTextsWithoutAMarkStillBecomeComments)
{
    SetGuiResTextLoader([](int id) { return id == 2991 ? std::string("Hotkeys") : std::string(); });
    CHotkeyList list;
    list.LoadLines({"24=1~1=11000~2=112~13=4~"});
    const std::string text = list.SaveText();
    EXPECT_EQ(text.rfind("* Hotkeys\n* \n* \n24=1~", 0), 0u) << text;
    EXPECT_EQ(hk::HotKeyLines(text).size(), 1u);
    hktest::InstallFixtureTexts();
}

TEST_F(HotkeyListTest, SortPutsOrdersFirstThenKinds)
{
    CHotkeyList list;
    list.LoadLines({"24=1~13=3~4=10~", "24=1~13=5~", "24=1~13=4~2=113~3=1~", "24=1~13=1~", "24=1~13=3~4=9~",
                    "24=1~13=4~2=114~", "24=1~13=4~2=112~"});
    list.Sort();
    std::vector<std::pair<int, int>> got;
    for (const auto& r : list.rows())
        got.emplace_back(r->Kind, r->Kind == 3 ? r->Action : r->VirtualKey);
    // Orders by modifiers then key; action hotkeys by their texts ("Action 10" < "Cancel").
    const std::vector<std::pair<int, int>> want = {{4, 112}, {4, 114}, {4, 113}, {1, 0},
                                                   {3, 10},  {3, 9},   {5, 0}};
    EXPECT_EQ(got, want);
}

TEST_F(HotkeyListTest, DeleteOnlyRemovesOrderHotkeys)
{
    CHotkeyList list;
    list.LoadLines({"24=1~13=3~4=9~", "24=1~13=4~2=112~", "24=1~13=4~2=113~"});
    EXPECT_FALSE(list.Delete(0));
    EXPECT_TRUE(list.Delete(1));
    EXPECT_FALSE(list.Delete(9));
    list.DeleteAllOrders();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0).Kind, 3);
}

TEST_F(HotkeyListTest, FreeIdsRunOut)
{
    CHotkeyList list;
    for (int i = 0; i < 1999; ++i)
        list.AddRow(CHotKeyRow()).Kind = 4;
    EXPECT_TRUE(list.HasFreeCommandId());
    list.AddRow(CHotKeyRow()).Kind = 3;
    EXPECT_FALSE(list.HasFreeCommandId());
    std::vector<int> all;
    for (int id = 11000; id <= 12999; ++id)
        all.push_back(id);
    EXPECT_EQ(list.NextFreeCommandId(all), 0);
    all.erase(all.begin() + 5);
    EXPECT_EQ(list.NextFreeCommandId(all), 11005);
}

TEST(HotKeyCodes, QuantityAndRouteTexts)
{
    hktest::InstallFixtureTexts();
    struct Case {
        int code;
        const char* text;
    } quantities[] = {{-1, "Position"}, {-2, "Default"}, {-3, "Current"}, {-4, "Half Position"},
                      {-5, "Quarter Pos"}, {250, "250"}};
    for (const Case& c : quantities) {
        EXPECT_EQ(hk::QuantityText(c.code), c.text);
        EXPECT_EQ(hk::QuantityFromText(c.text), c.code);
    }
    EXPECT_EQ(hk::QuantityText(0), "");
    EXPECT_EQ(hk::SecondQtyText(-7), "0");
    EXPECT_EQ(hk::SecondQtyFromText("Order Quantity"), -1);
    EXPECT_EQ(hk::RouteText(3), "Cancel and Replace");
    EXPECT_EQ(hk::ActionText(2), "SELL");
    EXPECT_EQ(hk::ActionText(28), "");
    EXPECT_EQ(hk::ActionText(64), "Close Quarter");
    EXPECT_EQ(hk::ActionFromText("Cancel"), 9);
    EXPECT_EQ(hk::ActionFromText(""), 0);
}

} // namespace
