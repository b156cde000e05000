// posix_spawn-based process start, child waiting and the executable's own folder.
#include "platform/core/Process.h"

#include "platform/core/Paths.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a child process from checked texts, waits for it by pid, and locates programs next to the
// running executable. A path from FindProgramBesideSelf can go straight to StartProcess, and the
// pid that returns goes to WaitProcess, which also reaps the child.
extern char** environ;

namespace tvl {
namespace {

bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

} // namespace

StartedProcess StartProcess(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::pair<std::string, std::string>>& env) {
    StartedProcess r;
    if (program.empty() || HasNul(program)) {
        r.error = "no program to start";
        return r;
    }
    for (const auto& a : args)
        if (HasNul(a)) {
            r.error = "an argument holds a NUL byte";
            return r;
        }
    for (const auto& [name, value] : env)
        if (name.empty() || name.find('=') != std::string::npos || HasNul(name) || HasNul(value)) {
            r.error = "bad environment variable name or value";
            return r;
        }

    // Inherited entries whose name appears in env are left out and the new pairs follow: with
    // LANG=de inherited and ("LANG", "C") given, the child gets just LANG=C.
    std::vector<std::string> envStrings;
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry(*e);
        std::string_view name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& kv : env)
            if (kv.first == name)
                replaced = true;
        if (!replaced)
            envStrings.emplace_back(entry);
    }
    for (const auto& [name, value] : env)
        envStrings.push_back(name + "=" + value);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // envp points into the strings of envStrings, so it is filled only once that vector has
    // stopped growing; a reallocation would leave the pointers dangling.
    std::vector<char*> envp;
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    // posix_spawn returns the error number itself, so rc and not errno goes to strerror.
    int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
    if (rc != 0) {
        r.error = "cannot start " + program + ": " + std::strerror(rc);
        return r;
    }
    r.pid = pid;
    return r;
}

std::optional<int> WaitProcess(pid_t pid, int timeoutMs) {
    if (pid <= 0)
        return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        int status = 0;
        // With WNOHANG, 0 means the child still runs, and the loop polls every 5 ms until the
        // deadline. A timeout of 0 therefore checks once, and a negative one blocks in waitpid. An
        // interrupted call is simply repeated.
        pid_t r = ::waitpid(pid, &status, timeoutMs < 0 ? 0 : WNOHANG);
        if (r == pid)
            return status;
        if (r < 0 && errno != EINTR)
            return std::nullopt;
        if (r == 0) {
            if (std::chrono::steady_clock::now() >= deadline)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

std::string ExecutableDir() {
    std::string buf(PATH_MAX, '\0');
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink adds no NUL and cuts a long target silently, so a completely filled buffer counts
    // as unknown.
    if (n <= 0 || static_cast<size_t>(n) >= buf.size())
        return {};
    buf.resize(static_cast<size_t>(n));
    size_t slash = buf.rfind('/');
    if (slash == std::string::npos)
        return {};
    // For "/prog" the slash is at 0 and the folder is "/", as an empty text would mean unknown.
    return slash == 0 ? "/" : buf.substr(0, slash);
}

std::string FindProgramBesideSelf(const std::string& name) {
    std::string dir = ExecutableDir();
    std::string path;
    if (dir.empty() || !JoinUserName(dir, name, path))
        return {};
    return ::access(path.c_str(), X_OK) == 0 ? path : std::string();
}

} // namespace tvl
