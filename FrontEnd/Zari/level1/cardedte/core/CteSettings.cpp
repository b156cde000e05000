// Reading and writing the carded trade entry's section with its template rules.
#include "FrontEnd/Zari/level1/cardedte/core/CteSettings.h"

#include <cstdio>

#include "FrontEnd/Zari/level1/cardedte/core/CteEntry.h"
#include "platform/core/Profile.h"

namespace cte {
namespace {
// Moves a window's settings between CCteWindowSettings and its section of the profile file.
// LoadSettings and SaveSettings mirror each other key by key, with the acronym list stored as one
// comma-joined value. The template section takes defaults, control bars and position but not the
// frame switches, and SaveWindowPos writes the position to both the window's own section and the
// template.
std::string Read(const std::string& sec, const char* key, std::size_t max, const char* file)
{
    return GetPrivateProfileString(sec.c_str(), key, "", file).substr(0, max);
}
void Write(const std::string& sec, const char* key, const std::string& v, const char* file)
{
    WritePrivateProfileString(sec.c_str(), key, v.c_str(), file);
}
std::string Pos(const int* v)
{
    return std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) + " " + std::to_string(v[3]);
}
} // namespace

void LoadSettings(CCteWindowSettings& s, const char* file)
{
    const std::string& sec = s.Section;
    s.DefQty = Read(sec, "DefQty", 255, file);
    s.DefSym = Read(sec, "DefSym", 255, file);
    s.DefContra = Read(sec, "DefContra", 255, file);
    s.DefAck = Read(sec, "DefAck", 255, file);
    s.DefAcct = Read(sec, "DefAcct", 255, file);
    s.Acronyms = SplitAcronyms(Read(sec, "Acronym", 1023, file));
    const std::string bars = Read(sec, "ControlBars", 80, file);
    s.HasControlBars = !bars.empty();
    // The values are parsed into zeros first, so a short text such as "1,1" yields 1,1,0,0.
    // Without the key, ControlBars keeps what it held, and HasControlBars tells the two cases
    // apart.
    if (s.HasControlBars) {
        int v[4] = {0, 0, 0, 0};
        std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
        for (int i = 0; i < 4; ++i)
            s.ControlBars[i] = v[i];
    }
    const std::string pos = Read(sec, "WindowPos", 80, file);
    // The count of numbers read is kept because the frame needs at least x and y: "10 20" gives 2
    // and leaves the last two elements unchanged.
    s.WindowPosCount = std::sscanf(pos.c_str(), "%d %d %d %d", &s.WindowPos[0], &s.WindowPos[1], &s.WindowPos[2],
                                   &s.WindowPos[3]);
    // sscanf answers EOF, a negative number, for an empty text.
    if (s.WindowPosCount < 0)
        s.WindowPosCount = 0;
    // The frame switches keep their present values for the template, matching what SaveSettings
    // leaves out.
    if (s.IsTemplate())
        return;
    s.Tabstop = GetPrivateProfileInt(sec.c_str(), "Tabstop", 0, file);
    s.Topmost = GetPrivateProfileInt(sec.c_str(), "Topmost", 0, file);
    s.SnapParent = GetPrivateProfileInt(sec.c_str(), "SnapParent", 0, file);
    s.SnapGroup = GetPrivateProfileInt(sec.c_str(), "SnapGroup", 0, file);
    s.SnapSide = GetPrivateProfileInt(sec.c_str(), "SnapSide", 0, file);
}

bool SaveSettings(const CCteWindowSettings& s, const char* file, bool toTemplate, bool hasCaption, bool hasMenu,
                  bool minimisedOrMaximised)
{
    // Only window 1 feeds the template; a call for another section writes nothing at all.
    if (toTemplate && s.Section != kTemplateSource)
        return false;
    const std::string target = toTemplate ? kTemplateSection : s.Section;
    // The first two values come from the window as it stands, not from s.ControlBars; LoadSettings
    // reads them back as the caption and menu switches.
    Write(target, "ControlBars", std::string(hasCaption ? "1" : "0") + "," + (hasMenu ? "1" : "0") + ",0,0", file);
    Write(target, "DefQty", s.DefQty, file);
    Write(target, "DefSym", s.DefSym, file);
    Write(target, "DefContra", s.DefContra, file);
    Write(target, "DefAck", s.DefAck, file);
    Write(target, "DefAcct", s.DefAcct, file);
    Write(target, "Acronym", JoinAcronyms(s.Acronyms), file);
    // Tests the target, not s.Section, so a copy from "CardedTe-1" to the template skips these
    // switches too.
    if (target.find("-0") == std::string::npos) {
        Write(target, "Tabstop", std::to_string(s.Tabstop), file);
        Write(target, "Topmost", std::to_string(s.Topmost), file);
        Write(target, "SnapParent", std::to_string(s.SnapParent), file);
        Write(target, "SnapGroup", std::to_string(s.SnapGroup), file);
        Write(target, "SnapSide", std::to_string(s.SnapSide), file);
    }
    // The rectangle of a minimised or maximised window is not its normal place, so the position
    // stored earlier stays.
    if (!minimisedOrMaximised)
        SaveWindowPos(s, file);
    return true;
}

void SaveWindowPos(const CCteWindowSettings& s, const char* file)
{
    Write(s.Section, "WindowPos", Pos(s.WindowPos), file);
    // The template also receives the latest position, whichever window saved it.
    Write(kTemplateSection, "WindowPos", Pos(s.WindowPos), file);
}
} // namespace cte
