// Price-time matching of the resting orders against the quote's bid and ask.
#include "testserver/MatchingEngine.h"

#include <algorithm>

namespace tvl::testserver {

// Keeps one book per symbol, with each side sorted best first, and fills from the front while the
// quote has size left. Add, Replace and OnQuote first take over the quote's sizes, then match, so
// an order entered between two quotes gets what earlier fills left. symOf_ maps a resting record
// id to its symbol and must change together with the books, as it decides whether an order counts
// as resting.
bool MatchingEngine::Better(const Resting& a, const Resting& b, bool buy) {
    // Market orders come first, then the better limit, then the earlier order.
    if (a.terms.Market != b.terms.Market)
        return a.terms.Market;
    if (!a.terms.Market && a.terms.LmtPrice != b.terms.LmtPrice)
        return buy ? a.terms.LmtPrice > b.terms.LmtPrice : a.terms.LmtPrice < b.terms.LmtPrice;
    return a.seq < b.seq;
}

void MatchingEngine::Insert(Book& book, Resting r) {
    auto& side = r.terms.Buy ? book.buys : book.sells;
    const bool buy = r.terms.Buy;
    // upper_bound places the order behind those that rank equal, and the side stays sorted, which
    // Match relies on when it looks at the front alone.
    auto pos = std::upper_bound(side.begin(), side.end(), r,
                                [buy](const Resting& x, const Resting& y) { return Better(x, y, buy); });
    side.insert(pos, std::move(r));
}

// The update counter identifies the quote. Seeing the same one again leaves the remaining sizes
// alone, so its liquidity is not offered twice.
void MatchingEngine::TakeQuote(Book& book, const SyntheticQuote& quote) {
    if (book.quoteUpdates == quote.Updates)
        return;
    book.quoteUpdates = quote.Updates;
    book.bidLeft = quote.BidSize;
    book.askLeft = quote.AskSize;
}

std::vector<Fill> MatchingEngine::Match(Book& book, const SyntheticQuote& quote) {
    std::vector<Fill> fills;
    auto run = [&](std::vector<Resting>& side, bool buy, int& left, double price) {
        while (!side.empty() && left > 0 && price > 0.0) {
            Resting& r = side.front();
            const bool crosses = r.terms.Market || (buy ? r.terms.LmtPrice >= price : r.terms.LmtPrice <= price);
            if (!crosses)
                break;  // the best order does not cross, so none behind it does
            // Fills are made at the quote's price, not at the limit. With 300 left and two market
            // buys of 200, the first gets 200, the second 100 and keeps resting with 100.
            const int qty = std::min(left, r.terms.Qty);
            fills.push_back({r.recordId, qty, price});
            left -= qty;
            r.terms.Qty -= qty;
            if (r.terms.Qty == 0) {
                // The id is erased before the vector element, because r refers to that element.
                symOf_.erase(r.recordId);
                side.erase(side.begin());
            }
        }
    };
    run(book.buys, true, book.askLeft, quote.AskPrice);
    run(book.sells, false, book.bidLeft, quote.BidPrice);
    return fills;
}

std::vector<Fill> MatchingEngine::Add(const std::string& sym, int recordId, const OrderTerms& terms,
                                      const SyntheticQuote& quote) {
    if (terms.Qty <= 0 || symOf_.count(recordId) != 0)
        return {};
    Book& book = books_[sym];
    TakeQuote(book, quote);
    symOf_[recordId] = sym;
    Insert(book, Resting{recordId, terms, nextSeq_++});
    return Match(book, quote);
}

bool MatchingEngine::Cancel(int recordId) {
    auto it = symOf_.find(recordId);
    if (it == symOf_.end())
        return false;
    Book& book = books_[it->second];
    for (auto* side : {&book.buys, &book.sells}) {
        auto pos = std::find_if(side->begin(), side->end(), [&](const Resting& r) { return r.recordId == recordId; });
        if (pos != side->end()) {
            side->erase(pos);
            break;
        }
    }
    symOf_.erase(it);
    return true;
}

bool MatchingEngine::Replace(int recordId, const OrderTerms& terms, const SyntheticQuote& quote,
                             std::vector<Fill>& fills) {
    auto it = symOf_.find(recordId);
    if (it == symOf_.end() || terms.Qty <= 0)
        return false;
    const std::string sym = it->second;
    Book& book = books_[sym];
    Resting old;
    for (auto* side : {&book.buys, &book.sells}) {
        auto pos = std::find_if(side->begin(), side->end(), [&](const Resting& r) { return r.recordId == recordId; });
        if (pos != side->end()) {
            old = *pos;
            side->erase(pos);
            break;
        }
    }
    // old holds the quantity still open: with 300 left, a change to 200 keeps its sequence number,
    // while 400 takes a new one and queues behind equal prices.
    const bool keepsPlace = old.terms.Buy == terms.Buy && old.terms.Market == terms.Market &&
                            old.terms.LmtPrice == terms.LmtPrice && terms.Qty <= old.terms.Qty;
    TakeQuote(book, quote);
    Insert(book, Resting{recordId, terms, keepsPlace ? old.seq : nextSeq_++});
    fills = Match(book, quote);
    return true;
}

std::vector<Fill> MatchingEngine::OnQuote(const SyntheticQuote& quote) {
    auto it = books_.find(quote.Sym);
    if (it == books_.end())
        return {};
    TakeQuote(it->second, quote);
    return Match(it->second, quote);
}

}  // namespace tvl::testserver
