// A small program the platform/core tests start as a separate process: it echoes its arguments,
// holds a named lock, or crashes on purpose with the crash handler installed.
#include "platform/core/ArgvWipe.h"
#include "platform/core/CrashHandler.h"
#include "platform/core/NamedMutex.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Touches a page that may not be written, so the fault has a known address.
[[noreturn]] void FaultAt(void* page) {
    *static_cast<volatile int*>(page) = 1;
    std::abort();
}

int g_fixedNumber = 0;
int FixedNumber() { return g_fixedNumber; }

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 64;
    std::string mode = argv[1];
    if (mode == "args" && argc >= 3) {
        // argv[3..] and $TVL_TEST_VALUE, each followed by a NUL, so the test sees every byte.
        std::ofstream out(argv[2], std::ios::binary);
        for (int i = 3; i < argc; ++i)
            out << argv[i] << '\0';
        const char* v = std::getenv("TVL_TEST_VALUE");
        out << "env:" << (v ? v : "(unset)") << '\0';
        return 0;
    }
    if (mode == "wipe" && argc >= 3) {
        // Wipes the password switch, says so in the file argv[2], then waits to be looked at.
        std::string ready = argv[2];
        tvl::WipeSwitchValues(argc, argv, "Password:");
        std::ofstream(ready) << "ready";
        ::pause();
        return 0;
    }
    if (mode == "exit" && argc >= 3)
        return std::atoi(argv[2]);
    if (mode == "hold" && argc >= 4) {
        tvl::NamedMutex m(argv[2]);
        if (!m.TryLock())
            return 3;
        std::ofstream(argv[3]) << "ready";
        ::pause();
        return 0;
    }
    if (mode == "crash" && argc >= 5) {
        // An optional fifth argument replaces the numbering rule with a fixed number.
        tvl::CrashReportNumberFn numberFn = nullptr;
        if (argc >= 6) {
            g_fixedNumber = std::atoi(argv[5]);
            numberFn = FixedNumber;
        }
        if (!tvl::InstallCrashHandler(argv[3], argv[2], numberFn))
            return 4;
        std::string how = argv[4];
        if (how == "segv") {
            void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            // The test compares the report's address with this one.
            std::ofstream(std::string(argv[2]) + "/address.txt") << page;
            FaultAt(page);
        }
        if (how == "abort")
            std::abort();
        return 5;
    }
    return 64;
}
