// Reading and writing the market information windows' symbol files.
#include "FrontEnd/Zari/marketinfo/core/SymbolFile.h"
#include "platform/core/SafeOpen.h"

#include <fstream>
#include <iterator>

namespace tvl::marketinfo {

namespace {

// Reads UTF-16 files into narrow strings and writes them back, either as plain lines or as
// filtered symbol lists. The readers all go through ReadUtf16, which settles the byte order and
// removes the mark; the symbol readers then pass the text to ParseSymbolLines, which cuts, trims,
// skips and maps each line. The writers put out a little-endian mark and low byte first, which
// ReadUtf16 takes back.
constexpr std::size_t kLineRoom = 51;
bool ReadUtf16(const std::string& path, std::u16string& text);

std::string Narrow(const std::u16string& s)
{
    std::string out;
    // Works per UTF-16 unit, so a character stored as a surrogate pair becomes two question marks.
    for (char16_t c : s)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::string TrimRight(std::string s)
{
    // Takes off the CR of a CR LF line end too; leading blanks stay, so " *x" does not count as a
    // line starting with "*".
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

} // namespace

std::vector<std::string> ParseSymbolLines(const std::u16string& text, const std::function<std::string(const std::string&)>& root,
                                          const std::function<bool(const std::string&)>& isSpread)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    // ReadUtf16 has already removed the mark; this serves callers that pass their own text.
    if (!text.empty() && text[0] == u'\xFEFF')
        from = 1;
    while (from < text.size()) {
        std::size_t end = text.find(u'\n', from);
        if (end == std::u16string::npos)
            end = text.size();
        // The cut comes before the trim, so trailing blanks and the CR count towards the 51.
        const std::string line = TrimRight(Narrow(text.substr(from, std::min(end - from, kLineRoom))));
        // Moves on from the real line end, not from the cut. After a last line without a break
        // this is past the size and ends the loop.
        from = end + 1;
        if (line.empty() || line == "~~~" || line[0] == '*')
            continue;
        if (isSpread && isSpread(line))
            continue;
        // The spread test sees the line as written, before root maps it; an empty root result
        // drops the line.
        const std::string r = root ? root(line) : line;
        if (!r.empty())
            out.push_back(r);
    }
    return out;
}

std::vector<std::string> ReadSymbolFile(const std::string& path, const std::function<std::string(const std::string&)>& root,
                                        const std::function<bool(const std::string&)>& isSpread)
{
    std::u16string text;
    // An unreadable file and one without symbols both give an empty list; LoadSymbolFile tells
    // them apart.
    if (!ReadUtf16(path, text))
        return {};
    return ParseSymbolLines(text, root, isSpread);
}

bool LoadSymbolFile(const std::string& path, const std::function<std::string(const std::string&)>& root,
                    const std::function<bool(const std::string&)>& isSpread, std::vector<std::string>& symbols)
{
    std::u16string text;
    if (!ReadUtf16(path, text))
        return false;
    // Reached after a successful read, so a failure leaves the caller's list as it was.
    symbols = ParseSymbolLines(text, root, isSpread);
    return true;
}

namespace {

bool ReadUtf16(const std::string& path, std::u16string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // UTF-16, little-endian unless the mark says otherwise.
    const bool big = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
                     static_cast<unsigned char>(bytes[1]) == 0xFF;
    // Takes two bytes at a time and ignores an odd last byte. Bytes 41 00 give 'A' in
    // little-endian order, 00 41 in big-endian.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<char16_t>(big ? (a << 8) | b : (b << 8) | a);
    }
    if (!text.empty() && text[0] == u'\xFEFF')
        text.erase(0, 1);
    return true;
}

} // namespace

bool ReadUtf16Lines(const std::string& path, std::vector<std::string>& lines)
{
    std::u16string text;
    if (!ReadUtf16(path, text))
        return false;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(u'\n', from);
        if (end == std::u16string::npos)
            end = text.size();
        std::string line = Narrow(text.substr(from, end - from));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines are appended to what the caller passed, and blank lines are kept as empty strings.
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return true;
}

bool WriteUtf16Lines(const std::string& path, const std::vector<std::string>& lines)
{
    tvl::EnsureUserFile(path);
    // Binary mode keeps the 0x0A byte from being expanded into a line end, which would shift the
    // byte pairs after it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto put = [&](char16_t c) {
        out.put(static_cast<char>(c & 0xFF));
        out.put(static_cast<char>(c >> 8));
    };
    put(u'\xFEFF');
    for (const std::string& l : lines) {
        // Unsigned, so a byte from 0x80 up is not sign-extended when it becomes a 16-bit unit.
        for (unsigned char c : l)
            put(c);
        put(u'\r');
        put(u'\n');
    }
    // A failed put leaves the stream in its error state, so this one test after the flush covers
    // the writes above.
    return static_cast<bool>(out.flush());
}

bool WriteSymbolFile(const std::string& path, const std::vector<std::string>& symbols)
{
    tvl::EnsureUserFile(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto put = [&](char16_t c) {
        out.put(static_cast<char>(c & 0xFF));
        out.put(static_cast<char>(c >> 8));
    };
    put(u'\xFEFF');
    for (const std::string& s : symbols) {
        // An empty symbol would leave a blank line. The symbol "A" alone gives the bytes FF FE 41
        // 00 0A 00.
        if (s.empty())
            continue;
        for (unsigned char c : s)
            put(c);
        put(u'\n');
    }
    return static_cast<bool>(out.flush());
}

} // namespace tvl::marketinfo
