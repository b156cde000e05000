// Crash reports: on a fatal signal the program writes "<folder>/<program>_<n>.dmp", a text report of
// the signal, the faulting address and a backtrace (never memory contents), then dies as it would have.
#pragma once
#include <string>

namespace tvl {

// Chooses the report number n when a crash happens; 0 or less writes no report. It runs inside the
// signal handler, so it must be async-signal-safe (no locks, no allocation: atomics only).
using CrashReportNumberFn = int (*)();

// Installs the handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT. programName is used as given
// (a '/' in it becomes '_'); folder "." means the working folder at the moment of the crash. The
// file name's fixed part is prepared here, so the handler itself only counts, opens and writes.
// The default numbering is 1, 2, 3, ... for each crash of the process; numberFn replaces it.
// A number whose report already exists (an earlier run's) is passed over for the next free one. Calling it again replaces the settings.
// False when the name and folder are too long or the handlers cannot be set.
bool InstallCrashHandler(const std::string& programName, const std::string& folder = ".",
                         CrashReportNumberFn numberFn = nullptr);

// Puts back the signal dispositions that were in place before InstallCrashHandler.
void UninstallCrashHandler();

} // namespace tvl
