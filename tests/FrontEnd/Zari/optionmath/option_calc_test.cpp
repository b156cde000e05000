// The option calculator against known values, parities, finite differences and round trips of the
// implied-volatility searches, with the edge cases of its approximations and guards.
#include "FrontEnd/Zari/optionmath/OptionCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One const calculator serves all the tests, so no result may depend on an earlier call. The
// checks build on one another: the normal distribution comes first, Black-Scholes prices are held
// to known values and parity, and those prices then act as the reference for the Greeks, the
// volatility searches and the binomial trees. The tree without dividends is in turn the reference
// for the trees with them.
const COptionCalc calc;

TEST(NormalDistribution, ApproximationsAndTheirCutOffs)
{
    // This pins the approximation's own value, 2.4e-8 below one half. A more exact distribution
    // function would fail here, and the zero-volatility test below builds on the same value.
    EXPECT_NEAR(calc.NormCdf(0.0), 0.499999976, 1e-9);
    EXPECT_LT(calc.NormCdf(6.0), 1.0);
    // The cut-off is strict: 6 itself is still computed, and only beyond it does the result become
    // exactly 1, or exactly 0 on the other side.
    EXPECT_EQ(calc.NormCdf(6.0000001), 1.0);
    EXPECT_GT(calc.NormCdf(-6.0), 0.0);
    EXPECT_EQ(calc.NormCdf(-6.0000001), 0.0);
    EXPECT_NEAR(calc.NormCdf(1.0), 0.841344746, 1e-6);
    EXPECT_NEAR(calc.NormCdf(-1.0) + calc.NormCdf(1.0), 1.0, 1e-12);
    EXPECT_NEAR(calc.NormPdf(0.0), 0.398942280401, 1e-12);

    EXPECT_EQ(calc.NormInv(0.5), 0.0);
    EXPECT_EQ(calc.NormInv(0.0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(calc.NormInv(1.0), std::numeric_limits<double>::infinity());
    // The points lie in mirrored pairs about one half, such as 0.02425 and 0.97575, so both tails
    // and the middle make the round trip. The tolerance has to cover the errors of both
    // approximations together.
    for (double p : {0.001, 0.02, 0.02425, 0.3, 0.97575, 0.98, 0.999})
        EXPECT_NEAR(calc.NormCdf(calc.NormInv(p)), p, 2e-6) << p;
    EXPECT_NEAR(calc.NormInv(1 - 0.01), -calc.NormInv(0.01), 1e-12);
}

TEST(BlackScholes, KnownValuesAndParity)
{
    const double S = 100, K = 100, r = 0.05, sigma = 0.2, T = 1;
    const double call = calc.BsCallPrice(S, K, r, sigma, T);
    const double put = calc.BsPutPrice(S, K, r, sigma, T);
    EXPECT_NEAR(call, 10.4506, 1e-3);
    EXPECT_NEAR(put, 5.5735, 1e-3);
    // Put-call parity: 100 - 100 * e^-0.05 is 4.8771, which is also 10.4506 - 5.5735.
    EXPECT_NEAR(call - put, S - K * std::exp(-r * T), 1e-6);
    EXPECT_NEAR(calc.BsCallPriceRaw(S, K, r, sigma, T), call, 1e-12);
    // Here d1 and d2 are about 11, far past the distribution's cut-off at 6, so the put must come
    // out as exactly 0 and not merely close to it.
    EXPECT_EQ(calc.BsPutPrice(200, 100, r, 0.2, 0.1), 0.0); // never below 0
}

TEST(BlackScholes, ZeroVolatilityUsesTheGuard)
{
    const double S = 100, K = 90, r = 0.05, T = 0.5;
    // Either pair makes sigma * sqrt(T) zero, which the usual formula divides by. The guard's
    // result is pinned as it is: both distribution terms take their value at 0. For the first pair
    // that gives 50 - 45 * e^-0.025, about 6.11, which is half of the discounted intrinsic value
    // of 12.22.
    for (auto [sigma, t] : {std::pair{0.0, T}, {0.3, 0.0}}) {
        // S/2 - K e^(-rT)/2, with the approximation's value of the distribution at 0
        const double half = calc.NormCdf(0.0);
        EXPECT_DOUBLE_EQ(calc.BsCallPrice(S, K, r, sigma, t), std::max(0.0, S * half - K * std::exp(-r * t) * half));
        EXPECT_NEAR(calc.BsCallPrice(S, K, r, sigma, t), S / 2 - K * std::exp(-r * t) / 2, 1e-5);
        EXPECT_NEAR(calc.BsCallDelta(S, K, r, sigma, t), 0.5, 1e-7);
    }
    double delta, gamma, theta, vega, rho;
    calc.BsCallGreeks(S, K, r, 0.0, T, delta, gamma, theta, vega, rho);
    EXPECT_EQ(gamma, 0.0);
    EXPECT_NEAR(calc.BsPutDelta(S, K, r, 0.0, T), -0.5, 1e-7);
}

TEST(BlackScholes, GreeksMatchFiniteDifferences)
{
    const double S = 105, K = 100, r = 0.04, sigma = 0.3, T = 0.75, h = 1e-3;
    for (bool call : {true, false}) {
        // Picks the call or the put pricer, so the same difference formulas check both sets of
        // Greeks.
        auto price = [&](double s, double k, double rr, double v, double t) {
            return call ? calc.BsCallPrice(s, k, rr, v, t) : calc.BsPutPrice(s, k, rr, v, t);
        };
        double delta, gamma, theta, vega, rho;
        if (call)
            calc.BsCallGreeks(S, K, r, sigma, T, delta, gamma, theta, vega, rho);
        else
            calc.BsPutGreeks(S, K, r, sigma, T, delta, gamma, theta, vega, rho);
        EXPECT_NEAR(delta, (price(S + h, K, r, sigma, T) - price(S - h, K, r, sigma, T)) / (2 * h), 1e-4);
        // The second difference is divided by h * h, which is 1e-6, so tiny errors in the prices
        // grow a millionfold; hence the wider tolerance than for delta.
        EXPECT_NEAR(gamma,
                    (price(S + h, K, r, sigma, T) - 2 * price(S, K, r, sigma, T) + price(S - h, K, r, sigma, T)) /
                        (h * h),
                    1e-3);
        // Vega and rho are quoted per percentage point, hence the division by 100. Theta is per
        // calendar day and negated, because passing time shortens T.
        EXPECT_NEAR(vega, (price(S, K, r, sigma + h, T) - price(S, K, r, sigma - h, T)) / (2 * h) / 100, 1e-4);
        EXPECT_NEAR(rho, (price(S, K, r + h, sigma, T) - price(S, K, r - h, sigma, T)) / (2 * h) / 100, 1e-4);
        EXPECT_NEAR(theta, -(price(S, K, r, sigma, T + h) - price(S, K, r, sigma, T - h)) / (2 * h) / 365, 1e-4);
        EXPECT_NEAR(delta, call ? calc.BsCallDelta(S, K, r, sigma, T) : calc.BsPutDelta(S, K, r, sigma, T), 1e-15);
    }
}

TEST(BlackScholes, ImpliedVolatilitySearchesFindTheVolatility)
{
    const double S = 50, K = 55, r = 0.03, T = 0.5, sigma = 0.35;
    const double call = calc.BsCallPrice(S, K, r, sigma, T);
    const double put = calc.BsPutPrice(S, K, r, sigma, T);
    // The divisor is the at-the-money vega, 50 * 0.7071 * 0.3989 or about 14.1, which turns a
    // price error into a volatility error: 0.002 / 14.1 is about 0.00014. The raw search is
    // allowed twenty times that.
    const double tolerance = 0.002 / (S * std::sqrt(T) * calc.NormPdf(0.0)); // a price error of 0.001 or so
    EXPECT_NEAR(calc.BsCallImpliedVol(S, K, r, T, call), sigma, tolerance);
    EXPECT_NEAR(calc.BsPutImpliedVol(S, K, r, T, put), sigma, tolerance);
    EXPECT_NEAR(calc.BsCallImpliedVolBisect(S, K, r, T, call), sigma, tolerance);
    EXPECT_NEAR(calc.BsPutImpliedVolBisect(S, K, r, T, put), sigma, tolerance);
    EXPECT_NEAR(calc.BsCallImpliedVolRaw(S, K, r, T, call), sigma, 20 * tolerance);

    // A price of zero or less returns 0 as the mark for no volatility.
    EXPECT_EQ(calc.BsCallImpliedVol(S, K, r, T, 0.0), 0.0);
    EXPECT_EQ(calc.BsPutImpliedVol(S, K, r, T, -1.0), 0.0);
    // a price below intrinsic value has no volatility
    EXPECT_EQ(calc.BsCallImpliedVolRaw(100, 50, r, T, 10.0), 0.0);
}

TEST(BlackScholes, FlatSlopeRestartsTheNewtonSearch)
{
    // The first guess lies so far out of the money that the slope vanishes; the search restarts
    // from 0.5 and still finds the volatility.
    const double S = 100, K = 150, r = 0.0, T = 0.1, sigma = 1.0;
    const double price = calc.BsCallPrice(S, K, r, sigma, T);
    // The last check accepts a price error of 0.001, so a price below that would be matched even
    // by a volatility near zero. This one is about 1.8.
    ASSERT_GT(price, 0.001);
    const double iv = calc.BsCallImpliedVol(S, K, r, T, price);
    ASSERT_GT(iv, 0.0);
    EXPECT_NEAR(calc.BsCallPrice(S, K, r, iv, T), price, 0.001);
}

TEST(BinomialTrees, CrrConvergesAndValuesEarlyExercise)
{
    const double S = 100, K = 100, r = 0.05, sigma = 0.25, T = 1;
    // Without dividends an American call is worth the European one.
    EXPECT_NEAR(calc.CrrCallPrice(S, K, r, sigma, T, 500), calc.BsCallPrice(S, K, r, sigma, T), 0.02);
    // An American put in the money is worth more than the European one.
    EXPECT_GT(calc.CrrPutPrice(90, K, 0.08, sigma, T, 200), calc.BsPutPrice(90, K, 0.08, sigma, T) + 0.05);
    // Immediate exercise pays 50, while the European put is worth only about 45, so a tree that
    // skipped the exercise test would fall short.
    EXPECT_GE(calc.CrrPutPrice(50, K, r, sigma, T, 50), K - 50 - 1e-12);
    // Steps below one are taken as one.
    EXPECT_EQ(calc.CrrCallPrice(S, K, r, sigma, T, 0), calc.CrrCallPrice(S, K, r, sigma, T, 1));
}

TEST(BinomialTrees, CrrGreeksAgreeWithBlackScholesForCalls)
{
    // Without dividends early exercise of a call does not pay, so Black-Scholes is a fair
    // reference for the tree. That does not hold for an American put, so the put is checked only
    // for finite values and the sign of its delta.
    const double S = 100, K = 95, r = 0.03, sigma = 0.3, T = 0.5;
    double d, g, th, v, rh, bd, bg, bth, bv, brh;
    calc.CrrCallGreeks(S, K, r, sigma, T, 300, d, g, th, v, rh);
    calc.BsCallGreeks(S, K, r, sigma, T, bd, bg, bth, bv, brh);
    EXPECT_NEAR(d, bd, 0.01);
    EXPECT_NEAR(g, bg, 0.003);
    EXPECT_NEAR(th, bth, 0.005);
    EXPECT_NEAR(v, bv, 0.01);  // the tree bumps sigma by 0.02
    EXPECT_NEAR(rh, brh, 0.03); // and r by 0.05
    calc.CrrPutGreeks(S, K, r, sigma, T, 1, d, g, th, v, rh); // one step is taken as two
    EXPECT_TRUE(std::isfinite(d) && std::isfinite(g) && std::isfinite(th));
    EXPECT_LT(d, 0.0);
}

TEST(BinomialTrees, DividendTreesFollowTheDividends)
{
    const double S = 100, K = 100, r = 0.05, sigma = 0.3, T = 0.5;
    const int N = 40;
    EXPECT_EQ(calc.DividendCallPrice(S, K, r, sigma, T, N, {}, {}), calc.EvenTreeCallPrice(S, K, r, sigma, T, N));
    EXPECT_EQ(calc.DividendPutPrice(S, K, r, sigma, T, N, {}, {}), calc.EvenTreePutPrice(S, K, r, sigma, T, N));
    const double call = calc.EvenTreeCallPrice(S, K, r, sigma, T, N);
    const double put = calc.EvenTreePutPrice(S, K, r, sigma, T, N);
    // The two lists run in parallel, times first and amounts second, so sorting the schedule must
    // move each amount with its time. A dividend lowers the share price, which takes value from
    // the call and adds it to the put.
    EXPECT_LT(calc.DividendCallPrice(S, K, r, sigma, T, N, {0.2}, {3.0}), call);
    EXPECT_GT(calc.DividendPutPrice(S, K, r, sigma, T, N, {0.2}, {3.0}), put);
    // the schedule is taken in time order, and a dividend after expiry cannot matter
    EXPECT_EQ(calc.DividendCallPrice(S, K, r, sigma, T, N, {0.3, 0.1}, {1.0, 2.0}),
              calc.DividendCallPrice(S, K, r, sigma, T, N, {0.1, 0.3}, {2.0, 1.0}));
    EXPECT_EQ(calc.DividendCallPrice(S, K, r, sigma, T, N, {0.7}, {5.0}), call);
}

TEST(BinomialTrees, DividendPutGoesOnWithTheStepsLeft)
{
    // Four steps, the dividend at half time: two steps, then a two-step tree from each node less
    // the dividend (not a fresh four-step one).
    const double S = 100, K = 105, r = 0.05, sigma = 0.3, T = 0.5, D = 2.0;
    const int N = 4;
    // One step lasts T / 4 = 0.125, so u is about 1.112. After two steps the three prices are
    // about 80.9, 100 and 123.6, stored from lowest to highest.
    const double u = std::exp(sigma * std::sqrt(T / N)), d = 1 / u, R = std::exp(r * T / N);
    double price[3] = {S * d * d, S, S * u * u}, value[3];
    // At each node the holder takes the better of going on at the price less the dividend, with
    // half the time and half the steps, and exercising just before it falls. At the middle node
    // exercising pays 105 - 100 = 5.
    for (int i = 0; i < 3; ++i)
        value[i] = std::max(calc.EvenTreePutPrice(price[i] - D, K, r, sigma, T / 2, N / 2), K - price[i]);
    // Walks back to the root in place. Going upwards in i is required, since each node reads entry
    // i + 1 of the later step before that entry is overwritten; the answer ends in value[0].
    for (int step = 1; step >= 0; --step)
        for (int i = 0; i <= step; ++i) {
            value[i] = (0.5 * value[i + 1] + 0.5 * value[i]) / R;
            price[i] = price[i + 1] * d;
            value[i] = std::max(value[i], K - price[i]);
        }
    EXPECT_NEAR(calc.DividendPutPrice(S, K, r, sigma, T, N, {T / 2}, {D}), value[0], 1e-9);
}

TEST(BinomialTrees, DividendImpliedVolatilityRoundTrips)
{
    const double S = 100, K = 100, r = 0.05, T = 0.5, sigma = 0.35;
    const int N = 20;
    const double call = calc.DividendCallPrice(S, K, r, sigma, T, N, {0.2}, {2.0});
    // The price comes first here, whereas the Black-Scholes searches take it last. All of these
    // are plain doubles, so a mix-up would compile without complaint.
    EXPECT_NEAR(calc.DividendCallImpliedVol(call, S, K, r, T, N, {0.2}, {2.0}), sigma, 0.02);
    const double put = calc.DividendPutPrice(S, K, r, sigma, T, N, {0.2}, {2.0});
    EXPECT_NEAR(calc.DividendPutImpliedVol(put, S, K, r, T, N, {0.2}, {2.0}), sigma, 0.02);
    EXPECT_EQ(calc.DividendCallImpliedVol(0.0, S, K, r, T, N, {}, {}), 0.0);
    EXPECT_EQ(calc.DividendPutImpliedVol(0.0, S, K, r, T, N, {}, {}), 0.0);
}

} // namespace
