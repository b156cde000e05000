// A live test's watchdog: each step is named as it begins, and one that stands longer than its limit
// ends the test with the step's name and the window thread's stack, well before ctest's time-out.
#pragma once
#include <chrono>
#include <string>

namespace tvltest {

class StepWatchdog {
public:
    // Watches the calling thread (the window thread) from a thread of its own.
    explicit StepWatchdog(std::chrono::seconds limit);
    ~StepWatchdog();
    StepWatchdog(const StepWatchdog&) = delete;
    StepWatchdog& operator=(const StepWatchdog&) = delete;

    // The step now running; its clock starts again.
    void Step(const std::string& name);

private:
    struct State;
    State* state_;
};

} // namespace tvltest
