// UTF-16 text files of the hotkeys, read whole and written atomically, so a crash while saving never
// leaves half a hotkey file behind.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"

#include <cstdint>

namespace hk {
namespace {

void AppendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf16(std::string& out, std::uint32_t unit)
{
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

// The next code point of UTF-8 text; a broken sequence gives U+FFFD and moves one byte.
std::uint32_t NextCodePoint(const std::string& s, std::size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    i = j;
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

// Number of characters as the file counts them (UTF-16 units).
std::size_t Utf16Length(const std::string& utf8)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();)
        n += NextCodePoint(utf8, i) >= 0x10000 ? 2 : 1;
    return n;
}

} // namespace

std::string DecodeHotKeyText(const std::string& bytes)
{
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return bytes.substr(3);
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xFE)
        return bytes;
    std::string out;
    out.reserve(bytes.size() / 2);
    const std::size_t units = (bytes.size() - 2) / 2;
    auto unitAt = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 + 2 * k])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[3 + 2 * k])) << 8);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const std::uint32_t u = unitAt(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const std::uint32_t low = unitAt(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
    return out;
}

std::string EncodeHotKeyText(const std::string& utf8)
{
    std::string out = "\xFF\xFE";
    out.reserve(2 + utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n') {
            AppendUtf16(out, '\r');
            AppendUtf16(out, '\n');
        } else if (cp >= 0x10000) {
            const std::uint32_t v = cp - 0x10000;
            AppendUtf16(out, 0xD800 + (v >> 10));
            AppendUtf16(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUtf16(out, cp);
        }
    }
    return out;
}

std::vector<std::string> HotKeyLines(const std::string& utf8)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    bool first = true;
    while (pos < utf8.size()) {
        if (!first) // the reader swallows all white space after a line end
            while (pos < utf8.size() && (utf8[pos] == ' ' || utf8[pos] == '\t' || utf8[pos] == '\r' ||
                                         utf8[pos] == '\n' || utf8[pos] == '\v' || utf8[pos] == '\f'))
                ++pos;
        first = false;
        if (pos >= utf8.size())
            break;
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string::npos)
            end = utf8.size();
        std::string line = utf8.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '*' || Utf16Length(line) > kMaxLineChars)
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ReadHotKeyLines(const char* windowsName, std::vector<std::string>& lines)
{
    lines.clear();
    std::string bytes;
    if (tvl::ReadWholeFile(tvl::MapPath(windowsName), bytes, nullptr) != tvl::ReadResult::Ok)
        return false;
    lines = HotKeyLines(DecodeHotKeyText(bytes));
    return true;
}

bool WriteHotKeyText(const char* windowsName, const std::string& utf8, std::string* error)
{
    return tvl::WriteFileAtomically(tvl::MapPath(windowsName), EncodeHotKeyText(utf8), nullptr, error);
}

bool CopyHotKeyFile(const char* fromWindowsName, const char* toWindowsName)
{
    std::string bytes;
    if (tvl::ReadWholeFile(tvl::MapPath(fromWindowsName), bytes, nullptr) != tvl::ReadResult::Ok)
        return false;
    return tvl::WriteFileAtomically(tvl::MapPath(toWindowsName), bytes, nullptr);
}

} // namespace hk
