// The service file's place, its text (the program's absolute path, quoted where it must be) and
// its writing and removal.
#include "platform/automation/ServiceFile.h"

#include "platform/automation/Names.h"
#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tvl::automation {

std::string ServiceFilePath() {
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && data[0] == '/')
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (base / "dbus-1" / "services" / (std::string(kServiceName) + ".service")).string();
}

namespace {
// The bus splits Exec as a shell would: an argument with blanks or quotes goes in double quotes.
std::string ExecArgument(const std::string& arg) {
    if (arg.find_first_of(" \t\"'\\") == std::string::npos)
        return arg;
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

bool Absolute(const std::string& path) { return !path.empty() && path[0] == '/' && path.find('\n') == std::string::npos; }
} // namespace

std::string ServiceFileText(const std::string& program, const std::string& folder) {
    std::string exec = ExecArgument(program);
    if (!folder.empty())
        exec += " " + ExecArgument("/" + std::string(kWorkFolderSwitch) + folder);
    return "[D-BUS Service]\nName=" + std::string(kServiceName) + "\nExec=" + exec + "\n";
}

bool WriteServiceFile(const std::string& program, const std::string& folder, std::string* error) {
    if (!Absolute(program) || !Absolute(folder)) {
        if (error)
            *error = Absolute(program) ? "the working folder's path is not absolute" : "the program's path is not absolute";
        return false;
    }
    const std::string path = ServiceFilePath();
    if (path.empty()) {
        if (error)
            *error = "no data folder (XDG_DATA_HOME or HOME)";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << ServiceFileText(program, folder);
        if (!out) {
            if (error)
                *error = "cannot write " + temp;
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error)
            *error = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool RemoveServiceFile(std::string* error) {
    const std::string path = ServiceFilePath();
    if (path.empty())
        return true;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        if (error)
            *error = ec.message();
        return false;
    }
    return true;
}

std::string RunningProgram() {
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

} // namespace tvl::automation
