// Windows-style name mapping below the working folder, and the refusal of user-supplied names that
// would leave their folder.
#include "platform/core/Paths.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <strings.h>
#include <unistd.h>

namespace tvl {

// Turns Windows-style names into POSIX paths and moves the process into its work folder. The
// absolute form builds on the slash mapping and reads the current folder at call time, so
// EnterWorkFolder has to run first for such paths to lie below the new folder. JoinUserName maps
// nothing and relies on IsPlainFileName to refuse both kinds of separator.
std::string MapPath(std::string_view windowsName) {
    std::string out(windowsName);
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

std::string MapPathAbsolute(std::string_view windowsName) {
    std::string mapped = MapPath(windowsName);
    if (!mapped.empty() && mapped[0] == '/')
        return mapped;
    std::string cwd(PATH_MAX, '\0');
    if (!getcwd(cwd.data(), cwd.size()))
        return mapped; // no working folder to anchor on: the relative name still works for the OS
    cwd.resize(cwd.find('\0'));
    // One leading "./" goes, so ".\a.ini" and "a.ini" both give "/home/x/a.ini" when the working
    // folder is /home/x.
    if (mapped.rfind("./", 0) == 0)
        mapped.erase(0, 2);
    if (cwd.empty() || cwd.back() != '/')
        cwd += '/';
    return cwd + mapped;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

bool JoinUserName(std::string_view folder, std::string_view name, std::string& out) {
    if (!IsPlainFileName(name))
        return false;
    std::string joined(folder);
    // An empty folder becomes "."; otherwise "a.ini" would turn into "/a.ini", at the root.
    if (joined.empty())
        joined.push_back('.');
    if (joined.back() != '/')
        joined += '/';
    joined.append(name);
    out = std::move(joined);
    return true;
}

bool EnterWorkFolder(int argc, const char* const* argv, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!a || (a[0] != '/' && a[0] != '-') ||
            strncasecmp(a + 1, kWorkFolderSwitch.data(), kWorkFolderSwitch.size()) != 0)
            continue;
        const char* folder = a + 1 + kWorkFolderSwitch.size();
        // An empty folder fails before chdir runs, so errno is used for the message only after a
        // real chdir failure.
        if (*folder == '\0' || chdir(folder) != 0) {
            if (error)
                *error = std::string("cannot enter the folder \"") + folder + "\": " +
                         (*folder ? std::strerror(errno) : "no folder given");
            return false;
        }
        return true;
    }
    return true;
}

} // namespace tvl
