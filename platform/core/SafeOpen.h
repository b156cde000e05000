// Opening files at names others could have planted something at: no symlink is followed, a FIFO or
// device never blocks the open, and only a regular file is accepted.
#pragma once
#include <cstdio>
#include <string>

namespace tvl {

// open(2) with O_NOFOLLOW and O_NONBLOCK added (O_NONBLOCK is cleared again once the file is known
// to be regular). -1 with errno set, and error saying why, for anything but a regular file. A file
// it creates is the user's alone unless mode says otherwise.
int OpenRegularNoFollow(const std::string& path, int flags, unsigned mode = 0600, std::string* error = nullptr);

// A log or other appended file: fopen's "a" (write) or "a+" (read and write) on such an open; a new
// one is made 0600, as logs name accounts, orders and the server's answers.
std::FILE* OpenForAppend(const std::string& path, bool readToo = false, std::string* error = nullptr);

// Makes path an empty file that is the user's alone when nothing is there yet, for writers that
// would create it with the umask's mode (streams, Qt's save file, SQLite) and keep the mode of a file
// they find. An existing file is left untouched; false when none is there afterwards.
bool EnsureUserFile(const std::string& path, std::string* error = nullptr);

} // namespace tvl
