// Every test program keeps its named locks in a runtime folder of its own: a lock that another test
// program running at the same time holds (a spreadsheet link's one-instance lock) is never seen.
#pragma once
#include <string>

namespace tvltest {

// Makes a private folder under the temporary folder and points XDG_RUNTIME_DIR at it for the
// program and whatever it starts; the folder goes with the object. Made before any thread starts.
// A test program that another one started keeps that one's folder.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    // The folder made; empty when the program keeps the one it was given or none could be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace tvltest
