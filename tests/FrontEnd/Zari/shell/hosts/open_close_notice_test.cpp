// The notice of an option order refused by the account's open/close rule: it sounds the reject
// warning of the settings and comes up, with the warning icon, only while reject boxes are on.
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/RejectWarning.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

TEST(OpenCloseNotice, FollowsTheRejectSettings)
{
    tvltest::TempWorkDir dir;
    dir.write("$TvlLast.ini", "[General]\nRejectBeep=1\n");
    // A key of this name is no setting of the store: it must not decide whether the notice shows.
    dir.write("$TvlGlobal.ini", "[OES-Misc]\nOpenCloseBox=0\n");
    CGlobal global;
    global.CreateHostedParts();
    global.GlobalSettings()->LoadGeneral(false);
    tvl::shell::hosts::CGlobalGateHost gate(global);
    CBaseFrame frame;
    std::vector<RejectWarningCue> cues;
    const RejectWarningHook previous = SetRejectWarningHook([&](const RejectWarningCue& c) { cues.push_back(c); });
    MessageBoxAnswerer boxes;

    gate.ShowOpenCloseNotice(&frame, "not sent", "Open/Close Rules Violation");
    ASSERT_EQ(boxes.Count(), 1u) << "RejectBox is on by default";
    EXPECT_EQ(boxes.Boxes()[0].text, "not sent");
    EXPECT_EQ(boxes.Boxes()[0].style & MB_ICONMASK, static_cast<unsigned>(MB_ICONWARNING));
    ASSERT_EQ(cues.size(), 1u) << "RejectBeep is on";
    EXPECT_TRUE(cues[0].Beep);

    global.GlobalSettings()->RejectBox = false;
    gate.ShowOpenCloseNotice(&frame, "not sent", "Open/Close Rules Violation");
    EXPECT_EQ(boxes.Count(), 1u) << "a notice with RejectBox off";
    EXPECT_EQ(cues.size(), 2u) << "the warning sounds all the same";
    SetRejectWarningHook(previous);
}
