// Ladder order rules.
// The checks name the warning text and the control that takes the focus.
#include "FrontEnd/Zari/ladder/model/DomeOrderRules.h"

#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::ladder {
namespace {
// Holds the decisions around sending a ladder order: the side of a click, the checks before
// sending, the price menu, the quantity and the step after a send. The functions keep no state and
// work from their arguments alone, so the caller supplies settings, position and account lookup.
// Texts count as empty here when they hold only spaces and tabs.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
} // namespace

char LeftClickSide(int leftClick, int kind) {
    const bool bidSide = kind == kBidTotal || kind == kBidSize;
    const bool askSide = kind == kAskSize || kind == kAskTotal;
    if ((leftClick != 0 && leftClick != 1) || (!bidSide && !askSide))
        return 0;
    // With leftClick 1 the ask columns buy, so a click on kAskSize gives 'B' and one on kBidSize
    // gives 'S'.
    const bool buy = leftClick == 0 ? bidSide : askSide;
    return buy ? 'B' : 'S';
}

std::optional<OrderCheckFailure> CheckLadderOrder(const COrderMsg& o, bool barShown,
                                                  const std::function<bool(const std::string&)>& accountKnown) {
    // Account and destination each have two boxes, and the focus must go to the one that belongs
    // to the current bar state.
    const int acctBox = barShown ? 1160 : 1163;
    const int destBox = barShown ? 1162 : 1164;
    if (o.Qty <= 0)
        return OrderCheckFailure{2893, 1154};
    if (Trim(o.Sym).empty())
        return OrderCheckFailure{4667, 1207};
    const std::string acct = Trim(o.Acct);
    if (acct.empty())
        return OrderCheckFailure{2904, acctBox};
    // An empty accountKnown function skips the lookup; otherwise it receives the trimmed account,
    // not the text as typed.
    if (accountKnown && !accountKnown(acct))
        return OrderCheckFailure{2895, acctBox};
    if (Trim(o.Dest).empty())
        return OrderCheckFailure{2896, destBox};
    if (o.Tif == 0)
        return OrderCheckFailure{2905, 1217};
    // Only price type 8 has its limit tested, so an order of another type passes with a zero
    // limit.
    if (o.PriceType == 8 && o.LmtPrice <= 0)
        return OrderCheckFailure{3978, 1209};
    return std::nullopt;
}

std::vector<PriceMenuItem> PriceMenuItems(bool buyFirst, const std::string& price) {
    // Command ids belong to menu positions, not to sides: 32938 is the first group's priced item
    // and sells when buyFirst is false. The side field must therefore decide the direction.
    const char first = buyFirst ? 'B' : 'S', second = buyFirst ? 'S' : 'B';
    auto word = [](char side) { return std::string(side == 'B' ? "Buy" : "Sell"); };
    return {
        {32938, word(first) + " @ " + price, first, false, false},
        {33087, word(first) + " @ " + price + " STP", first, false, true},
        {33088, word(first) + " @ MKT", first, true, false},
        {33091, word(second) + " @ " + price, second, false, false},
        {33089, word(second) + " @ " + price + " STP", second, false, true},
        {33090, word(second) + " @ MKT", second, true, false},
    };
}

int DefaultOrderQuantity(bool ladderLayout, int preset, const std::array<int, 6>& presets, int defQty,
                         long long positionQty) {
    // An index such as 6 or -1 returns defQty as it stands, even when that is zero or negative.
    if (ladderLayout)
        return preset >= 0 && preset < 6 ? presets[static_cast<std::size_t>(preset)] : defQty;
    if (defQty > 0)
        return defQty;
    // A short position counts by its size, so -300 gives 300; the size is capped before narrowing
    // so that it cannot wrap.
    const long long size = positionQty < 0 ? -positionQty : positionQty;
    return size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(size);
}

AfterSend AfterSendAction(bool oneSideWindow, bool sent, int afterAction) {
    // An order the gate refused, or the trader answered No, stays in the bar as typed.
    if (!sent)
        return AfterSend::Nothing;
    // This comes before afterAction, so a one-side window closes whatever that setting says.
    if (oneSideWindow)
        return AfterSend::CloseWindow;
    switch (afterAction) {
    case 3: return AfterSend::Prefill;
    case 0: return AfterSend::ClearSymbol;
    case 1: return AfterSend::ClearQtyAndPrice;
    default: return AfterSend::Nothing;
    }
}

} // namespace tvl::ladder
