// Async-signal-safe crash reports: everything the handler needs is prepared at install time; the
// handler uses only open, write, close, backtrace_symbols_fd and sigaction.
#include "platform/core/CrashHandler.h"

#include <atomic>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace tvl {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

char g_prefix[4096];   // "<folder>/<program>_"
size_t g_prefixLen = 0;
char g_program[256];
std::atomic<CrashReportNumberFn> g_numberFn{nullptr};
std::atomic<int> g_counter{0};
std::atomic<bool> g_inHandler{false};
struct sigaction g_previous[kSignalCount];
bool g_installed = false;
char g_altStack[64 * 1024];

int DefaultNumber() { return g_counter.fetch_add(1) + 1; }

// Signal-safe text building into a fixed buffer.
struct Out {
    char buf[512];
    size_t len = 0;
    void Add(const char* s) {
        while (*s && len < sizeof buf)
            buf[len++] = *s++;
    }
    void Dec(long long v) {
        char tmp[24];
        int n = 0;
        unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do
            tmp[n++] = static_cast<char>('0' + u % 10);
        while ((u /= 10) && n < 24);
        if (v < 0)
            Add("-");
        while (n > 0 && len < sizeof buf)
            buf[len++] = tmp[--n];
    }
    void Hex(unsigned long long u) {
        char tmp[20];
        int n = 0;
        do
            tmp[n++] = "0123456789abcdef"[u & 15];
        while ((u >>= 4) && n < 20);
        Add("0x");
        while (n > 0 && len < sizeof buf)
            buf[len++] = tmp[--n];
    }
    void Flush(int fd) {
        size_t off = 0;
        while (off < len) {
            ssize_t w = ::write(fd, buf + off, len - off);
            if (w <= 0)
                break;
            off += static_cast<size_t>(w);
        }
        len = 0;
    }
};

const char* SignalName(int sig) {
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

size_t IndexOf(int sig) {
    for (size_t i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == sig)
            return i;
    return 0;
}

void WriteReport(int sig, siginfo_t* info) {
    CrashReportNumberFn fn = g_numberFn.load();
    int number = fn ? fn() : DefaultNumber();
    if (number <= 0)
        return;
    // The first free number from there on: the reports of earlier runs in the same folder stay.
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100000 && number > 0 && number < 0x7fffffff; ++tries, ++number) {
        char path[sizeof g_prefix + 32];
        std::memcpy(path, g_prefix, g_prefixLen);
        Out num;
        num.Dec(number);
        num.Add(".dmp");
        std::memcpy(path + g_prefixLen, num.buf, num.len);
        path[g_prefixLen + num.len] = '\0';
        fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            return;
    }
    if (fd < 0)
        return;
    Out o;
    o.Add("Crash report of ");
    o.Add(g_program);
    o.Add("\nProcess: ");
    o.Dec(::getpid());
    o.Add("\nSignal: ");
    o.Dec(sig);
    o.Add(" (");
    o.Add(SignalName(sig));
    o.Add(")\nCode: ");
    o.Dec(info ? info->si_code : 0);
    o.Add("\nAddress: ");
    o.Hex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0);
    o.Add("\nBacktrace:\n");
    o.Flush(fd);
    void* frames[64];
    int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, fd);
    o.Add("End of report\n");
    o.Flush(fd);
    ::close(fd);
}

void Handler(int sig, siginfo_t* info, void* /*context*/) {
    // A second fault while reporting (or in another thread) only passes on to the old disposition.
    if (!g_inHandler.exchange(true))
        WriteReport(sig, info);
    // Hand the signal on as if this handler had never been there: a fault raised by the processor
    // happens again on return and meets the previous handler (or the default: the process dies);
    // a signal sent by raise/abort/kill is sent again.
    ::sigaction(sig, &g_previous[IndexOf(sig)], nullptr);
    if (!info || info->si_code <= 0)
        ::raise(sig);
}

} // namespace

bool InstallCrashHandler(const std::string& programName, const std::string& folder, CrashReportNumberFn numberFn) {
    std::string program = programName.empty() ? std::string("program") : programName;
    for (char& c : program)
        if (c == '/' || c == '\0')
            c = '_';
    std::string prefix = (folder.empty() ? std::string(".") : folder);
    if (prefix.back() != '/')
        prefix += '/';
    prefix += program + "_";
    if (prefix.size() >= sizeof g_prefix || program.size() >= sizeof g_program)
        return false;
    if (g_installed)
        UninstallCrashHandler();
    std::memcpy(g_prefix, prefix.c_str(), prefix.size() + 1);
    g_prefixLen = prefix.size();
    std::memcpy(g_program, program.c_str(), program.size() + 1);
    g_numberFn.store(numberFn);

    // backtrace() loads its unwinder on first use, which is not signal-safe: do it now.
    void* warm[4];
    ::backtrace(warm, 4);

    // An alternate stack lets a stack overflow still be reported; keep one already set up (a
    // sanitizer's).
    stack_t current;
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t ss{};
        ss.ss_sp = g_altStack;
        ss.ss_size = sizeof g_altStack;
        ::sigaltstack(&ss, nullptr);
    }

    struct sigaction sa{};
    sa.sa_sigaction = Handler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i)
        if (::sigaction(kSignals[i], &sa, &g_previous[i]) != 0) {
            for (size_t j = 0; j < i; ++j)
                ::sigaction(kSignals[j], &g_previous[j], nullptr);
            return false;
        }
    g_inHandler.store(false);
    g_installed = true;
    return true;
}

void UninstallCrashHandler() {
    if (!g_installed)
        return;
    for (size_t i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_installed = false;
}

} // namespace tvl
