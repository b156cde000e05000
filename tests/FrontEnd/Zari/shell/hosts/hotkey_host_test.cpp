// The global object's hotkey table as the settings store drives it: the start-up read of the
// switches and the hotkey file reaches the one table that every window holds, and hotkeys
// switched off leave it without accelerators.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/SettingsHost.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

// F2 buys by the mode's route; Esc cancels.
constexpr const char* kRows = "24=1~1=11002~2=113~3=0~4=1~5=100~13=4~14=0~\n"
                              "24=1~1=11003~2=27~3=0~4=9~13=3~14=0~\n";

void WriteSwitches(const char* enable, const char* mode, const char* modifier)
{
    WritePrivateProfileString("OES-HotKeys", "Enable", enable, ".\\$TvlLast.ini");
    WritePrivateProfileString("OES-HotKeys", "Mode", mode, ".\\$TvlLast.ini");
    WritePrivateProfileString("OES-HotKeys", "Override", modifier, ".\\$TvlLast.ini");
}

} // namespace

TEST(GlobalHotKeyTable, SettingsReadAtStartBuildTheOneTableAndHotkeysOffDropItsKeys)
{
    tvltest::TempWorkDir dir;
    dir.write("$TvlHotKey.dat", hk::EncodeHotKeyText(kRows));
    WriteSwitches("1", "1", "3"); // mode 1: plain keys send; Alt loads
    CGlobal global;
    tvl::shell::hosts::CGlobalSettingsHost host(global);
    CGlobalSettings settings(host);
    const CHotKeyTable* held = &global.HotKeyTable(); // what a window keeps
    settings.LoadGeneral(false);

    ASSERT_TRUE(held->HasAccelerators());
    EXPECT_EQ(held->GetMode(), 1);
    EXPECT_EQ(held->GetModifierType(), 3);
    EXPECT_EQ(held->Translate(113, 0), 13002);     // F2 sends
    EXPECT_EQ(held->Translate(113, FALT), 11002);  // Alt+F2 loads
    EXPECT_TRUE(global.InHotkeyRange2(13002));
    EXPECT_TRUE(global.InHotkeyRange1(11002));
    ASSERT_NE(global.FindHotkey(11003), nullptr);
    EXPECT_EQ(global.FindHotkey(11003)->Action, 9);

    // A second read (a layout load, the login) with hotkeys off: the same table, no key translates.
    WriteSwitches("0", "2", "1");
    settings.LoadGeneral(false);
    EXPECT_EQ(&global.HotKeyTable(), held);
    EXPECT_FALSE(held->HasAccelerators());
    EXPECT_EQ(held->Translate(113, 0), 0);
    EXPECT_EQ(held->Translate(27, 0), 0);
}

// The main window's view going away switches hotkeys off until the next rebuild; a view of some
// other window leaves them on.
TEST(GlobalHotKeyTable, TheMainViewsEndSwitchesHotkeysOffUntilTheNextRebuild)
{
    tvltest::TempWorkDir dir;
    dir.write("$TvlHotKey.dat", hk::EncodeHotKeyText(kRows));
    WriteSwitches("1", "2", "1");
    CGlobal global;
    tvl::shell::hosts::CGlobalSettingsHost host(global);
    CGlobalSettings settings(host);
    settings.LoadGeneral(false);
    ASSERT_TRUE(global.HotKeyTable().HasAccelerators());

    auto other = std::make_unique<QObject>();
    auto view = std::make_unique<QObject>();
    global.HotKeys().WatchBaseView(view.get());
    other.reset();
    EXPECT_TRUE(global.HotKeyTable().HasAccelerators());
    view.reset();
    EXPECT_FALSE(global.HotKeyTable().HasAccelerators());
    EXPECT_EQ(global.HotKeyTable().Translate(113, 0), 0);

    global.HotKeys().Rebuild(true);
    EXPECT_EQ(global.HotKeyTable().Translate(113, 0), 11002);
}

// The clean-up hotkey (action 45) asks first where cancels are to be confirmed: No keeps the cache's
// swipe orders, Yes drops them.
TEST(GlobalHotkeyActions, CleanupAsksAndOnlyYesDropsTheSwipeOrders)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    tvl::shell::hosts::CGlobalCacheHost host(global);
    CBaseCache cache(host);
    global.AttachCache(&cache);
    cache.m_mapSwipeOrders.Set("T1", std::make_unique<CSwipeOrder>());
    MessageBoxAnswerer answers{IDNO};

    tvl::shell::hosts::RunGlobalAction(global, 45, nullptr);
    EXPECT_EQ(answers.Count(), 1u);
    EXPECT_EQ(cache.m_mapSwipeOrders.size(), 1u);

    answers.Queue(IDYES);
    tvl::shell::hosts::RunGlobalAction(global, 45, nullptr);
    EXPECT_EQ(answers.Count(), 2u);
    EXPECT_EQ(cache.m_mapSwipeOrders.size(), 0u);
    global.AttachCache(nullptr);
}
