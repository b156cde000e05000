// Encode and decode of a typical order (about 20 fields and the Create reason) and of an order
// update, in ns per frame and bytes per second, the way the connection layer receives them.
#include <benchmark/benchmark.h>

#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace {

// Times the text encode and decode of two hand-filled order messages. Each filler is a template
// argument, so BM_Encode and BM_Decode are instantiated once per pair of class and filler.
// Encoding reuses one message and one output string, while decoding makes its frame once before
// the loop and builds new objects from it in each pass.
void FillOrder(COrderMsg& m) {
    m.AddReason(MsgReasons::Create);
    m.Acct = "ACCT0001";
    m.SeqNo = 123456;
    m.ClOrdId = "CL0000123456";
    m.OrderDate = "20240131";
    m.Side = 'B';
    m.Qty = 1000;
    m.Display = 100;
    m.Sym = "IBM";
    m.ListingExch = 'N';
    m.LmtPrice = 101.25;
    m.PriceType = 5;
    m.Tif = 'D';
    m.AcctType = 'C';
    m.Dest = "ARCA";
    m.Text = "note";
    m.Station = "st01";
    m.OriginPid = "4242";
    m.OriginHostName = "desk7";
    m.OriginIp = "10.0.0.7";
    m.OrderTime = "093000";
    m.TargetPctVolume = 0.1;
}

// The quantities agree with each other: 1000 ordered less 400 executed leaves 600.
void FillUpdate(COrderUpdateMsg& m) {
    m.Acct = "ACCT0001";
    m.SeqNo = 123456;
    m.ClOrdId = "CL0000123456";
    m.ExchOrderId = "EX998877";
    m.Side = 'B';
    m.Qty = 1000;
    m.LvsQty = 600;
    m.Sym = "IBM";
    m.LmtPrice = 101.25;
    m.PriceType = 5;
    m.Tif = 'D';
    m.Dest = "ARCA";
    m.Status = 3;
    m.CumExecQty = 400;
    m.AvgExecPrice = 101.2125;
    m.OrderTime = "093000";
    m.UpdateTime = "093105";
    m.RecordId = 778899;
    m.Station = "st01";
    m.LastPrice = 101.2;
}

template <class T, void (*Fill)(T&)>
void BM_Encode(benchmark::State& state) {
    T m;
    Fill(m);
    std::string out;
    for (auto _ : state) {
        m.TvlEncode(out);
        benchmark::DoNotOptimize(out.data());
    }
    // The last frame's size stands for every pass, which needs TvlEncode to replace the contents
    // of out, not append to them.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
    state.counters["frame_bytes"] = static_cast<double>(out.size());
}

template <class T, void (*Fill)(T&)>
void BM_Decode(benchmark::State& state) {
    T m;
    Fill(m);
    std::string frame;
    m.TvlEncode(frame);
    for (auto _ : state) {
        // Both objects are new in each pass, so no field survives from the previous decode, and
        // their construction and destruction are part of the time.
        CBaseMsg base;
        BaseMsgFromFrame(frame, base);
        T got(&base);
        benchmark::DoNotOptimize(got.TvlDecode(nullptr));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}

BENCHMARK_TEMPLATE(BM_Encode, COrderMsg, FillOrder)->Name("BM_EncodeOrder");
BENCHMARK_TEMPLATE(BM_Decode, COrderMsg, FillOrder)->Name("BM_DecodeOrder");
BENCHMARK_TEMPLATE(BM_Encode, COrderUpdateMsg, FillUpdate)->Name("BM_EncodeOrderUpdate");
BENCHMARK_TEMPLATE(BM_Decode, COrderUpdateMsg, FillUpdate)->Name("BM_DecodeOrderUpdate");

} // namespace
