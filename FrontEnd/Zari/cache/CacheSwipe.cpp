// Swipe orders: the cache keeps each one, sends a limit slice at the best book price of a listed
// source after another as slices finish, and drops it with its books when done or cancelled.
#include <cstdio>
#include <map>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

using tvl::cache::IsBuySide;
using tvl::cache::IsSellSide;
using tvl::cache::IsShortSide;

namespace {

// Decides which swipes RemoveSwipeOrders drops. 59 takes every side and 63 takes sells and shorts
// together; an unlisted mode matches no side, so no swipe is removed for it.
bool SwipeSideInMode(char side, int mode) {
    switch (mode) {
    case 59: return true;
    case 60: return IsBuySide(side);
    case 61: return IsSellSide(side);
    case 62: return IsShortSide(side);
    case 63: return IsSellSide(side) || IsShortSide(side);
    default: return false;
    }
}

// Added to a swipe's OrderFlags by AddSwipeOrder and copied into its slices, so they carry the
// mark too.
constexpr int kSwipeFlag = 0x100000;

// A swipe's quote and depth requests subscribe and ask for the current state at once: a request
// with neither would be taken for a release.
void SubscribeAndSnap(CQuoteRqstMsg& rqst) {
    rqst.Registering = true;
    rqst.SnapQuote = true;
}
// A swipe ends once this many slices in a row came back without a fill; a partial fill starts the
// count again.
constexpr int kMaxIdleTries = 10;

// The format must take exactly two ints, which the compiler cannot check for a text known only at
// run time. Output past 511 characters is cut off.
std::string Printf(const std::string& format, int a, int b) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format.c_str(), a, b);
    return buf;
}

std::string Printf(const std::string& format, const std::string& a) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format.c_str(), a.c_str());
    return buf;
}

} // namespace

// Quotes, books and the list of swipes per symbol are looked up by this key, so code that files or
// finds a swipe by symbol must use the same form.
std::string CBaseCache::SwipeSymbolKey(const std::string& sym, char cls) const {
    return cls == 'O' ? host_.JoinSymbol(sym, 'O') : sym;
}

// The map owns the swipe: the pointer is good only until its key is removed, which
// ProcessSwipeOrder may do itself.
CSwipeOrder* CBaseCache::FindSwipeOrder(const std::string& key) {
    auto* p = m_mapSwipeOrders.Find(key);
    return p == nullptr ? nullptr : p->get();
}

// Files the order as a swipe under its TempId, asks for the quote and books still lacking, and
// makes a first try. Several order fields take on a second meaning below, which the later methods
// rely on.
void CBaseCache::AddSwipeOrder(const COrderMsg& order) {
    auto swipe = std::make_unique<CSwipeOrder>();
    host_.CopyOrderMsg(*swipe, order);
    // The fields the slicing keeps its marks in, whatever the shell's copy covers.
    swipe->Instrument = order.Instrument;
    swipe->Sym = order.Sym;
    swipe->Acct = order.Acct;
    swipe->Side = order.Side;
    swipe->Qty = order.Qty;
    swipe->LmtPrice = order.LmtPrice;
    swipe->ExecBroker = order.ExecBroker;
    swipe->TempId = order.TempId;
    swipe->SourceThreadId = order.SourceThreadId;
    // Keeps the thread that the final ShowSwipeReport goes to.
    swipe->DbsNo = order.SourceThreadId;
    swipe->BatchId = order.TempId;
    // OldQty keeps the full size for the report while Qty shrinks with the fills. OldLvsQty will
    // hold the quantity before the latest slice, and OldOrigLvsQty counts the slices in a row
    // without a fill.
    swipe->OldQty = order.Qty;
    swipe->OldLvsQty = 0;
    swipe->OldOrigLvsQty = 0;
    swipe->OrderFlags = order.OrderFlags | kSwipeFlag;
    swipe->PriceType = 5;
    swipe->Tif = 'I';
    swipe->StpPrice = 0.0;
    // True means that the price limit in StpPrice is still to be worked out; that needs market
    // prices, which may not have arrived yet.
    swipe->PossDupe = true;

    const std::string key = swipe->BatchId;
    const char cls = swipe->Instrument;
    const std::string symKey = SwipeSymbolKey(swipe->Sym, cls);
    // Stays good after the move below, which hands over the ownership and leaves the object where
    // it is.
    CSwipeOrder* s = swipe.get();
    m_mapSwipeOrders.Set(key, std::move(swipe));
    m_mapSwipeKeysBySym[symKey].push_back(key);

    if (cls == 'E' || cls == 'O') {
        if (m_mapQuotes.Contains(symKey)) {
            host_.RegisterQuoteStream(symKey);
        } else {
            CQuoteRqstMsg rqst;
            rqst.Instrument = cls;
            SubscribeAndSnap(rqst);
            rqst.SourceThreadId = host_.MainFrameId();
            rqst.AddSym(s->Sym, cls == 'E' ? "*" : "O");
            host_.RequestQuote(rqst);
        }
    }
    // BookSet holds the sources the swipe waits for. ProcessSwipeOrder compares its size with the
    // book's Sources, so it must be filled before the first try.
    s->BookSet.Set("2", "");
    CLevelTwoInfo* book = FindBook(symKey);
    auto lacks = [book](const std::string& name) { return book == nullptr || !book->Sources.Contains(name); };
    if (cls == 'E') {
        const std::string extra = host_.LoadResString(2947);
        s->BookSet.Set(extra, "");
        if (lacks("2")) {
            CQuoteRqstMsg rqst;
            SubscribeAndSnap(rqst);
            rqst.Level = 2;
            rqst.Instrument = 'E';
            rqst.SourceThreadId = host_.MainFrameId();
            rqst.AddSym(s->Sym, "2");
            if (host_.EntitlementWord(0) & 0x1000000u)
                rqst.SpecialInst = 4;
            host_.RequestQuote(rqst);
        }
        if ((host_.EntitlementWord(0) & 0x1000000u) && lacks(extra)) {
            CBookRqstMsg rqst;
            rqst.Sym = s->Sym;
            rqst.SourceThreadId = host_.MainFrameId();
            rqst.DisplayType = 0;
            rqst.SnapQuote = true;
            rqst.Registering = 1;
            rqst.Object = host_.LoadResString(2975);
            rqst.Origin = extra;
            host_.RequestBook(rqst);
        }
    } else if (cls == 'O' && lacks("2")) {
        CQuoteRqstMsg rqst;
        SubscribeAndSnap(rqst);
        rqst.Level = 2;
        rqst.Instrument = 'O';
        rqst.SourceThreadId = host_.MainFrameId();
        rqst.AddSym(s->Sym, "^");
        host_.RequestQuote(rqst);
    }
    // Adds the listed books to BookSet and stamps SubscriptionTime, from which RetrySwipeOrders
    // measures the wait.
    RequestOrderBooks(*s, book);
    // This try may already finish and destroy the swipe, so s must not be used after it.
    ProcessSwipeOrder(key, true, true);
}

// Sends one slice or ends the swipe, and returns true for both; false means that nothing was done.
// onlyIfIdle turns a call away while a slice is out. UpdateSwipeOrder passes false because that
// slice has just ended.
bool CBaseCache::ProcessSwipeOrder(const std::string& key, bool onlyIfIdle, bool checkBooks) {
    CSwipeOrder* s = FindSwipeOrder(key);
    if (s == nullptr || (onlyIfIdle && s->Waiting))
        return false;
    const char cls = s->Instrument;
    const std::string symKey = SwipeSymbolKey(s->Sym, cls);
    const std::string listName = s->ExecBroker + (cls == 'O' ? "_^" : "");
    auto* quoteSlot = m_mapQuotes.Find(symKey);
    CLevelTwoInfo* book = FindBook(symKey);
    if (quoteSlot == nullptr || !*quoteSlot || book == nullptr)
        return false;
    if (checkBooks && book->Sources.size() < s->BookSet.size())
        return false;
    tvl::cache::SwipeList list;
    if (!host_.GetSwipeList(listName, list))
        return false;
    const CQuoteInfo& quote = **quoteSlot;
    const bool buy = IsBuySide(s->Side);

    CLevelTwoItem* chosen = nullptr;
    std::map<std::string, CLevelTwoItem*> recorded;  // destination -> its entry
    if (s->Qty >= 1) {
        // The limit is fixed once, and LmtPrice is an offset from the market. A buy with 0.05 and
        // an ask of 10.00 may pay up to 10.05, also in later slices when the quote has moved. A
        // negative offset means no limit of its own: 999999 for a buy, 0 for a sell. Without a
        // quoted price the book's best one is used.
        if (s->PossDupe) {
            s->PossDupe = false;
            if (buy)
                s->StpPrice = s->LmtPrice < 0 ? 999999.0
                              : quote.AskPrice > 0 ? quote.AskPrice + s->LmtPrice
                                                   : book->GetBestAsk() + s->LmtPrice;
            else
                s->StpPrice = s->LmtPrice < 0 ? 0.0
                              : quote.BidPrice > 0 ? quote.BidPrice - s->LmtPrice
                                                   : book->GetBestBid() - s->LmtPrice;
        }
        // Book prices count ten-thousandths, so 10.05 becomes 100500. The tiny addition keeps a
        // product just under the whole number from being cut to 100499.
        const auto limit = static_cast<tvl::level2::L2Price>((s->StpPrice + 1e-10) * 10000);
        bool havePrice = false;
        tvl::level2::L2Price price = 0;
        // Relies on entries running from best to worst, as the first one past the limit ends the
        // search. Sources the list does not name are passed over. The first listed entry sets the
        // price, and only entries at that price compete; of two with the same destination the
        // later one stands.
        for (CLevelTwoItem* e : buy ? book->Asks() : book->Bids()) {
            if (e->Used)
                continue;
            if (buy ? (e->Price > limit || e->Price > 999989999) : (e->Price < limit || e->Price < 1))
                break;
            if (havePrice && e->Price != price)
                break;
            const std::string* dest = list.DestByBook.Find(GetBookDisplayName(e->Name));
            if (dest == nullptr)
                continue;
            price = e->Price;
            havePrice = true;
            recorded[*dest] = e;
        }
        if (recorded.size() == 1) {
            chosen = recorded.begin()->second;
        } else if (recorded.size() > 1) {
            // At equal prices the order of the swipe list decides.
            for (const auto& d : list.Dests)
                if (auto it = recorded.find(d); it != recorded.end()) {
                    chosen = it->second;
                    break;
                }
        }
    }
    std::string chosenDest;
    for (const auto& [d, e] : recorded)
        if (e == chosen)
            chosenDest = d;

    // OldLvsQty is the quantity before the last slice, so equal values mean no fill. With 500
    // before and 500 now the count goes up; with 300 now it returns to 0.
    if (s->Qty == s->OldLvsQty)
        ++s->OldOrigLvsQty;
    else
        s->OldOrigLvsQty = 0;

    if (chosen != nullptr && s->OldOrigLvsQty < kMaxIdleTries) {
        // Set before the slice goes out, so that a retry or an arriving quote does not send a
        // second one beside it.
        s->Waiting = true;
        // The mark sits on the book entry itself, so another swipe reading the same book passes it
        // over too.
        chosen->Used = true;
        COrderMsg slice;
        host_.CopyOrderMsg(slice, *s);
        slice.Instrument = s->Instrument;
        slice.Sym = s->Sym;
        slice.Acct = s->Acct;
        slice.Side = s->Side;
        // The whole remainder is asked for, whatever size the entry shows.
        slice.Qty = s->Qty;
        slice.PriceType = s->PriceType;
        slice.Tif = s->Tif;
        slice.OrderFlags = s->OrderFlags;
        slice.SourceThreadId = s->SourceThreadId;
        slice.TempId = s->TempId;
        // UpdateSwipeOrder finds the swipe again by this id.
        slice.BatchId = key;
        slice.Dest = chosenDest;
        // In the swipe this field names its swipe list. It and the slicing marks below are cleared
        // so that they do not go out as order values.
        slice.ExecBroker.clear();
        slice.PossDupe = false;
        slice.OldQty = slice.OldLvsQty = slice.OldOrigLvsQty = 0;
        slice.StpPrice = 0.0;
        slice.LmtPrice = chosen->Price / 10000.0;
        host_.SendSwipeSlice(slice);
        return true;
    }

    // Finished: filled, out of listed prices, or too many tries without a fill.
    std::unique_ptr<CSwipeOrder> done = std::move(*m_mapSwipeOrders.Find(key));
    // The record was moved out first, because the report and the release below still read it.
    m_mapSwipeOrders.Remove(key);
    if (auto* keys = m_mapSwipeKeysBySym.Find(symKey)) {
        std::erase(*keys, key);
        if (keys->empty())
            m_mapSwipeKeysBySym.Remove(symKey);
    }
    if (SettingOn("OES-Misc", "SwipeBox", false)) {
        // With 1000 ordered and 300 left, the figures are 700 and 1000.
        std::string text = Printf(host_.LoadResString(2930), done->OldQty - done->Qty, done->OldQty);
        if (done->OldOrigLvsQty >= kMaxIdleTries)
            text += host_.LoadResString(2931);
        const std::string priceText =
            done->LmtPrice >= 0 ? host_.OrderMsgPriceText(*done) : host_.LoadResString(2681);
        const std::string priceLine = Printf(host_.LoadResString(2932), priceText);
        // The detail line shows the full size. This must come after the filled figure above, which
        // needs the remainder.
        done->Qty = done->OldQty;
        char detail[1024];
        std::snprintf(detail, sizeof detail, "%s %d %s %s %s %s", host_.SideText(done->Side).c_str(), done->Qty,
                      done->Sym.c_str(), priceLine.c_str(), done->Dest.c_str(), done->Acct.c_str());
        host_.ShowSwipeReport(done->DbsNo, text, detail);
    }
    // Must follow the removal from the map, or the swipe would count as a user of its own book.
    ReleaseSwipeSymbol(done->Sym, done->Instrument);
    return true;
}

void CBaseCache::RetrySwipeOrders() {
    // Due keys are gathered first because a try may remove entries from the map being walked. A
    // swipe stamped at second 100 is due from 102.
    const std::int64_t now = host_.NowSeconds();
    std::vector<std::string> due;
    for (const auto& [key, s] : m_mapSwipeOrders)
        if (now - s->SubscriptionTime > 1)
            due.push_back(key);
    // Past its first second a swipe no longer waits for every book it asked for.
    for (const auto& key : due)
        ProcessSwipeOrder(key, true, false);
}

// Partial reports are passed over while the slice has quantity left, so its cumulative fill is
// subtracted at the end and not once per report.
void CBaseCache::UpdateSwipeOrder(const std::string& batchId, int lvsQty, int orderFlags, int cumExecQty) {
    if (lvsQty > 0 || (orderFlags & 0x200000))
        return;
    CSwipeOrder* s = FindSwipeOrder(batchId);
    if (s == nullptr)
        return;
    s->OldLvsQty = s->Qty;
    s->Qty -= cumExecQty;
    ProcessSwipeOrder(batchId, false, false);
}

// An empty acct matches every account. No cancel is sent here for a slice already out; its later
// updates find no swipe and are ignored.
void CBaseCache::RemoveSwipeOrders(const std::string& sym, int mode, const std::string& acct, char cls) {
    const std::string symKey = SwipeSymbolKey(sym, cls);
    std::vector<std::string> doomed;
    for (const auto& [key, s] : m_mapSwipeOrders)
        if (s->Sym == sym && (acct.empty() || s->Acct == acct) && SwipeSideInMode(s->Side, mode))
            doomed.push_back(key);
    for (const auto& key : doomed) {
        m_mapSwipeOrders.Remove(key);
        if (auto* keys = m_mapSwipeKeysBySym.Find(symKey)) {
            std::erase(*keys, key);
            if (keys->empty())
                m_mapSwipeKeysBySym.Remove(symKey);
        }
    }
    ReleaseSwipeSymbol(sym, cls);
}

void CBaseCache::RemoveAllSwipeOrders() {
    std::vector<std::pair<std::string, char>> symbols;
    for (const auto& [key, s] : m_mapSwipeOrders)
        symbols.emplace_back(s->Sym, s->Instrument);
    // The symbols were copied before this, and the maps are emptied before the release, which
    // keeps a book while a swipe on its symbol is filed.
    m_mapSwipeOrders.clear();
    m_mapSwipeKeysBySym.clear();
    for (const auto& [sym, cls] : symbols)
        ReleaseSwipeSymbol(sym, cls);
}

// Drops a symbol's book once no swipe on that symbol is left. An empty symbol drops the books of
// all swipes still filed.
void CBaseCache::ReleaseSwipeSymbol(const std::string& sym, char cls) {
    if (sym.empty()) {
        std::vector<std::pair<std::string, char>> symbols;
        for (const auto& [key, s] : m_mapSwipeOrders)
            symbols.emplace_back(s->Sym, s->Instrument);
        for (const auto& [s, c] : symbols)
            RemoveBook(s, c);
        return;
    }
    for (const auto& [key, s] : m_mapSwipeOrders)
        if (s->Sym == sym)
            return;
    RemoveBook(sym, cls);
}
