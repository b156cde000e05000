// Tests of the hotkey-button bar editor's rules: what is offered, the 24-button limit, moves and
// colours, and how OK writes the entries and the row count.
#include "FrontEnd/Zari/dialogs/HkButtonBarRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

#include <gtest/gtest.h>

using tvl::dialogs::CHkButtonBarModel;
using tvl::dialogs::HkButtonDef;
using tvl::dialogs::kMaxBarButtons;

namespace {

// Checks the bar editor's model without a window. Line builds hotkey rows as text, Fixture loads a
// run of them into a table and keeps the caller's button array, and Open gives all of it to the
// model. From there hotkeys move between the offered list and the bar, until Save writes the bar
// and row count back or refuses. The tests look at both lists after each step and at the array
// after Save.
std::string Line(int cmd, const std::string& name, bool algo = false)
{
    // Line(11001, "Key 1", true) gives "25=1~1=11001~2=65~13=4~21=Key 1~". An empty name leaves
    // field 21 out altogether, which makes the row nameless.
    return std::string(algo ? "25=1~" : "") + "1=" + std::to_string(cmd) + "~2=65~13=4~" +
           (name.empty() ? "" : "21=" + name + "~");
}

struct Fixture {
    std::vector<std::string> lines;
    CHotKeyTable table;
    HkButtonDef buttons[kMaxBarButtons] = {};
    CHkButtonBarModel model;

    explicit Fixture(int hotkeys)
    {
        // Odd numbers become algo hotkeys: with four of them, Key 1 and Key 3 carry the mark and
        // Key 0 and Key 2 do not.
        for (int i = 0; i < hotkeys; ++i)
            lines.push_back(Line(11000 + i, "Key " + std::to_string(i), i % 2 == 1));
        // The table is loaded once here. Rows a test appends to lines afterwards reach the model
        // through Open but are not in the table.
        table.LoadLines(lines);
    }
    void Open(bool algoOnly = false) { model.Open(buttons, lines, table, algoOnly); }
    std::vector<std::string> Offered() const
    {
        std::vector<std::string> v;
        for (const auto& a : model.Available())
            v.push_back(a.text);
        return v;
    }
};

TEST(HkButtonBarRules, OfferSkipsBarCommentsNamelessAndNonAlgo)
{
    Fixture f(4);
    // A leading asterisk turns the row into a comment, even though the rest of it is a complete
    // hotkey.
    f.lines.push_back("*" + Line(11500, "Comment"));
    f.lines.push_back(Line(11501, ""));
    f.lines.push_back("");
    f.buttons[0] = {11002, 0xFF, 0x00};
    f.buttons[1] = {13999, 0x11, 0x22}; // no hotkey row any more: stays with empty text
    f.Open();
    EXPECT_EQ(f.Offered(), (std::vector<std::string>{"Key 0", "Key 1", "Key 3"}));
    ASSERT_EQ(f.model.Bar().size(), 2u);
    EXPECT_EQ(f.model.Bar()[0].text, "Key 2");
    EXPECT_EQ(f.model.Bar()[1].text, "");

    // Opening again rebuilds both lists from the array and the rows. The filter narrows the offer
    // alone: Key 2 is no algo hotkey and still stays on the bar.
    f.Open(true);
    EXPECT_EQ(f.Offered(), (std::vector<std::string>{"Key 1", "Key 3"}));
    EXPECT_EQ(f.model.Bar().size(), 2u) << "buttons already on the bar stay";
}

TEST(HkButtonBarRules, AddRemoveAndTheLimit)
{
    Fixture f(30);
    f.Open();
    // Adding index 0 takes the first offered hotkey each time, so the bar fills with Key 0 to Key
    // 23 in order and 30 - 24 = 6 remain.
    for (int i = 0; i < kMaxBarButtons; ++i)
        ASSERT_TRUE(f.model.Add(0, 0x10, 0x20));
    EXPECT_FALSE(f.model.CanAdd(0));
    EXPECT_FALSE(f.model.Add(0, 0, 0));
    EXPECT_EQ(f.model.Available().size(), 6u);
    EXPECT_EQ(f.model.Bar()[0].def, (HkButtonDef{11000, 0x10, 0x20}));

    ASSERT_TRUE(f.model.Remove(0));
    // A removed hotkey goes to the end of the offer, not back to its old place.
    EXPECT_EQ(f.model.Available().back().text, "Key 0");
    EXPECT_EQ(f.model.Available().back().nCmdId, 11000);
    EXPECT_TRUE(f.model.CanAdd(0));
    EXPECT_FALSE(f.model.Remove(-1));
    EXPECT_FALSE(f.model.Remove(int(f.model.Bar().size())));
}

TEST(HkButtonBarRules, MovesAndColours)
{
    Fixture f(3);
    f.Open();
    for (int i = 0; i < 3; ++i)
        f.model.Add(0, 0, 0);
    // A move returns the button's new index, or -1 when it is already at that end. The caller can
    // use the result to keep the same button marked.
    EXPECT_EQ(f.model.MoveUp(0), -1);
    EXPECT_EQ(f.model.MoveDown(2), -1);
    EXPECT_EQ(f.model.MoveDown(0), 1);
    EXPECT_EQ(f.model.Bar()[1].text, "Key 0");
    EXPECT_EQ(f.model.MoveUp(1), 0);
    EXPECT_EQ(f.model.Bar()[0].text, "Key 0");
    // The flag picks the colour: true sets the first of the two in the definition, false the
    // second.
    EXPECT_TRUE(f.model.SetColour(2, true, 0x123456));
    EXPECT_TRUE(f.model.SetColour(2, false, 0x654321));
    EXPECT_EQ(f.model.Bar()[2].def, (HkButtonDef{11002, 0x123456, 0x654321}));
    EXPECT_FALSE(f.model.SetColour(-1, true, 0));
}

TEST(HkButtonBarRules, SaveRowsAndEmptyBar)
{
    // The rows index counts from 0, so the saved count is the smaller of index + 1 and the number
    // of buttons: index 1 with 4 buttons gives 2. On a fixed layout it is 0 whatever the bar
    // holds.
    struct Case { int buttons; int rowsIndex; bool fixed; bool saved; int rows; } cases[] = {
        {4, 5, false, true, 4},  // 6 rows with 4 buttons saves 4
        {4, 1, false, true, 2},
        {2, -1, true, true, 0},  // rows box unselected on a fixed layout
        {0, 2, false, false, 7}, // refused: rows untouched
        {0, -1, true, true, 0},  // the fixed layout may save an empty bar
    };
    for (const auto& c : cases) {
        Fixture f(6);
        // An old entry beyond the new bar's end shows two things: a refused save leaves it in
        // place, and a successful one clears it.
        f.buttons[5] = {11005, 1, 2};
        f.Open();
        f.model.Remove(0); // the bar starts from nothing
        for (int i = 0; i < c.buttons; ++i)
            f.model.Add(0, 0xAA, 0xBB);
        // 7 is a count that none of the successful cases saves, so an untouched value can be
        // recognised.
        int rows = 7;
        EXPECT_EQ(f.model.Save(f.buttons, c.rowsIndex, c.fixed, rows), c.saved) << c.buttons << "/" << c.rowsIndex;
        EXPECT_EQ(rows, c.rows) << c.buttons << "/" << c.rowsIndex;
        if (!c.saved) {
            EXPECT_EQ(f.buttons[5].nCmdId, 11005) << "a refused save leaves the entries alone";
            continue;
        }
        // Used entries must be packed at the front, with command id 0 in the rest.
        for (int i = 0; i < kMaxBarButtons; ++i)
            EXPECT_EQ(f.buttons[i].nCmdId != 0, i < c.buttons) << "entry " << i;
    }
}

} // namespace
