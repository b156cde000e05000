// The Level 2 order-entry bar as its rules see it: the controls by role, the values the bar
// exchanges, the five side buttons with their letters and texts, and the quote facts it reads.
#pragma once
#include <array>
#include <string>

namespace tvl::level2 {

// Controls of the bar (and the symbol box of the Level 1 bar), with their control ids.
enum class L2Ctl {
    Symbol = 1301, Qty = 1307, Price = 1178, Acct = 1160, Dest = 1162, Tif = 1217, Display = 1530,
    Commission = 1600, Currency = 1161, Trader = 1567, Broker = 1009, Date = 2298, Desk = 1,
};

// The side buttons: control id, side letter and side text id, in the order Buy, Sell, Short,
// Cover, Exempt (the order of the highlight flags and of every "tested in that order").
struct L2SideButton {
    int ctrlId;
    char letter;
    int textId;
};
inline constexpr std::array<L2SideButton, 5> kSideButtons{{
    {1219, 'B', 2709}, {1220, 'S', 2710}, {1331, 'T', 2711}, {1550, 'C', 3232}, {1551, 'E', 2908}}};
inline constexpr int kBuyBtn = 1219, kSellBtn = 1220, kShortBtn = 1331, kCoverBtn = 1550, kExemptBtn = 1551;

// Values of the bar, read when an order is built.
struct L2EntryValues {
    std::string symbol;
    int qty = 0;
    std::string acct, dest, broker, tif, commission, currency, trader, display, price;
    bool dateEnabled = false;
    std::string date;  // "%Y%m%d"
};

// The Level 1 quote of the symbol as the order entry needs it.
struct L2QuoteFacts {
    bool present = false;
    double open = 0, bid = 0, ask = 0, last = 0;
    int bidSize = 0, askSize = 0, lastSize = 0;
    char listingExch = 0;
    int specialState = 0;
    int decimals = 2;  // the decimals the window shows its prices with
};

class IL2EntryForm {
public:
    virtual ~IL2EntryForm() = default;
    virtual L2EntryValues Values() const = 0;
    virtual std::string Text(L2Ctl ctl) const = 0;
    virtual void SetText(L2Ctl ctl, const std::string& text) = 0;
    // Selects the entry of that text in a combo (exact match); an unknown text leaves no selection.
    virtual void Select(L2Ctl ctl, const std::string& text) { SetText(ctl, text); }
    virtual void Focus(L2Ctl ctl) = 0;
    // The highlighted side button (its control id), 0 for none; and the highlight itself.
    virtual int Highlighted() const = 0;
    virtual void Highlight(int ctrlId) = 0;
    // The account text changed: the bar selects its commission.
    virtual void AccountChanged() {}
};

// The side button of a side letter, 0 for another letter.
inline int SideButtonOf(char letter) {
    for (const L2SideButton& b : kSideButtons)
        if (b.letter == letter)
            return b.ctrlId;
    return 0;
}
inline const L2SideButton* SideButton(int ctrlId) {
    for (const L2SideButton& b : kSideButtons)
        if (b.ctrlId == ctrlId)
            return &b;
    return nullptr;
}

} // namespace tvl::level2
