// Allocation templates: the file's "bQtyPercent=" line and entry lines, read and written in the
// "C" locale, and the lines a template makes for a trade row.
#include "FrontEnd/Zari/positions/allocation/AllocTemplate.h"
#include "FrontEnd/Zari/positions/allocation/AllocRules.h"

#include "FrontEnd/Zari/cache/TagValueLine.h" // ParseTagValueLine, IsFieldSafe
#include "FrontEnd/Zari/cache/TextFile.h"
#include "gui/format/CodeText.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tvl::positions {

namespace {

// Turns allocation templates into text lines and back, and expands a template into allocation
// lines for trade rows. Reading runs from ReadTemplateFile through ParseTemplate to ParseAllocRow;
// writing takes the mirror path through FormatTemplate and FormatAllocRow, so a new field needs
// its tag in both row functions. ApplyTemplate calls TemplateLinesForRow for each trade row and
// gathers the lines in the model. The display texts for the own account and for none are turned
// back into an empty field or the trade row's account along the way.
constexpr const char* kModeKey = "bQtyPercent=";

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void AddNumber(std::string& line, int tag, double v)
{
    // Zero skips the nudge and is written as a plain 0; a value of 25 still comes out as "2=25~",
    // because ten significant digits hide the 1e-15.
    if (v != 0)
        v += 1e-15;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d=%.10g~", tag, v);
    line += buf;
}

void AddText(std::string& line, int tag, const std::string& v)
{
    // A text that is empty or that IsFieldSafe refuses gets no tag at all, so it reads back as the
    // empty default.
    if (!v.empty() && tvl::cache::IsFieldSafe(v))
        line += std::to_string(tag) + "=" + v + "~";
}

} // namespace

std::string FormatAllocRow(CAllocRow row, const AllocTexts& texts)
{
    // The row is a copy, so clearing the display texts here leaves the caller's entry as it was.
    if (row.acct == texts(6378))
        row.acct.clear();
    if (EqualNoCase(row.boAcct, texts(2694)))
        row.boAcct.clear();
    if (row.commName == texts(2694))
        row.commName.clear();
    std::string line;
    AddNumber(line, 2, row.value);
    AddText(line, 1, row.acct);
    AddText(line, 3, row.commName);
    AddText(line, 4, row.boAcct);
    AddText(line, 7, row.commTypeText);
    AddNumber(line, 6, row.commRate);
    line += "8=" + std::to_string(row.marker ? 1 : 0) + "~";
    return line;
}

CAllocRow ParseAllocRow(const std::string& line)
{
    // Tags missing from the line keep the defaults of CAllocRow, and unknown tags are ignored.
    CAllocRow row;
    tvl::cache::ParseTagValueLine(line, [&row](int tag, std::string_view v) {
        switch (tag) {
        case 1: row.acct = std::string(v); break;
        case 2: row.value = tvl::Atof(v); break;
        case 3: row.commName = std::string(v); break;
        case 4: row.boAcct = std::string(v); break;
        case 6: row.commRate = tvl::Atof(v); break;
        case 7: row.commTypeText = std::string(v); break;
        case 8: row.marker = tvl::Atof(v) != 0; break;
        default: break;
        }
    });
    return row;
}

std::vector<std::string> FormatTemplate(const AllocTemplate& t, const AllocTexts& texts)
{
    std::vector<std::string> lines{std::string(kModeKey) + (t.percent ? "1" : "0")};
    for (const CAllocRow& r : t.entries)
        lines.push_back(FormatAllocRow(r, texts));
    return lines;
}

AllocTemplate ParseTemplate(const std::vector<std::string>& lines)
{
    AllocTemplate t;
    int n = 0;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        // Counts non-empty lines only, so blank lines ahead of the mode line do no harm; the key
        // in a later line has no special meaning and that line is parsed as an entry.
        ++n;
        const auto at = line.find(kModeKey);
        if (n == 1 && at != std::string::npos) {
            const std::size_t c = at + std::char_traits<char>::length(kModeKey);
            // With nothing after the key the mark is 0 and percent becomes false, since only '1'
            // means percentages.
            t.modeMark = c < line.size() ? line[c] : 0;
            t.percent = t.modeMark == '1';
            t.modeLine = true;
            continue;
        }
        t.entries.push_back(ParseAllocRow(line));
    }
    return t;
}

bool ReadTemplateFile(const std::string& path, AllocTemplate& out)
{
    std::vector<std::string> lines;
    if (path.empty() || !tvl::cache::ReadTextLines(path, lines))
        return false;
    out = ParseTemplate(lines);
    return true;
}

bool WriteTemplateFile(const std::string& path, const AllocTemplate& t, const AllocTexts& texts)
{
    return tvl::cache::WriteTextLines(path, FormatTemplate(t, texts));
}

std::string ShortTypeText(const std::string& longText, const AllocTexts& texts)
{
    if (longText == texts(6356))
        return texts(6383);
    if (longText == texts(6355))
        return texts(6384);
    return longText;
}

std::string LongTypeText(const std::string& shortText, const AllocTexts& texts)
{
    if (shortText == texts(6383))
        return texts(6356);
    if (shortText == texts(6384))
        return texts(6355);
    return shortText;
}

double TemplateTotal(const std::vector<CAllocRow>& rows)
{
    double sum = 0;
    for (const CAllocRow& r : rows)
        sum += r.value;
    return sum;
}

double NewEntryValue(bool percent, const std::vector<CAllocRow>& rows)
{
    // Entries of 60 and 25 offer 15 for the next one; a total past 100 offers 0 instead of a
    // negative value.
    return percent ? std::max(0.0, 100.0 - TemplateTotal(rows)) : 100.0;
}

int CheckTemplateEntry(const CAllocRow& row, bool byRate, int* focusCtrl)
{
    // The first two checks carry control id 0; the entry dialog picks its message title by whether
    // the id is zero.
    return FirstFailure(
        {
            {row.acct.empty(), 3964, 0},
            {row.value <= 0, 4453, 0},
            {!byRate && row.commName.empty(), 6359, 2177},
            {byRate && row.commTypeText.empty(), 6360, 2280},
            {byRate && row.commRate == 0, 6361, 2278},
        },
        focusCtrl);
}

bool TemplateLinesForRow(const AllocTemplate& t, const CTsSummaryRow& row, const std::string& dest,
                         const CAllocationModel& model, std::vector<CTradeAllocItem>& out)
{
    const AllocTexts& texts = model.Texts();
    long long sum = 0;
    for (const CAllocRow& e : t.entries) {
        // The file comes from outside: an entry that comes to less than one share (none, a negative
        // number, not a number) allocates nothing, and one beyond the range of a quantity is none
        // either; neither makes a line, so the row shows as not fully allocated.
        const double qty = std::trunc(t.percent ? row.Qty * e.value / 100.0 + 0.5 : e.value);
        // Percentages round to the nearest share: 15 percent of 250 is 37.5, plus 0.5, cut to 38.
        // Quantities are only cut, 99.7 to 99. The test is written as a negated range so that
        // not-a-number, which fails both comparisons, is skipped too.
        if (!(qty >= 1 && qty <= std::numeric_limits<int>::max()))
            continue;
        CTradeAllocItem l;
        l.Sym = row.Sym;
        l.OpenClose = row.OpenClose;
        l.ExecPrice = row.AvgPrice;
        l.Dest = dest;
        l.Qty = static_cast<int>(qty);
        sum += l.Qty;
        char side = TvlGuiOrderSideStringToCode(row.SideLabel);
        if (row.SideLabel == texts(3232))
            side = 'C';
        // A cover is stored as side 'B' plus kCoverFlag; 'C' is only a step on the way and does
        // not reach the line.
        if (side == 'C') {
            side = 'B';
            l.Flags |= kCoverFlag;
        }
        l.Side = side;
        l.Acct = e.acct.empty() || e.acct == texts(6378) ? row.Acct : e.acct;
        l.BoAcct = EqualNoCase(e.boAcct, texts(2694)) ? std::string() : e.boAcct;
        l.CommName = e.commName == texts(2694) ? std::string() : e.commName;
        l.CommRate = e.commRate;
        l.CommType = model.CommTypeFromText(e.commTypeText);
        if (model.markerPermitted && e.marker)
            l.Flags |= kMarkerFlag;
        out.push_back(l);
    }
    // Three entries of 33.33 percent on 100 shares give 33 each, 99 in all, so the result is
    // false; the share lost to rounding is not handed out.
    return row.Qty == sum;
}

void ApplyTemplate(CAllocationModel& model, const AllocTemplate& t, const std::string& dest)
{
    // TemplateLinesForRow appends to the list it is given, so the old lines have to go first.
    model.lines.clear();
    for (const CTsSummaryRow& row : model.Rows())
        TemplateLinesForRow(t, row, dest, model, model.lines);
}

} // namespace tvl::positions
