// The normal distribution and the Black-Scholes part of the option calculator: values, greeks and
// the implied-volatility searches by Newton-Raphson and by bisection.
#include "FrontEnd/Zari/optionmath/OptionCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounding to cents as the shell rounds: the integer part of 100 x + 0.5, divided by 100.
double RoundCents(double x) { return std::trunc(x * 100.0 + 0.5) / 100.0; }

// The terms shared by values and greeks: v is the volatility over the whole life, sigma * sqrt(T).
// With v at zero, d1 and d2 stay zero too, so a reader that divides by v must test it first, as
// the gamma lines do.
struct D12 {
    double d1 = 0, d2 = 0, v = 0;
};

D12 MakeD12(double S, double K, double r, double sigma, double T)
{
    D12 d;
    d.v = sigma * std::sqrt(T);
    if (d.v == 0)
        return d;
    // Half of v is added after the division, which equals the usual (r + sigma^2 / 2) * T form.
    // For S = K = 100, r = 0, sigma = 0.2 and T = 1, v is 0.2, d1 is 0.1 and d2 is -0.1.
    d.d1 = (std::log(S / K) + r * T) / d.v + d.v / 2;
    d.d2 = d.d1 - d.v;
    return d;
}

// d1 without the guard for a zero v, as the Newton slope uses it.
double RawD1(double S, double K, double r, double sigma, double T)
{
    const double v = sigma * std::sqrt(T);
    return (std::log(S / K) + r * T) / v + v / 2;
}

} // namespace

double COptionCalc::NormCdf(double x) const
{
    // Beyond six deviations the result is exactly 1 or 0, so the polynomial runs only for x from
    // -6 to 6.
    if (x > 6.0)
        return 1.0;
    if (x < -6.0)
        return 0.0;
    // The polynomial approximates the upper tail for a non-negative x. It is therefore fed |x|,
    // and a negative x is mirrored at the end through 1 - c.
    const double k = 1.0 / (1.0 + 0.2316419 * std::fabs(x));
    const double p =
        k * (0.31938153 + k * (-0.356563782 + k * (1.781477937 + k * (-1.821255978 + k * 1.330274429))));
    const double c = 1.0 - 0.3989423 * std::exp(-x * x / 2.0) * p;
    return x >= 0 ? c : 1.0 - c;
}

double COptionCalc::NormPdf(double x) const { return std::exp(-x * x / 2.0) * (1.0 / std::sqrt(6.283185307179586)); }

double COptionCalc::NormInv(double p) const
{
    static const double a[] = {-39.69683028665376, 220.9460984245205, -275.9285104469687,
                               138.357751867269,   -30.66479806614716, 2.506628277459239};
    static const double b[] = {-54.47609879822406, 161.5858368580409, -155.6989798598866, 66.80131188771972,
                               -13.28068155288572};
    static const double c[] = {-0.007784894002430293, -0.3223964580411365, -2.400758277161838,
                               -2.549732539343734,    4.374664141464968,   2.938163982698783};
    static const double d[] = {0.007784695709041462, 0.3224671290700398, 2.445134137142996, 3.754408661907416};
    // The ends of the range, and anything outside it, give infinities before a logarithm of zero
    // or of a negative number could be taken.
    if (p >= 1.0)
        return std::numeric_limits<double>::infinity();
    if (p <= 0.0)
        return -std::numeric_limits<double>::infinity();
    // Fits the lower tail only. The upper tail passes 1 - p and negates the result, relying on the
    // symmetry of the distribution.
    auto tail = [&](double q) {
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    };
    if (p < 0.02425)
        return tail(std::sqrt(-2.0 * std::log(p)));
    if (p > 0.97575)
        return -tail(std::sqrt(-2.0 * std::log(1.0 - p)));
    // The middle range works on the distance from one half; q is a factor of the result, so p =
    // 0.5 gives exactly 0.
    const double q = p - 0.5;
    const double t = q * q;
    return (((((a[0] * t + a[1]) * t + a[2]) * t + a[3]) * t + a[4]) * t + a[5]) * q /
           (((((b[0] * t + b[1]) * t + b[2]) * t + b[3]) * t + b[4]) * t + 1.0);
}

double COptionCalc::BsCallPrice(const double& S, const double& K, const double& r, const double& sigma,
                                const double& T) const
{
    const D12 d = MakeD12(S, K, r, sigma, T);
    // With d1 = 0.1, d2 = -0.1, S = K = 100 and r = 0 this is 100 * (0.5398 - 0.4602), about 7.97.
    // The clamp removes small negative results that the approximated distribution can leave far
    // out of the money.
    return std::max(0.0, S * NormCdf(d.d1) - K * std::exp(-r * T) * NormCdf(d.d2));
}

double COptionCalc::BsPutPrice(const double& S, const double& K, const double& r, const double& sigma,
                               const double& T) const
{
    const D12 d = MakeD12(S, K, r, sigma, T);
    return std::max(0.0, K * std::exp(-r * T) * NormCdf(-d.d2) - S * NormCdf(-d.d1));
}

double COptionCalc::BsCallPriceRaw(double S, double K, double r, double sigma, double T) const
{
    // Has neither the zero test of MakeD12 nor the clamp of BsCallPrice, so sigma and T must be
    // positive. BsCallImpliedVolRaw keeps its trial sigma at 0.001 or above.
    const double v = sigma * std::sqrt(T);
    const double d1 = (std::log(S / K) + r * T) / v + v / 2;
    return S * NormCdf(d1) - K * std::exp(-r * T) * NormCdf(d1 - v);
}

double COptionCalc::BsCallDelta(const double& S, const double& K, const double& r, const double& sigma,
                                const double& T) const
{
    return NormCdf(MakeD12(S, K, r, sigma, T).d1);
}

double COptionCalc::BsPutDelta(const double& S, const double& K, const double& r, const double& sigma,
                               const double& T) const
{
    // Equals N(d1) - 1, so it lies between -1 and 0.
    return -NormCdf(-MakeD12(S, K, r, sigma, T).d1);
}

void COptionCalc::BsCallGreeks(const double& S, const double& K, const double& r, const double& sigma,
                               const double& T, double& delta, double& gamma, double& theta, double& vega,
                               double& rho) const
{
    const D12 d = MakeD12(S, K, r, sigma, T);
    const double disc = std::exp(-r * T);
    const double pdf = NormPdf(d.d1);
    delta = NormCdf(d.d1);
    gamma = d.v == 0 ? 0.0 : pdf / (S * d.v);
    // Both terms are yearly amounts; the division by 365 makes them a loss per calendar day.
    theta = (-S * sigma * pdf / (2 * std::sqrt(T)) - K * r * disc * NormCdf(d.d2)) / 365.0;
    // The derivative is per 1.00 of volatility, and the division by 100 turns it into one point. S
    // = 100, T = 1 and d1 = 0.1 give about 0.397.
    vega = S * std::sqrt(T) * pdf / 100.0;
    rho = K * T * disc * NormCdf(d.d2) / 100.0;
}

void COptionCalc::BsPutGreeks(const double& S, const double& K, const double& r, const double& sigma,
                              const double& T, double& delta, double& gamma, double& theta, double& vega,
                              double& rho) const
{
    const D12 d = MakeD12(S, K, r, sigma, T);
    const double disc = std::exp(-r * T);
    const double pdf = NormPdf(d.d1);
    delta = -NormCdf(-d.d1);
    gamma = d.v == 0 ? 0.0 : pdf / (S * d.v);
    // The interest term is positive for a put, so with a positive rate a put deep in the money can
    // gain value as time passes.
    theta = (K * r * disc * NormCdf(-d.d2) - S * sigma * pdf / (2 * std::sqrt(T))) / 365.0;
    vega = S * std::sqrt(T) * pdf / 100.0;
    rho = -K * T * disc * NormCdf(-d.d2) / 100.0;
}

namespace {

template <class Value>
double NewtonImpliedVol(const COptionCalc& calc, double S, double K, double r, double T, double target, Value value)
{
    if (target <= 0)
        return 0.0;
    // The starting guess inverts the at-the-money approximation price = 0.398 * S * sigma *
    // sqrt(T). A target of 7.97 with S = 100 and T = 1 starts at about 0.2.
    double sigma = target / S / (std::sqrt(T) * 0.398);
    for (int round = 0; round < 100; ++round) {
        const double diff = target - value(sigma);
        if (std::fabs(diff) < 0.001)
            return sigma;
        // Vega per 1.00 of volatility, not per point as the greeks report it, because sigma is
        // stepped as a fraction. Vega is the same for a call and a put, so one helper serves both.
        const double slope = calc.NormPdf(RawD1(S, K, r, sigma, T)) * S * std::sqrt(T);
        // A nearly flat slope would throw sigma far away, so the search restarts from 0.5 instead
        // of dividing by it.
        sigma = std::fabs(slope) > 1e-10 ? sigma + diff / slope : 0.5;
    }
    return 0.0;
}

template <class Value>
double BisectImpliedVol(double target, Value value)
{
    // The bracket grows 0.3, 0.6, 1.2 and so on until its value reaches the target, which relies
    // on the value rising with sigma. A target that no volatility reaches, such as a call price
    // above S, ends at the limit with 0.
    double upper = 0.3;
    while (target > value(upper)) {
        upper *= 2;
        if (upper > 1e10)
            return 0.0;
    }
    // The lower end is not tested against the target. If the target lies below the value there,
    // the midpoints sink towards 0.00001, and the result is 0 unless one comes within 0.001 of the
    // price.
    double lower = 0.00001;
    for (int round = 0; round < 100; ++round) {
        const double mid = (lower + upper) / 2;
        const double v = value(mid);
        if (std::fabs(v - target) < 0.001)
            return mid;
        if (v < target)
            lower = mid;
        else
            upper = mid;
    }
    return 0.0;
}

} // namespace

double COptionCalc::BsCallImpliedVol(const double& S, const double& K, const double& r, const double& T,
                                     const double& price) const
{
    return NewtonImpliedVol(*this, S, K, r, T, price, [&](double s) { return BsCallPrice(S, K, r, s, T); });
}

double COptionCalc::BsPutImpliedVol(const double& S, const double& K, const double& r, const double& T,
                                    const double& price) const
{
    return NewtonImpliedVol(*this, S, K, r, T, price, [&](double s) { return BsPutPrice(S, K, r, s, T); });
}

double COptionCalc::BsCallImpliedVolBisect(const double& S, const double& K, const double& r, const double& T,
                                           const double& price) const
{
    return BisectImpliedVol(price, [&](double s) { return BsCallPrice(S, K, r, s, T); });
}

double COptionCalc::BsPutImpliedVolBisect(const double& S, const double& K, const double& r, const double& T,
                                          const double& price) const
{
    return BisectImpliedVol(price, [&](double s) { return BsPutPrice(S, K, r, s, T); });
}

double COptionCalc::BsCallImpliedVolRaw(double S, double K, double r, double T, double price) const
{
    // The value at almost no volatility serves as the lowest price the search can explain.
    const double atFloor = BsCallPriceRaw(S, K, r, 0.001, T);
    // An intrinsic value above that floor gives 0. This happens with a negative rate: S = 110, K =
    // 100, r = -0.05 and T = 1 give a floor of about 4.87 against an intrinsic value of 10.
    if (std::max(0.0, S - K) > RoundCents(atFloor) + 0.0001)
        return 0.0;
    double upper = 0.25;
    if (price > atFloor) {
        // Doubling comes before the test, so the first upper end tried is 0.5. A price at or below
        // the floor skips the loop and searches from 0.001 to 0.25.
        do {
            upper *= 2;
            if (upper > 100000)
                return 0.0;
        } while (BsCallPriceRaw(S, K, r, upper, T) < price);
    }
    double lower = 0.001;
    for (int round = 0; round < 400; ++round) {
        const double mid = (lower + upper) / 2;
        const double v = BsCallPriceRaw(S, K, r, mid, T);
        // The tolerance is a whole cent, ten times wider than in the other two searches, so the
        // volatility found is coarser where vega is small.
        if (std::fabs(v - price) < 0.01)
            return mid;
        if (v >= price)
            upper = mid;
        else
            lower = mid;
    }
    return 0.0;
}
