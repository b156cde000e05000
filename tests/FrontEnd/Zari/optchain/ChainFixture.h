// A scripted chain for the tests: a fake program (cache records, symbol forms, the requests sent)
// and the replies the quote server sends in order: the underlying, the option list, snapshots.
#pragma once
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace octest {

// One recorded RequestQuote call. RequestQuote fills it by position, so the order of the fields
// must match the initializer there.
struct SentRequest {
    bool Registering = false, Snap = false, FromCache = false;
    int SpecialInst = 0;
    std::vector<std::string> Symbols;
};

// Answers lookups from its own maps and logs requests in the order they come, without replying to
// them; the functions below build the replies separately. The maps own the quotes and positions,
// so a pointer handed out lasts until its entry is replaced or the host goes away.
struct FakeChainHost : tvl::optchain::IOcChainHost {
    std::map<std::string, std::unique_ptr<CQuoteInfo>> quotes;
    std::map<std::string, std::unique_ptr<CPositionItemEx>> positions;
    std::vector<SentRequest> sent;
    bool keep = false;
    bool alt = false; // [General] PrePostTrades
    std::string today = "20260116";
    bool AltFieldsCount() const override { return alt; }

    CQuoteInfo* FindQuote(const std::string& s) override
    {
        auto it = quotes.find(s);
        return it == quotes.end() ? nullptr : it->second.get();
    }
    void SplitSymbol(const std::string& s, std::string& root, char& cls) const override
    {
        // Only a last dot followed by exactly one character splits the symbol. "ABC
        // 260220C00045000.O" gives the root "ABC 260220C00045000" and class 'O', while "ABC" or
        // "ABC.XY" stays whole with class '*'.
        const auto dot = s.rfind('.');
        if (dot != std::string::npos && dot + 2 == s.size()) {
            root = s.substr(0, dot);
            cls = s.back();
        } else {
            root = s;
            cls = '*';
        }
    }
    std::string JoinSymbol(const std::string& root, char cls) const override
    {
        // The reverse of SplitSymbol: '*' adds no suffix, so "ABC" survives a round trip
        // unchanged.
        return cls == '*' || cls == 0 ? root : root + "." + cls;
    }
    // Without a space, find returns npos and substr yields the whole symbol.
    std::string OptionRoot(const std::string& s) const override { return s.substr(0, s.find(' ')); }
    void IsPermitted(int, bool& t, bool& q) const override { t = q = true; }
    std::string Today() const override { return today; }
    void RequestQuote(CQuoteRqstMsg& r, bool fromCache) override
    {
        SentRequest s{r.Registering, r.SnapQuote, fromCache, r.SpecialInst, r.SymList};
        sent.push_back(s);
    }
    bool KeepsSubscriptions() const override { return keep; }
    CPositionItemEx* FindPosition(const std::string& sym, const std::string& acct, char) override
    {
        // Account positions are keyed "symbol|account", while FindAggregatedPosition looks in the
        // same map with its key as given. The third argument plays no part.
        auto it = positions.find(sym + "|" + acct);
        return it == positions.end() ? nullptr : it->second.get();
    }
    CPositionItemEx* FindAggregatedPosition(const std::string& key) override
    {
        auto it = positions.find(key);
        return it == positions.end() ? nullptr : it->second.get();
    }

    // An option series in the cache: "ABC 260220C00045000.O".
    std::string AddSeries(const std::string& expiry, char pc, double strike, double bid = 1.0,
                          const std::string& root = "ABC")
    {
        char buf[64];
        // The expiry loses its century and the strike is written in thousandths, padded to eight
        // digits: "20260220", 'C' and 45.0 give "ABC 260220C00045000".
        std::snprintf(buf, sizeof buf, "%s %s%c%08ld", root.c_str(), expiry.substr(2).c_str(), pc,
                      static_cast<long>(strike * 1000));
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = buf;
        q->Market = 'O';
        q->Instrument = 'O';
        q->Maturity = expiry;
        q->PutCall = pc;
        q->StrikePrice = strike;
        q->BidPrice = bid;
        q->AskPrice = bid + 0.1;
        q->SetSharesPerContract(100);
        // The map key carries ".O" but the returned name does not, so a caller must append it
        // before FindQuote. Adding the same series again replaces the earlier quote.
        const std::string key = std::string(buf) + ".O";
        quotes[key] = std::move(q);
        return buf;
    }
    CQuoteInfo* AddUnderlying(const std::string& sym, double last)
    {
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = sym;
        q->LastPrice = last;
        q->Instrument = 'E';
        // The raw pointer is taken before the move, which leaves q null. The map stays the owner,
        // and the caller may change the quote through the pointer.
        CQuoteInfo* out = q.get();
        quotes[sym] = std::move(q);
        return out;
    }
};

inline std::unique_ptr<CQuoteRplyMsg> UnderlyingReply(const std::string& sym)
{
    auto r = std::make_unique<CQuoteRplyMsg>();
    auto* item = new CQuoteItem;
    item->Sym = sym;
    // This is the class SplitSymbol reports for a symbol without a suffix.
    item->Market = '*';
    r->AddQuoteItem(item);
    return r;
}

inline std::unique_ptr<CQuoteRplyMsg> ListReply(const std::string& underlying, const std::vector<std::string>& syms)
{
    auto r = std::make_unique<CQuoteRplyMsg>();
    r->Underlying = underlying;
    r->SpecialInst = 2;
    for (const std::string& s : syms) {
        auto* item = new CQuoteItem;
        // Names go in without ".O", as AddSeries returns them, because the market is set apart. An
        // empty list gives a reply with no items.
        item->Sym = s;
        item->Market = 'O';
        r->AddQuoteItem(item);
    }
    return r;
}

// The snapshots of every symbol a request named ("X.O@O" entries).
inline std::unique_ptr<CQuoteRplyMsg> SnapshotReply(const std::vector<std::string>& entries)
{
    auto r = std::make_unique<CQuoteRplyMsg>();
    for (const std::string& e : entries) {
        auto* item = new CQuoteItem;
        // The entry is cut at '@' and then loses its last two characters: "X.O@O" becomes "X.O",
        // then "X". The suffix is removed by length, so each entry needs one before the '@'.
        std::string s = e.substr(0, e.find('@'));
        item->Sym = s.substr(0, s.size() - 2);
        item->Market = 'O';
        r->AddQuoteItem(item);
    }
    return r;
}

} // namespace octest
