// What an order window's status bar shows of its symbol's log lines, order updates and trades: the
// text, or nothing, and its colour (0x00BBGGRR). Windows differ only in their trade colours.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tvl::core {

inline constexpr std::uint32_t kLogAlertColour = 0x0062C4; // RGB 196, 98, 0

struct StatusLine {
    std::string text;
    std::uint32_t colour = 0;
    bool operator==(const StatusLine&) const = default;
};

// The colours of a new trade by its side: buys ('B', 'M'), sales ('S', 'P'), short sales ('T', 'E').
struct TradeColours {
    std::uint32_t buy = 0, sell = 0, shortSale = 0;
};

// A log line is shown when it names the symbol between blanks; state 'C' marks a text not to show;
// an alert (flag bit 0) takes its own colour.
std::optional<StatusLine> LogStatusLine(const std::string& symbol, const std::string& text, char state, bool alert,
                                        std::uint32_t windowText);
// An order update's text; state 'C' is not shown.
std::optional<StatusLine> OrderStatusLine(const std::string& text, char state, std::uint32_t windowText);
// A trade's text; state 'C' is not shown; a new trade (kind 'N') takes the colour of its side.
std::optional<StatusLine> TradeStatusLine(const std::string& text, char state, char kind, char side,
                                          const TradeColours& colours, std::uint32_t windowText);

} // namespace tvl::core
