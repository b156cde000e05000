// The options window's order fields as texts, the checks they pass before an order is built from
// them, and the option order they make: side, quantity, display, account, route, open/close, covered.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class COrderMsg;

namespace tvl::optoe {

// What the order fields hold when a send starts.
struct OoeFields {
    std::string OptionSymbol, Underlying, Expiry, Strike, PutCall;
    int Qty = 0;
    std::string Display;  // the display quantity box: text 3537 (the whole quantity) or a number
    std::string Price, PriceType, Stop;
    std::string Tif, Account, Dest, OpenClose, Currency;
    // The routing box (1163): the swipe list of a "SWIPE" order, or string 2600 for the default list.
    std::string Routing;
    bool Covered = false, OrderFlag = false;
};

// The first field that fails its check: the warning's text id and the control that takes the focus.
struct OoeFieldFailure {
    int TextId = 0;
    int CtrlId = 0;
    bool operator==(const OoeFieldFailure&) const = default;
};

// What the checks and the order need of the application.
struct OoeOrderRules {
    std::function<std::string(int)> Text;
    std::function<bool(const std::string&)> IsValidPrice;
    // The account's flag word; none for an account the cache does not know.
    std::function<std::optional<std::uint32_t>(const std::string&)> AccountFlags;
    std::function<char(const std::string&)> SideCode;  // a side text's code ('B', 'S', ...)
    std::function<char(const std::string&)> TifCode;   // a time-in-force text's code
    int Position = 0;                // the account's position in the series
    bool ExtraFields = false;        // the extra order fields bar is on
    std::string CoveredSetting;      // [OES-Ooe] "Covered"
};

constexpr std::uint32_t kAcctOpenCloseFlag = 0x200;

// Text 6543 (close) for a buy while short or a sell while long, 6542 (open) otherwise; a side
// that is neither gives open while flat and nothing while a position stands.
std::string OpenCloseForSide(const std::string& side, int position, const std::function<std::string(int)>& text);

// The checks in their order; the first failure ends them. An account without the open/close flag
// takes the open/close text of the side (written into the fields).
std::optional<OoeFieldFailure> CheckOrderFields(OoeFields& f, const std::string& side, const OoeOrderRules& r);

// 'C' only for the close text itself (compared with text 6543, whatever the language calls it).
char OpenCloseCode(const std::string& text, const std::function<std::string(int)>& textOf);
// 'C' when covered: the check box while the extra fields show, else the "Covered" setting equal to
// text 4604.
char CoveredCode(bool checked, const OoeOrderRules& r);
// The display quantity: the order quantity for text 3537 (or an empty box), else the number.
int DisplayQuantity(const std::string& box, int qty, const std::function<std::string(int)>& textOf);

// The order's instrument, symbol, side, quantities, account, destination, time in force,
// open/close, covered and (with the extra fields) currency and order flag; prices are the
// caller's (the order sender's price types).
void BuildWindowOrder(const OoeFields& f, const std::string& side, const OoeOrderRules& r, COrderMsg& o);

// The staged desk order an order must match in desk-order mode.
struct OoeDeskOrder {
    int RecordId = 0;
    std::string Symbol;
    char Side = 0;
    bool StoredFlag = false;  // the dropped desk text's flag
};
// The desk-order checks: a message text when the order may not go (no desk order, another symbol,
// another side); otherwise the order is tied to the desk order (parent id and flags).
std::optional<std::string> TieToDeskOrder(COrderMsg& o, const std::optional<OoeDeskOrder>& desk);

} // namespace tvl::optoe
