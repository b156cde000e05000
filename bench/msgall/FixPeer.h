// The FIX engine beside our coders: registers its parse and serialise benchmarks for a message of
// the given fields. Only standard types cross this header, as the engine's own is built as C++14.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tvlbench {

using FieldList = std::vector<std::pair<int, std::string>>;

// "<family>/fix_parse" and "<family>/fix_serialise" over a FIX 4.2 message whose body holds the
// same number of fields with the same values (tags moved clear of the FIX header and trailer). The
// fields are made when the benchmark runs, after every static object of the program is built.
void RegisterFixBenchmarks(const std::string& family, std::function<FieldList()> fields);

} // namespace tvlbench
