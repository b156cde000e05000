// What the options order-entry window's status bar shows of the series' log lines, order updates
// and trades: the text, or nothing, and its colour (0x00BBGGRR).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tvl::optoe {

inline constexpr std::uint32_t kOoeLogAlertColour = 0x0062C4;  // RGB 196, 98, 0
inline constexpr std::uint32_t kOoeTradeBuyColour = 0xFF0000;  // RGB 0, 0, 255
inline constexpr std::uint32_t kOoeTradeSellColour = 0x0000FF; // RGB 255, 0, 0
inline constexpr std::uint32_t kOoeTradeShortColour = 0x800080; // RGB 128, 0, 128

struct OoeStatusLine {
    std::string text;
    std::uint32_t colour = 0;
    bool operator==(const OoeStatusLine&) const = default;
};

// A log line naming the series between blanks; state 'C' is not shown, an alert (flag bit 0) is
// shown in its own colour.
std::optional<OoeStatusLine> OoeLogLine(const std::string& series, const std::string& text, char state, bool alert,
                                        std::uint32_t windowText);
// An order update's text; state 'C' is not shown.
std::optional<OoeStatusLine> OoeOrderLine(const std::string& text, char state, std::uint32_t windowText);
// A trade's text; state 'C' is not shown; a new trade (kind 'N') takes its side's colour: buys
// blue, sales red, short sales purple.
std::optional<OoeStatusLine> OoeTradeLine(const std::string& text, char state, char kind, char side,
                                          std::uint32_t windowText);

} // namespace tvl::optoe
