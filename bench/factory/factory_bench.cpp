// CreateTypedMsg of a compact quote and of an order update: the received frame read into a CBaseMsg,
// the typed class made, decoded and converted, then freed. "local" runs with country code CA and a
// one-hour server-time offset (symbols and stamps rewritten); "baseline" with neither.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FrontEnd/Zari/factory/MsgFactory.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace {

// The application object's composition: server times from the text services, symbol forms of an
// installation with or without a country code.
class Host : public CGlobalTexts, public tvl::zari::CMsgConversionHost {
public:
    explicit Host(bool canada) : canada_(canada) {}
    std::string LoadResString(int) const override { return {}; }
    std::string GetLanguageCode() const override { return "ENG"; }
    std::int64_t GetServerTimeOffset() const override { return canada_ ? 3600 : 0; }
    std::string ToLocalSymbol(const std::string& s) const override {
        if (!canada_ || s.empty())
            return s;
        if (s.size() > 3 && s.compare(s.size() - 3, 3, ".CA") == 0)
            return s.substr(0, s.size() - 3);
        return IsInternationalSymbol(s) ? s : s + ".US";
    }
    std::string NormalizeSymbol(const std::string& s) const override { return s; }
    std::string ToLocalTime(const std::string& t) const override { return CGlobalTexts::ToLocalTime(t); }
    std::string ToServerTime(const std::string& t) const override { return ShiftTimeText(t, -GetServerTimeOffset()); }
    bool IsCurrencyPair(const std::string&) const override { return false; }
    bool SplitSymbol(const std::string& s, std::string& root, std::string& code) const override {
        root = s;
        code.clear();
        return false;
    }
    void ReportDecodeError(void*, CBaseMsg*) override {}

private:
    bool canada_;
};

std::string QuoteFrame() {
    CQuoteMsg m;
    m.Sym = "XYZ.CA";
    m.Object = "XYZ.CA@T";
    m.Market = 'T';
    m.PriceFlags = CQuoteMsg::kBid;
    m.BidPrice = 41.27;
    m.BidSize = 300;
    m.BidExch = 'T';
    m.UpdateTime = "093015";
    std::string out;
    m.TvlEncode2(out);
    return out;
}

std::string OrderUpdateFrame() {
    COrderUpdateMsg m;
    m.Sym = "XYZ.CA";
    m.Underlying = "XYZ.CA";
    m.Maturity = " 202701 ";
    m.Acct = "ACC1";
    m.Dest = "TSX";
    m.Qty = 500;
    m.LmtPrice = 41.25;
    m.UpdateTime = "20261227093015";
    m.OrderTime = "20261227093000";
    m.OrderRcvdTime = "20261227093001";
    std::string out;
    m.TvlEncode(out);
    return out;
}

void Make(benchmark::State& state, const std::string& frame, bool canada) {
    Host host(canada);
    for (auto _ : state) {
        CBaseMsg received;
        BaseMsgFromFrame(frame, received);
        const tvl::zari::TypedMsg made = tvl::zari::CreateTypedMsg(&received, nullptr, host);
        benchmark::DoNotOptimize(made.msg);
        if (made.msg != &received)
            delete made.msg;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}

void BM_QuoteBaseline(benchmark::State& s) { Make(s, QuoteFrame(), false); }
void BM_QuoteLocal(benchmark::State& s) { Make(s, QuoteFrame(), true); }
void BM_OrderUpdateBaseline(benchmark::State& s) { Make(s, OrderUpdateFrame(), false); }
void BM_OrderUpdateLocal(benchmark::State& s) { Make(s, OrderUpdateFrame(), true); }

} // namespace

BENCHMARK(BM_QuoteBaseline);
BENCHMARK(BM_QuoteLocal);
BENCHMARK(BM_OrderUpdateBaseline);
BENCHMARK(BM_OrderUpdateLocal);
