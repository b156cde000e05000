// Symbols dropped on Zari's stock watch against the test server, heard by an add-on's events
// object: every row the drop adds is told with its name and the window's link group.
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/automation/Proxies.h"
#include "platform/automation/Records.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QDBusConnection>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvl::quotelists::CStockWatchFrame;

// Drops two symbols with their names on a stock watch window and compares the records a D-Bus
// client in the same process receives for them. The window's link group is set first, then the
// client's handler is connected, and only then does the drop happen. Events are pumped until two
// records are in, and each one's group, symbol and name are checked in payload order.
struct SwDropLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(SwDropLive, EveryDroppedRowIsToldToTheAddOnsWithItsNameAndLinkGroup)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
    auto* sw = tvltest::OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    sw->SetLinkGroup(3);

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "sw-drop-client");
    ASSERT_TRUE(bus.isConnected()) << "the test runs on a private session bus";
    tvl::automation::TVLEvents events(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(events.IsValid()) << events.LastError().toStdString();
    std::vector<tvl::automation::structTVLGeneralText> heard;
    // Connected before the drop so that no record is missed; the handler appends to heard by
    // reference.
    QObject::connect(&events, &tvl::automation::TVLEvents::OnTVLGeneralText,
                     [&](const tvl::automation::structTVLGeneralText& r) { heard.push_back(r); });

    CDragAndDropInfo payload;
    payload.m_lstFirst = {"MSFT", "IBM"};
    payload.m_lstSecond = {"Microsoft", "Intl Business Machines"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_EQ(sw->List().Count(), 2);
    // Stopping here on a timeout keeps heard[0] and heard[1] below from being read past the end of
    // the vector.
    ASSERT_TRUE(tvltest::PumpLive([&] { return heard.size() >= 2u; }, 5000))
        << "the add-on heard " << heard.size() << " of the two added rows";
    EXPECT_EQ(heard[0].nValue, 3);
    EXPECT_EQ(heard[0].bstrText1, "MSFT");
    EXPECT_EQ(heard[0].bstrText2, "Microsoft");
    EXPECT_EQ(heard[1].nValue, 3);
    EXPECT_EQ(heard[1].bstrText1, "IBM");
    EXPECT_EQ(heard[1].bstrText2, "Intl Business Machines");
    events.Destroy();
}
