// The prepared rows and the entry bar's rules over them.
#include "FrontEnd/Zari/desk/loe/model/LoeList.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace tvl::loe {

// Keeps the prepared rows in one vector and lets the entry bar rewrite them in place. The entry
// setters take row numbers from ChosenRows and change the rule fields of those cells; the price,
// type and second-price entries then run RecomputePrices so the shown text follows the rule.
// Quotes and alerts come in through MarkSymbol and MarkRoot, which find rows in two maps, and
// TakeDirtyRows recomputes just the marked ones. Maps and marks hold positions in m_rows, so
// RebuildSymbolMaps has to run after rows are added or reordered; AddSymbolRow and AddOrderRow
// leave that call to their caller.
void CLoeList::Clear()
{
    m_rows.clear();
    m_rowsBySymbol.clear();
    m_rowsByRoot.clear();
    m_dirtyRows.clear();
}

int CLoeList::AddSymbolRow(const std::string& sym)
{
    CLoeRow row;
    row.Sym = sym;
    row.Cell.m_sym = sym;
    // Must be set before InitRowPrice, which reads the quote through the cell and gets null while
    // this flag is false.
    row.Cell.m_hasQuote = Prices.FindQuote && Prices.FindQuote(sym) != nullptr;
    InitRowPrice(row.Cell);
    // The destination comes first because the default time in force, account and quantity below
    // are all looked up with it.
    row.Cell.m_dest = Lookups.SymbolDestination ? Lookups.SymbolDestination(sym) : std::string();
    row.Cell.m_tifText = Lookups.DefaultTif ? Lookups.DefaultTif(row.Cell.m_dest) : std::string();
    row.Cell.m_acct = DefaultAccount(sym, row.Cell.m_dest, Defaults, Lookups);
    row.QtyText = std::to_string(DefaultQuantity(sym, row.Cell.m_dest, Buying(), Defaults, Lookups));
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

// The maps are rebuilt once after the last row instead of per row. Clear does not touch
// m_keptSymbols, so the list can be reloaded as often as needed.
void CLoeList::LoadRowsFromList()
{
    Clear();
    for (const std::string& s : m_keptSymbols)
        AddSymbolRow(s);
    RebuildSymbolMaps();
}

// The stored price text is taken as it is, without a recompute. Both permission flags start false,
// so a recompute before AttachQuote would blank the price of a quote rule.
int CLoeList::AddOrderRow(const CStagedOrder& o)
{
    CLoeRow row;
    row.Sym = o.Sym;
    row.QtyText = std::to_string(o.Qty);
    row.Checked = o.Selected;
    CLoePriceCell& c = row.Cell;
    c.m_sym = o.Sym;
    c.m_base = o.PriceRuleBase;
    c.m_offset = o.PriceRuleOffset;
    c.m_auxPrice = o.PriceRuleAux;
    c.m_priceText = o.PriceText;
    c.m_typeText = o.PriceRuleTypeText;
    c.m_tifText = o.TifText;
    c.m_dest = o.Dest;
    c.m_acct = o.Acct;
    m_rows.push_back(std::move(row));
    return static_cast<int>(m_rows.size()) - 1;
}

// Writes just the fields listed here and leaves the rest of the record alone. Quote state,
// permissions and the stale flag are not stored, which is why a row read back needs its quote
// attached again.
void CLoeList::RowToStagedOrder(const CLoeRow& row, CStagedOrder& o) const
{
    o.Selected = row.Checked;
    o.Qty = tvl::Atoi(row.QtyText);
    o.Sym = row.Sym;
    o.PriceRuleBase = row.Cell.m_base;
    o.PriceRuleOffset = row.Cell.m_offset;
    o.PriceRuleAux = row.Cell.m_auxPrice;
    o.PriceText = row.Cell.m_priceText;
    o.PriceRuleTypeText = row.Cell.m_typeText;
    o.TifText = row.Cell.m_tifText;
    o.Dest = row.Cell.m_dest;
    o.Acct = row.Cell.m_acct;
}

// With rows 1 and 3 selected this gives {1, 3}. With none selected it gives every row, unless
// m_anySelected says another cell is selected; then it is empty and the setters change nothing.
std::vector<int> CLoeList::ChosenRows() const
{
    std::vector<int> chosen;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (m_rows[static_cast<std::size_t>(i)].Selected)
            chosen.push_back(i);
    if (chosen.empty() && !m_anySelected)
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            chosen.push_back(i);
    return chosen;
}

void CLoeList::ClearSelection()
{
    m_anySelected = false;
    for (CLoeRow& r : m_rows)
        r.Selected = false;
}

void CLoeList::SetQuantityText(const std::string& text)
{
    for (int i : ChosenRows())
        m_rows[static_cast<std::size_t>(i)].QtyText = text;
}

void CLoeList::SetAuxPrice(double v)
{
    // The second price is part of the rule but not of m_priceText; CellText adds it when the grid
    // asks for the text.
    for (int i : ChosenRows())
        m_rows[static_cast<std::size_t>(i)].Cell.m_auxPrice = v;
    RecomputePrices();
}

void CLoeList::SetPriceEntry(const std::string& text)
{
    for (int i : ChosenRows()) {
        CLoePriceCell& c = m_rows[static_cast<std::size_t>(i)].Cell;
        // Splits the typed text into its price part and its offset; the base is then classified
        // from the price part alone.
        ParsePriceStr(text, c.m_priceText, c.m_offset);
        c.m_base = ClassifyPriceText(c.m_priceText, Prices.Texts);
        // Example: a bid rule with offset 0.05 on a bid of 10.00 becomes the fixed price 10.05
        // with offset 0, so later recomputes no longer look for a quote.
        if (!Prices.Live && Prices.PriceAsNum && IsQuoteBase(c.m_base)) {
            // Without live prices the typed keyword becomes the number it names now.
            const CQuoteInfo* q = Prices.FindQuote ? Prices.FindQuote(c.m_sym) : nullptr;
            double v = 0.0;
            // FindQuote is asked directly because SetLive(false) clears m_hasQuote, and the cell's
            // own Quote would return null here. When no record is found v stays 0 and the offset
            // is not added.
            if (q) {
                switch (c.m_base) {
                case kLast: v = q->LastPrice; break;
                case kBid: v = q->BidPrice; break;
                case kAsk: v = q->AskPrice; break;
                case kYClose: v = q->ClosePrice; break;
                case kOpen: v = q->OpenPrice; break;
                case kHigh: v = q->HighPrice; break;
                case kLow: v = q->LowPrice; break;
                default: break;
                }
                v += c.m_offset;
            }
            c.m_priceText = DoubleToString(v, false);
            c.m_base = kFixed;
            c.m_offset = 0.0;
        }
    }
    RecomputePrices();
}

void CLoeList::SetTypeText(const std::string& text)
{
    // The "none" choice is stored as an empty type, since CellText appends any type text that is
    // not empty.
    const std::string type = text == Prices.Texts.None ? std::string() : text;
    for (int i : ChosenRows())
        m_rows[static_cast<std::size_t>(i)].Cell.m_typeText = type;
    RecomputePrices();
}

void CLoeList::SetDestination(const std::string& text)
{
    for (int i : ChosenRows()) {
        CLoeRow& r = m_rows[static_cast<std::size_t>(i)];
        // The default is looked up per row, so one entry can give the chosen rows different
        // destinations. Account and time in force are not refreshed with it.
        if (text == Prices.Texts.Default)
            r.Cell.m_dest = Lookups.SymbolDestination ? Lookups.SymbolDestination(r.Sym) : std::string();
        else
            r.Cell.m_dest = text;
    }
}

void CLoeList::SetAccount(const std::string& text)
{
    for (int i : ChosenRows()) {
        CLoeRow& r = m_rows[static_cast<std::size_t>(i)];
        // The default account depends on the row's current destination, so a new destination has
        // to be set before this to count.
        r.Cell.m_acct = text == Prices.Texts.Default ? DefaultAccount(r.Sym, r.Cell.m_dest, Defaults, Lookups) : text;
    }
}

void CLoeList::SetTif(const std::string& text)
{
    for (int i : ChosenRows()) {
        CLoeRow& r = m_rows[static_cast<std::size_t>(i)];
        // As with the account, the default follows the destination the row has at this moment.
        if (text == Prices.Texts.Default)
            r.Cell.m_tifText = Lookups.DefaultTif ? Lookups.DefaultTif(r.Cell.m_dest) : std::string();
        else
            r.Cell.m_tifText = text;
    }
}

void CLoeList::NudgeQuantity(int step)
{
    if (step == 0)
        return;
    for (int i : ChosenRows()) {
        CLoeRow& r = m_rows[static_cast<std::size_t>(i)];
        // The quantity stops at 0: "100" with a step of -300 becomes "0", which ValidateRow later
        // refuses.
        r.QtyText = std::to_string(std::max(0, tvl::Atoi(r.QtyText) + step));
    }
}

// Steps each chosen row and reports through show only when one entry text can stand for all of
// them; on false, show is left untouched.
bool CLoeList::NudgePrice(double step, CLoeEntryShow& show)
{
    if (step == 0.0)
        return false;
    const CLoePriceCell* first = nullptr;
    const CLoePriceCell* last = nullptr;
    // Without live prices and with PriceAsNum on, the rows are still stepped, but starting at true
    // makes the method return false.
    bool differs = !Prices.Live && Prices.PriceAsNum;
    for (int i : ChosenRows()) {
        CLoePriceCell& c = m_rows[static_cast<std::size_t>(i)].Cell;
        // A fixed price is stepped as a number and stops at 0: 0.50 with a step of -1 gives 0. A
        // quote rule moves its offset, which may go negative; keyword rows and rows without a
        // price are not stepped.
        if (c.m_base == kFixed)
            c.m_priceText = DoubleToString(std::max(0.0, tvl::Atof(c.m_priceText) + step), false);
        else if (IsQuoteBase(c.m_base))
            c.m_offset += step;
        c.MakePriceText(Prices);
        if (!first)
            first = &c;
        else if (!c.SamePrice(*first))
            differs = true;
        last = &c;
    }
    RecomputePrices();
    // last is null when no row was chosen. Both pointers stay valid up to here because nothing in
    // between adds or removes rows.
    if (!last || differs)
        return false;
    show = ShowOf(*last, Prices.Texts);
    return true;
}

CLoeEntryShow CLoeList::ShowOf(const CLoePriceCell& c, const CLoeTexts& t)
{
    return {c.GetEntryText(t), c.m_typeText, DoubleToString(c.m_auxPrice, false)};
}

// Resets the rule to the side's default but not the second price. The text set here is the rule's
// own wording; MakePriceText turns it into the shown price later. With PriceDef off the row ends
// with kNoPrice and an empty text.
void CLoeList::InitRowPrice(CLoePriceCell& cell) const
{
    cell.m_base = kNoPrice;
    cell.m_offset = 0.0;
    cell.m_priceText.clear();
    cell.m_typeText.clear();
    if (!Defaults.PriceDef)
        return;
    const CQuoteInfo* q = cell.Quote(Prices);
    // A missing quote counts the same as an open price of 0: both pick the rule for before the
    // open.
    const bool pre = !q || q->OpenPrice == 0.0;
    const CLoeSideRule rule = SideRule(Buying(), pre, Defaults);
    cell.m_priceText = rule.PriceText;
    cell.m_offset = rule.Offset;
    cell.m_base = ClassifyPriceText(cell.m_priceText, Prices.Texts);
    if (rule.StopCode == 1)
        cell.m_typeText = Prices.Texts.Stop;
    else if (rule.StopCode == 2)
        cell.m_typeText = Prices.Texts.SmartStop;
}

CLoeEntryShow CLoeList::DefaultEntry() const
{
    CLoeEntryShow show;
    show.AuxText.clear();
    if (!Defaults.PriceDef)
        return show;
    // The side the window was opened with wins over the side box here, while Buying, used for the
    // rows, reads the side box alone.
    const bool buying = (m_keptSide.empty() ? m_sideText : m_keptSide).find(Prices.Texts.Buy) != std::string::npos;
    const CLoeSideRule rule = SideRule(buying, !MostRowsHaveOpen(), Defaults);
    show.PriceText = PriceAndIncToStr(rule.PriceText, rule.Offset);
    show.TypeText = rule.StopCode == 1 ? Prices.Texts.Stop : rule.StopCode == 2 ? Prices.Texts.SmartStop : std::string();
    return show;
}

// A tie counts as open, so two rows with an open price and two without give true, and so does an
// empty list.
bool CLoeList::MostRowsHaveOpen() const
{
    int open = 0, other = 0;
    for (const CLoeRow& r : m_rows) {
        const CQuoteInfo* q = r.Cell.Quote(Prices);
        (q && q->OpenPrice != 0.0 ? open : other) += 1;
    }
    return open >= other;
}

void CLoeList::SetLive(bool on)
{
    // Set before the rows are touched, because the recompute at the end reads it.
    Prices.Live = on;
    for (CLoeRow& r : m_rows) {
        if (r.Sym.empty())
            continue;
        if (on) {
            r.Cell.m_hasQuote = Prices.FindQuote && Prices.FindQuote(r.Sym) != nullptr;
            // Switching on replaces whatever rule the row had, including a typed price, with the
            // side's default.
            InitRowPrice(r.Cell);
        } else {
            r.Cell.m_hasQuote = false;
            // The text already holds the last number, so changing the base is enough to freeze it.
            // This must precede the recompute, which would otherwise find no quote. With
            // PriceAsNum off the keyword rule stays, as its text needs no quote.
            if (Prices.PriceAsNum && IsQuoteBase(r.Cell.m_base))
                r.Cell.m_base = kFixed;
        }
    }
    RecomputePrices();
}

// The two flags are easy to swap: bid/ask permission comes first, then the one for other quote
// values. A row number outside the list is ignored. The price is not recomputed here, so the
// caller has to do that.
void CLoeList::AttachQuote(int row, bool bidAskPermitted, bool quotePermitted)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    CLoePriceCell& c = m_rows[static_cast<std::size_t>(row)].Cell;
    c.m_hasQuote = true;
    c.m_quotePermitted = quotePermitted;
    c.m_bidAskPermitted = bidAskPermitted;
}

void CLoeList::RecomputePrices()
{
    for (CLoeRow& r : m_rows)
        r.Cell.MakePriceText(Prices);
}

void CLoeList::SortRows(int columnId, bool ascending)
{
    // The whole text must parse: "12.5" is a number, while "12.5 x" and an empty text are not.
    auto number = [](const std::string& text, double& v) {
        char* end = nullptr;
        v = std::strtod(text.c_str(), &end);
        return !text.empty() && end && *end == '\0';
    };
    // <0, 0 or >0 as a comes before, with or after b going up.
    auto compare = [&](const CLoeRow& a, const CLoeRow& b) -> int {
        switch (columnId) {
        case 0: return a.Sym.compare(b.Sym);
        case 1: {
            const long long x = std::atoll(a.QtyText.c_str()), y = std::atoll(b.QtyText.c_str());
            return x < y ? -1 : x > y ? 1 : 0;
        }
        case 2: {
            const std::string ta = a.Cell.CellText(Prices.Texts), tb = b.Cell.CellText(Prices.Texts);
            double x = 0, y = 0;
            if (number(ta, x) && number(tb, y))
                return x < y ? -1 : x > y ? 1 : 0;
            return ta.compare(tb);
        }
        // Ticked maps to 0 and unticked to 1, so ticked rows come first going up.
        case 3: return (a.Checked ? 0 : 1) - (b.Checked ? 0 : 1);
        default: return 0;
        }
    };
    // An unknown column returns before anything changes, so the marks also survive.
    if (columnId < 0 || columnId > 3)
        return;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CLoeRow& a, const CLoeRow& b) {
        const int c = compare(a, b);
        // Going down tests c > 0 instead of negating the upward test, so equal rows compare false
        // both ways, as the sort requires, and keep their order.
        return ascending ? c < 0 : c > 0;
    });
    m_dirtyRows.clear();
    RebuildSymbolMaps();
}

// Rows sharing a symbol share one entry: symbols A, B, A give A the rows {0, 2}. Rows without a
// symbol are left out, and without RootOf the symbol serves as its own root.
void CLoeList::RebuildSymbolMaps()
{
    m_rowsBySymbol.clear();
    m_rowsByRoot.clear();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const std::string& s = m_rows[static_cast<std::size_t>(i)].Sym;
        if (s.empty())
            continue;
        m_rowsBySymbol[s].push_back(i);
        m_rowsByRoot[Lookups.RootOf ? Lookups.RootOf(s) : s].push_back(i);
    }
}

// The set merges repeats, so many quotes for one symbol between two ticks cost one recompute per
// row.
void CLoeList::MarkSymbol(const std::string& sym)
{
    if (!Prices.Live)
        return;
    if (auto it = m_rowsBySymbol.find(sym); it != m_rowsBySymbol.end())
        m_dirtyRows.insert(it->second.begin(), it->second.end());
}

void CLoeList::MarkRoot(const std::string& root)
{
    if (!Prices.Live)
        return;
    if (auto it = m_rowsByRoot.find(root); it != m_rowsByRoot.end())
        m_dirtyRows.insert(it->second.begin(), it->second.end());
}

// Rows come out in ascending order because the set is sorted. A row is handed out even when its
// price could not be updated; its stale flag tells.
std::vector<int> CLoeList::TakeDirtyRows()
{
    std::vector<int> rows;
    for (int r : m_dirtyRows)
        if (r < static_cast<int>(m_rows.size())) {
            m_rows[static_cast<std::size_t>(r)].Cell.MakePriceText(Prices);
            rows.push_back(r);
        }
    m_dirtyRows.clear();
    return rows;
}

} // namespace tvl::loe
