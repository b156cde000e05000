// Spreads to and from their saved texts: type, order fields, then each leg's side, open/close
// letter, ratio, full symbol and kind (option, stock, stock switched off).
#include "FrontEnd/Zari/optchain/spreads/OcSpreadList.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcDates.h"
#include "FrontEnd/Zari/optchain/spreads/OcLegInfo.h"

namespace tvl::optchain::spreads {

namespace {
char16_t SideCode(int side) { return side == kBuyText ? 'B' : side == kShortText ? 'T' : side == kSellText ? 'S' : 0; }
// Takes more letters than SideCode writes: C and M read as buy and E as short, while B, T and S
// give back the side they were saved from.
int SideText(char16_t c) { return c == 'B' || c == 'C' || c == 'M' ? kBuyText : c == 'T' || c == 'E' ? kShortText : kSellText; }

// Sets the spread's part alone; the leg part keeps its defaults, which suits a spread's own entry
// in the setting.
void SpreadFields(const COcSpread& s, CLegInfo& info)
{
    info.SpreadType = s.Type;
    info.Side = SideCode(s.Side);
    info.Name = s.Name;
    info.Underlying = s.Underlying;
    info.Qty = s.Qty;
    info.Account = s.Account;
    info.Destination = s.Dest;
    info.Tif = s.Tif;
    info.Price = s.Price;
    info.PriceQualifier = s.Qualifier;
    info.StopPrice = s.StopPrice;
}

// Leaves the spread fields untouched, so a file line can carry the spread and one leg in the same
// record.
void LegFields(const COcLeg& l, CLegInfo& info)
{
    info.LegSide = SideCode(l.Side);
    info.LegOpenClose = l.OpenClose == kCloseText ? 'C' : l.OpenClose == kOpenText ? 'O' : 0;
    info.LegRatio = l.Ratio;
    info.LegSymbol = l.Record ? l.Record->SymbolKey : std::string();
    // Kind 0 is an option, 1 a stock leg, 2 a locked stock leg; AddLeg takes any other value than
    // 0 as stock and 2 as locked too.
    info.LegKind = l.Stock ? (l.Locked ? 2 : 1) : 0;
}

// Builds spreads from parsed entries: a spread entry starts a spread (until the limit), a leg
// entry joins the spread read last.
class CListReader {
public:
    CListReader(COcSpreadModel& model, const FindQuoteFn& find, const std::function<void()>& onSpread)
        : m_Model(model), m_Find(find), m_OnSpread(onSpread)
    {
    }

    // False once the limit stopped reading.
    bool StartSpread(const CLegInfo& info)
    {
        // The test runs before the row is added, so a list of exactly 5,000 spreads is no
        // overflow; the next one is. Clearing the current index makes AddLeg ignore legs that
        // might still follow.
        if (m_Load.Spreads >= kMaxListedSpreads) {
            m_Load.Overflow = true;
            m_nCurrent = -1;
            return false;
        }
        m_nCurrent = m_Model.AddSpreadRow(info.SpreadType);
        COcSpread& s = m_Model.Spread(m_nCurrent);
        s.HasLegs = true;
        s.Expanded = true;
        s.Name = info.Name;
        s.Underlying = info.Underlying;
        s.Qty = info.Qty;
        s.Account = info.Account;
        s.Dest = info.Destination;
        s.Tif = info.Tif;
        m_Model.SetPrice(m_nCurrent, info.Price);
        // A row whose qualifier is disabled keeps neither qualifier nor stop price. Where it is
        // enabled, the stop needs both texts: a stop price saved without a qualifier is dropped
        // and its cell stays disabled.
        if (s.QualifierEnabled) {
            s.Qualifier = info.PriceQualifier;
            s.StopEnabled = !s.Qualifier.empty() && !info.StopPrice.empty();
            s.StopPrice = s.StopEnabled ? info.StopPrice : std::string();
        }
        ++m_Load.Spreads;
        // The callback is optional, and calling an empty std::function would throw.
        if (m_OnSpread)
            m_OnSpread();
        return true;
    }

    // Adds one leg to the spread StartSpread opened last. A symbol without a quote still gives a
    // leg, so a saved spread keeps its shape when an instrument cannot be found.
    void AddLeg(const CLegInfo& info)
    {
        if (m_nCurrent < 0)
            return; // a leg without its spread
        const bool stock = info.LegKind != 0;
        if (!m_Model.CanAddLeg(m_nCurrent, stock))
            return; // more legs than a spread holds are dropped
        const int leg = m_Model.AddLegRow(m_nCurrent, stock, info.LegKind == 2);
        COcLeg& l = m_Model.Spread(m_nCurrent).Legs[static_cast<std::size_t>(leg)];
        // A ratio below 1 is raised to 1, since SendSpread refuses anything smaller.
        l.Ratio = info.LegRatio < 1 ? 1 : info.LegRatio;
        l.Side = SideText(info.LegSide);
        l.OpenClose = info.LegOpenClose == 'C' ? kCloseText : info.LegOpenClose == 'O' ? kOpenText : 0;
        // An open/close letter in the text marks the choice as given; without one the leg has no
        // code of its own.
        l.OpenCloseGiven = l.OpenClose != 0;
        // An empty leg keeps a record so that its row counts as a leg of the spread.
        l.Record = std::make_unique<CSwRow>();
        // The record gets its key even when no quote is found, so LegFields can save the same
        // symbol again.
        if (!info.LegSymbol.empty()) {
            l.Record->SymbolKey = info.LegSymbol;
            const auto dot = info.LegSymbol.rfind('.');
            // Cuts a suffix of a dot and one character: "ABC.X" becomes "ABC", while "ABC.XY"
            // stays whole. SymbolKey keeps the full text in both cases.
            l.Record->Symbol = dot != std::string::npos && dot + 2 == info.LegSymbol.size() ? info.LegSymbol.substr(0, dot) : info.LegSymbol;
            l.Record->Quote = m_Find ? m_Find(info.LegSymbol) : nullptr;
            // Expiry, strike and call/put cells are filled from the quote, not from the text, and
            // only for options. An option without a quote keeps the Unresolved state its new row
            // came with.
            if (const CQuoteInfo* q = l.Record->Quote; q && !stock) {
                l.Expiry = FormatExpiry(q->Maturity);
                l.Strike = m_Model.LegStrikeText(*q);
                l.CallPut = q->PutCall == 'C' ? kCallText : kPutText;
                l.Unresolved = false;
            }
        }
        // Comes after the side has been set above, because the leg is coloured by it.
        m_Model.ColorLegSide(l);
    }

    // Must be called once after the last entry, also when the limit stopped reading, so that the
    // leg index covers the rows just added.
    ListLoad Finish()
    {
        m_Model.RebuildLegIndex();
        return m_Load;
    }

private:
    // The model and both callbacks are held by reference, so a reader must not outlive the call
    // that made it.
    COcSpreadModel& m_Model;
    const FindQuoteFn& m_Find;
    const std::function<void()>& m_OnSpread;
    ListLoad m_Load;
    int m_nCurrent = -1;
};

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte letter such as
// C3 A9 is one character. The line limit is therefore in characters, not bytes.
std::size_t CharCount(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

// Each spread is built in a text of its own and appended only when its fields and those of all its
// legs fit, so a refused spread never leaves half its entries behind. The other spreads are still
// saved.
std::string SaveSpreadList(const COcSpreadModel& model, char sep, bool* fits)
{
    if (fits)
        *fits = true;
    std::string out;
    for (const COcSpread& s : model.Spreads()) {
        if (!s.HasLegs || s.Legs.empty())
            continue;
        CLegInfo info;
        SpreadFields(s, info);
        bool ok = info.FieldsFit(sep);
        std::string one = info.FormatRecord(sep);
        for (const COcLeg& l : s.Legs) {
            // A fresh record per leg leaves SpreadType at its default; LoadSpreadList tells leg
            // entries by a type below 1.
            CLegInfo leg;
            LegFields(l, leg);
            ok = ok && leg.FieldsFit(sep);
            one += leg.FormatRecord(sep);
        }
        if (ok)
            out += one;
        else if (fits)
            *fits = false;
    }
    return out;
}

int LoadSpreadList(COcSpreadModel& model, const std::string& text, char sep, const FindQuoteFn& findQuote, bool* overflow,
                   const std::function<void()>& onSpread)
{
    CListReader reader(model, findQuote, onSpread);
    std::size_t from = 0;
    // An entry counts once its closing "~" is found, and empty ones are passed over: "a~~b~" gives
    // a and b.
    for (std::size_t at; (at = text.find('~', from)) != std::string::npos; from = at + 1) {
        if (at == from)
            continue;
        CLegInfo info;
        info.ParseRecord(text.substr(from, at - from), sep);
        // The type alone decides what an entry is, so legs must directly follow their spread.
        if (info.SpreadType < 1)
            reader.AddLeg(info);
        else if (!reader.StartSpread(info))
            break;
    }
    const ListLoad load = reader.Finish();
    if (overflow)
        *overflow = load.Overflow;
    return load.Spreads;
}

// Unlike the setting, every line repeats the spread's fields beside its leg's, which is why one
// record serves the whole spread.
std::vector<std::string> SpreadFileLines(const COcSpreadModel& model, char sep, bool* fits)
{
    if (fits)
        *fits = true;
    std::vector<std::string> out;
    int number = 0;
    for (const COcSpread& s : model.Spreads()) {
        if (!s.HasLegs || s.Legs.empty())
            continue;
        CLegInfo info;
        SpreadFields(s, info);
        // Provisional: the counter moves on only when the spread is written, so one left out makes
        // no gap in the numbers.
        info.SpreadNo = number + 1;
        std::vector<std::string> lines;
        bool ok = info.FieldsFit(sep);
        for (const COcLeg& l : s.Legs) {
            LegFields(l, info);
            ok = ok && info.FieldsFit(sep);
            lines.push_back(info.FormatLine(sep));
        }
        if (!ok) {
            if (fits)
                *fits = false;
            continue;
        }
        ++number;
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

ListLoad LoadSpreadFileLines(COcSpreadModel& model, const std::vector<std::string>& lines, char sep, const FindQuoteFn& findQuote,
                             const std::function<void()>& onSpread)
{
    CListReader reader(model, findQuote, onSpread);
    // Starting at 0 makes leading lines with number 0 equal to the previous number, so they start
    // no spread and are skipped.
    int previous = 0;
    bool inSpread = false;
    for (const std::string& line : lines) {
        if (line.empty() || CharCount(line) > kMaxListLineChars)
            continue;
        CLegInfo info;
        info.ParseLine(line, sep);
        // Only a change counts, not the order: numbers 3, 3, 1 give two spreads, but neighbouring
        // lines with the same number always join one.
        if (info.SpreadNo != previous) {
            previous = info.SpreadNo;
            inSpread = reader.StartSpread(info);
            if (!inSpread)
                break; // past the limit
        }
        // The line that starts a spread also holds its first leg, so it goes on to AddLeg as well.
        if (inSpread)
            reader.AddLeg(info);
    }
    return reader.Finish();
}

} // namespace tvl::optchain::spreads
