// Filter files live in one folder; every name that reaches the file system is checked to be a plain
// file name there, so creating, replacing and deleting a filter never touches another file.
#include "FrontEnd/Zari/level2/model/L2FilterFiles.h"

#include <filesystem>
#include <system_error>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "platform/core/Paths.h"

namespace tvl::level2 {

namespace {
constexpr const char* kExt = ".ltf";

struct PatternParts {
    std::string folder, before, after;  // folder and the file part around the wildcard
    bool ok = false;
};

// For ".\Filters\%s.ltf" and "%s" this gives folder ".\Filters", an empty before and ".ltf" as
// after. The first wildcard counts, and a pattern without one leaves ok false, which callers test
// before they use the parts. A pattern without a separator belongs to the folder ".".
PatternParts Split(const std::string& pattern, const std::string& wildcard) {
    PatternParts p;
    const auto slot = pattern.find(wildcard);
    if (slot == std::string::npos)
        return p;
    const auto sep = pattern.find_last_of("\\/", slot);
    p.folder = sep == std::string::npos ? std::string(".") : pattern.substr(0, sep);
    const std::string file = pattern.substr(sep == std::string::npos ? 0 : sep + 1);
    const auto at = file.find(wildcard);
    p.before = file.substr(0, at);
    p.after = file.substr(at + wildcard.size());
    p.ok = true;
    return p;
}
} // namespace

bool ValidFilterName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    // The bytes are read as unsigned, so those of 0x80 and above, as in non-ASCII names, pass the
    // control-character test; as signed chars they would be negative and fail it.
    for (unsigned char c : name)
        if (c < 0x20 || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return tvl::IsPlainFileName(name);
}

std::string FilterNameOfFile(const std::string& fileName) {
    const auto at = fileName.find(kExt);
    if (at == std::string::npos || at == 0)
        return {};
    return fileName.substr(0, at);
}

bool FilterPatternsAgree(const std::string& listPattern, const std::string& pathPattern) {
    const PatternParts l = Split(listPattern, "*"), p = Split(pathPattern, "%s");
    // Folders are compared after mapping, so two spellings that map to one path agree. The ending
    // must also be kExt itself, since FilterNameOfFile cuts names at that text.
    return l.ok && p.ok && tvl::MapPath(l.folder) == tvl::MapPath(p.folder) && l.before == p.before &&
           l.after == p.after && p.after == kExt;
}

std::vector<std::string> ListFilterNames(const std::string& listPattern) {
    std::vector<std::string> out;
    const PatternParts l = Split(listPattern, "*");
    if (!l.ok)
        return out;
    // With the error-code forms nothing here throws for a missing or unreadable folder: the loop
    // does not start, and the list comes back empty.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(tvl::MapPath(l.folder), ec), end; !ec && it != end; it.increment(ec)) {
        // An entry whose type cannot be read is skipped without ending the listing, because the
        // increment that follows sets ec anew.
        if (!it->is_regular_file(ec))
            continue;
        const std::string file = it->path().filename().string();
        // The size test comes first because the subtraction would wrap for a name shorter than the
        // ending. With ".ltf" as the ending, "a.ltf.bak" is dropped here, though FilterNameOfFile
        // alone would answer "a".
        if (file.size() < l.after.size() || file.compare(file.size() - l.after.size(), l.after.size(), l.after) != 0)
            continue;
        if (std::string name = FilterNameOfFile(file); !name.empty())
            out.push_back(std::move(name));
    }
    return out;
}

std::vector<std::string> FilterFileLines(int mode, const std::vector<std::string>& makers,
                                         const L2FilterModeLines& modes) {
    // Only mode 1 writes the hide line; every other value is written as show.
    std::vector<std::string> lines{mode == 1 ? modes.hide : modes.show};
    for (const auto& m : makers)
        if (!m.empty())
            lines.push_back(m);
    return lines;
}

void ReadFilterLines(const std::vector<std::string>& lines, const L2FilterModeLines& modes, int& mode,
                     std::vector<std::string>& makers) {
    // Only the makers are reset. Without a mode line the caller's mode stands, and with several
    // the last one wins.
    makers.clear();
    for (const auto& line : lines) {
        if (line == modes.show)
            mode = 0;
        else if (line == modes.hide)
            mode = 1;
        else if (!line.empty())
            makers.push_back(line);
    }
}

namespace {
// Write, read and delete all get their path here, so the name check cannot be skipped. An empty
// path means a refused name, and each caller must stop on it before touching the file system.
std::string PathOf(const std::string& pathPattern, const std::string& name) {
    return ValidFilterName(name) ? CLevelTwoSettings::FilterPath(pathPattern, name) : std::string();
}
} // namespace

bool WriteFilterFile(const std::string& pathPattern, const std::string& name, int mode,
                     const std::vector<std::string>& makers, const L2FilterModeLines& modes) {
    const std::string path = PathOf(pathPattern, name);
    if (path.empty())
        return false;
    std::error_code ec;
    // A failure here is not reported separately; the answer comes from the write that follows.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return tvl::cache::WriteTextLines(path, FilterFileLines(mode, makers, modes));
}

bool ReadFilterFile(const std::string& pathPattern, const std::string& name, const L2FilterModeLines& modes,
                    int& mode, std::vector<std::string>& makers) {
    // Cleared before the name is checked, so a false answer leaves no makers of a previously read
    // filter in the list, while mode keeps its value.
    makers.clear();
    const std::string path = PathOf(pathPattern, name);
    std::vector<std::string> lines;
    if (path.empty() || !tvl::cache::ReadTextLines(path, lines))
        return false;
    ReadFilterLines(lines, modes, mode, makers);
    return true;
}

bool DeleteFilterFile(const std::string& pathPattern, const std::string& name) {
    const std::string path = PathOf(pathPattern, name);
    if (path.empty())
        return false;
    std::error_code ec;
    std::filesystem::remove(path, ec);  // a file already gone still leaves the list
    // For a missing file remove returns false but sets no error, which is why ec is tested and not
    // the return value.
    return !ec;
}

} // namespace tvl::level2
