// Runs the program's tests under the wait watch; a program whose every test skipped itself ends with
// kSkippedExitCode, which ctest (SKIP_RETURN_CODE) reports as skipped rather than passed.
#pragma once

namespace tvltest {

inline constexpr int kSkippedExitCode = 77;

int RunTests();

} // namespace tvltest
