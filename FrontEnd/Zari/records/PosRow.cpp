// The position row: copying, clearing, and the recalculation of a spread aggregate from its legs
// and of a leg from its fills.
#include "FrontEnd/Zari/records/PosRow.h"

#include <cstdlib>

#include "FrontEnd/Zari/cache/PositionSums.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"

namespace {
// Rebuilds a row's figures from nothing on each Recalculate, in one of two ways. A leg adds up its
// trades by side, derives averages, values the position with its quote and takes a share of the
// cached profit. A spread row adds up the figures its legs already hold, so the legs have to be
// recalculated before it. All results go into the record behind Pos, which may belong to the row
// itself or to someone else.
bool IsBuySide(char s) { return s == 'B' || s == 'C' || s == 'M'; }
bool IsPlainSell(char s) { return s == 'S'; }
// A side without shares gets an average of 0 instead of a division by zero.
double PerShare(double dollars, int shares) { return shares > 0 ? dollars / shares : 0.0; }

// Symbol, account, instrument and flags are left alone, because Recalculate still needs the first
// three for its lookups. The multiplier goes back to 1, its neutral value.
void ResetFigures(CPositionItemEx& p) {
    p.ClosePrice = 0.0;
    p.Tickets = p.Position = p.DayNet = p.SharesTraded = 0;
    p.TicketsBot = p.SharesBot = p.TicketsSld = p.SharesSld = 0;
    p.DollarsBot = p.DollarsSld = 0.0;
    p.TicketsSldLong = p.SharesSldLong = p.TicketsSldShort = p.SharesSldShort = 0;
    p.DollarsSldLong = p.DollarsSldShort = 0.0;
    p.AvgBuy = p.AvgSell = p.AvgLongSell = p.AvgShortSell = 0.0;
    p.AmountMultiplier = 1.0;
    p.PositionValue = p.DeltaExposure = p.GammaExposure = p.ThetaExposure = 0.0;
    p.BuyGain = p.SellGain = 0.0;
    p.Real = p.OpenProfit = p.TotalProfit = 0.0;
    p.RealOwn = p.OpenProfitOwn = p.TotalProfitOwn = 0.0;
}

// Position, ClosePrice and AmountMultiplier are not added here; Recalculate works out the spread's
// quantity from a leg ratio. Averages are summed without weights, so legs bought at 10 and 4 show
// 14.
void AddLeg(CPositionItemEx& p, const CPositionItemEx& l) {
    tvl::cache::AddCount(p.Tickets, l.Tickets);
    tvl::cache::AddCount(p.DayNet, l.DayNet);
    tvl::cache::AddCount(p.SharesTraded, l.SharesTraded);
    tvl::cache::AddCount(p.TicketsBot, l.TicketsBot);
    tvl::cache::AddCount(p.SharesBot, l.SharesBot);
    p.DollarsBot += l.DollarsBot;
    tvl::cache::AddCount(p.TicketsSld, l.TicketsSld);
    tvl::cache::AddCount(p.SharesSld, l.SharesSld);
    p.DollarsSld += l.DollarsSld;
    tvl::cache::AddCount(p.TicketsSldLong, l.TicketsSldLong);
    tvl::cache::AddCount(p.SharesSldLong, l.SharesSldLong);
    p.DollarsSldLong += l.DollarsSldLong;
    tvl::cache::AddCount(p.TicketsSldShort, l.TicketsSldShort);
    tvl::cache::AddCount(p.SharesSldShort, l.SharesSldShort);
    p.DollarsSldShort += l.DollarsSldShort;
    p.AvgBuy += l.AvgBuy;
    p.AvgSell += l.AvgSell;
    p.AvgLongSell += l.AvgLongSell;
    p.AvgShortSell += l.AvgShortSell;
    p.PositionValue += l.PositionValue;
    p.DeltaExposure += l.DeltaExposure;
    p.GammaExposure += l.GammaExposure;
    p.ThetaExposure += l.ThetaExposure;
    p.BuyGain += l.BuyGain;
    p.SellGain += l.SellGain;
    p.Real += l.Real;
    p.OpenProfit += l.OpenProfit;
    p.TotalProfit += l.TotalProfit;
    p.RealOwn += l.RealOwn;
    p.OpenProfitOwn += l.OpenProfitOwn;
    p.TotalProfitOwn += l.TotalProfitOwn;
}
} // namespace

// The owning pointer is left out on purpose: the copy's Pos points at the same record as the
// source's. If the source owns that record, the copy's Pos is valid only until the source is
// destroyed or calls OwnPosition again.
CPosRow::CPosRow(const CPosRow& o)
    : ListIndex(o.ListIndex), InList(o.InList), HiddenByUser(o.HiddenByUser), SpreadRow(o.SpreadRow),
      Fixed(o.Fixed), Open(o.Open), DropMark(o.DropMark), DropAfter(o.DropAfter), QuoteKey(o.QuoteKey),
      GroupId(o.GroupId), BoGroupId(o.BoGroupId), Reserved(o.Reserved), TradeNote(o.TradeNote),
      Description(o.Description), SpreadKey(o.SpreadKey), Currency(o.Currency), Quote(o.Quote), Pos(o.Pos),
      Group(o.Group), Trades(o.Trades) {}

CPosRow::~CPosRow() { Trades.clear(); }

CPositionItemEx& CPosRow::OwnPosition() {
    // This frees any record the row owned before, so pointers to the old one, including those in
    // copied rows, must no longer be used.
    owned_ = std::make_unique<CPositionItemEx>();
    Pos = owned_.get();
    return *owned_;
}

void CPosRow::Clear() {
    ListIndex = -1;
    InList = HiddenByUser = SpreadRow = Fixed = Open = DropMark = DropAfter = false;
    QuoteKey.clear();
    GroupId.clear();
    BoGroupId.clear();
    Reserved.clear();
    TradeNote.clear();
    Description.clear();
    SpreadKey.clear();
    Trades.clear();
}

void CPosRow::Recalculate(IPosRowSource& source) {
    if (Pos == nullptr)
        return;
    CPositionItemEx& p = *Pos;
    // Resetting comes before the spread lookup, so a spread key the cache does not know leaves
    // zeros and not the figures of the last run.
    ResetFigures(p);
    if (SpreadRow) {
        if (!source.HasSpread(SpreadKey))
            return;
        for (CPosRow* leg : source.SpreadLegs(SpreadKey)) {
            if (leg == nullptr || leg->Pos == nullptr)
                continue;
            AddLeg(p, *leg->Pos);
            // The first leg that yields a non-zero quantity sets it, and later legs are not asked.
            // A leg position of -20 with a ratio of 2 gives 10; the integer division drops any
            // remainder.
            if (p.Position == 0 && !leg->Trades.empty() && leg->Trades.front() != nullptr) {
                const COrderUpdateItem* order = source.FindOrderByRecordId(leg->Trades.front()->OrderRecordId);
                // A leg ratio of 0 would divide by zero; such a leg gives no spread quantity.
                if (order != nullptr && order->LegRatioQty != 0)
                    p.Position = std::abs(leg->Pos->Position / order->LegRatioQty);
            }
        }
        return;
    }
    for (const CTradeUpdateItem* t : Trades) {
        if (t == nullptr)
            continue;
        const int q = t->Qty;
        // The amount is still free of the contract multiplier, which is applied to the totals
        // further down.
        const double amount = q * t->ExecPrice;
        tvl::cache::AddCount(p.Tickets, 1);
        tvl::cache::AddCount(p.SharesTraded, q);
        if (IsBuySide(t->Side)) {
            tvl::cache::AddCount(p.Position, q);
            tvl::cache::AddCount(p.DayNet, q);
            tvl::cache::AddCount(p.TicketsBot, 1);
            tvl::cache::AddCount(p.SharesBot, q);
            p.DollarsBot += amount;
        } else {
            // Widening before the minus sign keeps the negation from overflowing an int.
            tvl::cache::AddCount(p.Position, -static_cast<long long>(q));
            tvl::cache::AddCount(p.DayNet, -static_cast<long long>(q));
            tvl::cache::AddCount(p.TicketsSld, 1);
            tvl::cache::AddCount(p.SharesSld, q);
            p.DollarsSld += amount;
            if (IsPlainSell(t->Side)) {
                tvl::cache::AddCount(p.TicketsSldLong, 1);
                tvl::cache::AddCount(p.SharesSldLong, q);
                p.DollarsSldLong += amount;
            } else {
                tvl::cache::AddCount(p.TicketsSldShort, 1);
                tvl::cache::AddCount(p.SharesSldShort, q);
                p.DollarsSldShort += amount;
            }
        }
    }
    // Averages must be taken before the dollar totals are scaled, or they would no longer be
    // prices. Two contracts at 100 with a multiplier of 50 give an average of 100, and only then
    // does DollarsBot go from 200 to 10,000.
    p.AvgBuy = PerShare(p.DollarsBot, p.SharesBot);
    p.AvgSell = PerShare(p.DollarsSld, p.SharesSld);
    p.AvgLongSell = PerShare(p.DollarsSldLong, p.SharesSldLong);
    p.AvgShortSell = PerShare(p.DollarsSldShort, p.SharesSldShort);
    const double rate = source.ConversionRate(p.Sym, p.Instrument, p.Acct, Quote);
    if (Quote != nullptr) {
        const double mult = Quote->ContractMultiplier;
        // A position of 10 with multiplier 100 and rate 1.0 gives 1,000, and a delta of 0.5 makes
        // the exposure 500.
        p.PositionValue = p.Position * mult * rate;
        p.DeltaExposure = p.PositionValue * Quote->Delta;
        p.GammaExposure = p.PositionValue * Quote->Gamma;
        p.ThetaExposure = p.PositionValue * Quote->Theta;
        // Without this test a side with no shares, whose average is 0, would show the whole VWAP
        // as its gain.
        if (p.SharesBot > 0)
            p.BuyGain = Quote->Vwap - p.AvgBuy;
        if (p.SharesSld > 0)
            p.SellGain = p.AvgSell - Quote->Vwap;
        if (p.Instrument == 'F' || p.Instrument == 'O') {
            p.DollarsBot *= mult;
            p.DollarsSld *= mult;
            p.DollarsSldLong *= mult;
            p.DollarsSldShort *= mult;
            p.AmountMultiplier = mult;
        }
    }
    if (const CPositionItemEx* cached = source.FindPosition(p.Sym, p.Acct, p.Instrument)) {
        p.ClosePrice = cached->ClosePrice;
        // The leg's share of the cached P&L by traded volume; none when the cache traded nothing.
        if (cached->SharesTraded != 0) {
            // A leg with 300 of the cache's 1,000 traded shares takes 30% of its profit: 50
            // becomes 15.
            p.Real = p.SharesTraded * cached->Real / cached->SharesTraded;
            p.OpenProfit = p.SharesTraded * cached->OpenProfit / cached->SharesTraded;
        }
        p.TotalProfit = p.OpenProfit + p.Real;
        // With a rate of 0 the two own figures keep the 0 from the reset.
        if (rate != 0.0) {
            p.RealOwn = p.Real / rate;
            p.OpenProfitOwn = p.OpenProfit / rate;
        }
        p.TotalProfitOwn = p.RealOwn + p.OpenProfitOwn;
    }
}
