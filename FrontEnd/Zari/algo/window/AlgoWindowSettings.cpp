// Reading and writing an algo order window's section of the window settings file, in the "C"
// number form, and its caption text.
#include "FrontEnd/Zari/algo/window/AlgoWindowSettings.h"

#include "platform/core/Profile.h"

#include <cstdio>
#include <cstdlib>

// Moves an algo window's settings between its struct and its profile section, and builds the
// window's caption. Loading parses bars and number lists from text, and the Format functions write
// them back in the same form. A save first asks AlgoWriteTarget for a section name and passes it
// to WriteAlgoSettings, where an empty name means that nothing is written. The section name
// "AlgoOE-0" marks the template, which gets no link or snap keys.
std::string AlgoSectionName(int number) { return "AlgoOE-" + std::to_string(number); }

CAlgoControlBars ParseAlgoControlBars(const std::string& text)
{
    // sscanf leaves values it does not reach untouched, so the zeros matter: "1,1" switches
    // caption and menu on and the hotkey bar off.
    int v[5] = {0, 0, 0, 0, 0};
    std::sscanf(text.c_str(), "%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4]);
    CAlgoControlBars b;
    b.Caption = v[0] != 0;
    b.Menu = v[1] != 0;
    b.HotkeyBar = v[2] != 0;
    b.DeskLink = false;
    return b;
}

std::string FormatAlgoControlBars(const CAlgoControlBars& b, bool deskBarShown)
{
    char buf[64];
    // The fifth value comes from the argument, not from b.DeskLink, which loading always clears.
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d", b.Caption ? 1 : 0, b.Menu ? 1 : 0, b.HotkeyBar ? 1 : 0, 0,
                  deskBarShown ? 1 : 0);
    return buf;
}

int ParseAlgoIntList(const std::string& text, std::array<int, CAlgoWindowSettings::kColumns>& into)
{
    int n = 0;
    const char* p = text.c_str();
    while (*p && n < CAlgoWindowSettings::kColumns) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        // strtol consumed nothing, so the list ends here: "80,,50" reads one value. Entries past
        // the returned count keep what the caller put there, so callers fill the array first.
        if (end == p)
            break;
        into[static_cast<std::size_t>(n++)] = static_cast<int>(v);
        p = end;
        if (*p != ',')
            break;
        ++p;
    }
    return n;
}

void PadAlgoColumnOrder(std::array<int, CAlgoWindowSettings::kColumns>& order, int count)
{
    // With a count of 3, entries 3 to 25 become their own index. A count of 26 or more changes
    // nothing.
    for (int i = count < 0 ? 0 : count; i < CAlgoWindowSettings::kStored; ++i)
        order[static_cast<std::size_t>(i)] = i;
}

std::string FormatAlgoIntList(const std::array<int, CAlgoWindowSettings::kColumns>& values)
{
    std::string out;
    // Stops at the stored columns; the width and order of column 26 are not saved.
    for (int i = 0; i < CAlgoWindowSettings::kStored; ++i) {
        if (i)
            out += ',';
        out += std::to_string(values[static_cast<std::size_t>(i)]);
    }
    return out;
}

// A partial load (full false) ends after position, bars and ShowQuote, and leaves columns,
// defaults and symbol as they were in the struct.
void LoadAlgoSettings(CAlgoWindowSettings& s, const char* file, bool full)
{
    const char* sec = s.Section.c_str();
    auto text = [&](const char* key, const char* def) { return GetPrivateProfileString(sec, key, def, file); };
    auto number = [&](const char* key, int def) { return GetPrivateProfileInt(sec, key, def, file); };
    s.WindowPosSaved = number("WindowPosSaved", 0) != 0;
    const std::string pos = text("WindowPos", "");
    s.WindowPosCount = 0;
    if (!pos.empty()) {
        // A saved position has four numbers, an unsaved one has just its first two read.
        // WindowPosCount tells how many were parsed, and the others are stored as 0.
        int v[4] = {0, 0, 0, 0};
        s.WindowPosCount = s.WindowPosSaved ? std::sscanf(pos.c_str(), "%d %d %d %d", &v[0], &v[1], &v[2], &v[3])
                                            : std::sscanf(pos.c_str(), "%d %d", &v[0], &v[1]);
        for (int i = 0; i < 4; ++i)
            s.WindowPos[static_cast<std::size_t>(i)] = v[i];
    }
    const std::string bars = text("ControlBars", "1,1,0,0");
    if (!bars.empty())
        s.Bars = ParseAlgoControlBars(bars);
    // Needed as well as the clearing in the parser: with an empty ControlBars text the parser is
    // not called and Bars keeps its earlier values.
    s.Bars.DeskLink = false;
    s.ShowQuote = number("ShowQuote", 1) != 0;
    if (!full)
        return;
    s.Widths.fill(0);
    s.WidthCount = ParseAlgoIntList(text("ColWidths", ""), s.Widths);
    s.Order.fill(0);
    s.OrderCount = ParseAlgoIntList(text("Columns", ""), s.Order);
    // Runs after the parse, as the count read decides where the natural order takes over.
    PadAlgoColumnOrder(s.Order, s.OrderCount);
    s.Defaults.Dest = text("DefDest", "");
    s.Defaults.Strategy = text("DefStrategy", "");
    s.Defaults.Price = text("DefPrice", "");
    s.Defaults.Acct = text("DefAcct", "");
    s.Defaults.Tif = text("DefTif", "DAY");
    s.Defaults.Qty = number("DefQty", 100);
    s.Symbol = s.IsTemplate() ? std::string() : text("Symbol", "").substr(0, 255);
    // The template stops here, so its link and snap fields keep the values they had before the
    // call.
    if (s.IsTemplate())
        return;
    s.LinkGroup = number("LinkGroup", 0);
    s.FocusWnd = number("FocusWnd", 0);
    s.Tabstop = number("Tabstop", 0);
    s.Topmost = number("Topmost", 0);
    s.SnapParent = number("SnapParent", 0);
    s.SnapGroup = number("SnapGroup", 0);
    s.SnapSide = number("SnapSide", 0);
}

std::string AlgoWriteTarget(const std::string& ownSection, bool toTemplate, bool changeOrderMode)
{
    if (changeOrderMode)
        return {};
    if (!toTemplate)
        return ownSection;
    return ownSection == "AlgoOE-1" ? std::string() : std::string("AlgoOE-0");
}

// With an empty symbol, the Symbol key is deleted unless the target ends in "-0". The test takes
// two characters, so "AlgoOE-10" still counts as a numbered window and loses its key, while the
// template keeps its own.
void WriteAlgoSettings(const CAlgoWindowSettings& s, const std::string& target, const char* file, bool deskBarShown)
{
    if (target.empty() || !file || !*file)
        return;
    const char* sec = target.c_str();
    auto put = [&](const char* key, const std::string& v) { WritePrivateProfileString(sec, key, v.c_str(), file); };
    auto num = [&](const char* key, int v) { put(key, std::to_string(v)); };
    put("DefDest", s.Defaults.Dest);
    put("DefStrategy", s.Defaults.Strategy);
    put("DefPrice", s.Defaults.Price);
    put("DefAcct", s.Defaults.Acct);
    put("DefTif", s.Defaults.Tif);
    num("DefQty", s.Defaults.Qty);
    if (target != "AlgoOE-0") {
        num("LinkGroup", s.LinkGroup);
        num("FocusWnd", s.FocusWnd);
        num("Tabstop", s.Tabstop);
        num("Topmost", s.Topmost);
        num("SnapParent", s.SnapParent);
        num("SnapGroup", s.SnapGroup);
        num("SnapSide", s.SnapSide);
    }
    put("ControlBars", FormatAlgoControlBars(s.Bars, deskBarShown));
    num("ShowQuote", s.ShowQuote ? 1 : 0);
    // No symbol removes a window's key: the section's earlier symbol would come back in it.
    if (!s.Symbol.empty())
        put("Symbol", s.Symbol);
    else if (target.size() < 2 || target.compare(target.size() - 2, 2, "-0") != 0)
        WritePrivateProfileString(sec, "Symbol", nullptr, file);
    put("Columns", FormatAlgoIntList(s.Order));
    put("ColWidths", FormatAlgoIntList(s.Widths));
}

void WriteAlgoWindowPos(const std::string& ownSection, const char* file, int left, int top, int right, int bottom)
{
    if (!file || !*file)
        return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d %d %d %d", left, top, right, bottom);
    WritePrivateProfileString(ownSection.c_str(), "WindowPos", buf, file);
    // Window 1 leaves the template alone, its place included.
    if (ownSection != "AlgoOE-1")
        WritePrivateProfileString("AlgoOE-0", "WindowPos", buf, file);
    // LoadAlgoSettings reads four numbers only when this flag is set, so it goes with the position
    // just written.
    WritePrivateProfileString(ownSection.c_str(), "WindowPosSaved", "1", file);
}

std::string BuildAlgoCaption(const std::string& symbol, const std::string& description, const std::string& acct,
                             bool acctInTitle, bool symOnLeft, int linkGroup)
{
    // For IBM, account A1, description "Shares" and group 2 the title is "[IBM-A1] Shares - (2)"
    // with symOnLeft, else "Shares [IBM-A1] - (2)".
    const std::string a = acctInTitle ? "-" + acct : std::string();
    std::string title = symOnLeft ? "[" + symbol + a + "] " + description : description + " [" + symbol + a + "]";
    if (linkGroup > 0)
        title += " - (" + std::to_string(linkGroup) + ")";
    return title;
}
