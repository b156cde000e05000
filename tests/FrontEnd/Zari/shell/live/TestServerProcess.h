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
    int Director() const { return director_; }
    int Cs() const { return cs_; }
    const std::vector<int>& Qcs() const { return qcs_; }
    // When set before Start, the program appends every order it receives to this file.
    std::string orderLog;

private:
    bool StartOn(int base);
    void Stop();

    pid_t pid_ = -1;
    int director_ = 0, cs_ = 0;
    std::vector<int> qcs_;
};

} // namespace tvltest
