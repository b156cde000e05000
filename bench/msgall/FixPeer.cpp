// The FIX engine's side of the comparison: a message built from the same field values, written out
// with its length and checksum, and parsed back from its text without a data dictionary.
// The engine's headers carry dynamic exception specifications, so this file is built as C++14.
#include "bench/msgall/FixPeer.h"

#include <benchmark/benchmark.h>

#include <quickfix/Message.h>

namespace tvlbench {

namespace {

// Body tags start here, so none is taken for a header or trailer field on parsing.
const int kTagBase = 10000;

FIX::Message Build(const FieldList& fields) {
    FIX::Message m;
    FIX::Header& h = m.getHeader();
    h.setField(8, "FIX.4.2");
    h.setField(35, "D");
    h.setField(49, "DESK7");
    h.setField(56, "SERVER");
    h.setField(34, "123");
    h.setField(52, "20240131-09:30:00");
    for (std::size_t i = 0; i < fields.size(); ++i)
        m.setField(kTagBase + static_cast<int>(i), fields[i].second);
    return m;
}

} // namespace

void RegisterFixBenchmarks(const std::string& family, std::function<FieldList()> makeFields) {
    benchmark::RegisterBenchmark((family + "/fix_serialise").c_str(), [makeFields](benchmark::State& state) {
        const FieldList fields = makeFields();
        FIX::Message m = Build(fields);
        std::string out;
        for (auto _ : state) {
            m.toString(out);
            benchmark::DoNotOptimize(out.data());
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
        state.counters["bytes"] = static_cast<double>(out.size());
        state.counters["fields"] = static_cast<double>(fields.size());
    });
    benchmark::RegisterBenchmark((family + "/fix_parse").c_str(), [makeFields](benchmark::State& state) {
        const FieldList fields = makeFields();
        const std::string frame = Build(fields).toString();
        for (auto _ : state) {
            FIX::Message m;
            m.setString(frame, false);
            benchmark::DoNotOptimize(&m);
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
        state.counters["bytes"] = static_cast<double>(frame.size());
        state.counters["fields"] = static_cast<double>(fields.size());
    });
}

} // namespace tvlbench
