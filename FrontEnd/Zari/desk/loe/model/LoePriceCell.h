// CLoePriceCell: a prepared row's price rule (a quote base with an offset, a fixed number or an
// order keyword, an order type with a second price) and the price text it gives from the quotes.
#pragma once
#include "FrontEnd/Zari/desk/loe/model/LoeTexts.h"

#include <functional>
#include <string>

class CQuoteInfo;

namespace tvl::loe {

enum PriceBase : int {
    kNoPrice = 0, kLast = 1, kBid = 2, kAsk = 3, kFixed = 4, kKeyword = 5, kYClose = 6, kOpen = 7, kHigh = 8, kLow = 9,
    kAuctionFirst = 10, kAuctionSecond = 11,
};
bool IsQuoteBase(int base);

// An opening-auction record of a symbol and listing exchange.
struct CLoeAuction {
    double First = 0.0, Second = 0.0;
    bool Permitted = false;
};

// What a rule reads beyond itself: the settings, the live switch and the shell's look-ups.
struct CLoePriceContext {
    CLoeTexts Texts;
    bool PriceAsNum = false;
    bool Live = false;
    // The quote record of a symbol in the cache (null: none). Rows keep symbols, never records.
    std::function<const CQuoteInfo*(const std::string&)> FindQuote;
    // Whether the trader holds a permission bit (127 always counts as held).
    std::function<bool(int)> Permitted;
    // The opening-auction record of a quote (false: none).
    std::function<bool(const CQuoteInfo&, CLoeAuction&)> FindAuction;
    // A number in the settings' default decimals.
    std::function<std::string(double)> FormatNumber;
};

class CLoePriceCell {
public:
    std::string m_sym;             // the row's symbol: the quote is looked up by it
    bool m_hasQuote = false;       // the row follows its quote (false: as if none)
    int m_base = kNoPrice;
    bool m_quotePermitted = false;
    bool m_bidAskPermitted = false;
    double m_offset = 0.0;
    double m_auxPrice = 0.0;
    std::string m_priceText;
    std::string m_typeText;
    std::string m_tifText;
    std::string m_dest;
    std::string m_acct;
    // The shown number could not be brought up to date (no quote or no permission): sending it
    // would send an old price, so the send refuses the row until it is recomputed.
    bool m_stale = false;
    bool m_fixedBackground = false; // a fixed price shows on light yellow

    const CQuoteInfo* Quote(const CLoePriceContext& c) const;
    // Recomputes m_priceText from the rule; false when the text was left as it was.
    bool MakePriceText(const CLoePriceContext& c);
    // The text the grid shows: the price text with the row's order type or the swipe mark.
    std::string CellText(const CLoeTexts& t) const;
    // The rule as the trader would type it into the price box.
    std::string GetEntryText(const CLoeTexts& t) const;
    bool SamePrice(const CLoePriceCell& o) const;
};

// The base a typed price names: 5 for an order keyword, the first keyword found, else 4.
int ClassifyPriceText(const std::string& text, const CLoeTexts& t);
// False for a text holding an order keyword ("MKT", "PEG", "CLO", the MTL and current-price words).
bool IsPriceText(const std::string& text, const CLoeTexts& t);

} // namespace tvl::loe
