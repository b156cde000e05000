// Column-by-column comparison of monitor rows: texts by code unit, numbers, characters, flags and
// the ExecInst letters, with the record id breaking ties of the time columns.
#include "FrontEnd/Zari/monitor/SortCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"

namespace tvl::monitor {
namespace {

int Txt(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
int Int(long long a, long long b) { return a < b ? -1 : a > b ? 1 : 0; }
// NaN sorts before every number and equal to itself, so the order stays strict weak.
int Num(double a, double b) {
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb)
        return na && nb ? 0 : na ? -1 : 1;
    return a > b ? 1 : a < b ? -1 : 0;
}
int Chr(char a, char b) { return Int(static_cast<unsigned char>(a), static_cast<unsigned char>(b)); }
int Flag(bool a, bool b) { return Int(a ? 1 : 0, b ? 1 : 0); }
int Has(const std::string& a, const std::string& b, char c) {
    return Flag(a.find(c) != std::string::npos, b.find(c) != std::string::npos);
}
// Equal stamps fall back on the record ids; equal ids compare equal.
int Stamp(const std::string& a, const std::string& b, int idA, int idB) {
    const int c = Txt(a, b);
    return c != 0 ? c : Int(idA, idB);
}
constexpr int kUnsortable = 0x7fffffff;

int CompareOrder(const CTmOrderRow& ra, const CTmOrderRow& rb, const SortInfo& info, const IMonitorTexts& t) {
    const COrderUpdateItem& a = *ra.Item;
    const COrderUpdateItem& b = *rb.Item;
    switch (info.columnId) {
    case 1:
    case 27: return Stamp(a.OrderTime, b.OrderTime, a.RecordId, b.RecordId);
    case 2: return Txt(a.Station, b.Station);
    case 3: return Int(a.SeqNo, b.SeqNo);
    case 4: return Txt(a.ClOrdId, b.ClOrdId);
    case 5: return Txt(t.SideText(a.Side, info.abbrevSide), t.SideText(b.Side, info.abbrevSide));
    case 6: return Int(a.Qty, b.Qty);
    case 7: return Int(a.LvsQty, b.LvsQty);
    case 8: return Txt(a.Sym, b.Sym);
    case 9: return Num(SortPrice(a.LmtPrice, a.StpPrice), SortPrice(b.LmtPrice, b.StpPrice));
    case 10: return Num(a.UrStpdPrice, b.UrStpdPrice);
    case 11: return Txt(t.TifText(a.Tif, a.OrderFlags, 0), t.TifText(b.Tif, b.OrderFlags, 0));
    case 12: return Has(a.ExecInst, b.ExecInst, 'G');
    case 13: return Has(a.ExecInst, b.ExecInst, 'F');
    case 14: return Has(a.ExecInst, b.ExecInst, 'E');
    case 15: return Txt(a.Acct, b.Acct);
    case 16: return Txt(a.Dest, b.Dest);
    case 17: return Txt(t.OrderStatusText(a), t.OrderStatusText(b));
    case 18: return Int(a.CumExecQty, b.CumExecQty);
    case 19: return Num(a.AvgExecPrice, b.AvgExecPrice);
    case 20: return Txt(a.UpdateTime, b.UpdateTime);
    case 21: return Int(a.RecordId, b.RecordId);
    case 22: return Txt(a.ExecBroker, b.ExecBroker);
    case 23: return Txt(t.OriginText(a.Source), t.OriginText(b.Source));
    case 24: return Txt(a.ExchClOrdId, b.ExchClOrdId);
    case 25: return Txt(a.ExchOrderId, b.ExchOrderId);
    case 26: return Txt(ra.GroupId, rb.GroupId);
    case 29: return Int(std::llabs(a.Display), std::llabs(b.Display));
    case 30: return Int(a.RefreshQty, b.RefreshQty);
    case 31: return Txt(a.CommName, b.CommName);
    case 32: return Txt(a.OrderCreator, b.OrderCreator);
    case 33: return Txt(a.Strategy, b.Strategy);
    case 34: return Txt(a.StartTime, b.StartTime);
    case 35: return Txt(a.EndTime, b.EndTime);
    case 36: return Int(a.Duration, b.Duration);
    case 37: return Int(a.MaxPctVolume, b.MaxPctVolume);
    case 38: return Int(a.MinPctVolume, b.MinPctVolume);
    case 39: return Int(a.ExecAggression, b.ExecAggression);
    case 40: return Num(a.PctPerSlice, b.PctPerSlice);
    case 41: return Int(a.PingInterval, b.PingInterval);
    case 42: return Txt(a.BatchId, b.BatchId);
    case 43: return Int(a.RefreshInterval, b.RefreshInterval);
    case 44: return Num(a.Premium, b.Premium);
    case 45: return Num(a.Ratio, b.Ratio);
    case 46: return Num(a.CashComponent, b.CashComponent);
    case 47: return Txt(a.PairId, b.PairId);
    case 48: return Int(a.AllocId, b.AllocId);
    case 49: return Int(a.PriceTolerance, b.PriceTolerance);
    case 200: return Int(a.TrailId, b.TrailId);
    case 203: return Txt(a.LocateBroker, b.LocateBroker);
    case 204: return Txt(a.Maturity, b.Maturity);
    case 205: return Num(a.StrikePrice, b.StrikePrice);
    case 206: return Chr(a.PutCall, b.PutCall);
    case 207: return Txt(a.Underlying, b.Underlying);
    case 208: return Chr(a.OpenClose, b.OpenClose);
    case 209: return Chr(a.CoverUncover, b.CoverUncover);
    case 210: return Txt(a.OrderRcvdTime, b.OrderRcvdTime);
    case 211: return Txt(a.Currency, b.Currency);
    case 212: return Txt(a.SettCurrency, b.SettCurrency);
    case 213: return Txt(a.FutSettDate, b.FutSettDate);
    case 214: return Txt(a.Giveup, b.Giveup);
    case 215: return Txt(a.BasketName, b.BasketName);
    case 216: return Int(a.BasketRecordId, b.BasketRecordId);
    case 217: return Txt(ra.BoAcct, rb.BoAcct);
    case 218:
        return Txt(t.AlgoParamValueText(a.RiskFactor, a.Strategy, a.Dest),
                   t.AlgoParamValueText(b.RiskFactor, b.Strategy, b.Dest));
    case 219:
        return Num(a.Real * t.ContractMultiplier(a.Sym, a.Instrument) * t.CurrencyRate(a.Currency, a.Acct),
                   b.Real * t.ContractMultiplier(b.Sym, b.Instrument) * t.CurrencyRate(b.Currency, b.Acct));
    case 220: return Int(a.OcoId, b.OcoId);
    case 221: return Txt(a.SenderPid, b.SenderPid);
    case 222: return Txt(a.ExchOrderId2, b.ExchOrderId2);
    case 223: return Int(a.MinQty, b.MinQty);
    case 224: return Txt(a.User, b.User);
    case 225: return Txt(ra.BoGroupId, rb.BoGroupId);
    case 226: return Flag((a.OrderFlags2 & 0x4) != 0, (b.OrderFlags2 & 0x4) != 0);
    case 227: return Txt(t.InstrumentText(a.Instrument), t.InstrumentText(b.Instrument));
    case 228: return Txt(t.SettleText(a), t.SettleText(b));
    case 229: return Flag(a.Moc, b.Moc);
    case 230: return Num(a.TargetPctVolume, b.TargetPctVolume);
    case 231: return Int(a.MinCrossQty, b.MinCrossQty);
    case 232: return Num(a.SpeedPrice, b.SpeedPrice);
    case 233: return Num(a.SpeedTarget, b.SpeedTarget);
    case 234: return Num(a.GetDonePrice, b.GetDonePrice);
    case 235: return Txt(t.BlockCodeText(a.Mode), t.BlockCodeText(b.Mode));
    case 236: return Txt(t.AlgoStyleText(a.Scaling), t.AlgoStyleText(b.Scaling));
    case 237: return Txt(CrossLmtPriceText(a.CrossLmtPrice), CrossLmtPriceText(b.CrossLmtPrice));
    case 238: return Flag(a.Moo, b.Moo);
    default: return kUnsortable;
    }
}

int CompareTrade(const CTmTradeRow& ra, const CTmTradeRow& rb, const SortInfo& info, const IMonitorTexts& t) {
    const CTradeUpdateItem& a = *ra.Item;
    const CTradeUpdateItem& b = *rb.Item;
    switch (info.columnId) {
    case 50:
    case 74: return Stamp(a.TradeTime, b.TradeTime, a.RecordId, b.RecordId);
    case 51: return Txt(a.Sym, b.Sym);
    case 52: return Txt(t.TradeSideText(a.Side, info.abbrevSide), t.TradeSideText(b.Side, info.abbrevSide));
    case 53: return Int(a.Qty, b.Qty);
    case 54: return Num(a.ExecPrice, b.ExecPrice);
    case 55: return Txt(a.Acct, b.Acct);
    case 56: return Txt(a.Dest, b.Dest);
    case 57: return Txt(a.Station, b.Station);
    case 58: return Int(a.SeqNo, b.SeqNo);
    case 59: return Txt(a.ClOrdId, b.ClOrdId);
    case 60: return Int(a.LvsQty, b.LvsQty);
    case 61: return Num(SortPrice(a.LmtPrice, a.StpPrice), SortPrice(b.LmtPrice, b.StpPrice));
    case 62: return Txt(t.TifText(a.Tif, 0, a.TradeFlags), t.TifText(b.Tif, 0, b.TradeFlags));
    case 63: return Has(a.ExecInst, b.ExecInst, 'G');
    case 64: return Has(a.ExecInst, b.ExecInst, 'F');
    case 65: return Has(a.ExecInst, b.ExecInst, 'E');
    case 66: return Chr(a.AcctType, b.AcctType);
    case 67: return Txt(a.Specialist, b.Specialist);
    case 68: return Txt(a.Contra, b.Contra);
    case 69: return Txt(t.OriginText(a.Source), t.OriginText(b.Source));
    case 70: return Flag(a.PossDupe, b.PossDupe);
    case 71: return Txt(a.UpdateTime, b.UpdateTime);
    case 72: return Int(a.OrderRecordId, b.OrderRecordId);
    case 73: return Int(a.RecordId, b.RecordId);
    case 75: return Txt(a.ExecBroker, b.ExecBroker);
    case 76: return Txt(a.ExchClOrdId, b.ExchClOrdId);
    case 77: return Txt(a.ExchOrderId, b.ExchOrderId);
    case 78: return Flag(a.ClearFlag, b.ClearFlag);
    case 79: return Txt(ra.GroupId, rb.GroupId);
    case 80: return Txt(a.ExchExecId, b.ExchExecId);
    case 81:
    case 82: return Stamp(a.OrderTime, b.OrderTime, a.RecordId, b.RecordId);
    case 83: return Flag(a.EcnFee, b.EcnFee);
    case 85: return Int(a.CoverQty, b.CoverQty);
    case 86: return Txt(t.TradeCommissionText(a), t.TradeCommissionText(b));
    case 87: return Txt(a.OrderCreator, b.OrderCreator);
    case 88: {
        const std::string la = !a.NativeLiq.empty() ? a.NativeLiq : std::string(1, a.Liquidity);
        const std::string lb = !b.NativeLiq.empty() ? b.NativeLiq : std::string(1, b.Liquidity);
        return Txt(la, lb);
    }
    case 89: return Txt(a.BatchId, b.BatchId);
    case 90: return Txt(a.Strategy, b.Strategy);
    case 91: return Int(a.AllocId, b.AllocId);
    case 92: return Txt(a.Acronym, b.Acronym);
    case 93: return Txt(a.LocateBroker, b.LocateBroker);
    case 94: return Txt(a.Maturity, b.Maturity);
    case 95: return Num(a.StrikePrice, b.StrikePrice);
    case 96: return Chr(a.PutCall, b.PutCall);
    case 97: return Txt(a.Underlying, b.Underlying);
    case 98: return Chr(a.OpenClose, b.OpenClose);
    case 99: return Chr(a.CoverUncover, b.CoverUncover);
    case 100: return Txt(a.Currency, b.Currency);
    case 101: return Txt(a.SettCurrency, b.SettCurrency);
    case 102: return Txt(a.FutSettDate, b.FutSettDate);
    case 103: return Num(ra.Amount, rb.Amount);
    case 104: return Txt(a.Giveup, b.Giveup);
    case 105: return Txt(a.BasketName, b.BasketName);
    case 106: return Int(a.BasketRecordId, b.BasketRecordId);
    case 107: return Txt(a.ExchOrderId2, b.ExchOrderId2);
    case 108: return Txt(ra.BoAcct, rb.BoAcct);
    case 109: return Txt(ra.BoGroupId, rb.BoGroupId);
    case 110: return Flag((a.TradeFlags & 0x20000) != 0, (b.TradeFlags & 0x20000) != 0);
    case 111: return Txt(a.LastMkt, b.LastMkt);
    case 112: return Txt(t.InstrumentText(a.Instrument), t.InstrumentText(b.Instrument));
    case 113: return Txt(a.EcnFlag, b.EcnFlag);
    case 114: return Num(a.EcnFeeAmt, b.EcnFeeAmt);
    default: return kUnsortable;
    }
}

int Direct(int c, bool ascending) { return c == kUnsortable ? 0 : ascending ? c : -c; }

} // namespace

int CompareOrderRows(const CTmOrderRow* a, const CTmOrderRow* b, const SortInfo& info, const IMonitorTexts& t) {
    if (a == nullptr || b == nullptr || a->Item == nullptr || b->Item == nullptr)
        return 0;
    return Direct(CompareOrder(*a, *b, info, t), info.ascending);
}

int CompareTradeRows(const CTmTradeRow* a, const CTmTradeRow* b, const SortInfo& info, const IMonitorTexts& t) {
    if (a == nullptr || b == nullptr || a->Item == nullptr || b->Item == nullptr)
        return 0;
    return Direct(CompareTrade(*a, *b, info, t), info.ascending);
}

int CompareRows(const void* row1, const void* row2, const SortInfo* info, const IMonitorTexts& texts) {
    if (info == nullptr)
        return 0;
    if (IsOrderList(info->list))
        return CompareOrderRows(static_cast<const CTmOrderRow*>(row1), static_cast<const CTmOrderRow*>(row2), *info,
                                texts);
    return CompareTradeRows(static_cast<const CTmTradeRow*>(row1), static_cast<const CTmTradeRow*>(row2), *info,
                            texts);
}

bool SortRowsByKeys(std::vector<void*>& rows, const SortInfo& info) {
    if (!IsOrderList(info.list) || (info.columnId != 8 && info.columnId != 9))
        return false;
    for (const void* r : rows)
        if (r == nullptr || static_cast<const CTmOrderRow*>(r)->Item == nullptr)
            return false;  // such a row compares equal to every other: only the row comparison sorts it
    const auto item = [](const void* r) -> const COrderUpdateItem& { return *static_cast<const CTmOrderRow*>(r)->Item; };
    const auto sortBy = [&](auto key, auto compare) {
        using Key = decltype(key(item(rows.front())));
        std::vector<std::pair<Key, void*>> keyed;
        keyed.reserve(rows.size());
        for (void* r : rows)
            keyed.emplace_back(key(item(r)), r);
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            const int c = compare(a.first, b.first);
            return info.ascending ? c < 0 : c > 0;
        });
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = keyed[i].second;
    };
    if (rows.empty())
        return true;
    if (info.columnId == 8)
        sortBy([](const COrderUpdateItem& o) { return o.Sym; }, Txt);
    else
        sortBy([](const COrderUpdateItem& o) { return SortPrice(o.LmtPrice, o.StpPrice); }, Num);
    return true;
}

} // namespace tvl::monitor
