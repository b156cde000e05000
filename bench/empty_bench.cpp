// The floor every other benchmark is read against: an empty loop.
#include <benchmark/benchmark.h>

static void BM_Empty(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Empty);
