// The greeks area's texts and colours: one field per greek code (1 delta ... 9 net change), the
// implied volatility in percent, and the signed colours of the position delta and net change.
#pragma once
#include <cstdint>
#include <string>

namespace tvl::optoe {

struct GreekInputs {
    double Delta = 0, Gamma = 0, Theta = 0, Vega = 0, Rho = 0, Theo = 0, ImpliedVol = 0;
    double NetChange = 0;
    int Position = 0;
    double Multiplier = 100;
    double CurrencyRate = 1;
    int Decimals = 2;  // the net change's and the position value's decimals
    bool MinPrecision = false;  // [General] MinPrecision for the net change
};

struct GreekText {
    std::string Text;
    bool Coloured = false;   // the colour below applies; else the field keeps its own
    std::uint32_t Colour = 0;
};

// The label id of each code's field (0 for codes outside 1 to 9).
int GreekLabelId(int code);
// The value text of one code; neutral is the colour of a zero value (skin colour 7).
GreekText FormatGreek(int code, const GreekInputs& in, std::uint32_t neutral);
// The position delta value of code 8.
double PositionDelta(const GreekInputs& in);

} // namespace tvl::optoe
