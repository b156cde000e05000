// UTF-8/UTF-16 conversion and the line framing of the cache's data files.
#include "FrontEnd/Zari/cache/TextFile.h"

#include <cstdint>

#include "platform/core/AtomicFile.h"
#include "platform/core/Utf16.h"

namespace tvl::cache {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line end adds no empty line, but blank lines in between are kept: "a\r\n\r\nb\n"
    // gives "a", "" and "b". Empty text gives no lines.
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string::npos ? text.size() : lf;
        std::string line = text.substr(start, end - start);
        // Removes one '\r' only, so files with "\n" and with "\r\n" line ends read the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

} // namespace

std::string Utf8ToUtf16Le(std::string_view s) { return tvl::Utf8ToUtf16Le(s); }

std::string Utf16LeToUtf8(std::string_view bytes) { return tvl::Utf16LeToUtf8(bytes); }

std::vector<std::string> DecodeTextLines(const std::string& bytes) {
    std::string_view v(bytes);
    // The casts are needed where char is signed, since the byte 0xFF would then compare as -1 and
    // the mark would not be recognised.
    if (v.size() >= 2 && static_cast<unsigned char>(v[0]) == 0xFF && static_cast<unsigned char>(v[1]) == 0xFE)
        return SplitLines(tvl::Utf16ToUtf8(v.substr(2), false));
    if (v.size() >= 2 && static_cast<unsigned char>(v[0]) == 0xFE && static_cast<unsigned char>(v[1]) == 0xFF)
        return SplitLines(tvl::Utf16ToUtf8(v.substr(2), true));
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF")
        return SplitLines(std::string(v.substr(3)));
    // Without a byte order mark the bytes are split as they stand, with no conversion.
    return SplitLines(bytes);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    // Emptied first, so a failed read does not leave the caller with lines of an earlier file.
    lines.clear();
    std::string bytes;
    if (ReadWholeFile(path, bytes, nullptr) != ReadResult::Ok)
        return false;
    lines = DecodeTextLines(bytes);
    return true;
}

std::string EncodeTextLines(const std::vector<std::string>& lines) {
    // Starts with the little-endian mark that DecodeTextLines tests first. Each line, the last
    // included, gets "\r\n"; a line that holds '\n' itself would read back as two.
    std::string out = "\xFF\xFE";
    for (const auto& line : lines) {
        out += Utf8ToUtf16Le(line);
        out += Utf8ToUtf16Le("\r\n");
    }
    return out;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    // The whole content is encoded in memory before the file is written.
    return WriteFileAtomically(path, EncodeTextLines(lines), nullptr);
}

} // namespace tvl::cache
