// What the Level 2 window's status bar shows without widgets: the last status message of a log
// line, order or trade of the symbol and its colour, the position display, the new-message mark,
// the borrow marks of an easy-to-borrow reply and the position carried by a position message.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tvl::level2 {

// Colours are 0x00BBGGRR.
inline constexpr std::uint32_t kLogAlertColour = 0x0062C4;   // RGB 196, 98, 0
inline constexpr std::uint32_t kTradeBuyColour = 0xFEB858;   // RGB 88, 184, 254
inline constexpr std::uint32_t kTradeShortColour = 0xFF50FF; // RGB 255, 80, 255
inline constexpr std::uint32_t kTradeSellColour = 0x4848FF;  // RGB 255, 72, 72

struct L2StatusLine {
    std::string text;
    std::uint32_t colour = 0;
    bool operator==(const L2StatusLine&) const = default;
};

// A log line is shown when it names the symbol between blanks; state 'C' marks a text not to show.
std::optional<L2StatusLine> LogStatusLine(const std::string& symbol, const std::string& text, char state, bool alert,
                                          std::uint32_t windowText);
// An order update of the window's symbol.
std::optional<L2StatusLine> OrderStatusLine(const std::string& text, char state, std::uint32_t windowText);
// A trade of the window's symbol: a new trade (kind 'N') in the colour of its side.
std::optional<L2StatusLine> TradeStatusLine(const std::string& text, char state, char kind, char side,
                                            std::uint32_t windowText);

// The position display: long in blue, short in red with the quantity, flat in the neutral colours.
struct L2PositionLook {
    std::string text;
    std::uint32_t back = 0, fore = 0;
    int brush = 0;  // 1 long, -1 short, 0 neutral
    bool operator==(const L2PositionLook&) const = default;
};
L2PositionLook PositionLook(long long quantity, const std::function<std::string(int)>& text,
                            std::uint32_t neutralBack, std::uint32_t neutralText);

// The new-message indicator: icon 2 with "M" on blue while new mail waits, else icon 1 and no text.
struct L2IndicatorLook {
    int icon = 1;
    std::string text;
    std::uint32_t back = 0, fore = 0;
};
L2IndicatorLook NewMessageLook(bool newMessage);

// The two marks of an easy-to-borrow reply "account,symbol,flag,flag": ETB for the window's account
// and root (the symbol case-insensitive), the second (tick pilot) for the root alone.
struct L2BorrowMarks {
    bool etb = false, second = false;
    bool operator==(const L2BorrowMarks&) const = default;
};
L2BorrowMarks ParseBorrowReply(const std::string& reply, const std::string& account, const std::string& root);

// The position of a position message: opening plus bought minus sold.
inline long long PositionQuantity(long long opening, long long bought, long long sold) {
    return opening + bought - sold;
}

} // namespace tvl::level2
