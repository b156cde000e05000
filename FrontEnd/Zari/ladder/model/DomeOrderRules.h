// The rules of a ladder order: which side a left click on a column sends, the checks an order
// passes before it leaves (with the warning and the control at fault), and what the window does
// after a send.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class COrderMsg;

namespace tvl::ladder {

// LeftClick 0: bid-side columns buy, ask-side columns sell; 1: the reverse; anything else, and
// every other column, sends nothing (0).
char LeftClickSide(int leftClick, int kind);

struct OrderCheckFailure {
    int warningId;
    int controlId;
};

// The first failing check of an order, in the order the trader meets them; none when it passes.
// With the order-entry bar hidden the second account and destination boxes take the focus.
std::optional<OrderCheckFailure> CheckLadderOrder(const COrderMsg& order, bool barShown,
                                                  const std::function<bool(const std::string&)>& accountKnown);

// The six items of the price menu: the first group buys when buyFirst (the click was not on a
// bid-side column), the second sells; "MKT" items carry the market keyword instead of the price.
struct PriceMenuItem {
    int command;
    std::string text;
    char side;
    bool market;
    bool stop;
};
std::vector<PriceMenuItem> PriceMenuItems(bool buyFirst, const std::string& price);

// The quantity of an order from the window: the selected preset's in the ladder layout (DefQty for
// an index outside the six); in the book layout DefQty when above 0, else the size of the position.
int DefaultOrderQuantity(bool ladderLayout, int preset, const std::array<int, 6>& presets, int defQty,
                         long long positionQty);

enum class AfterSend { CloseWindow, Prefill, ClearSymbol, ClearQtyAndPrice, Nothing };
// A window opened for one side closes once the gate took the order; nothing sent, nothing changes.
AfterSend AfterSendAction(bool oneSideWindow, bool sent, int afterAction);

} // namespace tvl::ladder
