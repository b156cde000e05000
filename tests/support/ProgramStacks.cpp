// gdb attached to each program at once (without reading debug information, so a large program is
// read in seconds), its thread and frame lines kept, the rest of a long answer counted, not shown.
#include "tests/support/ProgramStacks.h"

#include <cstdio>
#include <memory>

namespace tvltest {

namespace {
struct PipeClose {
    void operator()(FILE* f) const { pclose(f); }
};
} // namespace

std::string ProgramStacks(const std::vector<ChildProgram>& programs, int seconds, std::size_t maxLines) {
    std::vector<std::unique_ptr<FILE, PipeClose>> readers;
    for (const ChildProgram& p : programs) {
        const std::string cmd = "timeout -s KILL " + std::to_string(seconds) + " gdb -nx -batch --readnever -p " +
                                std::to_string(p.pid) +
                                " -ex 'set pagination off' -ex 'thread apply all bt 30' 2>&1 </dev/null";
        readers.emplace_back(popen(cmd.c_str(), "r"));
    }
    std::string out;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        out += "tvltest: the threads of " + programs[i].name + " (pid " + std::to_string(programs[i].pid) + "):\n";
        std::size_t kept = 0, left = 0;
        if (FILE* f = readers[i].get()) {
            char line[1024];
            while (std::fgets(line, sizeof line, f)) {
                const std::string l = line;
                if (l.rfind("Thread ", 0) != 0 && l.rfind('#', 0) != 0)
                    continue;
                if (kept < maxLines) {
                    out += "    " + l;
                    if (l.back() != '\n')
                        out += '\n';
                    ++kept;
                } else {
                    ++left;
                }
            }
        }
        readers[i].reset();
        if (kept == 0)
            out += "    (the debugger read nothing of it)\n";
        if (left > 0)
            out += "    ... and " + std::to_string(left) + " more lines\n";
    }
    return out;
}

} // namespace tvltest
