// Depth books in the cache: book replies and the subscription object of a book source.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {
// The display name and the request name of each listable book source, as resource ids, and the
// further names shown as the display name.
struct BookSourceNames {
    // GetBookOrigin accepts this name, and GetBookDisplayName returns it.
    int display;
    // The name GetBookOrigin returns for the row.
    int request;
    // Works in one direction: 2949 and 2950 both lead to request name 2951, but 2951 leads back to
    // 2949.
    int alias1;  // another display name that maps to the same request name, or 0
    // Also one-way: 3452 is shown as 2952, yet 2952 is requested as 2953. The two rows that set it
    // match the renames in TranslateBookName, so a change in one place needs the other.
    int shownAs; // a further wire name shown under the display name, or 0
};
constexpr BookSourceNames kBookSources[] = {
    {2947, 2948, 0, 0},    {2949, 2951, 2950, 0}, {2952, 2953, 0, 3452}, {2954, 2955, 0, 2964},
    {2956, 2957, 0, 0},    {2958, 2959, 0, 0},    {2960, 2961, 0, 0},    {2962, 2963, 0, 0},
};
} // namespace

// Returns a borrowed pointer, or null when the symbol has no book. The cache owns the book, so the
// pointer must not be kept past RemoveBook. Options are filed under their joined symbol, which the
// caller has to build first.
CLevelTwoInfo* CBaseCache::FindBook(const std::string& sym) {
    auto* slot = m_mapBooks.Find(sym);
    return slot == nullptr ? nullptr : slot->get();
}

// Renames two sources to the names their rows carry in the book and passes other names through.
// Replies and updates both use it, so an update addresses its row by the name the reply gave it.
std::string CBaseCache::TranslateBookName(const std::string& name) const {
    const std::string from1 = host_.LoadResString(2953), from2 = host_.LoadResString(2955);
    // The test for empty keeps a resource that loads as nothing from matching an empty name.
    if (!from1.empty() && name == from1)
        return host_.LoadResString(3452);
    if (!from2.empty() && name == from2)
        return host_.LoadResString(2964);
    return name;
}

// A snapshot takes the same path as a book reply, with the per-order flag on. It therefore also
// creates the book when the symbol has none.
void CBaseCache::ApplyBookSnapshot(const CBookRplyMsg& snapshot) { ApplyBookReply(snapshot, true); }

// Applies one change to an existing book. An update for a symbol without a book is dropped: books
// are created by replies and snapshots, so a late update cannot bring back one that RemoveBook has
// taken out.
void CBaseCache::ApplyBookUpdate(const CBookUpdateMsg& msg) {
    CLevelTwoInfo* book = FindBook(msg.Sym);
    if (book == nullptr)
        return;
    CL2BookMsg m;
    m.m_strMaker = TranslateBookName(msg.MarketMakerId);
    m.m_nPrice = CLevelTwoInfo::ToBookPrice(msg.Price);
    m.m_nSize = msg.Size;
    m.m_chAction = static_cast<unsigned char>(msg.Action);
    // A side other than 'S' is treated as a bid, the same split that ApplyBookReply makes.
    const bool ask = msg.Side == 'S';
    // The update's book kind: 0 a book kept per order (order actions), 1 price levels.
    switch (msg.KeyNo) {
    case 0:
        ask ? book->ApplyAskOrder(m) : book->ApplyBidOrder(m);
        break;
    case 1:
        ask ? book->UpdateAskLevel(m) : book->UpdateBidLevel(m);
        break;
    default:
        break;
    }
}

// Turns a display name, or its alias, into the name to request. An unlisted name comes back
// unchanged, so it can be used as a request name directly.
std::string CBaseCache::GetBookOrigin(const std::string& displayName) const {
    for (const auto& b : kBookSources)
        if (displayName == host_.LoadResString(b.display) || (b.alias1 != 0 && displayName == host_.LoadResString(b.alias1)))
            return host_.LoadResString(b.request);
    return displayName;
}

// The reverse of GetBookOrigin, with the same pass-through for unlisted names. A round trip
// starting from an alias ends at the main display name.
std::string CBaseCache::GetBookDisplayName(const std::string& requestName) const {
    for (const auto& b : kBookSources)
        if (requestName == host_.LoadResString(b.request) || (b.shownAs != 0 && requestName == host_.LoadResString(b.shownAs)))
            return host_.LoadResString(b.display);
    return requestName;
}

// Sends a request with Registering off for the sources recorded in the book, then drops the book.
// The requests come first because the source list lives inside the book and goes with it.
void CBaseCache::RemoveBook(const std::string& symbol, char instrument) {
    // The joined symbol is for the map alone; the requests below carry the plain symbol.
    const std::string key = instrument == 'O' ? host_.JoinSymbol(symbol, 'O') : symbol;
    CLevelTwoInfo* book = FindBook(key);
    if (book == nullptr)
        return;
    for (const auto& [source, unused] : book->Sources) {
        // "2" is the source that ApplyQuoteReplyToBook records. Its rows come from quotes, so it
        // is ended with a level 2 quote request instead of a book request.
        if (source == "2") {
            // Other instruments send no quote request for this source, but the loop goes on to the
            // remaining sources and the book is still removed.
            if (instrument != 'E' && instrument != 'O')
                continue;
            CQuoteRqstMsg rqst;
            rqst.Level = 2;
            rqst.Registering = false;
            rqst.SnapQuote = false;
            rqst.Instrument = instrument;
            rqst.SourceThreadId = host_.MainFrameId();
            if (instrument == 'E') {
                rqst.AddSym(symbol, "2");
                // Tests bit 24 of the first entitlement word; just the 'E' request depends on it.
                if (host_.EntitlementWord(0) & (1u << 24))
                    rqst.SpecialInst = 4;
            } else {
                rqst.AddSym(symbol, "^");
            }
            host_.RequestQuote(rqst);
            continue;
        }
        CBookRqstMsg rqst;
        rqst.Sym = symbol;
        rqst.Registering = 0;
        rqst.SnapQuote = false;
        rqst.SourceThreadId = host_.MainFrameId();
        // This source has its own display type and a fixed object name. The others take their
        // object name from GetBookName and send the source itself as the origin.
        if (source == host_.LoadResString(2947)) {
            rqst.DisplayType = 0;
            rqst.Object = host_.LoadResString(2975);
            rqst.Origin = host_.LoadResString(2947);
        } else {
            rqst.DisplayType = 1;
            rqst.Object = GetBookName(source);
            rqst.Origin = source;
        }
        host_.RequestBook(rqst);
    }
    m_mapBooks.Remove(key);
}

// Merges a reply into the symbol's book, creating the book if needed. A reply without items still
// creates the book and records its source, which lets RemoveBook end the subscription later.
void CBaseCache::ApplyBookReply(const CBookRplyMsg& reply, bool perOrder) {
    // A reference into the map, so the book made below lands in the map without a second lookup.
    auto& slot = m_mapBooks[reply.Sym];
    if (!slot)
        slot = std::make_unique<CLevelTwoInfo>();
    CLevelTwoInfo& book = *slot;
    // Sources serves as a set: the key matters and the value stays empty. RemoveBook walks these
    // keys.
    book.Sources.Set(reply.Origin, "");
    for (const auto& item : reply.BookItemList) {
        // An item without a maker id is filed under the origin of the whole reply, so its row
        // still has a name.
        const std::string name = TranslateBookName(item->MarketMakerId.empty() ? reply.Origin : item->MarketMakerId);
        if (item->Side == 'S')
            book.SetAskFromBookItem(name, item->Price, item->Size, perOrder);
        else
            book.SetBidFromBookItem(name, item->Price, item->Size, perOrder);
    }
}

// Feeds a live quote into an existing book; without a book it does nothing. An option quote may
// name a different exchange for each side, while for other instruments one key serves both.
void CBaseCache::ApplyQuoteToBook(const CQuoteMsg& quote) {
    const bool option = quote.Instrument == 'O';
    CLevelTwoInfo* book = FindBook(option ? host_.JoinSymbol(quote.Sym, 'O') : quote.Sym);
    if (book == nullptr)
        return;
    // Works on a copy because the prices are replaced by book prices while the incoming quote is
    // const.
    CL2QuoteMsg q(quote);
    q.m_nBidPrice = CLevelTwoInfo::ToBookPrice(quote.BidPrice);
    q.m_nAskPrice = CLevelTwoInfo::ToBookPrice(quote.AskPrice);
    if (option) {
        // A side whose exchange code is 0 or has no text is skipped, and the other side is still
        // applied. With BidExch set and AskExch 0, for example, the bid row alone changes.
        const std::string bidKey = quote.BidExch != 0 ? host_.ExchangeCodeText(quote.BidExch, 'O') : std::string();
        const std::string askKey = quote.AskExch != 0 ? host_.ExchangeCodeText(quote.AskExch, 'O') : std::string();
        if (!bidKey.empty())
            book->UpdateBidFromQuote(q, bidKey);
        if (!askKey.empty())
            book->UpdateAskFromQuote(q, askKey);
        return;
    }
    // The exchange text of the quote wins; the market code is the fallback. With neither there is
    // no row to address, and the quote is ignored.
    const std::string key =
        !quote.Exch.empty() ? quote.Exch : quote.Market != 0 ? host_.ExchangeCodeText(quote.Market, 'E') : std::string();
    if (key.empty())
        return;
    book->UpdateBidFromQuote(q, key);
    book->UpdateAskFromQuote(q, key);
}

// Fills a book from a quote reply and creates it if needed, so that ApplyQuoteToBook then has a
// book to update. An empty reply returns before the first item is read and creates nothing.
void CBaseCache::ApplyQuoteReplyToBook(const CQuoteRplyMsg& reply) {
    if (reply.QuoteItemList.GetCount() == 0)
        return;
    const CQuoteItem* first = reply.QuoteItemList.begin()->get();
    const bool option = first->Instrument == 'O';
    // The first item picks the book for the whole reply, so the items must all belong to one
    // symbol.
    auto& slot = m_mapBooks[option ? host_.JoinSymbol(first->Sym, 'O') : first->Sym];
    if (!slot)
        slot = std::make_unique<CLevelTwoInfo>();
    CLevelTwoInfo& book = *slot;
    book.Sources.Set("2", "");
    for (const auto& item : reply.QuoteItemList) {
        const bool opt = item->Instrument == 'O';
        const std::string bidKey = opt ? (item->BidExch != 0 ? host_.ExchangeCodeText(item->BidExch, 'O') : "") : item->Exch;
        const std::string askKey = opt ? (item->AskExch != 0 ? host_.ExchangeCodeText(item->AskExch, 'O') : "") : item->Exch;
        const int condition = item->QuoteCondition();
        // Price flag 1 belongs to the bid and flag 2 to the ask. The flag is passed along with the
        // price, so the book can tell a price that was sent from one that was not.
        book.SetBidFromItem(bidKey, item->HasPriceFlag(1), item->BidPrice, item->BidSize, condition);
        book.SetAskFromItem(askKey, item->HasPriceFlag(2), item->AskPrice, item->AskSize, condition);
    }
}

// Maps a source code to the object name of a book request, by exact match. Two codes may share an
// object: "EAB" and "ATB" both give "-BOOKATTN-". An unknown code is returned unchanged and
// becomes the object name itself.
std::string CBaseCache::GetBookName(const std::string& source) {
    static const std::pair<const char*, const char*> names[] = {
        {"ISB", "-BOOKISLD-"},   {"ARB", "-BOOKARCA-"},       {"EAB", "-BOOKATTN-"},       {"ATB", "-BOOKATTN-"},
        {"EXB", "-BOOKNOCI-"},   {"NOB", "-BOOKNOCI-"},       {"NYB", "-BOOKNYSE-"},       {"AXB", "-BOOKAMEX-"},
        {"BRB", "-BOOKBRUT-"},   {"NYLQ", "-BOOKNYLQ-"},      {"BAB", "-BOOKBATS-"},       {"TRB", "-BOOKTRAC-"},
        {"CHIX", "-BOOKCHIX-"},  {"BMFB", "-BOOKBMFB-"},      {"NSDQ", "-TOTALVIEW-"},     {"BMFBF", "-BOOKBMFB.FUT-"},
        {"BMFBO", "-BOOKBMFB.OPT-"},
    };
    for (const auto& [from, to] : names)
        if (source == from)
            return to;
    return source;
}
