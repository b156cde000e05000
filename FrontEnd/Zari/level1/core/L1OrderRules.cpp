// Default quantity, side, price, account and destination of an order entry window.
#include "FrontEnd/Zari/level1/core/L1OrderRules.h"

#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

// Keywords are found anywhere in the text, so "MKT CLO" counts as a keyword through its "MKT"
// part. The comparison is case-sensitive and uses the words GuiResText returns.
bool L1HasNoPriceKeyword(const std::string& text)
{
    const std::pair<int, const char*> keywords[] = {
        {2879, "MKT"}, {2880, "PEG"}, {3064, "MOC"}, {3065, "LOC"}, {2817, "(Current)"}};
    // An empty keyword must be skipped, because find reports an empty string as present in any
    // text and the answer would then be false for every price.
    for (const auto& [id, english] : keywords)
        if (const std::string k = GuiResText(id, english); !k.empty() && text.find(k) != std::string::npos)
            return false;
    return true;
}

int CL1OrderRules::RoundUpToOpen(int position, int qtyToOpen)
{
    if (qtyToOpen < 1)
        return 0;
    // Widening before taking the absolute value keeps the lowest int from overflowing.
    const long long p = std::llabs(static_cast<long long>(position));
    // A position already on a multiple moves a full step. With qtyToOpen 100, a position of 250
    // gives 300 - 250 = 50, a position of 300 gives 400 - 300 = 100, and a flat one gives 100. The
    // result lies between 1 and qtyToOpen, so the cast back to int fits.
    const long long next = (p / qtyToOpen + 1) * qtyToOpen;
    return static_cast<int>(next - p);
}

int CL1OrderRules::CloseQty(int position) const
{
    // A fixed quantity is stored negated to tell it from a percentage: -300 closes 300 whatever
    // the position is, and 0 gives 0.
    if (m_opt.QtyToClose <= 0)
        return std::abs(m_opt.QtyToClose);
    // Half goes through the shared helper because it honours RoundUp, which the percentage formula
    // below does not look at.
    if (m_opt.QtyToClose == 50)
        return CGlobalCore::HalveQuantity(position, m_opt.RoundUp);
    // The division drops the fraction: 25 percent of a position of -250 is 6250 / 100 = 62. The
    // product is formed in long long so that a large position does not overflow.
    return static_cast<int>(std::llabs(static_cast<long long>(position)) * m_opt.QtyToClose / 100);
}

int CL1OrderRules::AddQty(int position) const
{
    return m_opt.QtyToInc >= 0 ? m_opt.QtyToInc : RoundUpToOpen(position, m_opt.QtyToOpen);
}

// The first source with a usable value wins. The three symbol lookups run in the reverse order of
// SymbolQty, which overwrites instead of returning, so both end with the same priority. Change the
// two together.
int CL1OrderRules::DefaultQty(const std::string& side, const std::string& symbol, int position, bool useOpener,
                              const CL1Opener* opener) const
{
    if (useOpener && opener && opener->Qty >= 1)
        return opener->Qty;
    if (const int q = m_ctx.SymbolOrderQty(symbol); q >= 1)
        return q;
    if (const int q = m_ctx.SymbolTradingUnit(symbol); q >= 1)
        return q;
    if (m_opt.QtyPerSym)
        if (const int q = m_ctx.PerSymbolQty(symbol); q > 0)
            return q;
    if (position == 0)
        return m_opt.QtyToOpen;
    const bool buy = l1::IsBuySide(side);
    // A trade closes when it runs against the position: buying at -300 or selling at 300 uses
    // CloseQty, while buying at 300 uses AddQty.
    const bool closing = (position < 0 && buy) || (position > 0 && !buy);
    return closing ? CloseQty(position) : AddQty(position);
}

CL1SideQty CL1OrderRules::PositionDefaults(const std::string& symbol, int position) const
{
    // Side and quantity are set in the same branch so that they describe the same intent. Without
    // QtyIsClose a long position buys more and a short one shorts more; with it a long position
    // sells and a short one buys back.
    CL1SideQty r;
    if (position == 0) {
        // The settings keep the flat-side word in the language they were saved in.
        r.Side = IsGuiResTextInAnyLanguage(2821, m_opt.FlatPrice, "Flat") ? l1::BuyWord() : l1::ShortWord();
        r.Qty = m_opt.QtyToOpen;
    } else if (!m_opt.QtyIsClose) {
        r.Side = position > 0 ? l1::BuyWord() : l1::ShortWord();
        r.Qty = AddQty(position);
    } else {
        r.Side = position > 0 ? l1::SellWord() : l1::BuyWord();
        r.Qty = CloseQty(position);
    }
    // A quantity set for the symbol replaces even a closing quantity: closing 300 with a trading
    // unit of 10 and no order quantity gives 10.
    r.Qty = SymbolQty(symbol, r.Qty);
    return r;
}

// Later assignments override earlier ones, so the order of the three lookups is the priority.
int CL1OrderRules::SymbolQty(const std::string& symbol, int qty) const
{
    if (m_opt.QtyPerSym)
        if (const int q = m_ctx.PerSymbolQty(symbol); q >= 1)
            qty = q;
    if (const int q = m_ctx.SymbolTradingUnit(symbol); q >= 1)
        qty = q;
    if (const int q = m_ctx.SymbolOrderQty(symbol); q >= 1)
        qty = q;
    return qty;
}

CL1DefaultPrice CL1OrderRules::DefaultPrice(const std::string& side, const CQuoteInfo* quote,
                                            const CL1Opener* opener) const
{
    CL1DefaultPrice r;
    const bool buy = l1::IsBuySide(side);
    // A null quote counts as pre-open, the same as an opening price of 0.
    const bool open = quote && quote->OpenPrice != 0.0;
    const std::string& base = open ? (buy ? m_opt.BuyPrice : m_opt.SellPrice)
                                   : (buy ? m_opt.BuyPricePre : m_opt.SellPricePre);
    const double inc = open ? (buy ? m_opt.BuyInc : m_opt.SellInc) : (buy ? m_opt.BuyIncPre : m_opt.SellIncPre);
    r.StopCode = open ? (buy ? m_opt.BuyStp : m_opt.SellStp) : (buy ? m_opt.BuyStpPre : m_opt.SellStpPre);
    r.NeedsExtendedForm = IsExtendedStopType(r.StopCode);
    r.Text = PriceAndIncToStr(base, inc);
    // The opener replaces only the text. StopCode and NeedsExtendedForm still come from the
    // window's defaults for the side.
    if (opener && !opener->Price.empty())
        r.Text = opener->Price;
    return r;
}

std::string CL1OrderRules::DefaultDest(const std::string& symbol, const CQuoteInfo* quote,
                                       const CL1Opener* opener) const
{
    if (opener && !opener->Dest.empty())
        return opener->Dest;
    if (std::string d = m_ctx.DefaultDestForSymbol(symbol); !d.empty())
        return d;
    // Both "*" and an empty text mean that the window has no destination of its own, and the
    // choice passes on to the quote.
    if (m_opt.DefDest != "*" && !m_opt.DefDest.empty())
        return m_opt.DefDest;
    return m_ctx.DefaultDestForQuote(quote);
}

std::string CL1OrderRules::DefaultAcct(const std::string& symbol, const std::string& root, const std::string& dest,
                                       const CL1Opener* opener) const
{
    // Without a symbol no account is chosen, not even the opener's.
    if (symbol.empty())
        return {};
    if (opener && !opener->Acct.empty())
        return opener->Acct;
    if (std::string a = m_ctx.DefaultAcctForSymbol(symbol); !a.empty())
        return a;
    // When no account holds a position in the root, the lookup gives an empty text and the chain
    // goes on to the window's default.
    if (m_opt.AcctByPos == 0 || m_opt.AcctByPos == 1) {
        std::string a = m_opt.AcctByPos == 0 ? m_ctx.MostTradedAcct(root) : m_ctx.LargestPositionAcct(root);
        if (!a.empty())
            return a;
    }
    if (m_opt.DefAcct != "*" && !m_opt.DefAcct.empty())
        return m_opt.DefAcct;
    // The destination matters only in this last step, so a caller has to settle it before asking
    // for the account.
    return m_ctx.DefaultAcctForDest(dest);
}

std::string CL1OrderRules::CloseSide(int position)
{
    return position > 0 ? l1::SellWord() : position < 0 ? l1::BuyWord() : l1::ShortWord();
}

int CL1OrderRules::HotkeyQty(int sideCode, int qtyCode, int position, int formQty, const std::string& side,
                             const std::string& symbol) const
{
    // These side codes fix the quantity themselves and ignore qtyCode: code 8 with a qtyCode of
    // 500 still gives half of the position.
    switch (sideCode) {
    case 7: return std::abs(position);
    case 8: return CGlobalCore::HalveQuantity(position, m_opt.RoundUp);
    case 64: return CGlobalCore::QuarterQuantity(position, m_opt.RoundUp);
    default: break;
    }
    // From 0 upwards the code is the quantity itself; negative codes name a rule.
    if (qtyCode >= 0)
        return qtyCode;
    switch (qtyCode) {
    case -1: return std::abs(position);
    case -4: return CGlobalCore::HalveQuantity(position, m_opt.RoundUp);
    case -5: return CGlobalCore::QuarterQuantity(position, m_opt.RoundUp);
    case -3: return formQty;
    // The opener's quantity is left out on purpose here, so the result follows the symbol, side
    // and position.
    case -2: return DefaultQty(side, symbol, position, false, nullptr);
    default: return 0;
    }
}
