// The algo window's order hotkeys without widgets: what a hotkey row gives for each order field
// against what the window shows, the checks of a sent hotkey order, and the hotkey that waits for
// its symbol's quote.
#pragma once
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"

#include <chrono>
#include <functional>
#include <string>

class CHotKeyRow;

// What the window shows and its defaults, with the row labels "keep" (6101) and "default" (2600).
struct AlgoHotkeyWindow {
    std::string Dest, Strategy, Acct, Tif, Price;
    char Side = 0;
    int Qty = 0, Position = 0;
    std::string DefDest, DefAcct, DefTif, DefPrice;
    int DefQty = 0;
    std::string KeepLabel = "Current", DefaultLabel = "Default", CloLabel = "CLO";
    bool RoundLots = false;  // half and quarter positions rounded up to round lots
    std::function<std::string(const std::string& dest)> DestDefaultTif;  // the application's TIF of a destination
};

struct AlgoHotkeyValues {
    std::string Dest, Strategy, Acct, Tif, Price;
    bool DestChanged = false, StrategyChanged = false;
    char Side = 0;           // 0: none
    bool SideKept = false;   // the side field stays as it is
    int Qty = 0;
};

// The row's values; sending rows give no side where a staging one keeps the field.
AlgoHotkeyValues ResolveAlgoHotkey(const CHotKeyRow& row, const AlgoHotkeyWindow& w, bool sending);

// The checks of an order a sending hotkey built.
struct AlgoHotkeyOrderFacts {
    char Side = 0;
    int Qty = 0;
    std::string Sym, Acct, Dest, Strategy;
    int PriceType = 0;
    double LmtPrice = 0, StpPrice = 0;
    char Tif = 0;
    bool AccountKnown = false;
};
AlgoCheck CheckAlgoHotkeyOrder(const AlgoHotkeyOrderFacts& o);

// A hotkey waiting for the quote of the symbol it put in the window: it runs only on that symbol's
// reply and is dropped after ten seconds, so later hotkeys are not shut out for good.
class CAlgoPendingHotkey {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kWait{10};

    void Start(unsigned command, bool sending, const std::string& symbol, Clock::time_point now);
    bool Waiting(bool sending) const { return m_bActive && m_bSending == sending; }
    bool Active() const { return m_bActive; }
    // The reply of a symbol's quote: true (and the command) when it is the one the hotkey waits for.
    bool TakeReply(const std::string& symbol, unsigned& command, bool& sending);
    // True once when the hotkey has waited too long; it is dropped.
    bool Expired(Clock::time_point now);
    const std::string& Symbol() const { return m_strSymbol; }
    void Clear() { m_bActive = false; }

private:
    bool m_bActive = false, m_bSending = false;
    unsigned m_nCommand = 0;
    std::string m_strSymbol;
    Clock::time_point m_Since;
};

// The text of a hotkey dropped without its quote.
inline constexpr int kAlgoHotkeyDroppedText = 63307;
