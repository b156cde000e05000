// Line forms of the cache's small records.
#include "FrontEnd/Zari/cache/SmallRecords.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "FrontEnd/Zari/cache/TagValueLine.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/OutsideNumbers.h"
#include "platform/core/Paths.h"

using tvl::cache::ParseTagValueLine;
using tvl::cache::TagValueWriter;

namespace {
// An empty value reads as 0, the character these records hold when the field is unset; of a longer
// value only the first character counts.
char FirstChar(std::string_view v) { return v.empty() ? 0 : v[0]; }
// Shared end of the Encode methods. The caller's line is assigned only when the writer accepted
// the fields, so after a false return it still holds what it held before.
bool Finish(const TagValueWriter& w, std::string& line) {
    if (!w.ok())
        return false;
    line = w.line();
    return true;
}
} // namespace

// Symbol "ABC" with LastQty 300 gives "1=ABC~2=300~". An empty symbol is left out and gives
// "2=300~", which still counts as success.
bool CSymInfo::Encode(std::string& line) const {
    TagValueWriter w;
    w.Text(1, Symbol);
    w.Int(2, LastQty);
    return Finish(w, line);
}

// Sets only the fields found in the line and clears nothing first. Since Encode leaves out an
// empty text, decode into a fresh or cleared record, or the old symbol stays.
void CSymInfo::Decode(std::string_view line) {
    ParseTagValueLine(line, [this](int tag, std::string_view v) {
        if (tag == 1) Symbol = std::string(v);
        else if (tag == 2) LastQty = tvl::Atoi(v);
    });
}

bool CLocalAcctInfo::Encode(std::string& line) const {
    TagValueWriter w;
    w.Text(1, Acct);
    // The amounts are kept to two decimals, so 1234.567 is stored as 1234.57 and a reloaded peak
    // can differ slightly from the one in memory.
    w.Fixed(2, MaxReal, 2);
    w.Fixed(3, MaxTotal, 2);
    w.Fixed(4, MaxMargin, 2);
    return Finish(w, line);
}

void CLocalAcctInfo::Decode(std::string_view line) {
    ParseTagValueLine(line, [this](int tag, std::string_view v) {
        switch (tag) {
        case 1: Acct = std::string(v); break;
        case 2: MaxReal = tvl::Atof(v); break;
        case 3: MaxTotal = tvl::Atof(v); break;
        case 4: MaxMargin = tvl::Atof(v); break;
        default: break;
        }
    });
}

// ListExch "X" with Instrument 'E' gives "X_E". The key is built from the current fields, so
// changing either one in a stored record makes it disagree with its place in the map.
std::string CListExchInfo::Key() const { return Format("%s_%c", ListExch.c_str(), Instrument); }

bool CListExchInfo::Encode(std::string& line) const {
    TagValueWriter w;
    w.Text(1, ListExch);
    w.Text(3, Dest);
    w.Text(4, CoverDest);
    // Tag 2 is written last here; the order does not matter, because Decode picks the member by
    // tag and not by position.
    w.Char(2, Instrument);
    return Finish(w, line);
}

void CListExchInfo::Decode(std::string_view line) {
    ParseTagValueLine(line, [this](int tag, std::string_view v) {
        switch (tag) {
        case 1: ListExch = std::string(v); break;
        case 2: Instrument = FirstChar(v); break;
        case 3: Dest = std::string(v); break;
        case 4: CoverDest = std::string(v); break;
        default: break;
        }
    });
}

bool CPsFee::Encode(std::string& line) const {
    TagValueWriter w;
    w.Text(1, Key);
    // Rate[0] to Rate[4] become tags 2 to 6. Decode undoes this with tag - 2, so the offset, the
    // loop bound and its range test must change together.
    for (int i = 0; i < 5; ++i)
        w.Fixed(2 + i, Rate[i], 6);
    return Finish(w, line);
}

void CPsFee::Decode(std::string_view line) {
    ParseTagValueLine(line, [this](int tag, std::string_view v) {
        if (tag == 1) Key = std::string(v);
        else if (tag >= 2 && tag <= 6) Rate[tag - 2] = tvl::Atof(v);
    });
}

// Tag numbers are the file format: a number that changes here must change in Decode too, and a
// reused one would give old lines a new meaning. An empty DefAcct or DefTif is not written, so a
// new record decoding the line shows its default "*".
bool CPropDestItemEx::Encode(std::string& line) const {
    TagValueWriter w;
    w.Text(1, Dest);
    w.Text(3, DefAcct);
    w.Text(4, DefTif);
    w.Text(11, PegPriceText);
    w.Char(2, Instrument);
    w.Char(9, PegType);
    w.Fixed(10, DefPegDiff, 6);
    w.Fixed(12, PegPriceOffset, 6);
    w.Fixed(13, DefDiscretion, 6);
    w.Int(5, DefMinQty);
    w.Int(6, DefDisplay);
    // Flags are written as 1 or 0 even when false. Switch4 depends on this: it starts out true, so
    // a false that was left out would come back as true.
    w.Int(8, Work ? 1 : 0);
    w.Int(14, AllDiscretion ? 1 : 0);
    w.Int(15, Participate ? 1 : 0);
    w.Int(16, Switch4 ? 1 : 0);
    return Finish(w, line);
}

void CPropDestItemEx::Decode(std::string_view line) {
    ParseTagValueLine(line, [this](int tag, std::string_view v) {
        switch (tag) {
        case 1: Dest = std::string(v); break;
        case 2: Instrument = FirstChar(v); break;
        case 3: DefAcct = std::string(v); break;
        case 4: DefTif = std::string(v); break;
        case 5: DefMinQty = tvl::Atoi(v); break;
        case 6: DefDisplay = tvl::Atoi(v); break;
        // Any number other than 0 counts as true, for this flag and those below.
        case 8: Work = tvl::Atoi(v) != 0; break;
        case 9: PegType = FirstChar(v); break;
        case 10: DefPegDiff = tvl::Atof(v); break;
        case 11: PegPriceText = std::string(v); break;
        case 12: PegPriceOffset = tvl::Atof(v); break;
        case 13: DefDiscretion = tvl::Atof(v); break;
        case 14: AllDiscretion = tvl::Atoi(v) != 0; break;
        case 15: Participate = tvl::Atoi(v) != 0; break;
        case 16: Switch4 = tvl::Atoi(v) != 0; break;
        default: break;  // tag 7 and unknown tags
        }
    });
}

namespace tvl::cache {
namespace {

// "%[^,]": a non-empty run up to the next comma.
bool ScanText(std::string_view& rest, std::string& out) {
    std::size_t comma = rest.find(',');
    std::size_t len = comma == std::string_view::npos ? rest.size() : comma;
    // A text that is empty or longer than 50 bytes refuses the field instead of being cut. The
    // comma after the text stays in rest for ScanComma to take.
    if (len == 0 || len > 50)
        return false;
    out = std::string(rest.substr(0, len));
    rest.remove_prefix(len);
    return true;
}

bool ScanComma(std::string_view& rest) {
    if (rest.empty() || rest[0] != ',')
        return false;
    rest.remove_prefix(1);
    return true;
}

// "%d" / "%lf": skips blanks, then needs at least one number character.
bool ScanNumber(std::string_view& rest, bool integer, double& out) {
    // Blanks are skipped before a number but not after it: "3, 4" is accepted, while "3 ,4" fails
    // at the next ScanComma.
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t'))
        rest.remove_prefix(1);
    // strtol needs a terminated string, which a view does not promise, hence the copy. It is
    // limited to 64 characters; what a longer number has beyond them stays in rest.
    std::string text(rest.substr(0, std::min<std::size_t>(rest.size(), 64)));
    char* end = nullptr;
    errno = 0;
    if (integer) {
        // Stops at the first character that is not part of an integer. Of "12.5" it takes "12",
        // and the '.' left in rest then makes the caller's next ScanComma fail.
        long v = std::strtol(text.c_str(), &end, 10);
        out = static_cast<double>(v);
    } else {
        // strtod honours the process locale; the number texts here always use '.', so read
        // them with the project's locale-independent reader and measure the accepted prefix.
        std::size_t n = 0;
        if (n < text.size() && (text[n] == '+' || text[n] == '-')) ++n;
        bool digits = false;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') { ++n; digits = true; }
        if (n < text.size() && text[n] == '.') {
            ++n;
            while (n < text.size() && text[n] >= '0' && text[n] <= '9') { ++n; digits = true; }
        }
        // At least one digit must stand before or after the point: "5." and ".5" pass, a lone "-"
        // or "." does not.
        if (!digits)
            return false;
        // The exponent is taken only when it has a digit. For "2.5e3" n moves from 3 to 5; for
        // "2.5e" it stays at 3 and the 'e' is left in rest.
        if (n < text.size() && (text[n] == 'e' || text[n] == 'E')) {
            std::size_t m = n + 1;
            if (m < text.size() && (text[m] == '+' || text[m] == '-')) ++m;
            if (m < text.size() && text[m] >= '0' && text[m] <= '9') {
                while (m < text.size() && text[m] >= '0' && text[m] <= '9') ++m;
                n = m;
            }
        }
        out = tvl::Atof(text.substr(0, n));
        rest.remove_prefix(n);
        return true;
    }
    // No digit was found, as with an empty field or a word, so rest keeps its text.
    if (end == text.c_str())
        return false;
    rest.remove_prefix(static_cast<std::size_t>(end - text.c_str()));
    return true;
}

} // namespace

// Walks the line from left to right, each Scan step removing what it accepted from rest. On a
// false return the outputs may be partly filled, so callers must not use them. Text after the
// twelfth field is ignored, and blanks around the three texts are kept.
bool ParseSpreadLine(std::string_view line, std::string& name, std::string& leg1, std::string& leg2,
                     int ints[6], double amounts[3]) {
    std::string_view rest = line;
    if (!ScanText(rest, name) || !ScanComma(rest) || !ScanText(rest, leg1) || !ScanComma(rest) ||
        !ScanText(rest, leg2))
        return false;
    for (int i = 0; i < 6; ++i) {
        double v = 0;
        if (!ScanComma(rest) || !ScanNumber(rest, true, v))
            return false;
        ints[i] = tvl::ClampToInt<int>(v);  // a number out of int's range is held to it
    }
    for (int i = 0; i < 3; ++i) {
        if (!ScanComma(rest) || !ScanNumber(rest, false, amounts[i]))
            return false;
    }
    return true;
}

} // namespace tvl::cache

void CSpreadRow::Clear() {
    for (int& v : Int) v = 0;
    for (double& v : Amount) v = 0.0;
    Text2.clear();
    Text3.clear();
    Name.clear();
}

bool CSpreadRow::ParseLine(std::string_view line) {
    // Parsed into locals first, so that a refused line leaves the row as it was.
    std::string name, leg1, leg2;
    int ints[6];
    double amounts[3];
    if (!tvl::cache::ParseSpreadLine(line, name, leg1, leg2, ints, amounts))
        return false;
    Name = name;
    Text2 = leg1;
    Text3 = leg2;
    // The first integer field holds column 6; columns 4 and 5 follow, then 7 to 9.
    Int[0] = ints[2];
    // A line whose integers are 1,2,3,4,5,6 ends up as Int = 3,1,2,4,5,6. CSpreadInfo::Load relies
    // on this order.
    Int[1] = ints[0];
    Int[2] = ints[1];
    Int[3] = ints[3];
    Int[4] = ints[4];
    Int[5] = ints[5];
    for (int i = 0; i < 3; ++i)
        Amount[i] = amounts[i];
    return true;
}

bool CSpreadRow::Load(const std::string& name) {
    // Cleared before the file is read, so a missing file or an unknown name leaves an empty row
    // and not the previous spread.
    Clear();
    std::vector<std::string> lines;
    if (!tvl::cache::ReadTextLines(tvl::MapPath(".\\$TvlSpreads.dat"), lines))
        return false;
    for (const auto& line : lines) {
        // The length is that of the decoded line in bytes, without its line end; longer lines are
        // passed over and the search goes on.
        if (line.size() > 511)
            continue;
        // A separate row takes each candidate, so a line with another name never shows up in this
        // object. The comparison does not trim: "AB ,..." is not found under "AB".
        CSpreadRow row;
        if (row.ParseLine(line) && row.Name == name) {
            *this = row;
            return true;
        }
    }
    return false;
}
