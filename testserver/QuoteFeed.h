// The synthetic market of the test server: one seeded random walk per symbol giving a bid, an ask,
// their sizes and a last trade, the same sequence for the same seed and symbol on every run.
#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tvl::testserver {

struct SyntheticQuote {
    std::string Sym;
    double BidPrice = 0.0;
    double AskPrice = 0.0;
    int BidSize = 0;
    int AskSize = 0;
    double LastPrice = 0.0;
    int LastSize = 0;
    char LastTick = '*';  // 'U' up, 'D' down, '*' unchanged
    double OpenPrice = 0.0;
    double HighPrice = 0.0;
    double LowPrice = 0.0;
    int CumVolume = 0;
    std::uint64_t Updates = 0;  // steps taken since the symbol started
};

class QuoteFeed {
public:
    // The feed never holds more symbols than this; further symbols are refused.
    static constexpr std::size_t kMaxSymbols = 10000;

    explicit QuoteFeed(std::uint32_t seed) : seed_(seed) {}

    // A symbol the feed can quote: 1 to 32 characters, letters, digits and ". / - _ ^ $ :".
    static bool ValidSymbol(const std::string& sym);
    // A currency pair ("EUR/USD"): it is quoted in five decimals (three against the yen), an
    // equity in cents.
    static bool IsCurrencyPair(const std::string& sym);
    static int DecimalsOf(const std::string& sym);
    // The symbol's quote, started on first use; null for an invalid symbol or a full feed. An
    // order's symbol (beyondCap) is started even in a full feed: quote requests may fill the feed,
    // but never so far that orders are refused (the orders themselves are bounded).
    const SyntheticQuote* Get(const std::string& sym, bool beyondCap = false);
    const SyntheticQuote* Find(const std::string& sym) const;
    // Moves every symbol's walk one step.
    void StepAll();
    // Moves one symbol's walk one step; false when the feed does not hold it.
    bool Step(const std::string& sym);
    std::vector<std::string> Symbols() const;

private:
    struct Walk {
        SyntheticQuote quote;
        std::mt19937 rng;
        int midTicks = 0;     // mid price in ticks of the symbol's last decimal
    };
    void Advance(Walk& w);

    std::uint32_t seed_;
    std::map<std::string, Walk> walks_;
};

}  // namespace tvl::testserver
