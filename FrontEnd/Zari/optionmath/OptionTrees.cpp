// The binomial part of the option calculator: Cox-Ross-Rubinstein values and greeks, the tree
// with even weights, the tree restarted at each cash dividend, and their implied volatilities.
#include "FrontEnd/Zari/optionmath/OptionCalc.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The cut is towards zero, so this rounds to the nearest cent for amounts that are not negative:
// 1.237 becomes 124.2, then 124, then 1.24.
double RoundCents(double x) { return std::trunc(x * 100.0 + 0.5) / 100.0; }

// Negative when exercise would lose money. Callers take the maximum with zero or with the value of
// holding on, so a negative result does not stay in a node.
double Exercise(bool call, double price, double K) { return call ? price - K : K - price; }

// d^n as the trees take it: d * d for two steps, a power otherwise.
double DownPower(double d, int n) { return n == 2 ? d * d : std::pow(d, n); }

// One step of a recombining tree, indexed by the number of up moves. After a rollback to step s
// only entries 0 to s belong to that step; the higher ones are left over from later steps.
struct Tree {
    std::vector<double> price, value;
    double u = 0, d = 0, R = 0, p = 0, dt = 0;
};

// Builds the tree's terminal step and rolls it back to step stopAt (0 for the root value). With
// even weights each node is the plain average of its successors.
Tree RollBack(double S, double K, double r, double sigma, double T, int N, bool call, bool even, int stopAt)
{
    Tree t;
    t.dt = T / N;
    t.R = std::exp(r * t.dt);
    t.u = std::exp(sigma * std::sqrt(t.dt));
    t.d = 1.0 / t.u;
    // The weight that makes the price grow at the rate r on average. It needs u and d to differ,
    // so sigma and T must be positive. For r = 0.05, sigma = 0.2, T = 1 and N = 1, u is 1.2214, d
    // is 0.8187 and p is about 0.577. Even weights do not read it.
    t.p = (t.R - t.d) / (t.u - t.d);
    const double wUp = even ? 0.5 : t.p;
    const double wDown = even ? 0.5 : 1.0 - t.p;
    t.price.resize(static_cast<std::size_t>(N) + 1);
    t.value.resize(static_cast<std::size_t>(N) + 1);
    // Starts at the node with down moves only. Each higher index swaps one down move for an up
    // move, a factor of u / d, which is u * u because d is 1 / u.
    t.price[0] = S * DownPower(t.d, N);
    for (int i = 1; i <= N; ++i)
        t.price[i] = t.price[i - 1] * t.u * t.u;
    for (int i = 0; i <= N; ++i)
        t.value[i] = std::max(0.0, Exercise(call, t.price[i], K));
    // Works in place, so i must rise: entry i + 1 still holds the later step when entry i is
    // overwritten. Running i downwards would mix two steps.
    for (int step = N - 1; step >= stopAt; --step)
        for (int i = 0; i <= step; ++i) {
            // Continuing the one-step example with S = K = 100, the end values are 22.14 and 0,
            // and the root becomes 0.577 * 22.14 / 1.0513, about 12.16.
            t.value[i] = (wUp * t.value[i + 1] + wDown * t.value[i]) / t.R;
            // One down move from the upper successor's price leads back to this node's price,
            // since u * d is 1.
            t.price[i] = t.price[i + 1] * t.d;
            // The better of holding and exercising is kept at each node, which makes the value
            // American.
            t.value[i] = std::max(t.value[i], Exercise(call, t.price[i], K));
        }
    return t;
}

double CrrValue(double S, double K, double r, double sigma, double T, int N, bool call)
{
    return std::max(0.0, RollBack(S, K, r, sigma, T, std::max(N, 1), call, false, 0).value[0]);
}

void CrrGreeks(const COptionCalc&, double S, double K, double r, double sigma, double T, int N, bool call,
               double& delta, double& gamma, double& theta, double& vega, double& rho)
{
    // Delta, gamma and theta read the three nodes of step 2, so the tree needs at least two steps.
    // The raised N also goes to the shifted trees below, so that differences come from the input
    // and not from the step count.
    N = std::max(N, 2);
    // Stops at step 2 to keep its nodes; the last two steps are then done by hand, because a full
    // rollback would overwrite the values needed here.
    Tree t = RollBack(S, K, r, sigma, T, N, call, false, 2);
    const double vdd = t.value[0], vud = t.value[1], vuu = t.value[2];
    auto node = [&](double up, double down, double price) {
        return std::max((t.p * up + (1 - t.p) * down) / t.R, Exercise(call, price, K));
    };
    // The middle price of step 2 is S again, so one down move from it gives S * d. In the same way
    // the top price times d gives S * u.
    const double vd = node(vud, vdd, t.price[1] * t.d);
    const double vu = node(vuu, vud, t.price[2] * t.d);
    const double v0 = node(vu, vd, S);
    const double u = t.u, d = t.d;
    const double spread = S * u - S * d;
    delta = spread == 0 ? 0.0 : (vu - vd) / spread;
    const double half = (u * u - d * d) * S / 2;
    // The difference of the two slopes above and below S, divided by half the distance between the
    // outer prices, which is the distance between the midpoints of the two slopes.
    gamma = half == 0 ? 0.0 : ((vuu - vud) / ((u * u - 1) * S) - (vud - vdd) / ((1 - d * d) * S)) / half;
    // The middle node of step 2 has the same price S two steps later, so the difference to the
    // root is time decay alone; it is then scaled from years to days.
    theta = (vud - v0) / (2 * t.dt) / 365.0;
    // A one-sided difference over two volatility points, scaled to one: a rise of 0.78 gives 0.39.
    // Rho does the same over five rate points. Each costs another full tree.
    vega = (CrrValue(S, K, r, sigma + 0.02, T, N, call) - v0) / 0.02 / 100.0;
    rho = (CrrValue(S, K, r + 0.05, sigma, T, N, call) - v0) / 0.05 / 100.0;
}

// The dividend schedule in time order, without dividends that fall outside the option's life.
void NormaliseSchedule(double T, std::vector<double>& times, std::vector<double>& amounts)
{
    // Entries without a partner in the other list are dropped. Sorting indices rather than the
    // lists keeps each amount with its time, and dividends at equal times keep their given order.
    const std::size_t n = std::min(times.size(), amounts.size());
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
    std::vector<double> t, a;
    // A dividend at time 0 is kept and one exactly at T is dropped. DividendValue divides by T and
    // subtracts earlier times from later ones, so it needs this filter and this order.
    for (std::size_t i : order)
        if (times[i] >= 0 && times[i] < T) {
            t.push_back(times[i]);
            a.push_back(amounts[i]);
        }
    times.swap(t);
    amounts.swap(a);
}

double EvenValue(double S, double K, double r, double sigma, double T, int N, bool call)
{
    return RollBack(S, K, r, sigma, T, std::max(N, 1), call, true, 0).value[0];
}

// The tree restarted at the first dividend: the nodes of that step continue on a new tree from
// the price less the dividend, with the steps that are left (N - n). A put that restarted with all
// N steps at each dividend would grow as N^(dividends+1) and stall an implied volatility search.
double DividendValue(double S, double K, double r, double sigma, double T, int N, const std::vector<double>& times,
                     const std::vector<double>& amounts, std::size_t first, bool call)
{
    N = std::max(N, 1);
    if (first >= times.size())
        return EvenValue(S, K, r, sigma, T, N, call);
    const double t1 = times[first];
    const double D1 = amounts[first];
    const double R = std::exp(r * T / N);
    const double u = std::exp(sigma * std::sqrt(T / N));
    const double d = 1.0 / u;
    // The dividend's step, rounded down: t1 = 0.25, T = 1 and N = 10 give n = 2, with 8 steps left
    // for the remaining 0.75 years. The limit keeps N - n from going below zero.
    const int n = std::min(static_cast<int>(t1 / T * N), N);
    // Later times are counted from this dividend, as the new tree starts there. Entries up to
    // first stay zero and are not read, and the positions still match those in amounts.
    std::vector<double> shifted(times.size());
    for (std::size_t j = first + 1; j < times.size(); ++j)
        shifted[j] = times[j] - t1;
    std::vector<double> price(static_cast<std::size_t>(n) + 1), value(static_cast<std::size_t>(n) + 1);
    price[0] = S * DownPower(d, n);
    for (int i = 1; i <= n; ++i)
        price[i] = price[i - 1] * u * u;
    for (int i = 0; i <= n; ++i) {
        const double cont =
            DividendValue(price[i] - D1, K, r, sigma, T - t1, N - n, shifted, amounts, first + 1, call);
        // Exercise is compared at the price before the dividend, so a call can be exercised just
        // ahead of it: at a price of 110 with K = 100 it yields 10 even if holding on from the
        // reduced price is worth only 8.
        value[i] = std::max(cont, Exercise(call, price[i], K));
    }
    // The steps before the dividend roll back in place as in RollBack, and i must rise here for
    // the same reason.
    for (int step = n - 1; step >= 0; --step)
        for (int i = 0; i <= step; ++i) {
            value[i] = (0.5 * value[i + 1] + 0.5 * value[i]) / R;
            price[i] = price[i + 1] * d;
            value[i] = std::max(value[i], Exercise(call, price[i], K));
        }
    return value[0];
}

} // namespace

double COptionCalc::CrrCallPrice(const double& S, const double& K, const double& r, const double& sigma,
                                 const double& T, const int& N) const
{
    return CrrValue(S, K, r, sigma, T, N, true);
}

double COptionCalc::CrrPutPrice(const double& S, const double& K, const double& r, const double& sigma,
                                const double& T, const int& N) const
{
    return CrrValue(S, K, r, sigma, T, N, false);
}

void COptionCalc::CrrCallGreeks(const double& S, const double& K, const double& r, const double& sigma,
                                const double& T, const int& N, double& delta, double& gamma, double& theta,
                                double& vega, double& rho) const
{
    CrrGreeks(*this, S, K, r, sigma, T, N, true, delta, gamma, theta, vega, rho);
}

void COptionCalc::CrrPutGreeks(const double& S, const double& K, const double& r, const double& sigma,
                               const double& T, const int& N, double& delta, double& gamma, double& theta,
                               double& vega, double& rho) const
{
    CrrGreeks(*this, S, K, r, sigma, T, N, false, delta, gamma, theta, vega, rho);
}

double COptionCalc::EvenTreeCallPrice(double S, double K, double r, double sigma, double T, int N) const
{
    return EvenValue(S, K, r, sigma, T, N, true);
}

double COptionCalc::EvenTreePutPrice(double S, double K, double r, double sigma, double T, int N) const
{
    return EvenValue(S, K, r, sigma, T, N, false);
}

double COptionCalc::DividendCallPrice(double S, double K, double r, double sigma, double T, int N,
                                      std::vector<double> times, std::vector<double> amounts) const
{
    // The lists are passed by value, so sorting and filtering them leaves the caller's schedule as
    // it was.
    NormaliseSchedule(T, times, amounts);
    return DividendValue(S, K, r, sigma, T, N, times, amounts, 0, true);
}

double COptionCalc::DividendPutPrice(double S, double K, double r, double sigma, double T, int N,
                                     std::vector<double> times, std::vector<double> amounts) const
{
    NormaliseSchedule(T, times, amounts);
    return DividendValue(S, K, r, sigma, T, N, times, amounts, 0, false);
}

double COptionCalc::DividendCallImpliedVol(double price, double S, double K, double r, double T, int N,
                                           std::vector<double> times, std::vector<double> amounts) const
{
    if (price == 0)
        return 0.0;
    // Done once ahead of the search, because the lambda refers to these lists and values a whole
    // tree for each trial sigma.
    NormaliseSchedule(T, times, amounts);
    auto value = [&](double sigma) { return DividendValue(S, K, r, sigma, T, N, times, amounts, 0, true); };
    // A price below the intrinsic value is raised to it: S = 105, K = 100 and a price of 4 search
    // for 5.
    double target = std::max(S - K, price);
    if (target > S)
        target = S - 0.001;
    target = RoundCents(target);
    double upper = 0.7;
    if (target > RoundCents(value(upper))) {
        do {
            upper *= 2;
            // This failure result differs from the 0 for a zero price, so callers must test for it
            // before using the result as a volatility. The last upper end tried is 716.8.
            if (upper > 1000)
                return -1000.0;
        } while (value(upper) < target);
    }
    double lower = 0.001;
    for (int round = 0; round < 100; ++round) {
        const double mid = (lower + upper) / 2;
        // Both sides are in whole cents here, while the put search compares the unrounded value
        // with its rounded target.
        const double diff = RoundCents(value(mid)) - target;
        if (std::fabs(diff) < 0.01)
            return mid;
        if (diff < 0)
            lower = mid;
        else
            upper = mid;
    }
    return -1000.0;
}

double COptionCalc::DividendPutImpliedVol(double price, double S, double K, double r, double T, int N,
                                          std::vector<double> times, std::vector<double> amounts) const
{
    if (price == 0)
        return 0.0;
    NormaliseSchedule(T, times, amounts);
    auto value = [&](double sigma) { return DividendValue(S, K, r, sigma, T, N, times, amounts, 0, false); };
    // The put's intrinsic value is the lower limit: S = 95, K = 100 and a price of 3 search for 5.
    double target = std::max(K - S, price);
    if (target > K)
        target = K - 0.001;
    target = RoundCents(target);
    double upper = 0.3;
    if (target > value(upper)) {
        do {
            upper *= 2;
            // Failure gives 0 here, the same result as for a zero price, unlike the call's -1000.
            if (upper > 1000)
                return 0.0;
        } while (value(upper) < target);
    }
    double lower = 0.001;
    for (int round = 0; round < 100; ++round) {
        const double mid = (lower + upper) / 2;
        const double diff = value(mid) - target;
        if (std::fabs(diff) < 0.01)
            return mid;
        // Relies on the value rising with sigma: too low a value moves the lower end up, otherwise
        // the upper end comes down.
        if (diff < 0)
            lower = mid;
        else
            upper = mid;
    }
    return 0.0;
}
