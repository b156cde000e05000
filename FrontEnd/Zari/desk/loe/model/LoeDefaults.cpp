// The quantity, account and price defaults of a prepared row.
#include "FrontEnd/Zari/desk/loe/model/LoeDefaults.h"

#include <cstdlib>

namespace tvl::loe {

// Works out a prepared row's quantity, account and starting price rule from settings and optional
// look-ups. DefaultQuantity tries the symbol's own quantities first; failing those, it finds the
// account, reads its position and lets QuantityForPosition decide.
int QuantityForPosition(int p, bool buying, const CLoeDefaultSettings& s, const std::function<int(int, bool)>& halve)
{
    if (p == 0)
        return s.QtyToOpen;
    const int mag = std::abs(p);
    const bool closing = (p < 0 && buying) || (p > 0 && !buying);
    if (closing) {
        const int c = s.QtyToClose;
        if (c <= 0)
            return std::abs(c);
        if (c == 50)
            return halve ? halve(p, s.RoundUp) : mag / 2;
        // The fraction is dropped: 25 percent of 350 gives 87. The product is formed in long long
        // so that it cannot overflow int.
        return static_cast<int>(static_cast<long long>(c) * mag / 100);
    }
    if (s.QtyToInc >= 0)
        return s.QtyToInc;
    if (s.QtyToOpen <= 0)
        return 0;
    // With QtyToOpen 100, a position of 250 gives 50 to reach 300, and one of exactly 200 gives a
    // full 100.
    const long long next = (static_cast<long long>(mag) / s.QtyToOpen + 1) * s.QtyToOpen;
    return static_cast<int>(next - mag);
}

std::string DefaultAccount(const std::string& sym, const std::string& dest, const CLoeDefaultSettings& s,
                           const CLoeLookups& l)
{
    if (sym.empty())
        return {};
    std::string acct = l.SymbolAccount ? l.SymbolAccount(sym) : std::string();
    // Other AcctByPos values, such as the default 2, skip the position and go on to the
    // destination's account.
    if (acct.empty() && (s.AcctByPos == 0 || s.AcctByPos == 1) && l.AccountFromPosition)
        acct = l.AccountFromPosition(l.RootOf ? l.RootOf(sym) : sym, s.AcctByPos);
    if (acct.empty() && l.DestinationAccount)
        acct = l.DestinationAccount(dest);
    return acct;
}

int DefaultQuantity(const std::string& sym, const std::string& dest, bool buying, const CLoeDefaultSettings& s,
                    const CLoeLookups& l)
{
    // A result below 1 counts as not set and passes to the next source.
    if (l.SymbolQty)
        if (const int q = l.SymbolQty(sym); q >= 1)
            return q;
    if (l.SymbolAltQty)
        if (const int q = l.SymbolAltQty(sym); q >= 1)
            return q;
    if (s.QtyPerSym && l.PerSymbolQty)
        if (const int q = l.PerSymbolQty(sym); q >= 1)
            return q;
    const std::string acct = DefaultAccount(sym, dest, s, l);
    const int p = l.Position ? l.Position(acct, sym) : 0;
    return QuantityForPosition(p, buying, s, l.Halve);
}

CLoeSideRule SideRule(bool buying, bool beforeOpen, const CLoeDefaultSettings& s)
{
    if (buying)
        return beforeOpen ? CLoeSideRule{s.BuyPricePre, s.BuyIncPre, s.BuyStpPre} : CLoeSideRule{s.BuyPrice, s.BuyInc, s.BuyStp};
    return beforeOpen ? CLoeSideRule{s.SellPricePre, s.SellIncPre, s.SellStpPre}
                      : CLoeSideRule{s.SellPrice, s.SellInc, s.SellStp};
}

} // namespace tvl::loe
