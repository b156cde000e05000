// Each key is read and written on its own through the settings file object, so one bad or missing
// key never stops the others; the error log is appended to and closed line by line.
#include "addons/Sheetcast/core/ShcSettings.h"
#include "platform/core/SafeOpen.h"

#include "addons/shared/VbText.h"
#include "addons/shared/clsIniFile.h"
#include "platform/core/Paths.h"

#include <fstream>

namespace tvl::sheetcast {

namespace {
constexpr const char* kSection = "SHC";

addons::clsIniFile Ini(const std::string& path, const char* key) {
    addons::clsIniFile ini;
    ini.Path = path;
    ini.Section = kSection;
    ini.Key = key;
    return ini;
}

std::string Read(const std::string& path, const char* key) { return Ini(path, key).Value(); }

void Write(const std::string& path, const char* key, const std::string& value) { Ini(path, key).SetValue(value); }
} // namespace

std::string SettingsPath() { return tvl::MapPathAbsolute(".\\Sheetcast.ini"); }
std::string ErrorLogPath() { return tvl::MapPathAbsolute(".\\ShcErrorLog.txt"); }

bool IsPlainPipeName(const std::string& name) {
    // Accepts 1 to 100 characters. The ranges are spelled out, so the answer does not vary with
    // the locale as isalnum's can.
    if (name.empty() || name.size() > 100)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              c == '_'))
            return false;
    return true;
}

// A usable name already in the file is returned with nothing written, so the name stays the same
// from one start to the next.
std::string EnsurePipeName(const std::string& path) {
    if (const std::string pipe = Read(path, "Pipe"); IsPlainPipeName(pipe))
        return pipe;
    unsigned char bytes[8] = {};
    std::ifstream random("/dev/urandom", std::ios::binary);
    random.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // A failed open or a short read both end here, so partly filled bytes never make a name. The
    // default is not written to the file, which leaves a later call free to try again.
    if (!random)
        return kDefaultPipe;
    static const char digits[] = "0123456789abcdef";
    std::string name = std::string(kDefaultPipe) + "-";
    // Each byte gives two digits, high half first: 0x3f adds "3f", and eight bytes make the
    // sixteen digits.
    for (unsigned char b : bytes)
        name += {digits[b >> 4], digits[b & 15]};
    Write(path, "Pipe", name);
    return name;
}

ShcSettings ReadSettingsFromIni(const std::string& path, ShcWindowPlace* place) {
    ShcSettings s;
    if (const std::string sheet = Read(path, "Sheet"); !sheet.empty())
        s.sheet = sheet;
    // The rows are not checked for range here. A last row below the first is kept as read, and
    // ReadableRows turns it away at each poll.
    s.firstRow = addons::clsIniFile::CLngDefault(Read(path, "FirstRow"), s.firstRow);
    s.lastRow = addons::clsIniFile::CLngDefault(Read(path, "LastRow"), s.lastRow);
    // A null place skips the window's keys. Otherwise all four parts are overwritten, and text
    // that is not a number leaves its part unset.
    if (place) {
        auto number = [&](const char* key) { return addons::StrictNumber(Read(path, key)); };
        place->left = number("Left");
        place->top = number("Top");
        place->width = number("Width");
        place->height = number("Height");
    }
    if (const std::string pipe = Read(path, "Pipe"); IsPlainPipeName(pipe))
        s.pipe = pipe;
    return s;
}

void SaveSettings(const std::string& path, const ShcSettings& s, double left, double top, double width, double height) {
    Write(path, "Sheet", s.sheet);
    Write(path, "FirstRow", std::to_string(s.firstRow));
    Write(path, "LastRow", std::to_string(s.lastRow));
    // If one value is 0 or below, none is written, and a place saved earlier stays in the file.
    if (left > 0 && top > 0 && width > 0 && height > 0) {
        Write(path, "Left", addons::ShortestDecimal(left));
        Write(path, "Top", addons::ShortestDecimal(top));
        Write(path, "Width", addons::ShortestDecimal(width));
        Write(path, "Height", addons::ShortestDecimal(height));
    }
}

std::optional<BlockRows> ReadableRows(const ShcSettings& s) {
    if (s.firstRow < 1 || s.lastRow < s.firstRow)
        return std::nullopt;
    BlockRows rows{s.firstRow, s.lastRow};
    // Too long a block is cut, not refused: rows 2 to 5000 are 4999 rows and become 2 to 1002. The
    // new last row lies below the old one, so the sum cannot overflow.
    if (static_cast<long long>(rows.last) - rows.first + 1 > kMaxBlockRows)
        rows.last = rows.first + kMaxBlockRows - 1;
    return rows;
}

// The outputs are written only after every check has passed, so a refusal leaves the caller's
// values alone. Unlike ReadableRows, this refuses a block that is too long: 1 to 1001 passes, 1 to
// 1002 does not.
std::optional<std::string> CheckRowTexts(const std::string& first, const std::string& last, int* firstRow, int* lastRow) {
    const auto f = addons::StrictLong(first), l = addons::StrictLong(last);
    if (!f || !l)
        return std::string("The first and last row must be whole numbers.");
    if (*f < 1 || *l < *f)
        return std::string("The first row must be at least 1 and not above the last row.");
    if (static_cast<long long>(*l) - *f + 1 > kMaxBlockRows)
        return std::string("The block may have at most 1001 rows.");
    *firstRow = *f;
    *lastRow = *l;
    return std::nullopt;
}

// A log that cannot be opened is passed over in silence, so the caller carries on without the
// line.
void AppendErrorLog(const std::string& path, const std::string& dateTime, const std::string& text) {
    std::FILE* out = tvl::OpenForAppend(path);
    if (!out)
        return;
    const std::string line = '"' + dateTime + ' ' + text + "\"\r\n";
    std::fwrite(line.data(), 1, line.size(), out);
    std::fclose(out);
}

} // namespace tvl::sheetcast
