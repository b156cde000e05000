// Hotkey display names: modifier texts in their fixed order, then the key's name or nothing.
#include <gtest/gtest.h>

#include "tests/FrontEnd/Zari/core/support/TextTestHost.h"

// Checks that GetKeyName joins the texts of the set modifier bits and then the text of the key
// code, with the texts taken from a host whose string table the test fills.
TEST(KeyNames, ModifiersThenKeyName) {
    texttest::TextHost t;
    t.strings[3226] = "Ctrl+";
    t.strings[3227] = "Shift+";
    t.strings[3228] = "Alt+";
    t.strings[3229] = "Ext+";
    const struct {
        int code, modifiers;
        const char* name;
    } cases[] = {
        {65, 2 | 1, "Ctrl+Shift+A"}, {65, 15, "Ctrl+Shift+Alt+Ext+A"}, {48, 4, "Alt+0"},
        {96, 0, "Num 0"},            {105, 0, "Num 9"},               {106, 0, "Num *"},
        {110, 0, "Num Del"},         {112, 0, "F1"},                  {135, 1, "Shift+F24"},
        {3, 0, "#2721"},             {12, 0, "#3553"},                {35, 0, "#3813"},
        {27, 0, "Esc"},              {42, 0, "Print Screen"},         {220, 0, "\\"},
        {222, 0, "'"},               {192, 0, "`"},                   {108, 2, "Ctrl+"},
        {46, 0, ""},                 {136, 0, ""}};
    // The bits are 1 for Shift, 2 for Ctrl, 4 for Alt and 8 for Ext, so 15 gives all four texts,
    // Ctrl first. An id without an entry in the string table shows as '#' and its number. Code 108
    // has no name, which leaves "Ctrl+" alone.
    for (const auto& c : cases)
        EXPECT_EQ(t.GetKeyName(c.code, c.modifiers), c.name) << c.code << "/" << c.modifiers;
}
