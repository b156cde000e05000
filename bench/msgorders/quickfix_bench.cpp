// The same work done by a FIX engine for comparison: a NewOrderSingle with 20 body fields, built
// and written out, and parsed from its text (no data dictionary, as the order decode has none).
// The engine's headers carry dynamic exception specifications, so this file is built as C++14.
#include <benchmark/benchmark.h>

#include <utility>

#include <quickfix/Message.h>

namespace {

FIX::Message MakeNewOrderSingle() {
    FIX::Message m;
    auto& h = m.getHeader();
    h.setField(8, "FIX.4.2");
    h.setField(35, "D");
    h.setField(49, "DESK7");
    h.setField(56, "SERVER");
    h.setField(34, "123");
    h.setField(52, "20240131-09:30:00");
    const std::pair<int, const char*> body[] = {
        {1, "ACCT0001"},  {11, "CL0000123456"}, {21, "1"},       {55, "IBM"},     {207, "N"},
        {54, "1"},        {38, "1000"},         {111, "100"},    {40, "2"},       {44, "101.25"},
        {59, "0"},        {100, "ARCA"},        {204, "0"},      {58, "note"},    {60, "20240131-09:30:00"},
        {75, "20240131"}, {109, "st01"},        {116, "4242"},   {142, "desk7"},  {6408, "0.1"},
    };
    for (const auto& field : body)
        m.setField(field.first, field.second);
    return m;
}

void BM_FixEncodeNewOrderSingle(benchmark::State& state) {
    FIX::Message m = MakeNewOrderSingle();
    std::string out;
    for (auto _ : state) {
        m.toString(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
    state.counters["frame_bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FixEncodeNewOrderSingle);

void BM_FixDecodeNewOrderSingle(benchmark::State& state) {
    const std::string frame = MakeNewOrderSingle().toString();
    for (auto _ : state) {
        FIX::Message m;
        m.setString(frame, false);
        benchmark::DoNotOptimize(m.getFieldRef(38).getString().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_FixDecodeNewOrderSingle);

} // namespace
