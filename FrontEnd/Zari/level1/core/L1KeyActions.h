// The key actions of hotkey rows in the Level 1 window, the cancel actions with their questions,
// the checks of a hotkey order before it goes out, and the price-step hook's rule.
#pragma once
#include <functional>
#include <string>

class COrderMsg;
class IL1SendHost;

enum class L1KeyAct {
    Global,            // the application-wide action
    CancelOne,         // one open order of the symbol, with confirmation
    FocusQty,
    OrderAttributes,
    CancelOrders,      // by filter
    CancelMostAggr,    // by mode
    CancelLeastAggr,
    LinkSymbol,
    ReturnToSender,
    ToggleQuickOe,
    Clear,
    NextInLinkGroup,
    QtyStep,           // Step +1 / -1
    PriceStep,         // Step +1 / -1
    DestStep,          // Step +1 next / -1 previous
};

struct CL1KeyActionDef {
    L1KeyAct Act = L1KeyAct::Global;
    int Step = 0;
    int TextId = 0, CaptionId = 0; // the question of a cancel action
    int Code = 0;                  // the cache's filter or mode
};

CL1KeyActionDef L1KeyActionFor(int actionCode);

// Whether an order's side character falls under a cancel filter (59 all, 60 buys, 61 sells,
// 62 short sales, 63 sells and short sales).
bool L1SideInCancelFilter(char side, int filter);

// The next or previous entry of a list, wrapping at the ends; -1 for an empty list.
int L1StepIndex(int current, int count, int step);

// The price a hotkey order's type needs: 2889 a limit without limit price, 2890 a stop without stop
// price, 2891 no price type; 0 when it has what it needs.
int L1HotkeyPriceCheck(const COrderMsg& order);
// The first failing check of a hotkey order as its text id, 0 when it may be sent.
int L1HotkeyOrderCheck(const COrderMsg& order, const IL1SendHost& host);

// The price-step hook: whether an arrow may step the price. A keyword price with PriceDef on is
// first replaced by the side's default (computeDefault gets true for the buy side and answers the
// new text); unknown sides leave the price alone.
struct CL1PriceStep {
    bool Step = true;
    bool Replace = false;
    std::string Text{};
};
CL1PriceStep L1BeforePriceStep(const std::string& price, const std::string& side, bool priceDef,
                               const std::function<std::string(bool buy)>& computeDefault);

// A question text with its first "%s" replaced by the symbol (texts without one stay as they are).
std::string L1FormatWithSymbol(const std::string& text, const std::string& symbol);

// A text of the key actions and hotkey checks from the language library, with its English form
// when the library has none.
std::string L1KeyText(int id);
