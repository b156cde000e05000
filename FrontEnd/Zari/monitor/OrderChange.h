// The order change of one working order: the change dialog's values filled from the order, their
// validation against the starting values, the quantity-increase test, the keypad quantity units,
// and the replace built from the order and the accepted values with the destination's defaults.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class COrderMsg;
class COrderUpdateItem;

namespace tvl::monitor {

class IMonitorTexts;

// The values of the order change dialog (its controls' ids in brackets).
struct ChangeValues {
    std::string typeText;   // 1139
    std::string tifText;    // 1217
    bool allOrNone = false, doNotIncrease = false, doNotReduce = false;  // 1140, 1149, 1150
    int leavesQty = 0;      // 1009
    int qty = 0;            // 1307
    std::string secondPrice;  // 1134
    std::string symbol, destination, sideText, account;  // 1665, 1015, 1016, 1001
    bool trailing = false;  // 1842
    double trailAmt = 0.0, trailInc = 0.0;  // 1359, 1360
    std::time_t goodTill = 0;  // 2298
    std::string priceText;  // 101
    std::string displayText;  // 2224: a number, or the whole-quantity item
    char instrument = 'E';
    int recordId = 0;
    int orderFlags = 0, orderFlags2 = 0;
    int displayQty = 0;     // the validated display size
};

// The dialog's controls by id.
namespace ctl {
enum : int {
    Account = 1001, Change = 1002, DateLabel = 1003, Leaves = 1009, Destination = 1015, Side = 1016,
    SecondPrice = 1134, Type = 1139, AllOrNone = 1140, DoNotIncrease = 1149, DoNotReduce = 1150,
    SecondSpin = 1151, Tif = 1217, QtySpin = 1320, Qty = 1307, TrailAmt = 1359, TrailInc = 1360,
    TrailAmtSpin = 1364, TrailIncSpin = 1365, Symbol = 1665, Trailing = 1842, Display = 2224, GoodTill = 2298,
    Price = 101,
};
} // namespace ctl

// The dialog's starting values for the order: quantities, prices and the price and type texts by
// the order's price type.
ChangeValues ChangeValuesFromOrder(const COrderUpdateItem& order, const IMonitorTexts& texts);

struct ChangeCheck {
    bool ok = true;
    int textId = 0;   // the refusal's text
    int control = 0;  // the control that gets the focus
};
// What ValidateChange needs besides the values: whether trailing edits are enabled and the
// destination's real destination (for "GTD").
struct ChangeContext {
    bool trailEditsEnabled = false;
    std::string realDest;
};

// A good-till date as the dialog holds it: midnight UTC of YYYYMMDD (0 for a text that is no
// date), and back to YYYYMMDD.
std::time_t GoodTillFromDate(const std::string& yyyymmdd);
std::string GoodTillDateText(std::time_t goodTill);
// Checks the values against the starting values; v.displayQty is set on the way.
ChangeCheck ValidateChange(ChangeValues& v, const ChangeValues& start, const ChangeContext& ctx,
                           const IMonitorTexts& texts);
bool IsQuantityIncreaseOnly(const ChangeValues& v, const ChangeValues& start, const IMonitorTexts& texts);
// Price texts that mean the same price; a valid price text of the dialog.
bool SamePrice(const std::string& a, const std::string& b);
bool IsValidPriceText(const std::string& text, bool zeroAllowed, const IMonitorTexts& texts);
// A stop type fits a number or a quote reference, or no price yet; not a bare label such as "MKT".
bool PriceTakesStopType(const std::string& priceText, const std::string& decimal);

// What the type and time-in-force lists depend on: the station's words, its light mode and the
// stop-sell bit of the login reply's flags.
struct ChangeListRights {
    std::uint32_t features = 0, features3 = 0;
    std::uint32_t regionFlags = 0;  // bit 0x8: the good-till choice
    char liteMode = 0;              // counts only while Features3 bit 0x20 is set
    bool loginStopSell = false;     // bit 0 of the login reply's Flags
    bool japanSymbol = false;       // the order's symbol is Japanese: the plain list adds type 28
};
// Stop-sell: Features bit 0x100 and the login bit, and the order's OrderFlags bits 2 and 3 read 1, 0.
bool StopSellAllowed(const ChangeListRights& r, int orderFlags);
// Trailing stop: Features bit 0x10000, and OrderFlags bit 17 set and bit 3 clear.
bool TrailingStopAllowed(const ChangeListRights& r, int orderFlags);
// The type list's labels as text ids, and the time-in-force list's labels.
std::vector<int> ChangeTypeLabelIds(const ChangeListRights& r, int orderFlags);
// The type list's labels as the dialog shows them: the ids' texts, then price type 28's fixed
// label for a Japanese symbol in the plain list.
std::vector<std::string> ChangeTypeLabels(const ChangeListRights& r, int orderFlags, const IMonitorTexts& texts);
std::vector<std::string> ChangeTifLabels(const ChangeListRights& r, const IMonitorTexts& texts);

// One spin step of the quantity, kept between min and max (max 0: none). A step of -1 steps by the
// absolute position, or by QtyToOpen while there is no position.
int StepChangeQty(int qty, int delta, int step, int minQty, int maxQty, int position, int qtyToOpen);

// The keypad's quantity: the unit by QtyUnits, thousands flag and digit n.
int KeypadQuantity(int qtyUnits, bool thousands, int n);

// The destination's defaults for a replace (none: no destination record).
struct DestinationDefaults {
    int minQty = 0;
    char pegLetter = 0;
    double pegDiff = 0.0;
    double pegPrice = 0.0;  // the destination's peg price expression read against the quote
    double discretion = 0.0;
    bool discretionOn = false;
};

// The shell's price-type rule: turns the price and type texts into the order's price type, prices
// and flags (the order entry's rule).
using ApplyPriceTypeFn =
    std::function<void(COrderMsg& order, const std::string& priceText, const std::string& typeText, double offset)>;

struct ChangeReplaceInputs {
    ApplyPriceTypeFn applyPriceType;
    std::optional<DestinationDefaults> destination;
    bool trailingAllowed = false;  // Features bit 0x10000
};
// The replace of the order with the accepted values: OldQty, LvsQty moved by the change of the
// total, reasons Replace (and QtyIncrease), the price type, trailing, and the destination defaults.
void BuildChangeReplace(COrderMsg& msg, const COrderUpdateItem& order, const ChangeValues& v,
                        const ChangeValues& start, const ChangeReplaceInputs& in, const IMonitorTexts& texts);

// Market price types (the quote-free ones).
bool IsMarketPriceType(int priceType);

} // namespace tvl::monitor
