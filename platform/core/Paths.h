// Maps the system's Windows-style file names (".\$TvlGlobal.ini", ".\Layouts\%s.xyz") below the
// working folder, and joins names that come from users or files into a folder without leaving it.
#pragma once
#include <string>
#include <string_view>

namespace tvl {

// Turns a program-constant Windows name into a POSIX one: every '\' becomes '/', so ".\Layouts\a.xyz"
// is "./Layouts/a.xyz", which the system resolves against the working folder. A name without a
// folder stays a bare name (also the working folder). Meant for the program's own names only; a name
// typed by a user or read from a file goes through JoinUserName.
std::string MapPath(std::string_view windowsName);

// Same as MapPath, made absolute against the current working folder (a cache key that survives a
// change of working folder).
std::string MapPathAbsolute(std::string_view windowsName);

// True when name is one plain file name: not empty, not "." or "..", no '/', no '\', no NUL, at most
// 255 bytes (the file system's limit).
bool IsPlainFileName(std::string_view name);

// Joins a user-supplied file name into folder. Refuses (returns false, out untouched) every name that
// IsPlainFileName refuses, so the result always lies directly inside folder.
bool JoinUserName(std::string_view folder, std::string_view name, std::string& out);

// The switch that names the folder a program runs in ("/WorkFolder:/home/trader/zari"): the session
// bus starts a program in its own folder, so the program's service file passes the folder it
// was registered from.
inline constexpr std::string_view kWorkFolderSwitch = "WorkFolder:";
// Moves into the folder of the first "/WorkFolder:" (or "-WorkFolder:") argument, before any file
// is read. True when there is none or the move succeeded; false with the reason otherwise.
bool EnterWorkFolder(int argc, const char* const* argv, std::string* error = nullptr);

} // namespace tvl
