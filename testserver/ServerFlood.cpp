// The quote flood of load runs: beside the feed's steps, a set number of level 1 quotes a second over
// the subscribed symbols in turn, each one a step of that symbol's walk.
#include "testserver/ServerImpl.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace tvl::testserver {

bool TestServer::Impl::NextFloodKey(std::string& sym, char& source) {
    // The key after the cursor in (symbol, source) order, coming round to the first; books are
    // left to the feed's own steps.
    auto take = [&](const std::string& s, const std::map<char, std::set<int>>& sources, char after, bool any) {
        for (const auto& [src, ids] : sources)
            if ((any || src > after) && !ids.empty() && !IsDepthSource(src)) {
                sym = s;
                source = src;
                return true;
            }
        return false;
    };
    if (auto it = quoteSubs.find(floodCursor.first); it != quoteSubs.end() && take(it->first, it->second, floodCursor.second, false)) {
        floodCursor = {sym, source};
        return true;
    }
    for (auto it = quoteSubs.upper_bound(floodCursor.first); it != quoteSubs.end(); ++it)
        if (take(it->first, it->second, 0, true)) {
            floodCursor = {sym, source};
            return true;
        }
    for (auto& [s, sources] : quoteSubs) {
        if (s > floodCursor.first)
            break;
        if (take(s, sources, 0, true)) {
            floodCursor = {sym, source};
            return true;
        }
    }
    return false;
}

bool TestServer::Impl::FloodHeldByReader() {
    // Held above a quarter of the bound, on again at an eighth: the reader reads a stretch between.
    const std::size_t hold = options.maxOutputBytes / 4, resume = options.maxOutputBytes / 8;
    if (floodHeldBy >= 0) {
        auto it = conns.find(floodHeldBy);
        if (it != conns.end() && !it->second->dead && it->second->Pending() > resume)
            return true;
        // A wait the reader's own pace explains (a few milliseconds) is not worth a line.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - floodHeldSince).count();
        if (ms >= 50)
            std::fprintf(stderr, "TvlTestServer: the flood waited %lld ms for quote link %d to read what it was sent\n",
                         static_cast<long long>(ms), floodHeldBy);
        floodHeldBy = -1;
    }
    for (const auto& [id, c] : conns)
        if (c->role == Role::Qcs && !c->dead && c->Pending() > hold) {
            floodHeldBy = id;
            floodHeldSince = Clock::now();
            return true;
        }
    return false;
}

void TestServer::Impl::Flood(Clock::time_point now) {
    if (options.floodPerSecond <= 0)
        return;
    if (floodLast == Clock::time_point{}) {
        floodLast = now;
        return;
    }
    if (floodOver)
        return;
    // The timed flood counts from its first quote, once a reader has subscribed.
    if (options.floodSeconds > 0 && floodStart != Clock::time_point{} &&
        now - floodStart >= std::chrono::seconds(options.floodSeconds)) {
        EndFlood();
        return;
    }
    const double seconds = std::chrono::duration<double>(now - floodLast).count();
    floodLast = now;
    // A stall is not made up for in one burst: at most a tenth of a second's quotes at once.
    const double burst = std::max(1.0, options.floodPerSecond / 10.0);
    floodCredit = std::min(floodCredit + seconds * options.floodPerSecond, burst);
    std::string sym;
    char source = 0;
    while (floodCredit >= 1.0) {
        // What a held reader's stall costs is the quotes the flood did not make, not quotes lost.
        if (FloodHeldByReader())
            return;
        if (!NextFloodKey(sym, source)) {
            floodCredit = 0.0;
            return;
        }
        floodCredit -= 1.0;
        if (floodStart == Clock::time_point{})
            floodStart = now;
        feed.Step(sym);
        const SyntheticQuote* q = feed.Find(sym);
        if (q == nullptr)
            continue;
        auto subs = quoteSubs.find(sym);
        if (subs == quoteSubs.end())
            continue;
        if (auto ids = subs->second.find(source); ids != subs->second.end())
            SendQuote(*q, source, ids->second);
    }
}

void TestServer::Impl::EndFlood() {
    floodOver = true;
    if (options.requestLog.empty())
        return;
    std::ofstream out(options.requestLog, std::ios::app);
    for (const auto& [key, values] : floodLastSent)
        out << "flood-end " << key << ' ' << values << ' ' << floodSentCount[key] << '\n';
}

}  // namespace tvl::testserver
