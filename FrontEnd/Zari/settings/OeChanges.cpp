// The comparison of the order-entry defaults, the change mask and the summary lines, built from the
// same comparisons so that a summary the trader accepts always yields a non-zero mask.
#include "FrontEnd/Zari/settings/OeChanges.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/ResFormat.h"

#include <cmath>

namespace tvl::settings {

namespace {

// Compares two sets of order-entry defaults and reports the differences as a bit mask, as that
// mask's decimal text, or as a summary text. OeChangeMask makes all the comparisons;
// GetOeChangeMask and DescribeOeChanges both start from it. The four prices are handled by index,
// so this table must keep the order of the Price, Inc and Stp arrays.
constexpr int kPriceBits[4] = {kOeBuyPrice, kOeSellPrice, kOeBuyPricePre, kOeSellPricePre};

// Choice, offset and stop type share one bit. The offsets are compared exactly, so 0 against 1e-11
// counts as a change although OePriceText shows no offset for either.
bool PriceDiffers(const OeDefaults& a, const OeDefaults& b, int i)
{
    return a.Price[i] != b.Price[i] || a.Inc[i] != b.Inc[i] || a.Stp[i] != b.Stp[i];
}

// "%.10lg" of the value moved 1e-15 away from zero, without the leading zero of a fraction.
std::string OffsetText(double v)
{
    // From 16 upwards the nudge is less than half the spacing of doubles and changes nothing.
    v += v < 0 ? -1e-15 : 1e-15;
    std::string t = tvl::DoubleToG(v, 10);
    // 0.05 becomes ".05". A negative text starts with '-' and would keep its zero; OePriceText
    // passes magnitudes.
    if (t.size() > 1 && t[0] == '0' && t[1] == '.')
        t.erase(0, 1);
    return t;
}

} // namespace

int OeChangeMask(const OeDefaults& s, const OeDefaults& n, bool futures)
{
    int mask = 0;
    if (s.QtyToOpen != n.QtyToOpen) mask |= kOeQtyToOpen;
    if (s.FlatPrice != n.FlatPrice) mask |= kOeFlatPrice;
    if (s.QtyToInc != n.QtyToInc) mask |= kOeQtyToInc;
    // The amount and its unit choice share a bit because one summary line shows both.
    if (s.QtyToClose != n.QtyToClose || s.CloseNegative != n.CloseNegative) mask |= kOeQtyToClose;
    if (s.QtyIsClose != n.QtyIsClose) mask |= kOeQtyIsClose;
    for (int i = 0; i < 4; ++i)
        if (PriceDiffers(s, n, i))
            mask |= kPriceBits[i];
    if (s.PriceAsNum != n.PriceAsNum) mask |= kOePriceAsNum;
    if (s.PriceDef != n.PriceDef) mask |= kOePriceDef;
    if (futures && s.FoeDefQty != n.FoeDefQty) mask |= kOeFoeDefQty;
    return mask;
}

std::string GetOeChangeMask(const OeDefaults& shown, const OeDefaults& now, bool futures)
{
    const int mask = OeChangeMask(shown, now, futures);
    // A changed buy price and PriceDef give 0x20 + 0x4000, so the text is "16416".
    return mask == 0 ? std::string() : std::to_string(mask);
}

std::string OePriceText(const std::string& price, double inc, int stp, const std::string& stopText,
                        const std::string& serverStopText)
{
    std::string t = price;
    // Offsets within 1e-10 of zero are left out. A choice "X" with -0.05 gives "X - .05"; the stop
    // text follows without a blank of its own.
    if (inc > 1e-10)
        t += " + " + OffsetText(inc);
    else if (inc < -1e-10)
        t += " - " + OffsetText(-inc);
    if (stp == 1)
        t += stopText;
    else if (stp == 2)
        t += serverStopText;
    return t;
}

} // namespace tvl::settings

using namespace tvl::settings;

std::string CGlobalSettings::DescribeOeChanges(const OeDefaults& s, const OeDefaults& n, bool futures) const
{
    const int mask = OeChangeMask(s, n, futures);
    if (mask == 0)
        return {};
    auto res = [this](int id) { return host_.LoadResString(id); };
    // The arguments come from n, so the summary shows the new values and not the old ones.
    auto line = [&](int id, std::vector<std::string> args) { return tvl::FormatResText(res(id), args); };
    // 6603 is the "on" text wherever the system shows a flag, so a set flag shows it.
    auto onOff = [&](bool v) { return res(v ? 6603 : 6604); };
    std::string out = res(3425);
    if (mask & kOeQtyToOpen) out += line(3411, {std::to_string(n.QtyToOpen)});
    if (mask & kOeFlatPrice) out += line(3412, {n.FlatPrice});
    // A negative increment is shown as text 2819 instead of a number.
    if (mask & kOeQtyToInc) out += line(3413, {n.QtyToInc >= 0 ? std::to_string(n.QtyToInc) : res(2819)});
    if (mask & kOeQtyToClose) out += line(5703, {std::to_string(n.QtyToClose), res(n.CloseNegative ? 2820 : 3510)});
    if (mask & kOeQtyIsClose) out += line(3415, {n.QtyIsClose});
    if (mask & kOePriceDef) out += line(3416, {onOff(n.PriceDef)});
    constexpr int kPriceLines[4] = {3419, 3420, 3421, 3422};
    constexpr int kPriceBitsLocal[4] = {kOeBuyPrice, kOeSellPrice, kOeBuyPricePre, kOeSellPricePre};
    for (int i = 0; i < 4; ++i)
        if (mask & kPriceBitsLocal[i])
            out += line(kPriceLines[i], {OePriceText(n.Price[i], n.Inc[i], n.Stp[i], res(3418), res(3417))});
    if (mask & kOePriceAsNum) out += line(3423, {onOff(n.PriceAsNum)});
    if (mask & kOeFoeDefQty) out += line(3424, {std::to_string(n.FoeDefQty)});
    return out + res(3426);
}
