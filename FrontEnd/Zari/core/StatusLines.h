// What an order window's status bar shows of its symbol's log lines, order updates and trades (the
// text, or nothing, and its colour, 0x00BBGGRR), and while its quotes are not live.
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

// While the quote server that filled a window's quotes has lost its link, the prices the window
// shows stand as they were when it dropped: its status line says so, in red.
inline constexpr const char* kQuotesNotLiveText = "Quotes not live: the quote server's link is down";
inline constexpr std::uint32_t kQuotesNotLiveColour = 0x0000FF;

// Whether a window's quotes are live, and what its status line does about it: the not-live line
// when the link that served them drops; when a fresh quote reply comes, the line is cleared only
// if it still shows that text (an order's or a log line that came meanwhile stays).
class CQuoteLiveness {
public:
    StatusLine LinkDropped()
    {
        m_bLive = false;
        return StatusLine{kQuotesNotLiveText, kQuotesNotLiveColour};
    }
    // True when the window is to clear its status line, which now shows `shown`.
    bool FreshQuote(const std::string& shown)
    {
        const bool wasDown = !m_bLive;
        m_bLive = true;
        return wasDown && shown == kQuotesNotLiveText;
    }
    bool Live() const { return m_bLive; }

private:
    bool m_bLive = true;
};

} // namespace tvl::core
