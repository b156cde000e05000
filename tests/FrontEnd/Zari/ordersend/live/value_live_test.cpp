// The order value limit as a trader meets it: Zari's own start-up against the test server program
// on 127.0.0.1 with an account whose risk item holds one order to 20,000; Level 1 orders typed in.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/ReportAnswers.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct ValueLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // One margin account with buying power 200,000 and an equity risk item limiting an order's
        // value to a tenth of it.
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-VAL:M:200000:V\n");
        server.extraArgs = {"--users", users.string()};
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    std::size_t WireCount() const { return tvltest::LoggedOrders(server.orderLog).size(); }
};

} // namespace

TEST_F(ValueLive, LevelOneOrderAboveTheValueLimitIsRefusedOnScreenAndNeverReachesTheWire)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->IsKnownAccount("DEMO-VAL") && cache->m_mapRiskItems.Find("DEMO-VAL"); }))
        << "the account's risk item did not arrive";

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    l1->resize(900, 260);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->AskPrice > 0; })) << "no quote";
    const double ask = std::round(l1->Row().Quote->AskPrice * 100) / 100;
    // Quantities on either side of the limit at the offer.
    const int within = static_cast<int>(20000 / ask) / 2;
    const int above = static_cast<int>(20000 / ask) + 1;
    ASSERT_GT(within, 0);

    // Above the limit: the refusal comes up over the window, the server sees nothing.
    const std::size_t wireBefore = WireCount();
    {
        tvltest::ReportAnswers reports("ordersend_value_live_refusal");
        tvltest::SendFromLevelOne(l1, 1, std::to_string(above).c_str(), ask);
        ASSERT_TRUE(PumpLive([&] { return !reports.seen.empty(); }, 5000)) << "no refusal shown";
        EXPECT_NE(reports.LastReason().find(LoadResString(3270)), std::string::npos) << reports.LastReason();
        // The title is the refusal's short name, with the server's date and time after it.
        EXPECT_EQ(reports.seen.back().title.rfind(LoadResString(3271), 0), 0u) << reports.seen.back().title;
        // The order line under the text names the order that was refused.
        EXPECT_NE(reports.seen.back().orderLine.find(std::to_string(above) + " MSFT"), std::string::npos)
            << reports.seen.back().orderLine;
    }
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(WireCount(), wireBefore) << "a refused order reached the wire";

    // Within the limit the same order goes out.
    answers.Clear();
    tvltest::SendFromLevelOne(l1, 1, std::to_string(within).c_str(), ask);
    ASSERT_TRUE(PumpLive([&] { return WireCount() == wireBefore + 1; }, 5000)) << answers.LastText();
    EXPECT_NE(tvltest::LoggedOrders(server.orderLog).back().find("MSFT"), std::string::npos);
    tvltest::SaveScreenshot(l1, "ordersend_value_live_level1");
}
