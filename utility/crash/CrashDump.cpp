// Crash dump naming and numbering on top of the platform crash handler. The counter lives as long as
// the process and only grows, so later faults pass through without a report once three were tried.
#include "utility/crash/CrashDump.h"

#include "platform/core/CrashHandler.h"

#include <atomic>
#include <climits>
#include <unistd.h>

namespace tvl::utility {
namespace {

std::atomic<int> g_dumpCount{0};

std::string RunningExecutable()
{
    char path[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::string();
    return std::string(path, static_cast<size_t>(length));
}

} // namespace

std::string CrashDumpProgramName(const std::string& executablePath)
{
    std::string name = executablePath;
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] == '/' || (name[i] == '\\' && i > 0)) {
            name.erase(0, i + 1);
            break;
        }
    }
    size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int NextCrashDumpNumber()
{
    // Lock-free: one fetch_add per attempt also keeps two threads that fail together within the limit.
    int count = g_dumpCount.load(std::memory_order_relaxed);
    while (count < kMaxCrashDumps) {
        if (g_dumpCount.compare_exchange_weak(count, count + 1, std::memory_order_relaxed))
            return count + 1;
    }
    return 0;
}

bool InstallGenerateMiniDump(const std::string& executablePath)
{
    std::string path = executablePath.empty() ? RunningExecutable() : executablePath;
    std::string name = CrashDumpProgramName(path);
    if (name.empty())
        name = "crash";
    return tvl::InstallCrashHandler(name, ".", &NextCrashDumpNumber);
}

} // namespace tvl::utility
