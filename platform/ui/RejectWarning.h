// The warning a refused order gives: a beep when the beep setting is on, and with the sound setting
// the sound file (a beep when none is named). Tests install a hook that records what would sound.
#pragma once
#include <functional>
#include <vector>
#include <string>

struct RejectWarningSettings {
    bool Beep = false;  // [General] RejectBeep
    bool Sound = false; // [General] RejectSound
    std::string WavFile; // [General] RejectWavFile
};

// What the warning asks for: one beep, or a file to play.
struct RejectWarningCue {
    bool Beep = false;
    std::string File;
};
// The cues of the settings, in order (nothing when both switches are off).
std::vector<RejectWarningCue> RejectWarningCues(const RejectWarningSettings& s);

void PlayRejectWarning(const RejectWarningSettings& s);

// Replaces the player (an empty function restores it); returns the one before.
using RejectWarningHook = std::function<void(const RejectWarningCue&)>;
RejectWarningHook SetRejectWarningHook(RejectWarningHook hook);
