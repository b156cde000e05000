// A fresh temporary folder that becomes the working folder for one test, so INI and data files
// written with ".\" names land there; the old working folder comes back when it goes.
#pragma once
#include <filesystem>
#include <string>

namespace tvltest {

class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder (creating its parents) and returns its full path.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const;
    // Reads a whole file below the folder; empty when it does not exist.
    std::string read(const std::string& relative) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace tvltest
