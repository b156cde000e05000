// A position message replaces only its own share of the account's totals: after every message of a
// seeded random stream the totals equal those of a full pass over the same positions, to the cent.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMsgs.h"
#include "msg/marketdata/symbol/SymItem.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Feeds one seeded stream of position messages to two caches and compares the account totals they
// reach. One cache relies on what UpdatePosition does by itself, while the other also runs a full
// Recalculate after each message and serves as the reference. Both Desks start from identical
// accounts, margins and quotes, so a difference can come only from the way the totals are kept.
// Midway a quote change and a group recalculation disturb the stored prices and weights, and later
// messages have to build on that state. A separate test covers a position that a reply page stored
// between two messages.
constexpr int kSymbols = 120;

// Numbers ending in 7 become futures: 7 gives "ESZ7" (7 % 4 is 3) and 17 gives "ESM7" (17 % 4 is
// 1). Such numbers are odd, so just these two symbols arise and several numbers share one
// position. The rest map to themselves, as 11 to "S11".
std::string Symbol(int i) {
    if (i % 10 == 7)
        return "ES" + std::string(1, "HMUZ"[i % 4]) + std::to_string(i % 10);  // futures
    return "S" + std::to_string(i);
}

// Has to use the same test for 7 as Symbol, or a futures symbol would be sent with another
// instrument. Numbers ending in 3 are options, although their symbols look like those of stocks.
char Instrument(int i) { return i % 10 == 7 ? 'F' : (i % 10 == 3 ? 'O' : 'E'); }

// One cache fed the stream; `fullPass` sums the account again after each message, as every
// position message did before its share was kept.
struct Desk {
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    bool fullPass;

    // Everything is put straight into the cache's maps before the first message, so both desks
    // price from the same data from the start.
    explicit Desk(bool full, int acctFlags, char acctInstrument) : fullPass(full) {
        host.quotesOn = true;
        auto a = std::make_unique<CAcctItem>();
        a->Acct = "A1";
        a->Flags = acctFlags;
        a->Instrument = acctInstrument;
        a->NetLiq = 250000;
        a->DayBuyPower = 400000;
        a->NightBuyPower = 200000;
        a->ExposureLmt = 900000;
        cache.m_mapAccounts.Set("A1", std::move(a));
        for (const char* root : {"ESH", "ESM", "ESU", "ESZ"}) {
            auto item = std::make_unique<CSymItem>();
            item->Margin = 5000;
            cache.m_mapFutureSymItems.Set(root, std::move(item));
        }
        for (int i = 0; i < kSymbols; ++i) {
            if (i % 13 == 5)
                continue;  // a position without a quote stays unpriced
            auto q = std::make_unique<CQuoteInfo>();
            q->Sym = Symbol(i);
            q->Instrument = Instrument(i);
            // Every 17th number has a last price of 0, which covers quotes without a trade price.
            // The others run from 5.00 to 104.75 in quarters: for 11, 407 % 400 is 7, and 5 + 7 /
            // 4 gives 6.75.
            q->LastPrice = i % 17 == 0 ? 0 : 5.0 + (i * 37 % 400) / 4.0;
            q->BidPrice = q->LastPrice - 0.05;
            q->AskPrice = q->LastPrice + 0.05;
            q->ClosePrice = q->LastPrice - 0.75;
            q->Vwap = q->LastPrice - 0.1;
            q->Delta = Instrument(i) == 'O' ? 0.4 : 1.0;
            q->ContractMultiplier = Instrument(i) == 'O' ? 100 : (Instrument(i) == 'F' ? 50 : 0);
            // The key is worked out in a statement of its own. Inside the Set call it could be
            // evaluated after q had been moved from, because the order of arguments is not fixed.
            const std::string key = cache.GetCacheSymbol(q->Sym, q->Instrument);
            cache.m_mapQuotes.Set(key, std::move(q));
        }
    }
    // Both desks take the message the same way; the reference desk then sums the whole account
    // again over the result.
    void Send(const CPositionMsg& m) {
        cache.UpdatePosition(m);
        if (fullPass)
            Info().Recalculate(cache, host, true, false, false);
    }
    // The result of Find is not checked, so a position message for A1 must have been accepted
    // before this is called.
    CItemInfo& Info() { return **cache.m_mapItemInfo.Find("A1"); }
};

// Uses the raw mt19937 output with %, not a standard distribution, whose results may differ
// between libraries. Adding, removing or reordering a draw changes all messages after it.
CPositionMsg RandomMessage(std::mt19937& rng) {
    const int i = static_cast<int>(rng() % kSymbols);
    CPositionMsg m;
    m.Acct = "A1";
    m.Sym = Symbol(i);
    m.Instrument = Instrument(i);
    m.OpeningPosition = static_cast<int>(rng() % 7) * 100 - 300;
    m.SharesBot = static_cast<int>(rng() % 20) * 50;
    m.SharesSld = static_cast<int>(rng() % 20) * 50;
    m.SharesSldLong = m.SharesSld / 2;
    // Taken as the remainder so that the two parts always add up to SharesSld; the dollars below
    // are split in the same way.
    m.SharesSldShort = m.SharesSld - m.SharesSldLong;
    m.TicketsBot = m.SharesBot / 100;
    m.TicketsSld = m.SharesSld / 100;
    const double price = 5.0 + (rng() % 40000) / 100.0;
    const int position = m.OpeningPosition + m.SharesBot - m.SharesSld;
    // The cost has the opposite sign to the position: 200 long at 10 gives -2000, and 200 short
    // gives 2000. About one message in nine has no cost at all.
    m.PositionCost = rng() % 9 == 0 ? 0.0 : -position * price;
    m.DayPositionCost = m.PositionCost * 0.5;
    m.DollarsBot = m.SharesBot * price;
    m.DollarsSld = m.SharesSld * (price + 0.13);
    m.DollarsSldLong = m.DollarsSld / 2;
    m.DollarsSldShort = m.DollarsSld - m.DollarsSldLong;
    // Dividing by 7 gives amounts that have no exact binary form, so rounding differences can
    // build up in a running total and be measured.
    m.Real = (static_cast<int>(rng() % 20001) - 10000) / 7.0;
    m.MarginReq = std::abs(position) * price * 0.25;
    m.MarginRelease = m.MarginReq / 3;
    m.ClosePrice = price - 0.5;
    return m;
}

// Both macros take kept, full and n from the function they are used in. Amounts may differ by half
// a cent, because replacing one share in a sum rounds differently from adding the whole list
// again; counts must match exactly.
#define EXPECT_CENT(field) EXPECT_NEAR(kept.field, full.field, 0.005) << #field << " after message " << n
#define EXPECT_SAME(field) EXPECT_EQ(kept.field, full.field) << #field << " after message " << n

void ExpectSameTotals(const CItemInfo& kept, const CItemInfo& full, int n) {
    EXPECT_SAME(SharesBot); EXPECT_SAME(SharesSld); EXPECT_SAME(SharesTraded); EXPECT_SAME(SharesSldLong);
    EXPECT_SAME(SharesSldShort); EXPECT_SAME(GrossShares); EXPECT_SAME(NetShares); EXPECT_SAME(TicketsBot);
    EXPECT_SAME(TicketsSld); EXPECT_SAME(TicketsSldLong); EXPECT_SAME(TicketsSldShort); EXPECT_SAME(OpeningShares);
    EXPECT_SAME(LongShares); EXPECT_SAME(ShortShares); EXPECT_SAME(AllPriced);
    EXPECT_CENT(DollarsBot); EXPECT_CENT(DollarsSld); EXPECT_CENT(DollarsSldLong); EXPECT_CENT(DollarsSldShort);
    EXPECT_CENT(Realised); EXPECT_CENT(OpenProfit); EXPECT_CENT(TotalProfit); EXPECT_CENT(LongValue);
    EXPECT_CENT(ShortValue); EXPECT_CENT(GrossValue); EXPECT_CENT(NetValue); EXPECT_CENT(GainPerShare);
    EXPECT_CENT(PricePerShare); EXPECT_CENT(Equity); EXPECT_CENT(MarginUsed); EXPECT_CENT(MarginRatio);
    EXPECT_CENT(PeakMargin); EXPECT_CENT(MarginExcess); EXPECT_CENT(DayBuyPower); EXPECT_CENT(NightBuyPower);
    EXPECT_CENT(ValueExcess); EXPECT_CENT(EquityBuyPower); EXPECT_CENT(DayProfit); EXPECT_CENT(MarginRelease);
    EXPECT_CENT(DeltaDollars); EXPECT_CENT(Leverage); EXPECT_CENT(DeltaLeverage); EXPECT_CENT(PositionValue);
    EXPECT_CENT(DayProfitPct); EXPECT_CENT(DayEquity); EXPECT_CENT(DayLeverage); EXPECT_CENT(RealOwn);
    EXPECT_CENT(OpenProfitOwn); EXPECT_CENT(TotalOwn); EXPECT_CENT(MarginOwn); EXPECT_CENT(TotalMarketValue);
    EXPECT_CENT(DeltaExposure);
    // The loop indexes both lists with one counter, so unequal sizes must end the function here.
    // The lists can be compared by index because both desks met the symbols in the same order.
    ASSERT_EQ(kept.Positions.size(), full.Positions.size());
    for (std::size_t i = 0; i < kept.Positions.size(); ++i) {
        const CPositionItemEx& a = *kept.Positions[i];
        const CPositionItemEx& b = *full.Positions[i];
        EXPECT_NEAR(a.OpenProfit, b.OpenProfit, 0.005) << a.Sym;
        EXPECT_NEAR(a.CostValue, b.CostValue, 0.005) << a.Sym;
        EXPECT_NEAR(a.Weights.Weight(), b.Weights.Weight(), 1e-9) << a.Sym;
        EXPECT_NEAR(a.Weights.DeltaWeight(), b.Weights.DeltaWeight(), 1e-9) << a.Sym;
    }
}

struct AccountKind {
    const char* name;
    int flags;
    char instrument;
};

// Holds just the working directory. The desks are locals of the test body and so are gone before
// it is destroyed.
class PositionTotals : public ::testing::TestWithParam<AccountKind> {
protected:
    tvltest::TempWorkDir dir;
};

} // namespace

TEST_P(PositionTotals, EveryMessageLeavesTheTotalsOfAFullPass) {
    Desk kept(false, GetParam().flags, GetParam().instrument);
    Desk full(true, GetParam().flags, GetParam().instrument);
    std::mt19937 rng(20261228);
    for (int n = 1; n <= 1000; ++n) {
        const CPositionMsg m = RandomMessage(rng);
        kept.Send(m);
        full.Send(m);
        // Compares after each of the first 19 messages, when most positions are new, and then
        // after every 50th.
        if (n % 50 == 0 || n < 20) {
            ExpectSameTotals(kept.Info(), full.Info(), n);
            // A failed ASSERT in the helper leaves only the helper. This check ends the test at
            // the first bad message instead of repeating the mismatch for the rest of the stream.
            if (::testing::Test::HasFailure())
                return;
        }
        if (n == 600) {
            // A quote moves and the refresh prices every position again; later messages build on it.
            for (Desk* d : {&kept, &full}) {
                (*d->cache.m_mapQuotes.Find("S11"))->LastPrice += 3.5;
                // S11 goes from 6.75 to 10.25. From here on the shares kept for single positions
                // must be those of the new prices, or the next replacement would take out the
                // wrong amount.
                d->cache.RefreshTick();
            }
        }
        if (n == 800) {
            // A group of some of the positions (an underlying's) prices and weighs them over its
            // own equity; the account's next message weighs them over the account's again.
            for (Desk* d : {&kept, &full}) {
                CItemInfo group;
                group.Acct = "A1";
                group.pAcct = d->Info().pAcct;
                // The group gets the same position objects, not copies, so its recalculation
                // overwrites the weights that the account reads.
                for (std::size_t i = 0; i < d->Info().Positions.size(); i += 3)
                    group.Positions.push_back(d->Info().Positions[i]);
                group.Recalculate(d->cache, d->host, true, false, false);
            }
        }
    }
    ExpectSameTotals(kept.Info(), full.Info(), 1000);
}

// The last argument turns each name into part of the test's name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Accounts, PositionTotals,
                         ::testing::Values(AccountKind{"equity_margin", (1 << 14) | (1 << 16) | (1 << 17), 'E'},
                                           AccountKind{"day_and_night", (1 << 30) | (1 << 17), 'E'},
                                           AccountKind{"futures", (1 << 14) | (1 << 17), 'F'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PositionTotalsList, APositionStoredWithoutItsShareSendsTheAccountToAFullPass) {
    // A page of the position list stores records without pricing them; the next message sums the
    // whole list again, so the stored record is in the totals too.
    tvltest::TempWorkDir dir;
    // Built without the full pass, so a right total can come only from the cache's own decision to
    // sum again.
    Desk desk(false, (1 << 14) | (1 << 17), 'E');
    CPositionMsg first;
    first.Acct = "A1";
    first.Sym = "S1";
    first.SharesBot = 100;
    first.PositionCost = -1000;
    desk.Send(first);
    CPositionRplyMsg page;
    auto* item = new CPositionItem;
    item->Acct = "A1";
    item->Sym = "S2";
    item->SharesBot = 300;
    item->PositionCost = -3000;
    page.AddPositionItem(item);
    desk.cache.OnPositionReply(page);
    first.SharesBot = 200;
    first.PositionCost = -2000;
    // S1 now has 200 shares and the stored S2 has 300, hence 500 in all. Replacing only the share
    // of S1 would miss the 300. The value of 5000 is the two costs, 2000 and 3000.
    desk.Send(first);
    EXPECT_EQ(desk.Info().NetShares, 500);
    EXPECT_DOUBLE_EQ(desk.Info().LongValue, 5000);
}
