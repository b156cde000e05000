// Recognising Zari's temporary position files by their pattern, folder and kind.
#include "FrontEnd/TvlDde/PositionFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tvl::dde {

namespace {
constexpr const char* kPrefix = "pos";
constexpr std::size_t kRandomChars = 6; // what mkstemp puts in place of "XXXXXX"

bool MadeByZari(const std::string& name)
{
    const std::string prefix = kPrefix;
    return name.size() == prefix.size() + kRandomChars && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}
} // namespace

std::string PositionFileOf(const std::string& fileName)
{
    namespace fs = std::filesystem;
    const fs::path given(fileName);
    const std::string name = given.filename().string();
    if (!MadeByZari(name))
        return {};
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (ec)
        return {};
    // A name with a folder must name this working folder, where Zari writes the file.
    if (given.has_parent_path() && fs::absolute(given, ec).parent_path().lexically_normal() != here.lexically_normal())
        return {};
    const fs::path path = here / name;
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1)
        return {};
    return path.string();
}

} // namespace tvl::dde
