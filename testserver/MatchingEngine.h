// The test server's tiny matching engine: per symbol, resting orders in price-time priority against
// the synthetic quote as the only other side; each quote offers its bid and ask sizes once.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testserver/QuoteFeed.h"

namespace tvl::testserver {

struct Fill {
    int RecordId = 0;
    int Qty = 0;
    double Price = 0.0;
};

class MatchingEngine {
public:
    struct OrderTerms {
        bool Buy = true;
        bool Market = true;
        double LmtPrice = 0.0;
        int Qty = 0;  // what is left to fill
    };

    // Enters an order (its record id unique) and matches it, with the orders already resting,
    // against what is left of the symbol's current quote.
    std::vector<Fill> Add(const std::string& sym, int recordId, const OrderTerms& terms, const SyntheticQuote& quote);
    // Takes an order out; false when it is not resting (filled, cancelled or unknown).
    bool Cancel(int recordId);
    // New terms for a resting order. It keeps its place in time only when its price stays and its
    // quantity does not grow. False when the order is not resting.
    bool Replace(int recordId, const OrderTerms& terms, const SyntheticQuote& quote, std::vector<Fill>& fills);
    // A new quote of the symbol: its sizes are offered afresh to the resting orders.
    std::vector<Fill> OnQuote(const SyntheticQuote& quote);
    bool IsResting(int recordId) const { return symOf_.count(recordId) != 0; }
    std::size_t RestingCount() const { return symOf_.size(); }

private:
    struct Resting {
        int recordId = 0;
        OrderTerms terms;
        std::uint64_t seq = 0;
    };
    struct Book {
        std::vector<Resting> buys;   // best first
        std::vector<Resting> sells;  // best first
        std::uint64_t quoteUpdates = ~0ull;  // which quote the sizes left belong to
        int bidLeft = 0;
        int askLeft = 0;
    };
    static bool Better(const Resting& a, const Resting& b, bool buy);
    void Insert(Book& book, Resting r);
    std::vector<Fill> Match(Book& book, const SyntheticQuote& quote);
    void TakeQuote(Book& book, const SyntheticQuote& quote);

    std::map<std::string, Book> books_;
    std::map<int, std::string> symOf_;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace tvl::testserver
