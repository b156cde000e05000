// Running the test server program for the live tests of the login road.
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"

#include "tests/support/WaitWatch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

extern char** environ;

namespace tvltest {

TestServerProcess::~TestServerProcess() { Stop(); }

void TestServerProcess::DropOrderConnections() const
{
    if (pid_ > 0)
        ::kill(pid_, SIGUSR1);
}

void TestServerProcess::RedirectOrderConnections() const
{
    if (pid_ > 0)
        ::kill(pid_, SIGHUP);
}

void TestServerProcess::DropQuoteConnections() const
{
    if (pid_ > 0)
        ::kill(pid_, SIGUSR2);
}

void TestServerProcess::Pause(bool paused) const
{
    if (pid_ > 0)
        ::kill(pid_, paused ? SIGSTOP : SIGCONT);
}

bool TestServerProcess::KillAndRestart()
{
    if (pid_ <= 0)
        return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ForgetChildProgram(pid_);
    pid_ = -1;
    const std::vector<std::string> args = startArgs_;
    return StartOn(base_, args);
}

void TestServerProcess::Stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ForgetChildProgram(pid_);
    pid_ = -1;
}

bool TestServerProcess::Start()
{
    std::random_device rd;
    std::uniform_int_distribution<int> base(12000, 18900);
    for (int attempt = 0; attempt < 8; ++attempt)
        if (StartOn(base(rd) / 10 * 10, {}))
            return true;
    return false;
}

bool TestServerProcess::Start(const std::vector<std::string>& args, int baseLo, int baseHi)
{
    std::random_device rd;
    std::uniform_int_distribution<int> base(baseLo, baseHi);
    for (int attempt = 0; attempt < 8; ++attempt)
        if (StartOn(base(rd), args))
            return true;
    return false;
}

bool TestServerProcess::StartOn(int base, const std::vector<std::string>& args)
{
    const char* dir = std::getenv("TVL_BINARY_DIR");
    std::string program = std::string(dir ? dir : ".") + "/bin/TvlTestServer";
    std::string portArg = std::to_string(base);
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    std::string flag = "--port-base", logFlag = "--request-log";
    std::vector<char*> argv = {program.data(), flag.data(), portArg.data()};
    std::string orderFlag = "--order-log";
    if (!requestLog.empty()) {
        argv.push_back(logFlag.data());
        argv.push_back(requestLog.data());
    }
    if (!orderLog.empty()) {
        argv.push_back(orderFlag.data());
        argv.push_back(orderLog.data());
    }
    startArgs_ = args;
    std::vector<std::string> all = extraArgs;
    all.insert(all.end(), args.begin(), args.end());
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, program.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        pid_ = -1;
        return false;
    }
    WatchChildProgram(pid_, "TvlTestServer");
    FILE* out = ::fdopen(fds[0], "r");
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, out) != nullptr;
    std::fclose(out);
    int d = 0, c = 0, q[5] = {};
    if (!got || std::sscanf(line, "director=%d cs=%d qcs=%d,%d,%d,%d,%d", &d, &c, &q[0], &q[1], &q[2], &q[3], &q[4]) < 3) {
        Stop();
        return false;
    }
    director_ = d;
    cs_ = c;
    base_ = base;
    directorTls_ = csTls_ = 0;
    if (const char* tls = std::strstr(line, " tls="))
        std::sscanf(tls, " tls=%d,%d", &directorTls_, &csTls_);
    feeds_ = 0;
    if (const char* feeds = std::strstr(line, " feeds="))
        std::sscanf(feeds, " feeds=%d", &feeds_);
    qcs_.assign(q, q + 5);
    return true;
}

} // namespace tvltest
