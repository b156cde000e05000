// Settings backup and restore over std::filesystem with absolute paths.
#include "FrontEnd/Zari/shell/windows/SettingsBackup.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace tvl::windows {

// Copies a fixed set of settings files by mask, then a fixed set of subfolders, between two
// directories. Backup and restore share one path, CopyAll, and differ only in which side is the
// working folder. Files already at the target are overwritten but never deleted, so a file found
// only there survives.
const std::vector<std::string>& BackupMasks()
{
    static const std::vector<std::string> kMasks{"*.ini", "*.dat", "*.txt", "*.chr", "*.ftr",
                                                 "*.lyt", "*.stk", "*.bsk", "*.idx"};
    return kMasks;
}

const std::vector<std::string>& BackupFolders()
{
    // Fixed names both ways: a translated folder name would make a restore miss the backup's folders.
    static const std::vector<std::string> kFolders{"Charts", "Filters", "Layouts", "Stocks"};
    return kFolders;
}

namespace {

// "*.ext" against a file name, without regard to ASCII case (the files come from a system whose
// names do not tell case apart).
bool MatchesMask(const std::string& name, const std::string& mask)
{
    // Dropping the star leaves a plain suffix: "*.ini" becomes ".ini", which "Main.INI" matches
    // and "main.ini.bak" does not.
    const std::string ext = mask.substr(1);
    if (name.size() < ext.size())
        return false;
    // The length test above keeps this start iterator inside the name; the unsigned char casts
    // matter because tolower is undefined for negative values.
    return std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

bool CopyOne(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

} // namespace

bool CopyFilesByMasks(const fs::path& from, const fs::path& to)
{
    for (const auto& mask : BackupMasks()) {
        bool ok = true;
        std::error_code ec;
        for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code sec;
            if (!it->is_regular_file(sec) || !MatchesMask(it->path().filename().string(), mask))
                continue;
            // CopyOne stands left of && so that it still runs after an earlier failure.
            ok = CopyOne(it->path(), to / it->path().filename()) && ok;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool CopyFolderOneLevel(const fs::path& from, const fs::path& to, const std::string& name)
{
    std::error_code ec;
    const fs::path target = to / name;
    fs::create_directory(target, ec);
    // An existing folder makes create_directory return false without an error, so the error code
    // and the directory test decide instead.
    if (ec || !fs::is_directory(target, ec))
        return false;
    const fs::path source = from / name;
    if (!fs::is_directory(source, ec))
        return true;
    bool ok = true;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        if (it->is_directory(sec))
            continue;
        ok = CopyOne(it->path(), target / it->path().filename()) && ok;
    }
    return ok;
}

namespace {
bool CopyAll(const fs::path& from, const fs::path& to)
{
    // A failed mask does not skip the folders; each is still tried.
    bool ok = CopyFilesByMasks(from, to);
    for (const auto& folder : BackupFolders())
        ok = CopyFolderOneLevel(from, to, folder) && ok;
    return ok;
}
} // namespace

bool BackupSettings(const fs::path& workDir, const fs::path& destination)
{
    // Both paths are made absolute before the first copy, so relative ones resolve against the
    // current folder.
    return CopyAll(fs::absolute(workDir), fs::absolute(destination));
}

bool RestoreSettings(const fs::path& source, const fs::path& workDir)
{
    return CopyAll(fs::absolute(source), fs::absolute(workDir));
}

} // namespace tvl::windows
