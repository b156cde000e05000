// Starting other programs (satellites, the chart program) with an argument vector, never through a
// shell, and finding them in the folder of the running program.
#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace tvl {

struct StartedProcess {
    pid_t pid = -1;
    std::string error; // why it did not start, when pid is -1
    bool ok() const { return pid > 0; }
};

// Starts program (a path; no PATH search) with args as argv[1..] (argv[0] is program), the
// current environment plus env (NAME, value) pairs, which replace variables of the same name. No
// argument passes through a shell, so quotes, spaces, ';' or '$' reach the program unchanged.
// Refuses an empty program, a NUL inside any text, and a variable name that is empty or holds '='.
StartedProcess StartProcess(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::pair<std::string, std::string>>& env = {});

// Waits up to timeoutMs (negative: for ever) for pid to end. The wait status (see WIFEXITED) when
// it ended, nothing on time-out or when pid is not a child of this process.
std::optional<int> WaitProcess(pid_t pid, int timeoutMs);

// The folder of the running executable (from /proc/self/exe), "" when unknown.
std::string ExecutableDir();
// dir-of-executable/name when that file exists and is executable, else "". name must be a plain
// file name (no folders).
std::string FindProgramBesideSelf(const std::string& name);

} // namespace tvl
