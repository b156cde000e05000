// Leveraged funds and market status as a trader meets them: Zari's own start-up against the test
// server program logs in to an account held to its gross exposure; the server's fund list after
// the login sets the margin of a fund's order, and its market-status list marks a restricted
// symbol's order on the wire.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tvltest::ModalCloser;

struct EtfLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // The bundled user with one cash account margined by its gross exposure: equity 400,000.
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-LEV:C:400000:G\n");
        server.extraArgs = {"--users", users.string()};
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }

    // The orders the server received, decoded.
    std::vector<std::unique_ptr<COrderMsg>> ServerOrders() const
    {
        std::vector<std::unique_ptr<COrderMsg>> out;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string line; std::getline(in, line);) {
            CBaseMsg base;
            if (line.empty() || !tvltest::ReceiveFrame(line, base))
                continue;
            auto o = std::make_unique<COrderMsg>(&base);
            if (o->TvlDecode(nullptr))
                out.push_back(std::move(o));
        }
        return out;
    }
    const COrderMsg* ServerOrder(const std::string& sym) const
    {
        static std::vector<std::unique_ptr<COrderMsg>> kept;
        kept = ServerOrders();
        for (const auto& o : kept)
            if (o->Sym == sym)
                return o.get();
        return nullptr;
    }

    std::string Buy(const std::string& sym, int qty, double price, char listing = 0)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-LEV";
        o.Sym = sym;
        o.Side = 'B';
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = price;
        o.Tif = 'D';
        o.ListingExch = listing;
        return global.SendOrder(o, frame, nullptr, 0);
    }
};

} // namespace

TEST_F(EtfLive, AFundsOrderIsMarginedByTheFundListAndARestrictedSymbolsOrderIsMarked)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    // The fund list came with the login.
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->FindLevEtf("TQQQ") != nullptr; }));
    EXPECT_DOUBLE_EQ(cache->FindLevEtf("TQQQ")->MarginMulti, 3.0);
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->IsKnownAccount("DEMO-LEV") != nullptr; }));
    const CAcctItem* acct = cache->IsKnownAccount("DEMO-LEV");
    ASSERT_NE(acct->Flags & 0x4000, 0);
    ASSERT_NE(acct->Flags3 & 0x10, 0);

    // Every question (no quote to check the price against, the order's size) is answered Yes.
    answers.SetDefault(IDYES);
    // Limits far under the market rest unfilled, so no order counts against the next. 60,000 at
    // 10 is 600,000 of money: 150,000 of margin for a plain stock (the account's 25 % tier) goes;
    // for the three-times fund it is 450,000 (0.25 x 3), over the equity of 400,000, and refused
    // with the exposure notice; 50,000 of the fund (375,000) goes.
    EXPECT_FALSE(Buy("IBM", 60000, 10.0).empty()) << answers.LastText();
    {
        ModalCloser closer("etf_live_exposure_fund");
        EXPECT_EQ(Buy("TQQQ", 60000, 10.0), "");
        EXPECT_EQ(closer.seen, "tvl::dialogs::CExposureLmtDlg");
    }
    EXPECT_FALSE(Buy("TQQQ", 50000, 10.0).empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return ServerOrder("TQQQ") != nullptr && ServerOrder("IBM") != nullptr; }));
    EXPECT_EQ(ServerOrder("TQQQ")->Qty, 50000) << "the refused order reached the server";
    EXPECT_EQ(ServerOrder("IBM")->Qty, 60000);

    // The market alert registration asks for the status lists (what the subscription restore
    // does after each connection); the list marks SQQQ restricted on "N".
    cache->RegisterMarketEvents();
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->FindMdxInfo("SQQQ_N") != nullptr; }));
    const CMdxInfo* status = cache->FindMdxInfo("SQQQ_N");
    EXPECT_EQ(status->ShortRestriction(), 2);
    EXPECT_GT(status->MktImbalance(), 0);
    const int imbalance = status->MktImbalance();
    EXPECT_FALSE(Buy("SQQQ", 100, 10.0, 'N').empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return ServerOrder("SQQQ") != nullptr; }));
    const COrderMsg* marked = ServerOrder("SQQQ");
    EXPECT_NE(marked->OrderFlags2 & 0x2, 0) << "the restricted status did not reach the order";
    EXPECT_EQ(marked->Imbalance, imbalance);
}

// A quote whose trading state is restricted (the server gives state 3 for its "RSTR" symbols)
// becomes the status of the symbol's market alert record, and the next order of the symbol goes
// out marked.
TEST_F(EtfLive, AQuotesRestrictedTradingStateMarksTheSymbolsOrder)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    answers.SetDefault(IDYES);
    global.RequestQuoteForSymbol("RSTRA");
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->FindMdxInfo("RSTRA_N") != nullptr; }))
        << "the quote's trading state reached no market alert record";
    EXPECT_EQ(cache->FindMdxInfo("RSTRA_N")->ShortRestriction(), 3);
    EXPECT_FALSE(Buy("RSTRA", 100, 1.0, 'N').empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return ServerOrder("RSTRA") != nullptr; }));
    EXPECT_NE(ServerOrder("RSTRA")->OrderFlags2 & 0x2, 0) << "the restricted state did not reach the order";
}
