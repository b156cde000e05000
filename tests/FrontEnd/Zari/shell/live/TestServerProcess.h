// The test server program run beside a test: started on a free band of plain ports (below the
// encrypted band), its ports read from the line it prints, stopped with SIGTERM at the end.
#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

namespace tvltest {

class TestServerProcess {
public:
    ~TestServerProcess();
    // Tries a few port bases; false when the program did not start on any.
    bool Start();
    // Set before Start: the file the server appends the maintenance and lookup requests it receives to.
    std::string requestLog;
    int Director() const { return director_; }
    int Cs() const { return cs_; }
    const std::vector<int>& Qcs() const { return qcs_; }
    // Closes every order-server connection, as a network fault would (SIGUSR1).
    void DropOrderConnections() const;
    // Ends the program at once (SIGKILL), as a crash would, and starts it again on the same ports:
    // what it held is gone. False when it did not come back.
    bool KillAndRestart();
    // More options for the program (a user file, say), set before Start.
    std::vector<std::string> extraArgs;

private:
    bool StartOn(int base);
    void Stop();

    pid_t pid_ = -1;
    int base_ = 0;
    int director_ = 0, cs_ = 0;
    std::vector<int> qcs_;
};

} // namespace tvltest
