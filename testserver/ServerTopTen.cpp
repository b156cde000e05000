// The test server's top-ten lists: its ranking symbols ordered by volume, net change or percent
// change of their walks, answered on request and pushed to the subscribers when the order changes.
#include "testserver/ServerImpl.h"

#include "msg/marketdata/topten/TopTenMsgs.h"

#include <algorithm>
#include <cstdio>

namespace tvl::testserver {

namespace {
// The symbols the lists rank: enough for a full list of twenty.
constexpr const char* kRanked[] = {"AA",   "AAPL", "AMZN", "BA",  "C",   "CSCO", "CVX", "DIS", "GE",
                                   "HD",   "IBM",  "INTC", "JNJ", "JPM", "KO",   "MCD", "MRK", "MSFT",
                                   "ORCL", "PFE",  "PG",   "T",   "VZ",  "WMT",  "XOM"};
// The table above holds 25 symbols, so a full ranking drops its last five.
constexpr std::size_t kListLength = 20;
} // namespace

// The first four characters of the key pick the measure and the rest is ignored; an unknown or
// shorter key gives an empty list, which OnTopTenRqst does not subscribe. The down lists negate
// their value, so one descending sort serves the five kinds. Nothing is filtered by sign, so a
// list of gainers may end in symbols that fell.
std::vector<std::string> TestServer::Impl::RankTopTen(const std::string& key) {
    const std::string kind = key.substr(0, std::min<std::size_t>(4, key.size()));
    if (kind != ">ACT" && kind != ">NCU" && kind != ">NCD" && kind != ">PCU" && kind != ">PCD")
        return {};
    struct Entry {
        std::string sym;
        double value;
    };
    std::vector<Entry> entries;
    for (const char* sym : kRanked) {
        const SyntheticQuote* q = feed.Get(sym);
        if (q == nullptr)
            continue;
        const double change = q->LastPrice - q->OpenPrice;
        // Open 50 and last 51 give a change of 1 and 2 percent, ranked as 2 for >PCU and -2 for
        // >PCD. Without an open the percentage is 0.
        const double pct = q->OpenPrice > 0 ? change * 100.0 / q->OpenPrice : 0.0;
        double value = 0.0;
        if (kind == ">ACT")
            value = q->CumVolume;
        else if (kind == ">NCU")
            value = change;
        else if (kind == ">NCD")
            value = -change;
        else if (kind == ">PCU")
            value = pct;
        else
            value = -pct;
        entries.push_back({sym, value});
    }
    // Highest first; equal values by symbol, so the order is the same on every run.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.value != b.value ? a.value > b.value : a.sym < b.sym;
    });
    std::vector<std::string> out;
    for (const Entry& e : entries) {
        if (out.size() >= kListLength)
            break;
        out.push_back(e.sym);
    }
    return out;
}

// Registering 0 unsubscribes without a reply, 1 answers and subscribes, and other values get a
// single answer.
bool TestServer::Impl::OnTopTenRqst(Conn& c, CBaseMsg& base) {
    CTopTenRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    if (rq.Registering == 0) {
        if (auto it = topTenSubs.find(rq.Sym); it != topTenSubs.end()) {
            it->second.erase(c.id);
            // The remembered ranking goes with the last subscriber, and PushTopTens stops working
            // out this key.
            if (it->second.empty()) {
                topTenSubs.erase(it);
                topTenLast.erase(rq.Sym);
            }
        }
        return true;
    }
    CTopTenRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Sym = rq.Sym;
    reply.SymList = RankTopTen(rq.Sym);
    // A key that ranks nothing is still answered, with an empty list, but not subscribed.
    if (rq.Registering == 1 && !reply.SymList.empty()) {
        topTenSubs[rq.Sym].insert(c.id);
        topTenLast[rq.Sym] = reply.SymList;
    }
    Send(c, reply);
    return true;
}

// Compares rankings at most once a second, and per key, so the subscribers of a key share one
// message.
void TestServer::Impl::PushTopTens() {
    const auto now = std::chrono::steady_clock::now();
    if (topTenSubs.empty() || now < topTenNextPush)
        return;
    topTenNextPush = now + std::chrono::seconds(1);
    for (auto& [key, ids] : topTenSubs) {
        std::vector<std::string> ranking = RankTopTen(key);
        if (ranking == topTenLast[key])
            continue;
        // Copied here because the move below gives the ranking away.
        topTenLast[key] = ranking;
        CTopTenMsg push;
        push.Sym = key;
        push.SymList = std::move(ranking);
        for (int id : ids)
            if (auto it = conns.find(id); it != conns.end())
                Send(*it->second, push);
    }
}

} // namespace tvl::testserver
