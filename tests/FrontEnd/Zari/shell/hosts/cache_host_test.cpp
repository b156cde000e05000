// The client cache's settings as the global object hands them over: a key the settings store
// declares comes from (and goes to) the store's own file, any other key from the global file; a
// swipe list is the store's, with its map from book sources to destinations.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/shell/hosts/SettingsHost.h"

#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <memory>

TEST(GlobalCacheHost, EachSettingComesFromTheFileTheStoreKeepsItIn)
{
    tvltest::TempWorkDir dir;
    // The option model follows the layout: the settings sheet writes it to the current file.
    WritePrivateProfileString("General", "GreekModel", "1", ".\\$TvlLast.ini");
    WritePrivateProfileString("General", "GreekModel", "0", ".\\$TvlGlobal.ini");
    WritePrivateProfileString("OES-Misc", "CxlConfirm", "1", ".\\$TvlLast.ini");
    // Keys the store keeps globally, and keys it does not declare, stay in the global file.
    WritePrivateProfileString("General", "ClassicMode", "1", ".\\$TvlGlobal.ini");
    WritePrivateProfileString("AlgoOE", "D1_VWAP", "saved", ".\\$TvlGlobal.ini");
    CGlobal global;
    tvl::shell::hosts::CGlobalCacheHost host(global);
    EXPECT_EQ(host.GetGlobalSetting("General", "GreekModel", "9"), "1");
    EXPECT_EQ(host.GetGlobalSetting("OES-Misc", "CxlConfirm", "0"), "1");
    EXPECT_EQ(host.GetGlobalSetting("General", "ClassicMode", "0"), "1");
    EXPECT_EQ(host.GetGlobalSetting("AlgoOE", "D1_VWAP", ""), "saved");
    host.WriteGlobalSetting("OES-Misc", "AutoHedges", "IBM-A1,");
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "AutoHedges", "", ".\\$TvlGlobal.ini"), "IBM-A1,");
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "AutoHedges", "none", ".\\$TvlLast.ini"), "none");
}

TEST(GlobalCacheHost, ASwipeListIsTheStoresListWithItsBookMap)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    tvl::shell::hosts::CGlobalSettingsHost settingsHost(global);
    CGlobalSettings settings(settingsHost);
    global.AttachSettings(&settings);
    settings.m_mapSwipeLists.Set("SW", {"D2", "D1"});
    auto map = std::make_unique<CGlobalSettings::StringMap>(31);
    map->Set("X1", "D1");
    map->Set("X2", "D2");
    settings.m_mapSwipeDestMaps.Set("SW", std::move(map));
    tvl::shell::hosts::CGlobalCacheHost host(global);
    tvl::cache::SwipeList list;
    ASSERT_TRUE(host.GetSwipeList("SW", list));
    EXPECT_EQ(list.Dests, (std::vector<std::string>{"D2", "D1"}));
    ASSERT_NE(list.DestByBook.Find("X2"), nullptr);
    EXPECT_EQ(*list.DestByBook.Find("X2"), "D2");
    // A list the store does not hold, or one whose map was never built, gives none.
    EXPECT_FALSE(host.GetSwipeList("OTHER", list));
    settings.m_mapSwipeLists.Set("NOMAP", {"D1"});
    EXPECT_FALSE(host.GetSwipeList("NOMAP", list));
    global.AttachSettings(nullptr);
}
