// Updates per second on one core: a scripted trade or bid update of a monitored symbol through the
// quote handler to its compact frames (three for a trade, two for a bid), beside encoding the same
// compact messages alone, which is the floor the handler cannot beat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "FrontEnd/Brindlow/BridgeEngine.h"
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {

using brindlow::infolink::CInfoValue;

struct Rig {
    brindlow::CBridgeContext ctx;
    brindlow::CTvCmdLineInfo cmd;
    brindlow::infolink::CScriptedInfoLink service;
    std::unique_ptr<brindlow::CBridgeEngine> engine;
    std::size_t bytes = 0;
    std::shared_ptr<brindlow::infolink::CScriptedQuote> quote;

    Rig() {
        ctx.SendBytes = [this](const char*, int n, bool) {
            bytes += static_cast<std::size_t>(n);
            return true;
        };
        service.autoConnect = false;
        engine = std::make_unique<brindlow::CBridgeEngine>(ctx, cmd);
        engine->ConnectSunGard(&service);
        CQuoteRqstMsg rq;
        rq.Registering = true;
        rq.AddSym("VOD.LN", "");
        std::string text;
        rq.TvlEncode(text);
        if (text[0] == ' ') rq.TvlFinalEncode(text);
        auto b = std::make_unique<CBaseMsg>();
        BaseMsgFromFrame(text, *b);
        engine->OnBaseMessage(b.release());
        service.Pump();
        quote = service.QuoteFor("VOD.L");
    }
};

void BM_ScriptedTradeToFrames(benchmark::State& state) {
    Rig rig;
    const std::vector<int> changed = {0, 1, 100};
    int i = 0;
    for (auto _ : state) {
        ++i;
        rig.quote->RaiseUpdate(changed, {{2, CInfoValue::Real(231.5 + (i & 7) * 0.25)},
                                         {3, CInfoValue::Integer(100 + (i & 15))},
                                         {100, CInfoValue::Integer(1000 + i)}});
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes/update"] = benchmark::Counter(static_cast<double>(rig.bytes) / state.iterations());
}
BENCHMARK(BM_ScriptedTradeToFrames);

void BM_ScriptedBidToFrames(benchmark::State& state) {
    Rig rig;
    const std::vector<int> changed = {3};
    int i = 0;
    for (auto _ : state) {
        ++i;
        rig.quote->RaiseUpdate(changed, {{4, CInfoValue::Real(231.25 + (i & 7) * 0.25)}, {6, CInfoValue::Integer(500 + i)}});
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptedBidToFrames);

// The three compact messages of a trade update, encoded alone into the same kind of buffer.
void BM_EncodeTradeFramesAlone(benchmark::State& state) {
    int i = 0;
    std::uint8_t buf[1024];
    for (auto _ : state) {
        ++i;
        for (char kind : {'*', '&', 't'}) {
            CQuoteMsg m;
            m.Compressed = false;
            m.Level = 1;
            m.Instrument = 'E';
            m.QuoteType = 'S';
            m.Sym = "VOD.LN";
            m.Market = '*';
            m.Object = std::string("VOD.LN@") + kind;
            m.UpdateTime = "101530";
            m.LastPrice = 231.5 + (i & 7) * 0.25;
            m.LastSize = 100 + (i & 15);
            m.LastExch = '*';
            m.CumVolume = 1000 + i;
            m.PriceFlags = CQuoteMsg::kLast;
            benchmark::DoNotOptimize(m.TvlEncode2(buf, sizeof buf));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeTradeFramesAlone);

}  // namespace
