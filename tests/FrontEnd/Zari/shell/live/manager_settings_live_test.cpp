// The settings sheet of a manager station as it meets it: Zari's own start-up against the test
// server program with a user whose station is a manager's, the sheet opened from the main window's
// menu with the futures page's own-order switches off and barred, and a trader's station keeping them.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/oesettings/ui/OePageTable.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include "platform/ui/CtrlId.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct ManagerSettingsLive : tvltest::LiveZariTest, ::testing::WithParamInterface<char> {
    void SetUp() override
    {
        const std::string station(1, GetParam());
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-CASH:C:400000\n"
                                                  "StationType=" + station + "\n");
        server.extraArgs = {"--users", users.string()};
        tvltest::LiveZariTest::SetUp();
    }
};

} // namespace

TEST_P(ManagerSettingsLive, TheFuturesPageBarsTheOwnOrderSwitchesToManagersOnly)
{
    const bool manager = GetParam() == 'M';
    ASSERT_EQ(global.IsManagerMode(), manager);
    CFoePg* futures = nullptr;
    bool displayEnabled = false, cancelEnabled = false;
    int pageCount = 0;
    bool basketShown = false;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        pageCount = sheet.GetPageCount();
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            basketShown = basketShown || dynamic_cast<CBasketPg*>(sheet.GetPage(i)) != nullptr;
        for (int i = 0; i < sheet.GetPageCount() && futures == nullptr; ++i)
            futures = dynamic_cast<CFoePg*>(sheet.GetPage(i));
        if (futures == nullptr)
            return;
        sheet.SetActivePage(futures);
        QCoreApplication::processEvents();
        displayEnabled = FindCtrl(futures, 1575) != nullptr && FindCtrl(futures, 1575)->isEnabled();
        cancelEnabled = FindCtrl(futures, 1576) != nullptr && FindCtrl(futures, 1576)->isEnabled();
        EXPECT_EQ(futures->Values().ManagerMode, manager);
        tvltest::SaveScreenshot(&sheet, manager ? "settings_manager_station" : "settings_trader_station");
    });
    // The sheet from the menu lists the page table's pages under the station's switches: a manager
    // edits no basket defaults.
    OePageEnv station;
    station.managerMode = manager;
    station.futures = global.IsFuturesEnabled();
    station.options = global.IsOptionsEnabled();
    station.listOe = global.m_CmdInfo.m_bListOE;
    int expected = 0;
    for (const OePageEntry& e : OePageTable())
        expected += e.shown(station) ? 1 : 0;
    EXPECT_EQ(pageCount, expected);
    EXPECT_EQ(basketShown, !manager) << "the basket page's presence does not follow the manager switch";
    ASSERT_NE(futures, nullptr) << "the sheet has no futures page";
    EXPECT_EQ(displayEnabled, !manager);
    EXPECT_EQ(cancelEnabled, !manager);
}

INSTANTIATE_TEST_SUITE_P(Stations, ManagerSettingsLive, ::testing::Values('T', 'M'));
