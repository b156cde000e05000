// OK checks of the order and action hotkey editors, and the tables of algo strategies and action
// descriptions they show.
#include "FrontEnd/Zari/oesettings/core/HotkeyEditRules.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyCodes.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotkeyList.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace hk {
namespace {

std::string Upper(std::string s)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // characters above 127 have where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string StripAlgoMark(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != '*')
            out += c;
    return out;
}

} // namespace

// Compares with the texts of the current language, exactly and with case, so the side must be
// passed as displayed.
bool IsCloseSide(const std::string& side)
{
    return side == HkText(3230) || side == HkText(6103) || side == kCloseQuarter;
}

// The name is looked up without its "*" but with its case, so "*LIME" and "LIME" give the same
// list and "lime" gives the empty one. The returned reference is to static data and stays valid.
const std::vector<std::string>& AlgoStrategies(const std::string& destination)
{
    static const std::vector<std::string> lime = {"CLOSE", "DARKSWEEP", "FLOAT", "IS",  "JUICE",
                                                  "POV",   "SCALEPOV",  "SORT",  "TWAP", "VWAP"};
    static const std::map<std::string, std::vector<std::string>> table = {
        {"BAML", {"INSTINCT", "GETDONE", "BLOCKSEEKER", "SMA", "IS", "VWAP", "TWAP", "POV", "QMOC", "CUSTOM1",
                  "CUSTOM2", "CUSTOM3", "CUSTOM4"}},
        {"CITADEL", {"VWAP", "TWAP", "POV", "ARRIVAL", "SMART"}},
        {"CLEARPOOL", {"AP", "AUCTION", "DARKAGG", "POV", "SOR", "TWAP", "VWAP"}},
        {"ITG", {"POSIT MKTPLACE", "ACTIVE", "RAIDER", "SLIMIT", "VWAP", "TWAP", "VOL PARTICIPATION",
                 "DYNAMIC IS", "OPEN", "CLOSE", "ALLOCATOR", "CUSTOM"}},
        {"LIME", lime},
        {"WEDBUSH", lime},
    };
    static const std::vector<std::string> none;
    const auto it = table.find(StripAlgoMark(destination));
    return it == table.end() ? none : it->second;
}

bool IsAlgoDestinationName(const std::string& name)
{
    // An empty strategy list is what marks a name as no algo destination, so a new destination
    // needs at least one strategy in the table.
    return !AlgoStrategies(name).empty();
}

// Runs the checks in order and returns the first failure; `out` is written only after the last
// one, so a refused edit leaves it unchanged. `edited` must point to the row inside `list`, not to
// a copy, because the duplicate searches skip it by address.
HkEditFailure CheckOrderEdit(const HkOrderEdit& in, const CHotkeyList& list, const CHotKeyRow* edited,
                             CHotKeyRow& out)
{
    const std::string text2600 = HkText(2600), text6101 = HkText(6101);
    // The "*" in the destination text is what makes the order an algo order. It is tested on the
    // raw input, since StripAlgoMark removes it before the destination is stored.
    const bool algo = in.destination.find('*') != std::string::npos;
    // 2. quantity, 3. second quantity
    int quantity = 0;
    // For a close side the quantity text is not even read, and the row gets 0.
    if (!IsCloseSide(in.side))
        quantity = QuantityFromText(in.quantity);
    const int secondQty = algo ? 0 : SecondQtyFromText(in.secondQty);
    // 4. limit price
    const std::string limit = tvlgui::Trim(in.limitPrice);
    // The emptiness test keeps a blank price from being refused when the language text is itself
    // empty.
    if (limit == HkText(2817) && in.destination != kSwipe && !limit.empty())
        return {2902, {}, 1178};
    std::string limitBase, stopBase;
    double limitOffset = 0, stopOffset = 0;
    ParsePriceStr(limit, limitBase, limitOffset);
    // 5. the book destination
    if (in.destination == HkText(3543) && !in.destination.empty()) {
        if (!in.strategy.empty())
            return {4455, {}, 1524};
        if (in.account == text2600)
            return {3544, {}, 1524};
    }
    // 6. stop price
    ParsePriceStr(tvlgui::Trim(in.stopPrice), stopBase, stopOffset);
    // 7. algo needs a strategy
    if (algo && tvlgui::Trim(in.strategy).empty())
        return {0, kStrategyRequired, 1524};
    // 8. strategy in upper case
    const std::string strategy = in.strategy == text6101 ? in.strategy : Upper(in.strategy);
    // 9. count
    if (in.countEnabled && (in.count < 1 || in.count > 100))
        return {4456, {}, 2164};
    // 10. a key
    if (in.key == 0)
        return {4643, {}, 1377};
    // 11. key used by another row
    const bool keyChanged = !edited || edited->VirtualKey != in.key || edited->Modifiers != in.modifiers;
    // The search runs only if the combination differs from the edited row's. A row that already
    // shares its key with another can thus still have its other fields changed; the name check
    // below works the same way.
    if (keyChanged && list.IsKeyUsed(in.key, in.modifiers, edited))
        return {4458, {}, 1377};
    // 12. name used by another row
    if (!in.name.empty() && (!edited || edited->Name != in.name) && list.IsNameUsed(in.name, edited))
        return {4459, {}, 1670};

    // From here nothing can fail. The comparisons with `edited` are finished, so `out` may be that
    // same row.
    out.Action = ActionFromText(in.side);
    out.Symbol = in.symbol;
    out.Quantity = quantity;
    out.SecondQty = secondQty;
    out.LimitBase = limitBase;
    out.LimitOffset = limitOffset;
    out.StopBase = stopBase;
    out.StopOffset = stopOffset;
    out.OrderType = CHotKeyRow::OrderTypeFromText(in.orderType);
    out.Account = in.account;
    // The mark is dropped from the stored name; IsAlgo alone carries it from here on.
    out.Destination = StripAlgoMark(in.destination);
    out.IsAlgo = algo;
    out.Tif = in.tif;
    out.Currency = algo ? std::string() : in.currency;
    out.Strategy = strategy;
    out.Route = in.route;
    // An empty step is read as 0, and an algo order has no step whatever the control holds.
    out.PriceStep = algo ? 0.0 : tvl::Atof(in.priceStep.empty() ? "0" : in.priceStep);
    out.Name = in.name;
    // With the count control disabled the row keeps its earlier count, raised to at least 1: 5
    // stays 5, and 0 becomes 1.
    out.RepeatCount = in.countEnabled ? in.count : std::max(1, out.RepeatCount);
    out.VirtualKey = static_cast<std::uint16_t>(in.key);
    out.Modifiers = static_cast<std::uint16_t>(in.modifiers);
    out.Version1 = true;
    return {};
}

// Looks in the single ids first, then in three runs where action and text ids rise together: 22 to
// 26 give 4651 to 4655, 30 to 42 give 4481 to 4493, and 45 to 53 give 4495 to 4503. A new action
// inside a run would shift nothing by itself; its text id must fit the run or go into the map.
int ActionDescriptionId(int action)
{
    static const std::map<int, int> singles = {
        {10, 4468}, {11, 4469}, {12, 4470}, {13, 4471}, {14, 4649}, {15, 4645}, {16, 4646}, {17, 4644},
        {18, 4647}, {19, 4648}, {20, 4478}, {21, 4479}, {27, 4480}, {43, 4656}, {44, 4494}, {54, 4657},
        {55, 4658}, {56, 4659}, {60, 4660}, {61, 4515}, {62, 7425}, {63, 7450}};
    if (const auto it = singles.find(action); it != singles.end())
        return it->second;
    if (action >= 22 && action <= 26)
        return 4651 + action - 22;
    if (action >= 30 && action <= 42)
        return 4481 + action - 30;
    if (action >= 45 && action <= 53)
        return 4495 + action - 45;
    return 0;
}

int ActionNoteId(int action)
{
    // Actions 22 to 26 map to notes 4519 to 4523.
    if (action >= 22 && action <= 26)
        return 4519 + action - 22;
    switch (action) {
    case 30: return 4516;
    case 46: return 4517;
    case 52:
    case 53: return 4518;
    default: return 0;
    }
}

std::string ActionDescription(int action)
{
    // Actions 9 and 66 are handled before the id look-up, which returns 0 for both and would give
    // an empty text.
    if (action == 9)
        return HkText(4527);
    if (action == 66)
        return "Cancel all orders for the selected symbols (Stock Watch, Position Summary, Trading Monitor)";
    const int id = ActionDescriptionId(action);
    return id ? HkText(id) : std::string();
}

std::string ActionNote(int action)
{
    if (action == 9)
        return HkText(4528);
    if (action == 66)
        return "Also cancels all open orders for current symbol in order entry windows";
    const int id = ActionNoteId(action);
    return id ? HkText(id) : std::string();
}

// Checks only and writes nothing; the caller stores the values. `row` must be the list's own row,
// because it is skipped by address.
HkEditFailure CheckActionEdit(int key, unsigned modifiers, const std::string& name, const CHotKeyRow& row,
                              const CHotkeyList& list, bool cancelDialog, int cancelChoice)
{
    if (cancelDialog && cancelChoice < 0)
        return {4529, {}, 1351};
    const bool differs = key != row.VirtualKey || modifiers != row.Modifiers;
    // Unlike an order hotkey, an action may be left without a key. Key 0 must skip the search, or
    // it would match other rows that have none.
    if (key != 0 && differs && list.IsKeyUsed(key, modifiers, &row))
        return {4458, {}, 1377};
    if (name != row.Name && !name.empty() && list.IsNameUsed(name, &row))
        return {4459, {}, 1670};
    return {};
}

} // namespace hk
