// The print model: filters, ticks, best bid and offer, row texts and colours, the recycled live
// rows, the history store and its pages, and the listed symbols of symbol-list mode.
#include "FrontEnd/Zari/news/tas/TasPrintModel.h"

#include <algorithm>
#include <cstdio>

namespace tvl::tas {

namespace {

// An exchange of 0 means the message has none, so it never matches a letter list.
bool HasLetter(const std::string& letters, char c) { return c != 0 && letters.find(c) != std::string::npos; }

bool IsTrade(const TasPrint& m) { return (m.Valid & kValidLast) != 0; }

// The empty values matter to later code: size -1 means unknown while 0 counts as a size, and
// exchange 0 makes FormatRow treat the row as a quote without a trade. ClearBid and ClearAsk
// follow the same convention.
void ClearTrade(TasPrint& p)
{
    p.Valid &= ~kValidLast;
    p.LastPrice = 0;
    p.LastSize = -1;
    p.LastExch = 0;
}
void ClearBid(TasPrint& p)
{
    p.Valid &= ~kValidBid;
    p.BidPrice = 0;
    p.BidSize = -1;
    p.BidExch = 0;
}
void ClearAsk(TasPrint& p)
{
    p.Valid &= ~kValidAsk;
    p.AskPrice = 0;
    p.AskSize = -1;
    p.AskExch = 0;
}

// Merges instead of replacing: a part the message lacks (no valid bit, size below 0, exchange 0)
// leaves the recorded value alone, so a size-only update keeps the known price.
void ApplyBid(BboRecord& r, const TasPrint& m)
{
    if (m.Valid & kValidBid)
        r.BidPrice = m.BidPrice;
    if (m.BidSize >= 0)
        r.BidSize = m.BidSize;
    if (m.BidExch != 0)
        r.BidExch = m.BidExch;
}
void ApplyAsk(BboRecord& r, const TasPrint& m)
{
    if (m.Valid & kValidAsk)
        r.AskPrice = m.AskPrice;
    if (m.AskSize >= 0)
        r.AskSize = m.AskSize;
    if (m.AskExch != 0)
        r.AskExch = m.AskExch;
}

std::string Letter(char c) { return c ? std::string(1, c) : std::string(); }

} // namespace

// The model holds only a reference to the context, so the context must outlive it.
CTasPrintModel::CTasPrintModel(const ITasContext& context) : m_Context(context) {}
CTasPrintModel::~CTasPrintModel() = default;

// ---- filters ----

std::string CTasPrintModel::ListedLetters(const std::string& root) const
{
    const std::string* letters = m_ListedMarkets.Find(root);
    return letters ? *letters : std::string();
}

// One matching exchange among last, bid and ask is enough to let the whole message through.
// FormatRow later blanks the parts that came from other market centres.
bool CTasPrintModel::PassesMarket(const TasPrint& m) const
{
    switch (Settings.Market) {
    case 0: {
        if (Settings.MultiSymbol) {
            const std::string letters = ListedLetters(m.Symbol);
            return HasLetter(letters, '*') || m.Instrument == 'O' || HasLetter(letters, m.LastExch) ||
                   HasLetter(letters, m.BidExch) || HasLetter(letters, m.AskExch);
        }
        // The test for 0 is needed because absent exchanges are 0 too: without it an empty suffix
        // would match every message that lacks a trade, bid or ask.
        const char s = Window.MarketSuffix;
        return s == '*' || m.Instrument == 'O' || (s != 0 && (m.LastExch == s || m.BidExch == s || m.AskExch == s));
    }
    case 1:
        return true;
    case 2: {
        const char exch = m.Exch.empty() ? 0 : m.Exch[0];
        const std::string& list = Settings.MarketList;
        return HasLetter(list, exch) || HasLetter(list, m.LastExch) || HasLetter(list, m.BidExch) ||
               HasLetter(list, m.AskExch);
    }
    default:
        return true;
    }
}

// A size without a price still counts, so a message that only changes the bid size is a quote. A
// message can be trade and quote at once and then passes modes 1, 2 and 3.
bool CTasPrintModel::PassesKind(const TasPrint& m) const
{
    const bool trade = (m.Valid & kValidLast) || m.LastSize >= 0;
    const bool quote = (m.Valid & (kValidBid | kValidAsk)) || m.BidSize >= 0 || m.AskSize >= 0;
    switch (Settings.Mode) {
    case 1: return trade || quote;
    case 2: return trade;
    case 3: return quote;
    default: return false;
    }
}

bool CTasPrintModel::PassesFilters(const TasPrint& m) const
{
    if (Settings.HideIrregular && IsIrregularTrade(m.TradeCondition, m.Instrument)) {
        // A condition in the exception list lets an irregular trade back in, but only while
        // UseExceptions is on. The size tests below still apply to it.
        const auto& ex = Settings.ExceptionList;
        if (!(Settings.UseExceptions && std::find(ex.begin(), ex.end(), m.TradeCondition) != ex.end()))
            return false;
    }
    if (Settings.SizeFilter && IsTrade(m) && m.LastSize < Settings.FilterSize)
        return false;
    // Only sizes above 100 that are no multiple of 100 are dropped: 250 goes (250 % 100 is 50),
    // while 300 and an odd lot of 50 stay.
    if (Settings.HideMixedLots && IsTrade(m) && m.LastSize > 100 && m.LastSize % 100 != 0)
        return false;
    return true;
}

void CTasPrintModel::WorkOutTick(TasPrint& p, TickState& s)
{
    if (!IsTrade(p) || IsIrregularTrade(p.TradeCondition, p.Instrument))
        return;
    char tick = s.Tick;
    if (p.LastPrice != s.LastPrice)
        tick = p.LastPrice > s.LastPrice ? 'U' : 'D';
    else if (s.Tick == 'U')
        tick = '+';
    else if (s.Tick == 'D')
        tick = '-';
    p.Tick = tick;
    s = {p.LastPrice, tick};
}

// Keeps one record per symbol and market centre, plus a national one under the bare symbol. The
// national record changes only on the side the message flags as best: 'B' for the bid, 'A' for the
// ask, 'X' for both.
void CTasPrintModel::UpdateBbo(const TasPrint& m)
{
    if (m.BidExch)
        ApplyBid(m_Bbo[m_Context.JoinSymbol(m.Symbol, m.BidExch)], m);
    if (m.AskExch)
        ApplyAsk(m_Bbo[m_Context.JoinSymbol(m.Symbol, m.AskExch)], m);
    const bool bid = m.BidExch && (m.Bbo == 'B' || m.Bbo == 'X');
    const bool ask = m.AskExch && (m.Bbo == 'A' || m.Bbo == 'X');
    if (!bid && !ask)
        return;
    BboRecord& national = m_Bbo[m.Symbol];
    if (bid)
        ApplyBid(national, m);
    if (ask)
        ApplyAsk(national, m);
}

// ---- live rows ----

CTasRow* CTasPrintModel::TakeRow()
{
    // m_Pool owns every live row; m_Rows, m_FreeRows and m_GridRows only point into it. Pool
    // growth moves the unique_ptrs but not the rows, so those pointers stay good. A recycled row
    // is reset here because it still carries its old print.
    if (!m_FreeRows.empty()) {
        CTasRow* row = m_FreeRows.back();
        m_FreeRows.pop_back();
        row->Reset();
        return row;
    }
    return m_Pool.emplace_back(std::make_unique<CTasRow>()).get();
}

// Runs in a fixed order: permission, symbol and market tests, then tick and best quotes, then the
// kind and size filters. A row queued here appears on the grid only after the next FlushRows.
bool CTasPrintModel::AddQuote(TasPrint m)
{
    // Entitlement 127 needs no permission lookup.
    if (HistoryMode || (m.Entitlement != 127 && !m_Context.IsPermitted(m.Entitlement)))
        return false;
    if (Settings.MultiSymbol ? m_ListedMarkets.Find(m.Symbol) == nullptr : m.Symbol != Window.RequestedSymbol)
        return false;
    if (!PassesMarket(m))
        return false;
    if (!Settings.MultiSymbol) {
        WorkOutTick(m, m_CurrentTick);
    } else {
        // Two states are kept up to date, one for the symbol at the trade's exchange and one for
        // the bare root. The root's state is applied second, so for a regular trade its tick is
        // the one the row shows when both exist. Find never creates a state: a symbol without one
        // gets no tick from it.
        if (TickState* s = m_SymbolTicks.Find(m_Context.JoinSymbol(m.Symbol, m.LastExch)))
            WorkOutTick(m, *s);
        if (TickState* s = m_SymbolTicks.Find(m.Symbol))
            WorkOutTick(m, *s);
    }
    // This comes before the kind and filter tests so that hidden messages still count: in
    // trades-only mode the quotes keep the best bid and offer current, and a trade hidden for its
    // size still moves the tick.
    UpdateBbo(m);
    if (!PassesKind(m) || !PassesFilters(m))
        return false;
    // The message is moved into the row, so everything below must read row->Quote and no longer m.
    CTasRow* row = TakeRow();
    row->Quote = std::move(m);
    row->TimeText = FormatTasTime(row->Quote.UpdateTime);
    row->BidBrokerNameText = m_Context.BrokerName(row->Quote.Symbol, row->Quote.BidBrokerCode);
    row->AskBrokerNameText = m_Context.BrokerName(row->Quote.Symbol, row->Quote.AskBrokerCode);
    if (Settings.MultiSymbol) {
        const std::string* root = m_DisplayRoot.Find(row->Quote.Symbol);
        row->SymbolText = root ? *root : row->Quote.Symbol;
    } else {
        row->SymbolText = Window.RootSymbol;
    }
    FormatRow(*row);
    m_Rows.push_front(row);
    return true;
}

// m_Rows is newest first. With 150 rows the newest lands at index 0, or at index 149 when
// NewestAtBottom is set, and the others follow towards the far end. Positions without a row stay
// null.
void CTasPrintModel::FlushRows()
{
    m_GridRows.assign(kLiveRows, nullptr);
    auto it = m_Rows.begin();
    for (int i = 0; i < kLiveRows && it != m_Rows.end(); ++i, ++it)
        m_GridRows[Settings.NewestAtBottom ? kLiveRows - 1 - i : i] = *it;
    // Only rows beyond the grid's capacity are freed, and the grid pointers were rewritten just
    // above, so TakeRow can never reset a row that is on display.
    while (it != m_Rows.end()) {
        m_FreeRows.push_back(*it);
        it = m_Rows.erase(it);
    }
}

void CTasPrintModel::PreallocateRows()
{
    // The lists of raw pointers are emptied before the pool that owns their rows. The blank rows
    // added afterwards give OnQuoteReply a full set to write into.
    m_Rows.clear();
    m_FreeRows.clear();
    m_GridRows.clear();
    m_HistoryRows.clear();
    m_Pool.clear();
    for (int i = 0; i < kLiveRows; ++i)
        m_Rows.push_back(m_Pool.emplace_back(std::make_unique<CTasRow>()).get());
    FlushRows();
}

// Blanks the rows but keeps them queued, so the grid still has its full set of row objects. Tick
// states and best quotes go too, as they belong to the prints being dropped.
void CTasPrintModel::ClearRows()
{
    m_SymbolTicks.Clear();
    m_Bbo.Clear();
    // A new symbol's first print compares against nothing, not against the old symbol's last price.
    m_CurrentTick = {};
    for (CTasRow* r : m_Rows)
        r->Reset();
    for (CTasRow* r : m_FreeRows)
        r->Reset();
    FlushRows();
}

// Live entries can be null where the grid has no row, and blank rows are included, so callers must
// test for both, as CopyText does.
std::vector<const CTasRow*> CTasPrintModel::ShownRows() const
{
    std::vector<const CTasRow*> rows;
    if (HistoryMode) {
        for (const auto& r : m_HistoryRows)
            rows.push_back(r.get());
        return rows;
    }
    rows.assign(m_GridRows.begin(), m_GridRows.end());
    return rows;
}

// Fills a row from a stored or snapshot print. Without permission the symbol and times are still
// copied, but prices, sizes, exchanges and brokers keep their defaults. The caller sets SymbolText
// and formats the row afterwards.
void CTasPrintModel::Assign(CTasRow& row, const TasPrint& item) const
{
    const bool permitted = item.Entitlement == 127 || m_Context.IsPermitted(item.Entitlement);
    TasPrint q;
    q.Instrument = item.Instrument;
    q.Entitlement = item.Entitlement;
    q.PriceDisplay = item.PriceDisplay;
    q.Symbol = item.Symbol;
    q.Exch = item.Exch;
    q.Valid = item.Valid;
    q.UpdateTime = item.UpdateTime;
    q.LastTime = item.LastTime;
    q.BidTime = item.BidTime;
    q.AskTime = item.AskTime;
    q.LongTime = item.LongTime;
    q.Id = item.Id;
    if (permitted) {
        q.LastExch = item.LastExch;
        q.LastPrice = item.LastPrice;
        q.LastSize = item.LastSize;
        q.Tick = item.Tick;
        q.Bbo = item.Bbo;
        q.BidExch = item.BidExch;
        q.BidPrice = item.BidPrice;
        q.BidSize = item.BidSize;
        q.AskExch = item.AskExch;
        q.AskPrice = item.AskPrice;
        q.AskSize = item.AskSize;
        q.PrintPosition = item.PrintPosition;
        q.TradeCondition = item.TradeCondition;
        q.BidBrokerCode = item.BidBrokerCode;
        q.AskBrokerCode = item.AskBrokerCode;
        q.AltLastPrice = item.AltLastPrice;
        q.HasAltPrice = item.HasAltPrice;
    }
    row.Reset();
    row.Quote = std::move(q);
    const TasPrint& r = row.Quote;
    // The row shows the trade time if there is one, else the bid time, else the ask time; pushed
    // messages use UpdateTime instead.
    row.TimeText = FormatTasTime(!r.LastTime.empty() ? r.LastTime : !r.BidTime.empty() ? r.BidTime : r.AskTime);
    row.BidBrokerNameText = m_Context.BrokerName(r.Symbol, r.BidBrokerCode);
    row.AskBrokerNameText = m_Context.BrokerName(r.Symbol, r.AskBrokerCode);
}

bool CTasPrintModel::ItemPassesSnapshot(const TasPrint& item) const
{
    if (item.Instrument == 'O')
        return false;
    if (Settings.Market != 1 && !PassesMarket(item))
        return false;
    return PassesKind(item) && PassesFilters(item);
}

// Clears the live rows even when the reply turns out to be for another symbol. Items are written
// straight into the existing rows, which ClearRows has just laid on the grid, so no second flush
// is needed.
bool CTasPrintModel::OnQuoteReply(const std::vector<TasPrint>& items)
{
    if (Settings.MultiSymbol)
        return false;
    ClearRows();
    const bool ours = !items.empty() && items.front().Symbol == Window.RequestedSymbol;
    if (ours) {
        auto row = m_Rows.begin();
        // Items are taken as newest first, matching m_Rows. The limit counts items examined, not
        // rows filled: with 150 rows, 20 rejected items among the first 150 leave 130 filled rows
        // without gaps and 20 blank ones.
        for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(kLiveRows) && row != m_Rows.end(); ++i) {
            if (!ItemPassesSnapshot(items[i]))
                continue;
            Assign(**row, items[i]);
            (*row)->SymbolText = Window.RootSymbol;
            ++row;
        }
    }
    RecomputeRows();
    return ours;
}

// Goes from the oldest print to the newest, because each tick depends on the print before it.
void CTasPrintModel::RecomputeRows()
{
    if (HistoryMode) {
        // History starts from a fresh state at the oldest stored print, so ticks can change when
        // older prints are added. Only the store is updated here; page rows are copies and show it
        // after the next ShowHistoryPage.
        TickState s;
        for (auto it = m_History.rbegin(); it != m_History.rend(); ++it)
            WorkOutTick(*it, s);
        return;
    }
    const int n = static_cast<int>(m_GridRows.size());
    for (int k = 0; k < n; ++k) {
        CTasRow* row = m_GridRows[Settings.NewestAtBottom ? k : n - 1 - k];
        if (!row || row->Quote.Symbol.empty())
            continue;
        // The best quotes are updated just before the row is formatted, so a one-sided quote is
        // completed from prints up to its own, not from later ones. The tick state carries on from
        // m_CurrentTick, which OnQuoteReply has reset through ClearRows.
        WorkOutTick(row->Quote, m_CurrentTick);
        UpdateBbo(row->Quote);
        FormatRow(*row);
    }
}

void CTasPrintModel::ReformatRows()
{
    for (CTasRow* row : m_GridRows)
        if (row)
            FormatRow(*row);
    for (auto& row : m_HistoryRows)
        FormatRow(*row);
}

void CTasPrintModel::RefreshBrokerNames()
{
    const auto refresh = [this](CTasRow& row) {
        // The codes come from the row's texts, which FormatRow copied from the quote, so the row
        // must have been formatted first.
        row.BidBrokerNameText = m_Context.BrokerName(row.Quote.Symbol, row.BidBrokerCodeText);
        row.AskBrokerNameText = m_Context.BrokerName(row.Quote.Symbol, row.AskBrokerCodeText);
    };
    for (CTasRow* row : m_GridRows)
        if (row)
            refresh(*row);
    for (auto& row : m_HistoryRows)
        refresh(*row);
}

// ---- formatting ----

bool CTasPrintModel::HasStar(const TasPrint& row) const
{
    if (row.Instrument == 'O')
        return true;
    if (Settings.MultiSymbol)
        return HasLetter(ListedLetters(row.Symbol), '*');
    return Window.MarketSuffix == '*';
}

// Decides whether one market centre may be shown in a row, whereas PassesMarket judges a whole
// message. FormatRow uses it both to blank parts and to decide whether the national record may
// complete a quote.
bool CTasPrintModel::NationalPasses(char market, const TasPrint& row) const
{
    switch (Settings.Market) {
    case 2:
        return HasLetter(Settings.MarketList, market);
    case 0:
        if (!Settings.MultiSymbol && HistoryMode)
            return true;
        if (HasStar(row))
            return true;
        if (Settings.MultiSymbol)
            return HasLetter(ListedLetters(row.Symbol), market);
        return market != 0 && market == Window.MarketSuffix;
    default:
        return true;
    }
}

// Rebuilds the texts from row.Quote and also changes that quote: it blanks filtered parts, fills
// in missing sides and may adjust Bbo. The steps depend on this order, since blanking a side is
// what lets step 2 complete it.
void CTasPrintModel::FormatRow(CTasRow& row) const
{
    TasPrint& q = row.Quote;
    for (std::string* t : {&row.PriceText, &row.SizeText, &row.MarketText, &row.ConditionText, &row.BidText,
                           &row.AskText, &row.SizesText, &row.BidSizeText, &row.AskSizeText, &row.BidBrokerCodeText,
                           &row.AskBrokerCodeText})
        t->clear();
    // 1. Parts of market centres the filter does not show are cleared.
    const bool clearing = Settings.Market == 2 || (Settings.Market == 0 && (Settings.MultiSymbol || !HistoryMode));
    if (clearing) {
        if (!NationalPasses(q.LastExch, q))
            ClearTrade(q);
        if (!NationalPasses(q.BidExch, q))
            ClearBid(q);
        if (!NationalPasses(q.AskExch, q))
            ClearAsk(q);
    }
    // 2. A one-sided quote is completed from the best bid and offer table.
    if (q.LastExch == 0) {
        // Take suffix 'N' and a quote with bid from 'N' and ask from 'T', not flagged as best.
        // Step 1 blanks the ask, so only the bid is usable, and the ask is filled from the record
        // of market centre 'N'.
        const bool bidUsable = q.BidExch && (q.Valid & kValidBid) && q.BidSize >= 0;
        const bool askUsable = q.AskExch && (q.Valid & kValidAsk) && q.AskSize >= 0;
        if (bidUsable && !askUsable) {
            std::string key = m_Context.JoinSymbol(q.Symbol, q.BidExch);
            if (q.Bbo == 'B' || q.Bbo == 'X') {
                q.Bbo = 'X';
                // A best bid is paired with the national best ask if the filter admits that ask's
                // exchange, and the row then counts as best on both sides ('X'). Otherwise it
                // falls back to its own market centre's record and stays 'B'.
                const BboRecord* national = m_Bbo.Find(q.Symbol);
                if (national && NationalPasses(national->AskExch, q))
                    key = q.Symbol;
                else
                    q.Bbo = 'B';
            }
            if (const BboRecord* r = m_Bbo.Find(key)) {
                // Only gaps are filled: a price, size or exchange that the quote brought itself is
                // never overwritten.
                if (r->AskPrice > 0 && !(q.Valid & kValidAsk)) {
                    q.AskPrice = r->AskPrice;
                    q.Valid |= kValidAsk;
                }
                if (q.AskSize < 0 && r->AskSize >= 0)
                    q.AskSize = r->AskSize;
                if (!q.AskExch)
                    q.AskExch = r->AskExch;
            }
        } else if ((q.BidExch && !bidUsable) || (!q.BidExch && q.AskExch)) {
            // The mirror case, completing the bid from the ask's side. A quote with both sides
            // usable reaches neither branch and stays as it came.
            std::string key = m_Context.JoinSymbol(q.Symbol, q.AskExch);
            if (q.Bbo == 'A' || q.Bbo == 'X') {
                q.Bbo = 'X';
                const BboRecord* national = m_Bbo.Find(q.Symbol);
                if (national && NationalPasses(national->BidExch, q))
                    key = q.Symbol;
                else
                    q.Bbo = 'A';
            }
            if (const BboRecord* r = m_Bbo.Find(key)) {
                if (r->BidPrice > 0 && !(q.Valid & kValidBid)) {
                    q.BidPrice = r->BidPrice;
                    q.Valid |= kValidBid;
                }
                if (q.BidSize < 0 && r->BidSize >= 0)
                    q.BidSize = r->BidSize;
                if (!q.BidExch)
                    q.BidExch = r->BidExch;
            }
        }
    }
    // 3. The market centres.
    if (m_Context.IsInternationalSymbol(q.Symbol)) {
        // The last two characters of the normalised name stand in for '*': a name ending in "TO"
        // with '*' on both sides gives "TOxTO".
        const std::string normal = m_Context.NormalizeSymbol(q.Symbol);
        const std::string suffix = normal.size() >= 2 ? normal.substr(normal.size() - 2) : normal;
        const auto mc = [&](char c) { return c == '*' ? suffix : Letter(c); };
        if (q.LastExch)
            row.MarketText = mc(q.LastExch);
        else if (q.BidExch || q.AskExch)
            row.MarketText = mc(q.BidExch) + "x" + mc(q.AskExch);
        // The alternative price replaces the last price. The valid bit and a non-zero exchange are
        // set with it because the price text below is written only when both are present.
        if (q.HasAltPrice) {
            q.Valid |= kValidLast;
            q.LastExch = 'B';
            q.LastPrice = q.AltLastPrice;
        }
    } else if (q.LastExch) {
        row.MarketText = Letter(q.LastExch);
    } else if (q.BidExch || q.AskExch) {
        row.MarketText = Letter(q.BidExch) + "x" + Letter(q.AskExch);
    }
    // 4. to 8. Prices, sizes, condition and brokers.
    const bool lots = m_Context.RoundLots();
    if (q.LastExch) {
        if (q.Valid & kValidLast)
            row.PriceText = m_Context.FormatPrice(q.LastPrice, q.PriceDisplay);
        if (q.LastSize >= 0)
            row.SizeText = ConvertTasSize(q.LastSize, lots);
    }
    if (q.BidExch) {
        if (q.Valid & kValidBid)
            row.BidText = m_Context.FormatPrice(q.BidPrice, q.PriceDisplay);
        if (q.BidSize >= 0)
            row.BidSizeText = ConvertTasSize(q.BidSize, lots);
    }
    if (q.AskExch) {
        if (q.Valid & kValidAsk)
            row.AskText = m_Context.FormatPrice(q.AskPrice, q.PriceDisplay);
        if (q.AskSize >= 0)
            row.AskSizeText = ConvertTasSize(q.AskSize, lots);
    }
    // One known size is enough: the other side of the "x" is then left empty.
    if (!row.BidSizeText.empty() || !row.AskSizeText.empty())
        row.SizesText = row.BidSizeText + "x" + row.AskSizeText;
    // An option's condition is a character code, any other a number: 65 reads "A" for an option
    // and "65" otherwise.
    if (q.TradeCondition > 0) {
        char text[16];
        if (q.Instrument == 'O')
            std::snprintf(text, sizeof text, "%c", static_cast<char>(q.TradeCondition));
        else
            std::snprintf(text, sizeof text, "%d", q.TradeCondition);
        row.ConditionText = text;
    }
    row.BidBrokerCodeText = q.BidBrokerCode;
    row.AskBrokerCodeText = q.AskBrokerCode;
}

// The first rule that applies wins: irregular trade, then row without a trade price, then tick
// colour, then print position. Tick and position colours therefore never reach quotes.
std::uint32_t CTasPrintModel::CellColor(const CTasRow& row, int type) const
{
    const TasPrint& q = row.Quote;
    const TasSettings& s = Settings;
    if (IsIrregularTrade(q.TradeCondition, q.Instrument))
        return s.IrregTradeColor;
    if (!(q.Valid & kValidLast)) {
        // For quotes, column type 6 lights up on a best bid and type 7 on a best ask. A quote that
        // FormatRow completed to 'X' lights up both.
        if (type == 6 && (q.Bbo == 'B' || q.Bbo == 'X'))
            return s.BBOColor;
        if (type == 7 && (q.Bbo == 'A' || q.Bbo == 'X'))
            return s.BBOColor;
        return s.OtherColor;
    }
    if (s.TickColors) {
        switch (q.Tick) {
        case 'U': return s.UpTickColor;
        case 'D': return s.DownTickColor;
        case '+': return s.ZeroPlusTickColor;
        case '-': return s.ZeroMinusTickColor;
        default: return s.OtherColor;
        }
    }
    switch (q.PrintPosition) {
    case '1': return s.BelowBidColor;
    case '2': return s.AtBidColor;
    case '3': return s.MidMktColor;
    case '4': return s.AtAskColor;
    case '5': return s.OverAskColor;
    default: return s.OtherColor;
    }
}

std::string CTasPrintModel::CopyText(const std::vector<TasColumn>& gridColumns) const
{
    std::string out;
    bool firstLine = true;
    for (const CTasRow* row : ShownRows()) {
        if (!row || row->Quote.Symbol.empty())
            continue;
        if (!firstLine)
            out += "\r\n";
        firstLine = false;
        // A tab before every shown text but the first grid column's: with that column hidden the
        // line starts with a tab, so the pasted columns keep their places.
        for (std::size_t i = 0; i < gridColumns.size(); ++i) {
            const TasColumn& c = gridColumns[i];
            if (c.Width < 1)
                continue;
            if (i != 0)
                out += '\t';
            out += row->Text(c.Type);
        }
    }
    return out;
}

// ---- history ----

bool CTasPrintModel::StoreHistory(const std::vector<TasPrint>& items, char direction, int requested)
{
    // The first item's symbol stands for the whole reply.
    if (items.empty() || items.front().Symbol != Window.RequestedSymbol)
        return false;
    // A print counts as held when both id and time match; one without an id is never recognised as
    // a duplicate. The search includes items just added, so repeats within one reply are dropped
    // too.
    const auto known = [&](const TasPrint& p) {
        if (p.Id.empty())
            return false;
        return std::any_of(m_History.begin(), m_History.end(),
                           [&](const TasPrint& h) { return h.Id == p.Id && h.LongTime == p.LongTime; });
    };
    if (direction == '<') {
        // Older items go to the end in reply order, which keeps the store newest first. The first
        // one added becomes the top of the page only if PageOlder had no older print in store to
        // start from.
        for (const TasPrint& item : items) {
            // A server that answers with prints already held has nothing older: the page stays.
            if (!PassesKind(item) || known(item))
                continue;
            m_History.push_back(item);
            if (!m_FirstShown)
                m_FirstShown = &m_History.back();
        }
    } else {
        // New items go in front of the store in reply order: the insertion point moves past each
        // one, so the first item ends up newest.
        auto at = m_History.begin();
        std::vector<const TasPrint*> kept;
        for (const TasPrint& item : items) {
            if (!PassesKind(item) || known(item))
                continue;
            at = std::next(m_History.insert(at, item));
            kept.push_back(&*std::prev(at));
        }
        // Skips the surplus when a reply holds more than was asked for: 60 items for 50 requested
        // start the page at the kept item with index 10, while 30 for 30 start it at index 0.
        const int pos = std::max(0, static_cast<int>(items.size()) - requested);
        if (!m_FirstShown && pos < static_cast<int>(kept.size()))
            m_FirstShown = kept[static_cast<std::size_t>(pos)];
    }
    // Nothing new was kept, so the page that was showing before the request is restored.
    if (!m_FirstShown)
        m_FirstShown = m_PrevFirstShown;
    RecomputeRows();
    return true;
}

// Builds the page from m_FirstShown towards older prints, or from the newest print when it is
// null. The rows are formatted copies, so what FormatRow blanks or fills in never reaches the
// store.
void CTasPrintModel::ShowHistoryPage(int pageRows)
{
    m_HistoryRows.clear();
    auto it = m_History.begin();
    if (m_FirstShown) {
        // Prints are found by address, since ids can be empty. This relies on m_History being a
        // std::list, whose elements stay in place when others are inserted.
        it = std::find_if(m_History.begin(), m_History.end(), [&](const TasPrint& p) { return &p == m_FirstShown; });
        if (it == m_History.end())
            return;
    }
    const TasPrint* first = nullptr;
    const TasPrint* last = nullptr;
    for (int n = 0; it != m_History.end() && n < pageRows; ++it, ++n) {
        auto row = std::make_unique<CTasRow>();
        Assign(*row, *it);
        row->SymbolText = Window.RootSymbol;
        FormatRow(*row);
        if (Settings.NewestAtBottom)
            m_HistoryRows.insert(m_HistoryRows.begin(), std::move(row));
        else
            m_HistoryRows.push_back(std::move(row));
        if (!first)
            first = &*it;
        last = &*it;
    }
    // These mark the newest and oldest print of the page in store order, whichever way up the grid
    // shows them. PageOlder and PageNewer continue from them.
    m_FirstShown = first;
    m_LastShown = last;
}

// Shows the next page at once if the store holds enough, and otherwise returns a request for the
// shortfall. An empty result therefore means that there is nothing to send, not that the page
// stayed the same.
std::optional<HistoryAsk> CTasPrintModel::PageOlder(int pageRows, bool pending)
{
    if (pending)
        return std::nullopt;
    // Remembered so that StoreHistory can go back to this page if the reply adds nothing.
    m_PrevFirstShown = m_FirstShown;
    m_FirstShown = nullptr;
    if (!m_LastShown || m_History.empty())
        return std::nullopt;
    auto it = std::find_if(m_History.begin(), m_History.end(), [&](const TasPrint& p) { return &p == m_LastShown; });
    if (it == m_History.end())
        return std::nullopt;
    ++it;
    const int older = static_cast<int>(std::distance(it, m_History.end()));
    // With 50 rows a page and 20 older prints held, the page will start at the first of those 20
    // and the request asks for the 30 that are missing.
    if (older > 0)
        m_FirstShown = &*it;
    if (older >= pageRows) {
        ShowHistoryPage(pageRows);
        return std::nullopt;
    }
    const TasPrint& oldest = m_History.back();
    return HistoryAsk{oldest.LongTime, '<', pageRows - older, oldest.Id};
}

// The counterpart towards newer prints. With 50 rows a page and 70 newer prints held, the page
// moves to index 20. With 20 held it asks for 30, and StoreHistory then starts the page at the new
// prints, so that the 20 held ones complete it.
std::optional<HistoryAsk> CTasPrintModel::PageNewer(int pageRows, bool pending)
{
    if (pending || !m_FirstShown)
        return std::nullopt;
    auto it = std::find_if(m_History.begin(), m_History.end(), [&](const TasPrint& p) { return &p == m_FirstShown; });
    const int newer = static_cast<int>(std::distance(m_History.begin(), it));
    if (newer >= pageRows) {
        m_FirstShown = &*std::prev(it, pageRows);
        ShowHistoryPage(pageRows);
        return std::nullopt;
    }
    m_PrevFirstShown = m_FirstShown;
    m_FirstShown = nullptr;
    const TasPrint& newest = m_History.front();
    return HistoryAsk{newest.LongTime + 1, '>', pageRows - newer, newest.Id};
}

void CTasPrintModel::ClearHistory()
{
    m_History.clear();
    // These point into m_History, so they must be reset whenever it is emptied.
    m_FirstShown = m_LastShown = m_PrevFirstShown = nullptr;
    m_HistoryRows.clear();
}

// ---- symbol list ----

void CTasPrintModel::AddSymbol(const std::string& symbol, const std::string& fullSymbol)
{
    // Keeps two views of the list: m_ListedMarkets, by the root that messages carry, drives the
    // filters, and m_DisplayMarkets, by the full symbol's root, is what ListedSymbols returns. A
    // root added first without a class and then with class "t" holds the letters "*t".
    std::string root, cls, root2, cls2;
    m_Context.SplitSymbol(symbol, root, cls);
    const char letter = cls.empty() ? '*' : cls[0];
    if (!root.empty()) {
        std::string& letters = m_ListedMarkets[root];
        if (!HasLetter(letters, letter))
            letters += letter;
        // Creates the tick state if it is missing; AddQuote only looks states up and relies on
        // this entry.
        m_SymbolTicks[symbol];
    }
    m_Context.SplitSymbol(fullSymbol, root2, cls2);
    const char letter2 = cls2.empty() ? '*' : cls2[0];
    if (!root2.empty()) {
        std::string& letters = m_DisplayMarkets[root2];
        if (!HasLetter(letters, letter2))
            letters += letter2;
    }
    // Lets AddQuote show the listed name for messages that arrive under the requested root.
    m_DisplayRoot[root] = root2;
}

bool CTasPrintModel::RemoveSymbol(const std::string& symbol, const std::string& fullSymbol)
{
    std::string root, cls, root2, cls2;
    m_Context.SplitSymbol(symbol, root, cls);
    const char letter = cls.empty() ? '*' : cls[0];
    // Stays true for a root that is not listed. With letters "*t", removing 't' leaves "*" and
    // returns false; removing '*' as well returns true.
    bool empty = true;
    if (std::string* letters = m_ListedMarkets.Find(root)) {
        std::erase(*letters, letter);
        empty = letters->empty();
    }
    m_SymbolTicks.Erase(symbol);
    m_Context.SplitSymbol(fullSymbol, root2, cls2);
    if (std::string* letters = m_DisplayMarkets.Find(root2))
        std::erase(*letters, cls2.empty() ? '*' : cls2[0]);
    return empty;
}

// Tick states and best quotes are not touched here; ClearRows drops those.
void CTasPrintModel::ClearSymbolMaps()
{
    m_ListedMarkets.Clear();
    m_DisplayMarkets.Clear();
    m_DisplayRoot.Clear();
}

// Symbols come out in the order they were added, and a root whose letters have all been removed
// yields none.
std::vector<std::string> CTasPrintModel::ListedSymbols() const
{
    std::vector<std::string> out;
    for (const auto& [root, letters] : m_DisplayMarkets)
        for (char c : letters)
            out.push_back(m_Context.JoinSymbol(root, c));
    return out;
}

} // namespace tvl::tas
