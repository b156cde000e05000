// Running the test server program for the live tests of the login road.
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"

#include "tests/support/WaitWatch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

extern char** environ;

namespace tvltest {

namespace {

// Where the user's test programs reserve their servers' ports, a lock file a port: one folder for
// every test program on the machine (each program's runtime folder is its own), private to the
// user. Empty when it cannot be made so: the ports are then not reserved.
std::string PortLockFolder()
{
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec)
        tmp = "/tmp";
    const std::string folder = (tmp / ("tvltest-ports-" + std::to_string(::getuid()))).string();
    ::mkdir(folder.c_str(), 0700);
    struct stat st{};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return {};
    return folder;
}

std::string LockFileIn(const std::string& folder, int port) { return folder + "/" + std::to_string(port) + ".lock"; }

// The ports a server on base listens on: the director, the order server and five quote servers,
// then the encrypted director and order server.
constexpr int kPortOffsets[] = {0, 1, 2, 3, 4, 5, 6, 50, 51};

} // namespace

std::string PortLockPath(int port)
{
    const std::string folder = PortLockFolder();
    return folder.empty() ? std::string() : LockFileIn(folder, port);
}

TestServerProcess::~TestServerProcess()
{
    Stop();
    ReleasePorts();
}

bool TestServerProcess::ReservePorts(int base)
{
    if (reservedBase_ == base && !portLocks_.empty())
        return true;
    ReleasePorts();
    const std::string folder = PortLockFolder();
    if (folder.empty())
        return true;
    for (int offset : kPortOffsets) {
        const std::string path = LockFileIn(folder, base + offset);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (fd >= 0)
                ::close(fd);
            ReleasePorts();
            return false;
        }
        portLocks_.push_back(fd);
    }
    reservedBase_ = base;
    return true;
}

void TestServerProcess::ReleasePorts()
{
    for (int fd : portLocks_)
        ::close(fd);
    portLocks_.clear();
    reservedBase_ = -1;
}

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
    // Another test program's server may start meanwhile on a base whose ports meet these: each
    // port is reserved first, and kept across a restart, which must find its ports free.
    if (base != 0 && !ReservePorts(base))
        return false;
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
    // The server goes with this program however it ends, so a crashed test leaves no server behind.
    std::string parentFlag = "--end-with-parent", parent = std::to_string(::getpid());
    argv.push_back(parentFlag.data());
    argv.push_back(parent.data());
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
