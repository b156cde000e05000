// The status-bar lines of the order windows: which texts show and in which colour.
#include "FrontEnd/Zari/core/StatusLines.h"

namespace tvl::core {

// Each function answers one kind of event with the line to paint, or with nullopt when the event
// is not to be shown. State 'C' suppresses the text in all three. The window's own colour applies
// unless an alert or the side of a new trade replaces it.
std::optional<StatusLine> LogStatusLine(const std::string& symbol, const std::string& text, char state, bool alert,
                                        std::uint32_t windowText)
{
    // The blanks keep a short symbol from matching inside a longer one: ABC is found in "Sold ABC
    // 100" but not in "Sold ABCD 100".
    if (symbol.empty() || state == 'C' || text.find(" " + symbol + " ") == std::string::npos)
        return std::nullopt;
    return StatusLine{text, alert ? kLogAlertColour : windowText};
}

std::optional<StatusLine> OrderStatusLine(const std::string& text, char state, std::uint32_t windowText)
{
    if (text.empty() || state == 'C')
        return std::nullopt;
    return StatusLine{text, windowText};
}

std::optional<StatusLine> TradeStatusLine(const std::string& text, char state, char kind, char side,
                                          const TradeColours& colours, std::uint32_t windowText)
{
    if (text.empty() || state == 'C')
        return std::nullopt;
    std::uint32_t colour = windowText;
    if (kind == 'N') {
        if (side == 'B' || side == 'M')
            colour = colours.buy;
        else if (side == 'S' || side == 'P')
            colour = colours.sell;
        else if (side == 'T' || side == 'E')
            colour = colours.shortSale;
    }
    return StatusLine{text, colour};
}

} // namespace tvl::core
