// Greek texts: three decimals for the model values, the implied volatility times 100 with two, and
// the position delta and net change coloured by their sign.
#include "FrontEnd/Zari/optoe/core/OptionsOeGreeks.h"

#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"
#include "platform/core/Format.h"

#include <cmath>

namespace tvl::optoe {

int GreekLabelId(int code)
{
    // Delta, gamma, theta, vega, rho, theoretical value, implied volatility, position delta, net change.
    static constexpr int kLabels[] = {63010, 63011, 63012, 63013, 63014, 63015, 63016, 63017, 63018};
    return code >= 1 && code <= 9 ? kLabels[code - 1] : 0;
}

double PositionDelta(const GreekInputs& in) { return in.Position * in.Multiplier * in.Delta * in.CurrencyRate; }

namespace {
std::uint32_t SignColour(double v, std::uint32_t up, std::uint32_t down, std::uint32_t neutral)
{
    return v > 0 ? up : v < 0 ? down : neutral;
}
std::string Fixed(double v, int decimals)
{
    if (std::abs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;  // no "-0.000"
    return Format("%.*f", decimals, v);
}
} // namespace

GreekText FormatGreek(int code, const GreekInputs& in, std::uint32_t neutral)
{
    switch (code) {
    case 1: return {Fixed(in.Delta, 3)};
    case 2: return {Fixed(in.Gamma, 3)};
    case 3: return {Fixed(in.Theta, 3)};
    case 4: return {Fixed(in.Vega, 3)};
    case 5: return {Fixed(in.Rho, 3)};
    case 6: return {Fixed(in.Theo, 3)};
    case 7: return {Fixed(in.ImpliedVol * 100.0, 2)};
    case 8: {
        const double v = PositionDelta(in);
        return {Fixed(std::abs(v), in.Decimals), true, SignColour(v, 0xFEB858, 0x4848FF, neutral)};
    }
    case 9: {
        const double v = in.NetChange;
        return {ChangeText(v, in.Decimals, in.MinPrecision), true, SignColour(v, 0x40FF40, 0x4848FF, neutral)};
    }
    default: return {};
    }
}

} // namespace tvl::optoe
