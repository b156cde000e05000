// The password on Zari's own command line: every local user can read a process's arguments (and
// read them before the program wipes them), so the program takes it only from a file descriptor
// (/PasswordFd:N) or the login prompt. The test harness may still pass /Password: with a warning.
#pragma once
#include <string>
#include <vector>

namespace tvl::shell {

// Set to "1" by a test harness that passes /Password: on purpose.
inline constexpr const char* kArgvPasswordEnv = "TVL_ARGV_PASSWORD";

// Removes every /Password: switch from the program's arguments (saying so once on stderr) unless
// the harness allowed it (then only the warning). True when one was found.
bool DropArgvPassword(std::vector<std::string>& args);

// The password written to the descriptor, up to its end or the first line break (at most 1 KiB);
// the descriptor is closed. Empty when nothing could be read.
std::string ReadPasswordFd(int fd);

} // namespace tvl::shell
