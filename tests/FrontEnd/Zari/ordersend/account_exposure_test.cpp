// The account's exposure built from the open-order maps' account groups against the walk over every
// open order, after seeded random order events: sent orders, re-keyed ones, edits, fills, list pages.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ordersend/AccountExposure.h"
#include "msg/account/Position.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Format.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

using tvl::ordersend::BPINFO;

const std::vector<std::string> kExpoAccts = {"A1", "A2", "A3"};
const std::vector<std::string> kExpoSyms = {"IBM", "MSFT", "AAPL", "T", "NOQ"};  // NOQ has no quote

// A margin-like valuation that depends on the symbol and side, so a value given to the wrong entry shows.
double SkewedValue(const std::string& sym, char instrument, int signedQty, double price, bool buy) {
    return signedQty * price * (1.0 + 0.013 * static_cast<double>(sym.size())) * (buy ? 1.07 : 0.93) +
           (instrument == 'O' ? 0.3 : 0.0);
}

class AccountExposure : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost cacheHost;
    CBaseCache cache{cacheHost};
    tvltest::FakeGateHost gate;
    std::mt19937 rng{20261229};
    std::vector<std::pair<int, char>> known;  // record ids given out, with their class
    std::vector<std::pair<std::string, char>> unsent;  // temp ids not yet numbered
    int nextRecord = 1;
    int nextTemp = 1;

    void SetUp() override {
        for (std::size_t i = 0; i + 1 < kExpoSyms.size(); ++i)
            gate.AddQuote(kExpoSyms[i], 10.01 + 7.37 * static_cast<double>(i));
        for (const auto& a : kExpoAccts) {
            auto item = std::make_unique<CAcctItem>();
            item->Acct = a;
            item->NetLiq = 1e6;
            cache.m_mapAccounts.Set(a, std::move(item));
            for (const auto& s : kExpoSyms) {
                CPositionMsg m;
                m.Acct = a;
                m.Sym = s;
                m.Instrument = 'E';
                m.DayOpeningPos = Pick(-300, 300);
                m.SharesBot = m.DayOpeningPos > 0 ? m.DayOpeningPos : 0;
                m.SharesSld = m.DayOpeningPos < 0 ? -m.DayOpeningPos : 0;
                m.PositionCost = -12.5 * m.DayOpeningPos;
                cache.UpdatePosition(m);
            }
        }
    }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    template <class T> const T& Any(const std::vector<T>& v) { return v[static_cast<std::size_t>(Pick(0, static_cast<int>(v.size()) - 1))]; }
    char AnySide() { return "BSCMT"[Pick(0, 4)]; }
    double AnyPrice() { return Pick(0, 2) == 0 ? 0.0 : 9.99 + 0.01 * Pick(0, 900); }
    char AnyClass() { return Pick(0, 3) == 0 ? 'O' : 'E'; }

    void FillUpdate(COrderUpdateMsg& u, char cls) {
        u.Instrument = cls;
        u.Acct = Any(kExpoAccts);
        u.Sym = Any(kExpoSyms);
        u.Side = AnySide();
        u.Status = 13;
        u.LvsQty = Pick(0, 6) == 0 ? 0 : 100 * Pick(1, 5);
        u.LmtPrice = AnyPrice();
        u.StpPrice = Pick(0, 3) == 0 ? AnyPrice() : 0.0;
    }

    // One random event of the order's life as the cache receives it.
    void Event() {
        const int kind = Pick(0, 9);
        if (kind <= 1) {  // a sent order under its temp id
            COrderMsg o;
            o.Instrument = AnyClass();
            o.Acct = Any(kExpoAccts);
            o.Sym = Any(kExpoSyms);
            o.Side = AnySide();
            o.Qty = 100 * Pick(1, 5);
            o.LmtPrice = AnyPrice();
            o.TempId = Format("T%d", nextTemp++);
            cache.AddSentOrder(o);
            unsent.push_back({o.TempId, o.Instrument});
        } else if (kind == 2 && !unsent.empty()) {  // the server numbers a sent order: re-keyed
            const std::size_t at = static_cast<std::size_t>(Pick(0, static_cast<int>(unsent.size()) - 1));
            const auto [temp, cls] = unsent[at];
            unsent.erase(unsent.begin() + static_cast<std::ptrdiff_t>(at));
            COrderUpdateMsg u;
            FillUpdate(u, cls);
            u.TempId = temp;
            u.RecordId = nextRecord++;
            cache.UpdateOrder(u, cls);
            known.push_back({u.RecordId, cls});
        } else if (kind <= 5 && !known.empty()) {  // an edit, fill or deletion; account and symbol may move
            const auto [id, cls] = Any(known);
            COrderUpdateMsg u;
            FillUpdate(u, cls);
            u.RecordId = id;
            u.Action = Pick(0, 9) == 0 ? 'D' : 0;
            cache.UpdateOrder(u, cls);
        } else if (kind == 6) {  // a page of the order list: known orders stored again, new ones added
            COrderListRplyMsg page;
            const char cls = AnyClass();
            page.Instrument = cls;
            for (int n = Pick(1, 6); n > 0; --n) {
                auto* it = new COrderUpdateItem();
                COrderUpdateMsg u;
                FillUpdate(u, cls);
                static_cast<tvl::msg::orders::OrderUpdateData&>(*it) = u;
                it->Instrument = cls;
                if (Pick(0, 1) == 0 || known.empty()) {
                    it->RecordId = nextRecord++;
                    known.push_back({it->RecordId, cls});
                } else {
                    it->RecordId = Any(known).first;
                }
                page.AddOrderUpdateItem(it);
            }
            cache.OnOrderListReply(page);
        } else if (kind == 7 && !unsent.empty()) {  // an unsent order handed back
            const auto [temp, cls] = unsent.back();
            unsent.pop_back();
            COrderMsg o;
            o.Instrument = cls;
            o.TempId = temp;
            cache.RemoveUnsentOrder(o);
        } else {  // a new order first seen by its update
            const char cls = AnyClass();
            COrderUpdateMsg u;
            FillUpdate(u, cls);
            u.RecordId = nextRecord++;
            cache.UpdateOrder(u, cls);
            known.push_back({u.RecordId, cls});
        }
    }

    void NewOrder(COrderMsg& o, const std::string& acct) {
        o.Acct = acct;
        o.Sym = Any(kExpoSyms);
        o.Instrument = 'E';
        o.Side = AnySide();
        o.Qty = 100 * Pick(1, 3);
        o.LmtPrice = AnyPrice();
        if (Pick(0, 2) == 0 && !known.empty()) {  // a replace leaves the replaced order out
            o.AddReason(MsgReasons::Replace);
            o.RecordId = Any(known).first;
            o.LvsQty = 100;
        }
    }

    // Every field of every entry, and the total, exactly as the walk gives them.
    void ExpectSameAsWalk(const COrderMsg& order, bool options, const tvl::ordersend::Valuation& value, int step) {
        const auto walk = tvl::ordersend::BuildAccountExposureByWalk(cache, gate, order.Acct, order, true, true, options, value);
        const auto grouped = tvl::ordersend::BuildAccountExposure(cache, gate, order.Acct, order, true, true, options, value);
        ASSERT_EQ(grouped.size(), walk.size()) << "step " << step;
        for (auto a = grouped.begin(), b = walk.begin(); a != grouped.end(); ++a, ++b) {
            const BPINFO& x = a->second;
            const BPINFO& y = b->second;
            ASSERT_EQ(a->first, b->first) << "step " << step;
            EXPECT_EQ(x.Symbol, y.Symbol);
            EXPECT_EQ(x.Instrument, y.Instrument) << a->first << " step " << step;
            EXPECT_EQ(x.NettingPosition, y.NettingPosition) << a->first << " step " << step;
            EXPECT_EQ(x.PositionExposure, y.PositionExposure) << a->first << " step " << step;
            EXPECT_EQ(x.BuyExposure, y.BuyExposure) << a->first << " step " << step;
            EXPECT_EQ(x.SellExposure, y.SellExposure) << a->first << " step " << step;
        }
        EXPECT_EQ(tvl::ordersend::TotalExposure(grouped), tvl::ordersend::TotalExposure(walk)) << "step " << step;
    }
};

} // namespace

TEST_F(AccountExposure, GroupsGiveTheWalksEntriesAfterRandomOrderEvents) {
    for (int step = 1; step <= 3000; ++step) {
        Event();
        if (step % 25 != 0)
            continue;
        for (const auto& acct : kExpoAccts) {
            COrderMsg order;
            NewOrder(order, acct);
            ExpectSameAsWalk(order, false, tvl::ordersend::MoneyValue, step);
            ExpectSameAsWalk(order, true, SkewedValue, step);
            if (HasFatalFailure())
                return;
        }
    }
    // The events left orders open in every account and both classes, so the groups were walked.
    EXPECT_GT(cache.m_mapOpenOrdersE.size(), 20u);
    EXPECT_GT(cache.m_mapOpenOrdersO.size(), 5u);
}

TEST_F(AccountExposure, OrderEditedInPlaceWithoutBeingStoredAgainFallsBackToTheWalk) {
    for (int id = 1; id <= 3; ++id) {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.Acct = "A1";
        u.Sym = "IBM";
        u.Side = 'B';
        u.Status = 13;
        u.LvsQty = 100 * id;
        u.LmtPrice = 20.0;
        u.RecordId = id;
        cache.UpdateOrder(u, 'E');
    }
    // Moved to another account behind the map's back: A1's group still lists it.
    (*cache.m_mapOpenOrdersE.Find("2"))->Acct = "A2";
    COrderMsg order;
    order.Acct = "A1";
    order.Sym = "MSFT";
    order.Instrument = 'E';
    order.Side = 'B';
    order.Qty = 100;
    order.LmtPrice = 30.0;
    const auto grouped = tvl::ordersend::BuildAccountExposure(cache, gate, "A1", order, true, true, false, tvl::ordersend::MoneyValue);
    const auto walk = tvl::ordersend::BuildAccountExposureByWalk(cache, gate, "A1", order, true, true, false, tvl::ordersend::MoneyValue);
    ASSERT_TRUE(grouped.count("IBM"));
    EXPECT_EQ(grouped.at("IBM").BuyExposure, walk.at("IBM").BuyExposure);
    EXPECT_EQ(tvl::ordersend::TotalExposure(grouped), tvl::ordersend::TotalExposure(walk));
}
