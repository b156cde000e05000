// The per-user caller key: found in the settings, else read from (or first made in) a private file,
// refusing a file another user owns or may read.
#include "platform/automation/CallerKey.h"

#include "platform/automation/Names.h"
#include "platform/core/Profile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tvl::automation {

namespace {

constexpr std::size_t kKeyChars = 32;

void Fail(std::string* error, const std::string& why) {
    if (error)
        *error = why;
}

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    const auto slash = path.rfind('/');
    return errno == ENOENT && slash != std::string::npos && slash > 0 && MakeFolder(path.substr(0, slash)) &&
           (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST);
}

// A new key in a private temporary file linked to the name: a second program racing for it finds
// no file or the whole key.
bool CreateKeyFile(const std::string& path, std::string* error) {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!MakeFolder(folder)) {
        Fail(error, "cannot create " + folder + ": " + std::strerror(errno));
        return false;
    }
    unsigned char bytes[kKeyChars / 2];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        Fail(error, "no random numbers for the caller key");
        return false;
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string key;
    for (unsigned char b : bytes) {
        key += digits[b >> 4];
        key += digits[b & 15];
    }
    std::string temp = folder + "/.caller-key.XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Fail(error, "cannot create a file in " + folder + ": " + std::strerror(errno));
        return false;
    }
    bool ok = fchmod(fd, 0600) == 0 && write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              fsync(fd) == 0;
    close(fd);
    if (ok && link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        Fail(error, "cannot create " + path + ": " + std::strerror(errno));
        ok = false;
    }
    unlink(temp.c_str());
    return ok;
}

std::string ReadKeyFile(const std::string& path, std::string* error) {
    // Non-blocking and not through a link: a FIFO or a link planted at the name is refused.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "cannot open " + path + ": " + std::strerror(errno));
        return {};
    }
    std::string key;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Fail(error, path + " is not a regular file");
    } else if (st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        Fail(error, path + " must belong to the user and be readable by nobody else (mode 0600)");
    } else {
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        key.assign(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' '))
            key.pop_back();
        if (key.empty())
            Fail(error, path + " holds no key");
    }
    close(fd);
    return key;
}

} // namespace

std::string CallerKeyPath() {
    std::string home;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        home = config;
    else if (const char* user = std::getenv("HOME"); user && *user)
        home = std::string(user) + "/.config";
    return home.empty() ? std::string() : home + "/tarvelle/caller-key";
}

std::string ReadCallerKey(const std::string& settingsFile, std::string* error) {
    // A key stored in the settings (an installation that chose its own) stays as it is.
    const std::string stored = GetPrivateProfileString(kCallerKeySection, kCallerKeyName, "", settingsFile.c_str());
    if (!stored.empty())
        return stored;
    const std::string path = CallerKeyPath();
    if (path.empty()) {
        Fail(error, "no private folder for the caller key: HOME is not set and XDG_CONFIG_HOME is not absolute");
        return {};
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 && errno == ENOENT && !CreateKeyFile(path, error))
        return {};
    return ReadKeyFile(path, error);
}

} // namespace tvl::automation
