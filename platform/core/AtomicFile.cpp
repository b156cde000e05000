// Whole-file reads and the temporary-file, fsync and rename replacement used for settings files.
#include "platform/core/AtomicFile.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvl {
namespace {

void SetError(std::string* error, const std::string& what, int err) {
    if (error)
        *error = what + ": " + std::strerror(err);
}

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return id;
}

bool WriteAll(int fd, const char* data, size_t len) {
    while (len > 0) {
        ssize_t n = ::write(fd, data, len);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// 63 random bits (from the kernel; a counter mixed with the clock should that fail).
unsigned long long RandomNumber() {
    unsigned long long n = 0;
    if (::getrandom(&n, sizeof n, 0) != static_cast<ssize_t>(sizeof n)) {
        static std::atomic<unsigned long long> counter{0};
        n = (static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) << 16) ^
            counter.fetch_add(1);
    }
    return n >> 1;
}

// Removes "<name>.tmp.<pid>.<n>" files beside path whose writer process no longer exists (killed in
// the middle of a write). Only regular files of this user go; a live writer's file stays.
void SweepDeadTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const size_t slash = path.rfind('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return;
    const pid_t self = ::getpid();
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dot = rest.find('.');
        if (dot == std::string::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1)) ||
            dot > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
        if (pid <= 0 || pid == self || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(::dirfd(d), name.c_str(), 0);
    }
    ::closedir(d);
}

} // namespace

bool StatIdentity(const std::string& path, FileIdentity& identity) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    identity = IdentityOf(st);
    return true;
}

namespace {
// Reads fd to its end into bytes; false (error set, bytes empty) on a read error, a file that grew
// beyond maxBytes (0: no bound) or no memory for it.
bool ReadAll(int fd, off_t size, const std::string& path, std::string& bytes, std::size_t maxBytes, std::string* error) {
    char buf[65536];
    try {
        if (size > 0)
            bytes.reserve(static_cast<size_t>(size));
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                SetError(error, "cannot read " + path, errno);
                bytes.clear();
                return false;
            }
            if (n == 0)
                return true;
            // The file may have grown since it was looked at.
            if (maxBytes > 0 && bytes.size() + static_cast<size_t>(n) > maxBytes) {
                SetError(error, path + " is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
                bytes.clear();
                return false;
            }
            bytes.append(buf, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        SetError(error, path + " does not fit in memory", ENOMEM);
        std::string().swap(bytes);
        return false;
    }
}
} // namespace

ReadResult ReadWholeFile(const std::string& path, std::string& bytes, FileIdentity* identity,
                         std::string* error, std::size_t maxBytes) {
    bytes.clear();
    SweepDeadTemporaries(path);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        SetError(error, "cannot open " + path, err);
        return (err == ENOENT || err == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        SetError(error, path + " is not a regular file", err);
        ::close(fd);
        return ReadResult::Failed;
    }
    if (maxBytes > 0 && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        SetError(error, path + " is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
        ::close(fd);
        return ReadResult::Failed;
    }
    const bool ok = ReadAll(fd, st.st_size, path, bytes, maxBytes, error);
    ::close(fd);
    if (!ok)
        return ReadResult::Failed;
    if (identity)
        *identity = IdentityOf(st);
    return ReadResult::Ok;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, FileIdentity* identity,
                         std::string* error) {
    SweepDeadTemporaries(path);
    // The file's own place, not what a link there points at: a link (or anything but a regular
    // file) is refused, so no write lands elsewhere or takes another file's mode.
    struct stat old;
    bool hadOld = ::lstat(path.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) {
        SetError(error, path + " is not a regular file", S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    // Same folder, so the rename never crosses a file system. The pid keeps a dead writer's leftovers
    // recognisable; a random number makes the name one nobody can plant in advance, and a name
    // taken all the same is passed over for another.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(RandomNumber());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        SetError(error, "cannot create " + temp, errno);
        return false;
    }
    bool ok = true;
    std::string what;
    int err = 0;
    if (hadOld && ::fchmod(fd, old.st_mode & 07777) != 0) {
        ok = false, err = errno, what = "cannot set the mode of " + temp;
    } else if (!WriteAll(fd, bytes.data(), bytes.size())) {
        ok = false, err = errno, what = "cannot write " + temp;
    } else if (::fsync(fd) != 0) {
        ok = false, err = errno, what = "cannot flush " + temp;
    }
    struct stat st;
    if (ok && ::fstat(fd, &st) != 0)
        ok = false, err = errno, what = "cannot stat " + temp;
    if (::close(fd) != 0 && ok)
        ok = false, err = errno, what = "cannot close " + temp;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0)
        ok = false, err = errno, what = "cannot replace " + path;
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, what, err);
        return false;
    }
    // Make the rename itself durable; a failure here leaves the new file in place, so it is not
    // reported as a failed write.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (identity)
        *identity = IdentityOf(st);
    return true;
}

} // namespace tvl
