// A streamed quote into its record through the shell's own cache host, whose settings come from the
// profile files, beside the two settings each quote reads: kept by the host, or read one by one.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "platform/core/Profile.h"

namespace {

// The host reads its settings files in the working folder: the runs keep theirs in a scratch one.
struct ScratchDir {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_cache_host_" + std::to_string(::getpid()));
    ScratchDir() {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~ScratchDir() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
};

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_cache_host";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The settings as a trader's files hold them: both on.
void WriteQuoteSettings() {
    for (const char* key : {"UseClosePrice", "PrePostTrades"})
        WritePrivateProfileString("General", key, "1", CGlobalSettings::FileOfSetting("General", key));
}

// Streamed quotes over 1,000 symbols, prices walking a cent at a time, each into its record.
void BM_StreamedQuoteThroughTheShellsHost(benchmark::State& state) {
    constexpr int kSymbols = 1000;
    App();
    ScratchDir scratch;
    WriteQuoteSettings();
    CGlobal global;
    tvl::shell::hosts::CGlobalCacheHost host(global);
    CBaseCache cache(host);
    std::vector<CQuoteMsg> quotes(kSymbols);
    for (int s = 0; s < kSymbols; ++s) {
        const std::string sym = "S" + std::to_string(s);
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = sym;
        q->Instrument = 'E';
        q->LastPrice = 10.0 + s % 50;
        q->ClosePrice = q->LastPrice - 0.5;
        cache.m_mapQuotes.Set(cache.GetCacheSymbol(sym, 'E'), std::move(q));
        CQuoteMsg& m = quotes[static_cast<std::size_t>(s)];
        m.Sym = sym;
        m.Object = sym + "@*";
        m.UpdateTime = "093000";
        m.PriceFlags = CQuoteMsg::kLast;
    }
    long n = 0;
    for (auto _ : state) {
        CQuoteMsg& q = quotes[static_cast<std::size_t>(n % kSymbols)];
        q.LastPrice = 10.0 + static_cast<double>(n % 977) * 0.01;
        CQuoteInfo* record = cache.FindStreamedQuote(q.Sym, '*');
        benchmark::DoNotOptimize(cache.ApplyQuoteMsgTo(*record, q, std::string(), true));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StreamedQuoteThroughTheShellsHost);

// The two settings of one quote: range 0 read one by one through the host's settings memo (the
// way every quote read them before), range 1 as the host keeps them.
void BM_QuoteSettingsOfOneQuote(benchmark::State& state) {
    App();
    ScratchDir scratch;
    WriteQuoteSettings();
    CGlobal global;
    tvl::shell::hosts::CGlobalCacheHost host(global);
    const tvl::cache::ICacheHost& cacheHost = host;
    const bool kept = state.range(0) == 1;
    for (auto _ : state) {
        if (kept) {
            benchmark::DoNotOptimize(cacheHost.GetQuoteSettings());
        } else {
            benchmark::DoNotOptimize(cacheHost.ICacheHost::GetQuoteSettings());
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuoteSettingsOfOneQuote)->Arg(0)->Arg(1);

} // namespace
