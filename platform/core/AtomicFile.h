// Whole-file reads and crash-safe whole-file replacement: a temporary file in the same folder,
// fsync, then rename over the target, so a reader always sees the whole old or the whole new file.
// Reading or writing a file first sweeps the temporary files that dead writers left beside it.
#pragma once
#include <string>
#include <sys/types.h>

namespace tvl {

// Identity of a file's current content on disk: a rename gives a new inode, an in-place edit a new
// size or modification time.
struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

enum class ReadResult { Ok, Missing, Failed };

// Reads a whole regular file. Missing: no such file (or a folder on the way is missing). Failed: it
// exists but is not a regular file (a folder, a device), cannot be read, is larger than maxBytes
// (0: no bound) or does not fit in memory; error says why.
ReadResult ReadWholeFile(const std::string& path, std::string& bytes, FileIdentity* identity,
                         std::string* error = nullptr, std::size_t maxBytes = 0);

// Current identity of path; false when it cannot be stat'ed.
bool StatIdentity(const std::string& path, FileIdentity& identity);

// Replaces path with bytes atomically. An existing file keeps its permission bits; a new one is the
// user's alone (0600): settings, layouts and the values a program keeps are nobody else's to read. On success identity (when given) describes the new file.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, FileIdentity* identity,
                         std::string* error = nullptr);

} // namespace tvl
