// Parser of the string tables and writer of the generated library source; shared by the build-time
// generator and by its tests.
#include "resources/KelresGen/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace kelres {
namespace {

// Walks the text one sequence at a time. The lead byte gives the length and its low bits, and each
// continuation byte adds six more. For C3 A9 the length is 2 and cp starts at 3, then becomes (3
// << 6) | 0x29 = 0xE9. Empty text passes.
bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A stray continuation byte (0x80 to 0xBF) or a byte from 0xF8 up matches no pattern and
        // gets length 0. The test below refuses it, and also a sequence cut off by the end of the
        // text, so the inner loop stays within the view.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size())
            return false;
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

bool Unescape(std::string_view raw, std::string& out, std::string& why) {
    out.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 == raw.size()) {
            why = "text ends with a lone backslash";
            return false;
        }
        // The escaped character is consumed here, so an escaped backslash followed by n gives a
        // backslash and the letter n, not a newline.
        char e = raw[++i];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default:
            why = std::string("unknown escape \\") + e;
            return false;
        }
    }
    return true;
}

} // namespace

// Each failed check reports and moves on to the next line, so a bad line yields exactly one error
// and one run shows the faults of the whole table.
bool ParseStringTable(std::string_view content, std::vector<StringEntry>& entries, std::vector<TableError>& errors) {
    entries.clear();
    errors.clear();
    if (content.substr(0, 3) == "\xEF\xBB\xBF")
        content.remove_prefix(3);
    std::map<unsigned, int> seen;
    int lineNo = 0;
    std::size_t pos = 0;
    // The <= lets a last line without a newline, or an empty one after the final newline, through
    // once. Content of 4 bytes ending in a newline leaves pos at 4, reads an empty line that is
    // skipped, and ends with pos at 5.
    while (pos <= content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        auto report = [&](std::string message) { errors.push_back({lineNo, std::move(message)}); };
        // The lookups hand the text out as a C string, which would end at an embedded NUL.
        if (line.find('\0') != std::string_view::npos) {
            report("NUL byte in line");
            continue;
        }
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            report("no tab between id and text");
            continue;
        }
        std::string_view idText = line.substr(0, tab);
        unsigned long id = 0;
        // With at most five digits stoul can neither overflow nor throw. 00042 is read as 42,
        // while 000042 is refused for its length.
        bool digits = !idText.empty() && idText.size() <= 5 &&
                      std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits)
            id = std::stoul(std::string(idText));
        if (!digits || id == 0 || id > kMaxStringId) {
            report("id must be a number from 1 to 65535");
            continue;
        }
        std::string text, why;
        // Only the first tab separates, so further tabs belong to the text.
        if (!Unescape(line.substr(tab + 1), text, why)) {
            report(why);
            continue;
        }
        if (!ValidUtf8(text)) {
            report("text is not valid UTF-8");
            continue;
        }
        // Ids are recorded only after the other checks, so a line refused earlier does not occupy
        // its id. The first line with an id wins.
        auto [it, fresh] = seen.emplace(static_cast<unsigned>(id), lineNo);
        if (!fresh) {
            report("id " + std::to_string(id) + " already given on line " + std::to_string(it->second));
            continue;
        }
        entries.push_back({static_cast<unsigned>(id), std::move(text), lineNo});
    }
    // The generated lookup is a binary search and needs ascending ids; GenerateLibrarySource
    // writes the entries in the order it gets them.
    std::sort(entries.begin(), entries.end(), [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
    return errors.empty();
}

std::string GenerateLibrarySource(const std::vector<StringEntry>& entries, const std::string& origin) {
    std::string out;
    out += "// Generated at build time from " + origin + ": the string table of one language resource\n";
    out += "// library, sorted by id, and the lookups it exports. Edit the table, not this file.\n";
    out += "#include \"resources/KelresApi.h\"\n\n#include <algorithm>\n#include <iterator>\n\nnamespace {\n\n";
    out += "struct Entry {\n    unsigned id;\n    const char* text;\n};\n\n";
    out += "const Entry kEntries[] = {\n";
    for (const StringEntry& e : entries) {
        out += "    {" + std::to_string(e.id) + "u, \"";
        for (unsigned char c : e.text) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                char buf[8];
                // An octal escape ends after three digits at most, so the fixed width keeps a
                // following digit of the text apart: a newline before "1" becomes \0121. Bytes
                // from 0x80 up are written unchanged.
                std::snprintf(buf, sizeof(buf), "\\%03o", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        out += "\"},\n";
    }
    out += "    {0u, nullptr}, // end marker, so the array is never empty\n};\n\n";
    // The end marker is not counted: two strings make an array of three and a kCount of 2, and an
    // empty table gives 0.
    out += "constexpr unsigned kCount = static_cast<unsigned>(std::size(kEntries) - 1);\n\n} // namespace\n\n";
    out += "extern \"C\" const char* TvlResString(unsigned id) {\n"
           "    const Entry* end = kEntries + kCount;\n"
           "    const Entry* it = std::lower_bound(kEntries, end, id, [](const Entry& e, unsigned v) { return e.id < v; });\n"
           "    return it != end && it->id == id ? it->text : nullptr;\n"
           "}\n\n";
    out += "extern \"C\" unsigned TvlResCount(void) { return kCount; }\n\n";
    out += "extern \"C\" unsigned TvlResIdAt(unsigned index) { return index < kCount ? kEntries[index].id : 0u; }\n";
    return out;
}

} // namespace kelres
