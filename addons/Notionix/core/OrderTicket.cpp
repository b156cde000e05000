// The limit price is taken as a 32-bit float and then rounded to three decimals, so a price shown
// with two decimals goes out as shown.
#include "addons/Notionix/core/OrderTicket.h"

#include "addons/Notionix/core/DollarProgress.h"
#include "addons/shared/VbText.h"

namespace tvl::notionix {

namespace {
// Turns the order window's texts into the values of one limit order and formats the quote row.
// BuildOrder trims the fields, codes the side, applies the two destination rules and rounds the
// price. It expects a price text that has already been through ResolvePrice, and it leaves clOrdId
// empty for the caller to fill, for instance from ClientOrderId. CanSend is a separate test that
// BuildOrder does not make.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
} // namespace

std::string SideCode(const std::string& side) {
    if (side == "BUY")
        return "B";
    if (side == "SELL")
        return "S";
    if (side == "SSHRT")
        return "T";
    if (side == "SSHRT EX")
        return "E";
    if (side == "BUY CVR")
        return "C";
    return side;
}

bool CanSend(const std::string& qty) { return addons::Val(qty) >= 1; }

LimitOrder BuildOrder(const OrderFields& f, bool arcaNow, bool nyToDay, bool* tifToDay) {
    LimitOrder o;
    o.acct = Trim(f.account);
    o.sym = Trim(f.symbol);
    // A quantity that ToLong cannot convert becomes 0.
    o.qty = addons::ToLong(addons::Val(f.qty)).value_or(0);
    o.side = SideCode(Trim(f.side));
    o.dest = Trim(f.dest);
    o.commName = Trim(f.commName);
    o.tif = f.tif == "DAY" ? "D" : "I";
    o.priceType = 5;
    if (o.dest == "ARCA" && arcaNow)
        o.execInst = "1";
    const bool ny = o.dest == "AMEX" || o.dest == "NY/AM" || o.dest == "NYSE+" || o.dest == "NYSE";
    if (tifToDay)
        *tifToDay = nyToDay && ny;
    // This overrides the time in force chosen above; *tifToDay is written in both cases, so the
    // caller need not preset it.
    if (nyToDay && ny)
        o.tif = "D";
    // Text that is not wholly a number falls back to its leading number. 25.13 becomes about
    // 25.129999 as a float, and rounding to three decimals restores 25.13.
    const float p = static_cast<float>(addons::StrictNumber(f.price).value_or(addons::Val(f.price)));
    o.lmtPrice = RoundDecimals(double(p), 3);
    return o;
}

std::string ClientOrderId(const std::string& account, const std::string& yyyymmdd, std::int32_t n) {
    return "NTX-" + account + "-" + yyyymmdd + "-" + std::to_string(n);
}

std::string QuotePrice(double v) { return addons::FormatNumber(v, "#.00", addons::NumberLocale{}); }

std::string QuoteVolume(std::int32_t v) {
    if (v < 1000)
        return std::to_string(v);
    // 12400 becomes 12.4 and shows as "12k".
    return addons::ShortestDecimal(addons::RoundHalfEven(double(v) / 1000.0)) + "k";
}

std::string ResolvePrice(const std::string& source, const std::string& bid, const std::string& ask,
                         const std::string& last) {
    if (source == "(Bid)")
        return bid;
    if (source == "(Ask)")
        return ask;
    if (source == "(Last)")
        return last;
    return source;
}

} // namespace tvl::notionix
