// Reading and writing the carded trade entry's UTF-16LE list files.
#include "FrontEnd/Zari/level1/cardedte/core/CteListFile.h"
#include "platform/core/SafeOpen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Paths.h"
#include "platform/core/Utf16.h"

namespace cte {

// Converts between list files on disk and CCteListEntry values in memory. ListPath picks the file,
// ReadList decodes it to UTF-8 and passes its lines to ParseLine, and WriteList produces the same
// form again. Nothing is kept between calls, and a line that does not parse is dropped without
// stopping the read.
std::string ListPath(int kind)
{
    const char* name = kind == 1 ? kSymbolFile : kind == 2 ? kContraFile : nullptr;
    return name ? tvl::MapPath(name) : std::string();
}

bool ParseLine(const std::string& line, CCteListEntry& out)
{
    const std::size_t comma = line.find(',');
    // A name containing a comma does not survive a round trip: "A,B,1" leaves "B,1" after the
    // first comma, which has no number, so the line is refused.
    if (comma == 0 || comma == std::string::npos)
        return false;
    const char* rest = line.c_str() + comma + 1;
    char* end = nullptr;
    const long flag = std::strtol(rest, &end, 10);
    // strtol leaves end at rest when it finds no digits, which tells "IBM," from "IBM,0". The
    // output is written only after this test.
    if (end == rest)
        return false;
    out.Name = line.substr(0, comma);
    out.Favourite = flag != 0;
    return true;
}

std::vector<CCteListEntry> ReadList(const std::string& path)
{
    std::vector<CCteListEntry> out;
    std::error_code ec;
    // The error_code form reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return out;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return out;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t i = 0;
    bool bigEndian = false;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        i = 2;
    else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
             static_cast<unsigned char>(bytes[1]) == 0xFF) {
        i = 2;
        bigEndian = true;
    }
    const std::string text = tvl::Utf16ToUtf8(std::string_view(bytes).substr(i), bigEndian);
    std::size_t b = 0;
    while (b < text.size()) {
        std::size_t e = text.find('\n', b);
        if (e == std::string::npos)
            e = text.size();
        std::string line = text.substr(b, e - b);
        b = e + 1;
        // Lines are split at LF alone, so the CR of a CR LF end is still attached here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        // The limit counts UTF-8 bytes and applies before parsing, so a line whose comma lies
        // beyond it is dropped.
        if (line.size() > kMaxLine)
            line.resize(kMaxLine);
        CCteListEntry entry;
        if (ParseLine(line, entry))
            out.push_back(entry);
    }
    return out;
}

bool WriteList(const std::string& path, const std::vector<CCteListEntry>& entries)
{
    std::string utf8;
    for (const CCteListEntry& e : entries)
        utf8 += e.Name + "," + (e.Favourite ? "1" : "0") + "\r\n";
    const std::string bytes = "\xFF\xFE" + tvl::Utf8ToUtf16Le(utf8);
    tvl::EnsureUserFile(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the returned
    // stream state.
    out.close();
    return static_cast<bool>(out);
}
} // namespace cte
