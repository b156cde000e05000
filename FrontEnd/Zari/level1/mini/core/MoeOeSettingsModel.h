// The order settings dialog of the mini order entry without its widgets: presets from the window,
// the opening rules, the Defaults button and the checks of OK with their messages and focus.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

struct CMoeOeSettingsValues {
    std::string FlatPrice;
    std::string QtyIsCloseText; // text 5509 (close) or 5704 (add)
    std::string QtyToIncText;   // text 2819 (round up) or a number
    int QtyToOpen = 0;
    int CloseQty = 0;
    int CloseMode = -1; // 0 percentage, 1 fixed quantity
    bool PriceDef = false;
    std::string BuyText, SellText; // the two price expressions
};

struct CMoeOeSettingsCheck {
    int MessageId = 0; // 0: every check passed
    int FocusId = 0;   // control id of the faulty control
};

class CMoeOeSettingsModel {
public:
    // The dialog as the window presets it, after the opening rules.
    static CMoeOeSettingsValues Open(const CL1OrderOptions& window);
    // The Defaults button: the application-wide [OES-General] values.
    static CMoeOeSettingsValues Defaults(const CL1OrderOptions& global);
    // The checks of OK, in order; on success `out` takes the values.
    static CMoeOeSettingsCheck Accept(const CMoeOeSettingsValues& v, CL1OrderOptions& out);

private:
    static void FromOptions(CMoeOeSettingsValues& v, const CL1OrderOptions& o);
};
