// Loading, checking and sending the order maintenance form.
#include "FrontEnd/Zari/maintenance/OrderMaintForm.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::maintenance {

namespace {
// Carries an order from its stored record into the editable form and back into a maintenance
// request. LoadOrderRecord fills the values, ValidateOrderMaint checks and partly adjusts them,
// and BuildOrderMaint writes them over the request. The check has to run first and on the same
// values, because the building step rejects nothing. Loading and building mirror each other
// through these price codes, so a change to how one places a price needs its counterpart in the
// other.
enum : int { kMkt = 1, kMktClo = 2, kLmt = 5, kLmtClo = 6, kLmtStp = 7, kLmtStpLmt = 8, kClo = 13, kPegged = 14 };
constexpr int kAdjusted = 16;

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    // Blank text must return here, because substr throws when its start is npos.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
// "%.10lg" of the value moved 1e-15 away from zero, locale-free.
std::string NumberText(double v) {
    v += v < 0 ? -1e-15 : 1e-15;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    return std::string(buf, r.ptr);
}
std::string Digits(const std::string& s, std::size_t from, std::size_t n) {
    // A text too short for the whole part gives an empty string, never a fragment.
    return s.size() >= from + n ? s.substr(from, n) : std::string();
}
bool IsKeyword(int id) {
    return id == res::Mkt || id == res::MktClo || id == res::Peg || id == res::Opg || id == res::Clo;
}
// The shell's price check: keywords, a quote reference "(...)", a value above 1e-10, 0 when allowed.
bool PriceAccepted(const OrderMaintValues& v, bool zeroAllowed) {
    if (IsKeyword(v.priceKeyword))
        return true;
    const std::string t = Trim(v.priceText);
    if (!t.empty() && t[0] == '(')
        return true;
    double p = 0;
    if (!ParseFormPrice(t, p))
        return false;
    return p > 1e-10 || (zeroAllowed && p == 0);
}
// Tif codes '3' and '5' stand for three and five minutes; every other code carries no seconds.
int TifSecondsOf(char tif) { return tif == '3' ? 180 : tif == '5' ? 300 : 0; }
} // namespace

bool ParseFormPrice(const std::string& text, double& value) {
    std::string t = Trim(text);
    // Only the first comma is turned, and only when there is no point: "10,25" reads as 10.25,
    // while "1,234.5" keeps its comma and is refused.
    if (t.find('.') == std::string::npos)
        for (char& c : t)
            if (c == ',') {
                c = '.';
                break;
            }
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up, and isfinite refuses "inf" and "nan", which from_chars does
    // parse. The value may have been written even when the result is false.
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(value);
}

OrderMaintValues LoadOrderRecord(const COrderRecordRplyMsg& r) {
    OrderMaintValues v;
    v.station = r.Station;
    v.acct = r.Acct;
    v.sym = r.Sym;
    v.side = r.Side;
    v.seqNo = r.SeqNo;
    v.qty = r.Qty;
    v.lvsQty = r.LvsQty;
    v.display = std::abs(r.Display);
    v.tifText = TifCodeToString(r.Tif, r.OrderFlags, 0);
    v.dest = r.Dest;
    v.noCommission = r.CommName.empty();
    v.commName = r.CommName;
    v.status = res::Update;
    v.orderDate = Digits(r.OrderDate, 0, 8);
    // The record's order time starts with the eight digits of the date, so the time begins at
    // position 8.
    v.orderTime = Digits(r.OrderTime, 8, 6);
    v.rcvdTime = Digits(r.OrderRcvdTime, 0, 6);
    // The received time comes either as six digits of time alone or with the date in front; from
    // 14 characters on, the time is taken from behind the date.
    if (v.rcvdTime.empty() || r.OrderRcvdTime.size() >= 14)
        v.rcvdTime = Digits(r.OrderRcvdTime, 8, 6);
    v.execE = r.ExecInst.find('E') != std::string::npos;
    v.execF = r.ExecInst.find('F') != std::string::npos;
    v.execG = r.ExecInst.find('G') != std::string::npos;
    v.flag4 = (r.OrderFlags2 & 0x4) != 0;
    v.flag40 = (r.OrderFlags2 & 0x40) != 0;
    v.negativePrices = (r.OrderFlags2 & 0x8) != 0;
    v.secondPrice = r.StpPrice == 0 ? std::string() : NumberText(r.StpPrice);
    v.priceText = NumberText(r.LmtPrice);
    switch (r.PriceType) {
    case kMkt: v.priceKeyword = res::Mkt; break;
    case kMktClo: v.priceKeyword = res::MktClo; break;
    // res::Clo is used in two fields: as a price type it keeps the limit price, as a keyword (kClo
    // below) it replaces the price.
    case kLmtClo: v.priceType = res::Clo; break;
    case kLmtStp:
        v.priceText = NumberText(r.StpPrice);
        v.secondPrice.clear();
        v.priceType = res::Stop;
        break;
    case kLmtStpLmt:
        // A stop-limit order shows its stop price in the main field and its limit price in the
        // second one; BuildOrderMaint swaps them back.
        v.priceText = NumberText(r.StpPrice);
        v.secondPrice = NumberText(r.LmtPrice);
        v.priceType = res::StopLimit;
        break;
    case kClo: v.priceKeyword = res::Clo; break;
    case kPegged: v.priceKeyword = res::Peg; break;
    // A plain limit order lands here and keeps price type 0 with its limit price as the text.
    default: break;
    }
    // A keyword takes the place of the price, so the number set before the switch must go.
    if (v.priceKeyword != 0)
        v.priceText.clear();
    return v;
}

MaintCheck ValidateOrderMaint(OrderMaintValues& v) {
    if (v.status == 0)
        return {6970, 1306};
    if (v.qty <= 0)
        return {2893, 1307};
    if (v.lvsQty < 0)
        return {6971, 1009};
    if (v.lvsQty > v.qty)
        return {6972, 1009};
    if (v.display < 0)
        return {3977, 1010};
    // Too large a display is lowered rather than refused: leaves of 200 turn a display of 300 into
    // 200.
    if (v.display > v.lvsQty)
        v.display = v.lvsQty;
    double second = 0;
    const bool secondSet = ParseFormPrice(v.secondPrice, second) && second != 0;
    // A main price of 0 passes only beside a second price that is not 0: "0" with "12.5" is
    // accepted, "0" with an empty second field gives 2903.
    if (!PriceAccepted(v, false) && !v.negativePrices && !(secondSet && PriceAccepted(v, true)))
        return {2903, 501};
    if (Trim(v.acct).empty())
        return {2904, 1160};
    if (Trim(v.tifText).empty())
        return {2905, 1217};
    if (v.priceType == res::NoType)
        v.priceType = 0;
    // The second field becomes the limit price of a stop-limit order, so it must be above zero
    // unless the record allows negative prices.
    if (v.priceType == res::StopLimit && !(secondSet && second > 0) && !v.negativePrices)
        return {3978, 1134};
    if (!v.noCommission && v.commName.empty())
        return {6973, 1693};
    if (Trim(v.station).empty())
        return {6974, 1567};
    return {};
}

void BuildOrderMaint(COrderMaintRqstMsg& rq, const OrderMaintValues& v, const std::string& ownStation) {
    // The masks of a correction from this form: every flag bit and every field part.
    rq.FlagsMask = 0x7FFFFFFF;
    rq.Flags2Mask = 0x3FFFFF;
    rq.FieldMask = 511;
    rq.Action = 'C';
    rq.SeqNo = v.seqNo;
    rq.Sym = v.sym;
    rq.Side = v.side;
    rq.Acct = Trim(v.acct);
    rq.Dest = v.dest;
    rq.Qty = v.qty;
    rq.LvsQty = v.lvsQty;
    rq.Display = v.display;
    char tif = TifStringToCode(Trim(v.tifText));
    if (tif == 'C') {
        tif = 'D';
        rq.Flags |= 0x80;
    } else if (tif == 'N') {
        tif = 'I';
        rq.Flags |= 0x1;
    } else {
        rq.Flags &= ~0x1;
    }
    rq.Tif = tif;
    // Taken from the code after the translation above, so 'D' and 'I' give 0 seconds.
    rq.TifSeconds = TifSecondsOf(tif);
    std::string exec;
    // The letters are joined by single blanks: E and G give "E G".
    for (const auto& [on, letter] : {std::pair{v.execE, "E"}, std::pair{v.execF, "F"}, std::pair{v.execG, "G"}})
        if (on)
            exec += (exec.empty() ? "" : " ") + std::string(letter);
    rq.ExecInst = exec;
    rq.OrderDate = v.orderDate;
    // The date goes back in front of the time, the form in which LoadOrderRecord cuts it apart.
    rq.OrderTime = v.orderDate + v.orderTime;
    rq.OrderRcvdTime = v.rcvdTime;
    rq.CommType = 0;
    rq.CommRate = 0;
    rq.CommName = v.noCommission ? std::string() : v.commName;
    rq.Station = Trim(v.station);
    // Both branches are needed: the request starts with the record's bits, so an option switched
    // off must clear its bit. The other bits stay as loaded.
    rq.Flags2 = v.flag4 ? (rq.Flags2 | 0x4) : (rq.Flags2 & ~0x4);
    rq.Flags2 = v.flag40 ? (rq.Flags2 | 0x40) : (rq.Flags2 & ~0x40);
    double second = 0;
    // A starting value only: the stop types below replace it with the main price.
    rq.StpPrice = ParseFormPrice(v.secondPrice, second) ? second : 0;
    rq.LmtPrice = 0;
    switch (v.priceKeyword) {
    case res::Mkt: rq.PriceType = kMkt; break;
    case res::MktClo: rq.PriceType = kMktClo; break;
    case res::Clo: rq.PriceType = kClo; break;
    case res::Peg: rq.PriceType = kPegged; break;
    default: {
        double price = 0;
        ParseFormPrice(v.priceText, price);
        rq.LmtPrice = price;
        if (v.priceType == res::Stop) {
            rq.PriceType = kLmtStp;
            rq.StpPrice = price;
            rq.LmtPrice = 0;
        } else if (v.priceType == res::StopLimit) {
            rq.PriceType = kLmtStpLmt;
            rq.StpPrice = price;
            // The swap made on loading is undone here: main field 50 and second field 49.5 become
            // stop price 50 and limit price 49.5.
            rq.LmtPrice = second;
        } else if (v.priceType == res::Clo) {
            rq.PriceType = kLmtClo;
        } else {
            rq.PriceType = kLmt;
        }
    }
    }
    rq.Status = kAdjusted;
    rq.Open = v.lvsQty > 0;
    // Must follow the assignments of LvsQty and Open, which it overrides: closing an order with
    // 200 left sends leaves of 0 and not open, while Qty keeps its value.
    if (v.status == res::CloseStatus) {
        rq.LvsQty = 0;
        rq.Open = false;
    }
    // The sender's own station goes here, apart from the order's Station, which comes from the
    // form.
    rq.OriginPid = ownStation;
}

} // namespace tvl::maintenance
