// Zari as a process of its own, started with a command line and watched to its end, for the live
// tests that look at what the whole program does (its exit status, its memory).
#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tvltest {

using Clock = std::chrono::steady_clock;

// A program of the build (TVL_BINARY_DIR/bin/name).
inline std::string BinPath(const char* name)
{
    const char* dir = std::getenv("TVL_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/bin/" + name;
}

inline std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ZariProcess {
    pid_t pid = -1;
    int status = 0;
    bool ended = false;

    bool Start(const std::vector<std::string>& args)
    {
        std::vector<std::string> all = args;
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        return posix_spawn(&pid, all[0].c_str(), nullptr, nullptr, argv.data(), environ) == 0;
    }
    bool Running()
    {
        if (ended || pid <= 0)
            return false;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            ended = true;
        return !ended;
    }
    // Waits for the end; how long it took.
    Clock::duration WaitEnd(Clock::duration limit)
    {
        const auto start = Clock::now();
        while (Running() && Clock::now() - start < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Clock::now() - start;
    }
    ~ZariProcess()
    {
        if (pid > 0 && !ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
};

} // namespace tvltest
