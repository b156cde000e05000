// Profile writes gathered in memory and written once: a save of many keys (a layout, a settings
// sheet) rewrites each file it changed in one replacement, so a kill leaves the old or the new file.
#pragma once
#include <cstdint>

namespace tvl {

// While one is open on a thread, that thread's WritePrivateProfileString calls change only the
// in-memory copy of their file (every read of this process sees them at once; other processes
// see the file as it was). When the outermost one ends, or at Commit, each file they changed is
// written once (temporary file, fsync, rename); when another program replaced the file meanwhile,
// the held writes are made over its content, so what it wrote stays. A file that cannot be written
// then keeps what the disk holds, as a write refused at once would.
class ProfileBatch {
public:
    ProfileBatch();
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Writes now what this thread's batches hold, before another program is told to read the
    // files (a copy, a notice to a satellite); the batch stays open. False when a file could not
    // be written.
    bool Commit();
};

// How many times this process has replaced a profile file on disk.
std::uint64_t ProfileFileWriteCount();

} // namespace tvl
