// The status bar's lines of the options order-entry window.
#include "FrontEnd/Zari/optoe/core/OptionsOeStatus.h"

namespace tvl::optoe {

// Each function decides whether one log, order or trade text goes to the status bar and in what
// colour, and returns nothing when the line is not to show. A state of 'C' suppresses the line in
// all three. They keep no state, and the caller's window text colour is used wherever no special
// colour applies.
std::optional<OoeStatusLine> OoeLogLine(const std::string& series, const std::string& text, char state, bool alert,
                                        std::uint32_t windowText)
{
    // The series needs a space on both sides, so it is not found inside a longer word.
    if (series.empty() || state == 'C' || text.find(" " + series + " ") == std::string::npos)
        return std::nullopt;
    return OoeStatusLine{text, alert ? kOoeLogAlertColour : windowText};
}

std::optional<OoeStatusLine> OoeOrderLine(const std::string& text, char state, std::uint32_t windowText)
{
    if (text.empty() || state == 'C')
        return std::nullopt;
    return OoeStatusLine{text, windowText};
}

std::optional<OoeStatusLine> OoeTradeLine(const std::string& text, char state, char kind, char side,
                                          std::uint32_t windowText)
{
    if (text.empty() || state == 'C')
        return std::nullopt;
    std::uint32_t colour = windowText;
    // Other kinds, and sides outside the six tested, keep the window's colour.
    if (kind == 'N') {
        if (side == 'B' || side == 'M')
            colour = kOoeTradeBuyColour;
        else if (side == 'S' || side == 'P')
            colour = kOoeTradeSellColour;
        else if (side == 'T' || side == 'E')
            colour = kOoeTradeShortColour;
    }
    return OoeStatusLine{text, colour};
}

} // namespace tvl::optoe
