// The client cache's settings as the global object hands them over: a key the settings store
// declares comes from (and goes to) the store's own file, any other key from the global file.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"

#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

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
