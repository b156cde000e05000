// The price rule of a prepared row: which quote value a base stands for, its permission, the
// keyword and number forms of its text, and how a typed price becomes a base.
#include "FrontEnd/Zari/desk/loe/model/LoePriceCell.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace tvl::loe {

// Turns a price rule into the text a row shows, and typed text back into a rule. ClassifyPriceText
// picks the base; MakePriceText then looks up the quote afresh on each call, checks permission and
// writes either a number or the keyword form. CellText and GetEntryText build on that result
// without changing the cell. The base decides which fields matter: quote bases use the offset,
// while fixed and keyword bases keep their value in m_priceText.
bool IsQuoteBase(int base) { return (base >= 1 && base <= 3) || (base >= 6 && base <= 11); }

namespace {

double QuoteValue(const CQuoteInfo& q, int base)
{
    switch (base) {
    case kLast: return q.LastPrice;
    case kBid: return q.BidPrice;
    case kAsk: return q.AskPrice;
    case kYClose: return q.ClosePrice;
    case kOpen: return q.OpenPrice;
    case kHigh: return q.HighPrice;
    case kLow: return q.LowPrice;
    default: return 0.0;
    }
}

// No quote means no permission. Without a Permitted look-up, 127 is the one entitlement that
// passes.
bool QuotePermitted(const CLoePriceContext& c, const CQuoteInfo* q)
{
    if (!q)
        return false;
    return q->QuoteEntitlement0 == 127 || (c.Permitted && c.Permitted(q->QuoteEntitlement0));
}

// Call it just for quote and auction bases, since the base indexes the text tables. The tolerance
// absorbs rounding: steps of 0.1, 0.2 and -0.3 leave about 5.6e-17, which still shows the plain
// keyword.
std::string KeywordForm(const CLoePriceCell& cell, const CLoeTexts& t)
{
    if (cell.m_offset > 1e-10)
        return FillFormat(t.Plus[cell.m_base], DoubleToString(cell.m_offset, false));
    if (cell.m_offset < -1e-10)
        return FillFormat(t.Minus[cell.m_base], DoubleToString(-cell.m_offset, false));
    return t.Keyword[cell.m_base];
}

} // namespace

const CQuoteInfo* CLoePriceCell::Quote(const CLoePriceContext& c) const
{
    return m_hasQuote && c.FindQuote && !m_sym.empty() ? c.FindQuote(m_sym) : nullptr;
}

// The new text is built in a local, so the early returns keep the old price and mark it stale. On
// the normal path the text is replaced, possibly by an empty one, and the mark is cleared.
bool CLoePriceCell::MakePriceText(const CLoePriceContext& c)
{
    const CQuoteInfo* q = Quote(c);
    const bool permitted = QuotePermitted(c, q);
    std::string text;
    m_fixedBackground = false;
    switch (m_base) {
    case kLast: case kBid: case kAsk: case kYClose: case kOpen: case kHigh: case kLow: {
        // Bid and ask have their own permission. Without the needed flag the price is blanked
        // rather than marked stale.
        const bool flag = (m_base == kBid || m_base == kAsk) ? m_bidAskPermitted : m_quotePermitted;
        if (!flag)
            break;
        if (c.PriceAsNum) {
            if (!q || !permitted) {
                m_stale = true;
                return false;
            }
            // A bid of 10.00 with offset -0.05 gives 9.95.
            const double v = QuoteValue(*q, m_base) + m_offset;
            text = c.FormatNumber ? c.FormatNumber(v) : DoubleToString(v, false);
        } else {
            text = KeywordForm(*this, c.Texts);
        }
        break;
    }
    case kFixed:
        text = m_priceText;
        m_fixedBackground = true;
        break;
    case kKeyword: text = m_priceText; break;
    case kAuctionFirst: case kAuctionSecond:
        if (!m_quotePermitted)
            break;
        if (c.PriceAsNum) {
            if (!c.Live) {
                m_stale = true;
                return false;
            }
            CLoeAuction a;
            // The order of the tests matters: q is checked before it is dereferenced, and a is
            // filled before its Permitted is read.
            if (q && permitted && c.FindAuction && c.FindAuction(*q, a) && a.Permitted) {
                const double v = (m_base == kAuctionFirst ? a.First : a.Second) + m_offset;
                text = c.FormatNumber ? c.FormatNumber(v) : DoubleToString(v, false);
            } else {
                // This "0" is not marked stale; ValidateRow reads the auction record again and
                // refuses the row if it is still unusable.
                text.assign(1, '0');
            }
        } else {
            text = KeywordForm(*this, c.Texts);
        }
        break;
    default: break;
    }
    m_stale = false;
    m_priceText = text;
    return true;
}

// The swipe destination wins over any order type. The three types tested by name also show the
// second price; other types are just appended.
std::string CLoePriceCell::CellText(const CLoeTexts& t) const
{
    if (m_dest == "SWIPE")
        return FillFormat(t.SwipeFmt, m_priceText);
    const std::string aux = DoubleToString(m_auxPrice, false);
    if (m_typeText == t.StopLimit)
        return FillFormat(t.StopLimitFmt, m_priceText, aux);
    if (m_typeText == t.SmartStopLimit)
        return FillFormat(t.SmartStopLimitFmt, m_priceText, aux);
    if (m_typeText == t.Trail)
        return FillFormat(t.TrailFmt, m_priceText, aux);
    if (!m_typeText.empty())
        return m_priceText + " " + m_typeText;
    return m_priceText;
}

// Gives the rule even where the cell shows a number: a bid rule showing 10.05 returns the bid
// keyword with its offset.
std::string CLoePriceCell::GetEntryText(const CLoeTexts& t) const
{
    if (IsQuoteBase(m_base))
        return PriceAndIncToStr(t.Keyword[m_base], m_offset);
    if (m_base == kFixed || m_base == kKeyword)
        return m_priceText;
    return {};
}

// The price text is not compared, because one quote rule gives different numbers on different
// symbols.
bool CLoePriceCell::SamePrice(const CLoePriceCell& o) const
{
    return m_base == o.m_base && m_offset == o.m_offset && m_auxPrice == o.m_auxPrice && m_typeText == o.m_typeText;
}

bool IsPriceText(const std::string& text, const CLoeTexts& t)
{
    // Empty words are skipped because find would match them in every text.
    for (const std::string* w : {&t.Mkt, &t.Peg, &t.Clo, &t.Mtl, &t.Current})
        if (!w->empty() && text.find(*w) != std::string::npos)
            return false;
    return true;
}

int ClassifyPriceText(const std::string& text, const CLoeTexts& t)
{
    if (!IsPriceText(text, t))
        return kKeyword;
    // Order keywords were ruled out above; among the quote words this order decides, so a text
    // holding both the last and bid words becomes kLast.
    for (int base : {kLast, kBid, kAsk, kYClose, kOpen, kHigh, kLow, kAuctionFirst, kAuctionSecond})
        if (!t.Find[base].empty() && text.find(t.Find[base]) != std::string::npos)
            return base;
    return kFixed;
}

} // namespace tvl::loe
