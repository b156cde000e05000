// Sizes a benchmark runs at, named on its command line ("--positions=250,1000,8000"), so growth is
// measured without editing code; benchmarks that take sizes register after the line is read.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace tvl::bench {

// The values given as --name=a,b,c on the command line, else the defaults. Names are declared by
// use: a name no registration asked for is an unknown argument.
std::vector<std::int64_t> Sizes(const std::string& name, std::vector<std::int64_t> defaults);

// Runs fn after the command line's sizes are known and before the benchmarks are chosen.
struct Deferred {
    explicit Deferred(std::function<void()> fn);
};

// A benchmark run once per size of the named list (its argument, state.range(0)).
benchmark::internal::Benchmark* RegisterSized(const char* benchName, void (*fn)(benchmark::State&),
                                              const std::string& sizeName, std::vector<std::int64_t> defaults);

// Reads the sizes, registers the deferred benchmarks and runs the chosen ones: the whole main of a
// sized program (BenchMain.cpp), or the middle of a program's own main.
int RunBenchmarks(int argc, char** argv);

} // namespace tvl::bench
