// The layouts bar's slots: the stored form, captions, the command table and the slot rules.
#include "FrontEnd/Zari/shell/windows/LayoutsBarModel.h"

#include <gtest/gtest.h>

using tvl::windows::CLayoutsBarModel;

namespace {

// Exercises the layouts bar's twelve slots without a user interface: loading and saving the
// comma-separated text, mapping slots to menu commands, and adding, removing and ordering paths.
// Loading closes gaps, whereas removing leaves one until Add fills it or Order rewrites the slots.
TEST(LayoutsBarModel, StoredFormClosesUpFreeSlotsAndWritesTwelve)
{
    CLayoutsBarModel bar;
    bar.LoadFromText("A,,B,,,,,,,,,,");
    EXPECT_EQ(bar.Path(0), "A");
    EXPECT_EQ(bar.Path(1), "B");
    EXPECT_EQ(bar.FirstEmptySlot(), 2);
    // Twelve slots, a comma after each: one after A, one after B and ten for the empty slots,
    // twelve commas in all.
    EXPECT_EQ(bar.SaveToText(), "A,B" + std::string(11, ','));

    std::string fourteen;
    for (int i = 0; i < 14; ++i)
        fourteen += "p" + std::to_string(i) + ",";
    // Fourteen paths are offered; p12 and p13 are dropped, and a first empty slot of 12 means the
    // bar is full.
    bar.LoadFromText(fourteen);
    EXPECT_EQ(bar.Path(11), "p11");
    EXPECT_EQ(bar.FirstEmptySlot(), 12);

    bar.LoadFromText("");
    EXPECT_EQ(bar.FirstEmptySlot(), 0);
    EXPECT_EQ(bar.SaveToText(), std::string(12, ','));
}

TEST(LayoutsBarModel, CaptionsAndCommands)
{
    // The caption is the file name up to its last dot, with either slash as separator. A dot in a
    // folder name does not count, and a name without an extension gives an empty caption.
    struct {
        const char* path;
        const char* caption;
    } cases[] = {{"/home/t/Layouts/Day.lyt", "Day"}, {".\\Layouts\\a.b.lyt", "a.b"}, {"Plain.lyt", "Plain"},
                 {"/home/t.d/NoExt", ""},               {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CLayoutsBarModel::Caption(c.path), c.caption) << c.path;
    EXPECT_EQ(CLayoutsBarModel::SlotToCommand(0), 1868);
    EXPECT_EQ(CLayoutsBarModel::SlotToCommand(11), 1879);
    // Out of range is 0 for a command but -1 for a slot, since 0 is a valid slot.
    EXPECT_EQ(CLayoutsBarModel::SlotToCommand(12), 0);
    EXPECT_EQ(CLayoutsBarModel::CommandToSlot(1879), 11);
    EXPECT_EQ(CLayoutsBarModel::CommandToSlot(1880), -1);
    EXPECT_EQ(CLayoutsBarModel::CommandToSlot(1867), -1);
}

TEST(LayoutsBarModel, AddRemoveKeepSlotsAndRefuseCommas)
{
    CLayoutsBarModel bar;
    bar.LoadFromText("a.lyt,b.lyt,c.lyt,");
    bar.Remove(1);
    const auto places = bar.ButtonPlaces();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1], std::make_pair(2, 101)); // slot 2 moves left, keeps its command
    // The stored form separates paths by commas, so a path with one would come back as two.
    EXPECT_EQ(bar.Add("x,y.lyt"), CLayoutsBarModel::AddResult::Refused);
    // Takes the freed slot 1 rather than going behind c.lyt in slot 2.
    EXPECT_EQ(bar.Add("d.lyt"), CLayoutsBarModel::AddResult::Added);
    EXPECT_EQ(bar.Path(1), "d.lyt");
    EXPECT_FALSE(bar.Change(1, "e,f.lyt"));
    EXPECT_EQ(bar.Path(1), "d.lyt");

    // Three slots are taken, so f0 lands in slot 3 and f8 in slot 11, the last.
    for (int i = 0; i < 9; ++i)
        bar.Add("f" + std::to_string(i) + ".lyt");
    EXPECT_EQ(bar.Add("full.lyt"), CLayoutsBarModel::AddResult::Full);
    EXPECT_EQ(bar.Path(11), "f8.lyt");
}

TEST(LayoutsBarModel, OrderingWithGapsClearsTheSlotsBehind)
{
    CLayoutsBarModel bar;
    bar.LoadFromText("a,b,c,");
    bar.Remove(0);
    // The numbers are old slots in their new order: c from slot 2 goes to slot 0 and b stays in
    // slot 1.
    bar.Order({2, 1}); // the dialog lists slots 1 and 2
    EXPECT_EQ(bar.Path(0), "c");
    EXPECT_EQ(bar.Path(1), "b");
    EXPECT_EQ(bar.Path(2), ""); // not a second "c"
    EXPECT_EQ(bar.SaveToText(), "c,b" + std::string(11, ','));
}

} // namespace
