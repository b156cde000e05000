// Spread definition rules: numbers are formatted and read with std::to_chars and std::from_chars,
// which never depend on the process locale, so files written under any locale read back the same.
#include "FrontEnd/Zari/dialogs/SpreadRules.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "gui/format/ResText.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <charconv>

namespace tvl::dialogs {

namespace {
// Gives at most nine significant digits without trailing zeros, so 1.50 shows as "1.5" and
// 1234567890 as "1.23456789e+09". Used for the formula text; the file lines go through Fixed6.
std::string General9(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}

// Rounds to six decimals, so 0.1234567 is stored as 0.123457.
std::string Fixed6(double v)
{
    // The largest double needs 309 digits before the point, plus a sign, the point and six
    // decimals, so the conversion cannot run out of room.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

// Codes of the leg and spread operations. The final operation numbers its choices differently: 2
// is 'x' here but '+' in FinalChar.
char OpChar(int op)
{
    static const char kOps[] = {'-', '+', 'x', '/'};
    return op >= 0 && op < 4 ? kOps[op] : ' ';
}

char FinalChar(int op)
{
    static const char kOps[] = {'x', '/', '+', '-'};
    return op >= 0 && op < 4 ? kOps[op] : ' ';
}

// Leaves out an operation that changes nothing: x 1, / 1, + 0 and - 0. Op 2 with factor 0.5 gives
// " x 0.5", with factor 1 an empty text.
std::string LegSuffix(int op, double factor)
{
    const bool noChange = ((op == 2 || op == 3) && factor == 1) || ((op == 0 || op == 1) && factor == 0);
    return noChange ? std::string() : std::string(" ") + OpChar(op) + " " + General9(factor);
}

// Reads an int or a double. std::from_chars takes neither leading blanks nor a plus sign, so both
// are stepped over first. False for a blank text, a text that does not start with a number, or a
// value out of the type's range.
template <class T>
bool Number(const std::string& s, T& out)
{
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return false;
    const char* first = s.data() + b;
    if (*first == '+')
        ++first;
    const auto r = std::from_chars(first, s.data() + s.size(), out);
    return r.ec == std::errc();
}
} // namespace

std::string PriceFieldText(int index)
{
    struct F { int id; const char* english; };
    // The position in this table is the index kept in a definition and written to the file, so
    // reordering the rows would change the meaning of saved spreads.
    static const F kFields[] = {{2834, "Last"}, {2836, "Bid"}, {2837, "Ask"}, {2838, "High"},
                                {2839, "Low"},  {2842, "Open"}, {2612, "Prev Close"}};
    if (index < 0 || index >= 7)
        return {};
    return GuiResText(kFields[index].id, kFields[index].english);
}

std::string FormatSpreadFormula(const CSpreadDef& d)
{
    std::string text = "[(<" + d.m_strSymbol1 + " " + PriceFieldText(d.m_nPriceField1) + ">" +
                       LegSuffix(d.m_nLegOp1, d.m_dFactor1) + ") " + OpChar(d.m_nSpreadOp) + " (<" + d.m_strSymbol2 +
                       " " + PriceFieldText(d.m_nPriceField2) + ">" + LegSuffix(d.m_nLegOp2, d.m_dFactor2) + ")]";
    bool bracketsStay = false;
    // Division puts the constant in front, as in "2 / [...]", so the square brackets are needed to
    // show that the whole spread is the divisor.
    if (d.m_nFinalOp == 1) {
        text = General9(d.m_dConstant) + " / " + text;
        bracketsStay = true;
    } else if (d.m_nFinalOp == 0 || d.m_nFinalOp == 2 || d.m_nFinalOp == 3) {
        // x 1, + 0 and - 0 are left out. A new definition has final op 2 and constant 0, so it
        // shows no final operation.
        const bool noChange = (d.m_nFinalOp == 0 && d.m_dConstant == 1) || (d.m_nFinalOp != 0 && d.m_dConstant == 0);
        if (!noChange) {
            text += std::string(" ") + FinalChar(d.m_nFinalOp) + " " + General9(d.m_dConstant);
            bracketsStay = true;
        }
    }
    // The brackets only group the spread for a final operation. With op 0 and constant 2 the text
    // reads "[(<AAA Last>) - (<BBB Last>)] x 2"; with constant 1 it is just "(<AAA Last>) - (<BBB
    // Last>)".
    if (!bracketsStay)
        std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    return text;
}

std::array<int, 2> SpreadColumnWidths(int usableWidth)
{
    const int w = usableWidth > 0 ? usableWidth : 0;
    // The two widths add up to exactly w: 403 gives 100 and 303.
    return {w / 4, 3 * (w / 4) + w % 4};
}

std::string FitSpreadName(const std::string& name)
{
    if (name.size() <= kMaxSpreadText)
        return name;
    std::size_t cut = kMaxSpreadText;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to its first
    // byte. With a three-byte character at offsets 49 to 51 the cut goes from 50 to 49 and the
    // character is dropped whole.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

bool IsValidSpreadText(const std::string& s) { return !s.empty() && s.find(',') == std::string::npos; }

// The field order is the file format and must match ParseSpreadLine: three texts, six integers,
// three decimals. A default definition N of A and B gives
// "N,A,B,2,2,0,0,0,2,0.000000,1.000000,1.000000".
std::string SpreadLine(const CSpreadDef& d)
{
    std::string line = d.m_strName + "," + d.m_strSymbol1 + "," + d.m_strSymbol2;
    for (int v : {d.m_nLegOp1, d.m_nLegOp2, d.m_nSpreadOp, d.m_nPriceField1, d.m_nPriceField2, d.m_nFinalOp})
        line += "," + std::to_string(v);
    for (double v : {d.m_dConstant, d.m_dFactor1, d.m_dFactor2})
        line += "," + Fixed6(v);
    return line;
}

bool ParseSpreadLine(const std::string& line, CSpreadDef& d)
{
    std::vector<std::string> f;
    std::size_t pos = 0;
    while (true) {
        const std::size_t c = line.find(',', pos);
        f.push_back(line.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
        if (c == std::string::npos)
            break;
        pos = c + 1;
    }
    // The count must be exact, so a comma inside a name would make thirteen fields and lose the
    // line; IsValidSpreadText keeps such texts out in Add.
    if (f.size() != 12 || f[0].empty() || f[1].empty() || f[2].empty())
        return false;
    // Filled in a local copy, so the caller's definition stays untouched when a later field fails.
    // Only the number format is checked here; the ranges of the choices are CheckSpreadDef's
    // matter.
    CSpreadDef r;
    r.m_strName = f[0];
    r.m_strSymbol1 = f[1];
    r.m_strSymbol2 = f[2];
    int* ints[] = {&r.m_nLegOp1, &r.m_nLegOp2, &r.m_nSpreadOp, &r.m_nPriceField1, &r.m_nPriceField2, &r.m_nFinalOp};
    for (int i = 0; i < 6; ++i)
        if (!Number(f[3 + i], *ints[i]))
            return false;
    double* dbls[] = {&r.m_dConstant, &r.m_dFactor1, &r.m_dFactor2};
    for (int i = 0; i < 3; ++i)
        if (!Number(f[9 + i], *dbls[i]))
            return false;
    d = r;
    return true;
}

std::vector<CSpreadDef> ParseSpreads(const std::string& fileBytes)
{
    const std::string text = hk::DecodeHotKeyText(fileBytes);
    std::vector<CSpreadDef> rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        // For a last line without a line end this goes past the text size, which ends the loop.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        CSpreadDef d;
        // A line that does not parse is skipped and the following ones are still read.
        if (ParseSpreadLine(line, d))
            rows.push_back(d);
    }
    return rows;
}

std::string EncodeSpreads(const std::vector<CSpreadDef>& rows)
{
    std::string text;
    for (const CSpreadDef& d : rows)
        text += SpreadLine(d) + "\n";
    return hk::EncodeHotKeyText(text);
}

bool ReadSpreadFile(const std::string& path, std::vector<CSpreadDef>& rows)
{
    // Cleared before reading, so a failed read leaves an empty list and not the previous rows.
    rows.clear();
    std::string bytes;
    if (tvl::ReadWholeFile(tvl::MapPath(path), bytes, nullptr) != tvl::ReadResult::Ok)
        return false;
    rows = ParseSpreads(bytes);
    return true;
}

bool WriteSpreadFile(const std::string& path, const std::vector<CSpreadDef>& rows)
{
    return tvl::WriteFileAtomically(tvl::MapPath(path), EncodeSpreads(rows), nullptr);
}

bool CSpreadList::HasSpread(const std::string& name) const
{
    return std::any_of(rows.begin(), rows.end(), [&](const CSpreadDef& d) { return d.m_strName == name; });
}

// Checks only the three texts; the numbers are taken as they are.
bool CSpreadList::Add(const CSpreadDef& d)
{
    if (!IsValidSpreadText(d.m_strName) || !IsValidSpreadText(d.m_strSymbol1) || !IsValidSpreadText(d.m_strSymbol2))
        return false;
    rows.push_back(d);
    return true;
}

} // namespace tvl::dialogs

namespace tvl::dialogs {

SpreadProblem CheckSpreadDef(const CSpreadDef& d)
{
    auto in = [](int v, int n) { return v >= 0 && v < n; };
    // Holds for leg operations only. Multiply and divide are 0 and 1 in the final operation, which
    // is why the constant's check below compares with other numbers.
    auto mulDiv = [](int op) { return op == 2 || op == 3; };
    const struct { bool bad; int text, ctrl; } checks[] = {
        {d.m_strName.empty(), 3706, 1109},
        {d.m_strSymbol1.empty(), 3707, 1080},
        {d.m_strSymbol2.empty(), 3708, 1084},
        {!in(d.m_nPriceField1, 7), 3709, 1079},
        {!in(d.m_nPriceField2, 7), 3710, 1083},
        {!in(d.m_nLegOp1, 4), 3711, 1087},
        {!in(d.m_nLegOp2, 4), 3712, 1088},
        {!in(d.m_nSpreadOp, 4), 3713, 1081},
        {!in(d.m_nFinalOp, 4), 3714, 1085},
        {d.m_dFactor1 == 0 && mulDiv(d.m_nLegOp1), 3715, 1078},
        {d.m_dFactor2 == 0 && mulDiv(d.m_nLegOp2), 3716, 1082},
        {d.m_dConstant == 0 && (d.m_nFinalOp == 0 || d.m_nFinalOp == 1), 3717, 1077},
    };
    // The first failing row wins, so the table order decides which message and focus the user
    // gets. With name and symbols filled in, the default values pass: the constant is 0, but final
    // op 2 adds it.
    for (const auto& c : checks)
        if (c.bad)
            return {c.text, c.ctrl};
    return {};
}

} // namespace tvl::dialogs
