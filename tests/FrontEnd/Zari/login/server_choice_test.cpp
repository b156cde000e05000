// The server choice: automatic choice by round-trip time, saved manual marks, order by address,
// the checks of OK and the [ConnectSelect] section.
#include "FrontEnd/Zari/login/ServerChoice.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::login;
using G = CServerChoiceModel;

namespace {

// Exercises the server choice model without its dialog: Open takes the offered rows, a mode and
// the saved marks, and Result gives each group's choice as address:port. CS rows form one group,
// and QS rows are split by region. The automatic choice is made in the offered order, and the rows
// are then sorted by numeric address. Validate comes before Save, whose section OpenWithSettings
// reads back.
ServerEntry Server(const char* kind, const char* region, const char* addr, int port, int rtt)
{
    return {kind, region, addr, port, rtt};
}

std::array<std::string, G::GroupCount> NoSaved() { return {}; }

} // namespace

TEST(ServerChoice, NumericAddresses)
{
    EXPECT_EQ(NumericHostAddress("10.0.0.9"), 0x0A000009u);
    EXPECT_EQ(NumericHostAddress("255.255.255.255"), 0xFFFFFFFFu);
    for (const char* bad : {"", "host.example", "10.0.0", "10.0.0.256", "10.0.0.1.2", "1..2.3"})
        EXPECT_EQ(NumericHostAddress(bad), 0u) << bad;
}

TEST(ServerChoice, AutomaticChoiceTakesTheFirstFastestRowBelow99999)
{
    CServerChoiceModel m;
    // The row with -1 loses to the 40s although it is the smaller number. MARS and na have a round
    // trip of 1 and would win NA if they were counted there.
    m.Open({Server("CS", "", "10.0.0.1", 19000, 5), Server("QS", "NA", "10.1.0.3", 1, 40),
            Server("QS", "NA", "10.1.0.1", 2, -1), Server("QS", "NA", "10.1.0.2", 3, 40),
            Server("QS", "LA", "10.2.0.1", 4, 99999), Server("QS", "LA", "10.2.0.2", 5, 100000),
            Server("QS", "MARS", "10.9.0.1", 6, 1), Server("QS", "na", "10.9.0.2", 7, 1)},
           G::ModeAutomatic, NoSaved());
    EXPECT_EQ(m.Result(G::Cs), "10.0.0.1:19000");
    EXPECT_EQ(m.Result(G::Na), "10.1.0.3:1");  // the earlier of the two 40s in the offered order
    EXPECT_EQ(m.Result(G::La), "");            // 99999 and more never win
    EXPECT_EQ(m.Rows(G::Na).size(), 3u);       // unknown and lower-case regions are not shown
    EXPECT_EQ(m.Rows(G::Na)[0].Address, "10.1.0.1");  // ordered by address afterwards
    int focus = 0;
    // LA has no choice, yet the check passes: a missing quote server does not block OK.
    EXPECT_EQ(m.Validate(focus), 0u);
}

TEST(ServerChoice, RowsAreOrderedByAddressNumberNotText)
{
    CServerChoiceModel m;
    m.Open({Server("QS", "OPT", "10.0.0.10", 1, 1), Server("QS", "OPT", "10.0.0.9", 1, 2),
            Server("QS", "OPT", "unresolved.name", 1, 3)},
           G::ModeAutomatic, NoSaved());
    ASSERT_EQ(m.Rows(G::Opt).size(), 3u);
    EXPECT_EQ(m.Rows(G::Opt)[0].Address, "unresolved.name");
    EXPECT_EQ(m.Rows(G::Opt)[1].Address, "10.0.0.9");
    EXPECT_EQ(m.Rows(G::Opt)[2].Address, "10.0.0.10");
    // A resolver gives host names their place.
    m.Open({Server("QS", "OPT", "10.0.0.10", 1, 1), Server("QS", "OPT", "named", 1, 3)}, G::ModeAutomatic, NoSaved(),
           [](const std::string& h) { return h == "named" ? 0xFF000000u : NumericHostAddress(h); });
    // The resolver's 0xFF000000 is above 0x0A00000A, so the name moves from first place to last.
    EXPECT_EQ(m.Rows(G::Opt)[1].Address, "named");
}

TEST(ServerChoice, ManualModeAppliesSavedMarksAndKeepsTheAutomaticChoiceOtherwise)
{
    std::array<std::string, G::GroupCount> saved{};
    saved[G::Cs] = "10.0.0.2:19000";
    saved[G::Na] = "10.1.0.9:1";  // matches no row
    CServerChoiceModel m;
    m.Open({Server("CS", "", "10.0.0.1", 19000, 5), Server("CS", "", "10.0.0.2", 19000, 50),
            Server("QS", "NA", "10.1.0.1", 1, 30), Server("QS", "NA", "10.1.0.2", 1, 20)},
           G::ModeManual, saved);
    // The saved mark wins with 50 against the faster 5. The saved NA mark matches nothing, so NA
    // keeps its automatic choice, the row with 20.
    EXPECT_EQ(m.Result(G::Cs), "10.0.0.2:19000");
    EXPECT_EQ(m.Result(G::Na), "10.1.0.2:1");

    m.PickRow(G::Na, 0);
    EXPECT_EQ(m.Mode(), G::ModeManual);
    EXPECT_EQ(m.Result(G::Na), "10.1.0.1:1");
    m.SetMode(G::ModeAutomatic);
    // Marks each group anew: NA loses its pick and CS its saved mark, both going back to the
    // fastest row.
    m.ChooseAutomatically();
    EXPECT_EQ(m.Result(G::Na), "10.1.0.2:1");
    EXPECT_EQ(m.Result(G::Cs), "10.0.0.1:19000");
}

// Validate returns the id of the message and sets focus to the control to correct: 2295 for the
// missing order server, 2310 for the missing mode.
TEST(ServerChoice, OkNeedsAnOrderServerAndAModeAndSavesTheChoice)
{
    tvltest::TempWorkDir dir;
    CServerChoiceModel m;
    int focus = 0;
    m.Open({Server("QS", "NA", "10.1.0.1", 1, 30)}, G::ModeAutomatic, NoSaved());
    EXPECT_EQ(m.Validate(focus), 7329u);
    EXPECT_EQ(focus, 2295);
    m.Open({Server("CS", "", "10.0.0.1", 19000, 5)}, 7, NoSaved());  // an unknown mode selects nothing
    EXPECT_EQ(m.Result(G::Cs), "");
    // Marks an order server, so that the next refusal is about the mode alone.
    m.PickRow(G::Cs, 0);
    m.SetMode(G::ModeNone);
    EXPECT_EQ(m.Validate(focus), 7331u);
    EXPECT_EQ(focus, 2310);
    m.SetMode(G::ModeManual);
    EXPECT_EQ(m.Validate(focus), 0u);
    m.Save();
    EXPECT_EQ(GetPrivateProfileInt("ConnectSelect", "Default", -5, ".\\$TvlGlobal.ini"), 1);
    EXPECT_EQ(GetPrivateProfileString("ConnectSelect", "Cs", "x", ".\\$TvlGlobal.ini"), "10.0.0.1:19000");
    // The default x would come back if the key were absent, so a group without a choice is still
    // written, as an empty value.
    EXPECT_EQ(GetPrivateProfileString("ConnectSelect", "QcsNA", "x", ".\\$TvlGlobal.ini"), "");

    CServerChoiceModel again;
    again.OpenWithSettings({Server("CS", "", "10.0.0.9", 19000, 1), Server("CS", "", "10.0.0.1", 19000, 5)});
    EXPECT_EQ(again.Mode(), G::ModeManual);
    EXPECT_EQ(again.Result(G::Cs), "10.0.0.1:19000");
}
