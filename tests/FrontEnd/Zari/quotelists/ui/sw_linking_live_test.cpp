// Escape ends window linking from the quote lists, as from every other window: the stock watch
// and the top ten started linking from their menus against the test server.
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quotelists/ui/TopTenFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs one check on two list windows: start linking by the window's own command, press Escape in
// its list, and see the shared linking flag go off. Both windows are opened first, and a table
// then holds each one's command and list widget.
struct SwLinkingLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(SwLinkingLive, EscapeInTheListEndsLinking)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
    auto* sw = tvltest::OpenFrameOf<tvl::quotelists::CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32854));
    tvl::quotelists::CTopTenFrame* tt = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (tt = tvltest::OpenFrameOf<tvl::quotelists::CTopTenFrame>(global)) != nullptr; }));
    struct Case {
        const char* name;
        std::function<void()> startLinking;
        QWidget* list;
    };
    // Built only once both windows are open, since sw->View() and tt->View() are evaluated here.
    const Case cases[] = {
        {"stock watch", [&] { sw->RunCommand(tvl::quotelists::CStockWatchFrame::ID_LINK); }, sw->View()},
        {"top ten", [&] { tt->RunCommand(tvl::quotelists::CTopTenFrame::ID_LINK); }, tt->View()},
    };
    for (const Case& c : cases) {
        c.startLinking();
        // Without this the Escape check could pass on a mode that was never on.
        ASSERT_TRUE(global.Frames().m_bLinkingMode) << c.name << ": the link command started no linking";
        c.list->setFocus();
        QTest::keyClick(c.list, Qt::Key_Escape);
        EXPECT_FALSE(global.Frames().m_bLinkingMode) << c.name << ": Escape left the linking on";
        // Both cases share the linking mode, so it is stopped here even when the Escape check has
        // failed.
        global.Frames().StopLinking();
    }
}
