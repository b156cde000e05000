// Crash dumps of the system's programs: a fatal fault leaves ".\<program>_<n>.dmp" in the working
// folder, for at most three faults in one run, through the platform's crash handler.
#pragma once
#include <string>

namespace tvl::utility {

// The most reports one run leaves.
constexpr int kMaxCrashDumps = 3;

// The program part of a report name: what follows the last folder separator ('/' or '\', except a
// '\' in the first position) of the executable's path, up to its first '.'.
std::string CrashDumpProgramName(const std::string& executablePath);

// The number of the next report, 1 to 3, or 0 once three were attempted. Every call counts an
// attempt, whether the report is then written or not. Async-signal-safe.
int NextCrashDumpNumber();

// This system's GenerateMiniDump filter: installs the platform's crash handler with this naming and
// limit, for the running executable (or the given path, when not empty). False when the handler
// cannot be installed.
bool InstallGenerateMiniDump(const std::string& executablePath = std::string());

} // namespace tvl::utility
