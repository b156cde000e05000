// The ladder's hotkey rules on plain values: which range a hotkey command runs in, the quantity,
// side and price a hotkey gives, the send-now checks, the action table, the pending hotkey kept
// across a symbol change, and where the twelve hotkey buttons go.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeCancels.h"
#include "FrontEnd/Zari/ladder/model/DomeOrderRules.h"
#include "FrontEnd/Zari/ladder/model/DomeSettings.h"

class CHotKeyRow;
class CHotKeyTable;
class COrderMsg;

namespace tvl::ladder {

inline constexpr int kHotkeyButtonFirst = 1868;
inline constexpr int kHotkeyButtonCount = 12;
inline constexpr int kHotkeyEditorCommand = 33218;
// The price entry and the Buy button as focus targets of a failed check.
inline constexpr int kFocusPriceEntry = 0;
inline constexpr int kFocusBuyButton = 1219;

// The two labels a hotkey's text fields may hold instead of a value.
struct HotkeyLabels {
    std::string keep;     // keep what the bar shows
    std::string deflt;    // the application's default
};
enum class HotkeyText { Keep, Default, Value };
// An empty text counts as the default, as the send-now rules read it.
HotkeyText ClassifyHotkeyText(const std::string& text, const HotkeyLabels& labels);

// Whether a row sends at once: TransmitMode 1, or neither 2 nor 3 under hotkey mode 1 (the rule
// the accelerator table is built by).
bool HotkeySendsNow(const CHotKeyRow& row, int hotkeyMode);
// The command a hotkey button runs: the row's id, in the second range when it sends at once.
unsigned HotkeyButtonCommand(const CHotKeyRow& row, int hotkeyMode);

enum class HotkeyRun { None, Prefill, Send };
struct HotkeyDispatch {
    HotkeyRun run = HotkeyRun::None;
    unsigned id = 0;   // the row's own command id
};
// A command of the accelerator table (or a button's command): first range prefills, second
// range (id + 2000) sends; anything else is no hotkey.
HotkeyDispatch ClassifyHotkeyCommand(const CHotKeyTable& table, unsigned command);

// The side of an order hotkey: 1 buys, 2 sells; 7, 8 and 64 close (all, half, a quarter), so they
// sell a long position and buy a short one; none (0) when flat or for any other code.
char HotkeySide(int action, int position);

struct HotkeyQtyInputs {
    int position = 0;       // signed position of the window's symbol and account
    bool roundUp = false;   // [OES-Misc] RoundUp: halves and quarters in round lots
    int current = 0;        // the window's current quantity
    int box = 0;            // the number in the quantity box
};
// The quantity the prefill writes into the box; none to leave the box alone (QtyMode -3 and the
// codes that keep it). QtyMode 0 writes 0.
std::optional<int> PrefillQuantity(const CHotKeyRow& row, const HotkeyQtyInputs& in);
// The quantity a send-now hotkey sends; QtyMode 0 and -2 send the current quantity.
int SendQuantity(const CHotKeyRow& row, const HotkeyQtyInputs& in);

// The default price of a side from "OES-General".
struct HotkeyDefaultPrice {
    std::string price;
    double inc = 0;
    int typeIndex = 0;
};
struct HotkeyPriceInputs {
    HotkeyLabels labels;
    std::string entry;                    // the price entry's text
    bool priceDef = true;                 // PriceDef
    bool afterOpening = false;            // the quote has an opening price
    HotkeyDefaultPrice buy, sell, buyPre, sellPre;
    std::vector<std::string> special;     // the special price labels (market and the like)
};
struct HotkeyPrice {
    bool keep = false;      // prefill: leave the price entry as it is
    std::string text;       // the price text (number or keyword with offset)
    int typeIndex = 0;      // price-type index 1-9
};
// Resolves PriceBase with PriceOffset for a side; send also takes the entry for the keep label.
HotkeyPrice ResolveHotkeyPrice(const CHotKeyRow& row, char side, bool send, const HotkeyPriceInputs& in);
// Whether a price text holds none of the special labels, so it can be turned into a number.
bool IsComputableText(const std::string& text, const std::vector<std::string>& special);

// The second price of a send-now hotkey: SecondPriceBase (the keep label takes the second price
// box's text, a keyword split from its offset) with SecondPriceOffset. A number is read as it
// stands; a keyword is valued by keywordValue(keyword, offset), which gives 0 when it has none.
double HotkeySecondPrice(const std::string& base, double offset, const HotkeyLabels& labels, const std::string& boxText,
                         const std::function<double(const std::string&, double)>& keywordValue);

// The price-type label id of index 1-5 (0 for none) and the execution-instruction letter of
// index 6-9 (0 for none).
int PriceTypeLabelId(int typeIndex);
char ExecInstOfIndex(int typeIndex);

// The repeat count of one press; without the repeat permission the row is set to 1 for good.
int HotkeyRepeatCount(CHotKeyRow& row, bool mayRepeat);

// The send-now checks, in order; undefined time in force and side are compared as codes.
std::optional<OrderCheckFailure> CheckHotKeyOrder(const COrderMsg& order, bool barShown,
                                                  const std::function<bool(const std::string&)>& accountKnown);

enum class HotkeyActionKind {
    CancelOne, Group, CancelLeastAggressive, BroadcastSymbol, ActivateFocusWindow, ActivateNextInGroup,
    QtyUp, QtyDown, PriceUp, PriceDown, NextDestination, PreviousDestination, ToggleAggregation, Global
};
struct HotkeyAction {
    HotkeyActionKind kind = HotkeyActionKind::Global;
    CancelGroupKind group = CancelGroupKind::All;   // for Group
};
HotkeyAction HotkeyActionOf(int action);

// The pending hotkey of each kind across a symbol change, and the current hotkey.
class CDomeHotkeyState {
public:
    enum class Step { Nothing, Action, AlgoRefused, WaitForSymbol, RunNow };
    // A first-range (send false) or second-range hotkey pressed on a window showing symbol. With
    // WaitForSymbol the frame changes the symbol to symbolOut (empty: the symbol box's text). A
    // hotkey without a symbol stands for the box's text, so it waits only when that differs.
    Step Execute(const CHotKeyRow* row, unsigned id, bool send, const std::string& windowSymbol,
                 const std::string& boxText, const HotkeyLabels& labels, std::string& symbolOut);
    // A reply for the new symbol: the pending prefill first, else the pending send; cleared here.
    HotkeyRun TakePending();
    unsigned Current() const { return current_; }
    bool PrefillPending() const { return prefill_; }
    bool SendPending() const { return send_; }

private:
    unsigned current_ = 0;
    bool prefill_ = false;
    bool send_ = false;
};

// Where the hotkey buttons go below the anchor button: entry i shown at top, or hidden.
struct HotkeyButtonPlace {
    bool shown = false;
    int top = 0;
};
std::array<HotkeyButtonPlace, kHotkeyButtonCount> PlaceHotkeyButtons(const std::array<HotkeyButton, 24>& entries,
                                                                     int anchorBottom, int height);

} // namespace tvl::ladder
