// The test program's own runtime folder: made with mkdtemp (mode 0700, so the lock code takes it as
// private), removed at the program's end with whatever locks were left in it.
#include "tests/support/PrivateRuntime.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tvltest {
namespace {
constexpr const char* kPrefix = "tvltest-run-";
} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    // A test program started by another one (a death test run again, a probe a test drives) keeps
    // the folder of the program that started it, which removes it at its own end.
    if (const char* given = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path folder(given);
        std::error_code ec;
        if (folder.filename().string().rfind(kPrefix, 0) == 0 && std::filesystem::is_directory(folder, ec))
            return;
    }
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (std::string(kPrefix) + "XXXXXX")).string();
    if (ec)
        pattern = std::string("/tmp/") + kPrefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    path_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (path_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace tvltest
