// The contra file, the contra keys and the two default records of trade maintenance.
#include "FrontEnd/Zari/tradefiles/ContraLists.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/Profile.h"
#include "platform/core/Utf16.h"

namespace tvl::maintenance {

namespace {
// Converts contra lists and trade defaults between settings text and structs. Loading reads the
// settings first, then either splits a settings key at its commas or decodes the contra file into
// lines and parses those; both ways end in a ContraList, from which the text to send is looked up.
// The saved records are plain comma-joined fields without quoting, so a comma inside a field has
// to be caught before the record is stored. Length limits count characters of UTF-8 text, not
// bytes. Apart from one cached character table, nothing is kept between calls.
constexpr const char* kSection = "TradeMaint";

std::string TrimBoth(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    // A text of nothing but blanks ends here; substr with npos as its start would throw.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
std::string TrimLeft(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b);
}
// Upper case by character, not by byte: "é" becomes "É" (the UTF-8 character table of the C
// library, whatever the program's own locale; ASCII alone when that table is missing).
std::string Upper(const std::string& s) {
    // Created at the first call and kept for the life of the process; null when the C library has
    // no such table, which the loop below tests for each character beyond ASCII.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string out;
    out.reserve(s.size());
    // The loop has no step of its own: NextCodePoint moves "at" past the character it returns.
    for (std::size_t at = 0; at < s.size();) {
        const std::uint32_t c = NextCodePoint(s, at);
        if (c < 0x80)
            out += static_cast<char>(std::toupper(static_cast<int>(c)));
        else
            AppendUtf8(out, utf8 ? static_cast<std::uint32_t>(towupper_l(static_cast<wint_t>(c), utf8)) : c);
    }
    return out;
}
// Characters, not bytes: a UTF-8 text counts each code point once.
std::size_t Chars(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "é" is C3 A9, so C3
    // counts, A9 does not, and the result is 1.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
// Stops at the lead byte of the first character beyond max, so a multi-byte character is kept
// whole or dropped whole. "aéb" with max 2 stops at byte 3 and gives "aé".
std::string CutChars(const std::string& s, std::size_t max) {
    std::size_t n = 0, i = 0;
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == max)
            break;
    return s.substr(0, i);
}
// Gives one part more than there are commas and keeps empty parts, since the record readers go by
// position: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = s.find(',', start);
        parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}
// The record readers trim this blank away, so an empty field comes back empty.
std::string Blank(const std::string& s) { return s.empty() ? std::string(" ") : s; }
} // namespace

ContraList ParseContraLines(const std::vector<std::string>& lines, bool oneField) {
    ContraList list;
    // Set even when no line is accepted, because ContraToSend decides by it.
    list.twoFields = !oneField;
    for (const auto& raw : lines) {
        // Measured before trimming, so surrounding blanks and a trailing carriage return count
        // towards the limit.
        if (Chars(raw) > kContraLineMax)
            continue;
        // Upper-casing comes before the duplicate checks, so "Abc" and "ABC" are one contra.
        const std::string line = Upper(TrimBoth(raw));
        if (line.empty())
            continue;
        if (oneField) {
            if (std::find(list.names.begin(), list.names.end(), line) == list.names.end())
                list.names.push_back(line);
            continue;
        }
        // The first comma splits the line, so a name may hold further commas: "a1, xyz, inc" gives
        // code "A1" and name "XYZ, INC".
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            continue;
        const std::string code = TrimBoth(line.substr(0, comma)), name = TrimBoth(line.substr(comma + 1));
        if (code.empty() || name.empty() || Chars(code) > kContraFieldMax || Chars(name) > kContraFieldMax)
            continue;
        // The name keeps its first place in the list while its code is replaced: "A1,XYZ" followed
        // by "B2,XYZ" lists XYZ once, with code B2.
        if (list.codes.find(name) == list.codes.end())
            list.names.push_back(name);
        list.codes[name] = code;
    }
    return list;
}

// Entries keep their case and repeats stay. twoFields remains false, so ContraToSend returns the
// chosen text as it is.
ContraList ParseContraKey(const std::string& key) {
    ContraList list;
    for (const std::string& part : SplitCommas(key)) {
        const std::string item = TrimBoth(part);
        if (!item.empty() && list.names.size() < kContraListMax)
            list.names.push_back(item);
    }
    return list;
}

std::vector<std::string> ContraFileLines(std::string_view bytes) {
    // The mark FF FE is removed while the text is still bytes, or it would become part of the
    // first line.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        bytes.remove_prefix(2);
    const std::string text = tvl::Utf16LeToUtf8(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Ending at the text's size means a final line end adds no empty line: "a\nb\n" gives two
    // lines. A carriage return stays on its line until ParseContraLines trims it.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::string ContraToSend(const ContraList& list, const std::string& chosen, const std::string& tradeContra) {
    if (!list.twoFields)
        return chosen;
    // The lookup is exact, and names from the file are in upper case: with XYZ paired to A1, "XYZ"
    // sends A1 while "xyz" sends the trade's own contra.
    auto it = list.codes.find(chosen);
    return it != list.codes.end() ? it->second : tradeContra;
}

ContraSettings ReadContraSettings(const std::string& settingsFile) {
    ContraSettings s;
    s.loadContra = GetPrivateProfileInt(kSection, "LoadContra", 0, settingsFile.c_str()) != 0;
    s.fileOneField = GetPrivateProfileInt(kSection, "FileOneField", 0, settingsFile.c_str()) != 0;
    s.contraFile = CutChars(GetPrivateProfileString(kSection, "ContraFile", "", settingsFile.c_str()), 1024);
    return s;
}

void WriteContraSettings(const ContraSettings& s, const std::string& settingsFile) {
    WritePrivateProfileString(kSection, "LoadContra", s.loadContra ? "1" : "0", settingsFile.c_str());
    WritePrivateProfileString(kSection, "FileOneField", s.fileOneField ? "1" : "0", settingsFile.c_str());
    WritePrivateProfileString(kSection, "ContraFile", s.contraFile.c_str(), settingsFile.c_str());
}

ContraList LoadContraList(const std::string& settingsFile, const std::string& globalFile) {
    const ContraSettings s = ReadContraSettings(settingsFile);
    if (!s.loadContra)
        return ParseContraKey(GetPrivateProfileString(kSection, "Contra", "", globalFile.c_str()));
    std::ifstream in(s.contraFile, std::ios::binary);
    // The empty list still carries the field mode, so ContraToSend goes on choosing between the
    // text itself and the trade's contra as it would with a loaded file.
    if (s.contraFile.empty() || !in) {
        ContraList none;
        none.twoFields = !s.fileOneField;
        return none;
    }
    // The stream is binary because the UTF-16 bytes must arrive unaltered. The extra parentheses
    // around the first iterator keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseContraLines(ContraFileLines(bytes), s.fileOneField);
}

void MoveToTop(std::vector<std::string>& list, const std::string& text) {
    if (text.empty())
        return;
    // Removes each copy of the text, then puts one in front: A, B, C with C used becomes C, A, B.
    // The text is read again after the erase, so it must be a string outside the list.
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (list.size() > kContraListMax)
        list.resize(kContraListMax);
}

// A and B give "A,B,"; ParseContraKey skips the empty part after the last comma. An entry holding
// a comma would come back as two.
std::string JoinContraList(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& s : list)
        out += s + ",";
    return out;
}

// Commas inside the parts are not checked here; ContraPartWithComma is the test to make first.
// ABC, nothing, 7, nothing gives "ABC, ,7, ".
std::string WriteContraParts(const ContraParts& p) {
    return Blank(p.contra) + "," + Blank(p.firm) + "," + Blank(p.badge) + "," + Blank(p.ack);
}

ContraParts ReadContraParts(const std::string& record) {
    const std::vector<std::string> parts = SplitCommas(record);
    // A missing part reads as empty and parts past the fourth are ignored. Trimming precedes the
    // cut, so leading blanks do not use up the 51 characters.
    const auto at = [&](std::size_t i) {
        return i < parts.size() ? CutChars(TrimLeft(parts[i]), kDefaultFieldMax) : std::string();
    };
    return {at(0), at(1), at(2), at(3)};
}

int ContraPartWithComma(const ContraParts& p) {
    // Same order as WriteContraParts, so the number returned is the field's place in the record.
    const std::string* parts[] = {&p.contra, &p.firm, &p.badge, &p.ack};
    for (int i = 0; i < 4; ++i)
        if (parts[i]->find(',') != std::string::npos)
            return i + 1;
    return 0;
}

namespace {
// The record's fields in order; ints are written "%d", texts as one blank when empty.
struct OtherField {
    // One of the two pointers is set and tells the field's kind. Both point into the struct given
    // to OtherFields, which must outlive the list.
    int* i = nullptr;
    std::string* s = nullptr;
};
template <class D>
std::vector<OtherField> OtherFields(D& d) {
    // This order is the stored format, shared by writer and reader: a field added anywhere but at
    // the end would shift the later fields of records already saved.
    return {{&d.action, nullptr},   {nullptr, &d.acct},       {nullptr, &d.station},      {&d.seqNo, nullptr},
            {&d.side, nullptr},     {&d.qty, nullptr},        {nullptr, &d.sym},          {nullptr, &d.price},
            {nullptr, &d.dest},     {&d.coverQty, nullptr},   {nullptr, &d.commName},     {nullptr, &d.liquidity},
            {nullptr, &d.orderDate}, {nullptr, &d.orderTime}, {nullptr, &d.tradeDate},    {nullptr, &d.tradeTime},
            {nullptr, &d.acronym},  {nullptr, &d.locateBroker}, {nullptr, &d.assetClass}, {nullptr, &d.openClose},
            {nullptr, &d.coverUncover}, {nullptr, &d.thirdDate}, {nullptr, &d.thirdTime}, {nullptr, &d.currency},
            {nullptr, &d.settCurrency}};
}
// A price as typed, with the user's decimal comma turned into the file's point.
std::string PointPrice(const std::string& price) {
    std::string p = TrimBoth(price);
    // "12,5" becomes "12.5". A text with a point or with several commas is left alone, so
    // "1,234.5" keeps its comma and is then refused by WriteOtherDefaults.
    if (p.find('.') == std::string::npos && std::count(p.begin(), p.end(), ',') == 1)
        std::replace(p.begin(), p.end(), ',', '.');
    return p;
}
} // namespace

bool WriteOtherDefaults(const OtherDefaults& in, std::string& record, int& badField) {
    OtherDefaults d = in;
    // Must come before the comma test below, which would otherwise refuse a price typed as "12,5".
    // It changes the copy, so the caller keeps the price as typed.
    d.price = PointPrice(d.price);
    const std::vector<OtherField> fields = OtherFields(d);
    record.clear();
    badField = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ",";
        if (fields[i].i != nullptr) {
            record += std::to_string(*fields[i].i);
            continue;
        }
        if (fields[i].s->find(',') != std::string::npos) {
            // Positions count from 1: a comma in sym, at index 6, reports 7. The record is emptied
            // so that no half-written one is left to store.
            badField = static_cast<int>(i) + 1;
            record.clear();
            return false;
        }
        record += Blank(*fields[i].s);
    }
    return true;
}

OtherDefaults ReadOtherDefaults(const std::string& record) {
    OtherDefaults d;
    const std::vector<std::string> parts = SplitCommas(record);
    const std::vector<OtherField> fields = OtherFields(d);
    // A short record leaves the remaining fields at their defaults, so side stays -1 when its part
    // is missing; a part that is present but not a number gives 0.
    for (std::size_t i = 0; i < fields.size() && i < parts.size(); ++i) {
        if (fields[i].i != nullptr)
            *fields[i].i = std::atoi(parts[i].c_str());
        else
            *fields[i].s = CutChars(TrimBoth(parts[i]), kDefaultFieldMax);
    }
    return d;
}

} // namespace tvl::maintenance
