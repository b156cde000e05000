// System-wide named locks between processes of the same user (one running instance, "is the DDE
// program running"), as an flock on a lock file in a folder private to the user.
#pragma once
#include <string>
#include <string_view>

namespace tvl {

// The lock file that stands for name: "<folder>/tvl-<name>.lock", the folder being $XDG_RUNTIME_DIR
// when it is an absolute folder of the user's own with mode 0700, else "tvl-<uid>" in $TMPDIR (when
// absolute) or /tmp; the lock refuses that folder unless it is the user's own with mode 0700. Bytes of the name other than letters,
// digits, '.', '-' and '_' are written as %XX, so every name maps to one plain file name; a very long
// name is shortened and given a hash.
std::string NamedMutexPath(std::string_view name);

// One holder of a named lock. Held until Unlock or destruction (or the process ends, even by a
// crash or a kill: the system drops the lock with the process). Two holders in one process exclude
// each other as two processes do. Not for sharing between threads.
class NamedMutex {
public:
    explicit NamedMutex(std::string_view name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Takes the lock when nobody holds it. False when another holder has it or the lock file cannot
    // be opened (error says which).
    bool TryLock(std::string* error = nullptr);
    // Waits until the lock is free, then takes it. False only when the lock file cannot be used.
    bool Lock(std::string* error = nullptr);
    void Unlock();
    // Shared mode: any number of holders at once (one per running copy); IsSoleHolder then tells
    // whether this is the only one. False from HoldShared when the lock file cannot be used.
    bool HoldShared(std::string* error = nullptr);
    // True when this holder holds the lock shared and no other holder has it; the shared hold is
    // kept either way.
    bool IsSoleHolder();
    bool IsHeld() const { return held_; }
    // The last TryLock failed because another holder has the lock (not because the lock file or its
    // folder could not be used).
    bool Busy() const { return busy_; }
    const std::string& Path() const { return path_; }

private:
    bool Acquire(bool wait, std::string* error);

    std::string path_;
    int fd_ = -1;
    bool held_ = false;
    bool busy_ = false;
    bool shared_ = false;
};

// True while some holder (this or another process) has the named lock; the test takes and drops
// the lock when it is free.
bool NamedMutexExists(std::string_view name);

} // namespace tvl
