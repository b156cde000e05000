// The order defaults of one Level 1 window as its settings dialog edits them: loading from the
// window's values, the reset to the global defaults, the enabling, the OK checks in their order
// and what goes back into the window. Stop types are kept as stop codes, not list positions.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

struct CL1OeSettingsCheck {
    int TextId = 0; // 0: passed
    int CtrlId = 0; // the control to focus
    bool Ok() const { return TextId == 0; }
};

class CL1OeSettingsModel {
public:
    int OpenQty = 0;
    int CloseQty = 0;
    int CloseKind = -1;     // 0 percentage (3510), 1 fixed (2820), -1 none
    std::string AddText;    // 2819 or a number
    int AddQty = 0;         // worked out by Validate
    std::string ActionText; // 5509 close or 5704 add
    std::string FlatText;   // 2821 or 2822
    int BuyStopCode = 0, SellStopCode = 0; // 0 none, 1 the stop type 2823, 2 the server stop 2824
    bool PriceAsNum = false, PriceDef = false, UpdatePrice = false;
    std::string BuyPriceText, SellPriceText; // the price combos: base and offset as one text
    std::string BuyPrice, SellPrice;         // after Validate: the bases ...
    double BuyInc = 0.0, SellInc = 0.0;      // ... and the offsets
    std::string ListedBroker, OtherBroker;
    std::string DefAcct, DefDest;

    // The station's stop entries: no STP with market code 'L'; S-STP with Features bit 8 and the
    // application's second stop-type switch.
    void SetStopEntries(char marketCode, bool serverStop);
    const std::vector<int>& StopEntries() const { return m_stops; }
    std::vector<std::string> StopEntryTexts() const;
    int StopIndexOf(int code) const;
    int StopCodeOf(int index) const;

    void LoadFrom(const CL1OrderOptions& o, bool updatePrice);
    // The global order-entry defaults; nothing is stored until OK.
    void ResetTo(const CL1OrderOptions& global);
    CL1OeSettingsCheck Validate();
    void StoreTo(CL1OrderOptions& o, bool& updatePrice) const;

    bool PriceAsNumEnabled() const { return PriceDef; }
    bool UpdatePriceEnabled() const { return PriceDef && PriceAsNum; }
    bool PriceCombosEnabled() const { return PriceDef; }
    // A stop type needs default prices and a relative price ("(" in the text).
    bool StopEnabled(bool buy) const;

private:
    void SetClose(int qtyToClose);
    void SetAdd(int qtyToInc);
    std::vector<int> m_stops{0, 1};
};
