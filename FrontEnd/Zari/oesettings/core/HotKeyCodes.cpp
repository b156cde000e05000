// Code tables of the hotkeys: each code with its text id or fixed text, walked both ways.
#include "FrontEnd/Zari/oesettings/core/HotKeyCodes.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "platform/core/Numbers.h"

#include <cstdlib>

namespace hk {
namespace {

// Translates hotkey codes to display texts and back from the same tables, so one entry serves both
// directions. Texts given by id are fetched at each call, so a reverse look-up matches only the
// wording HkText returns at that time. It compares whole texts and takes the first match. An
// unmatched quantity is then read as a number, while an unmatched action gives 0.
struct CodeText {
    int code;
    int id;
    // Null when the text comes from id; otherwise it wins and id is not read.
    const char* fixed;
};

std::string TextOf(const CodeText& c)
{
    return c.fixed ? std::string(c.fixed) : HkText(c.id);
}

// Action codes with a text that does not follow a run of ids.
constexpr CodeText kActionSingles[] = {
    {1, 2709, nullptr},  {2, 2710, nullptr},  {3, 2711, nullptr},  {4, 2906, nullptr},
    {5, 2907, nullptr},  {6, 2908, nullptr},  {7, 3230, nullptr},  {8, 6103, nullptr},
    {13, 3565, nullptr}, {14, 3564, nullptr}, {15, 2822, nullptr}, {29, 3231, nullptr},
    {57, 3232, nullptr}, {62, 7424, nullptr}, {63, 7449, nullptr}, {64, 0, kCloseQuarter},
    {65, 6101, nullptr}, {66, 0, "Cxl All Selected Syms"},
};
// Runs: codes first..last take ids firstId.. in order.
constexpr struct {
    int first, last, firstId;
} kActionRuns[] = {{9, 12, 6108}, {16, 27, 6112}, {30, 56, 6124}, {58, 61, 6151}};

constexpr CodeText kQuantityCodes[] = {
    {-1, 4448, nullptr}, {-2, 2600, nullptr}, {-3, 6101, nullptr}, {-4, 6102, nullptr}, {-5, 0, kQuarterPos}};
constexpr CodeText kSecondQtyCodes[] = {{-1, 4449, nullptr}, {-2, 2600, nullptr}, {-3, 6101, nullptr}};
constexpr CodeText kRoutes[] = {{0, 2600, nullptr}, {1, 6105, nullptr}, {2, 6106, nullptr}, {3, 6107, nullptr}};

template <std::size_t N>
const CodeText* FindCode(const CodeText (&table)[N], int code)
{
    for (const CodeText& c : table)
        if (c.code == code)
            return &c;
    return nullptr;
}

template <std::size_t N>
const CodeText* FindText(const CodeText (&table)[N], const std::string& text)
{
    for (const CodeText& c : table)
        if (TextOf(c) == text)
            return &c;
    return nullptr;
}

} // namespace

std::string ActionText(int action)
{
    if (const CodeText* c = FindCode(kActionSingles, action))
        return TextOf(*c);
    // Code 20 lies in the run 16 to 27, so its id is 6112 + 20 - 16 = 6116.
    for (const auto& r : kActionRuns)
        if (action >= r.first && action <= r.last)
            return HkText(r.firstId + action - r.first);
    return {};
}

int ActionFromText(const std::string& text)
{
    // Code 28 has an empty text, so without this test an empty input could match it in the loop.
    if (text.empty())
        return 0;
    // A new action code above 66 needs this bound raised, or its text will not be found.
    for (int code = 1; code <= 66; ++code)
        if (ActionText(code) == text)
            return code;
    return 0;
}

std::string QuantityText(int quantity)
{
    if (quantity == 0)
        return {};
    if (const CodeText* c = FindCode(kQuantityCodes, quantity))
        return TextOf(*c);
    return std::to_string(quantity);
}

int QuantityFromText(const std::string& text)
{
    // Code texts come first, since Atoi would turn a worded entry into 0.
    if (const CodeText* c = FindText(kQuantityCodes, text))
        return c->code;
    return tvl::Atoi(text);
}

std::string SecondQtyText(int secondQty)
{
    if (const CodeText* c = FindCode(kSecondQtyCodes, secondQty))
        return TextOf(*c);
    // Codes -1 to -3 are already handled, so -8 shows as "0" and reads back as 0.
    return secondQty < 1 ? std::string("0") : std::to_string(secondQty);
}

int SecondQtyFromText(const std::string& text)
{
    if (const CodeText* c = FindText(kSecondQtyCodes, text))
        return c->code;
    return tvl::Atoi(text);
}

std::string RouteText(int route)
{
    if (const CodeText* c = FindCode(kRoutes, route))
        return TextOf(*c);
    return {};
}

} // namespace hk
