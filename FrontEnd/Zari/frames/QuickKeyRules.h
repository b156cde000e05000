// What a key pressed in an order-entry window does: preset quantities, exact quantities, price
// steps, the transmit key, position shortcuts and letter shortcuts for destinations. Keys are named
// by their virtual-key codes; the window turns its key events into QuickKeyInput and applies the
// outcome to its controls.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tvl::frames {

namespace vk {
constexpr int Clear = 0x0C, Return = 0x0D, Control = 0x11, PageUp = 0x21, PageDown = 0x22, End = 0x23,
              Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D;
}

struct QuickKeySettings {
    bool TransmitKey = true;     // [OES-Misc] TransmitKey
    bool EnterXmit = false;      // [OES-Misc] EnterXmit
    bool RoundUp = false;        // [OES-Misc] RoundUp
    bool ExactQty = false;       // [OES-QuickOE] ExactQty
    bool ShiftThousands = false; // [OES-QuickOE] ShiftThousands
    bool AltDisplayQty = false;  // [OES-QuickOE] AltDisplayQty
    int QtyUnits = 0;            // [OES-QuickOE] QtyUnits
};

struct QuickKeyInput {
    int Key = 0;            // virtual-key code; digits '0'-'9' from either keyboard, letters 'A'-'Z'
    bool Keypad = false;    // the key came from the numeric keypad (not an extended key)
    bool NumLock = true;
    bool Ctrl = false, Shift = false, Alt = false;
    bool AutoRepeat = false;
    bool OrderEntryCheck = false; // the window's answer, asked before arrows step the price
    bool HasDisplayQty = false;   // a display-quantity control is present
    bool DisplayQtyIsCombo = false;
    int Position = 0;             // the window's signed position quantity
};

struct QuickKeyOutcome {
    enum Kind {
        None,
        Transmit,          // the window's transmit action
        ClearQty,          // empty the quantity
        AppendQty,         // append Text to the quantity
        SetQty,            // the quantity becomes Text
        SetDisplayQty,     // the display-quantity control becomes Text
        SelectFirstDisplayQty,
        StepPrice,         // IncrementPrice(Direction, UpDown, Shift)
        SetPriceKeyword,   // the price becomes the keyword text
        SelectDestination, // Text is a destination
    };
    Kind What = None;
    std::string Text;
    int Direction = 0;
    bool UpDown = false;
    bool Shift = false;
};

// n (1-9, 10 for the 0 key) times the unit of the scheme, as "%d"; "0" for an unknown scheme.
std::string PresetQuantityText(int n, int qtyUnits, bool shiftUnit);

// The letter shortcuts and the destination cycle of "DestMap" ("A_ARCA,B_BATS").
class CQuickDestinations {
public:
    void Load(const std::string& destMap);
    // The destination of a one-character key text; empty when none.
    std::string Lookup(const std::string& key) const;
    std::string Next(const std::string& current) const;
    std::string Prev(const std::string& current) const;
    const std::vector<std::string>& Cycle() const { return m_Cycle; }

private:
    std::map<std::string, std::string> m_Shortcuts;
    std::vector<std::string> m_Cycle;
};

// Shift + keypad navigation keys as preset quantities with the Shift unit (only with ShiftThousands
// and NumLock on); false for any other key.
bool KeypadQuantity(const QuickKeyInput& in, const QuickKeySettings& s, QuickKeyOutcome& out);
// The same for a Shift+keypad key in an entry window (Qt cannot read NumLock: a shifted keypad
// navigation key stands for its digit); the quantity's text, or empty for any other key.
std::string ShiftedKeypadQuantity(int key, bool keypad, bool shiftThousands, int qtyUnits);

// Halving a position quantity, with or without rounding to lots of 100.
using HalveQuantityFn = std::function<int(int quantity, bool roundUp)>;

QuickKeyOutcome QuickKeyFor(const QuickKeyInput& in, const QuickKeySettings& s, const CQuickDestinations& dest,
                            const HalveQuantityFn& halve);

} // namespace tvl::frames
