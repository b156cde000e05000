// The default rules of an order entry window: quantity by side and position, side and quantity
// from the position, default price expression, account and destination chains. No widgets.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1OrderContext.h"
#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

class CQuoteInfo;

struct CL1SideQty {
    std::string Side; // side word text (2709, 2710 or 2711)
    int Qty = 0;
};

// Whether a price text names no market keyword (MKT, PEG, MOC, LOC, Current): such a text stands
// for a number the quote gives, and a window that asks for prices as numbers shows that number.
bool L1HasNoPriceKeyword(const std::string& text);

struct CL1DefaultPrice {
    std::string Text;  // the price expression for the price field
    int StopCode = 0;  // the default's stop code
    bool NeedsExtendedForm = false; // a stop type only the extended form can show
};

class CL1OrderRules {
public:
    CL1OrderRules(const CL1OrderOptions& options, const IL1OrderContext& context)
        : m_opt(options), m_ctx(context) {}

    // The quantity that brings |position| to the next multiple of QtyToOpen above it; 0 when
    // QtyToOpen is below 1 (there is no multiple to round to).
    static int RoundUpToOpen(int position, int qtyToOpen);
    static bool IsExtendedStopType(int code) { return (code >= 1 && code <= 5) || code == 10; }

    int CloseQty(int position) const;
    int AddQty(int position) const;
    // The quantity for a side; opener quantity first when useOpener is set.
    int DefaultQty(const std::string& side, const std::string& symbol, int position, bool useOpener,
                   const CL1Opener* opener) const;
    // Side and quantity from the position alone, then the per-symbol replacements.
    CL1SideQty PositionDefaults(const std::string& symbol, int position) const;
    // The quantity the symbol itself asks for, in rising priority: the per-symbol quantity (when
    // the options use it), the trading unit, the order quantity; qty when none is set.
    int SymbolQty(const std::string& symbol, int qty) const;
    // The default price of a side. The window's own defaults once the quote has an opening price,
    // the pre-open ones before; the opener's price replaces the expression when given.
    CL1DefaultPrice DefaultPrice(const std::string& side, const CQuoteInfo* quote,
                                 const CL1Opener* opener) const;
    std::string DefaultDest(const std::string& symbol, const CQuoteInfo* quote, const CL1Opener* opener) const;
    std::string DefaultAcct(const std::string& symbol, const std::string& root, const std::string& dest,
                            const CL1Opener* opener) const;

    // Hotkey side codes: 7, 8 and 64 close the position (sell above 0, buy below, short at 0).
    static std::string CloseSide(int position);
    // A hotkey row's quantity for a side code and a quantity code; formQty for code -3.
    int HotkeyQty(int sideCode, int qtyCode, int position, int formQty, const std::string& side,
                  const std::string& symbol) const;

    const CL1OrderOptions& Options() const { return m_opt; }

private:
    const CL1OrderOptions& m_opt;
    const IL1OrderContext& m_ctx;
};
