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
    int month = tm.tm_mon;  // 0-11; the current month's contract is still listed
    int year = tm.tm_year + 1900;
    std::vector<std::string> out;
    while (static_cast<int>(out.size()) < count) {
        if (!quarterly || month % 3 == 2)
            out.push_back(root + kMonthCodes[month] + std::to_string(year % 10));
        if (++month == 12) {
            month = 0;
            ++year;
        }
    }
    return out;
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
