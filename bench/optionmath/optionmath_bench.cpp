// The implied volatility of one put as the quote record asks for it: the bisection on the American
// dividend tree (N = 30, four dividends) against the Black-Scholes Newton search on the same put.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrontEnd/Zari/optionmath/OptionCalc.h"

namespace {

const COptionCalc kCalc;
constexpr double S = 100.0, K = 105.0, r = 0.04, T = 0.75;
const std::vector<double> kTimes{0.1, 0.3, 0.5, 0.7};
const std::vector<double> kAmounts{0.5, 0.5, 0.5, 0.5};

void BM_DividendPutImpliedVol(benchmark::State& state) {
    const double price = kCalc.DividendPutPrice(S, K, r, 0.3, T, 30, kTimes, kAmounts);
    for (auto _ : state)
        benchmark::DoNotOptimize(kCalc.DividendPutImpliedVol(price, S, K, r, T, 30, kTimes, kAmounts));
}
BENCHMARK(BM_DividendPutImpliedVol);

void BM_BsPutImpliedVol(benchmark::State& state) {
    const double price = kCalc.BsPutPrice(S, K, r, 0.3, T);
    for (auto _ : state)
        benchmark::DoNotOptimize(kCalc.BsPutImpliedVol(S, K, r, T, price));
}
BENCHMARK(BM_BsPutImpliedVol);

} // namespace
