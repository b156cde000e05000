// The test server program run beside a test: started on a free band of plain ports (below the
// encrypted band) that it reserves against the other test programs' servers, its ports read from
// the line it prints, stopped with SIGTERM at the end.
#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

namespace tvltest {

// The lock file that reserves port for a test server of this user's test programs; empty when the
// reservations' folder cannot be had.
std::string PortLockPath(int port);

class TestServerProcess {
public:
    ~TestServerProcess();
    // Tries a few port bases; false when the program did not start on any.
    bool Start();
    // The same with more arguments for the program and port bases drawn from [baseLo, baseHi].
    bool Start(const std::vector<std::string>& args, int baseLo, int baseHi);
    // Set before Start: the file the server appends the maintenance and lookup requests it receives to.
    std::string requestLog;
    // More options for the program (a user file, say), set before Start.
    std::vector<std::string> extraArgs;
    int Director() const { return director_; }
    int Cs() const { return cs_; }
    const std::vector<int>& Qcs() const { return qcs_; }
    int Base() const { return base_; }
    // The encrypted director and order server; 0 when the program printed none.
    int DirectorTls() const { return directorTls_; }
    int CsTls() const { return csTls_; }
    // The HTTP port of the feed folder given with --feeds; 0 without one.
    int Feeds() const { return feeds_; }
    // Closes every order-server connection, as a network fault would (SIGUSR1).
    void DropOrderConnections() const;
    // The quote-server connections alone (SIGUSR2).
    void DropQuoteConnections() const;
    // Holds the program still (SIGSTOP) or lets it go on (SIGCONT): its connections stay open and
    // nothing more arrives on them meanwhile, as from a quiet market.
    void Pause(bool paused) const;
    // Redirects the order-server connections to a port nobody listens on (SIGHUP): the program
    // leaves the server without a network fault.
    void RedirectOrderConnections() const;
    // Ends the program at once (SIGKILL), as a crash would, and starts it again on the same ports
    // and arguments: what it held is gone. False when it did not come back.
    bool KillAndRestart();
    // When set before Start, the program appends every order it receives to this file.
    std::string orderLog;

private:
    bool StartOn(int base, const std::vector<std::string>& args);
    void Stop();
    // Takes the machine-wide reservation of every port of base (kept while it is the base held);
    // false when another test program's server holds one of them.
    bool ReservePorts(int base);
    void ReleasePorts();

    pid_t pid_ = -1;
    int director_ = 0, cs_ = 0, base_ = 0, directorTls_ = 0, csTls_ = 0, feeds_ = 0;
    std::vector<std::string> startArgs_;
    std::vector<int> qcs_;
    std::vector<int> portLocks_;  // open lock files of the reserved ports
    int reservedBase_ = -1;
};

} // namespace tvltest
