// The settings dialog's lists and checks, kept apart from the widgets so they are tested without
// a screen.
#include "FrontEnd/Zari/algo/window/AlgoSettingsRules.h"

#include <cctype>
#include <climits>

// Supplies the settings dialog's rules as plain functions on values, with no state between calls.
// The time-in-force list keeps a fixed order and skips an empty extended label even when no check
// is given.
std::vector<std::string> AlgoSettingsTifs(char orderMode, const std::function<bool(const std::string&)>& enabled,
                                          const std::string& extendedLabel)
{
    if (orderMode == 'L')
        return {"DAY"};
    std::vector<std::string> out;
    for (const std::string& tif : {std::string("DAY"), std::string("OPG"), std::string("IOC"), extendedLabel})
        if (!tif.empty() && (!enabled || enabled(tif)))
            out.push_back(tif);
    return out;
}

void AlgoApplyColumnTicks(std::array<int, CAlgoWindowSettings::kColumns>& widths,
                          const std::array<bool, CAlgoWindowSettings::kStored>& ticked)
{
    // Runs over the stored columns, one fewer than the widths, which is why the last width
    // survives.
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i])
            widths[i] = 0;
        else if (widths[i] <= 0)
            widths[i] = 70;
    }
}

std::optional<int> AlgoSettingsQty(const std::string& text)
{
    std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    if (b == std::string::npos)
        return std::nullopt;
    long long v = 0;
    for (std::size_t i = b; i <= e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        v = v * 10 + (text[i] - '0');
        // Tested after each digit, so v cannot overflow however long the text is: "2147483648" is
        // refused at its last digit. Outer blanks are dropped, but "1 000" fails at the inner one.
        if (v > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(v);
}
