// Column-by-column comparison of monitor rows: texts by code unit, numbers, characters, flags and
// the ExecInst letters, with the record id breaking ties of the time columns.
#include "FrontEnd/Zari/monitor/SortCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"

namespace tvl::monitor {
namespace {

// Texts compare as their bytes do (unsigned, as std::string's compare): the heads decide unless
// they are equal, when the whole texts do.
int Txt(const SortKey& a, const SortKey& b) {
    // One integer comparison settles texts that differ within their first eight bytes, without
    // touching the strings.
    if (a.head != b.head)
        return a.head < b.head ? -1 : 1;
    // Equal heads do not prove equal texts: they may differ after the eighth byte, or one may end
    // where the other holds a zero byte.
    const int c = a.text.compare(b.text);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
// Packs the first eight bytes with the first one highest, so that the integers rank as the bytes
// do. "AB" gives 0x4142000000000000 and "ABC" 0x4142430000000000, so the shorter text comes first.
std::uint64_t HeadOf(const std::string& v) {
    std::uint64_t h = 0;
    const std::size_t n = std::min<std::size_t>(v.size(), 8);
    // Runs all eight rounds even for a short text, so that the first byte ends at the top.
    // Stopping at the text's end would make "B" 0x42 and rank it below "AB", 0x4142. The unsigned
    // cast keeps bytes from 0x80 up from spreading their sign over the bits already set.
    for (std::size_t i = 0; i < 8; ++i)
        h = (h << 8) | (i < n ? static_cast<unsigned char>(v[i]) : 0u);
    return h;
}
// Compares instead of subtracting, since a difference could overflow.
int Int(long long a, long long b) { return a < b ? -1 : a > b ? 1 : 0; }
// NaN sorts before every number and equal to itself, so the order stays strict weak.
int Num(double a, double b) {
    // Without this test NaN would tie with 1 and with 2 although 1 and 2 differ, an order
    // std::stable_sort must not be given.
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb)
        return na && nb ? 0 : na ? -1 : 1;
    return a > b ? 1 : a < b ? -1 : 0;
}

// A column's value into the key, the kind saying how keys compare.
SortKeyKind Text(SortKey& k, const std::string& v) {
    k.text.assign(v);
    // Text and head are set together, since Txt decides by the head before it looks at the text.
    k.head = HeadOf(k.text);
    return SortKeyKind::Text;
}
// For a temporary string: its contents are taken over instead of copied. The head is read from
// k.text because v no longer has a known value after the move.
SortKeyKind Text(SortKey& k, std::string&& v) {
    k.text = std::move(v);
    k.head = HeadOf(k.text);
    return SortKeyKind::Text;
}
// Also carries flags as 0 or 1, characters and ids. Just the whole field is set, so the key's
// other fields mean nothing for this kind.
SortKeyKind Whole(SortKey& k, long long v) {
    k.whole = v;
    return SortKeyKind::Whole;
}
SortKeyKind Number(SortKey& k, double v) {
    k.num = v;
    return SortKeyKind::Number;
}
// Characters by code unit.
SortKeyKind Char(SortKey& k, char c) { return Whole(k, static_cast<unsigned char>(c)); }
// Whether the letters hold c.
SortKeyKind Has(SortKey& k, const std::string& letters, char c) {
    // Ascending order puts the rows without the letter (0) before those with it (1).
    return Whole(k, letters.find(c) != std::string::npos ? 1 : 0);
}
// A stamp, equal stamps in the order of the record ids.
SortKeyKind Stamp(SortKey& k, const std::string& stamp, int id) {
    k.text.assign(stamp);
    k.head = HeadOf(k.text);
    // Example: two rows stamped 09:30:00 with ids 12 and 15 have equal texts, so 12 comes before
    // 15.
    k.whole = id;
    return SortKeyKind::TextThenWhole;
}

// Maps the column id to the one value that column sorts by. A column gives the same kind whatever
// the row holds, and CompareRows and SortRowsByKeys count on that when they compare two keys by
// one kind. Values turned into text by t sort by their wording, not by the code behind it.
SortKeyKind OrderKey(const CTmOrderRow& ra, const SortInfo& info, const IMonitorTexts& t, SortKey& k) {
    const COrderUpdateItem& a = *ra.Item;
    switch (info.columnId) {
    case 1:
    case 27: return Stamp(k, a.OrderTime, a.RecordId);
    case 2: return Text(k, a.Station);
    case 3: return Whole(k, a.SeqNo);
    case 4: return Text(k, a.ClOrdId);
    case 5: return Text(k, t.SideText(a.Side, info.abbrevSide));
    case 6: return Whole(k, a.Qty);
    case 7: return Whole(k, a.LvsQty);
    case 8: return Text(k, a.Sym);
    case 9: return Number(k, SortPrice(a.LmtPrice, a.StpPrice));
    case 10: return Number(k, a.UrStpdPrice);
    case 11: return Text(k, t.TifText(a.Tif, a.OrderFlags, 0));
    case 12: return Has(k, a.ExecInst, 'G');
    case 13: return Has(k, a.ExecInst, 'F');
    case 14: return Has(k, a.ExecInst, 'E');
    case 15: return Text(k, a.Acct);
    case 16: return Text(k, a.Dest);
    case 17: return Text(k, t.OrderStatusText(a));
    case 18: return Whole(k, a.CumExecQty);
    case 19: return Number(k, a.AvgExecPrice);
    // Plain text, unlike OrderTime: rows with equal update times compare equal, and the record id
    // does not separate them.
    case 20: return Text(k, a.UpdateTime);
    case 21: return Whole(k, a.RecordId);
    case 22: return Text(k, a.ExecBroker);
    case 23: return Text(k, t.OriginText(a.Source));
    case 24: return Text(k, a.ExchClOrdId);
    case 25: return Text(k, a.ExchOrderId);
    case 26: return Text(k, ra.GroupId);
    // The sign is ignored, so -500 and 500 compare equal.
    case 29: return Whole(k, std::llabs(a.Display));
    case 30: return Whole(k, a.RefreshQty);
    case 31: return Text(k, a.CommName);
    case 32: return Text(k, a.OrderCreator);
    case 33: return Text(k, a.Strategy);
    case 34: return Text(k, a.StartTime);
    case 35: return Text(k, a.EndTime);
    case 36: return Whole(k, a.Duration);
    case 37: return Whole(k, a.MaxPctVolume);
    case 38: return Whole(k, a.MinPctVolume);
    case 39: return Whole(k, a.ExecAggression);
    case 40: return Number(k, a.PctPerSlice);
    case 41: return Whole(k, a.PingInterval);
    case 42: return Text(k, a.BatchId);
    case 43: return Whole(k, a.RefreshInterval);
    case 44: return Number(k, a.Premium);
    case 45: return Number(k, a.Ratio);
    case 46: return Number(k, a.CashComponent);
    case 47: return Text(k, a.PairId);
    case 48: return Whole(k, a.AllocId);
    case 49: return Whole(k, a.PriceTolerance);
    case 200: return Whole(k, a.TrailId);
    case 203: return Text(k, a.LocateBroker);
    case 204: return Text(k, a.Maturity);
    case 205: return Number(k, a.StrikePrice);
    case 206: return Char(k, a.PutCall);
    case 207: return Text(k, a.Underlying);
    case 208: return Char(k, a.OpenClose);
    case 209: return Char(k, a.CoverUncover);
    case 210: return Text(k, a.OrderRcvdTime);
    case 211: return Text(k, a.Currency);
    case 212: return Text(k, a.SettCurrency);
    case 213: return Text(k, a.FutSettDate);
    case 214: return Text(k, a.Giveup);
    case 215: return Text(k, a.BasketName);
    case 216: return Whole(k, a.BasketRecordId);
    case 217: return Text(k, ra.BoAcct);
    case 218:
        return Text(k, t.AlgoParamValueText(a.RiskFactor, a.Strategy, a.Dest));
    case 219:
        // Ranks by the scaled product, not by Real alone: 2 with multiplier 100 and rate 1.5 gives
        // 300 and comes after 250 with multiplier 1 and rate 1.
        return Number(k, a.Real * t.ContractMultiplier(a.Sym, a.Instrument) * t.CurrencyRate(a.Currency, a.Acct));
    case 220: return Whole(k, a.OcoId);
    case 221: return Text(k, a.SenderPid);
    case 222: return Text(k, a.ExchOrderId2);
    case 223: return Whole(k, a.MinQty);
    case 224: return Text(k, a.User);
    case 225: return Text(k, ra.BoGroupId);
    // Tests one bit and reduces it to 0 or 1, so the other flags have no influence: 0x6 gives 1,
    // 0x3 gives 0.
    case 226: return Whole(k, (a.OrderFlags2 & 0x4) != 0 ? 1 : 0);
    case 227: return Text(k, t.InstrumentText(a.Instrument));
    case 228: return Text(k, t.SettleText(a));
    case 229: return Whole(k, a.Moc ? 1 : 0);
    case 230: return Number(k, a.TargetPctVolume);
    case 231: return Whole(k, a.MinCrossQty);
    case 232: return Number(k, a.SpeedPrice);
    case 233: return Number(k, a.SpeedTarget);
    case 234: return Number(k, a.GetDonePrice);
    case 235: return Text(k, t.BlockCodeText(a.Mode));
    case 236: return Text(k, t.AlgoStyleText(a.Scaling));
    case 237: return Text(k, CrossLmtPriceText(a.CrossLmtPrice));
    case 238: return Whole(k, a.Moo ? 1 : 0);
    // Ids without a case, such as 28 or a trade column's, do not sort.
    default: return SortKeyKind::None;
    }
}

// The counterpart of OrderKey for trades. The two sets of column ids do not overlap, so an order
// column's id ends in the default here.
SortKeyKind TradeKey(const CTmTradeRow& ra, const SortInfo& info, const IMonitorTexts& t, SortKey& k) {
    const CTradeUpdateItem& a = *ra.Item;
    switch (info.columnId) {
    case 50:
    case 74: return Stamp(k, a.TradeTime, a.RecordId);
    case 51: return Text(k, a.Sym);
    case 52: return Text(k, t.TradeSideText(a.Side, info.abbrevSide));
    case 53: return Whole(k, a.Qty);
    case 54: return Number(k, a.ExecPrice);
    case 55: return Text(k, a.Acct);
    case 56: return Text(k, a.Dest);
    case 57: return Text(k, a.Station);
    case 58: return Whole(k, a.SeqNo);
    case 59: return Text(k, a.ClOrdId);
    case 60: return Whole(k, a.LvsQty);
    case 61: return Number(k, SortPrice(a.LmtPrice, a.StpPrice));
    case 62: return Text(k, t.TifText(a.Tif, 0, a.TradeFlags));
    case 63: return Has(k, a.ExecInst, 'G');
    case 64: return Has(k, a.ExecInst, 'F');
    case 65: return Has(k, a.ExecInst, 'E');
    case 66: return Char(k, a.AcctType);
    case 67: return Text(k, a.Specialist);
    case 68: return Text(k, a.Contra);
    case 69: return Text(k, t.OriginText(a.Source));
    case 70: return Whole(k, a.PossDupe ? 1 : 0);
    case 71: return Text(k, a.UpdateTime);
    case 72: return Whole(k, a.OrderRecordId);
    case 73: return Whole(k, a.RecordId);
    case 75: return Text(k, a.ExecBroker);
    case 76: return Text(k, a.ExchClOrdId);
    case 77: return Text(k, a.ExchOrderId);
    case 78: return Whole(k, a.ClearFlag ? 1 : 0);
    case 79: return Text(k, ra.GroupId);
    case 80: return Text(k, a.ExchExecId);
    case 81:
    // Ties go by the trade's own RecordId, not by OrderRecordId, so trades of one order, which may
    // share its time, still get a fixed order.
    case 82: return Stamp(k, a.OrderTime, a.RecordId);
    case 83: return Whole(k, a.EcnFee ? 1 : 0);
    case 85: return Whole(k, a.CoverQty);
    case 86: return Text(k, t.TradeCommissionText(a));
    case 87: return Text(k, a.OrderCreator);
    // The single Liquidity character stands in, as a text of length one, when NativeLiq is empty;
    // the column thus stays a text column for every row.
    case 88: return Text(k, !a.NativeLiq.empty() ? a.NativeLiq : std::string(1, a.Liquidity));
    case 89: return Text(k, a.BatchId);
    case 90: return Text(k, a.Strategy);
    case 91: return Whole(k, a.AllocId);
    case 92: return Text(k, a.Acronym);
    case 93: return Text(k, a.LocateBroker);
    case 94: return Text(k, a.Maturity);
    case 95: return Number(k, a.StrikePrice);
    case 96: return Char(k, a.PutCall);
    case 97: return Text(k, a.Underlying);
    case 98: return Char(k, a.OpenClose);
    case 99: return Char(k, a.CoverUncover);
    case 100: return Text(k, a.Currency);
    case 101: return Text(k, a.SettCurrency);
    case 102: return Text(k, a.FutSettDate);
    // Read from the row, as are GroupId, BoAcct and BoGroupId; the other values come from the
    // record behind Item.
    case 103: return Number(k, ra.Amount);
    case 104: return Text(k, a.Giveup);
    case 105: return Text(k, a.BasketName);
    case 106: return Whole(k, a.BasketRecordId);
    case 107: return Text(k, a.ExchOrderId2);
    case 108: return Text(k, ra.BoAcct);
    case 109: return Text(k, ra.BoGroupId);
    case 110: return Whole(k, (a.TradeFlags & 0x20000) != 0 ? 1 : 0);
    case 111: return Text(k, a.LastMkt);
    case 112: return Text(k, t.InstrumentText(a.Instrument));
    case 113: return Text(k, a.EcnFlag);
    case 114: return Number(k, a.EcnFeeAmt);
    default: return SortKeyKind::None;
    }
}

} // namespace

// The list in info alone decides which row type the untyped pointer is cast back to, so it must
// match what the pointer really refers to. On None the key holds nothing to compare.
SortKeyKind SortKeyOf(const void* row, const SortInfo& info, const IMonitorTexts& texts, SortKey& key) {
    if (row == nullptr)
        return SortKeyKind::None;
    if (IsOrderList(info.list)) {
        const auto* r = static_cast<const CTmOrderRow*>(row);
        return r->Item == nullptr ? SortKeyKind::None : OrderKey(*r, info, texts, key);
    }
    const auto* r = static_cast<const CTmTradeRow*>(row);
    return r->Item == nullptr ? SortKeyKind::None : TradeKey(*r, info, texts, key);
}

// Both keys must have been filled for this kind, since only the fields belonging to it are read.
int CompareSortKeys(SortKeyKind kind, const SortKey& a, const SortKey& b, bool ascending) {
    int c = 0;
    switch (kind) {
    case SortKeyKind::None: return 0;
    case SortKeyKind::Text: c = Txt(a, b); break;
    case SortKeyKind::TextThenWhole:
        c = Txt(a, b);
        // The ids count only between equal stamps.
        if (c == 0)
            c = Int(a.whole, b.whole);
        break;
    case SortKeyKind::Number: c = Num(a.num, b.num); break;
    case SortKeyKind::Whole: c = Int(a.whole, b.whole); break;
    }
    // The helpers return just -1, 0 or 1, so negating is exact. It turns the record id tie-break
    // round as well, and equal keys stay equal.
    return ascending ? c : -c;
}

// Builds both keys anew on each call, which a sort repeats for every comparison; SortRowsByKeys
// builds one key per row instead.
int CompareRows(const void* row1, const void* row2, const SortInfo* info, const IMonitorTexts& texts) {
    if (info == nullptr)
        return 0;
    SortKey a, b;
    const SortKeyKind kind = SortKeyOf(row1, *info, texts, a);
    // The first row's kind serves for both, as the column fixes it. If either row gives no key,
    // the two count as equal.
    if (kind == SortKeyKind::None || SortKeyOf(row2, *info, texts, b) == SortKeyKind::None)
        return 0;
    return CompareSortKeys(kind, a, b, info->ascending);
}

// The typed pointers already say what the rows are. A list in info that is no order list is
// replaced, in a copy, because SortKeyOf would otherwise cast these rows to trade rows.
int CompareOrderRows(const CTmOrderRow* a, const CTmOrderRow* b, const SortInfo& info, const IMonitorTexts& t) {
    SortInfo orders = info;
    if (!IsOrderList(orders.list))
        orders.list = kAllOrders;
    return CompareRows(a, b, &orders, t);
}

// The same guard the other way round: an order list would have trade rows read as order rows.
int CompareTradeRows(const CTmTradeRow* a, const CTmTradeRow* b, const SortInfo& info, const IMonitorTexts& t) {
    SortInfo trades = info;
    if (IsOrderList(trades.list))
        trades.list = kTrades;
    return CompareRows(a, b, &trades, t);
}

// Works in three stages: one key per row, a sorted list of places, then the rows laid out by it.
// On false, rows and keysOut are untouched and the caller has to sort with the row comparison. An
// empty list returns true and empties keysOut.
bool SortRowsByKeys(std::vector<void*>& rows, const SortInfo& info, const IMonitorTexts& texts,
                    std::vector<SortKey>* keysOut) {
    const std::size_t n = rows.size();
    std::vector<SortKey> keys(n);
    SortKeyKind kind = SortKeyKind::None;
    for (std::size_t i = 0; i < n; ++i) {
        const SortKeyKind k = SortKeyOf(rows[i], info, texts, keys[i]);
        // A row without its record, or a column that does not sort, compares equal to every
        // other: only the row comparison sorts that list.
        if (k == SortKeyKind::None || (i > 0 && k != kind))
            return false;
        kind = k;
    }
    // The rows' places in sorted order. A number column sorts (number, place) pairs, which move
    // fewer bytes than whole values; the others sort places by their values.
    std::vector<std::uint32_t> order(n);
    const auto sortPairs = [&](auto valueOf, auto compare) {
        using V = decltype(valueOf(keys.front()));
        std::vector<std::pair<V, std::uint32_t>> keyed(n);
        for (std::size_t i = 0; i < n; ++i)
            keyed[i] = {valueOf(keys[i]), static_cast<std::uint32_t>(i)};
        // Stable, so equal values keep the order the rows came in. Descending asks for c > 0
        // instead of reversing the finished list, which would turn equal rows round.
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            const int c = compare(a.first, b.first);
            return info.ascending ? c < 0 : c > 0;
        });
        // Entry i is the old place of the row that moves to place i: values 30, 10, 20 ascending
        // give 1, 2, 0.
        for (std::size_t i = 0; i < n; ++i)
            order[i] = keyed[i].second;
    };
    if (kind == SortKeyKind::Number) {
        sortPairs([](const SortKey& k) { return k.num; }, Num);
    } else if (kind == SortKeyKind::Whole) {
        sortPairs([](const SortKey& k) { return k.whole; }, Int);
    } else {
        // Both text kinds sort bare places and look the keys up through them, so no string moves
        // during the sort.
        for (std::size_t i = 0; i < n; ++i)
            order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return CompareSortKeys(kind, keys[a], keys[b], info.ascending) < 0;
        });
    }
    // A separate vector, since writing into rows directly would overwrite pointers still to be
    // read.
    std::vector<void*> sorted(n);
    for (std::size_t i = 0; i < n; ++i)
        sorted[i] = rows[order[i]];
    rows.swap(sorted);
    if (keysOut != nullptr) {
        keysOut->resize(n);
        // Afterwards key i belongs to row i. Each place occurs once in the order, so no key is
        // moved from twice.
        for (std::size_t i = 0; i < n; ++i)
            (*keysOut)[i] = std::move(keys[order[i]]);
    }
    return true;
}

} // namespace tvl::monitor
