// The Level 2 entry bar's default destination in Zari's own session against the test server program
// on 127.0.0.1: a window whose DefDest is "*" takes the route of the symbol's listing exchange from
// the station's listing-exchange table, and its order leaves for it.
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Paths.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvl::level2::Side;

// The table routes every equity to CEDAR and those listed on "N" (all of the server's) to BLUE.
struct LevelTwoDestinationLive : tvltest::LiveZariTest {
    // The order log path, the route table and needsCache are all set before the base SetUp runs,
    // so they are in place when it does its work. A failed ASSERT here leaves SetUp early, and
    // gtest then skips the test body.
    void SetUp() override
    {
        server.orderLog = (dir.path() / "orders.log").string();
        std::vector<std::string> lines;
        // Each row has its own destination, so the result shows which row was used: BLUE can only
        // come from "N", while a lookup that settled for the "*" row would give CEDAR.
        for (const auto& [exch, dest] : {std::pair{"*", "CEDAR"}, std::pair{"N", "BLUE"}}) {
            CListExchInfo info;
            info.ListExch = exch;
            info.Instrument = 'E';
            info.Dest = dest;
            std::string line;
            ASSERT_TRUE(info.Encode(line));
            lines.push_back(line);
        }
        ASSERT_TRUE(tvl::cache::WriteTextLines(tvl::MapPath(tvl::settings::kListExchFile), lines));
        needsCache = true;
        LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(LevelTwoDestinationLive, DefaultDestinationIsTheListingExchangesRoute)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32797));
    auto* l2 = tvltest::OpenFrameOf<CLevelTwoFrame>(global);
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 600);
    // Precondition: with a fixed destination here, the table would not be what decides the route.
    ASSERT_EQ(l2->View()->Settings().DefDest, "*");
    tvltest::TypeSymbol(l2->LevelOneBar()->SymbolBox(), "MSFT");
    auto& book = l2->View()->Book();
    // The price below is taken from the first bid row, and front() on an empty list is undefined,
    // so a book without bids ends the test here.
    ASSERT_TRUE(tvltest::PumpLive([&] { return !book.Rows(Side::Bid).empty(); })) << "the book did not fill";
    auto* dest = FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Dest));
    ASSERT_NE(dest, nullptr);
    // EXPECT, not ASSERT: if the box shows another route, the order is still sent and the log
    // tells where it went.
    EXPECT_TRUE(tvltest::PumpLive([&] { return dest->currentText() == "BLUE"; }, 5000))
        << "the destination shows '" << dest->currentText().toStdString() << "'";
    tvltest::SaveScreenshot(l2, "level2_listing_destination_live");

    char price[32];
    // A first bid of 50.00 gives "49.80", a buy priced under the bid. The destination box is left
    // untouched, so the order carries the default.
    std::snprintf(price, sizeof price, "%.2f", book.Rows(Side::Bid).front()->PriceValue() - 0.20);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l2, static_cast<int>(L2Ctl::Qty)), "100");
    tvltest::TypeInto(FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Price)), price);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l2, 1219), Qt::LeftButton);
    // Must stay fatal, as front() below needs a logged order.
    ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::LoggedOrders(server.orderLog).size() == 1; }, 8000))
        << "no order on the wire; last box: " << answers.LastText();
    const std::string wire = tvltest::LoggedOrders(server.orderLog).front();
    // The "=" and "~" around the name match a whole field value, whatever its tag number.
    EXPECT_NE(wire.find("=BLUE~"), std::string::npos) << wire;
    EXPECT_EQ(wire.find("=CEDAR~"), std::string::npos) << wire;
}
