// Saving and loading layouts: the satellites' answers, the windows' numbers, "OpenApps", the
// copies between the layout and the current settings file, the caption and the boxes.
#include "FakeWindowHost.h"

#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tvl::windows;
using tvltest::FakeWindowHost;

namespace {

// Checks CLayoutFiles against a fake host that records what it is told, with real files in a
// temporary folder against which relative paths resolve. A save numbers the open windows, waits
// for the satellites, then copies the current settings file to the layout; a load runs the other
// way and ends in the opener's replay. The fake keeps its settings in a map of its own, so a test
// that needs the window list prepares the map and the file separately. The opener holds the host
// and the layouts hold both, which fixes the order of the members.
class Layouts : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    FakeWindowHost host;
    CWindowOpener opener{host};
    CLayoutFiles layouts{opener, host};

    // Puts records straight into the host, past the opener, so no limit, permission or
    // announcement plays a part. Open keeps pointers into Store, so Store must be a container
    // whose elements stay in place as it grows.
    void OpenKinds(std::initializer_list<int> kinds)
    {
        for (int k : kinds) {
            host.Store.push_back(tvltest::FakeWindow{});
            host.Store.back().Args.Kind = k;
            host.Open.push_back(&host.Store.back());
        }
    }
};

TEST_F(Layouts, SavingNumbersTheWindowsByKindAndCopiesTheSettings)
{
    dir.write("$TvlLast.ini", "[Zari]\nx=1\n");
    std::filesystem::create_directory(dir.path() / "Layouts");
    OpenKinds({101, 101, 107, 101, 102});
    // No satellite is connected, so the whole save finishes inside this call.
    layouts.BeginLayoutChange(".\\Layouts\\Day.lyt");
    EXPECT_EQ(host.Open[0]->SavedAs, 1);
    EXPECT_EQ(host.Open[1]->SavedAs, 2);
    EXPECT_EQ(host.Open[2]->SavedAs, 2); // the log has no counter: the number before it
    EXPECT_EQ(host.Open[3]->SavedAs, 3);
    EXPECT_EQ(host.Open[4]->SavedAs, 1);
    // The list keeps the windows' order and repeats a kind for each window, since the replay
    // counts the repeats to find the section numbers again.
    EXPECT_EQ(host.Settings["Zari/OpenApps"], "101 101 107 101 102");
    // The copy has no OpenApps line because the fake host put that value in its map, not in the
    // file.
    EXPECT_EQ(dir.read("Layouts/Day.lyt"), "[Zari]\nx=1\n");
    EXPECT_EQ(host.Caption, "T1 - [Day.lyt] ");
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0], "saved .\\Layouts\\Day.lyt");
    EXPECT_FALSE(layouts.IsChanging());
    EXPECT_FALSE(host.LayoutFlag);
    EXPECT_TRUE(opener.SavedList().empty());
}

TEST_F(Layouts, SavingWaitsForEverySatelliteToAnswer)
{
    dir.write("$TvlLast.ini", "[Zari]\n");
    int chart = 0, dde = 0;
    // The two addresses serve merely to tell the satellites apart.
    host.Sats = {{&chart, kChartProgram}, {&dde, kDdeProgram}};
    OpenKinds({105});
    layouts.BeginLayoutChange("a.lyt");
    EXPECT_EQ(host.Log.back(), "sat 119 28 0");
    EXPECT_EQ(host.Log[host.Log.size() - 2], "sat 118 28 1");
    EXPECT_EQ(host.ProgressText, 6595);
    // Integer division gives 333, a third of 1000, with two satellites and one window taking part.
    EXPECT_EQ(host.ProgressStep, 1000 / 3);
    EXPECT_TRUE(host.LayoutFlag);
    EXPECT_TRUE(host.Boxes.empty());

    // One of two answers is in, so nothing is finished yet.
    layouts.OnSatelliteLayoutAnswer();
    EXPECT_TRUE(layouts.IsChanging());
    layouts.OnSatelliteGone(); // the other one went away: the change does not hang
    EXPECT_FALSE(layouts.IsChanging());
    // The chart program stands before the windows in the list.
    EXPECT_EQ(host.Settings["Zari/OpenApps"], "118 105"); // the DDE program is never saved
    EXPECT_EQ(host.Open[0]->SavedAs, 1);
    EXPECT_EQ(host.Boxes.size(), 1u);
    layouts.OnSatelliteLayoutAnswer(); // a late answer changes nothing
    EXPECT_EQ(host.Boxes.size(), 1u);
}

TEST_F(Layouts, AFailedCopyIsReportedNamingTheFile)
{
    dir.write("$TvlLast.ini", "[Zari]\n");
    // The folder does not exist, so the copy cannot be made.
    layouts.BeginLayoutChange("missing/folder/a.lyt");
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_NE(host.Boxes[0].find("missing/folder/a.lyt"), std::string::npos);
    // rfind with position 0 gives 0 just when the text starts with "saved ", so this also passes
    // when the word is absent.
    EXPECT_NE(host.Boxes[0].rfind("saved ", 0), 0u);
    EXPECT_EQ(host.Caption, "");
}

TEST_F(Layouts, LoadingClosesCopiesConvertsAndReopens)
{
    dir.write("Night.lyt", "[Zari]\nOpenApps=104 105\n");
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=101\n");
    OpenKinds({101});
    // The replay does nothing while this flag is set; the load has to clear it, or 104 and 105
    // would never open.
    opener.m_bWindowsRestored = true;
    host.Settings["Zari/OpenApps"] = "104 105";
    layouts.LoadLayout((dir.path() / "Night.lyt").string());
    EXPECT_TRUE(host.Waits.empty()); // no satellite was told
    EXPECT_EQ(dir.read("$TvlLast.ini"), "[Zari]\nOpenApps=104 105\n");
    EXPECT_EQ(host.Conversions, 1);
    EXPECT_EQ(host.GeneralLoads, 1);
    EXPECT_EQ(host.Caption, "T1 - [Night.lyt] ");
    // The 101 has been closed, and the two windows of the loaded list stand in its place.
    ASSERT_EQ(host.Open.size(), 2u);
    EXPECT_EQ(host.Open[0]->Args.Kind, 104);

    // With a satellite told to close, the load waits before it goes on.
    host.SatellitesTold = 1;
    layouts.LoadLayout((dir.path() / "Night.lyt").string());
    EXPECT_EQ(host.Waits, std::vector<int>{CLayoutFiles::kCloseWaitMs});
}

TEST_F(Layouts, AMissingLayoutLeavesBothFilesAlone)
{
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=101\n");
    layouts.LoadLayout((dir.path() / "Gone.lyt").string());
    EXPECT_EQ(dir.read("$TvlLast.ini"), "[Zari]\nOpenApps=101\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Gone.lyt"));
}

TEST_F(Layouts, StartingLayoutConvertsEvenWhenEmpty)
{
    // No starting layout is named here: the settings are converted all the same, and no layout
    // becomes current.
    layouts.LoadStartingLayout();
    EXPECT_EQ(host.Conversions, 1);
    EXPECT_EQ(layouts.CurrentLayout(), "");

    dir.write("Layouts/s.lyt", "[Zari]\nOpenApps=105\n");
    host.StartLayout = ".\\Layouts\\s.lyt";
    layouts.LoadStartingLayout();
    EXPECT_EQ(dir.read("$TvlLast.ini"), "[Zari]\nOpenApps=105\n");
    EXPECT_EQ(host.Conversions, 2);
}

TEST_F(Layouts, StartingLayoutIsOnlyAPlainFileOfTheLayoutsFolder)
{
    dir.write("Layouts/ok.lyt", "[Zari]\nOpenApps=105\n");
    dir.write("outside.ini", "[Secret]\nk=v\n");
    std::filesystem::create_symlink(dir.path() / "outside.ini", dir.path() / "Layouts" / "link.lyt");
    const std::string absolute = (dir.path() / "Layouts" / "ok.lyt").string();
    struct Case {
        std::string value;
        bool taken;
    } cases[] = {
        {"ok.lyt", true},
        {".\\Layouts\\ok.lyt", true},
        {absolute, true},
        {"link.lyt", false},                       // a symbolic link, whatever it points at
        {".\\outside.ini", false},                 // not in the layouts folder
        {".\\Layouts\\..\\outside.ini", false},
        {(dir.path() / "outside.ini").string(), false},
        {"..", false},
        {"missing.lyt", false},
    };
    // An empty result means the value was refused.
    for (const Case& c : cases)
        EXPECT_EQ(!StartingLayoutFile(c.value).empty(), c.taken) << c.value;
    // A refused one is neither read nor written back after the conversion.
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=101\n");
    host.StartLayout = "link.lyt";
    layouts.LoadStartingLayout();
    EXPECT_EQ(layouts.CurrentLayout(), "");
    EXPECT_EQ(dir.read("$TvlLast.ini"), "[Zari]\nOpenApps=101\n");
    EXPECT_EQ(dir.read("outside.ini"), "[Secret]\nk=v\n");
}

} // namespace
