// The market status window's filter tests and line comparison.
#include "FrontEnd/Zari/marketinfo/core/MdxFilter.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "utility/convert/DateTimeText.h"

namespace tvl::marketinfo {

namespace {

// The first category of the bits decides; none passes.
bool CategoryOff(const MdxFilter& f, const std::uint8_t (&c)[2])
{
    // The tests run in a fixed order and the first set category settles the result. With c[1] =
    // 0x40 and c[0] = 0x04 the line counts as an intraday imbalance, so InfoImbalance alone
    // decides and DelayHalt is not looked at.
    if ((c[1] >> 6) & 3)
        return !f.InfoImbalance;
    if (c[0] & 3)
        return !f.MarketImbalance;
    if ((c[0] >> 2) & 7)
        return !f.DelayHalt;
    if (c[0] & 0x20)
        return !f.Indication;
    if (c[0] & 0x40)
        return !f.TrdDes;
    if (c[1] & 0x20)
        return !f.SecurityInfo;
    return false;
}

// The flags are tested before the market code, so a Nasdaq line never reaches the code tests. A
// market that matches no test passes.
bool MarketOff(const MdxFilter& f, bool nasdaq, bool arca, const std::string& code, bool bovespa, bool tmx)
{
    if (nasdaq)
        return !f.Nasdaq;
    if (arca)
        return !f.Arca;
    if (code == "N")
        return !f.NYSE;
    if (code == "A")
        return !f.AMEX;
    if (bovespa)
        return !f.Bovespa;
    if (tmx)
        return !f.TMX;
    return false;
}

// The limits compare times of day, so a 14-digit date-time is placed by its time.
bool OutsideTimes(const MdxFilter& f, const std::string& time)
{
    // All sides are reduced to HHMMSS, where text order equals time order. Both limits are
    // inclusive: with an end of 180000, "180000" passes and "180001" does not. An empty time sorts
    // before any start, so it falls outside once StartOn is set.
    const std::string t = TimeOfDay(time);
    return (f.StartOn && t < TimeOfDay(f.StartTime)) || (f.EndOn && t > TimeOfDay(f.EndTime));
}

// An empty set lets every symbol through here, whereas IsInfoFiltered rejects every record when
// the set is empty.
bool SymbolOff(const MdxFilter& f, const std::string& symbol) { return !f.Symbols.empty() && !f.Symbols.count(symbol); }

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
template <class T>
int Order(T a, T b) { return a < b ? -1 : b < a ? 1 : 0; }

// The buy quantity wins when both are positive, the same preference the line's text has.
int ShownQty(const CMdxRow& r) { return r.Item.BuyQty > 0 ? r.Item.BuyQty : r.Item.SellQty > 0 ? r.Item.SellQty : 0; }

} // namespace

// Lines hold their time as "09:30:00" while the default limits are "093000"; both come out as
// "093000" here. Text of any other shape is returned as it is, so a six-digit time passes straight
// through.
std::string TimeOfDay(const std::string& text)
{
    if (text.size() == 14)
        return text.substr(8);
    if (text.size() == 8 && text[2] == ':' && text[5] == ':') // the display form
        return text.substr(0, 2) + text.substr(3, 2) + text.substr(6, 2);
    return text;
}

bool IsAlertFiltered(const MdxFilter& f, const AlertFacts& a)
{
    return CategoryOff(f, a.Category) || MarketOff(f, a.Nasdaq, a.Arca, a.MarketCode, a.Bovespa, a.Tmx) ||
           OutsideTimes(f, a.Time) || SymbolOff(f, a.Symbol);
}

// A cached record has no category bits, so its category comes from its values, again with the
// first match deciding. A record with none of the four passes this part and is judged by market,
// time and symbol.
bool IsInfoFiltered(const MdxFilter& f, const CMdxInfo& info)
{
    bool off = false;
    if (info.IntradayImbalanceSide() != 0)
        off = !f.InfoImbalance;
    else if (info.MktImbalanceSide() != 0)
        off = !f.MarketImbalance;
    else if (info.HaltState() != 0)
        off = !f.DelayHalt;
    else if (info.IndicatorHigh() > 0 || info.IndicatorLow() > 0)
        off = !f.Indication;
    if (off)
        return true;
    const std::string& x = info.Exchange();
    if ((x == "Q" && !f.Nasdaq) || (x == "P" && !f.Arca) || (x == "N" && !f.NYSE) || (x == "A" && !f.AMEX) ||
        (x == "BR" && !f.Bovespa) || (x == "TO" && !f.TMX))
        return true;
    return OutsideTimes(f, info.Time()) || f.Symbols.empty() || !f.Symbols.count(info.Symbol);
}

bool IsRowFiltered(const MdxFilter& f, const CMdxRow& row)
{
    return CategoryOff(f, row.Item.Category) ||
           MarketOff(f, row.Nasdaq, row.Arca, row.MarketCode, row.Bovespa, row.Tmx) ||
           OutsideTimes(f, row.Item.Time) || SymbolOff(f, row.Item.Symbol);
}

// Each column gives a three-way result, which lets the caller reverse the order by testing the
// sign. Numbers go through Order instead of a subtraction, which could overflow.
int CompareMdxRows(const CMdxRow& a, const CMdxRow& b, int column)
{
    switch (column) {
    case 0:
        if (const int t = Sign(a.Item.Time.compare(b.Item.Time)))
            return t;
        if (const int m = Sign(a.MarketCode.compare(b.MarketCode)))
            return m;
        return Order(a.Item.ItemNumber, b.Item.ItemNumber);
    case 1: return Sign(a.CategoryCode.compare(b.CategoryCode));
    case 2: return Sign(a.Item.Symbol.compare(b.Item.Symbol));
    case 3: return Sign(a.Description.compare(b.Description));
    case 4: return Sign(a.SideText.compare(b.SideText));
    case 6: return Sign(a.MarketCode.compare(b.MarketCode));
    case 5: return Order(ShownQty(a), ShownQty(b));
    case 7: return Order(a.Item.ClearingPrice, b.Item.ClearingPrice);
    case 8: return Order(a.Item.ReferencePrice, b.Item.ReferencePrice);
    case 9: return Order(a.Item.PairedQty, b.Item.PairedQty);
    // An unknown column makes all lines equal, so a stable sort leaves them as they are.
    default: return 0;
    }
}

} // namespace tvl::marketinfo
