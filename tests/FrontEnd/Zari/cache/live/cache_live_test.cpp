// The cache's closing rule as a trader meets it in Zari's own session against the test server
// program: half of the overnight IBM position closed from a quote list row, with the order-entry
// setting that rounds a part close up to whole lots.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using tvl::quotelists::CStockWatchFrame;
using tvltest::PumpLive;

struct ClosingLive : tvltest::LiveZariTest {
    bool roundUp = false;
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        WritePrivateProfileString("OES-Misc", "RoundUp", roundUp ? "1" : "0", ".\\$TvlLast.ini");
        tvltest::LiveZariTest::SetUp();
    }
    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string l; std::getline(in, l);)
            if (!l.empty())
                lines.push_back(l);
        return lines;
    }
    // Close Half Position on the IBM row of a new quote list; the order the server took.
    std::string CloseHalfOfIbm()
    {
        EXPECT_TRUE(PumpLive([&] { return global.ClientCache()->m_mapPositionLists.Find("IBM-E") != nullptr; }, 15000))
            << "no IBM position reached the cache";
        EXPECT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
        auto* sw = tvltest::OpenFrameOf<CStockWatchFrame>(global);
        if (sw == nullptr)
            return "no quote list";
        CDragAndDropInfo payload;
        payload.m_lstFirst = {"IBM"};
        EXPECT_TRUE(sw->DropText(payload.IncodeFixString()));
        EXPECT_TRUE(PumpLive([&] {
            const CSwRow* r = sw->List().Count() > 0 ? sw->List().Row(0) : nullptr;
            return r && r->Quote && !r->GetText(CSwRow::tLast).empty();
        }, 15000)) << "the row was not quoted";
        sw->View()->Select(0);
        const std::size_t before = ServerOrders().size();
        EXPECT_TRUE(sw->RunCommand(CStockWatchFrame::ID_CLOSE_ROW_HALF));
        std::string order;
        PumpLive([&] {
            const std::vector<std::string> all = ServerOrders();
            for (std::size_t i = before; i < all.size(); ++i)
                if (all[i].find("=IBM~") != std::string::npos)
                    order = all[i];
            return !order.empty();
        }, 15000);
        return order;
    }
};

struct ClosingRoundUpLive : ClosingLive {
    ClosingRoundUpLive() { roundUp = true; }
};

} // namespace

// 50 % of 500 is 250; with RoundUp the part is rounded up to whole lots of 100.
TEST_F(ClosingRoundUpLive, HalfOfTheRowsPositionIsRoundedUpToWholeLots)
{
    const std::string order = CloseHalfOfIbm();
    ASSERT_FALSE(order.empty()) << "no closing order reached the server";
    EXPECT_NE(order.find("~58=S~"), std::string::npos) << order;
    EXPECT_NE(order.find("~60=300~"), std::string::npos) << "300 shares: " << order;
}

TEST_F(ClosingLive, WithoutRoundUpHalfIsHalf)
{
    const std::string order = CloseHalfOfIbm();
    ASSERT_FALSE(order.empty()) << "no closing order reached the server";
    EXPECT_NE(order.find("~60=250~"), std::string::npos) << "250 shares: " << order;
}
