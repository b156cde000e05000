// The tape's records: market centres, sizes (odd, round and mixed lots), irregular conditions,
// the best bid and offer side and the print position against the quote of the moment.
#include "testserver/TasTape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tvl::testserver {

namespace {
// Makes up a market tape from a seed: Make draws a record from a hash of seed, symbol and running
// number, so the same calls in the same order give the same tape. Ensure lays out a symbol's past
// once and Step adds to it, both through Push, which keeps the newest record at the back. Newest,
// Before and After rely on that order. One m_Seq numbers the records of the symbols together, so
// ids within a tape may have gaps.
constexpr char kCentres[] = "NQPZKBJ";
// Make draws from the centres with % 7, which leaves out the closing zero byte, and from these
// sizes with % 10; the divisors must follow the tables' lengths.
constexpr int kSizes[] = {100, 200, 50, 300, 150, 500, 1234, 100, 400, 25};

std::uint32_t Mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
std::uint32_t HashOf(const std::string& s)
{
    std::uint32_t h = 2166136261U;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return h;
}
double Cents(double v) { return std::round(v * 100.0) / 100.0; }
} // namespace

TapeRecord TasTape::Make(const std::string& sym, double price, double bid, double ask, int seconds, bool trade)
{
    // The number is raised before use, so the first id is 1 and 0 stays free to mean no id in
    // Before and After.
    const std::uint32_t r = Mix(m_Seed ^ HashOf(sym) ^ static_cast<std::uint32_t>(++m_Seq * 2654435761U));
    TapeRecord t;
    t.Seconds = seconds;
    t.Seq = m_Seq;
    t.Trade = trade;
    t.Bid = Cents(bid);
    // Keeps the ask at least a cent above the bid: 10.00 on both sides becomes 10.00 and 10.01.
    t.Ask = Cents(std::max(ask, bid + 0.01));
    t.BidSize = 100 * static_cast<int>(1 + r % 9);
    t.AskSize = 100 * static_cast<int>(1 + (r >> 4) % 9);
    t.BidExch = kCentres[(r >> 8) % 7];
    t.AskExch = kCentres[(r >> 11) % 7];
    t.Bbo = "BAX\0"[(r >> 14) % 4];
    if (trade) {
        t.Exch = kCentres[(r >> 17) % 7];
        t.Size = kSizes[(r >> 20) % 10];
        // A print at, inside or just outside the quote; every eleventh irregular.
        const int where = static_cast<int>((r >> 24) % 5);
        const double prices[5] = {t.Bid - 0.01, t.Bid, Cents((t.Bid + t.Ask) / 2), t.Ask, t.Ask + 0.01};
        // With a quote of 10.00 to 10.04 the five places are 9.99, 10.00, 10.02, 10.04 and 10.05,
        // marked '1' to '5'; the middle one takes the walk's own price when that is above 0.
        t.Price = Cents(price > 0 && where == 2 ? price : prices[where]);
        t.PrintPosition = static_cast<char>('1' + where);
        t.Condition = r % 11 == 0 ? 7 : r % 13 == 0 ? 'F' : 0;
    }
    return t;
}

void TasTape::Push(std::deque<TapeRecord>& tape, TapeRecord r)
{
    tape.push_back(r);
    while (tape.size() > kMaxRecords)
        tape.pop_front();
}

void TasTape::Ensure(const std::string& sym, double price, int nowSeconds)
{
    if (m_Tapes.count(sym) != 0)
        return;
    std::deque<TapeRecord>& tape = m_Tapes[sym];
    const int start = nowSeconds >= kDayStart ? kDayStart : 0;
    double p = price > 0 ? price : 50.0;
    // The walk backwards from the price of now, then laid out forwards.
    std::vector<double> path;
    // path[0] is the price now and later entries are older. A time of 0 or more gives at least one
    // entry, which keep - 1 below relies on.
    for (int s = nowSeconds; s >= start; s -= kSeedStep) {
        path.push_back(p);
        const std::uint32_t r = Mix(m_Seed ^ HashOf(sym) ^ static_cast<std::uint32_t>(s));
        p = std::max(1.0, p + (static_cast<int>(r % 7) - 3) * 0.01);
    }
    const std::size_t keep = std::min(path.size(), kMaxRecords);
    int s = nowSeconds - static_cast<int>(keep - 1) * kSeedStep;
    for (std::size_t i = keep; i-- > 0; s += kSeedStep) {
        const double at = path[i];
        // One slot in three is a quote change: 14400 / 20 is 720, divisible by 3, so 14400 is one,
        // while 14420 and 14440 are trades.
        const bool trade = (s / kSeedStep) % 3 != 0;
        Push(tape, Make(sym, at, at - 0.02, at + 0.02, s, trade));
    }
}

std::vector<TapeRecord> TasTape::Step(const std::string& sym, double last, double bid, double ask, int nowSeconds)
{
    Ensure(sym, last, nowSeconds);
    std::deque<TapeRecord>& tape = m_Tapes[sym];
    std::vector<TapeRecord> out;
    if (m_Seq % 2 == 0) {
        out.push_back(Make(sym, last, bid, ask, nowSeconds, false));
        Push(tape, out.back());
    }
    out.push_back(Make(sym, last, bid, ask, nowSeconds, true));
    Push(tape, out.back());
    return out;
}

std::vector<TapeRecord> TasTape::Newest(const std::string& sym, std::size_t count, bool tradesOnly) const
{
    std::vector<TapeRecord> out;
    const auto it = m_Tapes.find(sym);
    if (it == m_Tapes.end())
        return out;
    for (auto r = it->second.rbegin(); r != it->second.rend() && out.size() < count; ++r)
        if (!tradesOnly || r->Trade)
            out.push_back(*r);
    return out;
}

std::vector<TapeRecord> TasTape::Before(const std::string& sym, int seconds, const std::string& id, std::size_t count,
                                        bool tradesOnly) const
{
    std::vector<TapeRecord> out;
    const auto it = m_Tapes.find(sym);
    if (it == m_Tapes.end())
        return out;
    const std::uint64_t seq = id.empty() ? 0 : std::strtoull(id.c_str(), nullptr, 10);
    for (auto r = it->second.rbegin(); r != it->second.rend() && out.size() < count; ++r) {
        // The named record itself is left out, so paging does not repeat it: with ids 1 to 10, id
        // 7 and count 3 give 6, 5, 4.
        const bool older = seq != 0 ? r->Seq < seq : r->Seconds < seconds;
        if (older && (!tradesOnly || r->Trade))
            out.push_back(*r);
    }
    return out;
}

std::vector<TapeRecord> TasTape::After(const std::string& sym, int seconds, const std::string& id, std::size_t count,
                                       bool tradesOnly) const
{
    std::vector<TapeRecord> out;
    const auto it = m_Tapes.find(sym);
    if (it == m_Tapes.end())
        return out;
    const std::uint64_t seq = id.empty() ? 0 : std::strtoull(id.c_str(), nullptr, 10);
    // Read from the old end so that a full page holds the records nearest the point, then reversed
    // below: ids 1 to 10 with id 4 and count 3 give 7, 6, 5.
    for (const TapeRecord& r : it->second) {
        const bool newer = seq != 0 ? r.Seq > seq : r.Seconds >= seconds;
        if (newer && (!tradesOnly || r.Trade))
            out.push_back(r);
        if (out.size() >= count)
            break;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::size_t TasTape::Size(const std::string& sym) const
{
    const auto it = m_Tapes.find(sym);
    return it == m_Tapes.end() ? 0 : it->second.size();
}

} // namespace tvl::testserver
