// The rounding and reading rules are those the traders' saved baskets were sized with, so they are
// kept exactly, odd cases (12.47 to 13, the value from the unrounded quantity) included.
#include "addons/Bundlex/core/BasketCalc.h"

#include "addons/shared/VbText.h"

#include <cmath>
#include <utility>

namespace tvl::bundlex {

using addons::RoundHalfEven;
using addons::Val;

// The static is filled on the first call, so a change of the user's locale while the program runs
// is not seen.
const addons::NumberLocale& BasketLocale() {
    static const addons::NumberLocale locale = addons::UserNumberLocale();
    return locale;
}

double RoundMath(double v, std::int16_t places) {
    double x = v;
    const double scale = std::pow(10.0, places);
    if (places != 0)
        x *= scale;
    const double base = std::floor(x);
    // 12.47 leaves 4.7 above its base 12, which rounds to 5 and goes up to 13, while 12.44 leaves
    // 4.4, rounds to 4 and stays 12. The fraction is measured from the floor for negatives too:
    // -2.3 has base -3 and 7 tenths, which gives -2.
    const double tenths = RoundHalfEven((x - base) * 10.0);
    double r = tenths <= 4 ? base : base + 1;
    if (places != 0)
        r /= scale;
    return r;
}

std::string GetTifCode(const std::string& tif) {
    static const std::pair<const char*, const char*> codes[] = {
        {"AEX", "A"}, {"CHXP", "C"}, {"DAY", "D"}, {"GTC", "G"}, {"GTX", "X"}, {"FOK", "F"},
        {"IOC", "I"}, {"OPG", "O"}, {"OS", "1"},   {"NOW", "N"}, {"EXT", "E"}};
    for (const auto& [text, code] : codes)
        if (tif == text)
            return code;
    return "D";
}

const std::vector<std::string>& TifChoices() {
    static const std::vector<std::string> list = {"DAY", "OPG", "FOK", "IOC", "GTC", "GTX", "EXT", "OS", "AEX", "NOW"};
    return list;
}

std::string FormatBasketValue(double total) {
    return addons::FormatNumber(total, "#.00", BasketLocale());
}

CalcOutcome CalcBasket(StockRows& rows, const BasketControls& controls, std::int16_t intRound,
                       std::vector<float>& lineValues) {
    CalcOutcome out;
    // Sized and zeroed before the early return, so no value of an earlier call survives and a
    // skipped row counts as 0.
    lineValues.assign(rows.size(), 0.0f);
    if (rows.empty()) {
        out.total = "0.00";
        return out;
    }
    const double m = Val(controls.percent);
    const double d = Val(controls.delta);
    // raw / unit below needs a divisor other than 0, so a share unit of 0 counts as 1.
    const std::int16_t unit = intRound == 0 ? 1 : intRound;
    double total = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        StockRow& row = rows[k];
        const auto basketQty = addons::StrictNumber(row.cells[kColBsktQty], BasketLocale());
        // The delta is a percentage: a quantity of 300 with multiplier 2 and delta 50 gives 300 *
        // 2 * 50 / 100 = 300.
        const double raw = basketQty ? *basketQty * m * d / 100.0 : 0.0;
        const auto q = addons::ToLong(raw);
        // A quantity that reads as a number but that ToLong gives no result for is handled like an
        // unreadable text.
        if (!basketQty || !q) {
            row.cells[kColTotQty].clear();
            out.unreadable.push_back(static_cast<int>(k));
            continue;
        }
        const double value = static_cast<double>(*q) * Val(row.cells[kColLast]);
        lineValues[k] = static_cast<float>(value);
        total += value;
        // Up to 100 the quantity only becomes whole; above that it becomes a multiple of unit.
        // With unit 100, 1247 gives 12.47, then 13, so 1300 is shown while the line's value was
        // taken from 1247.
        const double shown = *q <= 100 ? RoundMath(raw, 0) : unit * RoundMath(raw / unit, 0);
        row.cells[kColTotQty] = addons::ShortestDecimal(shown);
    }
    out.total = FormatBasketValue(total);
    return out;
}

std::string CalcCheckedValue(const StockRows& rows, std::vector<float>& lineValues) {
    if (rows.empty())
        return "0.00";
    lineValues.assign(rows.size(), 0.0f);
    // The sum runs in float over the float line values, and the quantities are the rounded ones
    // from the cells, so even with every line checked the text can differ from CalcBasket's total.
    float total = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto q = addons::ToLong(Val(rows[k].cells[kColTotQty]));
        const double p = Val(rows[k].cells[kColLast]);
        lineValues[k] = rows[k].checked && q ? static_cast<float>(*q * p) : 0.0f;
        total += lineValues[k];
    }
    return FormatBasketValue(total);
}

std::string MultiplierStep(const std::string& text, int step) {
    const auto v = addons::StrictNumber(text, BasketLocale());
    return v ? addons::ShortestDecimal(*v + step) : "1";
}

std::string DeltaStep(const std::string& text, int step) {
    const auto v = addons::StrictNumber(text, BasketLocale());
    if (!v)
        return "100";
    double r = *v + step;
    r = r < 0 ? 0 : r > 100 ? 100 : r;
    return addons::ShortestDecimal(r);
}

std::string ModStep(const std::string& text, int step) {
    const auto v = addons::StrictNumber(text, BasketLocale());
    if (!v)
        return "0";
    double r = *v + 0.01 * step;
    // Repeated steps of 0.01 leave tiny binary remainders around zero; this turns them into a
    // plain 0 before the text is made.
    if (r > -0.01 && r < 0.01)
        r = 0;
    return addons::ShortestDecimal(r);
}

void SetMod(StockRows& rows, const std::string& mod) {
    for (StockRow& row : rows)
        row.cells[kColMod] = mod;
}

void SetTif(StockRows& rows, const std::string& tif) {
    const std::string text = tif.empty() ? "DAY" : tif;
    for (StockRow& row : rows)
        row.cells[kColTif] = text;
}

} // namespace tvl::bundlex
