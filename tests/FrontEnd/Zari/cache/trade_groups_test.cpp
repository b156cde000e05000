// The trades of an account's symbol as the fees take them: after seeded random trades, corrections
// that move a trade to another account or symbol, deletions and list pages, the same trades in the
// same order as a scan of the whole trade map.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

class TradeGroups : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    std::mt19937 rng{1229};
    const std::vector<std::string> accts{"A1", "A2"};
    const std::vector<std::string> syms{"IBM", "MSFT", "T"};

    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    void FillTrade(tvl::msg::trades::TradeUpdateData& t, int id) {
        t.RecordId = id;
        t.Acct = accts[static_cast<std::size_t>(Roll(0, 1))];
        t.Sym = syms[static_cast<std::size_t>(Roll(0, 2))];
        t.Qty = 100 * Roll(1, 5);
        t.ExecPrice = 10.01 * Roll(1, 9);
        t.Side = Roll(0, 1) ? 'B' : 'S';
    }
    std::vector<CTradeUpdateItem*> Scan(char cls, const std::string& acct, const std::string& sym) {
        std::vector<CTradeUpdateItem*> out;
        for (auto& [id, t] : *cache.GetTradeMap(cls))
            if (t->Acct == acct && t->Sym == sym)
                out.push_back(t.get());
        return out;
    }
    std::vector<CTradeUpdateItem*> Grouped(char cls, const std::string& acct, const std::string& sym) {
        std::vector<CTradeUpdateItem*> out;
        if (const auto* list = cache.TradesOf(cls, acct, sym))
            for (CTradeUpdateItem* t : *list)
                if (t->Acct == acct && t->Sym == sym)
                    out.push_back(t);
        return out;
    }
};

} // namespace

TEST_F(TradeGroups, AnAccountsSymbolGetsTheScansTradesInOrderAfterRandomTrades) {
    const char classes[] = {'E', 'F', 'O'};
    int looked = 0;
    for (int step = 1; step <= 2000; ++step) {
        const char cls = classes[Roll(0, 2)];
        const int kind = Roll(0, 9);
        if (kind == 0) {  // a page of the trade list: some listed again (they go last), some new
            CTradeListRplyMsg page;
            page.Instrument = cls;
            for (int n = Roll(1, 4); n > 0; --n) {
                auto* item = new CTradeUpdateItem();
                FillTrade(*item, Roll(1, 300));
                item->Instrument = cls;
                page.AddTradeUpdateItem(item);
            }
            cache.OnTradeListReply(page);
        } else {  // a new trade, a correction in place (account and symbol may change) or a deletion
            CTradeUpdateMsg m;
            FillTrade(m, Roll(1, 300));
            m.Instrument = cls;
            m.Action = kind == 1 ? 'D' : 0;
            cache.UpdateTrade(m);
        }
        if (step % 10 != 0)
            continue;
        for (char c : classes)
            for (const auto& a : accts)
                for (const auto& s : syms) {
                    ASSERT_EQ(Grouped(c, a, s), Scan(c, a, s)) << c << ' ' << a << ' ' << s << " step " << step;
                    looked += !Scan(c, a, s).empty();
                }
    }
    EXPECT_GT(looked, 1000);
    EXPECT_EQ(cache.TradesOf('X', "A1", "IBM"), nullptr);
}
