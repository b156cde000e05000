// Encode and decode of typical frames through the field tables, in ns per frame and bytes per
// second: an order-sized flat message with two legs, and a compressed list reply of 50 items.
#include <benchmark/benchmark.h>

#include "tests/msg/base/SampleMsgs.h"

namespace {

// Messages are filled before the timed loop, and the decode benchmarks also encode their frame
// there, so the loops time the coders alone. An encode loop reuses one message and one output
// string. A decode loop reads the frame into a new bare message each time, builds the typed
// message from it and then decodes the fields.
void Fill(CSampleMsg& m) {
    m.Acct = "ACCT0001";
    m.SeqNo = 123456;
    m.Side = 'B';
    m.Qty = 1000;
    m.Display = 100;
    m.LmtPrice = 101.25;
    m.ApproxPrice = 101.2;
    m.TargetPctVolume = 0.1;
    m.PossDupe = true;
    m.StartTime = "093000";
    m.SettlementDate = "20240131";
    m.Station = "st01";
    m.AddReason(MsgReasons::Create);
    // The last eight digits of an option symbol are the strike in thousandths: 00150000 is 150.0,
    // the strike set below.
    for (const char* s : {"IBM  240119C00150000", "IBM  240119P00150000"}) {
        auto* leg = new CSampleLegItem;
        leg->LegSym = s;
        leg->LegSide = 'B';
        leg->LegStrikePrice = 150.0;
        m.LegList.Add(leg);
    }
}

void BM_EncodeOrderFrame(benchmark::State& state) {
    CSampleMsg m;
    Fill(m);
    std::string out;
    for (auto _ : state) {
        m.TvlEncode(out);
        benchmark::DoNotOptimize(out.data());
    }
    // The message does not change between iterations, so the size of the last frame stands for
    // them all.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_EncodeOrderFrame);

void BM_DecodeOrderFrame(benchmark::State& state) {
    CSampleMsg m;
    Fill(m);
    std::string frame;
    m.TvlEncode(frame);
    for (auto _ : state) {
        CBaseMsg base;
        BaseMsgFromFrame(frame, base);
        CSampleMsg got(&base);
        benchmark::DoNotOptimize(got.TvlDecode(nullptr));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_DecodeOrderFrame);

void FillList(CSampleListRplyMsg& m) {
    m.Object = "-ORDERS-";
    for (int i = 0; i < 50; ++i) {
        auto* leg = new CSampleLegItem;
        leg->LegSym = "SYM" + std::to_string(i);
        // Even items buy and odd ones sell, with strikes from 10.0 for SYM0 to 34.5 for SYM49.
        leg->LegSide = (i % 2) ? 'S' : 'B';
        leg->LegStrikePrice = 10.0 + i * 0.5;
        m.LegList.Add(leg);
    }
}

void BM_EncodeCompressedList(benchmark::State& state) {
    CSampleListRplyMsg m;
    FillList(m);
    std::string out;
    for (auto _ : state) {
        // Set before each encode, so no iteration depends on what the previous one left in the
        // flag.
        m.Compressed = true;
        m.TvlEncode(out);
        benchmark::DoNotOptimize(out.data());
    }
    // Read after the loop, from the message as the last encode left it; the rate does not use the
    // size of out.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * m.OrigBodyLen));
}
BENCHMARK(BM_EncodeCompressedList);

void BM_DecodeCompressedList(benchmark::State& state) {
    CSampleListRplyMsg m;
    FillList(m);
    std::string frame;
    m.TvlEncode(frame);
    for (auto _ : state) {
        CBaseMsg base;
        BaseMsgFromFrame(frame, base);
        CSampleListRplyMsg got(&base);
        benchmark::DoNotOptimize(got.TvlDecode(nullptr));
    }
    // The length comes from the source message encoded above, not from the decoded copies.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * m.OrigBodyLen));
}
BENCHMARK(BM_DecodeCompressedList);

} // namespace
