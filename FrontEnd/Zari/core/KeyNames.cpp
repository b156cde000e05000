// Display names of hotkeys: the modifier texts, then the name of the virtual-key code that hotkey
// files store (letters, digits, keypad, function keys and the punctuation keys).
#include "FrontEnd/Zari/core/TextServices.h"

#include <string>

namespace {

struct KeyName {
    int code;
    const char* name; // null: resource string `id`
    int id;
};

constexpr KeyName kKeyNames[] = {
    {3, nullptr, 2721},     {8, "Back", 0},      {9, "Tab", 0},        {12, nullptr, 3553},
    {13, "Return", 0},      {18, "Menu", 0},     {19, "Pause", 0},     {20, "Cap", 0},
    {27, "Esc", 0},         {32, "Space", 0},    {33, "Prior", 0},     {34, "Next", 0},
    {35, nullptr, 3813},    {36, "Home", 0},     {37, "Left", 0},      {38, "Up", 0},
    {39, "Right", 0},       {40, "Down", 0},     {41, "Select", 0},    {42, "Print Screen", 0},
    {43, "Exec", 0},        {45, "Insert", 0},   {106, "Num *", 0},    {107, "Num +", 0},
    {109, "Num -", 0},      {110, "Num Del", 0}, {111, "Num /", 0},    {144, "Num Lock", 0},
    {145, "Scroll Lock", 0}, {186, ";", 0},      {187, "=", 0},        {188, ",", 0},
    {189, "-", 0},          {190, ".", 0},       {191, "/", 0},        {192, "`", 0},
    {219, "[", 0},          {220, "\\", 0},      {221, "]", 0},        {222, "'", 0}};

// Modifier flags in the order their texts lead the name: Ctrl, Shift, Alt, extended.
struct ModifierText {
    int flag;
    int id;
};
constexpr ModifierText kModifiers[] = {{2, 3226}, {1, 3227}, {4, 3228}, {8, 3229}};

} // namespace

std::string CGlobalTexts::GetKeyName(int keyCode, int modifiers) const {
    std::string name;
    for (const auto& m : kModifiers)
        if ((modifiers & m.flag) != 0)
            name += LoadResString(m.id);
    if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z'))
        return name + static_cast<char>(keyCode);
    if (keyCode >= 96 && keyCode <= 105)
        return name + "Num " + static_cast<char>('0' + keyCode - 96);
    if (keyCode >= 112 && keyCode <= 135)
        return name + "F" + std::to_string(keyCode - 111);
    for (const auto& k : kKeyNames)
        if (k.code == keyCode)
            return name + (k.name != nullptr ? std::string(k.name) : LoadResString(k.id));
    return name;
}
