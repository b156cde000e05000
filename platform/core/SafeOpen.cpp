// The no-follow, non-blocking open of regular files, the append stream over it, and new files made
// the user's alone ahead of writers that would not.
#include "platform/core/SafeOpen.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvl {

// Opens first and checks the type on the descriptor, so the file checked is the one handed out
// even if the name changes meanwhile; the append stream and the file creation below both go
// through it.
int OpenRegularNoFollow(const std::string& path, int flags, unsigned mode, std::string* error) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int err = errno;
        if (error)
            *error = "cannot open " + path + ": " + std::strerror(err);
        // Building the message can change errno, so the open's own value is put back for the
        // caller.
        errno = err;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = path + " is not a regular file";
        errno = EINVAL;
        return -1;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenForAppend(const std::string& path, bool readToo, std::string* error) {
    const int fd = OpenRegularNoFollow(path, (readToo ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT, 0600, error);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, readToo ? "a+" : "a");
    // Once fdopen succeeds the stream owns fd and fclose closes it; only on failure must it be
    // closed here.
    if (!f) {
        if (error)
            *error = "cannot open " + path + ": " + std::strerror(errno);
        ::close(fd);
    }
    return f;
}

bool EnsureUserFile(const std::string& path, std::string* error) {
    // Without O_TRUNC an existing file keeps its content, and 0600 applies only to one created
    // here.
    const int fd = OpenRegularNoFollow(path, O_WRONLY | O_CREAT, 0600, error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace tvl
