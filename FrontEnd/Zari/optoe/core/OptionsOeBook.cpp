// The options book: rows enter their side by slot or by price and size, leave to the free rows,
// take one exchange's quote per side, and are merged per price for the Brazilian market.
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"

#include "msg/marketdata/quote/QuoteMsg.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tvl::optoe {

// Rounds instead of truncating, so a product that lands a hair under the whole number still gives
// the exact key: 2.35 becomes 2350000, never 2349999. Prices that print alike therefore compare
// equal as integers.
PriceKey PriceToKey(double price) { return static_cast<PriceKey>(std::llround(price * static_cast<double>(kKeyUnit))); }
double KeyToPrice(PriceKey key) { return static_cast<double>(key) / static_cast<double>(kKeyUnit); }

// The id stays because m_Rows files the object under it. MapKey is copied like the rest, so a
// caller that reuses a row has to clear it afterwards, as NewRow and Consolidate do.
void COptionsOeBidAskRow::AssignFrom(const COptionsOeBidAskRow& o)
{
    const std::uint32_t id = Id;
    *this = o;
    Id = id;
}

void COptionsOeBidAskRow::Clear() { AssignFrom(COptionsOeBidAskRow{}); }

// A second call for the same order replaces its size and does not add to it: order 7 with 10, then
// 7 with 5, then 8 with 3 gives a Size of 8.
void COptionsOeBidAskRow::SetOrderQty(int size, const std::string& time, int orderId)
{
    OrderSizes[orderId] = size;
    Time = time;
    RecalcTotal();
}

void COptionsOeBidAskRow::RecalcTotal()
{
    long long total = 0;
    for (const auto& [id, size] : OrderSizes)
        total += size;
    Size = static_cast<int>(total);
}

// The prices are left at 0 even when the presence bits say there is one, so the caller must fill
// BidPrice and AskPrice before the message goes to the book.
void COptionsOeQuoteMsg::SetFromQuote(const CQuoteMsg& q)
{
    BidPrice = AskPrice = 0;
    BidSize = q.BidSize;
    AskSize = q.AskSize;
    Extra = q.LastSize;
    Condition = q.QuoteCondition();
    Volume = q.CumVolume;
    BidTick = q.BidTick;
    AskTick = q.AskTick;
    BidExch = q.BidExch;
    AskExch = q.AskExch;
    Time = q.UpdateTime;
    // Bits 6 and 7 keep their old value: Flags 0xC1 with PriceFlags 0x06 gives 0xC6, which reads
    // as bid and ask both present.
    Flags = static_cast<std::uint8_t>((Flags & ~0x3F) | (q.PriceFlags & 0x3F));
}

namespace {
bool Withdrawn(int condition) { return condition == 13 || condition == 53; }
} // namespace

COptionsOeBook::COptionsOeBook()
{
    for (int i = 0; i < 6; ++i) {
        LevelBack[i] = 0x181818;
        LevelText[i] = 0xE6E6E6;
    }
}

COptionsOeBook::~COptionsOeBook() = default;

Row* COptionsOeBook::Find(std::uint32_t id) const
{
    // A recycled row stays in m_Rows under the same id, so its id still finds it, blank or in its
    // next use. Null comes after ClearBook, or once Consolidate has erased a surplus level.
    auto it = m_Rows.find(id);
    return it == m_Rows.end() ? nullptr : it->second.get();
}

namespace {
Row* Lookup(const std::unordered_map<std::string, Row*>& m, const std::string& k)
{
    auto it = m.find(k);
    return it == m.end() ? nullptr : it->second;
}
} // namespace

Row* COptionsOeBook::BidByKey(const std::string& key) const { return Lookup(m_BidMap, key); }
Row* COptionsOeBook::AskByKey(const std::string& key) const { return Lookup(m_AskMap, key); }
Row* COptionsOeBook::ExchangeByName(const std::string& name) const { return Lookup(m_ExchMap, name); }

bool SameExchangeName(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // cast to unsigned char is needed since toupper is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

bool COptionsOeBook::IsSpecial(const std::string& maker) const
{
    if (maker.empty())
        return false;
    for (const auto& s : SpecialExchanges)
        if (SameExchangeName(s, maker))
            return true;
    return false;
}

// Takes the most recently freed row, with its old id, before making a new one. The object belongs
// to m_Rows; the lists and maps hold plain pointers, which stay valid while it is there.
Row* COptionsOeBook::NewRow(const Row& t)
{
    Row* r = nullptr;
    if (!m_Free.empty()) {
        r = m_Free.back();
        m_Free.pop_back();
    } else {
        auto owned = std::make_unique<Row>();
        owned->Id = m_nNextId++;
        r = owned.get();
        m_Rows.emplace(r->Id, std::move(owned));
    }
    r->AssignFrom(t);
    // The template may be a copy of a mapped row. An inherited key would claim a map entry this
    // row does not have, so the caller sets MapKey only once it has filed the row.
    r->MapKey.clear();
    r->Back = LevelBack[5];
    r->Text = LevelText[5];
    return r;
}

void COptionsOeBook::Unmap(std::unordered_map<std::string, Row*>& map, const Row* r)
{
    if (r->MapKey.empty())
        return;
    // The entry goes only if it still points at this row, so that removing one row cannot unfile
    // another that holds the same key.
    if (auto it = map.find(r->MapKey); it != map.end() && it->second == r)
        map.erase(it);
}

// Returns null when the side hides rows without a price; that test comes before the replacement,
// so an older row under the key then stays. The template must not be the row being replaced,
// because removal blanks it before NewRow copies it.
Row* COptionsOeBook::AddSideRow(bool ask, const Row& t, const std::string& key)
{
    if (!(ask ? Options.ShowZeroAsk : Options.ShowZeroBid) && t.Price <= 0)
        return nullptr;
    auto& map = MapOf(ask);
    const std::string k = key.empty() ? t.Maker : key;
    // Rows at a fixed slot are addressed by their place; every other row is one per key, and a
    // second add under the key takes the place of the first.
    const bool keyed = t.Slot < 0 && !k.empty();
    // The old row lands on top of the free rows and NewRow takes it straight back, so the
    // replacement keeps the id.
    if (keyed)
        if (Row* old = Lookup(map, k))
            RemoveFrom(ask ? m_Asks : m_Bids, old);
    Row* r = NewRow(t);
    if (keyed) {
        map[k] = r;
        r->MapKey = k;
    }
    Insert(ask, r);
    return r;
}

std::string COptionsOeBook::SortText(const Row& r) const
{
    return Options.ExchCode ? std::string(1, r.ExchCode) : r.Maker;
}

void COptionsOeBook::Insert(bool ask, Row* r)
{
    RowList& list = ask ? m_Asks : m_Bids;
    // A slot inside the list pushes later rows down one place. A slot past the end is reached with
    // blank rows: with one row standing and slot 3, two blanks fill places 1 and 2 and the row
    // lands at 3.
    if (r->Slot >= 0) {
        const auto slot = static_cast<std::size_t>(r->Slot);
        if (list.size() > slot) {
            list.insert(std::next(list.begin(), static_cast<long>(slot)), r);
            return;
        }
        while (list.size() < slot)
            list.push_back(NewRow(Row{}));
        list.push_back(r);
        return;
    }
    // True when an existing row belongs behind the new one. Alphabetical order puts own orders
    // (Keyed) after all other rows. Otherwise bids fall and asks rise in price, and at one price
    // the larger size leads. Full ties give false, so the newcomer goes behind its equals.
    auto sortsAfter = [&](const Row* e) {
        if (Options.SortAlphabetical)
            return e->Keyed != r->Keyed ? e->Keyed > r->Keyed : SortText(*e) > SortText(*r);
        if (e->Price != r->Price)
            return ask ? e->Price > r->Price : e->Price < r->Price;
        return e->Size < r->Size;
    };
    auto it = list.begin();
    while (it != list.end() && !sortsAfter(*it))
        ++it;
    list.insert(it, r);
}

// Exchange rows are kept in text order whatever SortAlphabetical says; equal texts keep their
// order of arrival.
void COptionsOeBook::InsertExchange(Row* r)
{
    auto it = m_Exch.begin();
    while (it != m_Exch.end() && !(SortText(**it) > SortText(*r)))
        ++it;
    m_Exch.insert(it, r);
}

// The row must already be out of its list and map: clearing wipes the MapKey that Unmap needs. It
// stays owned by m_Rows while it waits in m_Free.
void COptionsOeBook::Recycle(Row* r)
{
    r->Clear();
    r->MapKey.clear();
    m_Free.push_back(r);
}

// Meant for m_Bids or m_Asks, since the list's address decides which map is cleaned. A row not
// found in the list is left alone, so a repeated removal does not put it among the free rows
// twice.
void COptionsOeBook::RemoveFrom(RowList& list, Row* r)
{
    if (r == nullptr)
        return;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == r) {
            list.erase(it);
            Unmap(&list == &m_Asks ? m_AskMap : m_BidMap, r);
            Recycle(r);
            return;
        }
}

void COptionsOeBook::RemoveExchangeRow(Row* r)
{
    if (r == nullptr)
        return;
    for (auto it = m_Exch.begin(); it != m_Exch.end(); ++it)
        if (*it == r) {
            m_Exch.erase(it);
            Unmap(m_ExchMap, r);
            Recycle(r);
            return;
        }
}

// On a known exchange only the named side's price and size change. A new row takes the whole
// template, the other side included.
Row* COptionsOeBook::UpdateExchangeRow(const Row& t, bool bidSide)
{
    if (Row* r = Lookup(m_ExchMap, t.Maker)) {
        if (bidSide) {
            r->Price = t.Price;
            r->Size = t.Size;
        } else {
            r->AskPrice = t.AskPrice;
            r->AskSize = t.AskSize;
        }
        return r;
    }
    Row* r = NewRow(t);
    m_ExchMap[t.Maker] = r;
    r->MapKey = t.Maker;
    InsertExchange(r);
    return r;
}

void COptionsOeBook::AddBookEntry(const BookEntry& e, const std::string& brokerName)
{
    Row t;
    t.Maker = e.Participant;
    t.Special = IsSpecial(t.Maker);
    t.Time = e.Time;
    t.Slot = e.Slot;
    t.BrokerName = brokerName;
    // A negative price or size means it was not given. Price -1 with size 10 still makes a row at
    // key 0, price 2.5 with size -1 makes one of size 0, and an entry lacking both is dropped.
    if (e.Price >= 0)
        t.Price = PriceToKey(e.Price);
    if (e.Size >= 0)
        t.Size = e.Size;
    else if (e.Price < 0)
        return;
    AddSideRow(e.Side == 'S', t, "");
}

namespace {
// The limit wins over the stop. With neither, the key puts the order at the head of its side: the
// highest for a buy among falling bids, 0 for a sell among rising asks. Market is reset first
// because an update passes a row that may have been a market order.
void OwnOrderPrice(Row& r, bool buy, double limit, double stop)
{
    r.Market = false;
    if (limit > 0)
        r.Price = PriceToKey(limit);
    else if (stop > 0)
        r.Price = PriceToKey(stop);
    else {
        r.Price = buy ? kNoPriceKey : 0;
        r.Market = true;
    }
}
} // namespace

void COptionsOeBook::AddOwnOrder(bool buy, int recordId, int qty, double limit, double stop, const std::string& dest,
                                 char exch, const std::string& time)
{
    Row t;
    t.Key = recordId;
    t.Time = time;
    t.Keyed = true;
    t.Size = qty;
    t.Maker = dest;
    t.ExchCode = exch;
    OwnOrderPrice(t, buy, limit, stop);
    // Filed under the record id and not the destination, so several orders sent to one place stand
    // side by side. UpdateOwnOrder looks the row up by the same text.
    AddSideRow(!buy, t, std::to_string(recordId));
}

void COptionsOeBook::UpdateOwnOrder(bool buy, int recordId, int qty, double limit, double stop,
                                    const std::string& time)
{
    Row* r = Lookup(MapOf(!buy), std::to_string(recordId));
    if (r == nullptr)
        return;
    r->Time = time;
    r->Size = qty;
    OwnOrderPrice(*r, buy, limit, stop);
    Resort(!buy, r);
}

void COptionsOeBook::RemoveOwnOrder(bool buy, int recordId)
{
    RowList& list = buy ? m_Bids : m_Asks;
    for (Row* r : list)
        if (r->Keyed && r->Key == recordId) {
            RemoveFrom(list, r);
            // Leaves at once, because the removal erased the list node the loop stands on.
            return;
        }
}

void COptionsOeBook::RemoveOwnOrderRows()
{
    for (RowList* list : {&m_Bids, &m_Asks}) {
        // Collected first and removed afterwards, since RemoveFrom erases from the list being
        // walked.
        std::vector<Row*> own;
        for (Row* r : *list)
            if (r->Keyed)
                own.push_back(r);
        for (Row* r : own)
            RemoveFrom(*list, r);
    }
}

void COptionsOeBook::UpdateSideFromQuote(bool ask, const COptionsOeQuoteMsg& q, const std::string& name)
{
    const int size = ask ? q.AskSize : q.BidSize;
    const bool present = ask ? q.AskPresent() : q.BidPresent();
    const PriceKey price = ask ? q.AskPrice : q.BidPrice;
    // Copies just what the quote carries: a negative size or volume and an unset presence bit
    // leave the old value. The withdrawn test runs last so that it overrides a price or size sent
    // with it. Returns whether anything was taken.
    auto take = [&](Row& r) {
        bool taken = false;
        if (size >= 0) {
            r.Size = size;
            taken = true;
        }
        if (present) {
            r.Price = price;
            taken = true;
        }
        if (q.Volume >= 0) {
            r.Volume = q.Volume;
            taken = true;
        }
        if (Withdrawn(q.Condition)) {
            r.Price = ask ? kNoPriceKey : 0;
            r.Size = 0;
            taken = true;
        }
        return taken;
    };
    if (Row* r = Lookup(MapOf(ask), name)) {
        const bool taken = take(*r);
        // A withdrawn bid has key 0 and leaves when ShowZeroBid is off. A withdrawn ask has
        // kNoPriceKey, passes this test and sorts to the end.
        if (!(ask ? Options.ShowZeroAsk : Options.ShowZeroBid) && r->Price < 1)
            RemoveFrom(ask ? m_Asks : m_Bids, r);
        else if (taken) {
            r->Time = q.Time;
            Resort(ask, r);
        }
        return;
    }
    Row t;
    t.Maker = name;
    t.ExchCode = ask ? q.AskExch : q.BidExch;
    t.Special = IsSpecial(name);
    t.Own = !OwnMakerName.empty() && name == OwnMakerName;
    t.Time = q.Time;
    // An ask that brings a size but no price starts at kNoPriceKey and so sorts behind the priced
    // asks; at 0 it would lead them.
    t.Price = ask ? kNoPriceKey : 0;
    if (!take(t))
        return;
    AddSideRow(ask, t, "");
}

// Returns the exchange's row even if the quote changed nothing in it, and null only when there was
// no row and nothing to make one from. The results are what DropEmptyExchangeRows expects.
Row* COptionsOeBook::UpdateExchangeFromQuote(const COptionsOeQuoteMsg& q, const std::string& name, bool bidSide)
{
    const int size = bidSide ? q.BidSize : q.AskSize;
    const bool present = bidSide ? q.BidPresent() : q.AskPresent();
    const PriceKey price = bidSide ? q.BidPrice : q.AskPrice;
    auto take = [&](Row& r) {
        bool taken = false;
        int& rs = bidSide ? r.Size : r.AskSize;
        PriceKey& rp = bidSide ? r.Price : r.AskPrice;
        if (size >= 0) {
            rs = size;
            taken = true;
        }
        if (present) {
            rp = price;
            taken = true;
        }
        if (Withdrawn(q.Condition)) {
            // Here a withdrawn ask goes to 0 too, unlike in the ask list, because
            // DropEmptyExchangeRows takes a key below 1 as no price.
            rp = 0;
            rs = 0;
            taken = true;
        }
        return taken;
    };
    if (Row* r = Lookup(m_ExchMap, name)) {
        take(*r);
        return r;
    }
    Row t;
    t.Maker = name;
    t.ExchCode = bidSide ? q.BidExch : q.AskExch;
    t.Special = IsSpecial(name);
    if (!take(t))
        return nullptr;
    return UpdateExchangeRow(t, bidSide);
}

void COptionsOeBook::DropEmptyExchangeRows(Row* bidRow, Row* askRow)
{
    // One side without a price is enough: a row with a bid of 2.50 and no ask counts as empty when
    // ShowZeroAsk is off.
    auto empty = [&](const Row* r) {
        return (r->Price < 1 && !Options.ShowZeroBid) || (r->AskPrice < 1 && !Options.ShowZeroAsk);
    };
    // After a removal bidRow keeps its value, so the test below skips the ask side if it names the
    // same, now recycled, row. The map lookup there also confirms that the ask row is still filed.
    if (bidRow != nullptr && empty(bidRow))
        RemoveExchangeRow(bidRow);
    else
        bidRow = nullptr;  // still standing: the ask side's row is judged on its own
    if (askRow != nullptr && askRow != bidRow && Lookup(m_ExchMap, askRow->MapKey) == askRow && empty(askRow))
        RemoveExchangeRow(askRow);
}

void COptionsOeBook::AddQuoteItem(bool ask, const COptionsOeQuoteMsg& q, const std::string& name)
{
    if (name.empty())
        return;
    // Replaces where UpdateSideFromQuote merges: nothing of the old row carries over, and it is
    // gone even if the item brings no data.
    if (Row* old = Lookup(MapOf(ask), name))
        RemoveFrom(ask ? m_Asks : m_Bids, old);
    Row t;
    t.Maker = name;
    t.ExchCode = ask ? q.AskExch : q.BidExch;
    t.Special = IsSpecial(name);
    t.Time = q.Time;
    bool taken = false;
    if (ask ? q.AskPresent() : q.BidPresent()) {
        t.Price = ask ? q.AskPrice : q.BidPrice;
        taken = true;
    }
    if (const int size = ask ? q.AskSize : q.BidSize; size >= 0) {
        t.Size = size;
        taken = true;
    }
    if (q.Volume >= 0) {
        t.Volume = q.Volume;
        taken = true;
    }
    if (Withdrawn(q.Condition)) {
        t.Price = ask ? kNoPriceKey : 0;
        t.Size = 0;
        taken = true;
    }
    if (taken)
        AddSideRow(ask, t, "");
}

bool COptionsOeBook::ApplyBookUpdate(bool ask, const BookEntry& e, const std::string& brokerName)
{
    if (e.Slot < 0)
        return false;
    RowList& list = ask ? m_Asks : m_Bids;
    const auto n = static_cast<std::size_t>(e.Slot);
    // Null when the list is too short for the slot; a change then turns into an add, and a delete
    // does nothing.
    Row* at = list.size() > n ? *std::next(list.begin(), static_cast<long>(n)) : nullptr;
    auto fill = [&](Row& r) {
        r.Maker = e.Participant;
        r.Special = IsSpecial(r.Maker);
        r.Time = e.Time;
        r.Slot = e.Slot;
        r.BrokerName = brokerName;
        // On a change, a price or size that was not given keeps the row's present value.
        if (e.Price >= 0)
            r.Price = PriceToKey(e.Price);
        if (e.Size >= 0)
            r.Size = e.Size;
    };
    switch (e.Action) {
    case 'C':
        if (at != nullptr) {
            fill(*at);
            return false;
        }
        [[fallthrough]];
    case 'A': {
        Row t;
        fill(t);
        AddSideRow(ask, t, "");
        return false;
    }
    case 'D':
        // Later rows move up one place, so after deleting slot 2 the next update for slot 2 meets
        // the row that stood at 3.
        RemoveFrom(list, at);
        return false;
    case 'X':
        return true;
    default:
        return false;
    }
}

// Call after a row's price or size changed. One pass finds both the row and the first other row
// that belongs behind it, by the same price and size rule as Insert. Alphabetical order does not
// depend on either, so nothing moves then.
void COptionsOeBook::Resort(bool ask, Row* r)
{
    if (r == nullptr || Options.SortAlphabetical)
        return;
    RowList& list = ask ? m_Asks : m_Bids;
    auto self = list.end(), place = list.end();
    bool placeKnown = false;
    for (auto it = list.begin(); it != list.end() && (self == list.end() || !placeKnown); ++it) {
        if (*it == r)
            self = it;
        else if (!placeKnown) {
            const Row* e = *it;
            const bool after = e->Price != r->Price ? (ask ? e->Price > r->Price : e->Price < r->Price)
                                                    : e->Size < r->Size;
            if (after) {
                place = it;
                placeKnown = true;
            }
        }
    }
    if (self != list.end())
        list.splice(place, list, self);
}

// Merges runs of neighbouring rows with one price, so src has to be in price order for one level
// per price. Bids of 2.50 x 10, 2.50 x 5 and 2.45 x 7 give levels of 15 and 7. Levels already in
// out are refilled in order and keep their ids.
void COptionsOeBook::Consolidate(const RowList& src, RowList& out)
{
    auto next = out.begin();
    Row* level = nullptr;
    for (const Row* r : src) {
        if (r->Price <= 0)
            continue;
        if (level != nullptr && level->Price == r->Price) {
            level->Size += r->Size;
            if (r->Time > level->Time)
                level->Time = r->Time;
            continue;
        }
        if (next != out.end()) {
            level = *next;
            ++next;
        } else {
            auto owned = std::make_unique<Row>();
            owned->Id = m_nNextId++;
            level = owned.get();
            m_Rows.emplace(level->Id, std::move(owned));
            out.push_back(level);
            next = out.end();
        }
        level->AssignFrom(*r);
        level->MapKey.clear();
        level->Maker = "BVMF";
        level->BrokerName.clear();
    }
    // Levels left over from a longer earlier result are destroyed, not recycled; these rows never
    // pass through m_Free.
    while (next != out.end()) {
        m_Rows.erase((*next)->Id);
        next = out.erase(next);
    }
}

void COptionsOeBook::ClearBook()
{
    m_Bids.clear();
    m_Asks.clear();
    m_Exch.clear();
    m_ConsBids.clear();
    m_ConsAsks.clear();
    m_Free.clear();
    m_BidMap.clear();
    m_AskMap.clear();
    m_ExchMap.clear();
    // The owner goes last, after every list and map of pointers into it. m_nNextId runs on, so an
    // id from before the clearing does not match a new row.
    m_Rows.clear();
}

void COptionsOeBook::ColourSide(bool ask, const RowList& rows)
{
    int levels = 0;
    PriceKey levelKey = 0;
    for (Row* r : rows) {
        if (Options.SortAlphabetical) {
            levels = 1;
        } else if (levels == 0) {
            levels = 1;
            levelKey = r->Price;
        } else {
            // Rows at the level's price share its colour. On the bid side a higher price also
            // opens a level if that row has no size.
            const bool next = ask ? r->Price > levelKey : (r->Price < levelKey || (r->Price > levelKey && r->Size <= 0));
            if (next) {
                ++levels;
                levelKey = r->Price;
            }
        }
        // Six colours serve twelve levels: the 7th takes colour 1 again, the 8th colour 2, the
        // 12th colour 6, and everything from the 13th on stays at 6.
        const int level = levels <= 6 ? levels : levels <= 12 ? levels - 6 : 6;
        r->Back = LevelBack[level - 1];
        r->Text = LevelText[level - 1];
    }
}

void COptionsOeBook::ColourExchanges()
{
    for (Row* r : m_Exch) {
        r->Back = LevelBack[0];
        r->Text = LevelText[0];
    }
}

// Leaves at most one row framed; null takes the frame off all three lists. Consolidated levels are
// not touched.
void COptionsOeBook::FrameRow(const Row* row)
{
    for (RowList* list : {&m_Bids, &m_Asks, &m_Exch})
        for (Row* r : *list)
            r->Framed = r == row;
}

// Changes only rows now in the lists. SpecialExchanges stays as it is, and rows added later are
// judged by it through IsSpecial.
void COptionsOeBook::MarkSpecialExchange(const std::string& name, bool flag)
{
    if (name.empty())
        return;
    for (RowList* list : {&m_Bids, &m_Asks, &m_Exch})
        for (Row* r : *list)
            if (SameExchangeName(r->Maker, name))
                r->Special = flag;
}

} // namespace tvl::optoe
