// Copying the workstation's settings and local data files (by mask, then four subfolders one
// level deep) to a folder of the trader's choice and back, on absolute paths only (free of Qt).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tvl::windows {

// The masks in the order they are copied, and the four subfolders both ways use.
const std::vector<std::string>& BackupMasks();
const std::vector<std::string>& BackupFolders();

// Each mask's files from `from` to `to`, overwriting; a failed copy makes the result false but
// the other files of the mask are still copied; a failed mask stops the masks after it.
bool CopyFilesByMasks(const std::filesystem::path& from, const std::filesystem::path& to);
// The folder `from`/name to `to`/name, files only (one level): the target folder is made (an
// existing one counts); without a source folder nothing is copied and the result is true.
bool CopyFolderOneLevel(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& name);

// The whole command: true when every mask and every folder succeeded. The process's current
// folder is never changed.
bool BackupSettings(const std::filesystem::path& workDir, const std::filesystem::path& destination);
bool RestoreSettings(const std::filesystem::path& source, const std::filesystem::path& workDir);

// The result boxes' text ids: success (information) or failure (warning).
constexpr int kBackupFailedText = 3184, kBackupDoneText = 3185, kRestoreFailedText = 3186, kRestoreDoneText = 3187;

} // namespace tvl::windows
