// The random walk behind the synthetic quotes: prices move in whole cents (a currency pair in its
// last decimal), sizes in round lots.
#include "testserver/QuoteFeed.h"

#include <algorithm>
#include <cstring>

namespace tvl::testserver {
namespace {

// FNV-1a: a hash that is the same on every build, so a seed gives the same prices everywhere.
std::uint32_t Fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// A price of whole ticks, rounded to the tick's decimals so that it prints exactly.
double Price(int ticks, int decimals) {
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    return ticks / scale;
}

}  // namespace

bool QuoteFeed::IsCurrencyPair(const std::string& sym) {
    return sym.size() == 7 && sym[3] == '/' &&
           std::all_of(sym.begin(), sym.end(), [](char ch) { return ch == '/' || (ch >= 'A' && ch <= 'Z'); });
}

int QuoteFeed::DecimalsOf(const std::string& sym) {
    if (!IsCurrencyPair(sym))
        return 2;
    return sym.compare(4, 3, "JPY") == 0 ? 3 : 5;
}

bool QuoteFeed::ValidSymbol(const std::string& sym) {
    if (sym.empty() || sym.size() > 32)
        return false;
    // A blank stands only in an option series' name, between its root and its terms
    // ("IBM 270115C00175000": yymmdd, C or P, the strike in thousandths).
    if (const auto blank = sym.find(' '); blank != std::string::npos) {
        const std::string tail = sym.substr(blank + 1);
        auto digits = [&](std::size_t from, std::size_t n) {
            return std::all_of(tail.begin() + static_cast<long>(from), tail.begin() + static_cast<long>(from + n),
                               [](unsigned char c) { return c >= '0' && c <= '9'; });
        };
        if (blank == 0 || blank > 6 || tail.size() != 15 || !digits(0, 6) || (tail[6] != 'C' && tail[6] != 'P') ||
            !digits(7, 8))
            return false;
    }
    for (unsigned char c : sym) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        std::strchr("./-_^$: ", c) != nullptr;
        if (!ok || c == 0)
            return false;
    }
    return true;
}

const SyntheticQuote* QuoteFeed::Get(const std::string& sym, bool beyondCap) {
    if (auto it = walks_.find(sym); it != walks_.end())
        return &it->second.quote;
    if (!ValidSymbol(sym) || (walks_.size() >= kMaxSymbols && !beyondCap))
        return nullptr;
    Walk w;
    w.rng.seed(seed_ ^ Fnv1a(sym));
    const int decimals = DecimalsOf(sym);
    if (decimals == 5)  // a rate between 0.50000 and 2.00000
        w.midTicks = 50000 + static_cast<int>(w.rng() % 150001);
    else if (decimals == 3)  // against the yen: 90.000 to 180.000
        w.midTicks = 90000 + static_cast<int>(w.rng() % 90001);
    else  // a start between 10.00 and 200.00
        w.midTicks = 1000 + static_cast<int>(w.rng() % 19001);
    SyntheticQuote& q = w.quote;
    q.Sym = sym;
    Advance(w);
    q.OpenPrice = q.HighPrice = q.LowPrice = q.LastPrice;
    auto [it, inserted] = walks_.emplace(sym, std::move(w));
    return &it->second.quote;
}

const SyntheticQuote* QuoteFeed::Find(const std::string& sym) const {
    auto it = walks_.find(sym);
    return it == walks_.end() ? nullptr : &it->second.quote;
}

void QuoteFeed::StepAll() {
    for (auto& [sym, w] : walks_)
        Advance(w);
}

bool QuoteFeed::Step(const std::string& sym) {
    auto it = walks_.find(sym);
    if (it == walks_.end())
        return false;
    Advance(it->second);
    return true;
}

std::vector<std::string> QuoteFeed::Symbols() const {
    std::vector<std::string> out;
    out.reserve(walks_.size());
    for (const auto& [sym, w] : walks_)
        out.push_back(sym);
    return out;
}

void QuoteFeed::Advance(Walk& w) {
    SyntheticQuote& q = w.quote;
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(w.rng() % static_cast<unsigned>(hi - lo + 1)); };
    w.midTicks = std::max(10, w.midTicks + pick(-3, 3));
    const int spread = pick(1, 4);
    const int bid = std::max(1, w.midTicks - spread / 2);
    const int ask = bid + spread;
    const int decimals = DecimalsOf(q.Sym);
    q.BidPrice = Price(bid, decimals);
    q.AskPrice = Price(ask, decimals);
    q.BidSize = 100 * pick(1, 10);
    q.AskSize = 100 * pick(1, 10);
    // About every other step prints a trade at the bid or the ask.
    if (q.Updates == 0 || pick(0, 1) == 1) {
        const double price = pick(0, 1) == 1 ? q.AskPrice : q.BidPrice;
        q.LastTick = q.Updates == 0 || price == q.LastPrice ? '*' : price > q.LastPrice ? 'U' : 'D';
        q.LastPrice = price;
        q.LastSize = 100 * pick(1, 5);
        q.CumVolume += q.LastSize;
        if (q.Updates > 0) {
            q.HighPrice = std::max(q.HighPrice, price);
            q.LowPrice = std::min(q.LowPrice, price);
        }
    }
    ++q.Updates;
}

}  // namespace tvl::testserver
