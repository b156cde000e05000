// The service file's place, its text (the program's absolute path, quoted where it must be) and
// its writing and removal.
#include "platform/automation/ServiceFile.h"

#include "platform/automation/Names.h"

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

std::string ServiceFileText(const std::string& program) {
    // The bus splits Exec as a shell would: a path with blanks or quotes goes in double quotes.
    std::string exec = program;
    if (program.find_first_of(" \t\"'\\") != std::string::npos) {
        exec = "\"";
        for (char c : program) {
            if (c == '"' || c == '\\')
                exec += '\\';
            exec += c;
        }
        exec += '"';
    }
    return "[D-BUS Service]\nName=" + std::string(kServiceName) + "\nExec=" + exec + "\n";
}

bool WriteServiceFile(const std::string& program, std::string* error) {
    if (program.empty() || program[0] != '/' || program.find('\n') != std::string::npos) {
        if (error)
            *error = "the program's path is not absolute";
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
        out << ServiceFileText(program);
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
