// Reading and writing the prepared-order list's section.
#include "FrontEnd/Zari/desk/loe/model/LoeSettings.h"

#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace tvl::loe {

namespace {

// Converts a list window's state, its entry fields and its staged orders to and from text values
// in a profile section. A save takes its section from SaveTarget and writes through
// SaveLoeSection; a load takes two calls, LoadLoeSection for the window values and LoadLoeOrders
// for the rows. CLoeFiles::Of picks the file from the section name on both ways, so a section is
// read from the file it was written to. No state is kept here between calls.
bool HasAny(const std::string& v, const char* chars) { return v.find_first_of(chars) != std::string::npos; }

// Leading blanks and one sign are skipped, then a digit or a point must follow: " -.5" passes,
// "x5" and an empty text do not.
bool HasDigitPrefix(const std::string& v)
{
    std::size_t i = 0;
    while (i < v.size() && std::isspace(static_cast<unsigned char>(v[i])))
        ++i;
    if (i < v.size() && (v[i] == '+' || v[i] == '-'))
        ++i;
    return i < v.size() && (std::isdigit(static_cast<unsigned char>(v[i])) || v[i] == '.');
}

// A missing key comes back as an empty text, so callers cannot tell it from a key stored empty.
std::string Read(const std::string& sec, const char* key, std::size_t max, const std::string& file)
{
    return GetPrivateProfileString(sec.c_str(), key, "", file.c_str()).substr(0, max);
}
void Write(const std::string& sec, const char* key, const std::string& v, const std::string& file)
{
    WritePrivateProfileString(sec.c_str(), key, v.c_str(), file.c_str());
}
void WriteInt(const std::string& sec, const char* key, int v, const std::string& file) { Write(sec, key, std::to_string(v), file); }
int ReadInt(const std::string& sec, const char* key, int def, const std::string& file)
{
    return GetPrivateProfileInt(sec.c_str(), key, def, file.c_str());
}

} // namespace

// The check comes before out is touched, so a refused record leaves the caller's text as it was.
bool FormatFields(const CLoeFields& f, std::string& out)
{
    for (const std::string* v : {&f.Side, &f.Price, &f.Tif, &f.Type, &f.Dest})
        if (HasAny(*v, ",~"))
            return false;
    // The blank before each text matters: an empty Dest is stored as " ", which ParseFields
    // accepts and trims back to empty, where a piece of no characters would stop it. The eighth
    // text is a fixed empty one. BUY, 100, 10.5, DAY, LMT, 0, X and live give " BUY,100, 10.5,
    // DAY, LMT,0.000000, X, ,1".
    out = Format(" %s,%d, %s, %s, %s,%f, %s, %s,%d", f.Side.c_str(), f.Qty, f.Price.c_str(), f.Tif.c_str(), f.Type.c_str(),
                 f.Aux, f.Dest.c_str(), "", f.Live ? 1 : 0);
    return true;
}

void ParseFields(const std::string& raw, CLoeFields& f)
{
    const std::string text = raw.substr(0, 512);
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Cuts at most nine pieces; whatever follows a ninth comma is dropped.
    while (parts.size() < 9) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    // Each field as the record's reader takes it: a text needs one character, a number a digit.
    std::string* texts[] = {&f.Side, nullptr, &f.Price, &f.Tif, &f.Type, nullptr, &f.Dest, nullptr, nullptr};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (i == 1 || i == 5 || i == 8) {
            // Leaves the whole loop, not just this piece: " BUY,x, 10" sets Side to BUY and then
            // keeps Qty, Price and all later fields as they were.
            if (!HasDigitPrefix(p))
                break;
            if (i == 1)
                f.Qty = tvl::Atoi(p);
            else if (i == 5)
                f.Aux = tvl::Atof(p);
            else
                f.Live = tvl::Atoi(p) == 1;
            continue;
        }
        if (p.empty())
            break;
        // The eighth piece has no target: it must hold a character for the reading to reach Live,
        // but its text is not stored.
        if (texts[i])
            *texts[i] = tvlgui::Trim(p);
    }
}

// A "|" already in one of the checked texts would come back from DecodeOrderRow as "=", so such a
// row is refused. out is assigned only on success.
bool EncodeOrderRow(const CStagedOrder& o, std::string& out)
{
    for (const std::string* v : {&o.PriceText, &o.Acct, &o.Sym, &o.Dest, &o.PriceRuleTypeText, &o.TifText})
        if (HasAny(*v, "|"))
            return false;
    std::string text;
    if (!o.Encode(text))
        return false;
    std::replace(text.begin(), text.end(), '=', '|');
    out = std::move(text);
    return true;
}

bool DecodeOrderRow(const std::string& stored, CStagedOrder& o, const std::string& renameFrom,
                    const std::string& renameTo)
{
    std::string text = stored;
    std::replace(text.begin(), text.end(), '|', '=');
    // Cleared first, so a value the stored text does not name cannot survive from an earlier use
    // of the record.
    o.Clear();
    return o.Decode(text, renameFrom, renameTo);
}

// Pairs of id and width. The ids are 0 to 3, each once, the same rule LoadLoeSection puts on
// stored ids.
CLoeColumns DefaultColumns() { return {CLoeColumn{0, 70}, CLoeColumn{1, 70}, CLoeColumn{2, 121}, CLoeColumn{3, 0}}; }

// Returns a reference to a member, valid only as long as this object lives. Without a template
// file name, the template section lives in the settings file too.
const std::string& CLoeFiles::Of(const std::string& section) const
{
    return IsTemplateSection(section) && !Template.empty() ? Template : Settings;
}

// Looks for "-0" anywhere in the name: "Loe-0" matches, while "Loe-10" does not, since its dash is
// followed by 1.
bool IsTemplateSection(const std::string& section) { return section.find("-0") != std::string::npos; }

// From "Loe-3" the template pass gives an empty name, on which SaveLoeSection returns at once.
std::string SaveTarget(const std::string& section, bool templatePass)
{
    if (!templatePass)
        return section;
    return section == "Loe-1" ? std::string(kLoeTemplate) : std::string();
}

void SaveLoeSection(const CLoeWindowState& s, const CLoeList& list, const std::string& target, const CLoeFiles& files)
{
    if (target.empty())
        return;
    const std::string& file = files.Of(target);
    const bool templ = IsTemplateSection(target);
    if (!templ && !s.Keep) {
        // A null value deletes the key, so the next load reads Keep as 0. The section's other keys
        // stay as they are.
        WritePrivateProfileString(target.c_str(), "Keep", nullptr, file.c_str());
        return;
    }
    Write(target, "ControlBars", Format("%d,%d,%d,%d", s.ControlBars[0], s.ControlBars[1], 0, 0), file);
    WriteInt(target, "NotSentBox", s.NotSentBox ? 1 : 0, file);
    if (!templ) {
        WriteInt(target, "Keep", 1, file);
        WriteInt(target, "Tabstop", s.Tabstop, file);
        WriteInt(target, "Topmost", s.Topmost, file);
        WriteInt(target, "FocusWnd", s.FocusWnd, file);
        WriteInt(target, "SnapParent", s.SnapParent, file);
        WriteInt(target, "SnapGroup", s.SnapGroup, file);
        WriteInt(target, "SnapSide", s.SnapSide, file);
        std::string fields;
        if (FormatFields(s.Fields, fields))
            Write(target, "Fields", fields, file);
        Write(target, "Acct", s.Acct, file);
        int n = 0;
        for (const CLoeRow& row : list.Rows()) {
            CStagedOrder o;
            list.RowToStagedOrder(row, o);
            std::string text;
            if (!EncodeOrderRow(o, text))
                continue;
            // Counted only once a row has encoded, so the keys have no gaps: with the second of
            // three rows refused, Order1, Order2 and Orders=2 are written. LoadLoeOrders stops at
            // that count, so higher keys from a longer earlier save are not read.
            ++n;
            Write(target, Format("Order%d", n).c_str(), text, file);
        }
        WriteInt(target, "Orders", n, file);
    }
    // Ids and widths go out as two parallel lists; the default columns give "0 1 2 3" and "70 70
    // 121 0".
    std::string cols, widths;
    for (const CLoeColumn& c : s.Columns) {
        cols += (cols.empty() ? "" : " ") + std::to_string(c.Id);
        widths += (widths.empty() ? "" : " ") + std::to_string(c.Width);
    }
    Write(target, "Cols", cols, file);
    Write(target, "Widths", widths, file);
}

void LoadLoeSection(CLoeWindowState& s, const std::string& section, const CLoeFiles& files)
{
    const std::string& file = files.Of(section);
    const std::string bars = Read(section, "ControlBars", 80, file);
    if (!bars.empty()) {
        // Preset values stand in for numbers the text lacks: "0" alone clears the first bar and
        // leaves the second at 1. Only the first two are used.
        int v[5] = {1, 1, 0, 1, 1};
        std::sscanf(bars.c_str(), "%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4]);
        s.ControlBars[0] = v[0] != 0;
        s.ControlBars[1] = v[1] != 0;
    }
    s.NotSentBox = ReadInt(section, "NotSentBox", 0, file) != 0;
    s.Columns = DefaultColumns();
    int ids[4], widths[4];
    const std::string cols = Read(section, "Cols", 80, file);
    const std::string w = Read(section, "Widths", 80, file);
    if (std::sscanf(cols.c_str(), "%d %d %d %d", &ids[0], &ids[1], &ids[2], &ids[3]) == 4) {
        // The ids are taken all together or not at all: "3 1 0 2" is accepted, "0 0 1 2" is
        // refused because 0 occurs twice, and the default order then stays.
        bool valid = true;
        for (int i = 0; i < 4; ++i)
            valid = valid && ids[i] >= 0 && ids[i] <= 3 &&
                    std::count(std::begin(ids), std::end(ids), ids[i]) == 1;
        if (valid)
            for (int i = 0; i < 4; ++i)
                s.Columns[static_cast<std::size_t>(i)].Id = ids[i];
    }
    // Widths go by position, whether or not the stored ids were accepted; a negative one becomes
    // 0.
    if (std::sscanf(w.c_str(), "%d %d %d %d", &widths[0], &widths[1], &widths[2], &widths[3]) == 4)
        for (int i = 0; i < 4; ++i)
            s.Columns[static_cast<std::size_t>(i)].Width = std::max(0, widths[i]);
    // SaveLoeSection writes none of the values below to a template section, so the caller's own
    // are left alone.
    if (IsTemplateSection(section))
        return;
    s.Keep = ReadInt(section, "Keep", 0, file) != 0;
    s.FocusWnd = ReadInt(section, "FocusWnd", 0, file) != 0;
    s.Topmost = ReadInt(section, "Topmost", 0, file) != 0;
    s.Tabstop = ReadInt(section, "Tabstop", 0, file) != 0;
    s.SnapParent = ReadInt(section, "SnapParent", 0, file) != 0;
    s.SnapGroup = ReadInt(section, "SnapGroup", 0, file);
    s.SnapSide = ReadInt(section, "SnapSide", 0, file);
    s.Acct = Read(section, "Acct", 512, file);
    ParseFields(Read(section, "Fields", 512, file), s.Fields);
}

int LoadLoeOrders(CLoeList& list, const std::string& section, const CLoeFiles& files, const std::string& renameFrom,
                  const std::string& renameTo)
{
    const std::string& file = files.Of(section);
    list.Clear();
    int bad = 0;
    const int n = ReadInt(section, "Orders", 0, file);
    // The upper limit bounds the loop whatever count the file holds.
    for (int i = 1; i <= n && i <= 10000; ++i) {
        const std::string text = Read(section, Format("Order%d", i).c_str(), 1024, file);
        // A missing or empty row is passed over without counting as bad.
        if (text.empty())
            continue;
        CStagedOrder o;
        if (!DecodeOrderRow(text, o, renameFrom, renameTo)) {
            ++bad;
            continue;
        }
        list.AddOrderRow(o);
    }
    // Runs once after the last row, also when no row was loaded.
    list.RebuildSymbolMaps();
    return bad;
}

} // namespace tvl::loe
