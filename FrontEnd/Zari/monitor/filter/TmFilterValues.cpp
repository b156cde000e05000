// The value each monitor column offers a filter condition: field texts (with or without case),
// parts of time stamps, derived code texts, numbers and yes-or-no flags.
#include <cstdlib>

#include "platform/core/Numbers.h"

#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"

namespace tvl::monitor {
namespace {

// Turns a row and a column id into the value that a condition is matched with. One switch covers
// the order ids and one the trade ids; each picks a field or a derived text and passes it through
// a small builder that sets text, number, case and gate. A default FilterValue means not tested:
// it is the answer for a row without a record and for an id outside the switch, and CTmFilter's
// walk passes over it. Nothing is kept between calls.
FilterValue Text(const std::string& s, bool caseSensitive = false) {
    FilterValue v;
    v.known = true;
    v.text = s;
    v.caseSensitive = caseSensitive;
    return v;
}
// The text is matched without case, and the mark makes the filter's walk refuse the row while gate
// A is closed.
FilterValue Gated(const std::string& s) {
    FilterValue v = Text(s);
    v.gateA = true;
    return v;
}
// The text stays empty, so a condition on such a column has only the number to go by.
FilterValue Number(double n) {
    FilterValue v;
    v.known = true;
    v.number = n;
    return v;
}
// Flags travel as numbers, 1 for yes and 0 for no, so they need no kind of their own in
// FilterValue.
FilterValue YesNo(bool b) { return Number(b ? 1.0 : 0.0); }
// A price description that both number and text conditions can test.
FilterValue Price(const std::string& text) {
    FilterValue v = Text(text);
    // The number is parsed from the description, not taken from the record's price field, so it
    // follows whatever the text service writes.
    v.number = tvl::Atof(text);
    return v;
}
// The first eight characters are the date: "ddddddddhhmmss" gives "hhmmss". The size test is
// needed because substr throws when the start lies past the end; a stamp of eight characters or
// fewer gives an empty text.
std::string TimePart(const std::string& stamp) { return stamp.size() > 8 ? stamp.substr(8) : std::string(); }
// Needs no size test: substr from 0 returns a shorter stamp whole and an empty one empty.
std::string DatePart(const std::string& stamp) { return stamp.substr(0, 8); }
// An unset character must become an empty text; a string holding one zero character has length 1
// and would not equal an empty one.
std::string Letter(char c) { return c == 0 ? std::string() : std::string(1, c); }
bool Has(const std::string& execInst, char c) { return execInst.find(c) != std::string::npos; }

} // namespace

FilterValue OrderFilterValue(const CTmOrderRow& row, int id, const IMonitorTexts& t) {
    if (row.Item == nullptr)
        return {};
    const COrderUpdateItem& o = *row.Item;
    switch (id) {
    case 2: return Text(o.Station);
    case 4: return Text(o.ClOrdId);
    case 15: return Text(o.Acct);
    case 16: return Text(o.Dest);
    // The whole stamp is offered, date included, unlike OrderTime, which columns 1 and 27 split
    // into time and date.
    case 20: return Text(o.UpdateTime);
    case 24: return Text(o.ExchClOrdId);
    case 25: return Text(o.ExchOrderId);
    case 31: return Text(o.CommName);
    case 32: return Text(o.OrderCreator);
    case 33: return Text(o.Strategy);
    case 42: return Text(o.BatchId);
    case 47: return Text(o.PairId);
    case 211: return Text(o.Currency);
    case 212: return Text(o.SettCurrency);
    case 213: return Text(o.FutSettDate);
    case 215: return Text(o.BasketName);
    case 222: return Text(o.ExchOrderId2);
    case 224: return Text(o.User);
    // Sym and Underlying are the two order texts matched with case; the other texts in this switch
    // ignore it.
    case 8: return Text(o.Sym, true);
    case 207: return Text(o.Underlying, true);
    case 22: return Gated(o.ExecBroker);
    // GroupId, BoAcct and BoGroupId are read from the row, not from the order record, so they must
    // be filled in before the row is tested.
    case 26: return Gated(row.GroupId);
    case 203: return Gated(o.LocateBroker);
    case 214: return Gated(o.Giveup);
    case 217: return Gated(row.BoAcct);
    case 221: return Gated(o.SenderPid);
    case 225: return Gated(row.BoGroupId);
    case 1: return Text(TimePart(o.OrderTime));
    case 27: return Text(DatePart(o.OrderTime));
    case 34: return Text(TimePart(o.StartTime));
    case 35: return Text(TimePart(o.EndTime));
    case 210: return Text(TimePart(o.OrderRcvdTime));
    case 5: return Text(t.OrderSideCode(o.Side));
    case 11: return Text(t.TifText(o.Tif, o.OrderFlags, 0));
    case 17: return Text(t.OrderStatusText(o));
    case 23: return Text(t.OriginText(o.Source));
    case 204: return Text(MaturityText(o.Maturity));
    case 206: return Text(Letter(o.PutCall));
    case 208: return Text(Letter(o.OpenClose));
    case 209: return Text(Letter(o.CoverUncover));
    case 218: return Text(t.AlgoParamValueText(o.RiskFactor, o.Strategy, o.Dest));
    // The set bit reads "Y" and the clear one an empty text, not "N". The twin column 110 reads a
    // different bit of a different word, 0x20000 of TradeFlags.
    case 226: return Text((o.OrderFlags2 & 0x4) != 0 ? "Y" : "");
    case 227: return Text(t.InstrumentText(o.Instrument));
    case 228: return Text(t.SettleText(o));
    case 235: return Text(t.BlockCodeText(o.Mode));
    case 236: return Text(t.AlgoStyleText(o.Scaling));
    case 237: return Text(CrossLmtPriceText(o.CrossLmtPrice));
    case 3: return Number(o.SeqNo);
    case 6: return Number(o.Qty);
    case 7: return Number(o.LvsQty);
    case 10: return Number(o.UrStpdPrice);
    case 18: return Number(o.CumExecQty);
    case 19: return Number(o.AvgExecPrice);
    case 21: return Number(o.RecordId);
    // The sign is dropped, so a Display of -500 is tested as 500.
    case 29: return Number(std::abs(o.Display));
    case 30: return Number(o.RefreshQty);
    case 36: return Number(o.Duration);
    case 37: return Number(o.MaxPctVolume);
    case 38: return Number(o.MinPctVolume);
    case 39: return Number(o.ExecAggression);
    case 40: return Number(o.PctPerSlice);
    case 41: return Number(o.PingInterval);
    case 43: return Number(o.RefreshInterval);
    case 44: return Number(o.Premium);
    case 45: return Number(o.Ratio);
    case 46: return Number(o.CashComponent);
    case 48: return Number(o.AllocId);
    case 49: return Number(o.PriceTolerance);
    case 200: return Number(o.TrailId);
    case 205: return Number(o.StrikePrice);
    case 216: return Number(o.BasketRecordId);
    case 219:
        // The product follows the order's symbol, instrument, currency and account: a Real of 2
        // with multiplier 50 and rate 1.5 is tested as 150.
        return Number(o.Real * t.ContractMultiplier(o.Sym, o.Instrument) * t.CurrencyRate(o.Currency, o.Acct));
    case 220: return Number(o.OcoId);
    case 223: return Number(o.MinQty);
    case 230: return Number(o.TargetPctVolume);
    case 231: return Number(o.MinCrossQty);
    case 232: return Number(o.SpeedPrice);
    case 233: return Number(o.SpeedTarget);
    case 234: return Number(o.GetDonePrice);
    // Columns 12 to 14 each look for one letter anywhere in ExecInst, in upper case: "GE" gives
    // yes for 12 and 14 and no for 13.
    case 12: return YesNo(Has(o.ExecInst, 'G'));
    case 13: return YesNo(Has(o.ExecInst, 'F'));
    case 14: return YesNo(Has(o.ExecInst, 'E'));
    case 229: return YesNo(o.Moc);
    case 238: return YesNo(o.Moo);
    case 9: return Price(t.OrderPriceText(o, true));
    default: return {};
    }
}

FilterValue TradeFilterValue(const CTmTradeRow& row, int id, const IMonitorTexts& t) {
    if (row.Item == nullptr)
        return {};
    const CTradeUpdateItem& r = *row.Item;
    switch (id) {
    case 55: return Text(r.Acct);
    case 56: return Text(r.Dest);
    case 57: return Text(r.Station);
    case 59: return Text(r.ClOrdId);
    case 67: return Text(r.Specialist);
    case 71: return Text(r.UpdateTime);
    case 76: return Text(r.ExchClOrdId);
    case 77: return Text(r.ExchOrderId);
    case 80: return Text(r.ExchExecId);
    case 87: return Text(r.OrderCreator);
    case 89: return Text(r.BatchId);
    case 90: return Text(r.Strategy);
    case 92: return Text(r.Acronym);
    case 100: return Text(r.Currency);
    case 101: return Text(r.SettCurrency);
    case 102: return Text(r.FutSettDate);
    case 105: return Text(r.BasketName);
    case 107: return Text(r.ExchOrderId2);
    case 111: return Text(r.LastMkt);
    case 113: return Text(r.EcnFlag);
    // As on the order side, the symbol and the underlying are the two texts matched with case.
    case 51: return Text(r.Sym, true);
    case 97: return Text(r.Underlying, true);
    case 68: return Gated(r.Contra);
    case 75: return Gated(r.ExecBroker);
    case 79: return Gated(row.GroupId);
    case 93: return Gated(r.LocateBroker);
    case 104: return Gated(r.Giveup);
    case 108: return Gated(row.BoAcct);
    case 109: return Gated(row.BoGroupId);
    // NativeLiq wins whenever it has text; otherwise the Liquidity character stands in, and with
    // neither set the value is an empty text.
    case 88: return Gated(!r.NativeLiq.empty() ? r.NativeLiq : Letter(r.Liquidity));
    case 50: return Text(TimePart(r.TradeTime));
    case 74: return Text(DatePart(r.TradeTime));
    // 81 and 82 split the time of the order behind the trade and are the twins of 27 and 1. The
    // trade's own stamp, in 50 and 74, has no twin.
    case 81: return Text(DatePart(r.OrderTime));
    case 82: return Text(TimePart(r.OrderTime));
    case 52: return Text(t.TradeSideCode(r.Side));
    case 62: return Text(t.TifText(r.Tif, r.TradeFlags, 0));
    case 66: return Text(Letter(r.AcctType));
    case 69: return Text(t.OriginText(r.Source));
    // The twin column 31 offers the order's CommName field as it is, while this text is derived
    // from the whole trade record.
    case 86: return Text(t.TradeCommissionText(r));
    case 94: return Text(MaturityText(r.Maturity));
    case 96: return Text(Letter(r.PutCall));
    case 98: return Text(Letter(r.OpenClose));
    case 99: return Text(Letter(r.CoverUncover));
    case 110: return Text((r.TradeFlags & 0x20000) != 0 ? "Y" : "");
    case 112: return Text(t.InstrumentText(r.Instrument));
    case 53: return Number(r.Qty);
    case 54: return Number(r.ExecPrice);
    case 58: return Number(r.SeqNo);
    case 60: return Number(r.LvsQty);
    // The twin of the order list's own RecordId, 21, so a condition on an order's id also picks
    // that order's trades. The trade's own id, 73, has no twin.
    case 72: return Number(r.OrderRecordId);
    case 73: return Number(r.RecordId);
    case 85: return Number(r.CoverQty);
    case 91: return Number(r.AllocId);
    case 95: return Number(r.StrikePrice);
    // Read from the row, not the record; for an incoming update MatchesTradeUpdate works it out
    // first.
    case 103: return Number(row.Amount);
    case 106: return Number(r.BasketRecordId);
    case 114: return Number(r.EcnFeeAmt);
    case 63: return YesNo(Has(r.ExecInst, 'G'));
    case 64: return YesNo(Has(r.ExecInst, 'F'));
    case 65: return YesNo(Has(r.ExecInst, 'E'));
    case 70: return YesNo(r.PossDupe);
    case 78: return YesNo(r.ClearFlag);
    case 83: return YesNo(r.EcnFee);
    case 61: return Price(t.TradePriceText(r, true));
    default: return {};
    }
}

} // namespace tvl::monitor
