// The Level 1 symbol field's colours: quick mode, a loaded symbol and a typed symbol not loaded yet
// each have their own, so the trader sees at once whether the quote shown is the symbol typed.
#pragma once
#include <functional>

struct CL1Colours {
    unsigned Window = 0, Text = 0; // 0xRRGGBB
    bool operator==(const CL1Colours&) const = default;
};

// Quick mode: white on black. Otherwise the skin's colours 5 and 8 while the field shows the loaded
// symbol, its highlight colours 13 and 14 while it holds a typed one. skin(i) gives colour i.
CL1Colours L1SymbolColours(bool quickMode, bool loaded, const std::function<unsigned(int)>& skin);
