// UTF-8/UTF-16 conversion and the line framing of the cache's data files.
#include "FrontEnd/Zari/cache/TextFile.h"

#include <cstdint>

#include "platform/core/AtomicFile.h"

namespace tvl::cache {
namespace {

void AppendUtf8(std::string& out, std::uint32_t cp) {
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

void AppendUnit(std::string& out, std::uint16_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) -> std::uint16_t {
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<std::uint16_t>((a << 8) | b) : static_cast<std::uint16_t>((b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        std::uint32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u < 0xDC00) {
            if (i + 1 < bytes.size()) {
                std::uint32_t lo = unit(i);
                if (lo >= 0xDC00 && lo < 0xE000) {
                    i += 2;
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                    continue;
                }
            }
            AppendUtf8(out, 0xFFFD);
        } else if (u >= 0xDC00 && u < 0xE000) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < bytes.size())
        AppendUtf8(out, 0xFFFD);  // a dangling odd byte
    return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string::npos ? text.size() : lf;
        std::string line = text.substr(start, end - start);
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

std::string Utf8ToUtf16Le(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0xFFFD;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            extra = -1;
        }
        ++i;
        if (extra > 0) {
            bool ok = i + extra <= s.size();
            for (int k = 0; ok && k < extra; ++k) {
                auto cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80)
                    ok = false;
                else
                    cp = (cp << 6) | (cc & 0x3F);
            }
            if (ok) {
                i += extra;
                if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))
                    cp = 0xFFFD;
            } else {
                cp = 0xFFFD;
            }
        } else if (extra < 0) {
            cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<std::uint16_t>(cp));
        }
    }
    return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) { return Utf16ToUtf8(bytes, false); }

std::vector<std::string> DecodeTextLines(const std::string& bytes) {
    std::string_view v(bytes);
    if (v.size() >= 2 && static_cast<unsigned char>(v[0]) == 0xFF && static_cast<unsigned char>(v[1]) == 0xFE)
        return SplitLines(Utf16ToUtf8(v.substr(2), false));
    if (v.size() >= 2 && static_cast<unsigned char>(v[0]) == 0xFE && static_cast<unsigned char>(v[1]) == 0xFF)
        return SplitLines(Utf16ToUtf8(v.substr(2), true));
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF")
        return SplitLines(std::string(v.substr(3)));
    return SplitLines(bytes);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (ReadWholeFile(path, bytes, nullptr) != ReadResult::Ok)
        return false;
    lines = DecodeTextLines(bytes);
    return true;
}

std::string EncodeTextLines(const std::vector<std::string>& lines) {
    std::string out = "\xFF\xFE";
    for (const auto& line : lines) {
        out += Utf8ToUtf16Le(line);
        out += Utf8ToUtf16Le("\r\n");
    }
    return out;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    return WriteFileAtomically(path, EncodeTextLines(lines), nullptr);
}

} // namespace tvl::cache
