// The test server's time and sales tape: per symbol a bounded history of the day's prints and
// quote changes, seeded from the symbol's walk and extended as the walk steps, with the look-ups
// that time and sales requests ask for (the newest records, a page before or after a record).
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tvl::testserver {

struct TapeRecord {
    int Seconds = 0;      // of the day
    std::uint64_t Seq = 0; // the record id, rising
    bool Trade = true;
    double Price = 0, Bid = 0, Ask = 0;
    int Size = 0, BidSize = 0, AskSize = 0;
    char Exch = 'N', BidExch = 'N', AskExch = 'N';
    char Bbo = 0;           // 'B', 'A', 'X' or 0
    char PrintPosition = '3';
    int Condition = 0;      // 7 and 9 are irregular, 'F' regular
};

class TasTape {
public:
    static constexpr std::size_t kMaxRecords = 4000;
    // The seeded day starts here (pre-market) and has a record every this many seconds.
    static constexpr int kDayStart = 4 * 3600;
    static constexpr int kSeedStep = 20;

    explicit TasTape(std::uint32_t seed) : m_Seed(seed) {}

    // The symbol's tape, seeded up to nowSeconds on first use from its walk around the price.
    void Ensure(const std::string& sym, double price, int nowSeconds);
    // One step of the walk at nowSeconds: a print, and every other step a quote change first.
    std::vector<TapeRecord> Step(const std::string& sym, double last, double bid, double ask, int nowSeconds);
    // The newest count records (trades only with tradesOnly), newest first.
    std::vector<TapeRecord> Newest(const std::string& sym, std::size_t count, bool tradesOnly) const;
    // The count records before a point, newest first: before the record with id when it is known,
    // else before the time of day.
    std::vector<TapeRecord> Before(const std::string& sym, int seconds, const std::string& id, std::size_t count,
                                   bool tradesOnly) const;
    // The count records right after a point (after the id, else at or after the time), newest first.
    std::vector<TapeRecord> After(const std::string& sym, int seconds, const std::string& id, std::size_t count,
                                  bool tradesOnly) const;
    std::size_t Size(const std::string& sym) const;

private:
    TapeRecord Make(const std::string& sym, double price, double bid, double ask, int seconds, bool trade);
    void Push(std::deque<TapeRecord>& tape, TapeRecord r);

    std::uint32_t m_Seed;
    std::uint64_t m_Seq = 0;
    std::map<std::string, std::deque<TapeRecord>> m_Tapes;
};

} // namespace tvl::testserver
