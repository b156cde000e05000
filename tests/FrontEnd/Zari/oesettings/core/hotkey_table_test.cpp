// Accelerators of the hotkey rows for the three modes and the override modifier, the two command
// ranges and the look-ups the windows make.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "tests/FrontEnd/Zari/oesettings/core/FixtureTexts.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

// Loads hotkey lines into a table, builds accelerator entries from them and checks which command a
// key press yields. A row can fire under its own id or under that id plus 2000, and the range a
// command falls in tells the two apart. Mode, route and override modifier decide which id the
// plain key gets and whether a second entry with the modifier is added. Mode and modifier type are
// set before a build, and the rows stay loaded between builds.
constexpr std::uint8_t kBase = FVIRTKEY | FNOINVERT;

struct Expected {
    std::uint8_t flags;
    std::uint16_t key, cmd;
};

// Compares the entries in order, so the build order of the rows counts too. The size is asserted
// first because the loop indexes by the expected list; a wrong size ends this helper, not the
// calling test.
void ExpectEntries(const CHotKeyTable& t, std::initializer_list<Expected> want)
{
    ASSERT_EQ(t.EntryCount(), want.size());
    std::size_t i = 0;
    for (const Expected& e : want) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.Entries()[i].fVirt, e.flags);
        EXPECT_EQ(t.Entries()[i].key, e.key);
        EXPECT_EQ(t.Entries()[i].cmd, e.cmd);
        ++i;
    }
}

class HotKeyTableTest : public ::testing::Test {
protected:
    void SetUp() override { hktest::InstallFixtureTexts(); }
    CHotKeyTable table;
};

TEST_F(HotKeyTableTest, OverrideEntryByMode)
{
    table.SetModifierType(3); // Alt
    table.LoadLines({"24=1~1=11002~2=113~3=0~4=1~13=4~14=0~"});

    table.SetMode(2);
    table.BuildFromRows();
    ExpectEntries(table, {{kBase, 113, 11002}, {kBase | FALT, 113, 13002}});
    EXPECT_TRUE(table.InCommandRange1(11002));
    EXPECT_TRUE(table.InCommandRange2(13002));
    EXPECT_FALSE(table.InCommandRange1(13002));

    // Mode 1 swaps the two ids: the plain key now gives 13002 and Alt gives 11002. There are two
    // entries again, not four, as a build replaces the earlier ones.
    table.SetMode(1);
    table.BuildFromRows();
    ExpectEntries(table, {{kBase, 113, 13002}, {kBase | FALT, 113, 11002}});
    EXPECT_TRUE(table.InCommandRange2(13002));
    EXPECT_TRUE(table.InCommandRange1(11002));

    // Mode 3 adds no override entry, and the second range from the build before must be gone as
    // well.
    table.SetMode(3);
    table.BuildFromRows();
    ExpectEntries(table, {{kBase, 113, 11002}});
    EXPECT_FALSE(table.InCommandRange2(13002));
}

TEST_F(HotKeyTableTest, RoutesFillTheRangesOfEachMode)
{
    // The modifier type has its own numbering: 1 is Ctrl here, while in a row's field 3 Shift is
    // 1, Ctrl is 2 and Alt is 4.
    table.SetModifierType(1); // Ctrl
    table.LoadLines({
        "24=1~1=11000~2=65~3=0~13=4~14=0~", // route by the mode
        "24=1~1=11001~2=66~3=0~13=4~14=1~", // route 1
        "24=1~1=11002~2=67~3=0~13=4~14=2~", // route 2
        "24=1~1=11003~2=68~3=2~13=4~14=0~", // already holds Ctrl: no override entry
        "24=1~1=11004~2=27~3=0~13=3~4=9~",  // action hotkey: no override entry
    });
    table.SetMode(2);
    table.BuildFromRows();
    ExpectEntries(table, {{kBase, 65, 11000},
                          {kBase | FCONTROL, 65, 13000},
                          {kBase, 66, 13001},
                          {kBase, 67, 11002},
                          {kBase | FCONTROL, 68, 11003},
                          {kBase, 27, 11004}});
    EXPECT_EQ(table.Range1Low(), 11000);
    EXPECT_EQ(table.Range1High(), 11004);
    EXPECT_EQ(table.Range2Low(), 13000);
    EXPECT_EQ(table.Range2High(), 13001);

    // In mode 1 the plain entries of route 0 move to the second range, including 13003 for the row
    // that holds Ctrl. The action row has no route field and is treated like route 0, which makes
    // 13004 the upper end. The first range keeps 11000 from the Ctrl override and 11002 from route
    // 2.
    table.SetMode(1);
    table.BuildFromRows();
    EXPECT_EQ(table.Range1Low(), 11000); // override entries and routes 2, 3
    EXPECT_EQ(table.Range1High(), 11002);
    EXPECT_EQ(table.Range2Low(), 13000); // routes 0 and 1
    EXPECT_EQ(table.Range2High(), 13004);
}

TEST_F(HotKeyTableTest, SecondRangeCommandRunsItsRow)
{
    table.SetMode(2);
    table.SetModifierType(2);
    table.LoadLines({"24=1~1=11005~2=116~3=0~4=1~13=4~14=1~"});
    table.BuildFromRows();
    const unsigned fired = table.Translate(116, 0);
    ASSERT_EQ(fired, 13005u);
    ASSERT_FALSE(table.InCommandRange1(fired));
    ASSERT_TRUE(table.InCommandRange2(fired));
    // Rows are stored under their own id, so a second-range command needs the 2000 taken off
    // first: 13005 finds row 11005.
    const CHotKeyRow* row = table.FindByCommand(fired - 2000);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CommandId, 11005);
    EXPECT_EQ(table.FindByCommand(0x10000u + 11005u), row); // only the low 16 bits count
    EXPECT_EQ(table.FindByCommand(11006), nullptr);
}

// The override modifier is added to the row's own: Shift alone gives 11000, Shift with Alt gives
// 13000, and a missing or different modifier gives 0.
TEST_F(HotKeyTableTest, TranslateNeedsTheExactModifierState)
{
    table.SetMode(2);
    table.SetModifierType(3);
    table.LoadLines({"24=1~1=11000~2=112~3=1~13=4~", "24=1~1=11001~2=0~3=0~13=3~4=27~"});
    table.BuildFromRows();
    EXPECT_EQ(table.Translate(112, FSHIFT), 11000);
    EXPECT_EQ(table.Translate(112, FSHIFT | FALT), 13000);
    EXPECT_EQ(table.Translate(112, 0), 0);
    EXPECT_EQ(table.Translate(112, FSHIFT | FCONTROL), 0);
    EXPECT_EQ(table.Translate(0, 0), 0); // a row without a key never fires
}

TEST_F(HotKeyTableTest, NoRowsLeaveEmptyRangesAndNoTable)
{
    EXPECT_EQ(table.GetModifierType(), -1);
    table.SetMode(1);
    table.SetModifierType(2);
    EXPECT_EQ(table.GetModifierType(), 2);
    table.BuildFromRows();
    EXPECT_FALSE(table.HasAccelerators());
    // An empty range has its low end above its high end, so no id can lie inside it, not even 0 or
    // 16000.
    EXPECT_EQ(table.Range1Low(), 16000);
    EXPECT_EQ(table.Range1High(), 0);
    for (unsigned id : {0u, 11000u, 13000u, 16000u}) {
        EXPECT_FALSE(table.InCommandRange1(id));
        EXPECT_FALSE(table.InCommandRange2(id));
    }
    // 7 comes right after 3, which shows that an unknown type falls back to 1 and does not keep
    // the previous setting.
    for (int type : {1, 2, 3, 7}) {
        table.SetModifierType(type);
        EXPECT_EQ(table.GetModifierType(), type == 7 ? 1 : type);
    }
}

// Each row needs a plain and an override entry, so 1500 rows ask for 3000. The first 1000 rows
// fill the 2000 places and the other 500 count as dropped. Sharing key 65 does not merge them.
TEST_F(HotKeyTableTest, EntriesStopAtTwoThousand)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 1500; ++i)
        lines.push_back("24=1~1=" + std::to_string(11000 + i) + "~2=65~13=4~14=0~");
    table.SetMode(2);
    table.SetModifierType(2);
    table.LoadLines(lines);
    table.BuildFromRows();
    EXPECT_EQ(table.EntryCount(), 2000u);
    EXPECT_EQ(table.DroppedRows(), 500u);
    EXPECT_EQ(table.Rows().size(), 1500u); // the rows stay for buttons and look-ups
}

TEST_F(HotKeyTableTest, RebuildReadsTheFileAndDropClearsEverything)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, "* header\n24=1~1=11000~2=112~13=4~4=2~\n"));
    table.SetMode(2);
    table.SetModifierType(1);
    // Dropping before anything was built must work too, and the build after it must still succeed.
    table.BuildAccelerators(false);
    table.BuildAccelerators(true);
    EXPECT_EQ(table.Rows().size(), 1u);
    EXPECT_TRUE(table.HasAccelerators());
    EXPECT_EQ(table.Translate(112, 0), 11000);
    table.BuildAccelerators(false);
    EXPECT_FALSE(table.HasAccelerators());
    EXPECT_EQ(table.Translate(112, 0), 0);
    EXPECT_EQ(table.Entries()[0].cmd, 0);
}

TEST_F(HotKeyTableTest, MissingFileLeavesTheTableEmpty)
{
    tvltest::TempWorkDir dir;
    // This row is loaded first to show that a failed read also clears rows that were already
    // there.
    table.LoadLines({"24=1~1=11000~"});
    table.BuildAccelerators(true);
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_FALSE(table.HasAccelerators());
}

} // namespace
