// One order update queued by the events handler for N live events objects: as records (a fill per
// object) and as message copies, while the worker drains into a sink that does nothing. The
// reference run only copies the message N times.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/automation/AxServer.h"
#include "msg/orders/OrderUpdateMsg.h"

#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace tvl::automation;

struct BenchSession : IAxSession {
    bool IsApiEnabled() const override { return true; }
    bool CounterPartyVisible() const override { return true; }
    std::string ShortDate(const std::string& d) const override { return d; }
};

struct NullSink : IEventSink {
    bool FireRecord(ObjectId, const char*, const RecordPayload&) override { return true; }
    bool FireText(ObjectId, const char*, const std::string&) override { return true; }
    bool FireView(ObjectId, const char*, int, const CBaseMsg&) override { return true; }
    bool FireEmpty(ObjectId, const char*) override { return true; }
};

COrderUpdateMsg SampleUpdate() {
    COrderUpdateMsg u;
    u.Sym = "MSFT";
    u.Acct = "DEMO-CASH";
    u.Station = "DEMO";
    u.ClOrdId = "DEMO-000123";
    u.Side = 'B';
    u.Qty = 100;
    u.LvsQty = 100;
    u.LmtPrice = 193.85;
    u.PriceType = 5;
    u.Dest = "NYSE";
    u.Tif = 'D';
    u.RecordId = 123;
    u.OrderTime = "20260102093000";
    u.UpdateTime = "20260102093001";
    return u;
}

void Queue(benchmark::State& state, bool records) {
    BenchSession session;
    NullSink sink;
    CAxServer server(session, sink, {[] { return std::int64_t{0}; }, [] { return true; }, {}});
    std::vector<std::unique_ptr<CTVLEvents>> objects;
    for (int i = 0; i < state.range(0); ++i)
        objects.push_back(server.NewEventsObject(static_cast<ObjectId>(i + 1), {}));
    server.Events().SetMessageViews(!records);
    const COrderUpdateMsg u = SampleUpdate();
    for (auto _ : state) {
        server.Events().QueueOrderUpdateEvent(u);
        // Keep the queue short: wait for the worker now and then, outside the timing.
        if (server.Events().QueueLength() > 10000) {
            state.PauseTiming();
            while (server.Events().QueueLength() > 0)
                std::this_thread::yield();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    objects.clear();
}

void BM_QueueOrderUpdateRecords(benchmark::State& state) { Queue(state, true); }
void BM_QueueOrderUpdateCopies(benchmark::State& state) { Queue(state, false); }

void BM_CopyMessageOnly(benchmark::State& state) {
    const COrderUpdateMsg u = SampleUpdate();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            auto copy = std::make_unique<COrderUpdateMsg>(u);
            benchmark::DoNotOptimize(copy.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_QueueOrderUpdateRecords)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_QueueOrderUpdateCopies)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_CopyMessageOnly)->Arg(1)->Arg(10)->Arg(100);
