// The reject warning: which cues the beep and sound settings give, that an installed hook takes
// them instead of the speaker, and that the player takes a file or beeps without one.
#include "platform/ui/RejectWarning.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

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

// Without a hook the file is played where it exists (a short silent wave here) and a missing file
// falls back to the beep; neither waits for the sound nor fails without a sound device.
TEST(RejectWarning, PlaysAFileOrBeepsWithoutAHook)
{
    const std::string path = testing::TempDir() + "reject_warning_test.wav";
    {
        const std::uint32_t samples = 800, rate = 8000, dataBytes = samples * 2;
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        out.write(std::string(dataBytes, '\0').data(), dataBytes);
    }
    // The player loads its file on a thread of its own; a program that ends (or a source replaced)
    // while a load runs leaves the load's buffers behind, so the test lets each load end.
    auto loaded = [] {
        QObject* player = nullptr;
        for (QObject* child : qApp->children())
            if (std::strcmp(child->metaObject()->className(), "QSoundEffect") == 0)
                player = child;
        return !player || player->property("status").toInt() != 1; // 1: still loading
    };
    RejectWarningHook previous = SetRejectWarningHook({});
    PlayRejectWarning({false, true, path});
    EXPECT_TRUE(QTest::qWaitFor(loaded, 5000));
    PlayRejectWarning({false, true, path}); // a second warning replaces the first
    EXPECT_TRUE(QTest::qWaitFor(loaded, 5000));
    PlayRejectWarning({false, true, path + ".missing"});
    QCoreApplication::processEvents();
    SetRejectWarningHook(previous);
    std::remove(path.c_str());
    SUCCEED();
}
