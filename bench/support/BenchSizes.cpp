// The run of the sized benchmarks: takes "--name=a,b,c" size lists off the command line, registers
// the deferred benchmarks with them, then hands the rest of the line to Google Benchmark.
#include "bench/support/BenchSizes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace tvl::bench {
namespace {

// Three function-local statics carry the state between registration and the run: size lists from
// the command line, names that were asked for, and callbacks still waiting. They are built on
// first use, so a Deferred object constructed during static initialization finds its list ready.
// RunBenchmarks stores the given lists, runs the callbacks, whose calls of Sizes mark names as
// asked for, and then rejects a given name that has no mark. Sizes called before RunBenchmarks has
// split the line can only return the defaults.
std::map<std::string, std::string>& Given() {
    static std::map<std::string, std::string> given;
    return given;
}

std::map<std::string, bool>& Asked() {
    static std::map<std::string, bool> asked;
    return asked;
}

std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

// Accepts the whole text or nothing: "250,1000" gives 250 and 1000, while "5x", "0" and an empty
// text fail. After a failure out may still hold the items before the bad one.
bool ParseList(const std::string& text, std::vector<std::int64_t>& out) {
    out.clear();
    std::size_t at = 0;
    // The test is <= so that a trailing comma, as in "250,", leads to one more pass with an empty
    // item, which fails.
    while (at <= text.size()) {
        const std::size_t comma = text.find(',', at);
        const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const long long v = std::strtoll(item.c_str(), &end, 10);
        if (item.empty() || end == nullptr || *end != '\0' || v <= 0)
            return false;
        out.push_back(v);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return !out.empty();
}

} // namespace

std::vector<std::int64_t> Sizes(const std::string& name, std::vector<std::int64_t> defaults) {
    // Marked even when the defaults are used, since the mark means that some registration knows
    // the name.
    Asked()[name] = true;
    auto it = Given().find(name);
    if (it == Given().end())
        return defaults;
    std::vector<std::int64_t> values;
    if (!ParseList(it->second, values)) {
        std::fprintf(stderr, "--%s=%s: a list of positive whole numbers is expected\n", name.c_str(),
                     it->second.c_str());
        std::exit(2);
    }
    return values;
}

Deferred::Deferred(std::function<void()> fn) { Pending().push_back(std::move(fn)); }

benchmark::internal::Benchmark* RegisterSized(const char* benchName, void (*fn)(benchmark::State&),
                                              const std::string& sizeName, std::vector<std::int64_t> defaults) {
    auto* b = benchmark::RegisterBenchmark(benchName, fn);
    b->ArgName(sizeName);
    for (std::int64_t n : Sizes(sizeName, std::move(defaults)))
        b->Arg(n);
    return b;
}

} // namespace tvl::bench

int tvl::bench::RunBenchmarks(int argc, char** argv) {
    // Size lists are "--word=digits[,digits...]" with a word Google Benchmark does not use itself.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* eq = std::strchr(a, '=');
        // Takes "--positions=250" but leaves "--benchmark_filter=9" and "--v=2" in the line. A
        // value that does not begin with a digit stays there too. A name given twice keeps its
        // last list.
        const bool sizeLike = std::strncmp(a, "--", 2) == 0 && std::strncmp(a, "--benchmark", 11) != 0 &&
                              std::strncmp(a, "--v=", 4) != 0 && eq != nullptr && eq[1] >= '0' && eq[1] <= '9';
        if (sizeLike)
            tvl::bench::Given()[std::string(a + 2, eq)] = eq + 1;
        else
            rest.push_back(argv[i]);
    }
    // Must run before the check below, because the callbacks are what marks names as asked for.
    for (auto& fn : tvl::bench::Pending())
        fn();
    for (const auto& [name, value] : tvl::bench::Given())
        if (!tvl::bench::Asked().count(name)) {
            std::fprintf(stderr, "%s: no benchmark here takes --%s\n", argv[0], name.c_str());
            return 2;
        }
    int n = static_cast<int>(rest.size());
    // Added after n is taken, so the array ends in a null pointer, as argv does, without counting
    // it.
    rest.push_back(nullptr);
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
