// The options chain's rows and requests: how the option list becomes expiry groups of strike rows,
// which series are subscribed around the money, and how pushes mark rows for the next repaint.
#include "FrontEnd/Zari/optchain/OcChainModel.h"

#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcDates.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tvl::optchain {

namespace {

std::string Trim(const std::string& s)
{
    // A string of blanks only gives empty here, which callers treat as no symbol. Past this check
    // a last non-blank character must exist, so " AB " gives b = 1, e = 2 and a length of 2.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A row without a quote record, or with any other PutCall value, counts as a put for the pairing
// in BuildChain.
bool IsCall(const COcRow* r) { return r && r->Quote && r->Quote->PutCall == 'C'; }

const CQuoteInfo* SortQuote(const COcChainRow& r)
{
    if (r.Call && r.Call->Quote)
        return r.Call->Quote;
    return r.Put ? r.Put->Quote : nullptr;
}

// The weekday (0 Sunday) of a date, by Sakamoto's rule.
int Weekday(int y, int m, int d)
{
    // January and February count as months of the year before, so a leap day falls at the end of
    // the counted year. For 2024-03-15 the sum is 2024 + 506 - 20 + 5 + 2 + 15 = 2532, and 2532 %
    // 7 = 5, a Friday.
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3)
        y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

} // namespace

char COcRow::Instrument() const { return Quote ? Quote->Instrument : 'E'; }

// The row list starts with the heading row 0. The loops from 1 and the begin() + 1 iterators rely
// on it being there even in an empty chain. Host and settings are held by reference and must
// outlive the model.
COcChainModel::COcChainModel(IOcChainHost& host, const COcSettings& settings)
    : m_Host(host), m_Settings(settings), m_Rows(1), m_pViewRequest(std::make_unique<CQuoteRqstMsg>()),
      m_pStanding(std::make_unique<CQuoteRqstMsg>())
{
}

// Defined here because the header only forward-declares CQuoteRqstMsg, and the unique_ptr members
// need the complete type to delete it.
COcChainModel::~COcChainModel() = default;

// Monthly series expire on the month's third Friday; a series on a quarter month's last weekday
// is a quarterly, any other a weekly. The record carries no cycle of its own.
int COcChainModel::ExpiryCycle(const CQuoteInfo* q)
{
    // Must come before the stoi calls, which throw on text without digits. A missing or invalid
    // date yields 0, the same value as a monthly series.
    if (!q || !IsValidExpiry(q->Maturity))
        return 0;
    const int y = std::stoi(q->Maturity.substr(0, 4));
    const int m = std::stoi(q->Maturity.substr(4, 2));
    const int d = std::stoi(q->Maturity.substr(6, 2));
    const int wd = Weekday(y, m, d);
    // The first Friday falls on day 1 to 7, so the third is the Friday within 15 to 21.
    if (wd == 5 && d >= 15 && d <= 21)
        return 0;
    if (m % 3 == 0) {
        // Only months 3, 6, 9 and 12 get here, so the February entry is never read and leap years
        // need no care. For June 2024 the walk goes from Sunday 30 over Saturday 29 to Friday 28,
        // the only day that returns 1.
        static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int last = kDays[m - 1];
        while (Weekday(y, m, last) == 0 || Weekday(y, m, last) == 6)
            --last;
        if (d == last)
            return 1;
    }
    return 2;
}

// ---------------------------------------------------------------- the frame's requests

bool COcChainModel::ChangeSymbol(const std::string& symbol, bool force)
{
    if (!force && symbol == m_Underlying.Symbol)
        return false;
    // The old symbol must go first: its deregistration walks the option rows to name each series,
    // so those rows may be deleted only afterwards. Subscribing comes last because it stores the
    // new symbol and root in the underlying row.
    SubscribeUnderlying(m_Underlying.Symbol, false);
    m_Dirty.clear();
    DeleteOptionRows();
    SubscribeUnderlying(symbol, true);
    return true;
}

void COcChainModel::SubscribeUnderlying(const std::string& symbolIn, bool subscribe)
{
    // ChangeSymbol passes m_Underlying.Symbol itself when it drops the old symbol. The copy keeps
    // the text usable after the row is cleared below.
    const std::string symbol = Trim(symbolIn);
    if (symbol.empty())
        return;
    std::string root;
    char cls = '*';
    m_Host.SplitSymbol(symbol, root, cls);
    if (subscribe) {
        m_Underlying.Symbol = m_Underlying.SymbolKey = symbol;
        m_Underlying.RootSym = root;
    } else {
        // The base class Clear knows nothing of the fields COcRow adds, so the flags that matter
        // for the underlying are reset by hand after it.
        static_cast<CSwRow&>(m_Underlying).Clear();
        m_Underlying.HiliteArmed = false;
        m_Underlying.NoUpdates = 0;
        // The symbol is not read when deregistering, hence the empty one. This runs before the
        // spread check because a spread on the root keeps only the underlying's own quote alive;
        // option series are checked one by one.
        RequestChain(std::string(), false);
        if (UsedBySpread(root))
            return;
    }
    CQuoteRqstMsg rqst;
    rqst.Level = 1;
    rqst.Registering = subscribe;
    rqst.SnapQuote = subscribe;
    rqst.FundamentalData = 17;
    rqst.AddSym(root, std::string(1, cls));
    m_Host.RequestQuote(rqst, false);
}

void COcChainModel::RequestChain(const std::string& symbolIn, bool reg)
{
    CQuoteRqstMsg rqst;
    rqst.Level = 1;
    // Registering asks for the whole chain by its root in one request, and OnChainReply receives
    // the list of series. Deregistering has to name each series instead, taken from the grid rows.
    if (reg) {
        const std::string symbol = Trim(symbolIn);
        if (symbol.empty())
            return;
        rqst.Instrument = 'O';
        rqst.SnapQuote = true;
        rqst.SpecialInst = 2;
        rqst.Registration = 2;
        rqst.AddSym(symbol, "$");
        m_Host.RequestQuote(rqst, false);
        return;
    }
    for (std::size_t r = 1; r < m_Rows.size(); ++r) {
        COcChainRow& row = m_Rows[r];
        if (row.Header)
            continue;
        for (COcRow* side : {row.Call, row.Put}) {
            if (!side)
                continue;
            // The record link is dropped for every side, even when a spread still uses the series
            // or the host keeps subscriptions. Those two cases only decide what is sent, not what
            // the chain shows.
            side->Quote = nullptr;
            if (!side->SymbolKey.empty() && !UsedBySpread(side->SymbolKey))
                rqst.AddSym(side->SymbolKey, "O");
        }
    }
    if (!m_Host.KeepsSubscriptions() && !rqst.SymList.empty())
        m_Host.RequestQuote(rqst, false);
}

bool COcChainModel::SendStandingRequest()
{
    // The list is filled by ApplyZeroBidFilter and emptied after sending, so a second call without
    // a new filter run sends nothing and returns false.
    if (m_Host.KeepsSubscriptions() || m_pStanding->SymList.empty())
        return false;
    m_pStanding->Object = "-QUOTES-";
    m_Host.RequestQuote(*m_pStanding, false);
    m_pStanding->SymList.clear();
    return true;
}

// ---------------------------------------------------------------- replies

COcRow* COcChainModel::MakeRow(const std::string& symbol, char market, int permissionId)
{
    auto row = std::make_unique<COcRow>();
    bool trade = true, quote = true;
    // Id 127 skips the host and leaves both permissions true. The caller owns the returned raw
    // pointer; BuildChain wraps it at once.
    if (permissionId != 127)
        m_Host.IsPermitted(permissionId, trade, quote);
    row->Permitted = trade;
    row->Permitted2 = quote;
    row->SymbolKey = row->Symbol = m_Host.JoinSymbol(symbol, market);
    row->OptionRoot = m_Host.OptionRoot(symbol);
    row->Quote = m_Host.FindQuote(row->SymbolKey);
    row->HiliteArmed = m_Settings.FiniteHilite;
    return row.release();
}

void COcChainModel::OnChainReply(CQuoteRplyMsg& reply)
{
    if (reply.RqstId == -4)
        return;
    std::string base;
    char cls = '*';
    m_Host.SplitSymbol(m_Underlying.Symbol, base, cls);
    CQuoteItem* first = reply.GetFirstQuoteItem();
    // Replies come in two shapes. Without an underlying name they are snapshots, either of the
    // underlying itself (first item matches) or of option series; with one they list the series of
    // a chain.
    if (reply.Underlying.empty()) {
        if (!first)
            return;
        if (first->Sym == base && first->Market == cls) {
            m_Underlying.Symbol = m_Underlying.SymbolKey = m_Host.JoinSymbol(base, cls);
            m_Underlying.Quote = m_Host.FindQuote(m_Underlying.SymbolKey);
            bool trade = true, quote = true;
            if (first->QuoteEntitlement0 != 127)
                m_Host.IsPermitted(first->QuoteEntitlement0, trade, quote);
            m_Underlying.Permitted = trade;
            m_Underlying.Permitted2 = quote;
            m_Underlying.HiliteArmed = m_Settings.FiniteHilite;
            if (m_Underlying.Quote)
                LinkPosition(m_Underlying, false);
            m_bLevel1Pending = true;
            if (onUnderlyingLoaded)
                onUnderlyingLoaded();
            // The chain is requested only after the underlying's record is linked, because
            // ExpandExpiry later places the money by its last price.
            RequestChain(base, true);
            return;
        }
        // Option snapshots: the rows they answer become visible.
        m_pStanding->Level = 1;
        // Each option snapshot starts a fresh deregistration list. ApplyZeroBidFilter adds the
        // series without a bid to it and SendStandingRequest sends it.
        m_pStanding->Registering = false;
        m_pStanding->SnapQuote = false;
        m_pStanding->SymList.clear();
        for (CQuoteItem* item = first; item; item = reply.GetNextQuoteItem()) {
            // A series asked for by its cache symbol comes back under it.
            const std::string suffix = std::string(".") + item->Market;
            // With market 'O', "XYZ.O" is used as it is while "XYZ" is joined first. Testing for a
            // longer symbol keeps the subtraction in compare from wrapping below zero.
            const bool joined = item->Sym.size() > suffix.size() &&
                                item->Sym.compare(item->Sym.size() - suffix.size(), suffix.size(), suffix) == 0;
            const std::string full = joined ? item->Sym : m_Host.JoinSymbol(item->Sym, item->Market);
            CQuoteInfo* q = m_Host.FindQuote(full);
            if (!q)
                continue;
            // A series sits in one row only, since BuildChain refuses a symbol key it already
            // holds, so the search ends at the first match.
            for (std::size_t r = 1; r < m_Rows.size(); ++r) {
                COcChainRow& row = m_Rows[r];
                if (row.Header)
                    continue;
                COcRow* side = row.Call && row.Call->SymbolKey == full ? row.Call
                               : row.Put && row.Put->SymbolKey == full ? row.Put
                                                                       : nullptr;
                if (!side)
                    continue;
                side->Quote = q;
                row.Visible = true;
                m_bParityStale = true;
                m_Dirty.insert(static_cast<int>(r));
                break;
            }
        }
        // The filter does not run here; the flag says it is due, and ApplyZeroBidFilter clears it.
        m_bChainFilterPending = true;
        return;
    }
    // A late chain reply for a symbol that is no longer the underlying is dropped here.
    if (reply.Underlying != base)
        return;
    BuildChain(reply);
}

void COcChainModel::BuildChain(CQuoteRplyMsg& reply)
{
    const std::string today = m_Host.Today();
    struct Group {
        std::vector<COcRow*> rows;
    };
    std::vector<std::string> order;
    std::unordered_map<std::string, Group> groups;
    std::vector<std::unique_ptr<COcRow>> made;
    for (CQuoteItem* item = reply.GetFirstQuoteItem(); item; item = reply.GetNextQuoteItem()) {
        std::unique_ptr<COcRow> row(MakeRow(item->Sym, item->Market, item->QuoteEntitlement0));
        // Maturities are "YYYYMMDD", so comparing text compares dates: "20240621" is less than
        // "20240622". The missing record is tested first because the next test reads through it.
        // Refusing known keys lets another reply add series without doubling rows.
        if (!row->Quote || row->Quote->Maturity < today || m_Options.count(row->SymbolKey))
            continue; // expired series (today's stay) and series the cache does not know
        // The strike goes in as text with four decimals, so equal strikes match without comparing
        // doubles: 42.125 becomes "42.1250". Series of different roots never share a grid row,
        // even at the same expiry and strike.
        const std::string key =
            row->OptionRoot + "|" + row->Quote->Maturity + "|" + Format("%.4f", row->Quote->StrikePrice);
        auto [it, fresh] = groups.try_emplace(key);
        // The hash map has no usable order, so the keys are also kept in order of arrival. The
        // stable sort in FinishChain preserves that order for rows of equal expiry and strike.
        if (fresh)
            order.push_back(key);
        // The raw pointer is taken before ownership moves into m_Options. Moving the unique_ptr
        // leaves the row at its address, so the group and later the grid row can keep pointing at
        // it.
        it->second.rows.push_back(row.get());
        m_Options.emplace(row->SymbolKey, std::move(row));
    }
    // Painting stays suspended until the snapshots have come and the filter has run. If no series
    // ended up in the view request, no snapshot will follow and the end of this method resumes it.
    m_bRedrawSuspended = true;
    for (const std::string& key : order) {
        std::vector<COcRow*>& g = groups[key].rows;
        if (g.size() <= 2) {
            COcRow* a = g[0];
            COcRow* b = g.size() > 1 ? g[1] : nullptr;
            if (IsCall(a))
                InsertRow(a, b, -1, {}, true);
            else
                InsertRow(b, a, -1, {}, true);
            continue;
        }
        // Several series of one root, expiry and strike: each call beside a put, in symbol order.
        std::vector<COcRow*> calls, puts;
        for (COcRow* r : g)
            (IsCall(r) ? calls : puts).push_back(r);
        auto bySymbol = [](const COcRow* x, const COcRow* y) { return x->SymbolKey < y->SymbolKey; };
        std::sort(calls.begin(), calls.end(), bySymbol);
        std::sort(puts.begin(), puts.end(), bySymbol);
        // The shorter side is padded with nulls: three calls and two puts make three rows, the
        // last without a put.
        for (std::size_t i = 0; i < std::max(calls.size(), puts.size()); ++i)
            InsertRow(i < calls.size() ? calls[i] : nullptr, i < puts.size() ? puts[i] : nullptr, -1, {}, true);
    }
    FinishChain();
    if (m_pViewRequest->SymList.empty())
        m_bRedrawSuspended = false;
}

void COcChainModel::InsertRow(COcRow* call, COcRow* put, int position, const std::string& text, bool hidden)
{
    COcChainRow row;
    row.Call = call;
    row.Put = put;
    // Rows built from a chain reply start hidden and become visible when OnChainReply gets a
    // snapshot for one of their sides.
    row.Visible = !hidden;
    row.Header = !text.empty();
    const CQuoteInfo* q = call && call->Quote ? call->Quote : put ? put->Quote : nullptr;
    if (row.Header) {
        row.GroupText = text;
    } else if (q) {
        row.GroupText = q->Maturity;
    }
    if (q) {
        // Strike and expiry are copied into the row because the record links are nulled on
        // collapse and by the zero-bid filter. Sorting and the search for the money still need
        // them then.
        row.Strike = q->StrikePrice;
        row.Cycle = ExpiryCycle(q);
    }
    if (position < 0 || position >= static_cast<int>(m_Rows.size()))
        m_Rows.push_back(std::move(row));
    else
        m_Rows.insert(m_Rows.begin() + position, std::move(row));
}

void COcChainModel::FinishChain()
{
    // Old headers go first so that a repeated build does not leave duplicates; they are made again
    // after the sort. Starting at begin() + 1 keeps heading row 0 in place.
    m_Rows.erase(std::remove_if(m_Rows.begin() + 1, m_Rows.end(), [](const COcChainRow& r) { return r.Header; }),
                 m_Rows.end());
    std::stable_sort(m_Rows.begin() + 1, m_Rows.end(), [](const COcChainRow& a, const COcChainRow& b) {
        const CQuoteInfo* qa = SortQuote(a);
        const CQuoteInfo* qb = SortQuote(b);
        const std::string& ea = qa ? qa->Maturity : a.GroupText;
        const std::string& eb = qb ? qb->Maturity : b.GroupText;
        if (ea != eb)
            return ea < eb;
        return (qa ? qa->StrikePrice : a.Strike) < (qb ? qb->StrikePrice : b.Strike);
    });
    // Headers need sorted rows, as a new one is set wherever the expiry changes, and
    // SetAllExpanded needs the headers, as it walks from one to the next. The request is cleared
    // in between so that all opened expiries gather in a single one.
    InsertExpiryHeaders();
    m_bParityStale = true;
    m_pViewRequest->Clear();
    m_pViewRequest->Object = "-QUOTES-";
    m_pViewRequest->SymList.clear();
    m_pViewRequest->Level = 1;
    m_pViewRequest->Registering = true;
    m_pViewRequest->SnapQuote = true;
    SetAllExpanded(true, m_Settings.Expanded, true);
    if (!m_pViewRequest->SymList.empty())
        m_Host.RequestQuote(*m_pViewRequest, true);
    RebuildSymbolMap();
}

void COcChainModel::InsertExpiryHeaders()
{
    if (m_Rows.size() < 2)
        return;
    // The walk goes upwards so that an insertion moves only rows already visited. With June in
    // rows 1-3 and July in 4-5, row 3 differs from July and puts the July header at 4; the June
    // header then goes in at 1 after the loop.
    std::string current = m_Rows.back().GroupText;
    auto header = [&](int at, const std::string& text) {
        COcChainRow h;
        h.Header = true;
        h.Visible = true;
        h.GroupText = text;
        // The cycle of the first call below the header.
        for (std::size_t r = static_cast<std::size_t>(at); r < m_Rows.size() && !m_Rows[r].Header; ++r)
            if (m_Rows[r].Call && m_Rows[r].Call->Quote) {
                h.Cycle = ExpiryCycle(m_Rows[r].Call->Quote);
                break;
            }
        h.HeadingText = ExpiryHeading(text, h.Cycle, m_strInvalidDate);
        m_Rows.insert(m_Rows.begin() + at, std::move(h));
    };
    for (int r = static_cast<int>(m_Rows.size()) - 1; r >= 1; --r) {
        if (m_Rows[static_cast<std::size_t>(r)].GroupText != current) {
            header(r + 1, current);
            current = m_Rows[static_cast<std::size_t>(r)].GroupText;
        }
    }
    header(1, current);
}

void COcChainModel::UpdateHeaderCycles()
{
    // Going upwards, this ends as the topmost call of the group with a cycle above 0, and its
    // header takes it over. It is reset at each header so that no expiry passes its cycle on to
    // the one above. A group without such a call keeps its heading.
    const CQuoteInfo* seen = nullptr;
    for (int r = static_cast<int>(m_Rows.size()) - 1; r >= 1; --r) {
        COcChainRow& row = m_Rows[static_cast<std::size_t>(r)];
        if (row.Header) {
            if (seen) {
                row.Cycle = ExpiryCycle(seen);
                row.HeadingText = ExpiryHeading(row.GroupText, row.Cycle, m_strInvalidDate);
            }
            seen = nullptr;
        } else if (row.Call && row.Call->Quote && ExpiryCycle(row.Call->Quote) > 0) {
            seen = row.Call->Quote;
        }
    }
}

void COcChainModel::RebuildSymbolMap()
{
    // GridRow is how pushes find the row to repaint, so this must run after any sort or insertion
    // that moves rows.
    for (std::size_t r = 1; r < m_Rows.size(); ++r)
        for (COcRow* side : {m_Rows[r].Call, m_Rows[r].Put})
            if (side)
                side->GridRow = static_cast<int>(r);
}

COcRow* COcChainModel::FindOption(const std::string& symbol) const
{
    auto it = m_Options.find(symbol);
    return it == m_Options.end() ? nullptr : it->second.get();
}

void COcChainModel::DeleteOptionRows()
{
    m_bParityStale = true;
    // Grid rows hold raw pointers into m_Options, so both are emptied together. Row 0 stays.
    // Pointers got from FindOption are invalid after this.
    m_Rows.resize(1);
    m_Dirty.clear();
    m_Options.clear();
}

// ---------------------------------------------------------------- expiries

bool COcChainModel::IsSeriesShown(const COcRow& option) const
{
    // A series counts as a mini option when its key contains a space and its root ends in 7, 8 or
    // 9. The empty test guards back().
    if (!m_Settings.MiniOptions && option.SymbolKey.find(' ') != std::string::npos && !option.OptionRoot.empty() &&
        std::strchr("789", option.OptionRoot.back()) != nullptr)
        return false;
    if (!m_Settings.JumboOptions && option.Quote && option.Quote->SharesPerContract() == 1000)
        return false;
    return true;
}

// `added` is only ever set, never cleared, so one flag can cover the call and the put of a strike,
// which then counts once.
void COcChainModel::AddIfShown(CQuoteRqstMsg& rqst, COcRow* row, bool& added) const
{
    if (row && !row->SymbolKey.empty() && IsSeriesShown(*row)) {
        rqst.AddSym(row->SymbolKey, "O");
        added = true;
    }
}

int COcChainModel::LastOfGroup(int header) const
{
    int r = header + 1;
    while (r < RowCount() && !m_Rows[static_cast<std::size_t>(r)].Header)
        ++r;
    return r; // one past the group
}

void COcChainModel::ExpandExpiry(int headerRow, bool allStrikes, bool intoViewRequest)
{
    if (RowCount() < 2)
        return;
    const int end = LastOfGroup(headerRow);
    // Stays one past the group when the underlying has no record or each strike lies below its
    // last price. The upward loop then finds nothing and the downward one takes the highest
    // strikes.
    int atm = end;
    if (m_Underlying.Quote) {
        const double last = m_Underlying.Quote->LastPrice;
        // Relies on strikes ascending within the group. A strike equal to the last price is
        // already the first of the upper half.
        for (int r = headerRow + 1; r < end; ++r)
            if (!(m_Rows[static_cast<std::size_t>(r)].Strike < last)) {
                atm = r;
                break;
            }
    }
    // The limit holds for each direction. With strikes 40, 45, 50, 55, a last of 47 and a limit of
    // 1, the upper loop takes 50 and the lower one 45. A negative setting means 999 per side.
    const int n = allStrikes || m_Settings.Strikes < 0 ? 999 : m_Settings.Strikes;
    std::unique_ptr<CQuoteRqstMsg> own;
    CQuoteRqstMsg* rqst = m_pViewRequest.get();
    if (!intoViewRequest) {
        own = std::make_unique<CQuoteRqstMsg>();
        own->Level = 1;
        own->Registering = true;
        own->SnapQuote = true;
        own->FundamentalData = 1;
        rqst = own.get();
    }
    int counted = 0;
    for (int r = atm; counted < n && r < end; ++r) {
        bool added = false;
        AddIfShown(*rqst, m_Rows[static_cast<std::size_t>(r)].Call, added);
        AddIfShown(*rqst, m_Rows[static_cast<std::size_t>(r)].Put, added);
        // Strikes whose series are both filtered out by the settings do not use up the limit, so
        // the loop reaches further out instead.
        counted += added ? 1 : 0;
    }
    counted = 0;
    for (int r = atm - 1; counted < n && r > headerRow; --r) {
        bool added = false;
        AddIfShown(*rqst, m_Rows[static_cast<std::size_t>(r)].Call, added);
        AddIfShown(*rqst, m_Rows[static_cast<std::size_t>(r)].Put, added);
        counted += added ? 1 : 0;
    }
    // Only an own request is sent here; the shared view request goes out in FinishChain. With
    // nothing to ask for, no reply would come to resume painting, so it is resumed at once.
    if (own) {
        if (!own->SymList.empty())
            m_Host.RequestQuote(*own, false);
        else
            m_bRedrawSuspended = false;
    }
}

void COcChainModel::CollapseExpiry(int headerRow)
{
    CQuoteRqstMsg rqst;
    rqst.Level = 1;
    rqst.Registering = false;
    rqst.SnapQuote = false;
    rqst.FundamentalData = 1;
    // Hides the group's rows and drops their records, giving back series no spread uses. The
    // header's Expanded flag is left to the callers, and the rows reappear only through new
    // snapshots after an expansion.
    for (int r = headerRow + 1; r < RowCount() && !m_Rows[static_cast<std::size_t>(r)].Header; ++r) {
        COcChainRow& row = m_Rows[static_cast<std::size_t>(r)];
        row.Visible = false;
        m_bParityStale = true;
        for (COcRow* side : {row.Call, row.Put}) {
            if (!side)
                continue;
            side->Quote = nullptr;
            if (!side->SymbolKey.empty() && !UsedBySpread(side->SymbolKey))
                rqst.AddSym(side->SymbolKey, "O");
        }
    }
    if (!m_Host.KeepsSubscriptions() && !rqst.SymList.empty())
        m_Host.RequestQuote(rqst, false);
}

void COcChainModel::SetAllExpanded(bool expand, int limit, bool intoViewRequest)
{
    if (RowCount() < 2)
        return;
    if (limit < 0)
        limit = 999;
    int handled = 0;
    for (int r = 1; r < RowCount(); ++r) {
        COcChainRow& row = m_Rows[static_cast<std::size_t>(r)];
        if (!row.Header) {
            if (!expand) {
                row.Visible = false;
                m_bParityStale = true;
            }
            continue;
        }
        // The limit counts headers, not rows: with 2, the nearest two expiries are opened and the
        // walk stops at the third.
        if (handled == limit)
            break;
        ++handled;
        row.Expanded = expand;
        if (expand) {
            m_bRedrawSuspended = true;
            ExpandExpiry(r, false, intoViewRequest);
        }
    }
    // One deregistration covers the whole grid, instead of one request per expiry as
    // CollapseExpiry would send.
    if (!expand)
        RequestChain(std::string(), false);
}

void COcChainModel::ToggleExpiry(int row)
{
    if (row < 1 || row >= RowCount() || !m_Rows[static_cast<std::size_t>(row)].Header)
        return;
    COcChainRow& h = m_Rows[static_cast<std::size_t>(row)];
    if (h.Expanded) {
        h.Expanded = false;
        CollapseExpiry(row);
    } else {
        h.Expanded = true;
        // Suspended before the request, because ExpandExpiry itself resumes painting when it finds
        // no series to subscribe.
        m_bRedrawSuspended = true;
        ExpandExpiry(row, false, false);
    }
}

void COcChainModel::ShowStrikes(int headerRow, bool allStrikes)
{
    if (headerRow < 1 || headerRow >= RowCount() || !m_Rows[static_cast<std::size_t>(headerRow)].Header)
        return;
    m_Rows[static_cast<std::size_t>(headerRow)].Expanded = true;
    m_bRedrawSuspended = true;
    // Collapsing first hides and gives back the strikes of the earlier choice. Without it, going
    // from all strikes to the near ones would leave the far ones visible.
    CollapseExpiry(headerRow);
    ExpandExpiry(headerRow, allStrikes, false);
}

void COcChainModel::ApplyZeroBidFilter()
{
    m_bRedrawSuspended = true;
    if (!m_Settings.ShowZeroBids) {
        for (std::size_t r = 1; r < m_Rows.size(); ++r) {
            COcChainRow& row = m_Rows[r];
            if (row.Header)
                continue;
            bool none[2] = {true, true};
            COcRow* sides[2] = {row.Call, row.Put};
            for (int i = 0; i < 2; ++i) {
                COcRow* side = sides[i];
                // A missing side or record counts as no bid, and the negated comparison treats a
                // NaN bid the same way.
                none[i] = !side || !side->Quote || !(side->Quote->BidPrice > 0);
                if (!none[i] || !side)
                    continue;
                // Only a side that was subscribed has anything to give back.
                const bool subscribed = side->Quote != nullptr;
                // With a call bid of 0 and a put bid of 1.20 the call loses its record while the
                // row stays for the put. Deregistrations are only gathered here, so one request
                // can carry them all.
                side->Quote = nullptr;
                if (subscribed && !side->SymbolKey.empty() && !UsedBySpread(side->SymbolKey))
                    m_pStanding->AddSym(side->SymbolKey, "O");
            }
            if (none[0] && none[1]) {
                row.Visible = false;
                m_bParityStale = true;
            }
        }
    }
    UpdateHeaderCycles();
    // Runs after the rows are hidden, since RefreshPositions looks up positions only for options
    // in visible rows.
    RefreshPositions();
    m_bChainFilterPending = false;
    m_bRedrawSuspended = false;
}

// ---------------------------------------------------------------- pushes

void COcChainModel::OnQuoteUpdate(const CQuoteMsg& quote, int permissionId)
{
    if (permissionId != 127) {
        bool trade = false, q = false;
        m_Host.IsPermitted(permissionId, trade, q);
        if (!trade)
            return;
    }
    // A push may name a series by root and class or by its full cache symbol, so both forms are
    // tried before the underlying.
    COcRow* row = FindOption(m_Host.JoinSymbol(quote.Sym, quote.Market));
    if (!row)
        row = FindOption(quote.Sym);
    if (!row && !m_Underlying.Symbol.empty() && m_Host.JoinSymbol(quote.Sym, quote.Market) == m_Underlying.Symbol)
        row = &m_Underlying;
    if (!row || row->NoUpdates)
        return;
    // The underlying has no grid row, so its repaint is asked for by a flag instead of a row
    // number.
    if (row == &m_Underlying)
        m_bLevel1Pending = true;
    else
        m_Dirty.insert(row->GridRow);
    if (!row->HiliteArmed)
        return;
    const int d = m_Settings.HiliteDuration;
    const bool alt = m_Host.AltFieldsCount();
    // An extended-hours trade (its last flag or its own size) lights the last only while those count.
    if ((quote.PriceFlags & CQuoteMsg::kLast) || (alt && (quote.PriceFlags & CQuoteMsg::kClose)) || quote.CumVolume >= 0 ||
        (alt && quote.SecondSize() >= 0))
        row->Marks[CSwRow::kLast] = d;
    // A side lights up on its price flag or on a size of 0 or more, so a change of size alone is
    // enough. Each push starts the countdown anew at the full duration.
    if ((quote.PriceFlags & CQuoteMsg::kBid) || quote.BidSize >= 0)
        row->Marks[CSwRow::kBid] = d;
    if ((quote.PriceFlags & CQuoteMsg::kAsk) || quote.AskSize >= 0)
        row->Marks[CSwRow::kAsk] = d;
}

void COcChainModel::TickHilites()
{
    if (!m_Settings.FiniteHilite)
        return;
    auto tick = [](COcRow& row) {
        bool ended = false;
        // A mark of 3 is counted down on three ticks, and only the third reports the row, because
        // the look changes when the highlight ends. The loop does not stop early, so the other
        // marks keep counting.
        for (int& m : row.Marks)
            if (m > 0 && --m == 0)
                ended = true;
        return ended;
    };
    // The first NoUpdates bit is tested before counting, so such a row's marks stand still while
    // it is set.
    for (auto& [sym, row] : m_Options)
        if (!(row->NoUpdates & 1) && tick(*row))
            m_Dirty.insert(row->GridRow);
    if (tick(m_Underlying))
        m_bLevel1Pending = true;
}

std::vector<int> COcChainModel::TakeDirtyRows()
{
    // The set yields each row once in ascending order, however many pushes touched it since the
    // last tick.
    std::vector<int> out(m_Dirty.begin(), m_Dirty.end());
    m_Dirty.clear();
    return out;
}

void COcChainModel::LinkPosition(COcRow& row, bool markDirty)
{
    if (!row.Quote)
        return;
    bool found = false;
    // The account filter decides which link is used: the account's position, or the aggregated one
    // under a key such as "XYZ-E". An existing link is kept without a new lookup until
    // ForgetPositions clears it.
    if (!m_strAccount.empty()) {
        if (!row.AcctPosition)
            row.AcctPosition = m_Host.FindPosition(row.Quote->Sym, m_strAccount, row.Quote->Instrument);
        found = row.AcctPosition != nullptr;
    } else {
        if (!row.Position)
            row.Position = m_Host.FindAggregatedPosition(row.Quote->Sym + "-" + row.Quote->Instrument);
        found = row.Position != nullptr;
    }
    if (found && markDirty) {
        if (&row == &m_Underlying)
            m_bLevel1Pending = true;
        else
            m_Dirty.insert(row.GridRow);
    }
}

void COcChainModel::OnPositionUpdate(const std::string& symbol, char instrument)
{
    COcRow* row = FindOption(symbol);
    if (!row)
        row = FindOption(m_Host.JoinSymbol(symbol, 'O'));
    if (!row && m_Underlying.Quote && m_Underlying.Quote->Sym == symbol) {
        row = &m_Underlying;
        m_bLevel1Pending = true;
    }
    if (!row || row->NoUpdates)
        return;
    // A row whose record was dropped on collapse still gets its position, looked up under the
    // pushed symbol.
    const std::string sym = row->Quote ? row->Quote->Sym : symbol;
    bool dirty = false;
    if (!m_strAccount.empty()) {
        if (!row->AcctPosition) {
            row->AcctPosition = m_Host.FindPosition(sym, m_strAccount, instrument);
            dirty = row->AcctPosition != nullptr;
        } else {
            // The link was already there, so the push can only mean changed figures and the row is
            // repainted without a lookup.
            dirty = true;
        }
    } else {
        const bool had = row->Position != nullptr;
        if (!had)
            row->Position = m_Host.FindAggregatedPosition(sym + "-" + instrument);
        dirty = had || row->Position != nullptr;
    }
    if (dirty && row != &m_Underlying)
        m_Dirty.insert(row->GridRow);
}

void COcChainModel::RefreshPositions()
{
    for (auto& [sym, row] : m_Options) {
        // GridRow is checked before it is used as an index: it is -1 until RebuildSymbolMap has
        // run.
        if (!row->Quote || row->NoUpdates || row->GridRow < 1 || row->GridRow >= RowCount() ||
            !m_Rows[static_cast<std::size_t>(row->GridRow)].Visible)
            continue;
        LinkPosition(*row, true);
    }
    if (m_Underlying.Quote && !m_Underlying.NoUpdates)
        LinkPosition(m_Underlying, true);
}

void COcChainModel::ForgetPositions()
{
    // Lookups run only where the link is null, so clearing both kinds forces new ones on the next
    // refresh or push.
    m_Underlying.Position = m_Underlying.AcctPosition = nullptr;
    for (auto& [sym, row] : m_Options)
        row->Position = row->AcctPosition = nullptr;
}

// ---------------------------------------------------------------- looks

Colour COcChainModel::RowBackColor(int row) const
{
    // Every cell of a repainted row asks: the counts are kept, not walked each time.
    if (m_bParityStale || m_VisibleAbove.size() != m_Rows.size()) {
        // The size test catches added or removed rows, the flag catches rows shown or hidden. If
        // rows 1 and 3 are visible and 2 is hidden, the counts above them are 0, 1, 1: row 1 gets
        // the second colour and row 3 the first.
        m_VisibleAbove.assign(m_Rows.size(), 0);
        int n = 0;
        for (std::size_t r = 1; r < m_Rows.size(); ++r) {
            m_VisibleAbove[r] = n;
            n += m_Rows[r].Visible ? 1 : 0;
        }
        m_bParityStale = false;
    }
    const int visibleAbove = row >= 1 && row < RowCount() ? m_VisibleAbove[static_cast<std::size_t>(row)] : 0;
    return visibleAbove % 2 ? m_Settings.SkinFirstColor : m_Settings.SkinSecondColor;
}

bool COcChainModel::InTheMoney(double strike, bool call) const
{
    if (!m_Settings.ShowInTheMoney || !m_Underlying.Quote)
        return false;
    const double last = m_Underlying.Quote->LastPrice;
    // Both comparisons are strict, so a strike equal to the last price is in the money for neither
    // side. At a last of 47 a 45 call and a 50 put are.
    return call ? strike < last : strike > last;
}

bool COcChainModel::OptionTotals(double& delta, double& gamma, double& theta) const
{
    // Zeroed first so the outputs are defined even when an empty root skips the host call.
    delta = gamma = theta = 0.0;
    return !m_Underlying.RootSym.empty() && m_Host.OptionTotals(m_Underlying.RootSym, m_strAccount, delta, gamma, theta);
}

bool COcChainModel::PositionQty(const CSwRow& row, long long& qty)
{
    const CPositionItemEx* p = row.Position ? row.Position : row.AcctPosition;
    if (!p)
        return false;
    qty = p->Position;
    return true;
}

} // namespace tvl::optchain
