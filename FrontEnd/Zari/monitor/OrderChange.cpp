// The order change rules: dialog values from the order, validation, and the replace.
#include "FrontEnd/Zari/monitor/OrderChange.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "FrontEnd/Zari/monitor/RecordMessages.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::monitor {

namespace {

// Carries an order through a change: ChangeValuesFromOrder turns the record into dialog values,
// ValidateChange checks the edited values v against the starting values s, and BuildChangeReplace
// writes the accepted ones into a replace message. Validation also trims texts and sets the
// display quantity in v, so it has to run before the replace is built from that same v. Labels are
// compared as texts from IMonitorTexts, so one text source must serve all three steps. The
// remaining functions decide which type and time-in-force labels are offered and how quantities
// step.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The number a text reads as; ok is false when the text is not wholly a number.
double ReadNumber(const std::string& s, bool* ok = nullptr) {
    const std::string t = Trim(s);
    char* end = nullptr;
    // An empty text reads as 0 with ok false. Callers that pass no ok get the leading number, so
    // "12abc" reads as 12 and a label without one as 0.
    const double v = t.empty() ? 0.0 : std::strtod(t.c_str(), &end);
    if (ok != nullptr)
        *ok = !t.empty() && end != nullptr && *end == 0;
    return v;
}

std::string Num(const IMonitorTexts& texts, double v) { return texts.DoubleText(v); }

// Every copy of the letter is removed before one is appended, so it occurs at most once: "GEG"
// with G on becomes "EG", with G off "E".
void SetExecInstLetter(std::string& inst, char letter, bool on) {
    std::string out;
    for (char c : inst)
        if (c != letter)
            out += c;
    if (on)
        out += letter;
    inst = out;
}

// The label with id 2701 counts as no type, so choosing it and leaving the field empty compare as
// equal.
std::string NormalType(const std::string& type, const IMonitorTexts& texts) {
    const std::string t = Trim(type);
    return t == texts.ResString(2701) ? std::string() : t;
}

} // namespace

bool IsMarketPriceType(int t) { return (t >= 1 && t <= 4) || t == 15; }

std::time_t GoodTillFromDate(const std::string& d) {
    // Only the first eight characters must be digits; later ones are ignored. A result of 0 stands
    // for no usable date.
    if (d.size() < 8 || d.find_first_not_of("0123456789") < 8)
        return 0;
    std::tm tm{};
    tm.tm_year = std::atoi(d.substr(0, 4).c_str()) - 1900;
    tm.tm_mon = std::atoi(d.substr(4, 2).c_str()) - 1;
    tm.tm_mday = std::atoi(d.substr(6, 2).c_str());
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31)
        return 0;
    // Midnight UTC, matching gmtime_r in GoodTillDateText, so the date survives the round trip in
    // any local time zone: "20240315" gives 1710460800 and back.
    return timegm(&tm);
}

std::string GoodTillDateText(std::time_t t) {
    if (t <= 0)
        return {};
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[16] = {};
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

ChangeValues ChangeValuesFromOrder(const COrderUpdateItem& o, const IMonitorTexts& texts) {
    ChangeValues v;
    v.instrument = o.Instrument;
    v.recordId = o.RecordId;
    v.sideText = texts.OrderSideCode(o.Side);
    v.qty = o.Qty;
    v.leavesQty = o.LvsQty;
    v.displayQty = std::abs(o.Display);
    // A display equal to the whole quantity is shown as a label, not a number, so it follows the
    // quantity when that is edited.
    v.displayText = v.displayQty == o.Qty ? texts.ResString(3537) : std::to_string(v.displayQty);
    v.symbol = o.Sym;
    v.account = o.Acct;
    v.destination = o.Dest;
    v.allOrNone = o.ExecInst.find('G') != std::string::npos;
    v.doNotIncrease = o.ExecInst.find('E') != std::string::npos;
    v.doNotReduce = o.ExecInst.find('F') != std::string::npos;
    v.tifText = TifCodeToString(o.Tif, o.OrderFlags, 0);
    v.goodTill = GoodTillFromDate(o.GoodTilDate);
    v.priceText = Num(texts, o.LmtPrice);
    v.orderFlags = o.OrderFlags;
    v.orderFlags2 = o.OrderFlags2;
    v.trailing = (o.OrderFlags & 0x40000) != 0;
    v.trailAmt = o.TrailAmt;
    v.trailInc = o.TrailInc;
    // A zero stop price becomes an empty text, which cases 7 and 8 below then move into the price
    // field.
    v.secondPrice = o.StpPrice == 0 ? std::string() : Num(texts, o.StpPrice);
    const bool stopSell = (o.OrderFlags & 0x4) != 0;
    // The price field holds what the type is mainly about, which is not always the limit price.
    // Type 7 shows the stop price there and drops the limit. Type 8 swaps the two: limit 10.5 with
    // stop 10 shows 10 as the price and 10.5 as the second price. Types without a typed number
    // show a label instead.
    switch (o.PriceType) {
    case 1:
        if ((o.OrderFlags & 0x20000) != 0) {
            v.priceText = Num(texts, o.TrailAmt);
            v.secondPrice = Num(texts, o.TrailInc);
            v.typeText = texts.ResString(2714);
        } else {
            v.priceText = texts.ResString(2879);
        }
        break;
    case 2: v.priceText = texts.ResString(3063); break;
    case 6: v.typeText = texts.ResString(3064); break;
    case 7:
        v.priceText = v.secondPrice;
        v.secondPrice.clear();
        v.typeText = texts.ResString(stopSell ? 2824 : 2823);
        break;
    case 8:
        std::swap(v.priceText, v.secondPrice);
        v.typeText = texts.ResString(stopSell ? 2713 : 2712);
        break;
    case 13: v.priceText = texts.ResString(3064); break;
    case 14: v.priceText = texts.ResString(2880); break;
    case 15: v.priceText = texts.ResString(3065); break;
    case 28: v.typeText = tvl::ordersend::kPriceType28Label; break;
    default: break;
    }
    return v;
}

bool SamePrice(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    const double x = ReadNumber(a), y = ReadNumber(b);
    // Numbers match by value, so "10" equals "10.00". Zero is left out because labels read as 0
    // too, and two different labels would then pass as the same price.
    if (x > 0 && x == y)
        return true;
    return (a == "0" && b.empty()) || (b == "0" && a.empty());
}

bool IsValidPriceText(const std::string& text, bool zeroAllowed, const IMonitorTexts& texts) {
    const std::string t = Trim(text);
    for (int id : {2879, 3063, 2880, 3065, 3064})
        if (t == texts.ResString(id))
            return true;
    // A text opening with a parenthesis is accepted without being parsed.
    if (!t.empty() && t[0] == '(')
        return true;
    bool ok = false;
    const double v = ReadNumber(t, &ok);
    return ok && (v > 1e-10 || (zeroAllowed && v == 0));
}

bool PriceTakesStopType(const std::string& priceText, const std::string& decimal) {
    if (priceText.empty())
        return true;
    // Labels without digits, parentheses or the decimal mark take no stop type; an empty price
    // does.
    if (priceText.find_first_of("0123456789()") != std::string::npos)
        return true;
    return !decimal.empty() && priceText.find(decimal) != std::string::npos;
}

namespace {
// The display choice as the trader sees it: "whole quantity" on both sides is the same choice
// whatever the quantity, and a lowered display size is not a change of the trader's own.
bool SameDisplay(const ChangeValues& v, const ChangeValues& s, const IMonitorTexts& texts) {
    const std::string whole = texts.ResString(3537);
    const bool vw = Trim(v.displayText) == whole, sw = Trim(s.displayText) == whole;
    if (vw || sw)
        return vw == sw;
    return ReadNumber(v.displayText) == ReadNumber(s.displayText);
}

// Quantity is left out so that both the "nothing changed" test and the quantity-increase test can
// share this. Second prices compare as numbers, so an empty one equals "0".
bool SameExceptQty(const ChangeValues& v, const ChangeValues& s, const IMonitorTexts& texts) {
    return SamePrice(Trim(v.priceText), Trim(s.priceText)) && SameDisplay(v, s, texts) &&
           Trim(v.tifText) == Trim(s.tifText) && v.goodTill == s.goodTill && Trim(v.account) == Trim(s.account) &&
           v.allOrNone == s.allOrNone && v.doNotIncrease == s.doNotIncrease && v.doNotReduce == s.doNotReduce &&
           NormalType(v.typeText, texts) == NormalType(s.typeText, texts) && v.trailAmt == s.trailAmt &&
           v.trailInc == s.trailInc && v.trailing == s.trailing &&
           ReadNumber(v.secondPrice) == ReadNumber(s.secondPrice);
}
} // namespace

ChangeCheck ValidateChange(ChangeValues& v, const ChangeValues& s, const ChangeContext& ctx,
                           const IMonitorTexts& texts) {
    const bool anyPrice = (v.orderFlags2 & 0x8) != 0;
    // With 1000 ordered and 600 leaving, 400 are executed, so the new quantity must be at least
    // 401.
    const int executed = s.qty - s.leavesQty;
    if (v.qty <= 0)
        return {false, 2893, ctl::Qty};
    if (v.qty <= executed)
        return {false, 3976, ctl::Qty};
    int display = Trim(v.displayText) == texts.ResString(3537) ? v.qty : static_cast<int>(ReadNumber(v.displayText));
    if (display < 0)
        return {false, 3977, ctl::Display};
    // Display cannot exceed what would remain open: 400 executed and a new quantity of 700 cap it
    // at 300, also when the whole-quantity label was chosen.
    if (display > v.qty - executed)
        display = v.qty - executed;
    // Only displayQty takes the capped figure. The text stays as entered, and SameDisplay compares
    // the texts.
    v.displayQty = display;
    v.priceText = Trim(v.priceText);
    // A zero price passes only when a second price is given.
    const bool zeroAllowed = ReadNumber(v.secondPrice) != 0;
    if (!anyPrice && !IsValidPriceText(v.priceText, zeroAllowed, texts))
        return {false, 2903, ctl::Price};
    v.account = Trim(v.account);
    v.tifText = Trim(v.tifText);
    if (v.tifText.empty())
        return {false, 2905, ctl::Tif};
    if (v.tifText == texts.ResString(5720) && ctx.realDest != "BVMF")
        return {false, 5753, ctl::Tif};
    v.typeText = NormalType(v.typeText, texts);
    v.secondPrice = Trim(v.secondPrice);
    const bool stopLimit = v.typeText == texts.ResString(2712) || v.typeText == texts.ResString(2713);
    if (stopLimit && ReadNumber(v.secondPrice) <= 0 && !anyPrice)
        return {false, 3978, ctl::SecondPrice};
    // The trail amount must be positive, while an increment of zero is accepted.
    if (ctx.trailEditsEnabled && v.trailAmt <= 0)
        return {false, 3517, ctl::TrailAmt};
    if (ctx.trailEditsEnabled && v.trailInc < 0)
        return {false, 3518, ctl::TrailInc};
    // Comes last, after the texts are normalised, so an invalid value is reported ahead of an
    // unchanged order. Control 0 names no field.
    if (v.qty == s.qty && SameExceptQty(v, s, texts))
        return {false, 3979, 0};
    return {};
}

bool IsQuantityIncreaseOnly(const ChangeValues& v, const ChangeValues& s, const IMonitorTexts& texts) {
    return v.qty > s.qty && SameExceptQty(v, s, texts);
}

// The flag swaps each mode's unit for another: mode 0 goes from 100 to 1000, mode 1 from 1000 to
// 100, mode 2 from 10000 to 1000. Mode 0 without it and n = 3 gives 300; an unknown mode gives 0.
int KeypadQuantity(int qtyUnits, bool thousands, int n) {
    int unit = 0;
    switch (qtyUnits) {
    case 0: unit = thousands ? 1000 : 100; break;
    case 1: unit = thousands ? 100 : 1000; break;
    case 2: unit = thousands ? 1000 : 10000; break;
    default: unit = 0; break;
    }
    return unit * n;
}

void BuildChangeReplace(COrderMsg& m, const COrderUpdateItem& o, const ChangeValues& v, const ChangeValues& s,
                        const ChangeReplaceInputs& in, const IMonitorTexts& texts) {
    // The record fills the message first, and the lines below override it; called later, it could
    // overwrite the edited values.
    OrderMsgFromRecord(m, o);
    // Taken from the record because the price-type callback may change the message's type, and the
    // steps below compare old with new.
    const int originalType = o.PriceType;
    m.Qty = v.qty;
    m.OldQty = o.Qty;
    // Keeps the executed part out of the open quantity: 700 new, 1000 old and 600 leaving give
    // 300.
    m.LvsQty = v.qty - s.qty + s.leavesQty;
    m.Display = v.displayQty;
    m.Tif = TifStringToCode(v.tifText.c_str());
    m.GoodTilDate = m.Tif == 'T' ? GoodTillDateText(v.goodTill) : std::string();
    m.OldAcct = o.Acct;
    m.ClOrdId.clear();
    m.MinQty = 0;
    m.PriceQtyOverride = false;
    m.PriceCheck = false;
    SetExecInstLetter(m.ExecInst, 'G', v.allOrNone);
    SetExecInstLetter(m.ExecInst, 'E', v.doNotIncrease);
    SetExecInstLetter(m.ExecInst, 'F', v.doNotReduce);
    m.SetRequestKind(MsgReasons::Replace);
    if (IsQuantityIncreaseOnly(v, s, texts))
        m.AddReason(MsgReasons::QtyIncrease);
    if (in.applyPriceType)
        in.applyPriceType(m, v.priceText, v.typeText, ReadNumber(v.secondPrice));
    // This label carries no number, so an order that already had type 14 gets its own limit price
    // back.
    if (v.priceText == texts.ResString(2880) && originalType == 14)
        m.LmtPrice = o.LmtPrice;
    // Tested after the callback, since it looks at the message's flags. Bit 0x20000 rules out bit
    // 0x40000, which is cleared whenever the trail does not apply.
    if ((m.OrderFlags & 0x20000) == 0 && v.trailing && in.trailingAllowed) {
        m.OrderFlags |= 0x40000;
        m.TrailAmt = v.trailAmt;
        m.TrailInc = v.trailInc;
    } else {
        m.OrderFlags &= ~0x40000;
    }
    // Without destination defaults MinQty stays 0, and discretion and peg values stay as the steps
    // above left them.
    if (!in.destination)
        return;
    const DestinationDefaults& d = *in.destination;
    if (!v.allOrNone && d.minQty > 0)
        m.MinQty = d.minQty;
    // Market types and type 14 carry no discretion. The destination's default applies only when
    // leaving such a type, so an order that was priced before keeps its own.
    if (IsMarketPriceType(m.PriceType) || m.PriceType == 14)
        m.Discretion = 0;
    else if ((IsMarketPriceType(originalType) || originalType == 14) && d.discretionOn)
        m.Discretion = d.discretion;
    // Peg defaults are taken only on a switch into type 14; an order already of that type keeps
    // its own peg values.
    if (m.PriceType == 14 && originalType != 14) {
        m.PegDiff = d.pegDiff;
        m.LmtPrice = d.pegPrice;
        if (d.pegLetter != 0) {
            std::string inst = m.ExecInst + " " + std::string(1, d.pegLetter);
            // Drops the separator when there were no instructions before: an empty text with
            // letter R gives "R", while "G" gives "G R".
            inst.erase(0, inst.find_first_not_of(' '));
            m.ExecInst = inst;
        }
    } else if (m.PriceType != 14) {
        m.PegDiff = 0;
        // Peg letters must go with the peg, or the copied instructions would still carry them
        // under another type.
        for (char c : {'R', 'P', 'M', 'T'})
            SetExecInstLetter(m.ExecInst, c, false);
    }
}

bool StopSellAllowed(const ChangeListRights& r, int orderFlags) {
    return (r.features & 0x100u) != 0 && r.loginStopSell && (orderFlags & 0x4) != 0 && (orderFlags & 0x8) == 0;
}

// 1 << 17 is 0x20000, the bit that makes ChangeValuesFromOrder show trail values for type 1.
bool TrailingStopAllowed(const ChangeListRights& r, int orderFlags) {
    return (r.features & 0x10000u) != 0 && (orderFlags & (1 << 17)) != 0 && (orderFlags & 0x8) == 0;
}

namespace {
bool LightMode(const ChangeListRights& r) { return (r.features3 & 0x20u) != 0 && r.liteMode == 'L'; }
} // namespace

// The stop-sell right is tested before the trailing one, so it wins when both hold. Light mode may
// leave the list empty. Id 2681 must stay last in the plain list, because ChangeTypeLabels
// recognises that list by it.
std::vector<int> ChangeTypeLabelIds(const ChangeListRights& r, int orderFlags) {
    const bool stopSell = StopSellAllowed(r, orderFlags);
    if (LightMode(r))
        return stopSell ? std::vector<int>{2824} : std::vector<int>{};
    if (stopSell)
        return {2824, 2713};
    if (TrailingStopAllowed(r, orderFlags))
        return {2714};
    return {2823, 2712, 3064, 2681};
}

std::vector<std::string> ChangeTypeLabels(const ChangeListRights& r, int orderFlags, const IMonitorTexts& texts) {
    const std::vector<int> ids = ChangeTypeLabelIds(r, orderFlags);
    std::vector<std::string> out;
    for (int id : ids)
        out.push_back(texts.ResString(id));
    // Only the plain list (it ends with the "NONE" label) takes the Japanese price type.
    if (r.japanSymbol && !ids.empty() && ids.back() == 2681)
        out.push_back(tvl::ordersend::kPriceType28Label);
    return out;
}

std::vector<std::string> ChangeTifLabels(const ChangeListRights& r, const IMonitorTexts& texts) {
    if (LightMode(r))
        return {"DAY"};
    std::vector<std::string> out{"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"};
    // ValidateChange accepts this extra label only when the real destination is "BVMF".
    if ((r.regionFlags & 0x8u) != 0)
        out.push_back(texts.ResString(5720));
    return out;
}

int StepChangeQty(int qty, int delta, int step, int minQty, int maxQty, int position, int qtyToOpen) {
    if (delta == 0)
        return qty;
    int by = step;
    // Step -1 means the size of the position, or qtyToOpen when there is none. Only the sign of
    // delta counts, not its size.
    if (step == -1)
        by = position != 0 ? std::abs(position) : qtyToOpen;
    if (by <= 0)
        return qty;
    // Summed in a wider type so a large step cannot overflow before the limits apply: 100 less 300
    // gives -200, raised to a minimum of 100.
    long long v = static_cast<long long>(qty) + (delta > 0 ? by : -by);
    if (v < minQty)
        v = minQty;
    // A maximum of 0 or less means no upper limit. It is applied after the minimum, so it wins if
    // the two conflict.
    if (maxQty > 0 && v > maxQty)
        v = maxQty;
    return static_cast<int>(v);
}

} // namespace tvl::monitor
