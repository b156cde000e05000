// The spread pane's rows: building spreads and legs, their colours and open/close defaults, flips,
// the filter and the price-field rules.
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcDates.h"

#include <algorithm>

namespace tvl::optchain {

namespace {
// One row ties the buy id of a spread type to its sell id and to a letter both share. The ids
// follow no fixed offset (40904 pairs with 40914, but 40902 with 40916), so the pairing has to be
// looked up. No id occurs twice in kTypes, which makes flipping a type twice return the first id.
struct TypePair {
    int buy, sell;
    char letter;
};
constexpr TypePair kTypes[] = {
    {40904, 40914, 'A'}, {40905, 40915, 'B'}, {40902, 40916, 'C'}, {40906, 40917, 'D'},
    {40907, 40918, 'E'}, {40908, 40919, 'F'}, {40909, 40920, 'G'}, {40910, 40921, 'H'},
    {40911, 40922, 'I'}, {40912, 40923, 'J'}, {40913, 40924, 'K'}, {40936, 40937, 'X'},
};

// Cuts a suffix of exactly one character after the last dot: "ABC.X" gives "ABC", while "ABC.XY"
// and "ABC" come back whole.
std::string RootOf(const std::string& full)
{
    const auto dot = full.rfind('.');
    return dot != std::string::npos && dot + 2 == full.size() ? full.substr(0, dot) : full;
}
} // namespace

// A locked leg counts as complete without a record or quote; any other leg needs both. A spread
// with no leg rows is incomplete.
bool COcSpread::Complete() const
{
    if (Legs.empty())
        return false;
    for (const COcLeg& l : Legs)
        if (!l.Locked && (!l.Record || !l.Record->Quote))
            return false;
    return true;
}

int COcSpreadModel::AddSpreadRow(int type)
{
    COcSpread s;
    s.Type = type;
    // Side starts as buy, so a type id that kTypes does not hold leaves a buy spread.
    for (const TypePair& t : kTypes)
        if (t.sell == type)
            s.Side = kSellText;
    m_Spreads.push_back(std::move(s));
    return Count() - 1;
}

void COcSpreadModel::AddLegsRow(int spread, int legCount, bool lastIsStock, bool locked)
{
    COcSpread& s = Spread(spread);
    s.HasLegs = true;
    s.Expanded = true;
    for (int i = 0; i < legCount; ++i)
        AddLegRow(spread, lastIsStock && i == legCount - 1, locked);
}

int COcSpreadModel::AddLegRow(int spread, bool stock, bool locked)
{
    COcSpread& s = Spread(spread);
    COcLeg leg;
    leg.Stock = stock;
    leg.Locked = locked;
    // Growing the vector can move the legs, so a COcLeg reference or pointer taken earlier must
    // not be used after this call.
    s.Legs.push_back(std::move(leg));
    return static_cast<int>(s.Legs.size()) - 1;
}

// Fills a leg row that AddLegRow has already made: legIndex must exist, and the row's Stock and
// Locked flags are kept. A previous record is replaced.
void COcSpreadModel::AddLeg(int spread, int legIndex, const LegArgs& a)
{
    COcSpread& s = Spread(spread);
    COcLeg& leg = s.Legs[static_cast<std::size_t>(legIndex)];
    leg.Record = std::make_unique<CSwRow>();
    if (a.Entry) {
        leg.Record->Quote = a.Entry->Quote;
        leg.Record->SymbolKey = a.Entry->SymbolKey.empty() ? a.Entry->Symbol : a.Entry->SymbolKey;
        leg.Record->Symbol = RootOf(leg.Record->SymbolKey);
    } else {
        leg.Record->SymbolKey = a.Symbol;
        leg.Record->Symbol = RootOf(a.Symbol);
    }
    leg.OpenCloseGiven = a.OpenCloseGiven;
    leg.OpenCloseEditable = !leg.Stock && a.OpenCloseEditable;
    // Buy wins over ShortSale; the short side needs Buy false and ShortSale true.
    leg.Side = a.Buy ? kBuyText : a.ShortSale ? kShortText : kSellText;
    // GetDefaultOpenClose reads the leg's quote and side back from the model, so both must be set
    // by now. An OpenClose of 0 in the arguments asks for that default.
    if (!leg.Stock && leg.OpenCloseEditable)
        leg.OpenClose = a.OpenClose ? a.OpenClose : GetDefaultOpenClose(spread, legIndex, a.Account);
    ColorLegSide(leg);
    leg.Ratio = a.Ratio;
    if (const CQuoteInfo* q = leg.Record->Quote) {
        leg.BidText = OcPrice(q->BidPrice, m_Host.PriceDecimals());
        leg.AskText = OcPrice(q->AskPrice, m_Host.PriceDecimals());
        if (!leg.Stock) {
            leg.Expiry = FormatExpiry(q->Maturity);
            leg.CallPut = q->PutCall == 'C' ? kCallText : kPutText;
            leg.Strike = LegStrikeText(*q);
            leg.Unresolved = false;
        }
    }
    // The first leg that can name an underlying sets it for the spread, and later legs leave it
    // alone. A stock leg whose quote names none gives its own root; an option leg in that case
    // leaves the field empty for the next leg.
    if (s.Underlying.empty()) {
        const CQuoteInfo* q = leg.Record->Quote;
        s.Underlying = q && !q->Underlying().empty() ? q->Underlying() : leg.Stock ? leg.Record->Symbol : std::string();
    }
    const CQuoteInfo* q = leg.Record->Quote;
    // A quote is requested for a leg given by symbol text, or when neither bid nor ask is above
    // zero. One positive side is enough to skip the request for a leg taken from a chain row.
    if (!a.Symbol.empty() || (q && q->BidPrice <= 0 && q->AskPrice <= 0))
        m_Host.RequestLegQuote(leg.Record->SymbolKey, leg.Stock ? "*" : "O");
    RebuildLegIndex();
}

void COcSpreadModel::RemoveSpread(int spread)
{
    if (spread < 0 || spread >= Count())
        return;
    // Later spreads move down by one index, so the index map, which stores spread positions, has
    // to be rebuilt.
    m_Spreads.erase(m_Spreads.begin() + spread);
    RebuildLegIndex();
}

void COcSpreadModel::Clear()
{
    m_Spreads.clear();
    RebuildLegIndex();
}

bool COcSpreadModel::CanAddLeg(int spread, bool stock) const
{
    int options = 0, stocks = 0;
    // Rows without a record are not counted: 11 filled option legs and one empty row still allow
    // another option, 12 filled ones do not.
    for (const COcLeg& l : m_Spreads[static_cast<std::size_t>(spread)].Legs)
        if (l.Record)
            (l.Stock ? stocks : options) += 1;
    return stock ? stocks < kMaxStockLegs : options < kMaxOptionLegs;
}

void COcSpreadModel::ColorLegSide(COcLeg& leg) const
{
    if (leg.Locked) {
        leg.SideColour = Rgb(96, 96, 96);
        return;
    }
    leg.SideColour = leg.Side == kBuyText ? Rgb(88, 184, 254) : leg.Side == kSellText ? Rgb(255, 72, 72) : Rgb(255, 80, 255);
}

// Derives the text from the sign of the account's position in the leg's symbol, not from its size.
// With a position of -3 a buy closes and a sell opens; with 0 both open. A short sale opens from a
// flat position and otherwise gets 0, no text. A leg without a quote also gets 0.
int COcSpreadModel::GetDefaultOpenClose(int spread, int legIndex, const std::string& acct)
{
    const COcLeg& leg = Spread(spread).Legs[static_cast<std::size_t>(legIndex)];
    if (!leg.Record || !leg.Record->Quote)
        return 0;
    const long long q = m_Host.PositionQty(leg.Record->Quote->Sym, acct, leg.Stock ? 'E' : 'O');
    if (leg.Side == kBuyText)
        return q < 0 ? kCloseText : kOpenText;
    if (leg.Side == kSellText)
        return q > 0 ? kCloseText : kOpenText;
    return q == 0 ? kOpenText : 0;
}

std::string COcSpreadModel::LegStrikeText(const CQuoteInfo& q) const
{
    std::string text = OcStrike(q.StrikePrice);
    const std::string root = m_Host.SeriesRoot(q.Sym);
    if (!root.empty() && root != q.Underlying())
        text += " (" + root + ")";
    return text;
}

void COcSpreadModel::UpdateOpenClose(int spread, int legIndex, bool keepLoaded, bool keepOc)
{
    COcSpread& s = Spread(spread);
    COcLeg& leg = s.Legs[static_cast<std::size_t>(legIndex)];
    if (leg.Stock)
        return;
    if ((m_Host.AccountFlags2(s.Account) & 0x200) != 0) {
        leg.OpenCloseEditable = true;
        // A text survives only if the caller sets both flags and the leg's text came from a loaded
        // list; otherwise the default replaces it, a choice made by hand included.
        if (!(keepOc && keepLoaded && leg.OpenCloseGiven))
            leg.OpenClose = GetDefaultOpenClose(spread, legIndex, s.Account);
    } else {
        leg.OpenCloseEditable = false;
        leg.OpenClose = 0;
    }
}

void COcSpreadModel::UpdateAllOpenClose(int spread)
{
    if (spread < 0 || spread >= Count())
        return;
    // Both flags are false, so texts from a loaded list are recomputed too.
    for (int i = 0; i < static_cast<int>(Spread(spread).Legs.size()); ++i)
        UpdateOpenClose(spread, i, false, false);
}

void COcSpreadModel::UpdateLoadedOpenClose(bool keepOc)
{
    for (int i = 0; i < Count(); ++i)
        for (int l = 0; l < static_cast<int>(Spread(i).Legs.size()); ++l)
            UpdateOpenClose(i, l, true, keepOc);
}

void COcSpreadModel::OnAccountChanged(const std::string& acct)
{
    for (int i = 0; i < Count(); ++i)
        if (Spread(i).Account == acct)
            UpdateAllOpenClose(i);
}

void COcSpreadModel::ToggleLegs(int spread)
{
    COcSpread& s = Spread(spread);
    if (s.HasLegs)
        s.Expanded = !s.Expanded;
}

void COcSpreadModel::ApplySymbolFilter(const std::string& chainSymbol, bool filterOn)
{
    // Hiding leaves the spread in the vector, so indexes do not change; the row heights become 0
    // instead. An empty chain symbol shows every spread, even with the filter on.
    for (COcSpread& s : m_Spreads)
        s.Shown = !filterOn || chainSymbol.empty() || s.Underlying == chainSymbol;
}

void COcSpreadModel::FlipSpread(int spread)
{
    COcSpread& s = Spread(spread);
    s.Side = s.Side == kBuyText ? kSellText : kBuyText;
    s.Type = FlipSpreadType(s.Type);
    for (COcLeg& l : s.Legs) {
        // A bought stock leg flips to short, not to sell. Sell and short both flip to buy, so a
        // stock leg that starts as sell ends as short after two flips.
        l.Side = l.Side == kBuyText ? (l.Stock ? kShortText : kSellText) : kBuyText;
        ColorLegSide(l);
    }
    // Must follow the side changes, because the default open/close depends on each leg's new side.
    UpdateAllOpenClose(spread);
}

int COcSpreadModel::FlipSpreadType(int type)
{
    for (const TypePair& t : kTypes) {
        if (t.buy == type)
            return t.sell;
        if (t.sell == type)
            return t.buy;
    }
    // An id outside the table comes back unchanged.
    return type;
}

char COcSpreadModel::GetSpreadTypeLetter(int type)
{
    for (const TypePair& t : kTypes)
        if (t.buy == type || t.sell == type)
            return t.letter;
    return '?';
}

// Starts a chain of checks: the price decides whether a qualifier is allowed, and the qualifier
// decides whether a stop price is. Writing Price directly skips them until OnPriceChanged runs.
void COcSpreadModel::SetPrice(int spread, std::string price)
{
    Spread(spread).Price = std::move(price);
    OnPriceChanged(spread);
}

void COcSpreadModel::SetQualifier(int spread, std::string qualifier, int qualifierId)
{
    COcSpread& s = Spread(spread);
    if (!s.QualifierEnabled)
        return;
    s.Qualifier = std::move(qualifier);
    // An empty qualifier text forces the id to 0, whatever id was passed.
    s.QualifierId = s.Qualifier.empty() ? 0 : qualifierId;
    OnQualifierChanged(spread);
}

void COcSpreadModel::OnPriceChanged(int spread)
{
    COcSpread& s = Spread(spread);
    // One matching character anywhere is enough: "0" or "." enables the qualifier, "MKT" does not.
    s.QualifierEnabled = s.Price.find_first_of("().0123456789") != std::string::npos;
    if (!s.QualifierEnabled) {
        s.Qualifier.clear();
        s.QualifierId = 0;
    }
    // Called even when the qualifier has just been cleared, so that the stop price is disabled and
    // emptied with it.
    OnQualifierChanged(spread);
}

void COcSpreadModel::OnQualifierChanged(int spread)
{
    COcSpread& s = Spread(spread);
    s.StopEnabled = s.QualifierEnabled && !s.Qualifier.empty() && s.QualifierId == kStopLimitText;
    if (!s.StopEnabled)
        s.StopPrice.clear();
}

int COcSpreadModel::LegsRowHeight(int spread, int rowHeight) const
{
    const COcSpread& s = m_Spreads[static_cast<std::size_t>(spread)];
    // One row more than the legs: 3 legs at height 20 give 80, and an expanded spread without legs
    // gives 20.
    return s.Shown && s.HasLegs && s.Expanded ? (static_cast<int>(s.Legs.size()) + 1) * rowHeight : 0;
}

std::vector<int> COcSpreadModel::RowHeights(int rowHeight) const
{
    // The first grid row is 1.44 times as high, rounded down: 20 gives 28, 21 gives 30.
    std::vector<int> out{rowHeight * 144 / 100};
    for (int i = 0; i < Count(); ++i) {
        // A hidden spread still adds its two entries, with height 0, since SpreadOfRow finds the
        // spread from the row number alone: rows 3 and 4 both belong to spread 1.
        out.push_back(m_Spreads[static_cast<std::size_t>(i)].Shown ? rowHeight : 0);
        out.push_back(LegsRowHeight(i, rowHeight));
    }
    return out;
}

// Maps each leg's full symbol and root to its spread's index. Where spreads share a symbol the
// last one wins, which does not matter to UsesSymbol, as it asks only whether the key exists.
void COcSpreadModel::RebuildLegIndex()
{
    m_LegIndex.clear();
    for (int i = 0; i < Count(); ++i)
        for (const COcLeg& l : m_Spreads[static_cast<std::size_t>(i)].Legs)
            if (l.Record && !l.Record->SymbolKey.empty()) {
                m_LegIndex[l.Record->SymbolKey] = i;
                m_LegIndex[l.Record->Symbol] = i;
            }
}

bool COcSpreadModel::UsesSymbol(const std::string& symbol) const { return m_LegIndex.count(symbol) != 0; }

} // namespace tvl::optchain
