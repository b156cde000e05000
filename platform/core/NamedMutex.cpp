// Named locks as flock on lock files in a folder private to the user.
#include "platform/core/NamedMutex.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvl {
namespace {

std::string EncodeName(std::string_view name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (out.size() > 160) {
        // FNV-1a of the whole name keeps shortened names apart.
        unsigned long long h = 1469598103934665603ULL;
        for (unsigned char c : name)
            h = (h ^ c) * 1099511628211ULL;
        char tail[24];
        std::snprintf(tail, sizeof tail, "~%016llx", h);
        out.resize(160);
        out += tail;
    }
    return out;
}

// A real folder (not a symlink) of this user that nobody else may enter.
bool IsPrivateFolder(const std::string& folder) {
    struct stat st;
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// The user's runtime folder when it is private, else "tvl-<uid>" in $TMPDIR (absolute) or /tmp,
// which Acquire creates and checks. Never a shared folder itself: another user could plant a lock
// file there that this user cannot open.
std::string LockFolder(bool* own) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) {
        *own = false;
        return runtime;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    *own = true;
    return base + "/tvl-" + std::to_string(::getuid());
}

} // namespace

std::string NamedMutexPath(std::string_view name) {
    bool own = false;
    return LockFolder(&own) + "/tvl-" + EncodeName(name) + ".lock";
}

NamedMutex::NamedMutex(std::string_view name) : path_(NamedMutexPath(name)) {}

NamedMutex::~NamedMutex() { Unlock(); }

bool NamedMutex::Acquire(bool wait, std::string* error) {
    if (held_)
        return true;
    busy_ = false;
    if (fd_ < 0) {
        const std::string folder = path_.substr(0, path_.rfind('/'));
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error)
                *error = "cannot create lock folder " + folder + ": " + std::strerror(errno);
            return false;
        }
        if (!IsPrivateFolder(folder)) {
            if (error)
                *error = "lock folder " + folder + " is not a private folder of this user (mode 0700)";
            return false;
        }
        // O_NOFOLLOW: in a shared /tmp a planted symlink must not redirect the lock file.
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            if (error)
                *error = "cannot open lock file " + path_ + ": " + std::strerror(errno);
            return false;
        }
    }
    for (;;) {
        if (::flock(fd_, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) {
            held_ = true;
            return true;
        }
        if (errno == EINTR)
            continue;
        busy_ = errno == EWOULDBLOCK;
        if (error)
            *error = busy_ ? "held by another holder" : std::string("flock failed: ") + std::strerror(errno);
        return false;
    }
}

bool NamedMutex::TryLock(std::string* error) { return Acquire(false, error); }

bool NamedMutex::Lock(std::string* error) { return Acquire(true, error); }

bool NamedMutex::HoldShared(std::string* error) {
    if (held_)
        return shared_;
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            if (error)
                *error = "cannot open lock file " + path_ + ": " + std::strerror(errno);
            return false;
        }
    }
    int rc;
    do
        rc = ::flock(fd_, LOCK_SH);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (error)
            *error = std::string("flock failed: ") + std::strerror(errno);
        return false;
    }
    held_ = shared_ = true;
    return true;
}

bool NamedMutex::IsSoleHolder() {
    if (!held_ || !shared_)
        return false;
    // Turning the shared hold exclusive succeeds only when nobody else holds it. The turn is not
    // atomic: a refused turn may have dropped the shared hold, so it is taken again in every case.
    int rc;
    do
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    const bool sole = rc == 0;
    do
        rc = ::flock(fd_, LOCK_SH);
    while (rc != 0 && errno == EINTR);
    held_ = rc == 0;
    return sole;
}

void NamedMutex::Unlock() {
    // The lock file stays: removing it would let a waiter lock a file that a newcomer no longer sees.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    held_ = false;
    shared_ = false;
}

bool NamedMutexExists(std::string_view name) {
    // No lock file means no holder; the probe creates nothing.
    int fd = ::open(NamedMutexPath(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    bool held = rc != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace tvl
