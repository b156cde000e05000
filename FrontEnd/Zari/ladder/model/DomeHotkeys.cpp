// The ladder's hotkey rules: ranges, quantities, sides, prices, checks, actions, the pending
// hotkey and the button places, all on plain values so they are tested without a window.
#include "FrontEnd/Zari/ladder/model/DomeHotkeys.h"

#include <cstdlib>

#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::ladder {

using tvlgui::Trim;

// Turns a hotkey row into plain decisions: fill the order bar or send, and with which side,
// quantity, price and repeat count. HotkeyButtonCommand encodes the choice between filling and
// sending in the command id, and ClassifyHotkeyCommand reads it back. CDomeHotkeyState holds the
// state between calls: Execute marks a hotkey as pending when its symbol differs from the
// window's, and TakePending later hands it out once. CheckHotKeyOrder reports the first thing that
// keeps an order from going out.
HotkeyText ClassifyHotkeyText(const std::string& text, const HotkeyLabels& labels) {
    const std::string t = Trim(text);
    // An empty keep label must not match, or an empty text would count as Keep instead of Default.
    if (!labels.keep.empty() && t == labels.keep)
        return HotkeyText::Keep;
    if (t.empty() || t == labels.deflt)
        return HotkeyText::Default;
    return HotkeyText::Value;
}

bool HotkeySendsNow(const CHotKeyRow& row, int hotkeyMode) {
    if (row.Route == 1)
        return true;
    if (row.Route == 2 || row.Route == 3)
        return false;
    // Any other Route leaves the choice to the window's hotkey mode.
    return hotkeyMode == 1;
}

unsigned HotkeyButtonCommand(const CHotKeyRow& row, int hotkeyMode) {
    // A command in the second range means send. ClassifyHotkeyCommand subtracts the same offset to
    // get back to the row's own id.
    return row.CommandId + (HotkeySendsNow(row, hotkeyMode) ? hk::kSecondRangeOffset : 0u);
}

HotkeyDispatch ClassifyHotkeyCommand(const CHotKeyTable& table, unsigned command) {
    if (table.InCommandRange1(command))
        return {HotkeyRun::Prefill, command};
    if (table.InCommandRange2(command))
        return {HotkeyRun::Send, command - hk::kSecondRangeOffset};
    return {};
}

char HotkeySide(int action, int position) {
    switch (action) {
    case 1: return 'B';
    case 2: return 'S';
    // Closing a long position sells and closing a short one buys. A flat position gives 0, the
    // side value CheckHotKeyOrder refuses.
    case 7: case 8: case 64: return position > 0 ? 'S' : position < 0 ? 'B' : 0;
    default: return 0;
    }
}

namespace {

// The close actions' quantity (all, half, a quarter of the position); none for other actions.
std::optional<int> CloseQuantity(int action, const HotkeyQtyInputs& in) {
    switch (action) {
    // A short position is negative, while an order quantity is not: -300 closes with 300.
    case 7: return std::abs(in.position);
    case 8: return CGlobalCore::HalveQuantity(in.position, in.roundUp);
    case 64: return CGlobalCore::QuarterQuantity(in.position, in.roundUp);
    default: return std::nullopt;
    }
}

// QtyMode codes that take a share of the position.
std::optional<int> PositionShare(int mode, const HotkeyQtyInputs& in) {
    switch (mode) {
    case -1: return std::abs(in.position);
    case -4: return CGlobalCore::HalveQuantity(in.position, in.roundUp);
    case -5: return CGlobalCore::QuarterQuantity(in.position, in.roundUp);
    default: return std::nullopt;
    }
}

bool Contains(const std::string& text, const std::string& part) {
    // find reports an empty part in every text, so an empty special word would make every price
    // entry count as not computable.
    return !part.empty() && text.find(part) != std::string::npos;
}

} // namespace

std::optional<int> PrefillQuantity(const CHotKeyRow& row, const HotkeyQtyInputs& in) {
    // Tested before the close actions, so -3 yields no prefill quantity even for them.
    if (row.Quantity == -3)
        return std::nullopt;
    if (auto q = CloseQuantity(row.Action, in))
        return q;
    // Zero is a real prefill value here, whereas SendQuantity treats it as not set and uses the
    // current quantity.
    if (row.Quantity >= 0)
        return row.Quantity;
    if (auto q = PositionShare(row.Quantity, in))
        return q;
    if (row.Quantity == -2)
        return in.current;
    return std::nullopt;
}

// The close actions win over the row's Quantity. -3 takes the box quantity, and what is left, such
// as 0 or -2, falls back to the current one.
int SendQuantity(const CHotKeyRow& row, const HotkeyQtyInputs& in) {
    if (auto q = CloseQuantity(row.Action, in))
        return *q;
    if (row.Quantity >= 1)
        return row.Quantity;
    if (auto q = PositionShare(row.Quantity, in))
        return *q;
    if (row.Quantity == -3)
        return in.box;
    return in.current;
}

bool IsComputableText(const std::string& text, const std::vector<std::string>& special) {
    for (const std::string& s : special)
        if (Contains(text, s))
            return false;
    return true;
}

HotkeyPrice ResolveHotkeyPrice(const CHotKeyRow& row, char side, bool send, const HotkeyPriceInputs& in) {
    HotkeyPrice out;
    out.typeIndex = row.OrderType;
    const std::string base = Trim(row.LimitBase);
    if (!in.labels.keep.empty() && base == in.labels.keep) {
        if (!send) {
            out.keep = true;
            return out;
        }
        std::string b;
        double off = 0;
        // A sent order needs an actual price text, so the entry is split into base and offset and
        // put together again. A prefill only reports keep and leaves the text empty.
        ParsePriceStr(in.entry, b, off);
        out.text = PriceAndIncToStr(b, off);
        return out;
    }
    if (base == in.labels.deflt) {
        // Without default prices the text stays empty and the row's own order type stands.
        if (!in.priceDef)
            return out;
        const bool buy = IsBuyOrder(side);   // no side prices as a sell
        const HotkeyDefaultPrice& d = in.afterOpening ? (buy ? in.buy : in.sell) : (buy ? in.buyPre : in.sellPre);
        out.text = PriceAndIncToStr(d.price, d.inc);
        // The default brings its own price type, which replaces the row's.
        out.typeIndex = d.typeIndex;
        return out;
    }
    if (Contains(base, "(Current)")) {
        const std::string& entry = in.entry;
        // A parenthesis marks a keyword entry that may have its own offset. The two offsets add
        // up: 0.02 in the entry and 0.01 in the row give 0.03.
        if (entry.find('(') != std::string::npos) {
            std::string b;
            double off = 0;
            ParsePriceStr(entry, b, off);
            out.text = PriceAndIncToStr(b, off + row.LimitOffset);
        } else if (IsComputableText(entry, in.special)) {
            out.text = DoubleToString(StringToDouble(entry) + row.LimitOffset, false);
        } else {
            // An entry holding a special word cannot be calculated with, so it is taken over and
            // the row's offset is not applied.
            out.text = entry;
        }
        return out;
    }
    out.text = PriceAndIncToStr(base, row.LimitOffset);
    return out;
}

int PriceTypeLabelId(int typeIndex) {
    static constexpr int kIds[] = {0, 2823, 2824, 2712, 2713, 2714};
    // Covers indexes 1 to 5. Those from 6 to 9 belong to ExecInstOfIndex, so an index has a label
    // id or a letter, not both.
    return typeIndex >= 1 && typeIndex <= 5 ? kIds[typeIndex] : 0;
}

char ExecInstOfIndex(int typeIndex) {
    static constexpr char kLetters[] = {'R', 'P', 'M', 'T'};
    return typeIndex >= 6 && typeIndex <= 9 ? kLetters[typeIndex - 6] : 0;
}

double HotkeySecondPrice(const std::string& base, double offset, const HotkeyLabels& labels, const std::string& boxText,
                         const std::function<double(const std::string&, double)>& keywordValue) {
    std::string text = Trim(base);
    if (ClassifyHotkeyText(base, labels) == HotkeyText::Keep) {
        double boxOffset = 0;
        ParsePriceStr(Trim(boxText), text, boxOffset);
        // When the box's price is kept, the row's offset is added on top of the one already in the
        // box.
        offset += boxOffset;
    }
    if (text.empty())
        return 0;
    // A digit makes the text a number unless it starts with a parenthesis. Other texts go to
    // keywordValue, and without that function the result is 0.
    if (text.find_first_of("0123456789") != std::string::npos && text[0] != '(')
        return StringToDouble(text) + offset;
    return keywordValue ? keywordValue(text, offset) : 0;
}

int HotkeyRepeatCount(CHotKeyRow& row, bool mayRepeat) {
    // Writes to the caller's row, so the count stays at 1 after this call. Counts below 1 still
    // run once.
    if (!mayRepeat)
        row.RepeatCount = 1;
    return row.RepeatCount < 1 ? 1 : row.RepeatCount;
}

std::optional<OrderCheckFailure> CheckHotKeyOrder(const COrderMsg& o, bool barShown,
                                                  const std::function<bool(const std::string&)>& accountKnown) {
    // The account and destination controls to focus depend on whether the bar is shown.
    const int acctBox = barShown ? 1160 : 1163;
    const int destBox = barShown ? 1162 : 1164;
    if (o.Qty <= 0)
        return OrderCheckFailure{2881, 1154};
    if (Trim(o.Sym).empty())
        return OrderCheckFailure{2882, 1207};
    const std::string dest = Trim(o.Dest);
    if (dest.empty())
        return OrderCheckFailure{2883, destBox};
    const std::string acct = Trim(o.Acct);
    if (acct.empty())
        return OrderCheckFailure{2884, acctBox};
    if (accountKnown && !accountKnown(acct))
        return OrderCheckFailure{2885, acctBox};
    if (o.Tif == 0 || o.Tif == '?')
        return OrderCheckFailure{2887, 1217};
    if (o.Side == 0)
        return OrderCheckFailure{2888, kFocusBuyButton};
    // This destination is exempt from the price checks below, and the comparison is exact in case.
    if (dest != "SWIPE") {
        // The small threshold treats a price of practically zero as missing, and negative prices
        // fail as well.
        if (o.PriceType == 5 && o.LmtPrice < 1e-10)
            return OrderCheckFailure{2889, kFocusPriceEntry};
        if (o.PriceType == 7 && o.StpPrice < 1e-10)
            return OrderCheckFailure{2890, kFocusPriceEntry};
        if (o.PriceType == 0)
            return OrderCheckFailure{2891, kFocusPriceEntry};
    }
    return std::nullopt;
}

HotkeyAction HotkeyActionOf(int action) {
    using K = HotkeyActionKind;
    // Group actions are recognised first, so the switch sees only the rest, and an action it does
    // not list is passed on as Global.
    if (auto g = GroupOfAction(action))
        return {K::Group, *g};
    switch (action) {
    case 9: return {K::CancelOne};
    case 63: return {K::CancelLeastAggressive};
    case 27: return {K::BroadcastSymbol};
    case 30: return {K::ActivateFocusWindow};
    case 33: return {K::ActivateNextInGroup};
    case 48: return {K::QtyUp};
    case 49: return {K::QtyDown};
    case 50: return {K::PriceUp};
    case 51: return {K::PriceDown};
    case 52: return {K::NextDestination};
    case 53: return {K::PreviousDestination};
    case 62: return {K::ToggleAggregation};
    default: return {K::Global};
    }
}

CDomeHotkeyState::Step CDomeHotkeyState::Execute(const CHotKeyRow* row, unsigned id, bool send,
                                                 const std::string& windowSymbol, const std::string& boxText,
                                                 const HotkeyLabels& labels, std::string& symbolOut) {
    if (send && send_)
        return Step::Nothing;   // one send-now hotkey waits for its symbol; later ones are ignored
    // Set even when no row was found, but not when a waiting send has just blocked the call.
    current_ = id;
    if (row == nullptr)
        return Step::Nothing;
    if (row->Kind == hk::kKindAction)
        return Step::Action;
    if (row->Kind != hk::kKindOrder)
        return Step::Nothing;
    if (row->IsAlgo)
        return Step::AlgoRefused;
    const std::string sym = Trim(row->Symbol);
    // The row's own symbol wins over the text in the symbol box.
    const std::string wanted = sym.empty() ? Trim(boxText) : sym;
    if (sym != labels.keep && !wanted.empty() && wanted != windowSymbol) {
        (send ? send_ : prefill_) = true;
        // Empty when the wanted symbol came from the box instead of the row.
        symbolOut = sym;
        // A send waits in both cases, so that it does not run against the window's old symbol.
        if (send || !sym.empty())
            return Step::WaitForSymbol;
        // A prefill from the symbol box's text fills the bar now as well.
        return Step::RunNow;
    }
    return Step::RunNow;
}

HotkeyRun CDomeHotkeyState::TakePending() {
    // Hands out one pending run per call, the prefill first. With both pending, the send needs a
    // second call, and until then Execute ignores further send-now hotkeys.
    if (prefill_) {
        prefill_ = false;
        return HotkeyRun::Prefill;
    }
    if (send_) {
        send_ = false;
        return HotkeyRun::Send;
    }
    return HotkeyRun::None;
}

std::array<HotkeyButtonPlace, kHotkeyButtonCount> PlaceHotkeyButtons(const std::array<HotkeyButton, 24>& entries,
                                                                     int anchorBottom, int height) {
    std::array<HotkeyButtonPlace, kHotkeyButtonCount> out{};
    bool first = true;
    int top = 0;
    for (int i = 0; i < kHotkeyButtonCount; ++i) {
        if (entries[static_cast<std::size_t>(i)].command == 0)
            continue;
        // Unused entries take no room. With anchorBottom 100 and height 20, the first button is at
        // 106 if it is entry 0 and at 107 otherwise. The one after 106 is at 127.
        top = first ? anchorBottom + (i == 0 ? 6 : 7) : top + height + 1;
        first = false;
        out[static_cast<std::size_t>(i)] = {true, top};
    }
    return out;
}

} // namespace tvl::ladder
