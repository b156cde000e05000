// The options risk window's section: one table of the plain keys walked by the reader and the
// writer, the column lists, and the template copy of the first window.
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindowSettings.h"

#include "FrontEnd/Zari/positions/core/PosSettings.h"
#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::positions {

namespace {

// Loads and saves one options risk window's settings between an OrWindowSettings and an INI
// section. Two tables of member pointers drive the plain keys, so the reader and the writer walk
// the same rows; lists, colours and texts are handled one by one. Each table row points at either
// an int member or a bool member and leaves the other pointer null, which is how both walks pick
// the type. Sections whose name contains "-0" are the template, and both directions skip the
// frame's keys for it. Saving to the template is allowed only from the first window.
struct OrField {
    const char* key;
    int OrWindowSettings::*number;
    bool OrWindowSettings::*flag;
    int def;
};

// A new plain setting needs just a row here, with one of the two pointers set. The last column is
// the value used when the key is missing; it repeats the member's initialiser in the header, so
// the two have to be changed together. Flags take 0 or 1.
constexpr OrField kFields[] = {
    {"SkinTheme", &OrWindowSettings::SkinTheme, nullptr, 100},
    {"SkinGridLines", nullptr, &OrWindowSettings::SkinGridLines, 1},
    {"DoubleClkAct", &OrWindowSettings::DoubleClkAct, nullptr, 1},
    {"SortInterval", &OrWindowSettings::SortInterval, nullptr, -1},
    {"ColorRow", nullptr, &OrWindowSettings::ColorRow, 0},
    {"ColorRowBy", &OrWindowSettings::ColorRowBy, nullptr, 0},
    {"IncHidden", nullptr, &OrWindowSettings::IncHidden, 0},
    {"RestoreFilter", nullptr, &OrWindowSettings::RestoreFilter, 0},
    {"TotalStatus", nullptr, &OrWindowSettings::TotalStatus, 1},
    {"OrderConfirm", nullptr, &OrWindowSettings::OrderConfirm, 1},
    {"ColDblClk", nullptr, &OrWindowSettings::ColDblClk, 0},
    {"TotalRowPos", &OrWindowSettings::TotalRowPos, nullptr, -1},
};
// The frame's own keys: read and written only for a numbered section, not for the template.
constexpr OrField kFrameFields[] = {
    {"LinkGroup", &OrWindowSettings::LinkGroup, nullptr, 0},
    {"Tabstop", nullptr, &OrWindowSettings::Tabstop, 0},
    {"Topmost", nullptr, &OrWindowSettings::Topmost, 0},
    {"SnapParent", nullptr, &OrWindowSettings::SnapParent, 0},
    {"SnapGroup", &OrWindowSettings::SnapGroup, nullptr, 0},
    {"SnapSide", &OrWindowSettings::SnapSide, nullptr, 0},
};
bool IsTemplate(const std::string& section) { return section.find("-0") != std::string::npos; }

std::string Read(const std::string& section, const char* key, const std::string& file)
{
    return GetPrivateProfileString(section.c_str(), key, "", file.c_str());
}

void Write(const std::string& section, const char* key, const std::string& value, const std::string& file)
{
    WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
}

} // namespace

OrWindowSettings::OrWindowSettings()
{
    // Until a section is loaded the columns stand in their natural order, list position i showing
    // column i.
    for (int i = 0; i < 13; ++i)
        Order[static_cast<std::size_t>(i)] = i;
    Widths.fill(-1);
    Colours = PsSettings::DefaultColours();
}

std::string OrSection(int instance) { return "OptionsRisk-" + std::to_string(instance); }

void LoadOrSettings(OrWindowSettings& s, const std::string& section, const std::string& file)
{
    for (const OrField& f : kFields) {
        // The fallback is the table's default and not the value already in s, so loading over a
        // used object resets plain keys that the section lacks.
        const int v = GetPrivateProfileInt(section.c_str(), f.key, f.def, file.c_str());
        if (f.number)
            s.*f.number = v;
        else
            s.*f.flag = v != 0;
    }
    // For the template the frame members of s are not touched and keep what the caller had in
    // them.
    if (!IsTemplate(section))
        for (const OrField& f : kFrameFields) {
            const int v = GetPrivateProfileInt(section.c_str(), f.key, f.def, file.c_str());
            if (f.number)
                s.*f.number = v;
            else
                s.*f.flag = v != 0;
        }
    // One buffer serves all three lists in turn, so each result must be copied out before the next
    // ReadIntList call.
    int values[14];
    const int order = ReadIntList(Read(section, "TraderCols", file), values, 14);
    // The count is tested first, so slots that were not filled are never looked at. A missing or
    // out-of-range id falls back to its own position: stored values 1 and 0 give the order 1, 0,
    // 2, 3 and so on, and a 13 in position 4 becomes 4.
    for (int i = 0; i < 13; ++i)
        s.Order[static_cast<std::size_t>(i)] = i < order && values[i] >= 0 && values[i] < 13 ? values[i] : i;
    const int widths = ReadIntList(Read(section, "TraderWidths", file), values, 14);
    // Widths beyond the stored ones stay as they were in s, which is -1 after construction. A 14th
    // value is ignored because Widths has 13 places.
    for (int i = 0; i < widths && i < 13; ++i)
        s.Widths[static_cast<std::size_t>(i)] = values[i];
    const std::string totals = Read(section, "TotalCols", file);
    // An empty or missing list keeps the total columns already in s instead of clearing them.
    if (!totals.empty()) {
        const int n = ReadIntList(totals, values, 14);
        s.TotalCols.assign(values, values + n);
    }
    const auto defaults = PsSettings::DefaultColours();
    for (std::size_t i = 0; i < 9; ++i) {
        // The default colour is passed as text, so a missing key takes the same way through
        // ParseColour as a stored one.
        const std::string text = GetPrivateProfileString(section.c_str(), PsColourKeys()[i],
                                                         ColourText(defaults[i]).c_str(), file.c_str());
        s.Colours[i] = ParseColour(text);
    }
    s.SkinFont = Read(section, "SkinFont", file);
    s.StartupFilter = Read(section, "StartupFilter", file);
    // Cuts a longer filter to its first 255 characters; an empty text passes through unchanged.
    s.LastFilter = Read(section, "LastFilter", file).substr(0, 255);
    s.WindowPos = Read(section, "WindowPos", file);
}

bool SaveOrSettings(const OrWindowSettings& s, const std::string& section, bool toTemplate, const std::string& file,
                    const std::string& filterFile)
{
    std::string target = section;
    if (toTemplate) {
        // Any window other than "OptionsRisk-1" is turned away here, before the first write, so a
        // false result leaves the file as it was.
        if (section != OrSection(1))
            return false;
        target = OrSection(0);
    }
    // Flags are stored as 1 or 0, which the reader turns back with its test against 0.
    for (const OrField& f : kFields)
        Write(target, f.key, std::to_string(f.number ? s.*f.number : (s.*f.flag ? 1 : 0)), file);
    // The test is on the target and not on the source section: a copy from window 1 to the
    // template must leave out the link, snap and topmost state.
    if (!IsTemplate(target))
        for (const OrField& f : kFrameFields)
            Write(target, f.key, std::to_string(f.number ? s.*f.number : (s.*f.flag ? 1 : 0)), file);
    for (std::size_t i = 0; i < 9; ++i)
        Write(target, PsColourKeys()[i], ColourText(s.Colours[i]), file);
    // An empty font is not written, so a font stored earlier in the section survives the save.
    // ControlBars and WindowPos below follow the same rule.
    if (!s.SkinFont.empty())
        Write(target, "SkinFont", s.SkinFont, file);
    Write(target, "TraderCols", WriteIntList(s.Order.data(), 13, false), file);
    Write(target, "TraderWidths", WriteIntList(s.Widths.data(), 13, false), file);
    Write(target, "TotalCols", WriteIntList(s.TotalCols.data(), static_cast<int>(s.TotalCols.size()), true), file);
    // The key is written even when RestoreFilter is off, as an empty text, so that an earlier
    // filter file does not linger.
    Write(target, "StartupFilter", s.RestoreFilter ? filterFile : std::string(), file);
    Write(target, "ColumnsConverted", "1", file);
    if (!s.ControlBars.empty())
        Write(target, "ControlBars", s.ControlBars, file);
    if (!s.WindowPos.empty())
        Write(target, "WindowPos", s.WindowPos, file);
    // A null value makes the profile call delete the key, where an empty string would leave it in
    // place with no text.
    for (const char* key : ObsoletePsKeys())
        WritePrivateProfileString(target.c_str(), key, nullptr, file.c_str());
    return true;
}

} // namespace tvl::positions
