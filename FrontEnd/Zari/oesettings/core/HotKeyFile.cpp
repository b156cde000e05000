// UTF-16 text files of the hotkeys, read whole and written atomically, so a crash while saving never
// leaves half a hotkey file behind.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf16.h"

#include <cstdint>

namespace hk {
namespace {

// Number of characters as the file counts them (UTF-16 units).
std::size_t Utf16Length(const std::string& utf8)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();)
        n += tvl::NextCodePoint(utf8, i) >= 0x10000 ? 2 : 1;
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
    // A dangling odd byte at the end is not a character of the file.
    const std::size_t units = (bytes.size() - 2) / 2;
    return tvl::Utf16LeToUtf8(std::string_view(bytes).substr(2, units * 2));
}

std::string EncodeHotKeyText(const std::string& utf8)
{
    std::string crlf;
    crlf.reserve(utf8.size() + utf8.size() / 16);
    for (char c : utf8) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return "\xFF\xFE" + tvl::Utf8ToUtf16Le(crlf);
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
