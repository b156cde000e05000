// What a test program is waiting for: each event-loop wait registers its place and its time, so a wait
// that never returns, or a program near ctest's time-out, ends with a message that names them.
#pragma once
#include <source_location>
#include <string>

#include <sys/types.h>

namespace tvltest {

// Registers one wait for as long as it runs; GaveUp() notes that its time ran out.
class WaitScope {
public:
    WaitScope(const std::source_location& where, int ms);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    void GaveUp();

private:
    int m_Id;
};

// A program the test started (the workstation, the test server): when the watch ends the test
// program, it shows that program's threads as well and then ends it. Forgotten once it has ended.
void WatchChildProgram(pid_t pid, const std::string& name);
void ForgetChildProgram(pid_t pid);

// Started by the test mains: a thread that reports and ends the program when the innermost wait is a
// minute past its time (something under it holds the thread) or the program nears TVL_TEST_TIMEOUT,
// and a listener that lists a failed test's waits that ran out of time.
void StartWaitWatch();

} // namespace tvltest
