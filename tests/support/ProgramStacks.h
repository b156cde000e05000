// The threads of another program, read with the debugger for the watch's last report: bounded in
// time and in lines, so a report that must come before ctest's time-out still comes.
#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

namespace tvltest {

struct ChildProgram {
    pid_t pid = 0;
    std::string name;
};

// Every program's threads with their frames, one block per program, read side by side and each
// given at most `seconds`; a program the debugger could not read says so.
std::string ProgramStacks(const std::vector<ChildProgram>& programs, int seconds, std::size_t maxLines);

} // namespace tvltest
