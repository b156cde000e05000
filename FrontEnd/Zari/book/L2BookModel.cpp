// The book value classes: taking entries and quotes from received messages, and a line's sizes.
#include "FrontEnd/Zari/book/L2BookModel.h"

#include <cstring>

#include "msg/marketdata/book/BookItem.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

using tvl::level2::L2Price;

namespace {
// Clear copies these two values into a line, so calling SetDefaultColors later leaves existing
// lines in their old colours until they are cleared again.
std::uint32_t g_defaultBack = 0x181818;  // RGB 24, 24, 24
std::uint32_t g_defaultText = 0xE6E6E6;  // RGB 230, 230, 230
} // namespace

void CL2BookMsg::SetFromItem(const CBookUpdateMsg& item, bool takeDecimals) {
    m_nLevel = 0;
    // The decimals have to be settled before the price is scaled with them: price code 12 gives 2
    // decimals, so 10.25 is stored as 1025.
    if (takeDecimals)
        m_nDecimals = tvl::level2::DecimalsOfPriceCode(item.PriceDisplay);
    m_nPrice = tvl::level2::ScalePrice(item.Price, m_nDecimals);
    m_nSize = item.Size;
    m_nBookType = item.KeyNo;
    m_nPosition = item.ExtraNo;
    m_chAction = static_cast<unsigned char>(item.Action);
    m_strTime = item.Time;
    m_strId = item.EntryId;
    m_strMaker = item.MarketMakerId;
    ScanObjectMaker(item.Object);
}

void CL2BookMsg::ScanObjectMaker(const std::string& object) {
    // "%[^@]@%[^-]-%d": the part before '@' and the maker must both be non-empty.
    const auto at = object.find('@');
    // An '@' in first place means an empty symbol part, which counts as no match.
    if (at == std::string::npos || at == 0)
        return;
    const auto end = object.find('-', at + 1);
    // Without a '-' the maker runs to the end of the text. For "IBM@ARCA-1", at is 3 and end is 8,
    // so len is 4; for "IBM@" it is 0 and the old maker stays.
    const std::size_t len = (end == std::string::npos ? object.size() : end) - (at + 1);
    if (len == 0)
        return;
    m_szObjectMaker.assign(object, at + 1, len < kObjectMakerMax ? len : kObjectMakerMax);
}

void CL2QuoteMsg::SetFromQuote(const CQuoteMsg& quote) {
    // Zeroed so that a reused object keeps no earlier prices; the builder's prices must therefore
    // be set after this call.
    m_nBidPrice = 0;
    m_nAskPrice = 0;
    m_nBidSize = quote.BidSize;
    m_nAskSize = quote.AskSize;
    m_chBidTick = static_cast<unsigned char>(quote.BidTick);
    m_chAskTick = static_cast<unsigned char>(quote.AskTick);
    m_strTime = quote.UpdateTime;
    m_strMaker = quote.Exch;
    m_nCondition = quote.QuoteCondition();
    m_nExtra = quote.QuoteCode();
    // Bits 6 and 7 survive while the low six are replaced: 0xC2 with price flags 0x04 becomes
    // 0xC4, so HasBid turns false and HasAsk true.
    m_bPresent = static_cast<std::uint8_t>((m_bPresent & 0xC0) | (quote.PriceFlags & 0x3F));
}

void CBidAskRow::SetDefaultColors(std::uint32_t back, std::uint32_t text) {
    g_defaultBack = back;
    g_defaultText = text;
}
std::uint32_t CBidAskRow::DefaultBack() { return g_defaultBack; }
std::uint32_t CBidAskRow::DefaultText() { return g_defaultText; }

// The default constructor runs this too, so its values, colours included, override the member
// initialisers. m_nOrderKey is not reset.
void CBidAskRow::Clear() {
    m_strMaker.clear();
    m_nPrice = 0;
    m_nSize = 0;
    m_nAux = 0;
    m_strTime.clear();
    m_nBookType = -1;
    m_nPosition = -1;
    m_nDecimals = 4;
    m_strDefMaker.clear();
    m_strBrokerName.clear();
    m_nOrderId = 0;
    m_nAux2 = 0;
    m_bEcnMaker = m_bSpecificEcn = m_bBracketMaker = m_bOwnOrder = m_bMarketOrder = false;
    m_bSpecial = m_bSelected = m_bZeroPrice = false;
    m_bShowInFill = true;
    m_crBack = g_defaultBack;
    m_crText = g_defaultText;
    m_szPrice[0] = m_szSize[0] = m_szTime[0] = 0;
    m_mapSizes.clear();
}

// The copy constructor also goes through here, so a new member needs its own line below to be
// copied. m_nOrderKey is left out on purpose: an assigned line keeps its own key and a newly
// copied one starts at 0.
CBidAskRow& CBidAskRow::operator=(const CBidAskRow& o) {
    // Without this check, self-assignment would empty the size map at the clear below before
    // copying from it.
    if (this == &o)
        return *this;
    m_strMaker = o.m_strMaker;
    m_nPrice = o.m_nPrice;
    m_nSize = o.m_nSize;
    m_nAux = o.m_nAux;
    m_strTime = o.m_strTime;
    m_nBookType = o.m_nBookType;
    m_nPosition = o.m_nPosition;
    m_nDecimals = o.m_nDecimals;
    m_strDefMaker = o.m_strDefMaker;
    m_strBrokerName = o.m_strBrokerName;
    m_nOrderId = o.m_nOrderId;
    m_nAux2 = o.m_nAux2;
    m_bEcnMaker = o.m_bEcnMaker;
    m_bSpecificEcn = o.m_bSpecificEcn;
    m_bBracketMaker = o.m_bBracketMaker;
    m_bOwnOrder = o.m_bOwnOrder;
    m_bMarketOrder = o.m_bMarketOrder;
    m_bSpecial = o.m_bSpecial;
    m_bSelected = o.m_bSelected;
    m_bZeroPrice = o.m_bZeroPrice;
    m_bShowInFill = o.m_bShowInFill;
    m_crBack = o.m_crBack;
    m_crText = o.m_crText;
    std::memcpy(m_szPrice, o.m_szPrice, sizeof m_szPrice);
    std::memcpy(m_szSize, o.m_szSize, sizeof m_szSize);
    std::memcpy(m_szTime, o.m_szTime, sizeof m_szTime);
    m_mapSizes.clear();
    for (const auto& [k, v] : o.m_mapSizes)
        m_mapSizes.emplace(k, v);
    return *this;
}

void CBidAskRow::SetOrderQty(const CBookItem& item, L2Price key) {
    // A repeated key replaces its size instead of adding to it, so the total counts each price
    // once.
    m_mapSizes[key] = item.Size;
    m_strTime = item.Time;
    RecalcTotal();
}

void CBidAskRow::ApplyUpdate(const CL2BookMsg& entry) {
    switch (entry.m_chAction) {
    case u'A':
    case u'C':
        // With 300 held at a price, a 'C' of 200 there makes that price's share of the total 200,
        // not 500.
        m_mapSizes[entry.m_nPrice] = entry.m_nSize;
        break;
    case u'D':
        // Erasing a price that is not held does nothing.
        m_mapSizes.erase(entry.m_nPrice);
        break;
    default:
        break;
    }
    m_strTime = entry.m_strTime;
    RecalcTotal();
}

// The map is the source of the total: a size written straight to m_nSize is lost here, and an
// empty map gives 0.
void CBidAskRow::RecalcTotal() {
    // Summed in 64 bits so the limit test sees the true value: two sizes of 2,000,000,000 make
    // 4,000,000,000, stored as 2,147,483,647.
    std::int64_t sum = 0;
    for (const auto& [k, v] : m_mapSizes)
        sum += v;
    // Sizes are 32-bit on the wire; a sum beyond that range is held at its limit, not wrapped.
    m_nSize = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(sum));
}

void CBidAskRow::SetBuffer(char (&buffer)[kTextMax + 1], const std::string& text) {
    // A 35-character text keeps its first 30, leaving index 30 for the terminator.
    const std::size_t n = text.size() < kTextMax ? text.size() : kTextMax;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}
