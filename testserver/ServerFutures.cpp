// The futures symbol list (138 -> 139): the products the test server trades, each with its next
// contracts, tick, decimals, point value and margin, which the price ladder's contract picker lists.
#include "testserver/ServerImpl.h"

#include "msg/marketdata/symbol/SymMsgs.h"

namespace tvl::testserver {

namespace {

struct FuturesProduct {
    const char* root;
    const char* exchange;
    const char* name;
    double tickInc;
    int decimals;
    double pointValue;
    double margin;
    bool quarterly;  // March, June, September, December only; otherwise every month
};

constexpr FuturesProduct kProducts[] = {
    {"ES", "CME", "Equity index (large)", 0.25, 2, 50.0, 12000.0, true},
    {"NQ", "CME", "Technology index", 0.25, 2, 20.0, 17000.0, true},
    {"YM", "CBOT", "Industrial index", 1.0, 0, 5.0, 9000.0, true},
    {"ZN", "CBOT", "Ten-year note", 0.015625, 6, 1000.0, 2200.0, true},
    {"CL", "NYMEX", "Light crude oil", 0.01, 2, 1000.0, 6500.0, false},
    {"GC", "COMEX", "Gold", 0.1, 1, 100.0, 9500.0, false},
};

constexpr int kContractsPerProduct = 4;
constexpr char kMonthCodes[] = "FGHJKMNQUVXZ";

}  // namespace

std::vector<std::string> TestServer::Impl::FuturesContracts(const std::string& root, bool quarterly, int count) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return FuturesContracts(root, quarterly, count, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

std::vector<std::string> TestServer::Impl::FuturesContracts(const std::string& root, bool quarterly, int count,
                                                             int year, int month, int day) {
    // The third Friday of the month: the first Friday falls on day 1 to 7.
    std::tm first{};
    first.tm_year = year - 1900;
    first.tm_mon = month - 1;
    first.tm_mday = 1;
    first.tm_hour = 12;
    std::mktime(&first);
    const int thirdFriday = 1 + (5 - first.tm_wday + 7) % 7 + 14;
    int m = month - 1;  // 0-11
    if (day > thirdFriday && ++m == 12) {  // this month's contract has expired
        m = 0;
        ++year;
    }
    std::vector<std::string> out;
    while (static_cast<int>(out.size()) < count) {
        if (!quarterly || m % 3 == 2)
            out.push_back(root + kMonthCodes[m] + std::to_string(year % 10));
        if (++m == 12) {
            m = 0;
            ++year;
        }
    }
    return out;
}

double TestServer::Impl::FuturesTick(const std::string& sym) {
    // A contract: a listed root, a month code and a one- or two-digit year.
    for (const FuturesProduct& p : kProducts) {
        const std::size_t n = std::strlen(p.root);
        if (sym.size() < n + 2 || sym.size() > n + 3 || sym.compare(0, n, p.root) != 0)
            continue;
        if (std::strchr(kMonthCodes, sym[n]) == nullptr || sym[n] == 0)
            continue;
        if (std::all_of(sym.begin() + static_cast<std::ptrdiff_t>(n) + 1, sym.end(),
                        [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }))
            return p.tickInc;
    }
    return 0.0;
}

void TestServer::Impl::AddFuturesDepth(CQuoteRplyMsg& reply, const SyntheticQuote& q, double tick) {
    // Ten price levels a side, a tick apart from an inside on the contract's tick; the sizes follow
    // the walk's step so that the book moves with it.
    const double bid = std::max(tick, std::floor(q.BidPrice / tick) * tick);
    const double ask = bid + tick;
    std::mt19937 rng(static_cast<std::uint32_t>(q.Updates * 2654435761u) ^ options.seed);
    std::uniform_int_distribution<int> size(1, 60);
    for (int level = 0; level < kFuturesDepthLevels; ++level) {
        auto* item = new CQuoteItem;
        item->Instrument = 'F';
        item->Sym = q.Sym;
        item->Market = '2';
        item->QuoteType = '2';
        item->AuxInt6 = level;  // the ladder's level number, 0 the inside
        item->BidPrice = bid - level * tick;
        item->AskPrice = ask + level * tick;
        item->BidSize = size(rng);
        item->AskSize = size(rng);
        item->UpdateTime = TimeText("%H%M%S");
        item->SetPriceFlag(1);
        item->SetPriceFlag(2);
        reply.AddQuoteItem(item);
    }
}

bool TestServer::Impl::OnFuturesSymList(Conn& c, CBaseMsg& base) {
    CFuturesSymListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CFuturesSymListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    for (const FuturesProduct& p : kProducts) {
        reply.SymList.push_back(p.root);
        for (const std::string& contract : FuturesContracts(p.root, p.quarterly, kContractsPerProduct)) {
            auto* item = new CSymItem;
            item->Sym = contract;
            item->Category = p.exchange;
            item->CompanyName = p.name;
            item->TickInc = p.tickInc;
            item->Decimals = p.decimals;
            item->PointValue = p.pointValue;
            item->Margin = p.margin;
            item->MarginMulti = 1.0;
            item->MarginPct = 100;
            reply.AddSymItem(item);
        }
    }
    Send(c, reply);
    return true;
}

}  // namespace tvl::testserver
