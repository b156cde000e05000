// The quotients are kept as 32-bit floats before they are compared and rounded, so a quantity
// comes out as the desk's traders know it; the money itself is kept in doubles to the cent.
#include "addons/Notionix/core/DollarProgress.h"

#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tvl::notionix {

using addons::FormatNumber;
using addons::NumberLocale;
using addons::StrictNumber;

namespace {
// Tracks a dollar-amount order in a three-row table and works out the share quantity still needed.
// Start fills the Original row; Fill adds one execution to the running totals, then rewrites the
// Completed row and the Remaining amount. CalcQty reads Remaining back from its cell text and uses
// the commission as displayed, so a quantity follows the money on screen. Start has to run first,
// because CalcQty takes its direction from the start side, while Fill goes by the side passed with
// each fill.
constexpr double kMillion = 1000000.0;

// A currency cell read back as the number it shows ("-$1,234.50" is -1234.5).
double CurrencyValue(const std::string& cell) {
    // Only "$" and "," are dropped, so a leading minus survives; text that still does not parse
    // counts as 0.
    std::string digits;
    for (char ch : cell)
        if (ch != '$' && ch != ',')
            digits += ch;
    return StrictNumber(digits, NumberLocale{}).value_or(0);
}

std::optional<float> StrictFloat(const std::string& text) {
    const auto v = StrictNumber(text);
    if (!v)
        return std::nullopt;
    return static_cast<float>(*v);
}
} // namespace

bool IsBuySide(const std::string& side) { return side == "B" || side == "BUY"; }

// In fixed notation the longest finite float needs fewer than 50 characters, so 64 are enough.
std::string ShortestFloat(float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// Rounds on the digits of the shortest decimal text, not on the binary value: 2.675 to 2 decimals
// keeps "267", meets an exact half after an odd 7 and gives 2.68, though the stored double lies
// slightly below 2.675.
double RoundDecimals(double v, int decimals) {
    if (!std::isfinite(v))
        return v;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    std::string t(buf, r.ptr);
    const auto dot = t.find('.');
    // Returning here also guarantees that the digit after the kept ones exists when it is read
    // below.
    if (dot == std::string::npos || t.size() - dot - 1 <= std::size_t(decimals))
        return v;
    // The point is left out so that the last character is the last kept digit even with 0
    // decimals.
    std::string kept = t.substr(0, dot) + t.substr(dot + 1, decimals);
    const char next = t[dot + 1 + decimals];
    const bool restNonZero = t.find_first_not_of('0', dot + 2 + decimals) != std::string::npos;
    bool up = next > '5' || (next == '5' && restNonZero);
    if (next == '5' && !restNonZero)
        up = (kept.back() - '0') % 2 == 1;
    double whole = std::strtod(kept.c_str(), nullptr);
    if (up)
        whole += 1;
    const double out = whole / std::pow(10.0, decimals);
    return v < 0 ? -out : out;
}

std::string FormatCurrency(double v) {
    std::string digits = FormatNumber(std::fabs(v), "0.00", NumberLocale{});
    // The sign is decided after rounding, so a tiny negative amount shows "$0.00" and not
    // "-$0.00".
    const bool negative = v < 0 && digits != "0.00";
    std::string whole = digits.substr(0, digits.find('.'));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: "25000" gets it before the
        // third digit.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    return std::string(negative ? "-" : "") + "$" + grouped + digits.substr(digits.find('.'));
}

bool DollarProgress::Start(double amount, const std::string& account, const std::string& startSide,
                           const CalcInputs& in, bool hasRecordId) {
    amount_ = amount;
    startSide_ = startSide;
    hasRecordId_ = hasRecordId;
    const char* labels[] = {"Original", "Completed", "Remaining"};
    for (int r = 0; r < 3; ++r)
        cells_[r][int(Col::Label)] = labels[r];
    auto& o = cells_[int(Row::Original)];
    o[int(Col::Account)] = account;
    o[int(Col::TotalAmt)] = FormatCurrency(amount);
    // The money is what its cell shows: an amount given past the cent is worked to the cent.
    amount_ = CurrencyValue(o[int(Col::TotalAmt)]);
    o[int(Col::Comm)] = in.comm + " / share";
    // A buy never parses the SEC fee, so a fee text that is not a number can fail only a sell
    // start.
    if (IsBuySide(startSide)) {
        o[int(Col::SecFee)] = "0.0000";
    } else {
        const auto f = StrictFloat(in.secFee);
        if (!f)
            return false;
        // A $25,000 sale at a fee of 41.80 gives 25000 * 41.80 / 1000000, shown as "1.0450".
        o[int(Col::SecFee)] = FormatNumber(RoundDecimals(amount * double(*f) / kMillion, 4), "#.0000", NumberLocale{});
    }
    cells_[int(Row::Completed)][int(Col::TotalAmt)] = FormatCurrency(net_);
    cells_[int(Row::Completed)][int(Col::Comm)] = FormatCurrency(0);
    cells_[int(Row::Remaining)][int(Col::TotalAmt)] = FormatCurrency(Remaining());
    return true;
}

CalcResult DollarProgress::CalcQty(bool updateQty, const CalcInputs& in, const CalcMethods& m) {
    CalcResult out;
    if (!updateQty)
        return out;
    const auto c = StrictFloat(in.comm);
    const auto P = StrictFloat(in.price);
    if (!c || !P)
        return out;
    const double R = CurrencyValue(cells_[int(Row::Remaining)][int(Col::TotalAmt)]);
    const double C = commShown_;
    const double M = addons::Val(in.minComm);
    const double p = *P, cc = *c;
    const bool buy = IsBuySide(startSide_);
    float q = 0;
    if (buy) {
        if (p == 0 || p + cc == 0) {
            out.kind = CalcResult::Kind::Failed;
            out.error = "11 Division by zero";
            return out;
        }
        // q1 charges the commission on each share; q2 first sets aside what the minimum still
        // lacks. The smaller fits both. With $1,000 left, price 10, commission 0.01, minimum 5 and
        // none charged yet, q1 is 99.9 and q2 is 99.5: 99 shares by method 1, otherwise 100.
        const float q1 = static_cast<float>(R / (p + cc));
        const float q2 = static_cast<float>((R - (M - C)) / p);
        q = q2 < q1 ? q2 : q1;
    } else {
        const auto f = StrictFloat(in.secFee);
        if (!f)
            return out;
        if (p == 0 || p - cc == 0) {
            out.kind = CalcResult::Kind::Failed;
            out.error = "11 Division by zero";
            return out;
        }
        const double s = R * double(*f) / kMillion;
        // A sale must also earn its commission and fee, so both are added to the target and the
        // larger quotient wins. With the figures of the buy example and no fee, 100.1 and 100.5
        // give 100 or 101 shares.
        const float q1 = static_cast<float>((R + s) / (p - cc));
        const float q2 = static_cast<float>((s + (R + (M - C))) / p);
        q = q2 > q1 ? q2 : q1;
    }
    double qty = std::floor(double(q));
    if ((buy ? m.buy : m.sell) != 1)
        qty += 1;
    // This must precede the cast, since converting an out-of-range double to an integer is
    // undefined; NaN would pass both comparisons.
    if (!std::isfinite(qty) || qty > std::numeric_limits<std::int32_t>::max() ||
        qty < std::numeric_limits<std::int32_t>::min()) {
        out.kind = CalcResult::Kind::Failed;
        out.error = std::to_string(addons::kErrOverflow) + " Overflow";
        return out;
    }
    out.kind = CalcResult::Kind::Qty;
    out.qty = static_cast<std::int32_t>(qty);
    // The flag latches, so later calculations that give 0 again do not report completion twice.
    if (out.qty == 0 && hasRecordId_ && !completionHandled_) {
        completionHandled_ = true;
        out.complete = true;
    }
    return out;
}

void DollarProgress::Fill(std::int32_t n, double p, const std::string& shownSide, const CalcInputs& in) {
    // A field that is not a number counts as 0 here: the fill itself is never dropped.
    const double c = StrictFloat(in.comm).value_or(0.0f);
    const double M = addons::Val(in.minComm);
    gross_ += double(n) * p;
    shares_ += n;
    // Commission is reworked over all shares so far with the present fields, so the minimum
    // applies once per order, not per fill: at 0.01 with minimum 5, 300 shares cost 5 and 700 cost
    // 7.
    comm_ = c * shares_;
    if (M > comm_)
        comm_ = M;
    avg_ = shares_ != 0 ? gross_ / shares_ : 0.0;
    const bool sell = !IsBuySide(shownSide);
    auto& done = cells_[int(Row::Completed)];
    if (sell) {
        sec_ = double(StrictFloat(in.secFee).value_or(0.0f)) * gross_ / kMillion;
        done[int(Col::SecFee)] = FormatNumber(sec_, "#.0000", NumberLocale{});
    }
    done[int(Col::Shares)] = std::to_string(shares_);
    done[int(Col::Comm)] = FormatNumber(comm_, "#.00", NumberLocale{});
    done[int(Col::AvgPrc)] = FormatNumber(avg_, "#.0000", NumberLocale{});
    commShown_ = StrictNumber(done[int(Col::Comm)], NumberLocale{}).value_or(comm_);
    // Commission and fee reduce what a sale brings in, while commission adds to what a buy costs.
    net_ = RoundDecimals(sell ? gross_ - comm_ - sec_ : gross_ + comm_, 2);
    // Only the cell hides a negative net; net_ keeps its sign, so a net of -2 makes Remaining 2
    // more than the amount.
    done[int(Col::TotalAmt)] = net_ < 0 ? "0" : FormatCurrency(net_);
    cells_[int(Row::Remaining)][int(Col::TotalAmt)] = FormatCurrency(Remaining());
}

} // namespace tvl::notionix
