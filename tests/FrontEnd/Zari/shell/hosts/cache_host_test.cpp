// The client cache's settings as the global object hands them over: a key the settings store
// declares comes from (and goes to) the store's own file, any other key from the global file; a
// swipe list is the store's, with its map from book sources to destinations; the quotes' own
// settings kept between quotes are read again once they change.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/shell/hosts/SettingsHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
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

namespace {
std::int64_t g_settingsClockMs = 0;
std::int64_t SettingsClock() { return g_settingsClockMs; }

// The file rewritten whole the way another program would, without this process's profile calls.
void EditFromOutside(const char* file, const std::string& text)
{
    const std::string path = tvl::MapPathAbsolute(file);
    std::ofstream(path + ".new") << text;
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}
} // namespace

// A streamed quote reads PrePostTrades (an extended-hours trade moves the last price only while it
// is on): a write through the settings is seen by the very next quote, and an edit by another
// program once the settings' second is up, not before.
TEST(GlobalCacheHost, AChangedQuoteSettingIsSeenByTheNextQuote)
{
    tvltest::TempWorkDir dir;
    g_settingsClockMs = 10'000;
    const char* file = CGlobalSettings::FileOfSetting("General", "PrePostTrades");
    WritePrivateProfileString("General", "PrePostTrades", "1", file);
    CGlobal global;
    tvl::shell::hosts::CGlobalCacheHost host(global, &SettingsClock);
    CBaseCache cache(host);
    CQuoteRplyMsg reply;
    auto* item = new CQuoteItem;
    item->Sym = "IBM";
    item->Instrument = 'E';
    item->LastPrice = 150.0;
    item->SetPriceFlag(0);
    reply.AddQuoteItem(item);
    int connection = 0;
    cache.ApplyQuoteReply(reply, &connection);
    CQuoteInfo* ibm = cache.FindStreamedQuote("IBM", '*');
    ASSERT_NE(ibm, nullptr);
    auto extendedTrade = [&](double price) {
        CQuoteMsg q;
        q.Object = "IBM@*";
        q.Sym = "IBM";
        q.LastPrice = price;
        q.PriceFlags = CQuoteMsg::kClose;
        EXPECT_EQ(cache.ApplyQuoteMsg(q, "093000"), ibm);
        return ibm->LastPrice;
    };
    EXPECT_DOUBLE_EQ(extendedTrade(151.0), 151.0);
    host.WriteGlobalSetting("General", "PrePostTrades", "0");
    EXPECT_DOUBLE_EQ(extendedTrade(152.0), 151.0) << "the quote after the write reads the new value";
    WritePrivateProfileString("General", "PrePostTrades", "1", file);
    EXPECT_DOUBLE_EQ(extendedTrade(153.0), 153.0);

    EditFromOutside(file, "[General]\nPrePostTrades=0\n; edited elsewhere\n");
    g_settingsClockMs += 999;
    EXPECT_DOUBLE_EQ(extendedTrade(154.0), 154.0) << "within the second the kept value stands";
    g_settingsClockMs += 1;
    EXPECT_DOUBLE_EQ(extendedTrade(155.0), 154.0) << "after it the file is read again";
}
