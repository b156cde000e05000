// Market depth: market-maker quotes answer level 2 requests, order, price-level and market-maker
// books answer book requests, and single entries go out as updates; orders are kept in a book.
#include <cmath>

#include "FrontEnd/Corvath/FeedEngine.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "platform/core/Format.h"

namespace corvath {
namespace {

long long PriceLevel(double p) { return static_cast<long long>(std::trunc((p + 1e-10) * 10000.0)); }
// Identifies one order. The key begins with symbol and source, each followed by an underscore, as
// does LevelKey's; ClearBookEntries depends on that shared beginning, so change all three
// together.
std::string OrderKey(const std::string& sym, const BOOKRECORD& r) {
    return Format("%s_%s_%d_%s", sym.c_str(), r.BookSource.c_str(), r.Side, r.OrderId.c_str());
}
// Identifies one price on one side of a source's book: ABC, XYZ, side 0 and price 101.25 give
// ABC_XYZ_0_1012500.
std::string LevelKey(const std::string& sym, const BOOKRECORD& r) {
    return Format("%s_%s_%d_%lld", sym.c_str(), r.BookSource.c_str(), r.Side, PriceLevel(r.Price));
}
// Adds in 64 bits so that the running sum does not overflow, then narrows to the int that messages
// carry. An empty level gives 0.
int SumLevelSize(const std::vector<BookRecordPtr>& level) {
    long long s = 0;
    for (const auto& r : level) s += r->Size;
    return static_cast<int>(s);
}

// Reads an order at fixed offsets. Of the three readers this one alone fills OrderId and
// BookSource, which the order keys are built from.
BOOKRECORD FromOrderEntry(RecordView e) {
    BOOKRECORD r;
    r.OrderId = e.Text(0, 32);
    r.Side = e.I32(32);
    r.Price = e.F64(40);
    r.EntryChar = e.U8(48);
    r.Size = e.I32(52);
    r.Time = e.I32(56);
    r.Value1 = e.I32(60);
    r.Action = e.I32(64);
    r.Value3 = e.I32(68);
    r.BookSource = e.Text(72, 32);
    r.Extra[0] = e.U8(104);
    return r;
}
// Price entries name neither an order nor a source, so OnDepth derives the source of a single
// entry from the exchange code.
BOOKRECORD FromPriceEntry(RecordView e) {
    BOOKRECORD r;
    r.Price = e.F64(0);
    r.Side = e.I32(8);
    r.EntryChar = e.I32(12);
    r.Size = e.I32(16);
    r.Time = e.I32(20);
    r.Value1 = e.I32(24);
    r.Action = e.I32(36);
    r.Extra[0] = e.I32(28);
    r.Extra[1] = e.I32(32);
    return r;
}
// Maker entries carry the market maker's name, which then goes out as MarketMakerId in place of
// the source or origin.
BOOKRECORD FromMakerEntry(RecordView e) {
    BOOKRECORD r;
    r.MarketMaker = e.Text(0, 32);
    r.Price = e.F64(32);
    r.Side = e.I32(40);
    r.EntryChar = e.U8(44);
    r.Size = e.I32(48);
    r.Time = e.I32(52);
    r.Value1 = e.I32(56);
    r.Action = e.I32(60);
    r.Extra[0] = e.I32(64);
    r.Extra[1] = e.I32(68);
    return r;
}

}  // namespace

// The count in the message chooses the path: exactly one entry is an update sent out at once, any
// other count answers stored requests. Maker quotes go to the level 2 methods, the other kinds to
// the book methods.
void CFeedEngine::OnDepth(int k, RecordView d) {
    SetCurrentSymbol(d.Text(depth::Symbol, 32));
    const int count = d.I32(depth::Count);
    const std::size_t size = k == kind::Orders ? depth::kOrder : k == kind::PriceLevels ? depth::kPrice
                             : k == kind::Makers ? depth::kMaker : depth::kMakerQuote;
    // Entries that do not lie wholly inside the message are not read.
    const std::size_t avail = d.size() > depth::Entries ? (d.size() - depth::Entries) / size : 0;
    // A count of zero or less gives no entries, and a count larger than the message can hold is
    // cut to the whole entries present.
    const std::size_t n = count > 0 ? std::min<std::size_t>(static_cast<std::size_t>(count), avail) : 0;
    auto entry = [&](std::size_t i) { return d.Sub(depth::Entries + i * size, size); };
    auto make = [&](RecordView e) {
        return k == kind::Orders ? FromOrderEntry(e) : k == kind::PriceLevels ? FromPriceEntry(e) : FromMakerEntry(e);
    };
    if (k == kind::MakerQuotes) {
        if (count == 1) {
            if (n == 1) SendLevel2Update(entry(0));
        } else {
            AnswerLevel2Requests(d);
        }
        return;
    }
    if (count == 1) {
        // The message announced one entry but does not hold it completely, so nothing is sent.
        if (n != 1) return;
        BOOKRECORD r = make(entry(0));
        if (r.BookSource.empty()) r.BookSource = BookSourceFromCode(d.I32(depth::Exchange));
        if (k == kind::Orders)
            ApplyOrderUpdate(r);
        else
            SendBookUpdate(r);
        return;
    }
    std::vector<BookRecordPtr> records;
    for (std::size_t i = 0; i < n; ++i) records.push_back(std::make_shared<BOOKRECORD>(make(entry(i))));
    // A full order book replaces what was kept for its symbol and source. This must come before
    // AnswerBookRequests, which stores the new orders, or old ones would still count in the level
    // sizes. The source is read from the first record, so an empty list clears nothing.
    if (k == kind::Orders && !records.empty()) ClearBookEntries(current_, records.front()->BookSource);
    AnswerBookRequests(d, records, k == kind::Orders);
}

// Answers the requests waiting under the message's key with one full reply each. Finding none is
// not logged.
void CFeedEngine::AnswerLevel2Requests(RecordView d) {
    std::int64_t key = d.I64(depth::Key);
    // Keys below 1000 are replaced by the exchange code plus 3000, so exchange 5 with symbol ABC
    // looks up ABC_3005.
    if (key < 1000) key = d.I32(depth::Exchange) + 3000;
    const std::string keyText = Format("%s_%lld", d.Text(depth::Symbol, 32).c_str(), static_cast<long long>(key));
    auto it = g_.m_L2Requests.find(keyText);
    if (it == g_.m_L2Requests.end()) return;
    // The requests are taken out of the map before any reply is sent, so each is answered once and
    // a later message finds none of them.
    OwnedList<CQuoteRqstMsg> copies = std::move(it->second);
    g_.m_L2Requests.erase(it);
    const int count = d.I32(depth::Count);
    const std::size_t avail = d.size() > depth::Entries ? (d.size() - depth::Entries) / depth::kMakerQuote : 0;
    const std::size_t n = count > 0 ? std::min<std::size_t>(static_cast<std::size_t>(count), avail) : 0;
    for (auto& copy : copies) {
        CQuoteRplyMsg reply;
        reply.Compressed = false;
        reply.Instrument = copy->Instrument;
        reply.RqstId = copy->RqstId;
        reply.Market = copy->Market;
        reply.Level = copy->Level;
        reply.Registering = copy->Registering;
        reply.SnapQuote = copy->SnapQuote;
        reply.TimeSalesType = copy->TimeSalesType;
        reply.RecordCnt = copy->RecordCnt;
        reply.RqstFields = copy->RqstFields;
        reply.Time = copy->Time;
        reply.RqstType = copy->RqstType;
        reply.SpecialInst = copy->SpecialInst;
        reply.Registration = copy->Registration;
        reply.Underlying = current_;
        if (copy->SnapQuote) reply.GetDestFromSource(copy.get());
        for (std::size_t i = 0; i < n; ++i) {
            RecordView e = d.Sub(depth::Entries + i * depth::kMakerQuote, depth::kMakerQuote);
            auto* q = new CQuoteItem;
            q->Instrument = copy->Instrument;
            q->QuoteEntitlement0 = 127;
            q->QuoteType = '2';
            q->Sym = current_;
            // The market maker is the item's identifier, the key of its row in Zari's book; the
            // exchange characters are the composite's.
            q->Exch = e.Text(0, 32);
            q->Market = '*';
            q->AuxChar1 = '*';
            q->AuxChar2 = '*';
            // Bit 0 marks a bid and bit 1 an ask, so 3 fills both. A side whose bit is clear keeps
            // its defaults and gets no price flag. Both sides share the time at offset 60, and
            // sizes are multiplied by 100.
            const int flags = e.I32(68);
            if (flags & 1) {
                q->BidPrice = e.F64(32);
                q->SetPriceFlag(1);
                q->BidSize = e.I32(40) * 100;
                q->BidTime = TimeText(e.I32(60), true);
            }
            if (flags & 2) {
                q->AskPrice = e.F64(48);
                q->SetPriceFlag(2);
                q->AskSize = e.I32(56) * 100;
                q->AskTime = TimeText(e.I32(60), true);
            }
            reply.AddQuoteItem(q);
        }
        Send(reply);
    }
}

// Sends one maker quote as a level 2 message, reading the same offsets as AnswerLevel2Requests; a
// change of the entry's layout has to be made in both.
void CFeedEngine::SendLevel2Update(RecordView e) {
    CQuoteMsg m;
    m.Compressed = false;
    m.QuoteEntitlement0 = 127;
    m.Level = 2;
    m.Instrument = GetInstrumentCode(current_);
    m.QuoteType = '2';
    m.Sym = current_;
    m.Market = '*';
    m.Object = current_ + "@2";
    m.Exch = e.Text(0, 32);  // the market maker
    m.UpdateTime = TimeText(e.I32(60), true);
    const int flags = e.I32(68);
    if (flags & 1) {
        m.BidPrice = e.F64(32);
        m.BidSize = e.I32(40) * 100;
        m.PriceFlags |= 0x02;
    }
    if (flags & 2) {
        m.AskPrice = e.F64(48);
        m.AskSize = e.I32(56) * 100;
        m.PriceFlags |= 0x04;
    }
    Send(m);
}

// Answers waiting book requests. Price and maker entries go out one by one, while orders are
// stored for later updates and sent as one item per price level.
void CFeedEngine::AnswerBookRequests(RecordView d, const std::vector<BookRecordPtr>& records, bool aggregated) {
    std::int64_t key = d.I64(depth::Key);
    if (key < 1000) {
        int c = d.I32(depth::Exchange);
        // The replacement key combines exchange and book type: code 5 with type 2 gives 2005.
        key = c + 1000LL * BookTypeFromCode(c);
    }
    const std::string keyText = Format("%s_%lld", d.Text(depth::Symbol, 32).c_str(), static_cast<long long>(key));
    auto it = g_.m_BookRequests.find(keyText);
    if (it == g_.m_BookRequests.end()) {
        g_.WriteLog(Format("ERROR: Unable to find book rply [%s]", keyText.c_str()));
        return;
    }
    OwnedList<CBookRqstMsg> copies = std::move(it->second);
    g_.m_BookRequests.erase(it);
    for (auto& rq : copies) {
        CBookRplyMsg reply;
        reply.Compressed = false;
        reply.QuoteEntitlement0 = 127;
        reply.Instrument = rq->Instrument;
        reply.Origin = rq->Origin;
        reply.Sym = rq->Sym;
        reply.DisplayType = rq->DisplayType;
        reply.Underlying = current_;
        if (rq->SnapQuote) reply.GetDestFromSource(rq.get());
        auto item = [&](const BOOKRECORD& r, int size, const std::string& time) {
            auto* b = new CBookItem;
            b->Side = r.Side != 0 ? 'S' : 'B';
            b->Price = r.Price;
            b->EntryId = r.OrderId;
            b->MarketMakerId = r.MarketMaker.empty() ? rq->Origin : r.MarketMaker;
            b->Size = size;
            b->Time = time;
            reply.AddBookItem(b);
        };
        if (!aggregated) {
            for (const auto& r : records) item(*r, r->Size, TimeText(r->Time, true));
        } else {
            // Keeps the level keys in order of first appearance, so the items follow the service's
            // order and not that of the map. Only levels touched by this message are sent.
            std::vector<std::string> levels;
            for (const auto& r : records) {
                auto copy = std::make_shared<BOOKRECORD>(*r);
                // The order map and the level list hold the same shared object. ApplyOrderUpdate
                // relies on this: changing an order through one map also changes the sizes summed
                // through the other.
                g_.m_BookRecords[OrderKey(rq->Sym, *copy)] = copy;
                const std::string lk = LevelKey(rq->Sym, *copy);
                auto& level = g_.m_PriceLevels[lk];
                level.push_back(copy);
                if (std::find(levels.begin(), levels.end(), lk) == levels.end()) levels.push_back(lk);
            }
            for (const std::string& lk : levels) {
                const auto& level = g_.m_PriceLevels[lk];
                if (level.empty()) continue;
                std::int32_t latest = level.front()->Time;
                for (const auto& r : level) latest = std::max(latest, r->Time);
                // The level's item takes side, price and id from its last order, but the summed
                // size and the latest time: orders of 200 and 300 at 10.50 give one item of 500.
                item(*level.back(), SumLevelSize(level), TimeText(latest, true));
            }
        }
        Send(reply);
    }
}

// Applies one order to the stored book and reports the effect on its price level, not on the order
// alone. Action 1 adds, 2 changes and 3 removes.
void CFeedEngine::ApplyOrderUpdate(BOOKRECORD rec) {
    const std::string okey = OrderKey(current_, rec);
    bool change = false;
    // A change to an order that is not stored leaves change false and falls through to the end,
    // where it is added as new.
    if (rec.Action == 2) {
        auto old = g_.m_BookRecords.find(okey);
        auto lvl = old == g_.m_BookRecords.end() ? g_.m_PriceLevels.end()
                                                 : g_.m_PriceLevels.find(LevelKey(current_, *old->second));
        if (old != g_.m_BookRecords.end() && lvl != g_.m_PriceLevels.end()) {
            // The price level is the same, so the shared record can be overwritten in place, which
            // also updates the level's list. If the level differs, the order has to leave its old
            // list first and then join the new one, and up to two updates go out.
            if (PriceLevel(old->second->Price) == PriceLevel(rec.Price)) {
                *old->second = rec;
                BOOKRECORD out = rec;
                out.Size = SumLevelSize(lvl->second);
                out.Action = 2;
                SendBookUpdate(out);
                return;
            }
            change = true;
        }
    }
    if (rec.Action == 3 || change) {
        auto old = g_.m_BookRecords.find(okey);
        if (old == g_.m_BookRecords.end()) {
            if (!change) return;
        } else {
            // This copy of the pointer keeps the record alive after its map entry is erased; its
            // old price is still needed to find the level it leaves.
            BookRecordPtr was = old->second;
            g_.m_BookRecords.erase(old);
            const std::string lk = LevelKey(current_, *was);
            auto lvl = g_.m_PriceLevels.find(lk);
            if (lvl != g_.m_PriceLevels.end()) {
                auto& v = lvl->second;
                v.erase(std::remove_if(v.begin(), v.end(),
                                       [&](const BookRecordPtr& p) { return p->OrderId == was->OrderId; }),
                        v.end());
                BOOKRECORD out = *was;
                // The level disappears with its last order, otherwise it only shrinks. With orders
                // of 200 and 300, removing the first sends a change to 300, and removing the
                // second sends a deletion.
                if (v.empty()) {
                    g_.m_PriceLevels.erase(lvl);
                    out.Action = 3;
                } else {
                    out.Action = 2;
                    out.Size = SumLevelSize(v);
                }
                SendBookUpdate(out);
            }
            // A removal ends here, while a change of price goes on to add the order at its new
            // level.
            if (!change) return;
        }
    }
    rec.Action = 1;
    auto copy = std::make_shared<BOOKRECORD>(rec);
    g_.m_BookRecords[okey] = copy;
    auto& level = g_.m_PriceLevels[LevelKey(current_, rec)];
    level.push_back(copy);
    BOOKRECORD out = rec;
    out.Size = SumLevelSize(level);
    // Other orders already stand at this price, so the level exists and is reported as changed:
    // adding 100 to a level of 400 sends a change with size 500.
    if (level.size() > 1) out.Action = 2;
    SendBookUpdate(out);
}

// Sends one entry under current_, so SetCurrentSymbol must have run for the message first, as
// OnDepth does.
void CFeedEngine::SendBookUpdate(const BOOKRECORD& r) {
    CBookUpdateMsg m;
    m.Compressed = false;
    m.QuoteEntitlement0 = 127;
    m.Instrument = GetInstrumentCode(current_);
    m.Sym = current_;
    // Actions other than 1 and 2 are sent as D.
    m.Action = r.Action == 1 ? 'A' : r.Action == 2 ? 'C' : 'D';
    m.Side = r.Side != 0 ? 'S' : 'B';
    m.Size = r.Size;
    m.Price = r.Price;
    m.Time = TimeText(r.Time, true);
    m.EntryId = r.OrderId;
    m.KeyNo = 0;
    const std::string source = ToBaseBookSource(r.BookSource);
    m.MarketMakerId = r.MarketMaker.empty() ? source : r.MarketMaker;
    // Symbol ABC with source XYZ gives the object name ABC@XYZ-0.
    m.Object = Format("%s@%s-0", current_.c_str(), source.c_str());
    Send(m);
}

// Both maps are cleared together, since a level left behind would keep its shared orders alive and
// go on counting them. The underscore that ends the prefix stops source XY from also matching XYZ.
void CFeedEngine::ClearBookEntries(const std::string& symbol, const std::string& source) {
    const std::string prefix = Format("%s_%s_", symbol.c_str(), source.c_str());
    std::erase_if(g_.m_BookRecords, [&](const auto& kv) { return kv.first.starts_with(prefix); });
    std::erase_if(g_.m_PriceLevels, [&](const auto& kv) { return kv.first.starts_with(prefix); });
}

}  // namespace corvath
