// The reject warning: which cues the beep and sound settings give, and that an installed hook
// takes them instead of the speaker.
#include "platform/ui/RejectWarning.h"

#include <gtest/gtest.h>

TEST(RejectWarning, CuesBySettings)
{
    struct Case {
        RejectWarningSettings s;
        std::vector<std::pair<bool, std::string>> expected; // beep, file
    } cases[] = {
        {{false, false, "x.wav"}, {}},
        {{true, false, "x.wav"}, {{true, ""}}},
        {{false, true, ""}, {{true, ""}}},
        {{false, true, "x.wav"}, {{false, "x.wav"}}},
        {{true, true, "x.wav"}, {{true, ""}, {false, "x.wav"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<bool, std::string>> got;
        for (const RejectWarningCue& cue : RejectWarningCues(c.s))
            got.emplace_back(cue.Beep, cue.File);
        EXPECT_EQ(got, c.expected) << c.s.Beep << c.s.Sound << c.s.WavFile;
    }
}

TEST(RejectWarning, HookTakesTheCuesAndNests)
{
    int outer = 0, inner = 0;
    RejectWarningHook original = SetRejectWarningHook([&](const RejectWarningCue&) { ++outer; });
    RejectWarningHook outerHook = SetRejectWarningHook([&](const RejectWarningCue&) { ++inner; });
    PlayRejectWarning({true, true, "x.wav"});
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(outer, 0);
    SetRejectWarningHook(outerHook); // back to the outer hook
    PlayRejectWarning({true, false, ""});
    EXPECT_EQ(outer, 1);
    SetRejectWarningHook(original);
}
