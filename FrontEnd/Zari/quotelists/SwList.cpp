// The stock watch rows: entry, subscriptions, replies and pushes reaching rows through the key
// maps, the repaint set, the one-second countdowns and the column sort.
#include "FrontEnd/Zari/quotelists/SwList.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "gui/format/NumberFormat.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

#include <algorithm>
#include <unordered_set>

namespace tvl::quotelists {

namespace {

// Keeps the stock watch's rows in display order and feeds them from the host. Typed, dropped or
// loaded symbols are subscribed, OnQuoteReply ties a row to its cached quote, and later pushes
// find rows through m_QuoteKeys (full key) and m_Roots (root symbol). Both maps hold plain
// pointers to rows that m_Rows owns, so they must be rebuilt when rows go, change symbol or get
// their quote. Changes leave row numbers in m_Repaint, which TakeRepaint hands over. Texts are
// formatted from the cached quote, not from the push, so the cache has to be updated first.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string Pct(double v) { return Format("%.2lf", v); }

// Typed entries refuse what no message field may hold.
bool Typable(const std::string& s)
{
    // Reading the bytes as unsigned lets those from 0x80 up pass; as signed values they would be
    // negative and fail the control character test.
    for (unsigned char c : s)
        if (c == '~' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// A positive alternate price takes the place of the last price, in the cell, in the sort and in
// the range position alike.
double ShownLast(const CQuoteInfo& q) { return q.AltLastPrice > 0 ? q.AltLastPrice : q.LastPrice; }

} // namespace

int SwReadMaxStocks() { return GetPrivateProfileInt("SpecialValues", "MaxStocks", 250, kSwValuesIni); }

// A class is split off just when exactly one character follows the last dot: ABC.B gives ABC and
// B, while ABC.XY stays whole with class '*'. Symbols starting with '=' are not split.
void IStockWatchHost::SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const
{
    root = symbol;
    cls = "*";
    const auto dot = symbol.rfind('.');
    if (dot != std::string::npos && dot + 2 == symbol.size() && symbol[0] != '=') {
        root = symbol.substr(0, dot);
        cls = symbol.substr(dot + 1);
    }
}

// The counterpart of SplitSymbol: ABC with class B gives ABC.B, and class '*' or 0 gives the bare
// root. Keys built here therefore match those of the rows.
std::string IStockWatchHost::JoinSymbol(const std::string& root, char cls) const
{
    if (root.empty() || cls == 0 || cls == '*')
        return root;
    return root + "." + cls;
}

// A specific market wins; for '*' or none the first letter of the listing exchange is used, and
// the result is empty when that is missing too.
std::string IStockWatchHost::QuoteExchange(const CQuoteInfo& q) const
{
    if (q.Market && q.Market != '*')
        return std::string(1, q.Market);
    return q.ListingExch.empty() ? std::string() : q.ListingExch.substr(0, 1);
}

// Counts distinct symbols, not rows: a symbol shown twice counts once, text and blank rows do not
// count, and spreads do.
int CSwList::GetSymbolCount() const
{
    std::unordered_set<std::string> seen;
    for (const auto& r : m_Rows)
        if (!r->TextRow && !r->SymbolKey.empty())
            seen.insert(r->SymbolKey);
    return int(seen.size());
}

// Inserts a copy of the template; an index out of range appends. The returned pointer survives
// later moves, because the rows live on the heap behind unique_ptr, but not the row's removal. The
// key maps are left alone, so a caller that inserts a symbol has to rebuild them.
CSwRow* CSwList::InsertRow(const CSwRow& templ, bool renumber, int index)
{
    auto row = std::make_unique<CSwRow>(templ);
    CSwRow* p = row.get();
    if (index < 0 || index > Count())
        index = Count();
    m_Rows.insert(m_Rows.begin() + index, std::move(row));
    m_bChanged = true;
    if (renumber)
        RenumberRows();
    return p;
}

int CSwList::InsertBlankRow(int index)
{
    if (!BelowLimit())
        return -1;
    if (index < 0 || index > Count())
        index = Count();
    InsertRow(CSwRow(), true, index);
    return index;
}

CSwList::EditResult CSwList::OnSymbolEdited(int index, const std::string& typed)
{
    CSwRow* row = Row(index);
    const std::string text = Trim(typed);
    if (!row || text.empty() || text == row->Symbol)
        return EditResult::Unchanged;
    if (!Typable(text))
        return EditResult::Refused;
    // The old subscription is given up while the row still holds its old key; after Clear nobody
    // would know what to cancel.
    if (!row->SymbolKey.empty())
        RemoveSymbol(index, false);
    // Clear wipes the whole row, so its kind and its number are saved and put back.
    const bool textRow = row->TextRow;
    const int at = row->RowIndex;
    row->Clear();
    row->TextRow = textRow;
    row->RowIndex = at;
    row->Symbol = row->SymbolKey = text;
    row->SpreadRow = m_Host.IsSpread(text);
    m_Repaint.insert(index);
    if (!row->TextRow) {
        std::string root, cls;
        m_Host.SplitSymbol(text, root, cls);
        row->RootSym = root;
        // The row has no quote yet, so an ordinary symbol enters m_Roots alone. It becomes
        // reachable for OnQuote once OnQuoteReply has attached the quote and rebuilt the maps.
        RebuildKeyMaps();
        if (row->SpreadRow)
            m_Host.SubscribeSpreads({text}, true);
        else
            RequestSymbol(text, true);
    }
    m_bChanged = true;
    return EditResult::Applied;
}

// Keeps a subscription alive while another row still shows the same symbol.
bool CSwList::ShownElsewhere(const CSwRow& row) const
{
    for (const auto& r : m_Rows)
        if (r.get() != &row && !r->TextRow && r->SymbolKey == row.SymbolKey)
            return true;
    return false;
}

void CSwList::RemoveSymbol(int index, bool deleteRow)
{
    CSwRow* row = Row(index);
    if (!row)
        return;
    // With ABC in two rows, removing the first cancels nothing and removing the second cancels the
    // subscription. This has to be settled before the row is erased, as its key is needed.
    if (!row->TextRow && !row->SymbolKey.empty() && !ShownElsewhere(*row)) {
        if (row->SpreadRow)
            m_Host.SubscribeSpreads({row->SymbolKey}, false);
        else
            RequestSymbol(row->SymbolKey, false);
    }
    if (deleteRow) {
        // Erasing shifts the numbers of the rows below and leaves a dangling pointer in the maps,
        // so both are renewed before any push can use them.
        m_Rows.erase(m_Rows.begin() + index);
        RenumberRows();
        RebuildKeyMaps();
    }
    m_bChanged = true;
}

void CSwList::Clear(bool cancelSubscriptions)
{
    // The cancelling request is built from m_Rows, so it must go out before the rows are dropped.
    if (cancelSubscriptions)
        RequestQuotes(false, false);
    m_QuoteKeys.clear();
    m_Roots.clear();
    m_Rows.clear();
    m_Repaint.clear();
}

void CSwList::FillRequest(CQuoteRqstMsg& rqst, bool subscribe) const
{
    rqst.Level = 1;
    rqst.Registering = subscribe;
    rqst.SnapQuote = subscribe;
    rqst.TimeSalesType = 'q';
    rqst.FundamentalData = 1;
    rqst.SpecialInst = m_Host.SpecialInstruction() ? 1 : 0;
}

void CSwList::RequestQuotes(bool subscribe, bool second)
{
    CQuoteRqstMsg rqst;
    std::vector<std::string> spreads;
    std::unordered_set<std::string> added;
    for (const auto& r : m_Rows) {
        // The insert fails for a key already seen, so a symbol in several rows is asked for once.
        if (r->TextRow || r->SymbolKey.empty() || !added.insert(r->SymbolKey).second)
            continue;
        if (r->SpreadRow) {
            spreads.push_back(r->SymbolKey);
            continue;
        }
        std::string root, cls;
        m_Host.SplitSymbol(r->SymbolKey, root, cls);
        rqst.AddSym(root, cls);
    }
    // Ordinary symbols travel in one request and spreads through a call of their own; neither is
    // sent when it would be empty.
    if (!rqst.SymList.empty()) {
        FillRequest(rqst, subscribe);
        m_Host.RequestQuote(rqst, second);
    }
    if (!spreads.empty())
        m_Host.SubscribeSpreads(spreads, subscribe);
}

void CSwList::RequestSymbol(const std::string& symbol, bool registering)
{
    const std::string sym = Trim(symbol);
    if (sym.empty())
        return;
    std::string root, cls;
    m_Host.SplitSymbol(sym, root, cls);
    CQuoteRqstMsg rqst;
    rqst.AddSym(root, cls);
    FillRequest(rqst, registering);
    m_Host.RequestQuote(rqst, true);
}

// Entitlement 127 passes without asking the host. The host's second answer is dropped here,
// whereas OnQuoteReply keeps it in Permitted2.
bool CSwList::Gate(int permission) const
{
    bool second = true;
    return permission == 127 || m_Host.IsPermitted(permission, second);
}

void CSwList::OnQuoteReply(CQuoteRplyMsg& reply)
{
    for (CQuoteItem* item = reply.GetFirstQuoteItem(); item; item = reply.GetNextQuoteItem()) {
        for (auto& p : m_Rows) {
            CSwRow& row = *p;
            if (!row.IsQuoteRow() || row.SymbolKey.empty())
                continue;
            std::string root, cls;
            m_Host.SplitSymbol(row.SymbolKey, root, cls);
            // A row with class '*' takes the item from any market; a row ABC.B takes ABC just from
            // market B.
            if (item->Sym != root || cls.size() != 1 || (cls[0] != '*' && cls[0] != item->Market))
                continue;
            bool second = true;
            row.Permitted = item->QuoteEntitlement0 == 127 || m_Host.IsPermitted(item->QuoteEntitlement0, second);
            row.Permitted2 = item->QuoteEntitlement0 == 127 ? true : second;
            std::string shownRoot, shownCls;
            m_Host.SplitSymbol(row.Symbol, shownRoot, shownCls);
            // Symbol and key are put back together from their parts, so that an entry such as
            // ABC.* ends up under the same key as ABC.
            row.Symbol = m_Host.JoinSymbol(shownRoot, shownCls[0]);
            row.SymbolKey = m_Host.JoinSymbol(root, cls[0]);
            row.RootSym = root;
            row.Quote = m_Host.FindQuote(root, cls[0]);
            if (!row.Quote)
                break;
            row.MarksOn = m_S.TakesMarks(row.SymbolKey);
            row.ChangeDir = Dir(row.Quote->NetChange);
            row.OpenChangeDir = Dir(row.Quote->ChgOpen);
            row.EquityRow = row.Quote->Instrument == 'E';
            FormatRow(row);
            AttachImbalance(row);
            // After the imbalance lookup, whose reset of the row's marks would drop it.
            row.News = item->NewsFlag();
            m_Repaint.insert(row.RowIndex);
        }
    }
    // Rows that have just received their quote enter m_QuoteKeys here; without this OnQuote would
    // not find them.
    RebuildKeyMaps();
}

std::string CSwList::Price(const CQuoteInfo& q, double v) const
{
    if (v <= 0) // a price the quote does not carry shows nothing
        return {};
    return QuoteToString(v, false, QuotePriceDecimals(q.PriceDisplay, m_S.PriceDecimals), 0, false, false);
}

// Unlike Price this shows zero and negative values, since a change may well be either.
std::string CSwList::Change(const CQuoteInfo& q, double v) const
{
    return QuoteToString(v, true, QuotePriceDecimals(q.PriceDisplay, m_S.PriceDecimals), 0, false, m_bMinPrecision);
}

void CSwList::FormatRow(CSwRow& row)
{
    if (row.TextRow || !row.Quote)
        return;
    // The texts of a spread row come from OnSpreadChanged; clearing them here would blank the row
    // until the next spread update.
    if (row.SpreadRow)
        return;
    // Texts are cleared before the permission test, so a row that has lost its permission goes
    // blank instead of keeping old prices.
    row.ClearTexts();
    if (!row.Permitted)
        return;
    FormatTexts(row, gAll);
}

// Formats the text groups whose bits are set in g. FormatRow passes gAll for a full rebuild and
// OnQuote passes just the groups a push touched.
void CSwList::FormatTexts(CSwRow& row, unsigned g)
{
    if (row.TextRow || row.SpreadRow || !row.Quote || !row.Permitted)
        return;
    const CQuoteInfo& q = *row.Quote;
    if (g & gLast) {
        std::string last = Price(q, ShownLast(q));
        // The star tells the trader that the alternate price is shown.
        if (q.AltLastPrice > 0)
            last += '*';
        row.SetText(CSwRow::tLast, last);
        row.SetText(CSwRow::tChange, Change(q, q.NetChange));
        row.SetText(CSwRow::tChangePct, Pct(q.NetChangePct));
        row.ChangeDir = Dir(q.NetChange);
    }
    if (g & gChgOpen) {
        row.SetText(CSwRow::tChgOpen, Change(q, q.ChgOpen));
        row.SetText(CSwRow::tChgOpenPct, Pct(q.ChgOpenPct));
        row.OpenChangeDir = Dir(q.ChgOpen);
    }
    if (g & gChgHigh) {
        row.SetText(CSwRow::tChgHigh, Change(q, q.ChgHigh));
        row.SetText(CSwRow::tChgHighPct, Pct(q.ChgHighPct));
    }
    if (g & gChgLow) {
        row.SetText(CSwRow::tChgLow, Change(q, q.ChgLow));
        row.SetText(CSwRow::tChgLowPct, Pct(q.ChgLowPct));
    }
    if (g & gOpen) {
        row.SetText(CSwRow::tOpen, Price(q, q.OpenPrice));
        row.SetText(CSwRow::tGap, Change(q, q.Gap));
        row.SetText(CSwRow::tGapPct, Pct(q.GapPct));
    }
    if (g & gHigh)
        row.SetText(CSwRow::tHigh, Price(q, q.HighPrice));
    if (g & gLow)
        row.SetText(CSwRow::tLow, Price(q, q.LowPrice));
    // The close and, further down, the average volume are written in a full rebuild alone, as
    // OnQuote has no flag for either.
    if (g == gAll)
        row.SetText(CSwRow::tClose, Price(q, q.ClosePrice));
    // A negative size means none is known and gives an empty text; a size of 0 is shown.
    if (g & gSize)
        row.SetText(CSwRow::tLastSize, q.LastSize >= 0 ? ConvertSize(q.LastSize, false, false) : std::string());
    if (g & gVolume)
        row.SetText(CSwRow::tVolume, q.CumVolume >= 0 ? FormatVolume(std::uint32_t(q.CumVolume), false, 0) : std::string());
    if (g & gLastTrade)
        row.SetText(CSwRow::tLastTrade, q.LastSize >= 0 ? ConvertSize(q.LastSize, false, false) + "  " + Price(q, q.LastPrice)
                                                        : std::string());
    if (g == gAll)
        row.SetText(CSwRow::tAvgVolume, q.AvgVolume > 0 ? FormatVolume(std::uint32_t(q.AvgVolume), false, 0) : std::string());
    if (g & gExtra) {
        row.SetText(CSwRow::tExtra1, q.AuxDouble1 != 0 ? FormatCurrency(q.AuxDouble1, false, true) : std::string());
        row.SetText(CSwRow::tExtra2, q.AuxDouble2 != 0 ? FormatCurrency(q.AuxDouble2, false, true) : std::string());
        row.SetText(CSwRow::tExtra3, q.AuxDouble3 != 0 ? FormatCurrency(q.AuxDouble3, false, true) : std::string());
    }
    if (g & gRange) {
        const double hi = q.HighPrice, lo = q.LowPrice;
        // The last price as a percentage of the day's range: a low of 10, a high of 12 and a last
        // of 11.5 give 75. A missing high or low, or both equal, gives 0 and avoids dividing by
        // zero.
        row.RangePos = hi == lo || hi <= 0 || lo <= 0 ? 0.0 : (ShownLast(q) - lo) / (hi - lo) * 100.0;
    }
}

void CSwList::AttachImbalance(CSwRow& row)
{
    row.ClearHilite();
    if (!row.Quote)
        return;
    // Imbalance records are looked up by symbol and exchange, such as ABC_N. One whose market is
    // not permitted is treated as if there were none.
    const CMdxInfo* m = m_Host.FindMdx(row.Quote->Sym + "_" + m_Host.QuoteExchange(*row.Quote));
    if (m && Gate(m->MarketId)) {
        row.Mdx = m;
        row.ApplyMdxInfo(*m);
    }
}

void CSwList::OnQuote(const CQuoteMsg& msg)
{
    if (!Gate(int(msg.QuoteEntitlement0)))
        return;
    // Pushes for instrument O look for the root with class O, as in ABC.O; others look for the
    // bare root.
    const auto* rows = RowsOfKey(m_Host.JoinSymbol(msg.Sym, msg.Instrument == 'O' ? 'O' : '*'));
    if (!rows)
        return;
    // The low byte tells which prices changed and the next byte which of the extra values did.
    const unsigned f = msg.PriceFlags & 0xFF;
    const unsigned f2 = (msg.PriceFlags >> 8) & 0xFF;
    const bool extended = m_Host.ExtendedTrades();
    for (CSwRow* row : *rows) {
        if (row->SpreadRow || !row->Quote)
            continue;
        const CQuoteInfo& q = *row->Quote;
        m_Repaint.insert(row->RowIndex);
        const int duration = row->MarksOn ? m_S.HiliteDuration : 0;
        // A trade flagged 0x40 counts as a last trade just when the host wants extended trades.
        const bool lastTrade = (f & 0x01) != 0 || (extended && (f & 0x40) != 0);
        bool lastSize = false;
        if (lastTrade) {
            row->SetPrevLast();
            row->SetPrevLastTick();
            row->PushLastTick(q.LastTick);
            if (row->MarksOn)
                row->Marks[CSwRow::kLast] = duration;
        }
        // Sizes are negative when the push does not carry them, so 0 still counts as an update.
        if (msg.LastSize >= 0 || (extended && msg.SecondSize() >= 0)) {
            lastSize = true;
            row->SetPrevLastSize();
            // With a new last price the tick has already been pushed above; doing it again would
            // enter one trade twice.
            if (!lastTrade) {
                row->SetPrevLastTick();
                row->PushLastTick(q.LastTick);
                if (row->MarksOn)
                    row->Marks[CSwRow::kLast] = duration;
            }
        }
        if ((f & 0x02) || msg.BidSize >= 0) {
            row->PushBidTick(q.BidTick);
            if (row->MarksOn)
                row->Marks[CSwRow::kBid] = duration;
        }
        if ((f & 0x04) || msg.AskSize >= 0) {
            row->PushAskTick(q.AskTick);
            if (row->MarksOn)
                row->Marks[CSwRow::kAsk] = duration;
        }
        // The top ten marks new highs and lows only without finite marks; the stock watch also for
        // the symbols its finite marks cover.
        const bool hiLowMarks = m_S.HiliteHiLow && m_S.HiliteType != 1 &&
                                (!m_S.FiniteHilite || (!m_S.TopTenCells && (m_S.HiliteAll || m_S.HiliteSyms.count(row->SymbolKey))));
        const bool high = (f & 0x10) != 0, low = (f & 0x20) != 0, open = (f & 0x08) != 0;
        // High and low marks stay for at least 5 countdown steps, even when the configured
        // duration is shorter.
        if (high && hiLowMarks)
            row->Marks[CSwRow::kHigh] = std::max(m_S.HiliteDuration, 5);
        if (low && hiLowMarks)
            row->Marks[CSwRow::kLow] = std::max(m_S.HiliteDuration, 5);
        // Only the texts the flags touch are formatted again.
        unsigned g = 0;
        if (lastTrade || lastSize)
            g |= gLast | gSize | gLastTrade;
        if (high)
            g |= gHigh;
        if (low)
            g |= gLow;
        if (open)
            g |= gOpen;
        if (msg.CumVolume >= 0)
            g |= gVolume;
        if (f2 & 0x07)
            g |= gExtra;
        // A derived text is rebuilt when either of its inputs moves: the change since the open
        // depends on the last price and on the open. Flags 0x11, a last price that is also a new
        // high, rebuild the last group, high, all three changes and the range, but not the low or
        // the open.
        if (lastTrade || open)
            g |= gChgOpen;
        if (lastTrade || high)
            g |= gChgHigh;
        if (lastTrade || low)
            g |= gChgLow;
        if (lastTrade || high || low)
            g |= gRange;
        FormatTexts(*row, g);
    }
}

void CSwList::OnNewsHeadline(const std::vector<std::string>& symbols, int permission)
{
    if (!Gate(permission))
        return;
    for (const std::string& s : symbols)
        if (const auto* rows = RowsOfRoot(s))
            for (CSwRow* r : *rows)
                if (r->Quote) {
                    // Rows still waiting for their quote are passed over; OnQuoteReply sets their
                    // news flag from the reply.
                    r->News = true;
                    m_Repaint.insert(r->RowIndex);
                }
}

void CSwList::OnPosition(const std::string& symbol, char instrument)
{
    if (m_Host.ManagerMode())
        return;
    if (const auto* rows = RowsOfRoot(symbol))
        for (CSwRow* r : *rows) {
            // Positions are keyed by symbol and instrument, such as ABC-E. Once found the record
            // is kept in the row, so later updates need just a repaint.
            if (!r->Position)
                r->Position = m_Host.FindPosition(symbol + "-" + std::string(1, instrument));
            if (r->Position)
                m_Repaint.insert(r->RowIndex);
        }
}

void CSwList::AttachPositions()
{
    for (auto& r : m_Rows)
        if (r->IsQuoteRow() && r->Quote && !r->RootSym.empty()) {
            // This looks up each position afresh and overwrites the old link, even with null,
            // whereas OnPosition fills empty links.
            r->Position = m_Host.FindPosition(r->RootSym + "-" + std::string(1, r->Quote->Instrument));
            m_Repaint.insert(r->RowIndex);
        }
}

void CSwList::ClearPositionLinks()
{
    // Rows point straight at the cached records, so the links must be cut before those records are
    // destroyed.
    for (auto& r : m_Rows)
        r->Position = r->AcctPosition = nullptr;
}

void CSwList::OnMarketAlert(const CAlert2Msg& a)
{
    if (!Gate(a.QuoteEntitlement0))
        return;
    if (const auto* rows = RowsOfRoot(a.Sym))
        for (CSwRow* r : *rows) {
            // The map finds rows by root alone, so the exchange is compared too; an alert from
            // another exchange must not touch the row.
            if (!r->Quote || a.Exchange() != m_Host.QuoteExchange(*r->Quote))
                continue;
            if (!r->Mdx)
                r->Mdx = m_Host.FindMdx(r->Quote->Sym + "_" + m_Host.QuoteExchange(*r->Quote));
            r->ApplyAlertMsg(a);
            m_Repaint.insert(r->RowIndex);
        }
}

void CSwList::OnPriceAlert(const std::string& key)
{
    if (const auto* rows = RowsOfKey(key))
        for (CSwRow* r : *rows) {
            if (r->TextRow)
                continue;
            r->Alert = true;
            // A duration of 0 means the mark stays until ClearAlerts removes it; it is stored as a
            // special value the countdown leaves alone. The Alert flag above is set even when
            // highlighting is off.
            if (m_S.HiliteAlerts)
                r->Marks[CSwRow::kAlert] = m_S.AlertDuration == 0 ? CSwRow::kAlertUntilCleared : m_S.AlertDuration;
            m_Repaint.insert(r->RowIndex);
        }
}

void CSwList::OnSpreadChanged(CSpreadInfo& spread)
{
    if (const auto* rows = RowsOfKey(spread.m_strName))
        for (CSwRow* r : *rows) {
            if (!r->SpreadRow)
                continue;
            // The row keeps the address of the spread, so the record has to outlive the row's use
            // of it.
            r->Spread = &spread;
            r->ChangeDir = spread.m_cDirection ? spread.m_cDirection : '?';
            r->SetText(CSwRow::tLast, QuoteToString(spread.m_dValue, false, m_S.PriceDecimals, 0, false, false));
            r->SetText(CSwRow::tChange, QuoteToString(spread.m_dChange, false, m_S.PriceDecimals, 0, false, false));
            m_Repaint.insert(r->RowIndex);
        }
}

// Compares the shown symbol, not the key, and gives the first match or -1; a text row with the
// same wording does not count.
int CSwList::FindQuoteRow(const std::string& symbol) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_Rows[i]->IsQuoteRow() && m_Rows[i]->Symbol == symbol)
            return i;
    return -1;
}

std::set<int> CSwList::TakeRepaint()
{
    std::set<int> out;
    // Swapping empties the set, so a change is handed out once; rows marked afterwards wait for
    // the next call.
    out.swap(m_Repaint);
    return out;
}

void CSwList::CountDownHighlights()
{
    if (!m_S.HiliteAlerts && (m_S.HiliteType == 1 || (!m_S.FiniteHilite && !m_S.HiliteHiLow)))
        return;
    for (auto& r : m_Rows) {
        // Rows missing from m_QuoteKeys, such as blank ones and those still without a quote, are
        // skipped.
        if (r->TextRow || m_QuoteKeys.count(r->SymbolKey) == 0)
            continue;
        bool ended = false;
        // A mark of 3 reaches 0 on the third call, and just that last step asks for a repaint. The
        // test for more than 0 keeps finished marks from going negative.
        for (int k = CSwRow::kLast; k <= CSwRow::kLow; ++k)
            if (r->Marks[k] > 0 && --r->Marks[k] == 0)
                ended = true;
        int& alert = r->Marks[CSwRow::kAlert];
        // The until-cleared value has to be tested before the decrement, or it would turn into an
        // ordinary count.
        if (alert > 0 && alert != CSwRow::kAlertUntilCleared && --alert == 0)
            ended = true;
        if (ended)
            m_Repaint.insert(r->RowIndex);
    }
}

void CSwList::ResetHilites()
{
    for (auto& r : m_Rows) {
        if (!r->IsQuoteRow() || !r->Quote || r->Quote->Sym.empty())
            continue;
        // Whether a row takes marks is worked out again from the settings, and running marks are
        // dropped so that a row no longer covered does not stay lit.
        r->MarksOn = m_S.TakesMarks(r->SymbolKey);
        for (int k = CSwRow::kLast; k <= CSwRow::kLow; ++k)
            r->Marks[k] = 0;
        m_Repaint.insert(r->RowIndex);
    }
}

void CSwList::RefreshRows()
{
    for (auto& r : m_Rows)
        if (!r->TextRow) {
            // FormatRow leaves the texts of spread rows as they are, so those rows are just
            // repainted.
            FormatRow(*r);
            m_Repaint.insert(r->RowIndex);
        }
}

void CSwList::RebuildKeyMaps()
{
    // Keys map to lists because one symbol may stand in several rows. The order of each list
    // follows the order of the rows.
    m_QuoteKeys.clear();
    m_Roots.clear();
    for (auto& p : m_Rows) {
        CSwRow* r = p.get();
        if (r->SymbolKey.empty())
            continue;
        // Spread rows are reachable by name from the start; quote rows join this map once they
        // have a quote. The root map below also takes quote rows that have none yet, so its users
        // test Quote where they need it.
        if (r->SpreadRow || (!r->TextRow && r->Quote))
            m_QuoteKeys[r->SymbolKey].push_back(r);
        if (!r->SpreadRow && !r->TextRow)
            m_Roots[r->RootSym].push_back(r);
    }
}

void CSwList::RenumberRows()
{
    // RowIndex must equal the position in m_Rows, since the push handlers put it in the repaint
    // set.
    for (int i = 0; i < Count(); ++i)
        m_Rows[i]->RowIndex = i;
}

// The result points into the map and is valid until the next RebuildKeyMaps, so a loop over it
// must not rebuild the maps. Null means that no row has the key.
const std::vector<CSwRow*>* CSwList::RowsOfKey(const std::string& key) const
{
    const auto it = m_QuoteKeys.find(key);
    return it == m_QuoteKeys.end() ? nullptr : &it->second;
}

const std::vector<CSwRow*>* CSwList::RowsOfRoot(const std::string& root) const
{
    const auto it = m_Roots.find(root);
    return it == m_Roots.end() ? nullptr : &it->second;
}

bool CSwList::IsSortable(int c)
{
    switch (c) {
    case 6: case 12: case 14: case 15: case 22: case 23: case 39: case 40: case 61: return false;
    default: return c >= 0 && c < kSwColumns;
    }
}

void CSwList::SortRows(int column, bool ascending)
{
    // Sorting removes blank rows for good. Going from the bottom up keeps the indexes still to be
    // visited valid, and rows without a key have no subscription to cancel.
    for (int i = Count() - 1; i >= 0; --i)
        if (m_Rows[i]->SymbolKey.empty())
            m_Rows.erase(m_Rows.begin() + i);
    RenumberRows();
    // A stable sort: rows with equal keys keep the order the trader gave them.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [&](const auto& a, const auto& b) {
        const int c = CompareRows(*a, *b, column);
        return ascending ? c < 0 : c > 0;
    });
    RenumberRows();
    RebuildKeyMaps();
    for (int i = 0; i < Count(); ++i)
        m_Repaint.insert(i);
}

void CSwList::ResortNow()
{
    // A negative sort column means that no sort has been chosen.
    if (m_nSortCol >= 0)
        SortRows(m_nSortCol, m_bSortUp);
}

bool CSwList::OnHeaderClick(int column)
{
    if (!IsSortable(column))
        return false;
    // A second click on the same heading reverses the direction; a new column starts ascending.
    if (column == m_nSortCol)
        m_bSortUp = !m_bSortUp;
    else {
        m_nSortCol = column;
        m_bSortUp = true;
    }
    SortRows(m_nSortCol, m_bSortUp);
    m_bChanged = true;
    return true;
}

bool CSwList::MoveRow(int index, int delta)
{
    const int to = index + delta;
    // Just a step of one row up or down is accepted, and both places must exist.
    if (!Row(index) || !Row(to) || (delta != 1 && delta != -1))
        return false;
    // The swap exchanges the owning pointers while the row objects stay where they are, so the key
    // maps remain valid and the numbers alone need renewing.
    std::swap(m_Rows[index], m_Rows[to]);
    RenumberRows();
    m_Repaint.insert(index);
    m_Repaint.insert(to);
    m_bChanged = true;
    return true;
}

bool CSwList::SwapRows(int a, int b)
{
    if (!Row(a) || !Row(b) || a == b)
        return false;
    // Here the two numbers are set directly, and unlike MoveRow the list is not marked as changed.
    std::swap(m_Rows[static_cast<std::size_t>(a)], m_Rows[static_cast<std::size_t>(b)]);
    m_Rows[static_cast<std::size_t>(a)]->RowIndex = a;
    m_Rows[static_cast<std::size_t>(b)]->RowIndex = b;
    m_Repaint.insert(a);
    m_Repaint.insert(b);
    return true;
}

void CSwList::AssignSymbol(int index, const std::string& symbol)
{
    CSwRow* row = Row(index);
    if (!row)
        return;
    // Nothing is subscribed and the key maps are not rebuilt here. The caller has to do both,
    // since the maps may still hold the row under its former symbol.
    row->Clear();
    row->RowIndex = index;
    row->Symbol = row->SymbolKey = symbol;
    std::string root, cls;
    m_Host.SplitSymbol(symbol, root, cls);
    row->RootSym = root;
    m_Repaint.insert(index);
}

bool CSwList::MoveRowTo(int from, int to)
{
    // The target is a gap between rows, from 0 to Count. The gaps just before and just after the
    // row would leave it in place and are refused.
    if (!Row(from) || to < 0 || to > Count() || to == from || to == from + 1)
        return false;
    auto row = std::move(m_Rows[from]);
    m_Rows.erase(m_Rows.begin() + from);
    // Removing the row moves the gaps below it up by one. In A B C D, moving row 0 to gap 3
    // inserts at 2 and gives B C A D.
    if (to > from)
        --to;
    m_Rows.insert(m_Rows.begin() + to, std::move(row));
    RenumberRows();
    RebuildKeyMaps();
    for (int i = 0; i < Count(); ++i)
        m_Repaint.insert(i);
    m_bChanged = true;
    return true;
}

void CSwList::ToggleHiliteSymbol(int index)
{
    CSwRow* row = Row(index);
    if (!row || !row->IsQuoteRow() || !row->Quote)
        return;
    // The choice belongs to the symbol, not to the row: it is stored in the settings and applied
    // to each quote row with this key.
    const std::string key = row->SymbolKey;
    const bool on = !row->MarksOn;
    if (on)
        m_S.HiliteSyms.insert(key);
    else
        m_S.HiliteSyms.erase(key);
    if (const auto* rows = RowsOfKey(key))
        for (CSwRow* r : *rows) {
            if (!r->IsQuoteRow())
                continue;
            // Running marks end at once, whether marking is switched on or off.
            for (int k = CSwRow::kLast; k <= CSwRow::kLow; ++k)
                r->Marks[k] = 0;
            r->MarksOn = on;
            m_Repaint.insert(r->RowIndex);
        }
}

void CSwList::ClearAlerts(const std::vector<int>& rows)
{
    for (int i : rows)
        if (CSwRow* r = Row(i)) {
            // This ends the highlight alone; the row's Alert flag stays set.
            r->Marks[CSwRow::kAlert] = 0;
            m_Repaint.insert(i);
        }
}

int CSwList::InsertSpreadRow(const std::string& name, int index)
{
    if (!BelowLimit())
        return -1;
    if (index < 0 || index > Count())
        index = Count();
    CSwRow row;
    row.Symbol = row.SymbolKey = name;
    row.SpreadRow = true;
    InsertRow(row, true, index);
    // The row is put in the maps before subscribing, so that an update arriving during the call
    // would already find it.
    RebuildKeyMaps();
    m_Host.SubscribeSpreads({name}, true);
    return index;
}

bool CSwList::DropSymbols(const std::vector<std::string>& symbols, const std::vector<std::string>& names,
                          std::vector<std::string>* added, std::vector<std::string>* addedNames)
{
    const int max = SwReadMaxStocks();
    // The two lists are paired by position and may differ in length; a missing or blank symbol is
    // replaced by the name at the same place.
    const std::size_t n = std::max(symbols.size(), names.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string sym = i < symbols.size() ? Trim(symbols[i]) : std::string();
        const std::string name = i < names.size() ? Trim(names[i]) : std::string();
        const std::string text = sym.empty() ? name : sym;
        if (text.empty())
            continue;
        // At the limit the drop ends with false, and the rows inserted so far stay. Even a symbol
        // already in the list is refused then.
        if (GetSymbolCount() >= max)
            return false;
        if (!Typable(text))
            continue; // a dropped text that no request may carry is not taken
        CSwRow row;
        row.Symbol = row.SymbolKey = text;
        row.SpreadRow = m_Host.IsSpread(text);
        std::string root, cls;
        m_Host.SplitSymbol(text, root, cls);
        row.RootSym = root;
        InsertRow(row, true, -1);
        RebuildKeyMaps();
        if (row.SpreadRow)
            m_Host.SubscribeSpreads({text}, true);
        else
            RequestSymbol(text, true);
        if (added)
            added->push_back(text);
        if (addedNames)
            addedNames->push_back(name);
    }
    return true;
}

std::vector<std::string> CSwList::FileLines() const
{
    std::vector<std::string> out;
    for (const auto& r : m_Rows) {
        // Blank rows are written as "~~~" and text rows with a leading star, the two forms
        // LoadLines recognises, so that gaps and headings survive a save and a load.
        if (r->Symbol.empty())
            out.emplace_back("~~~");
        else if (r->TextRow)
            out.push_back("*" + r->Symbol);
        else
            out.push_back(r->Symbol);
    }
    return out;
}

bool CSwList::LoadLines(const std::vector<std::string>& lines)
{
    // The subscriptions of the old rows are cancelled before the new list is read.
    Clear(true);
    const int max = SwReadMaxStocks();
    int symbols = 0;
    bool complete = true;
    for (const std::string& line : lines) {
        CSwRow row;
        // A blank row needs nothing set; it is still added below, so the gap is kept.
        if (line == "~~~") {
        } else if (!line.empty() && line[0] == '*') {
            row.TextRow = true;
            row.Symbol = row.SymbolKey = line.substr(1);
        } else {
            // The limit counts symbol lines, repeated ones included, while text and blank lines
            // are free. With a limit of 250 the 251st symbol line ends the loading, and everything
            // after it is left out.
            if (++symbols > max) {
                complete = false;
                break;
            }
            row.Symbol = row.SymbolKey = line;
            row.SpreadRow = m_Host.IsSpread(line);
            std::string root, cls;
            m_Host.SplitSymbol(line, root, cls);
            row.RootSym = root;
        }
        m_Rows.push_back(std::make_unique<CSwRow>(row));
    }
    RenumberRows();
    RebuildKeyMaps();
    // The request goes out once, after all rows are in place, so a reply finds them and repeated
    // symbols are asked for once.
    RequestQuotes(true, true);
    // Loading is not an edit, so the list ends up unchanged.
    m_bChanged = false;
    return complete;
}

// Gives 1, 0 or -1 for ascending order; SortRows turns the sign test round for descending order.
int CSwList::CompareRows(const CSwRow& a, const CSwRow& b, int column)
{
    auto num = [](double x, double y) { return x > y ? 1 : x < y ? -1 : 0; };
    auto text = [](const std::string& x, const std::string& y) { return x.compare(y) > 0 ? 1 : x.compare(y) < 0 ? -1 : 0; };
    // A row without a quote counts as 0, so in a sort by change it stands between the falling and
    // the rising symbols. Positions below work the same way.
    auto q = [](const CSwRow& r, auto get) -> double { return r.Quote ? double(get(*r.Quote)) : 0.0; };
    auto p = [](const CSwRow& r, auto get) -> double { return r.Position ? double(get(*r.Position)) : 0.0; };
// The macro returns from the function, so the cases that use it need no break.
#define QN(expr) return num(q(a, [](const CQuoteInfo& x) { return expr; }), q(b, [](const CQuoteInfo& x) { return expr; }))
    switch (column) {
    case 0: return text(a.Symbol, b.Symbol);
    case 1: QN(ShownLast(x));
    case 2: QN(x.NetChange);
    case 3: QN(x.NetChangePct);
    case 4: QN(x.BidPrice);
    case 5: QN(x.AskPrice);
    case 7: QN(x.CumVolume);
    case 11: QN(x.LastSize);
    case 24: QN(x.BidSize);
    case 25: QN(x.AskSize);
    case 8: QN(x.HighPrice);
    case 9: QN(x.LowPrice);
    case 10: QN(x.OpenPrice);
    case 16: QN(x.ClosePrice);
    case 13: return text(a.Quote ? a.Quote->UpdateTime : std::string(), b.Quote ? b.Quote->UpdateTime : std::string());
    case 19: QN(x.Spread);
    case 31: QN(x.Vwap);
    case 58: QN(x.Mid);
    case 60: QN(x.TradedValue);
    case 20: QN(x.ChgOpen);
    case 21: QN(x.ChgOpenPct);
    case 50: QN(x.ChgHigh);
    case 51: QN(x.ChgHighPct);
    case 52: QN(x.ChgLow);
    case 53: QN(x.ChgLowPct);
    case 54: QN(x.Gap);
    case 55: QN(x.GapPct);
    case 32: QN(x.AuxDouble1);
    case 33: QN(x.AuxDouble2);
    case 34: QN(x.AuxDouble3);
    case 37: QN(x._52WeekHigh);
    case 38: QN(x._52WeekLow);
    case 41: QN(x.Delta);
    case 42: QN(x.Gamma);
    case 43: QN(x.Theta);
    case 44: QN(x.Vega);
    case 45: QN(x.Rho);
    case 46: QN(x.TheoValue);
    case 47: QN(x.ImpliedVol);
    case 57: return text(a.Quote ? a.Quote->Description : std::string(), b.Quote ? b.Quote->Description : std::string());
    case 35: return text(a.Quote ? a.Quote->CompanyName : std::string(), b.Quote ? b.Quote->CompanyName : std::string());
    case 59: return text(a.Quote ? a.Quote->ExDivDate : std::string(), b.Quote ? b.Quote->ExDivDate : std::string());
    case 36: return num(a.RangePos, b.RangePos);
    case 26: return num(p(a, [](const CPositionItemEx& x) { return x.Position; }),
                        p(b, [](const CPositionItemEx& x) { return x.Position; }));
    case 17: return num(a.Mdx ? a.Mdx->Imbalance() : 0, b.Mdx ? b.Mdx->Imbalance() : 0);
    // Columns without a case compare as equal, and the stable sort then leaves the rows in their
    // present order.
    default: return 0;
    }
#undef QN
}

} // namespace tvl::quotelists
