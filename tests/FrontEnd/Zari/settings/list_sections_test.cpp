// The order-entry list sections: lists with and without repeats, the end of a section at the first
// bad entry, the conversion of older single keys, price choices, the destination map, tab orders
// and the per-swipe-list destination maps.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

using List = std::vector<std::string>;

// The store reads the host while it loads, not only when it is built: tests set host fields after
// construction and see them used. The host must therefore be declared before the store, so that it
// is built first and destroyed last.
class ListSections : public ::testing::Test {
protected:
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
    void Global(const std::string& ini) { home.dir.write("$TvlGlobal.ini", ini); }
    void Last(const std::string& ini) { home.dir.write("$TvlLast.ini", ini); }
    // Negative first numbers mark unused places and are skipped, so a position in the result
    // matches the table position only while no unused place comes before it.
    std::vector<std::pair<int, int>> Pairs(const int (&a)[CGlobalSettings::kTabPairs][2])
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& p : a)
            if (p[0] >= 0)
                out.emplace_back(p[0], p[1]);
        return out;
    }
};

TEST_F(ListSections, MultiListsDropRepeatsAndSaveWithoutBrackets)
{
    // The second ARCA is dropped and the comma at the end adds no empty item, which leaves two
    // names for Fast.
    Global("[OES-MultiLists]\nFast=ARCA,EDGX,ARCA,\nSlow=NYSE\n[OES-OptMultiLists]\nOpt=CBOE\n");
    s.LoadMultiLists();
    // In memory the list name carries brackets, in the file it does not; a lookup without them
    // would miss the list.
    ASSERT_NE(s.m_mapMultiLists.Find("[Fast]"), nullptr);
    EXPECT_EQ(*s.m_mapMultiLists.Find("[Fast]"), (List{"ARCA", "EDGX"}));
    EXPECT_EQ(*s.m_mapOptMultiLists.Find("[Opt]"), (List{"CBOE"}));
    s.SaveMultiLists();
    EXPECT_EQ(GetPrivateProfileString("OES-MultiLists", "Fast", "", ".\\$TvlGlobal.ini"), "ARCA,EDGX");
    EXPECT_EQ(GetPrivateProfileKeys("OES-MultiLists", ".\\$TvlGlobal.ini"), (List{"Fast", "Slow"}));
}

TEST_F(ListSections, SectionEndsAtTheFirstEntryWithoutValue)
{
    // Three has a value but stands after the empty Two, so reading has already stopped and one
    // list remains.
    Global("[OES-SwipeLists]\nOne=ARCA\nTwo=\nThree=EDGX\n");
    s.LoadSwipeLists();
    EXPECT_EQ(s.m_mapSwipeLists.size(), 1u);
    EXPECT_NE(s.m_mapSwipeLists.Find("One"), nullptr);
}

TEST_F(ListSections, OlderSingleKeysAreConvertedOnce)
{
    // The three older keys sit in three sections of the last-used file; the general load moves
    // them into the list sections of the global file.
    Last("[OES-General]\nMultiDests=ARCA,NYSE\n[OES-Ooe]\nOptMultiDests=CBOE,ISE\n[OES-Misc]\nSwipeDests=EDGX,BATS\n");
    s.LoadGeneral(false);
    EXPECT_EQ(*s.m_mapMultiLists.Find("[MULTI]"), (List{"ARCA", "NYSE"}));
    EXPECT_EQ(*s.m_mapOptMultiLists.Find("[MULTI]"), (List{"CBOE", "ISE"}));
    EXPECT_EQ(*s.m_mapSwipeLists.Find("R3397"), (List{"EDGX", "BATS"}));
    EXPECT_EQ(s.DefSwipe, "R3397");
    const char* last = ".\\$TvlLast.ini";
    const char* global = ".\\$TvlGlobal.ini";
    // Reading with "gone" as the default proves the key was removed, since a key left with an
    // empty value would give an empty text.
    EXPECT_EQ(GetPrivateProfileString("OES-General", "MultiDests", "gone", last), "gone");
    EXPECT_EQ(GetPrivateProfileString("OES-Ooe", "OptMultiDests", "gone", last), "gone");
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "SwipeDests", "gone", last), "gone");
    EXPECT_EQ(GetPrivateProfileString("OES-MultiLists", "MULTI", "", global), "ARCA,NYSE");
    EXPECT_EQ(GetPrivateProfileString("OES-OptMultiLists", "MULTI", "", global), "CBOE,ISE");
    EXPECT_EQ(GetPrivateProfileString("OES-SwipeLists", "R3397", "", global), "EDGX,BATS");
}

TEST_F(ListSections, PriceChoicesKeepRepeatsAndDefaultFromResourceTexts)
{
    // Two Bids stay but the empty item between the commas goes. The other two keys are absent, so
    // their lists come from the defaults.
    Last("[OES-PriceTypes]\nPrices=Bid,Bid,,Ask\n");
    s.LoadPriceTypes();
    EXPECT_EQ(s.m_lstPrices, (List{"Bid", "Bid", "Ask"}));
    EXPECT_EQ(s.m_lstPriceTypes, (List{"R2823", "R2712", "R3064", "R2824", "R2713", "R2714"}));
    ASSERT_EQ(s.m_lstTifs.size(), 9u);
    EXPECT_EQ(s.m_lstTifs.front(), "DAY");
    EXPECT_EQ(s.m_lstTifs.back(), "R5720");

    // Saving leaves out the empty item as well, so no double comma reaches the file.
    s.m_lstTifs = {"DAY", "", "IOC"};
    s.SavePriceTypes();
    EXPECT_EQ(GetPrivateProfileString("OES-PriceTypes", "Tifs", "", ".\\$TvlLast.ini"), "DAY,IOC");
    EXPECT_EQ(GetPrivateProfileString("OES-PriceTypes", "Prices", "", ".\\$TvlLast.ini"), "Bid,Bid,Ask");
}

TEST_F(ListSections, QuickOeDestMapAndRoutes)
{
    // A map item splits at its underscore: A_ARCA gives key A and destination ARCA. In the routes,
    // Empty ends the section before Late.
    Last("[OES-QuickOE]\nDestMap=A_ARCA,B_EDGX,C_NYSE\n[OES-Routes]\nFast=ARCA\nEmpty=\nLate=X\n"
         "[OES-OoeRoutes]\nO=CBOE\n");
    s.LoadQuickOeDestMap();
    EXPECT_EQ(*s.m_mapQuickOeDests.Find("A"), "ARCA");
    EXPECT_EQ(*s.m_mapQuickOeDests.Find("B"), "EDGX");
    EXPECT_EQ(s.m_mapQuickOeDests.Find("C"), nullptr); // no final comma: the last item is dropped
    EXPECT_EQ(s.m_lstQuickOeDests, (List{"ARCA", "EDGX"}));
    s.LoadRoutes();
    EXPECT_EQ(s.m_mapRoutes.size(), 1u);
    EXPECT_EQ(*s.m_mapRoutes.Find("Fast"), "ARCA");
    EXPECT_EQ(*s.m_mapOoeRoutes.Find("O"), "CBOE");
}

TEST_F(ListSections, TabOrdersGetPlacesForLaterControls)
{
    // With no stored order the default applies, and control 19 stands at position 6 rather than
    // near the end.
    s.LoadLevelOneTabOrder();
    auto one = Pairs(s.m_aLevelOneTabOrder);
    ASSERT_EQ(one.size(), 16u);
    EXPECT_EQ(one[6], std::make_pair(19, 1));
    EXPECT_EQ(one[15], std::make_pair(24, 0));

    // The stored text holds 13 pairs and lacks controls 19, 20 and 24. They are appended with a
    // second number of 0, so 13 + 3 = 16.
    Last("[OES-LevelOne]\nTabOrder=0_1,1_1,2_1,3_1,4_1,5_1,6_1,7_1,8_1,9_1,10_1,11_1,12_0,\n"
         "[OES-LevelTwo]\nTabOrder=\n");
    s.LoadLevelOneTabOrder();
    one = Pairs(s.m_aLevelOneTabOrder);
    ASSERT_EQ(one.size(), 16u);
    EXPECT_EQ(one[12], std::make_pair(12, 0));
    EXPECT_EQ(one[13], std::make_pair(19, 0));
    EXPECT_EQ(one[14], std::make_pair(20, 0));
    EXPECT_EQ(one[15], std::make_pair(24, 0));

    s.LoadLevelTwoTabOrder(); // present but empty: no pairs at all
    EXPECT_TRUE(Pairs(s.m_aLevelTwoTabOrder).empty());
}

TEST_F(ListSections, SwipeDestMapsFollowTheAliasRules)
{
    // D1 and D2 share a display name, so the later one, D2, must own the name and its aliases.
    host.displayNames = {{"D1", "R2947"}, {"D2", "R2947"}, {"D3", "BYXX"}, {"D4", "R2950"}, {"D5", "Other"}};
    Global("[OES-SwipeLists]\nEq=D1,D2,D3\nEq_^=D4,D5\n");
    s.LoadSwipeLists();
    const auto* eq = s.m_mapSwipeDestMaps.Find("Eq");
    ASSERT_NE(eq, nullptr);
    for (const char* key : {"R2947", "R3234", "R3236", "R2609", "R3392", "R3240", "R2958"})
        EXPECT_EQ(*(*eq)->Find(key), "D2") << key;
    // BYXX is filed under BYX alone; the longer name finds nothing.
    EXPECT_EQ(*(*eq)->Find("BYX"), "D3");
    EXPECT_EQ((*eq)->Find("BYXX"), nullptr);
    // The list Eq_^ follows other aliases: D4, shown as R2950, is found under R2949 and R3237,
    // while Other keeps its own name.
    const auto* opt = s.m_mapSwipeDestMaps.Find("Eq_^");
    ASSERT_NE(opt, nullptr);
    EXPECT_EQ(*(*opt)->Find("R2949"), "D4");
    EXPECT_EQ(*(*opt)->Find("R3237"), "D4");
    EXPECT_EQ(*(*opt)->Find("Other"), "D5");
}

} // namespace

namespace {

TEST_F(ListSections, SaveKeepsTheEntriesTheLoadCouldNotRead)
{
    // Loading stops at Broken, so the map knows only Fast. A save that wrote just the map would
    // lose Broken and Later.
    Global("[OES-SwipeLists]\nFast=ARCA,EDGX\nBroken=\nLater=NYSE\n");
    s.LoadSwipeLists();
    ASSERT_EQ(s.m_mapSwipeLists.size(), 1u);
    s.m_mapSwipeLists.Set("Added", List{"BATS"});
    s.SaveSwipeLists();
    // The entries come back in file order, so this also checks places: the map's entries first,
    // then the unread rest.
    const auto entries = GetPrivateProfileSection("OES-SwipeLists", ".\\$TvlGlobal.ini");
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.first + "=" + e.second);
    EXPECT_EQ(names, (List{"Fast=ARCA,EDGX", "Added=BATS", "Broken=", "Later=NYSE"}));
}

} // namespace
