// What the Level 2 window's status bar shows without widgets: the trade colours of its status
// message, the position display, the new-message mark, the borrow marks of an easy-to-borrow reply
// and the position carried by a position message; the bar's fields as last set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "FrontEnd/Zari/core/StatusFields.h"
#include "FrontEnd/Zari/core/StatusLines.h"

namespace tvl::level2 {

// The status message takes the shared rule of the order windows with the Level 2 trade colours
// (0x00BBGGRR): buys RGB 88, 184, 254; sales RGB 255, 72, 72; short sales RGB 255, 80, 255.
inline constexpr tvl::core::TradeColours kL2TradeColours{0xFEB858, 0x4848FF, 0xFF50FF};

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

// The status bar's seven fields in the bar's order, each its text and colours (0x00BBGGRR) as last
// set: the bar paints them and tells what a change asks of it.
using L2StatusField = tvl::core::StatusField;
using CL2StatusFields = tvl::core::CStatusFields<7>;

// The position of a position message: opening plus bought minus sold.
inline long long PositionQuantity(long long opening, long long bought, long long sold) {
    return opening + bought - sold;
}

} // namespace tvl::level2
