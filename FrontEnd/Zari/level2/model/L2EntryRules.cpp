// The prefill, default quantities, highlight targets, default account and destination, and the
// combo lists of the Level 2 order-entry bar.
#include "FrontEnd/Zari/level2/model/L2EntryRules.h"

#include <algorithm>
#include <cstdlib>

#include "FrontEnd/Zari/core/GlobalCore.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "platform/core/Format.h"

namespace tvl::level2 {
namespace {
int Magnitude(long long p) { return static_cast<int>(p < 0 ? -p : p); }
// An empty text is never found, so a resource text that comes back empty adds no blank line to a
// combo list.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return !text.empty() && std::find(list.begin(), list.end(), text) != list.end();
}
bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
} // namespace

// A setting below 1 is a share count stored negative: -200 gives 200 whatever the position. From 1
// up it is a percentage of the position's size, and 50 goes through the shared halving with its
// round-up flag. Other percentages are cut down: 25 percent of 350 gives 87.
int CL2EntryRules::CloseQty(long long position) const {
    const int q = st_.QtyToClose;
    if (q < 1)
        return std::abs(q);
    if (q == 50)
        return CGlobalCore::HalveQuantity(Magnitude(position), g_.roundUp);
    // Multiplied as long long, since 30,000,000 shares times 75 would already overflow an int
    // before the division.
    return static_cast<int>(static_cast<long long>(Magnitude(position)) * q / 100);
}

// A setting of 0 or more is the fixed increment. Below 0 the result fills the position up to the
// next multiple of the opening quantity: with 500 to open, 700 held gives (1 + 1) * 500 - 700 =
// 300, and exactly 500 held gives a full 500. Without a positive opening quantity there is no
// multiple, and -1 says so.
int CL2EntryRules::AddQty(long long position) const {
    if (st_.QtyToInc >= 0)
        return st_.QtyToInc;
    const int a = st_.QtyToOpen;
    if (a <= 0)
        return -1;
    const int p = Magnitude(position);
    return (p / a + 1) * a - p;
}

// Side and quantity first come from the position: flat opens, otherwise QtyIsClose decides between
// closing and adding. Quantities kept per symbol then replace the quantity but not the side.
L2SideQty CL2EntryRules::PrefillSideQty(long long position, const std::string& symbol) const {
    L2SideQty r;
    if (position == 0) {
        // The settings keep the flat-side word in the language they were saved in.
        r.side = st_.FlatPrice == host_.Text(2821) || IsGuiResTextInAnyLanguage(2821, st_.FlatPrice, "")
                     ? kBuyBtn
                     : kShortBtn;
        r.qty = st_.QtyToOpen;
    } else if (st_.QtyIsClose) {
        r.side = position > 0 ? kSellBtn : kBuyBtn;
        r.qty = CloseQty(position);
    } else {
        r.side = position > 0 ? kBuyBtn : kShortBtn;
        r.qty = AddQty(position);
    }
    if (g_.qtyPerSym && host_.PerSymbolTableQty(symbol) > 0)
        r.qty = host_.PerSymbolTableQty(symbol);
    // Each positive value overwrites the one before, so the second symbol quantity wins over the
    // first, and both win over the per-symbol table.
    for (int which : {1, 2})
        if (host_.SymbolQty(symbol, which) > 0)
            r.qty = host_.SymbolQty(symbol, which);
    return r;
}

std::string CL2EntryRules::DefaultPriceRule(int sideBtn, const L2QuoteFacts& quote, int& stopCode) const {
    const bool buy = sideBtn == kBuyBtn || sideBtn == kCoverBtn;
    // A missing quote or an open of 0 counts as not yet opened, and the global pre-open rules then
    // replace the window's own. Rule, increment and stop code must come from the same set.
    const bool opened = quote.present && quote.open != 0;
    if (opened) {
        stopCode = buy ? st_.BuyStp : st_.SellStp;
        return PriceAndIncToStr(buy ? st_.BuyPrice : st_.SellPrice, buy ? st_.BuyInc : st_.SellInc);
    }
    stopCode = buy ? g_.buyStpPre : g_.sellStpPre;
    return PriceAndIncToStr(buy ? g_.buyPricePre : g_.sellPricePre, buy ? g_.buyIncPre : g_.sellIncPre);
}

// The symbol's own quantities come first, then the per-symbol table, then the position. Unlike
// PrefillSideQty, the first positive symbol quantity is taken here.
int CL2EntryRules::HotkeyQuantity(const std::string& sideText, const std::string& symbol, long long position) const {
    for (int which : {1, 2})
        if (host_.SymbolQty(symbol, which) >= 1)
            return host_.SymbolQty(symbol, which);
    if (g_.qtyPerSym && host_.PerSymbolTableQty(symbol) > 0)
        return host_.PerSymbolTableQty(symbol);
    if (position == 0)
        return st_.QtyToOpen;
    // The side arrives as its displayed text, so it is matched against the loaded Buy and Cover
    // texts; any other text counts as selling.
    const bool buying = sideText == host_.Text(2709) || sideText == host_.Text(3232);
    // An order against the position closes it, for instance Buy at -300 or Sell at 300. One in the
    // same direction adds to it.
    if ((buying && position < 0) || (!buying && position > 0))
        return CloseQty(position);
    const int add = AddQty(position);
    return add < 0 ? st_.QtyToOpen : add;
}

int CL2EntryRules::HighlightTarget(int id, long long position) {
    if (SideButton(id) != nullptr)
        return id;
    // Id 1 is the sell side ClickSide returns without knowing the position. A long position makes
    // it Sell, a flat or short one Short.
    if (id == 1)
        return position > 0 ? kSellBtn : kShortBtn;
    return 0;
}

std::string CL2EntryRules::ResolveDestination(const std::string& symbol) const {
    // The window's own default first; "*" leaves it to the symbol's listing exchange.
    if (st_.DefDest != "*")
        return st_.DefDest;
    // The symbol's destination comes next, and the global default serves only when that is empty.
    std::string d = host_.SymbolDestination(symbol);
    return d.empty() ? g_.defaultDest : d;
}

std::string CL2EntryRules::DeskOrderDestination(const std::string& recordDest, const std::string& symbol) const {
    // The placeholder text counts as no destination, just like an empty one, and must not reach an
    // order as a name.
    if (!recordDest.empty() && recordDest != "<Use Global Default>")
        return recordDest;
    return ResolveDestination(symbol);
}

std::string CL2EntryRules::ResolveOrderAccount(const std::string& text, const std::string& symbol) const {
    // Only whether the text is empty matters: an empty account stays empty, and any other text is
    // replaced by the symbol's account, then the window's default unless it is "*", then the
    // global one.
    if (text.empty())
        return {};
    std::string a = host_.SymbolAccount(symbol);
    if (a.empty())
        a = st_.DefAcct != "*" ? st_.DefAcct : g_.defaultAccount;
    return a;
}

std::string CL2EntryRules::SideText(int sideBtn) const {
    const L2SideButton* b = SideButton(sideBtn);
    return b != nullptr ? host_.Text(b->textId) : std::string();
}

int CL2EntryRules::ClickSide(bool bidGrid) const {
    // The inequality flips the grids when reverseClick is on: the bid grid then gives the sell
    // side and the ask grid gives Buy.
    return (bidGrid != g_.reverseClick) ? kBuyBtn : 1;
}

std::string CL2EntryRules::SideCaption(bool bidGrid, long long position) const {
    // Same test as in ClickSide and same position rule as in HighlightTarget; keep the three in
    // step, or the caption names another side than the one that gets highlighted.
    if (bidGrid != g_.reverseClick)
        return host_.Text(2709);
    return host_.Text(position > 0 ? 2710 : 2711);
}

std::vector<std::string> CL2EntryRules::FillTifs(const std::string& symbol) const {
    std::vector<std::string> out;
    const bool stop2 = (g_.features1 & 0x100) != 0 && g_.extraStopType;
    // Market 'L' has a fixed list that does not consult the permitted ones. Elsewhere an entry
    // must be permitted, and the order in the combo is the order of the tests here, not that of
    // the permitted list.
    if (g_.marketCode == 'L') {
        out.push_back("DAY");
        if (stop2)
            out.push_back(host_.Text(2824));
    } else {
        for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
            if (Contains(g_.permittedTifs, t))
                out.push_back(t);
        if (g_.entitlement131 && Contains(g_.permittedTifs, host_.Text(5720)))
            out.push_back(host_.Text(5720));
        const auto& second = g_.permittedTifs2;
        if (Contains(second, host_.Text(2823)))
            out.push_back(host_.Text(2823));
        if (Contains(second, host_.Text(3064)))
            out.push_back(host_.Text(3064));
        if (stop2 && Contains(second, host_.Text(2824)))
            out.push_back(host_.Text(2824));
        if ((g_.features1 & 0x10000) != 0 && Contains(second, host_.Text(2714)))
            out.push_back(host_.Text(2714));
    }
    // Added after either branch and without a permission test, so it depends on the symbol's
    // suffix alone.
    if (EndsWith(symbol, ".JP"))
        out.push_back("OFFX");
    return out;
}

std::vector<std::string> CL2EntryRules::FillPriceTypes() const {
    std::vector<std::string> out;
    for (int id : {2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707})
        if (Contains(g_.permittedPriceTypes, host_.Text(id)))
            out.push_back(host_.Text(id));
    if (g_.entitlement131)
        for (int id : {3065, 3064})
            if (Contains(g_.permittedPriceTypes, host_.Text(id)))
                out.push_back(host_.Text(id));
    // Goes by its feature bit alone; the permitted price types are not asked.
    if ((g_.features1 & 0x20000) != 0)
        out.push_back(host_.Text(2817));
    return out;
}

std::vector<std::string> CL2EntryRules::FillDestinations(int symbolMarket) const {
    std::vector<std::string> out;
    for (const L2Destination& d : host_.Destinations())
        if (d.instrument == 'E' && d.name != "*" && d.kind != 'A' && d.enabled &&
            (symbolMarket < 0 || d.market == symbolMarket))
            out.push_back(d.name);
    if ((g_.features2 & 0x1) != 0)
        for (const std::string& m : host_.MultiDestEntries())
            out.push_back(m);
    if ((g_.features1 & 0x20000) != 0)
        out.push_back("SWIPE");
    return out;
}

std::vector<std::string> CL2EntryRules::FillCommissions() const {
    // Text 2861 leads the list, so the combo has an entry even when the host supplies no
    // commissions.
    std::vector<std::string> out{host_.Text(2861)};
    for (const std::string& c : host_.Commissions())
        if (!c.empty())
            out.push_back(c);
    return out;
}

std::string CL2EntryRules::DestinationDisplay(const std::string& dest) const {
    const auto d = host_.FindDestination(dest);
    // An unknown destination and one with a negative display both show text 3537; a display of 0
    // is a real value and shows "0".
    if (!d || d->display < 0)
        return host_.Text(3537);
    return Format("%d", d->display);
}

} // namespace tvl::level2
