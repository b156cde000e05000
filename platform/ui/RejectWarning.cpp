// The reject warning: the system beep stands in for a sound file, since the machine's Qt has no
// audio module; the file is named to the hook so a player can take it over.
#include "platform/ui/RejectWarning.h"

#include <QApplication>

namespace {
RejectWarningHook& Hook()
{
    static RejectWarningHook hook;
    return hook;
}
} // namespace

std::vector<RejectWarningCue> RejectWarningCues(const RejectWarningSettings& s)
{
    std::vector<RejectWarningCue> cues;
    if (s.Beep)
        cues.push_back({true, {}});
    if (s.Sound)
        cues.push_back(s.WavFile.empty() ? RejectWarningCue{true, {}} : RejectWarningCue{false, s.WavFile});
    return cues;
}

void PlayRejectWarning(const RejectWarningSettings& s)
{
    for (const RejectWarningCue& cue : RejectWarningCues(s)) {
        if (Hook())
            Hook()(cue);
        else
            QApplication::beep();
    }
}

RejectWarningHook SetRejectWarningHook(RejectWarningHook hook)
{
    RejectWarningHook before = std::move(Hook());
    Hook() = std::move(hook);
    return before;
}
