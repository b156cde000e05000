// The answers to the local programs' symbol queries: one account's position (a futures contract by
// its root), and the position and open orders of a symbol over every account.
#include "FrontEnd/Zari/core/GeneralQueries.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/account/Position.h"
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

using tvltest::CoreTest;

namespace {

// Fills a cache with accounts, positions and orders, then checks the net position and the reply
// texts worked out from it. Position and Order build messages and push them through the cache's
// own update calls, and the tests read the result back through LookupAcctSymbolValue for one
// account or BuildGeneralReply for a symbol over all of them. Both tests register their accounts
// before they add anything that belongs to them.
class GeneralQueries : public CoreTest {
protected:
    void Account(const std::string& name)
    {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = name;
        cache->m_mapAccounts.Set(name, std::move(a));
    }
    void Position(const std::string& acct, const std::string& sym, int bought, int sold, char instrument = 'E')
    {
        CPositionMsg m;
        m.Acct = acct;
        m.Sym = sym;
        m.Instrument = instrument;
        m.SharesBot = bought;
        m.SharesSld = sold;
        cache->UpdatePosition(m);
    }
    void Order(int id, const std::string& acct, char side)
    {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = id;
        u.Side = side;
        u.Qty = 100;
        u.LvsQty = 100;
        u.Sym = "IBM";
        u.Acct = acct;
        u.Status = 13;
        // Derived from the record id, so orders with different ids also differ in their client
        // order id.
        u.ClOrdId = "C" + std::to_string(id);
        cache->UpdateOrder(u, 'E');
    }
};

TEST_F(GeneralQueries, OneAccountsPositionBySymbolAndInstrument)
{
    Account("A1");
    Account("A2");
    Position("A1", "IBM", 300, 100);
    Position("A2", "IBM", 0, 50);
    Position("A1", "IBM", 7, 0, 'O');
    // Net is bought less sold: 300 - 100 gives 200, and 0 - 50 gives -50. The 'O' holding of 7
    // stays apart from the 'E' holding of the same symbol and account. An unknown or empty symbol
    // or account gives 0, not an error.
    struct Case { const char* sym; const char* acct; char instrument; int value; };
    for (const Case& c : {Case{"IBM", "A1", 'E', 200}, Case{"IBM", "A2", 'E', -50}, Case{"IBM", "A1", 'O', 7},
                          Case{"MSFT", "A1", 'E', 0}, Case{"IBM", "NOPE", 'E', 0}, Case{"", "A1", 'E', 0},
                          Case{"IBM", "", 'E', 0}})
        EXPECT_EQ(tvl::shell::LookupAcctSymbolValue(cache.get(), c.sym, c.acct, c.instrument), c.value)
            << c.sym << "/" << c.acct << "/" << c.instrument;
    EXPECT_EQ(tvl::shell::LookupAcctSymbolValue(nullptr, "IBM", "A1", 'E'), 0);
}

TEST_F(GeneralQueries, SymbolTotalsOverEveryAccount)
{
    Account("A1");
    Account("A2");
    Position("A1", "IBM", 300, 100);
    Position("A2", "IBM", 0, 50);
    Position("A2", "MSFT", 1000, 0);
    Order(1, "A1", 'B');
    Order(2, "A2", 'B');
    Order(3, "A2", 'S');
    Order(4, "A1", 'T'); // short sale: a sell
    // 200 in A1 and -50 in A2 add up to 150; the 1000 MSFT shares are left out.
    EXPECT_EQ(tvl::shell::BuildGeneralReply(cache.get(), 47, "IBM"), "IBM,150");
    // These are counts of orders, not of shares: with 100 shares in each order, quantities would
    // read 200. The 'T' order is counted together with the 'S' one.
    EXPECT_EQ(tvl::shell::BuildGeneralReply(cache.get(), 48, "IBM"), "IBM,2,2");
    EXPECT_EQ(tvl::shell::BuildGeneralReply(cache.get(), 47, "XYZ"), "XYZ,0");
    EXPECT_EQ(tvl::shell::BuildGeneralReply(cache.get(), 48, "XYZ"), "XYZ,0,0");
    // No cache yet (before login) still answers, with zeros.
    EXPECT_EQ(tvl::shell::BuildGeneralReply(nullptr, 47, "IBM"), "IBM,0");
    EXPECT_EQ(tvl::shell::BuildGeneralReply(nullptr, 48, "IBM"), "IBM,0,0");
}

} // namespace
