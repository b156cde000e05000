// The road from Zari's order desk to Notionix, as a desk trader takes it in Zari's own start-up
// against the test server: a client routes a dollar order (one share, the amount as its price) to
// the desk, the desk's row command starts the Notionix program beside Zari, and Notionix reads its
// files in Zari's folder and makes its events object in Zari's automation service.
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/automation/AxServer.h"
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/PriceTypes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr const char* kDollarDeskUsers = "[Users]\n"
                                         "boss=boss-pw\nalice=alice-pw\n"
                                         "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=1\n"
                                         "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";

// The events objects Zari's automation service holds for its clients.
std::size_t EventsObjects(CGlobal& g) {
    return g.m_pAutomation ? g.m_pAutomation->Service().Server().Events().GetEventsObjectCount() : 0;
}

struct NotionixDeskLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;
    int dollarOrder = 0;

    void SetUp() override {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", kDollarDeskUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
        COrderMsg o;
        o.SetRequestKind(MsgReasons::Create);
        o.Acct = "ALICE-1";
        o.Sym = "XYZ";
        o.Side = 'B';
        o.Qty = 1;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 2500.0;  // a dollar order: the amount to trade
        o.Tif = 'D';
        o.Dest = "HARBOR";
        o.TempId = "D1";
        ASSERT_TRUE(alice.Send(o));
        auto added = tvltest::TestClient::As<COrderUpdateMsg>(alice.ReceiveType(MsgTypes::OrderUpdateMsg));
        ASSERT_TRUE(added) << "alice's dollar order was not taken";
        dollarOrder = added->RecordId;
        password = "boss-pw";
        extraArgs = {"/Pid:boss"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
};

} // namespace

TEST_F(NotionixDeskLive, TheDesksDollarCommandStartsNotionixAgainstThisZari) {
    dir.write("ntx_accounts.txt", "ALICE-1,0.01,1\r\n");
    dir.write("ntx_exec_accounts.txt", "BOSS-1\r\n");
    ASSERT_TRUE(ClickMenuCommand(frame, 32941)) << "no enabled desk command in the menus";
    CDeskFrame* desk = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; }, 5000));
    desk->resize(900, 520);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    auto row = [&] { return desk->OrderView()->List().RowOf(dollarOrder); };
    ASSERT_TRUE(PumpLive([&] { return row() >= 0; }, 10000)) << "the dollar order is not on the desk";
    const std::size_t objectsBefore = EventsObjects(global);

    // The row's pop-up menu, as the mouse opens it, and its dollar-order command.
    QTableWidget* grid = desk->OrderView()->Grid();
    const QRect cell = grid->visualItemRect(grid->item(row(), 3));
    QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &e);
    QMenu* menu = desk->OrderView()->ShownRowMenu();
    ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000)) << "no row menu";
    QAction* dollar = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == CDeskOrderView::ID_DOLLAR)
            dollar = a;
    ASSERT_TRUE(dollar && dollar->isEnabled()) << "no dollar-order command for a one-share order at 2500";
    tvltest::SaveScreenshot(menu, "notionix_desk_row_menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(dollar).center());

    auto& peers = global.Peers();
    ASSERT_TRUE(PumpLive([&] { return !peers.StartedProcesses().empty(); }, 5000)) << "nothing was started";
    const pid_t notionix = peers.StartedProcesses().back();
    // Notionix started in Zari's folder: its first start writes the day's sequence there, and its
    // events object appears in Zari's service.
    EXPECT_TRUE(PumpLive([&] { return dir.read("ntx.ini").find("SeqNum=1") != std::string::npos; }, 15000))
        << dir.read("ntx.ini");
    EXPECT_TRUE(PumpLive([&] { return EventsObjects(global) > objectsBefore; }, 15000)) << "Notionix made no events object";
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();

    ::kill(notionix, SIGTERM);
    EXPECT_TRUE(PumpLive([&] {
        peers.ReapStarted();
        return peers.RunningProcesses().empty();
    }, 10000)) << "Notionix did not end";
}
