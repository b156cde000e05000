// The two greek procedures of an option record over the option calculator.
#include "FrontEnd/Zari/cache/OptionGreeks.h"

#include <algorithm>
#include <cmath>

#include "FrontEnd/Zari/optionmath/OptionCalc.h"

namespace tvl::cache {

namespace {

bool ImpliedVolFailed(double iv) { return iv <= 0.0; }  // 0, and -1000 from the call tree search

} // namespace

// A false return leaves out untouched: it comes either before anything is computed or after a
// failed search whose result was not stored.
bool ComputeGreeks(const GreekInputs& in, GreekResults& out) {
    if ((in.Model != 0 && in.Model != 1) || in.S == 0.0)
        return false;
    static const COptionCalc calc;
    double S = in.S;
    double iv = 0.0;
    if (in.Model == 0) {
        // Black-Scholes has no dividend input here, so the spot is lowered by each dividend's
        // present value. With S 100 and one dividend of 1 at rate 0.05 in half a year, S becomes
        // 100 - exp(-0.025), about 99.025. The price and greeks below use this lowered S too.
        for (const auto& d : in.Dividends)
            S -= d.Amount * std::exp(-d.Rate * d.Time);
        iv = in.Call ? calc.BsCallImpliedVol(S, in.K, in.r, in.T, in.OptionPrice)
                     : calc.BsPutImpliedVol(S, in.K, in.r, in.T, in.OptionPrice);
    } else {
        std::vector<double> times, amounts;
        for (const auto& d : in.Dividends) {
            times.push_back(d.Time);
            amounts.push_back(d.Amount);
        }
        // The same floor as for the greeks below, so a step count of 0 or 1 searches a two-step
        // tree.
        const int N = std::max(in.Steps, 2);
        iv = in.Call ? calc.DividendCallImpliedVol(in.OptionPrice, S, in.K, in.r, in.T, N, times, amounts)
                     : calc.DividendPutImpliedVol(in.OptionPrice, S, in.K, in.r, in.T, N, times, amounts);
    }
    // A failed search ends the calculation only when VolType is 1. With the server's or the fixed
    // volatility the value and greeks are still computed, and out keeps its earlier ImpliedVol.
    const bool ivFailed = ImpliedVolFailed(iv);
    if (!ivFailed)
        out.ImpliedVol = iv;
    double sigma = 0.0;
    if (in.VolType == 0)
        sigma = in.ServerVol;
    else if (in.VolType == 1) {
        if (ivFailed)
            return false;
        sigma = iv;
    } else
        sigma = in.FixedVol;

    // The copy is taken after the new implied volatility is stored, so r carries it along. Results
    // gather in r and reach out in one assignment at the end.
    GreekResults r = out;
    if (in.Model == 0) {
        r.TheoValue = in.Call ? calc.BsCallPrice(S, in.K, in.r, sigma, in.T) : calc.BsPutPrice(S, in.K, in.r, sigma, in.T);
        if (in.Call)
            calc.BsCallGreeks(S, in.K, in.r, sigma, in.T, r.Delta, r.Gamma, r.Theta, r.Vega, r.Rho);
        else
            calc.BsPutGreeks(S, in.K, in.r, sigma, in.T, r.Delta, r.Gamma, r.Theta, r.Vega, r.Rho);
    } else {
        // The tree greeks need two steps at least; the settings store does not bound the count.
        const int N = std::max(in.Steps, 2);
        r.TheoValue = in.Call ? calc.CrrCallPrice(S, in.K, in.r, sigma, in.T, N)
                              : calc.CrrPutPrice(S, in.K, in.r, sigma, in.T, N);
        if (in.Call)
            calc.CrrCallGreeks(S, in.K, in.r, sigma, in.T, N, r.Delta, r.Gamma, r.Theta, r.Vega, r.Rho);
        else
            calc.CrrPutGreeks(S, in.K, in.r, sigma, in.T, N, r.Delta, r.Gamma, r.Theta, r.Vega, r.Rho);
    }
    r.ImpliedVol = out.ImpliedVol;
    out = r;
    return true;
}

} // namespace tvl::cache
