// Exit texts, link-group choices and keypad rules.
#include "FrontEnd/Zari/dialogs/SmallDialogRules.h"

#include "platform/core/ResFormat.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tvl::dialogs {

// Holds the decisions of the small dialogs as plain functions over strings, numbers and
// rectangles, so they run without a widget. Each result depends on the arguments alone. For the
// keypads, KeypadKeyIds says which keys exist, and PressKeypadKey takes such an id with the
// current text and returns the new text, which the caller has to store.
ExitTexts BuildExitTexts(const std::string& appTitle, int openOrders, int openPositions,
                         const std::string& questionFmt, const std::string& ordersFmt,
                         const std::string& positionsFmt)
{
    ExitTexts t;
    t.Question = tvl::FormatResText(questionFmt, {appTitle});
    // A count of 0 or less leaves the string empty, and CExitConfirmDlg::Start hides the line of
    // an empty string.
    if (openOrders > 0)
        t.Orders = tvl::FormatResText(ordersFmt, {std::to_string(openOrders)});
    if (openPositions > 0)
        t.Positions = tvl::FormatResText(positionsFmt, {std::to_string(openPositions)});
    return t;
}

std::vector<std::string> LinkGroupEntries(const std::string& groupList, const std::string& defaultText)
{
    std::vector<std::string> entries;
    std::istringstream in(groupList);
    std::string piece;
    // Extraction splits on any white space, so the trailing blank of the list adds nothing: "2 0 2
    // 5 " gives "2" and "5". Duplicates are compared as text.
    while (in >> piece) {
        if (std::atoi(piece.c_str()) > 0 && std::find(entries.begin(), entries.end(), piece) == entries.end())
            entries.push_back(piece);
    }
    // The result therefore has at least one entry, which lets the dialog select index 0 without a
    // test.
    if (entries.empty())
        entries.push_back(defaultText);
    return entries;
}

int LinkGroupOf(const std::string& text)
{
    return std::atoi(text.c_str());
}

namespace {
// Indexed by id - 1168, so the order must follow the ids: 1168 is "7" and 1177 is "0".
constexpr const char* kDigitKeys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0"}; // 1168..1177
constexpr const char* kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";                          // 1178..1203
} // namespace

std::string KeypadKeyText(int id)
{
    if (id >= 1168 && id <= 1177)
        return kDigitKeys[id - 1168];
    if (id == 1022)
        return "<-";
    if (id == 1127)
        return "C";
    return {};
}

namespace {
// Ids above the digits are shared between keypads: 1178 is "Q" on Alpha, "00" on Quantity and no
// key on Price. An empty result means the keypad lacks the key.
std::string KeyTextOf(KeypadKind kind, int id)
{
    if (id >= 1168 && id <= 1177)
        return kDigitKeys[id - 1168];
    if (kind == KeypadKind::Alpha) {
        if (id >= 1178 && id <= 1203)
            return std::string(1, kLetters[id - 1178]);
        if (id == 1204)
            return "/";
        return {};
    }
    if (kind == KeypadKind::Quantity && id == 1178)
        return "00";
    if (kind == KeypadKind::Quantity && id == 1179)
        return "000";
    if (kind == KeypadKind::Price && id == 1180)
        return ".";
    return {};
}
} // namespace

std::string PressKeypadKey(KeypadKind kind, int id, const std::string& text)
{
    // Backspace and clear come before the lookup, since KeyTextOf knows neither and the press
    // would be dropped as a foreign key.
    if (id == 1022)
        return text.empty() ? text : text.substr(0, text.size() - 1);
    if (id == 1127)
        return {};
    const std::string key = KeyTextOf(kind, id);
    if (key.empty())
        return text;
    // Testing the first character covers "0", "00" and "000" at once. After "5" the key "00" is
    // taken and gives "500".
    if (key[0] == '0' && text.empty())
        return text;
    if (key == "." && text.find('.') != std::string::npos)
        return text;
    return text + key;
}

std::vector<int> KeypadKeyIds(KeypadKind kind)
{
    std::vector<int> ids;
    for (int id = 1168; id <= 1177; ++id)
        ids.push_back(id);
    if (kind == KeypadKind::Alpha)
        for (int id = 1178; id <= 1204; ++id)
            ids.push_back(id);
    else if (kind == KeypadKind::Quantity)
        ids.insert(ids.end(), {1178, 1179});
    else
        ids.push_back(1180);
    ids.insert(ids.end(), {1022, 1127});
    return ids;
}

std::pair<int, int> PlaceKeypad(const Rect& anchor, int width, int height, const Rect& screen)
{
    int x = anchor.Left;
    int y = anchor.Bottom;
    // The left edge is tested after the right one, so a keypad wider than the screen starts at the
    // left edge. Likewise the top is tested last: on a screen from 0 to 1000, an anchor from 900
    // to 920 and a height of 200 give 1120, so y flips to 700.
    if (x + width > screen.Right)
        x = screen.Right - width;
    if (x < screen.Left)
        x = screen.Left;
    if (y + height > screen.Bottom)
        y = anchor.Top - height;
    if (y < screen.Top)
        y = screen.Top;
    return {x, y};
}

} // namespace tvl::dialogs
