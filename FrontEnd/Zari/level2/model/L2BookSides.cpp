// The book's lines: building them from entries, quotes and own orders, their order, the hiding and
// uncrossing rules and the banded fill of the grid rows.
#include "FrontEnd/Zari/level2/model/L2BookSides.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <string_view>

#include "msg/marketdata/book/BookRplyMsg.h"
#include "platform/core/Format.h"

namespace tvl::level2 {
namespace {

// Keeps a symbol's book as two lists of line pointers, bid and ask, each with a map from key to
// line. Replies, updates, quotes and own orders fill a row, which must pass Admits before Place
// and InsertRow put it in; MoveRow reorders a changed line and RemoveRow returns it to the pool.
// The rows belong to storage_ and live until ClearBook, so lists, maps, selection and pool share
// plain pointers. The hiding passes mark lines for the next Fill, which links the visible ones to
// grid rows and colours them by price level.
std::string Rename(const std::string& maker) {
    if (maker == "ATB")
        return "EAB";
    if (maker == "NOB")
        return "EXB";
    return maker;
}

// Text i is drawn on background i; ApplyTheme pairs the two arrays by index for its six bands.
constexpr std::uint32_t kTheme3Back[6] = {0x003030, 0x003000, 0x303000, 0x000030, 0x300000, 0x300030};
constexpr std::uint32_t kTheme3Text[6] = {0x00FFFF, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF8000, 0xFF00FF};

} // namespace

// "MAKER-PRICE", the key of a maker's line at a price; built at every book change, so without a
// format call (the maker up to a NUL, as "%s" takes it).
std::string L2PriceKey(const std::string& maker, L2Price price) {
    const std::string_view name(maker.c_str());
    // The longest 64-bit number takes 20 characters with its sign, so to_chars can't run out of
    // room and its error code isn't looked at. Maker ARCA at price 251000 gives "ARCA-251000".
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(price)).ptr;
    std::string key;
    key.reserve(name.size() + 1 + static_cast<std::size_t>(end - digits));
    key.append(name).append(1, '-').append(digits, end);
    return key;
}

// Seconds since midnight from the first six digits: "093015" gives 9*3600 + 30*60 + 15 = 34215.
// Further characters are ignored. A shorter text or a non-digit, as in "09:30:15", gives -1, which
// callers must test before subtracting.
int TimeOfDay(const std::string& t) {
    if (t.size() < 6)
        return -1;
    for (int i = 0; i < 6; ++i)
        if (t[static_cast<std::size_t>(i)] < '0' || t[static_cast<std::size_t>(i)] > '9')
            return -1;
    auto two = [&](int i) { return (t[static_cast<std::size_t>(i)] - '0') * 10 + (t[static_cast<std::size_t>(i) + 1] - '0'); };
    return two(0) * 3600 + two(2) * 60 + two(4);
}

// The key maps grow with the book: tables made for 1,201 keys a side were 20 KB a window whose
// books hold a few hundred lines.
CL2BookSides::CL2BookSides(const CLevelTwoSettings& settings, IL2BookHost& host) : settings_(settings), host_(host) {
    // The bands must be filled before the first line arrives, since Place colours new lines from
    // them.
    ApplyTheme();
}

CL2BookSides::~CL2BookSides() = default;

CBidAskRow* CL2BookSides::FindKey(Side s, const std::string& key) const {
    const auto& k = side(s).keys;
    auto it = k.find(key);
    return it == k.end() ? nullptr : it->second;
}

// A pooled row still holds the values of its former line, so the caller has to overwrite or Clear
// it.
CBidAskRow* CL2BookSides::NewRow() {
    if (!pool_.empty()) {
        CBidAskRow* r = pool_.back();
        pool_.pop_back();
        return r;
    }
    storage_.push_back(std::make_unique<CBidAskRow>());
    return storage_.back().get();
}

// With the filter on, 99 fails and 100 passes; lines of book type 4 are exempt.
bool CL2BookSides::PassesSize(const CBidAskRow& row) const {
    return !settings_.FilterOddLot || row.m_nSize >= 100 || row.m_nBookType == 4;
}

// Special and own lines skip the tests because they may lack a price or size: a market sell order
// has price 0, an indicative line size 0.
bool CL2BookSides::Admits(const CBidAskRow& row) const {
    if (row.m_bSpecial || row.m_bOwnOrder)
        return true;
    return row.m_nPrice > 0 && row.m_nSize > 0 && PassesSize(row);
}

// Shows the top of the pool without taking it out. The caller fills the row and calls AdmitSpare
// next; nothing may touch the pool in between, or AdmitSpare would take a different row.
CBidAskRow& CL2BookSides::SpareRow() {
    if (pool_.empty()) {
        storage_.push_back(std::make_unique<CBidAskRow>());
        pool_.push_back(storage_.back().get());
    }
    return *pool_.back();
}

// A refused row simply stays in the pool for the next caller, so a stream of filtered updates
// allocates nothing.
CBidAskRow* CL2BookSides::AdmitSpare(Side s, const std::string& key) {
    CBidAskRow* row = pool_.back();
    if (!Admits(*row))
        return nullptr;
    pool_.pop_back();
    return Place(s, row, key);
}

// For rows prepared outside the pool. The test comes before NewRow, so a refused line uses up no
// pooled row.
CBidAskRow* CL2BookSides::AddRow(Side s, const CBidAskRow& prepared, const std::string& key) {
    if (!Admits(prepared))
        return nullptr;
    CBidAskRow* row = NewRow();
    *row = prepared;
    return Place(s, row, key);
}

// An admitted new line takes the new lines' colours and its key, and stands at its place in the side.
CBidAskRow* CL2BookSides::Place(Side s, CBidAskRow* row, const std::string& key) {
    row->m_crBack = bands_[5].back;
    row->m_crText = bands_[5].text;
    // Book type 4 passes an empty key, as its lines are addressed by position. For other lines the
    // key must be free on this side: an older line under it would lose its map entry and stay in
    // the list.
    if (!key.empty())
        side(s).keys[key] = row;
    InsertRow(s, row);
    return row;
}

// A London bid of LSE without a price sorts as kNoPrice, which puts it at the top of the
// descending bid side.
L2Price CL2BookSides::SortKey(Side s, const CBidAskRow& row) const {
    if (s == Side::Bid && symbol.londonMarket && row.m_nPrice == 0 && row.m_strMaker == "LSE")
        return kNoPrice;
    return row.CommonPrice();
}

// Asks run upwards and bids downwards by the kept m_nOrderKey, so both lines need a current key.
// Within one price the larger size or the earlier time stands first. Full equals are not before
// each other, so a new line goes below them.
bool CL2BookSides::Before(Side s, const CBidAskRow& a, const CBidAskRow& b) const {
    if (a.m_nOrderKey != b.m_nOrderKey)
        return s == Side::Ask ? a.m_nOrderKey < b.m_nOrderKey : a.m_nOrderKey > b.m_nOrderKey;
    return settings_.SecondSort ? a.m_nSize > b.m_nSize : a.m_strTime < b.m_strTime;
}

// The order was established under one SecondSort and one London setting. When either has changed
// the flag no longer counts, and the next placement walks the side again.
bool CL2BookSides::OrderedUnderRules(Side s) const {
    const SideData& sd = side(s);
    return sd.ordered && sd.secondSort == settings_.SecondSort && sd.london == symbol.londonMarket;
}

// Refreshes the sort key of every line, finds the first one that row sorts before, and checks on
// the way whether the others are in order. It sorts nothing: a side found out of order is walked
// again at the next placement.
std::size_t CL2BookSides::WalkPlaceFor(Side s, CBidAskRow& row) {
    SideData& sd = side(s);
    row.m_nOrderKey = SortKey(s, row);
    std::size_t place = sd.rows.size();
    bool found = false, ordered = true;
    const CBidAskRow* prev = nullptr;
    std::size_t i = 0;
    for (auto at = sd.rows.begin(); at != sd.rows.end(); ++at, ++i) {
        CBidAskRow& o = **at;
        // The row may still stand at its old place with new values; comparing it there would
        // report a false disorder.
        if (&o == &row)
            continue;
        o.m_nOrderKey = SortKey(s, o);
        if (prev != nullptr && Before(s, o, *prev))
            ordered = false;
        prev = &o;
        if (!found && Before(s, row, o)) {
            place = i;
            found = true;
        }
    }
    // The other lines in order: row at its place keeps the whole side in order.
    sd.ordered = ordered;
    sd.secondSort = settings_.SecondSort;
    sd.london = symbol.londonMarket;
    return place;
}

// On a side in order, row must already be out of the list, since its new values at the old place
// would mislead the halving. The walk for a side out of order copes with row still in it.
CL2RowList::const_iterator CL2BookSides::PlaceFor(Side s, CBidAskRow& row) {
    if (!OrderedUnderRules(s))
        return side(s).rows.At(WalkPlaceFor(s, row));
    // Every other line stands in order with its key kept: the first line row sorts before is found
    // by halving, the same line a walk from the top finds.
    row.m_nOrderKey = SortKey(s, row);
    return side(s).rows.PartitionPoint([&](const CBidAskRow* o) { return !Before(s, row, *o); });
}

// Searches by m_nOrderKey as it was when the line was placed. Callers have often changed the price
// by now, so a fresh SortKey would point to the wrong place.
CL2RowList::const_iterator CL2BookSides::Locate(Side s, const CBidAskRow* row) {
    const auto& rows = side(s).rows;
    if (OrderedUnderRules(s)) {
        // The line stands among the lines of its kept key.
        const L2Price k = row->m_nOrderKey;
        auto it = rows.PartitionPoint([&](const CBidAskRow* o) {
            return s == Side::Ask ? o->m_nOrderKey < k : o->m_nOrderKey > k;
        });
        // Several lines can share a key, so the pointer decides among them.
        for (; it != rows.end() && (*it)->m_nOrderKey == k; ++it)
            if (*it == row)
                return it;
    }
    // Covers sides without a known order; gives end() when the line isn't there.
    return rows.Find(row);
}

void CL2BookSides::InsertRow(Side s, CBidAskRow* row) {
    auto& rows = side(s).rows;
    side(s).moved = true;
    if (row->m_nPosition >= 0) {
        // A server-given place: the side's order is no longer known.
        side(s).ordered = false;
        const auto pos = static_cast<std::size_t>(row->m_nPosition);
        // A place inside the list pushes the line there, and all below it, down by one.
        if (pos < rows.size()) {
            rows.insert(rows.At(pos), row);
            return;
        }
        // Pad with empty lines up to the place, but never beyond kMaxPadding lines: a far place
        // from the server would otherwise build millions of lines.
        while (rows.size() < pos && rows.size() < kMaxPadding) {
            CBidAskRow* pad = NewRow();
            pad->Clear();
            rows.push_back(pad);
        }
        // With 3 lines and place 5, two pads go in and the row lands at index 5. When kMaxPadding
        // ends the loop early, the row goes to the end, short of its place.
        rows.push_back(row);
        return;
    }
    rows.insert(PlaceFor(s, *row), row);
}

void CL2BookSides::MoveRow(Side s, CBidAskRow* row) {
    auto& rows = side(s).rows;
    side(s).moved = true;
    // Out of its old place first (found by its old key), then placed among the others.
    auto old = Locate(s, row);
    if (old != rows.end() && OrderedUnderRules(s)) {
        rows.erase(old);
        rows.insert(PlaceFor(s, *row), row);
        return;
    }
    // The place is counted with the line still in the list, and kept as an index because the erase
    // below shifts the lines.
    std::size_t place = rows.Index(PlaceFor(s, *row));
    old = rows.Find(row);
    if (old != rows.end()) {
        const std::size_t oldIndex = rows.Index(old);
        rows.erase(old);
        // A line going from index 1 to before index 4 finds that neighbour at 3 once it is erased
        // itself.
        if (place > oldIndex)
            --place;
    }
    rows.insert(rows.At(place), row);
}

// The line's key must be gone before this call; otherwise the map would lead to a pooled row that
// may soon be another line.
void CL2BookSides::RemoveRow(Side s, CBidAskRow* row) {
    // The selection goes first, or the reused row would carry it to a different line.
    if (row == selected_)
        SetSelected(nullptr);
    auto& rows = side(s).rows;
    auto it = Locate(s, row);
    // A row that isn't in the list is not pooled either, so it can't enter the pool twice.
    if (it == rows.end())
        return;
    rows.erase(it);
    side(s).moved = true;
    pool_.push_back(row);
}

void CL2BookSides::RemoveKey(Side s, const std::string& key) {
    auto& k = side(s).keys;
    auto it = k.find(key);
    if (it == k.end())
        return;
    EraseKey(s, it);
}

void CL2BookSides::EraseKey(Side s, KeyMap::iterator it) {
    // Read before the erase, which ends the iterator's life.
    CBidAskRow* row = it->second;
    side(s).keys.erase(it);
    RemoveRow(s, row);
}

// Scans the whole map, for callers that know the line but not its key. Finding none is normal for
// position-addressed lines and pads.
void CL2BookSides::RemoveKeyOf(Side s, CBidAskRow* row) {
    auto& k = side(s).keys;
    for (auto it = k.begin(); it != k.end(); ++it)
        if (it->second == row) {
            k.erase(it);
            return;
        }
}

void CL2BookSides::SetSelected(CBidAskRow* row) {
    if (selected_ != nullptr)
        selected_->m_bSelected = false;
    selected_ = row;
    if (row != nullptr)
        row->m_bSelected = true;
}

void CL2BookSides::ClearBook() {
    // This writes to the selected row, so it has to come before storage_ is cleared.
    SetSelected(nullptr);
    for (SideData* sd : {&bids_, &asks_}) {
        sd->rows.clear();
        sd->keys.clear();
        // An empty side is in order by definition, which also ends the unordered state left by
        // server-given places.
        sd->ordered = true;
        sd->moved = true;
    }
    pool_.clear();
    storage_.clear();
}

// The tiny addend makes up for products that fall just under a whole level. With a multiplier of
// 10, a price of 25.31 becomes about 253.1 for a bid, while 0.9999 lifts an ask to about 254.1,
// towards the next level up. ConversionFactor then turns the level back into a price number.
L2Price CL2BookSides::GroupedLevel(double price, Side s) const {
    const double v = (price + 1e-10) * static_cast<double>(settings_.PriceMultiplier) + (s == Side::Ask ? 0.9999 : 0.0);
    return ScalePrice(v, 0) * settings_.ConversionFactor;
}

// Clears the row first, so callers must set price, size, position and special mark after this
// call.
void CL2BookSides::PrepareEntryRow(CBidAskRow& row, const std::string& maker, const std::string& time) {
    row.Clear();
    row.m_strMaker = maker;
    row.m_bEcnMaker = IsEcnMaker(maker);
    row.m_bSpecificEcn = IsSpecificEcn(maker);
    row.m_strTime = time;
    row.m_strBrokerName = host_.BrokerName(maker, symbol.symbol);
}

// The book type decides how a line is found: type 0 by maker and price, type 1 by maker alone,
// type 4 by its position in the side.
void CL2BookSides::OnBookUpdate(Side s, const CL2BookMsg& e, bool source24) {
    const bool grouped = Grouping() && e.m_nBookType != 4;
    const int decimals = grouped ? 4 : e.m_nDecimals;
    // Leaves position, price and size to the caller, since their rules differ by book type.
    auto prepare = [&](CBidAskRow& row) {
        PrepareEntryRow(row, e.m_strMaker, e.m_strTime);
        row.m_bBracketMaker = e.m_strId.empty() && !source24;
        row.m_strDefMaker = e.m_szObjectMaker;
        row.m_nBookType = e.m_nBookType;
        row.m_nDecimals = decimals;
    };
    redraw_ = true;
    switch (e.m_nBookType) {
    case 0: {
        const std::string key = L2PriceKey(e.m_strMaker, e.m_nLevel);
        switch (e.m_chAction) {
        // Add, change and update are treated alike: a known key is changed, an unknown one makes a
        // new line.
        case u'A':
        case u'C':
        case u'U':
            if (const auto it = side(s).keys.find(key); it != side(s).keys.end()) {
                CBidAskRow* row = it->second;
                if (grouped) {
                    row->ApplyUpdate(e);
                } else {
                    row->m_nSize = e.m_nSize;
                    row->m_strTime = e.m_strTime;
                }
                // With the odd-lot filter on, a line shrinking from 300 to 50 goes here. Only
                // special lines stay without price or size.
                if (!row->m_bSpecial && (e.m_nLevel < 1 || row->m_nSize < 1 || !PassesSize(*row)))
                    EraseKey(s, it);
                else
                    MoveRow(s, row);
            } else {
                if (e.m_nLevel < 0 && e.m_nSize < 0)
                    return;
                CBidAskRow& fresh = SpareRow();
                prepare(fresh);
                fresh.m_nPosition = e.m_nPosition;
                // A negative level or size becomes 0, which Admits then refuses.
                fresh.m_nPrice = std::max<L2Price>(e.m_nLevel, 0);
                fresh.m_nSize = std::max(e.m_nSize, 0);
                if (grouped)
                    fresh.ApplyUpdate(e);
                AdmitSpare(s, key);
            }
            break;
        case u'D':
            // A grouped level folds several exact prices: a delete takes out its own price only,
            // and the line goes when nothing is left at the level.
            if (const auto it = side(s).keys.find(key); it == side(s).keys.end()) {
                break;
            } else if (CBidAskRow* row = it->second; grouped && !row->m_mapSizes.empty()) {
                row->ApplyUpdate(e);
                side(s).ordered = false;  // the line's size and time change where it stands
                if (row->m_nSize < 1 && !row->m_bSpecial)
                    EraseKey(s, it);
            } else {
                // An ungrouped line, or a grouped one without sizes per price, goes as a whole.
                EraseKey(s, it);
            }
            break;
        default:
            break;
        }
        break;
    }
    case 1:
        if (CBidAskRow* row = FindKey(s, e.m_strMaker)) {
            // A negative size or level means not given, and the line keeps the value it has.
            if (e.m_nSize >= 0)
                row->m_nSize = e.m_nSize;
            if (e.m_nLevel >= 0)
                row->m_nPrice = e.m_nLevel;
            row->m_strTime = e.m_strTime;
            MoveRow(s, row);
        } else {
            if (e.m_nLevel < 0 && e.m_nSize < 0)
                return;
            CBidAskRow& fresh = SpareRow();
            prepare(fresh);
            fresh.m_nPosition = e.m_nPosition;
            fresh.m_nPrice = std::max<L2Price>(e.m_nLevel, 0);
            fresh.m_nSize = std::max(e.m_nSize, 0);
            AdmitSpare(s, e.m_strMaker);
        }
        break;
    case 4: {
        if (e.m_chAction == u'X') {
            // The lines are freed here while grid rows from the last Fill may still point to them,
            // so the host is told to rebuild the rows at once.
            ClearBook();
            host_.RebuildGridRows();
            return;
        }
        if (e.m_nPosition < 0)
            return;
        if (e.m_chAction == u'C') {
            CBidAskRow* row = RowAt(s, e.m_nPosition);
            if (row == nullptr)
                return;
            side(s).ordered = false;  // the line changes where it stands
            // prepare clears the row, so the old size and price are saved for an update that
            // brings only one of them, and the colours so that the line doesn't change bands
            // before the next Fill.
            const std::int32_t size = row->m_nSize;
            const L2Price price = row->m_nPrice;
            const auto back = row->m_crBack, text = row->m_crText;
            prepare(*row);
            row->m_crBack = back;
            row->m_crText = text;
            row->m_nPosition = e.m_nPosition;
            row->m_bZeroPrice = e.m_nLevel == 0;
            row->m_nSize = e.m_nSize >= 0 ? e.m_nSize : size;
            row->m_nPrice = e.m_nLevel >= 0 ? e.m_nLevel : price;
            // While specialState2 is above 0 a zero ask shows the quote's ask price; m_bZeroPrice
            // still records that the message had none.
            if (s == Side::Ask && e.m_nLevel == 0 && symbol.specialState2 > 0)
                row->m_nPrice = ScalePrice(symbol.quoteAsk, e.m_nDecimals);
        } else if (e.m_chAction == u'A') {
            CBidAskRow row;
            prepare(row);
            row.m_nPosition = e.m_nPosition;
            row.m_bZeroPrice = e.m_nLevel == 0;
            row.m_nPrice = std::max<L2Price>(e.m_nLevel, 0);
            row.m_nSize = std::max(e.m_nSize, 0);
            AddRow(s, row, {});
        } else if (e.m_chAction == u'D') {
            if (CBidAskRow* row = RowAt(s, e.m_nPosition)) {
                // RowAt goes by index alone, so the line found may be one with a key, such as an
                // own order.
                RemoveKeyOf(s, row);
                RemoveRow(s, row);
            }
        }
        break;
    }
    default:
        break;
    }
}

CBidAskRow* CL2BookSides::RowAt(Side s, int index) const {
    const auto& rows = side(s).rows;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)];
}

// Each maker has one line a side, keyed by its name. A quote may carry only a price or only a
// size; the missing half leaves an existing line's value as it is.
void CL2BookSides::OnQuote(Side s, const CL2QuoteMsg& q, const std::string& maker) {
    const bool bid = s == Side::Bid;
    const bool hasPrice = bid ? q.HasBid() : q.HasAsk();
    const L2Price price = bid ? q.m_nBidPrice : q.m_nAskPrice;
    const std::int32_t size = bid ? q.m_nBidSize : q.m_nAskSize;
    // The price that sorts last on its side: 0 among bids, kNoPrice among asks.
    const L2Price none = bid ? 0 : kNoPrice;
    redraw_ = true;
    if (CBidAskRow* row = FindKey(s, maker)) {
        bool changed = false;
        // Only a real change sets the flag. A repeated identical quote thus keeps the line's old
        // time, and with it its place among lines of the same price.
        auto take = [&](auto& field, auto value) {
            if (field != value) {
                field = value;
                changed = true;
            }
        };
        if (q.Withdrawn()) {
            take(row->m_nPrice, none);
            take(row->m_nSize, 0);
        } else {
            if (hasPrice)
                take(row->m_nPrice, price);
            if (size >= 0)
                take(row->m_nSize, size);
        }
        // Rules out both no-price values, so a withdrawn quote falls into the removal below unless
        // the line is special.
        const bool priced = row->m_nPrice >= 1 && row->m_nPrice < kNoPrice;
        if (!row->m_bSpecial && !(priced && row->m_nSize >= 1 && PassesSize(*row))) {
            RemoveKey(s, maker);
        } else if (changed) {
            row->m_strTime = q.m_strTime;
            MoveRow(s, row);
        }
        return;
    }
    if (!hasPrice && size < 0)
        return;
    CBidAskRow& row = SpareRow();
    PrepareEntryRow(row, maker, q.m_strTime);
    // Must be set before AdmitSpare: an indicative line has size 0 and gets past Admits only by
    // this mark.
    row.m_bSpecial = maker == host_.LoadResString(3536);
    row.m_nPrice = hasPrice ? price : none;
    row.m_nSize = std::max(size, 0);
    if (q.Withdrawn()) {
        row.m_nPrice = none;
        row.m_nSize = 0;
    }
    AdmitSpare(s, maker);
}

// Travels as a made-up one-sided quote through OnQuote, under the maker text that marks a line
// special. The price is scaled like the book's, grouped or exact, so that it sorts among the other
// lines. A price of 0 or less changes nothing and leaves an earlier indicative line standing.
void CL2BookSides::SetIndicativePrice(Side s, double price, const std::string& time) {
    if (price <= 0 || (symbol.specialState != 0 && options.suppressIndicative))
        return;
    CL2QuoteMsg q;
    const L2Price level = Grouping() ? GroupedLevel(price, s) : ScalePrice(price, 4);
    q.m_nBidSize = q.m_nAskSize = -1;  // an indicative row carries no size
    if (s == Side::Bid) {
        q.m_nBidPrice = level;
        q.m_bPresent = CL2QuoteMsg::kBidPresent;
    } else {
        q.m_nAskPrice = level;
        q.m_bPresent = CL2QuoteMsg::kAskPresent;
    }
    q.m_strTime = time;
    OnQuote(s, q, host_.LoadResString(3536));
}

// One line a side is enough, since OnQuote keys special lines by a single maker text.
void CL2BookSides::RemoveSpecialRows() {
    for (Side s : {Side::Bid, Side::Ask}) {
        const auto& rows = side(s).rows;
        const auto it = std::find_if(rows.begin(), rows.end(), [](const CBidAskRow* r) { return r->m_bSpecial; });
        if (it == rows.end())
            continue;
        CBidAskRow* row = *it;
        RemoveKeyOf(s, row);
        RemoveRow(s, row);
        redraw_ = true;
    }
}

void CL2BookSides::RefreshEcnMarks() {
    // Makes the next IsEcnMaker call read the names from the host again.
    ecnNamesRead_ = false;
    for (Side s : {Side::Bid, Side::Ask})
        for (CBidAskRow* r : side(s).rows)
            r->m_bEcnMaker = IsEcnMaker(r->m_strMaker);
    redraw_ = true;
}

// The mark is stored when a line is prepared, so lines already in the book need this after
// SpecEcns changes.
void CL2BookSides::RefreshSpecificMarks() {
    for (Side s : {Side::Bid, Side::Ask})
        for (CBidAskRow* r : side(s).rows)
            r->m_bSpecificEcn = IsSpecificEcn(r->m_strMaker);
    redraw_ = true;
}

bool CL2BookSides::RefreshMakerNames() {
    bool changed = false;
    for (Side s : {Side::Bid, Side::Ask})
        for (CBidAskRow* r : side(s).rows) {
            // An own order has its destination in m_strMaker and never got a broker name.
            if (r->m_bOwnOrder)
                continue;
            std::string name = host_.BrokerName(r->m_strMaker, symbol.symbol);
            if (name != r->m_strBrokerName) {
                r->m_strBrokerName = std::move(name);
                changed = true;
            }
        }
    redraw_ = redraw_ || changed;
    return changed;
}

void CL2BookSides::OnBookSnapUpdate(const CBookRplyMsg& msg) { AddEntries(msg, true); }
void CL2BookSides::OnBookReply(const CBookRplyMsg& msg) { AddEntries(msg, false); }

// A snapshot keys its lines by maker and price; a reply does so for display type 0, uses the maker
// alone for type 1 and no key for the rest. Existing lines are not cleared first: only those whose
// key comes again are replaced.
void CL2BookSides::AddEntries(const CBookRplyMsg& msg, bool snapshot) {
    const bool type4 = !snapshot && msg.DisplayType == 4;
    const int d = DecimalsOfPriceCode(msg.PriceDisplay);
    const bool grouped = Grouping() && !type4;
    const bool source24 = msg.QuoteEntitlement0 == 24;
    bool firstBid = true, firstAsk = true;
    redraw_ = true;
    for (const auto& item : msg.BookItemList) {
        // An item without a maker belongs to the message's origin. Rename turns ATB and NOB into
        // EAB and EXB, the names HideDuplicateExchangeRows searches for.
        std::string maker = Rename(item->MarketMakerId.empty() ? msg.Origin : item->MarketMakerId);
        const Side s = item->Side == 'S' ? Side::Ask : Side::Bid;
        // Without the entire book, a snapshot contributes only the first item of each side, in
        // message order.
        if (snapshot && !settings_.EntireBook) {
            bool& first = s == Side::Ask ? firstAsk : firstBid;
            if (!first)
                continue;
            first = false;
        }
        if (!type4 && settings_.FilterDrops(maker))
            continue;
        const L2Price exact = ScalePrice(item->Price, d);
        const L2Price scaled = grouped ? GroupedLevel(item->Price, s) : exact;
        std::string key;
        if (snapshot || msg.DisplayType == 0)
            key = L2PriceKey(maker, scaled);
        else if (msg.DisplayType == 1)
            key = maker;
        // The older line must go before AddRow, which would give its key to the new line and leave
        // the old one in the list.
        if (!key.empty())
            RemoveKey(s, key);
        CBidAskRow row;
        PrepareEntryRow(row, maker, item->Time);
        row.m_strDefMaker = msg.Origin;
        row.m_nBookType = msg.DisplayType;
        row.m_nPosition = item->ExtraNo;
        row.m_nDecimals = grouped ? 4 : d;
        row.m_bBracketMaker = item->EntryId.empty() && !source24;
        // Checked after RemoveKey, so an item with neither price nor size still takes the old line
        // out.
        if (item->Price < 0 && item->Size < 0)
            continue;
        row.m_nPrice = item->Price >= 0 ? scaled : (s == Side::Ask ? kNoPrice : 0);
        row.m_nSize = std::max(item->Size, 0);
        if (!snapshot)
            row.m_bZeroPrice = item->Price == 0.0;
        if (grouped && (snapshot || msg.DisplayType == 0))
            row.SetOrderQty(*item, exact);
        AddRow(s, row, key);
    }
}

// Drops what one sender delivered, matched by m_strDefMaker. The key is rebuilt from the line,
// which spares the map scan of RemoveKeyOf.
void CL2BookSides::RemoveBookRows(const std::string& defMaker) {
    for (Side s : {Side::Bid, Side::Ask}) {
        auto& rows = side(s).rows;
        for (auto it = rows.begin(); it != rows.end();) {
            CBidAskRow* row = *it;
            if (row->m_strDefMaker != defMaker) {
                ++it;
                continue;
            }
            if (row->m_nBookType == 0)
                side(s).keys.erase(L2PriceKey(row->m_strMaker, row->m_nPrice));
            else if (row->m_nBookType == 1)
                side(s).keys.erase(row->m_strMaker);
            // RemoveRow would invalidate the loop's iterator, so its steps are done here by hand:
            // selection, list, moved mark and pool.
            if (row == selected_)
                SetSelected(nullptr);
            it = rows.erase(it);
            side(s).moved = true;
            pool_.push_back(row);
        }
    }
    redraw_ = true;
}

void CL2BookSides::RemoveMakerRows(const std::string& name) {
    for (Side s : {Side::Bid, Side::Ask}) {
        auto& rows = side(s).rows;
        for (auto it = rows.begin(); it != rows.end();) {
            CBidAskRow* row = *it;
            // Own orders stay even when their destination has the same name.
            if (row->m_bOwnOrder || (row->m_strMaker != name && row->m_strDefMaker != name)) {
                ++it;
                continue;
            }
            // Lines of different book types meet here with different keys, so the key is looked up
            // by line.
            RemoveKeyOf(s, row);
            if (row == selected_)
                SetSelected(nullptr);
            it = rows.erase(it);
            side(s).moved = true;
            pool_.push_back(row);
        }
    }
    redraw_ = true;
}

void CL2BookSides::AddOwnOrder(Side s, const L2OwnOrder& o, bool force) {
    if (!settings_.IncludeOrders || (symbol.brazil && !force))
        return;
    CBidAskRow row;
    row.m_bOwnOrder = true;
    row.m_nOrderId = o.id;
    row.m_strMaker = o.destination;
    // Before compares this field within a price, so with accounts displayed, own orders at one
    // price sort by account text unless the second sort goes by size.
    row.m_strTime = settings_.DisplayOrderAcct ? o.account : o.time;
    row.m_nSize = o.leaves;
    row.m_nDecimals = 4;
    if (o.limit > 0)
        row.m_nPrice = ScalePrice(o.limit, 4);
    else if (o.stop > 0)
        row.m_nPrice = ScalePrice(o.stop, 4);
    else {
        // A market order stands at the top of its side.
        row.m_bMarketOrder = true;
        // Asks ascend and bids descend, so 0 and kNoPrice are the top values.
        row.m_nPrice = s == Side::Ask ? 0 : kNoPrice;
    }
    const std::string key = Format("TVL_%d", o.id);
    // Order 57 has the key "TVL_57". Removing it first means a changed order is simply added again
    // on the same side.
    RemoveKey(s, key);
    AddRow(s, row, key);
    redraw_ = true;
}

void CL2BookSides::RemoveOwnOrder(Side s, int orderId) {
    for (CBidAskRow* row : side(s).rows)
        if (row->m_bOwnOrder && row->m_nOrderId == orderId) {
            side(s).keys.erase(Format("TVL_%d", orderId));
            // The removal invalidates the loop's iterator, so the function must return right after
            // it.
            RemoveRow(s, row);
            redraw_ = true;
            return;
        }
}

// Only the band table and the ECN pair change here; lines in the book get the new colours at the
// next Fill.
void CL2BookSides::ApplyTheme() {
    const auto& st = settings_;
    // Entries 0 to 5 of a scheme are the backgrounds, and entry 6 is the text colour all six bands
    // share.
    auto fromScheme = [&](int scheme) {
        for (int i = 0; i < 6; ++i)
            bands_[static_cast<std::size_t>(i)] = {st.Schemes[scheme][i], st.Schemes[scheme][6]};
    };
    switch (st.Theme) {
    case 0:
        for (std::size_t i = 0; i < 6; ++i)
            bands_[i] = {st.CustomColors[i], st.TextColor};
        break;
    case 1: fromScheme(kClassic); break;
    case 2: fromScheme(kDark); break;
    case 3:
        for (std::size_t i = 0; i < 6; ++i)
            bands_[i] = {kTheme3Back[i], kTheme3Text[i]};
        break;
    case 5: fromScheme(kFog); break;
    case 6: fromScheme(kOcean); break;
    case 7: fromScheme(kGold); break;
    case 8: fromScheme(kCopper); break;
    case 9: fromScheme(kLava); break;
    case 10: fromScheme(kStorm); break;
    default: fromScheme(kSoft); break;
    }
    ecnPair_ = (st.Theme == 2 || st.Theme == 3) ? ColorPair{0xB4B4B4, 0x000000} : ColorPair{0x000000, 0xFFFFFF};
    // Swaps the bands only; the ECN pair keeps its colours.
    if (st.FlipColors)
        for (auto& b : bands_)
            std::swap(b.back, b.text);
}

// Marks the lines of hide that stand at the best price of find or better. With find best at ask
// 100, hide at 99 and 100 is marked and at 101 stays. This relies on the side being in price
// order.
void CL2BookSides::HideQuoteRowsBehindBook(const std::string& find, const std::string& hide, bool force) {
    for (Side s : {Side::Bid, Side::Ask}) {
        const auto& rows = side(s).rows;
        const CBidAskRow* found = nullptr;
        for (const CBidAskRow* r : rows)
            if (!r->m_bOwnOrder && r->m_strMaker == find) {
                found = r;
                break;
            }
        if (found == nullptr) {
            // With no line of find on this side, force hides every line of hide; without force
            // they all stay visible.
            if (force)
                for (CBidAskRow* r : rows)
                    if (!r->m_bOwnOrder && r->m_strMaker == hide)
                        r->m_bShowInFill = false;
            continue;
        }
        const L2Price limit = SortKey(s, *found);
        for (CBidAskRow* r : rows) {
            const L2Price k = SortKey(s, *r);
            if (s == Side::Bid ? k < limit : k > limit)
                break;
            if (!r->m_bOwnOrder && r->m_strMaker == hide)
                r->m_bShowInFill = false;
        }
    }
}

void CL2BookSides::HideDuplicateExchangeRows() {
    if ((options.stationFlags4 & 0x40000) == 0 || symbol.international || symbol.listingExch == "u")
        return;
    const auto& st = settings_;
    struct Pair {
        bool on;
        const char* find;
        const char* hide;
        bool force;
    } pairs[] = {
        {st.BookArca, "ARCA", "ARB", true}, {st.BookBats, "BATS", "BAB", true}, {st.BookAttn, "EDGA", "EAB", true},
        {st.BookNoci, "EDGX", "EXB", true}, {st.BookAmex, "AMEX", "AXB", true}, {st.BookNyse, "NYSE", "NYB", false},
        {st.TotalView, "NASD", "NSDQ", true}, {st.TotalView, "NASD", "SBSH", true}, {st.TotalView, "NASD", "TMBR", true},
    };
    for (const auto& p : pairs)
        if (p.on)
            HideQuoteRowsBehindBook(p.find, p.hide, p.force);
}

// While the best bid meets or passes the best ask, removes the older of the two, for good and not
// just for one Fill. Each turn takes out one line, so the loop ends. True tells the caller that
// the book changed.
bool CL2BookSides::UncrossBook() {
    if (!options.uncross || symbol.listingExch == "u" || symbol.brazil || symbol.londonLn)
        return false;
    // For these symbols HideDuplicateExchangeRows is at work instead: it demands the same flag
    // that stops the uncrossing here.
    if ((options.stationFlags4 & 0x40000) != 0 && !symbol.international)
        return false;
    if (symbol.canadian && symbol.specialState == 0)
        return false;
    const std::string excluded = host_.LoadResString(2957);
    // The oldest line at the side's best price. Own orders don't count, nor does the excluded
    // maker while specialState is 0.
    auto oldestBest = [&](Side s) -> CBidAskRow* {
        CBidAskRow* best = nullptr;
        L2Price bestKey = 0;
        for (CBidAskRow* r : side(s).rows) {
            if (r->m_bOwnOrder || (r->m_strMaker == excluded && symbol.specialState == 0))
                continue;
            const L2Price k = SortKey(s, *r);
            if (best == nullptr) {
                best = r;
                bestKey = k;
            } else if (k != bestKey) {
                // The side is in price order, so the first different key ends the best level.
                break;
            } else if (r->m_strTime < best->m_strTime) {
                best = r;
            }
        }
        return best;
    };
    bool removed = false;
    for (;;) {
        CBidAskRow* bid = oldestBest(Side::Bid);
        CBidAskRow* ask = oldestBest(Side::Ask);
        if (bid == nullptr || ask == nullptr || SortKey(Side::Bid, *bid) < SortKey(Side::Ask, *ask))
            break;
        const int tb = TimeOfDay(bid->m_strTime), ta = TimeOfDay(ask->m_strTime);
        // Bid "093000" against ask "093005" is 5 seconds apart, so the bid goes. Less than 2
        // seconds, or a time that can't be read, leaves the crossing as it is.
        if (tb < 0 || ta < 0 || (tb > ta ? tb - ta : ta - tb) < 2)
            break;
        const Side older = tb < ta ? Side::Bid : Side::Ask;
        CBidAskRow* row = older == Side::Bid ? bid : ask;
        RemoveKeyOf(older, row);
        RemoveRow(older, row);
        removed = redraw_ = true;
    }
    return removed;
}

// Folds the lines of one price into one, with their sizes added and the latest time. The result
// belongs to the side's Levels and is rewritten by the next call for that side, so the pointers
// shouldn't be kept beyond it.
const std::vector<CBidAskRow*>& CL2BookSides::BuildPriceLevels(Side s) {
    Levels& lv = s == Side::Bid ? bidLevels_ : askLevels_;
    lv.rows.clear();
    std::size_t used = 0;
    CBidAskRow* level = nullptr;
    auto next = [&]() -> CBidAskRow* {
        // Level rows are reused from call to call; each is allocated by itself, so growing the
        // vector leaves the pointers already in lv.rows valid.
        if (used == lv.storage.size())
            lv.storage.push_back(std::make_unique<CBidAskRow>());
        CBidAskRow* r = lv.storage[used++].get();
        lv.rows.push_back(r);
        return r;
    };
    for (const CBidAskRow* row : side(s).rows) {
        if (row->m_nPrice <= 0)
            continue;
        // level isn't reset here, so an own order doesn't split a price: 300, own order, 200 gives
        // one level of 500 followed by the own line.
        if (row->m_bOwnOrder) {
            *next() = *row;
            continue;
        }
        if (level != nullptr && level->CommonPrice() == row->CommonPrice()) {
            level->m_nSize += row->m_nSize;
            if (row->m_strTime > level->m_strTime)
                level->m_strTime = row->m_strTime;
            continue;
        }
        level = next();
        *level = *row;
        // The copy brought the first line's maker along, which doesn't hold for the whole level.
        level->m_strMaker = "BVMF";
        level->m_strBrokerName.clear();
    }
    lv.storage.resize(used);  // surplus level lines go
    return lv.rows;
}

// Links the visible lines to the grid rows from the top and returns how many rows are in use.
// Colours are set here because a line's band depends on the prices above it.
int CL2BookSides::Fill(Side s, std::vector<CL2Row>& grid) {
    std::size_t g = 0;
    side(s).moved = false;
    if (settings_.ShowLevel2) {
        int band = -1, cycle = 1;
        // Starts outside the price range, so the first priced line opens band 0.
        L2Price last = s == Side::Ask ? -1 : std::numeric_limits<L2Price>::max();
        // The side's lines, or one line per price for a Brazilian symbol in price-level mode.
        const auto fill = [&](const auto& source) {
            for (CBidAskRow* row : source) {
                // The hiding mark holds for one Fill only, so the hiding passes must run again
                // before each one.
                if (!row->m_bShowInFill) {
                    row->m_bShowInFill = true;
                    continue;
                }
                if (g >= grid.size())
                    break;
                grid[g++].m_pRow = row;
                if (cycle <= 2) {
                    const L2Price k = SortKey(s, *row);
                    // Lines of the same price share a band; only a price further from the top
                    // opens the next.
                    if (k > 0 && (s == Side::Ask ? k > last : k < last)) {
                        ++band;
                        last = k;
                        // Price levels 1 to 6 take bands 0 to 5 and levels 7 to 12 take them
                        // again; from level 13 on it stays at band 5.
                        if (band == 6) {
                            ++cycle;
                            band = cycle == 2 ? 0 : 5;
                        }
                    }
                } else {
                    band = 5;
                }
                // Before any level has opened, as for a market sell order with price 0 at the top,
                // band is still -1 and the first colours apply.
                const ColorPair& c = bands_[static_cast<std::size_t>(band < 0 ? 0 : band)];
                row->m_crBack = c.back;
                row->m_crText = c.text;
            }
        };
        if (symbol.brazil && priceLevelMode)
            fill(BuildPriceLevels(s));
        else
            fill(side(s).rows);
    }
    const int shown = static_cast<int>(g);
    // The unused rows are emptied so that none keeps a pointer to a line now pooled or freed.
    for (; g < grid.size(); ++g)
        grid[g].m_pRow = nullptr;
    return shown;
}

CBidAskRow* CL2BookSides::FindBestRow(Side s, const std::string& destination) const {
    for (CBidAskRow* r : side(s).rows) {
        if (r->m_bOwnOrder)
            continue;
        if (!destination.empty()) {
            // A copy, because NormalizeMakerId rewrites its argument and the line must keep its
            // own name.
            std::string maker = r->m_strMaker;
            NormalizeMakerId(maker, destination);
            if (maker != destination)
                continue;
        }
        if (r->m_bBracketMaker && !options.acceptBracketBest)
            continue;
        return r;
    }
    return nullptr;
}

// An empty book gives 0.0, so callers can't tell it from a price of zero.
double CL2BookSides::GetBestPrice(Side s) const {
    if (!options.bookPrices)
        return s == Side::Bid ? symbol.quoteBid : symbol.quoteAsk;
    const CBidAskRow* r = FindBestRow(s);
    return r == nullptr ? 0.0 : r->PriceValue();  // by the line's own decimals
}

// Levels count from 0 over the distinct prices in the grid, so lines beyond the grid are left out.
// With 300 and 200 at the first price and 400 at the next, level 0 gives 500, level 1 gives 400
// and level 2 gives 0.
std::int64_t CL2BookSides::SizeAtLevel(const std::vector<CL2Row>& grid, int level, Side s) const {
    int n = -1;
    L2Price last = 0;
    std::int64_t sum = 0;
    for (const CL2Row& link : grid) {
        const CBidAskRow* r = link.m_pRow;
        if (r == nullptr || r->m_bOwnOrder)
            continue;
        const L2Price k = SortKey(s, *r);
        if (k <= 0)
            continue;
        if (n < 0 || k != last) {
            ++n;
            last = k;
            if (n > level)
                break;
        }
        if (n == level)
            sum += r->m_nSize;
    }
    return sum;
}

bool CL2BookSides::IsEcnMaker(const std::string& maker) const {
    if (maker.empty())
        return false;
    if (!ecnNamesRead_) {
        // 2947 has to stay last: the other five names and ADFN are all looked up under its text.
        const int ids[6] = {3234, 2958, 3236, 3391, 3392, 2947};
        for (std::size_t i = 0; i < ecnNames_.size(); ++i)
            ecnNames_[i] = host_.LoadResString(ids[i]);
        ecnNamesRead_ = true;
    }
    const std::string& ecn = ecnNames_[5];
    const std::string* name = &maker;
    for (std::size_t i = 0; i < 5; ++i)
        if (maker == ecnNames_[i])
            name = &ecn;
    if (maker == "ADFN")
        name = &ecn;
    else if (maker == "BYX")
        return host_.IsDestinationName("BYXX");
    return host_.IsDestinationName(*name);
}

bool CL2BookSides::IsSpecificEcn(const std::string& maker) const {
    // Asked for every new book line: the two keys are looked up as they are, not copied.
    static const std::string kAnySymbol = "*";
    if (settings_.SpecEcns.empty())
        return false;
    // The symbol's own list and the "*" list both count; a match in either is enough.
    for (const std::string* key : {&symbol.symbol, &kAnySymbol}) {
        auto it = settings_.SpecEcns.find(*key);
        if (it != settings_.SpecEcns.end() && std::find(it->second.begin(), it->second.end(), maker) != it->second.end())
            return true;
    }
    return false;
}

// Rewrites maker to the name it is compared under. The result is true only for the folded groups;
// a name changed by the host or to BYXX still returns false, so compare the text and not the
// result.
bool CL2BookSides::NormalizeMakerId(std::string& maker, const std::string& destination) const {
    maker = host_.NormalizedMakerName(maker);
    for (int id : {3234, 2958, 2947, 3236, 3391, 3392})
        if (maker == host_.LoadResString(id)) {
            maker = host_.LoadResString(2947);
            return true;
        }
    if (maker == "ADFN") {
        maker = host_.LoadResString(2947);
        return true;
    }
    if (maker == "BYX")
        maker = "BYXX";
    // These two makers count as 3393 only when that is the destination asked for; otherwise they
    // keep their own names.
    if (destination == host_.LoadResString(3393) &&
        (maker == host_.LoadResString(2956) || maker == host_.LoadResString(3233))) {
        maker = host_.LoadResString(3393);
        return true;
    }
    return false;
}

} // namespace tvl::level2
