// Work that waits for the quote reply of a symbol just loaded: a hotkey fill, a hotkey send or a
// transmit. At most one runs per reply, and only on a reply that carries the window's symbol.
#pragma once
#include <string>

enum class L1Work { None, HotkeyLoad, HotkeySend, Transmit };

class CL1PendingWork {
public:
    bool HotkeyLoad = false, HotkeySend = false, Transmit = false;
    unsigned short CommandId = 0;

    bool Any() const { return HotkeyLoad || HotkeySend || Transmit; }
    void Clear() { HotkeyLoad = HotkeySend = Transmit = false; }

    // A quote reply arrived: itemSymbol is the reply's first item's symbol (null without items),
    // windowSymbol the symbol the window loaded. A reply without items ends the waiting work
    // unsent (the symbol is unknown); a reply for another symbol drops it as well; a matching
    // reply hands back the first waiting piece, cleared.
    L1Work OnReply(const std::string* itemSymbol, const std::string& windowSymbol)
    {
        if (!itemSymbol || *itemSymbol != windowSymbol) {
            Clear();
            return L1Work::None;
        }
        if (HotkeyLoad) {
            HotkeyLoad = false;
            return L1Work::HotkeyLoad;
        }
        if (HotkeySend) {
            HotkeySend = false;
            return L1Work::HotkeySend;
        }
        if (Transmit) {
            Transmit = false;
            return L1Work::Transmit;
        }
        return L1Work::None;
    }
};
