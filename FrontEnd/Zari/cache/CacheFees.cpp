// The fees of a position: SEC fee, commissions per share or per order, futures and option
// commissions, and the destination fees by billing and liquidity.
#include <cmath>
#include <set>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"

namespace {

// Computes a position's fees from the cached trades of its account and symbol, then derives the
// net profits. A charge is a negative amount, so the net profit is the profit plus the fees. Each
// run starts from zero, so repeating it does not add up. Stations of type 'S' are left untouched.
// For equities, these counters gather the quantities per destination first, so the destination
// rates are applied once to the sums.
struct DestCounters {
    long long billable = 0, nonBillable = 0, added = 0, removed = 0, other = 0;
};

} // namespace

void CItemInfo::ComputeFees(CPositionItemEx& position, CBaseCache& cache, const tvl::cache::ICacheHost& host) {
    if (host.StationType() == 'S')
        return;
    const tvl::cache::FeeSettings fs = host.GetFeeSettings();
    double fees = 0.0;
    auto matches = [&](const CTradeUpdateItem& t) { return t.Sym == position.Sym && t.Acct == position.Acct; };
    switch (position.Instrument) {
    case 'E': {
        tvl::cache::OrderedMap<std::string, DestCounters> dests;
        std::set<int> orders;
        static const std::vector<CTradeUpdateItem*> kNoTrades;
        const auto* found = cache.TradesOf('E', position.Acct, position.Sym);
        for (CTradeUpdateItem* t : found ? *found : kNoTrades) {
            if (!matches(*t))
                continue;
            DestCounters& c = dests[t->Dest];
            // Billing and liquidity are counted independently, so one trade can add to a counter
            // of each kind; an unknown code adds to none.
            if (t->BillNoBill == 'B')
                c.billable += t->Qty;
            else if (t->BillNoBill == 'N')
                c.nonBillable += t->Qty;
            if (t->Liquidity == 'A')
                c.added += t->Qty;
            else if (t->Liquidity == 'R')
                c.removed += t->Qty;
            else if (t->Liquidity == 'X')
                c.other += t->Qty;
            // A set, so that an order filled in three trades pays the commission per order once.
            orders.insert(t->OrderRecordId);
            // The SEC fee in whole cents, rounded up; buys pay none.
            if (fs.SecFee && !tvl::cache::IsBuySide(t->Side))
                fees -= std::floor(fs.SecRate * t->Qty * t->ExecPrice / 10000.0 + 0.999999) / 100.0;
            if (fs.EquityCommType == 0)
                fees -= t->Qty * fs.EquityComm;
        }
        if (fs.EquityCommType == 1)
            fees -= static_cast<double>(orders.size()) * fs.EquityComm;
        for (auto& [dest, c] : dests) {
            // A destination without its own entry uses "*"; with neither it adds no fee.
            const CPsFee* fee = host.FindPsFee(dest);
            if (fee == nullptr)
                fee = host.FindPsFee("*");
            // Added liquidity has the opposite sign: 1000 added at 0.002 raise the fees by 2.00,
            // while 1000 removed at 0.003 lower them by 3.00.
            if (fee != nullptr)
                fees -= c.billable * fee->Rate[0] + c.nonBillable * fee->Rate[1] - c.added * fee->Rate[2] +
                        c.removed * fee->Rate[3] + c.other * fee->Rate[4];
        }
        break;
    }
    case 'F':
        if (const auto* trades = cache.TradesOf('F', position.Acct, position.Sym))
            for (CTradeUpdateItem* t : *trades)
                if (matches(*t))
                    fees -= t->Qty * fs.FutureComm;
        break;
    case 'O':
        if (const auto* trades = cache.TradesOf('O', position.Acct, position.Sym))
            for (CTradeUpdateItem* t : *trades)
                if (matches(*t))
                    fees -= t->Qty * fs.OptionsComm;
        break;
    default:
        break;
    }
    // Other instruments arrive here with zero fees, so their net profits equal the gross ones.
    position.Fees = fees;
    position.NetProfitOwn = position.TotalProfitOwn + fees;
    position.NetTotalProfit = position.TotalProfit + fees;
}

void CBaseCache::RecalcCommissions() {
    for (auto& [acct, info] : m_mapItemInfo) {
        if (!info)
            continue;
        for (CPositionItemEx* p : info->Positions)
            if (p != nullptr)
                CItemInfo::ComputeFees(*p, *this, host_);
    }
}

void CBaseCache::RecalcAllPositions() {
    // A station of type 'S' keeps the fees the server computed.
    if (host_.StationType() == 'S')
        return;
    RecalcCommissions();
}
