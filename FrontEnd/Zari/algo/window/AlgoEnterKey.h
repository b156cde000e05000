// What Enter does in the algo order line: sends on the send button, finishes the symbol field, or
// is left to the focused control when the trader's transmit settings claim the key.
#pragma once

enum class AlgoEnterTarget { SendButton, SymbolField, Other };
enum class AlgoEnterAction {
    PassOn,      // the focused control handles the key as its own (after the hotkey accelerators)
    Send,        // the send button's order goes out
    SymbolNext,  // the symbol is done: the field that handed over the typing gets the focus back
    SymbolTake,  // the symbol is done: the window takes it
    Swallow,     // a held Enter repeats nothing
};
struct AlgoEnterKey {
    bool AutoRepeat = false, Keypad = false, Ctrl = false;
    bool TransmitKey = false;  // [OES-Misc] TransmitKey: the keypad's Enter transmits
    bool EnterXmit = false;    // [OES-Misc] EnterXmit: Enter transmits
};
AlgoEnterAction AlgoEnterActionOf(const AlgoEnterKey& key, AlgoEnterTarget target, bool hasNextFocus);
