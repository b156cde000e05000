// Bundlex as the trader starts it: from Zari's Programs menu, Zari's own start-up against the test
// server on 127.0.0.1 on a private session bus; Bundlex makes its objects in Zari, keeps its files
// in Zari's folder, and ends when Zari exits. And a market basket sent from Bundlex's window while
// its quote object brings Zari the symbols' quotes, the orders checked at the server.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "addons/Bundlex/core/StockRows.h"
#include "addons/Bundlex/link/BusZariLink.h"
#include "addons/Bundlex/ui/BundlexStart.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/types.h>
#include <sys/wait.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

struct BundlexFromZari : tvltest::LiveZariTest {
    size_t EventsObjects() {
        return global.m_pAutomation ? global.m_pAutomation->Service().Objects().Objects("TVLEvents").size() : 0;
    }
};

// Zari with the test server's order log and its client cache, as an order needs.
struct BundlexOrdersThroughZari : BundlexFromZari {
    void SetUp() override {
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        BundlexFromZari::SetUp();
    }
};

bool Alive(pid_t pid) { return ::kill(pid, 0) == 0; }

// The orders the test server received (its log in the working folder), one frame a line.
std::vector<std::string> ServerOrderLines() {
    std::vector<std::string> lines;
    std::ifstream in("orders.log");
    for (std::string l; std::getline(in, l);)
        if (!l.empty())
            lines.push_back(l);
    return lines;
}

} // namespace

TEST_F(BundlexFromZari, ProgramsMenuStartsBundlexWhichEndsWithZari) {
    ASSERT_NE(global.m_pAutomation, nullptr) << "Zari serves no automation";
    const size_t before = EventsObjects();
    ASSERT_TRUE(ClickMenuCommand(frame, 32876)) << "the Programs menu offers no enabled basket add-on";
    ASSERT_EQ(global.Peers().StartedProcesses().size(), 1u) << "Zari started no program";
    const pid_t pid = global.Peers().StartedProcesses().front();
    // Bundlex's objects appear in Zari and its database in Zari's folder.
    EXPECT_TRUE(PumpLive([&] { return EventsObjects() > before; }, 15000)) << "Bundlex made no events object";
    EXPECT_TRUE(PumpLive([&] { return QFile::exists("baskets.db"); }, 15000));
    EXPECT_TRUE(Alive(pid));

    // Zari's exit ends it (a start that still shows its first-run boxes included).
    TearDown();
    frame = nullptr; // Zari has exited: the fixture's own tear-down finds nothing left to end
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        int status = 0;
        ended = ::waitpid(pid, &status, WNOHANG) == pid || !Alive(pid);
        if (!ended)
            QTest::qWait(100);
    }
    EXPECT_TRUE(ended) << "Bundlex outlived Zari";
    if (!ended)
        ::kill(pid, SIGKILL);
}

TEST_F(BundlexOrdersThroughZari, MarketBasketReachesTheServerWithTheQuotesItRegistered) {
    // Bundlex in this process, on a connection of its own to the session bus.
    auto link = std::make_unique<tvl::bundlex::BusZariLink>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bundlex-in-test"));
    answers.Clear();
    auto w = tvl::bundlex::StartBundlex(std::move(link));
    ASSERT_NE(w, nullptr) << answers.LastText();
    tvl::bundlex::BasketDb& db = w->Core().m_DB;
    db.InsertBasket("Tech", "TECH", 1);
    db.InsertDetail(*db.BasketNumOf("Tech"), "IBM", 100, "NYSE");
    db.InsertDetail(*db.BasketNumOf("Tech"), "MSFT", 100, "NYSE");
    w->LoadButtonValues();
    QTest::mouseClick(w->cmdLoad[1], Qt::LeftButton);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    // Zari refuses a market order of a symbol it holds no quote of: the line's registration on
    // Zari's quote object brings that quote, and its snapshot shows on the line.
    ASSERT_TRUE(PumpLive([&] {
        return w->lvStocks->topLevelItem(0)->text(tvl::bundlex::kColLast).toDouble() > 0 &&
               w->lvStocks->topLevelItem(1)->text(tvl::bundlex::kColLast).toDouble() > 0;
    })) << "no quote on the basket lines";
    QTest::mouseClick(w->cboAccount, Qt::LeftButton);
    w->cboAccount->lineEdit()->selectAll();
    QTest::keyClicks(w->cboAccount, "demo-margin");
    QTest::keyClick(w->cboAccount, Qt::Key_Return);
    ASSERT_EQ(w->cboAccount->currentText(), "DEMO-MARGIN");

    answers.Clear();
    const size_t before = ServerOrderLines().size();
    QTest::mouseClick(w->cmdExecuteBasket[7], Qt::LeftButton); // SELL MKT
    ASSERT_TRUE(PumpLive([&] { return ServerOrderLines().size() >= before + 2; }, 15000))
        << "the server did not get both lines; " << answers.LastText();
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    // Each line's order object was released after its submission: Zari holds none of them.
    EXPECT_TRUE(PumpLive([&] { return global.m_pAutomation->Service().Objects().Objects("TVLOrder").empty(); }, 5000))
        << global.m_pAutomation->Service().Objects().Objects("TVLOrder").size() << " order objects kept";
    std::string order;
    for (const std::string& line : ServerOrderLines())
        if (line.find("~29=IBM~") != std::string::npos)
            order = line;
    EXPECT_NE(order.find("~377=TECH-1-/bskt~"), std::string::npos) << order;
    EXPECT_NE(order.find("~56=DEMO-MARGIN-"), std::string::npos) << order;
    EXPECT_NE(order.find("~29=IBM~"), std::string::npos) << order;
    EXPECT_NE(order.find("~64=1~"), std::string::npos) << "at the market: " << order;
    tvltest::SaveScreenshot(w.get(), "bundlex_from_zari_sent");
    w->close();
    w.reset();
}
