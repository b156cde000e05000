// The Level 2 order-entry bar's rules without widgets: the prefill of side, quantity and price,
// the hotkey default quantity, the side highlight modes, the default account and destination, and
// the lists of accounts, destinations, TIFs, price types and commissions the bar offers.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2OrderHost.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"

namespace tvl::level2 {

// The side and quantity a prefill proposes; qty -1 leaves the quantity empty.
struct L2SideQty {
    int side = 0;  // a side button id
    int qty = -1;
};

class CL2EntryRules {
public:
    CL2EntryRules(const CLevelTwoSettings& settings, const L2OeGlobals& globals, IL2OrderHost& host)
        : st_(settings), g_(globals), host_(host) {}

    // Side and quantity from the position and DefQuantities, then the per-symbol overrides.
    L2SideQty PrefillSideQty(long long position, const std::string& symbol) const;
    // The price rule text of a side (Buy or Cover the buy rule, others the sell rule): the window's
    // once the symbol has opened, the pre-open ones before; stopCode gets the rule's stop choice.
    std::string DefaultPriceRule(int sideBtn, const L2QuoteFacts& quote, int& stopCode) const;
    // The hotkey default quantity of a side text against the position.
    int HotkeyQuantity(const std::string& sideText, const std::string& symbol, long long position) const;

    // The flags of the five buttons after HighlightSide(id): only mode 3 changes them; 1 picks Sell
    // for a positive position, else Short; any other id none.
    static int HighlightTarget(int id, long long position);
    // Whether the buttons are all drawn highlighted (mode 1) or all plain (other modes but 3).
    bool AllHighlighted() const { return st_.ButtonHilite == 1; }

    std::string ResolveDestination(const std::string& symbol) const;
    // The destination a loaded desk order goes to: its dropped record's, unless that is empty or
    // the global-default entry; then the symbol's default destination.
    std::string DeskOrderDestination(const std::string& recordDest, const std::string& symbol) const;
    std::string ResolveOrderAccount(const std::string& text, const std::string& symbol) const;
    // Texts of the side buttons' sides.
    std::string SideText(int sideBtn) const;
    // Bid grid clicks highlight Buy, ask grid clicks the selling side (1); reverse swaps them.
    int ClickSide(bool bidGrid) const;
    // The side text of a double click: Buy for the bid grid, Sell or Short for the ask grid.
    std::string SideCaption(bool bidGrid, long long position) const;

    // The lists of the bar's combos.
    std::vector<std::string> FillTifs(const std::string& symbol) const;
    std::vector<std::string> FillPriceTypes() const;
    std::vector<std::string> FillDestinations(int symbolMarket) const;
    std::vector<std::string> FillCommissions() const;
    // The display text of a destination: its default display quantity, or text 3537.
    std::string DestinationDisplay(const std::string& dest) const;

    const CLevelTwoSettings& Settings() const { return st_; }
    const L2OeGlobals& Globals() const { return g_; }
    IL2OrderHost& Host() const { return host_; }

private:
    int CloseQty(long long position) const;
    int AddQty(long long position) const;

    const CLevelTwoSettings& st_;
    const L2OeGlobals& g_;
    IL2OrderHost& host_;
};

} // namespace tvl::level2
